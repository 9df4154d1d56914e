// The windows' tests run under one QApplication, offscreen unless told
// otherwise, with the program's Japanese font.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/japanese_font.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setFont(mj::ui::JapaneseFont(14));
  return RUN_ALL_TESTS();
}
