// Form7: places, names and final points, with ties and signs.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ui/control_names.h"
#include "ui/results/final_result_window.h"
#include "ui/results/result_style.h"

namespace mj::ui::test {
namespace {

// Seats 1-4 with their placements and final points; names in placement order.
engine::FinalResult Result(PerSeat<int> placement, PerSeat<int> points, std::vector<std::string> ranked) {
  // Index 0 of each per-seat array is unused; only seats 1 to 4 are filled, and their points are
  // turned into Money.
  engine::FinalResult r;
  r.placement = placement;
  for (int seat = 1; seat <= 4; ++seat) {
    r.finalPoints[static_cast<std::size_t>(seat)] = Money::FromPoints(points[static_cast<std::size_t>(seat)]);
  }
  r.rankedNames = std::move(ranked);
  return r;
}

// Rows come in place order, not seat order. In the first case seat 2 (+54) is first, seat 1 (+6)
// second, seat 4 (-20) third and seat 3 (-40) fourth.
TEST(FinalResultRows, EqualPointsShareThePlaceAndGainsCarryAPlus) {
  struct Row {
    const char* name;
    engine::FinalResult result;
    std::vector<QString> places;
    std::vector<QString> points;
  } rows[] = {
      {"four places", Result({0, 2, 1, 4, 3}, {0, 6, 54, -40, -20}, {"すみれ", "太郎", "あやめ", "ぼたん"}),
       {"１位", "２位", "３位", "４位"}, {"+54", "+6", "-20", "-40"}},
      {"two first places", Result({0, 1, 1, 3, 4}, {0, 30, 30, -20, -40}, {"太郎", "すみれ", "ぼたん", "あやめ"}),
       {"１位", "１位", "３位", "４位"}, {"+30", "+30", "-20", "-40"}},
      {"a tie for third at zero", Result({0, 1, 2, 3, 3}, {0, 40, 0, -20, -20}, {"太郎", "すみれ", "ぼたん", "あやめ"}),
       {"１位", "２位", "３位", "３位"}, {"+40", "0", "-20", "-20"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Names are taken straight from rankedNames. Equal places share a label and the next place
    // skips, as in 1, 1, 3. Gains get a plus, zero stands bare and losses keep their minus.
    const std::vector<FinalResultRow> shown = FinalResultRows(r.result);
    ASSERT_EQ(shown.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(shown[i].place, r.places[i]);
      EXPECT_EQ(shown[i].name, QString::fromStdString(r.result.rankedNames[i]));
      EXPECT_EQ(shown[i].points, r.points[i]);
    }
  }
}

TEST(FinalResultWindow, ShowsTheRowsInItsLabelsAndClosesOnOk) {
  // Seats 2 and 3 share first place with 35 each, so the labels read １位 twice and then ３位.
  FinalResultWindow w(Result({0, 2, 1, 1, 4}, {0, 10, 35, 35, -80}, {"すみれ", "ぼたん", "太郎", "あやめ"}));
  w.show();
  EXPECT_EQ(w.objectName(), "Form7");
  EXPECT_EQ(w.windowTitle(), "つばきや 結果画面");
  const char* places[] = {"１位", "１位", "３位", "４位"};
  const char* names[] = {"すみれ", "ぼたん", "太郎", "あやめ"};
  const char* points[] = {"+35", "+35", "+10", "-80"};
  // The labels are numbered 1 to 4 from the top, one per row.
  for (int r = 1; r <= 4; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(FindControl<QLabel>(&w, QStringLiteral("JUNIX_LBL"), r)->text(), places[r - 1]);
    EXPECT_EQ(FindControl<QLabel>(&w, QStringLiteral("USENM_LBL"), r)->text(), names[r - 1]);
    EXPECT_EQ(FindControl<QLabel>(&w, QStringLiteral("TENSU_LBL"), r)->text(), points[r - 1]);
    EXPECT_EQ(FindControl<QLabel>(&w, QStringLiteral("TANI_LBL"), r)->text(), "点");
  }
  auto* ok = FindControl<QPushButton>(&w, QStringLiteral("Command1"));
  EXPECT_EQ(ok->text(), "ＯＫ");
  QTest::mouseClick(ok, Qt::LeftButton);
  // OK hides the window rather than leaving it up.
  EXPECT_FALSE(w.isVisible());
}

TEST(FinalResultWindow, AWatchedGameClosesItByItself) {
  FinalResultWindow w(Result({0, 1, 2, 3, 4}, {0, 50, 10, -20, -40}, {"a", "b", "c", "d"}));
  w.show();
  // CloseAfter must hide the window on its own within the three seconds that qWaitFor allows.
  CloseAfter(&w, 20);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 3000));
}

}  // namespace
}  // namespace mj::ui::test
