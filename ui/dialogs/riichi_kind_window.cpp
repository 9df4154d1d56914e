/*
 * Shows a modal choice between plain and open riichi, with plain marked at the start. Ask builds
 * the window, runs it and reads back whether the open button is checked. A double click on either
 * button, or Enter, closes it with accept. Escape and the close box fall to QDialog, and the
 * choice marked last is still what Ask returns.
 */
#include "ui/dialogs/riichi_kind_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/control_names.h"

namespace mj::ui {

RiichiKindWindow::RiichiKindWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form9"));
  setWindowTitle(QStringLiteral("つばきや"));
  normal_ = new QRadioButton(QStringLiteral("立直"), this);
  open_ = new QRadioButton(QStringLiteral("オープン立直"), this);
  NameControl(normal_, QStringLiteral("Option1"), 0);
  NameControl(open_, QStringLiteral("Option1"), 1);
  normal_->setChecked(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(normal_);
  layout->addWidget(open_);
  // A double click on a choice takes it; Enter takes the marked one.
  for (QRadioButton* button : {normal_, open_}) button->installEventFilter(this);
}

bool RiichiKindWindow::OpenChosen() const { return open_->isChecked(); }

bool RiichiKindWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    // The button is marked before accept so that OpenChosen sees it; the cast holds because only
    // the two radio buttons install this filter.
    static_cast<QRadioButton*>(watched)->setChecked(true);
    accept();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void RiichiKindWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool RiichiKindWindow::Ask(QWidget* parent) {
  RiichiKindWindow window(parent);
  window.exec();
  return window.OpenChosen();
}

}  // namespace mj::ui
