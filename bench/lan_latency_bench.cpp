// How long a LAN line takes from one process's append to another process's
// read, on a local folder: a reader process polls the message file as a
// client does (without the 10 ms pause between polls) and reports each
// line's age when it sees it. One hand's worth of lines per repetition,
// as the host empties the file at every hand.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "lan/lan_channel.h"
#include "lan/message_file.h"

namespace {

constexpr int kLinesPerHand = 300;

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void AppendToAnotherProcessRead(benchmark::State& state) {
  const std::string path = "/tmp/tsubakiya-lan-latency-" + std::to_string(::getpid()) + ".tmp";
  (void)mj::lan::ReplaceLines(path, {}, true);
  int ages[2];
  if (::pipe(ages) != 0) {
    state.SkipWithError("no pipe");
    return;
  }
  const pid_t reader = ::fork();
  if (reader == 0) {
    ::close(ages[0]);
    mj::lan::LanChannel channel(path, 2);
    for (int seen = 0; seen < kLinesPerHand;) {
      const mj::lan::LanRead read = channel.Read();
      if (read.kind != mj::lan::LanRead::Kind::Message) continue;
      const std::int64_t age = NowNs() - std::stoll(read.payload.substr(5));
      if (::write(ages[1], &age, sizeof age) != sizeof age) ::_exit(1);
      ++seen;
    }
    ::_exit(0);
  }
  ::close(ages[1]);
  mj::lan::LanChannel writer(path, 1);
  std::vector<double> microseconds;
  for (auto _ : state) {
    (void)writer.Send("c0001" + std::to_string(NowNs()), 24);
    std::int64_t age = 0;
    if (::read(ages[0], &age, sizeof age) != sizeof age) break;
    state.SetIterationTime(static_cast<double>(age) / 1e9);
    microseconds.push_back(static_cast<double>(age) / 1e3);
  }
  ::waitpid(reader, nullptr, 0);
  ::close(ages[0]);
  (void)mj::lan::RemoveFile(path);
  std::sort(microseconds.begin(), microseconds.end());
  if (microseconds.empty()) return;
  state.counters["p50_us"] = microseconds[microseconds.size() / 2];
  state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
}
BENCHMARK(AppendToAnotherProcessRead)->Iterations(kLinesPerHand)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
