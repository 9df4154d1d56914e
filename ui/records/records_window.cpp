/*
 * Shows one player's records at a time, chosen in the name list from the entries LoadRecordList
 * returns. Rename, reset and delete run through Maintain, which reloads the list after a completed
 * change. ShowEntry fills the figures and then calls ShowSlots, which fills the yaku slots from
 * the scroll position. On closing, done reads the seated players' names and counts back into the
 * session and, after a completed reset or delete, reloads the rules from the store. ShowRecords
 * loads the entries before exec; if the load fails, it shows an error and opens nothing.
 */
#include "ui/records/records_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <span>

#include "rules/rule_set.h"
#include "store/error_text.h"
#include "store/records_maintenance.h"
#include "store/rule_table_source.h"
#include "ui/control_names.h"
#include "ui/japanese_font.h"
#include "ui/program_title.h"
#include "ui/qt_text.h"
#include "ui/records/rating_gauge.h"
#include "ui/records/record_list.h"

namespace mj::ui {
namespace {

const QString kUnwonSlot = QStringLiteral("？？？？？？？");
// Two slots share a row, so the scroll bar counts rows of slots.
constexpr int kSlotRows = store::kYakuSlots / 2;
constexpr const char* kRulesReadFailedText = "ルール情報の取得に失敗しました";

// A right-aligned value label with its control name, parented to the group it sits in.
QLabel* Value(QWidget* parent, const QString& name, int index = -1) {
  auto* label = new QLabel(parent);
  NameControl(label, name, index);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setMinimumWidth(110);
  return label;
}

QString Times(std::int64_t n, const char* unit) { return QString::number(n) + QString::fromUtf8(unit); }

// Turning the integer value into text is left to the store's formatter; only the unit is appended
// here.
QString Thousandths(std::int64_t value, const char* unit) {
  return ToQt(store::FormatThousandths(value)) + QString::fromUtf8(unit);
}

// Adds a caption and its value as one row of a grid.
void AddRow(QGridLayout* grid, int row, const QString& caption, QLabel* value) {
  // The caption shares the value's parent, so both belong to the same group box.
  grid->addWidget(new QLabel(caption, value->parentWidget()), row, 0);
  grid->addWidget(value, row, 1);
}

}  // namespace

RecordsWindow::RecordsWindow(Session& session, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), session_(session), dialogs_(dialogs) {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(ProgramTitle() + QStringLiteral(" 成績画面"));
  setFont(JapaneseFont(15));

  names_ = new QComboBox(this);
  NameControl(names_, QStringLiteral("Combo1"));
  names_->setMinimumWidth(220);
  kind_ = new QLabel(this);
  NameControl(kind_, QStringLiteral("CPUXX_LBL"));
  kind_->setMinimumWidth(60);
  auto* top = new QHBoxLayout;
  top->addWidget(names_);
  top->addWidget(kind_);
  top->addStretch();

  auto* placeBox = new QGroupBox(QStringLiteral("順位"), this);
  auto* placeGrid = new QGridLayout(placeBox);
  for (int i = 0; i < 4; ++i) {
    places_[static_cast<std::size_t>(i)] = Value(placeBox, QStringLiteral("JUNIX_LBL"), i);
    // Rows 0-3 hold places 1-4, and row 4 holds the average place.
    AddRow(placeGrid, i, QStringLiteral("%1位").arg(i + 1), places_[static_cast<std::size_t>(i)]);
  }
  averagePlace_ = Value(placeBox, QStringLiteral("HEIKI_LBL"));
  AddRow(placeGrid, 4, QStringLiteral("平均順位"), averagePlace_);

  auto* basicBox = new QGroupBox(QStringLiteral("基本成績"), this);
  auto* basicGrid = new QGridLayout(basicBox);
  const QString basicCaptions[] = {QStringLiteral("試合数"), QStringLiteral("局数"),   QStringLiteral("点数"),
                                   QStringLiteral("経験値"), QStringLiteral("和了率"), QStringLiteral("放銃率"),
                                   QStringLiteral("立直率"), QStringLiteral("副露率"), QStringLiteral("役満和了回数")};
  for (int i = 0; i < 9; ++i) {
    basics_[static_cast<std::size_t>(i)] = Value(basicBox, QStringLiteral("KIHON_LBL"), i);
    AddRow(basicGrid, i, basicCaptions[i], basics_[static_cast<std::size_t>(i)]);
  }

  auto* ratingBox = new QGroupBox(QStringLiteral("評価"), this);
  auto* ratingRow = new QVBoxLayout(ratingBox);
  auto* ratingLine = new QHBoxLayout;
  rating_ = Value(ratingBox, QStringLiteral("HYOUK_LBL"));
  rating_->setFont(JapaneseFont(20, QFont::Bold));
  ratingLine->addWidget(new QLabel(QStringLiteral("Rate値"), ratingBox));
  ratingLine->addStretch();
  ratingLine->addWidget(rating_);
  gauge_ = new RatingGauge(ratingBox);
  NameControl(gauge_, QStringLiteral("Picture1"));
  // The 2551-by-316 picture is scaled into this 30-pixel-high box, so it is not shown to scale.
  gauge_->setFixedHeight(30);
  gauge_->setMinimumWidth(240);
  ratingRow->addLayout(ratingLine);
  ratingRow->addWidget(gauge_);

  auto* left = new QVBoxLayout;
  left->addWidget(placeBox);
  left->addWidget(ratingBox);
  left->addStretch();

  yakuFrame_ = new QGroupBox(this);
  NameControl(yakuFrame_, QStringLiteral("Frame1"));
  auto* yakuLayout = new QHBoxLayout(yakuFrame_);
  auto* slotGrid = new QGridLayout;
  slotGrid->setHorizontalSpacing(10);
  slotGrid->setVerticalSpacing(3);
  for (int i = 0; i < 2 * kShownRows; ++i) {
    auto* name = new QLabel(yakuFrame_);
    NameControl(name, QStringLiteral("YAKUX_LBL"), i);
    name->setMinimumWidth(160);
    auto* count = Value(yakuFrame_, QStringLiteral("KAISU_LBL"), i);
    count->setMinimumWidth(56);
    slotNames_[static_cast<std::size_t>(i)] = name;
    slotCounts_[static_cast<std::size_t>(i)] = count;
    // Two slots per row: even i goes in columns 0-1 and odd i in columns 3-4, leaving column 2 as
    // a gap.
    const int row = i / 2, column = 3 * (i % 2);
    slotGrid->addWidget(name, row, column);
    slotGrid->addWidget(count, row, column + 1);
  }
  slotGrid->setColumnMinimumWidth(2, 26);  // between the two slots of a row
  scroll_ = new QScrollBar(Qt::Vertical, yakuFrame_);
  NameControl(scroll_, QStringLiteral("VScroll1"));
  // One scroll step moves one row of two slots. The top value leaves kShownRows rows showing at
  // the end of the list.
  scroll_->setRange(0, kSlotRows - kShownRows);
  scroll_->setSingleStep(1);
  scroll_->setPageStep(kShownRows);
  yakuLayout->addLayout(slotGrid, 1);
  yakuLayout->addWidget(scroll_);

  auto* middle = new QHBoxLayout;
  middle->setSpacing(14);
  middle->addLayout(left);
  middle->addWidget(basicBox, 0, Qt::AlignTop);
  middle->addWidget(yakuFrame_, 1);

  auto* ok = new QPushButton(QStringLiteral("ＯＫ"), this);
  NameControl(ok, QStringLiteral("Command1"));
  auto* rename = new QPushButton(QStringLiteral("名前変更"), this);
  NameControl(rename, QStringLiteral("Command2"));
  auto* reset = new QPushButton(QStringLiteral("初期化"), this);
  NameControl(reset, QStringLiteral("Command3"));
  delete_ = new QPushButton(QStringLiteral("削除"), this);
  NameControl(delete_, QStringLiteral("Command4"));
  auto* buttons = new QHBoxLayout;
  // None of these is a default button, so Enter presses only OK.
  for (QPushButton* b : {rename, reset, delete_}) {
    b->setAutoDefault(false);
    b->setMinimumSize(110, 36);
    buttons->addWidget(b);
  }
  buttons->addStretch();
  ok->setMinimumSize(130, 36);
  // OK is the default, so Enter closes the window through accept and done.
  ok->setDefault(true);
  buttons->addWidget(ok);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 16, 20, 16);
  layout->setSpacing(12);
  layout->addLayout(top);
  layout->addLayout(middle);
  layout->addLayout(buttons);
  setFixedSize(sizeHint());

  // A change of selection redraws the whole entry, while a scroll change redraws only the slots.
  connect(names_, &QComboBox::currentIndexChanged, this, &RecordsWindow::ShowEntry);
  connect(scroll_, &QScrollBar::valueChanged, this, &RecordsWindow::ShowSlots);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(rename, &QPushButton::clicked, this, [this] {
    Maintain([this](const store::PlayerRecord& e) {
      return store::RenamePlayer(*session_.store, e.row.code, e.row.name, std::span<Player>(session_.players).subspan(1));
    }, true);
  });
  connect(reset, &QPushButton::clicked, this, [this] {
    Maintain([this](const store::PlayerRecord&) {
      const store::MaintenanceOutcome outcome = store::ResetAllRecords(*session_.store);
      // Only a completed reset marks the rules for reloading, and once set, the flag stays set.
      rulesChanged_ = rulesChanged_ || outcome == store::MaintenanceOutcome::Done;
      return outcome;
    }, true);
  });
  connect(delete_, &QPushButton::clicked, this, [this] {
    // Delete passes keepSelection as false, so after the reload the selection LoadEntries chose
    // stands.
    Maintain([this](const store::PlayerRecord& e) {
      const store::MaintenanceOutcome outcome = store::DeletePlayer(*session_.store, e.row.code, e.row.name);
      rulesChanged_ = rulesChanged_ || outcome == store::MaintenanceOutcome::Done;
      return outcome;
    }, false);
  });
}

bool RecordsWindow::LoadEntries() {
  RecordList list = LoadRecordList(*session_.store);
  if (list.failure) {
    // The error names the failing group through its tag and carries the status code.
    dialogs_.ShowError(store::UnexpectedErrorText(list.failure->tag, list.failure->status.code()));
    return false;
  }
  entries_ = std::move(list.entries);
  // Blocks currentIndexChanged while the list is rebuilt, so ShowEntry runs only once, explicitly,
  // at the end.
  const QSignalBlocker quiet(names_);
  names_->clear();
  int current = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    names_->addItem(ToQt(entries_[i].row.name));
    // Selects the entry whose name matches seat 1's player, or the first entry if none does. The
    // loop does not stop at a match, so a later entry with the same name wins.
    if (entries_[i].row.name == session_.players[1].name) current = static_cast<int>(i);
  }
  // On an empty list, -1 leaves nothing selected, and ShowEntry then only disables Delete.
  names_->setCurrentIndex(entries_.empty() ? -1 : current);
  ShowEntry(names_->currentIndex());
  return true;
}

const store::PlayerRecord* RecordsWindow::Selected() const {
  const int index = names_->currentIndex();
  // Guards against -1 and against an index past the end of entries_.
  if (index < 0 || index >= static_cast<int>(entries_.size())) return nullptr;
  return &entries_[static_cast<std::size_t>(index)];
}

void RecordsWindow::ShowEntry(int) {
  const store::PlayerRecord* entry = Selected();
  // Delete is enabled only for a human player who is not the one this session plays as.
  delete_->setEnabled(entry != nullptr && !entry->row.isCpu && entry->row.code != session_.humanUserCode);
  if (entry == nullptr) return;
  const UserStats& stats = entry->row.stats;
  const store::RecordFigures& f = entry->figures;
  kind_->setText(entry->row.isCpu ? QStringLiteral("ＣＰＵ") : QStringLiteral("人間"));
  // stats.places is read from index 1, so label 0 shows the count of first places.
  for (std::size_t i = 0; i < places_.size(); ++i) places_[i]->setText(Times(stats.places[i + 1], " 回"));
  averagePlace_->setText(Thousandths(f.averagePlace, " 位"));
  basics_[0]->setText(Times(stats.games, " 回"));
  basics_[1]->setText(Times(stats.hands, " 局"));
  basics_[2]->setText(Times(stats.points, " 点"));
  basics_[3]->setText(Times(stats.experience, " 点"));
  const std::int64_t rates[] = {f.winRate, f.dealInRate, f.riichiRate, f.callRate};
  // The rates go to labels 4-7 in caption order: win, deal-in, riichi, call.
  for (std::size_t i = 0; i < 4; ++i) basics_[4 + i]->setText(Thousandths(rates[i], " ％"));
  basics_[8]->setText(Times(f.yakumanWins, " 回"));
  rating_->setText(ToQt(store::FormatRating(stats.rating)));
  // The gauge redraws its whole picture for each entry shown.
  gauge_->SetRating(stats.rating);
  yakuFrame_->setTitle(ToQt(store::CompletionCaption(f.completion)));
  // The slots are redrawn at the current scroll position, which is kept between entries.
  ShowSlots();
}

void RecordsWindow::ShowSlots() {
  const store::PlayerRecord* entry = Selected();
  const int v = scroll_->value();
  for (int i = 0; i < 2 * kShownRows; ++i) {
    // Slots are numbered from 1. At scroll value v the first label shows slot 2v+1; for example, v
    // = 3 shows slots 7, 8 and onward. Slots past kYakuSlots show as unwon.
    const int slot = 2 * v + i + 1;
    const std::optional<store::YakuSlot>* held =
        entry != nullptr && slot <= store::kYakuSlots ? &entry->figures.yakuSlots[static_cast<std::size_t>(slot)] : nullptr;
    const bool won = held != nullptr && held->has_value();
    QLabel* name = slotNames_[static_cast<std::size_t>(i)];
    QLabel* count = slotCounts_[static_cast<std::size_t>(i)];
    name->setText(won ? ToQt((*held)->name) : kUnwonSlot);
    count->setText(Times(won ? (*held)->winCount : 0, " 回"));
    // A slot never won stays in the background.
    name->setEnabled(won);
    count->setEnabled(won);
  }
}

template <class Operation>
void RecordsWindow::Maintain(Operation operation, bool keepSelection) {
  const store::PlayerRecord* selected = Selected();
  if (selected == nullptr) return;
  const std::int16_t code = selected->row.code;
  // Cancelled leaves everything as it was. Failed closes the window through reject, which still
  // runs done and reads the players back. Only Done leads to a reload.
  switch (operation(*selected)) {
    case store::MaintenanceOutcome::Cancelled: return;
    case store::MaintenanceOutcome::Failed: reject(); return;
    case store::MaintenanceOutcome::Done: break;
  }
  // A failed reload has already shown its error, and the window then closes.
  if (!LoadEntries()) {
    reject();
    return;
  }
  if (!keepSelection) return;
  // Reselects the entry by its code after the reload. setCurrentIndex fires ShowEntry through the
  // connected signal.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].row.code == code) names_->setCurrentIndex(static_cast<int>(i));
  }
}

void RecordsWindow::ReadPlayersAgain() {
  // Seats run from 1 to kSeats, and a seat whose user code is 0 is skipped without a read.
  for (int seat = 1; seat <= kSeats; ++seat) {
    Player& p = session_.players[static_cast<std::size_t>(seat)];
    if (p.userCode == 0) continue;
    Result<std::optional<store::UserRow>> row = session_.store->LoadUser(p.userCode, false);
    // A failed or missing row stops the refresh at that seat. Earlier seats keep their new values,
    // and later seats keep their old ones.
    if (!row.ok() || !row->has_value()) {
      dialogs_.ShowError(store::kUserReadFailedText);
      return;
    }
    p.name = (*row)->name;
    p.experience = (*row)->stats.experience;
    p.gamesPlayed = (*row)->stats.games;
    p.rating = (*row)->stats.rating;
  }
}

void RecordsWindow::done(int result) {
  // closing_ limits the refresh and the rule reload to one run, even if done is called again.
  if (!closing_) {
    closing_ = true;
    ReadPlayersAgain();
    // Resetting and deleting switch every local yaku off in the file; the
    // next game is to play by the file.
    if (rulesChanged_) {
      store::RuleTableSource source(*session_.store);
      // The rules are reloaded into session_.rules. If that fails, an error is shown but the
      // window still closes.
      if (!LoadRules(source, session_.rules).ok()) dialogs_.ShowError(kRulesReadFailedText);
    }
  }
  QDialog::done(result);
}

// The window lives on the stack, and exec blocks until it closes.
void RecordsWindow::ShowRecords(Session& session, Dialogs& dialogs, QWidget* parent) {
  RecordsWindow window(session, dialogs, parent);
  // A failed load has already shown its error, so the window is not shown.
  if (!window.LoadEntries()) return;
  window.exec();
}

}  // namespace mj::ui
