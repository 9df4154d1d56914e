/*
 * Builds the options dialog: three radio groups for dealing speed, sound effects and record
 * output, two path boxes with browse buttons, a wallpaper preview and a button to the sound
 * window. Radio choices are written into context_.settings as soon as they are clicked, while the
 * paths go in only on Save; kept_ holds the settings as they were on entry. Every way of closing
 * passes through done, which asks whether to save when anything differs from kept_, and restores
 * the edited fields when the answer is no.
 */
#include "ui/options/options_window.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/control_names.h"
#include "ui/japanese_font.h"
#include "ui/options/path_checks.h"
#include "ui/options/picture_preview.h"
#include "ui/options/settings_layout.h"
#include "ui/options/settings_store.h"
#include "ui/options/sound_window.h"
#include "ui/program_title.h"
#include "ui/qt_text.h"

namespace mj::ui {
namespace {

const QString kOpenTitle = QStringLiteral("ファイルを開く");

QString Trimmed(const QLineEdit* box) { return box->text().trimmed(); }

}  // namespace

OptionsWindow::OptionsWindow(SettingsContext context, QWidget* parent)
    : QDialog(parent), context_(context), kept_(context.settings) {
  setObjectName(QStringLiteral("Form5"));
  setWindowTitle(ProgramTitle() + QStringLiteral(" オプション画面"));
  setFont(JapaneseFont(15));

  auto* switches = new QHBoxLayout;
  switches->setSpacing(12);
  const QStringList offOn = {QStringLiteral("無し"), QStringLiteral("有り")};
  // A group's code picks its optionFlags slot, its choices_ slot and its control name, e.g. code 2
  // gives Option2 and optionFlags[2]; this constructor fills slots 1 to 3 only.
  const struct {
    int code;
    QString title;
    QStringList labels;
  } groups[] = {{1, QStringLiteral("打牌速度"), {QStringLiteral("遅い"), QStringLiteral("普通"), QStringLiteral("早い")}},
                {2, QStringLiteral("効果音"), offOn},
                {3, QStringLiteral("牌譜出力"), offOn}};
  for (const auto& g : groups) {
    auto* box = new QGroupBox(g.title, this);
    choices_[static_cast<std::size_t>(g.code)] = AddChoices(g.code, g.title, g.labels, box);
    // The stretch is the number of choices, so the three-way speed group takes 3 parts of the row
    // and each on/off group 2.
    switches->addWidget(box, g.labels.size());
  }

  auto* paths = new QGroupBox(QStringLiteral("ファイル"), this);
  auto* grid = new QGridLayout(paths);
  grid->setHorizontalSpacing(8);
  recordPath_ = new QLineEdit(ToQt(context_.settings.recordPathOption), paths);
  NameControl(recordPath_, QStringLiteral("Text1"));
  wallpaperPath_ = new QLineEdit(ToQt(context_.settings.wallpaperPath), paths);
  NameControl(wallpaperPath_, QStringLiteral("Text2"));
  for (QLineEdit* box : {recordPath_, wallpaperPath_}) box->setMinimumWidth(380);
  QPushButton* browseRecord = SettingsButton(QStringLiteral("・・・"), QStringLiteral("HAIFU_CMD"), paths);
  QPushButton* openRecord = SettingsButton(QStringLiteral("開く"), QStringLiteral("HAIFU_OPEN_CMD"), paths);
  openRecord->setToolTip(QStringLiteral("牌譜ファイルを関連付けされたアプリケーションで開きます"));
  QPushButton* browseWallpaper = SettingsButton(QStringLiteral("・・・"), QStringLiteral("FILEX_CMD"), paths);
  preview_ = new PicturePreview(paths);
  NameControl(preview_, QStringLiteral("Image1"));
  preview_->setFixedSize(240, 180);
  preview_->setToolTip(QStringLiteral("クリックすると壁紙を関連付けされたアプリケーションで開きます"));
  grid->addWidget(new QLabel(QStringLiteral("牌譜"), paths), 0, 0);
  grid->addWidget(recordPath_, 0, 1);
  grid->addWidget(browseRecord, 0, 2);
  grid->addWidget(openRecord, 0, 3);
  grid->addWidget(new QLabel(QStringLiteral("壁紙"), paths), 1, 0);
  grid->addWidget(wallpaperPath_, 1, 1);
  grid->addWidget(browseWallpaper, 1, 2);
  grid->addWidget(preview_, 2, 1, 1, 1, Qt::AlignLeft);
  grid->setColumnStretch(1, 1);

  QPushButton* sounds = SettingsButton(QStringLiteral("効果音設定"), QStringLiteral("Command2"), this);
  QPushButton* ok = SettingsOkButton(this);
  sounds->setMinimumSize(130, 36);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(sounds);
  buttons->addStretch();
  buttons->addWidget(ok);

  QVBoxLayout* layout = SettingsLayout(this);
  layout->addLayout(switches);
  layout->addWidget(paths);
  layout->addLayout(buttons);
  setFixedSize(sizeHint());

  connect(browseRecord, &QPushButton::clicked, this, &OptionsWindow::BrowseRecordPath);
  connect(openRecord, &QPushButton::clicked, this,
          [this] { OpenWithDesktop(context_.files, context_.dialogs, Trimmed(recordPath_)); });
  connect(browseWallpaper, &QPushButton::clicked, this, &OptionsWindow::BrowseWallpaper);
  connect(wallpaperPath_, &QLineEdit::returnPressed, this, &OptionsWindow::RefreshPreview);
  connect(preview_, &PicturePreview::Clicked, this, [this] {
    if (!Trimmed(wallpaperPath_).isEmpty()) OpenWithDesktop(context_.files, context_.dialogs, Trimmed(wallpaperPath_));
  });
  connect(sounds, &QPushButton::clicked, this, [this] { SoundWindow::Edit(context_, this); });
  RefreshPreview();
}

QButtonGroup* OptionsWindow::AddChoices(int code, const QString& title, const QStringList& labels, QWidget* box) {
  auto* group = new QButtonGroup(box);
  auto* row = new QHBoxLayout(box);
  const QString name = QStringLiteral("Option%1").arg(code);
  for (int value = 0; value < labels.size(); ++value) {
    auto* choice = new QRadioButton(labels[value], box);
    NameControl(choice, name, value);
    choice->setAccessibleName(title + labels[value]);
    group->addButton(choice, value);
    row->addWidget(choice);
  }
  // A stored flag with no matching button, e.g. 3 in a two-choice group, leaves every button
  // unchecked.
  if (QAbstractButton* current = group->button(context_.settings.optionFlags[static_cast<std::size_t>(code)])) {
    current->setChecked(true);
  }
  connect(group, &QButtonGroup::idClicked, this,
          [this, code](int value) { context_.settings.optionFlags[static_cast<std::size_t>(code)] = value; });
  return group;
}

void OptionsWindow::BrowseRecordPath() {
  const FileQuestion question{kOpenTitle, QString(), QStringLiteral("txt"), QStringLiteral("テキスト ファイル (*.txt)")};
  // After an error the dialog opens again; only Cancel or an acceptable path leaves the loop. The
  // record file need not exist, since only its length is checked.
  for (;;) {
    const std::optional<QString> chosen = context_.files.ChooseFile(this, question);
    if (!chosen) return;
    if (PathTooLong(*chosen)) {
      context_.dialogs.ShowError(kNameTooLongText);
      continue;
    }
    recordPath_->setText(*chosen);
    return;
  }
}

void OptionsWindow::BrowseWallpaper() {
  const FileQuestion question{kOpenTitle, QString(), QStringLiteral("bmp"),
                              QStringLiteral("ビットマップ ファイル (*.bmp);;JPEG (*.jpg *.jpeg);;GIF (*.gif);;"
                                             "PNG (*.png);;すべてのファイル (*)")};
  for (;;) {
    const std::optional<QString> chosen = context_.files.ChooseFile(this, question);
    if (!chosen) return;
    // Unlike the record path, a wallpaper must exist, and this is checked before the length.
    if (!QFileInfo::exists(*chosen)) {
      context_.dialogs.ShowError(kFileNotFoundText);
      continue;
    }
    if (PathTooLong(*chosen)) {
      context_.dialogs.ShowError(kNameTooLongText);
      continue;
    }
    wallpaperPath_->setText(*chosen);
    // A browsed file is previewed at once, while a typed path is shown only after Return.
    RefreshPreview();
    return;
  }
}

void OptionsWindow::RefreshPreview() { preview_->ShowPicture(Trimmed(wallpaperPath_)); }

bool OptionsWindow::Changed() const {
  const PlayerSettings& now = context_.settings;
  // Paths are compared trimmed, as Save stores them, so added spaces alone count as no change; the
  // flags are compared as a whole array.
  return FromQt(Trimmed(recordPath_)) != kept_.recordPathOption ||
         FromQt(Trimmed(wallpaperPath_)) != kept_.wallpaperPath || now.optionFlags != kept_.optionFlags;
}

bool OptionsWindow::Save() {
  PlayerSettings& settings = context_.settings;
  settings.recordPathOption = FromQt(Trimmed(recordPath_));
  settings.wallpaperPath = FromQt(Trimmed(wallpaperPath_));
  // The settings in memory are updated even when the store reports failure; only the return value
  // tells the caller.
  return SaveOptions(context_.store, context_.humanUserCode, settings).ok();
}

void OptionsWindow::done(int result) {
  // closing_ makes the question appear once, even when done runs again during the yes/no box or
  // afterwards.
  if (!closing_) {
    closing_ = true;
    if (Changed()) {
      if (context_.dialogs.AskYesNo("保存して終了しますか？")) {
        if (!Save()) context_.dialogs.ShowError(kSettingsSaveFailedText);
      } else {
        PlayerSettings& settings = context_.settings;
        settings.optionFlags = kept_.optionFlags;
        settings.recordPathOption = kept_.recordPathOption;
        settings.wallpaperPath = kept_.wallpaperPath;
      }
    }
  }
  QDialog::done(result);
}

void OptionsWindow::Edit(SettingsContext context, QWidget* parent) {
  OptionsWindow window(context, parent);
  window.exec();
}

}  // namespace mj::ui
