#pragma once
// Form6, the records: every player's lifelong figures, the rating gauge and
// the yaku won, with renaming, resetting and deleting. Closing reads the
// four seated players again, so a change shows in the next game.
#include <QDialog>

#include <array>
#include <vector>

#include "common/dialogs.h"
#include "store/record_figures.h"
#include "ui/session.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace mj::ui {

class RatingGauge;

class RecordsWindow final : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kShownRows = 13;  // two slots a row

  RecordsWindow(Session& session, Dialogs& dialogs, QWidget* parent = nullptr);

  // Reads the list and selects the current player. A failed read shows its
  // message and returns false: the window is then not to be shown.
  bool LoadEntries();
  // The whole window: loads, shows it modally, reads the players again.
  static void ShowRecords(Session& session, Dialogs& dialogs, QWidget* parent = nullptr);

  void done(int result) override;

 private:
  void ShowEntry(int index);
  void ShowSlots();
  const store::PlayerRecord* Selected() const;
  // Runs a maintenance operation on its outcome: reload, or close.
  template <class Operation>
  void Maintain(Operation operation, bool keepSelection);
  void ReadPlayersAgain();

  Session& session_;
  Dialogs& dialogs_;
  std::vector<store::PlayerRecord> entries_;
  bool rulesChanged_ = false;
  bool closing_ = false;

  QComboBox* names_;
  QLabel* kind_;
  std::array<QLabel*, 4> places_{};
  QLabel* averagePlace_;
  std::array<QLabel*, 9> basics_{};
  QLabel* rating_;
  RatingGauge* gauge_;
  QGroupBox* yakuFrame_;
  std::array<QLabel*, 2 * kShownRows> slotNames_{}, slotCounts_{};
  QScrollBar* scroll_;
  QPushButton* delete_;
};

}  // namespace mj::ui
