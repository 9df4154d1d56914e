#pragma once
// Form13, the rule shop: the player sells won yaku for money and buys the
// rules not owned yet. A menu of labels (買う 売る 戻る 順番 終了, and はい
// いいえ while a trade waits for its answer), a list of sixteen rows, the
// chosen item's details and three lines of the shopkeeper's comments.
#include <QDialog>

#include <array>
#include <vector>

#include "common/dialogs.h"
#include "ui/session.h"
#include "ui/shop/shop_items.h"

class QLabel;
class QScrollBar;

namespace mj::ui {

class RuleShopWindow final : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kRows = 16;
  enum Label : int { kBuy = 0, kSell = 1, kBack = 2, kOrder = 3, kQuit = 4, kYes = 5, kNo = 6 };
  enum class Level : int { Top = 0, List = 1, Item = 2, Quantity = 3, Confirm = 4 };
  enum class Mode : int { None = 0, Buying = 1, Selling = 2 };

  RuleShopWindow(Session& session, Dialogs& dialogs, QWidget* parent = nullptr);

  // Activates a menu label as a click or Enter would.
  void Activate(int label);
  // The pointer over row r (0-15), and a click on it.
  void HoverRow(int row);
  void ClickRow(int row);

  Level level() const { return level_; }
  Mode mode() const { return mode_; }
  const std::vector<ShopItem>& Items() const { return items_; }
  QString Comment(int line) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  QLabel* NewLabel(const QString& name, int index = -1);
  void ResetPanels();
  void SetComments(const QString& first, const QString& second = {}, const QString& third = {});
  void ShowMoney();
  bool BuildBuyList();
  bool BuildSellList();
  void ShowRows();
  void ShowDetails(int item);
  void ShowSaleFigures();
  void ShowConfirmation(bool shown);
  void Select(int item);
  void Back();
  void Confirm();
  void Buy();
  void Sell();
  // A failed file access: the message, and the shop closes.
  void Fail(const std::string& text);
  void SetCurrentLabel(int label);
  void MoveCurrent(int step);
  void Recolour();
  std::int64_t Quantity() const;

  Session& session_;
  Dialogs& dialogs_;
  std::array<QLabel*, 7> menu_{};
  std::array<QLabel*, kRows> names_{};
  std::array<QLabel*, kRows> prices_{};
  QScrollBar* listScroll_ = nullptr;
  QLabel* moneyLabel_ = nullptr;
  QLabel* itemName_ = nullptr;
  QLabel* itemPrice_ = nullptr;
  QLabel* itemGrade_ = nullptr;
  QLabel* itemCount_ = nullptr;
  QLabel* itemDescription_ = nullptr;
  QWidget* salePanel_ = nullptr;
  QScrollBar* quantityScroll_ = nullptr;
  QLabel* quantityLabel_ = nullptr;
  QLabel* saleAmount_ = nullptr;
  QLabel* moneyAfter_ = nullptr;
  std::array<QLabel*, 3> comments_{};

  Level level_ = Level::Top;
  Mode mode_ = Mode::None;
  std::vector<ShopItem> items_;
  int currentLabel_ = kBuy;
  int currentRow_ = -1;    // the highlighted row, -1 none
  bool onList_ = false;    // Enter picks the highlighted row rather than a label
  int selected_ = -1;      // the item chosen for the trade
  bool closing_ = false;
};

}  // namespace mj::ui
