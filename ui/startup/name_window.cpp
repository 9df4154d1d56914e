/*
 * Builds the Form11 dialog, with a prompt, an editable list of names and a start button, and turns
 * the chosen or typed name into a human player's code. Choose creates the window with the login
 * name, fills the list through LoadNames, runs it modally and returns humanUserCode_. Start trims
 * and checks the name, then does one of three things: reuses an existing human player, refuses a
 * CPU player of the same name, or creates a player under the next free human code. Each failed
 * read or write goes through Fail, which shows the message, clears the code and rejects the
 * dialog.
 */
#include "ui/startup/name_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/error_text.h"
#include "store/new_player.h"
#include "store/player_lookup.h"
#include "store/player_name.h"
#include "store/row_types.h"
#include "ui/control_names.h"
#include "ui/japanese_font.h"
#include "ui/program_title.h"
#include "ui/qt_text.h"
#include "ui/startup/login_name.h"

namespace mj::ui {

NameWindow::NameWindow(store::DataStore& store, Dialogs& dialogs, std::filesystem::path dataFolder,
                       std::string loginName, QWidget* parent)
    : QDialog(parent), store_(store), dialogs_(dialogs), dataFolder_(std::move(dataFolder)),
      loginName_(std::move(loginName)) {
  setObjectName(QStringLiteral("Form11"));
  setWindowTitle(ProgramTitle());
  setFont(JapaneseFont(16));

  auto* prompt = new QLabel(QStringLiteral("名前を選択して下さい"), this);
  NameControl(prompt, QStringLiteral("Label1"));
  names_ = new QComboBox(this);
  NameControl(names_, QStringLiteral("Combo1"));
  names_->setEditable(true);
  // A typed name is not added to the list; Start reads currentText, so typed text still counts as
  // the choice.
  names_->setInsertPolicy(QComboBox::NoInsert);
  names_->setMinimumWidth(260);
  names_->setMinimumHeight(34);
  start_ = new QPushButton(QStringLiteral("開    始"), this);
  NameControl(start_, QStringLiteral("Command1"));
  start_->setDefault(true);
  start_->setMinimumSize(120, 36);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(28, 24, 28, 22);
  layout->setSpacing(14);
  layout->addWidget(prompt);
  layout->addWidget(names_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(start_);
  layout->addLayout(buttons);
  // The height comes from the layout, and the width is at least 360 pixels.
  setFixedSize(sizeHint().expandedTo(QSize(360, 0)));

  connect(start_, &QPushButton::clicked, this, &NameWindow::Start);
}

bool NameWindow::LoadNames() {
  names_->clear();
  Result<std::vector<store::UserRow>> humans = store_.LoadUsers(false);
  if (!humans.ok()) {
    dialogs_.ShowError(store::UnexpectedErrorText("(ERR24 =", humans.status().code()));
    return false;
  }
  for (const store::UserRow& row : *humans) names_->addItem(ToQt(row.name));
  // With no stored player, the login name is the only entry. If it is empty, pressing start just
  // repeats the prompt.
  if (names_->count() == 0) names_->addItem(ToQt(loginName_));
  names_->setCurrentIndex(0);
  return true;
}

void NameWindow::Fail(const std::string& text) {
  dialogs_.ShowError(text);
  // With the code at 0, Choose returns 0 and the caller ends the run.
  humanUserCode_ = 0;
  reject();
}

void NameWindow::Start() {
  // The trimmed text is what gets checked, looked up and stored for a new player.
  const std::string name = store::TrimName(FromQt(names_->currentText()));
  if (name.empty()) {
    dialogs_.ShowInfo("名前を選択して下さい");
    return;
  }
  if (const store::NameProblem problem = store::CheckName(name); problem != store::NameProblem::None) {
    dialogs_.ShowInfo(store::NameProblemText(problem, name));
    return;
  }
  Result<std::optional<store::NamedUser>> found = store::FindUserByName(store_, name);
  if (!found.ok()) return Fail(store::UnexpectedErrorText("(ERR25 =", found.status().code()));
  if (found->has_value()) {
    // A CPU player holding this name blocks it; the code stays 0 and the window stays open for
    // another name.
    if ((*found)->isCpu) {
      humanUserCode_ = 0;
      dialogs_.ShowInfo("同一名のＣＰＵが存在しています");
      return;
    }
    humanUserCode_ = (*found)->code;
    accept();
    return;
  }
  Result<std::int16_t> code = store::NextHumanCode(store_);
  if (!code.ok()) return Fail(store::UnexpectedErrorText("(ERR26 =", code.status().code()));
  // Codes from kFirstCpuCode upward are the range the opponents are drawn from, so reaching it
  // means the human range is full; the window stays open.
  if (*code >= store::kFirstCpuCode) {
    dialogs_.ShowInfo("登録できる最大人数を超えました");
    return;
  }
  const store::CreatePlayerOutcome created = store::CreatePlayer(store_, *code, name, dataFolder_);
  if (!created.ok()) {
    // Two messages appear in turn: the creation's own failure text, then the user-update text
    // through Fail.
    dialogs_.ShowError(created.failureText);
    return Fail(std::string(kUserUpdateFailedText));
  }
  humanUserCode_ = *code;
  accept();
}

std::int16_t NameWindow::Choose(store::DataStore& store, Dialogs& dialogs, const std::filesystem::path& dataFolder,
                                QWidget* parent) {
  NameWindow window(store, dialogs, dataFolder, LoginName(), parent);
  // LoadNames has already shown its error, so the window is never shown.
  if (!window.LoadNames()) return 0;
  window.exec();
  // Closing by the frame rejects without setting a code, so 0 comes back.
  return window.humanUserCode();
}

}  // namespace mj::ui
