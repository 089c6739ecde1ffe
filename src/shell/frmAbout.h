#pragma once

#include "platform/Form.h"

class QFrame;
class QLabel;
class QPushButton;

namespace sinuet {

// The about box: not modal, one at a time, destroyed when it closes.
class frmAbout final : public Form {
public:
    frmAbout();

    void cmdOK_Click();

    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblDisclaimer = nullptr;
    QFrame *Line1_0 = nullptr; // Line1(0)
    QFrame *Line1_1 = nullptr; // Line1(1)
    QPushButton *cmdOK = nullptr;
};

} // namespace sinuet
