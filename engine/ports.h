#pragma once
// How the engine reaches the world. The table window implements these with
// Qt; tests and tools implement them headless. Every presentation request
// has an empty default so a headless table overrides only what it watches.
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace mj::engine {

class TableView {
 public:
  virtual ~TableView() = default;
  // The six action buttons turn grey (an answer was given, a tile discarded).
  virtual void ActionsGreyed() {}
  // A hand is about to be dealt: round caption, tiles hidden, buttons grey.
  virtual void HandStarting() {}
  // The wall was built and the dice thrown (the wall is face up under rule 58).
  virtual void WallReady() {}
  // Thirteen tiles each are dealt and the hands arranged.
  virtual void HandsDealt() {}
  // Dora indicator slot 1-5 was turned face up.
  virtual void DoraFlipped(int /*slot*/) {}
  // A seat took a tile into its drawn position (live or replacement draw).
  virtual void TileDrawn(int /*seat*/, bool /*replacement*/) {}
  // A seat put a tile in its river (the hand is arranged again).
  virtual void TileDiscarded(int /*seat*/) {}
  // A seat made a call (kind 1 チー, 2 ポン, 3 カン): its meld is shown, the
  // called tile leaves the river.
  virtual void CallMade(int /*seat*/, int /*kind*/) {}
  // The remaining-tiles caption changed.
  virtual void WallCountChanged() {}
  // A seat put out its riichi stick (yellow for an open riichi) and paid for
  // it, or took it back: stick, riichi marker and score captions change.
  virtual void RiichiDeclared(int /*seat*/) {}
  virtual void RiichiCancelled(int /*seat*/) {}
  // A short caption over the table ("リーチ取消"), for two presentation ticks.
  virtual void MessageShown(std::string_view /*text*/) {}
  // A hand was settled for a seat: the hand result window, shown modally.
  virtual void HandSettled(int /*seat*/) {}
  // EndHand begins: the result has been seen, the next hand is decided.
  virtual void HandEnding() {}
  // Play went on past the last regular hand (rule 1 with an extension).
  virtual void ExtensionEntered() {}
  // The game is over: placements and final points are known.
  virtual void GameEnded() {}
};

// The engine counts ticks; the window owns the milliseconds.
class TableTimers {
 public:
  virtual ~TableTimers() = default;
  virtual void SetTurnTimer(int intervalMs) = 0;  // 0 = stopped
  virtual void SetResponseTimer(bool running) = 0;
};

// Sound effect 1-11: 打牌, チー, ポン, カン, 立直, 自摸, 栄和, 錯和, 流局, level up, alarm.
class Sounds {
 public:
  virtual ~Sounds() = default;
  virtual void Play(int effect) = 0;
};

// Where the game record's lines go: files, in the game and the tools.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  // The path can take a record: made when it is missing, and writable.
  virtual Status Prepare(const std::string& path) = 0;
  // Appends lines already in their encoding, each ended by eol.
  virtual Status Append(const std::string& path, const std::vector<std::string>& lines, std::string_view eol) = 0;
};

// LAN lines, for the host's and guests' announcements.
class LanLink {
 public:
  virtual ~LanLink() = default;
  // Appends one message of this client's player; the payload is the letter
  // and its fields, site the sender-site number a failure names. A failure's
  // message is the text to show.
  virtual Status SendLanMessage(std::string_view payload, int site) = 0;
  // The host begins a hand: the previous hand's lines go, before its "B".
  virtual Status BeginHand() { return Status::Ok(); }
  // The hand is being settled: no line is read until ReadyForNextHand.
  virtual void HandEnded() {}
  // The hand's results have been seen and the game goes on.
  virtual void ReadyForNextHand() {}
};

}  // namespace mj::engine
