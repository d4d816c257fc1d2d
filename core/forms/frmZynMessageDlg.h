#pragma once

#include "ZynCommonWindow.h"

#include "ZynMessageDialog.h"

#include <QList>
#include <QString>

#include <cstdint>

class QLabel;
class TZynSkinButton;

// Measures of the message box.
inline constexpr int DialogButtonWidth = 67;
inline constexpr int DialogButtonHeight = 21;

// The skinned modal message box: the kind's caption, the grey centred text broken into lines
// to fit, and one button per requested button, laid out by fixed measures. Enter answers
// Yes or OK, Esc No or Cancel, Space Retry.
class TfrmZynMessageDlg : public TZynCommonWindow {
  Q_OBJECT
 public:
  TfrmZynMessageDlg(const QString& Text, TZynMsgDlgButtons Buttons, std::uint8_t Kind);
  ~TfrmZynMessageDlg() override;

  std::int32_t GetHelpContext() const override { return -1; }

  virtual int GetDialogHeight() const;
  virtual int GetDialogWidth() const;
  virtual void ArrangeButtons();
  virtual void UpdateTextLabel();
  virtual void UpdateTextWidthLimit();
  virtual void UpdateLayout();
  virtual void PlaceButton(QWidget* Button);

  // Caption of a kind; empty for kind 4 and any unknown kind.
  static QString KindCaption(std::uint8_t Kind);
  // The width of the buttons side by side (0 without buttons).
  int ButtonsWidth() const;

  QList<TZynSkinButton*> ButtonList;
  QLabel* TextLabel;
  int AcceptType = -1;
  int RejectType = -1;
  int RetryType = -1;
  std::int32_t SavedHelpContext;

 protected:
  void AfterConstruction() override;
  void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
  void KeyUp(int& Key, Qt::KeyboardModifiers Shift) override;
  void resizeEvent(QResizeEvent* Event) override;
  void showEvent(QShowEvent* Event) override;

 private:
  void AddButton(int Type);
  bool HasResult(int Result) const;
  int ResultOf(int Type) const;

  QString text_;
  bool inLayout_ = false;
};

// The message box with a link line under its text; a click on the link calls LinkProc,
// then OnLinkClick, each with the box.
class TfrmZynHMessageDlg : public TfrmZynMessageDlg {
  Q_OBJECT
 public:
  TfrmZynHMessageDlg(const QString& Text, const QString& LinkText, TZynMsgDlgButtons Buttons, std::uint8_t Kind);

  int GetDialogHeight() const override;
  void UpdateLayout() override;
  virtual void CreateLinkLabel();
  virtual void PlaceLinkLabel();

  QLabel* LinkLabel = nullptr;
  TZynLinkProc LinkProc = nullptr;
  TZynLinkEvent OnLinkClick;

 protected:
  void AfterConstruction() override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  QString linkText_;
};

// Breaks Text into lines no wider than Width with Font: at blanks, and inside words too long
// for a line. Existing line breaks stay.
QString BreakTextToWidth(const QString& Text, const QFont& Font, int Width);
