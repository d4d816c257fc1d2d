#pragma once

#include <QMessageBox>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>

class QWidget;

// The kinds of message box, each with its own caption.
enum TZynDialogKind : std::uint8_t { dkWarning = 0, dkError = 1, dkInformation = 2, dkConfirmation = 3, dkNone = 4 };

// The buttons of a message box, in the order they are laid out.
enum TZynMsgDlgBtn : std::uint8_t {
  mbYes = 0, mbNo = 1, mbOK = 2, mbCancel = 3, mbAbort = 4, mbRetry = 5, mbIgnore = 6,
  mbAll = 7, mbNoToAll = 8, mbYesToAll = 9, mbHelp = 10
};
inline constexpr int MsgDlgButtonCount = 11;

// A set of message box buttons: bit n for button n.
class TZynMsgDlgButtons {
 public:
  constexpr TZynMsgDlgButtons() = default;
  constexpr TZynMsgDlgButtons(std::initializer_list<TZynMsgDlgBtn> Buttons) {
    for (TZynMsgDlgBtn button : Buttons) bits_ = std::uint16_t(bits_ | (1u << button));
  }
  static constexpr TZynMsgDlgButtons FromBits(std::uint16_t Bits) {
    TZynMsgDlgButtons set;
    set.bits_ = std::uint16_t(Bits & ((1u << MsgDlgButtonCount) - 1));
    return set;
  }
  constexpr bool Has(int Button) const { return Button >= 0 && Button < 16 && ((bits_ >> Button) & 1u); }
  constexpr std::uint16_t Bits() const { return bits_; }
  constexpr bool operator==(const TZynMsgDlgButtons&) const = default;

 private:
  std::uint16_t bits_ = 0;
};

// What a click on the link line of a message box calls, with the box.
using TZynLinkProc = void (*)(QWidget* Box);
using TZynLinkEvent = std::function<void(QWidget* Box)>;

// Shows Text as the program's modal message box of Kind with Buttons; the modal result of the
// button chosen (6 yes, 7 no, 1 OK, 2 cancel, 3 abort, 4 retry, 5 ignore, 8 all, 9 no to all,
// 10 yes to all).
int ShowMessageDialog(const QString& Text, std::uint8_t Kind, TZynMsgDlgButtons Buttons);
// The same with a link line under the text; either callback may be unset.
int ShowMessageDialogWithLink(const QString& Text, const QString& LinkText, std::uint8_t Kind,
                              TZynLinkEvent OnLinkClick, TZynLinkProc LinkProc, TZynMsgDlgButtons Buttons);

// The same box for callers that name QMessageBox buttons; the QMessageBox button chosen.
int ShowMessageDialog(const QString& Text, int Kind, QMessageBox::StandardButtons Buttons);

// Replace the box, e.g. where there is no screen to show it on; empty: the box again.
// The first serves the QMessageBox form, the second the others.
using TMessageDialogHook = std::function<int(const QString& Text, int Kind, QMessageBox::StandardButtons Buttons)>;
void SetMessageDialogHook(TMessageDialogHook Hook);
using TMessageBoxHook = std::function<int(const QString& Text, std::uint8_t Kind, TZynMsgDlgButtons Buttons)>;
void SetMessageBoxHook(TMessageBoxHook Hook);
