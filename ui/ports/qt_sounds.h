#pragma once
// The eleven sound effects (MMControl1), one player each. A sound plays only
// when the sound option is on and its file exists; playing it again
// restarts it rather than overlapping it.
#include <QObject>
#include <QSoundEffect>
#include <array>
#include <string>

#include "common/sound_files.h"
#include "engine/ports.h"

namespace mj::ui {

class QtSounds final : public QObject, public engine::Sounds {
  Q_OBJECT
 public:
  // paths[1..11]; enabled is the sound option (効果音).
  QtSounds(bool enabled, const std::array<std::string, kSoundCount + 1>& paths, QObject* parent = nullptr);
  void Play(int effect) override;
  // The sound option and the files changed during the game.
  void Configure(bool enabled, const std::array<std::string, kSoundCount + 1>& paths);
  // How many sounds were started, for those who watch the table.
  int Started() const { return started_; }

 private:
  bool enabled_;
  std::array<std::string, kSoundCount + 1> paths_;
  std::array<QSoundEffect*, kSoundCount + 1> players_{};
  int started_ = 0;
};

}  // namespace mj::ui
