/*
 * Runs a player's session: start-up yields a Session, then a MainMenu whose entries open records,
 * options, the rule shop, stage mode, rule settings or the table. The dialogs, records, results,
 * clock, random source and settings context live on this function's stack and are captured by
 * reference, so every handler relies on RunFreePlay still being inside QApplication::exec. Free
 * play and a stage run both use openTable.
 */
#include "app/free_play.h"

#include <QApplication>
#include <memory>

#include "common/random_source.h"
#include "store/data_store_records.h"
#include "ui/menu/main_menu.h"
#include "ui/options/options_window.h"
#include "ui/ports/qt_dialogs.h"
#include "ui/records/records_window.h"
#include "ui/results/shown_results.h"
#include "ui/rules/rules_window.h"
#include "ui/shop/rule_shop_window.h"
#include "ui/stage/stage_window.h"
#include "ui/startup/start_up.h"
#include "ui/table/table_setup.h"
#include "ui/table/table_window.h"

namespace mj::app {

int RunFreePlay(const std::filesystem::path& dataFolder) {
  ui::QtDialogs dialogs;
  SeededRandom random(SeedFromClock());
  SystemClock clock;
  std::optional<ui::Session> session = ui::RunStartUp(dialogs, random, dataFolder);
  // No session means start-up failed and its message has already been shown, so the run still ends
  // with 0.
  if (!session) return 0;

  store::DataStoreRecords records(*session->store);
  ui::ShownResults results(*session, dialogs, clock);
  std::unique_ptr<ui::TableWindow> table;
  ui::MainMenu menu(dialogs, dataFolder);
  // Boxes belong to the menu until openTable hands them to the table.
  dialogs.SetParent(&menu);
  ui::QtFileServices files;
  const ui::SettingsContext settings{*session->store, dialogs, files, session->humanUserCode, session->settings,
                                     dataFolder};
  menu.SetEntryHandler(ui::MainMenu::kRecords, [&] { ui::RecordsWindow::ShowRecords(*session, dialogs, &menu); });
  menu.SetEntryHandler(ui::MainMenu::kOptions, [&] { ui::OptionsWindow::Edit(settings, &menu); });
  // The table replaces the menu; closing the table ends the program.
  auto openTable = [&] {
    table = std::make_unique<ui::TableWindow>(ui::TableSetupFor(*session),
                                              ui::TableServices{dialogs, records, random, clock, results});
    dialogs.SetParent(table.get());
    table->SetOptionsHandler([&] {
      ui::OptionsWindow::Edit(settings, table.get());
      // The table gets the settings as they stand after the options window closes.
      return session->settings;
    });
    table->show();
    table->OpenTable();
    menu.close();
  };
  menu.SetEntryHandler(ui::MainMenu::kFreePlay, openTable);
  menu.SetEntryHandler(ui::MainMenu::kRuleShop, [&] {
    ui::RuleShopWindow shop(*session, dialogs, &menu);
    shop.exec();
  });
  menu.SetEntryHandler(ui::MainMenu::kStageMode, [&] {
    const ui::StageRulesViewer showRules = [&](const RuleSet& rules, int stage, QWidget* parent) {
      ui::OpenRulesForStage(rules, stage, session->players[1].experience, dialogs, parent);
    };
    // Only a nonzero result from the stage window opens the table.
    if (ui::RunStageWindow(*session, dialogs, showRules, &menu) != 0) openTable();
  });
  menu.SetEntryHandler(ui::MainMenu::kRuleSettings, [&] { ui::OpenRulesFromMenu(*session, dialogs, &menu); });
  menu.show();
  return QApplication::exec();
}

}  // namespace mj::app
