/*
 * Remembers, for each box, the text written back and its value; valueOf returns that value only
 * while the box's text is unchanged, and otherwise reads the text leniently.
 */
#include "WrittenBack.h"

#include "core/Numbers.h"
#include "kit/TextBox.h"

namespace sinuet {

double WrittenBack::valueOf(const TextBox *box) const
{
    const auto it = entries_.find(box);
    if (it != entries_.end() && it->second.text == box->text())
        return it->second.value;
    return val(box->text());
}

void WrittenBack::write(TextBox *box, float value)
{
    const QString text = realText(value);
    entries_[box] = {text, double(value)};
    box->setText(text);
}

} // namespace sinuet
