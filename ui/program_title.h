#pragma once
// The program's name and version as its windows show them.
#include <QString>

namespace mj::ui {

inline QString ProgramTitle() { return QStringLiteral("つばきや"); }
inline QString VersionLabel() { return QStringLiteral("Ver.2.03"); }
// "つばきや Ver.2.03": the main menu's and the table's caption.
inline QString TitleWithVersion() { return ProgramTitle() + QLatin1Char(' ') + VersionLabel(); }

}  // namespace mj::ui
