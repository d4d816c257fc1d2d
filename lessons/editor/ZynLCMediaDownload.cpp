#include "ZynLCMediaDownload.h"

#include "ZynCaptions.h"
#include "ZynMediaDownloader.h"
#include "ZynQLLinks.h"
#include "ZynServerFiles.h"
#include "ZynWaitingSplash.h"

#include <QEventLoop>
#include <QThread>

#include <algorithm>
#include <memory>

void DownloadMediaFilesWaiting(const QString& Names) {
  // The downloader is the thread's own: nothing of it is touched here until the thread ended.
  auto downloader = std::make_shared<TZynMFileDownloader>(Names);
  // Files all in the cache already: no thread, no splash, nothing painted in between.
  if (std::all_of(downloader->NameList.cbegin(), downloader->NameList.cend(), MediaFileCached)) return;
  QString title;
  QString tip;
  WorkstationVersionCaption(title);
  WorkstationTipOfTheDay(tip);
  ShowWaitingSplash(title, QStringLiteral("Идет загрузка файлов урока."), tip);
  std::unique_ptr<QThread> worker(QThread::create([downloader] { downloader->Execute(); }));
  QEventLoop loop;
  QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
  worker->start();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  worker->wait();
  HideWaitingSplash();
}
