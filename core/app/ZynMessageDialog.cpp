#include "ZynMessageDialog.h"

#include "frmZynMessageDlg.h"

#include <utility>

namespace {

TMessageDialogHook g_hook;
TMessageBoxHook g_boxHook;

// QMessageBox buttons and the box's buttons with their results.
struct TButtonPair {
  QMessageBox::StandardButton Standard;
  TZynMsgDlgBtn Button;
  int Result;
};
constexpr TButtonPair ButtonPairs[] = {
    {QMessageBox::Yes, mbYes, 6},          {QMessageBox::No, mbNo, 7},
    {QMessageBox::Ok, mbOK, 1},            {QMessageBox::Cancel, mbCancel, 2},
    {QMessageBox::Abort, mbAbort, 3},      {QMessageBox::Retry, mbRetry, 4},
    {QMessageBox::Ignore, mbIgnore, 5},    {QMessageBox::NoToAll, mbNoToAll, 9},
    {QMessageBox::YesToAll, mbYesToAll, 10}, {QMessageBox::Help, mbHelp, 0},
};

}  // namespace

int ShowMessageDialog(const QString& Text, std::uint8_t Kind, TZynMsgDlgButtons Buttons) {
  if (g_boxHook) return g_boxHook(Text, Kind, Buttons);
  auto box = MakeForm<TfrmZynMessageDlg>(Text, Buttons, Kind);
  return box->ShowModal();
}

int ShowMessageDialogWithLink(const QString& Text, const QString& LinkText, std::uint8_t Kind,
                              TZynLinkEvent OnLinkClick, TZynLinkProc LinkProc, TZynMsgDlgButtons Buttons) {
  if (g_boxHook) return g_boxHook(Text, Kind, Buttons);
  auto box = MakeForm<TfrmZynHMessageDlg>(Text, LinkText, Buttons, Kind);
  box->OnLinkClick = std::move(OnLinkClick);
  box->LinkProc = LinkProc;
  return box->ShowModal();
}

int ShowMessageDialog(const QString& Text, int Kind, QMessageBox::StandardButtons Buttons) {
  if (g_hook) return g_hook(Text, Kind, Buttons);
  std::uint16_t bits = 0;
  for (const TButtonPair& pair : ButtonPairs)
    if (Buttons.testFlag(pair.Standard)) bits = std::uint16_t(bits | (1u << pair.Button));
  const int result = ShowMessageDialog(Text, std::uint8_t(Kind), TZynMsgDlgButtons::FromBits(bits));
  for (const TButtonPair& pair : ButtonPairs)
    if (pair.Result == result && Buttons.testFlag(pair.Standard)) return int(pair.Standard);
  return int(QMessageBox::NoButton);
}

void SetMessageDialogHook(TMessageDialogHook Hook) { g_hook = std::move(Hook); }

void SetMessageBoxHook(TMessageBoxHook Hook) { g_boxHook = std::move(Hook); }
