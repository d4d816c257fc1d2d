#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

// Parallel downloads of the media files a lesson needs, one thread per file. Each file goes
// through FetchMediaFile, so files already cached are not transferred again.

// Fetches one media file into the cache folder on a thread of its own; a failure is noted in
// its batch (the file is then simply not there).
class TZynSFileDownloader {
 public:
  // The file threads of one batch: Running counts down as each one ends.
  struct TBatch {
    std::mutex Mutex;
    std::condition_variable Done;
    std::size_t Running = 0;
    QStringList Failures;  // why files failed, each reason once
  };

  explicit TZynSFileDownloader(QString FileName) : FileName(std::move(FileName)) {}
  // Starts the thread, which owns the downloader and ends by itself; Batch is kept alive by it.
  static void Resume(std::unique_ptr<TZynSFileDownloader> Downloader, std::shared_ptr<TBatch> Batch);
  // Empty when the file is there, else why it is not (in words for the user).
  QString Execute();

  QString FileName;
};

// Starts one file thread per distinct name and waits for them, at most WaitLimit.
class TZynMFileDownloader {
 public:
  static constexpr std::chrono::milliseconds WaitLimit{120000};
  // File threads started and waited for together.
  static constexpr std::size_t MaxHandles = 64;

  // Names: one name per line; blank lines and repeats are left out.
  explicit TZynMFileDownloader(const QString& Names);
  // Starts the names in batches of MaxHandles, each waited for until it is done; once the
  // wait limit has passed, returns and starts no further batch. Threads still running then
  // go on by themselves.
  void Execute();

  QStringList NameList;
  // Why files did not arrive, each reason once: filled by Execute, from the batches waited for
  // and a wait that gave up.
  QStringList Failures;
  std::chrono::milliseconds Limit = WaitLimit;
};

// Returns when every file has arrived (or failed), or the wait limit has passed; why files
// did not arrive, each reason once (empty when all did).
QStringList DownloadMediaFiles(const QString& Names);
// The reasons as one message for the user.
QString MediaDownloadFailureText(const QStringList& Failures);

// Returns when no file thread of the process runs any more, those past a wait limit included.
// Shut-down calls it before it frees what the threads use (the application object, the ORB).
void WaitForMediaDownloads();
