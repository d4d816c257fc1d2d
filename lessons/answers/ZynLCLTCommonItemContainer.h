#pragma once

#include "ZynVRLLessonItem.h"

#include "ZynScrollLIIOContainer.h"

#include "ZynTestDegignContainer.h"

#include <QMargins>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>

class TZynLCFramePosition;
struct TZynSkinData;

// One row of an answer-variant box: a design container that shows one answer variant through
// one or more information-object parts and, per kind, a mark, an eye, a number or an answer
// edit. The box creates it, gives it scale, position, view type and mode, assigns its lesson
// items, then runs SetupParts, which creates the parts once and places them on every call.
// Parts are positioned in the client rectangle (inside the border's margins).
class TZynLCLTCommonItemContainer : public TZynTestDegignContainer {
  Q_OBJECT
 public:
  using TItemEvent = std::function<void(TZynLCLTCommonItemContainer* Sender)>;

  explicit TZynLCLTCommonItemContainer(QWidget* Parent = nullptr);
  ~TZynLCLTCommonItemContainer() override;

  // The test's view type; a change runs ViewTypeChanged.
  std::int32_t ViewType() const { return viewType_; }
  void SetViewType(std::int32_t Value);
  // The position in the box from 0; a change runs NumberChanged.
  std::int32_t ItemIndex() const { return itemIndex_; }
  void SetItemIndex(std::int32_t Value);
  // The box's mode: 0 constructor, 1 student answering, 2 answers shown.
  std::uint8_t Mode() const { return mode_; }
  void SetMode(std::uint8_t Value) { mode_ = Value; }
  // Given to the parts.
  const TZynSkinData* SkinData() const { return skinData_; }
  void SetSkinData(const TZynSkinData* Skin) { skinData_ = Skin; }
  // Scale and SetScale (a change runs ScaleChanged) come from the scale control.

  // The box's ItemSelectedNotify: after every change of the selected state.
  TItemEvent OnSelectedChange;
  // The container's own click (after it selected itself).
  TItemEvent OnClick;

  // True for classification classes: the box shows its own palette beside such an item.
  virtual bool HasSubItems() const { return false; }
  // CreateParts: creates what is missing and places the parts.
  virtual void SetupParts();
  // Run on every resize.
  virtual void LayoutParts() {}
  // The frame position of the main part; none here.
  virtual TZynLCFramePosition* GetFramePosition() const { return nullptr; }
  // The main part's margins in the client rectangle.
  virtual QMargins GetContentRect() const;
  // The main part's bounds in client coordinates; the whole container here.
  virtual QRect GetMainPartRect() const;
  // The size the row wants for Width x Height at scale X: Width x Height, or with a frame
  // position its content's size plus the main part's margins and the border.
  virtual QSize CalcPreferredSize(int Width, int Height, double X);

  // Selects the container, then raises OnClick.
  void Click();
  // The click handler of every part: the container's own click.
  virtual void ChildClick();

  // The client rectangle at the origin (what the parts' bounds refer to).
  QRect ClientRect() const;
  // The border's share of the width and the height.
  QSize NonClientSize() const;

 protected:
  virtual void CreateParts() {}
  virtual void NumberChanged() {}
  virtual void ViewTypeChanged() {}

  // A part for Item with the common settings: the container's colour, its selection colour,
  // border on, no shadow, edit buttons, an answer item, clicks to ChildClick.
  TZynScrollLIIOContainer* MakePart(const TZynVRLLessonItemPtr& Item);
  // Places a child at a rectangle given in client coordinates.
  void SetClientBounds(QWidget* Child, const QRect& Bounds) const;
  // The base rule of CalcPreferredSize (the frame position's content size).
  QSize ContentPreferredSize(int Width, int Height, double X);

  // Runs OnSelectedChange.
  void NotifySelectedChange();
  void SelectedChanged() override;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::int32_t viewType_ = 0;
  std::int32_t itemIndex_ = 0;
  std::uint8_t mode_ = 0;
  const TZynSkinData* skinData_ = nullptr;
  bool pressed_ = false;
};

// A part of an answer item container: a scroll test part owned by Container, set up for Item
// (parent, skin, the placed object's information object, the item, its design rectangle).
TZynScrollLIIOContainer* CreateScrollIOContainer(QWidget* Container, const TZynSkinData* Skin,
                                                 const TZynVRLLessonItemPtr& Item);
