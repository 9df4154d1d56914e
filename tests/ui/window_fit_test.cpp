// The table window's first size: natural where there is room, shrunk
// uniformly to fit a small screen, never larger than the screen allows.
#include <gtest/gtest.h>

#include "ui/table/table_layout.h"
#include "ui/table/window_fit.h"

namespace mj::ui {
namespace {

struct FitCase {
  QSize available;
  bool natural;  // the table at its own size
};

TEST(WindowFit, TheTableFitsTheScreenAndKeepsItsShape) {
  constexpr int kMenuBar = 22;
  const FitCase cases[] = {
      {{1366, 740}, false},  // a laptop with a panel
      {{1280, 680}, false},
      {{1920, 1050}, true},
      {{3840, 2100}, true},
      {{800, 600}, false},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.available.width()) + "x" + std::to_string(c.available.height()));
    const QSize size = FittedTableWindowSize(c.available, kMenuBar);
    EXPECT_LE(size.width(), c.available.width());
    EXPECT_LE(size.height(), c.available.height());
    const QSize table(size.width(), size.height() - kMenuBar);
    EXPECT_EQ(table == kTableSize.toSize(), c.natural);
    EXPECT_NEAR(double(table.width()) / table.height(), kTableSize.width() / kTableSize.height(), 0.01);
  }
}

}  // namespace
}  // namespace mj::ui
