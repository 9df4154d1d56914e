#pragma once
// The command line of tsubakiya-sim.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/result.h"
#include "state/seat_helpers.h"
#include "engine/wall_message.h"
#include "rules/rule_set.h"

namespace mj::sim {

struct SimOptions {
  bool deal = false;  // print the dealt table of one hand and stop
  int games = 1;
  std::uint32_t seed = 1;
  RuleSet rules = RuleSet::Defaults();
  bool randomRules = false;  // each game under rules drawn from its seed, local yaku included
  int stage = 0;             // 1-15: every game is that stage, under its rules, seat 1 playing for the player
  bool printRules = false;   // print the rule string the run plays under and stop
  std::string dataPath;  // a data file to keep the records in; empty = memory
  std::optional<engine::WallMessage> wall;  // the first hand of the first game
  std::string handsLog;  // one JSON line per settled hand
  PerSeat<bool> tsumogiriSeats{};  // these seats play passively (as under rule 56); the others are CPUs
  std::string record;    // the game record file; its .json sibling gets the tenhou.net/6 logs
  bool humanBot = false;  // seat 1 is played through the human's engine calls
  int jobs = 0;           // games played at once; 0 = as many as the machine has cores
  bool checks = true;     // the table invariants after every step (off only to time the play alone)
  // A LAN client on the message file beside --data: the host (with humans
  // players in all, itself included) or a guest, its player named.
  enum class LanRole { None, Host, Guest };
  LanRole lanRole = LanRole::None;
  std::string lanName;
  std::string passphrase;
  int humans = 2;
  int lanWaitSeconds = 60;  // a client that hears nothing this long gives up (the table's file goes)
  int stepLimit = 200000;  // a game still running after this many steps does not end (not a switch)
  bool help = false;      // print kHelp and stop
  bool version = false;   // print the version and stop
};

extern const char* const kUsage;
// kUsage with what each switch does; tsubakiya-sim(1) says more.
extern const char* const kHelp;

// Every error names the argument at fault.
Result<SimOptions> ParseSimOptions(const std::vector<std::string>& args);

// The rules the game on this seed plays under.
RuleSet RulesForGame(const SimOptions& options, std::uint32_t seed);

}  // namespace mj::sim
