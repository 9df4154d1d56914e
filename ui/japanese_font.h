#pragma once
// Japanese text in every window: the family is named, not left to Qt's
// fallback, which picks a different (sometimes Chinese) face on each machine.
#include <QFont>
#include <QStringList>

namespace mj::ui {

inline QFont JapaneseFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic")});
  font.setStyleHint(QFont::SansSerif);
  return font;
}

inline QFont JapaneseFont(int pixelSize, QFont::Weight weight = QFont::Normal) {
  QFont font = JapaneseFont();
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  return font;
}

}  // namespace mj::ui
