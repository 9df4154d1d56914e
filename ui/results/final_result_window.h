#pragma once
// Form7 (つばきや 結果画面): the four places with names and final points at
// the end of a game. Equal final points share the place.
#include <QDialog>
#include <QString>

#include <vector>

#include "engine/final_result.h"

namespace mj::ui {

// One row per place, in placement order.
struct FinalResultRow {
  QString place;   // "１位" … "４位"; equal points take the row above's text
  QString name;
  QString points;  // "+54", "0", "-20"
};
std::vector<FinalResultRow> FinalResultRows(const engine::FinalResult& result);

class FinalResultWindow final : public QDialog {
  Q_OBJECT
 public:
  explicit FinalResultWindow(const engine::FinalResult& result, QWidget* parent = nullptr);
};

}  // namespace mj::ui
