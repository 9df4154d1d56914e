#pragma once
// Form14: the order of the shop's buy list, 標準 (by code) or 価格順.
// Double-click or Enter on an option closes the window; closing takes the
// choice, however the window was closed.
#include <QDialog>

class QRadioButton;

namespace mj::ui {

class SortWindow final : public QDialog {
  Q_OBJECT
 public:
  SortWindow(bool byPrice, QWidget* parent = nullptr);
  // The choice as it stands (the one taken when the window closes).
  bool ByPrice() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QRadioButton* standard_;
  QRadioButton* byPrice_;
};

// Shows the window modally; the order chosen.
bool ChooseShopOrder(bool byPrice, QWidget* parent);

}  // namespace mj::ui
