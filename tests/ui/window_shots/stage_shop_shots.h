#pragma once
// The stage window and the rule shop with sample progress and wins, on a
// copy of the data file so the shipped one is only read.
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

namespace mj::ui::shots {

using SaveShot = std::function<bool(QWidget&, const QString& name)>;

bool SaveStageAndShopWindows(const std::string& dataFile, const SaveShot& save);

}  // namespace mj::ui::shots
