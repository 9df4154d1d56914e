// Form13 and Form14 on a copy of the shipped file: the lists, the comments,
// purchases and sales, and the file a restart finds afterwards.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "common/random_source.h"
#include "store/new_player.h"
#include "tests/support/fake_dialogs.h"
#include "tests/ui/ui_fixture.h"
#include "ui/control_names.h"
#include "ui/shop/rule_shop_window.h"
#include "ui/shop/sort_window.h"
#include "ui/startup/start_up.h"

namespace mj::ui::test {
namespace {

using store::test::Outside;
using Shop = RuleShopWindow;

// Magenta marks the highlighted row or menu entry, white an entry that can be chosen, and grey a
// rule that costs more than the money held.
const QColor kMagenta(0xFF, 0x00, 0xFF);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kGrey(0x80, 0x80, 0x80);

class RuleShopTest : public ::testing::Test {
 protected:
  // The test player is created on a fresh copy, and the wallet is copied into store->money; a
  // later change made with Outside then no longer matches it, and the shop refuses.
  RuleShopTest() {
    session.dataFolder = data.path();
    session.store = std::make_unique<store::DataStore>(data.file(), dialogs);
    EXPECT_TRUE(store::CreatePlayer(*session.store, 1, "太郎", data.path()).ok());
    session.humanUserCode = 1;
    session.store->money = (*session.store->LoadWallet())->money;
  }
  // Each call builds a new shop on the session and shows it.
  Shop& Open() {
    shop = std::make_unique<Shop>(session, dialogs);
    shop->show();
    return *shop;
  }
  QLabel* Label(const char* name, int index = -1) { return FindControl<QLabel>(shop.get(), QString::fromUtf8(name), index); }
  QString Text(const char* name, int index = -1) { return Label(name, index)->text(); }
  QColor Colour(const char* name, int index) { return Label(name, index)->palette().color(QPalette::WindowText); }
  std::vector<QString> Comments() { return {shop->Comment(0), shop->Comment(1), shop->Comment(2)}; }
  // The list row holding the item of that code (all fit in sixteen rows or are scrolled to).
  int RowOf(std::int16_t code) {
    const auto& items = shop->Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].code != code) continue;
      auto* scroll = FindControl<QScrollBar>(shop.get(), QStringLiteral("VScroll1"));
      scroll->setValue(std::max(0, static_cast<int>(i) - Shop::kRows + 1));
      return static_cast<int>(i) - scroll->value();
    }
    // ADD_FAILURE does not stop the test, so row 0 is returned.
    ADD_FAILURE() << "no item " << code;
    return 0;
  }
  void Won(std::int16_t code, const char* name, int count) {
    ASSERT_TRUE(session.store->AddYakuWins(1, code, name, count).ok());
  }

  DataFolder data;
  mj::test::FakeDialogs dialogs;
  Session session;
  std::unique_ptr<Shop> shop;
};

TEST_F(RuleShopTest, OpensWithTheGreetingTheMoneyAndBuyHighlighted) {
  // The shop opens at the top menu with the greeting on the first comment line, 300 in hand and
  // the list rows empty.
  Open();
  EXPECT_EQ(shop->objectName(), "Form13");
  EXPECT_EQ(shop->windowTitle(), "つばきや ルールショップ画面");
  EXPECT_EQ(Comments(), (std::vector<QString>{"いらっしゃいませ", "", ""}));
  EXPECT_EQ(Text("MONEY_LBL"), "300貫");
  const char* captions[] = {"買う", "売る", "戻る", "順番", "終了", "はい", "いいえ"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Text("MENUX_LBL", i), QString::fromUtf8(captions[i]));
  EXPECT_EQ(Colour("MENUX_LBL", 0), kMagenta);
  EXPECT_EQ(Colour("MENUX_LBL", 1), kWhite);
  // The yes entry stays hidden until a purchase or sale is confirmed.
  EXPECT_FALSE(Label("MENUX_LBL", Shop::kYes)->isVisible());
  for (int r = 0; r < Shop::kRows; ++r) EXPECT_EQ(Text("NAMEX_LBL", r), "");
}

TEST_F(RuleShopTest, BuyingChecksTheMoneyThenOwnsTheRule) {
  Open().Activate(Shop::kBuy);
  EXPECT_EQ(shop->mode(), Shop::Mode::Buying);
  EXPECT_EQ(shop->Comment(0), "購入する商品を選んでね♪");
  EXPECT_EQ(Text("NAMEX_LBL", 0), "二飜縛り");
  EXPECT_EQ(Text("PRICEX_LBL", 0), "800貫");
  EXPECT_EQ(Colour("NAMEX_LBL", 0), kMagenta) << "row 0 is highlighted";

  // Hovering moves the highlight off row 0, which then turns grey because its 800 is more than the
  // 300 held.
  shop->HoverRow(1);  // 不聴罰符, 400: too dear
  EXPECT_EQ(Colour("NAMEX_LBL", 0), kGrey);
  EXPECT_EQ(Text("KAKAKU_LBL"), "価格 400貫");
  EXPECT_FALSE(Text("SETUMEI_LBL").isEmpty());
  shop->ClickRow(1);
  EXPECT_EQ(Comments(), (std::vector<QString>{"不聴罰符を購入します", "", "よろしいですか？"}));
  EXPECT_TRUE(Label("MENUX_LBL", Shop::kYes)->isVisible());
  EXPECT_EQ(Colour("MENUX_LBL", Shop::kYes), kMagenta);
  // Confirming with too little money gives the short-of-money line, and the money label is
  // unchanged.
  shop->Activate(Shop::kYes);
  EXPECT_EQ(Comments(), (std::vector<QString>{"所持金が足りませんよ＾＾；", "", ""}));
  EXPECT_EQ(Text("MONEY_LBL"), "300貫");

  // A price equal to the money held counts as affordable and is shown white.
  const int hakoten = RowOf(9);  // ハコテン終了, 300: just affordable
  EXPECT_EQ(Colour("NAMEX_LBL", hakoten), kWhite);
  // Clearing ownership first shows that the purchase is what sets it again.
  session.rules.ruleOwned[9] = false;
  shop->ClickRow(hakoten);
  shop->Activate(Shop::kYes);
  // All 300 are spent, and the rebuilt list no longer holds code 9.
  EXPECT_EQ(Text("MONEY_LBL"), "0貫");
  EXPECT_TRUE(session.rules.ruleOwned[9]);
  EXPECT_EQ(shop->Comment(0), "購入する商品を選んでね♪") << "the list is built again";
  for (const ShopItem& item : shop->Items()) EXPECT_NE(item.code, 9);
  EXPECT_EQ(Colour("NAMEX_LBL", 1), kGrey) << "with nothing left every rule is too dear";
  EXPECT_TRUE(dialogs.errors.empty());

  // A restart accepts the file the purchase left.
  SeededRandom random(1);
  // A fresh start-up that picks player 1 reads back the money and ownership the purchase stored.
  std::optional<Session> restarted =
      RunStartUp(dialogs, random, data.path(), [](store::DataStore&, Dialogs&, const std::filesystem::path&) {
        return std::int16_t{1};
      });
  ASSERT_TRUE(restarted.has_value()) << (dialogs.errors.empty() ? "" : dialogs.errors.back());
  EXPECT_EQ(restarted->store->money, Money());
  EXPECT_TRUE(restarted->rules.ruleOwned[9]);
}

TEST_F(RuleShopTest, MoneyChangedElsewhereIsRefused) {
  Open().Activate(Shop::kBuy);
  // The wallet changed behind the shop's back, so the purchase is refused with the three-line
  // apology and the money label is unchanged.
  Outside(data.file(), "UPDATE レジストマスタ SET 所持金 = 9000");
  shop->ClickRow(RowOf(9));
  shop->Activate(Shop::kYes);
  EXPECT_EQ(Comments(), (std::vector<QString>{"大変申し訳ありません", "所持金に変動があるみたいです",
                                             "一度ゲームを終了してから、もう一度来店願います＾＾"}));
  EXPECT_EQ(Text("MONEY_LBL"), "300貫");
}

TEST_F(RuleShopTest, TheLastRuleBoughtLeavesTheShopSoldOut) {
  // The update leaves exactly one item to buy, which the test asserts before buying it.
  Outside(data.file(), "UPDATE ルールマスタ SET ルールフラグ = 0 WHERE コード <= 58 AND コード <> 9");
  Open().Activate(Shop::kBuy);
  ASSERT_EQ(shop->Items().size(), 1u);
  shop->ClickRow(0);
  shop->Activate(Shop::kYes);
  // After the last purchase the shop returns to the top, and choosing Buy again shows only the
  // sold-out line.
  EXPECT_EQ(shop->Comment(0), "商品は全て売り切れました");
  EXPECT_EQ(shop->level(), Shop::Level::Top);
  shop->Activate(Shop::kBuy);
  EXPECT_EQ(shop->Comment(0), "商品は全て売り切れました");
}

TEST_F(RuleShopTest, PriceOrderFromTheSortWindowAppliesToTheNextList) {
  // The price order in the session applies when the list is built, cheapest first; the scroll bar
  // appears only when more than sixteen items are listed.
  session.shopSortByPrice = true;
  Open().Activate(Shop::kBuy);
  const auto& items = shop->Items();
  for (std::size_t i = 1; i < items.size(); ++i) EXPECT_LE(items[i - 1].price, items[i].price);
  EXPECT_EQ(FindControl<QScrollBar>(shop.get(), QStringLiteral("VScroll1"))->isVisible(), items.size() > 16);
}

TEST_F(RuleShopTest, SellingOneYakuByQuantity) {
  // Two yaku are held, so the sell list has four rows: the two yaku, then the bundle rows at 2 and
  // 3.
  Won(5, "断ヤオ", 15000);
  Won(14, "三色同順", 1);
  Open().Activate(Shop::kSell);
  EXPECT_EQ(shop->Comment(0), "どの役をお売りになりますか？");
  ASSERT_EQ(shop->Items().size(), 4u);
  EXPECT_EQ(Text("NAMEX_LBL", 2), "各役一つまで");
  EXPECT_EQ(Text("NAMEX_LBL", 3), "全て");
  shop->HoverRow(0);
  EXPECT_EQ(Text("NANIDO_LBL"), "入手難度 C");
  EXPECT_EQ(Text("SYOJI_LBL"), "所持数 15000");

  shop->ClickRow(0);
  EXPECT_EQ(Comments(), (std::vector<QString>{"断ヤオを売却します", "", "よろしいですか？"}));
  auto* quantity = FindControl<QScrollBar>(shop.get(), QStringLiteral("HScroll1"));
  ASSERT_TRUE(quantity->isVisible());
  // With 15000 held, the quantity bar stops at 10000.
  EXPECT_EQ(quantity->maximum(), 10000);
  quantity->setValue(100);
  // 100 sold for 1200 is 12 each, and 300 + 1200 gives the 1500 after the sale.
  EXPECT_EQ(Text("BAIKYAKU_LBL"), "売却金額 1200貫");
  EXPECT_EQ(Text("BAIKYAKUGO_LBL"), "売却後所持金 1500貫");
  shop->Activate(Shop::kYes);
  EXPECT_EQ(Text("MONEY_LBL"), "1500貫");
  // The screen and the store both drop the count by exactly 100.
  EXPECT_EQ(shop->Items()[0].count, 14900);
  EXPECT_EQ((*session.store->LoadYakuRecord(1, 5))->winCount, 14900);

  shop->ClickRow(1);  // 三色同順, held once: no bar, quantity 1
  EXPECT_FALSE(quantity->isVisible());
  EXPECT_EQ(Text("BAIKYAKUSU_LBL"), "1");
  shop->Activate(Shop::kYes);
  // One 三色同順 brings 48: 1500 + 48 = 1548, and its record is deleted once none is left.
  EXPECT_EQ(Text("MONEY_LBL"), "1548貫");
  EXPECT_FALSE(session.store->LoadYakuRecord(1, 14)->has_value());
}

TEST_F(RuleShopTest, BundlesAndAnEmptyRecord) {
  Won(5, "断ヤオ", 1);
  Won(14, "三色同順", 1);
  Open().Activate(Shop::kSell);
  // Clicking row 2 does not open the confirmation.
  shop->ClickRow(2);  // 各役一つまで: worth nothing, not selected
  EXPECT_NE(shop->level(), Shop::Level::Confirm);
  shop->ClickRow(3);  // 全て
  EXPECT_EQ(shop->level(), Shop::Level::Confirm);
  EXPECT_FALSE(FindControl<QScrollBar>(shop.get(), QStringLiteral("HScroll1"))->isVisible());
  // Selling both gives 12 + 48 = 60, the same unit prices as the single sales above.
  EXPECT_EQ(Text("BAIKYAKU_LBL"), "売却金額 60貫");
  shop->Activate(Shop::kYes);
  EXPECT_EQ(Text("MONEY_LBL"), "360貫");
  // With nothing left to sell the shop says so, goes back to the top, and the store holds no
  // records.
  EXPECT_EQ(shop->Comment(0), "現在所持している役は一つもありません");
  EXPECT_EQ(shop->level(), Shop::Level::Top);
  EXPECT_TRUE(session.store->LoadYakuRecords(1)->empty());
}

TEST_F(RuleShopTest, CountsChangedElsewhereSellNothing) {
  Won(5, "断ヤオ", 3);
  Open().Activate(Shop::kSell);
  // The win count changed outside, so the sale is refused with its apology and no money is paid.
  Outside(data.file(), "UPDATE 役マスタ SET 和了回数 = 2");
  shop->ClickRow(0);
  shop->Activate(Shop::kYes);
  EXPECT_EQ(Comments(), (std::vector<QString>{"大変申し訳ありません",
                                             "この和了役はこちらの手違いで所持数を間違えてたみたいです",
                                             "一度店を出てから、もう一度来店願います＾＾"}));
  EXPECT_EQ(Text("MONEY_LBL"), "300貫");
}

TEST_F(RuleShopTest, KeysMoveRoundTheMenuAndEscapeGoesBack) {
  Open();
  // Up from the opening highlight lands on kQuit, and Right from there on kBuy.
  QTest::keyClick(shop.get(), Qt::Key_Up);
  EXPECT_EQ(Colour("MENUX_LBL", Shop::kQuit), kMagenta);
  QTest::keyClick(shop.get(), Qt::Key_Right);
  EXPECT_EQ(Colour("MENUX_LBL", Shop::kBuy), kMagenta);
  QTest::keyClick(shop.get(), Qt::Key_Return);
  EXPECT_EQ(shop->level(), Shop::Level::List);
  // Return on the list confirms the highlighted row, and Down then moves from yes to no.
  QTest::keyClick(shop.get(), Qt::Key_Return);  // the highlighted row
  EXPECT_EQ(shop->level(), Shop::Level::Confirm);
  QTest::keyClick(shop.get(), Qt::Key_Down);
  EXPECT_EQ(Colour("MENUX_LBL", Shop::kNo), kMagenta);
  // Choosing No goes back one level to Item; Escape then goes up to Top.
  QTest::keyClick(shop.get(), Qt::Key_Return);
  EXPECT_EQ(shop->level(), Shop::Level::Item);
  QTest::keyClick(shop.get(), Qt::Key_Escape);
  EXPECT_EQ(shop->level(), Shop::Level::Top);
  EXPECT_TRUE(shop->isVisible()) << "Escape goes back, it does not close the shop";
  QTest::keyClick(shop.get(), Qt::Key_Escape);
  EXPECT_TRUE(shop->isVisible());
  // Escape never hides the shop; only the quit entry does.
  shop->Activate(Shop::kQuit);
  EXPECT_FALSE(shop->isVisible());
}

TEST_F(RuleShopTest, ABrokenFileClosesTheShopWithItsMessages) {
  Open();
  // With the yaku table gone, opening the sell list shows the ERR28 error and the list failure,
  // then closes the shop.
  Outside(data.file(), "DROP TABLE 役マスタ");
  shop->Activate(Shop::kSell);
  ASSERT_EQ(dialogs.errors.size(), 2u);
  EXPECT_TRUE(dialogs.errors[0].starts_with("予期しないエラーが発生しました(ERR28 =")) << dialogs.errors[0];
  EXPECT_EQ(dialogs.errors[1], "和了役一覧の作成に失敗しました");
  EXPECT_FALSE(shop->isVisible());
}

TEST(SortWindow, OpensWithTheOrderAndEnterOrDoubleClickCloses) {
  // Return on the radio button that was not chosen selects it and closes the window, so ByPrice
  // flips; a double click does the same.
  for (bool byPrice : {false, true}) {
    SortWindow window(byPrice);
    window.show();
    EXPECT_EQ(window.objectName(), "Form14");
    EXPECT_EQ(window.ByPrice(), byPrice);
    auto* other = FindControl<QRadioButton>(&window, QStringLiteral("Option1"), byPrice ? 0 : 1);
    ASSERT_NE(other, nullptr);
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.ByPrice(), !byPrice);
  }
  SortWindow window(false);
  window.show();
  QTest::mouseDClick(FindControl<QRadioButton>(&window, QStringLiteral("Option1"), 1), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(window.ByPrice());
}

}  // namespace
}  // namespace mj::ui::test
