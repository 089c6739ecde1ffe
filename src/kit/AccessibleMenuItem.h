#pragma once

namespace sinuet::kit {

// Menu items as a screen reader should meet them. This version of the toolkit
// gives every menu item the plain menu-item role on the desktop's accessibility
// bus, without its "checkable" state, so an item with a check mark that is off
// sounds like a command; it reads a shortcut written after a tab in the caption
// ("Pantalla completa\tF11") as part of the name; and it runs an item's action
// before answering the screen reader, which a message box then holds. Here an item
// with a check mark is a menu item that says it can be checked and whether it is
// (a screen reader reads "marcat"), the shortcut is said apart, and the action
// answers at once. Idempotent.
void exposeMenuItems();

} // namespace sinuet::kit
