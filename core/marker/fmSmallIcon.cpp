#include "fmSmallIcon.h"

#include "ZynPictureButton.h"
#include "ZynScreenMarker.h"
#include "fmToolBar.h"

#include "ZynFormControls.h"
#include "dtmdlZynSkinData.h"

TfmSmallIcon::TfmSmallIcon(QWidget* Owner) : TfrmTalForm(Owner) {
  setObjectName(QStringLiteral("fmSmallIcon"));
  setWindowFlags(MarkerWindowFlags());
  setFixedSize(IconSize, IconSize);
  SetPanelColor(this, 0xEFE7DF);
  bsSkinPanel1 = new QWidget(this);
  bsSkinPanel1->setObjectName(QStringLiteral("bsSkinPanel1"));
  bsSkinPanel1->hide();
  btnScreen = new TZynPictureButton(QStringLiteral("btnPen"), this);
  btnScreen->setObjectName(QStringLiteral("btnScreen"));
  btnScreen->move(0, 0);
  btnScreen->setToolTip(QStringLiteral("Маркер"));
  connect(btnScreen, &QAbstractButton::clicked, this, &TfmSmallIcon::btnScreenClick);
}

void TfmSmallIcon::AfterConstruction() {
  TfrmTalForm::AfterConstruction();
  AssignSkinData(this, GetSkinData());
}

bool TfmSmallIcon::CloseQuery() { return MarkerMayClose(); }

void TfmSmallIcon::btnScreenClick() {
  hide();
  if (!ScreenMarkerToolbar) {
    // Made again beside the icon: owned by the main form, and on the surface while drawing.
    QWidget* surface = isWindow() ? nullptr : parentWidget();
    QWidget* owner = surface ? surface->parentWidget() : parentWidget();
    ScreenMarkerToolbar = MakeForm<TfmToolBar>(owner).release();
    EmbedMarkerWindow(ScreenMarkerToolbar, surface);
  }
  ShowMarkerWindow(ScreenMarkerToolbar);
}
