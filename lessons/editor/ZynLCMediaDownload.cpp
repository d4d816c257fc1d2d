#include "ZynLCMediaDownload.h"

#include "ZynCaptions.h"
#include "ZynMediaDownloader.h"
#include "ZynQLLinks.h"
#include "ZynWaitingSplash.h"

#include <QEventLoop>
#include <QThread>

#include <memory>

void DownloadMediaFilesWaiting(const QString& Names) {
  // The downloader is the thread's own: nothing of it is touched here until the thread ended.
  auto downloader = std::make_shared<TZynMFileDownloader>(Names);
  if (downloader->NameList.isEmpty()) return;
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
