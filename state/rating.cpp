/*
 * Computes the end-of-game rating change for a seat. PlaceAmong finds a seat's place and how many
 * seats share its score. RatingBase turns that into a base amount. RatingChange adds a pull toward
 * the others' average and a weight for new players, then RoundRating cuts the result to two
 * decimals.
 */
#include "state/rating.h"

#include <cmath>

namespace mj {
namespace {

constexpr std::int32_t kSeasonedGames = 400;

}  // namespace

SeatPlace PlaceAmong(const std::array<Money, 5>& finalScores, int seat) {
  // tiedCount starts at 0 because the loop also compares the seat with itself, which adds it once.
  // Scores 300, 200, 200, 100 give seat 2 place 2 with tiedCount 2.
  SeatPlace p{1, 0};
  for (int other = 1; other <= 4; ++other) {
    if (finalScores[static_cast<std::size_t>(other)] > finalScores[static_cast<std::size_t>(seat)]) ++p.place;
    if (finalScores[static_cast<std::size_t>(other)] == finalScores[static_cast<std::size_t>(seat)]) ++p.tiedCount;
  }
  return p;
}

float RatingBase(SeatPlace p) {
  switch (p.place) {
    case 1: {
      constexpr std::array<float, 5> kFirst{0.0f, 6.0f, 4.0f, 2.0f, 0.0f};
      // A first place held alone gives 6, shared by two gives 4, by three 2, and by all four 0.
      return kFirst[static_cast<std::size_t>(p.tiedCount)];
    }
    case 2: {
      constexpr std::array<float, 4> kSecond{0.0f, 2.0f, 0.0f, -2.0f};
      // A second place held alone gives 2, shared by two gives 0, and shared by three gives -2.
      return kSecond[static_cast<std::size_t>(p.tiedCount)];
    }
    // A third place shared by two gives -4 and one held alone gives -2; the default covers fourth
    // place at -6.
    case 3: return p.tiedCount == 2 ? -4.0f : -2.0f;
    default: return -6.0f;
  }
}

float RoundRating(float value) {
  // A float times 100 is exact in a double, so nearbyint (half to even)
  // rounds the value itself, not a neighbour of it.
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

float RatingChange(SeatPlace place, float othersRatingSum, float ownRating, std::int32_t gamesPlayed, bool isCpu) {
  if (isCpu) return 0.0f;
  const float average = othersRatingSum / 3.0f;
  float change = RatingBase(place) + (average - ownRating) / 300.0f;
  if (gamesPlayed < kSeasonedGames) {
    // Example: first place alone (6), others averaging 1500 and own rating 1200 give 6 + 1 = 7.
    // After 100 games the factor is 1 + 300/100 = 4, so the change is 28; from 400 games on there
    // is no weighting.
    change = change * (1.0f + static_cast<float>(kSeasonedGames - gamesPlayed) / 100.0f);
  }
  return RoundRating(change);
}

}  // namespace mj
