#pragma once
// Form2 (役一覧): how a hand ended, its yaku and value, the dora, every
// player's point change, the experience gained and the next local yaku, with
// a button that saves a screenshot of the table. It reads the table state
// the settlement left and changes nothing but the screen and that file.
#include <QDialog>

#include <filesystem>

#include "common/clock.h"
#include "common/dialogs.h"
#include "state/table_state.h"
#include "ui/tiles/tile_art.h"

class QLabel;
class QPushButton;

namespace mj::ui {

struct HandResultContext {
  bool isLanGame = false;
  std::filesystem::path dataFolder;  // where screenshots are saved
  Clock* clock = nullptr;            // names the screenshots; the system clock when null
  QWidget* tableWindow = nullptr;    // what a screenshot shows
};

class HandResultWindow final : public QDialog {
  Q_OBJECT
 public:
  // Label1's elements: the twelve yaku lines 0-11, then these.
  enum Line : int {
    kSummaryLine = 12,     // fu and value, or the ending
    kDoraCaption = 13,     // 表ドラ
    kUraCaption = 14,      // 裏ドラ
    kExperienceCaption = 15,
    kNextYakuCaption = 16,
    kExperienceValue = 17,
    kNextYakuName = 18,
    kRemainingValue = 19,  // experience still needed for the next local yaku
  };

  // Dialogs shows the screenshot's messages.
  HandResultWindow(const TableState& state, HandResultContext context, Dialogs& dialogs, QWidget* parent = nullptr);

  // Command2: grabs the table window, puts the picture on the clipboard and
  // saves it; "撮影しました", or "予期しないエラーが発生しました" with the
  // window left open. The button reads "撮影中" and is disabled meanwhile.
  void TakeScreenshot();

 private:
  QLabel* AddLine(int index, const QString& text = {});
  QLabel* TileLabel(const QString& name, int index, int imageNumber);
  void FillNextYaku(const TableState& state);

  HandResultContext context_;
  Dialogs& dialogs_;
  SystemClock systemClock_;
  TileArt tileArt_;
  QPushButton* screenshot_;
};

}  // namespace mj::ui
