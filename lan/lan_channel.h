#pragma once
// One client's side of the message file: sending its player's lines, and
// reading the other clients' lines one at a time, in file order. The client
// counts every line it has consumed, its own included.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace mj::lan {

constexpr std::string_view kLanSendFailedText = "ＬＡＮ通信情報の更新処理に失敗しました";
// A line left without its closing mark for this long was cut off by a
// writer that died; waiting on would wait for ever.
constexpr std::chrono::seconds kCutLineLimit{5};
// Our own error number for a line that cannot be read (shown after ERRSTS=).
constexpr int kDamagedLineError = 74;  // EBADMSG

// " ADDRESS=nn ERRSTS=e" after the base text.
std::string WithSite(std::string_view text, int site, int error);

struct LanRead {
  enum class Kind { Nothing, Message, Abort };
  Kind kind = Kind::Nothing;
  int sender = 0;
  std::string payload;  // Message: the letter and its fields, UTF-8
  std::string error;    // Abort: the text to show
};

class LanChannel {
 public:
  using Now = std::function<std::chrono::steady_clock::time_point()>;
  LanChannel(std::string path, int ownCode, Now now = [] { return std::chrono::steady_clock::now(); });

  const std::string& path() const { return path_; }
  int ownCode() const { return ownCode_; }

  // SendLanMessage: appends the player's line. A failure carries the text to
  // show: the LAN update failure with the site, or, when the file is gone,
  // that someone has ended the game.
  Status Send(std::string_view payload, int site);
  // ReadLanMessage: the next line of another client, or nothing yet, or the
  // game is over (file gone, unreadable, damaged).
  LanRead Read();
  // The host's hand boundary: the file emptied.
  Status Empty();

  int readCount = 0;        // lanReadCount
  std::string lastMessage;  // lanMessage

 private:
  LanRead Damaged(int address, int error) const;

  std::string path_;
  int ownCode_;
  Now now_;
  // The unfinished line the reader has been waiting on, and since when.
  int waitingLine_ = -1;
  std::string waitingText_;
  std::chrono::steady_clock::time_point waitingSince_{};
};

}  // namespace mj::lan
