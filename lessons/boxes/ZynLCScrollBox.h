#pragma once

#include "ZynLCBoxRules.h"

#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include <functional>

struct TZynSkinData;

// The answer-variant box's vertical bar, with the skinned bar's range semantics: Min, Max and
// PageSize describe the content (positions run from Min to Max - PageSize + 1), SetRange changes
// them silently, and two notifications report a moved position: OnChange for every change of the
// position, OnScroll for the user's scroll actions.
class TZynLCBoxScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  explicit TZynLCBoxScrollBar(QWidget* Parent = nullptr);
  ~TZynLCBoxScrollBar() override;

  int Min() const { return min_; }
  int Max() const { return max_; }
  int PageSize() const { return page_; }
  int Position() const { return value(); }
  int SmallChange() const { return singleStep(); }
  int LargeChange() const { return pageStep(); }
  // Sets the range and the position without notifications.
  void SetRange(int Min, int Max, int PageSize, int Position);
  // Clamped to the range; OnChange when it moved.
  void SetPosition(int Value);
  void SetSmallChange(int Value);
  void SetLargeChange(int Value);
  const TZynSkinData* SkinData() const { return skinData_; }
  void SetSkinData(const TZynSkinData* Skin) { skinData_ = Skin; }
  // Visible with respect to its parent (the flag, whatever the parent's state).
  bool Shown() const { return !isHidden(); }

  std::function<void()> OnChange;
  std::function<void()> OnScroll;

 private:
  int min_ = 0;
  int max_ = 0;
  int page_ = 0;
  const TZynSkinData* skinData_ = nullptr;
};

// The scrolling client of an answer-variant box: it holds the item containers and moves them
// itself (no scroll area) by the bar's position. Its range follows the rule of CalcScrollRange:
// growth while scrolled gives the children back up to the growth, shrinking content while
// scrolled returns to the top, and when everything fits the bar hides and the content is at the
// top.
class TZynLCScrollBox : public QWidget {
  Q_OBJECT
 public:
  explicit TZynLCScrollBox(QWidget* Owner = nullptr);
  ~TZynLCScrollBox() override;

  TZynLCBoxScrollBar* ScrollBar() const { return scrollBar_; }
  // Takes the bar (not owned): not focusable, its change scrolls the children, hidden until the
  // content needs it; then UpdateScrollRange.
  void SetScrollBar(TZynLCBoxScrollBar* Bar);
  // The bar's change handler as installed here (the box relays the bar's second notification).
  std::function<void()> ScrollBarChangeHandler() const;

  // Moves the children by the bar's position not yet applied.
  void ScrollBarChanged();
  // Moves all children by -D vertically.
  void ScrollContent(int D);
  // New bounds from the box's alignment: records the growth of the height, then UpdateScrollRange.
  void SetBounds(const QRect& Bounds);
  void UpdateScrollRange();
  // With a shown bar, the scrolled content's rectangle; else the client rectangle.
  QRect AdjustClientRect() const;

  int LastPosition() const { return lastPosition_; }
  int Growth() const { return growth_; }
  bool Updating() const { return updating_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QPointer<TZynLCBoxScrollBar> scrollBar_;
  bool updating_ = false;
  int lastPosition_ = 0;
  int growth_ = 0;
};
