#pragma once

#include <QScrollBar>

#include <functional>

namespace sinuet {

// A horizontal scroll bar: a value within its minimum and maximum, and a Change
// handler run whenever the value changes, by the user or by the program (nested
// inside the handler that sets it).
class HScrollBar final : public QScrollBar {
    Q_OBJECT

public:
    HScrollBar(int minimum, int maximum, int value, QWidget *parent = nullptr);

    int Value() const { return value(); }

    std::function<void()> onChange;
};

} // namespace sinuet
