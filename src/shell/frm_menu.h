#pragma once

#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/files/path_extension.h"

#include <QString>

#include <array>
#include <optional>

// The start-up window: it makes sure one copy runs, reads the settings file, brings
// the editor and the transfer window into being, offers the shop's four machines
// and three buttons, and ends the program when it is unloaded.
class frmMenu : public Form {
public:
    static constexpr const char *formName = "frmMenu";
    explicit frmMenu(Forms &forms);

    std::array<OptionButton *, 4> Option1{};
    std::array<CommandButton *, 3> Command1{};

    // Selects the machine whose code is `code` (the first such option), which makes
    // it the current machine; nothing when no code equals it. Other windows call it,
    // so it stands here in full.
    void selectMachine(const QString &code)
    {
        for (OptionButton *option : Option1)
            if (option->Caption() == code) {
                option->setValue(true);
                return;
            }
    }
    // Selects the machine whose code is the extension of `path` (pathExtension) and
    // returns that extension; nothing when the path has none.
    std::optional<QString> selectMachineOf(const QString &path)
    {
        const auto extension = pathExtension(path);
        if (extension)
            selectMachine(*extension);
        return extension;
    }

    void Form_Load() override;
    void Form_Unload(int &cancel) override;

    // Reads the settings file once in the window's life.
    void mmmdir();
    void Option1_Click(int index);
    void Command1_Click(int index);
    void Command1_KeyDown(int &keyCode, int shift);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void endProgram();
    void openTransferPort();
    void tellInterruptedSaves();

    std::array<QString, 4> mdir;
    bool settingsRead_ = false;
    bool unloading_ = false;
};
