/*
 * Builds the end-of-game standings window. FinalResultRows turns the engine's final result into
 * one row of display text per place, and the constructor lays those rows out in a four-column grid
 * above a single OK button that accepts the dialog. Ties are settled while the row text is built,
 * so the window only compares place strings to decide which rows to highlight.
 */
#include "ui/results/final_result_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/control_names.h"
#include "ui/japanese_font.h"
#include "ui/program_title.h"
#include "ui/qt_text.h"
#include "ui/results/result_style.h"

namespace mj::ui {

std::vector<FinalResultRow> FinalResultRows(const engine::FinalResult& result) {
  static const QString kPlaces[] = {QStringLiteral("１位"), QStringLiteral("２位"), QStringLiteral("３位"),
                                    QStringLiteral("４位")};
  // Seats in placement order, as rankedNames lists them.
  std::vector<Money> points;
  // Walks places from 1 upward and, within each place, seats in order. Two seats sharing a
  // placement are both taken, the lower seat first, and a place that no seat holds adds nothing.
  for (int place = 1; place <= kSeats; ++place) {
    for (int seat = 1; seat <= kSeats; ++seat) {
      if (result.placement[static_cast<std::size_t>(seat)] == place) {
        points.push_back(result.finalPoints[static_cast<std::size_t>(seat)]);
      }
    }
  }
  std::vector<FinalResultRow> rows;
  for (std::size_t r = 0; r < points.size(); ++r) {
    FinalResultRow row;
    // A row whose points equal the row above copies that row's place text, not the text for its
    // own index, so a run of ties keeps the first text: 54, 20, 20, -94 gives １位, ２位, ２位, ４位.
    row.place = r > 0 && points[r] == points[r - 1] ? rows.back().place : kPlaces[r];
    // Names pair with points by position, and a missing name leaves the label empty.
    row.name = r < result.rankedNames.size() ? ToQt(result.rankedNames[r]) : QString();
    // Only a positive amount gets a "+" in front; zero is shown bare.
    row.points = (points[r] > Money() ? QStringLiteral("+") : QString()) + ToQt(points[r].ToString());
    rows.push_back(row);
  }
  return rows;
}

FinalResultWindow::FinalResultWindow(const engine::FinalResult& result, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(ProgramTitle() + QStringLiteral(" 結果画面"));
  DressResultWindow(this, 22);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(22);
  grid->setVerticalSpacing(12);
  const std::vector<FinalResultRow> rows = FinalResultRows(result);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Grid rows and control indices both start at 1, so grid row 0 stays empty.
    const int index = static_cast<int>(r) + 1;
    auto* place = new QLabel(rows[r].place, this);
    NameControl(place, QStringLiteral("JUNIX_LBL"), index);
    place->setFont(JapaneseFont(26, QFont::Bold));
    // Rows are compared by place text, so every row tied with the first also gets the highlight
    // colour.
    if (rows[r].place == rows.front().place) SetTextColour(place, kResultHighlightColour);
    auto* name = new QLabel(rows[r].name, this);
    NameControl(name, QStringLiteral("USENM_LBL"), index);
    name->setMinimumWidth(200);
    auto* points = new QLabel(rows[r].points, this);
    NameControl(points, QStringLiteral("TENSU_LBL"), index);
    points->setFont(JapaneseFont(24, QFont::Bold));
    points->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    points->setMinimumWidth(90);
    auto* unit = new QLabel(QStringLiteral("点"), this);
    NameControl(unit, QStringLiteral("TANI_LBL"), index);
    grid->addWidget(place, index, 0);
    grid->addWidget(name, index, 1);
    grid->addWidget(points, index, 2);
    grid->addWidget(unit, index, 3);
  }

  auto* ok = new QPushButton(QStringLiteral("ＯＫ"), this);
  NameControl(ok, QStringLiteral("Command1"));
  ok->setDefault(true);
  ok->setMinimumSize(130, 38);
  ok->setFont(JapaneseFont(18));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(36, 28, 36, 24);
  layout->setSpacing(22);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  // Fixing the size to the size hint once every row is added makes the window fit its content
  // exactly.
  setFixedSize(sizeHint());
}

}  // namespace mj::ui
