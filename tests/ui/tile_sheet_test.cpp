// A contact sheet of every table picture at scale 1 and 3 on the table's
// green, written where TSUBAKIYA_TILE_SHEET points (the tile-sheet target),
// with each scale alone beside it (NAME-x1.png, NAME-x3.png).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <vector>

#include "tests/ui/all_pictures.h"
#include "ui/tiles/tile_art.h"

namespace mj::ui {
namespace {

constexpr int kSheetWidth = 1300, kGap = 4;

// Lays pictures out left to right, a group per line, wrapping at the width.
class SheetLayout {
 public:
  explicit SheetLayout(QPainter* painter) : painter_(painter) {}
  void Add(const QPixmap& picture) {
    const QSize size = picture.deviceIndependentSize().toSize();
    if (x_ + size.width() > kSheetWidth - kGap) NewLine();
    if (painter_) painter_->drawPixmap(x_, y_, picture);
    x_ += size.width() + kGap;
    lineHeight_ = std::max(lineHeight_, size.height());
  }
  void NewLine() {
    if (x_ == kGap) return;
    x_ = kGap;
    y_ += lineHeight_ + kGap;
    lineHeight_ = 0;
  }
  int Height() const { return y_ + lineHeight_ + kGap; }

 private:
  QPainter* painter_;
  int x_ = kGap, y_ = kGap, lineHeight_ = 0;
};

// Pictures at scale s are drawn s times their size on a sheet of ratio 1.
void LayOut(TileArt& art, SheetLayout& layout, qreal scale) {
  auto add = [&](const QPixmap& picture) {
    QPixmap shown = picture;
    shown.setDevicePixelRatio(1);
    layout.Add(shown);
  };
  for (const test::PictureGroup& group : test::PictureGroups()) {
    for (int number : group.numbers) add(art.Image(number, scale));
    if (group.numbers.size() > 2) layout.NewLine();
  }
  layout.NewLine();
  for (int icon = kFirstYakitoriIcon; icon <= kLastYakitoriIcon; ++icon) add(art.YakitoriIcon(icon, scale));
  layout.NewLine();
}

QImage ContactSheet(TileArt& art, const std::vector<qreal>& scales) {
  SheetLayout measure(nullptr);
  for (qreal scale : scales) LayOut(art, measure, scale);
  QImage sheet(kSheetWidth, measure.Height(), QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(0x1e, 0x5b, 0x3a));
  QPainter painter(&sheet);
  SheetLayout layout(&painter);
  for (qreal scale : scales) LayOut(art, layout, scale);
  return sheet;
}

TEST(TileSheet, DrawsEveryPicture) {
  TileArt art;
  const QImage sheet = ContactSheet(art, {1.0, 3.0});
  ASSERT_FALSE(sheet.isNull());
  const QString path = qEnvironmentVariable("TSUBAKIYA_TILE_SHEET");
  if (path.isEmpty()) return;
  EXPECT_TRUE(sheet.save(path)) << path.toStdString();
  QString stem = path;
  stem.remove(QRegularExpression(QStringLiteral("\\.png$")));
  EXPECT_TRUE(ContactSheet(art, {1.0}).save(stem + QStringLiteral("-x1.png")));
  EXPECT_TRUE(ContactSheet(art, {3.0}).save(stem + QStringLiteral("-x3.png")));
}

}  // namespace
}  // namespace mj::ui
