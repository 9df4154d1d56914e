/*
 * Implements the Dialogs port with Qt's standard message boxes and input box, each modal to
 * parent_. The one-argument forms use a fixed title. parent_ is a QPointer, so if the parent
 * window is destroyed the boxes open with no parent rather than a dangling one.
 */
#include "ui/ports/qt_dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

#include "ui/dialogs/riichi_kind_window.h"
#include "ui/qt_text.h"

namespace mj::ui {

void QtDialogs::ShowError(std::string_view text) {
  QMessageBox::warning(parent_, QStringLiteral("エラー"), ToQt(text));
}

void QtDialogs::ShowError(std::string_view text, std::string_view title) {
  QMessageBox::warning(parent_, ToQt(title), ToQt(text));
}

void QtDialogs::ShowInfo(std::string_view text) {
  QMessageBox::information(parent_, QStringLiteral("情報"), ToQt(text));
}

void QtDialogs::ShowInfo(std::string_view text, std::string_view title) {
  QMessageBox::information(parent_, ToQt(title), ToQt(text));
}

bool QtDialogs::AskYesNo(std::string_view text) {
  return QMessageBox::question(parent_, QStringLiteral("確認"), ToQt(text), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

bool QtDialogs::AskYesNo(std::string_view text, std::string_view title) {
  return QMessageBox::question(parent_, ToQt(title), ToQt(text), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

bool QtDialogs::AskOpenRiichi() { return RiichiKindWindow::Ask(parent_); }

std::optional<std::string> QtDialogs::AskText(std::string_view prompt, std::string_view title,
                                              std::string_view preset) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(parent_, ToQt(title), ToQt(prompt), QLineEdit::Normal, ToQt(preset), &ok);
  // Cancel gives nullopt. An accepted empty text gives an empty string instead.
  if (!ok) return std::nullopt;
  return FromQt(text);
}

}  // namespace mj::ui
