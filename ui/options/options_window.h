#pragma once
// Form5, the options: discard speed, sound and game record on or off, the
// record file and the wallpaper. The three switches change the run's
// settings at once; closing asks whether to keep what changed and either
// stores it for the player or puts the old values back.
#include <QDialog>

#include <array>

#include "ui/options/settings_context.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mj::ui {

class PicturePreview;

class OptionsWindow final : public QDialog {
  Q_OBJECT
 public:
  explicit OptionsWindow(SettingsContext context, QWidget* parent = nullptr);

  // Shows the window modally until it is closed.
  static void Edit(SettingsContext context, QWidget* parent = nullptr);

  void done(int result) override;

 private:
  QButtonGroup* AddChoices(int code, const QString& title, const QStringList& labels, QWidget* box);
  void BrowseRecordPath();
  void BrowseWallpaper();
  void RefreshPreview();
  bool Changed() const;
  bool Save();

  SettingsContext context_;
  PlayerSettings kept_;  // as the window opened
  std::array<QButtonGroup*, 4> choices_{};  // [1..3]
  QLineEdit* recordPath_;
  QLineEdit* wallpaperPath_;
  PicturePreview* preview_;
  bool closing_ = false;
};

}  // namespace mj::ui
