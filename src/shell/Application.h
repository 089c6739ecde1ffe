#pragma once

namespace sinuet {

// Application-wide look: the Fusion style, so that coloured buttons show their
// colours on every platform, and the program icon.
void setUpApplicationLook();

// Pictures and window images are large and change size (a window scaled, full
// screen, another screen): each is given its own pages, handed back to the system
// when freed, rather than kept in the heap where a freed one holds its pages.
void setUpMemory();

} // namespace sinuet
