/*
 * Builds ten check boxes and a vertical scroll bar whose value is the offset into the local yaku
 * codes. Each box's code is kFirstLocalYaku plus the scroll value plus the box index. ShowBoxes
 * redraws every box from the rules and the experience whenever the bar moves. Click writes a box's
 * state into the rules or, when the window is not editable, snaps the box back.
 */
#include "ui/rules/local_yaku_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "hand/yaku_tables.h"
#include "ui/control_names.h"
#include "ui/japanese_font.h"
#include "ui/program_title.h"
#include "ui/qt_text.h"

namespace mj::ui {
namespace {

// Each full 100 of experience unlocks one more yaku, counted from the first: 250 experience
// unlocks offsets 0 and 1.
constexpr std::int32_t kExperiencePerYaku = 100;

}  // namespace

LocalYakuWindow::LocalYakuWindow(RuleSet& rules, std::int32_t experience, bool editable, QWidget* parent)
    : QDialog(parent), rules_(rules), experience_(experience), editable_(editable) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(ProgramTitle() + QStringLiteral(" ローカル役設定画面"));
  setFont(JapaneseFont(15));

  auto* column = new QVBoxLayout;
  column->setSpacing(6);
  for (int i = 0; i < kLocalYakuBoxes; ++i) {
    auto* box = new QCheckBox(this);
    NameControl(box, QStringLiteral("Check1"), i);
    box->setMinimumWidth(220);
    connect(box, &QCheckBox::clicked, this, [this, i](bool checked) { Click(i, checked); });
    boxes_[static_cast<std::size_t>(i)] = box;
    column->addWidget(box);
  }
  scroll_ = new QScrollBar(Qt::Vertical, this);
  NameControl(scroll_, QStringLiteral("VScroll1"));
  // The top box can show offsets 0 to kLocalYakuScrollMax, so the last value puts the final yaku
  // in the bottom box.
  scroll_->setRange(0, kLocalYakuScrollMax);
  scroll_->setPageStep(kLocalYakuBoxes);
  connect(scroll_, &QScrollBar::valueChanged, this, &LocalYakuWindow::ShowBoxes);

  auto* ok = new QPushButton(QStringLiteral("ＯＫ"), this);
  NameControl(ok, QStringLiteral("cmdOK"));
  ok->setDefault(true);
  ok->setMinimumSize(110, 32);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* body = new QHBoxLayout;
  body->addLayout(column, 1);
  body->addWidget(scroll_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(18, 14, 14, 12);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);
  ShowBoxes();
}

int LocalYakuWindow::CodeOfBox(int box) const { return kFirstLocalYaku + scroll_->value() + box; }

void LocalYakuWindow::ShowBoxes() {
  for (int i = 0; i < kLocalYakuBoxes; ++i) {
    const int code = CodeOfBox(i);
    // Unlocking depends on the position in the whole list, not on the box: at scroll value 3, box
    // 0 is unlocked only with at least 400 experience.
    const bool unlocked = scroll_->value() + i < experience_ / kExperiencePerYaku;
    const bool on = rules_.LocalYakuOn(code);
    QCheckBox* box = boxes_[static_cast<std::size_t>(i)];
    // Keeps the state changes below from emitting the box's signals while it is refreshed.
    const QSignalBlocker quiet(box);
    box->setEnabled(unlocked);
    box->setText(unlocked || on ? ToQt(hand::YakuName(code)) : QString::fromUtf8(kHiddenYakuName));
    box->setChecked(on);
  }
}

void LocalYakuWindow::wheelEvent(QWheelEvent* event) { QApplication::sendEvent(scroll_, event); }

void LocalYakuWindow::Click(int box, bool checked) {
  const int code = CodeOfBox(box);
  if (editable_) {
    rules_.SetLocalYaku(code, checked ? 1 : 0);
    return;
  }
  // A read-only window undoes the user's toggle by restoring the rule's own state, with signals
  // blocked.
  const QSignalBlocker quiet(boxes_[static_cast<std::size_t>(box)]);
  boxes_[static_cast<std::size_t>(box)]->setChecked(rules_.LocalYakuOn(code));
}

}  // namespace mj::ui
