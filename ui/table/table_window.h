#pragma once
// Form1, the table window: shows the table state, carries the player's
// controls and runs the engine's ticks from its timers. It decides no game
// rule: the engine tells it what changed and it draws the state anew.
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/dialogs.h"
#include "common/random_source.h"
#include "engine/cpu_seat.h"
#include "engine/human_seat.h"
#include "engine/table.h"
#include "hand/win_evaluation.h"
#include "state/records_port.h"
#include "ui/session.h"

class QLabel;
class QAction;

namespace mj::ui {

class ClickLabel;
class QtSounds;
class QtTimers;
class ShapeView;
class TableCanvas;
class TileArt;
class TileView;

// The windows the table opens over itself; the game gives the real ones.
class ResultWindows {
 public:
  virtual ~ResultWindows() = default;
  virtual void ShowHandResult(QWidget* table, const TableState& state) = 0;
  virtual void ShowFinalResult(QWidget* table, const TableState& state, const engine::FinalResult& result) = 0;
};

// What a table opens with.
struct TableSetup {
  PerSeat<Player> players{};  // names, codes, ratings, experience; isCpu for seats 2-4
  RuleSet rules = RuleSet::Defaults();
  GameMode mode;
  engine::TableOptions options;
  bool soundOn = true;
  std::array<std::string, kSoundCount + 1> soundPaths;
  std::string wallpaperPath;
  bool seat1IsCpu = false;    // a watched game: four CPU seats
  std::string titleSuffix;    // a stage game's text
};

struct TableServices {
  Dialogs& dialogs;
  Records& records;
  RandomSource& random;
  Clock& clock;
  ResultWindows& results;
};

class TableWindow final : public QMainWindow, public engine::TableView {
  Q_OBJECT
 public:
  TableWindow(const TableSetup& setup, TableServices services, QWidget* parent = nullptr);
  ~TableWindow() override;

  // Opens the table: players, scores and winds are set and the first hand is dealt.
  void OpenTable();
  engine::Table& Table() { return table_; }
  // The player at this machine; null in a watched game.
  engine::HumanSeat* Human() { return human_ ? &*human_ : nullptr; }
  TableCanvas& Canvas() { return *canvas_; }
  // Draws every control from the table state.
  void Sync();
  // Fires the engine timer that is running now, as its QTimer would; false
  // when none runs. Lets tests and a watched game run without waiting.
  bool FireDueTimer();
  // One tick of the presentation timer (Timer3).
  void OnPresentationTick();
  // 設定変更: handler shows the options over the table, the game waiting,
  // and gives back the settings then in force, which the game takes on.
  // Without a handler the entry is grey.
  void SetOptionsHandler(std::function<PlayerSettings()> handler);

  // The engine's presentation requests.
  void ActionsGreyed() override;
  void HandStarting() override;
  void CallMade(int seat, int kind) override;
  void RiichiDeclared(int seat) override;
  void RiichiCancelled(int seat) override;
  void MessageShown(std::string_view text) override;
  void HandSettled(int seat) override;
  void ExtensionEntered() override;
  void GameEnded() override;

 signals:
  // The final result has been seen.
  void GameFinished();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildSeatPanel(int seat);
  void BuildCentre();
  void BuildButtons();
  void BuildMenu();
  void SetStacking();
  void SyncTiles();
  void SyncCaptions();
  void SyncButtons();
  void ShowCaption(const QString& text, QColor colour, int ticks);
  void BlinkOfferedTile();
  TileView* OfferedTile();
  void OnHandTileClicked(int position);
  void OnHandTileHovered(int position);
  bool FaceUp(int seat) const;
  void ChangeSettings();
  // Runs a human action and shows what it changed.
  template <class Action>
  void Act(Action action);

  TableSetup setup_;
  Dialogs& dialogs_;
  ResultWindows& results_;
  std::unique_ptr<TileArt> art_;
  std::unique_ptr<QtTimers> timers_;
  std::unique_ptr<QtSounds> sounds_;
  hand::StandardWinEvaluator evaluator_;
  engine::Table table_;
  engine::CpuSeat cpu_;
  std::optional<engine::HumanSeat> human_;

  TableCanvas* canvas_ = nullptr;
  PerSeat<std::array<TileView*, kLastMeldPosition + 1>> hands_{};
  PerSeat<std::array<TileView*, kRiverCapacity + 1>> rivers_{};
  std::array<TileView*, kWallSize + 1> wall_{};
  TileView* centrePanel_ = nullptr;
  PerSeat<TileView*> firstDealerMarker_{};
  PerSeat<TileView*> yakitoriMarker_{};
  PerSeat<QLabel*> scoreLabel_{}, nameLabel_{}, windLabel_{}, cpuLabel_{};
  PerSeat<ShapeView*> dealerMarker_{}, riichiStick_{}, riichiMarker_{};
  QLabel* roundLabel_ = nullptr;
  QLabel *depositLabel_ = nullptr, *honbaLabel_ = nullptr, *collectLabel_ = nullptr, *wallCountLabel_ = nullptr;
  QLabel* messageLabel_ = nullptr;
  ShapeView* messageFrame_ = nullptr;
  std::array<ClickLabel*, 10> buttons_{};  // 4-9
  QAction* noCallsAction_ = nullptr;
  QAction* letRonsPassAction_ = nullptr;
  QTimer presentation_;

  std::vector<int> raised_;
  TileView* blinking_ = nullptr;
  int captionTicks_ = 0;
  int yakitoriPhase_ = 0;
  QString title_;
  std::function<PlayerSettings()> optionsHandler_;
};

}  // namespace mj::ui
