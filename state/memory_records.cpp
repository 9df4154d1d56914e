/*
 * Implements the Records port over three std::maps so tests can inspect what a game wrote. Each
 * write first checks failWrites and, when it is set, fails with code 3050 without changing
 * anything.
 */
#include "state/memory_records.h"

namespace mj {

Status MemoryRecords::AddUserStats(const StatsDelta& delta) {
  if (failWrites) return Status::Error(3050, "records are not writable");
  // For a new code, try_emplace stores the whole delta, including name and kind. For an existing
  // code only the amounts are summed, and the stored name and isCpu stay as first seen.
  auto [it, inserted] = users.try_emplace(delta.code, delta);
  if (inserted) return Status::Ok();
  UserStats& row = it->second.amounts;
  const UserStats& add = delta.amounts;
  row.games += add.games;
  row.hands += add.hands;
  row.wins += add.wins;
  row.dealIns += add.dealIns;
  row.riichis += add.riichis;
  row.calls += add.calls;
  row.points += add.points;
  // Index 0 of places is skipped, matching its unused slot.
  for (std::size_t place = 1; place < row.places.size(); ++place) row.places[place] += add.places[place];
  row.experience += add.experience;
  row.rating += add.rating;
  return Status::Ok();
}

Status MemoryRecords::AddYakuWins(int userCode, int yakuCode, std::string_view, int count) {
  if (failWrites) return Status::Error(3050, "records are not writable");
  // The yaku name is not kept. operator[] starts a missing pair at 0, and a negative count lowers
  // the tally, possibly below zero.
  yakuWins[{userCode, yakuCode}] += count;
  return Status::Ok();
}

Status MemoryRecords::UnlockCharacter(int stage) {
  if (failWrites) return Status::Error(3050, "records are not writable");
  // Grants are counted rather than flagged, so a test can see one stage rewarded twice.
  ++unlockedStages[stage];
  return Status::Ok();
}

}  // namespace mj
