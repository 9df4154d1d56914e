#pragma once
// The table window's first size on the screen it opens on.
#include <QSize>

namespace mj::ui {

// The table at its natural size where the screen has room for it; else the
// largest uniform shrink of it that fits, leaving room for the window frame
// and the desktop's panels. The window stays resizable either way.
QSize FittedTableWindowSize(QSize available, int menuBarHeight);

}  // namespace mj::ui
