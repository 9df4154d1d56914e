#pragma once
// Form3, the rules screen: the 58 rules with their current values. It is
// opened in one of three forms, each by its own function below:
//   - from the main menu's ルール設定: the player changes the rules he owns,
//     resets them, keeps rule sets in files, and the changes are stored on
//     closing;
//   - from the table's ﾙｰﾙ確認 during a game: read-only;
//   - from the stage window's ルール確認: the stage's rules, read-only.
// Every form opens the local yaku window (Form4), editable in the first only.
#include <QDialog>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "common/dialogs.h"
#include "rules/rule_set.h"
#include "store/data_store.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace mj::ui {

class RuleFileChooser;
struct Session;

// The main menu's form: re-reads the rules from the data file (a failure is
// shown with ERR33 and the screen does not open), edits session.rules and
// offers to store the changes on closing.
void OpenRulesFromMenu(Session& session, Dialogs& dialogs, QWidget* parent);
// The table's form: the game's rules after "ゲーム開始後にルール変更はできません".
void OpenRulesFromTable(const RuleSet& rules, std::int32_t experience, Dialogs& dialogs, QWidget* parent);
// The stage window's form: the stage's preset rules, captioned with the stage.
void OpenRulesForStage(const RuleSet& rules, int stageNumber, std::int32_t experience, Dialogs& dialogs,
                       QWidget* parent);

enum class RulesScreenForm : std::uint8_t { MainMenu, Table, Stage };

constexpr std::string_view kRulesLockedText = "ゲーム開始後にルール変更はできません";
constexpr std::string_view kOrangeNoteText =
    "※注意：オレンジ部分のルールを有効にした場合、役の和了回数以外の成績は更新されません";
// The orange rules: on, they keep every statistic but the yaku counts still.
constexpr std::array<int, 3> kOrangeRules = {56, 57, 58};

struct RulesScreenContext {
  RulesScreenForm form = RulesScreenForm::Table;
  int stageNumber = 0;              // the stage form's caption
  std::int32_t experience = 0;      // the player's: "COMPLETE!!" and the local yaku unlocked
  store::DataStore* store = nullptr;  // the main menu's form reads and stores the rules here
  std::filesystem::path ruleFileFolder;  // where the rule file dialogs start
};

class RulesWindow final : public QDialog {
  Q_OBJECT
 public:
  // rules is what the screen shows; only the main menu's form changes it.
  RulesWindow(RuleSet& rules, RulesScreenContext context, Dialogs& dialogs, QWidget* parent = nullptr);
  ~RulesWindow() override;

  // Where セーブ and ロード get their names; the file dialogs by default.
  void SetFileChooser(std::unique_ptr<RuleFileChooser> chooser);

  // The opening steps: the main menu's form reads the rules (false, after
  // its message, when the data file cannot be read), the table's form says
  // why nothing can change; then every list shows its rule. Call before exec().
  bool Prepare();
  bool IsEditable() const { return context_.form == RulesScreenForm::MainMenu && context_.stageNumber == 0; }
  const RulesScreenContext& context() const { return context_; }
  RuleSet& rules() { return rules_; }
  Dialogs& dialogs() { return dialogs_; }

  // 標準設定: every rule to its default, every local yaku off.
  void ResetToDefaults();
  // ローカル役: the local yaku window, modally.
  void OpenLocalYaku();
  // セーブ and ロード: the current values into a rule file, or from one.
  void SaveToFile();
  void LoadFromFile();
  // Every list, its colour and the count label from the rules.
  void ShowRules();

  // "07/58", or "COMPLETE!!" with every rule owned and 4000 experience.
  static QString CountText(const RuleSet& rules, std::int32_t experience);

  void done(int result) override;

 private:
  void Choose(int code, int position);
  QWidget* BuildRules();

  RuleSet& rules_;
  RulesScreenContext context_;
  Dialogs& dialogs_;
  RuleSet atOpen_;
  bool closed_ = false;
  std::unique_ptr<RuleFileChooser> chooser_;
  std::array<QComboBox*, kRuleCount + 1> lists_{};
  QLabel* count_ = nullptr;
};

}  // namespace mj::ui
