#include "FramePictureDecode.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// What identifies a file's contents without reading it again.
struct TFileStamp {
  std::uintmax_t Size = 0;
  std::filesystem::file_time_type Modified{};
  bool operator==(const TFileStamp&) const = default;
};

std::optional<TFileStamp> StampOf(const QString& Path) {
  std::error_code error;
  const std::filesystem::path path(QFile::encodeName(Path).toStdString());
  TFileStamp stamp;
  stamp.Size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  stamp.Modified = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  return stamp;
}

// A few worker threads of our own rather than Qt's pool: their hand-over is plain standard
// synchronisation, which the thread checker of the test builds can follow. Jobs still queued
// when the program ends are dropped; running ones are waited for.
class TDecodePool {
 public:
  static TDecodePool& Instance() {
    static TDecodePool pool;
    return pool;
  }

  void Start(std::function<void()> Job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(Job));
    const std::size_t limit = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 4);
    if (idle_ == 0 && workers_.size() < limit) workers_.emplace_back([this] { Run(); });
    wake_.notify_one();
  }

  ~TDecodePool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      jobs_.clear();
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      ++idle_;
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      --idle_;
      if (stopping_) return;
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> workers_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

// Pictures decoded lately, by path with the stamp of the bytes they came from: a slide shown
// again decodes nothing. Bounded by pixel bytes; copies share the pixels, and a holder that
// paints into its copy detaches it.
class TDecodedPictures {
 public:
  static constexpr qsizetype Limit = 32 * 1024 * 1024;

  static TDecodedPictures& Instance() {
    static TDecodedPictures pictures;
    return pictures;
  }

  std::optional<QImage> Find(const QString& Path, const TFileStamp& Stamp) {
    std::lock_guard lock(mutex_);
    const auto it = Locate(Path);
    if (it == entries_.end()) return std::nullopt;
    if (it->Stamp != Stamp) {
      Erase(it);
      return std::nullopt;
    }
    entries_.splice(entries_.begin(), entries_, it);
    return entries_.front().Picture;
  }

  void Keep(const QString& Path, const TFileStamp& Stamp, const QImage& Picture) {
    const qsizetype cost = Picture.sizeInBytes();
    if (Picture.isNull() || cost > Limit / 4) return;
    std::lock_guard lock(mutex_);
    if (const auto it = Locate(Path); it != entries_.end()) Erase(it);
    entries_.push_front({Path, Stamp, Picture});
    bytes_ += cost;
    while (bytes_ > Limit) Erase(std::prev(entries_.end()));
  }

 private:
  struct TEntry {
    QString Path;
    TFileStamp Stamp;
    QImage Picture;
  };

  std::list<TEntry>::iterator Locate(const QString& Path) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const TEntry& Entry) { return Entry.Path == Path; });
  }

  void Erase(std::list<TEntry>::iterator It) {
    bytes_ -= It->Picture.sizeInBytes();
    entries_.erase(It);
  }

  std::mutex mutex_;
  std::list<TEntry> entries_;
  qsizetype bytes_ = 0;
};

}  // namespace

struct TFramePictureDecode::TState {
  enum class TStep { Queued, Running, Done, Claimed };
  std::mutex Mutex;
  std::condition_variable Finished;
  TStep Step = TStep::Queued;
  std::optional<TFileStamp> Stamp;  // of the bytes decoded; none when they could not be read
  QImage Picture;

  // Reads the bytes between two looks at the file, so that a file written meanwhile is not
  // taken, and decodes them as the frame's own reading of the file does.
  static void Decode(const QString& Path, std::optional<TFileStamp>& Stamp, QImage& Picture) {
    const std::optional<TFileStamp> before = StampOf(Path);
    if (!before) return;
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly)) return;
    QByteArray bytes = file.readAll();
    file.close();
    if (StampOf(Path) != before) return;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    Picture = ScreenReady(reader.read());
    Stamp = before;
  }

  // The form a pixmap of the raster engine keeps (premultiplied, or plain 32 bits when no pixel
  // is translucent), so that turning the picture into one on the main thread converts nothing.
  static QImage ScreenReady(QImage Picture) {
    if (Picture.isNull() || Picture.format() == QImage::Format_Indexed8 || Picture.format() == QImage::Format_Mono ||
        Picture.format() == QImage::Format_MonoLSB)
      return Picture;
    if (!Picture.hasAlphaChannel()) return Picture.convertToFormat(QImage::Format_RGB32);
    Picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < Picture.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(Picture.constScanLine(y));
      for (int x = 0; x < Picture.width(); ++x)
        if (qAlpha(line[x]) != 255) return Picture;
    }
    Picture.convertTo(QImage::Format_RGB32);
    return Picture;
  }
};

TFramePictureDecode::TFramePictureDecode(const QString& Path)
    : path_(Path), state_(std::make_shared<TState>()) {
  if (const std::optional<TFileStamp> stamp = StampOf(Path)) {
    if (std::optional<QImage> decoded = TDecodedPictures::Instance().Find(Path, *stamp)) {
      state_->Step = TState::TStep::Done;
      state_->Stamp = stamp;
      state_->Picture = std::move(*decoded);
      return;
    }
  }
  TDecodePool::Instance().Start([state = state_, path = Path] {
    {
      std::lock_guard lock(state->Mutex);
      if (state->Step != TState::TStep::Queued) return;
      state->Step = TState::TStep::Running;
    }
    std::optional<TFileStamp> stamp;
    QImage picture;
    TState::Decode(path, stamp, picture);
    std::lock_guard lock(state->Mutex);
    state->Stamp = stamp;
    state->Picture = std::move(picture);
    state->Step = TState::TStep::Done;
    state->Finished.notify_all();
  });
}

TFramePictureDecode::~TFramePictureDecode() {
  // A job not yet started has nothing to do any more.
  std::lock_guard lock(state_->Mutex);
  if (state_->Step == TState::TStep::Queued) state_->Step = TState::TStep::Claimed;
}

std::optional<QImage> TFramePictureDecode::Take() {
  std::optional<TFileStamp> stamp;
  QImage picture;
  {
    std::unique_lock lock(state_->Mutex);
    if (state_->Step == TState::TStep::Claimed) return std::nullopt;
    if (state_->Step == TState::TStep::Queued) {
      // A busy pool is not waited for.
      state_->Step = TState::TStep::Claimed;
    } else {
      state_->Finished.wait(lock, [&] { return state_->Step == TState::TStep::Done; });
      state_->Step = TState::TStep::Claimed;
      stamp = state_->Stamp;
      picture = std::move(state_->Picture);
      state_->Picture = QImage();
    }
  }
  if (!stamp) TState::Decode(path_, stamp, picture);
  if (!stamp || StampOf(path_) != stamp) return std::nullopt;
  TDecodedPictures::Instance().Keep(path_, *stamp, picture);
  return picture;
}
