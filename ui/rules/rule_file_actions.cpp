/*
 * Drives the rules screen's save and load. A chooser supplies a file name, and the loops here
 * reject cancelled names and names without the rule-file extension. They then call the rule-file
 * store functions and turn each outcome into a message. QtRuleFileChooser runs a QFileDialog and
 * remembers the folder of the last chosen file for the next dialog.
 */
#include "ui/rules/rule_file_actions.h"

#include <QFileDialog>
#include <QFileInfo>

#include "rules/rule_catalog.h"
#include "store/error_text.h"
#include "store/rule_file.h"
#include "ui/qt_text.h"

namespace mj::ui {
namespace {

constexpr std::string_view kRuleFileErrorTag = "(ERR34 =";
// The dialog's own way of saying "no name yet".
const QString kPatternName = QStringLiteral("*.T42");

// The comparison ignores case, so the extension written in any case counts.
bool IsRuleFileName(const QString& name) { return name.endsWith(ToQt(store::kRuleFileExtension), Qt::CaseInsensitive); }

// A name equal to the filter pattern is treated like an empty one, as a cancel.
bool Cancelled(const QString& name) { return name.isEmpty() || name == kPatternName; }

std::string RuleLabel(int code) { return std::string(RuleInfoOf(code).label); }

// Starts from the generic error text with the store's status code. It adds the not-a-rule-file
// line only when the file held no rule table or was not a database.
std::string OpenFailureText(const store::RuleFileLoad& load) {
  std::string text = store::UnexpectedErrorText(kRuleFileErrorTag, load.status.code());
  if (load.outcome == store::RuleFileLoaded::NoTable || load.outcome == store::RuleFileLoaded::NotADatabase) {
    text += "\n" + std::string(kNotARuleFileText);
  }
  return text;
}

}  // namespace

std::unique_ptr<QFileDialog> MakeRuleFileDialog(RuleFileDialogKind kind, QWidget* parent, const QString& folder) {
  const bool save = kind == RuleFileDialogKind::Save;
  auto dialog = std::make_unique<QFileDialog>(parent, save ? QStringLiteral("名前を付けて保存") : QStringLiteral("ファイルを開く"),
                                              folder, QStringLiteral("つばきやルールファイル(*.T42)"));
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Any name comes back, even of a file that is not there: the rules screen
  // answers that with its own message and asks again.
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setDefaultSuffix(ToQt(store::kRuleFileExtension));
  // The rules screen asks about an existing file itself.
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  return dialog;
}

QString QtRuleFileChooser::Choose(RuleFileDialogKind kind) {
  const std::unique_ptr<QFileDialog> dialog = MakeRuleFileDialog(kind, parent_, folder_);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
  const QString name = dialog->selectedFiles().constFirst();
  // Remembering the chosen file's folder makes the next dialog, save or open, start there.
  folder_ = QFileInfo(name).absolutePath();
  return name;
}

QString QtRuleFileChooser::ChooseSaveName() { return Choose(RuleFileDialogKind::Save); }
QString QtRuleFileChooser::ChooseOpenName() { return Choose(RuleFileDialogKind::Open); }

bool SaveRulesToFile(const RuleSet& rules, RuleFileChooser& chooser, Dialogs& dialogs) {
  for (;;) {
    const QString name = chooser.ChooseSaveName();
    if (Cancelled(name)) return false;
    if (!IsRuleFileName(name)) {
      dialogs.ShowError(kWrongFileKindText);
      continue;
    }
    const std::string path = FromQt(name);
    // The first attempt passes false, so an existing file is reported as Exists instead of being
    // replaced; only after a Yes is it written again with true.
    store::RuleFileSave save = store::SaveRuleFile(path, rules, false);
    if (save.outcome == store::RuleFileSaved::Exists) {
      // Answering No ends the save without asking for another name.
      if (!dialogs.AskYesNo(kOverwriteQuestion, kOverwriteTitle)) return false;
      save = store::SaveRuleFile(path, rules, true);
    }
    switch (save.outcome) {
      case store::RuleFileSaved::Saved: dialogs.ShowInfo(kSavedText); return true;
      case store::RuleFileSaved::ReadOnly: dialogs.ShowError(kAccessDeniedText); return false;
      default: dialogs.ShowError(kRuleFileCreateFailedText); return false;
    }
  }
}

bool LoadRulesFromFile(RuleSet& rules, RuleFileChooser& chooser, Dialogs& dialogs) {
  for (;;) {
    const QString name = chooser.ChooseOpenName();
    if (Cancelled(name)) return false;
    if (!IsRuleFileName(name)) {
      dialogs.ShowError(kWrongFileKindText);
      continue;
    }
    // A missing file is reported and the loop asks again, unlike a read-only one below, which ends
    // the load.
    if (!QFileInfo(name).isFile()) {
      dialogs.ShowError(kFileNotFoundText);
      continue;
    }
    const std::string path = FromQt(name);
    if (store::IsReadOnlyFile(path)) {
      dialogs.ShowError(kReadOnlyRuleFileText);
      return false;
    }
    const store::RuleFileLoad load = store::LoadRuleFile(path, rules);
    // Each rule that the file set but the player does not own gets its own message before the
    // outcome's message.
    for (int code : load.refused) dialogs.ShowInfo(RuleLabel(code) + std::string(kNotOwnedSuffix));
    switch (load.outcome) {
      case store::RuleFileLoaded::Loaded: dialogs.ShowInfo(kLoadedText); return true;
      // MissingRow and BadValue still return true because the rules before the stop were taken
      // over, so the screen must redraw them.
      case store::RuleFileLoaded::MissingRow: dialogs.ShowError(kRuleReadFailedText); return true;
      case store::RuleFileLoaded::BadValue:
        dialogs.ShowError(std::string(kRuleReadFailedText) + "\n（" + RuleLabel(load.stoppedAt) +
                          "の値が選択肢にありません）");
        return true;
      default: dialogs.ShowError(OpenFailureText(load)); return false;
    }
  }
}

}  // namespace mj::ui
