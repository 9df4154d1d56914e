// Form2: the ending, the yaku and their summary, the dora rows, the point
// changes, the experience and the next local yaku, and the screenshot.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "hand/yaku_tables.h"
#include "tests/support/fake_dialogs.h"
#include "tests/ui/ui_fixture.h"
#include "ui/control_names.h"
#include "ui/qt_text.h"
#include "ui/results/hand_result_window.h"
#include "ui/results/result_style.h"
#include "ui/tiles/tile_art.h"

namespace mj::ui::test {
namespace {

namespace fs = std::filesystem;

// Names the four seats and leaves index 0 of players alone.
TableState Seated() {
  TableState s;
  const char* names[] = {"太郎", "すみれ", "ぼたん", "あやめ"};
  for (int seat = 1; seat <= 4; ++seat) s.players[static_cast<std::size_t>(seat)].name = names[seat - 1];
  return s;
}

// Seat 1 wins 30 fu 3 han with one dora indicator in play.
TableState Win(int method) {
  TableState s = Seated();
  s.resultWinMethod = static_cast<std::int16_t>(method);
  s.winningTile = 64;  // red five of circles
  s.yakuList[kResultRow] = {2, 1, 50};
  s.yakuLines[kResultRow][0] = YakuLine("立直 一飜");
  s.yakuLines[kResultRow][1] = YakuLine("門前清自摸和 一飜");
  s.yakuLines[kResultRow][2] = YakuLine("ドラ 一飜");
  s.limitLabel = LimitLabel("三飜");
  s.shownFu = 30;
  // A face-up tile's image is 100 plus its kind: dora kind 12 shows image 112, ura kind 31 shows
  // image 131, and the winning tile 64 shows image 164.
  s.doraKinds[1] = 12;
  s.uraKinds[1] = 31;
  // The four changes sum to zero: +4000 for the winner, 2000 from seat 2 and 1000 each from seats
  // 3 and 4.
  s.pointDeltas[1] = Money::FromPoints(4000);
  s.pointDeltas[2] = Money::FromPoints(-2000);
  s.pointDeltas[3] = Money::FromPoints(-1000);
  s.pointDeltas[4] = Money::FromPoints(-1000);
  s.shownExperience = 24;
  return s;
}

// Pictures are compared as QImage pixel data.
QImage Picture(const QLabel* label) { return label->pixmap().toImage(); }
QImage Expected(int imageNumber, const QWidget* w) {
  // TileArt is built once for all tests. Each image is rendered at the widget's device pixel
  // ratio, so scaled screens still compare equal.
  static TileArt art;
  return art.Image(imageNumber, w->devicePixelRatioF()).toImage();
}

class HandResultTest : public ::testing::Test {
 protected:
  std::unique_ptr<HandResultWindow> Open(const TableState& s, bool lan = false) {
    // The screenshot folder is the data folder, the fixed clock names the files, and table is the
    // widget a screenshot captures.
    HandResultContext context{lan, data.path(), &clock, &table};
    auto w = std::make_unique<HandResultWindow>(s, context, dialogs);
    w->show();
    return w;
  }
  static QLabel* Label(HandResultWindow& w, const char* name, int index = -1) {
    return FindControl<QLabel>(&w, QString::fromLatin1(name), index);
  }
  static QString Line(HandResultWindow& w, int index) { return Label(w, "Label1", index)->text(); }

  DataFolder data;
  mj::test::FakeDialogs dialogs;
  // The clock never moves, so every screenshot takes its name from this one time.
  FixedClock clock{LocalDateTime{2024, 3, 9, 21, 5, 7}};
  QWidget table;
};

TEST_F(HandResultTest, AWinShowsItsMethodTileLinesAndFuSummary) {
  struct Row {
    const char* name;
    int method;
    const char* limit;
    QString caption;
    QString summary;
  } rows[] = {
      {"tsumo below the limits", 1, "三飜", "ツモ", "30符 三飜"},
      {"ron at a limit", 2, "満貫", "ロン", "満貫"},
  };
  // Method 1 is shown as ツモ and method 2 as ロン. The summary keeps the fu only below the limits, so
  // at 満貫 the fu are dropped.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TableState s = Win(r.method);
    s.limitLabel = LimitLabel(r.limit);
    auto w = Open(s);
    EXPECT_EQ(w->objectName(), "Form2");
    EXPECT_EQ(w->windowTitle(), "役一覧");
    EXPECT_TRUE(Label(*w, "AHAI_LBL")->isVisible());
    EXPECT_EQ(Label(*w, "AHAI_LBL")->text(), r.caption);
    EXPECT_TRUE(Label(*w, "AHAI_PIC")->isVisible());
    EXPECT_EQ(Picture(Label(*w, "AHAI_PIC")), Expected(164, w.get()));
    EXPECT_EQ(Line(*w, 0), "立直 一飜");
    EXPECT_EQ(Line(*w, 1), "門前清自摸和 一飜");
    EXPECT_EQ(Line(*w, 2), "ドラ 一飜");
    // There are twelve yaku lines, and the unused ones are blank.
    for (int slot = 3; slot < 12; ++slot) EXPECT_EQ(Line(*w, slot), "") << slot;
    EXPECT_EQ(Line(*w, HandResultWindow::kSummaryLine), r.summary);
  }
}

TEST_F(HandResultTest, DoraRowsShowTheDoraAndFaceDownTilesForSlotsNotInPlay) {
  TableState s = Win(2);
  // A second dora indicator, kind 34, puts image 134 in slot 2.
  s.doraKinds[2] = 34;
  auto w = Open(s);
  EXPECT_EQ(Line(*w, HandResultWindow::kDoraCaption), "表ドラ");
  EXPECT_EQ(Line(*w, HandResultWindow::kUraCaption), "裏ドラ");
  // Image 901 is the face-down tile for every slot not in play; index 0 is unused.
  const int dora[] = {0, 112, 134, 901, 901, 901};
  const int ura[] = {0, 131, 901, 901, 901, 901};
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Picture(Label(*w, "ODORA", k)), Expected(dora[k], w.get()));
    EXPECT_EQ(Picture(Label(*w, "UDORA", k)), Expected(ura[k], w.get()));
  }
}

TEST_F(HandResultTest, AnAbortiveDrawShowsOnlyItsEndingAndNoChanges) {
  TableState s = Seated();
  // Code 152 alone ends the hand as an abortive draw: no winning tile, no yaku lines, and its name
  // in the summary line.
  s.yakuList[kResultRow] = {152};
  s.limitLabel = LimitLabel("満貫");  // left from an earlier hand: not shown for a draw
  auto w = Open(s);
  EXPECT_FALSE(Label(*w, "AHAI_LBL")->isVisible());
  EXPECT_FALSE(Label(*w, "AHAI_PIC")->isVisible());
  for (int slot = 0; slot < 12; ++slot) EXPECT_EQ(Line(*w, slot), "") << slot;
  EXPECT_EQ(Line(*w, HandResultWindow::kSummaryLine), "九種公九牌倒牌");
  for (int seat = 1; seat <= 4; ++seat) {
    SCOPED_TRACE(seat);
    EXPECT_EQ(Label(*w, "NAMEX_LBL", seat)->text(), QString::fromStdString(s.players[static_cast<std::size_t>(seat)].name));
    // No point changes were set, so every seat shows 0.
    EXPECT_EQ(Label(*w, "TENSU_LBL", seat)->text(), "0");
  }
}

TEST_F(HandResultTest, PointChangesArePlainNumbersColouredBySign) {
  TableState s = Win(1);
  s.pointDeltas[3] = Money();
  s.pointDeltas[4] = Money::FromPoints(-2000);
  auto w = Open(s);
  // Unlike the final results, gains carry no plus sign; index 0 is unused.
  const char* texts[] = {"", "4000", "-2000", "0", "-2000"};
  for (int seat = 1; seat <= 4; ++seat) {
    SCOPED_TRACE(seat);
    QLabel* value = Label(*w, "TENSU_LBL", seat);
    EXPECT_EQ(value->text(), texts[seat]);
    // The label is polished first so that any style it carries is applied before its palette
    // colour is read.
    value->ensurePolished();
    EXPECT_EQ(value->palette().color(QPalette::WindowText),
              PointChangeColour(s.pointDeltas[static_cast<std::size_t>(seat)]));
  }
  // Negative, zero and positive changes each get a colour of their own.
  EXPECT_NE(PointChangeColour(Money::FromPoints(-1)), PointChangeColour(Money()));
  EXPECT_NE(PointChangeColour(Money::FromPoints(1)), PointChangeColour(Money()));
  EXPECT_NE(PointChangeColour(Money::FromPoints(1)), PointChangeColour(Money::FromPoints(-1)));
}

TEST_F(HandResultTest, TheNextLocalYakuFollowsTheLevelBeforeThisHand) {
  // The rows fit this rule: the level is the experience before the hand divided by 100, and the
  // next yaku is 101 plus the level. What remains is the next hundred minus experience plus gain,
  // never below 0. For 250 + 80 that gives level 2, yaku 103, and 300 − 330 shown as 0. From level
  // 40 on, and in LAN games, nothing is shown.
  struct Row {
    const char* name;
    std::int32_t experience;
    std::int16_t gained;
    bool lan;
    int nextYaku;  // 0: hidden
    QString remaining;
  } rows[] = {
      {"level 0", 0, 24, false, 101, "76点"},
      {"reaching the next level", 250, 50, false, 103, "0点"},
      {"passing it", 250, 80, false, 103, "0点"},
      {"level 39", 3999, 0, false, 140, "1点"},
      {"level 40", 4000, 10, false, 0, "---点"},
      {"far beyond", 12345, 10, false, 0, "---点"},
      {"a LAN game", 120, 0, true, 0, "---点"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TableState s = Win(1);
    s.players[1].experience = r.experience;
    s.shownExperience = r.gained;
    auto w = Open(s, r.lan);
    EXPECT_EQ(Line(*w, HandResultWindow::kExperienceCaption), "獲得経験値");
    EXPECT_EQ(Line(*w, HandResultWindow::kExperienceValue), QString::number(r.gained) + "点");
    EXPECT_EQ(Line(*w, HandResultWindow::kNextYakuCaption), "★★ 次回入手役 ★★");
    QLabel* name = Label(*w, "Label1", HandResultWindow::kNextYakuName);
    EXPECT_EQ(name->isVisible(), r.nextYaku != 0);
    if (r.nextYaku != 0) {
      EXPECT_EQ(name->text(), ToQt(hand::YakuName(r.nextYaku)));
    }
    EXPECT_EQ(Line(*w, HandResultWindow::kRemainingValue), r.remaining);
  }
}

// Notes what the screenshot button looked like while the box was up.
class WatchingDialogs final : public Dialogs {
 public:
  void ShowError(std::string_view text) override { Note("error:", text); }
  void ShowInfo(std::string_view text) override { Note("info:", text); }
  bool AskYesNo(std::string_view) override { return true; }
  bool AskOpenRiichi() override { return false; }
  // button must be set before any box appears, since Note reads its text and state. seen keeps one
  // entry per box shown.
  QPushButton* button = nullptr;
  std::vector<std::string> seen;

 private:
  // Each entry is the kind, the text, the button's caption and whether it was enabled, joined with
  // a bar.
  void Note(const char* kind, std::string_view text) {
    seen.push_back(std::string(kind) + std::string(text) + "|" + button->text().toStdString() +
                   (button->isEnabled() ? "|enabled" : "|disabled"));
  }
};

TEST_F(HandResultTest, TwoScreenshotsInOneSecondGiveTwoFiles) {
  // Gives the captured widget a known size; the saved files are compared against its grab.
  table.resize(320, 200);
  HandResultContext context{false, data.path(), &clock, &table};
  WatchingDialogs watching;
  HandResultWindow w(Win(1), context, watching);
  w.show();
  auto* button = FindControl<QPushButton>(&w, QStringLiteral("Command2"));
  watching.button = button;
  EXPECT_EQ(button->text(), "撮影");
  // Both clicks fall in the same second of the fixed clock, so the second file gets _2 after the
  // time. While each box is up the button reads 撮影中 and is disabled, and both return once the box
  // closes.
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(watching.seen, std::vector<std::string>(2, "info:撮影しました|撮影中|disabled"));
  EXPECT_EQ(button->text(), "撮影");
  EXPECT_TRUE(button->isEnabled());
  // The name is the clock's time as two-digit year, month, day, hour, minute and second.
  for (const char* name : {"240309210507.bmp", "240309210507_2.bmp"}) {
    SCOPED_TRACE(name);
    const QImage saved(QString::fromStdString((data.path() / name).string()));
    // The saved picture is of the table widget, not of the result window.
    EXPECT_EQ(saved.size(), table.grab().size());
  }
  // The picture is also put on the clipboard, and taking it does not close the window.
  EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
  EXPECT_TRUE(w.isVisible());
}

TEST_F(HandResultTest, AFailedScreenshotSaysSoAndTheWindowStays) {
  struct Row {
    const char* name;
    fs::path folder;
    bool withTable;
  } rows[] = {{"no such folder", data.path() / "gone", true}, {"nothing to capture", data.path(), false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    HandResultContext context{false, r.folder, &clock, r.withTable ? &table : nullptr};
    WatchingDialogs watching;
    HandResultWindow w(Win(1), context, watching);
    w.show();
    watching.button = FindControl<QPushButton>(&w, QStringLiteral("Command2"));
    QTest::mouseClick(watching.button, Qt::LeftButton);
    // Either failure shows one general error while the button still reads 撮影中 and is disabled, and
    // then the button is restored.
    EXPECT_EQ(watching.seen, std::vector<std::string>({"error:予期しないエラーが発生しました|撮影中|disabled"}));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(watching.button->isEnabled());
    EXPECT_EQ(watching.button->text(), "撮影");
  }
  // Nothing half-written is left behind.
  for (const fs::directory_entry& entry : fs::directory_iterator(data.path())) {
    // The missing folder is not created either, since it would show up here too.
    EXPECT_EQ(entry.path().filename(), "Tsubakiya.dat");
  }
}

TEST_F(HandResultTest, OkClosesAndAWatchedGameClosesItByItself) {
  auto w = Open(Win(1));
  QTest::mouseClick(FindControl<QPushButton>(w.get(), QStringLiteral("Command1")), Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
  auto watched = Open(Win(2));
  // The second window is a watched game, so it closes on its own within three seconds.
  CloseAfter(watched.get(), 20);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !watched->isVisible(); }, 3000));
}

}  // namespace
}  // namespace mj::ui::test
