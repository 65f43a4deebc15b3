/*
 * Checks how Forms loads, shows, activates and unloads its windows and how a window gets its keys.
 * The windows of both test classes append a line to one shared list from each handler, and a test
 * compares that list with the expected order. The fixture empties the list and registers both
 * classes before each test. Activation is checked only after settle() has run the pending events.
 */
#include "qstring_printer.h"
#include "scripted_file_dialogs.h"
#include "scripted_prompts.h"

#include "platform/windows/controls.h"
#include "platform/windows/forms.h"
#include "platform/windows/rich_text_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// What the windows of these tests saw, in order, one line each.
QStringList events;

// A window with a button and a text box that logs what reaches it, each line starting with the
// window's name so that two windows can be told apart in one list.
class TestWindow : public Form {
public:
    TestWindow(Forms &forms, const char *name) : Form(forms), name_(QString::fromLatin1(name))
    {
        button = new CommandButton(this);
        button->Click = [this] { events << name_ + QStringLiteral(" click"); };
        text = new RichTextBox(this);
        text->move(0, 40);
    }

    void Form_Load() override { events << name_ + QStringLiteral(" load"); }
    void Form_Activate() override { events << name_ + QStringLiteral(" activate"); }
    void Form_QueryUnload(int &cancel, int unloadMode) override
    {
        events << name_ + QStringLiteral(" query %1").arg(unloadMode);
        // A value other than 0 in cancel asks for the window to stay loaded; tests set refuse to
        // get that.
        cancel = refuse;
    }
    void Form_Unload(int &) override { events << name_ + QStringLiteral(" unload"); }
    void Form_KeyPreview(int &keyCode, int shift) override
    {
        events << name_ + QStringLiteral(" key %1 %2").arg(keyCode).arg(shift);
        // Takes Ctrl+A (65 with shift state 2) by setting the code to 0, so the text box does not
        // get it.
        if (keyCode == 'A' && shift == 2)
            keyCode = 0;
    }

    CommandButton *button;
    RichTextBox *text;
    int refuse = 0;

private:
    QString name_;
};

// Forms finds a window by its class, so two classes are needed to have two windows loaded at once.
class WindowA : public TestWindow {
public:
    static constexpr const char *formName = "WindowA";
    explicit WindowA(Forms &forms) : TestWindow(forms, "A") {}
};

class WindowB : public TestWindow {
public:
    static constexpr const char *formName = "WindowB";
    explicit WindowB(Forms &forms) : TestWindow(forms, "B") {}
};

class FormsTest : public testing::Test {
protected:
    void SetUp() override
    {
        events.clear();
        forms.add<WindowA>();
        forms.add<WindowB>();
    }
    // Runs what is still pending while the windows and forms exist, as the members are destroyed
    // only after this.
    void TearDown() override { QCoreApplication::processEvents(); }
    static void settle() { QCoreApplication::processEvents(); }

    ScriptedPrompts prompts;
    ScriptedFileDialogs dialogs;
    // Declared last because it is built from prompts and dialogs; it is therefore also destroyed
    // before them.
    Forms forms{prompts, dialogs};
};

TEST_F(FormsTest, AWindowIsLoadedByItsFirstReferenceAndAfreshAfterItsUnloading)
{
    WindowB &b = forms.get<WindowB>();
    WindowA &a = forms.get<WindowA>();
    // A second reference neither loads B again nor moves it behind A in the list of loaded forms.
    forms.get<WindowB>();
    EXPECT_EQ(forms.loadedForms(), (std::vector<Form *>{&b, &a}));
    a.Tag = QStringLiteral("kept");

    EXPECT_TRUE(forms.unload(a, unload_mode::code));
    EXPECT_EQ(forms.find<WindowA>(), nullptr);
    // This reference loads a new A, hence the empty Tag and the second "A load" in the events.
    EXPECT_EQ(forms.get<WindowA>().Tag.get(), QString());
    EXPECT_EQ(events, QStringList({"B load", "A load", "A query 1", "A unload", "A load"}));
}

TEST_F(FormsTest, AWindowThatRefusesStaysLoadedUnlessTheProgramIsEnding)
{
    WindowA &a = forms.get<WindowA>();
    a.refuse = 1;
    // close() asks with mode 0 and the refusal holds; the unload by code below asks with mode 1.
    a.close();
    EXPECT_EQ(forms.find<WindowA>(), &a);
    forms.beginEnding();
    // Once the program is ending the window is still asked, but its refusal no longer counts.
    EXPECT_TRUE(forms.unload(a, unload_mode::code));
    EXPECT_EQ(forms.find<WindowA>(), nullptr);
    forms.show<WindowB>();
    EXPECT_EQ(forms.find<WindowB>(), nullptr);
    EXPECT_EQ(events, QStringList({"A load", "A query 0", "A query 1", "A unload"}));
}

TEST_F(FormsTest, AWindowIsActivatedWhenShownAndWhenTheUserTurnsToIt)
{
    WindowA &a = forms.get<WindowA>();
    WindowB &b = forms.get<WindowB>();
    a.Show();
    settle();
    // Showing the window that is already active adds no second "A activate".
    a.Show();
    settle();
    b.Show();
    settle();
    // The first click turns from B to A, so the activation is logged before the click; the second
    // click finds A active and logs only itself.
    QTest::mouseClick(a.button, Qt::LeftButton);
    QTest::mouseClick(a.button, Qt::LeftButton);
    settle();
    EXPECT_EQ(events, QStringList({"A load", "B load", "A activate", "B activate", "A activate", "A click", "A click"}));
    EXPECT_EQ(forms.active(), &a);
}

TEST_F(FormsTest, HidingTheActiveWindowActivatesTheOneBefore)
{
    WindowA &a = forms.get<WindowA>();
    WindowB &b = forms.get<WindowB>();
    a.Show();
    settle();
    b.Show();
    settle();
    events.clear();
    b.Hide();
    settle();
    EXPECT_EQ(events, QStringList({"A activate"}));
}

TEST_F(FormsTest, ComingBackFromAMessageBoxActivatesNothing)
{
    WindowA &a = forms.get<WindowA>();
    a.Show();
    settle();
    events.clear();
    // Must be set up before the box opens, since information() returns only when the box is
    // closed; the timer fires in the box's own event loop and presses Return.
    QTimer::singleShot(0, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            QTest::keyClick(box, Qt::Key_Return);
    });
    QMessageBox::information(&a, QStringLiteral("t"), QStringLiteral("m"));
    settle();
    EXPECT_EQ(events, QStringList());
}

TEST_F(FormsTest, TheWindowSeesAKeyBeforeItsTextBoxAndMayTakeIt)
{
    WindowA &a = forms.get<WindowA>();
    a.Show();
    settle();
    // With three characters in the box, a Ctrl+A that got through would select them and
    // SelLength() would be 3.
    a.text->setText(QStringLiteral("abc"));
    QTest::keyClick(a.text, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(a.text->SelLength(), 0);
    QTest::keyClick(a.text, Qt::Key_F1);
    // The click with Ctrl first presses the Ctrl key itself, which gives the line "17 2" before
    // "65 2".
    EXPECT_EQ(events.filter(QStringLiteral(" key ")), QStringList({"A key 17 2", "A key 65 2", "A key 112 0"}));
}

}
