/*
 * Renders the stage window, the rule shop in its buy and sell modes and the sort window through
 * the given save callback. Before that it seeds a temporary copy of the data file with money,
 * three unlocked characters and sample yaku win counts. The Session owns a DataStore opened on
 * that copy, and the windows read from it, so the store must be filled before they are built and
 * loaded. Every step ANDs its result into one flag, so one failure makes the call return false
 * while the later shots are still taken.
 */
#include "tests/ui/window_shots/stage_shop_shots.h"

#include <filesystem>
#include <memory>

#include "common/headless_dialogs.h"
#include "store/data_store.h"
#include "ui/session.h"
#include "ui/shop/rule_shop_window.h"
#include "ui/shop/sort_window.h"
#include "ui/stage/stage_window.h"

namespace mj::ui::shots {

bool SaveStageAndShopWindows(const std::string& dataFile, const SaveShot& save) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / "tsubakiya-window-shots";
  fs::create_directories(folder);
  const fs::path copy = folder / "Tsubakiya.dat";
  std::error_code error;
  // The copy reports failure through an error code instead of throwing, so a missing data file
  // ends the call with false before any window is built.
  fs::copy_file(dataFile, copy, fs::copy_options::overwrite_existing, error);
  if (error) return false;

  HeadlessDialogs dialogs;
  Session session;
  session.dataFolder = folder;
  session.store = std::make_unique<store::DataStore>(copy.string(), dialogs);
  session.humanUserCode = 1;
  // The stored wallet's money is used only when the load succeeds and a row exists; otherwise the
  // store's money keeps its starting value.
  if (auto wallet = session.store->LoadWallet(); wallet.ok() && wallet->has_value()) session.store->money = (*wallet)->money;
  bool ok = true;
  for (int stage = 1; stage <= 3; ++stage) ok &= session.store->UnlockCharacter(stage);
  const struct {
    std::int16_t code;
    const char* name;
    int count;
  } wins[] = {{1, "門前清摸和", 41}, {2, "リーチ", 63}, {5, "断ヤオ", 37}, {14, "三色同順", 4},
              {33, "四槓子", 1},     {50, "ドラ", 210}, {52, "アカドラ", 12}, {120, "十三不塔", 1}};
  for (const auto& win : wins) ok &= session.store->AddYakuWins(1, win.code, win.name, win.count).ok();

  StageWindow stages(session, dialogs, nullptr);
  ok &= stages.Load();
  ok &= save(stages, QStringLiteral("stage_window"));
  stages.resize(1280, 860);
  ok &= save(stages, QStringLiteral("stage_window_large"));

  RuleShopWindow shop(session, dialogs);
  ok &= save(shop, QStringLiteral("rule_shop"));
  shop.Activate(RuleShopWindow::kBuy);
  shop.HoverRow(2);
  ok &= save(shop, QStringLiteral("rule_shop_buy"));
  shop.Activate(RuleShopWindow::kSell);
  shop.ClickRow(1);
  ok &= save(shop, QStringLiteral("rule_shop_sell"));
  shop.resize(1100, 800);
  ok &= save(shop, QStringLiteral("rule_shop_large"));

  SortWindow order(true);
  ok &= save(order, QStringLiteral("sort_window"));
  fs::remove_all(folder, error);
  return ok;
}

}  // namespace mj::ui::shots
