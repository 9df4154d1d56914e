#pragma once
// Form11: the player at this machine picks a name from the list of human
// players or types a new one, which creates the player.
#include <QDialog>

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/dialogs.h"
#include "store/data_store.h"

class QComboBox;
class QPushButton;

namespace mj::ui {

class NameWindow final : public QDialog {
  Q_OBJECT
 public:
  // loginName is the one entry offered while there is no human player yet;
  // new players get their default paths in dataFolder.
  NameWindow(store::DataStore& store, Dialogs& dialogs, std::filesystem::path dataFolder, std::string loginName,
             QWidget* parent = nullptr);

  // Fills the list. A failed read shows its error and returns false: the
  // window is then not to be shown.
  bool LoadNames();
  // The chosen player's code; 0 until one is chosen, and after the window
  // was closed by its frame.
  std::int16_t humanUserCode() const { return humanUserCode_; }

  // The whole window: loads the list, shows it modally, returns humanUserCode().
  static std::int16_t Choose(store::DataStore& store, Dialogs& dialogs, const std::filesystem::path& dataFolder,
                             QWidget* parent = nullptr);

 private:
  void Start();
  void Fail(const std::string& text);

  store::DataStore& store_;
  Dialogs& dialogs_;
  std::filesystem::path dataFolder_;
  std::string loginName_;
  std::int16_t humanUserCode_ = 0;
  QComboBox* names_;
  QPushButton* start_;
};

}  // namespace mj::ui
