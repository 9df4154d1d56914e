// Headless LAN clients as separate processes on one folder: whole games end
// alike on every client; a client that goes away, or a line damaged in the
// message file, ends the others' games with a message, and none hangs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "lan/message_file.h"
#include "tests/store/store_fixture.h"

namespace mj::sim {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kPassphrase = "Q_LANTERN";
// However a game goes, every client is done well within this.
constexpr auto kEveryoneDone = 180s;
const char* const kNames[] = {"Alice", "Bob", "Carol", "Dave"};

struct Client {
  pid_t pid = -1;
  std::string out;
  int status = -1;
  nlohmann::json summary;
};

class LanGames : public store::test::StoreTest {
 protected:
  LanGames() {
    // East-only games keep the test short.
    EXPECT_TRUE(store.SetRuleFlag(1, 0).ok());
  }

  std::string MessageFile() const { return (folder.path() / (std::string(kPassphrase) + ".tmp")).string(); }

  Client Start(int index, int humans, int waitSeconds) {
    Client c;
    c.out = (folder.path() / (std::string(kNames[index]) + ".json")).string();
    c.pid = ::fork();
    if (c.pid == 0) {
      std::freopen(c.out.c_str(), "w", stdout);
      std::freopen("/dev/null", "w", stderr);
      const std::string humansText = std::to_string(humans), wait = std::to_string(waitSeconds);
      const std::string seed = std::to_string(11 + humans);
      if (index == 0) {
        ::execl(TSUBAKIYA_SIM, TSUBAKIYA_SIM, "--lan-host", kNames[index], "--passphrase", kPassphrase, "--humans",
                humansText.c_str(), "--data", path.c_str(), "--seed", seed.c_str(), "--lan-wait", wait.c_str(),
                static_cast<char*>(nullptr));
      } else {
        ::execl(TSUBAKIYA_SIM, TSUBAKIYA_SIM, "--lan-join", kNames[index], "--passphrase", kPassphrase, "--data",
                path.c_str(), "--lan-wait", wait.c_str(), static_cast<char*>(nullptr));
      }
      ::_exit(127);
    }
    return c;
  }

  std::vector<Client> StartAll(int humans, int waitSeconds = 30) {
    std::vector<Client> clients;
    for (int i = 0; i < humans; ++i) clients.push_back(Start(i, humans, waitSeconds));
    return clients;
  }

  // Waits for every client, killing any still running at the deadline (a hang fails the test).
  void WaitAll(std::vector<Client>& clients) {
    const auto deadline = std::chrono::steady_clock::now() + kEveryoneDone;
    for (Client& c : clients) {
      while (c.status < 0) {
        int status = 0;
        const pid_t done = ::waitpid(c.pid, &status, WNOHANG);
        if (done == c.pid) {
          c.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        } else if (std::chrono::steady_clock::now() > deadline) {
          ADD_FAILURE() << "a client did not end: it hangs";
          ::kill(c.pid, SIGKILL);
        } else {
          std::this_thread::sleep_for(10ms);
        }
      }
      std::ifstream in(c.out);
      std::string line;
      if (std::getline(in, line)) c.summary = nlohmann::json::parse(line, nullptr, false);
    }
  }

  // Waits until the game is under way: the message file holds play, not the lobby.
  bool WaitForPlay() {
    for (int i = 0; i < 2000; ++i) {
      const Result<std::string> bytes = lan::ReadAll(MessageFile());
      if (bytes.ok() && bytes->find("LANEOS") != std::string::npos && bytes->size() > 2000) return true;
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }
};

std::string Stopped(const Client& c) { return c.summary.is_object() ? c.summary.value("stopped", "") : "no summary"; }

TEST_F(LanGames, TwoThreeAndFourClientsEndWithTheSameGame) {
  for (int humans = 2; humans <= 4; ++humans) {
    SCOPED_TRACE(std::to_string(humans) + " clients");
    std::vector<Client> clients = StartAll(humans);
    WaitAll(clients);
    for (const Client& c : clients) {
      EXPECT_EQ(c.status, 0) << Stopped(c);
      ASSERT_TRUE(c.summary.is_object());
      EXPECT_GT(c.summary.value("hands", 0), 0);
      EXPECT_EQ(c.summary["digest"], clients[0].summary["digest"]);
      EXPECT_EQ(c.summary["final_points"], clients[0].summary["final_points"]);
    }
    // The host removes the file once every guest has seen the end.
    EXPECT_FALSE(fs::exists(MessageFile()));
  }
}

TEST_F(LanGames, AGuestThatQuitsEndsEveryoneElsesGame) {
  std::vector<Client> clients = StartAll(3);
  ASSERT_TRUE(WaitForPlay());
  ::kill(clients[1].pid, SIGTERM);  // as closing its table would
  WaitAll(clients);
  EXPECT_NE(clients[1].status, 0);
  for (int i : {0, 2}) {
    EXPECT_EQ(clients[static_cast<std::size_t>(i)].status, 1);
    EXPECT_EQ(Stopped(clients[static_cast<std::size_t>(i)]), "誰かがゲームを中断しました");
  }
}

TEST_F(LanGames, AKilledGuestLeavesNobodyWaitingForEver) {
  std::vector<Client> clients = StartAll(3, 2);
  ASSERT_TRUE(WaitForPlay());
  ::kill(clients[2].pid, SIGKILL);  // gone without a word: the file stays
  WaitAll(clients);
  // The client that waits for the vanished one gives up and removes the
  // file; the other then learns the game is over.
  int gaveUp = 0;
  for (int i : {0, 1}) {
    const Client& c = clients[static_cast<std::size_t>(i)];
    EXPECT_EQ(c.status, 1);
    const std::string why = Stopped(c);
    gaveUp += why.rfind("gave up waiting", 0) == 0;
    EXPECT_TRUE(why.rfind("gave up waiting", 0) == 0 || why == "誰かがゲームを中断しました") << why;
  }
  EXPECT_GE(gaveUp, 1);
}

TEST_F(LanGames, DamagedOrCutLinesEndTheGameWithAMessage) {
  const struct {
    const char* name;
    const char* line;
    const char* message;
  } cases[] = {
      {"a cut line", "LANEOS0002d1", "ゲームが破壊されました ADDRESS=03 ERRSTS=74"},
      {"a discard position out of range", "LANEOS0002d99LANEOS", "ゲームが破壊されました ADDRESS=03 ERRSTS=74"},
      {"letters for the sender", "LANEOSxx02tLANEOS", "ゲームが破壊されました ADDRESS=03 ERRSTS=74"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Client> clients = StartAll(2);
    ASSERT_TRUE(WaitForPlay());
    // The host empties the file at each hand: the line goes in until it is met.
    for (int i = 0; i < 400 && lan::AppendLine(MessageFile(), c.line).ok(); ++i) std::this_thread::sleep_for(20ms);
    WaitAll(clients);
    int damaged = 0;
    for (const Client& client : clients) {
      EXPECT_EQ(client.status, 1);
      const std::string why = Stopped(client);
      damaged += why == c.message;
      EXPECT_TRUE(why == c.message || why == "誰かがゲームを中断しました") << why;
    }
    EXPECT_GE(damaged, 1);
    lan::RemoveFile(MessageFile());
  }
}

}  // namespace
}  // namespace mj::sim
