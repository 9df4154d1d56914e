#pragma once
// Form9: 立直 or オープン立直, asked when open riichi is in force.
#include <QDialog>

class QRadioButton;

namespace mj::ui {

class RiichiKindWindow final : public QDialog {
  Q_OBJECT
 public:
  explicit RiichiKindWindow(QWidget* parent = nullptr);
  bool OpenChosen() const;
  // Shows the window modally; true when オープン立直 was chosen.
  static bool Ask(QWidget* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QRadioButton* normal_;
  QRadioButton* open_;
};

}  // namespace mj::ui
