#pragma once
// The scoring benchmark's win set: a mixed set of winning hands as the hand
// calculator takes them. Shared by the benchmarks and the instruction-count
// program, so both measure the same hands.
#include <string>
#include <vector>

#include "hand/win_setup.h"
#include "tests/support/tile_notation.h"

namespace mj::bench {

struct BenchHand {
  const char* hand;  // the winning tile last
  const char* melds;
  bool tsumo;
  bool riichi;
  const char* dora;
};

// Closed and open, ron and tsumo, sequences and triplets, seven pairs,
// limit hands and yakuman.
constexpr BenchHand kHands[] = {
    {"234m567p345s11p67s8s", "", false, true, "9p"},      // riichi pinfu dora
    {"22334m456p789s55s4m", "", true, false, "1m"},       // iipeikou tsumo
    {"123m123p456m99p12s3s", "", false, false, ""},       // sanshoku, edge wait
    {"123456789m456s1p1p", "", true, true, "3s"},         // ittsu
    {"123m456m789m5m5m", "p111z", false, false, "4m"},    // open honitsu ittsu
    {"111m222p555m4s4s", "p777s", false, false, ""},      // toitoi sanankou
    {"111m222p555m44s77s7s", "", false, false, ""},       // shanpon ron
    {"234m56m555666z77z7m", "", false, false, ""},        // shousangen
    {"123m789p111z99s78s9s", "", false, true, "8p"},      // chanta
    {"222345456678m9m9m", "", true, false, ""},           // chinitsu
    {"223344m667788p5s5s", "", false, true, "4s"},        // ryanpeikou
    {"1199m3355p77s11z5z5z", "", true, true, "6z"},       // seven pairs
    {"19m19p19s1234567z1m", "", false, false, ""},        // kokushi
    {"23m44p555666777z1m", "", false, false, ""},         // daisangen
    {"567p345s55s23m4m", "a9999m", true, false, "8m"},    // closed kan
    {"567p345s22p67s8s", "c234m", false, false, "2p"},    // open, no yaku
};

inline hand::WinSituation SituationOf(const BenchHand& h) {
  hand::WinSituation w;
  w.hand = test::Tiles(h.hand);
  w.winningTile = w.hand.back();
  const std::string melds = h.melds;
  if (!melds.empty()) {
    hand::MeldSpec meld;
    meld.type = melds[0] == 'p' ? hand::MeldType::Pon : melds[0] == 'c' ? hand::MeldType::Chi : hand::MeldType::ClosedKan;
    meld.tiles = test::Tiles(melds.substr(1));
    w.melds.push_back(meld);
  }
  w.tsumo = h.tsumo;
  w.riichi = h.riichi;
  if (*h.dora != '\0') w.doraIndicators = test::Tiles(h.dora);
  return w;
}

}  // namespace mj::bench
