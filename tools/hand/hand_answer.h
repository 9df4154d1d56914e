#pragma once
// One request line of the hand calculator in, its one answer line out.
#include <string>

namespace mj::tools {

// The answer as one JSON line (without the newline). A line that is not a
// request the calculator understands is answered with {"id", "error"}.
std::string AnswerLine(const std::string& line);

}  // namespace mj::tools
