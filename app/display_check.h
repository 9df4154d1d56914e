#pragma once
// Qt aborts when it finds no display; the game says what to do instead.
#include <string>

namespace mj::app {

// Empty when a window can be opened (a display, or a platform chosen with
// QT_QPA_PLATFORM); otherwise the one line to print.
std::string MissingDisplayText();

}  // namespace mj::app
