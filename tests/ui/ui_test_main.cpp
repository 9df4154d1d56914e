// The windows' tests run under one QApplication, offscreen unless told
// otherwise, with the Japanese font the program uses.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/japanese_font.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  app.setFont(mj::ui::JapaneseFont(14));
  return RUN_ALL_TESTS();
}
