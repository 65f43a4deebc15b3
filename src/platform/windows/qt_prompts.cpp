#include "qt_prompts.h"

#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace {

QString boxTitle(const QString &title)
{
    return title.isEmpty() ? QStringLiteral("vexonc") : title;
}

// The users' texts break their lines with CR (sometimes LF or CR LF); Qt breaks
// plain text at LF only.
QString shownText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

std::vector<msg::Answer> answersOf(int style)
{
    switch (style & 7) {
    case msg::OkCancel: return {msg::Ok, msg::Cancel};
    case msg::AbortRetryIgnore: return {msg::Abort, msg::Retry, msg::Ignore};
    case msg::YesNoCancel: return {msg::Yes, msg::No, msg::Cancel};
    case msg::YesNo: return {msg::Yes, msg::No};
    case msg::RetryCancel: return {msg::Retry, msg::Cancel};
    default: return {msg::Ok};
    }
}

// The answer that Esc and the close button give: Cancel where the set has it, OK
// in the OK box, none in the Yes/No and Abort/Retry/Ignore boxes.
std::optional<msg::Answer> escapeAnswer(int style)
{
    const std::vector<msg::Answer> answers = answersOf(style);
    if (answers.size() == 1)
        return msg::Ok;
    if (answers.back() == msg::Cancel)
        return msg::Cancel;
    return std::nullopt;
}

// Room beside a title in the title bar: the window's icon and its buttons.
constexpr int titleBarRoom = 160;

// Widens the box so that its title bar shows the whole title: a message box is
// otherwise as narrow as its text, and some titles say more than the text.
void fitTitle(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + titleBarRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// A message box that Esc and the close button leave open when its set has no
// answer for them.
class MessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool escapes = true;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!escapes && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        if (!escapes) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

}

QMessageBox::StandardButton messageButton(msg::Answer answer)
{
    switch (answer) {
    case msg::Ok: return QMessageBox::Ok;
    case msg::Cancel: return QMessageBox::Cancel;
    case msg::Abort: return QMessageBox::Abort;
    case msg::Retry: return QMessageBox::Retry;
    case msg::Ignore: return QMessageBox::Ignore;
    case msg::Yes: return QMessageBox::Yes;
    case msg::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(int style)
{
    switch (style & 0x70) {
    case msg::Critical: return QMessageBox::Critical;
    case msg::Question: return QMessageBox::Question;
    case msg::Exclamation: return QMessageBox::Warning;
    case msg::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QString promptLogLine(const QString &kind, const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else
            escaped += c;
    }
    return kind + u' ' + escaped;
}

void logPrompt(const QString &kind, const QString &text)
{
    const QString path = qEnvironmentVariable("VEXONC_PROMPT_LOG");
    if (path.isEmpty())
        return;
    QFile log(path);
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write((promptLogLine(kind, text) + u'\n').toUtf8());
}

msg::Answer QtPrompts::msgBox(const QString &text, int style, const QString &title)
{
    logPrompt(QStringLiteral("msgbox"), text);

    MessageBox box(parent_);
    box.setWindowTitle(boxTitle(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(shownText(text));
    box.setIcon(messageIcon(style));
    for (const msg::Answer answer : answersOf(style))
        box.addButton(messageButton(answer));
    box.setDefaultButton(messageButton(msg::defaultAnswer(style)));
    const std::optional<msg::Answer> onEscape = escapeAnswer(style);
    if (onEscape)
        box.setEscapeButton(messageButton(*onEscape));
    box.escapes = onEscape.has_value();
    fitTitle(box);

    box.exec();
    if (QAbstractButton *clicked = box.clickedButton()) {
        for (const msg::Answer answer : answersOf(style))
            if (box.standardButton(clicked) == messageButton(answer))
                return answer;
    }
    // Closed by the program, not by a button.
    return onEscape.value_or(msg::defaultAnswer(style));
}

QString QtPrompts::inputBox(const QString &prompt, const QString &title, const QString &defaultText,
                            std::optional<ScreenPos> pos)
{
    logPrompt(QStringLiteral("input"), prompt);

    QDialog dialog(parent_);
    dialog.setWindowTitle(boxTitle(title));

    auto *label = new QLabel(shownText(prompt), &dialog);
    label->setObjectName(QStringLiteral("prompt"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *answer = new QLineEdit(defaultText, &dialog);
    answer->setObjectName(QStringLiteral("answer"));
    answer->setMinimumWidth(300);

    // The users' input box: the prompt at the top left, OK and Cancel one above
    // the other at the right, the answer across the bottom.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto *layout = new QGridLayout(&dialog);
    layout->addWidget(label, 0, 0);
    layout->addWidget(buttons, 0, 1, Qt::AlignTop);
    layout->addWidget(answer, 1, 0, 1, 2);
    layout->setRowStretch(0, 1);

    answer->setFocus();
    answer->selectAll();
    if (pos) {
        // Given its size and its native window first, so that the window asks the
        // window manager for this place when it is mapped; a box moved before it has
        // either is now and then placed by the window manager's own rule instead.
        dialog.adjustSize();
        dialog.winId();
        dialog.move(pos->x / 15, pos->y / 15);
    }

    if (dialog.exec() != QDialog::Accepted)
        return {};
    return answer->text();
}
