#include "frmZynCommonDLGWindow.h"

#include "ZynFormControls.h"
#include "ZynHelp.h"

namespace {

constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
// The buttons keep their lefts' and tops' distances to the main panel's right and bottom edges
// (client 322 x 234, caption bar 23).
constexpr int OKRight = 322 - 157;
constexpr int CancelRight = 322 - 237;
constexpr int ButtonsBottom = 234 - 23 - 176;

}  // namespace

TfrmZynCommonDLGWindow::TfrmZynCommonDLGWindow(QWidget* Owner)
    : TZynCommonWindow(Owner),
      btnOK(new TZynSkinButton(QStringLiteral("OK"), pnlWindowMain)),
      btnCancel(new TZynSkinButton(QStringLiteral("Отмена"), pnlWindowMain)),
      SavedHelpContext(CurrentHelpContext) {
  setObjectName(QStringLiteral("frmZynCommonDLGWindow"));
  SetKeyPreview(true);
  Position = TFormPosition::DesktopCenter;
  SetClientSize(322, 234);
  SetMainColor(0xEFE7DF);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnOK->setGeometry(157, 176, ButtonWidth, ButtonHeight);
  btnCancel->setGeometry(237, 176, ButtonWidth, ButtonHeight);
  KeyHandling = true;
}

TfrmZynCommonDLGWindow::~TfrmZynCommonDLGWindow() { CurrentHelpContext = SavedHelpContext; }

std::int32_t TfrmZynCommonDLGWindow::GetHelpContext() const { return CurrentHelpContext; }

void TfrmZynCommonDLGWindow::FormCreate() {
  TZynCommonWindow::FormCreate();
  btnOK->ModalResult = GetOKResult();
  btnCancel->ModalResult = GetCancelResult();
}

void TfrmZynCommonDLGWindow::pnlWindowMainResize() {
  // Anchored to the right and bottom edges.
  const int w = pnlWindowMain->width();
  const int h = pnlWindowMain->height();
  btnOK->move(w - OKRight, h - ButtonsBottom);
  btnCancel->move(w - CancelRight, h - ButtonsBottom);
}

void TfrmZynCommonDLGWindow::ActOnButton(TZynSkinButton* Button, int& Key) {
  Key = 0;
  if (!Button->isEnabled()) return;
  if (Button->OnClick) Button->OnClick();
  else SetModalResult(Button->ModalResult);
}

void TfrmZynCommonDLGWindow::KeyUp(int& Key, Qt::KeyboardModifiers Shift) {
  TZynCommonWindow::KeyUp(Key, Shift);
  if (Key == 0) return;
  FormKeyUp(Key, Shift);
  if (!KeyHandling || Key == 0) return;
  if (Key == Qt::Key_Escape) ActOnButton(btnCancel, Key);
  else if (Key == Qt::Key_Return || Key == Qt::Key_Enter) ActOnButton(btnOK, Key);
}
