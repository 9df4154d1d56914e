// The version window and its system information.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/support/fake_dialogs.h"
#include "ui/control_names.h"
#include "ui/menu/version_window.h"

namespace mj::ui::test {
namespace {

// OK accepts and hides the dialog. The title appears both as the window title and in lblTitle.
TEST(VersionWindow, ShowsTheTitleAndVersionAndClosesOnOk) {
  mj::test::FakeDialogs dialogs;
  VersionWindow w(dialogs, "/data");
  w.show();
  EXPECT_EQ(w.windowTitle(), "つばきや");
  EXPECT_EQ(FindControl<QLabel>(&w, QStringLiteral("lblTitle"))->text(), "つばきや");
  EXPECT_EQ(FindControl<QLabel>(&w, QStringLiteral("lblVersion"))->text(), "Ver.2.03");
  QTest::mouseClick(FindControl<QPushButton>(&w, QStringLiteral("cmdOK")), Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

// The facts go to an information dialog as lines of label and value. They include the running Qt
// version and the data folder passed at construction, and the window stays open.
TEST(VersionWindow, TheSystemButtonTellsThisMachinesFacts) {
  mj::test::FakeDialogs dialogs;
  VersionWindow w(dialogs, "/games/つばきや");
  w.show();
  QTest::mouseClick(FindControl<QPushButton>(&w, QStringLiteral("cmdSysInfo")), Qt::LeftButton);
  ASSERT_EQ(dialogs.infos.size(), 1u);
  const QString text = QString::fromStdString(dialogs.infos[0]);
  EXPECT_TRUE(text.contains(QStringLiteral("Qt： ") + QString::fromLatin1(qVersion()))) << dialogs.infos[0];
  EXPECT_TRUE(text.contains(QStringLiteral("データフォルダ： /games/つばきや"))) << dialogs.infos[0];
  EXPECT_TRUE(dialogs.errors.empty());
  EXPECT_TRUE(w.isVisible());
}

// When the facts source yields nothing, an error is shown and no information.
TEST(VersionWindow, WithoutAnyFactItSaysSo) {
  mj::test::FakeDialogs dialogs;
  VersionWindow w(dialogs, "/data", nullptr, [] { return std::vector<SystemFact>{}; });
  w.ShowSystemInformation();
  EXPECT_EQ(dialogs.errors, std::vector<std::string>({"現時点ではｼｽﾃﾑ情報を使用できません"}));
  EXPECT_TRUE(dialogs.infos.empty());
}

// Every fact the platform reports has a non-blank value other than unknown. The text joins label
// and value with a full-width colon, and lines with a newline, with none after the last.
TEST(VersionWindow, FactsThePlatformDoesNotKnowAreLeftOut) {
  for (const SystemFact& fact : SystemFacts("/data")) {
    SCOPED_TRACE(fact.label.toStdString());
    EXPECT_FALSE(fact.value.trimmed().isEmpty());
    EXPECT_NE(fact.value.toLower(), "unknown");
  }
  EXPECT_EQ(SystemInformationText({{"A", "1"}, {"B", "2"}}), "A： 1\nB： 2");
}

}  // namespace
}  // namespace mj::ui::test
