#pragma once

#include "ZynNavigatorOfLessonItem.h"
#include "ZynNavigatorOfLessonRules.h"
#include "ZynVRLLessonST.h"

#include <Varnel.hh>

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QScrollBar;
class TZynCustomNavigatorOfLessonToolBar;

// The lesson navigator strip: the thumbnails of one lesson's items in a row, one list per
// variant of a test work (one list for a lesson without variants), the current variant's shown.
// The current item is drawn in colour, the others tinted; the strip scrolls by a horizontal
// scroll bar that the host gives it, shows each item's comment as a hint, and offers a toolbar
// (cut, copy, paste, delete) beside the current item. Items are inserted, replaced, moved and
// deleted on the server at once, in every variant, and their orders kept equal to their
// positions.
//
// Server calls are made on the main thread and their errors reach the caller, except from
// painting, mouse handling and destruction, which go on without them.
class TZynCustomNavigatorOfLesson : public QWidget {
  Q_OBJECT
 public:
  using TNavigatorItems = std::vector<std::unique_ptr<TZynNavigatorOfLessonItem>>;

  explicit TZynCustomNavigatorOfLesson(QWidget* Owner);
  // Writes pending orders (errors swallowed) and releases the items' pool uses.
  ~TZynCustomNavigatorOfLesson() override;

  // ---- the lesson
  // Stores pending orders of the lesson shown, clears the strip and takes Lesson (nil: none).
  void SetLesson(ILesson_ptr Lesson);
  ILesson_ptr Lesson() const { return Lesson_.in(); }
  // Reads the variants (or the lesson's items), loads the first list and selects its first item.
  void Reload();
  // Number is 1-based; the selection is reported again with -1 as the previous index.
  void SelectVariant(int Number);
  void SetMasterSlide(ILessonMasterSlide_ptr MasterSlide);
  ILessonMasterSlide_ptr MasterSlide() const { return MasterSlide_.in(); }

  // ---- items and selection
  void SelectItem(int Index);
  int CurrentIndex() const { return CurrentIndex_; }
  TZynNavigatorOfLessonItem* GetCurrentItem() const { return GetItem(CurrentIndex_); }
  // Of the current variant; nullptr for an invalid index.
  TZynNavigatorOfLessonItem* GetItem(int Index) const;
  // 0 without a current variant.
  int GetItemCount() const;
  int IndexOfKey(std::int32_t Key) const;
  bool IsMasterSelected() const;
  bool IsMasterSlideSelected() const { return IsMasterSelected(); }
  int VariantCount() const { return static_cast<int>(Variants_.size()); }
  // 1-based; 0 for a lesson without variants.
  int CurrentVariantNumber() const;
  int CurrentVariant() const { return CurrentVariant_; }
  bool GetVariant(int Index, ILessonVariant_var& Variant) const;
  // The items of list Index (a variant's, loaded or not); nullptr for an invalid index.
  const TNavigatorItems* List(int Index) const;
  int ListCount() const { return static_cast<int>(Lists_.size()); }

  // ---- geometry
  virtual QRect GetItemRect(int Index) const;
  int ItemAtX(int X) const { return NavItemAtX(X, ScrollOffset_, GetItemCount()); }
  int VisibleCount() const { return NavVisibleCount(width()); }
  int FirstVisibleIndex() const { return NavFirstVisibleIndex(ScrollOffset_); }
  int LastVisibleOffset() const { return NavLastVisibleOffset(width(), GetItemCount(), CurrentVariant_ >= 0); }
  int ScrollOffset() const { return ScrollOffset_; }
  // Moves the strip so that item Index is fully in view.
  void ScrollIntoView(int Index);
  int HotIndex() const { return HotIndex_; }

  // ---- scroll bar, toolbar, check mode
  void SetScrollBar(QScrollBar* ScrollBar);
  QScrollBar* ScrollBar() const;
  void UpdateScrollBar();
  TZynCustomNavigatorOfLessonToolBar* ToolBar() const;
  bool ToolBarAllowed() const { return ToolBarAllowed_; }
  void SetToolBarAllowed(bool Allowed);
  void UpdateToolBarPosition();
  void UpdateToolBarButtons();
  // 1 cut, 2 copy, 3 paste, 4 delete; anything else clears the clipboard.
  void ToolBarCommand(int Number);
  bool CheckMode() const { return CheckMode_; }
  void SetCheckMode(bool On);
  void GetCheckedItems(TLessonItemSeq& Items) const;
  int CheckedCount() const;
  // The check box under item Index (its bitmap's size).
  QRect CheckBoxRect(int Index) const;
  std::uint32_t Color() const { return Color_; }
  void SetColor(std::uint32_t Bgr);

  // ---- editing: inserting, replacing, moving, deleting and the clipboard
  // After the current item (at the end without one). A test work with a current item other
  // than the master slide asks first whether to insert a new position or replace one variant's
  // item. False when nothing was inserted.
  bool InsertItem(ILessonItem_ptr Item, bool Select);
  // Item takes the place (and order) of the item at Position of variant VariantNumber, whose
  // server object is deleted; false when there is no such place.
  bool ReplaceItem(ILessonItem_ptr Item, int VariantNumber, int Position);
  bool MoveItem(int From, int To);
  void DeleteItem(int Index);
  void DeleteCurrentItem();
  void CutItem();
  void CopyItem();
  void PasteItem();
  int ClipboardSource() const { return ClipboardSource_; }
  // Every loaded list's orders set to their positions; each item renumbered is stored.
  void RenumberAllNow();
  // The same for pending orders only; whether it renumbered.
  bool RenumberAll();
  // RenumberAll, and the lesson stored when it renumbered.
  void StoreOrderChanges();
  bool OrdersDirty() const { return OrdersDirty_; }
  bool Modified() const { return Modified_; }

  // Set and read by the host directly.
  bool Busy = false;
  bool ReadOnlyLesson = false;
  std::int32_t LessonKey = 0;
  // 0 none, 1 cut, 2 copy, 4 while a deletion runs.
  std::uint8_t ClipboardMode = kNavClipNone;

  // The insert-test dialog; tests answer it without a modal loop.
  std::function<bool(int& VariantNumber, bool& NewSlide, int VariantCount)> InsertTestDialog;

  std::function<void(TZynCustomNavigatorOfLesson* Sender, int OldSelected, int Selected)> OnSelected;
  std::function<void(TZynCustomNavigatorOfLesson* Sender, int ItemIndex, bool& CanDelete)> OnDelete;
  std::function<void(TZynNavigatorOfLessonItem* Item)> OnItemSaving;
  std::function<void(TZynCustomNavigatorOfLesson* Sender, ILessonItem_ptr LessonItem, bool Saved, int Index)>
      OnBeforePaste;
  // Settable; nothing raises it.
  std::function<void(TZynCustomNavigatorOfLesson* Sender, ILessonItem_ptr LessonItem, bool Saved, int Index)>
      OnAfterCopyPaste;
  std::function<void(TZynNavigatorOfLessonItem* Item)> OnCheckChanged;

  // The hint of the item under the mouse and its timing.
  const QString& HintText() const { return HintText_; }
  TZynNavigatorHintTiming HintTiming;
  // Shows the hint when it may (the re-check every RecheckMs calls it); whether one is on show.
  bool HintShow();
  void HideHintNow();

  // The strip as painted, for tests and screenshots.
  QImage PaintToImage();

 protected:
  virtual void DrawItem(int Index, QPainter& Canvas);
  virtual void DrawBackground(QImage& Bitmap);
  virtual void DrawItemFrame(QPainter& Canvas, bool Hot, bool Current, const QRect& Rect);
  virtual std::uint32_t GetSelectionColor() const;
  virtual std::uint32_t GetItemMarkFillColor(int Index) const;
  virtual std::uint32_t GetItemMarkBorderColor(int Index) const;
  virtual void DoBeforePaste(ILessonItem_ptr Item, bool Differs, int Index);
  virtual void DoAfterCopyPaste();

  void DrawItemDecorations(int Index, bool Hot, QPainter& Canvas);
  void DrawNumberMark(int Index, QPainter& Canvas);
  void DrawCheckStrip(int Index, QPainter& Canvas);
  void DrawCheckBox(int Index, QPainter& Canvas);

  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void enterEvent(QEnterEvent* Event) override;
  void leaveEvent(QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void moveEvent(QMoveEvent* Event) override;
  bool event(QEvent* Event) override;

 public:
  // The handlers' work, callable without events: a click at client x (and y), a mouse move.
  void Click(const QPoint& Point);
  void MouseMoveTo(const QPoint& Point);
  void MouseLeave();

 private:
  TNavigatorItems* CurrentList();
  const TNavigatorItems* CurrentList() const;
  bool HasVariants() const { return !Variants_.empty(); }
  bool HasMaster() const { return !CORBA::is_nil(MasterSlide_); }
  bool ValidIndex(int Index) const { return Index >= 0 && Index < GetItemCount(); }
  void ClearItems();
  void LoadVariants();
  int LoadVariantItems(int ListIndex);
  void ActivateVariant(int Number);
  void RepaintItem(int Index);
  void ScrollBarChanged(int Position);
  void ClearClipboard();
  // Editing steps.
  void RenumberList(int ListIndex, bool Store, bool Load);
  void RenumberServerVariant(int ListIndex, int From, int Base);
  void InsertNavigatorItem(int Position, ILessonItem_ptr Item, int ListIndex);
  // Gives Copy its order (and with Variant its variant) and stores it.
  void PlaceCopy(ILessonItem_ptr Copy, ILessonVariant_ptr Variant, int Position);
  bool InsertAsNewSlide(ILessonItem_ptr Item, bool Select);
  // The other lists in the order their variants get copies: those before the current, then after.
  std::vector<int> OtherLists() const;
  void DeleteItemLists(int Index);

  ILesson_var Lesson_;
  ILessonMasterSlide_var MasterSlide_;
  std::vector<TNavigatorItems> Lists_;
  TLessonVariantList Variants_;
  int CurrentVariant_ = -1;
  int CurrentIndex_ = -1;
  int HotIndex_ = -1;
  int ScrollOffset_ = 0;
  int ClipboardSource_ = -1;
  bool Modified_ = false;
  bool UpdatingScroll_ = false;
  bool Suppress_ = false;
  bool OrdersDirty_ = false;
  bool ToolBarAllowed_ = false;
  bool CheckMode_ = false;
  bool Destroying_ = false;
  std::uint32_t Color_;
  QImage CheckedBitmap_;
  QImage UncheckedBitmap_;
  QPointer<QScrollBar> ScrollBar_;
  QPointer<TZynCustomNavigatorOfLessonToolBar> ToolBar_;
  QString HintText_;
  QPoint LastMousePoint_{-1, -1};
  bool Pressed_ = false;
  bool HintShowing_ = false;
  QTimer HintTimer_;
};
