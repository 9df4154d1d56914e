// A full repaint of the table window in the middle of a hand, at the size
// it opens with on a 1366x768 screen. Offscreen; QT_SCALE_FACTOR=2 gives a
// device pixel ratio of 2.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "common/clock.h"
#include "common/headless_dialogs.h"
#include "common/random_source.h"
#include "state/memory_records.h"
#include "ui/table/table_canvas.h"
#include "ui/table/table_window.h"

namespace {

class NoResults final : public mj::ui::ResultWindows {
 public:
  void ShowHandResult(QWidget*, const mj::TableState&) override {}
  void ShowFinalResult(QWidget*, const mj::TableState&, const mj::engine::FinalResult&) override {}
};

void BM_FullTableRepaint(benchmark::State& state) {
  mj::HeadlessDialogs dialogs;
  mj::MemoryRecords records;
  mj::SeededRandom random(5);
  mj::SystemClock clock;
  NoResults results;
  mj::ui::TableSetup setup;
  for (int seat = 1; seat <= mj::kSeats; ++seat) {
    mj::Player& p = setup.players[static_cast<std::size_t>(seat)];
    p.name = "ＣＰＵ" + std::to_string(seat);
    p.isCpu = true;
  }
  setup.seat1IsCpu = true;
  setup.soundOn = false;
  mj::ui::TableWindow window(setup, {dialogs, records, random, clock, results});
  window.resize(1366, 768);
  window.show();
  window.OpenTable();
  // Well into the first hand: rivers, melds and a thinned wall.
  for (int n = 0; n < 60 && window.FireDueTimer(); ++n) {
  }
  QApplication::processEvents();
  QWidget& canvas = window.Canvas();
  const qreal dpr = canvas.devicePixelRatioF();
  QImage target(canvas.size() * dpr, QImage::Format_ARGB32_Premultiplied);
  target.setDevicePixelRatio(dpr);
  // The widget and every tile and caption on it, as a repaint draws them.
  for (auto _ : state) canvas.render(&target);
  state.counters["dpr"] = canvas.devicePixelRatioF();
  state.counters["width"] = canvas.width();
}
BENCHMARK(BM_FullTableRepaint)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
