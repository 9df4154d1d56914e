#pragma once
// The program's name and version as its windows show them.
#include <QString>

#include "common/version.h"

namespace mj::ui {

inline QString ProgramTitle() { return QStringLiteral("つばきや"); }
inline QString VersionLabel() { return QString::fromUtf8(kVersionLabel.data(), static_cast<qsizetype>(kVersionLabel.size())); }
// "つばきや Ver.2.03": the main menu's and the table's caption.
inline QString TitleWithVersion() { return ProgramTitle() + QLatin1Char(' ') + VersionLabel(); }

}  // namespace mj::ui
