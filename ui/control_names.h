#pragma once
// Controls keep the names of the window's design as objectName, so tests
// and the code find them the same way. A control array (TE1 1-14,
// MENU_LBL 0-7) shares one name; each element carries its index in the
// property "index".
#include <QObject>
#include <QString>
#include <QVariant>

namespace mj::ui {

inline void NameControl(QObject* control, const QString& name, int index = -1) {
  control->setObjectName(name);
  if (index >= 0) control->setProperty("index", index);
}

inline int ControlIndex(const QObject* control) {
  const QVariant index = control->property("index");
  return index.isValid() ? index.toInt() : -1;
}

// The control of that name (and index, for an array element) under root.
template <class T>
T* FindControl(const QObject* root, const QString& name, int index = -1) {
  for (T* child : root->findChildren<T*>(name)) {
    if (index < 0 || ControlIndex(child) == index) return child;
  }
  return nullptr;
}

}  // namespace mj::ui
