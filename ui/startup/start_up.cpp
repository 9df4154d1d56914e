/*
 * Runs the startup steps over one Session, which StartUp fills and finally moves out. The
 * constructor opens the data store in the data folder and sets a local, hosting mode with no
 * stage. Run then checks the data file, asks chooseName for the player, seats three distinct
 * random CPU opponents, loads the rules, and finally loads the options and sound paths. The steps
 * run in that order and stop at the first failure, which shows its message through Fail and yields
 * nullopt; a zero player code ends the run without any message.
 */
#include "ui/startup/start_up.h"

#include <memory>
#include <string>
#include <string_view>

#include "store/data_location.h"
#include "store/file_problem.h"
#include "store/player_lookup.h"
#include "store/row_types.h"
#include "store/rule_table_source.h"
#include "ui/startup/name_window.h"

namespace mj::ui {
namespace {

constexpr std::string_view kDatabaseText = "ＤＡＯが正しくインストールされていない可能性があります";
constexpr std::string_view kInvalidDataText = "データが不正です";
constexpr std::string_view kRulesReadFailedText = "ルール情報の取得に失敗しました";
constexpr std::string_view kOptionsReadFailedText = "オプション情報の取得に失敗しました";
constexpr std::string_view kSoundsReadFailedText = "効果音情報の取得に失敗しました";

class StartUp {
 public:
  StartUp(Dialogs& dialogs, RandomSource& random, const std::filesystem::path& dataFolder)
      : dialogs_(dialogs), random_(random) {
    session_.dataFolder = dataFolder;
    session_.store = std::make_unique<store::DataStore>((dataFolder / store::kDataFileName).string(), dialogs);
    session_.mode.isLanGame = false;
    session_.mode.isLanHost = true;
    session_.mode.stageNumber = 0;
  }

  std::optional<Session> Run(const NameChooser& chooseName) {
    if (!CheckDataFile()) return std::nullopt;
    // The chooser runs only after the data file has passed every check.
    session_.humanUserCode = chooseName(store(), dialogs_, session_.dataFolder);
    if (session_.humanUserCode == 0) return std::nullopt;
    if (!SeatPlayers() || !LoadRules() || !LoadSettings()) return std::nullopt;
    // The session is moved out, which is why each StartUp object serves a single Run.
    return std::move(session_);
  }

 private:
  store::DataStore& store() { return *session_.store; }

  bool Fail(std::string_view text) {
    dialogs_.ShowError(text);
    return false;
  }

  bool CheckDataFile() {
    const Status file = store().CheckFile();
    if (!file.ok()) {
      const std::string problem = store::ProblemText(file);
      // A problem that has no specific text falls back to the general database message.
      return Fail(problem.empty() ? kDatabaseText : std::string_view(problem));
    }
    Result<std::optional<store::WalletRow>> wallet = store().LoadWallet();
    if (!wallet.ok() || !wallet->has_value()) return Fail(kDatabaseText);
    // The wallet's money is kept on the store before the checksum is verified.
    store().money = (*wallet)->money;
    Result<bool> verified = store().VerifyChecksum();
    // Failing to read the checksum counts as a database problem, while a mismatch gets the
    // invalid-data message.
    if (!verified.ok()) return Fail(kDatabaseText);
    if (!*verified) return Fail(kInvalidDataText);
    return true;
  }

  bool TakeUser(int seat, std::int16_t code) {
    Result<std::optional<store::UserRow>> row = store().LoadUser(code, false);
    if (!row.ok() || !row->has_value()) return false;
    Player& p = session_.players[static_cast<std::size_t>(seat)];
    p.userCode = (*row)->code;
    p.name = (*row)->name;
    p.gamesPlayed = (*row)->stats.games;
    p.rating = (*row)->stats.rating;
    // Seat 1 is the human player, and only that seat's experience is read; seats 2 to 4 are marked
    // as CPU players.
    p.isCpu = seat != 1;
    if (seat == 1) p.experience = (*row)->stats.experience;
    return true;
  }

  bool SeatPlayers() {
    Result<std::optional<std::int16_t>> highest = store::HighestEnabledCpuCode(store());
    // Three different opponents need three codes to draw from; with fewer
    // the redraws below would never end.
    if (!highest.ok() || !highest->has_value() || **highest < store::kFirstCpuCode + 2) {
      return Fail(store::kUserReadFailedText);
    }
    session_.maxCpuCode = **highest;
    if (!TakeUser(1, session_.humanUserCode)) return Fail(store::kUserReadFailedText);
    const int low = store::kFirstCpuCode;
    const int high = session_.maxCpuCode;
    const int second = random_.RandomBetween(low, high);
    int third = random_.RandomBetween(low, high);
    while (third == second) third = random_.RandomBetween(low, high);
    int fourth = random_.RandomBetween(low, high);
    while (fourth == second || fourth == third) fourth = random_.RandomBetween(low, high);
    const int codes[] = {second, third, fourth};
    // codes[seat - 2] maps seats 2, 3 and 4 to the second, third and fourth draws.
    for (int seat = 2; seat <= kSeats; ++seat) {
      if (!TakeUser(seat, static_cast<std::int16_t>(codes[seat - 2]))) return Fail(store::kUserReadFailedText);
    }
    return true;
  }

  bool LoadRules() {
    store::RuleTableSource source(store());
    if (!mj::LoadRules(source, session_.rules).ok()) return Fail(kRulesReadFailedText);
    return true;
  }

  bool LoadSettings() {
    PlayerSettings& settings = session_.settings;
    for (std::int16_t k = 1; k <= 4; ++k) {
      Result<std::optional<store::OptionRow>> row = store().LoadOption(session_.humanUserCode, k);
      if (!row.ok() || !row->has_value()) return Fail(kOptionsReadFailedText);
      // Option rows 1 to 3 are flags stored at the same index; row 4 carries the record path and
      // the wallpaper path. A missing row stops startup.
      if (k <= 3) {
        settings.optionFlags[static_cast<std::size_t>(k)] = (*row)->flag;
      } else {
        settings.recordPathOption = (*row)->recordPath;
        settings.wallpaperPath = (*row)->wallpaperPath;
      }
    }
    for (std::int16_t k = 1; k <= kSoundCount; ++k) {
      Result<std::optional<std::string>> path = store().LoadSound(session_.humanUserCode, k);
      if (!path.ok() || !path->has_value()) return Fail(kSoundsReadFailedText);
      // Sound k goes to soundPaths[k], so index 0 is never filled here.
      settings.soundPaths[static_cast<std::size_t>(k)] = **path;
    }
    return true;
  }

  Dialogs& dialogs_;
  RandomSource& random_;
  Session session_;
};

}  // namespace

std::int16_t ChooseNameInWindow(store::DataStore& store, Dialogs& dialogs, const std::filesystem::path& dataFolder) {
  // The window opens without a parent.
  return NameWindow::Choose(store, dialogs, dataFolder);
}

std::optional<Session> RunStartUp(Dialogs& dialogs, RandomSource& random, const std::filesystem::path& dataFolder,
                                  const NameChooser& chooseName) {
  return StartUp(dialogs, random, dataFolder).Run(chooseName);
}

}  // namespace mj::ui
