#pragma once

#include "app_fixture.h"
#include "qstring_printer.h"

#include "platform/canvas/recording_canvas.h"
#include "platform/windows/rich_text_box.h"

#include <QLineEdit>
#include <QTest>

// The main editor with its surface recorded, so that a test sees exactly what the
// program list prints.
class RecordingEditor : public Frm編集 {
public:
    using Frm編集::Frm編集;
    Canvas &canvas() override { return surface; }
    RecordingCanvas surface{30000, 20000};
};

// The program started with a file handed over to the editor and the program list
// opened, as after the first timer tick.
class EditorFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        forms->add<Frm編集>([](Forms &f) { return std::make_unique<RecordingEditor>(f); });
    }

    Frm編集 &open(const QByteArray &bytes, const QString &name = QStringLiteral("P.rv4"))
    {
        path = writeFile(name, bytes);
        start();
        handOver(path, path);
        editor().Timer1_Timer();
        settle();
        return editor();
    }

    RecordingCanvas &surface() { return static_cast<RecordingEditor &>(editor()).surface; }

    // What the last drawing of the list printed, one text per entry.
    QStringList listTexts()
    {
        QStringList texts;
        for (const auto &op : lastListOps())
            texts.append(op.text);
        return texts;
    }

    // The prints since the last clearing of the list area.
    std::vector<RecordingCanvas::Op> lastListOps()
    {
        const auto &ops = surface().ops();
        std::size_t from = 0;
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == RecordingCanvas::Op::Box)
                from = i + 1;
        std::vector<RecordingCanvas::Op> prints;
        for (std::size_t i = from; i < ops.size(); ++i)
            if (ops[i].kind == RecordingCanvas::Op::Print)
                prints.push_back(ops[i]);
        return prints;
    }

    void key(QWidget *target, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(target, k, modifiers);
        settle();
    }

    static QByteArray programs(int count, int bodyLines = 1)
    {
        QByteArray text;
        for (int k = 1; k <= count; ++k) {
            text += "O" + QByteArray::number(k).rightJustified(4, '0') + "\r\n";
            for (int i = 0; i < bodyLines; ++i)
                text += "G0X" + QByteArray::number(i) + "\r\n";
        }
        return text;
    }

    QString path;
};
