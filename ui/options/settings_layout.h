#pragma once
// What the two settings windows are built of alike.
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/control_names.h"

namespace mj::ui {

// Never the default button: Enter in a box means something else there
// (the preview, the next box) and must not close the window.
inline QPushButton* SettingsButton(const QString& text, const QString& name, QWidget* parent, int index = -1) {
  auto* button = new QPushButton(text, parent);
  NameControl(button, name, index);
  button->setAutoDefault(false);
  return button;
}

// ＯＫ (Command1), which closes the window through its closing step.
inline QPushButton* SettingsOkButton(QDialog* window) {
  QPushButton* ok = SettingsButton(QStringLiteral("ＯＫ"), QStringLiteral("Command1"), window);
  ok->setMinimumSize(130, 36);
  QObject::connect(ok, &QPushButton::clicked, window, &QDialog::accept);
  return ok;
}

inline QVBoxLayout* SettingsLayout(QDialog* window) {
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(20, 18, 20, 16);
  layout->setSpacing(14);
  return layout;
}

}  // namespace mj::ui
