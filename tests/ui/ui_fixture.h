#pragma once
// What the window tests share: a data folder holding a copy of the shipped
// file, and a clock that stands still.
#include <QCoreApplication>
#include <QWidget>

#include <filesystem>
#include <string>

#include "common/clock.h"
#include "tests/store/store_fixture.h"

namespace mj::ui::test {

// A fresh data folder with the file the build ships.
class DataFolder {
 public:
  DataFolder() { std::filesystem::copy_file(store::test::ShippedDataFile(), file()); }
  const std::filesystem::path& path() const { return folder_.path(); }
  std::string file() const { return (folder_.path() / "Tsubakiya.dat").string(); }

 private:
  store::test::TempFolder folder_;
};

class FixedClock final : public Clock {
 public:
  explicit FixedClock(LocalDateTime now) : now_(now) {}
  LocalDateTime Now() override { return now_; }

 private:
  LocalDateTime now_;
};

}  // namespace mj::ui::test

#include <QApplication>
#include <QTimer>
#include <functional>

namespace mj::ui::test {

// Runs act on the first visible top-level window of type T once it is
// shown: the way a test answers a window shown modally by the code under
// test. Gives up (closing every modal window) after a few seconds.
template <class T>
void WhenShown(std::function<void(T*)> act) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* window = qobject_cast<T*>(w); window != nullptr && window->isVisible()) {
        timer->stop();
        timer->deleteLater();
        act(window);
        return;
      }
    }
    if (++*tries > 300) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "the window was never shown";
      while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    }
  });
  timer->start(10);
}

}  // namespace mj::ui::test
