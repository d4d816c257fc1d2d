#include "FramePosition.h"

#include "FormPositionOnFullScreen.h"
#include "FrameMedia.h"
#include "FramePictureDecode.h"
#include "FramePlayerPanel.h"
#include "FrameWebView.h"

#include "RichEditTal.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Widgets of a shown position go with deleteLater: a link click may clear the frame from
// inside the rich edit's own event.
template <class T>
void Discard(std::unique_ptr<T>& owned) {
  if (T* object = owned.release()) {
    if constexpr (std::is_base_of_v<QWidget, T>) object->hide();
    object->deleteLater();
  }
}

void Discard(QWidget*& widget) {
  if (!widget) return;
  widget->hide();
  widget->deleteLater();
  widget = nullptr;
}

}  // namespace

TFramePosition::TFramePosition(QWidget* parent)
    : QWidget(parent), FullScreenButton(new QToolButton(this)), splash_(new QLabel(this)) {
  FullScreenButton->setToolTip(QStringLiteral("Во весь экран"));
  FullScreenButton->setAutoRaise(true);
  FullScreenButton->setText(QStringLiteral("⛶"));
  FullScreenButton->hide();
  connect(FullScreenButton, &QToolButton::clicked, this, &TFramePosition::FullScreenButtonClicked);
  splash_->setAlignment(Qt::AlignCenter);
  splash_->hide();
}

TFramePosition::~TFramePosition() {
  if (media_) media_->Stop();
  if (sound_) sound_->Stop();
}

QMediaPlayer* TFramePosition::MediaPlayer() const { return media_ ? media_->Player() : nullptr; }

QMediaPlayer* TFramePosition::SoundPlayer() const { return sound_ ? sound_->Player() : nullptr; }

TFramePosition::TWebViewFactory& TFramePosition::WebViewFactory() {
  static TWebViewFactory factory = MakeFrameWebView;
  return factory;
}

QString TFramePosition::NoPlayerText() {
  return QStringLiteral("Этот объект не может быть воспроизведён на этом компьютере.");
}

void TFramePosition::SetScale(double Scale) {
  if (Scale <= 0 || Scale == scale_) return;
  scale_ = Scale;
  ArrangePosition();
}

void TFramePosition::SetPreviewMode(bool Preview) { previewMode_ = Preview; }

QSize TFramePosition::PictureSize() const {
  if (movie_) return movie_->currentImage().size();
  return picture_.size();
}

bool TFramePosition::DownloadSplashShown() const { return !splash_->isHidden(); }

QString TFramePosition::NoPlayerCaption() const {
  QWidget* box = noPlayer_ ? noPlayer_ : empty_;
  if (!box) return QString();
  const auto* caption = box->findChild<QLabel*>(QStringLiteral("caption"));
  return caption ? caption->text() : QString();
}

void TFramePosition::ShowPosition(bool FullScreen, bool AutoPlay, bool Loop, bool Fit) {
  autoPlay_ = AutoPlay;
  loop_ = Loop;
  fit_ = Fit;
  struct TAfterShow {
    TFramePosition* frame;
    ~TAfterShow() {
      frame->pictureAhead_.reset();
      frame->HideSpareEdit();
      frame->HideDownloadSplash();
      frame->DoAfterShowPosition();
    }
  } afterShow{this};
  ClearPosition();
  DoBeforeLoadFramePosition();
  CheckBrowserType();
  LoadMediaFile(0, AutoPlay);
  FullScreenButton->setVisible(FullScreen);
  FullScreenButton->raise();
  ArrangePosition();
}

void TFramePosition::ShowEmptyPosition(bool NoPicture, bool KeepButton) {
  pictureAhead_.reset();
  ClearPosition();
  HideSpareEdit();
  emptyShown_ = true;
  if (!KeepButton) FullScreenButton->hide();
  if (!NoPicture) {
    // The one empty-position label of the frame, its picture converted again only when another.
    if (!emptyPicture_) {
      emptyPicture_ = new QLabel(this);
      emptyPicture_->setAlignment(Qt::AlignCenter);
    }
    const QImage picture = GetEmptyPositionImage();
    if (picture.isNull() || picture.cacheKey() != emptyPictureKey_) {
      emptyPicture_->setPixmap(QPixmap::fromImage(picture));
      emptyPictureKey_ = picture.isNull() ? 0 : picture.cacheKey();
    }
    empty_ = emptyPicture_;
  } else if (previewMode_) {
    empty_ = MakePreview(false);
  }
  if (empty_) {
    SetMouseEvents(empty_);
    empty_->show();
  }
  FullScreenButton->raise();
  ArrangePosition();
}

void TFramePosition::StopAllMedia() {
  if (media_) media_->Stop();
  if (sound_) sound_->Stop();
  if (movie_) movie_->stop();
  for (TFramePosition* inner : findChildren<TFramePosition*>()) {
    if (inner->media_) inner->media_->Stop();
    if (inner->sound_) inner->sound_->Stop();
    if (inner->movie_) inner->movie_->stop();
  }
}

void TFramePosition::DecodePictureAhead(const QString& Path) {
  pictureAhead_ = Path.isEmpty() ? nullptr : std::make_unique<TFramePictureDecode>(Path);
}

void TFramePosition::ShowFullScreen() {
  if (fullScreenForm_) return;
  std::unique_ptr<TFormPositionOnFullScreen> form = CreateFullScreenForm();
  if (!form) return;
  form->MakeFrame();
  if (TFramePosition* frame = form->Frame()) frame->StaticIO = StaticIO;
  fullScreenForm_ = form.get();
  StopAllMedia();
  DoShowFSForm(*form);
  fullScreenByButton_ = false;
}

TFormPositionOnFullScreen* TFramePosition::FullScreenForm() const { return fullScreenForm_.data(); }

void TFramePosition::CloseFullScreen() {
  if (fullScreenForm_) fullScreenForm_->reject();
}

void TFramePosition::FullScreenButtonClicked() {
  fullScreenByButton_ = true;
  ShowFullScreen();
}

void TFramePosition::DoBeforeLoadFramePosition() {
  ClearPosition();
  ShowDownloadSplash();
}

std::unique_ptr<TFormPositionOnFullScreen> TFramePosition::CreateFullScreenForm() {
  return std::make_unique<TFormPositionOnFullScreen>(window());
}

void TFramePosition::DoShowFSForm(TFormPositionOnFullScreen& Form) {
  Form.show();
  Form.PreparePosition();
  Form.exec();
}

std::unique_ptr<TRichEditTal> TFramePosition::CreateRichEdit() { return std::make_unique<TRichEditTal>(); }

QImage TFramePosition::GetEmptyPositionImage() { return CreateSignBitmap(); }

void TFramePosition::CheckBrowserType() {
  if (StaticIO.Kind == 2 || !FrameFileExtension(StaticIO.MediaPath).isEmpty()) return;
  QFile file(StaticIO.MediaPath);
  if (file.open(QIODevice::ReadOnly) && file.read(5) == "{\\rtf") StaticIO.Kind = 2;
}

void TFramePosition::GetFittedSize(int MaxWidth, int MaxHeight, QSize& Size, double Scale) {
  Size = QSize(MaxWidth, MaxHeight);
  if (Scale > 0 && Scale != scale_) scale_ = Scale;
  if (richEdit_) {
    Size.setHeight(richEdit_->TextHeight(Size.width()));
  } else {
    const QSize natural = PictureSize();
    if (!natural.isEmpty()) Size = FitWithoutEnlarging(natural, Size);
  }
  Size = Size.boundedTo(QSize(MaxWidth, MaxHeight));
}

void TFramePosition::SetMouseEvents(QWidget* Control) {
  if (!Control) return;
  Control->installEventFilter(this);
  Control->setCursor(previewMode_ ? GetZoomCursor() : QCursor(Qt::ArrowCursor));
}

void TFramePosition::DoTextLinkClick(const QString& LinkText) {
  if (OnDigestArticleClick) OnDigestArticleClick(LinkText);
}

QString TFramePosition::LinkText(const TRichEditTal& Edit, int Index) {
  const TTextHyperLink link = Edit.HyperLink(Index);
  QTextCursor c(Edit.document());
  c.setPosition(link.StartPos);
  c.setPosition(link.EndPos, QTextCursor::KeepAnchor);
  return c.selectedText();
}

void TFramePosition::ShowDownloadSplash() {
  HideSpareEdit();
  const QImage picture = GetDownloadSplash();
  splash_->setPixmap(QPixmap::fromImage(picture));
  splash_->setGeometry(rect());
  splash_->show();
  splash_->raise();
  splash_->repaint();
}

void TFramePosition::HideDownloadSplash() { splash_->hide(); }

void TFramePosition::HideSpareEdit() {
  if (spareEdit_) spareEdit_->hide();
}

void TFramePosition::ClearPosition() {
  if (media_) media_->Stop();
  if (sound_) sound_->Stop();
  // A kept edit stays up while the next position loads: the next text comes into it in place.
  // Whatever shows instead, it is hidden once the position is shown (HideSpareEdit).
  if (KeepRichEdit && richEdit_) {
    spareEdit_ = std::move(richEdit_);
  } else {
    Discard(richEdit_);
  }
  // The video's view goes with its player, later; it is hidden now.
  if (QWidget* video = media_ ? media_->VideoView() : nullptr) video->hide();
  Discard(media_);
  Discard(sound_);
  Discard(movie_);
  QWidget* panel = panel_;
  Discard(panel);
  panel_ = nullptr;
  QWidget* picture = pictureLabel_;
  Discard(picture);
  pictureLabel_ = nullptr;
  if (empty_ && empty_ == emptyPicture_) {
    empty_->hide();
    empty_ = nullptr;
  } else {
    Discard(empty_);
  }
  Discard(webView_);
  Discard(noPlayer_);
  picture_ = QImage();
  display_ = TFrameDisplay::None;
  emptyShown_ = false;
}

bool TFramePosition::LoadMediaFile(int /*Index*/, bool /*Flag*/) {
  const QString media = StaticIO.MediaPath.trimmed();
  display_ = FrameDisplayOf(media, StaticIO.Kind);
  switch (display_) {
    case TFrameDisplay::Picture: LoadPicture(media); break;
    case TFrameDisplay::Text: LoadText(media); break;
    case TFrameDisplay::Media: LoadMedia(media, !IsSoundFile(media)); break;
    case TFrameDisplay::WebPage: LoadWebPage(media); break;
    case TFrameDisplay::NoPlayer: LoadNoPlayer(); break;
    case TFrameDisplay::None: break;
  }
  // A sound beside a picture (or alone) plays too.
  if (!StaticIO.SoundPath.trimmed().isEmpty() && display_ != TFrameDisplay::Media) {
    LoadSound(StaticIO.SoundPath.trimmed());
    if (display_ == TFrameDisplay::None) display_ = TFrameDisplay::Media;
  }
  HideDownloadSplash();
  return display_ != TFrameDisplay::None;
}

void TFramePosition::LoadPicture(const QString& Path) {
  pictureLabel_ = new QLabel(this);
  pictureLabel_->setAlignment(Qt::AlignCenter);
  pictureLabel_->setScaledContents(true);
  if (FrameFileExtension(Path) == QLatin1String("gif")) {
    auto movie = std::make_unique<QMovie>(Path);
    if (movie->isValid() && movie->frameCount() > 1) {
      movie_ = std::move(movie);
      movie_->jumpToFrame(0);
      pictureLabel_->setMovie(movie_.get());
      movie_->start();
    }
  }
  std::optional<QImage> ahead;
  if (!movie_ && pictureAhead_ && pictureAhead_->Path() == Path) ahead = pictureAhead_->Take();
  pictureAhead_.reset();
  if (!movie_) {
    if (ahead) {
      picture_ = std::move(*ahead);
    } else {
      QImageReader reader(Path);
      reader.setDecideFormatFromContent(true);
      picture_ = reader.read();
    }
    pictureLabel_->setPixmap(QPixmap::fromImage(picture_));
  }
  SetMouseEvents(pictureLabel_);
  pictureLabel_->show();
}

void TFramePosition::LoadText(const QString& Path) {
  if (spareEdit_) {
    richEdit_ = std::move(spareEdit_);
  } else {
    richEdit_ = CreateRichEdit();
    if (!richEdit_) return;
    richEdit_->setParent(this);
    connect(richEdit_.get(), &TRichEditTal::HyperLinkClick, this,
            [this](TRichEditTal* edit, int index) { DoTextLinkClick(LinkText(*edit, index)); });
  }
  richEdit_->setReadOnly(!EditableText);
  richEdit_->LoadREDataFromFile(Path);
  richEdit_->SetModified(false);
  richEdit_->show();
}

void TFramePosition::MakePlayerPanel(TFrameMedia& Media) {
  panel_ = new TFramePlayerPanel(this);
  Media.Bind(panel_->PlayButton, panel_->PauseButton, panel_->StopButton, panel_->Track);
  SetupMediaPlayer(*panel_);
  SetupPlayerButtons();
  panel_->show();
}

void TFramePosition::LoadMedia(const QString& Path, bool Video) {
  media_ = MakeFrameMedia(this, Path, Video, loop_);
  if (!media_) {
    LoadNoPlayer();
    return;
  }
  if (QWidget* video = media_->VideoView()) {
    SetMouseEvents(video);
    video->show();
  }
  MakePlayerPanel(*media_);
  if (autoPlay_) media_->Play();
}

void TFramePosition::LoadSound(const QString& Path) {
  sound_ = MakeFrameMedia(this, Path, false, loop_);
  if (!sound_) return;
  if (!panel_) MakePlayerPanel(*sound_);
  if (autoPlay_) sound_->Play();
}

void TFramePosition::LoadWebPage(const QString& Path) {
  const TWebViewFactory& factory = WebViewFactory();
  if (!factory) {
    LoadNoPlayer();
    return;
  }
  webView_ = factory(this, QUrl::fromLocalFile(Path));
  if (!webView_) {
    LoadNoPlayer();
    return;
  }
  webView_->show();
}

QWidget* TFramePosition::MakePreview(bool Line) {
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  auto* preview = new QLabel(box);
  preview->setObjectName(QStringLiteral("preview"));
  preview->setAlignment(Qt::AlignCenter);
  const QImage image = GetPreviewPicture();
  if (!image.isNull()) preview->setPixmap(QPixmap::fromImage(image));
  auto* caption = new QLabel(GetKindCaption(), box);
  caption->setObjectName(QStringLiteral("caption"));
  caption->setAlignment(Qt::AlignCenter);
  QFont bold = caption->font();
  bold.setBold(true);
  caption->setFont(bold);
  layout->addStretch();
  layout->addWidget(preview);
  layout->addWidget(caption);
  if (Line) {
    auto* line = new QLabel(NoPlayerText(), box);
    line->setObjectName(QStringLiteral("line"));
    line->setAlignment(Qt::AlignCenter);
    line->setWordWrap(true);
    layout->addWidget(line);
  }
  layout->addStretch();
  return box;
}

void TFramePosition::LoadNoPlayer() {
  noPlayer_ = MakePreview(true);
  noPlayer_->show();
}

void TFramePosition::ArrangePosition() {
  const QRect area = rect();
  splash_->setGeometry(area);
  int panelHeight = 0;
  if (panel_) {
    panelHeight = std::min(panel_->PanelHeight, area.height());
    panel_->setGeometry(0, area.height() - panelHeight, area.width(), panelHeight);
    panel_->ArrangeControls();
  }
  const QRect above(0, 0, area.width(), area.height() - panelHeight);
  if (pictureLabel_) {
    QSize size;
    if (fit_) {
      GetFittedSize(above.width(), above.height(), size, scale_);
    } else {
      size = (QSizeF(PictureSize()) * scale_).toSize().boundedTo(above.size());
    }
    QRect r(QPoint(0, 0), size);
    r.moveCenter(above.center());
    pictureLabel_->setGeometry(r);
  }
  if (richEdit_) richEdit_->setGeometry(area);
  if (QWidget* video = media_ ? media_->VideoView() : nullptr) video->setGeometry(above);
  if (webView_) webView_->setGeometry(area);
  if (noPlayer_) noPlayer_->setGeometry(area);
  if (empty_) empty_->setGeometry(area);
  const QSize button(24, 24);
  FullScreenButton->setGeometry(area.width() - button.width() - 2, 2, button.width(), button.height());
  FullScreenButton->raise();
}

void TFramePosition::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ArrangePosition();
}

bool TFramePosition::event(QEvent* event) {
  // The button's picture comes from an operation a descendant overrides: loaded once the frame
  // is complete, when it is first polished.
  if (event->type() == QEvent::Polish && !polished_) {
    polished_ = true;
    LoadFullScreenButtonPicture();
  }
  return QWidget::event(event);
}

bool TFramePosition::eventFilter(QObject* watched, QEvent* event) {
  // A double click on a picture or video in preview opens the full screen.
  if (event->type() == QEvent::MouseButtonDblClick && previewMode_ && !FullScreenButton->isHidden()) {
    FullScreenButtonClicked();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
