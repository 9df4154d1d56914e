#pragma once
// The program's Japanese font, named explicitly: the fallback Qt picks
// otherwise differs from machine to machine.
#include <QFont>
#include <QStringList>

namespace mj::ui {

inline QStringList JapaneseFontFamilies() {
  return {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic")};
}

inline QFont JapaneseFont(int pointSize = 10) {
  QFont font;
  font.setFamilies(JapaneseFontFamilies());
  font.setPointSize(pointSize);
  return font;
}

}  // namespace mj::ui
