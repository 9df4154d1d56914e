/*
 * Saves a grabbed picture as a BMP in the given folder, named by the clock's stamp, after copying
 * it to the clipboard. It returns the path it wrote, or nothing if any step failed.
 */
#include "ui/results/screenshot.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSaveFile>

#include <string>
#include <system_error>

#include "ui/qt_text.h"

namespace mj::ui {

std::filesystem::path FreeScreenshotPath(const std::filesystem::path& folder, const LocalDateTime& when) {
  const std::string stamp = FormatStampName(when);
  std::filesystem::path path = folder / (stamp + ".bmp");
  std::error_code ec;
  // Tries stamp.bmp, then stamp_2.bmp, stamp_3.bmp and so on until a name is free. An error while
  // checking existence counts as free.
  for (int n = 2; std::filesystem::exists(path, ec); ++n) {
    path = folder / (stamp + "_" + std::to_string(n) + ".bmp");
  }
  return path;
}

std::optional<std::filesystem::path> SaveScreenshot(const QPixmap& picture, const std::filesystem::path& folder,
                                                    Clock& clock) {
  if (picture.isNull()) return std::nullopt;
  // The clipboard is set before the file is written, so it keeps the picture even when saving
  // fails.
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setPixmap(picture);
  const std::filesystem::path path = FreeScreenshotPath(folder, clock.Now());
  // Written beside the target and renamed into place once complete.
  QSaveFile file(ToQt(path.string()));
  if (!file.open(QIODevice::WriteOnly)) return std::nullopt;
  if (!picture.toImage().save(&file, "BMP")) {
    // Cancelling discards the partly written file, so a failed encode leaves nothing at the target
    // path.
    file.cancelWriting();
    return std::nullopt;
  }
  if (!file.commit()) return std::nullopt;
  return path;
}

}  // namespace mj::ui
