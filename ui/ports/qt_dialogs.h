#pragma once
// The message boxes, the input box and the riichi-kind window, with Qt.
#include <QPointer>
#include <QWidget>

#include "common/dialogs.h"

namespace mj::ui {

class QtDialogs final : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  // The window the boxes are centred on and modal to.
  void SetParent(QWidget* parent) { parent_ = parent; }
  QWidget* Parent() const { return parent_; }

  void ShowError(std::string_view text) override;
  void ShowError(std::string_view text, std::string_view title) override;
  void ShowInfo(std::string_view text) override;
  void ShowInfo(std::string_view text, std::string_view title) override;
  bool AskYesNo(std::string_view text) override;
  bool AskYesNo(std::string_view text, std::string_view title) override;
  bool AskOpenRiichi() override;
  std::optional<std::string> AskText(std::string_view prompt, std::string_view title, std::string_view preset) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace mj::ui
