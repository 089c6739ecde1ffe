#pragma once

#include "kit/ControlArray.h"
#include "kit/Form.h"

class QFrame;
class QLabel;
class QPushButton;

namespace sinuet {

// The about box: not modal, one at a time, destroyed when it closes.
class frmAbout final : public Form {
    SINUET_TEXTS(frmAbout)

public:
    frmAbout();

    void cmdOK_Click();

    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblDisclaimer = nullptr;
    ControlArray<QFrame> Line1{QStringLiteral("Line1")}; // Line1(0) white, Line1(1) grey
    QPushButton *cmdOK = nullptr;
};

} // namespace sinuet
