#include "fmZynCommonDLGWindowWithImage.h"

#include "TalWIPanel.h"

#include "ZynFormControls.h"
#include "dtmdlZynSkinData.h"

#include "ZynModules.h"

#include <QEvent>
#include <QImage>
#include <QLabel>

#include <algorithm>

namespace {

// The design: a client of 800 x 600 under the caption bar of 23, the container at 10, 10
// sized 778 x 530.
constexpr QMargins DesignAnchors(10, 10, 800 - 10 - 778, 600 - 23 - 10 - 530);
constexpr int CaptionTop = 10;
constexpr int CaptionHeight = 18;
constexpr int CaptionSideGap = 20;

}  // namespace

TfmZynCommonDLGWindowWithImage::TfmZynCommonDLGWindowWithImage(QWidget* Owner)
    : TfrmZynCommonDLGWindow(Owner),
      pnlContainer(new QWidget(pnlWindowMain)),
      shpContainer(new TZynShape(pnlContainer, 0xFFFFFF, 0xA1A1A1)),
      lblContainerCaption(new QLabel(pnlContainer)),
      SidePanel(nullptr),
      ContainerAnchors(DesignAnchors) {
  setObjectName(QStringLiteral("fmZynCommonDLGWindowWithImage"));
  SetClientSize(800, 600);
  pnlContainer->setObjectName(QStringLiteral("pnlContainer"));
  SetPanelColor(pnlContainer, 0xFFFFFF);
  pnlContainer->setGeometry(DesignAnchors.left(), DesignAnchors.top(), 778, 530);
  // The frame lies under everything the container holds, as a shape does; its brush is the
  // container's own white, so it shows as a frame only.
  shpContainer->setObjectName(QStringLiteral("shpContainer"));
  shpContainer->lower();
  lblContainerCaption->setObjectName(QStringLiteral("lblContainerCaption"));
  lblContainerCaption->setFont(FormFont(QStringLiteral("MS Sans Serif"), 13, true));
  SetTextColor(lblContainerCaption, 0x9C602A);
  lblContainerCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // The base's buttons sit below the container, and in front of it where they meet.
  btnOK->raise();
  btnCancel->raise();

  SidePanel = new TTalWIPanel(pnlContainer);
  SidePanel->setGeometry(QRect(QPoint(1, 1), QPoint(10 - 1, pnlContainer->height() - 1 - 1)));
  LayoutContainer();
  pnlContainer->installEventFilter(this);
}

void TfmZynCommonDLGWindowWithImage::FormCreate() {
  TfrmZynCommonDLGWindow::FormCreate();
  // Here, not in the constructor: a descendant's pictures count.
  UpdateSideImage();
  LayoutWindow();
}

void TfmZynCommonDLGWindowWithImage::UpdateSideImage() {
  QImage side, overlay;
  LoadSideImage(side);
  LoadSideOverlay(overlay);
  SidePanel->SetImage(side, overlay);
}

void TfmZynCommonDLGWindowWithImage::LoadSideImage(QImage& Bitmap) {
  Bitmap = LoadResourcePicture(QStringLiteral("imgGradient"));
}

void TfmZynCommonDLGWindowWithImage::pnlWindowMainResize() {
  TfrmZynCommonDLGWindow::pnlWindowMainResize();
  const QRect area = pnlWindowMain->rect() - ContainerAnchors;
  pnlContainer->setGeometry(area.x(), area.y(), std::max(0, area.width()), std::max(0, area.height()));
  // A hidden container gets its resize event only when shown: lay it out now.
  if (!pnlContainer->isVisible()) {
    LayoutContainer();
    pnlContainerResize();
  }
}

bool TfmZynCommonDLGWindowWithImage::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == pnlContainer && Event->type() == QEvent::Resize) {
    LayoutContainer();
    pnlContainerResize();
  }
  return TfrmZynCommonDLGWindow::eventFilter(Watched, Event);
}

void TfmZynCommonDLGWindowWithImage::LayoutContainer() {
  const int w = pnlContainer->width();
  const int h = pnlContainer->height();
  shpContainer->setGeometry(0, 0, w, h);
  // The strip keeps its left and top and its distance to the bottom.
  SidePanel->setGeometry(SidePanel->x(), SidePanel->y(), SidePanel->width(), std::max(0, h - 1 - SidePanel->y()));
  lblContainerCaption->setGeometry(CaptionSideGap, CaptionTop, std::max(0, w - 2 * CaptionSideGap), CaptionHeight);
}
