// The line formats: the frame of every line and the payloads that move play.
#include <gtest/gtest.h>

#include "engine/lan_messages.h"
#include "lan/lan_line.h"
#include "lan/lobby_file.h"

namespace mj::lan {
namespace {

// Every line is "LANEOS", the sender as four zero-padded digits (7 becomes 0007), the payload,
// then "LANEOS" again.
TEST(LanLine, FramesThePayloadWithTheSenderAndBothMarks) {
  EXPECT_EQ(FormatLanLine(7, "d03"), "LANEOS0007d03LANEOS");
  const LanLine line = ParseLanLine("LANEOS1002w10029LANEOS");
  EXPECT_EQ(line.shape, LanLine::Shape::Whole);
  EXPECT_EQ(line.sender, 1002);
  EXPECT_EQ(line.payload, "w10029");
}

// Lines missing a mark, including an empty one and one with only its closing mark, are Unfinished.
// Lines that have both marks but a non-digit sender or no payload letter are Damaged.
TEST(LanLine, TellsUnfinishedFromDamagedLines) {
  const struct {
    const char* text;
    LanLine::Shape shape;
  } rows[] = {
      {"", LanLine::Shape::Unfinished},
      {"LANEOS0001d1", LanLine::Shape::Unfinished},   // its writer is still at it, or died
      {"LANEOS0001dLANE", LanLine::Shape::Unfinished},
      {"d01LANEOS", LanLine::Shape::Unfinished},
      {"LANEOSxx01tLANEOS", LanLine::Shape::Damaged},  // no four-digit sender
      {"LANEOS0001LANEOS", LanLine::Shape::Damaged},   // no letter
      {"LANEOS0001tLANEOS", LanLine::Shape::Whole},
  };
  for (const auto& r : rows) EXPECT_EQ(ParseLanLine(r.text).shape, r.shape) << r.text;
}

TEST(LanPayloads, AnswersCarryPositionsOnlyForChiAndKan) {
  // "w0012103040000" traces as "w", code 0012, answer 1, then positions 03 04 00 00 from slots 1
  // to 4. Slot 0 is not written. The pass with answer 9 drops its positions.
  engine::SeatAnswerLine chi{12, 1, {0, 3, 4, 0, 0}};
  EXPECT_EQ(engine::FormatAnswerMessage(chi), "w0012103040000");
  engine::SeatAnswerLine pass{12, 9, {0, 3, 4, 0, 0}};
  EXPECT_EQ(engine::FormatAnswerMessage(pass), "w00129");
  // A short "w" sets only the answer; a chi without its positions is refused.
  const Result<engine::SeatAnswerLine> shortPon = engine::ParseAnswerMessage("w00122");
  ASSERT_TRUE(shortPon.ok());
  EXPECT_EQ(shortPon->answer, 2);
  EXPECT_EQ(shortPon->positions, engine::AnswerPositions{});
  // A bare answer 1 is refused, as are a missing answer digit and a non-digit code.
  EXPECT_FALSE(engine::ParseAnswerMessage("w00121").ok());
  EXPECT_FALSE(engine::ParseAnswerMessage("w0012").ok());
  EXPECT_FALSE(engine::ParseAnswerMessage("w00x29").ok());
  const Result<engine::SeatAnswerLine> kan = engine::ParseAnswerMessage("w001230102030400");
  ASSERT_TRUE(kan.ok());
  EXPECT_EQ(kan->positions, (engine::AnswerPositions{0, 1, 2, 3, 4}));
}

// The combined form is "W" followed by four 13-character blocks in seat order: a four-digit code,
// an answer digit and eight position digits. That makes 53 characters; seat 4's block is
// "1004309101100". A text cut to 40 characters is refused.
TEST(LanPayloads, CombinedAnswersAreFourBlocksInHostSeatOrder) {
  PerSeat<engine::SeatAnswerLine> lines{};
  lines[1] = {1, 9, {}};
  lines[2] = {1002, 1, {0, 5, 6, 0, 0}};
  lines[3] = {2, 9, {}};
  lines[4] = {1004, 3, {0, 9, 10, 11, 0}};
  const std::string text = engine::FormatCombinedAnswers(lines);
  EXPECT_EQ(text, "W0001900000000100210506000000029000000001004309101100");
  const Result<PerSeat<engine::SeatAnswerLine>> back = engine::ParseCombinedAnswers(text);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ((*back)[2].positions, lines[2].positions);
  EXPECT_EQ((*back)[4].code, 1004);
  EXPECT_FALSE(engine::ParseCombinedAnswers(text.substr(0, 40)).ok());
}

// Only two-digit positions 01 to 14 are accepted. Zero, 15, one digit, three digits and letters
// are all refused.
TEST(LanPayloads, DiscardPositionsOutsideTheHandAreRefused) {
  EXPECT_EQ(engine::FormatDiscardMessage(3), "d03");
  EXPECT_EQ(engine::ParseDiscardMessage("d14"), 14);
  for (const char* bad : {"d00", "d15", "d99", "d1", "dxx", "d014"}) {
    EXPECT_FALSE(engine::ParseDiscardMessage(bad).has_value()) << bad;
  }
}

// The block is "START" plus the first dealer, then one "[n]name" line for each seat 1 to 4;
// names[0] stays empty. A repeated seat, dealer 5 or a missing START line makes the parse fail.
TEST(LobbyFile, TheStartBlockNamesEveryLobbySeatOnce) {
  StartBlock block;
  block.firstDealer = 3;
  block.names = {"", "Alice", "CPU", "Bob", "Carol"};
  const std::vector<std::string> lines = FormatStartBlock(block);
  EXPECT_EQ(lines, (std::vector<std::string>{"START3", "[1]Alice", "[2]CPU", "[3]Bob", "[4]Carol"}));
  const std::optional<StartBlock> back = ParseStartBlock(lines);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->names, block.names);
  EXPECT_FALSE(ParseStartBlock({"START3", "[1]Alice", "[1]CPU", "[3]Bob", "[4]Carol"}).has_value());
  EXPECT_FALSE(ParseStartBlock({"START5", "[1]Alice", "[2]CPU", "[3]Bob", "[4]Carol"}).has_value());
  EXPECT_FALSE(ParseStartBlock({"Alice", "Bob"}).has_value());
}

TEST(LobbyFile, EachClientNumbersTheSeatsFromItself) {
  // A guest at lobby seat 2 sees the host at its seat 4 and itself at 1.
  EXPECT_EQ(LocalSeatOfLobbySeat(1, 2), 4);
  EXPECT_EQ(LocalSeatOfLobbySeat(2, 2), 1);
  EXPECT_EQ(LocalSeatOfLobbySeat(3, 4), 4);
  EXPECT_EQ(LocalSeatOfLobbySeat(1, 1), 1);
  EXPECT_EQ(LobbyFilePath("/share/", "Q_LANTERN"), "/share/Q_LANTERN.tmp");
}

}  // namespace
}  // namespace mj::lan
