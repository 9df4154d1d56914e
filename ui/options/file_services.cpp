/*
 * Implements the desktop services with Qt: a modal file dialog, the desktop's handler for a local
 * file URL, and one sound effect object reused for every sound.
 */
#include "ui/options/file_services.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QSoundEffect>
#include <QUrl>

namespace mj::ui {

QtFileServices::QtFileServices() : player_(std::make_unique<QSoundEffect>()) {}
QtFileServices::~QtFileServices() = default;

std::optional<QString> QtFileServices::ChooseFile(QWidget* parent, const FileQuestion& question) {
  QFileDialog dialog(parent, question.title);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(question.filter);
  dialog.setDefaultSuffix(question.defaultSuffix);
  if (!question.fileName.isEmpty()) dialog.selectFile(question.fileName);
  // Cancel, or an accepted dialog with no file, both give nullopt; otherwise the first selected
  // path is returned.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

bool QtFileServices::OpenDocument(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

void QtFileServices::PlaySound(const QString& path) {
  // Stopping first makes a new sound replace the one playing.
  player_->stop();
  player_->setSource(QUrl::fromLocalFile(path));
  player_->play();
}

}  // namespace mj::ui
