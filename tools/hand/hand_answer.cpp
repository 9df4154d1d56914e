/*
 * Turns one request line into one JSON answer. The line is first screened for nesting depth, then
 * parsed without exceptions and checked to be an object with a string query. The query is then
 * dispatched through FindQuery to the registered function. The answer holds the request's id, or
 * null when there is none, plus either an error string or the result's keys merged in beside the
 * id.
 */
#include "tools/hand/hand_answer.h"

#include <string>

#include "tools/hand/query_registry.h"

namespace mj::tools {
namespace {

// Deeper than any request needs; a copy or dump of a far deeper value
// would recurse until the stack runs out.
constexpr int kNestingLimit = 64;

// Counts only brackets outside string literals and follows backslash escapes, so an escaped quote
// does not end a string. The scan stops at the first bracket that would take the depth past 64.
bool NestsTooDeeply(const std::string& line) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : line) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kNestingLimit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

Json Answer(const std::string& line) {
  Json answer;
  if (NestsTooDeeply(line)) {
    answer["id"] = nullptr;
    answer["error"] = "nested more than " + std::to_string(kNestingLimit) + " levels deep";
    return answer;
  }
  // With exceptions turned off, a line that does not parse gives a discarded value instead of a
  // throw; the id is read before that check and comes out null for such a line.
  const Json request = Json::parse(line, nullptr, false);
  answer["id"] = request.is_object() && request.contains("id") ? request["id"] : Json();
  if (request.is_discarded()) {
    answer["error"] = line.empty() ? "empty line" : "not valid JSON";
    return answer;
  }
  if (!request.is_object()) {
    answer["error"] = "not a JSON object";
    return answer;
  }
  if (!request.contains("query") || !request["query"].is_string()) {
    answer["error"] = "the request needs a \"query\" name";
    return answer;
  }
  const std::string name = request["query"].get<std::string>();
  const QueryFunction query = FindQuery(name);
  if (query == nullptr) {
    answer["error"] = "unknown query \"" + name + "\"";
    return answer;
  }
  Result<Json> result = query(request);
  if (!result.ok()) {
    answer["error"] = result.status().message();
    return answer;
  }
  for (auto& [key, value] : result->items()) answer[key] = value;
  return answer;
}

}  // namespace

std::string AnswerLine(const std::string& line) {
  // The replace handler substitutes invalid UTF-8 in strings instead of throwing, so every answer
  // can be written; an indent of -1 keeps it on one line.
  return Answer(line).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace mj::tools
