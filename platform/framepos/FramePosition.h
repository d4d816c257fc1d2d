#pragma once

#include "FrameDisplay.h"
#include "StaticIO.h"

#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QMediaPlayer;
class QMovie;
class QToolButton;
class TFormPositionOnFullScreen;
class TFrameMedia;
class TFramePictureDecode;
class TFramePlayerPanel;
class TRichEditTal;

// A frame that shows one position: a picture, a text, a sound or video with its player panel,
// a web page, or, for what has no player here, a preview with a line saying so. The position
// record (StaticIO) says what; an owner fills it and calls ShowPosition.
//
// The frame calls its overridable operations at fixed moments. ShowPosition: the downloads
// (DoBeforeLoadFramePosition), the browser-type correction (CheckBrowserType), the load
// (LoadMediaFile), then DoAfterShowPosition, also when a step fails. The full-screen button
// makes a form (CreateFullScreenForm) and shows it (DoShowFSForm). Texts come in the rich edit
// of CreateRichEdit; a click on one of its links goes to DoTextLinkClick, whose default fires
// OnDigestArticleClick.
class TFramePosition : public QWidget {
  Q_OBJECT
 public:
  explicit TFramePosition(QWidget* parent = nullptr);
  ~TFramePosition() override;

  TStaticIO StaticIO;
  // Set by the screen-sized full-screen form: panoramas and time-lines are played, not
  // previewed.
  bool ShowFull = false;
  // Texts may be changed by the user (an owner that edits them sets it before showing).
  bool EditableText = false;
  // Keep the rich edit when the position goes and load the next text into it, rather than make
  // a new one for every text. Only for owners that connect to the edit once and set what they
  // change of it (margins, scroll bars) again for every text.
  bool KeepRichEdit = false;
  QToolButton* FullScreenButton;
  // A click on a text link; the link's text.
  std::function<void(const QString& LinkText)> OnDigestArticleClick;

  double Scale() const { return scale_; }
  void SetScale(double Scale);
  bool PreviewMode() const { return previewMode_; }
  void SetPreviewMode(bool Preview);
  // The current full-screen form was asked for by the full-screen button.
  bool FullScreenByButton() const { return fullScreenByButton_; }

  // Shows the record. FullScreen: the full-screen button is offered; AutoPlay: media start at
  // once; Loop: media start again at their end; Fit: the position is fitted into the frame
  // (else shown at its natural size times the scale).
  virtual void ShowPosition(bool FullScreen, bool AutoPlay, bool Loop, bool Fit);
  // Shows no position: the empty-position picture unless NoPicture (in preview mode the
  // preview picture and the kind caption instead); KeepButton leaves the full-screen button as
  // it is, otherwise it is hidden.
  void ShowEmptyPosition(bool NoPicture, bool KeepButton);
  // Stops the media of this frame and of every frame inside it.
  void StopAllMedia();
  // Starts decoding the picture file at the local Path on the thread pool; the next show of
  // that file as a picture takes the decode instead of reading the file again. Any other show
  // drops it.
  void DecodePictureAhead(const QString& Path);
  // Shows the position in a full-screen form of CreateFullScreenForm until it closes.
  virtual void ShowFullScreen();
  TFormPositionOnFullScreen* FullScreenForm() const;
  void CloseFullScreen();

  // What the frame shows now.
  TFrameDisplay Display() const { return display_; }
  bool EmptyPositionShown() const { return emptyShown_; }
  TRichEditTal* RichEdit() const { return richEdit_.get(); }
  // The players of a sound or video and of a sound beside a picture; nil when none plays.
  QMediaPlayer* MediaPlayer() const;
  QMediaPlayer* SoundPlayer() const;
  TFramePlayerPanel* PlayerPanel() const { return panel_; }
  QWidget* WebView() const { return webView_; }
  QLabel* PictureLabel() const { return pictureLabel_; }
  // The picture's natural size; empty without a picture.
  QSize PictureSize() const;
  bool DownloadSplashShown() const;
  // The kind caption of a position without a player or of a preview; empty when none shows.
  QString NoPlayerCaption() const;

  // Makes the view of a web page. The default is a web engine view with plugins off whose
  // local pages cannot reach remote addresses; tests and hosts without a web engine replace it.
  using TWebViewFactory = std::function<QWidget*(QWidget* Parent, const QUrl& Page)>;
  static TWebViewFactory& WebViewFactory();

  // The text shown under a position that cannot be played.
  static QString NoPlayerText();

 signals:
  void ObjectChanged();

 protected:
  // The frame library's operations.
  virtual void DoBeforeLoadFramePosition();
  virtual void DoAfterShowPosition() {}
  // Loads StaticIO's media file (Index 0) into the frame; false when nothing could be shown.
  virtual bool LoadMediaFile(int Index, bool Flag);
  virtual std::unique_ptr<TFormPositionOnFullScreen> CreateFullScreenForm();
  virtual void DoShowFSForm(TFormPositionOnFullScreen& Form);
  virtual std::unique_ptr<TRichEditTal> CreateRichEdit();
  virtual void SetupMediaPlayer(TFramePlayerPanel& /*Player*/) {}
  virtual void SetupPlayerButtons() {}
  virtual QImage GetEmptyPositionImage();
  virtual QImage CreateSignBitmap() { return QImage(); }
  virtual void LoadFullScreenButtonPicture() {}
  virtual QImage GetDownloadSplash() { return QImage(); }
  virtual QCursor GetZoomCursor() { return QCursor(Qt::PointingHandCursor); }
  // Corrects the kind from the file: a file that holds RTF is a text.
  virtual void CheckBrowserType();
  virtual void GetFittedSize(int MaxWidth, int MaxHeight, QSize& Size, double Scale);
  virtual void SetMouseEvents(QWidget* Control);
  virtual int GetLibraryHookValue() { return 0; }
  // The picture and caption of a position without a player.
  virtual QImage GetPreviewPicture() { return QImage(); }
  virtual QString GetKindCaption() { return QString(); }
  virtual void DoTextLinkClick(const QString& LinkText);

  // The download splash covers the frame until the position is loaded.
  void ShowDownloadSplash();
  void HideDownloadSplash();
  // Hides the kept edit when no text came into it.
  void HideSpareEdit();
  // Empties the frame; the record stays.
  void ClearPosition();
  // Places what is shown in the frame.
  void ArrangePosition();
  // The text of a link's characters.
  static QString LinkText(const TRichEditTal& Edit, int Index);

  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LoadPicture(const QString& Path);
  void LoadText(const QString& Path);
  void LoadMedia(const QString& Path, bool Video);
  void LoadSound(const QString& Path);
  void LoadWebPage(const QString& Path);
  // The preview picture, the kind caption and, with Line, the line saying it cannot be played.
  QWidget* MakePreview(bool Line);
  void LoadNoPlayer();
  void MakePlayerPanel(TFrameMedia& Media);
  void FullScreenButtonClicked();

  double scale_ = 1.0;
  bool previewMode_ = false;
  bool fullScreenByButton_ = false;
  bool autoPlay_ = false;
  bool loop_ = false;
  bool fit_ = true;
  bool emptyShown_ = false;
  bool polished_ = false;
  TFrameDisplay display_ = TFrameDisplay::None;

  QLabel* splash_;
  QLabel* pictureLabel_ = nullptr;
  std::unique_ptr<QMovie> movie_;
  QImage picture_;
  std::unique_ptr<TFramePictureDecode> pictureAhead_;
  std::unique_ptr<TRichEditTal> richEdit_;
  std::unique_ptr<TRichEditTal> spareEdit_;  // hidden, KeepRichEdit
  std::unique_ptr<TFrameMedia> media_;
  std::unique_ptr<TFrameMedia> sound_;
  TFramePlayerPanel* panel_ = nullptr;
  QWidget* webView_ = nullptr;
  QWidget* noPlayer_ = nullptr;
  QWidget* empty_ = nullptr;
  QLabel* emptyPicture_ = nullptr;  // kept, shown as empty_
  qint64 emptyPictureKey_ = 0;
  QPointer<TFormPositionOnFullScreen> fullScreenForm_;
};
