#pragma once
// The version window: the title, the version and, on request, the facts
// of this machine (the counterpart of the Windows system information tool).
#include <QDialog>
#include <QString>

#include <filesystem>
#include <functional>
#include <vector>

#include "common/dialogs.h"

namespace mj::ui {

struct SystemFact {
  QString label;
  QString value;
};

// System name and version, kernel, processor, Qt version and the data
// folder; a fact the platform does not know is left out.
std::vector<SystemFact> SystemFacts(const std::filesystem::path& dataFolder);
// "label: value" lines; empty when there is no fact at all.
QString SystemInformationText(const std::vector<SystemFact>& facts);

class VersionWindow final : public QDialog {
  Q_OBJECT
 public:
  using FactSource = std::function<std::vector<SystemFact>()>;
  // facts defaults to SystemFacts(dataFolder).
  VersionWindow(Dialogs& dialogs, const std::filesystem::path& dataFolder, QWidget* parent = nullptr,
                FactSource facts = nullptr);

  // The system-information button: the facts in a box, or
  // "現時点ではｼｽﾃﾑ情報を使用できません" when none is known.
  void ShowSystemInformation();

 private:
  Dialogs& dialogs_;
  FactSource facts_;
};

}  // namespace mj::ui
