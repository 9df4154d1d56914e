/*
 * Keeps its own copy of the sound option and the paths, plus one QSoundEffect per effect, indexed
 * 1-11 with slot 0 unused. Play checks the option, the effect's range and the file on every call,
 * so a file that has disappeared is skipped silently.
 */
#include "ui/ports/qt_sounds.h"

#include <QFileInfo>
#include <QUrl>

#include "ui/control_names.h"
#include "ui/qt_text.h"

namespace mj::ui {

QtSounds::QtSounds(bool enabled, const std::array<std::string, kSoundCount + 1>& paths, QObject* parent)
    : QObject(parent), enabled_(enabled), paths_(paths) {
  for (int n = 1; n <= kSoundCount; ++n) {
    auto* player = new QSoundEffect(this);
    NameControl(player, QStringLiteral("MMControl1"), n);
    players_[static_cast<std::size_t>(n)] = player;
  }
}

void QtSounds::Configure(bool enabled, const std::array<std::string, kSoundCount + 1>& paths) {
  enabled_ = enabled;
  paths_ = paths;
}

void QtSounds::Play(int effect) {
  if (!enabled_ || effect < 1 || effect > kSoundCount) return;
  const std::string& path = paths_[static_cast<std::size_t>(effect)];
  if (path.empty() || !QFileInfo(ToQt(path)).isFile()) return;
  QSoundEffect* player = players_[static_cast<std::size_t>(effect)];
  const QUrl source = QUrl::fromLocalFile(ToQt(path));
  player->stop();
  // The source is set only when it has changed, so the same file is not reloaded on each play.
  if (player->source() != source) player->setSource(source);
  player->play();
  ++started_;
}

}  // namespace mj::ui
