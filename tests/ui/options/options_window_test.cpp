// The options window: the switches act at once, closing stores or puts
// back, the paths pass their checks, and what was stored is what the next
// start-up reads and the next table plays by.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <fstream>

#include "tests/support/fake_dialogs.h"
#include "tests/ui/options/settings_fixture.h"
#include "tests/ui/session_fixture.h"
#include "tests/ui/table_window_fixture.h"
#include "ui/control_names.h"
#include "ui/options/options_window.h"
#include "ui/options/picture_preview.h"
#include "ui/ports/qt_sounds.h"
#include "ui/table/table_setup.h"

namespace mj::ui::test {
namespace {

namespace fs = std::filesystem;

// Choose clicks the value-th radio button named Option plus the option code; Box finds a path box
// by its name.
struct OptionsFixture : SettingsFixture {
  void Choose(OptionsWindow& w, int code, int value) {
    QTest::mouseClick(FindControl<QRadioButton>(&w, QStringLiteral("Option%1").arg(code), value), Qt::LeftButton);
  }
  static QLineEdit* Box(QWidget& w, const QString& name) { return FindControl<QLineEdit>(&w, name); }
};

TEST(OptionsWindow, StoredOptionsAreReadAtTheNextStartAndPlayedBy) {
  OptionsFixture f;
  ASSERT_TRUE(f.session);
  const std::string record = (f.data.path() / "games.txt").string();
  {
    OptionsWindow w(f.Context());
    w.show();
    f.Choose(w, 1, 2);  // 早い
    f.Choose(w, 2, 0);  // 効果音 無し
    f.Choose(w, 3, 0);  // 牌譜出力 無し
    EXPECT_EQ(f.session->settings.optionFlags[1], 2) << "a switch acts at once";
    // The spaces around the path are trimmed before it is stored, as the comparison with record
    // below shows.
    f.Box(w, "Text1")->setText(QString::fromStdString("  " + record + " "));
    f.Click(w, "Command1");
  }
  // The save question is answered yes, so the changed values reach the store.
  EXPECT_EQ(f.dialogs.questions, std::vector<std::string>{"保存して終了しますか？"});
  EXPECT_EQ(f.session->settings.recordPathOption, record);

  mj::test::FakeDialogs again;
  std::optional<Session> next = StartSession(f.data, again);
  ASSERT_TRUE(next);
  const PlayerSettings& read = next->settings;
  // Index 0 stays 0; options 1 to 3 hold the chosen 2, 0 and 0.
  EXPECT_EQ(read.optionFlags, (std::array<int, 4>{0, 2, 0, 0}));
  EXPECT_EQ(read.recordPathOption, record);
  EXPECT_EQ(read.wallpaperPath, "");

  // The sound files are there: only the option keeps them quiet.
  for (int k = 1; k <= kSoundCount; ++k) std::ofstream(read.soundPaths[static_cast<std::size_t>(k)]) << "RIFF";
  // Speed option 2 gives a step interval of 50, and option 3 at 0 turns the game record off.
  TableWindowFixture table(TableSetupFor(*next));
  table.window.OpenTable();
  EXPECT_EQ(table.window.Table().State().stepInterval, 50);
  EXPECT_FALSE(table.window.Table().State().recordEnabled);
  const TableState& state = table.window.Table().State();
  // Discards across the four rivers show the game has run long enough to have played sounds.
  auto discards = [&] { return state.riverCount[1] + state.riverCount[2] + state.riverCount[3] + state.riverCount[4]; };
  // Each turn runs the table for its whole tick limit, since the condition never holds. Seat 1
  // then discards from position 14 or passes on a call, and at most 12 turns are tried to reach
  // eight discards.
  for (int turn = 0; turn < 12 && discards() < 8; ++turn) {
    table.TickUntil([] { return false; }, 200);
    if (table.window.Table().ToMove(1)) table.window.Table().DiscardNow(1, 14);
    if (table.window.Table().WaitingFor(1)) table.window.Table().Answer(1, engine::kAnswerPass, 0);
  }
  EXPECT_GE(discards(), 8);
  // With every sound file present, only option 2 at 0 accounts for no sound being started.
  EXPECT_EQ(table.window.findChild<QtSounds*>()->Started(), 0);
}

// Answering no restores the session's settings, and the store still holds 1 for option 1.
TEST(OptionsWindow, AnsweringNoPutsTheOldValuesBack) {
  OptionsFixture f;
  ASSERT_TRUE(f.session);
  const PlayerSettings before = f.session->settings;
  f.dialogs.answerYes = false;
  {
    OptionsWindow w(f.Context());
    w.show();
    f.Choose(w, 1, 0);
    f.Box(w, "Text2")->setText("/nowhere/felt.png");
    w.close();  // the frame closes it as ＯＫ does
  }
  EXPECT_EQ(f.dialogs.questions.size(), 1U);
  EXPECT_EQ(f.session->settings.optionFlags, before.optionFlags);
  EXPECT_EQ(f.session->settings.wallpaperPath, before.wallpaperPath);
  EXPECT_EQ((*f.session->store->LoadOption(1, 1))->flag, 1);
}

// Change is judged by value: moving option 2 away and back again asks no question.
TEST(OptionsWindow, ClosingUnchangedAsksNothing) {
  OptionsFixture f;
  ASSERT_TRUE(f.session);
  {
    OptionsWindow w(f.Context());
    w.show();
    f.Choose(w, 2, 0);
    f.Choose(w, 2, 1);  // back to what it was
    f.Click(w, "Command1");
  }
  EXPECT_TRUE(f.dialogs.questions.empty());
}

// Dialog answers are taken in turn. A 128-character path is refused as too long and the
// 127-character one is kept. A missing picture is refused, and the real one is kept and previewed.
// A cancelled dialog leaves the box unchanged.
TEST(OptionsWindow, ChosenPathsPassTheirChecks) {
  OptionsFixture f;
  ASSERT_TRUE(f.session);
  const QString picture = QString::fromStdString((f.data.path() / "felt.png").string());
  QImage(40, 30, QImage::Format_RGB32).save(picture);
  const QString tooLong = QStringLiteral("/") + QString(127, QLatin1Char('a'));
  const QString longest = QStringLiteral("/") + QString(126, QLatin1Char('b'));
  OptionsWindow w(f.Context());
  w.show();

  f.files.Answer({tooLong, longest});
  f.Click(w, "HAIFU_CMD");
  EXPECT_EQ(f.dialogs.errors, std::vector<std::string>{"ファイル名が長すぎます"});
  EXPECT_EQ(f.Box(w, "Text1")->text(), longest);
  ASSERT_EQ(f.files.asked.size(), 2U);
  EXPECT_EQ(f.files.asked[0].title, QStringLiteral("ファイルを開く"));
  EXPECT_EQ(f.files.asked[0].defaultSuffix, QStringLiteral("txt"));

  f.dialogs.errors.clear();
  f.files.Answer({QStringLiteral("/nowhere/felt.bmp"), picture});
  f.Click(w, "FILEX_CMD");
  EXPECT_EQ(f.dialogs.errors, std::vector<std::string>{"ファイルが見つかりません"});
  EXPECT_EQ(f.Box(w, "Text2")->text(), picture);
  EXPECT_TRUE(FindControl<PicturePreview>(&w, "Image1")->HasPicture());

  f.files.Answer({});
  f.Click(w, "FILEX_CMD");  // cancelled
  EXPECT_EQ(f.Box(w, "Text2")->text(), picture);
  // Answering no keeps these test paths from being stored when the window goes away.
  f.dialogs.answerYes = false;
}

// An unreadable wallpaper leaves the preview empty without any error, and Enter in a path box does
// not close the window.
TEST(OptionsWindow, APictureThatCannotBeReadLeavesThePreviewEmptySilently) {
  OptionsFixture f;
  ASSERT_TRUE(f.session);
  const fs::path broken = f.data.path() / "broken.bmp";
  std::ofstream(broken) << "not a picture";
  f.session->settings.wallpaperPath = broken.string();
  OptionsWindow w(f.Context());
  w.show();
  EXPECT_FALSE(FindControl<PicturePreview>(&w, "Image1")->HasPicture());
  f.Box(w, "Text2")->setText("");
  QTest::keyClick(f.Box(w, "Text2"), Qt::Key_Return);
  EXPECT_TRUE(w.isVisible()) << "Enter in a path box does not close the window";
  EXPECT_TRUE(f.dialogs.errors.empty());
  f.dialogs.answerYes = false;
}

// Opening the record file behaves in three ways. A missing file is an error and nothing is opened.
// With no program for the file, it is handed over once and a notice follows.
TEST(OptionsWindow, OpeningADocumentReportsWhatWentWrong) {
  struct Row {
    const char* name;
    bool exists, opens;
    std::vector<std::string> errors, infos;
  } rows[] = {
      {"opened", true, true, {}, {}},
      {"missing file", false, true, {"パスが見つかりません"}, {}},
      {"no program for it", true, false, {}, {"関連付けされたアプリケーションがありません"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    OptionsFixture f;
    ASSERT_TRUE(f.session);
    const fs::path record = f.data.path() / "games.txt";
    if (r.exists) std::ofstream(record) << "";
    f.session->settings.recordPathOption = record.string();
    f.files.documentsOpen = r.opens;
    OptionsWindow w(f.Context());
    w.show();
    f.Click(w, "HAIFU_OPEN_CMD");
    EXPECT_EQ(f.dialogs.errors, r.errors);
    EXPECT_EQ(f.dialogs.infos, r.infos);
    EXPECT_EQ(f.files.opened.size(), r.exists ? 1U : 0U);
  }
}

// The table's options entry stays disabled until a handler is set. What the handler returns
// applies at once: speed 0 gives a step interval of 1000. A record path in a missing folder is
// dropped with an error.
TEST(OptionsWindow, TheTablesMenuAppliesTheSettingsToTheGame) {
  TableWindowFixture table(FourPlayers(false));
  auto* entry = FindControl<QAction>(&table.window, "MENU_U");
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->isEnabled());
  table.window.OpenTable();
  EXPECT_EQ(table.window.Table().State().stepInterval, 250);
  PlayerSettings chosen;
  chosen.optionFlags = {0, 0, 0, 1};
  chosen.recordPathOption = "/no/such/folder/games.txt";
  int opened = 0;
  table.window.SetOptionsHandler([&] {
    ++opened;
    return chosen;
  });
  ASSERT_TRUE(entry->isEnabled());
  entry->trigger();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(table.window.Table().State().stepInterval, 1000);
  EXPECT_EQ(table.window.Table().State().recordPath, "");
  EXPECT_EQ(table.dialogs.errors, std::vector<std::string>{"牌譜ファイルの出力先に問題がある為記録できません"});
}

}  // namespace
}  // namespace mj::ui::test
