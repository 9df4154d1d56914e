/*
 * The main table window: it holds the table engine (table_) with its timers, sounds and seat
 * controllers, and builds a canvas of tile pictures, labels and shapes placed by the table layout
 * functions. Engine callbacks such as CallMade or HandSettled, and player input from clicks, F4–F9
 * and the menu, all end in Sync, which re-reads the table state and redraws tiles, captions and
 * buttons. A separate presentation timer expires captions, blinks the tile on offer and animates
 * the yakitori icons. The controls must be built before SetStacking and any Sync, and OpenTable
 * starts play once the window exists.
 */
#include "ui/table/table_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "engine/timing.h"
#include "state/riichi_conditions.h"
#include "ui/control_names.h"
#include "ui/ports/qt_sounds.h"
#include "ui/ports/qt_timers.h"
#include "ui/qt_text.h"
#include "ui/rules/rules_window.h"
#include "ui/table/click_label.h"
#include "ui/table/round_caption.h"
#include "ui/table/shape_view.h"
#include "ui/table/table_canvas.h"
#include "ui/table/table_layout.h"
#include "ui/table/tile_view.h"
#include "ui/table/window_fit.h"
#include "ui/tiles/tile_art.h"
#include "ui/tiles/tile_images.h"
#include "ui/program_title.h"

namespace mj::ui {
namespace {

// Indexed by button number 4-9, so the first four entries are never shown; each text names the key
// keyPressEvent binds to that button.
constexpr std::array<const char*, 10> kButtonTexts = {"", "", "", "", "無視(F4)", "チー(F5)", "ポン(F6)",
                                                      "カン(F7)", "立直(F8)", "倒牌(F9)"};
// Counts of presentation ticks a caption stays up; OnPresentationTick counts captionTicks_ down
// and hides the caption at zero.
constexpr int kCallCaptionTicks = 3;
constexpr int kMessageTicks = 2;
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// The palette is set only when the colour differs, so the repeated calls from every Sync cost
// nothing when nothing changed; SetText below does the same for text.
void SetTextColour(QLabel* label, QColor colour) {
  QPalette palette = label->palette();
  if (palette.color(QPalette::WindowText) == colour) return;
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

void SetText(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

engine::TableOptions SetupOptions(const TableSetup& setup) { return setup.options; }

}  // namespace

// The engine receives references to *this, *timers_ and *sounds_, all dereferenced while the
// window is still being constructed.
TableWindow::TableWindow(const TableSetup& setup, TableServices services, QWidget* parent)
    : QMainWindow(parent),
      setup_(setup),
      dialogs_(services.dialogs),
      results_(services.results),
      art_(std::make_unique<TileArt>()),
      timers_(std::make_unique<QtTimers>([this] {
        // Each engine timer steps the table and then redraws, like any other input.
        table_.OnTurnTimer();
        Sync();
      }, [this] {
        table_.OnResponseTimer();
        Sync();
      })),
      sounds_(std::make_unique<QtSounds>(setup.soundOn, setup.soundPaths)),
      table_({*this, *timers_, *sounds_, services.dialogs, services.random, services.clock, services.records, evaluator_},
             SetupOptions(setup)),
      cpu_(services.random) {
  // Controls are named so they can be found again by name, as SetOptionsHandler does with MENU_U.
  NameControl(this, QStringLiteral("Form1"));
  timers_->setParent(this);
  sounds_->setParent(this);
  title_ = TitleWithVersion() + ToQt(setup.titleSuffix);
  setWindowTitle(title_);
  TableState& s = table_.State();
  s.players = setup.players;
  s.rules = setup.rules;
  s.mode = setup.mode;
  // All four seats start under cpu_; when seat 1 is human, human_ is built over the same table and
  // its input reaches the engine through it.
  for (int seat = 1; seat <= kSeats; ++seat) table_.SetSeatController(seat, cpu_);
  s.players[1].isCpu = setup.seat1IsCpu;
  if (!setup.seat1IsCpu) human_.emplace(table_, *sounds_, services.dialogs);

  canvas_ = new TableCanvas(kTableSize, this);
  setCentralWidget(canvas_);
  // An empty path keeps the canvas's default background.
  if (!setup.wallpaperPath.empty()) canvas_->SetWallpaper(QPixmap(ToQt(setup.wallpaperPath)));
  connect(canvas_, &TableCanvas::BackgroundClicked, this, [this] {
    if (human_) Act([this] { human_->ClickTable(); });
  });
  BuildControls();
  BuildMenu();
  SetStacking();
  // The window is fitted to the screen's available area, allowing for the menu bar's height; with
  // no screen it keeps Qt's default size.
  if (const QScreen* shown = screen())
    resize(FittedTableWindowSize(shown->availableGeometry().size(), menuBar()->sizeHint().height()));

  NameControl(&presentation_, QStringLiteral("Timer3"));
  presentation_.setParent(this);
  // The presentation timer is only configured here; OpenTable starts it.
  presentation_.setInterval(engine::kPresentationIntervalMs);
  connect(&presentation_, &QTimer::timeout, this, &TableWindow::OnPresentationTick);
}

// The QObjects above are owned by this window; the unique_ptrs must not
// delete them a second time.
TableWindow::~TableWindow() {
  presentation_.stop();
  (void)timers_.release();
  (void)sounds_.release();
}

void TableWindow::OpenTable() {
  presentation_.start();
  table_.OpenTable();
  Sync();
}

// Creates every tile picture up front: 136 wall slots, plus kRiverCapacity river slots and 30 hand
// slots for each seat. Their positions and images come later from SyncTiles. Only seat 1's
// positions 1 up to the drawn tile react to clicks and hovers; meld positions and other seats'
// hands take no input.
void TableWindow::BuildControls() {
  centrePanel_ = new TileView(*art_, canvas_);
  NameControl(centrePanel_, QStringLiteral("Picture1"));
  centrePanel_->SetImage(kCentrePanelImage);
  canvas_->Place(centrePanel_, CentrePanelRect());
  for (int index = 1; index <= kWallSize; ++index) {
    auto* tile = new TileView(*art_, canvas_);
    NameControl(tile, QStringLiteral("YAMA"), index);
    wall_[static_cast<std::size_t>(index)] = tile;
  }
  for (int seat = 1; seat <= kSeats; ++seat) {
    const auto k = static_cast<std::size_t>(seat);
    for (int pos = 1; pos <= kRiverCapacity; ++pos) {
      auto* tile = new TileView(*art_, canvas_);
      NameControl(tile, QStringLiteral("BA%1").arg(seat), pos);
      rivers_[k][static_cast<std::size_t>(pos)] = tile;
    }
    for (int pos = 1; pos <= kLastMeldPosition; ++pos) {
      auto* tile = new TileView(*art_, canvas_);
      NameControl(tile, QStringLiteral("TE%1").arg(seat), pos);
      hands_[k][static_cast<std::size_t>(pos)] = tile;
      if (seat == 1 && pos <= kDrawnPosition) {
        tile->SetClickable(true);
        connect(tile, &TileView::Clicked, this, &TableWindow::OnHandTileClicked);
        connect(tile, &TileView::Hovered, this, &TableWindow::OnHandTileHovered);
      }
    }
    BuildSeatPanel(seat);
  }
  BuildCentre();
  BuildButtons();
}

void TableWindow::BuildSeatPanel(int seat) {
  const auto k = static_cast<std::size_t>(seat);
  const QRectF panel = InfoPanelRect(seat);
  auto* back = new ShapeView(ShapeView::Form::Panel, QColor(0, 0, 0, 120), canvas_);
  canvas_->Place(back, panel);
  // Seat labels are named with the seat number and let mouse events through, so a click on them
  // reaches the canvas background.
  auto label = [&](const QString& name, QRectF rect, double font, Qt::Alignment align) {
    auto* l = new QLabel(canvas_);
    NameControl(l, name, seat);
    l->setAlignment(align);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTextColour(l, kWhite);
    canvas_->Place(l, rect);
    canvas_->SetFontSize(l, font);
    return l;
  };
  const double x = panel.x(), y = panel.y(), w = panel.width();
  windLabel_[k] = label(QStringLiteral("KAZEX_LBL"), QRectF(x + 8, y + 6, 34, 34), 28, Qt::AlignCenter);
  nameLabel_[k] = label(QStringLiteral("USENM_LBL"), QRectF(x + 46, y + 8, w - 68, 24), 17, Qt::AlignLeft | Qt::AlignVCenter);
  cpuLabel_[k] = label(QStringLiteral("CPUFG_LBL"), QRectF(x + w - 22, y + 8, 16, 24), 17, Qt::AlignCenter);
  scoreLabel_[k] = label(QStringLiteral("TENSU_LBL"), QRectF(x + 46, y + 34, w - 54, 32), 26, Qt::AlignLeft | Qt::AlignVCenter);
  // The score and name labels take the mouse back so their tool tips can show; the name's tool tip
  // is the dealer streak set in OnPresentationTick.
  scoreLabel_[k]->setAttribute(Qt::WA_TransparentForMouseEvents, false);  // it carries its tool tip
  nameLabel_[k]->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  dealerMarker_[k] = new ShapeView(ShapeView::Form::Disc, Qt::black, canvas_);
  NameControl(dealerMarker_[k], QStringLiteral("OYAXX_SHP"), seat);
  canvas_->Place(dealerMarker_[k], QRectF(x + 16, y + 44, 18, 18));

  const bool sideways = seat == 2 || seat == 4;
  // The marker is sized from the round-1 image of this seat, and the riichi marker is placed just
  // to its right.
  const QSize markerSize = TileImageSize(FirstDealerMarkerImage(1, seat));
  const QRectF markerRect(x + 8, panel.bottom() - markerSize.height() - 6, markerSize.width(), markerSize.height());
  firstDealerMarker_[k] = new TileView(*art_, canvas_);
  NameControl(firstDealerMarker_[k], QStringLiteral("CHIXX_PIC"), seat);
  canvas_->Place(firstDealerMarker_[k], markerRect);
  riichiMarker_[k] = new ShapeView(ShapeView::Form::Stick, kWhite, canvas_);
  NameControl(riichiMarker_[k], QStringLiteral("REEMAR_SHP"), seat);
  // On the sideways seats 2 and 4 the marker sits 30 units above the panel bottom instead of 24.
  canvas_->Place(riichiMarker_[k], QRectF(markerRect.right() + 10, panel.bottom() - (sideways ? 30 : 24), 64, 8));
  riichiMarker_[k]->hide();
  yakitoriMarker_[k] = new TileView(*art_, canvas_, TileView::Kind::YakitoriIcon);
  NameControl(yakitoriMarker_[k], QStringLiteral("Image1"), seat);
  canvas_->Place(yakitoriMarker_[k], QRectF(panel.right() - 40, panel.bottom() - 40, 32, 32));

  riichiStick_[k] = new ShapeView(ShapeView::Form::Stick, kWhite, canvas_);
  NameControl(riichiStick_[k], QStringLiteral("REEBOU_SHP"), seat);
  canvas_->Place(riichiStick_[k], RiichiStickRect(seat));
  riichiStick_[k]->hide();
}

void TableWindow::BuildCentre() {
  const QRectF c = CentrePanelRect();
  auto label = [&](const QString& name, QRectF rect, double font) {
    auto* l = new QLabel(canvas_);
    NameControl(l, name);
    l->setAlignment(Qt::AlignCenter);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTextColour(l, kWhite);
    canvas_->Place(l, rect);
    canvas_->SetFontSize(l, font);
    return l;
  };
  roundLabel_ = label(QStringLiteral("KYOKU_LBL"), QRectF(c.x() + 14, c.y() + 16, c.width() - 28, 28), 22);
  auto* depositStick = new ShapeView(ShapeView::Form::Stick, kWhite, canvas_);
  canvas_->Place(depositStick, QRectF(c.x() + 20, c.y() + 53, 30, 5));
  depositLabel_ = label(QStringLiteral("REECH_LBL"), QRectF(c.x() + 50, c.y() + 46, 24, 18), 13);
  auto* honbaStick = new ShapeView(ShapeView::Form::Stick, QColor(230, 230, 230), canvas_);
  canvas_->Place(honbaStick, QRectF(c.x() + 76, c.y() + 53, 22, 5));
  honbaLabel_ = label(QStringLiteral("SIMBO_LBL"), QRectF(c.x() + 98, c.y() + 46, 24, 18), 13);
  collectLabel_ = label(QStringLiteral("KYOTK_LBL"), QRectF(c.x() + 14, c.y() + 66, c.width() - 28, 18), 13);
  wallCountLabel_ = label(QStringLiteral("YAMAZ_LBL"), QRectF(c.x() + 14, c.y() + 86, c.width() - 28, 18), 13);

  // The caption frame and label start hidden; ShowCaption shows them and OnPresentationTick hides
  // them again.
  messageFrame_ = new ShapeView(ShapeView::Form::Panel, QColor(255, 255, 255, 235), canvas_);
  NameControl(messageFrame_, QStringLiteral("MSGXX_SHP"));
  canvas_->Place(messageFrame_, MessageRect());
  messageFrame_->hide();
  messageLabel_ = label(QStringLiteral("MSGXX_LBL"), MessageRect(), 34);
  messageLabel_->hide();
}

// Buttons 4-9 are pass, chi, pon, kan, riichi and win, the same actions as F4-F9 in keyPressEvent;
// they do nothing without a human seat.
void TableWindow::BuildButtons() {
  for (int button = 4; button <= 9; ++button) {
    auto* b = new ClickLabel(QString::fromUtf8(kButtonTexts[static_cast<std::size_t>(button)]), canvas_);
    NameControl(b, QStringLiteral("MENU%1_LBL").arg(button));
    canvas_->Place(b, ActionButtonRect(button));
    canvas_->SetFontSize(b, 14);
    buttons_[static_cast<std::size_t>(button)] = b;
    connect(b, &ClickLabel::Clicked, this, [this, button] {
      if (!human_) return;
      engine::HumanSeat& h = *human_;
      switch (button) {
        case 4: Act([&] { h.PressPass(); }); break;
        case 5: Act([&] { h.PressChi(); }); break;
        case 6: Act([&] { h.PressPon(); }); break;
        case 7: Act([&] { h.PressKan(); }); break;
        case 8: Act([&] { h.PressRiichi(); }); break;
        default: Act([&] { h.PressWin(); }); break;
      }
    });
  }
}

void TableWindow::BuildMenu() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("メニュー(&M)"));
  noCallsAction_ = menu->addAction(QStringLiteral("鳴き無し(&N)"));
  NameControl(noCallsAction_, QStringLiteral("MENU_N"));
  noCallsAction_->setCheckable(true);
  letRonsPassAction_ = menu->addAction(QStringLiteral("栄和見逃し(&T)"));
  NameControl(letRonsPassAction_, QStringLiteral("MENU_T"));
  letRonsPassAction_->setCheckable(true);
  // The checked state is not kept by the menu: SyncCaptions sets the checks back from the table
  // state's toggles after each action.
  connect(noCallsAction_, &QAction::triggered, this, [this] {
    if (human_) Act([this] { human_->ToggleNoCalls(); });
  });
  connect(letRonsPassAction_, &QAction::triggered, this, [this] {
    if (human_) Act([this] { human_->ToggleLetRonsPass(); });
  });
  menu->addSeparator();
  QAction* rules = menu->addAction(QStringLiteral("ﾙｰﾙ確認(&R)"));
  NameControl(rules, QStringLiteral("MENU_R"));
  connect(rules, &QAction::triggered, this, [this] {
    OpenRulesFromTable(table_.State().rules, table_.State().players[1].experience, dialogs_, this);
  });
  // The options window comes with its own window.
  QAction* options = menu->addAction(QStringLiteral("設定変更(&U)"));
  NameControl(options, QStringLiteral("MENU_U"));
  // Stays disabled until SetOptionsHandler supplies a handler and connects it.
  options->setEnabled(false);
}

// Pictures nearer the viewer (lower on the table) cover those behind them.
void TableWindow::SetStacking() {
  // A state with every hand and river slot filled, so every picture gets a z; stacking is worked
  // out once, not on each redraw.
  TableState full;
  for (int seat = 1; seat <= kSeats; ++seat) {
    const auto k = static_cast<std::size_t>(seat);
    for (int pos = 1; pos <= kDrawnPosition; ++pos) full.handTiles[k][static_cast<std::size_t>(pos)] = 1;
    full.riverCount[k] = kRiverCapacity;
    for (int pos = 1; pos <= kRiverCapacity; ++pos) full.riverTiles[k][static_cast<std::size_t>(pos)] = 1;
  }
  std::vector<std::pair<double, QWidget*>> order;
  const WallPlacements wall = PlaceWall(full, false);
  // Wall slots with a null rectangle add a null widget, which the raise loop skips.
  for (int i = 1; i <= kWallSize; ++i) order.emplace_back(wall[static_cast<std::size_t>(i)].z, wall[static_cast<std::size_t>(i)].rect.isNull() ? nullptr : wall_[static_cast<std::size_t>(i)]);
  for (int seat = 1; seat <= kSeats; ++seat) {
    const auto k = static_cast<std::size_t>(seat);
    const RiverPlacements river = PlaceRiver(full, seat);
    for (int pos = 1; pos <= kRiverCapacity; ++pos) order.emplace_back(river[static_cast<std::size_t>(pos)].z, rivers_[k][static_cast<std::size_t>(pos)]);
    const HandPlacements hand = PlaceHand(full, seat, false);
    for (int pos = 1; pos <= kLastMeldPosition; ++pos) {
      // Meld positions get z 0, so they sort first and end up beneath the hand and river tiles.
      const double z = pos <= kDrawnPosition ? hand[static_cast<std::size_t>(pos)].z : 0;
      order.emplace_back(z, hands_[k][static_cast<std::size_t>(pos)]);
    }
  }
  // Raising in ascending z leaves the highest z on top; the stable sort keeps equal-z pictures in
  // insertion order: wall, then each seat's river, then its hand.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [z, widget] : order) {
    if (widget != nullptr) widget->raise();
  }
  // Captions and buttons above every tile.
  const QObjectList children = canvas_->children();  // raise() reorders the live list
  // Every widget that is not a tile picture, other than the caption, now goes above all tiles.
  for (QObject* child : children) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget != nullptr && qobject_cast<TileView*>(widget) == nullptr && widget != messageFrame_ && widget != messageLabel_) widget->raise();
  }
  // These markers are TileViews and were skipped above, so they are raised separately.
  for (int seat = 1; seat <= kSeats; ++seat) {
    firstDealerMarker_[static_cast<std::size_t>(seat)]->raise();
    yakitoriMarker_[static_cast<std::size_t>(seat)]->raise();
  }
  // The caption goes last, so it covers everything else on the canvas.
  messageFrame_->raise();
  messageLabel_->raise();
}

bool TableWindow::FaceUp(int seat) const {
  const TableState& s = table_.State();
  const auto k = static_cast<std::size_t>(seat);
  // Seat 1 always shows; another seat shows in open riichi, when its hand is revealed, or when it
  // is a CPU and rule 57 is 1.
  return seat == 1 || s.openRiichi[k] || s.handRevealed[k] || (s.rules[57] == 1 && s.players[k].isCpu);
}

// Fires whichever engine timer is running, the turn timer before the response timer, then redraws;
// returns false when the game is over or neither timer is running.
bool TableWindow::FireDueTimer() {
  if (table_.IsGameOver()) return false;
  if (timers_->TurnRunning()) {
    table_.OnTurnTimer();
  } else if (timers_->ResponseRunning()) {
    table_.OnResponseTimer();
  } else {
    return false;
  }
  Sync();
  return true;
}

void TableWindow::Sync() {
  SyncTiles();
  SyncCaptions();
  SyncButtons();
}

void TableWindow::SyncTiles() {
  const TableState& s = table_.State();
  // An image of 0 hides the picture without moving it; any other image moves it to its rectangle
  // first.
  auto show = [&](TileView* view, const TilePlacement& p) {
    if (p.image != 0) canvas_->Place(view, p.rect);
    view->SetImage(p.image);
  };
  // Rule 58 at 1 shows the whole wall face up.
  const WallPlacements wall = PlaceWall(s, s.rules[58] == 1);
  for (int i = 1; i <= kWallSize; ++i) show(wall_[static_cast<std::size_t>(i)], wall[static_cast<std::size_t>(i)]);
  for (int seat = 1; seat <= kSeats; ++seat) {
    const auto k = static_cast<std::size_t>(seat);
    // The raised tiles from a selection apply only to seat 1's hand.
    const HandPlacements hand = PlaceHand(s, seat, FaceUp(seat), seat == 1 ? raised_ : std::vector<int>{});
    for (int pos = 1; pos <= kLastMeldPosition; ++pos) show(hands_[k][static_cast<std::size_t>(pos)], hand[static_cast<std::size_t>(pos)]);
    const RiverPlacements river = PlaceRiver(s, seat);
    for (int pos = 1; pos <= kRiverCapacity; ++pos) show(rivers_[k][static_cast<std::size_t>(pos)], river[static_cast<std::size_t>(pos)]);
  }
}

void TableWindow::SyncCaptions() {
  const TableState& s = table_.State();
  SetText(roundLabel_, ToQt(RoundCaption(s.handNumber)));
  for (int seat = 1; seat <= kSeats; ++seat) {
    const auto k = static_cast<std::size_t>(seat);
    const Player& p = s.players[k];
    const bool dealer = seat == s.dealerSeat;
    const QString score = QString::number(p.score.WholePoints());
    SetText(scoreLabel_[k], score);
    scoreLabel_[k]->setToolTip(score);
    // The score shows whole points, red when below zero.
    SetTextColour(scoreLabel_[k], p.score.WholePoints() < 0 ? kRed : kWhite);
    SetText(nameLabel_[k], ToQt(p.name));
    SetTextColour(nameLabel_[k], dealer ? kYellow : kWhite);
    SetText(windLabel_[k], ToQt(WindName(s.SeatWindOf(seat))));
    SetTextColour(windLabel_[k], dealer ? kYellow : kWhite);
    SetText(cpuLabel_[k], p.isCpu ? QStringLiteral("・") : QString());
    dealerMarker_[k]->SetFill(dealer ? kRed : QColor(Qt::black));
    const bool firstDealer = seat == s.firstDealerSeat;
    // Only the first dealer's seat shows the marker, its image chosen by the round wind of the
    // current hand.
    firstDealerMarker_[k]->SetImage(firstDealer ? FirstDealerMarkerImage(RoundWindOf(s.handNumber), seat) : 0);
    // The stick and marker show during riichi and while a declaration is pending; they turn yellow
    // for an open riichi.
    const bool stickOut = s.InRiichi(seat) || RiichiDeclarationPending(s, seat);
    riichiStick_[k]->setVisible(stickOut);
    riichiMarker_[k]->setVisible(stickOut);
    const QColor stick = s.openRiichi[k] ? kYellow : kWhite;
    riichiStick_[k]->SetFill(stick);
    riichiMarker_[k]->SetFill(stick);
    // This only clears the icon; OnPresentationTick sets it so that it can alternate.
    if (s.rules[37] == 0 || !p.yakitori) yakitoriMarker_[k]->SetImage(0);
  }
  SetText(depositLabel_, QStringLiteral("×%1").arg(s.depositSticks));
  SetText(honbaLabel_, QStringLiteral("×%1").arg(s.honba));
  // For example, a honbaValue of 300 points, 2 honba and 1 deposit stick give 600 + 1000 = 1600.
  const Money collect = s.honbaValue * s.honba + Money::FromPoints(1000) * s.depositSticks;
  SetText(collectLabel_, QString::number(collect.WholePoints()));
  // A negative wall count shows as 0.
  SetText(wallCountLabel_, QStringLiteral("残り %1").arg(std::max<int>(0, s.wallRemaining)));
  if (noCallsAction_->isChecked() != s.noCallsToggle) noCallsAction_->setChecked(s.noCallsToggle);
  if (letRonsPassAction_->isChecked() != s.letRonsPassToggle) letRonsPassAction_->setChecked(s.letRonsPassToggle);
}

void TableWindow::SyncButtons() {
  const engine::HumanSeat* h = Human();
  buttons_[4]->SetLit(h != nullptr && h->CanPressPass());
  buttons_[5]->SetLit(h != nullptr && h->CanPressChi());
  buttons_[6]->SetLit(h != nullptr && h->CanPressPon());
  buttons_[7]->SetLit(h != nullptr && h->CanPressKan());
  buttons_[8]->SetLit(h != nullptr && h->CanPressRiichi());
  buttons_[9]->SetLit(h != nullptr && h->CanPressWin());
  // When none of chi, pon, kan or win is lit, the blinking tile is restored and forgotten; pass
  // and riichi alone do not keep it blinking.
  if (!buttons_[5]->Lit() && !buttons_[6]->Lit() && !buttons_[7]->Lit() && !buttons_[9]->Lit() && blinking_ != nullptr) {
    blinking_->SetBlinkedOff(false);
    blinking_ = nullptr;
  }
}

// Every player input goes through here, so the table is always redrawn after the engine has
// reacted.
template <class Action>
void TableWindow::Act(Action action) {
  action();
  Sync();
}

void TableWindow::OnHandTileClicked(int position) {
  if (!human_) return;
  Act([&] { human_->ClickHandTile(position); });
  // Act's Sync drew with the old selection, so the raised positions for the clicked tile are
  // stored and the tiles drawn again.
  raised_ = human_->RaisedPositions(position);
  SyncTiles();
}

void TableWindow::OnHandTileHovered(int position) {
  // A hover redraws only when the set of raised positions actually changes.
  if (!human_) return;
  std::vector<int> raised = human_->RaisedPositions(position);
  if (raised == raised_) return;
  raised_ = std::move(raised);
  SyncTiles();
}

void TableWindow::ShowCaption(const QString& text, QColor colour, int ticks) {
  messageLabel_->setText(text);
  SetTextColour(messageLabel_, colour);
  messageFrame_->show();
  messageLabel_->show();
  captionTicks_ = ticks;
}

void TableWindow::OnPresentationTick() {
  const TableState& s = table_.State();
  // A count of 0 means no caption is up. A count of 3 from ShowCaption hides the caption on the
  // third tick after it.
  if (captionTicks_ > 0 && --captionTicks_ == 0) {
    messageFrame_->hide();
    messageLabel_->hide();
    messageLabel_->clear();
  }
  BlinkOfferedTile();
  // With rule 45 at 1, a streak above 1 shows as a tool tip such as 3ﾚﾝ; a streak of 1 or less
  // clears it.
  if (s.rules[45] == 1) {
    for (int seat = 1; seat <= kSeats; ++seat) {
      const int streak = s.players[static_cast<std::size_t>(seat)].dealerStreak;
      nameLabel_[static_cast<std::size_t>(seat)]->setToolTip(streak > 1 ? QStringLiteral("%1ﾚﾝ").arg(streak) : QString());
    }
  }
  if (s.rules[37] != 0) {
    // The phase flips between 0 and 1 each tick, so the icon alternates between a base image and
    // the next one; hand number 99 shows one fixed icon instead.
    yakitoriPhase_ = 1 - yakitoriPhase_;
    for (int seat = 1; seat <= kSeats; ++seat) {
      const int icon = s.handNumber == 99 ? kLastYakitoriIcon : (FromLastRegularHand(s) ? 103 : 101) + yakitoriPhase_;
      yakitoriMarker_[static_cast<std::size_t>(seat)]->SetImage(s.players[static_cast<std::size_t>(seat)].yakitori ? icon : 0);
    }
  }
}

// The tile on offer: a kan's tile while it may be robbed, the drawn tile
// when the player may win on it, otherwise the discard on offer.
TileView* TableWindow::OfferedTile() {
  const TableState& s = table_.State();
  const auto k = static_cast<std::size_t>(s.currentSeat);
  // k is computed before this check but used only after it.
  if (s.currentSeat < 1 || s.currentSeat > kSeats) return nullptr;
  if (s.robbingKan) {
    // Searches the melds from the last position back, so the last meld tile of the robbed tile's
    // kind is the one that blinks.
    for (int pos = kLastMeldPosition; pos >= kFirstMeldPosition; --pos) {
      if (TileKind(s.meldTiles[k][static_cast<std::size_t>(pos)]) == TileKind(s.robbedKanTile)) return hands_[k][static_cast<std::size_t>(pos)];
    }
    return nullptr;
  }
  // An odd turn step offers the drawn tile, and it blinks only in seat 1's hand.
  if (s.turnStep % 2 == 1) return s.currentSeat == 1 ? hands_[1][kDrawnPosition] : nullptr;
  const int last = s.riverCount[k];
  // Otherwise the current seat's newest river tile is on offer; an empty river offers nothing.
  return last >= 1 && last <= kRiverCapacity ? rivers_[k][static_cast<std::size_t>(last)] : nullptr;
}

void TableWindow::BlinkOfferedTile() {
  const bool offered = buttons_[5]->Lit() || buttons_[6]->Lit() || buttons_[7]->Lit() || buttons_[9]->Lit();
  TileView* tile = offered ? OfferedTile() : nullptr;
  // When the offer moves to another tile or ends, the previous tile is restored before the new one
  // is taken.
  if (blinking_ != nullptr && blinking_ != tile) blinking_->SetBlinkedOff(false);
  blinking_ = tile;
  if (tile != nullptr) tile->SetBlinkedOff(tile->isVisible());
}

void TableWindow::ActionsGreyed() { SyncButtons(); }

void TableWindow::HandStarting() { raised_.clear(); }

void TableWindow::CallMade(int seat, int kind) {
  (void)seat;
  static const std::array<const char*, 4> kCaptions = {"", "チー", "ポン", "カン"};
  // Only kinds 1-3 get a caption; any other kind just redraws.
  if (kind >= 1 && kind <= 3) ShowCaption(QString::fromUtf8(kCaptions[static_cast<std::size_t>(kind)]), kBlue, kCallCaptionTicks);
  Sync();
}

void TableWindow::RiichiDeclared(int seat) {
  (void)seat;
  ShowCaption(QStringLiteral("リーチ"), kRed, kCallCaptionTicks);
  Sync();
}

void TableWindow::RiichiCancelled(int seat) {
  (void)seat;
  Sync();
}

void TableWindow::MessageShown(std::string_view text) { ShowCaption(ToQt(text), kRed, kMessageTicks); }

void TableWindow::HandSettled(int seat) {
  (void)seat;
  // The table is redrawn before the result window opens, so the settled hand shows behind it.
  Sync();
  results_.ShowHandResult(this, table_.State());
}

void TableWindow::ExtensionEntered() {
  // title_ keeps every suffix, so each call adds the mark once more.
  title_ += QStringLiteral(" ☆サドンデス☆");
  setWindowTitle(title_);
}

void TableWindow::GameEnded() {
  Sync();
  results_.ShowFinalResult(this, table_.State(), table_.Result());
  // GameFinished is emitted only after the final result window returns.
  emit GameFinished();
}

void TableWindow::keyPressEvent(QKeyEvent* event) {
  // Escape always asks to close, even with no human seat.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (!human_) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  engine::HumanSeat& h = *human_;
  switch (event->key()) {
    case Qt::Key_F4: Act([&] { h.PressPass(); }); break;
    case Qt::Key_F5: Act([&] { h.PressChi(); }); break;
    case Qt::Key_F6: Act([&] { h.PressPon(); }); break;
    case Qt::Key_F7: Act([&] { h.PressKan(); }); break;
    case Qt::Key_F8: Act([&] { h.PressRiichi(); }); break;
    case Qt::Key_F9: Act([&] { h.PressWin(); }); break;
    default: QMainWindow::keyPressEvent(event); return;
  }
}

void TableWindow::closeEvent(QCloseEvent* event) {
  // The engine may refuse to close; once it agrees, both engine timers and the presentation timer
  // stop, so no callback redraws a closing window.
  if (!table_.RequestClose()) {
    event->ignore();
    return;
  }
  timers_->SetTurnTimer(0);
  timers_->SetResponseTimer(false);
  presentation_.stop();
  event->accept();
}

}  // namespace mj::ui
