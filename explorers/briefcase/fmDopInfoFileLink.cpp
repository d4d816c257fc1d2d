#include "fmDopInfoFileLink.h"

#include "ZynFormControls.h"
#include "dtmdlZynSkinData.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int EdgeGap = 10;
constexpr int ButtonGap = 5;

}  // namespace

TfmDopInfoFileLink::TfmDopInfoFileLink(QWidget* Owner)
    : TfrmZynCommonDLGWindow(Owner),
      lblDescription(new QLabel(pnlWindowMain)),
      edtDescription(new QLineEdit(pnlWindowMain)),
      chkInteractiveObject(new QCheckBox(pnlWindowMain)) {
  setObjectName(QStringLiteral("fmDopInfoFileLink"));
  Position = TFormPosition::ScreenCenter;
  SetClientSize(426, 130);
  SetCaption(QStringLiteral("Дополнительные параметры"));
  lblDescription->setObjectName(QStringLiteral("lblDescription"));
  lblDescription->setText(QStringLiteral("Описание:"));
  lblDescription->setFont(FormFont(QStringLiteral("MS Sans Serif"), 11));
  lblDescription->move(EdgeGap, 8);
  lblDescription->adjustSize();
  edtDescription->setObjectName(QStringLiteral("edtDescription"));
  edtDescription->setGeometry(EdgeGap, 27, 406, 20);
  edtDescription->setFont(FormFont(QStringLiteral("Arial"), 14));
  chkInteractiveObject->setObjectName(QStringLiteral("chkInteractiveObject"));
  chkInteractiveObject->setText(QStringLiteral("Интерактивный объект"));
  chkInteractiveObject->setFont(FormFont(QStringLiteral("MS Sans Serif"), 11));
  chkInteractiveObject->setGeometry(EdgeGap, 55, 250, 20);
  chkInteractiveObject->hide();
  setFocusProxy(edtDescription);
}

void TfmDopInfoFileLink::pnlWindowMainResize() {
  const int w = pnlWindowMain->width();
  const int h = pnlWindowMain->height();
  btnCancel->move(w - EdgeGap - btnCancel->width(), h - EdgeGap - btnCancel->height());
  btnOK->move(btnCancel->x() - ButtonGap - btnOK->width(), btnCancel->y());
}
