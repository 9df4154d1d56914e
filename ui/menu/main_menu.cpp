/*
 * Builds the main menu as eight centred labels under a title and version line, with one handler
 * per entry. An entry is enabled exactly when its handler is non-empty, and Recolour repaints
 * every label from that and current_ after each change. Mouse events reach the menu through a
 * filter on each label and keys through keyPressEvent; both end in SetCurrent or Activate. Fonts,
 * margins and the painted background scale with the smaller of the width and height ratios to
 * 640x560.
 */
#include "ui/menu/main_menu.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/control_names.h"
#include "ui/japanese_font.h"
#include "ui/menu/version_window.h"
#include "ui/program_title.h"

namespace mj::ui {
namespace {

// Indexed by the Entry values, so each caption's position must match its enum constant.
constexpr const char* kCaptions[MainMenu::kEntryCount] = {
    "フリー対局", "ＬＡＮ対局", "ルール設定", "ルールショップ", "ステージモード", "成績", "オプション", "バージョン情報"};

const QColor kCurrentColour(0xFF, 0x00, 0xFF);
const QColor kOtherColour(0xFF, 0x80, 0x80);
const QColor kDisabledColour(0x6c, 0x70, 0x88);

// The look is laid out for this size and scaled with the window.
constexpr QSize kDesignSize(640, 560);

}  // namespace

MainMenu::MainMenu(Dialogs& dialogs, std::filesystem::path dataFolder, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form0"));
  setWindowTitle(TitleWithVersion());
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(kDesignSize / 2);
  resize(kDesignSize);

  title_ = new QLabel(ProgramTitle(), this);
  title_->setObjectName(QStringLiteral("TITLE_LBL"));
  title_->setAlignment(Qt::AlignCenter);
  title_->setStyleSheet(QStringLiteral("color: #f6ecd6;"));
  version_ = new QLabel(VersionLabel(), this);
  version_->setObjectName(QStringLiteral("VERSION_LBL"));
  version_->setAlignment(Qt::AlignCenter);
  version_->setStyleSheet(QStringLiteral("color: #b9b4c8;"));

  auto* layout = new QVBoxLayout(this);
  layout->addStretch(3);
  layout->addWidget(title_);
  layout->addWidget(version_);
  layout->addStretch(2);
  for (int i = 0; i < kEntryCount; ++i) {
    auto* label = new QLabel(QString::fromUtf8(kCaptions[i]), this);
    NameControl(label, QStringLiteral("MENU_LBL"), i);
    label->setAlignment(Qt::AlignCenter);
    label->installEventFilter(this);
    entries_[static_cast<std::size_t>(i)] = label;
    layout->addWidget(label);
  }
  layout->addStretch(3);

  // Only the version entry gets a handler here; the folder is moved into the lambda so it lives as
  // long as the handler, while dialogs is captured by reference and must outlive the menu.
  SetEntryHandler(kVersion, [this, &dialogs, folder = std::move(dataFolder)] {
    VersionWindow window(dialogs, folder, this);
    window.exec();
  });
  Recolour();
  ScaleFonts();
}

void MainMenu::SetEntryHandler(int entry, std::function<void()> handler) {
  handlers_[static_cast<std::size_t>(entry)] = std::move(handler);
  Recolour();
}

bool MainMenu::IsEntryEnabled(int entry) const {
  // Indexes outside 0 to 7 count as disabled, so Activate and Move can pass any value and simply
  // get false.
  return entry >= 0 && entry < kEntryCount && static_cast<bool>(handlers_[static_cast<std::size_t>(entry)]);
}

void MainMenu::SetCurrent(int entry) {
  current_ = entry;
  Recolour();
}

void MainMenu::Activate(int entry) {
  if (!IsEntryEnabled(entry)) return;
  SetCurrent(entry);
  emit EntryActivated(entry);
  // A copy: the handler may replace itself (or close the menu) while it runs.
  const std::function<void()> handler = handlers_[static_cast<std::size_t>(entry)];
  handler();
}

void MainMenu::Move(int step) {
  for (int tries = 1; tries <= kEntryCount; ++tries) {
    // Tries step, 2*step and so on, wrapping both ways: with current_ 0 and step -1 the first try
    // is ((0-1)%8+8)%8 = 7; if no entry is enabled, current_ is left as it was.
    const int next = ((current_ + step * tries) % kEntryCount + kEntryCount) % kEntryCount;
    if (IsEntryEnabled(next)) {
      SetCurrent(next);
      return;
    }
  }
}

void MainMenu::Recolour() {
  for (int i = 0; i < kEntryCount; ++i) {
    QLabel* label = entries_[static_cast<std::size_t>(i)];
    const bool enabled = IsEntryEnabled(i);
    label->setEnabled(enabled);
    // Disabled wins over current, so a current entry whose handler was removed still shows grey.
    const QColor colour = !enabled ? kDisabledColour : i == current_ ? kCurrentColour : kOtherColour;
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    label->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event) {
  const auto* label = qobject_cast<QLabel*>(watched);
  // Only the entry labels carry the index property, so any other watched object gives -1; disabled
  // entries ignore hover and clicks and pass the event on.
  const int entry = label != nullptr ? ControlIndex(label) : -1;
  if (entry >= 0 && IsEntryEnabled(entry)) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
      if (entry != current_) SetCurrent(entry);
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      // The release is consumed so the label does not also handle it; Activate marks the clicked
      // entry current before its handler runs.
      Activate(entry);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void MainMenu::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up: Move(-1); return;
    case Qt::Key_Down: Move(1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: Activate(current_); return;
    default: QWidget::keyPressEvent(event);
  }
}

void MainMenu::showEvent(QShowEvent* event) {
  // The labels take no focus: the keys go to the menu itself.
  setFocus(Qt::ActiveWindowFocusReason);
  QWidget::showEvent(event);
}

void MainMenu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, height());
  sky.setColorAt(0, QColor(0x22, 0x2a, 0x58));
  sky.setColorAt(1, QColor(0x0a, 0x0d, 0x24));
  p.fillRect(rect(), sky);
  // A soft glow behind the title and a quiet panel behind the entries.
  const double s = std::min(width() / double(kDesignSize.width()), height() / double(kDesignSize.height()));
  QRadialGradient glow(QPointF(width() / 2.0, title_->geometry().center().y()), 260 * s);
  glow.setColorAt(0, QColor(0xc0, 0x30, 0x50, 70));
  glow.setColorAt(1, QColor(0xc0, 0x30, 0x50, 0));
  p.fillRect(rect(), glow);
  // The gap between the version and the entries holds a rule and the
  // panel's top margin, so neither touches the other at any size.
  const QRect first = entries_.front()->geometry();
  const QRect last = entries_.back()->geometry();
  const double gap = first.top() - version_->geometry().bottom();
  // The margin takes at most 45% of the gap and the rule sits 40% into what is left above it, so
  // they cannot meet: with s = 1 and a gap of 20, the margin is min(14, 9) = 9 and the rule lies
  // 4.4 pixels below the version label.
  const double margin = std::min(14 * s, gap * 0.45);
  const int panelWidth = static_cast<int>(360 * s);
  const QRectF panel(width() / 2.0 - panelWidth / 2.0, first.top() - margin, panelWidth,
                     last.bottom() - first.top() + 2 * margin);
  p.setPen(QPen(QColor(0xd8, 0xb8, 0x70, 110), 1.2));
  p.setBrush(QColor(255, 255, 255, 14));
  p.drawRoundedRect(panel, 14 * s, 14 * s);
  const double lineY = version_->geometry().bottom() + (gap - margin) * 0.4;
  p.setPen(QPen(QColor(0xd8, 0xb8, 0x70, 160), 1.5));
  p.drawLine(QPointF(width() / 2.0 - 120 * s, lineY), QPointF(width() / 2.0 + 120 * s, lineY));
}

void MainMenu::resizeEvent(QResizeEvent* event) {
  ScaleFonts();
  QWidget::resizeEvent(event);
}

void MainMenu::ScaleFonts() {
  const double s = std::min(width() / double(kDesignSize.width()), height() / double(kDesignSize.height()));
  // Each size has a floor: at the minimum window size s is 0.5, where the version font would be 8
  // pixels but is kept at 10.
  title_->setFont(JapaneseFont(std::max(20, static_cast<int>(64 * s)), QFont::Bold));
  version_->setFont(JapaneseFont(std::max(10, static_cast<int>(17 * s))));
  for (QLabel* label : entries_) {
    label->setFont(JapaneseFont(std::max(12, static_cast<int>(28 * s)), QFont::Bold));
    label->setContentsMargins(0, static_cast<int>(3 * s), 0, static_cast<int>(3 * s));
  }
}

}  // namespace mj::ui
