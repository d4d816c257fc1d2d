// The workstation's skinned browser: a navigation panel with the picker's prompt, a thin frame
// around the page area, and a picker mode whose bottom panel hands the address of the page
// shown to whoever asked for a web link.
#pragma once

#include "TalBrowser.h"
#include "ZynPortalRules.h"

#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;
class TZynDotLine;
class TZynWebBrowser;

class TZynWBNPanel : public TTalWBNavigationPanel {
  Q_OBJECT
 public:
  explicit TZynWBNPanel(TTalBrowser* Browser) : TTalWBNavigationPanel(Browser) {}

  void InitButtons() override;
  void ReleaseButtons() override;
  void UpdateButtonsPosition() override;
  QLabel* PickerLabel() const { return pickerLabel_; }
  TZynDotLine* PanelLine() const { return panelLine_; }

 protected:
  QImage GetBackBitmap() override;
  QImage GetForwardBitmap() override;
  QImage GetStopBitmap() override;
  QImage GetRefreshBitmap() override;

 private:
  QLabel* pickerLabel_ = nullptr;
  TZynDotLine* panelLine_ = nullptr;
};

// This workstation's navigation panel: no prompt line and no bottom line outside the picker.
class TVintorZynWBNPanel : public TZynWBNPanel {
  Q_OBJECT
 public:
  using TZynWBNPanel::TZynWBNPanel;
  void InitButtons() override;
};

class TZynWBBottomPanel : public QWidget {
  Q_OBJECT
 public:
  // Owned by Browser and placed along its bottom edge; hidden at first.
  explicit TZynWBBottomPanel(TZynWebBrowser* Browser);
  ~TZynWBBottomPanel() override;

  void SetOnInsert(std::function<void()> Handler) { onInsert_ = std::move(Handler); }
  void SetOnCancel(std::function<void()> Handler) { onCancel_ = std::move(Handler); }
  void SetColor(const QColor& Color);
  QPushButton* InsertButton() const { return insertButton_; }
  QPushButton* CancelButton() const { return cancelButton_; }

 protected:
  virtual void InitButtons();
  virtual void ReleaseButtons();
  virtual void UpdateButtonsPosition();
  void resizeEvent(QResizeEvent* Event) override;

 private:
  TZynWebBrowser* browser_;
  QPushButton* insertButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  std::function<void()> onInsert_;
  std::function<void()> onCancel_;
};

class TZynWebBrowser : public TTalBrowser {
  Q_OBJECT
 public:
  explicit TZynWebBrowser(QWidget* Owner) : TTalBrowser(Owner) {}
  ~TZynWebBrowser() override;

  void SetWBColor(const QColor& Color) override;
  void SetWBBorderColor(const QColor& Color) override;
  // Nothing when the mode is unchanged; else the bottom panel and the prompt come or go and the
  // page area, its frame and the bars are laid out again.
  void ShowPicker(bool Visible);
  bool PickerMode() const { return pickerMode_; }
  // The picker's two buttons.
  void InsertPickedPage();
  void CancelPick();
  TZynWBBottomPanel* BottomPanel() const { return bottomPanel_; }
  // The frame lines, left, top, right, bottom.
  QWidget* BorderLine(int Index) const { return lines_[Index]; }

  // The picked address, or an empty text when the pick was cancelled.
  std::function<void(const QString& Text)> OnLinkPicked;

 protected:
  void Initialize() override;
  void InitNavigatePanel() override;
  TTalWBNavigationPanel* CreateNavigatePanel() override;
  void AlignWebBrowser() override;
  void AdjustScrolls() override;
  void DoOnDocumentHelp() override;
  void Resize() override;
  void changeEvent(QEvent* Event) override;
  virtual TZynWBBottomPanel* CreateBottomPanel();
  void InitBottomPanel();
  void ReleaseBottomPanel();
  void InitBorderShapes();
  void ReleaseBorderShapes();
  void UpdateBorderShapes();
  // What the page area's place depends on, now.
  TZynBrowserLayout LayoutState() const;

 private:
  bool pickerMode_ = false;
  TZynWBBottomPanel* bottomPanel_ = nullptr;
  QWidget* lines_[4] = {};
  QWidget* browserBackground_ = nullptr;
  QWidget* panelBackground_ = nullptr;
};

// The browser that follows the user's web permission: with permission 2 it refuses every
// navigation (typed, link, form, redirect, history, reload).
class TZynCUPWebBrowser : public TZynWebBrowser {
  Q_OBJECT
 public:
  using TZynWebBrowser::TZynWebBrowser;

 protected:
  bool DoNavigate(const QUrl& Address, TTalNavigationKind Kind) override;
};

// This workstation's browser: darker frame, a 31-pixel navigation panel, room kept for the
// vertical bar.
class TVintorTalBrowser : public TZynCUPWebBrowser {
  Q_OBJECT
 public:
  using TZynCUPWebBrowser::TZynCUPWebBrowser;

 protected:
  void Initialize() override;
  int GetNPHeight() const override { return 31; }
  TTalWBNavigationPanel* CreateNavigatePanel() override;
  void AlignWebBrowser() override;
};
