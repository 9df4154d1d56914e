// Form0: the eight entries, their colours, the pointer and the keys.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/fake_dialogs.h"
#include "ui/control_names.h"
#include "ui/menu/main_menu.h"

namespace mj::ui::test {
namespace {

// The current entry is drawn in this colour.
const QColor kMagenta(0xFF, 0x00, 0xFF);
// Enabled entries that are not current use this colour.
const QColor kPink(0xFF, 0x80, 0x80);

class MainMenuTest : public ::testing::Test {
 protected:
  // Only free play and the version window get handlers here, so entries 1 to 6 start disabled.
  // Each handler appends its entry to activated, and the menu is shown so key and mouse events
  // reach it.
  MainMenuTest() : menu(dialogs, "/data") {
    // What the program wires today: the table and the version window.
    menu.SetEntryHandler(MainMenu::kFreePlay, [this] { activated.push_back(MainMenu::kFreePlay); });
    menu.SetEntryHandler(MainMenu::kVersion, [this] { activated.push_back(MainMenu::kVersion); });
    menu.show();
  }
  QLabel* Entry(int i) { return FindControl<QLabel>(&menu, QStringLiteral("MENU_LBL"), i); }
  // Polishing first makes the label's palette reflect its style before the colour is read.
  QColor Colour(int i) {
    QLabel* label = Entry(i);
    label->ensurePolished();
    return label->palette().color(QPalette::WindowText);
  }
  void Key(int key) { QTest::keyClick(&menu, static_cast<Qt::Key>(key)); }

  mj::test::FakeDialogs dialogs;
  MainMenu menu;
  std::vector<int> activated;
};

TEST_F(MainMenuTest, ShowsTheEightEntriesUnderTheTitle) {
  EXPECT_EQ(menu.objectName(), "Form0");
  EXPECT_EQ(menu.windowTitle(), "つばきや Ver.2.03");
  const char* captions[] = {"フリー対局", "ＬＡＮ対局", "ルール設定", "ルールショップ",
                            "ステージモード", "成績", "オプション", "バージョン情報"};
  for (int i = 0; i < MainMenu::kEntryCount; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(Entry(i), nullptr);
    EXPECT_EQ(Entry(i)->text(), QString::fromUtf8(captions[i]));
  }
}

// Disabled entries are grey: neither the current magenta nor the enabled pink.
TEST_F(MainMenuTest, TheFirstEntryIsCurrentInMagentaTheOthersPinkOrGrey) {
  EXPECT_EQ(menu.currentEntry(), 0);
  EXPECT_EQ(Colour(0), kMagenta);
  EXPECT_EQ(Colour(7), kPink);
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(menu.IsEntryEnabled(i));
    EXPECT_FALSE(Entry(i)->isEnabled());
    EXPECT_NE(Colour(i), kMagenta);
    EXPECT_NE(Colour(i), kPink);
  }
}

// From entry 0, Up wraps to 7 past the six disabled entries, and Down wraps from 7 back to 0.
TEST_F(MainMenuTest, UpAndDownMoveRoundSkippingEntriesNotYetThere) {
  Key(Qt::Key_Up);
  EXPECT_EQ(menu.currentEntry(), MainMenu::kVersion);
  EXPECT_EQ(Colour(7), kMagenta);
  EXPECT_EQ(Colour(0), kPink);
  Key(Qt::Key_Down);
  EXPECT_EQ(menu.currentEntry(), MainMenu::kFreePlay);
  Key(Qt::Key_Down);
  EXPECT_EQ(menu.currentEntry(), MainMenu::kVersion);
}

// With a handler on every entry, Down walks 1 to 7 and wraps to 0, and Up walks back from 7 to 0.
TEST_F(MainMenuTest, WithEveryEntryEnabledTheKeysVisitEachInTurn) {
  for (int i = 1; i <= 6; ++i) menu.SetEntryHandler(i, [] {});
  std::vector<int> down, up;
  for (int i = 0; i < MainMenu::kEntryCount; ++i) {
    Key(Qt::Key_Down);
    down.push_back(menu.currentEntry());
  }
  for (int i = 0; i < MainMenu::kEntryCount; ++i) {
    Key(Qt::Key_Up);
    up.push_back(menu.currentEntry());
  }
  EXPECT_EQ(down, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 0}));
  EXPECT_EQ(up, std::vector<int>({7, 6, 5, 4, 3, 2, 1, 0}));
}

// Return and keypad Enter both activate; the handler runs and EntryActivated carries the index, 7
// for the second key.
TEST_F(MainMenuTest, EnterActivatesTheCurrentEntry) {
  QSignalSpy spy(&menu, &MainMenu::EntryActivated);
  Key(Qt::Key_Return);
  Key(Qt::Key_Up);
  Key(Qt::Key_Enter);
  EXPECT_EQ(activated, std::vector<int>({0, 7}));
  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(spy.at(1).at(0).toInt(), 7);
}

// Hovering over an enabled entry makes it current, while a disabled one ignores both the pointer
// and a click. Clicking entry 0 activates it and makes it current again.
TEST_F(MainMenuTest, ThePointerMakesAnEntryCurrentAndAClickActivatesIt) {
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(Entry(7), &enter);
  EXPECT_EQ(menu.currentEntry(), 7);
  EXPECT_EQ(Colour(7), kMagenta);
  QCoreApplication::sendEvent(Entry(3), &enter);  // grey: nothing happens
  EXPECT_EQ(menu.currentEntry(), 7);
  QTest::mouseClick(Entry(3), Qt::LeftButton);
  QTest::mouseClick(Entry(0), Qt::LeftButton);
  EXPECT_EQ(activated, std::vector<int>({0}));
  EXPECT_EQ(menu.currentEntry(), 0);
}

// Setting a handler enables the entry and shows it pink; setting nullptr disables it again.
TEST_F(MainMenuTest, AnEntryIsEnabledByItsHandlerAndDisabledWithout) {
  bool shopOpened = false;
  menu.SetEntryHandler(MainMenu::kRuleShop, [&] { shopOpened = true; });
  EXPECT_TRUE(Entry(3)->isEnabled());
  EXPECT_EQ(Colour(3), kPink);
  QTest::mouseClick(Entry(3), Qt::LeftButton);
  EXPECT_TRUE(shopOpened);
  menu.SetEntryHandler(MainMenu::kRuleShop, nullptr);
  EXPECT_FALSE(menu.IsEntryEnabled(MainMenu::kRuleShop));
}

}  // namespace
}  // namespace mj::ui::test
