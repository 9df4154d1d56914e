#pragma once
// The engine keeps text as UTF-8 std::string; Qt as QString.
#include <QString>
#include <string>
#include <string_view>

namespace mj::ui {

inline QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string FromQt(const QString& text) { return text.toStdString(); }

}  // namespace mj::ui
