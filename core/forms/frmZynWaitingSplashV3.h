#pragma once

#include "frmZynCommonHForm.h"

class QLabel;
class TZynImage;
class TZynShape;
class TZynWindowDragger;

// The waiting splash: a small window on top that says what the program is busy with and asks
// the user to wait. The user cannot close it; dragging anywhere moves it, also while input
// is locked. It keeps the help topic of the window below.
class TfrmZynWaitingSplashV3 : public TfrmZynCommonHForm {
  Q_OBJECT
 public:
  TfrmZynWaitingSplashV3();
  ~TfrmZynWaitingSplashV3() override;

  std::int32_t GetHelpContext() const override;
  void RegisterHelpContext() override {}

  void SetStatusText(const QString& Text);
  void SetActionTitle(const QString& Text);
  void SetFinalTitle(const QString& Text);
  void SetHintText(const QString& Text);
  void SetTitle(const QString& Text);

  TZynShape* Background;
  TZynImage* GradientImage;
  TZynImage* LogoImage;
  TZynImage* HintImage;
  QLabel* TitleLabel;
  QLabel* ActionLabel;
  QLabel* StatusLabel;
  QLabel* HintLabel;

 protected:
  bool CloseQuery() override { return false; }
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  TZynWindowDragger* dragger_;
};
