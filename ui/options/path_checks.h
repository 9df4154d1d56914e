#pragma once
// The checks a path chosen in the settings windows passes, and opening a
// document with the desktop's program, each with its message.
#include <QString>

#include "common/dialogs.h"
#include "ui/options/file_services.h"

namespace mj::ui {

inline constexpr const char* kNameTooLongText = "ファイル名が長すぎます";
inline constexpr const char* kFileNotFoundText = "ファイルが見つかりません";
inline constexpr const char* kWrongFormatText = "ファイル形式が違います";

// The paths are kept where a name of 255 bytes of UTF-16 is the limit.
bool PathTooLong(const QString& path);
// The last three characters read WAV, in any case.
bool IsWavName(const QString& path);

// Opens path with the program the desktop associates with it. A missing
// file: "パスが見つかりません" (アクセスエラー); no program could be started:
// "関連付けされたアプリケーションがありません" (実行エラー).
void OpenWithDesktop(FileServices& files, Dialogs& dialogs, const QString& path);

}  // namespace mj::ui
