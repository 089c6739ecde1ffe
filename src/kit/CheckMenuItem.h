#pragma once

namespace sinuet::kit {

// Makes a screen reader meet a menu item with a check mark (Mesurar, Graella) as a
// check box, or one of a single choice (the languages) as an option, with its state
// said whether it is on or off. This version of the toolkit gives every menu item
// the plain menu-item role on the desktop's accessibility bus and leaves out its
// "checkable" state, so an item that is off sounds like a command. Idempotent.
void exposeCheckMenuItems();

} // namespace sinuet::kit
