#pragma once
// Form8, the sound settings: the file each of the eleven effects plays,
// chosen in the open dialog, tried with the play button, cleared for no
// sound. Closing asks whether to keep what changed.
#include <QDialog>

#include <array>

#include "common/sound_files.h"
#include "ui/options/settings_context.h"

class QLineEdit;

namespace mj::ui {

class SoundWindow final : public QDialog {
  Q_OBJECT
 public:
  explicit SoundWindow(SettingsContext context, QWidget* parent = nullptr);

  // Shows the window modally until it is closed.
  static void Edit(SettingsContext context, QWidget* parent = nullptr);

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* Box(int k) const { return boxes_[static_cast<std::size_t>(k)]; }
  void Browse(int k);
  void TryPlay(int k);
  void SetDefaults();
  bool Changed() const;

  SettingsContext context_;
  std::array<QLineEdit*, kSoundCount> boxes_{};  // INPUT_TXT 0-10: sounds 1-11
  bool closing_ = false;
};

}  // namespace mj::ui
