#pragma once

#include "core/Colour.h"

#include <QPushButton>

namespace sinuet {

// A command button with a colour of its own whose caption wraps onto several lines
// when the button is too narrow for it, as the main menu's module buttons need.
class ColourButton final : public QPushButton {
    Q_OBJECT

public:
    ColourButton(const QString &caption, QWidget *parent);

    void setBackColour(Colour colour);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace sinuet
