#pragma once
// セーブ and ロード of the rules screen: asking for a rule file's name,
// writing or reading it, and every message on the way.
#include <QString>

#include <memory>
#include <string_view>

#include "common/dialogs.h"
#include "rules/rule_set.h"

class QFileDialog;
class QWidget;

namespace mj::ui {

constexpr std::string_view kWrongFileKindText = "ファイル形式が違います";
constexpr std::string_view kFileNotFoundText = "ファイルが見つかりません";
constexpr std::string_view kSavedText = "保存しました";
constexpr std::string_view kLoadedText = "読み込みました";
constexpr std::string_view kOverwriteQuestion = "このファイルは既に存在します、上書きしますか？";
constexpr std::string_view kOverwriteTitle = "上書き確認";
constexpr std::string_view kAccessDeniedText = "このファイルへのアクセスは拒否されました";
constexpr std::string_view kReadOnlyRuleFileText = "読み取り専用ファイルは編集できません";
constexpr std::string_view kRuleReadFailedText = "ルール情報の取得に失敗しました";
constexpr std::string_view kRuleFileCreateFailedText = "ルールファイルの生成に失敗しました";
constexpr std::string_view kNotARuleFileText = "このファイルはつばきやルールファイルではありません";
constexpr std::string_view kNotOwnedSuffix = "は入手してない為変更できませんでした";

// Where the names come from: the file dialogs, or a test's answers.
class RuleFileChooser {
 public:
  virtual ~RuleFileChooser() = default;
  // The name chosen; empty when the dialog was cancelled.
  virtual QString ChooseSaveName() = 0;
  virtual QString ChooseOpenName() = 0;
};

enum class RuleFileDialogKind : std::uint8_t { Save, Open };
// "名前を付けて保存" or "ファイルを開く", over rule files, starting in folder.
std::unique_ptr<QFileDialog> MakeRuleFileDialog(RuleFileDialogKind kind, QWidget* parent, const QString& folder);

class QtRuleFileChooser final : public RuleFileChooser {
 public:
  QtRuleFileChooser(QWidget* parent, QString folder) : parent_(parent), folder_(std::move(folder)) {}
  QString ChooseSaveName() override;
  QString ChooseOpenName() override;

 private:
  QString Choose(RuleFileDialogKind kind);
  QWidget* parent_;
  QString folder_;
};

// セーブ: asks again after a name of another kind; true when the file was written.
bool SaveRulesToFile(const RuleSet& rules, RuleFileChooser& chooser, Dialogs& dialogs);
// ロード: true when a file was read, wholly or up to a rule it lacks; the
// rules screen then shows the values anew.
bool LoadRulesFromFile(RuleSet& rules, RuleFileChooser& chooser, Dialogs& dialogs);

}  // namespace mj::ui
