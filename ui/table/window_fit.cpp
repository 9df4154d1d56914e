#include "ui/table/window_fit.h"

#include <algorithm>
#include <cmath>

#include "ui/table/table_layout.h"

namespace mj::ui {
namespace {

// Share of the available area the window may take: the title bar and the
// frame lie outside the size we set.
constexpr double kScreenShare = 0.92;

}  // namespace

QSize FittedTableWindowSize(QSize available, int menuBarHeight) {
  const double roomWidth = available.width() * kScreenShare;
  const double roomHeight = available.height() * kScreenShare - menuBarHeight;
  const double scale =
      std::clamp(std::min(roomWidth / kTableSize.width(), roomHeight / kTableSize.height()), 0.5, 1.0);
  return {static_cast<int>(std::lround(kTableSize.width() * scale)),
          static_cast<int>(std::lround(kTableSize.height() * scale)) + menuBarHeight};
}

}  // namespace mj::ui
