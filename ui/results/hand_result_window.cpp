/*
 * Builds the hand-result dialog from a finished TableState, from top to bottom: the win method and
 * tile, the yaku lines with a summary, the dora rows, each seat's point change, and then
 * experience with the next local yaku. Every text label goes through AddLine, so it is named
 * Label1 with a Line index, and FillNextYaku later finds its two labels by that name. TileLabel
 * draws tile pictures through the window's own TileArt at the device pixel ratio. The screenshot
 * button passes the context's table window, clock and data folder to SaveScreenshot and reports
 * the outcome through Dialogs.
 */
#include "ui/results/hand_result_window.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

#include "hand/yaku_tables.h"
#include "store/error_text.h"
#include "store/experience.h"
#include "ui/control_names.h"
#include "ui/japanese_font.h"
#include "ui/qt_text.h"
#include "ui/results/result_style.h"
#include "ui/results/screenshot.h"
#include "ui/tiles/tile_images.h"

namespace mj::ui {
namespace {

constexpr int kFirstEndingCode = 151;
constexpr int kLastEndingCode = 156;

QString SummaryText(const TableState& s) {
  // The first yaku code of the result row decides the summary. A code from kFirstEndingCode to
  // kLastEndingCode names how the hand ended, and no fu or value is shown.
  const int first = s.yakuList[kResultRow][0];
  if (first >= kFirstEndingCode && first <= kLastEndingCode) return ToQt(hand::YakuName(first));
  const QString label = ToQt(s.limitLabel.View());
  // A value label that contains 飜 gets the fu in front, so 40 fu gives "40符 " followed by the
  // label. Any other label is shown on its own.
  if (label.contains(QStringLiteral("飜"))) return QString::number(s.shownFu) + QStringLiteral("符 ") + label;
  return label;
}

// Lying face up in front of seat 1, or face down on its side of the wall.
int DoraPicture(TileCode kind) { return kind != 0 ? TileImageNumber(kind, LyingSet(1)) : WallBackImage(1); }

}  // namespace

HandResultWindow::HandResultWindow(const TableState& state, HandResultContext context, Dialogs& dialogs,
                                   QWidget* parent)
    : QDialog(parent), context_(std::move(context)), dialogs_(dialogs) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("役一覧"));
  DressResultWindow(this, 19);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(26, 18, 26, 18);
  layout->setSpacing(10);

  // How the hand was won, and on which tile.
  auto* method = new QLabel(this);
  NameControl(method, QStringLiteral("AHAI_LBL"));
  method->setFont(JapaneseFont(26, QFont::Bold));
  SetTextColour(method, kResultHighlightColour);
  auto* winningTile = TileLabel(QStringLiteral("AHAI_PIC"), -1, TileImageNumber(state.winningTile, LyingSet(1)));
  // Only methods 1 (ツモ) and 2 (ロン) count as wins. For any other method the label still gets text
  // set, but both it and the tile stay hidden.
  const bool won = state.resultWinMethod == 1 || state.resultWinMethod == 2;
  method->setText(state.resultWinMethod == 1 ? QStringLiteral("ツモ") : QStringLiteral("ロン"));
  method->setVisible(won);
  winningTile->setVisible(won);
  // The row keeps its height when empty, so a draw's window is laid out as a win's.
  auto* headRow = new QWidget(this);
  // The height comes from a lying picture of tile 1 plus 8 pixels, so the row is the same height
  // whether or not its contents are visible.
  headRow->setFixedHeight(TileImageSize(TileImageNumber(1, LyingSet(1))).height() + 8);
  auto* head = new QHBoxLayout(headRow);
  head->setContentsMargins(0, 0, 0, 0);
  head->addWidget(method);
  head->addSpacing(12);
  head->addWidget(winningTile);
  head->addStretch();
  layout->addWidget(headRow);

  // The yaku, in two columns of six.
  auto* lines = new QGridLayout;
  lines->setHorizontalSpacing(28);
  lines->setVerticalSpacing(4);
  for (int slot = 0; slot < kYakuSlots; ++slot) {
    const YakuLine& line = state.yakuLines[kResultRow][static_cast<std::size_t>(slot)];
    QLabel* label = AddLine(slot, ToQt(line.View()));
    label->setMinimumWidth(270);
    // Slots fill the columns six deep, so slot 7 lands on row 1 of column 1.
    lines->addWidget(label, slot % 6, slot / 6);
  }
  layout->addLayout(lines);

  QLabel* summary = AddLine(kSummaryLine, SummaryText(state));
  summary->setFont(JapaneseFont(24, QFont::Bold));
  SetTextColour(summary, kResultHighlightColour);
  summary->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  layout->addWidget(summary);
  layout->addWidget(RuleLine(this));

  // Dora and ura dora; a slot not in play shows a face-down tile.
  auto* dora = new QGridLayout;
  dora->setHorizontalSpacing(6);
  dora->setVerticalSpacing(8);
  dora->addWidget(AddLine(kDoraCaption, QStringLiteral("表ドラ")), 0, 0);
  dora->addWidget(AddLine(kUraCaption, QStringLiteral("裏ドラ")), 1, 0);
  // Dora slots are numbered from 1, both in the state's arrays and in the ODORA and UDORA control
  // indices.
  for (int k = 1; k <= kDoraSlots; ++k) {
    const auto i = static_cast<std::size_t>(k);
    dora->addWidget(TileLabel(QStringLiteral("ODORA"), k, DoraPicture(state.doraKinds[i])), 0, k);
    dora->addWidget(TileLabel(QStringLiteral("UDORA"), k, DoraPicture(state.uraKinds[i])), 1, k);
  }
  dora->setColumnMinimumWidth(0, 90);
  // Column 0 holds the captions. Stretching the column after the last slot keeps the tiles packed
  // to the left.
  dora->setColumnStretch(kDoraSlots + 1, 1);
  layout->addLayout(dora);
  layout->addWidget(RuleLine(this));

  // Every player's change, coloured by its sign.
  auto* points = new QGridLayout;
  points->setVerticalSpacing(4);
  for (int seat = 1; seat <= kSeats; ++seat) {
    const auto i = static_cast<std::size_t>(seat);
    auto* name = new QLabel(ToQt(state.players[i].name), this);
    NameControl(name, QStringLiteral("NAMEX_LBL"), seat);
    const Money change = state.pointDeltas[i];
    auto* value = new QLabel(ToQt(change.ToString()), this);
    NameControl(value, QStringLiteral("TENSU_LBL"), seat);
    value->setFont(JapaneseFont(20, QFont::Bold));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetTextColour(value, PointChangeColour(change));
    // Seat n goes on grid row n-1, with the name in column 0 and the change in column 1.
    points->addWidget(name, seat - 1, 0);
    points->addWidget(value, seat - 1, 1);
  }
  points->setColumnStretch(0, 1);
  points->setColumnMinimumWidth(1, 120);
  layout->addLayout(points);
  layout->addWidget(RuleLine(this));

  // Experience, and the local yaku the next level brings.
  auto* growth = new QGridLayout;
  growth->setVerticalSpacing(4);
  growth->addWidget(AddLine(kExperienceCaption, QStringLiteral("獲得経験値")), 0, 0);
  QLabel* experience = AddLine(kExperienceValue, QString::number(state.shownExperience) + QStringLiteral("点"));
  experience->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  growth->addWidget(experience, 0, 1);
  QLabel* nextCaption = AddLine(kNextYakuCaption, QStringLiteral("★★ 次回入手役 ★★"));
  SetTextColour(nextCaption, kResultHighlightColour);
  growth->addWidget(nextCaption, 1, 0, 1, 2);
  growth->addWidget(AddLine(kNextYakuName), 2, 0);
  QLabel* remaining = AddLine(kRemainingValue);
  remaining->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  growth->addWidget(remaining, 2, 1);
  growth->setColumnStretch(0, 1);
  layout->addLayout(growth);
  // This call must come after the AddLine calls for kNextYakuName and kRemainingValue, because
  // FillNextYaku looks those labels up by name and index.
  FillNextYaku(state);

  auto* close = new QPushButton(QStringLiteral("ＯＫ"), this);
  NameControl(close, QStringLiteral("Command1"));
  close->setDefault(true);
  screenshot_ = new QPushButton(QStringLiteral("撮影"), this);
  NameControl(screenshot_, QStringLiteral("Command2"));
  for (QPushButton* b : {screenshot_, close}) b->setMinimumSize(110, 34);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(screenshot_);
  buttons->addWidget(close);
  layout->addSpacing(4);
  layout->addLayout(buttons);

  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(screenshot_, &QPushButton::clicked, this, &HandResultWindow::TakeScreenshot);
  setFixedSize(sizeHint());
}

QLabel* HandResultWindow::TileLabel(const QString& name, int index, int imageNumber) {
  auto* label = new QLabel(this);
  NameControl(label, name, index);
  const QSize size = TileImageSize(imageNumber);
  label->setFixedSize(size);
  label->setPixmap(tileArt_.Image(imageNumber, size, devicePixelRatioF()));
  return label;
}

QLabel* HandResultWindow::AddLine(int index, const QString& text) {
  auto* label = new QLabel(text, this);
  NameControl(label, QStringLiteral("Label1"), index);
  return label;
}

void HandResultWindow::FillNextYaku(const TableState& state) {
  // The level before this hand's experience is added: the settlement adds
  // it once this window has closed.
  const std::int32_t experience = state.players[1].experience;
  // Level counts the whole levels already reached. It also picks the next yaku: kFirstLocalYaku
  // plus level.
  const int level = experience / store::kExperiencePerLevel;
  QLabel* name = FindControl<QLabel>(this, QStringLiteral("Label1"), kNextYakuName);
  QLabel* remaining = FindControl<QLabel>(this, QStringLiteral("Label1"), kRemainingValue);
  // At the top level, or in a LAN game, there is no next yaku, so the name is hidden and the
  // remaining value reads "---点".
  if (level >= store::kMaxLevel || context_.isLanGame) {
    name->hide();
    remaining->setText(QStringLiteral("---点"));
    return;
  }
  name->setText(ToQt(hand::YakuName(kFirstLocalYaku + level)));
  // This is what the current level still needs once this hand is counted. If a level took 1000
  // points, experience 2350 with 400 shown would give 1000 - 350 - 400 = 250. A hand that would
  // complete the level shows 0, not a negative number.
  const int left = store::kExperiencePerLevel - experience % store::kExperiencePerLevel - state.shownExperience;
  remaining->setText(QString::number(left < 1 ? 0 : left) + QStringLiteral("点"));
}

void HandResultWindow::TakeScreenshot() {
  // The button is disabled and relabelled before the grab. processEvents lets that repaint happen
  // before the blocking grab and save begin.
  screenshot_->setEnabled(false);
  screenshot_->setText(QStringLiteral("撮影中"));
  QCoreApplication::processEvents();
  // Without a table window the picture is null, so SaveScreenshot fails and the error message is
  // shown.
  const QPixmap picture = context_.tableWindow != nullptr ? context_.tableWindow->grab() : QPixmap();
  // If the context gives no clock, the window's own SystemClock names the file.
  Clock& clock = context_.clock != nullptr ? *context_.clock : systemClock_;
  if (SaveScreenshot(picture, context_.dataFolder, clock)) {
    dialogs_.ShowInfo("撮影しました");
  } else {
    dialogs_.ShowError(store::kUnexpectedErrorText);
  }
  // The button is restored whether the save succeeded or failed.
  screenshot_->setText(QStringLiteral("撮影"));
  screenshot_->setEnabled(true);
}

}  // namespace mj::ui
