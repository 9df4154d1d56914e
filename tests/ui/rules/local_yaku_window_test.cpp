// The local yaku window: the boxes over the forty codes, unlocking by
// experience, and who may switch a yaku.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "hand/yaku_tables.h"
#include "ui/control_names.h"
#include "ui/qt_text.h"
#include "ui/rules/local_yaku_window.h"
#include "ui/rules/rules_window.h"
#include "tests/support/fake_dialogs.h"
#include "tests/ui/ui_fixture.h"

namespace mj::ui::test {
namespace {

// Box returns the i-th "Check1" check box and Scroll the window's "VScroll1" bar; Name reads the
// expected caption from the same yaku table the window uses, so no test hard-codes a yaku name.
QCheckBox* Box(QWidget& w, int i) { return FindControl<QCheckBox>(&w, QStringLiteral("Check1"), i); }
QScrollBar* Scroll(QWidget& w) { return FindControl<QScrollBar>(&w, QStringLiteral("VScroll1")); }
QString Name(int code) { return ToQt(hand::YakuName(code)); }

TEST(LocalYakuWindow, TenBoxesOverFortyCodes) {
  RuleSet rules = RuleSet::Defaults();
  // At 9999 experience no box in any scroll position shows the locked placeholder, so the loop
  // below can expect every caption to be a real name.
  LocalYakuWindow w(rules, 9999, true);
  EXPECT_EQ(w.objectName(), "Form4");
  EXPECT_EQ(w.windowTitle(), "つばきや ローカル役設定画面");
  EXPECT_EQ(Scroll(w)->minimum(), 0);
  // Ten boxes over forty codes leave thirty steps of scrolling: at 30 the boxes show codes 131 to
  // 140, the last ten.
  EXPECT_EQ(Scroll(w)->maximum(), 30);
  for (int value : {0, 17, 30}) {
    SCOPED_TRACE(value);
    Scroll(w)->setValue(value);
    for (int i = 0; i < kLocalYakuBoxes; ++i) {
      // Box i shows code 101 + scroll value + i; for example, at value 17 box 3 shows 101 + 17 + 3
      // = 121.
      EXPECT_EQ(w.CodeOfBox(i), 101 + value + i);
      EXPECT_EQ(Box(w, i)->text(), Name(101 + value + i));
    }
  }
}

TEST(LocalYakuWindow, EveryHundredExperienceUnlocksOneYaku) {
  RuleSet rules = RuleSet::Defaults();
  // Turning 109 on before the window opens gives box 8 a yaku that is locked at this experience
  // yet still in force.
  rules.SetLocalYaku(109, 1);
  LocalYakuWindow w(rules, 350, true);  // 101-103 unlocked
  const struct {
    int box;
    bool enabled;
    QString text;
    bool checked;
  } rows[] = {
      {0, true, Name(101), false},
      {2, true, Name(103), false},
      {3, false, QStringLiteral("？？？？？？？"), false},
      {8, false, Name(109), true},  // locked, but in force: named
  };
  // Each row checks a box's enabled state, caption and tick together, so a box that is named but
  // locked is told apart from one that is named and unlocked.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.box);
    EXPECT_EQ(Box(w, row.box)->isEnabled(), row.enabled);
    EXPECT_EQ(Box(w, row.box)->text(), row.text);
    EXPECT_EQ(Box(w, row.box)->isChecked(), row.checked);
  }
  // At value 2, box 0 shows 103 and box 1 shows 104, so whether a box is locked follows the code
  // it shows, not its position.
  Scroll(w)->setValue(2);
  EXPECT_TRUE(Box(w, 0)->isEnabled());   // 103
  EXPECT_FALSE(Box(w, 1)->isEnabled());  // 104
}

TEST(LocalYakuWindow, OnlyTheEditableFormSwitchesAYaku) {
  for (bool editable : {true, false}) {
    SCOPED_TRACE(editable);
    RuleSet rules = RuleSet::Defaults();
    // 4000 experience unlocks code 107, so the editable flag alone decides whether the click takes
    // effect.
    LocalYakuWindow w(rules, 4000, editable);
    w.show();
    // Value 5 puts code 101 + 5 + 1 = 107 under box 1.
    Scroll(w)->setValue(5);
    Box(w, 1)->click();  // 107
    // The window writes into the RuleSet it was given, so only the editable window changes rules,
    // and the read-only one also leaves the box unticked.
    EXPECT_EQ(rules.LocalYakuOn(107), editable);
    EXPECT_EQ(Box(w, 1)->isChecked(), editable);
  }
}

TEST(LocalYakuWindow, TheRulesScreenOpensItEditableOnlyFromTheMenu) {
  mj::test::FakeDialogs dialogs;
  // Each of the three forms opens the same local yaku window from the cmdLocal button; only the
  // main-menu form may pass the edit on.
  for (RulesScreenForm form : {RulesScreenForm::MainMenu, RulesScreenForm::Table, RulesScreenForm::Stage}) {
    SCOPED_TRACE(static_cast<int>(form));
    RuleSet rules = RuleSet::Defaults();
    RulesScreenContext context;
    context.form = form;
    context.experience = 4000;
    RulesWindow screen(rules, context, dialogs);
    ASSERT_TRUE(screen.Prepare());
    // The handler runs on the window that cmdLocal opens: it ticks box 0 (code 101) and accepts,
    // and the expectation below shows whether that reached rules.
    WhenShown<LocalYakuWindow>([](LocalYakuWindow* w) {
      Box(*w, 0)->click();
      w->accept();
    });
    QTest::mouseClick(FindControl<QPushButton>(&screen, QStringLiteral("cmdLocal")), Qt::LeftButton);
    EXPECT_EQ(rules.LocalYakuOn(101), form == RulesScreenForm::MainMenu);
  }
}

}  // namespace
}  // namespace mj::ui::test
