// The browser control: a panel holding a web page area, a navigation panel (back, forward, stop,
// refresh), a status panel and two outer scroll bars that follow the page.
#pragma once

#include "TalWebView.h"

#include <QColor>
#include <QRect>
#include <QWidget>

#include <memory>

class QLabel;
class QScrollBar;
class QToolButton;
class TTalBrowser;

// The gap between the browser's edges and the page area, and between the navigation buttons.
inline constexpr int C_SPACE_BEETWEEN_BORDERS = 4;
inline constexpr int C_DEF_SPACE_BEETWEEN_BUTTONS = 6;

// The navigation panel: four picture buttons in a row from the left.
class TTalWBNavigationPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TTalWBNavigationPanel(TTalBrowser* Browser);
  ~TTalWBNavigationPanel() override;

  // Creates the buttons and their pictures; called once by the browser after construction.
  virtual void InitButtons();
  virtual void ReleaseButtons();
  // Places the buttons; runs after every resize.
  virtual void UpdateButtonsPosition();
  // The right edge of the last button of the row.
  int ButtonsRight() const;
  QToolButton* BackButton() const { return back_; }
  QToolButton* ForwardButton() const { return forward_; }
  QToolButton* StopButton() const { return stop_; }
  QToolButton* RefreshButton() const { return refresh_; }
  TTalBrowser* Browser() const { return browser_; }

 protected:
  // A new picture for each button; a null one gives a text button.
  virtual QImage GetBackBitmap() { return {}; }
  virtual QImage GetForwardBitmap() { return {}; }
  virtual QImage GetStopBitmap() { return {}; }
  virtual QImage GetRefreshBitmap() { return {}; }
  void resizeEvent(QResizeEvent* Event) override;

 private:
  TTalBrowser* browser_;
  QToolButton* back_ = nullptr;
  QToolButton* forward_ = nullptr;
  QToolButton* stop_ = nullptr;
  QToolButton* refresh_ = nullptr;
};

class TTalBrowser : public QWidget {
  Q_OBJECT
 public:
  explicit TTalBrowser(QWidget* Owner);
  ~TTalBrowser() override;

  // Makes a browser of class T and its parts (the second construction step, in which the
  // derived classes' overrides take part).
  template <class T, class... A>
  static T* Make(A&&... Args) {
    auto* browser = new T(std::forward<A>(Args)...);
    static_cast<TTalBrowser*>(browser)->Initialize();
    return browser;
  }

  // Loads Address into the page area (through DoNavigate like every other navigation).
  void Navigate(const QString& Address);
  // The address of the page shown.
  QString LocationURL() const;
  virtual void SetWBColor(const QColor& Color);
  virtual void SetWBBorderColor(const QColor& Color);
  QColor WBColor() const { return color_; }
  QColor WBBorderColor() const { return borderColor_; }
  void SetSPVisible(bool Visible);
  bool SPVisible() const;

  TTalWBNavigationPanel* NavigationPanel() const { return navigationPanel_; }
  QWidget* StatusPanel() const;
  QScrollBar* VScrollBar() const { return vBar_; }
  QScrollBar* HScrollBar() const { return hBar_; }
  // The page area; nil when the web engine could not be loaded.
  QWidget* WebControl() const;
  ITalWebView* WebView() const { return view_; }

  // A page finished loading.
  std::function<void(bool Ok)> OnNavigateComplete;

 protected:
  // The construction step that may call overridden operations.
  virtual void Initialize();
  virtual void InitNavigatePanel();
  virtual TTalWBNavigationPanel* CreateNavigatePanel();
  virtual int GetNPHeight() const { return 30; }
  // Places the page area.
  virtual void AlignWebBrowser();
  // Ranges and visibility of the outer scroll bars from the page, and their places.
  virtual void AdjustScrolls();
  // F1 pressed inside the page.
  virtual void DoOnDocumentHelp() {}
  // Whether a navigation of the page may go on.
  virtual bool DoNavigate(const QUrl& /*Address*/, TTalNavigationKind /*Kind*/) { return true; }
  virtual void DoNavigateComplete(bool Ok);
  // Lays out the parts, after every resize.
  virtual void Resize();
  void resizeEvent(QResizeEvent* Event) override;
  void SetWebControlBounds(const QRect& Bounds);

 private:
  void FollowPage();

  TTalWBNavigationPanel* navigationPanel_ = nullptr;
  QLabel* statusPanel_ = nullptr;
  QScrollBar* vBar_ = nullptr;
  QScrollBar* hBar_ = nullptr;
  ITalWebView* view_ = nullptr;
  QColor color_ = Qt::white;
  QColor borderColor_ = QColor(161, 161, 161);
  bool following_ = false;
  int relayouts_ = 0;
};
