/*
 * Shows one frame per stage with its win condition and two buttons, unlocking stages in order as
 * the earlier ones are cleared. RunStageWindow clears the chosen stage, builds the window, and
 * Load reads the characters to find cleared stages and fill the frames before the modal loop runs.
 * Start records the stage and accepts; CheckRules applies a stage's preset to the session rules
 * just for the viewer. On closing, done restores the rules saved at construction unless a stage
 * was started, and the caller gets the stage number or 0.
 */
#include "ui/stage/stage_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/data_store.h"
#include "ui/control_names.h"
#include "ui/japanese_font.h"
#include "ui/qt_text.h"

namespace mj::ui {
namespace {

constexpr int kColumns = 3;
// Shown in place of the condition while a stage is locked.
const QString kPlaceholder = QStringLiteral("？？？？？？？？？？？？？？？？");

QString FrameCaption(int stage) { return QStringLiteral("STAGE ") + QString::number(stage); }

// The run of blanks is where the condition's line breaks: the frames are
// narrower than the text, and a break inside a word reads badly.
QString ConditionLines(int stage) {
  const QString firstPlace = QStringLiteral("１位になって下さい");
  QString text = ToQt(StageConditionText(stage));
  // The last characters, as many as the first-place sentence has, are cut off, the blanks before
  // them trimmed, and the sentence put back on a line of its own.
  text.chop(firstPlace.size());
  return text.trimmed() + QLatin1Char('\n') + firstPlace;
}

}  // namespace

StageWindow::StageWindow(Session& session, Dialogs& dialogs, StageRulesViewer showRules, QWidget* parent)
    : QDialog(parent), session_(session), dialogs_(dialogs), showRules_(std::move(showRules)), savedRules_(session.rules) {
  setObjectName(QStringLiteral("Form12"));
  setWindowTitle(QStringLiteral("つばきや ステージモード画面"));
  setFont(JapaneseFont(14));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(14, 12, 14, 12);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(10);
  // Stages count from 1 and index the arrays directly, so slot 0 is never filled here; object
  // names use k - 1.
  for (int k = 1; k <= kStageCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    auto* frame = new QGroupBox(FrameCaption(k), this);
    NameControl(frame, QStringLiteral("STAGE_FRAME"), k - 1);
    frame->setFont(JapaneseFont(15, QFont::Bold));
    auto* condition = new QLabel(kPlaceholder, frame);
    NameControl(condition, QStringLiteral("JOKEN_LBL"), k - 1);
    condition->setFont(JapaneseFont(14));
    condition->setWordWrap(true);
    condition->setMinimumHeight(44);
    condition->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* start = new QPushButton(QStringLiteral("試合開始"), frame);
    NameControl(start, QStringLiteral("START_CMD"), k - 1);
    auto* rules = new QPushButton(QStringLiteral("ルール確認"), frame);
    NameControl(rules, QStringLiteral("RULE_CMD"), k - 1);
    for (QPushButton* button : {start, rules}) {
      button->setFont(JapaneseFont(14));
      // Disabled until Load finds the stage playable.
      button->setEnabled(false);
      button->setAutoDefault(false);
    }
    connect(start, &QPushButton::clicked, this, [this, k] { Start(k); });
    connect(rules, &QPushButton::clicked, this, [this, k] { CheckRules(k); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(start);
    buttons->addWidget(rules);
    auto* inside = new QVBoxLayout(frame);
    inside->setContentsMargins(10, 8, 10, 8);
    inside->addWidget(condition, 1);
    inside->addLayout(buttons);
    frames_[i] = frame;
    conditions_[i] = condition;
    startButtons_[i] = start;
    ruleButtons_[i] = rules;
    // Three per row: stage 4 goes to row 1, column 0.
    grid->addWidget(frame, (k - 1) / kColumns, (k - 1) % kColumns);
  }
  for (int c = 0; c < kColumns; ++c) grid->setColumnStretch(c, 1);
  resize(960, 640);
}

bool StageWindow::Load() {
  const Result<std::vector<store::UserRow>> characters = session_.store->LoadUsers(true);
  if (!characters.ok()) {
    dialogs_.ShowError(store::kUserReadFailedText);
    return false;
  }
  // Reset on each Load, so a stage no longer marked by an enabled character reads as not cleared.
  cleared_.fill(false);
  for (const store::UserRow& row : *characters) {
    // A character whose code is StageRewardCode(0) + s marks stage s cleared when enabled; codes
    // giving a stage outside 1 to kStageCount are ignored.
    const int stage = row.code - StageRewardCode(0);
    if (stage >= 1 && stage <= kStageCount && row.enabled) cleared_[static_cast<std::size_t>(stage)] = true;
  }
  for (int k = 1; k <= kStageCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const bool playable = Playable(k);
    conditions_[i]->setText(playable ? ConditionLines(k) : kPlaceholder);
    startButtons_[i]->setEnabled(playable);
    ruleButtons_[i]->setEnabled(playable);
    // COMPLETE!! is added only to a stage that is both playable and cleared.
    frames_[i]->setTitle(FrameCaption(k) + (playable && cleared_[i] ? QStringLiteral(" COMPLETE!!") : QString()));
  }
  return true;
}

bool StageWindow::Playable(int stage) const {
  // A stage is playable only when every earlier stage is cleared, so stage 1 always is.
  for (int k = 1; k < stage; ++k) {
    if (!cleared_[static_cast<std::size_t>(k)]) return false;
  }
  return stage >= 1 && stage <= kStageCount;
}

void StageWindow::Start(int stage) {
  // Re-checked although locked stages have their buttons disabled.
  if (!Playable(stage)) return;
  session_.mode.stageNumber = stage;
  accept();
}

void StageWindow::CheckRules(int stage) {
  if (!Playable(stage)) return;
  session_.mode.stageNumber = stage;
  ApplyStagePreset(session_.rules, stage);
  if (showRules_) showRules_(session_.rules, stage, this);
  // Reset to 0 so that done, seeing no stage started, undoes the preset just applied.
  session_.mode.stageNumber = 0;
}

void StageWindow::done(int result) {
  // Zero means no stage was started, so any preset applied by CheckRules is undone; only value and
  // localYakuFlags are restored.
  if (session_.mode.stageNumber == 0) {
    session_.rules.value = savedRules_.value;
    session_.rules.localYakuFlags = savedRules_.localYakuFlags;
  }
  QDialog::done(result);
}

int RunStageWindow(Session& session, Dialogs& dialogs, StageRulesViewer showRules, QWidget* parent) {
  // Cleared first so that a failed Load, or closing without starting, returns 0 rather than an
  // earlier stage.
  session.mode.stageNumber = 0;
  StageWindow window(session, dialogs, std::move(showRules), parent);
  if (!window.Load()) return 0;
  window.exec();
  return session.mode.stageNumber;
}

}  // namespace mj::ui
