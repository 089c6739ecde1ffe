#pragma once

#include <QPointer>
#include <QRadioButton>

namespace sinuet {

// An option whose caption has a run of blanks with a text box standing over it
// ("Inclinat            º" with the angle box over the blanks). The caption is kept
// as given; on screen the words before the run end before the box (narrowed when
// the font is too wide for the room) and the rest follows the box, whatever the
// font's blank width.
class BoxedOption final : public QRadioButton {
    Q_OBJECT

public:
    BoxedOption(const QString &caption, QWidget *parent);

    // The box over the blank run: a sibling of this option.
    void setInlineBox(QWidget *box) { box_ = box; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QWidget> box_;
};

} // namespace sinuet
