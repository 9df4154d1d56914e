/*
 * Turns the program's command-line words into an Arguments value, stopping with a message at the
 * first unknown switch or bad count; UsageText is the help shown with such a message.
 */
#include "app/arguments.h"

#include <charconv>

namespace mj::app {

std::optional<Arguments> ParseArguments(const std::vector<std::string>& args, std::string& error) {
  Arguments a;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--watch") {
      a.watch = true;
    } else if (arg == "--games") {
      int games = 0;
      // With no word after --games the value is empty, from_chars fails on it and the error below
      // is returned.
      const std::string value = i + 1 < args.size() ? args[++i] : "";
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), games);
      // For example, "12x" fails because end stops before the x, and "0" fails the range check.
      if (ec != std::errc() || end != value.data() + value.size() || games < 1 || games > 100000) {
        error = "--games needs a number of games from 1 to 100000";
        return std::nullopt;
      }
      a.games = games;
    } else if (arg == "--help" || arg == "-h") {
      a.help = true;
    } else if (arg == "--version") {
      a.version = true;
    } else {
      error = "unknown argument: " + arg;
      return std::nullopt;
    }
  }
  // games stays 1 unless --games changed it, so "--games 1" alone passes and "--games 3" alone is
  // refused. The check runs after the loop, so the switches may come in any order.
  if (a.games != 1 && !a.watch) {
    error = "--games goes with --watch";
    return std::nullopt;
  }
  return a;
}

std::string UsageText() {
  return "Usage: tsubakiya [--watch [--games N]]\n"
         "\n"
         "Japanese riichi mahjong against three CPU players.\n"
         "\n"
         "  --watch      watch four CPU players play a game at the fast speed; the\n"
         "               result windows close by themselves and nothing is written\n"
         "  --games N    with --watch: N games in a row\n"
         "  --help       this text\n"
         "  --version    the version\n";
}

}  // namespace mj::app
