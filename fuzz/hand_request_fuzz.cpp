// tsubakiya-hand's standard input: every line gets one answer line, a JSON
// object with an "id" and either the answer or an "error".
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "hand/suit_table.h"
#include "tools/hand/hand_answer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  mj::hand::PrepareSuitTables();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  while (start <= input.size()) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    const std::string answer = mj::tools::AnswerLine(std::string(input.substr(start, end - start)));
    const nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
    if (!parsed.is_object() || !parsed.contains("id") || answer.find('\n') != std::string::npos) {
      std::fprintf(stderr, "not one JSON object line: %s\n", answer.c_str());
      std::abort();
    }
    start = end + 1;
  }
  return 0;
}
