// tsubakiya-hand: reads one JSON request per line on standard input and
// writes one JSON answer per line. A bad line is answered with an error and
// the next line is read; the exit status is 1 when the input cannot be read
// or the answers cannot be written, 0 otherwise.
#include <cstdio>
#include <iostream>
#include <string>

#include "hand/suit_table.h"
#include "tools/hand/hand_answer.h"

int main() {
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
