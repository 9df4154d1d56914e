#pragma once
// Storing a player's options and sound paths: each set in one transaction,
// so a failure leaves the rows as they were rather than half new.
#include <cstdint>

#include "common/result.h"
#include "store/data_store.h"
#include "ui/session.h"

namespace mj::ui {

// Option rows 1-3 from optionFlags, row 4 with the two paths.
Status SaveOptions(store::DataStore& store, std::int16_t userCode, const PlayerSettings& settings);
// Sound rows 1-11.
Status SaveSounds(store::DataStore& store, std::int16_t userCode, const PlayerSettings& settings);

}  // namespace mj::ui
