#include "modal_driver.h"
#include "platform/windows/qt_file_dialogs.h"
#include "private_print_system.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Qt's print dialog with a queue of a print system of the suite's own.
class PrintDialog : public ModalDriver {
protected:
    static void SetUpTestSuite()
    {
        printSystem = std::make_unique<PrivatePrintSystem>();
        if (printSystem->failure().isEmpty())
            printSystem->addQueue(QStringLiteral("desk"));
    }
    static void TearDownTestSuite() { printSystem.reset(); }

    void SetUp() override
    {
        if (!printSystem->failure().isEmpty())
            GTEST_SKIP() << "no print system of the test's own: " << printSystem->failure().toStdString();
    }

    static std::unique_ptr<PrivatePrintSystem> printSystem;
};

std::unique_ptr<PrivatePrintSystem> PrintDialog::printSystem;

// The page range goes from 1 to the text's last page, and the box of pages to list,
// which Qt offers for a queue, is not there.
TEST_F(PrintDialog, KnowsTheTextsPagesAndOffersNoListOfPages)
{
    QtFileDialogs dialogs;
    QPrinter printer;
    printer.setPrinterName(QStringLiteral("desk"));
    whenShown<QPrintDialog>([](QPrintDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("印刷"));
        EXPECT_EQ(dialog->printer()->printerName(), QStringLiteral("desk"));
        for (const char *name : {"from", "to"}) {
            const auto *box = dialog->findChild<QSpinBox *>(QLatin1String(name));
            ASSERT_TRUE(box) << name;
            EXPECT_EQ(box->minimum(), 1) << name;
            EXPECT_EQ(box->maximum(), 7) << name;
        }
        for (const char *name : {"pagesRadioButton", "pagesLineEdit"}) {
            const auto *widget = dialog->findChild<QWidget *>(QLatin1String(name));
            ASSERT_TRUE(widget) << name;
            EXPECT_TRUE(widget->isHidden()) << name;
        }
        dialog->reject();
    });
    EXPECT_FALSE(dialogs.setUpPrinter(printer, 7));
}

} // namespace
