// Renders the front end's windows with sample contents to PNG files in the
// given folder, for a person to look at: mj_window_shots <folder> <data file>.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "common/headless_dialogs.h"
#include "engine/final_result.h"
#include "store/data_store.h"
#include "store/new_player.h"
#include "ui/control_names.h"
#include "ui/japanese_font.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/version_window.h"
#include "ui/options/options_window.h"
#include "ui/options/sound_window.h"
#include "ui/records/records_window.h"
#include "ui/results/final_result_window.h"
#include "ui/results/hand_result_window.h"
#include "ui/rules/local_yaku_window.h"
#include "ui/rules/rules_window.h"
#include "ui/startup/name_window.h"
#include "tests/ui/window_shots/stage_shop_shots.h"

namespace {

using namespace mj;
using namespace mj::ui;

// Shows the widget and runs pending events so layout and painting are done before grab() captures
// it. Prints wrote or FAILED with the path, then hides the widget again so each shot starts from a
// hidden window.
bool Save(QWidget& w, const QString& folder, const QString& name) {
  w.show();
  QApplication::processEvents();
  const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
  const bool saved = w.grab().save(path);
  std::printf("%s %s\n", saved ? "wrote" : "FAILED", path.toLocal8Bit().constData());
  w.hide();
  return saved;
}

// A won hand for the result window: seats 1 to 4 get names while index 0 of players stays unused.
// Seat 1 has 230 experience and gains 12300 points that seat 3 pays, with six yaku lines, a limit
// label, 40 fu, two dora kinds and one ura kind.
TableState SampleWin() {
  TableState s;
  const char* names[] = {"太郎", "すみれ", "ぼたん", "あやめ"};
  for (int seat = 1; seat <= 4; ++seat) s.players[static_cast<std::size_t>(seat)].name = names[seat - 1];
  s.players[1].experience = 230;
  s.resultWinMethod = 2;
  s.winningTile = 64;
  s.yakuList[kResultRow] = {2, 7, 14, 50, 52};
  const char* lines[] = {"立直 一飜", "一発 一飜", "三色同順 二飜", "ドラ 二飜", "赤ドラ 一飜", "国士無双１３面待 二十六飜"};
  for (int i = 0; i < 6; ++i) s.yakuLines[kResultRow][static_cast<std::size_t>(i)] = YakuLine(lines[i]);
  s.limitLabel = LimitLabel("ハネ満貫");
  s.shownFu = 40;
  s.doraKinds[1] = 13;
  s.doraKinds[2] = 33;
  s.uraKinds[1] = 28;
  s.pointDeltas[1] = Money::FromPoints(12300);
  s.pointDeltas[3] = Money::FromPoints(-12300);
  s.shownExperience = 48;
  return s;
}

// Starts from the won sample and clears its win details: win method 0, the single result code 153
// in place of the yaku list, no yaku lines, no point changes and no experience gain. Seat 1 moves
// to 4100 experience so this shot shows a different experience total.
TableState SampleDraw() {
  TableState s = SampleWin();
  s.resultWinMethod = 0;
  s.yakuList[kResultRow] = {153};
  s.yakuLines[kResultRow] = {};
  s.pointDeltas = {};
  s.shownExperience = 0;
  s.players[1].experience = 4100;
  return s;
}

// The shipped file's ownership: eleven rules, the rest still in the shop.
RuleSet SampleRules() {
  // Every rule from 1 to kRuleCount is first marked as not owned, so afterwards exactly the eleven
  // listed codes are owned whatever the defaults say. Two rule values and two local yaku are then
  // set so the rules screens show chosen values.
  RuleSet rules = RuleSet::Defaults();
  for (int code = 1; code <= kRuleCount; ++code) rules.ruleOwned[static_cast<std::size_t>(code)] = false;
  for (int code : {1, 2, 4, 14, 16, 18, 38, 53, 56, 57, 58}) rules.ruleOwned[static_cast<std::size_t>(code)] = true;
  rules.value[1] = 0;
  rules.value[38] = 2;
  rules.SetLocalYaku(104, 1);
  rules.SetLocalYaku(112, 1);
  return rules;
}

// A player with a few games behind him, on a copy of the data file.
std::optional<Session> SampleSession(const std::string& dataFile, const std::filesystem::path& folder,
                                     Dialogs& dialogs) {
  // Without a data file there is nothing to copy, so no session is made and main skips the
  // options, sound and records shots.
  if (dataFile.empty()) return std::nullopt;
  std::filesystem::create_directories(folder);
  const std::filesystem::path copy = folder / "Tsubakiya.dat";
  // Overwriting replaces a copy left in the folder by an earlier run, so the store always opens
  // the given file's data.
  std::filesystem::copy_file(dataFile, copy, std::filesystem::copy_options::overwrite_existing);
  Session session;
  session.dataFolder = folder;
  session.store = std::make_unique<store::DataStore>(copy.string(), dialogs);
  store::DataStore& store = *session.store;
  // Player 1 must exist before stats and yaku wins are added for user code 1; if creating it
  // fails, no session is returned.
  if (!store::CreatePlayer(store, 1, "太郎", folder).ok()) return std::nullopt;
  // The result of adding these stats is ignored, as are the yaku wins below: they only fill the
  // records window, and the session is still usable without them.
  StatsDelta played{1, "", false, {}};
  played.amounts.games = 12;
  played.amounts.hands = 97;
  played.amounts.wins = 23;
  played.amounts.dealIns = 11;
  played.amounts.riichis = 19;
  played.amounts.calls = 30;
  played.amounts.points = 41;
  // Index 0 is unused, so the four placings add to 4 + 3 + 3 + 2 = 12, matching the 12 games.
  played.amounts.places = {0, 4, 3, 3, 2};
  played.amounts.experience = 1380;
  played.amounts.rating = 112.37f;
  (void)store.AddUserStats(played);
  const std::pair<int, const char*> won[] = {{1, "門前清摸和"}, {2, "リーチ"}, {4, "平和"}, {5, "断ヤオ"},
                                             {6, "役牌"},     {50, "ドラ"},   {199, "チョンボ"}};
  // Each yaku gets code % 7 + 1 wins, so the counts run from 1 to 7: code 50 gets 2 and code 199
  // gets 4.
  for (const auto& [code, name] : won) (void)store.AddYakuWins(1, static_cast<std::int16_t>(code), name, code % 7 + 1);
  session.humanUserCode = 1;
  session.players[1].userCode = 1;
  session.players[1].name = "太郎";
  // The option row that LoadOption(1, 4) returns, when present, supplies the record path;
  // otherwise the settings keep theirs.
  Result<std::optional<store::OptionRow>> paths = store.LoadOption(1, 4);
  if (paths.ok() && paths->has_value()) session.settings.recordPathOption = (*paths)->recordPath;
  // Sound paths fill slots 1 to kSoundCount, and slot 0 stays unused.
  for (int k = 1; k <= kSoundCount; ++k) {
    session.settings.soundPaths[static_cast<std::size_t>(k)] = store::DefaultSoundPath(folder, k);
  }
  return session;
}

}  // namespace

// The platform variable must be set before QApplication is constructed. It defaults to offscreen
// so the shots render without a display, and a value that is already set is kept. Exit status is 2
// for a missing folder argument, 1 when any shot failed and 0 otherwise.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  app.setFont(JapaneseFont(14));
  if (argc < 2) {
    std::fprintf(stderr, "usage: mj_window_shots <folder> [data file]\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(folder);
  HeadlessDialogs dialogs;
  bool ok = true;

  MainMenu menu(dialogs, "/usr/games/tsubakiya");
  menu.SetEntryHandler(MainMenu::kFreePlay, [] {});
  ok &= Save(menu, folder, QStringLiteral("main_menu"));
  menu.resize(1100, 900);
  ok &= Save(menu, folder, QStringLiteral("main_menu_large"));
  menu.resize(400, 340);
  ok &= Save(menu, folder, QStringLiteral("main_menu_small"));

  // With no data file argument the store gets an empty path; the name window only uses it to list
  // names.
  store::DataStore store(argc > 2 ? argv[2] : "", dialogs);
  NameWindow names(store, dialogs, std::filesystem::temp_directory_path(), "yamada");
  names.LoadNames();  // without a file the list stays empty, which is fine for a look
  ok &= Save(names, folder, QStringLiteral("name_window"));

  VersionWindow version(dialogs, "/usr/games/tsubakiya");
  ok &= Save(version, folder, QStringLiteral("version_window"));

  QWidget table;
  // Both result windows get the same otherwise empty QWidget as the table in their context.
  HandResultWindow win(SampleWin(), HandResultContext{false, {}, nullptr, &table}, dialogs);
  ok &= Save(win, folder, QStringLiteral("hand_result_win"));
  HandResultWindow draw(SampleDraw(), HandResultContext{false, {}, nullptr, &table}, dialogs);
  ok &= Save(draw, folder, QStringLiteral("hand_result_draw"));

  RuleSet rules = SampleRules();
  RulesScreenContext menuForm;
  menuForm.form = RulesScreenForm::MainMenu;
  menuForm.experience = 650;
  RulesWindow rulesScreen(rules, menuForm, dialogs);
  rulesScreen.Prepare();
  ok &= Save(rulesScreen, folder, QStringLiteral("rules_screen"));
  // The stage form uses the default rule set as it stands, with stage 8. The menu form above uses
  // the sample ownership and 650 experience.
  RulesScreenContext stageForm;
  stageForm.form = RulesScreenForm::Stage;
  stageForm.stageNumber = 8;
  RuleSet allOwned = RuleSet::Defaults();
  RulesWindow stageRules(allOwned, stageForm, dialogs);
  stageRules.Prepare();
  ok &= Save(stageRules, folder, QStringLiteral("rules_screen_stage"));
  LocalYakuWindow localYaku(rules, 650, true);
  ok &= Save(localYaku, folder, QStringLiteral("local_yaku"));

  engine::FinalResult result;
  // Index 0 of placement and finalPoints is an unused slot, so seats 1 to 4 are entries 1 to 4.
  // Seat 1 places second with 6 points, seats 2 and 3 share first with 47 and seat 4 is fourth at
  // -100, a total of 0. The ranked names are given directly rather than derived from these.
  result.placement = {0, 2, 1, 1, 4};
  result.finalPoints = {Money(), Money::FromPoints(6), Money::FromPoints(47), Money::FromPoints(47),
                        Money::FromPoints(-100)};
  result.rankedNames = {"すみれ", "ぼたん", "太郎", "あやめ"};
  FinalResultWindow finalWindow(result);
  ok &= Save(finalWindow, folder, QStringLiteral("final_result"));

  // This is the folder SaveStageAndShopWindows also uses. It is removed after the session shots,
  // and that function creates and removes it again for its own copy.
  const std::filesystem::path sampleFolder = std::filesystem::temp_directory_path() / "tsubakiya-window-shots";
  std::optional<Session> session = SampleSession(argc > 2 ? argv[2] : "", sampleFolder, dialogs);
  if (session) {
    QtFileServices files;
    const SettingsContext settings{*session->store, dialogs, files, 1, session->settings, sampleFolder};
    OptionsWindow options(settings);
    ok &= Save(options, folder, QStringLiteral("options_window"));
    SoundWindow sounds(settings);
    ok &= Save(sounds, folder, QStringLiteral("sound_window"));
    RecordsWindow records(*session, dialogs);
    ok &= records.LoadEntries();
    ok &= Save(records, folder, QStringLiteral("records_window"));
    // Choosing entry 2 of the control named Combo1 changes the records list before the second
    // shot. When the control is not found, the second shot shows the same view as the first.
    if (auto* list = FindControl<QComboBox>(&records, QStringLiteral("Combo1"))) list->setCurrentIndex(2);
    ok &= Save(records, folder, QStringLiteral("records_window_cpu"));
  }
  std::filesystem::remove_all(sampleFolder);
  // The stage and shop shots need a real data file, so they run only when one is given.
  if (argc > 2) {
    ok &= shots::SaveStageAndShopWindows(argv[2], [&](QWidget& w, const QString& name) { return Save(w, folder, name); });
  }
  return ok ? 0 : 1;
}
