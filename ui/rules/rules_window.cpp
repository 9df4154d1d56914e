/*
 * Builds the rules screen and the three functions that open it. Run creates the window and calls
 * Prepare, which may read the rules from the store and records atOpen_; only then is the window
 * shown modally. On closing, done stores the changes against atOpen_ once. BuildRules places a
 * label and a combo box for each rule code in a grid. ShowRules brings every list back in line
 * with rules_ after reads, loads and resets. Only the main-menu form with stage number 0 edits;
 * the table and stage forms work on a copy of the rules.
 */
#include "ui/rules/rules_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "rules/rule_catalog.h"
#include "store/error_text.h"
#include "store/rule_table_source.h"
#include "ui/control_names.h"
#include "ui/japanese_font.h"
#include "ui/ports/qt_dialogs.h"
#include "ui/program_title.h"
#include "ui/qt_text.h"
#include "ui/rules/local_yaku_window.h"
#include "ui/rules/rule_changes.h"
#include "ui/rules/rule_file_actions.h"
#include "ui/session.h"

namespace mj::ui {
namespace {

constexpr std::string_view kDataFileErrorTag = "(ERR33 =";
constexpr int kRowsPerColumn = 20;
constexpr std::int32_t kCompleteExperience = 4000;

const QColor kNotOwnedColour(192, 192, 192);
const QColor kOrangeColour(255, 176, 96);

bool IsOrange(int code) { return std::find(kOrangeRules.begin(), kOrangeRules.end(), code) != kOrangeRules.end(); }

QString Caption(const RulesScreenContext& context) {
  if (context.form == RulesScreenForm::Stage) {
    return ProgramTitle() + QStringLiteral(" STAGE ") + QString::number(context.stageNumber) +
           QStringLiteral(" ルール確認");
  }
  return ProgramTitle() + QStringLiteral(" ルール設定画面");
}

QPushButton* Button(QWidget* parent, const QString& caption, const QString& name) {
  auto* b = new QPushButton(caption, parent);
  NameControl(b, name);
  b->setMinimumSize(110, 32);
  return b;
}

void Run(RuleSet& rules, const RulesScreenContext& context, Dialogs& dialogs, QWidget* parent) {
  RulesWindow window(rules, context, dialogs, parent);
  // A failed Prepare has already shown its message, so the window is dropped without being shown.
  if (!window.Prepare()) return;
  // While the screen is open its boxes stand over it, not over the window behind.
  auto* boxes = dynamic_cast<QtDialogs*>(&dialogs);
  QWidget* before = boxes != nullptr ? boxes->Parent() : nullptr;
  if (boxes != nullptr) boxes->SetParent(&window);
  window.exec();
  // The previous parent is restored after exec returns, so later message boxes stand over the
  // window behind again.
  if (boxes != nullptr) boxes->SetParent(before);
}

}  // namespace

void OpenRulesFromMenu(Session& session, Dialogs& dialogs, QWidget* parent) {
  RulesScreenContext context;
  context.form = RulesScreenForm::MainMenu;
  context.experience = session.players[1].experience;
  context.store = session.store.get();
  context.ruleFileFolder = session.dataFolder;
  Run(session.rules, context, dialogs, parent);
}

void OpenRulesFromTable(const RuleSet& rules, std::int32_t experience, Dialogs& dialogs, QWidget* parent) {
  // The table form works on a local copy, so nothing in the screen can reach the caller's rules.
  RuleSet shown = rules;
  RulesScreenContext context;
  context.form = RulesScreenForm::Table;
  context.experience = experience;
  Run(shown, context, dialogs, parent);
}

void OpenRulesForStage(const RuleSet& rules, int stageNumber, std::int32_t experience, Dialogs& dialogs,
                       QWidget* parent) {
  RuleSet shown = rules;
  RulesScreenContext context;
  context.form = RulesScreenForm::Stage;
  context.stageNumber = stageNumber;
  context.experience = experience;
  Run(shown, context, dialogs, parent);
}

RulesWindow::RulesWindow(RuleSet& rules, RulesScreenContext context, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), rules_(rules), context_(std::move(context)), dialogs_(dialogs), atOpen_(rules) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(Caption(context_));
  setFont(JapaneseFont(13));

  count_ = new QLabel(this);
  NameControl(count_, QStringLiteral("lblCount"));
  count_->setFont(JapaneseFont(18, QFont::Bold));
  auto* note = new QLabel(ToQt(kOrangeNoteText), this);
  NameControl(note, QStringLiteral("lblNote"));
  note->setWordWrap(true);
  note->setStyleSheet(QStringLiteral("color: #b03000;"));

  QPushButton* ok = Button(this, QStringLiteral("ＯＫ"), QStringLiteral("cmdOK"));
  ok->setDefault(true);
  QPushButton* defaults = Button(this, QStringLiteral("標準設定"), QStringLiteral("cmdDefault"));
  QPushButton* local = Button(this, QStringLiteral("ローカル役"), QStringLiteral("cmdLocal"));
  QPushButton* save = Button(this, QStringLiteral("セーブ"), QStringLiteral("cmdSave"));
  QPushButton* load = Button(this, QStringLiteral("ロード"), QStringLiteral("cmdLoad"));
  // Only the editable form shows 標準設定, セーブ and ロード; ローカル役 is shown in every form.
  for (QPushButton* b : {defaults, save, load}) b->setVisible(IsEditable());
  connect(save, &QPushButton::clicked, this, &RulesWindow::SaveToFile);
  connect(load, &QPushButton::clicked, this, &RulesWindow::LoadFromFile);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(defaults, &QPushButton::clicked, this, &RulesWindow::ResetToDefaults);
  connect(local, &QPushButton::clicked, this, &RulesWindow::OpenLocalYaku);

  auto* top = new QHBoxLayout;
  top->addWidget(note, 1);
  top->addSpacing(20);
  top->addWidget(count_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(defaults);
  buttons->addWidget(local);
  buttons->addSpacing(24);
  buttons->addWidget(save);
  buttons->addWidget(load);
  buttons->addStretch();
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->addLayout(top);
  layout->addWidget(BuildRules(), 1);
  layout->addLayout(buttons);
  // The default chooser starts its dialogs in the context's rule file folder, which only the
  // main-menu form fills in.
  chooser_ = std::make_unique<QtRuleFileChooser>(this, ToQt(context_.ruleFileFolder.string()));
}

RulesWindow::~RulesWindow() = default;

void RulesWindow::SetFileChooser(std::unique_ptr<RuleFileChooser> chooser) { chooser_ = std::move(chooser); }

void RulesWindow::SaveToFile() {
  // SaveToFile and LoadFromFile check IsEditable themselves as well as relying on the hidden
  // buttons.
  if (IsEditable()) SaveRulesToFile(rules_, *chooser_, dialogs_);
}

void RulesWindow::LoadFromFile() {
  if (!IsEditable()) return;
  // A load that stopped part way has taken over the rules before the stop:
  // the lists show them too.
  if (LoadRulesFromFile(rules_, *chooser_, dialogs_)) ShowRules();
}

QWidget* RulesWindow::BuildRules() {
  auto* panel = new QWidget(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 6, 0, 6);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(3);
  for (int code = 1; code <= kRuleCount; ++code) {
    const RuleInfo& info = RuleInfoOf(code);
    auto* label = new QLabel(ToQt(info.label), panel);
    NameControl(label, QStringLiteral("lblRule"), code);
    label->setContentsMargins(4, 0, 4, 0);
    if (IsOrange(code)) {
      label->setAutoFillBackground(true);
      QPalette p = label->palette();
      p.setColor(QPalette::Window, kOrangeColour);
      label->setPalette(p);
    }
    auto* list = new QComboBox(panel);
    NameControl(list, QStringLiteral("cmbRule"), code);
    for (std::string_view choice : info.choices) list->addItem(ToQt(choice));
    list->setMinimumWidth(170);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(list, &QComboBox::activated, this, [this, code](int position) { Choose(code, position); });
    lists_[static_cast<std::size_t>(code)] = list;

    // Rules run down columns of 20, each rule column taking three grid columns (label, list, gap):
    // code 21 goes to row 0 of grid column 3.
    const int row = (code - 1) % kRowsPerColumn;
    const int column = (code - 1) / kRowsPerColumn * 3;
    grid->addWidget(label, row, column);
    grid->addWidget(list, row, column + 1);
    // The third column of each triple is a spacer, given a minimum width before every rule column
    // but the first.
    if (column > 0) grid->setColumnMinimumWidth(column - 1, 18);
  }
  return panel;
}

bool RulesWindow::Prepare() {
  if (IsEditable() && context_.store != nullptr) {
    store::RuleTableSource source(*context_.store);
    // LoadRules replaces rules_ from the data file's rule table; a failed status keeps the screen
    // from opening.
    const Result<bool> read = LoadRules(source, rules_);
    if (!read.ok()) {
      dialogs_.ShowError(store::UnexpectedErrorText(kDataFileErrorTag, read.status().code()));
      // closed_ marks the window as finished, which done checks before storing anything.
      closed_ = true;
      return false;
    }
  } else if (context_.form == RulesScreenForm::Table) {
    dialogs_.ShowInfo(kRulesLockedText);
  }
  ShowRules();
  // The snapshot is taken after the read, so only edits made in the screen count as changes on
  // closing.
  atOpen_ = rules_;
  return true;
}

void RulesWindow::ShowRules() {
  for (int code = 1; code <= kRuleCount; ++code) {
    QComboBox* list = lists_[static_cast<std::size_t>(code)];
    const QSignalBlocker quiet(list);
    // The list position is the rule's value: value 2 selects the third choice.
    list->setCurrentIndex(rules_[code]);
    QPalette p = list->palette();
    const bool owned = rules_.ruleOwned[static_cast<std::size_t>(code)];
    const QColor background = owned ? palette().color(QPalette::Base) : kNotOwnedColour;
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Button, owned ? palette().color(QPalette::Button) : kNotOwnedColour);
    list->setPalette(p);
    list->setProperty("owned", owned);
  }
  count_->setText(CountText(rules_, context_.experience));
}

QString RulesWindow::CountText(const RuleSet& rules, std::int32_t experience) {
  int owned = 0;
  for (int code = 1; code <= kRuleCount; ++code) owned += rules.ruleOwned[static_cast<std::size_t>(code)] ? 1 : 0;
  if (owned == kRuleCount && experience >= kCompleteExperience) return QStringLiteral("COMPLETE!!");
  // Counts the owned rules; fewer than 10 owned get a leading zero, and the total is kRuleCount.
  return QStringLiteral("%1/%2").arg(owned, 2, 10, QLatin1Char('0')).arg(kRuleCount);
}

void RulesWindow::Choose(int code, int position) {
  // A choice is kept only when the form edits and the rule is owned. Otherwise the list is put
  // back to the stored value with signals blocked.
  if (IsEditable() && rules_.ruleOwned[static_cast<std::size_t>(code)]) {
    rules_.value[static_cast<std::size_t>(code)] = static_cast<std::int16_t>(position);
    return;
  }
  QComboBox* list = lists_[static_cast<std::size_t>(code)];
  const QSignalBlocker quiet(list);
  list->setCurrentIndex(rules_[code]);
}

void RulesWindow::ResetToDefaults() {
  if (!IsEditable()) return;
  // SetRuleDefaults changes rules_ underneath the lists, so ShowRules puts them back in step.
  SetRuleDefaults(rules_, -1);
  ShowRules();
}

void RulesWindow::OpenLocalYaku() {
  // The local yaku window edits rules_ directly, so in the editable form its changes are among
  // those done compares with atOpen_.
  LocalYakuWindow window(rules_, context_.experience, IsEditable(), this);
  window.exec();
}

void RulesWindow::done(int result) {
  // closed_ makes the store step run only once even if done is reached again. The store step can
  // ask its question and write before the dialog actually closes.
  if (!closed_) {
    closed_ = true;
    if (IsEditable() && context_.store != nullptr) StoreRuleChanges(atOpen_, rules_, dialogs_, *context_.store);
  }
  QDialog::done(result);
}

}  // namespace mj::ui
