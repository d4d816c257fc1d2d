#include "ZynCommonWindow.h"

#include "ZynFormControls.h"
#include "dtmdlZynSkinData.h"

#include "ZynModules.h"

#include <QEvent>
#include <QLabel>

namespace {

constexpr int CaptionBarHeight = 23;
constexpr std::uint32_t LineColor = 0xBD7101;
constexpr std::uint32_t MainColor = 0xEFE8DF;

}  // namespace

TZynCommonWindow::TZynCommonWindow(QWidget* Owner)
    : TfrmZynCommonHForm(Owner),
      pnlCaptionBar(new QWidget(this)),
      imgCaptionGradient(new TZynImage(pnlCaptionBar)),
      lblCaption(new QLabel(pnlCaptionBar)),
      shpCTop(new TZynShape(pnlCaptionBar, LineColor, LineColor)),
      shpCLeft(new TZynShape(pnlCaptionBar, LineColor, LineColor)),
      shpCRight(new TZynShape(pnlCaptionBar, LineColor, LineColor)),
      pnlWindowMain(new QWidget(this)),
      shpMain(new TZynShape(pnlWindowMain, MainColor, 0xE3CEB9)),
      shpPLeft(new TZynShape(pnlWindowMain, LineColor, LineColor)),
      shpPRight(new TZynShape(pnlWindowMain, LineColor, LineColor)),
      shpPBottom(new TZynShape(pnlWindowMain, LineColor, LineColor)),
      dragger_(new TZynWindowDragger(this)) {
  setObjectName(QStringLiteral("ZynCommonWindow"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  pnlCaptionBar->setObjectName(QStringLiteral("pnlCaptionBar"));
  SetPanelColor(pnlCaptionBar, 0xFFFFFF);
  imgCaptionGradient->setObjectName(QStringLiteral("imgCaptionGradient"));
  imgCaptionGradient->Stretch = true;
  lblCaption->setObjectName(QStringLiteral("lblCaption"));
  lblCaption->setFont(FormFont(QStringLiteral("MS Sans Serif"), 11, true));
  SetTextColor(lblCaption, 0x464646);
  lblCaption->move(8, 4);
  pnlWindowMain->setObjectName(QStringLiteral("pnlWindowMain"));
  SetPanelColor(pnlWindowMain, MainColor);
  shpMain->setObjectName(QStringLiteral("shpMain"));
  SetClientSize(644, 453);

  // The caption picture, and dragging anywhere on the caption bar moves the window.
  imgCaptionGradient->SetPicture(LoadResourcePicture(QStringLiteral("CaptionGradient")));
  for (QWidget* part : {static_cast<QWidget*>(pnlCaptionBar), static_cast<QWidget*>(imgCaptionGradient),
                        static_cast<QWidget*>(lblCaption)})
    dragger_->Watch(part);
  pnlCaptionBar->installEventFilter(this);
  pnlWindowMain->installEventFilter(this);
}

void TZynCommonWindow::SetCaption(const QString& Text) {
  lblCaption->setText(Text);
  lblCaption->adjustSize();
  setWindowTitle(Text);
}

void TZynCommonWindow::SetMainColor(std::uint32_t Bgr) {
  SetPanelColor(pnlWindowMain, Bgr);
  shpMain->SetBrushColor(Bgr);
}

void TZynCommonWindow::LayoutWindow() {
  pnlCaptionBar->setGeometry(0, 0, width(), CaptionBarHeight);
  pnlWindowMain->setGeometry(0, CaptionBarHeight, width(), std::max(0, height() - CaptionBarHeight));
  // A hidden widget gets its resize events only when shown: lay out now.
  LayoutCaptionBar();
  LayoutMainPanel();
  pnlWindowMainResize();
}

void TZynCommonWindow::resizeEvent(QResizeEvent* Event) {
  LayoutWindow();
  TfrmZynCommonHForm::resizeEvent(Event);
}

bool TZynCommonWindow::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::Resize) {
    if (Watched == pnlCaptionBar) LayoutCaptionBar();
    if (Watched == pnlWindowMain) {
      LayoutMainPanel();
      pnlWindowMainResize();
    }
  }
  return TfrmZynCommonHForm::eventFilter(Watched, Event);
}

void TZynCommonWindow::LayoutCaptionBar() {
  const int w = pnlCaptionBar->width();
  const int h = pnlCaptionBar->height();
  imgCaptionGradient->setGeometry(1, 1, std::max(0, w - 2), std::max(0, h - 1));
  shpCTop->setGeometry(0, 0, w, 1);
  shpCLeft->setGeometry(0, 0, 1, h);
  shpCRight->setGeometry(w - 1, 0, 1, h);
}

void TZynCommonWindow::LayoutMainPanel() {
  const int w = pnlWindowMain->width();
  const int h = pnlWindowMain->height();
  shpMain->setGeometry(0, 0, w, h);
  shpPLeft->setGeometry(0, 0, 1, h);
  shpPRight->setGeometry(w - 1, 0, 1, h);
  shpPBottom->setGeometry(0, h - 1, w, 1);
}
