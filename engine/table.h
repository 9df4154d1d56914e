#pragma once
// One game at the table: the state, the ports it reaches the world by, and
// the entry points the window's timers and buttons call. Each entry point
// runs to completion; a step that waits for answers stops the timer that
// would otherwise re-enter it.
#include <optional>
#include <string>
#include <vector>

#include "common/clock.h"
#include "common/dialogs.h"
#include "common/random_source.h"
#include "engine/final_result.h"
#include "engine/game_events.h"
#include "engine/ports.h"
#include "engine/record_file.h"
#include "engine/tenhou_log.h"
#include "engine/seat_controller.h"
#include "state/records_port.h"
#include "state/table_state.h"
#include "engine/lan_messages.h"
#include "engine/wall_message.h"
#include "hand/win_evaluator.h"

namespace mj::engine {

struct TablePorts {
  TableView& view;
  TableTimers& timers;
  Sounds& sounds;
  Dialogs& dialogs;
  RandomSource& random;
  Clock& clock;
  Records& records;
  hand::WinEvaluator& evaluator;
  LanLink* lan = nullptr;  // only in a LAN game
  RecordSink* recordSink = nullptr;  // null: the game record goes to files
};

// The player's options the table reads.
struct TableOptions {
  int discardSpeed = 1;       // 打牌速度: 0 遅い, 1 普通, 2 早い
  bool recordOutput = false;  // 牌譜出力
  std::string recordPath;     // 牌譜パス
};

class Table {
 public:
  Table(TablePorts ports, TableOptions options);

  TableState& State() { return state_; }
  const TableState& State() const { return state_; }
  const TableOptions& Options() const { return options_; }
  const FinalResult& Result() const { return finalResult_; }
  // The game ended (normally or because a write failed and stopped it).
  bool IsGameOver() const { return gameOver_; }
  // A failed write stopped the game; the message has been shown.
  bool IsStopped() const { return stopped_; }

  void SetSeatController(int seat, SeatController& controller) { seats_[static_cast<std::size_t>(seat)] = &controller; }
  // The LAN port, for a LAN game's table (which the port itself refers to).
  void SetLanLink(LanLink& lan) { ports_.lan = &lan; }
  // Something that follows every move (a log beyond the text record).
  void SetEvents(GameEvents& events) { events_ = &events; }
  // The options changed from the table's menu: speed and record path again.
  void ChangeOptions(TableOptions options);

  // The next hand is dealt from this wall instead of a new one: a LAN
  // guest's copy of the host's wall (already turned to this client), or a
  // wall given to a tool to replay a hand.
  void SetNextWall(WallMessage wall) { nextWall_ = wall; }
  // The first dealer is this seat instead of a random one (a replayed hand).
  void SetFirstDealer(int seat) { firstDealer_ = seat; }

  // The table window opens: players, scores and winds are set and the first
  // hand is dealt. The players' names, codes, ratings and isCpu come set.
  void OpenTable();
  // The window is being closed: during a game the player is asked, and
  // quitting costs seat 1 rating. True when the window may close.
  bool RequestClose();
  // Clears the hand, builds (or takes) the wall, breaks it, deals, flips the
  // first dora and arranges the hands. A LAN host then announces the hand;
  // a failed send is returned and ends the game.
  Status StartHand();

  // Timer ticks.
  void OnTurnTimer();
  void OnResponseTimer();

  // Riichi for the seat, or, while its stick is out and the declaring tile
  // not yet discarded, the declaration taken back. open is the seat's wish
  // for an open riichi (a CPU's choice); the player at seat 1 is asked
  // instead. Refused unless RiichiAllowed.
  void DeclareRiichi(int seat, bool open = false);

  // A seat whose answers come from outside the turn cycle (the player's
  // buttons, a LAN message). WaitingFor: the tile on offer waits for this
  // seat's answer. ToMove: the seat's own turn, with its tile in hand (a
  // tsumo or kan may be on offer) or at its discard with no answer pending.
  bool WaitingFor(int seat) const;
  bool ToMove(int seat) const;
  // The seat's answer to the tile on offer (a CallAnswer; option picks the
  // chi or kan, 1 the first); the response window runs at once.
  void Answer(int seat, int answer, int option);
  // The seat discards now; a tsumo or kan still on offer is declined.
  void DiscardNow(int seat, int position);

  // LAN: the moves another client announced, applied without announcing
  // them again. Each returns false for a move the table cannot be at (the
  // caller ends the game as damaged); a stale answer is ignored.
  bool RemoteDraw();                   // "t": the current seat's draw step
  bool RemoteDiscard(int position);    // "d": the current seat discards
  bool RemoteRiichi(bool open);        // "r"/"R": the current seat declares or takes it back
  bool RemoteAnswer(int seat, SeatAnswer answer);               // host: a guest's "w"
  bool CombinedAnswers(const PerSeat<SeatAnswer>& answers);     // guest: the host's "W"
  // Ends the game at once with the message shown (a LAN abort, a damaged game).
  void Abort(std::string_view message);
  // The response window waits for this seat's answer (LAN: whose move it is).
  bool ResponseOpen() const { return responseOpen_; }

  // Seat k discards hand position p (the turn cycle's own steps and the
  // human's click both end here).
  void Discard(int seat, int position);
  // Every hand that ends without a winner goes through here (wallRemaining
  // is already -1 and the turn timer stopped).
  void EndOfHandEntry();
  // After the settlement: the dealer stays or passes, honba moves, and the
  // next hand starts or the game ends. winner is the first winner (1 when
  // there is none).
  void EndHand(int winner, bool isWin);

 private:
  // What a seat's controller is shown when it decides.
  SeatView ViewOf(int seat) { return SeatView{state_, seat, state_.handPlan[static_cast<std::size_t>(seat)]}; }
  void TurnStep();
  void DrawStep(int seat);
  void DiscardStep(int seat);
  void DrawTile(int seat);
  bool DecideResponses();
  void WaitForAnswers();
  void ClearCallResponses();
  void RunResponseWindow();
  void AllPassed();
  void DrawAfterKan();
  void OfferKanToRobbers(bool kokushiOnly);
  void SettleWinners();
  void ApplyBestCall();
  void SettleAndReport(int seat);
  void RotateDealer();
  void EndGame();
  // A stage game's outcome: the clear or fail message, and the reward.
  void EndStage();
  void WriteTenhouLog();
  // Every event goes to the game's own log (when kept) and to the watcher.
  template <class Event>
  void Emit(Event&& event) {
    if (keepTenhouLog_) event(static_cast<GameEvents&>(tenhouLog_));
    event(*events_);
  }
  void StartRiichi(int seat, bool open);
  bool FinishRiichi(int seat);
  bool Stop(const Status& status, std::string_view message);
  // LAN: this client announces the seat's moves (its own player; on the
  // host also the CPU seats).
  bool AnnouncesSeat(int seat) const;
  // LAN: the seat's answer to the open window travels as a "w" line.
  bool AnswersByMessage(int seat) const;
  // Sends when this is a LAN game; a failure stops the game (false).
  bool SendLan(std::string_view payload, int site);
  bool SendOwnAnswer(int site);
  SeatAnswerLine AnswerLineOf(int seat) const;
  bool AnswersValid() const;

  TablePorts ports_;
  TableOptions options_;
  TableState state_;
  PerSeat<SeatController*> seats_{};
  GameEvents noEvents_;
  GameEvents* events_ = &noEvents_;
  RecordSink& RecordTarget() { return ports_.recordSink != nullptr ? *ports_.recordSink : files_; }

  TextFiles files_;
  RecordFile recordFile_;
  TenhouLog tenhouLog_;
  bool keepTenhouLog_ = false;  // the record is on: the game also goes out as a tenhou.net/6 log
  std::optional<WallMessage> nextWall_;
  std::optional<int> firstDealer_;
  FinalResult finalResult_;
  int lanHandSerial_ = 0;
  bool responseOpen_ = false;
  // Settled and not yet dealt again: nobody may move (a LAN game waits here
  // for every client before the next deal).
  bool handOver_ = false;
  bool combinedAnswersIn_ = false;  // a LAN guest resolves a window only on the host's "W"
  bool extensionAnnounced_ = false;
  bool opened_ = false;
  bool gameOver_ = false;
  bool stopped_ = false;
};

}  // namespace mj::engine
