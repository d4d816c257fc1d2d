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

void Ended(TZynSFileDownloader::TBatch& Batch, const QString& Failure = QString()) {
  std::lock_guard lock(Batch.Mutex);
  if (!Failure.isEmpty() && !Batch.Failures.contains(Failure)) Batch.Failures.append(Failure);
  --Batch.Running;
  Batch.Done.notify_all();
}

}  // namespace

void TZynSFileDownloader::Resume(std::unique_ptr<TZynSFileDownloader> Downloader, std::shared_ptr<TBatch> Batch) {
  Started(*Batch);
  Started(AllFileThreads());
  try {
    std::thread([Downloader = std::move(Downloader), Batch]() mutable {
      const QString failure = Downloader->Execute();
      Downloader.reset();
      Ended(*Batch, failure);
      Ended(AllFileThreads());
    }).detach();
  } catch (...) {
    // No thread: the file is not fetched, and not waited for.
    Ended(*Batch);
    Ended(AllFileThreads());
  }
}

QString TZynSFileDownloader::Execute() {
  // A file that did not arrive is missing from the cache; the lesson shows it as such and the
  // caller says why.
  try {
    QString path;
    FetchMediaFile(FileName, QString(), 0, path);
    return QString();
  } catch (const EZynServerFileError& error) {
    return error.Text;
  } catch (...) {
    return QStringLiteral("Нет связи с сервером: часть файлов не загружена.");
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
    const bool done = batch->Done.wait_until(lock, deadline, [&] { return batch->Running == 0; });
    for (const QString& failure : batch->Failures)
      if (!Failures.contains(failure)) Failures.append(failure);
    if (!done) {
      Failures.append(QStringLiteral("Файлы загружаются дольше %1 с: показано то, что успело загрузиться.")
                          .arg(std::chrono::duration_cast<std::chrono::seconds>(Limit).count()));
      return;
    }
  }
}

QStringList DownloadMediaFiles(const QString& Names) {
  TZynMFileDownloader downloader(Names);
  if (downloader.NameList.isEmpty()) return {};
  std::thread worker([&] { downloader.Execute(); });
  worker.join();
  return downloader.Failures;
}

QString MediaDownloadFailureText(const QStringList& Failures) {
  if (Failures.isEmpty()) return QString();
  return QStringLiteral("Не все файлы урока загружены.\n") + Failures.join('\n');
}

void WaitForMediaDownloads() {
  TZynSFileDownloader::TBatch& all = AllFileThreads();
  std::unique_lock lock(all.Mutex);
  all.Done.wait(lock, [&] { return all.Running == 0; });
}
