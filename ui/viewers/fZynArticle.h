#pragma once

#include "ZynArtHistoryBuffer.h"

#include "TextHyperLinks.h"
#include "frmZynARMHForm.h"

#include <Varnel.hh>

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QScrollBar;
class QTimer;
class QToolButton;
class TIllustration;
class TRichEditTal;
class TTalSchoolFramePosition;
class TZynImage;
class TZynOnIdleClient;
class TZynShape;
class TZynSkinButton;

// The scroll box of the article text: white, clipping the frame viewer that it moves by the
// window's scroll bar.
class TZynArticleBox : public QWidget {
  Q_OBJECT
 public:
  explicit TZynArticleBox(QWidget* Parent);

 protected:
  void paintEvent(QPaintEvent* Event) override;
};

// The article window's deferred link open.
inline constexpr int WM_ZYN_OPENARTICLELINK = 9239;

// The one article window of the program: an encyclopaedia (type 16) or dictionary (type 18)
// article full screen, with its title, its text, the strip of illustrations (previews loaded
// one per idle round), Back and Forward over the visited articles, links to other articles and
// objects, and an insert mode that hands the selected passage to the window that asked.
class TfZynArticle : public TfrmZynARMHForm {
  Q_OBJECT
 public:
  using TInsertEvent = std::function<void(const QString& RTFText, const TTextHyperLinks& HyperLinks)>;

  explicit TfZynArticle(QWidget* Owner = nullptr);
  ~TfZynArticle() override;

  // The shown entry; held here until pushed into the history, which then owns it too.
  TVRLArticleRef Current;
  IBaseObject_var Requested;
  IBaseObject_var LinkTarget;
  int InsertMode = 0;
  TInsertEvent OnInsert;
  bool CaptionBarVisible = true;
  bool HasIllustrations = false;
  std::vector<std::unique_ptr<TIllustration>> Illustrations;
  int FirstIllustration = 0;
  bool AllIllustrationsLoaded = true;
  int AutoScrollStep = 0;
  bool ShowBusy = false;
  bool IllustrationsBusy = false;

  QWidget* pnlCaption;
  QLabel* lblTitle;
  QWidget* pnlNavigation;
  TZynImage* imgGradient;
  TZynSkinButton* lbBack;
  TZynSkinButton* lbForward;
  TZynSkinButton* btnCloseMM;
  TZynSkinButton* btnInsertMM;
  QWidget* pnlClient;
  TZynShape* shpFrame;
  QWidget* pnlIllustrations;
  QToolButton* btnScrollUp;
  QToolButton* btnScrollDown;
  QWidget* pnlText;
  QScrollBar* sbText;
  QTimer* AutoScrollTimer;

  void SetArticle(IBaseObject_ptr Obj);
  void Refresh() { ShowArticle(); }
  void SetInsertMode(int Mode);
  void SetCaptionBarVisible(bool Visible);
  virtual void UpdateHistoryButtons();
  virtual void UpdateInsertButton();

  TZynArtHistoryBuffer& History() { return history_; }
  TTalSchoolFramePosition* Frame() const { return frame_; }
  TZynArticleBox* ArticleBox() const { return box_; }
  TRichEditTal* RichEdit() const;
  bool HasSelection() const;
  int VisibleIllustrationCount() const;
  void ScrollIllustrations(int First);
  void IllustrationsPageUp() { ScrollIllustrations(FirstIllustration - VisibleIllustrationCount()); }
  void IllustrationsPageDown() { ScrollIllustrations(FirstIllustration + VisibleIllustrationCount()); }
  // One idle round of the preview loader; Done false while previews are left.
  void LoadNextIllustration(bool& Done);

  void lbBackClick();
  void lbForwardClick();
  void HyperLinkClick(TRichEditTal* Edit, int Index);
  void OpenLinkTarget();
  void InsertSelection();
  void btnInsertMMMouseClick();
  // The wheel: the scroll bar moves by Delta / 10, rounded half to even.
  void WheelBy(int Delta);
  void AutoScrollTick();

  bool HidesMainWindow(bool Hiding) const override;

 protected:
  virtual void CreateCaptionPanel();
  virtual void CreateNavigationPanel();
  virtual void CreateArticleArea();
  void AfterConstruction() override;
  void closeEvent(QCloseEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  bool event(QEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void LoadArticle();
  void ShowArticle();
  // Splash: set when the waiting splash went up for a text still to be fetched.
  void ShowText(bool& Splash);
  void AdjustTextHeight();
  void HookRichEdit();
  void ClearIllustrations();
  void CreateIllustrations();
  void LayoutIllustrations();
  void LayoutWindow();
  void SyncScrollBar();
  void TextMouseMove(QMouseEvent* Event);
  void FormClose();

  TZynArtHistoryBuffer history_;
  TZynArticleBox* box_ = nullptr;
  TTalSchoolFramePosition* frame_ = nullptr;
  std::unique_ptr<TZynOnIdleClient> idle_;
  QPointer<TRichEditTal> hooked_;
  // Moves the shown boxes to the spare ones, hidden or (to be refilled at once) not.
  void KeepIllustrations(bool Hide);
  // The boxes of earlier articles, hidden, refilled for the next one.
  std::vector<std::unique_ptr<TIllustration>> spareIllustrations_;
};

// Shows an article (in the one article window) or an information object full screen; every
// window that opens one full screen comes here. Ignored while an earlier call runs.
void ShowObjectFullScreen(IBaseObject_ptr Obj, int InsertMode, TfZynArticle::TInsertEvent OnInsert);
// An information object in a frame viewer made for the call, full screen until the user closes
// it; Parent (may be null) owns the frame meanwhile.
void ShowInfoObjectFullScreen(IInfoObject_ptr Obj, bool PreviewMode, QWidget* Parent);
// The article window once made; null before.
TfZynArticle* ArticleWindow();
void FreeArticleWindow();
// Whether ShowObjectFullScreen is running.
bool ShowObjectFullScreenBusy();
