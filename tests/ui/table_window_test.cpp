// The table window on the real widgets: a hand from an arranged wall played
// through clicks and F-keys, and what the controls show.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>

#include "engine/tsumogiri_seat.h"
#include "hand/yaku_codes.h"
#include "tests/engine/arranged_wall.h"
#include "tests/support/tile_notation.h"
#include "tests/ui/table_window_fixture.h"
#include "ui/control_names.h"
#include "ui/table/click_label.h"
#include "ui/table/tile_view.h"
#include "ui/tiles/tile_images.h"

namespace mj::ui {
namespace {

using engine::test::WallPlan;
using mj::test::Tile;

// Thirteen tiles no single tile completes and that call nothing.
constexpr const char* kNoWaitHand = "2m5m8m3p6p9p2s5s8s1z2z3z4z";
// Waits on 5p alone.
constexpr const char* kWaitsOn5p = "234m567m234s678s5p";

// Seat 1 at this machine, three passive seats, the first hand from the plan.
struct ScriptedTable {
  // The wall and first dealer are set before OpenTable, so the hand it opens is dealt from the
  // plan.
  explicit ScriptedTable(const WallPlan& plan) : f(test::FourPlayers(false)) {
    engine::Table& t = f.window.Table();
    for (int seat = 2; seat <= kSeats; ++seat) t.SetSeatController(seat, passive);
    t.SetNextWall(engine::test::ArrangedWall(plan));
    t.SetFirstDealer(plan.dealer);
    // A fixed window size keeps the clicks below landing on the same widget geometry in every run.
    f.window.resize(960, 800);
    f.window.show();
    f.window.OpenTable();
  }
  const TableState& State() { return f.window.Table().State(); }
  TileView* Tile(const char* name, int index) { return FindControl<TileView>(&f.window, name, index); }
  // Button n is the label named MENUn_LBL, e.g. Button(6) finds "MENU6_LBL"; the tests pair
  // buttons 6 and 9 with keys F6 and F9.
  ClickLabel* Button(int n) { return FindControl<ClickLabel>(&f.window, QStringLiteral("MENU%1_LBL").arg(n)); }
  // The hand position holding the tile (exact code), 0 none.
  int PositionOf(const char* tile) {
    // Scans seat 1 from position 1 upward and returns the first match, so a hand holding the tile
    // twice gives the lower position.
    for (int pos = 1; pos <= kHandPositions; ++pos) {
      if (State().handTiles[1][static_cast<std::size_t>(pos)] == mj::test::Tile(tile)) return pos;
    }
    return 0;
  }
  // The click lands at the widget's centre in its own coordinates, so the widget's size does not
  // matter.
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
  // Keys go to the window, not to a child with focus.
  void Key(Qt::Key key) { QTest::keyClick(&f.window, key); }

  // Handed to the table for seats 2–4, and declared before f so it is destroyed after the window.
  engine::TsumogiriSeat passive;
  test::TableWindowFixture f;
};

WallPlan Plan(int dealer, std::array<std::string, 5> hands, std::array<std::string, 5> draws) {
  // Both arrays are indexed by seat, with element 0 left empty; in these tests a seat's draws
  // entry is the tile it draws first.
  WallPlan plan;
  plan.dealer = dealer;
  plan.hands = std::move(hands);
  plan.draws = std::move(draws);
  return plan;
}

TEST(TableWindow, APonByKeyAndADiscardByClick) {
  // Seat 3 deals and throws 7z; seat 1 holds two.
  ScriptedTable t(Plan(3, {"", "2m5m8m3p6p9p2s5s8s1z2z7z7z", kNoWaitHand, kNoWaitHand, kNoWaitHand},
                       {"", "", "", "7z"}));
  // Seat 3's passive seat throws the drawn 7z, and seat 1's pair of 7z lights button 6.
  ASSERT_TRUE(t.f.TickUntil([&] { return t.Button(6)->Lit(); }));
  EXPECT_TRUE(t.Button(4)->Lit());
  EXPECT_FALSE(t.Button(5)->Lit());
  // A river tile is drawn in its owner's lying set, here seat 3's.
  EXPECT_EQ(t.Tile("BA3", 1)->Image(), TileImageNumber(Tile("7z"), LyingSet(3)));

  // F6 has the same effect as clicking button 6, and the button goes dark once the call is made.
  t.Key(Qt::Key_F6);
  const TableState& s = t.State();
  ASSERT_EQ(s.ponKinds[1][1], Tile("7z"));
  EXPECT_FALSE(t.Button(6)->Lit());
  EXPECT_EQ(t.Tile("BA3", 1)->Image(), 0) << "the called tile leaves the river";
  // The pon fills three positions from kFirstMeldPosition, each showing 7z in seat 1's lying set.
  for (int pos = kFirstMeldPosition; pos < kFirstMeldPosition + 3; ++pos) {
    EXPECT_EQ(t.Tile("TE1", pos)->Image(), TileImageNumber(Tile("7z"), LyingSet(1)));
    EXPECT_TRUE(t.Tile("TE1", pos)->isVisible());
  }
  const int p9 = t.PositionOf("9p");
  ASSERT_NE(p9, 0);
  // After the call, seat 1 discards by clicking the hand tile itself.
  t.Click(t.Tile("TE1", p9));
  EXPECT_EQ(s.riverCount[1], 1);
  EXPECT_EQ(t.Tile("BA1", 1)->Image(), TileImageNumber(Tile("9p"), LyingSet(1)));
  // Every hand position must match the state after the discard; an empty position (code 0) shows
  // no image.
  for (int pos = 1; pos <= kDrawnPosition; ++pos) {
    const TileCode code = s.handTiles[1][static_cast<std::size_t>(pos)];
    EXPECT_EQ(t.Tile("TE1", pos)->Image(), code == 0 ? 0 : TileImageNumber(code, kHandSet)) << pos;
  }
}

TEST(TableWindow, ARiichiByClickAndARonByKey) {
  // Seat 1 deals, draws 7z and declares riichi with it; seat 2 throws 5p.
  ScriptedTable t(Plan(1, {"", kWaitsOn5p, kNoWaitHand, kNoWaitHand, kNoWaitHand}, {"", "7z", "5p", "6z", "6z"}));
  // Seat 1 deals and has drawn 7z, so button 8 is lit before any discard.
  ASSERT_TRUE(t.f.TickUntil([&] { return t.Button(8)->Lit(); }));
  EXPECT_EQ(t.Tile("TE1", kDrawnPosition)->Image(), TileImageNumber(Tile("7z"), kHandSet));
  t.Click(t.Button(8));
  // The stick is counted on the click, before the riichi tile is thrown.
  EXPECT_EQ(t.State().depositSticks, 1);
  EXPECT_TRUE(FindControl<QWidget>(&t.f.window, "REEBOU_SHP", 1)->isVisible());
  EXPECT_EQ(FindControl<QLabel>(&t.f.window, "MSGXX_LBL")->text(), QStringLiteral("リーチ"));
  t.Click(t.Tile("TE1", kDrawnPosition));
  ASSERT_TRUE(t.State().InRiichi(1));
  // The riichi tile lies sideways: the next seat's set.
  EXPECT_EQ(t.Tile("BA1", 1)->Image(), TileImageNumber(Tile("7z"), LyingSet(2)));

  ASSERT_TRUE(t.f.TickUntil([&] { return t.Button(9)->Lit(); }));
  t.Key(Qt::Key_F9);
  EXPECT_EQ(t.f.results.hands, 1);
  // The test expects method 2 for this win on another seat's discard.
  EXPECT_EQ(t.f.results.lastWinMethod, 2);
  EXPECT_EQ(t.f.results.lastRow[0], hand::yaku::kDoubleRiichi) << "declared with the first discard";
}

TEST(TableWindow, ButtonsAreWhiteWhenLitAndGreyOtherwise) {
  ScriptedTable t(Plan(1, {"", kNoWaitHand, kNoWaitHand, kNoWaitHand, kNoWaitHand}, {"", "5z"}));
  ASSERT_TRUE(t.f.TickUntil([&] { return t.Button(8)->Lit(); }));
  EXPECT_EQ(t.Button(8)->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  EXPECT_EQ(t.Button(4)->palette().color(QPalette::WindowText), QColor(128, 128, 128));
  // A grey button ignores clicks, so the river stays empty.
  t.Click(t.Button(4));  // grey: nothing happens
  EXPECT_EQ(t.State().riverCount[1], 0);
}

TEST(TableWindow, MenuTogglesCarryTheirMarks) {
  ScriptedTable t(Plan(1, {"", kNoWaitHand}, {"", "5z"}));
  auto* noCalls = FindControl<QAction>(&t.f.window, "MENU_N");
  ASSERT_NE(noCalls, nullptr);
  noCalls->trigger();
  EXPECT_TRUE(t.State().noCallsToggle);
  EXPECT_TRUE(noCalls->isChecked());
}

TEST(TableWindow, ScoresTurnRedBelowZeroAndTheDealerIsYellow) {
  // Seat 2 is the dealer here.
  ScriptedTable t(Plan(2, {"", kNoWaitHand}, {}));
  TableState& s = t.f.window.Table().State();
  // Scores are changed in the state directly; nothing repaints until Sync reads it again.
  s.players[3].score = Money::FromPoints(-1200);
  t.f.window.Sync();
  auto colour = [&](const char* name, int seat) {
    return FindControl<QLabel>(&t.f.window, name, seat)->palette().color(QPalette::WindowText);
  };
  EXPECT_EQ(FindControl<QLabel>(&t.f.window, "TENSU_LBL", 3)->text(), QStringLiteral("-1200"));
  EXPECT_EQ(colour("TENSU_LBL", 3), QColor(255, 0, 0));
  EXPECT_EQ(colour("TENSU_LBL", 1), QColor(255, 255, 255));
  EXPECT_EQ(colour("USENM_LBL", 2), QColor(255, 255, 0));
  EXPECT_EQ(colour("KAZEX_LBL", 2), QColor(255, 255, 0));
  EXPECT_EQ(FindControl<QLabel>(&t.f.window, "KAZEX_LBL", 2)->text(), QStringLiteral("東"));
  EXPECT_EQ(colour("USENM_LBL", 1), QColor(255, 255, 255));
  // Zero turns white again, so only scores below zero are red.
  s.players[3].score = Money::FromPoints(0);
  t.f.window.Sync();
  EXPECT_EQ(colour("TENSU_LBL", 3), QColor(255, 255, 255));
}

TEST(TableWindow, FirstDealerMarkerShowsTheRound) {
  ScriptedTable t(Plan(3, {"", kNoWaitHand}, {}));
  TableState& s = t.f.window.Table().State();
  s.handNumber = 6;  // 南二局
  t.f.window.Sync();
  // 1007 is 1000 + 4 × (2 − 1) + 3 in the marker numbering the tile-art tests use: round two, seat
  // 3, and for hand 6 the label reads 南二局.
  EXPECT_EQ(t.Tile("CHIXX_PIC", 3)->Image(), 1007);
  EXPECT_EQ(t.Tile("CHIXX_PIC", 1)->Image(), 0);
  EXPECT_EQ(FindControl<QLabel>(&t.f.window, "KYOKU_LBL")->text(), QStringLiteral("南二局"));
}

TEST(TableWindow, OtherHandsShowBacksUnlessOpenedByRule57) {
  for (int rule57 : {0, 1}) {
    SCOPED_TRACE(rule57);
    TableSetup setup = test::FourPlayers(false);
    // Rule 57 is set to 1 to show faces and to 0 to show backs.
    setup.rules.value[57] = static_cast<std::int16_t>(rule57);
    test::TableWindowFixture f(setup);
    f.window.OpenTable();
    // Position 1 of seat 3 is compared with the image shown for that position.
    const TileCode tile = f.window.Table().State().handTiles[3][1];
    const int shown = FindControl<TileView>(&f.window, "TE3", 1)->Image();
    EXPECT_EQ(shown, rule57 == 1 ? TileImageNumber(tile, LyingSet(3)) : StandingBackImage(3));
  }
}

TEST(TableWindow, ClosingDuringAGameAsksAndNoKeepsItOpen) {
  test::TableWindowFixture f(test::FourPlayers(false));
  f.window.show();
  f.window.OpenTable();
  f.dialogs.answerYes = false;
  // The question is asked once, and a No answer makes close() return false while the window stays
  // open.
  EXPECT_FALSE(f.window.close());
  EXPECT_EQ(f.dialogs.questions, std::vector<std::string>{"本当に終了してもよろしいですか？"});
  f.dialogs.answerYes = true;
  EXPECT_TRUE(f.window.close());
}

}  // namespace
}  // namespace mj::ui
