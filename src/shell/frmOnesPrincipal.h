#pragma once

#include "kit/ColourButton.h"
#include "kit/ControlArray.h"
#include "kit/Form.h"

class QLabel;
class QPushButton;

namespace sinuet {

class WindowRegistry;

// The main menu: opens a module, the about box, or ends the program.
class frmOnesPrincipal final : public Form {
public:
    explicit frmOnesPrincipal(WindowRegistry &registry);

    void cmd_Click(int index);
    void cmdAbout_Click();
    void cmdSortir_Click();

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Image1 = nullptr;
    ControlArray<ColourButton> cmd{QStringLiteral("cmd")}; // cmd(1) to cmd(4)
    QPushButton *cmdAbout = nullptr;
    QPushButton *cmdSortir = nullptr;

private:
    WindowRegistry &registry_;
};

} // namespace sinuet
