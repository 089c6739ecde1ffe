#pragma once

#include "core/Text.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace sinuet {

// A small window of a module window's own (a chart, a view), kept above it and
// shown beside it; closing it calls `closed`. It hides with its owner (another
// module, the main menu), and comes back with it. Its texts change language with its
// owner's (they are within it).
class ToolWindow final : public QWidget {
public:
    ToolWindow(QWidget *owner, const QString &name, const Text &title, std::function<void()> closed);

    // Holds `content`, filling it.
    void setContent(QWidget *content);
    // Takes the keyboard: activated, its first control focused.
    void enter();
    // Shows it beside its owner where the screen has room (right, left, below,
    // above), else at `over` (a place over the owner, in global coordinates,
    // where it hides nothing that matters) when given, else at the screen's
    // corner; left where it is when already shown. At `over` it takes
    // `overSize` (its frame included) when given: smaller, to stay clear.
    void showBeside(std::optional<QPoint> over = std::nullopt, std::optional<QSize> overSize = std::nullopt);

    // Hidden because its owner hid: it comes back with it, where it was.
    bool hiddenWithOwner() const { return hiddenWithOwner_ || showing_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape goes back to the owner's window, whose keys these are not.
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> closed_;
    bool hiddenWithOwner_ = false;
    bool showing_ = false; // its owner is back and it follows
    QRect kept_;           // its place from its owner's, and its size, when it hid with it
};

} // namespace sinuet
