/*
 * Builds the two-option order window with the current order checked and focused, and reports
 * whichever option is checked once the modal loop ends.
 */
#include "ui/shop/sort_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/control_names.h"
#include "ui/japanese_font.h"

namespace mj::ui {

SortWindow::SortWindow(bool byPrice, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form14"));
  setWindowTitle(QStringLiteral("つばきや 並び替え"));
  setFont(JapaneseFont(16));
  standard_ = new QRadioButton(QStringLiteral("標準"), this);
  byPrice_ = new QRadioButton(QStringLiteral("価格順"), this);
  NameControl(standard_, QStringLiteral("Option1"), 0);
  NameControl(byPrice_, QStringLiteral("Option1"), 1);
  (byPrice ? byPrice_ : standard_)->setChecked(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(28, 20, 48, 20);
  layout->setSpacing(12);
  // The filter sits on both buttons, so a double-click or Enter on either one checks that option
  // and closes the window.
  for (QRadioButton* option : {standard_, byPrice_}) {
    option->installEventFilter(this);
    layout->addWidget(option);
  }
  (byPrice ? byPrice_ : standard_)->setFocus();
}

// Reads only the standard button: any state other than 標準 checked counts as price order.
bool SortWindow::ByPrice() const { return !standard_->isChecked(); }

bool SortWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* option = qobject_cast<QRadioButton*>(watched);
  if (option != nullptr && event->type() == QEvent::MouseButtonDblClick) {
    option->setChecked(true);
    accept();
    // Returning true consumes the event, so the button does not also handle the double-click.
    return true;
  }
  if (option != nullptr && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      option->setChecked(true);
      accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool ChooseShopOrder(bool byPrice, QWidget* parent) {
  SortWindow window(byPrice, parent);
  // The exec result is ignored: Escape or the close box still return whichever option is checked.
  window.exec();
  return window.ByPrice();
}

}  // namespace mj::ui
