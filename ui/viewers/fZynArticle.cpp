#include "fZynArticle.h"

#include "TalSchoolFramePosition.h"
#include "ZynCachedControlPicture.h"
#include "ZynIllustration.h"

#include "ZynCaptions.h"
#include "ZynFormControls.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynModules.h"
#include "ZynOnIdleClient.h"
#include "ZynQLLinks.h"
#include "ZynWaitingSplash.h"
#include "dtmdlZynSkinData.h"

#include "RichEditTal.h"
#include "RtfWriter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

namespace {

const QEvent::Type kOpenLinkEvent = QEvent::Type(QEvent::User + WM_ZYN_OPENARTICLELINK);

constexpr int kStripLeft = 11;
constexpr int kStripWidth = 205;
constexpr int kTextLeftWithStrip = 246;
constexpr int kTextLeftWithout = 40;

std::unique_ptr<TfZynArticle>& TheWindow() {
  static std::unique_ptr<TfZynArticle> window;
  return window;
}

bool& FullScreenBusy() {
  static bool busy = false;
  return busy;
}

// The text's scroll bar is as tall as the window, and the style draws a tall scroll bar slowly:
// it is drawn once for each look and then copied, except while the mouse is on it (then the
// style draws it with the part under the mouse, pressed or not).
class TTextScrollBar : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void paintEvent(QPaintEvent* Event) override {
    if (underMouse() || isSliderDown()) {
      QScrollBar::paintEvent(Event);
      return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    picture_.Paint(*this, QStyle::CC_ScrollBar, option,
                   QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(int(option.state))
                       .arg(option.minimum)
                       .arg(option.maximum)
                       .arg(option.sliderPosition)
                       .arg(option.pageStep));
  }

 private:
  TZynCachedControlPicture picture_;
};

QToolButton* ScrollButton(QWidget* Parent, const char* Picture) {
  auto* button = new QToolButton(Parent);
  button->setObjectName(QString::fromLatin1(Picture));
  button->setAutoRaise(true);
  const QImage picture = LoadResourcePicture(QString::fromLatin1(Picture));
  if (!picture.isNull()) {
    button->setIcon(QIcon(QPixmap::fromImage(picture)));
    button->setIconSize(picture.size());
    button->resize(picture.size() + QSize(4, 4));
  } else {
    button->resize(24, 16);
  }
  return button;
}

}  // namespace

TZynArticleBox::TZynArticleBox(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("ArticleBox"));
  // It paints all of itself: the panel under it is not painted first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TZynArticleBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
}

TfZynArticle::TfZynArticle(QWidget* Owner) : TfrmZynARMHForm(Owner) {
  setObjectName(QStringLiteral("fZynArticle"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QStringLiteral("Энциклопедия"));
  Position = TFormPosition::DesktopCenter;
  SetPanelColor(this, 0xFFFFFF);
  AutoScrollTimer = new QTimer(this);
  AutoScrollTimer->setInterval(100);
  connect(AutoScrollTimer, &QTimer::timeout, this, [this] { AutoScrollTick(); });
  if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
  idle_ = std::make_unique<TZynOnIdleClient>();
  idle_->CanDoOnIdleHook = [this] { return !AllIllustrationsLoaded && !IllustrationsBusy; };
  idle_->WakeHook = [this] { return AllIllustrationsLoaded ? -1 : 0; };
  idle_->OnAppIdle = [this](bool& Done) { LoadNextIllustration(Done); };
}

TfZynArticle::~TfZynArticle() {
  idle_->Detach();
  ClearIllustrations();
}

void TfZynArticle::AfterConstruction() {
  TfrmZynARMHForm::AfterConstruction();
  CreateCaptionPanel();
  CreateNavigationPanel();
  CreateArticleArea();
  LayoutWindow();
}

bool TfZynArticle::HidesMainWindow(bool) const { return true; }

void TfZynArticle::CreateCaptionPanel() {
  pnlCaption = new QWidget(this);
  pnlCaption->setObjectName(QStringLiteral("pnlCaption"));
  SetPanelColor(pnlCaption, 0xFFFFFF);
  pnlCaption->setVisible(CaptionBarVisible);
  lblTitle = new QLabel(pnlCaption);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  lblTitle->setFont(FormFont(QStringLiteral("MS Sans Serif"), 15, true));
  SetTextColor(lblTitle, 0x464646);
  lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TfZynArticle::CreateNavigationPanel() {
  pnlNavigation = new QWidget(this);
  pnlNavigation->setObjectName(QStringLiteral("pnlNavigation"));
  SetPanelColor(pnlNavigation, 0xFFFFFF);
  imgGradient = new TZynImage(pnlNavigation);
  imgGradient->Stretch = true;
  imgGradient->SetPicture(LoadResourcePicture(QStringLiteral("imgLPGradient")));
  const auto button = [this](const QString& caption, const QString& hint, const char* name) {
    auto* b = new TZynSkinButton(caption, pnlNavigation);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->resize(b->sizeHint().width(), 21);
    return b;
  };
  lbBack = button(QStringLiteral("Назад"), QStringLiteral("Предыдущая страница"), "lbBack");
  lbForward = button(QStringLiteral("Вперед"), QStringLiteral("Следующая страница"), "lbForward");
  btnCloseMM = button(QStringLiteral("Закрыть"), QStringLiteral("Закрыть энциклопедию"), "btnCloseMM");
  btnInsertMM = button(QStringLiteral("Вставить"), QString(), "btnInsertMM");
  lbBack->OnClick = [this] { lbBackClick(); };
  lbForward->OnClick = [this] { lbForwardClick(); };
  btnCloseMM->OnClick = [this] { close(); };
  btnInsertMM->OnClick = [this] { btnInsertMMMouseClick(); };
  btnInsertMM->hide();
  UpdateHistoryButtons();
}

void TfZynArticle::CreateArticleArea() {
  pnlClient = new QWidget(this);
  pnlClient->setObjectName(QStringLiteral("pnlClient"));
  SetPanelColor(pnlClient, 0xFFFFFF);
  shpFrame = new TZynShape(pnlClient, 0xFFFFFF, 0xA0A0A0);
  pnlIllustrations = new QWidget(pnlClient);
  pnlIllustrations->setObjectName(QStringLiteral("pnlIllustrations"));
  SetPanelColor(pnlIllustrations, 0xEDE7E0);
  pnlIllustrations->hide();
  btnScrollUp = ScrollButton(pnlIllustrations, "NobodyScrollUp");
  btnScrollDown = ScrollButton(pnlIllustrations, "NobodyScrollDown");
  connect(btnScrollUp, &QToolButton::clicked, this, [this] { IllustrationsPageUp(); });
  connect(btnScrollDown, &QToolButton::clicked, this, [this] { IllustrationsPageDown(); });
  btnScrollUp->setEnabled(false);
  btnScrollUp->hide();
  pnlText = new QWidget(pnlClient);
  pnlText->setObjectName(QStringLiteral("pnlText"));
  SetPanelColor(pnlText, 0xFFFFFF);
  // Beside the text panel rather than in it: the panel moves and is repainted when an article
  // with a strip follows one without, the scroll bar stays where it is.
  sbText = new TTextScrollBar(Qt::Vertical, pnlClient);
  sbText->setObjectName(QStringLiteral("sbText"));
  connect(sbText, &QScrollBar::valueChanged, this, [this](int value) {
    if (frame_) frame_->move(0, -value);
  });
}

void TfZynArticle::LayoutWindow() {
  if (!pnlClient) return;
  const int w = width();
  const int h = height();
  const int top = pnlCaption->isHidden() ? 0 : 28;
  pnlCaption->setGeometry(0, 0, w, 28);
  lblTitle->setGeometry(20, 0, std::max(w - 40, 1), 28);
  pnlNavigation->setGeometry(0, h - 25, w, 25);
  imgGradient->setGeometry(pnlNavigation->rect());
  lbBack->move(w / 2 - lbBack->width() - 5, 2);
  lbForward->move(w / 2 + 5, 2);
  btnCloseMM->move(w - btnCloseMM->width() - 10, 2);
  btnInsertMM->move(btnCloseMM->x() - btnInsertMM->width() - 10, 1);
  pnlClient->setGeometry(0, top, w, std::max(h - top - 25, 0));
  const int cw = pnlClient->width();
  const int ch = pnlClient->height();
  shpFrame->setGeometry(8, 0, std::max(cw - 16, 1), std::max(ch - 8, 1));
  pnlIllustrations->setGeometry(kStripLeft, 3, kStripWidth, std::max(ch - 14, 0));
  btnScrollUp->move(171, 16);
  btnScrollDown->move(171, pnlIllustrations->height() - btnScrollDown->height() - 16);
  const int textLeft = HasIllustrations ? kTextLeftWithStrip : kTextLeftWithout;
  const int bar = sbText->sizeHint().width();
  pnlText->setGeometry(textLeft, 3, std::max(cw - 11 - textLeft - bar, 1), std::max(ch - 14, 1));
  sbText->setGeometry(pnlText->geometry().right() + 1, 3, bar, pnlText->height());
  if (box_) box_->setGeometry(pnlText->rect());
  LayoutIllustrations();
}

void TfZynArticle::resizeEvent(QResizeEvent* Event) {
  TfrmZynARMHForm::resizeEvent(Event);
  if (isMinimized()) return;
  LayoutWindow();
  AdjustTextHeight();
}

void TfZynArticle::SetInsertMode(int Mode) {
  InsertMode = Mode;
  UpdateInsertButton();
}

void TfZynArticle::SetCaptionBarVisible(bool Visible) {
  CaptionBarVisible = Visible;
  if (pnlCaption) pnlCaption->setVisible(Visible);
  LayoutWindow();
}

void TfZynArticle::UpdateHistoryButtons() {
  lbBack->setEnabled(history_.CanGoBack());
  lbForward->setEnabled(history_.CanGoForward());
}

TRichEditTal* TfZynArticle::RichEdit() const { return frame_ ? frame_->RichEdit() : nullptr; }

bool TfZynArticle::HasSelection() const {
  const TRichEditTal* edit = RichEdit();
  return edit && edit->textCursor().hasSelection() && !edit->document()->isEmpty();
}

void TfZynArticle::UpdateInsertButton() {
  btnInsertMM->setVisible(InsertMode == 1);
  btnInsertMM->setEnabled(HasSelection());
}

void TfZynArticle::SetArticle(IBaseObject_ptr Obj) {
  if (CORBA::is_nil(Obj)) return;
  HasIllustrations = false;
  Requested = IBaseObject::_duplicate(Obj);
  LoadArticle();
}

void TfZynArticle::LoadArticle() {
  THourglassCursor hourglass(true);
  history_.Push(Current);
  UpdateHistoryButtons();
  Current = TVRLArticleObject::Read(Requested.in());
}

namespace {

// Everything ShowArticle switches on is switched off again on every path.
struct TShowState {
  TfZynArticle& window;
  bool splash = false;
  ~TShowState() {
    if (splash) HideWaitingSplash();
    window.ShowBusy = false;
    if (window.ArticleBox()) window.ArticleBox()->show();
  }
};

}  // namespace

void TfZynArticle::ShowArticle() {
  if (ShowBusy || !Current) return;
  ShowBusy = true;
  TShowState state{*this};
  THourglassCursor hourglass(true);
  AllIllustrationsLoaded = true;  // the idle loader is off until the strip is made

  if (!box_) box_ = new TZynArticleBox(pnlText);
  sbText->setValue(0);
  // One frame (and one rich edit in it) shows article after article until the window closes.
  if (!frame_) {
    frame_ = new TTalSchoolFramePosition(box_);
    frame_->setObjectName(QStringLiteral("ArticleFrame"));
    frame_->KeepRichEdit = true;
  } else {
    frame_->StopAllMedia();
  }

  CreateIllustrations();
  LayoutWindow();
  lblTitle->setText(Current->Title);
  ShowText(state.splash);
  sbText->setValue(0);
  if (isMinimized()) {
    showNormal();
    move(0, 0);
  }
  show();
  HookRichEdit();
  UpdateHistoryButtons();
  UpdateInsertButton();
  raise();
  activateWindow();
}

void TfZynArticle::ShowText(bool& Splash) {
  frame_->resize(box_->size());
  if (CORBA::is_nil(Current->InfoObject)) {
    frame_->ShowEmptyPosition(false, false);
    return;
  }
  try {
    frame_->SetInfoObj(Current->InfoObject.in());
    // The splash is for a text still to be fetched; a cached one is on screen at once.
    if (!Splash && !frame_->FilesInCache()) {
      // The old text is not shown under the splash; a cached one replaces it unseen (nothing is
      // painted before the event loop runs again), so the box stays up and its edit is laid out
      // in place, once.
      box_->hide();
      QString title;
      QString tip;
      WorkstationVersionCaption(title);
      WorkstationTipOfTheDay(tip);
      ShowWaitingSplash(title, QStringLiteral("Идет загрузка статьи."), tip);
      Splash = true;
    }
    frame_->show();
    frame_->ShowPosition(true, false, false, true);
    if (TRichEditTal* edit = frame_->RichEdit()) edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AdjustTextHeight();
  } catch (...) {
    frame_->ShowEmptyPosition(false, false);
    throw;
  }
}

namespace {

// The height the edit's text needs at the edit's width. The shown document itself is laid out
// at that width when its page width is the edit's inner width (the edit's own layout, needed
// for painting anyway); otherwise a copy is laid out.
int NeededTextHeight(TRichEditTal* Edit) {
  QTextDocument* document = Edit->document();
  const QRect viewport = Edit->viewport()->geometry();
  const bool laidOut = !Edit->testAttribute(Qt::WA_PendingResizeEvent) &&
                       Edit->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                       document->pageSize().width() == viewport.width();
  if (!laidOut) return Edit->TextHeight(Edit->width());
  // Above and below the text: the frame and the edit's margins.
  const int around = Edit->height() - viewport.height();
  return int(std::ceil(document->size().height())) + around;
}

}  // namespace

void TfZynArticle::AdjustTextHeight() {
  if (!frame_ || !box_) return;
  frame_->setGeometry(0, -sbText->value(), box_->width(), box_->height());
  if (TRichEditTal* edit = frame_->RichEdit()) {
    const int needed = NeededTextHeight(edit) + (frame_->height() - edit->height());
    frame_->resize(box_->width(), std::max(needed, box_->height()));
  }
  SyncScrollBar();
}

void TfZynArticle::SyncScrollBar() {
  const int range = frame_ && box_ ? std::max(frame_->height() - box_->height(), 0) : 0;
  sbText->setRange(0, range);
  sbText->setPageStep(box_ ? box_->height() : 0);
  sbText->setSingleStep(20);
  if (frame_) frame_->move(0, -sbText->value());
}

void TfZynArticle::WheelBy(int Delta) {
  sbText->setValue(sbText->value() - int(std::nearbyint(Delta / 10.0)));
  if (box_) box_->update();
}

void TfZynArticle::wheelEvent(QWheelEvent* Event) {
  WheelBy(Event->angleDelta().y());
  Event->accept();
}

// Links.

void TfZynArticle::HookRichEdit() {
  TRichEditTal* edit = RichEdit();
  if (!edit || hooked_ == edit) return;
  hooked_ = edit;
  disconnect(edit, &TRichEditTal::HyperLinkClick, nullptr, nullptr);
  connect(edit, &TRichEditTal::HyperLinkClick, this, [this](TRichEditTal* e, int index) { HyperLinkClick(e, index); });
  connect(edit, &QTextEdit::selectionChanged, this, [this] { UpdateInsertButton(); });
  edit->viewport()->installEventFilter(this);
  edit->installEventFilter(this);
}

void TfZynArticle::HyperLinkClick(TRichEditTal* Edit, int Index) {
  LinkTarget = IBaseObject::_nil();
  if (!Edit || CORBA::is_nil(ServerRoot)) return;
  THourglassCursor hourglass(true);
  const QString target = Edit->HyperLink(Index).Target.trimmed();
  if (target.isEmpty()) return;
  LinkTarget = ServerRoot->GetObjectByGUID(target.toUtf8().constData());
  if (!CORBA::is_nil(LinkTarget) && !LinkTarget->GetIsDeleted())
    QCoreApplication::postEvent(this, new QEvent(kOpenLinkEvent));
}

void TfZynArticle::OpenLinkTarget() {
  const IBaseObject_var target = LinkTarget;
  LinkTarget = IBaseObject::_nil();
  // A link that arrives while an article is being shown would name another one than is shown.
  if (CORBA::is_nil(target) || ShowBusy) return;
  IInfoObject_var info;
  if (IntfToInfoObject(target.in(), info)) {
    ShowInfoObjectFullScreen(info.in(), false, nullptr);
    return;
  }
  SetArticle(target.in());
  Refresh();
}

void TfZynArticle::lbBackClick() {
  if (ShowBusy || !history_.CanGoBack()) return;
  history_.Pending = Current;
  TVRLArticleRef back = history_.GoBack();
  if (!back) return;
  Current = std::move(back);
  ShowArticle();
}

void TfZynArticle::lbForwardClick() {
  if (ShowBusy || !history_.CanGoForward()) return;
  TVRLArticleRef forward = history_.GoForward();
  if (!forward) return;
  Current = std::move(forward);
  ShowArticle();
}

bool TfZynArticle::event(QEvent* Event) {
  if (Event->type() == kOpenLinkEvent) {
    OpenLinkTarget();
    return true;
  }
  return TfrmZynARMHForm::event(Event);
}

// Insert mode: the selection of a copy, never the shown document.

void TfZynArticle::InsertSelection() {
  TRichEditTal* edit = RichEdit();
  if (!OnInsert || !edit || !HasSelection()) return;
  hide();
  const QTextCursor cursor = edit->textCursor();
  const TTextHyperLinks links = edit->GetSelectedLinks();
  const QByteArray rtf = RtfWriter::Write(*edit->document(), cursor.selectionStart(), cursor.selectionEnd());
  const TInsertEvent handler = OnInsert;
  handler(QString::fromLatin1(rtf), links);
}

void TfZynArticle::btnInsertMMMouseClick() {
  struct TCloseAfter {
    TfZynArticle* self;
    ~TCloseAfter() { self->close(); }
  } closeAfter{this};
  InsertSelection();
}

// Auto-scroll while a selection is dragged past the text's edges.

bool TfZynArticle::eventFilter(QObject* Watched, QEvent* Event) {
  const QEvent::Type type = Event->type();
  // The hooked edit is only looked at for mouse events: while it is being destroyed, its
  // remaining events arrive here when it is no longer a rich edit.
  const bool mouse = type == QEvent::MouseMove || type == QEvent::MouseButtonRelease || type == QEvent::Wheel;
  TRichEditTal* edit = mouse ? hooked_.data() : nullptr;
  if (edit && (Watched == edit->viewport() || Watched == edit)) {
    if (Event->type() == QEvent::MouseMove) {
      TextMouseMove(static_cast<QMouseEvent*>(Event));
    } else if (Event->type() == QEvent::MouseButtonRelease) {
      AutoScrollTimer->stop();
      AutoScrollStep = 0;
    } else if (Event->type() == QEvent::Wheel && Watched == edit->viewport()) {
      WheelBy(static_cast<QWheelEvent*>(Event)->angleDelta().y());
      return true;
    }
  }
  return TfrmZynARMHForm::eventFilter(Watched, Event);
}

void TfZynArticle::TextMouseMove(QMouseEvent* Event) {
  TRichEditTal* edit = hooked_;
  if (!edit || !(Event->buttons() & Qt::LeftButton) || !sbText->isVisible() || sbText->maximum() == 0) return;
  QWidget* viewport = edit->viewport();
  const QPoint inPanel = pnlText->mapFromGlobal(viewport->mapToGlobal(Event->position().toPoint()));
  const QTextCursor selection = edit->textCursor();
  const int current = sbText->value();
  int target = current;
  // Probe points in the panel's coordinates; the character under each is read through the edit.
  const auto charAt = [&](int panelY) {
    const QPoint p = viewport->mapFromGlobal(pnlText->mapToGlobal(QPoint(inPanel.x(), panelY)));
    return edit->cursorForPosition(p).position();
  };
  const int endOfText = edit->document()->characterCount() - 1;
  if (inPanel.y() > pnlText->height()) {
    int y = pnlText->height();
    const int limit = y + (sbText->maximum() - current);
    while (y < limit) {
      const int c = charAt(y);
      if (c >= selection.selectionEnd() || c >= endOfText) break;
      y += 5;
    }
    target = current + (y - pnlText->height());
  } else if (inPanel.y() < 0) {
    int y = -10;
    while (current + y > 0) {
      if (charAt(y) <= selection.selectionStart()) break;
      y -= 5;
    }
    target = current + y;
  }
  AutoScrollStep = std::clamp(target, 0, sbText->maximum()) - current;
  if (AutoScrollStep != 0) {
    AutoScrollTimer->start();
  } else {
    AutoScrollTimer->stop();
  }
}

void TfZynArticle::AutoScrollTick() { sbText->setValue(sbText->value() + AutoScrollStep); }

// Illustrations.

void TfZynArticle::ClearIllustrations() { KeepIllustrations(true); }

void TfZynArticle::KeepIllustrations(bool Hide) {
  IllustrationsBusy = true;
  // In reverse: taken from the back, each box comes back in its place.
  for (auto it = Illustrations.rbegin(); it != Illustrations.rend(); ++it) {
    if (Hide) (*it)->SetShown(false);
    spareIllustrations_.push_back(std::move(*it));
  }
  Illustrations.clear();
  IllustrationsBusy = false;
  AllIllustrationsLoaded = true;
}

void TfZynArticle::CreateIllustrations() {
  // The boxes shown are refilled where they are; only those left over are hidden.
  KeepIllustrations(false);
  const TEncyclopediaItemList& items = Current->Items;
  for (CORBA::ULong i = 0; i < items.length(); ++i) {
    if (spareIllustrations_.empty()) {
      Illustrations.push_back(std::make_unique<TIllustration>(pnlIllustrations, items[i]));
      continue;
    }
    std::unique_ptr<TIllustration> ill = std::move(spareIllustrations_.back());
    spareIllustrations_.pop_back();
    ill->Fill(items[i]);
    Illustrations.push_back(std::move(ill));
  }
  for (auto& ill : spareIllustrations_) ill->SetShown(false);
  AllIllustrationsLoaded = Illustrations.empty();
  HasIllustrations = !Illustrations.empty();
  pnlIllustrations->setVisible(HasIllustrations);
  FirstIllustration = 0;
  btnScrollUp->setEnabled(false);
  btnScrollUp->hide();
  LayoutWindow();
  const bool more = VisibleIllustrationCount() < int(Illustrations.size());
  btnScrollDown->setEnabled(more);
  btnScrollDown->setVisible(more);
}

int TfZynArticle::VisibleIllustrationCount() const {
  if (Illustrations.empty()) return 0;
  const int h = Illustrations.front()->Height();
  return std::max((pnlIllustrations->height() - 44) / h, 0);
}

void TfZynArticle::LayoutIllustrations() {
  const int count = int(Illustrations.size());
  if (count == 0) return;
  const int visible = VisibleIllustrationCount();
  const int h = Illustrations.front()->Height();
  const int last = std::min(count, FirstIllustration + visible);
  for (int i = 0; i < count; ++i) {
    if (i < FirstIllustration || i >= last) Illustrations[std::size_t(i)]->SetShown(false);
  }
  int gap = 10;
  if (visible < count && visible > 1) gap = (pnlIllustrations->height() - visible * h - 44) / visible - 1;
  int y = 22;
  for (int i = FirstIllustration; i < last; ++i) {
    TIllustration& ill = *Illustrations[std::size_t(i)];
    ill.Place(31, y);
    ill.SetShown(true);
    y += h + gap;
  }
}

void TfZynArticle::ScrollIllustrations(int First) {
  const int count = int(Illustrations.size());
  const int visible = VisibleIllustrationCount();
  First = std::clamp(First, 0, std::max(count - visible, 0));
  if (First == FirstIllustration) return;
  FirstIllustration = First;
  LayoutIllustrations();
  const bool down = First < count - visible;
  btnScrollDown->setEnabled(down);
  btnScrollDown->setVisible(down);
  btnScrollUp->setEnabled(First > 0);
  btnScrollUp->setVisible(First > 0);
}

void TfZynArticle::LoadNextIllustration(bool& Done) {
  if (IllustrationsBusy || AllIllustrationsLoaded) return;
  IllustrationsBusy = true;
  struct TFree {
    bool& busy;
    ~TFree() { busy = false; }
  } free{IllustrationsBusy};
  for (auto& ill : Illustrations) {
    if (ill->Loaded) continue;
    // Marked first: a preview that cannot be read keeps its placeholder and is not retried.
    ill->Loaded = true;
    ill->LoadPreview();
    Done = false;
    return;
  }
  AllIllustrationsLoaded = true;
  Done = true;
}

// Closing.

void TfZynArticle::FormClose() {
  AllIllustrationsLoaded = true;
  AutoScrollTimer->stop();
  if (frame_) frame_->StopAllMedia();
  for (TFramePosition* frame : findChildren<TFramePosition*>()) frame->StopAllMedia();
  ClearIllustrations();
  history_.Clear();
  UpdateHistoryButtons();
  Current = nullptr;
  if (frame_) {
    hooked_ = nullptr;
    delete frame_;
    frame_ = nullptr;
  }
}

void TfZynArticle::closeEvent(QCloseEvent* Event) {
  TfrmZynARMHForm::closeEvent(Event);
  if (Event->isAccepted()) FormClose();
}

// Entry points.

void ShowInfoObjectFullScreen(IInfoObject_ptr Obj, bool PreviewMode, QWidget* Parent) {
  if (CORBA::is_nil(Obj)) return;
  QWidget* host = Parent ? Parent : TfrmTalForm::ApplicationMainForm();
  std::unique_ptr<TTalSchoolFramePosition> frame = std::make_unique<TTalSchoolFramePosition>(host);
  frame->hide();
  frame->SetInfoObj(Obj);
  try {
    frame->SetPreviewMode(PreviewMode);
  } catch (...) {
    frame->ShowEmptyPosition(false, false);
    throw;
  }
  frame->ShowFullScreen();
}

void ShowObjectFullScreen(IBaseObject_ptr Obj, int InsertMode, TfZynArticle::TInsertEvent OnInsert) {
  bool& busy = FullScreenBusy();
  if (busy || CORBA::is_nil(Obj)) return;
  busy = true;
  struct TFree {
    bool& busy;
    ~TFree() { busy = false; }
  } free{busy};
  THourglassCursor hourglass(true);
  IInfoObject_var info;
  if (IntfToInfoObject(Obj, info)) {
    ShowInfoObjectFullScreen(info.in(), false, nullptr);
    return;
  }
  std::unique_ptr<TfZynArticle>& window = TheWindow();
  if (!window) {
    window = MakeForm<TfZynArticle>();
    // Gone with the application, before its widgets are torn down.
    static const bool freed = [] {
      qAddPostRoutine(FreeArticleWindow);
      return true;
    }();
    (void)freed;
  }
  if (window->isMinimized()) window->showNormal();
  if (QScreen* screen = QGuiApplication::primaryScreen()) window->setGeometry(screen->geometry());
  window->OnInsert = std::move(OnInsert);
  window->SetInsertMode(InsertMode);
  window->SetArticle(Obj);
  window->Refresh();
}

TfZynArticle* ArticleWindow() { return TheWindow().get(); }

void FreeArticleWindow() { TheWindow().reset(); }

bool ShowObjectFullScreenBusy() { return FullScreenBusy(); }
