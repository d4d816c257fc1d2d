#pragma once

#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QWidget;
class TZynLCLessonItemTypesPool;

// What places the buttons of a type browser.
struct TZynTypeBrowserMetrics {
  int TopOffset = 0;
  int LeftOffset = 0;
  int HorizontalGap = 0;
  int VerticalGap = 0;
  int ButtonWidth = 0;
  int ButtonHeight = 0;
  int Columns = 0;
};

// (PanelWidth - HorizontalGap) div (HorizontalGap + ButtonWidth); 0 when the divisor is not
// above 0 or the panel is too narrow.
int TypeBrowserColumnCount(int PanelWidth, int HorizontalGap, int ButtonWidth);

// The rectangle of the button Index, ExtraLeft added to its left; Metrics.Columns must be above 0.
// Rows of Columns buttons, VerticalGap + ButtonHeight apart, columns HorizontalGap + ButtonWidth
// apart, the first at (ExtraLeft + HorizontalGap + LeftOffset, VerticalGap + TopOffset).
QRect TypeButtonRect(const TZynTypeBrowserMetrics& Metrics, int Index, int ExtraLeft);

// A grid of picture buttons on a host panel, one per kind of item that can be created. The
// base offers no types; descendants give the types, the buttons and their sizes.
class TZynLITypeBrowser {
 public:
  TZynLITypeBrowser() = default;
  virtual ~TZynLITypeBrowser() = default;
  TZynLITypeBrowser(const TZynLITypeBrowser&) = delete;
  TZynLITypeBrowser& operator=(const TZynLITypeBrowser&) = delete;

  // Handed to every button built; the button clicked is the argument.
  std::function<void(QAbstractButton* Sender)> OnClick;
  int TopOffset = 0;
  int LeftOffset = 0;

  // The host panel; the buttons already built stay where they are.
  void SetPanel(QWidget* Panel);
  QWidget* Panel() const { return panel_; }
  // Frees the buttons built before, then builds one per type on the panel; nothing without a
  // panel or while no column fits. Not from a button's own click: it frees that button.
  void BuildButtons();
  // Frees the buttons built, the last first.
  void ClearButtons();
  // The buttons built and still alive, in the order of their types.
  std::vector<QAbstractButton*> Buttons() const;
  // The metrics read from the operations below.
  TZynTypeBrowserMetrics Metrics() const;

  virtual int GetLastTypeIndex() const { return 0; }
  // A new button for the type Index on the panel, or nullptr.
  virtual QAbstractButton* CreateTypeButton(int /*Index*/) { return nullptr; }
  virtual int GetHorizontalGap() const { return 0; }
  virtual int GetVerticalGap() const { return 0; }
  virtual int GetButtonWidth() const { return 0; }
  virtual int GetButtonHeight() const { return 0; }
  virtual int GetColumnCount() const;
  virtual int GetExtraLeft(int /*Index*/) const { return 0; }

 private:
  QPointer<QWidget> panel_;
  std::vector<QPointer<QAbstractButton>> buttons_;
};

// SetPanel, and BuildButtons when Build.
void AttachTypeBrowser(TZynLITypeBrowser& Browser, QWidget* Panel, bool Build);

// The browser of the slide layouts: 7 columns of 39 x 30 buttons, 7 apart across and 9 down,
// under a 30-pixel header and 7 pixels in.
class TZynLSTypeBrowser : public TZynLITypeBrowser {
 public:
  // Types is the item-types pool to offer; nullptr takes the process's pool when there is one,
  // otherwise a pool of the browser's own.
  explicit TZynLSTypeBrowser(TZynLCLessonItemTypesPool* Types = nullptr);
  ~TZynLSTypeBrowser() override;

  int GetLastTypeIndex() const override;
  QAbstractButton* CreateTypeButton(int Index) override;
  int GetHorizontalGap() const override { return 7; }
  int GetVerticalGap() const override { return 9; }
  int GetButtonWidth() const override { return 39; }
  int GetButtonHeight() const override { return 30; }
  int GetColumnCount() const override { return 7; }

 private:
  TZynLCLessonItemTypesPool& Types() const;

  TZynLCLessonItemTypesPool* types_;
  mutable std::unique_ptr<TZynLCLessonItemTypesPool> ownTypes_;
};
