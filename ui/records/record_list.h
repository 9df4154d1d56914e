#pragma once
// The players the records window lists, each with the figures derived
// from the stored counts: the human players by code, then the enabled
// CPU characters by code.
#include <string_view>
#include <vector>

#include "common/result.h"
#include "store/data_store.h"
#include "store/record_figures.h"

namespace mj::ui {

struct RecordListFailure {
  std::string_view tag;  // "(ERR11 =" for the human players, "(ERR12 =" for the characters
  Status status;
};

struct RecordList {
  std::vector<store::PlayerRecord> entries;
  std::optional<RecordListFailure> failure;
};

RecordList LoadRecordList(const store::DataStore& store);

}  // namespace mj::ui
