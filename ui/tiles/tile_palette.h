#pragma once
// The colours of the tile art, in one place so every picture agrees.
#include <QColor>
#include <QRgb>

namespace mj::ui::palette {

// The ivory of the face and the darker ivory of a tile's sides.
constexpr QRgb kFaceLight = 0xfffdfaf0;
constexpr QRgb kFace = 0xfff3ebd3;
constexpr QRgb kSide = 0xffddcfab;
constexpr QRgb kSideShade = 0xffc4b286;
constexpr QRgb kOutline = 0xff4f4432;

// The indigo of the backs.
constexpr QRgb kBackLight = 0xff4f7cc4;
constexpr QRgb kBack = 0xff2b5597;
constexpr QRgb kBackDark = 0xff183568;

// Inks of the faces.
constexpr QRgb kInk = 0xff1c1c2a;
constexpr QRgb kInkRed = 0xffd21f2e;
constexpr QRgb kInkRedDark = 0xff8c0f1c;
constexpr QRgb kInkGreen = 0xff1a7a3f;
constexpr QRgb kInkGreenDark = 0xff0d4a25;
constexpr QRgb kInkBlue = 0xff1f4fa3;
constexpr QRgb kInkBlueDark = 0xff112f66;
constexpr QRgb kGold = 0xffd9a93a;

// The three inks of the suit symbols, each with its shade for outlines.
enum class Ink { Blue, Green, Red };
inline QColor InkColour(Ink ink) {
  return QColor(ink == Ink::Blue ? kInkBlue : ink == Ink::Green ? kInkGreen : kInkRed);
}
inline QColor InkShade(Ink ink) {
  return QColor(ink == Ink::Blue ? kInkBlueDark : ink == Ink::Green ? kInkGreenDark : kInkRedDark);
}

}  // namespace mj::ui::palette
