#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <optional>

// A picture file read and decoded on a small worker pool ahead of its show, so that the
// pictures of several frames decode at once while their owner goes on. Taken once: Take gives
// the picture only while the file is still the one read (same size and modification time);
// when the pool has not started the job yet, Take reads the file itself. Dropping an untaken
// decode never waits: a running job ends on its own and frees what it made. Pictures taken lately
// are kept by path and file stamp, so the same unchanged file is not decoded again.
class TFramePictureDecode {
 public:
  explicit TFramePictureDecode(const QString& Path);
  ~TFramePictureDecode();
  TFramePictureDecode(const TFramePictureDecode&) = delete;
  TFramePictureDecode& operator=(const TFramePictureDecode&) = delete;

  const QString& Path() const { return path_; }
  // Waits for the job; nothing when the file could not be read or changed since.
  std::optional<QImage> Take();

 private:
  struct TState;
  QString path_;
  std::shared_ptr<TState> state_;
};
