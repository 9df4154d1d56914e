/*
 * Checks on paths picked in the settings windows, and opening a file through the desktop only
 * after checking that it exists.
 */
#include "ui/options/path_checks.h"

#include <QFileInfo>


namespace mj::ui {

namespace {
constexpr qsizetype kLongestPath = 127;  // UTF-16 units: 254 bytes
}  // namespace

// Counts UTF-16 units, not characters: a path of 128 units is too long, and one of 127 passes.
bool PathTooLong(const QString& path) { return path.size() > kLongestPath; }

bool IsWavName(const QString& path) { return path.right(3).toUpper() == QStringLiteral("WAV"); }

void OpenWithDesktop(FileServices& files, Dialogs& dialogs, const QString& path) {
  if (!QFileInfo::exists(path)) {
    dialogs.ShowError("パスが見つかりません", "アクセスエラー");
    return;
  }
  if (!files.OpenDocument(path)) dialogs.ShowInfo("関連付けされたアプリケーションがありません", "実行エラー");
}

}  // namespace mj::ui
