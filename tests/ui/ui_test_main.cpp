// The window tests' main: one QApplication on the offscreen platform, so the
// tests run without a display.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "ui/japanese_font.h"

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  app.setFont(mj::ui::JapaneseFont(14));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
