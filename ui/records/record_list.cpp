/*
 * Reads the human players first, then the CPU characters, and pairs each row with figures computed
 * from its yaku records. The first failed read stops the load. The entries read so far are kept,
 * and the failure is tagged with the group being read.
 */
#include "ui/records/record_list.h"

namespace mj::ui {

RecordList LoadRecordList(const store::DataStore& store) {
  RecordList list;
  const struct {
    bool cpu;
    std::string_view tag;
  } reads[] = {{false, "(ERR11 ="}, {true, "(ERR12 ="}};
  for (const auto& read : reads) {
    Result<std::vector<store::UserRow>> rows = store.LoadUsers(read.cpu);
    if (!rows.ok()) {
      list.failure = RecordListFailure{read.tag, rows.status()};
      return list;
    }
    for (const store::UserRow& row : *rows) {
      Result<std::vector<store::YakuRecord>> yaku = store.LoadYakuRecords(row.code);
      if (!yaku.ok()) {
        list.failure = RecordListFailure{read.tag, yaku.status()};
        return list;
      }
      list.entries.push_back(store::PlayerRecord{row, store::FiguresOf(row.stats, *yaku)});
    }
  }
  return list;
}

}  // namespace mj::ui
