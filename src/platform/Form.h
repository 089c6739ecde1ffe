#pragma once

#include "ValueTable.h"

#include <QMainWindow>
#include <QSize>
#include <QVariant>

#include <functional>

class QPushButton;

namespace sinuet {

class WindowRegistry;

// Base of every window of the program: a default button pressed by Enter and a
// cancel button pressed by Escape, the designed size in twips, and a load handler
// the registry runs once, before the window is first shown.
class Form : public QMainWindow {
    Q_OBJECT

public:
    Form(QString name, QSize clientTwips);

    virtual void Form_Load() {}

    void setDefaultButton(QPushButton *button);
    void setCancelButton(QPushButton *button);
    QPushButton *defaultButton() const { return defaultButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

    QSize clientTwips() const { return clientTwips_; }
    // The outer size in twips: the designed client area and a nominal frame, menu
    // and caption. Fixed, so that a window computes the same picture on every
    // screen and window manager.
    int outerWidthTwips() const;
    int outerHeightTwips() const;
    // The outer size in twips of this window maximised: the screen's available
    // area, which a maximised window fills, known before it is first shown.
    double maximisedWidthTwips() const;
    double maximisedHeightTwips() const;
    // Opens maximised, at its designed size (and menu bar) when restored.
    void openMaximised();

    // A window-level value by name (a 16-bit boolean as -1 or 0; an array member
    // as "A(2)"); invalid for a name the window does not have. Each window declares
    // its values once, in its table.
    QVariant windowValue(const QString &name) const { return values_.get(name); }
    const ValueTable &values() const { return values_; }

    // What the close box does; by default the window closes.
    std::function<void()> onCloseBox;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

protected:
    ValueTable values_;

private:
    QSize clientTwips_;
    QPushButton *defaultButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};

} // namespace sinuet
