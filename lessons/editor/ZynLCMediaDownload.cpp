#include "ZynLCMediaDownload.h"

#include "ZynCaptions.h"
#include "ZynMediaDownloader.h"
#include "ZynMessageDialog.h"
#include "ZynQLLinks.h"
#include "ZynServerFiles.h"
#include "ZynWaitingSplash.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

void DownloadMediaFilesWaiting(const QString& Names) {
  // The downloader is the thread's own: nothing of it is touched here until the thread ended.
  auto downloader = std::make_shared<TZynMFileDownloader>(Names);
  // Files all in the cache already: no thread, no splash, nothing painted in between.
  if (std::all_of(downloader->NameList.cbegin(), downloader->NameList.cend(), MediaFileCached)) return;
  std::unique_ptr<QThread> worker(QThread::create([downloader] { downloader->Execute(); }));
  QEventLoop loop;
  QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
  // A download that ends at once would only flash the splash: it comes up after a moment.
  bool splash = false;
  QTimer splashTimer;
  splashTimer.setSingleShot(true);
  QObject::connect(&splashTimer, &QTimer::timeout, &loop, [&splash] {
    QString title;
    QString tip;
    WorkstationVersionCaption(title);
    WorkstationTipOfTheDay(tip);
    ShowWaitingSplash(title, QStringLiteral("Идет загрузка файлов урока."), tip);
    splash = true;
  });
  splashTimer.start(MediaSplashDelay);
  worker->start();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  splashTimer.stop();
  worker->wait();
  if (splash) HideWaitingSplash();
  // Once for the whole wait, whatever number of files failed the same way.
  if (!downloader->Failures.isEmpty())
    ShowMessageDialog(MediaDownloadFailureText(downloader->Failures), dkError, TZynMsgDlgButtons{mbOK});
}
