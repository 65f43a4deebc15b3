#include "editor_fixture.h"
#include "pdf_pages.h"
#include "private_print_system.h"
#include "qstring_printer.h"

#include "editor/frm_memo.h"
#include "platform/windows/rich_text_box.h"

#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <tuple>

namespace {

enum class Editor { Main, Simple };

std::string editorName(Editor editor) { return editor == Editor::Main ? "MainEditor" : "SimpleEditor"; }

void PrintTo(Editor editor, std::ostream *os) { *os << editorName(editor); }

// Printing from either editor on a print system of the suite's own, its queues
// printing into files. Each test has queues of its own.
class PrintFixture : public EditorFixture {
protected:
    static void SetUpTestSuite() { printSystem = std::make_unique<PrivatePrintSystem>(); }
    static void TearDownTestSuite() { printSystem.reset(); }

    void SetUp() override
    {
        if (!printSystem->failure().isEmpty())
            GTEST_SKIP() << "no print system of the test's own: " << printSystem->failure().toStdString();
        EditorFixture::SetUp();
    }

    virtual Editor editor() const = 0;

    // A new queue of the test, by its name and the editor's.
    QString addQueue(const QString &name)
    {
        const QString queue = name + (editor() == Editor::Main ? QStringLiteral("_main") : QStringLiteral("_memo"));
        EXPECT_TRUE(printSystem->addQueue(queue)) << queue.toStdString();
        return queue;
    }

    // A text of `lines` program lines in the editor's view.
    void show(int lines)
    {
        QStringList rows;
        for (int i = 1; i <= lines; ++i)
            rows << QStringLiteral("N%1 G1 X%1. Z-%1.").arg(i);
        const QString text = rows.join(QStringLiteral("\r\n"));
        if (editor() == Editor::Main) {
            open(programs(3)).RichTextBox2->setText(text);
            return;
        }
        start();
        frmMemo &window = forms->get<frmMemo>();
        window.fill(text);
        window.setCaption(home.filePath(QStringLiteral("O1.rv4")));
        window.Show();
        settle();
    }

    // The editor's print command: Ctrl+P in the main editor's edit view, 印刷 in
    // the simple editor.
    void print()
    {
        if (editor() == Editor::Main)
            key(EditorFixture::editor().RichTextBox2, Qt::Key_P, Qt::ControlModifier);
        else
            QTest::mouseClick(forms->get<frmMemo>().Command6, Qt::LeftButton);
        settle();
    }

    // The messages, each noted with whether a print's progress was still shown.
    void watchProgressAtMessages()
    {
        prompts.whileOpen([this](const QString &) { progressAtMessage = progressAtMessage || dialogs.progressShown(); });
    }

    static std::unique_ptr<PrivatePrintSystem> printSystem;
    bool progressAtMessage = false;
};

std::unique_ptr<PrivatePrintSystem> PrintFixture::printSystem;

class PrintQueueTest : public PrintFixture, public testing::WithParamInterface<Editor> {
protected:
    Editor editor() const override { return GetParam(); }
};

// The whole text reaches the queue as one job of as many pages as the dialog was
// told of; pages 2 to 3 twice as one job of those two pages and 2 copies, which the
// print system makes.
TEST_P(PrintQueueTest, TheChosenPagesReachTheQueueOnceWithTheCopiesAsked)
{
    const QString queue = addQueue(QStringLiteral("copies"));
    show(300);
    dialogs.answer(PrinterAnswer::toQueue(queue));
    print();
    dialogs.answer(PrinterAnswer::toQueue(queue).pages(2, 3).times(2));
    print();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(u'|').toStdString();
    ASSERT_EQ(dialogs.shown().size(), 2u);
    const int pageCount = dialogs.shown().front().pageCount;
    EXPECT_GT(pageCount, 3);
    EXPECT_EQ(dialogs.shown().back().pageCount, pageCount);
    const auto jobs = printSystem->jobs(queue);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].documents, 1);
    EXPECT_EQ(jobs[0].pages, pageCount);
    EXPECT_EQ(jobs[0].copies, 1);
    EXPECT_EQ(jobs[1].documents, 1);
    EXPECT_EQ(jobs[1].pages, 2);
    EXPECT_EQ(jobs[1].copies, 2);
}

// キャンセル in the progress at a page, the first, one in the middle or the last,
// hands nothing over and says nothing.
TEST_P(PrintQueueTest, AStopAtAnyPageHandsNothingOver)
{
    const QString queue = addQueue(QStringLiteral("stop"));
    show(300);
    dialogs.stopPrintsAfter(1);
    dialogs.answer(PrinterAnswer::toQueue(queue));
    print();
    ASSERT_EQ(dialogs.printedPageCounts().size(), 1u);
    const int pages = dialogs.printedPageCounts().front();
    EXPECT_GT(pages, 3);
    for (const int stop : {2, pages}) {
        dialogs.stopPrintsAfter(stop);
        dialogs.answer(PrinterAnswer::toQueue(queue));
        print();
    }
    EXPECT_EQ(dialogs.printedPageCounts().size(), 3u);
    EXPECT_TRUE(printSystem->jobs(queue).empty());
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(u'|').toStdString();
}

// A queue that is stopped takes the job for later: that is no failure.
TEST_P(PrintQueueTest, AStoppedQueueTakesTheJobForLater)
{
    const QString queue = addQueue(QStringLiteral("held"));
    ASSERT_TRUE(printSystem->command(QStringLiteral("cupsdisable"), {queue}));
    show(30);
    dialogs.answer(PrinterAnswer::toQueue(queue));
    print();
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(u'|').toStdString();
    EXPECT_EQ(printSystem->jobs(queue).size(), 1u);
}

// Pages past the end of the text: nothing is sent, and the message says so.
TEST_P(PrintQueueTest, ARangePastTheEndSendsNothing)
{
    const QString queue = addQueue(QStringLiteral("past"));
    watchProgressAtMessages();
    show(300);
    dialogs.answer(PrinterAnswer::toQueue(queue).pages(50, 60));
    print();
    const int pageCount = dialogs.shown().front().pageCount;
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("印刷できませんでした\r\n%1\r\n50 ページ目はありません (全 %2 ページ)")
                                                  .arg(queue)
                                                  .arg(pageCount)});
    EXPECT_TRUE(printSystem->jobs(queue).empty());
    EXPECT_TRUE(dialogs.printedPageCounts().empty());
    EXPECT_FALSE(progressAtMessage);
}

// The same to a PDF file leaves the file there as it was; pages partly past the
// end print those that exist.
TEST_P(PrintQueueTest, ARangePastTheEndLeavesAPdfFileAsItWas)
{
    const QString pdf = writeFile(QStringLiteral("print.pdf"), "old print");
    show(300);
    dialogs.answer(PrinterAnswer::toPdf(pdf).pages(50, 60));
    print();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().front().startsWith(QStringLiteral("印刷できませんでした\r\n") + pdf +
                                                      QStringLiteral("\r\n50 ページ目はありません")))
        << prompts.messages().join(u'|').toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old print");
    file.close();
    const int pageCount = dialogs.shown().front().pageCount;
    dialogs.answer(PrinterAnswer::toPdf(pdf).pages(pageCount - 1, pageCount + 5));
    print();
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(pdfPages(pdf), 2);
}

struct Refusal {
    const char *meaning;
    // Makes the print system refuse the queue's job: before the dialog, or while
    // it is open.
    std::function<void(PrivatePrintSystem &, const QString &queue)> refuse;
    // Puts the print system right again.
    std::function<void(PrivatePrintSystem &)> mend;
};

void PrintTo(const Refusal &r, std::ostream *os) { *os << r.meaning; }

const Refusal refusals[] = {
    {"RejectingQueue",
     [](PrivatePrintSystem &system, const QString &queue) {
         EXPECT_TRUE(system.command(QStringLiteral("cupsreject"), {queue}));
     },
     [](PrivatePrintSystem &) {}},
    {"QueueRemovedWhileTheDialogIsOpen",
     [](PrivatePrintSystem &system, const QString &queue) {
         EXPECT_TRUE(system.command(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}));
     },
     [](PrivatePrintSystem &) {}},
    {"SchedulerStopped", [](PrivatePrintSystem &system, const QString &) { system.stop(); },
     [](PrivatePrintSystem &system) { EXPECT_TRUE(system.restart()) << system.failure().toStdString(); }},
};

INSTANTIATE_TEST_SUITE_P(Editors, PrintQueueTest, testing::Values(Editor::Main, Editor::Simple),
                         [](const auto &info) { return editorName(info.param); });

class PrintRefusalTest : public PrintFixture, public testing::WithParamInterface<std::tuple<Editor, Refusal>> {
protected:
    Editor editor() const override { return std::get<0>(GetParam()); }
};

// A print the print system refuses says so with the queue's name and the print
// system's reason, after the progress has gone; the queue gets nothing.
TEST_P(PrintRefusalTest, IsReportedWithTheQueueAndTheReason)
{
    const Refusal &refusal = std::get<1>(GetParam());
    watchProgressAtMessages();
    const QString queue = addQueue(QString::fromLatin1(refusal.meaning));
    show(100);
    dialogs.answer(PrinterAnswer::toQueue(queue).meanwhile([&] { refusal.refuse(*printSystem, queue); }));
    print();
    refusal.mend(*printSystem);
    ASSERT_EQ(prompts.messages().size(), 1);
    const QString start = QStringLiteral("印刷できませんでした\r\n") + queue + QStringLiteral("\r\n");
    EXPECT_TRUE(prompts.messages().front().startsWith(start)) << prompts.messages().join(u'|').toStdString();
    EXPECT_GT(prompts.messages().front().size(), start.size());
    EXPECT_EQ(dialogs.printedPageCounts().size(), 1u);
    EXPECT_TRUE(printSystem->jobs(queue).empty());
    EXPECT_FALSE(progressAtMessage);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintRefusalTest,
                         testing::Combine(testing::Values(Editor::Main, Editor::Simple), testing::ValuesIn(refusals)),
                         [](const auto &info) {
                             return editorName(std::get<0>(info.param)) + std::get<1>(info.param).meaning;
                         });

} // namespace
