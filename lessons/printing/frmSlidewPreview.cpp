#include "frmSlidewPreview.h"

#include "frmResForm.h"

#include "ZynFormControls.h"
#include "ZynWaitingSplash.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int ScrollBarWidth = 17;
constexpr int CloseWidth = 75;
constexpr int CloseHeight = 25;

QRect FromEdges(int Left, int Top, int Right, int Bottom) {
  return QRect(Left, Top, std::max(0, Right - Left), std::max(0, Bottom - Top));
}

}  // namespace

TPages::TPages(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("Pages"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
  SetPanelColor(this, 0xFFFFFF);
}

void TPages::LoadPages(ILesson_ptr Lesson, const QString& SlideList) {
  const int parentWidth = parentWidget() ? parentWidget()->width() : width();
  PageWidth = parentWidth - RightMargin - LeftMargin - 3;
  PageHeight = RoundTiesToEven(PageWidth / PageProportion);
  ScrollPos = 0;
  TBitmapList result;
  RenderSlidesOnHostForm(Lesson, SlideList, PageWidth, PageHeight, Shadow, result);
  PageWidth += Shadow;
  PageHeight += Shadow;
  SetPages(std::move(result.Bitmaps), result.Count);
}

void TPages::SetPages(std::vector<QImage> Bitmaps, int Count) {
  pages_.clear();
  for (QImage& bitmap : Bitmaps) pages_.push_back(std::make_unique<TSlidePage>(std::move(bitmap)));
  TotalHeight = (Gap + PageHeight) * Count;
  UpdateScrollBar();
  if (scrollBar_ && scrollBar_->value() != 0) scrollBar_->setValue(0);
  else ScrollTo(0);
}

void TPages::ScrollTo(int Position) {
  ScrollPos = std::clamp(Position, 0, std::max(0, TotalHeight));
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    TSlidePage& page = *pages_[i];
    page.SetLeft(LeftMargin);
    page.SetWidth(PageWidth);
    page.SetTop(static_cast<int>(i) * (PageHeight + Gap) - ScrollPos);
    page.SetHeight(PageHeight);
  }
  update();
}

QScrollBar* TPages::ScrollBar() const { return scrollBar_; }

void TPages::SetScrollBar(QScrollBar* ScrollBar) {
  if (scrollBar_) disconnect(barConnection_);
  scrollBar_ = ScrollBar;
  if (!scrollBar_) return;
  barConnection_ = connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int Value) { ScrollTo(Value); });
  scrollBar_->setValue(0);
  UpdateScrollBar();
}

void TPages::UpdateScrollBar() {
  if (!scrollBar_) return;
  scrollBar_->setMaximum(TotalHeight);
  scrollBar_->setPageStep(height());
}

void TPages::paintEvent(QPaintEvent* /*Event*/) {
  if (backBuffer_.size() != size()) backBuffer_ = QImage(size(), QImage::Format_RGB32);
  if (backBuffer_.isNull()) return;
  backBuffer_.fill(palette().color(QPalette::Window));
  {
    QPainter buffer(&backBuffer_);
    for (const auto& page : pages_) {
      const QRect r = page->Bounds();
      if (r.bottom() + 1 > 0 && r.right() + 1 > 0 && r.top() < height() && r.left() < width() && !page->Bitmap.isNull())
        buffer.drawImage(r, page->Bitmap);
    }
  }
  QPainter painter(this);
  painter.drawImage(0, 0, backBuffer_);
}

void TPages::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  backBuffer_ = QImage(size(), QImage::Format_RGB32);
  UpdateScrollBar();
  update();
}

void TPages::mousePressEvent(QMouseEvent* Event) {
  setFocus(Qt::MouseFocusReason);
  QWidget::mousePressEvent(Event);
}

void TPages::wheelEvent(QWheelEvent* Event) {
  // The wheel is the page area's own only while the mouse is over it.
  if (!MouseInside || !scrollBar_) {
    Event->ignore();
    return;
  }
  const int delta = Event->angleDelta().y();
  if (delta == 0) return;
  scrollBar_->setValue(scrollBar_->value() + (delta < 0 ? WheelStep : -WheelStep));
  Event->accept();
}

void TPages::enterEvent(QEnterEvent* Event) {
  MouseInside = true;
  QWidget::enterEvent(Event);
}

void TPages::leaveEvent(QEvent* Event) {
  MouseInside = false;
  QWidget::leaveEvent(Event);
}

TfrmSlidewPreview::TfrmSlidewPreview(QWidget* Owner)
    : TZynCommonWindow(Owner),
      pnlPagesContayner(new QWidget(pnlWindowMain)),
      VSkrollBar(new QScrollBar(Qt::Vertical, pnlPagesContayner)),
      pnlWorkArea(new QWidget(pnlPagesContayner)),
      shpWorkArea(new TZynShape(pnlWorkArea, 0xFFFFFF, 0xA1A1A1)),
      btnClose(new TZynSkinButton(QStringLiteral("OK"), pnlWindowMain)),
      Pages(nullptr) {
  setObjectName(QStringLiteral("frmSlidewPreview"));
  SetCaption(QStringLiteral("Предварительный просмотр"));
  SetKeyPreview(true);
  pnlPagesContayner->setObjectName(QStringLiteral("pnlPagesContayner"));
  VSkrollBar->setObjectName(QStringLiteral("VSkrollBar"));
  pnlWorkArea->setObjectName(QStringLiteral("pnlWorkArea"));
  SetPanelColor(pnlWorkArea, 0xFFFFFF);
  shpWorkArea->lower();
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->resize(CloseWidth, CloseHeight);
  btnClose->OnClick = [this] { close(); };
  pnlPagesContayner->installEventFilter(this);
  pnlWorkArea->installEventFilter(this);
}

void TfrmSlidewPreview::FormCreate() {
  TZynCommonWindow::FormCreate();
  Pages = new TPages(pnlWorkArea);
  Pages->LeftMargin = 0;
  Pages->RightMargin = 10;
  Pages->Gap = 15;
  Pages->SetScrollBar(VSkrollBar);
  VSkrollBar->setSingleStep(30);
  if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
  LayoutWindow();
  pnlWorkAreaResize();
}

void TfrmSlidewPreview::pnlWindowMainResize() {
  const int w = pnlWindowMain->width();
  const int h = pnlWindowMain->height();
  pnlPagesContayner->setGeometry(FromEdges(150, 120, w - 150, h - btnClose->height() - 120));
  btnClose->move(w - 15 - btnClose->width(), h - 10 - btnClose->height());
  // A hidden window gets its resize events only when shown; the pages are rendered for the
  // work panel's width before that.
  pnlPagesContaynerResize();
}

void TfrmSlidewPreview::pnlPagesContaynerResize() {
  const int w = pnlPagesContayner->width();
  const int h = pnlPagesContayner->height();
  VSkrollBar->setGeometry(std::max(0, w - ScrollBarWidth), 0, ScrollBarWidth, h);
  pnlWorkArea->setGeometry(0, 0, std::max(0, w - ScrollBarWidth), h);
  pnlWorkAreaResize();
}

bool TfrmSlidewPreview::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::Resize) {
    if (Watched == pnlPagesContayner) {
      pnlPagesContaynerResize();
    } else if (Watched == pnlWorkArea) {
      pnlWorkAreaResize();
    }
  }
  return TZynCommonWindow::eventFilter(Watched, Event);
}

void TfrmSlidewPreview::pnlWorkAreaResize() {
  shpWorkArea->setGeometry(pnlWorkArea->rect());
  if (Pages) Pages->setGeometry(FromEdges(7, 10, pnlWorkArea->width() - 1, pnlWorkArea->height() - 2));
}

void TfrmSlidewPreview::KeyUp(int& Key, Qt::KeyboardModifiers Shift) {
  TZynCommonWindow::KeyUp(Key, Shift);
  if (Key == Qt::Key_Escape) {
    Key = 0;
    close();
  }
}

void TfrmSlidewPreview::closeEvent(QCloseEvent* Event) {
  if (Pages) Pages->hide();
  TZynCommonWindow::closeEvent(Event);
}

void ShowSlidesPreview(ILesson_ptr Lesson, const QString& SlideList) {
  auto preview = MakeForm<TfrmSlidewPreview>();
  ShowGenerationSplash();
  try {
    preview->Pages->LoadPages(Lesson, SlideList);
  } catch (...) {
    HideWaitingSplash();
    throw;
  }
  HideWaitingSplash();
  preview->Pages->show();
  preview->ShowModal();
}
