#include "TalSchoolFramePosition.h"

#include "TalSchoolFullScreenForm.h"
#include "TalSchoolRichEditTal.h"
#include "fZynArticle.h"
#include "ZynMediaKinds.h"
#include "ZynPreviewBitmap.h"
#include "fmDigestArticle.h"
#include "frmZynFPFullScreen.h"

#include "ZynCaptions.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynInputLock.h"
#include "ZynIntfConversions.h"
#include "ZynModules.h"
#include "ZynQLLinks.h"
#include "ZynScreenMarker.h"
#include "fmSmallIcon.h"
#include "fmToolBar.h"
#include "ZynServerFiles.h"
#include "ZynVNApplication.h"
#include "ZynVNOptionsManager.h"
#include "ZynWaitingSplash.h"

#include "FormPositionOnFullScreen.h"
#include "FramePlayerPanel.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QThread>
#include <QToolButton>

#include <exception>

namespace {

QString CacheFolder() {
  TZynVNARMApplication* app = VNApplication();
  return app ? app->Options().CachePath : QString();
}

// What the worker thread gets and gives back: values only, so that it shares nothing with the
// main thread while it runs.
struct TFrameFiles {
  QString Media;  // server name in, local path out (empty when the name cannot be a cache file)
  QString Sound;
  int Kind = 0;
  std::exception_ptr Failure;
};

// One media file into the cache; its local path (through the one cache-path routine).
QString FetchIntoCache(const QString& Folder, const QString& Name) {
  const QString local = LocalCachePath(Folder, FileNamePart(Name));
  if (local.isEmpty()) return QString();
  QString fetched;
  FetchMediaFile(Name, local, 0, fetched);
  return local;
}

void FetchFrameFiles(const QString& Folder, TFrameFiles& Files) {
  try {
    const QString media = Files.Media.trimmed();
    if (!media.isEmpty()) {
      if (Files.Kind == 5 || Files.Kind == 6) {
        for (const QString& extension : CompanionExtensions()) {
          try {
            FetchIntoCache(Folder, WithExtension(media, extension));
          } catch (...) {
            // A companion the server cannot send is simply not there.
          }
        }
      }
      Files.Media = FetchIntoCache(Folder, media);
      if (!Files.Media.isEmpty() && IsNotFoundStubFile(Files.Media)) Files.Kind = 2;
    }
    const QString sound = Files.Sound.trimmed();
    if (!sound.isEmpty()) Files.Sound = FetchIntoCache(Folder, sound);
  } catch (...) {
    Files.Failure = std::current_exception();
  }
}

// What FetchFrameFiles gives back when every file is a valid copy in the cache already (none is
// a not-found answer then, so the kind stays).
void NameCachedFrameFiles(const QString& Folder, TFrameFiles& Files) {
  const QString media = Files.Media.trimmed();
  if (!media.isEmpty()) Files.Media = LocalCachePath(Folder, FileNamePart(media));
  const QString sound = Files.Sound.trimmed();
  if (!sound.isEmpty()) Files.Sound = LocalCachePath(Folder, FileNamePart(sound));
}

// Undoes ShowPosition's suspension, input lock and kind-8/9 splash, also after a failure.
struct TShowGuard {
  TTalSchoolFramePosition* frame;
  TShowGuard(TTalSchoolFramePosition* f) : frame(f) {
    ++NotifyDispatchSuspend;
    LockInput();
  }
  ~TShowGuard() {
    if (frame->SplashShown) {
      frame->SplashShown = false;
      HideWaitingSplash();
    }
    UnlockInput();
    --NotifyDispatchSuspend;
  }
};

// The picture with its magenta parts transparent.
QImage MakeMagentaTransparent(const QImage& Picture) {
  if (Picture.isNull()) return Picture;
  QImage out = Picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      if ((line[x] & 0xFFFFFF) == 0xFF00FF) line[x] = 0;
    }
  }
  return out;
}

// The same few resource pictures come here for every frame shown: each is converted once
// (a resource picture keeps its cache key while it is cached).
QImage WithMagentaTransparent(const QImage& Picture) {
  static QHash<qint64, QImage> converted;
  if (Picture.isNull()) return Picture;
  const auto it = converted.constFind(Picture.cacheKey());
  if (it != converted.constEnd()) return *it;
  if (converted.size() > 16) converted.clear();
  const QImage out = MakeMagentaTransparent(Picture);
  converted.insert(Picture.cacheKey(), out);
  return out;
}

// Message 13365 of a full-screen form: the screen marker's windows come in front of it.
void BringScreenMarkerToFront() {
  if (ScreenMarkerIcon && ScreenMarkerIcon->isVisible()) ShowMarkerWindow(ScreenMarkerIcon);
  if (ScreenMarkerToolbar && ScreenMarkerToolbar->isVisible()) ShowMarkerWindow(ScreenMarkerToolbar);
}

QPointer<TFormPositionOnFullScreen>& OpenFullScreenForm() {
  static QPointer<TFormPositionOnFullScreen> form;
  return form;
}

}  // namespace

TShowObjectFullScreen& ShowObjectFullScreenHandler() {
  static TShowObjectFullScreen handler = [](IBaseObject_ptr Object, int InsertMode) {
    ShowObjectFullScreen(Object, InsertMode, nullptr);
  };
  return handler;
}

void CloseFullScreenForm() {
  if (TFormPositionOnFullScreen* form = OpenFullScreenForm()) form->reject();
}

TTalSchoolFramePosition::TUrlOpener& TTalSchoolFramePosition::DesktopUrlOpener() {
  static TUrlOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  return opener;
}

TTalSchoolFramePosition::TTalSchoolFramePosition(QWidget* Owner) : TFramePosition(Owner) {
  Root = IVarnel::_duplicate(ServerRoot.in());
  TFramePosition::OnDigestArticleClick = [this](const QString& text) { OnDigestArticleClick(text); };
  if (!TFormPositionOnFullScreen::BringScreenMarkerForward()) {
    TFormPositionOnFullScreen::BringScreenMarkerForward() = [] { BringScreenMarkerToFront(); };
  }
}

TTalSchoolFramePosition::~TTalSchoolFramePosition() = default;

void TTalSchoolFramePosition::SetInfoObj(IInfoObject_ptr Obj) {
  StaticIO.MediaPath.clear();
  infoObj_ = IInfoObject::_duplicate(Obj);
  tagRead_ = false;
  tag_ = 0;
  StopAllMedia();
  LoadInfoObjData();
  emit ObjectChanged();
}

int TTalSchoolFramePosition::InfoObjTag() {
  if (CORBA::is_nil(infoObj_)) return 0;
  if (!tagRead_) {
    tag_ = infoObj_->GetObjectKey();
    tagRead_ = true;
  }
  return tag_;
}

void TTalSchoolFramePosition::LoadInfoObjData() {
  StaticIO.Clear();
  DataText.clear();
  if (CORBA::is_nil(infoObj_)) return;
  TIOFilesInfo_var files = infoObj_->GetFilesInfo();
  StaticIO.MediaPath = TStaticIO::FieldName(QString::fromUtf8(files->MediaFile.in()));
  StaticIO.SoundPath = TStaticIO::FieldName(QString::fromUtf8(files->SoundFile.in()));
  TIOData_var data = infoObj_->GetData();
  StaticIO.TextPath = TStaticIO::FieldName(QString::fromUtf8(data->SecondText.in()));
  DataText = QString::fromUtf8(data->FirstText.in());
  const QString cached = LocalCachePath(CacheFolder(), FileNamePart(StaticIO.MediaPath));
  StaticIO.Kind = !cached.isEmpty() && IsNotFoundStubFile(cached) ? 2 : int(data->Kind);
  StaticIO.SubKind = data->SubKind;
}

void TTalSchoolFramePosition::ShowPosition(bool FullScreen, bool AutoPlay, bool Loop, bool Fit) {
  TShowGuard guard(this);
  if ((StaticIO.Kind == 8 || StaticIO.Kind == 9) && !ShowFull) {
    SetPreviewMode(true);
    ShowEmptyPosition(true, true);
    FullScreenButton->setVisible(FullScreen);
    return;
  }
  TFramePosition::ShowPosition(FullScreen, AutoPlay, Loop, Fit);
}

QStringList TTalSchoolFramePosition::FilesToFetch() const {
  QStringList paths;
  const QString folder = CacheFolder();
  const QString media = StaticIO.MediaPath.trimmed();
  if (!media.isEmpty()) {
    paths << LocalCachePath(folder, FileNamePart(media));
    if (StaticIO.Kind == 5 || StaticIO.Kind == 6) {
      for (const QString& extension : CompanionExtensions())
        paths << LocalCachePath(folder, FileNamePart(WithExtension(media, extension)));
    }
  }
  const QString sound = StaticIO.SoundPath.trimmed();
  if (!sound.isEmpty()) paths << LocalCachePath(folder, FileNamePart(sound));
  return paths;
}

bool TTalSchoolFramePosition::FilesInCache() const {
  if (CacheFolder().isEmpty()) return false;
  for (const QString& path : FilesToFetch()) {
    // A name that cannot be a cache file is handed on as it is, without a transfer.
    if (path.isEmpty()) continue;
    // One look at the file for existence and size; only a non-empty one is read for the stub.
    const QFileInfo file(path);
    if (!file.exists() || file.size() == 0 || IsNotFoundStubFile(path)) return false;
  }
  return true;
}

void TTalSchoolFramePosition::DoBeforeLoadFramePosition() {
  // The download splash goes up only over files that are really fetched.
  const bool cached = FilesInCache();
  if (cached) {
    ClearPosition();
  } else {
    TFramePosition::DoBeforeLoadFramePosition();
  }
  if ((StaticIO.Kind == 9 || StaticIO.Kind == 8) && !SplashShown) {
    // The splash runs the event loop: no old text is shown meanwhile.
    HideSpareEdit();
    QString title;
    QString tip;
    WorkstationVersionCaption(title);
    WorkstationTipOfTheDay(tip);
    ShowWaitingSplash(title,
                      StaticIO.Kind == 9 ? QStringLiteral("Идет загрузка панорамы.")
                                         : QStringLiteral("Идет загрузка тайм-лайна."),
                      tip);
    SplashShown = true;
  }
  DownloadFiles(cached);
}

// The files come on a worker thread while this thread paints the splash. Input is locked and
// dispatch suspended by ShowPosition, and the loop takes no input events, so nothing re-enters.
// Files all cached already (Cached, as FilesInCache found just before) are only named by their
// cache paths, as the fetch would name them: no thread, no loop, nothing painted. A copy that
// another thread is still writing is read whole all the same: the load takes the file's lock.
void TTalSchoolFramePosition::DownloadFiles(bool Cached) {
  if (StaticIO.MediaPath.trimmed().isEmpty() && StaticIO.SoundPath.trimmed().isEmpty()) return;
  auto files = std::make_shared<TFrameFiles>();
  files->Media = StaticIO.MediaPath;
  files->Sound = StaticIO.SoundPath;
  files->Kind = StaticIO.Kind;
  const QString folder = CacheFolder();
  if (Cached) {
    NameCachedFrameFiles(folder, *files);
  } else {
    std::unique_ptr<QThread> worker(QThread::create([files, folder] { FetchFrameFiles(folder, *files); }));
    QEventLoop loop;
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
  }
  if (files->Failure) std::rethrow_exception(files->Failure);
  StaticIO.MediaPath = files->Media;
  StaticIO.SoundPath = files->Sound;
  StaticIO.Kind = files->Kind;
}

void TTalSchoolFramePosition::DoAfterShowPosition() {
  TFramePosition::DoAfterShowPosition();
  if (SplashShown) {
    SplashShown = false;
    HideWaitingSplash();
  }
}

bool TTalSchoolFramePosition::LoadMediaFile(int Index, bool Flag) {
  TClientFileLock media(StaticIO.MediaPath);
  std::unique_ptr<TClientFileLock> sound;
  if (!StaticIO.SoundPath.trimmed().isEmpty()) sound = std::make_unique<TClientFileLock>(StaticIO.SoundPath);
  return TFramePosition::LoadMediaFile(Index, Flag);
}

std::unique_ptr<TFormPositionOnFullScreen> TTalSchoolFramePosition::CreateFullScreenForm() {
  const bool buttonVisible = !FullScreenButton->isHidden();
  std::unique_ptr<TfmCommonZynFPFullScreen> form;
  if (StaticIO.Kind == 4 || StaticIO.Kind == 5 || StaticIO.Kind == 6) {
    form = std::make_unique<TfrmZynFPFullScreen>(window());
  } else {
    form = std::make_unique<TTalSchoolFullScreenForm>(window());
  }
  QPointer<TTalSchoolFramePosition> self(this);
  form->ForwardDigestArticleClick = [self](const QString& text) {
    if (self) self->OnDigestArticleClick(text);
  };
  if (FullScreenByButton()) FullScreenButton->setVisible(buttonVisible);
  OpenFullScreenForm() = form.get();
  return form;
}

void TTalSchoolFramePosition::DoShowFSForm(TFormPositionOnFullScreen& Form) {
  // The form's frame reads the object itself: the record here holds local paths by now.
  if (auto* frame = qobject_cast<TTalSchoolFramePosition*>(Form.Frame())) frame->SetInfoObj(infoObj_.in());
  FullScreenButton->setEnabled(false);
  try {
    TFramePosition::DoShowFSForm(Form);
  } catch (...) {
    FullScreenButton->setEnabled(true);
    throw;
  }
  FullScreenButton->setEnabled(true);
}

std::unique_ptr<TRichEditTal> TTalSchoolFramePosition::CreateRichEdit() {
  return std::make_unique<TTalSchoolRichEditTal>();
}

void TTalSchoolFramePosition::SetupMediaPlayer(TFramePlayerPanel& Player) {
  const QImage gradient = LoadResourcePicture(QStringLiteral("PlayerPanelGradient"));
  Player.Background->setPixmap(QPixmap::fromImage(gradient));
  if (!gradient.isNull()) Player.PanelHeight = gradient.height();
  const QPalette::ColorRole role = QPalette::Window;
  for (QWidget* line : {Player.LeftLine, Player.RightLine}) {
    QPalette p = line->palette();
    p.setColor(role, QColor(0xD3, 0xA9, 0x85));
    line->setPalette(p);
    line->show();
    line->raise();
  }
  Player.Arrange = [](TFramePlayerPanel& panel) {
    const int w = panel.width();
    panel.Background->setGeometry(1, 0, std::max(w - 2, 0), panel.height());
    int x = 2;
    for (QToolButton* b : {panel.PlayButton, panel.PauseButton, panel.StopButton}) {
      b->setGeometry(x, 2, 13, 13);
      b->setCursor(Qt::ArrowCursor);
      x += 13 + 2;
    }
    const int left = panel.StopButton->geometry().right() + 1 + 11;
    const int height = std::min(panel.Track->sizeHint().height(), std::max(panel.height() - 4, 1));
    panel.Track->setGeometry(left, 4, std::max(w - 11 - left, 0), height);
    panel.LeftLine->setGeometry(0, 0, 1, panel.height());
    panel.RightLine->setGeometry(w - 1, 0, 1, panel.height());
  };
}

void TTalSchoolFramePosition::SetupPlayerButtons() {
  TFramePlayerPanel* panel = PlayerPanel();
  if (!panel) return;
  const std::pair<QToolButton*, const char*> buttons[] = {
      {panel->PlayButton, "PlayTalSchool"}, {panel->PauseButton, "PauseTalSchool"}, {panel->StopButton, "StopTalSchool"}};
  for (const auto& [button, name] : buttons) {
    const QImage strip = LoadResourcePicture(QString::fromLatin1(name));
    if (strip.isNull()) continue;
    const int frame = strip.width() / 4;
    button->setText(QString());
    button->setIcon(QIcon(QPixmap::fromImage(strip.copy(0, 0, frame, strip.height()))));
    button->setIconSize(QSize(frame, strip.height()));
    button->setFixedSize(frame, strip.height());
  }
}

QImage TTalSchoolFramePosition::GetEmptyPositionImage() {
  return WithMagentaTransparent(TFramePosition::GetEmptyPositionImage());
}

QImage TTalSchoolFramePosition::CreateSignBitmap() { return LoadResourcePicture(1001); }

void TTalSchoolFramePosition::LoadFullScreenButtonPicture() {
  const QImage picture = WithMagentaTransparent(LoadResourcePicture(16000));
  if (picture.isNull()) return;
  FullScreenButton->setText(QString());
  FullScreenButton->setIcon(QIcon(QPixmap::fromImage(picture)));
  FullScreenButton->setIconSize(picture.size());
}

QImage TTalSchoolFramePosition::GetDownloadSplash() {
  return LoadResourcePicture(DownloadSplashName(width(), height()));
}

QCursor TTalSchoolFramePosition::GetZoomCursor() { return LoadResourceCursor(QStringLiteral("CURSORZOOM")); }

void TTalSchoolFramePosition::CheckBrowserType() {
  if (IsNotFoundStubFile(StaticIO.MediaPath)) return;
  TFramePosition::CheckBrowserType();
}

void TTalSchoolFramePosition::SetMouseEvents(QWidget* Control) { TFramePosition::SetMouseEvents(Control); }

QImage TTalSchoolFramePosition::GetPreviewPicture() {
  if (CORBA::is_nil(infoObj_)) return QImage();
  IInfoObject_SubType_var subType = infoObj_->GetSubType();
  const int code = CORBA::is_nil(subType) ? 0 : int(subType->GetCode());
  CORBA::String_var guid = infoObj_->GetGUID();
  const std::unique_ptr<QImage> picture =
      GetPreviewBitmap(QString::fromUtf8(guid.in()), int(infoObj_->GetObjectType()), code);
  return picture ? *picture : QImage();
}

QString TTalSchoolFramePosition::GetKindCaption() { return GetMediaKindCaption(StaticIO.Kind, StaticIO.SubKind); }

void TTalSchoolFramePosition::DoTextLinkClick(const QString& LinkText) {
  if (IsDesktopAddress(LinkText)) {
    if (DesktopUrlOpener()) DesktopUrlOpener()(QUrl(LinkText.trimmed(), QUrl::StrictMode));
    return;
  }
  TFramePosition::DoTextLinkClick(LinkText);
}

void TTalSchoolFramePosition::OnDigestArticleClick(const QString& LinkText) {
  if (CORBA::is_nil(Root)) return;
  THourglassCursor hourglass(true);
  IDigestArticle_var article = Root->FindDigestArticle(LinkText.toUtf8().constData());
  if (!CORBA::is_nil(article)) {
    IInfoObject_var text = article->GetInfoObject();
    if (!CORBA::is_nil(text)) ShowDigestArticle(article.in());
    return;
  }
  int number = 0;
  if (!ReadsAsArticleReference(LinkText, number)) return;
  IBaseObject_var object = Root->GetObjectByID(number);
  IEncyclopedia_var encyclopedia;
  if (!IntfToEncyclopedia(object.in(), encyclopedia)) return;
  if (ShowObjectFullScreenHandler()) ShowObjectFullScreenHandler()(encyclopedia.in(), 0);
}
