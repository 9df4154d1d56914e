// 設定変更 on the table's menu: the options window over the table, and the
// settings it leaves taken on by the game in progress.
#include <QAction>
#include <QPixmap>

#include "ui/control_names.h"
#include "ui/ports/qt_sounds.h"
#include "ui/ports/qt_timers.h"
#include "ui/qt_text.h"
#include "ui/table/table_canvas.h"
#include "ui/table/table_setup.h"
#include "ui/table/table_window.h"

namespace mj::ui {

void TableWindow::SetOptionsHandler(std::function<PlayerSettings()> handler) {
  auto* entry = FindControl<QAction>(this, QStringLiteral("MENU_U"));
  if (entry == nullptr) return;
  optionsHandler_ = std::move(handler);
  entry->setEnabled(static_cast<bool>(optionsHandler_));
  disconnect(entry, &QAction::triggered, this, nullptr);
  if (optionsHandler_) connect(entry, &QAction::triggered, this, &TableWindow::ChangeSettings);
}

void TableWindow::ChangeSettings() {
  if (!optionsHandler_) return;
  // The game waits while the window is open: no hand ends under it.
  const bool turn = timers_->TurnRunning();
  const bool response = timers_->ResponseRunning();
  timers_->SetTurnTimer(0);
  timers_->SetResponseTimer(false);
  const PlayerSettings settings = optionsHandler_();
  table_.ChangeOptions(TableOptionsFor(settings));
  sounds_->Configure(settings.optionFlags[2] == 1, settings.soundPaths);
  canvas_->SetWallpaper(settings.wallpaperPath.empty() ? QPixmap() : QPixmap(ToQt(settings.wallpaperPath)));
  if (turn) timers_->SetTurnTimer(table_.State().stepInterval);
  if (response) timers_->SetResponseTimer(true);
}

}  // namespace mj::ui
