#pragma once
// What the settings windows ask of the desktop: a file chosen in the open
// dialog, a document opened with its program, a sound played to try it.
// The windows take them through this interface so tests answer instead.
#include <QString>
#include <memory>
#include <optional>

class QSoundEffect;
class QWidget;

namespace mj::ui {

struct FileQuestion {
  QString title;          // "ファイルを開く"
  QString fileName;       // shown first in the name box
  QString defaultSuffix;  // added to a name typed without one
  QString filter;         // Qt's form: "テキスト ファイル (*.txt);;..."
};

class FileServices {
 public:
  virtual ~FileServices() = default;
  // The path chosen; nullopt for Cancel. The file need not exist: the
  // windows check what they need themselves.
  virtual std::optional<QString> ChooseFile(QWidget* parent, const FileQuestion& question) = 0;
  // Starts the desktop's program for the document; false when none started.
  virtual bool OpenDocument(const QString& path) = 0;
  // Plays a sound file once, stopping the one playing.
  virtual void PlaySound(const QString& path) = 0;
};

class QtFileServices final : public FileServices {
 public:
  QtFileServices();
  ~QtFileServices() override;
  std::optional<QString> ChooseFile(QWidget* parent, const FileQuestion& question) override;
  bool OpenDocument(const QString& path) override;
  void PlaySound(const QString& path) override;

 private:
  std::unique_ptr<QSoundEffect> player_;
};

}  // namespace mj::ui
