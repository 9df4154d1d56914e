// tsubakiya-hand: reads one JSON request per line on standard input and
// writes one JSON answer per line. A bad line is answered with an error and
// the next line is read; the exit status is 1 when the input cannot be read
// or the answers cannot be written, 0 otherwise.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "common/version.h"
#include "hand/suit_table.h"
#include "tools/hand/hand_answer.h"

namespace {

constexpr const char* kHelp =
    "usage: tsubakiya-hand < requests.jsonl\n"
    "       tsubakiya-hand --help | --version\n"
    "\n"
    "Answers one JSON request per line of standard input with one JSON line, as\n"
    "Tsubakiya's table reads and scores hands. Queries:\n"
    "\n"
    "  waits   the kinds a 13-tile hand waits on, or how a 14-tile hand reads\n"
    "  score   the yaku, han, fu, limit, points and payments of a won hand\n"
    "\n"
    "  {\"id\":1,\"query\":\"waits\",\"hand\":[2,3,13,14,15,25,26,27,28,28,28,32,32]}\n"
    "\n"
    "tsubakiya-hand(1) lists every field. The exit status is 1 when the input\n"
    "cannot be read or the answers cannot be written.\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (args.size() == 1 && args[0] == "--version") {
    std::printf("tsubakiya-hand %.*s\n", static_cast<int>(mj::kVersionLabel.size()), mj::kVersionLabel.data());
    return 0;
  }
  if (!args.empty()) {
    std::fprintf(stderr, "tsubakiya-hand: unknown argument '%s'\n%s", args[0].c_str(), kHelp);
    return 2;
  }
  mj::hand::PrepareSuitTables();
  std::string line;
  while (std::getline(std::cin, line)) {
    std::cout << mj::tools::AnswerLine(line) << '\n' << std::flush;
    if (!std::cout) break;
  }
  // A read error (a folder as input, a device failing) ends the loop like
  // the end of the input does; only the stream's error flag tells them apart.
  if (std::cin.bad() || std::ferror(stdin) != 0) {
    std::cerr << "tsubakiya-hand: standard input could not be read\n";
    return 1;
  }
  if (!std::cout) {
    std::cerr << "tsubakiya-hand: the answers could not be written\n";
    return 1;
  }
  return 0;
}
