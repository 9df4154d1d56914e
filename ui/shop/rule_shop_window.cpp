/*
 * Runs the rule shop dialog: a menu of labels, a scrolled list of items, a details and sale panel,
 * and three comment lines. A mode (none, buying, selling) and a level (top, list, item, quantity,
 * confirm) decide what each click, key or hover does. The Build*List methods fill items_ from the
 * store, hovering a row shows its details, and selecting one asks for confirmation. Buy or Sell
 * then call the store and rebuild the list. Labels are driven through an event filter, and the
 * current menu label and rows are recoloured after every change.
 */
#include "ui/shop/rule_shop_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

#include "store/error_text.h"
#include "store/shop_trades.h"
#include "ui/control_names.h"
#include "ui/japanese_font.h"
#include "ui/qt_text.h"
#include "ui/shop/sort_window.h"

namespace mj::ui {
namespace {

const QColor kHighlight(0xFF, 0x00, 0xFF);
const QColor kNormal(0xFF, 0xFF, 0xFF);
// Grey marks a buy row that the player's money cannot pay for.
const QColor kTooDear(0x80, 0x80, 0x80);

constexpr const char* kMenuCaptions[] = {"買う", "売る", "戻る", "順番", "終了", "はい", "いいえ"};
constexpr int kMainLabels = 5;  // 買う … 終了; はい and いいえ only answer a trade

constexpr std::string_view kUpdateFailedText = "予期せぬエラーが発生し正常に更新されませんでした";

// Skips setPalette when the colour is already set, so recolouring every label on each change only
// touches those that differ.
void Paint(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  if (palette.color(QPalette::WindowText) == colour) return;
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

// Two overloads: plain point counts for prices, and Money, through its own ToString, for the
// wallet and sale amounts.
QString Kan(std::int64_t amount) { return QString::number(amount) + QStringLiteral("貫"); }
QString Kan(Money amount) { return ToQt(amount.ToString()) + QStringLiteral("貫"); }

}  // namespace

RuleShopWindow::RuleShopWindow(Session& session, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), session_(session), dialogs_(dialogs) {
  setObjectName(QStringLiteral("Form13"));
  setWindowTitle(QStringLiteral("つばきや ルールショップ画面"));
  setFont(JapaneseFont(15));
  // Strong focus lets the dialog receive the arrow, Enter and Escape keys handled in
  // keyPressEvent.
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0x1d, 0x23, 0x38));
  palette.setColor(QPalette::WindowText, kNormal);
  setPalette(palette);
  // ResetPanels needs the widgets, so BuildControls must come first.
  BuildControls();
  ResetPanels();
  ShowMoney();
  SetComments(QStringLiteral("いらっしゃいませ"));
  SetCurrentLabel(kBuy);
  resize(760, 560);
}

QLabel* RuleShopWindow::NewLabel(const QString& name, int index) {
  auto* label = new QLabel(this);
  NameControl(label, name, index);
  return label;
}

void RuleShopWindow::BuildControls() {
  auto* root = new QGridLayout(this);
  root->setContentsMargins(18, 14, 18, 14);
  root->setHorizontalSpacing(18);
  root->setVerticalSpacing(10);

  auto* menu = new QVBoxLayout;
  menu->setSpacing(10);
  // All seven menu labels are created here; はい and いいえ are added to the answers row further down.
  for (int i = 0; i < 7; ++i) {
    QLabel* label = NewLabel(QStringLiteral("MENUX_LBL"), i);
    label->setText(QString::fromUtf8(kMenuCaptions[i]));
    label->setFont(JapaneseFont(20, QFont::Bold));
    label->setCursor(Qt::PointingHandCursor);
    // Every menu and row label is watched by eventFilter, which turns hovers, presses and wheel
    // turns into shop actions.
    label->installEventFilter(this);
    menu_[static_cast<std::size_t>(i)] = label;
    if (i < kMainLabels) menu->addWidget(label);
  }
  menu->addStretch(1);
  root->addLayout(menu, 0, 0, Qt::AlignTop);

  auto* list = new QGridLayout;
  list->setVerticalSpacing(1);
  list->setHorizontalSpacing(10);
  for (int r = 0; r < kRows; ++r) {
    QLabel* name = NewLabel(QStringLiteral("NAMEX_LBL"), r);
    QLabel* price = NewLabel(QStringLiteral("PRICEX_LBL"), r);
    price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* cell : {name, price}) {
      cell->setMinimumHeight(20);
      // The row property marks list cells, so eventFilter can tell them from menu labels and know
      // which visible row was touched.
      cell->setProperty("row", r);
      cell->installEventFilter(this);
    }
    names_[static_cast<std::size_t>(r)] = name;
    prices_[static_cast<std::size_t>(r)] = price;
    list->addWidget(name, r, 0);
    list->addWidget(price, r, 1);
  }
  list->setColumnMinimumWidth(0, 190);
  list->setColumnMinimumWidth(1, 70);
  listScroll_ = new QScrollBar(Qt::Vertical, this);
  NameControl(listScroll_, QStringLiteral("VScroll1"));
  listScroll_->setSingleStep(1);
  // The page step equals the visible rows. Each list sets the range to the item count minus kRows,
  // so the last value shows the final item on the bottom row.
  listScroll_->setPageStep(kRows);
  connect(listScroll_, &QScrollBar::valueChanged, this, [this] { ShowRows(); });
  list->addWidget(listScroll_, 0, 2, kRows, 1);
  root->addLayout(list, 0, 1, Qt::AlignTop);

  auto* details = new QVBoxLayout;
  details->setSpacing(6);
  auto* wallet = new QHBoxLayout;
  QLabel* walletCaption = NewLabel(QStringLiteral("MONEYCAP_LBL"));
  walletCaption->setText(QStringLiteral("所持金"));
  moneyLabel_ = NewLabel(QStringLiteral("MONEY_LBL"));
  moneyLabel_->setFont(JapaneseFont(20, QFont::Bold));
  moneyLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  wallet->addWidget(walletCaption);
  wallet->addWidget(moneyLabel_, 1);
  details->addLayout(wallet);
  details->addSpacing(10);
  itemName_ = NewLabel(QStringLiteral("ITEM_LBL"));
  itemName_->setFont(JapaneseFont(18, QFont::Bold));
  itemPrice_ = NewLabel(QStringLiteral("KAKAKU_LBL"));
  itemGrade_ = NewLabel(QStringLiteral("NANIDO_LBL"));
  itemCount_ = NewLabel(QStringLiteral("SYOJI_LBL"));
  itemDescription_ = NewLabel(QStringLiteral("SETUMEI_LBL"));
  itemDescription_->setWordWrap(true);
  itemDescription_->setMinimumHeight(60);
  itemDescription_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  for (QLabel* label : {itemName_, itemPrice_, itemGrade_, itemCount_, itemDescription_}) details->addWidget(label);

  salePanel_ = new QWidget(this);
  salePanel_->setObjectName(QStringLiteral("SALE_FRAME"));
  auto* sale = new QGridLayout(salePanel_);
  sale->setContentsMargins(0, 6, 0, 0);
  QLabel* quantityCaption = new QLabel(QStringLiteral("売却数"), salePanel_);
  quantityLabel_ = new QLabel(salePanel_);
  NameControl(quantityLabel_, QStringLiteral("BAIKYAKUSU_LBL"));
  quantityLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  quantityScroll_ = new QScrollBar(Qt::Horizontal, salePanel_);
  NameControl(quantityScroll_, QStringLiteral("HScroll1"));
  connect(quantityScroll_, &QScrollBar::valueChanged, this, [this] { ShowSaleFigures(); });
  saleAmount_ = new QLabel(salePanel_);
  NameControl(saleAmount_, QStringLiteral("BAIKYAKU_LBL"));
  moneyAfter_ = new QLabel(salePanel_);
  NameControl(moneyAfter_, QStringLiteral("BAIKYAKUGO_LBL"));
  sale->addWidget(quantityCaption, 0, 0);
  sale->addWidget(quantityLabel_, 0, 1);
  sale->addWidget(quantityScroll_, 1, 0, 1, 2);
  sale->addWidget(saleAmount_, 2, 0, 1, 2);
  sale->addWidget(moneyAfter_, 3, 0, 1, 2);
  details->addWidget(salePanel_);

  auto* answers = new QHBoxLayout;
  answers->addStretch(1);
  answers->addWidget(menu_[kYes]);
  answers->addSpacing(30);
  answers->addWidget(menu_[kNo]);
  answers->addStretch(1);
  details->addSpacing(8);
  details->addLayout(answers);
  details->addStretch(1);
  root->addLayout(details, 0, 2);
  root->setColumnStretch(2, 1);

  auto* commentBox = new QWidget(this);
  commentBox->setObjectName(QStringLiteral("COMMENT_FRAME"));
  commentBox->setStyleSheet(
      QStringLiteral("#COMMENT_FRAME { border: 1px solid #8a8fb0; border-radius: 6px; } QLabel { color: #ffffff; }"));
  auto* commentLines = new QVBoxLayout(commentBox);
  commentLines->setContentsMargins(14, 8, 14, 8);
  for (int i = 0; i < 3; ++i) {
    QLabel* line = NewLabel(QStringLiteral("COMMENT_LBL"), i);
    line->setFont(JapaneseFont(16));
    line->setMinimumHeight(22);
    comments_[static_cast<std::size_t>(i)] = line;
    commentLines->addWidget(line);
  }
  root->addWidget(commentBox, 1, 0, 1, 3);
}

QString RuleShopWindow::Comment(int line) const { return comments_[static_cast<std::size_t>(line)]->text(); }

void RuleShopWindow::SetComments(const QString& first, const QString& second, const QString& third) {
  comments_[0]->setText(first);
  comments_[1]->setText(second);
  comments_[2]->setText(third);
}

void RuleShopWindow::ShowMoney() { moneyLabel_->setText(Kan(session_.store->money)); }

// Returns to the top level with no list: the scroll range collapses to 0, and the details and the
// yes/no answers are hidden.
void RuleShopWindow::ResetPanels() {
  items_.clear();
  mode_ = Mode::None;
  level_ = Level::Top;
  currentRow_ = -1;
  selected_ = -1;
  onList_ = false;
  listScroll_->setRange(0, 0);
  listScroll_->setValue(0);
  ShowRows();
  ShowDetails(-1);
  ShowConfirmation(false);
}

void RuleShopWindow::ShowRows() {
  const int offset = listScroll_->value();
  for (int r = 0; r < kRows; ++r) {
    const int i = offset + r;
    const bool filled = i < static_cast<int>(items_.size());
    names_[static_cast<std::size_t>(r)]->setText(filled ? ToQt(items_[static_cast<std::size_t>(i)].name) : QString());
    prices_[static_cast<std::size_t>(r)]->setText(filled ? Kan(items_[static_cast<std::size_t>(i)].price) : QString());
  }
  // The scroll bar appears only when there are more items than rows.
  listScroll_->setVisible(static_cast<int>(items_.size()) > kRows);
  Recolour();
}

// Buying shows the description; selling shows the grade and count instead. An index out of range,
// such as -1, hides them all.
void RuleShopWindow::ShowDetails(int item) {
  const bool shown = item >= 0 && item < static_cast<int>(items_.size());
  const bool selling = mode_ == Mode::Selling;
  for (QLabel* label : {itemName_, itemPrice_}) label->setVisible(shown);
  itemGrade_->setVisible(shown && selling);
  itemCount_->setVisible(shown && selling);
  itemDescription_->setVisible(shown && !selling);
  if (!shown) return;
  const ShopItem& it = items_[static_cast<std::size_t>(item)];
  itemName_->setText(ToQt(it.name));
  itemPrice_->setText(QStringLiteral("価格 ") + Kan(it.price));
  itemGrade_->setText(QStringLiteral("入手難度 ") + ToQt(it.grade));
  itemCount_->setText(QStringLiteral("所持数 ") + QString::number(it.count));
  itemDescription_->setText(ToQt(it.description));
}

std::int64_t RuleShopWindow::Quantity() const {
  // A hidden quantity bar, for a bundle or an item held fewer than twice, means one. Otherwise the
  // result is at least one even if the bar reads lower.
  if (quantityScroll_->isHidden()) return 1;
  return std::max(quantityScroll_->value(), 1);
}

void RuleShopWindow::ShowSaleFigures() {
  if (selected_ < 0 || mode_ != Mode::Selling) return;
  const ShopItem& it = items_[static_cast<std::size_t>(selected_)];
  // A bundle always sells as one unit. An ordinary item priced 30 at quantity 4 gives
  // FromPoints(120).
  const std::int64_t quantity = it.IsBundle() ? 1 : Quantity();
  const Money amount = Money::FromPoints(quantity * it.price);
  quantityLabel_->setText(QString::number(quantity));
  saleAmount_->setText(QStringLiteral("売却金額 ") + Kan(amount));
  moneyAfter_->setText(QStringLiteral("売却後所持金 ") + Kan(session_.store->money + amount));
}

// Hiding the answers also hides the sale panel; showing them leaves the panel to Select.
void RuleShopWindow::ShowConfirmation(bool shown) {
  menu_[kYes]->setVisible(shown);
  menu_[kNo]->setVisible(shown);
  if (!shown) salePanel_->setVisible(false);
}

void RuleShopWindow::SetCurrentLabel(int label) {
  // Moving to a menu label takes the highlight off the list, so Enter then acts on the label.
  currentLabel_ = label;
  onList_ = false;
  Recolour();
}

void RuleShopWindow::Recolour() {
  // A menu label is highlighted only while the list does not hold the focus.
  for (int i = 0; i < 7; ++i) Paint(menu_[static_cast<std::size_t>(i)], !onList_ && i == currentLabel_ ? kHighlight : kNormal);
  const int offset = listScroll_->value();
  for (int r = 0; r < kRows; ++r) {
    const int i = offset + r;
    QColor colour = kNormal;
    // In the buy list a row priced above the money on hand is greyed; the current or selected row
    // is highlighted regardless.
    if (i < static_cast<int>(items_.size()) && mode_ == Mode::Buying &&
        Money::FromPoints(items_[static_cast<std::size_t>(i)].price) > session_.store->money) {
      colour = kTooDear;
    }
    if (i == currentRow_ || i == selected_) colour = kHighlight;
    Paint(names_[static_cast<std::size_t>(r)], colour);
    Paint(prices_[static_cast<std::size_t>(r)], colour);
  }
}

bool RuleShopWindow::BuildBuyList() {
  // The rules for sale come sorted by price or by code, as the 順番 choice left shopSortByPrice.
  Result<std::vector<store::RuleTableRow>> rows = store::LoadRulesForSale(*session_.store, session_.shopSortByPrice);
  if (!rows.ok()) {
    dialogs_.ShowError(store::UnexpectedErrorText("(ERR27 =", rows.status().code()));
    // A failed read shows the store error, and then Fail closes the shop.
    Fail("ルール一覧の作成に失敗しました");
    return false;
  }
  ResetPanels();
  if (rows->empty()) {
    // An empty list leaves the panels reset at the top level, with a sold-out comment.
    SetComments(QStringLiteral("商品は全て売り切れました"));
    return false;
  }
  mode_ = Mode::Buying;
  level_ = Level::List;
  items_ = BuyItems(*rows);
  // The range runs from 0 to the item count minus the visible rows, and is 0 when the items fit.
  listScroll_->setRange(0, std::max(0, static_cast<int>(items_.size()) - kRows));
  // The buy list starts with the first item current and the focus on the list; the sell list
  // starts with none.
  currentRow_ = 0;
  onList_ = true;
  ShowRows();
  SetComments(QStringLiteral("購入する商品を選んでね♪"));
  return true;
}

bool RuleShopWindow::BuildSellList() {
  Result<std::vector<store::YakuRecord>> rows = session_.store->LoadYakuRecords(session_.humanUserCode);
  if (!rows.ok()) {
    dialogs_.ShowError(store::UnexpectedErrorText("(ERR28 =", rows.status().code()));
    Fail("和了役一覧の作成に失敗しました");
    return false;
  }
  ResetPanels();
  std::vector<ShopItem> items = SellItems(*rows);
  if (items.empty()) {
    SetComments(QStringLiteral("現在所持している役は一つもありません"));
    return false;
  }
  mode_ = Mode::Selling;
  level_ = Level::List;
  items_ = std::move(items);
  listScroll_->setRange(0, std::max(0, static_cast<int>(items_.size()) - kRows));
  ShowRows();
  SetComments(QStringLiteral("どの役をお売りになりますか？"));
  return true;
}

void RuleShopWindow::HoverRow(int row) {
  // Hovering does nothing at the top level or while a confirmation question is open.
  if (level_ != Level::List && level_ != Level::Item) return;
  const int item = listScroll_->value() + row;
  // Empty rows below the last item ignore the pointer.
  if (item >= static_cast<int>(items_.size())) return;
  currentRow_ = item;
  onList_ = true;
  level_ = Level::Item;
  ShowDetails(item);
  Recolour();
}

void RuleShopWindow::ClickRow(int row) {
  if (mode_ == Mode::None) return;
  const int item = listScroll_->value() + row;
  if (item >= static_cast<int>(items_.size())) return;
  // Clicking another row while a question is open first backs out of it, so selected_ and the
  // answers are reset before the new selection.
  if (level_ == Level::Confirm || level_ == Level::Quantity) Back();
  HoverRow(row);
  Select(item);
}

void RuleShopWindow::Select(int item) {
  const ShopItem& it = items_[static_cast<std::size_t>(item)];
  const QString name = ToQt(it.name);
  if (mode_ == Mode::Buying) {
    selected_ = item;
    SetComments(name + QStringLiteral("を購入します"), QString(), QStringLiteral("よろしいですか？"));
  } else {
    // An item worth nothing cannot be sold, and the click leaves everything as it was.
    if (it.price == 0) return;
    selected_ = item;
    SetComments(name + QStringLiteral("を売却します"), QString(), QStringLiteral("よろしいですか？"));
    level_ = Level::Quantity;
    const std::int64_t limit = QuantityLimit(it);
    // The quantity bar appears only for a non-bundle held at least twice. Its range runs from 1 to
    // QuantityLimit, and never below 1.
    quantityScroll_->setVisible(!it.IsBundle() && it.count >= 2);
    quantityScroll_->setRange(1, static_cast<int>(std::max<std::int64_t>(limit, 1)));
    quantityScroll_->setValue(1);
    salePanel_->setVisible(true);
    ShowSaleFigures();
  }
  level_ = Level::Confirm;
  ShowDetails(item);
  ShowConfirmation(true);
  // The answers appear with はい current, so Enter confirms.
  SetCurrentLabel(kYes);
}

// Back climbs one level. From a question it returns to the list with the item kept in view; from
// the list it returns to the empty top. At the top it does nothing.
void RuleShopWindow::Back() {
  switch (level_) {
    case Level::Confirm:
    case Level::Quantity:
      selected_ = -1;
      ShowConfirmation(false);
      level_ = Level::Item;
      SetComments(mode_ == Mode::Buying ? QStringLiteral("購入する商品を選んでね♪")
                                        : QStringLiteral("どの役をお売りになりますか？"));
      SetCurrentLabel(kBack);
      break;
    case Level::List:
    case Level::Item:
      ResetPanels();
      SetComments(QStringLiteral("いらっしゃいませ"));
      SetCurrentLabel(kBack);
      break;
    case Level::Top: break;
  }
}

void RuleShopWindow::Activate(int label) {
  switch (label) {
    case kBuy:
      SetCurrentLabel(kBuy);
      if (BuildBuyList()) Recolour();
      break;
    case kSell:
      SetCurrentLabel(kSell);
      BuildSellList();
      break;
    case kBack: Back(); break;
    case kOrder:
      SetCurrentLabel(kOrder);
      // The chosen order is stored in the session. The list already shown is not rebuilt, so the
      // order takes effect at the next 買う.
      session_.shopSortByPrice = ChooseShopOrder(session_.shopSortByPrice, this);
      break;
    case kQuit:
      closing_ = true;
      ResetPanels();
      accept();
      break;
    case kYes:
      // はい and いいえ act only during a confirmation; at other levels they are ignored.
      if (level_ == Level::Confirm) Confirm();
      break;
    case kNo:
      if (level_ == Level::Confirm) Back();
      break;
    default: break;
  }
}

void RuleShopWindow::Confirm() {
  if (selected_ < 0) return;
  if (mode_ == Mode::Buying) {
    Buy();
  } else {
    Sell();
  }
}

// Every error path ends here: the message, then the dialog is rejected.
void RuleShopWindow::Fail(const std::string& text) {
  dialogs_.ShowError(text);
  closing_ = true;
  reject();
}

void RuleShopWindow::Buy() {
  const ShopItem it = items_[static_cast<std::size_t>(selected_)];
  // A store failure closes the shop. Done marks the rule owned in the session, shows the new money
  // and rebuilds the list. Every other outcome backs out of the question with a comment.
  const Result<store::TradeOutcome> outcome = store::BuyRule(
      *session_.store, it.code, session_.rules.value[static_cast<std::size_t>(it.code)], Money::FromPoints(it.price));
  if (!outcome.ok()) return Fail(std::string(kUpdateFailedText));
  switch (*outcome) {
    case store::TradeOutcome::Done:
      session_.rules.ruleOwned[static_cast<std::size_t>(it.code)] = true;
      ShowMoney();
      BuildBuyList();
      return;
    case store::TradeOutcome::MoneyChanged:
      Back();
      SetComments(QStringLiteral("大変申し訳ありません"), QStringLiteral("所持金に変動があるみたいです"),
                  QStringLiteral("一度ゲームを終了してから、もう一度来店願います＾＾"));
      return;
    default:
      Back();
      SetComments(QStringLiteral("所持金が足りませんよ＾＾；"));
      return;
  }
}

void RuleShopWindow::Sell() {
  // SaleOf turns the selected item and the quantity into the store lines, the proceeds and the
  // single code. Any outcome but Done backs out with an apology. Done refreshes the money and
  // rebuilds the sell list from the store.
  const Sale sale = SaleOf(items_, static_cast<std::size_t>(selected_), Quantity());
  const Result<store::TradeOutcome> outcome =
      store::SellYaku(*session_.store, session_.humanUserCode, sale.lines, sale.proceeds, sale.onlyCode);
  if (!outcome.ok()) return Fail(std::string(kUpdateFailedText));
  if (*outcome != store::TradeOutcome::Done) {
    Back();
    SetComments(QStringLiteral("大変申し訳ありません"),
                QStringLiteral("この和了役はこちらの手違いで所持数を間違えてたみたいです"),
                QStringLiteral("一度店を出てから、もう一度来店願います＾＾"));
    return;
  }
  ShowMoney();
  BuildSellList();
}

void RuleShopWindow::MoveCurrent(int step) {
  // During a confirmation any arrow key toggles between はい and いいえ.
  if (level_ == Level::Confirm) {
    SetCurrentLabel(currentLabel_ == kYes ? kNo : kYes);
    return;
  }
  // Otherwise the arrows cycle through the five main labels with wraparound: from 終了 (4) a step of
  // 1 goes to 買う (0). From はい or いいえ the count starts at 買う.
  const int from = currentLabel_ < kMainLabels ? currentLabel_ : 0;
  SetCurrentLabel((from + step + kMainLabels) % kMainLabels);
}

void RuleShopWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter acts on the current row when the list has the focus and that row is in view;
      // otherwise it acts on the current label.
      if (onList_ && currentRow_ >= 0) {
        // currentRow_ is an item index, so the scroll offset is subtracted to get the visible row:
        // item 12 at offset 10 is row 2.
        const int row = currentRow_ - listScroll_->value();
        if (row >= 0 && row < kRows) ClickRow(row);
      } else {
        Activate(currentLabel_);
      }
      return;
    case Qt::Key_Up:
    case Qt::Key_Left: MoveCurrent(-1); return;
    case Qt::Key_Down:
    case Qt::Key_Right: MoveCurrent(1); return;
    case Qt::Key_Escape: Back(); return;
    default: QDialog::keyPressEvent(event);
  }
}

bool RuleShopWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* label = qobject_cast<QLabel*>(watched);
  // Only labels are handled here; anything else goes to the base filter.
  if (label == nullptr) return QDialog::eventFilter(watched, event);
  const QVariant row = label->property("row");
  switch (event->type()) {
    case QEvent::Enter:
      if (row.isValid()) {
        HoverRow(row.toInt());
      } else if (label->isVisible()) {
        SetCurrentLabel(ControlIndex(label));
      }
      break;
    case QEvent::MouseButtonPress:
      if (row.isValid()) {
        ClickRow(row.toInt());
      } else {
        Activate(ControlIndex(label));
      }
      // Presses on labels are consumed here and go no further.
      return true;
    case QEvent::Wheel:
      if (row.isValid() && listScroll_->isVisible()) {
        // A standard wheel notch is 120 units of angle delta, so each notch moves the list one
        // row; wheeling up lowers the value.
        const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
        // setValue keeps the result within the range set for the current list.
        listScroll_->setValue(listScroll_->value() - steps);
        return true;
      }
      break;
    default: break;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace mj::ui
