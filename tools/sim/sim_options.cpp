/*
 * Turns the argument list into SimOptions, walking it left to right. A switch without a value sets
 * a flag, any other switch takes the next argument as its value, and a later copy of a switch
 * overrides an earlier one. Numbers pass one shared range check. The whole set is then tested for
 * combinations that cannot run together, before a stage's preset rules are written in.
 * RulesForGame then picks each game's rules from the parsed options and its seed.
 */
#include "tools/sim/sim_options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "rules/stage_presets.h"
#include "tools/sim/random_rules.h"

namespace mj::sim {

const char* const kUsage =
    "usage: tsubakiya-sim --seed S --deal\n"
    "       tsubakiya-sim --games N --seed S [--rules <58 rule digits>] [--data <file>]\n"
    "                     [--wall <wall message>] [--hands-log <file>] [--record <file>]\n"
    "                     [--tsumogiri-seats <seats, e.g. 2,3,4>] [--human-bot] [--jobs N] [--no-checks]\n"
    "                     [--random-rules] [--stage N] [--print-rules]\n"
    "       tsubakiya-sim --lan-host NAME --passphrase P [--humans K] --data <file> [--seed S]\n"
    "       tsubakiya-sim --lan-join NAME --passphrase P --data <file>\n"
    "                     [--lan-wait S]: a LAN client on the message file beside the data file\n"
    "       tsubakiya-sim --help | --version\n";

const char* const kHelp =
    "usage: tsubakiya-sim --seed S --deal\n"
    "       tsubakiya-sim --games N --seed S [switches]\n"
    "       tsubakiya-sim --lan-host NAME | --lan-join NAME --passphrase P --data FILE [switches]\n"
    "\n"
    "Plays Tsubakiya's table without a window, four CPU players from a seed.\n"
    "\n"
    "  --deal                 print the dealt table of the first hand and stop\n"
    "  --games N              play N whole games and print a JSON summary\n"
    "  --seed S               the first game's seed (game g plays on S + g)\n"
    "  --rules DIGITS         the 58 rule values, one character each\n"
    "  --random-rules         each game under rules drawn from its seed\n"
    "  --stage N              every game is stage N (1-15), under its rules\n"
    "  --print-rules          print the rule string the run plays under and stop\n"
    "  --data FILE            keep the statistics in a data file, not in memory\n"
    "  --record FILE          append the game record (and tenhou.net/6 logs)\n"
    "  --hands-log FILE       one JSON line per settled hand\n"
    "  --wall MESSAGE         deal the first hand from a host's wall message\n"
    "  --tsumogiri-seats 2,3  those seats discard what they draw and never call\n"
    "  --human-bot            seat 1 plays through the human player's buttons\n"
    "  --jobs N               games played at once (default: one per core)\n"
    "  --no-checks            leave out the table's invariant checks\n"
    "  --lan-host NAME        a LAN host named NAME on the message file beside --data\n"
    "  --lan-join NAME        a LAN guest named NAME on that file\n"
    "  --passphrase P         the LAN game's passphrase (its message file's name)\n"
    "  --humans K             with --lan-host: K players in all (2-4), the host included\n"
    "  --lan-wait S           a LAN client that hears nothing for S seconds gives up (60)\n"
    "  --help                 this text\n"
    "  --version              the version\n";

namespace {

// Accepts only a whole decimal text within [low, high]. An empty text, trailing characters
// ("12x"), an out-of-range value or a strtoll overflow (which sets errno) each fail with status 2
// naming the flag. For example, --games 0 fails with "--games wants a whole number from 1 to
// 100000000, not '0'".
Result<long long> Number(const std::string& flag, const std::string& text, long long low, long long high) {
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno != 0 || value < low || value > high) {
    return Status::Error(2, flag + " wants a whole number from " + std::to_string(low) + " to " +
                                std::to_string(high) + ", not '" + text + "'");
  }
  return value;
}

// "2,3,4": the seats that discard what they draw and never call.
Result<PerSeat<bool>> SeatList(const std::string& flag, const std::string& text) {
  // Seat numbers index the PerSeat directly, so index 0 is never set, and a repeated seat is
  // simply set again.
  PerSeat<bool> seats{};
  std::size_t start = 0;
  // The loop runs once more after the last comma, so every piece is parsed, an empty one included.
  // "2,3" sets seats 2 and 3, while "", "2," and "2,,3" fail on an empty number.
  while (start <= text.size()) {
    // With no comma left, find gives npos, which is clamped to the text's end so the last piece
    // runs to the end.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    auto seat = Number(flag, text.substr(start, comma - start), 1, kSeats);
    if (!seat.ok()) return seat.status();
    seats[static_cast<std::size_t>(*seat)] = true;
    start = comma + 1;
  }
  return seats;
}

}  // namespace

Result<SimOptions> ParseSimOptions(const std::vector<std::string>& args) {
  SimOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Consumes the next argument as this switch's value by advancing i, so that argument is never
    // read as a switch. A value that looks like a switch, as in --seed --deal, is still taken and
    // then fails its own check.
    auto value = [&]() -> Result<std::string> {
      if (i + 1 >= args.size()) return Status::Error(2, flag + " needs a value");
      return args[++i];
    };
    if (flag == "--deal") {
      options.deal = true;
      continue;
    }
    if (flag == "--human-bot") {
      options.humanBot = true;
      continue;
    }
    if (flag == "--random-rules") {
      options.randomRules = true;
      continue;
    }
    if (flag == "--no-checks") {
      options.checks = false;
      continue;
    }
    if (flag == "--help" || flag == "-h") {
      options.help = true;
      continue;
    }
    if (flag == "--version") {
      options.version = true;
      continue;
    }
    if (flag == "--print-rules") {
      options.printRules = true;
      continue;
    }
    // Every switch not handled above reaches this, unknown ones included, so an unknown last
    // argument is reported as needing a value.
    Result<std::string> text = value();
    if (!text.ok()) return text.status();
    if (flag == "--seed") {
      auto n = Number(flag, *text, 0, 4294967295LL);
      if (!n.ok()) return n.status();
      options.seed = static_cast<std::uint32_t>(*n);
    } else if (flag == "--games") {
      auto n = Number(flag, *text, 1, 100000000);
      if (!n.ok()) return n.status();
      options.games = static_cast<int>(*n);
    } else if (flag == "--rules") {
      auto rules = RuleSet::FromString(*text);
      if (!rules.ok()) return Status::Error(2, "--rules: " + rules.status().message());
      options.rules = *rules;
    } else if (flag == "--stage") {
      auto n = Number(flag, *text, 1, kStageCount);
      if (!n.ok()) return n.status();
      options.stage = static_cast<int>(*n);
    } else if (flag == "--data") {
      options.dataPath = *text;
    } else if (flag == "--wall") {
      auto wall = engine::ParseWallMessage(*text);
      if (!wall.ok()) return Status::Error(2, "--wall: " + wall.status().message());
      options.wall = *wall;
    } else if (flag == "--hands-log") {
      options.handsLog = *text;
    } else if (flag == "--tsumogiri-seats") {
      auto seats = SeatList(flag, *text);
      if (!seats.ok()) return seats.status();
      options.tsumogiriSeats = *seats;
    } else if (flag == "--record") {
      options.record = *text;
    } else if (flag == "--lan-host" || flag == "--lan-join") {
      // Host and guest share one name field, so whichever of the two switches comes last sets both
      // the role and the name.
      options.lanRole = flag == "--lan-host" ? SimOptions::LanRole::Host : SimOptions::LanRole::Guest;
      options.lanName = *text;
    } else if (flag == "--passphrase") {
      options.passphrase = *text;
    } else if (flag == "--humans") {
      auto n = Number(flag, *text, 2, kSeats);
      if (!n.ok()) return n.status();
      options.humans = static_cast<int>(*n);
    } else if (flag == "--lan-wait") {
      auto n = Number(flag, *text, 1, 3600);
      if (!n.ok()) return n.status();
      options.lanWaitSeconds = static_cast<int>(*n);
    } else if (flag == "--jobs") {
      auto n = Number(flag, *text, 1, 1024);
      if (!n.ok()) return n.status();
      options.jobs = static_cast<int>(*n);
    } else {
      return Status::Error(2, "unknown argument '" + flag + "'");
    }
  }
  // Checked after the loop, because the needed switches may come in any order.
  if (options.lanRole != SimOptions::LanRole::None) {
    if (options.lanName.empty() || options.passphrase.empty() || options.dataPath.empty()) {
      return Status::Error(2, "a LAN client needs a player name, --passphrase and --data");
    }
    // Refused because the help text gives the passphrase as the message file's name.
    if (options.passphrase.find('/') != std::string::npos) return Status::Error(2, "--passphrase may not hold '/'");
  }
  // A stage plays its own rules and nothing else.
  const bool rulesGiven = std::find(args.begin(), args.end(), "--rules") != args.end();
  // Tested after parsing, so the switches may come in any order. The preset is applied only once
  // this passes, onto the default rules the options still hold.
  if (options.stage != 0 && (rulesGiven || options.randomRules)) {
    return Status::Error(2, "--stage plays the stage's rules: it cannot be given with --rules or --random-rules");
  }
  if (options.stage != 0) ApplyStagePreset(options.rules, options.stage);
  // The games would write one file from several threads, in no fixed order.
  if (options.jobs > 1 && (!options.record.empty() || !options.dataPath.empty())) {
    return Status::Error(2, "--jobs above 1 cannot share --record or --data between games");
  }
  return options;
}

// Random rules come from the game's own seed, so game g gets the rule set of seed S + g whichever
// thread plays it. Otherwise every game plays the parsed or staged rules.
RuleSet RulesForGame(const SimOptions& options, std::uint32_t seed) {
  return options.randomRules ? RandomRules(seed) : options.rules;
}

}  // namespace mj::sim
