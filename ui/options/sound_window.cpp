/*
 * Builds one row per sound effect from the run's sound paths: a label, a path box, a browse button
 * and a play button. Box i shows sound i+1, because soundPaths is indexed from 1. The event filter
 * lets Enter, and Backspace in an empty box, move the focus round the boxes. Only done writes
 * anything back. If a trimmed box differs from its path and the player agrees, done copies every
 * box into the run's settings, stores them, and reports a failed save.
 */
#include "ui/options/sound_window.h"

#include <QFileInfo>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "store/new_player.h"
#include "ui/control_names.h"
#include "ui/japanese_font.h"
#include "ui/options/path_checks.h"
#include "ui/options/settings_layout.h"
#include "ui/options/settings_store.h"
#include "ui/program_title.h"
#include "ui/qt_text.h"

namespace mj::ui {
namespace {

constexpr int kBoxes = kSoundCount;
const std::array<QString, kBoxes> kLabels = {
    QStringLiteral("打牌"), QStringLiteral("チー"), QStringLiteral("ポン"), QStringLiteral("カン"),
    QStringLiteral("立直"), QStringLiteral("自摸"), QStringLiteral("栄和"), QStringLiteral("錯和"),
    QStringLiteral("流局"), QStringLiteral("ＬＶＵＰ"), QStringLiteral("ｱﾗｰﾑ")};
const QString kWavPattern = QStringLiteral("*.wav");

// The trimmed text is what gets compared and stored, so spaces around a path do not count as a
// change.
std::string Trimmed(const QLineEdit* box) { return FromQt(box->text().trimmed()); }

}  // namespace

SoundWindow::SoundWindow(SettingsContext context, QWidget* parent) : QDialog(parent), context_(context) {
  setObjectName(QStringLiteral("Form8"));
  setWindowTitle(ProgramTitle() + QStringLiteral(" 効果音設定画面"));
  setFont(JapaneseFont(15));

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(6);
  for (int i = 0; i < kBoxes; ++i) {
    auto* label = new QLabel(kLabels[static_cast<std::size_t>(i)], this);
    NameControl(label, QStringLiteral("Label1"), i);
    auto* box = new QLineEdit(ToQt(context_.settings.soundPaths[static_cast<std::size_t>(i + 1)]), this);
    NameControl(box, QStringLiteral("INPUT_TXT"), i);
    box->setMinimumWidth(420);
    box->installEventFilter(this);
    boxes_[static_cast<std::size_t>(i)] = box;
    QPushButton* browse = SettingsButton(QStringLiteral("・・・"), QStringLiteral("FILEX_CMD"), this, i);
    QPushButton* play = SettingsButton(QStringLiteral("▶"), QStringLiteral("PLAY_CMD"), this, i);
    play->setToolTip(QStringLiteral("試聴"));
    play->setFixedWidth(40);
    grid->addWidget(label, i, 0);
    grid->addWidget(box, i, 1);
    grid->addWidget(browse, i, 2);
    grid->addWidget(play, i, 3);
    connect(browse, &QPushButton::clicked, this, [this, i] { Browse(i); });
    connect(play, &QPushButton::clicked, this, [this, i] { TryPlay(i); });
  }
  grid->setColumnStretch(1, 1);

  auto* note = new QLabel(QStringLiteral("※：ファイル名を消すと無しに設定されます"), this);
  NameControl(note, QStringLiteral("Label2"));
  QPushButton* defaults = SettingsButton(QStringLiteral("標準設定"), QStringLiteral("Command2"), this);
  QPushButton* ok = SettingsOkButton(this);
  defaults->setMinimumSize(130, 36);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(note);
  buttons->addStretch();
  buttons->addWidget(defaults);
  buttons->addWidget(ok);

  QVBoxLayout* layout = SettingsLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  // The window is fixed to the size the finished layout asks for, so the grid never stretches.
  setFixedSize(sizeHint());

  connect(defaults, &QPushButton::clicked, this, &SoundWindow::SetDefaults);
}

bool SoundWindow::eventFilter(QObject* watched, QEvent* event) {
  // Events of anything other than a path box go to the default handling.
  const auto found = std::find(boxes_.begin(), boxes_.end(), watched);
  if (found == boxes_.end()) return QDialog::eventFilter(watched, event);
  QLineEdit* box = *found;
  const int i = static_cast<int>(found - boxes_.begin());
  if (event->type() == QEvent::FocusIn) {
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Wraps round: Enter in the last box (index 10) moves to box 0. Returning true consumes the
    // key, so it never reaches the dialog.
    Box((i + 1) % kBoxes)->setFocus(Qt::TabFocusReason);
    return true;
  }
  // Backspace edits a box; in an empty one it goes back to the one before.
  if (key == Qt::Key_Backspace && box->text().isEmpty()) {
    // Adding kBoxes before the modulo keeps the index non-negative, so Backspace in empty box 0
    // goes to box 10.
    Box((i + kBoxes - 1) % kBoxes)->setFocus(Qt::BacktabFocusReason);
    return true;
  }
  return false;
}

void SoundWindow::Browse(int k) {
  const FileQuestion question{QStringLiteral("ファイルを開く"), kWavPattern, QStringLiteral("wav"),
                              QStringLiteral("サウンド ファイル (*.wav)")};
  // Loops so the open dialog comes back after each rejected choice. Cancelling leaves the box as
  // it was.
  for (;;) {
    const std::optional<QString> chosen = context_.files.ChooseFile(this, question);
    // A returned text equal to the pattern itself counts as no choice.
    if (!chosen || *chosen == kWavPattern) return;
    if (!IsWavName(*chosen)) {
      context_.dialogs.ShowError(kWrongFormatText);
      continue;
    }
    if (!QFileInfo::exists(*chosen)) {
      context_.dialogs.ShowError(kFileNotFoundText);
      continue;
    }
    if (PathTooLong(*chosen)) {
      context_.dialogs.ShowError(kNameTooLongText);
      continue;
    }
    // A choice that ends in *.wav, in any case, passes the checks but is not put into the box.
    if (chosen->right(5).toUpper() != QStringLiteral("*.WAV")) Box(k)->setText(*chosen);
    return;
  }
}

void SoundWindow::TryPlay(int k) {
  const QString path = Box(k)->text().trimmed();
  // An empty box means no sound, so there is nothing to try.
  if (path.isEmpty()) return;
  // isFile rejects folders as well as missing paths.
  if (!QFileInfo(path).isFile()) {
    context_.dialogs.ShowError(kFileNotFoundText);
    return;
  }
  context_.files.PlaySound(path);
}

void SoundWindow::SetDefaults() {
  // Fills only the boxes. Nothing is kept until the window closes and the player agrees.
  for (int i = 0; i < kBoxes; ++i) Box(i)->setText(ToQt(store::DefaultSoundPath(context_.dataFolder, i + 1)));
}

bool SoundWindow::Changed() const {
  for (int i = 0; i < kBoxes; ++i) {
    if (Trimmed(Box(i)) != context_.settings.soundPaths[static_cast<std::size_t>(i + 1)]) return true;
  }
  return false;
}

void SoundWindow::done(int result) {
  // closing_ makes the question come only once, even if done is reached again.
  if (!closing_) {
    closing_ = true;
    if (Changed() && context_.dialogs.AskYesNo("保存して終了しますか？")) {
      // The run's settings take the new paths before the store write, so they hold them even when
      // saving fails.
      for (int i = 0; i < kBoxes; ++i) context_.settings.soundPaths[static_cast<std::size_t>(i + 1)] = Trimmed(Box(i));
      if (!SaveSounds(context_.store, context_.humanUserCode, context_.settings).ok()) {
        context_.dialogs.ShowError(kSettingsSaveFailedText);
      }
    }
  }
  QDialog::done(result);
}

void SoundWindow::Edit(SettingsContext context, QWidget* parent) {
  // The window lives on the stack, and exec blocks until done has run.
  SoundWindow window(context, parent);
  window.exec();
}

}  // namespace mj::ui
