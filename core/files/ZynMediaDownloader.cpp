#include "ZynMediaDownloader.h"

#include "ZynServerFiles.h"

#include <QRegularExpression>

#include <algorithm>
#include <thread>

namespace {

// Every file thread of the process. Never destroyed: a thread may still end after main.
TZynSFileDownloader::TBatch& AllFileThreads() {
  static auto* all = new TZynSFileDownloader::TBatch;
  return *all;
}

void Started(TZynSFileDownloader::TBatch& Batch) {
  std::lock_guard lock(Batch.Mutex);
  ++Batch.Running;
}

void Ended(TZynSFileDownloader::TBatch& Batch) {
  std::lock_guard lock(Batch.Mutex);
  --Batch.Running;
  Batch.Done.notify_all();
}

}  // namespace

void TZynSFileDownloader::Resume(std::unique_ptr<TZynSFileDownloader> Downloader, std::shared_ptr<TBatch> Batch) {
  Started(*Batch);
  Started(AllFileThreads());
  try {
    std::thread([Downloader = std::move(Downloader), Batch]() mutable {
      Downloader->Execute();
      Downloader.reset();
      Ended(*Batch);
      Ended(AllFileThreads());
    }).detach();
  } catch (...) {
    // No thread: the file is not fetched, and not waited for.
    Ended(*Batch);
    Ended(AllFileThreads());
  }
}

void TZynSFileDownloader::Execute() {
  try {
    QString path;
    FetchMediaFile(FileName, QString(), 0, path);
  } catch (...) {
    // A file that did not arrive is missing from the cache; the lesson shows it as such.
  }
}

TZynMFileDownloader::TZynMFileDownloader(const QString& Names) {
  for (const QString& line : Names.split(QRegularExpression("\r\n|\n|\r"))) {
    if (!line.trimmed().isEmpty() && !NameList.contains(line)) NameList.append(line);
  }
}

void TZynMFileDownloader::Execute() {
  const auto deadline = std::chrono::steady_clock::now() + Limit;
  for (qsizetype from = 0; from < NameList.size(); from += MaxHandles) {
    auto batch = std::make_shared<TZynSFileDownloader::TBatch>();
    const qsizetype to = std::min<qsizetype>(NameList.size(), from + MaxHandles);
    for (qsizetype i = from; i < to; ++i) {
      TZynSFileDownloader::Resume(std::make_unique<TZynSFileDownloader>(NameList[i]), batch);
    }
    std::unique_lock lock(batch->Mutex);
    if (!batch->Done.wait_until(lock, deadline, [&] { return batch->Running == 0; })) return;
  }
}

void DownloadMediaFiles(const QString& Names) {
  TZynMFileDownloader downloader(Names);
  if (downloader.NameList.isEmpty()) return;
  std::thread worker([&] { downloader.Execute(); });
  worker.join();
}

void WaitForMediaDownloads() {
  TZynSFileDownloader::TBatch& all = AllFileThreads();
  std::unique_lock lock(all.Mutex);
  all.Done.wait(lock, [&] { return all.Running == 0; });
}
