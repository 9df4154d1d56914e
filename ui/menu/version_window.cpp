/*
 * Gathers a few platform facts for the version dialog and formats them one per line. The dialog
 * shows the title and version, and its second button passes the formatted facts to the Dialogs
 * info box, or shows an error box when no fact is left. The fact source can be replaced through
 * the constructor; the default calls SystemFacts for the given data folder.
 */
#include "ui/menu/version_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>
#include <QtGlobal>

#include "ui/control_names.h"
#include "ui/japanese_font.h"
#include "ui/program_title.h"
#include "ui/qt_text.h"

namespace mj::ui {
namespace {

// Blank text, or the word unknown in any case and with surrounding spaces, counts as no value.
bool Known(const QString& value) {
  const QString v = value.trimmed();
  return !v.isEmpty() && v.compare(QStringLiteral("unknown"), Qt::CaseInsensitive) != 0;
}

}  // namespace

std::vector<SystemFact> SystemFacts(const std::filesystem::path& dataFolder) {
  // Without a known version the kernel type is not shown on its own: the whole fact becomes empty
  // and is dropped below.
  const QString kernel = Known(QSysInfo::kernelVersion())
                             ? QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion()
                             : QString();
  const std::vector<SystemFact> all = {
      {QStringLiteral("システム"), QSysInfo::prettyProductName()},
      {QStringLiteral("カーネル"), kernel},
      {QStringLiteral("CPU"), QSysInfo::currentCpuArchitecture()},
      {QStringLiteral("Qt"), QString::fromLatin1(qVersion())},
      {QStringLiteral("データフォルダ"), ToQt(dataFolder.string())},
  };
  std::vector<SystemFact> known;
  for (const SystemFact& fact : all) {
    if (Known(fact.value)) known.push_back(fact);
  }
  return known;
}

QString SystemInformationText(const std::vector<SystemFact>& facts) {
  QStringList lines;
  // A full-width colon and a space join label and value; lines are joined without a trailing
  // newline.
  for (const SystemFact& fact : facts) lines << fact.label + QStringLiteral("： ") + fact.value;
  return lines.join(QLatin1Char('\n'));
}

VersionWindow::VersionWindow(Dialogs& dialogs, const std::filesystem::path& dataFolder, QWidget* parent,
                             FactSource facts)
    : QDialog(parent), dialogs_(dialogs), facts_(std::move(facts)) {
  // The folder is captured by value because the constructor only borrows it by reference.
  if (!facts_) facts_ = [dataFolder] { return SystemFacts(dataFolder); };
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(ProgramTitle());
  setFont(JapaneseFont(15));

  auto* title = new QLabel(ProgramTitle(), this);
  NameControl(title, QStringLiteral("lblTitle"));
  title->setFont(JapaneseFont(34, QFont::Bold));
  auto* version = new QLabel(VersionLabel(), this);
  NameControl(version, QStringLiteral("lblVersion"));
  version->setFont(JapaneseFont(18));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  NameControl(ok, QStringLiteral("cmdOK"));
  ok->setDefault(true);
  auto* info = new QPushButton(QStringLiteral("システム情報(&S)..."), this);
  NameControl(info, QStringLiteral("cmdSysInfo"));
  for (QPushButton* b : {ok, info}) b->setMinimumSize(150, 34);

  auto* text = new QVBoxLayout;
  text->addWidget(title);
  text->addWidget(version);
  text->addStretch();
  auto* buttons = new QVBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(info);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(28, 24, 24, 20);
  layout->setSpacing(30);
  layout->addLayout(text);
  layout->addLayout(buttons);
  // Fixed at the layout's natural size, but never smaller than 420x150.
  setFixedSize(sizeHint().expandedTo(QSize(420, 150)));

  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(info, &QPushButton::clicked, this, &VersionWindow::ShowSystemInformation);
}

void VersionWindow::ShowSystemInformation() {
  const QString text = SystemInformationText(facts_());
  if (text.isEmpty()) {
    dialogs_.ShowError("現時点ではｼｽﾃﾑ情報を使用できません");
    return;
  }
  dialogs_.ShowInfo(FromQt(text));
}

}  // namespace mj::ui
