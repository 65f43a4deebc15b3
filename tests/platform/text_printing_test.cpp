#include "platform/prompts/print_progress.h"
#include "platform/printing/text_printing.h"

#include <QFile>
#include <QFontDatabase>
#include <QPrinter>
#include <QTemporaryDir>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QStringList>

#include "qstring_printer.h"
#include "windows/pdf_pages.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace {

// A paint engine that notes each text it is given to draw, by page and by the
// height of its baseline; it draws nothing else.
class TextRecorder : public QPaintEngine {
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        pages.back()[painter()->transform().map(at).y()] += item.text();
    }
    Type type() const override { return QPaintEngine::User; }

    // Each page's rows of text from top to bottom, keyed by their baselines.
    std::vector<std::map<qreal, QString>> pages{1};
};

// A printer's page at 300 pixels to the inch that records what is printed on it.
class RecordingPage : public QPaintDevice {
public:
    explicit RecordingPage(QSize size) : size_(size) {}

    QPaintEngine *paintEngine() const override { return &recorder; }

    mutable TextRecorder recorder;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return size_.width() * 254 / 3000;
        case PdmHeightMM: return size_.height() * 254 / 3000;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 300;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    QSize size_;
};

// A progress that stops the print after `stopAfter` pages (never when 0).
class StoppingProgress : public PrintProgress {
public:
    explicit StoppingProgress(int stopAfter = 0) : stopAfter_(stopAfter) {}

    void start(int pages) override { started = pages; }
    bool carryOn(int done) override { return stopAfter_ == 0 || done < stopAfter_; }

    int started = -1;

private:
    int stopAfter_;
};

struct Printout {
    PrintEnd end;
    // Each page's rows.
    std::vector<QStringList> pages;
    // Whether every row's baseline lies on its page.
    bool rowsOnTheirPages = true;
    // The pages the print said it would print.
    int started = -1;
};

// Prints the text on pages of 1,000 by 1,400 pixels (some 8.5 by 12 cm), stopped
// after `stopAfter` pages when that is not 0.
Printout print(const QString &text, const PageChoice &choice = {}, int stopAfter = 0)
{
    StoppingProgress progress(stopAfter);
    RecordingPage device(QSize(1000, 1400));
    TextRecorder &recorder = device.recorder;
    Printout printout;
    const PagedDevice paged{device, [&] {
                                recorder.pages.emplace_back();
                                return true;
                            }};
    const TextPages pages(text, QFontDatabase::systemFont(QFontDatabase::FixedFont), &device, QSizeF(1000, 1400));
    printout.end = printTextPages(paged, pages, printedPages(pages.count(), choice), progress);
    printout.started = progress.started;
    for (const auto &rows : recorder.pages) {
        QStringList page;
        for (const auto &[baseline, row] : rows) {
            page.append(row);
            printout.rowsOnTheirPages = printout.rowsOnTheirPages && baseline > 0 && baseline <= 1400;
        }
        printout.pages.push_back(page);
    }
    return printout;
}

QString program(int lines)
{
    QStringList text;
    for (int i = 1; i <= lines; ++i)
        text << QStringLiteral("N%1 G1 X%2. Z-%3. F0.2").arg(i).arg(40 + i % 20).arg(i % 500);
    return text.join(QStringLiteral("\r\n"));
}

QStringList rowsOf(const std::vector<QStringList> &pages)
{
    QStringList rows;
    for (const QStringList &page : pages)
        rows += page;
    return rows;
}

TEST(TextPrinting, EachLineOfAProgramIsPrintedOnceOnAPageOfItsOwn)
{
    const QString text = program(1000);
    const Printout printout = print(text);
    EXPECT_EQ(printout.end, PrintEnd::Printed);
    EXPECT_GT(printout.pages.size(), 10u);
    EXPECT_EQ(rowsOf(printout.pages), text.split(QStringLiteral("\r\n")));
    EXPECT_TRUE(printout.rowsOnTheirPages);
}

// Lines of 300 characters, Japanese ones too, wrap into whole rows: put together
// again, the rows give every character once, in order.
TEST(TextPrinting, WrappedLinesLoseNoCharacterAndRepeatNone)
{
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << QStringLiteral("(外径仕上げ%1)").arg(i).leftJustified(300, QChar(u'Ｚ')) << QString(300, QChar(u'A' + i % 26));
    const Printout printout = print(lines.join(QStringLiteral("\r\n")));
    EXPECT_GT(printout.pages.size(), 5u);
    EXPECT_GT(rowsOf(printout.pages).size(), 4 * lines.size());
    EXPECT_EQ(rowsOf(printout.pages).join(QString()), lines.join(QString()));
    EXPECT_TRUE(printout.rowsOnTheirPages);
}

struct ChoiceCase {
    const char *meaning;
    PageChoice choice;
    // The pages printed, counted from 1.
    std::vector<int> pages;
};

void PrintTo(const ChoiceCase &c, std::ostream *os) { *os << c.meaning; }

class PageChoices : public testing::TestWithParam<ChoiceCase> {};

TEST_P(PageChoices, PrintTheChosenPagesInTheChosenOrder)
{
    const Printout whole = print(program(100));
    ASSERT_EQ(whole.pages.size(), 4u);
    std::vector<QStringList> expected;
    for (const int page : GetParam().pages)
        expected.push_back(whole.pages[page - 1]);
    const Printout printout = print(program(100), GetParam().choice);
    EXPECT_EQ(printout.pages, expected);
    EXPECT_EQ(printout.started, int(expected.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageChoices,
    testing::Values(ChoiceCase{"Every", {}, {1, 2, 3, 4}},
                    ChoiceCase{"FromTwoToThree", {2, 3, 1, true, false}, {2, 3}},
                    ChoiceCase{"FromThreeToPastTheEnd", {3, 9, 1, true, false}, {3, 4}},
                    ChoiceCase{"TwoCopiesCollated", {2, 3, 2, true, false}, {2, 3, 2, 3}},
                    ChoiceCase{"TwoCopiesEachPageAtOnce", {2, 3, 2, false, false}, {2, 2, 3, 3}},
                    ChoiceCase{"LastPageFirst", {0, 0, 1, true, true}, {4, 3, 2, 1}},
                    ChoiceCase{"TwoCopiesLastPageFirst", {1, 2, 2, true, true}, {2, 1, 2, 1}}),
    [](const auto &info) { return std::string(info.param.meaning); });

// Pages that the text does not have are none to print: not one blank page.
TEST(TextPrinting, ARangeWhollyPastTheEndHasNoPagesToPrint)
{
    EXPECT_TRUE(printedPages(8, {10, 12, 1, true, false}).empty());
    EXPECT_TRUE(printedPages(8, {9, 9, 3, false, true}).empty());
    EXPECT_EQ(printedPages(8, {8, 12, 1, true, false}), std::vector<int>{7});
}

TEST(TextPrinting, AStoppedPrintEndsAtItsPage)
{
    const Printout printout = print(program(100), {}, 2);
    EXPECT_EQ(printout.end, PrintEnd::Stopped);
    EXPECT_EQ(printout.started, 4);
    EXPECT_EQ(printout.pages.size(), 2u);
}

// The PDF writer makes no copies itself: the print makes them.
TEST(TextPrinting, APdfHoldsTheChosenPagesAsOftenAsChosen)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setFromTo(2, 3);
    printer.setCopyCount(2);
    StoppingProgress progress;
    TextPdf pdf(printer, program(1000), QFont());
    ASSERT_EQ(pdf.make(printedPages(pdf.pageCount(), pageChoiceOf(printer)), progress), PrintEnd::Printed);
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("print.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pdf.bytes());
    file.close();
    EXPECT_EQ(pdfPages(file.fileName()), 4);
    EXPECT_EQ(progress.started, 4);
}

} // namespace
