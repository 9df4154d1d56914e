#pragma once
// The one door through which these windows get a tile picture by the table
// presentation's image number (code + 0/100/…/400, 901-914 the backs). A
// small face of its own until the tile art joins; then only this changes.
#include <QPixmap>
#include <QSize>

namespace mj::ui {

// The picture at size (logical pixels) for a screen of pixel ratio dpr.
QPixmap TilePicture(int imageNumber, QSize size, qreal dpr);

// Image number of a face-up tile lying in front of seat 1, and of a
// face-down wall tile on that side.
constexpr int LyingTileImage(int tileCode) { return tileCode + 100; }
constexpr int kFaceDownTileImage = 901;
constexpr QSize kLyingTileSize{24, 42};

}  // namespace mj::ui
