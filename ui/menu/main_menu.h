#pragma once
// Form0, the main menu: eight entries drawn as labels. The current entry is
// magenta, the others pink; the pointer makes an entry current, a click or
// Enter activates it, Up and Down move the mark round. An entry is enabled
// by giving it a handler; one without a handler is grey and skipped, so a
// window that joins the game later is switched on with one line.
#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>

#include "common/dialogs.h"

class QLabel;

namespace mj::ui {

class MainMenu final : public QWidget {
  Q_OBJECT
 public:
  enum Entry : int {
    kFreePlay = 0,      // フリー対局
    kLanPlay = 1,       // ＬＡＮ対局
    kRuleSettings = 2,  // ルール設定
    kRuleShop = 3,      // ルールショップ
    kStageMode = 4,     // ステージモード
    kRecords = 5,       // 成績
    kOptions = 6,       // オプション
    kVersion = 7,       // バージョン情報
  };
  static constexpr int kEntryCount = 8;

  // バージョン情報 opens the version window (its boxes through dialogs);
  // every other entry waits for its handler.
  MainMenu(Dialogs& dialogs, std::filesystem::path dataFolder, QWidget* parent = nullptr);

  // Enables the entry and runs handler when it is activated; an empty
  // handler disables it again.
  void SetEntryHandler(int entry, std::function<void()> handler);
  bool IsEntryEnabled(int entry) const;
  int currentEntry() const { return current_; }

 signals:
  // An enabled entry was activated (before its handler runs).
  void EntryActivated(int entry);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetCurrent(int entry);
  void Activate(int entry);
  void Move(int step);
  void Recolour();
  void ScaleFonts();

  std::array<QLabel*, kEntryCount> entries_{};
  std::array<std::function<void()>, kEntryCount> handlers_{};
  QLabel* title_;
  QLabel* version_;
  int current_ = 0;
};

}  // namespace mj::ui
