// A seeded game watched for a while and photographed, where
// TSUBAKIYA_TABLE_SHOT points (the table-shot target); the README's picture.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/ui/table_window_fixture.h"
#include "ui/table/table_layout.h"

namespace mj::ui {
namespace {

TEST(TableShot, AGameUnderWay) {
  const QString path = qEnvironmentVariable("TSUBAKIYA_TABLE_SHOT");
  if (path.isEmpty()) GTEST_SKIP() << "TSUBAKIYA_TABLE_SHOT names no file";
  TableSetup setup = test::FourPlayers(true);
  setup.rules.value[57] = 1;
  test::TableWindowFixture f(setup, 11);
  f.window.resize(qEnvironmentVariableIntValue("TSUBAKIYA_TABLE_SHOT_WIDTH") > 0 ? QSize(qEnvironmentVariableIntValue("TSUBAKIYA_TABLE_SHOT_WIDTH"), qEnvironmentVariableIntValue("TSUBAKIYA_TABLE_SHOT_HEIGHT")) : kTableSize.toSize());
  f.window.show();
  f.window.OpenTable();
  const int steps = qEnvironmentVariableIntValue("TSUBAKIYA_TABLE_SHOT_STEPS");
  f.TickUntil([&] { return f.window.Table().State().riverCount[4] >= (steps > 0 ? steps : 9); });
  ASSERT_TRUE(f.window.grab().save(path));
}

}  // namespace
}  // namespace mj::ui
