#pragma once
// The open dialog answered from a script, documents and sounds noted
// instead of opened and played.
#include <QString>
#include <optional>
#include <vector>

#include "ui/options/file_services.h"

namespace mj::ui::test {

class ScriptedFiles final : public FileServices {
 public:
  // Answers in order; Cancel once they run out.
  std::optional<QString> ChooseFile(QWidget*, const FileQuestion& question) override {
    asked.push_back(question);
    if (next >= answers.size()) return std::nullopt;
    return answers[next++];
  }
  bool OpenDocument(const QString& path) override {
    opened.push_back(path);
    return documentsOpen;
  }
  void PlaySound(const QString& path) override { played.push_back(path); }

  void Answer(std::vector<std::optional<QString>> script) {
    answers = std::move(script);
    next = 0;
  }

  std::vector<std::optional<QString>> answers;
  std::size_t next = 0;
  std::vector<FileQuestion> asked;
  std::vector<QString> opened, played;
  bool documentsOpen = true;
};

}  // namespace mj::ui::test
