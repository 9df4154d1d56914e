// The sound window: the file checks, the defaults, the keys between the
// boxes, the try-out, and a cleared box stored as no sound.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <fstream>

#include "store/new_player.h"
#include "tests/support/fake_dialogs.h"
#include "tests/ui/options/settings_fixture.h"
#include "tests/ui/session_fixture.h"
#include "ui/control_names.h"
#include "ui/options/sound_window.h"

namespace mj::ui::test {
namespace {

namespace fs = std::filesystem;

struct SoundFixture : SettingsFixture {
  // Writes a file holding only RIFF into the data folder and returns its path; the tests rely on
  // its name and on its existing, not on its content.
  QString File(const char* name) {
    const fs::path path = data.path() / name;
    std::ofstream(path) << "RIFF";
    return QString::fromStdString(path.string());
  }
  // Box i holds sound number i + 1: box 9 is written to soundPaths[10], and box i is filled with
  // the default for sound i + 1.
  static QLineEdit* Box(QWidget& w, int i) { return FindControl<QLineEdit>(&w, "INPUT_TXT", i); }
};

TEST(SoundWindow, BrowsingRefusesWrongFilesUntilARightOne) {
  SoundFixture f;
  ASSERT_TRUE(f.session);
  const QString upper = f.File("BELL.WAV");
  SoundWindow w(f.Context());
  w.show();
  // One click keeps asking until a file is taken. The existing mp3 is refused for its extension
  // and the never-written gone.wav for being missing, each with one error. BELL.WAV is then taken
  // even though its extension is upper case.
  f.files.Answer({f.File("tune.mp3"), QString::fromStdString((f.data.path() / "gone.wav").string()), upper});
  f.Click(w, "FILEX_CMD", 3);
  EXPECT_EQ(f.dialogs.errors, (std::vector<std::string>{"ファイル形式が違います", "ファイルが見つかりません"}));
  EXPECT_EQ(f.Box(w, 3)->text(), upper);
  ASSERT_FALSE(f.files.asked.empty());
  EXPECT_EQ(f.files.asked[0].fileName, QStringLiteral("*.wav"));
  EXPECT_EQ(f.files.asked[0].filter, QStringLiteral("サウンド ファイル (*.wav)"));

  const QString before = f.Box(w, 4)->text();
  f.files.Answer({QStringLiteral("*.wav")});  // the name left as offered: cancelled
  f.Click(w, "FILEX_CMD", 4);
  EXPECT_EQ(f.Box(w, 4)->text(), before);
  // Any save question asked from here on is answered No, so the window's edits stay out of the
  // settings.
  f.dialogs.answerYes = false;
}

TEST(SoundWindow, AClearedBoxIsStoredAsNoSound) {
  SoundFixture f;
  ASSERT_TRUE(f.session);
  {
    SoundWindow w(f.Context());
    w.show();
    f.Box(w, 9)->clear();  // ＬＶＵＰ
    // Command1 asks whether to save and close, and the fake answers yes by default, so the cleared
    // box is written.
    f.Click(w, "Command1");
  }
  EXPECT_EQ(f.dialogs.questions, std::vector<std::string>{"保存して終了しますか？"});
  // The cleared sound is stored as an empty path, not refilled with its default, while sound 1,
  // left alone, keeps the default.
  EXPECT_EQ(f.session->settings.soundPaths[10], "");
  EXPECT_EQ(**f.session->store->LoadSound(1, 10), "");
  EXPECT_EQ(**f.session->store->LoadSound(1, 1), store::DefaultSoundPath(f.data.path(), 1));
}

TEST(SoundWindow, DefaultsFillEveryBoxAndNoDiscardsTheEdits) {
  SoundFixture f;
  ASSERT_TRUE(f.session);
  // Every path is blanked first so that the defaults from Command2 show as a change. soundPaths[1]
  // still being empty afterwards shows that No discarded them.
  for (int k = 1; k <= kSoundCount; ++k) f.session->settings.soundPaths[static_cast<std::size_t>(k)] = "";
  f.dialogs.answerYes = false;
  {
    SoundWindow w(f.Context());
    w.show();
    f.Click(w, "Command2");
    for (int i = 0; i < kSoundCount; ++i) {
      EXPECT_EQ(f.Box(w, i)->text().toStdString(), store::DefaultSoundPath(f.data.path(), i + 1));
    }
    w.close();
  }
  EXPECT_EQ(f.dialogs.questions.size(), 1U);
  EXPECT_EQ(f.session->settings.soundPaths[1], "");
}

TEST(SoundWindow, EnterAndBackspaceMoveBetweenTheBoxes) {
  SoundFixture f;
  ASSERT_TRUE(f.session);
  SoundWindow w(f.Context());
  w.show();
  // The window must be active for setFocus and the key clicks to give the boxes real keyboard
  // focus that hasFocus can report.
  QApplication::setActiveWindow(&w);
  f.Box(w, 10)->setFocus();
  QTest::keyClick(f.Box(w, 10), Qt::Key_Return);
  EXPECT_TRUE(f.Box(w, 0)->hasFocus()) << "after the last, the first";
  f.Box(w, 0)->clear();
  QTest::keyClick(f.Box(w, 0), Qt::Key_Backspace);
  EXPECT_TRUE(f.Box(w, 10)->hasFocus()) << "an empty box goes back, before the first to the last";
  QTest::keyClick(f.Box(w, 10), Qt::Key_Backspace);
  EXPECT_TRUE(f.Box(w, 10)->hasFocus()) << "in a box with text Backspace edits";
  f.dialogs.answerYes = false;
}

TEST(SoundWindow, ThePlayButtonTriesTheFile) {
  SoundFixture f;
  ASSERT_TRUE(f.session);
  const QString bell = f.File("bell.wav");
  SoundWindow w(f.Context());
  w.show();
  f.Box(w, 0)->setText(bell);
  f.Click(w, "PLAY_CMD", 0);
  EXPECT_EQ(f.files.played, std::vector<QString>{bell});
  // A path to a file that does not exist is not played but reported as not found.
  f.Box(w, 1)->setText("/nowhere/chii.wav");
  f.Click(w, "PLAY_CMD", 1);
  EXPECT_EQ(f.dialogs.errors, std::vector<std::string>{"ファイルが見つかりません"});
  f.dialogs.answerYes = false;
}

}  // namespace
}  // namespace mj::ui::test
