#pragma once
// What the two result windows share: the felt they are drawn on, the
// colour of a point change, and closing by themselves in a watched game.
// Colours go through palettes, not style sheets, so every label keeps
// inheriting the window's font and colours.
#include <QColor>
#include <QDialog>
#include <QFrame>
#include <QLinearGradient>
#include <QPalette>
#include <QTimer>

#include "common/money.h"
#include "ui/japanese_font.h"

namespace mj::ui {

inline const QColor kResultTextColour(0xf2, 0xef, 0xe4);
inline const QColor kResultHighlightColour(0xff, 0xd6, 0x6e);

inline void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

// Light text on green felt, cream buttons, Japanese text at textPixels.
inline void DressResultWindow(QDialog* window, int textPixels) {
  window->setFont(JapaneseFont(textPixels));
  QLinearGradient felt(0, 0, 0, 1);
  felt.setCoordinateMode(QGradient::ObjectMode);
  felt.setColorAt(0, QColor(0x15, 0x5a, 0x3b));
  felt.setColorAt(1, QColor(0x0b, 0x35, 0x24));
  QPalette palette = window->palette();
  palette.setBrush(QPalette::Window, felt);
  palette.setColor(QPalette::WindowText, kResultTextColour);
  palette.setColor(QPalette::Button, QColor(0xef, 0xe8, 0xd4));
  palette.setColor(QPalette::ButtonText, QColor(0x1d, 0x1d, 0x1d));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x7d, 0x78, 0x66));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
}

// A quiet line between two sections.
inline QFrame* RuleLine(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  SetTextColour(line, QColor(0x5f, 0x9a, 0x78));
  return line;
}

// Negative red, nothing grey, positive light blue: legible on the felt.
inline QColor PointChangeColour(Money change) {
  if (change < Money()) return QColor(0xff, 0x78, 0x70);
  if (change > Money()) return QColor(0x8c, 0xd4, 0xff);
  return QColor(0xd8, 0xd8, 0xd0);
}

// Closes the window after ms milliseconds: the result windows of a
// watched game go on by themselves.
inline void CloseAfter(QDialog* window, int ms) { QTimer::singleShot(ms, window, &QDialog::accept); }

}  // namespace mj::ui
