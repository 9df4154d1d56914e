// The game. Without switches: start-up, the menu and one game at the table;
// closing the table ends the program.
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

#include "app/arguments.h"
#include "app/data_folder.h"
#include "app/display_check.h"
#include "app/free_play.h"
#include "app/watched_games.h"
#include "common/headless_dialogs.h"
#include "ui/japanese_font.h"
#include "ui/ports/qt_dialogs.h"
#include "ui/program_title.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const std::optional<mj::app::Arguments> arguments = mj::app::ParseArguments(args, error);
  if (!arguments) {
    std::fprintf(stderr, "tsubakiya: %s\n\n%s", error.c_str(), mj::app::UsageText().c_str());
    return 2;
  }
  if (arguments->help) {
    std::fputs(mj::app::UsageText().c_str(), stdout);
    return 0;
  }
  if (arguments->version) {
    std::printf("tsubakiya %s\n", mj::ui::VersionLabel().toUtf8().constData());
    return 0;
  }
  const std::string noDisplay = mj::app::MissingDisplayText();
  if (!noDisplay.empty()) {
    std::fprintf(stderr, "%s\n", noDisplay.c_str());
    return 1;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("tsubakiya"));
  // The installed desktop entry's id (dist/): desktops show its name and icon for our windows.
  const QString desktopId = QStringLiteral("io.github.tsubakiya.Tsubakiya");
  QGuiApplication::setDesktopFileName(desktopId);
  QApplication::setWindowIcon(QIcon::fromTheme(desktopId));
  QApplication::setFont(mj::ui::JapaneseFont(13));
  // Standard buttons read はい / いいえ.
  QTranslator qtTranslator;
  if (qtTranslator.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&qtTranslator);
  }
  // A watched run reports on standard error; a player sees a box.
  mj::HeadlessDialogs toStderr(/*answerYes=*/true, /*echoToStderr=*/true);
  mj::ui::QtDialogs boxes;
  const std::optional<std::filesystem::path> dataFolder =
      mj::app::DataFolderOfRun(arguments->watch ? static_cast<mj::Dialogs&>(toStderr) : boxes);
  // Like every start-up failure of a player's run, a refused folder ends it with 0 after its message.
  if (!dataFolder) return arguments->watch ? 1 : 0;
  return arguments->watch ? mj::app::RunWatchedGames(arguments->games, *dataFolder)
                          : mj::app::RunFreePlay(*dataFolder);
}
