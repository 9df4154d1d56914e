#pragma once
// Screenshots of the table: a bitmap named by the moment it was taken.
#include <QPixmap>
#include <QString>

#include <filesystem>
#include <optional>

#include "common/clock.h"

namespace mj::ui {

// "<folder>/yymmddhhmmss.bmp"; when that file is already there (a second
// shot within the same second), "yymmddhhmmss_2.bmp", "_3" … so no shot
// replaces another.
std::filesystem::path FreeScreenshotPath(const std::filesystem::path& folder, const LocalDateTime& when);

// Puts the picture on the clipboard and saves it in folder; the path of the
// file written, or nullopt when it could not be written (nothing is left
// half-written).
std::optional<std::filesystem::path> SaveScreenshot(const QPixmap& picture, const std::filesystem::path& folder,
                                                    Clock& clock);

}  // namespace mj::ui
