#pragma once
// Form4, the local yaku window: ten boxes over the forty switchable local
// yaku, brought into view with the scroll bar. A yaku is unlocked by every
// hundred points of the player's experience; a locked one shows its name
// only while it is in force.
#include <QDialog>

#include <array>
#include <cstdint>

#include "rules/rule_set.h"

class QCheckBox;
class QScrollBar;

namespace mj::ui {

constexpr int kLocalYakuBoxes = 10;
constexpr int kLocalYakuScrollMax = kLocalYakuCount - kLocalYakuBoxes;  // 30
constexpr const char* kHiddenYakuName = "？？？？？？？";

class LocalYakuWindow final : public QDialog {
  Q_OBJECT
 public:
  // editable: the rules screen was opened from the main menu, outside a
  // stage; otherwise a click on a box changes nothing.
  LocalYakuWindow(RuleSet& rules, std::int32_t experience, bool editable, QWidget* parent = nullptr);

  // VScroll1_Change: the ten boxes for the scroll bar's value.
  void ShowBoxes();
  // The code box i shows now.
  int CodeOfBox(int box) const;

 protected:
  // The wheel over the boxes turns the scroll bar.
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Click(int box, bool checked);

  RuleSet& rules_;
  std::int32_t experience_;
  bool editable_;
  std::array<QCheckBox*, kLocalYakuBoxes> boxes_{};
  QScrollBar* scroll_ = nullptr;
};

}  // namespace mj::ui
