// The game record and its tenhou.net/6 log never share a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/cpu_seat.h"
#include "engine/tenhou_log.h"
#include "tests/engine/table_fixture.h"

namespace mj::engine {
namespace {

// The log takes the record's place with its last extension replaced by ".json", or with ".json"
// added when there is none. A dot in a directory name is not an extension, so "/d.x/game" gives
// "/d.x/game.json". A record ending exactly in ".json" gets ".tenhou.json" instead, so the two
// never collide. The match is case-sensitive, so "game.JSON" maps to "game.json".
TEST(TenhouLogPath, BesideTheRecordUnderItsOwnName) {
  struct Row {
    const char* record;
    const char* log;
  } rows[] = {
      {"/d/Tsubakiya.txt", "/d/Tsubakiya.json"},
      {"/d/game", "/d/game.json"},
      {"/d.x/game", "/d.x/game.json"},
      {"/d/game.json", "/d/game.tenhou.json"},
      {"/d/game.JSON", "/d/game.json"},
      {"/d/game.tenhou.json", "/d/game.tenhou.tenhou.json"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.record);
    EXPECT_EQ(TenhouLogPath(row.record), row.log);
  }
}

// Binary mode keeps CR LF line ends as written so the checks below can see them. A file that
// cannot be opened yields an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Plays a full game with CPU seats while recording to game.json. The text record must stay CR LF
// with no JSON line in it, and the log must go to game.tenhou.json.
TEST(TenhouLogPath, ARecordNamedDotJsonKeepsItsText) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "mj_record_named_json";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  TableOptions options;
  options.recordOutput = true;
  options.recordPath = (dir / "game.json").string();
  test::TableFixture f(3, options);
  CpuSeat cpu(f.random);
  for (int seat = 1; seat <= kSeats; ++seat) f.table.SetSeatController(seat, cpu);
  f.table.OpenTable();
  ASSERT_TRUE(f.RunToEnd()) << f.lastViolation;
  const std::string record = ReadFile(dir / "game.json");
  const std::string log = ReadFile(dir / "game.tenhou.json");
  std::filesystem::remove_all(dir);
  EXPECT_NE(record.find("\r\n"), std::string::npos);  // the text record, CR LF
  ASSERT_FALSE(record.empty());
  EXPECT_NE(record.front(), '{');  // no log line appended to it
  EXPECT_EQ(record.find("\n{"), std::string::npos);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), '{');
  EXPECT_EQ(log.find("\r\n"), std::string::npos);
}

}  // namespace
}  // namespace mj::engine
