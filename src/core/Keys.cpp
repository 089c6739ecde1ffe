/*
 * Translates Qt's modifier flags and key values into the small integer codes the key handlers
 * take, with 0 for keys it does not map.
 */
#include "Keys.h"

namespace sinuet {

int shiftStateOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0)
        | (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

int keyCodeOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    // Printable ASCII keys keep their Qt value; any other unlisted key gives 0.
    default: return qtKey >= 0x20 && qtKey <= 0x7E ? qtKey : 0;
    }
}

} // namespace sinuet
