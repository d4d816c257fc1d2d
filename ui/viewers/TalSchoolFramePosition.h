#pragma once

#include "FramePosition.h"

#include <Varnel.hh>

#include <QString>
#include <QStringList>

#include <functional>

// The viewer of one information object of the server in a frame: reads the object's files and
// view data, downloads its files into the cache, picks the full-screen form, answers the frame
// library's questions for pictures and cursors and follows digest-article links.
class TTalSchoolFramePosition : public TFramePosition {
  Q_OBJECT
 public:
  explicit TTalSchoolFramePosition(QWidget* Owner = nullptr);
  ~TTalSchoolFramePosition() override;

  // The shown object; setting it stops the media, reloads the record and tells listeners.
  IInfoObject_ptr InfoObj() const { return infoObj_.in(); }
  void SetInfoObj(IInfoObject_ptr Obj);
  // The object's key, read once per object; 0 without object.
  int InfoObjTag();

  IVarnel_var Root;
  QString DataText;
  bool SplashShown = false;

  // Shows the loaded object with notification dispatch suspended and input locked; panoramas and
  // time-lines outside the screen-sized form show their preview with the full-screen button
  // exactly when FullScreen.
  void ShowPosition(bool FullScreen, bool AutoPlay, bool Loop, bool Fit) override;
  void LoadInfoObjData();
  // Whether every file the show would fetch (media, a video's companions, sound) is a valid
  // copy in the cache already: then nothing is downloaded and no splash is shown.
  bool FilesInCache() const;
  // The digest-article click of this viewer's texts and of the full-screen forms it makes.
  void OnDigestArticleClick(const QString& LinkText);

  // The desktop's opener of web and mail addresses; tests replace it.
  using TUrlOpener = std::function<bool(const QUrl&)>;
  static TUrlOpener& DesktopUrlOpener();

 protected:
  void DoBeforeLoadFramePosition() override;
  void DoAfterShowPosition() override;
  bool LoadMediaFile(int Index, bool Flag) override;
  std::unique_ptr<TFormPositionOnFullScreen> CreateFullScreenForm() override;
  void DoShowFSForm(TFormPositionOnFullScreen& Form) override;
  std::unique_ptr<TRichEditTal> CreateRichEdit() override;
  void SetupMediaPlayer(TFramePlayerPanel& Player) override;
  void SetupPlayerButtons() override;
  QImage GetEmptyPositionImage() override;
  QImage CreateSignBitmap() override;
  void LoadFullScreenButtonPicture() override;
  QImage GetDownloadSplash() override;
  QCursor GetZoomCursor() override;
  void CheckBrowserType() override;
  void SetMouseEvents(QWidget* Control) override;
  int GetLibraryHookValue() override { return 0; }
  QImage GetPreviewPicture() override;
  QString GetKindCaption() override;
  void DoTextLinkClick(const QString& LinkText) override;

 private:
  void DownloadFiles(bool Cached);
  // The cache paths of the files FilesInCache looks at; empty names are left out.
  QStringList FilesToFetch() const;

  IInfoObject_var infoObj_;
  int tag_ = 0;
  bool tagRead_ = false;
};

// Closes the frame library's full-screen form when one is open.
void CloseFullScreenForm();

// The full-screen show of an encyclopaedia article for digest links (insert mode 0, no insert
// callback): ShowObjectFullScreen of the article window; tests may replace it.
using TShowObjectFullScreen = std::function<void(IBaseObject_ptr Object, int InsertMode)>;
TShowObjectFullScreen& ShowObjectFullScreenHandler();
