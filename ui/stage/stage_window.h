#pragma once
// Form12, the stage window: the fifteen stages, each a frame with its
// condition and the buttons 試合開始 and ルール確認. Every cleared stage and
// the first one not cleared can be played; the later ones keep a row of
// "？" and disabled buttons.
#include <QDialog>

#include <array>
#include <functional>

#include "common/dialogs.h"
#include "rules/rule_set.h"
#include "rules/stage_presets.h"
#include "ui/session.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace mj::ui {

// Shows the rules screen's stage form over parent (the stage's preset rules, read-only).
using StageRulesViewer = std::function<void(const RuleSet& rules, int stage, QWidget* parent)>;

class StageWindow final : public QDialog {
  Q_OBJECT
 public:
  StageWindow(Session& session, Dialogs& dialogs, StageRulesViewer showRules, QWidget* parent = nullptr);

  // Reads which stages are cleared and fills the frames; false (the message
  // shown) when the data file cannot be read: the window is not to be shown.
  bool Load();
  // k 1-15.
  bool Cleared(int stage) const { return cleared_[static_cast<std::size_t>(stage)]; }
  bool Playable(int stage) const;

  void Start(int stage);
  void CheckRules(int stage);

 protected:
  void done(int result) override;

 private:
  Session& session_;
  Dialogs& dialogs_;
  StageRulesViewer showRules_;
  // The player's own rules and local yaku, put back unless a stage starts.
  RuleSet savedRules_;
  std::array<bool, kStageCount + 1> cleared_{};
  std::array<QGroupBox*, kStageCount + 1> frames_{};
  std::array<QLabel*, kStageCount + 1> conditions_{};
  std::array<QPushButton*, kStageCount + 1> startButtons_{};
  std::array<QPushButton*, kStageCount + 1> ruleButtons_{};
};

// Opens the window modally when the progress can be read; the stage
// started (session.mode.stageNumber), 0 when none was.
int RunStageWindow(Session& session, Dialogs& dialogs, StageRulesViewer showRules, QWidget* parent);

}  // namespace mj::ui
