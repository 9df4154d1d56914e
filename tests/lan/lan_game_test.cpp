// The poll at a table: what each kind of line does, the lines a client must
// not act on, and the lines that end the game as damaged.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/lan_texts.h"
#include "lan/lan_game.h"
#include "lan/lan_line.h"
#include "lan/message_file.h"
#include "lan/remote_seat.h"
#include "tests/engine/table_fixture.h"
#include "tests/store/store_fixture.h"

namespace mj::lan {
namespace {

using namespace std::chrono_literals;

// kHostCode is the host player's user code; on a guest's table it sits on seat 4.
constexpr int kHostCode = 1;
constexpr int kGuestCode = 1002;  // the fixture's seat 2
// This is the exact error text the tests expect when a line stops the game as damaged.
const std::string kDamaged = "ゲームが破壊されました ADDRESS=03 ERRSTS=74";

// Records each chat as "seat:text", so a test compares the seat and the text in one string.
class RecordingLanView final : public LanView {
 public:
  void ChatShown(int seat, std::string_view text) override { chats.push_back(std::to_string(seat) + ":" + std::string(text)); }
  void WaitingNotice(std::string_view text) override { notices.emplace_back(text); }
  std::vector<std::string> chats, notices;
};

class LanGameTest : public ::testing::Test {
 protected:
  // The fixture's table as a LAN client: the host (seat 1 the host's CPU-played
  // seat, seat 2 a remote guest), or the guest at lobby seat 2 (host at 4).
  void Open(bool host) {
    // Open always starts from an empty message file.
    ASSERT_TRUE(ReplaceLines(path, {}, true).ok());
    fixture = std::make_unique<engine::test::TableFixture>(3);
    TableState& s = fixture->State();
    s.mode.isLanGame = true;
    s.mode.isLanHost = host;
    // The host's client sees itself at seat 1. A guest at lobby seat 2 sees the host at its seat
    // 4, as LocalSeatOfLobbySeat(1, 2) gives.
    s.mode.lanHostSeat = host ? 1 : 4;
    s.mode.lanFirstDealer = 1;
    if (host) {
      s.players[2].isCpu = false;
      fixture->table.SetSeatController(2, remote);
    } else {
      // The guest's own code goes on seat 1 and the host's code on seat 4. This is how
      // OwnLinesAreCountedAndSkipped tells own lines from the host's, and why the host's chat
      // shows at seat 4.
      s.players[1].userCode = kGuestCode;
      s.players[2].userCode = 1003;
      s.players[4].userCode = kHostCode;
      s.players[4].isCpu = false;
      // On a guest's table every other seat's moves arrive through the file, so seats 2 to 4 all
      // get the remote controller.
      for (int seat = 2; seat <= kSeats; ++seat) fixture->table.SetSeatController(seat, remote);
    }
    // The channel and the game both read the test's clock `now`. Time-based tests advance `now`
    // instead of sleeping.
    channel = std::make_unique<LanChannel>(path, s.players[1].userCode, [this] { return now; });
    game = std::make_unique<LanGame>(fixture->table, *channel, view, [this] { return now; });
    // The link is set before OpenTable. The host's open then writes the lines that the first test
    // reads back.
    fixture->table.SetLanLink(*game);
    fixture->table.OpenTable();
  }
  void Write(int sender, const std::string& payload) { ASSERT_TRUE(AppendLine(path, FormatLanLine(sender, payload)).ok()); }
  // Polls until every line in the file has been read (one a tick).
  void Drain() {
    // Each poll reads at most one line and returns whether it did. The cap of 1000 ends the loop
    // even if polling never runs dry.
    for (int i = 0; i < 1000 && game->PollLan(); ++i) {
    }
  }
  const TableState& S() const { return fixture->State(); }
  const std::vector<std::string>& Errors() const { return fixture->dialogs.errors; }
  // The host plays on until the table waits for the remote seat's answer.
  bool HostWaitsForSeat2() {
    // The cap of 2000 ticks keeps a table that never waits for seat 2 from looping forever; the
    // final check then reports false.
    for (int i = 0; i < 2000 && !fixture->table.WaitingFor(2); ++i) {
      // Seat 2's own discards come from its client: the drawn tile.
      if (fixture->table.ToMove(2) && S().turnStep == 4) {
        // The test discards seat 2's drawn tile itself, since no guest client is running. A
        // refused discard fails the helper.
        if (!fixture->table.RemoteDiscard(kDrawnPosition)) return false;
        continue;
      }
      if (!fixture->Tick()) return false;
    }
    return fixture->table.WaitingFor(2);
  }

  store::test::TempFolder folder;
  // The file name matches the lobby's "Q_LANTERN" passphrase with ".tmp", as LobbyFilePath builds
  // it.
  std::string path = (folder.path() / "Q_LANTERN.tmp").string();
  std::chrono::steady_clock::time_point now{};
  std::unique_ptr<engine::test::TableFixture> fixture;
  std::unique_ptr<LanChannel> channel;
  RecordingLanView view;
  RemoteSeat remote;
  std::unique_ptr<LanGame> game;
};

// The lobby's start block written beforehand does not survive the host's open. The host writes a
// "B001" line framed with its code 0001, and a second line with payload letter H.
TEST_F(LanGameTest, TheHostEmptiesTheFileAndAnnouncesTheHand) {
  ASSERT_TRUE(ReplaceLines(path, {"START2", "[1]P1", "[2]P2", "[3]P3", "[4]P4"}, true).ok());
  Open(true);
  const Result<std::string> bytes = ReadAll(path);
  ASSERT_TRUE(bytes.ok());
  const SplitLines lines = SplitIntoLines(*bytes);
  ASSERT_GE(lines.lines.size(), 2u);
  EXPECT_EQ(lines.lines[0], "LANEOS0001B001LANEOS");
  EXPECT_EQ(lines.lines[1].substr(0, 11), "LANEOS0001H");
}

// The lobby's start block appears after the guest has opened. Polling reads nothing from it:
// readCount stays 0 and no damage error is raised.
TEST_F(LanGameTest, AGuestReadsNothingWhileTheLobbysStartBlockIsThere) {
  Open(false);
  ASSERT_TRUE(ReplaceLines(path, {"START2", "[1]P1", "[2]P2", "[3]P3", "[4]P4"}, false).ok());
  EXPECT_FALSE(game->PollLan());
  EXPECT_EQ(channel->readCount, 0);
  EXPECT_TRUE(Errors().empty());
}

// The guest's own chat is read first. It counts toward readCount but shows nothing. The next poll
// reads the host's chat and shows it at seat 4.
TEST_F(LanGameTest, OwnLinesAreCountedAndSkipped) {
  Open(false);
  Write(kGuestCode, "c0002hello");
  Write(kHostCode, "c0001hi");
  game->PollLan();
  EXPECT_EQ(channel->readCount, 1);
  EXPECT_TRUE(view.chats.empty());
  game->PollLan();
  EXPECT_EQ(channel->readCount, 2);
  EXPECT_EQ(view.chats, std::vector<std::string>{"4:hi"});  // the host sits at seat 4
}

// Once readCount is reset to 0 after the B001 line has been read, polls return false and do not
// advance. Only after the file is emptied and B002 written does a poll read again.
TEST_F(LanGameTest, ThePreviousHandsBIsReadAgainUntilANewOneComes) {
  Open(false);
  Write(kHostCode, "B001");
  game->PollLan();
  EXPECT_EQ(channel->readCount, 1);
  channel->readCount = 0;  // as after the guest's "n"
  for (int tick = 0; tick < 3; ++tick) {
    EXPECT_FALSE(game->PollLan());
    EXPECT_EQ(channel->readCount, 0);
  }
  ASSERT_TRUE(EmptyFile(path).ok());
  Write(kHostCode, "B002");
  EXPECT_TRUE(game->PollLan());
  EXPECT_EQ(channel->readCount, 1);
}

// A line with an unknown payload letter still counts as read, so the next poll reaches the chat
// behind it with no error.
TEST_F(LanGameTest, AnUnknownLetterIsCountedAsReadAndPlayGoesOn) {
  Open(false);
  Write(kHostCode, "zwhatever");
  Write(kHostCode, "c0001next");
  game->PollLan();
  EXPECT_EQ(channel->readCount, 1);
  game->PollLan();
  EXPECT_EQ(channel->readCount, 2);
  EXPECT_EQ(view.chats.size(), 1u);
  EXPECT_TRUE(Errors().empty());
}

// "LANEOS0001d0" lacks its closing mark. Two seconds later the game still runs, because the writer
// may still be appending. Once kCutLineLimit more has passed, the table stops with the damaged
// error.
TEST_F(LanGameTest, ALineLeftWithoutItsClosingMarkEndsTheGameAfterAWhile) {
  Open(false);
  ASSERT_TRUE(AppendLine(path, "LANEOS0001d0").ok());
  game->PollLan();
  now += 2s;
  game->PollLan();
  EXPECT_FALSE(fixture->table.IsGameOver());  // still being written, perhaps
  now += kCutLineLimit;
  game->PollLan();
  EXPECT_TRUE(fixture->table.IsStopped());
  EXPECT_EQ(Errors(), std::vector<std::string>{kDamaged});
}

// A missing message file stops the game with the aborted text, and the game marks the file to be
// removed on close.
TEST_F(LanGameTest, AFileGoneEndsTheGame) {
  Open(false);
  ASSERT_TRUE(RemoveFile(path).ok());
  game->PollLan();
  EXPECT_TRUE(fixture->table.IsStopped());
  EXPECT_EQ(Errors(), std::vector<std::string>{std::string(engine::kGameAbortedText)});
  EXPECT_TRUE(game->RemovesFileOnClose());
}

// It is seat 1's turn at step 2 and the host sends "r". The line is read but no deposit stick is
// added and no error is raised.
TEST_F(LanGameTest, RiichiOnTheLocalPlayersTurnIsConsumedWithoutEffect) {
  Open(false);
  fixture->State().turnStep = 2;
  fixture->State().currentSeat = 1;
  Write(kHostCode, "r");
  game->PollLan();
  EXPECT_EQ(channel->readCount, 1);
  EXPECT_EQ(S().depositSticks, 0);
  EXPECT_TRUE(Errors().empty());
}

// As the answer format gives it, "w10529" is code 1052, which matches no seat, with answer 9.
// "w10029" is the guest's code 1002 with answer 9 and no positions, and it ends the wait.
TEST_F(LanGameTest, AnswersForNoSeatChangeNothingAndAShortAnswerSetsOnlyTheAnswer) {
  Open(true);
  ASSERT_TRUE(HostWaitsForSeat2());
  Drain();
  Write(kGuestCode + 50, "w10529");  // a code at no seat
  game->PollLan();
  EXPECT_TRUE(fixture->table.WaitingFor(2));
  EXPECT_TRUE(Errors().empty());
  Write(kGuestCode, "w10029");
  game->PollLan();
  EXPECT_FALSE(fixture->table.WaitingFor(2));
  EXPECT_TRUE(Errors().empty());
  // The host announced the combined answers.
  const Result<std::string> bytes = ReadAll(path);
  ASSERT_TRUE(bytes.ok());
  // The host then wrote a combined "W" line framed with its own code 0001.
  EXPECT_NE(bytes->find("LANEOS0001W"), std::string::npos);
}

// "w1002199980000" traces as code 1002, answer 1 (chi), then positions 99, 98, 00, 00. Those name
// no chi option, so the host stops the game as damaged.
TEST_F(LanGameTest, ChiPositionsThatNameNoOptionEndTheGameAsDamaged) {
  Open(true);
  ASSERT_TRUE(HostWaitsForSeat2());
  Drain();
  Write(kGuestCode, "w1002199980000");
  game->PollLan();
  EXPECT_TRUE(fixture->table.IsStopped());
  EXPECT_EQ(Errors(), std::vector<std::string>{kDamaged});
}

// The host sends "d03" before any hand is dealt, so no seat is to move and the line counts as
// damage.
TEST_F(LanGameTest, ADiscardFromWhoeverIsNotToMoveIsDamage) {
  Open(false);
  Write(kHostCode, "d03");  // no hand has been dealt
  game->PollLan();
  EXPECT_TRUE(fixture->table.IsStopped());
  EXPECT_EQ(Errors(), std::vector<std::string>{kDamaged});
}

// After kSilenceNotice passes with no new line, the poll shows one notice carrying the waited-for
// player's name, P2.
TEST_F(LanGameTest, AQuietTableSaysWhomItWaitsFor) {
  Open(true);
  ASSERT_TRUE(HostWaitsForSeat2());
  Drain();
  EXPECT_TRUE(view.notices.empty());
  now += kSilenceNotice;
  game->PollLan();
  EXPECT_EQ(view.notices, std::vector<std::string>{"「P2」の操作を待っています"});
}

// The text is cut before it is shown at seat 1 and before it is written. The written line is
// framed with the guest's code 1002, and its payload "c" is followed by that code.
TEST_F(LanGameTest, ChatIsCutToFourteenBytesShownAndSent) {
  Open(false);
  game->SendChat("ながいながいメッセージです");
  ASSERT_EQ(view.chats.size(), 1u);
  EXPECT_EQ(view.chats[0], "1:ながいながいメ");
  const Result<std::string> bytes = ReadAll(path);
  ASSERT_TRUE(bytes.ok());
  EXPECT_NE(bytes->find("LANEOS1002c1002"), std::string::npos);
}

}  // namespace
}  // namespace mj::lan
