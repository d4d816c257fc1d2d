#pragma once

#include "ControlWithBorders.h"

#include <QPointer>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

class QObject;
class TfrmZynLCLILiteContainerControl;
class TZynLCBoxScrollBar;
class TZynCommonLIIOContainer;
class TZynLCLIEditor;
class TZynLCLTCommonItemContainer;
class TZynLCScrollBox;
class TZynVRLCommonLessonTest;
struct TZynSkinData;

// The answer-variant box of a test: a bordered control holding the answer item containers in a
// scroll client with a vertical bar on the right. It owns the list and the selection, exchanges
// two items, lays them out, and in the constructor offers a palette that adds and removes
// variants. The kinds (one class per test kind) fill it from the test model and read it back.
//
// The loaders set a box up in this order: create it with the editor as parent, SetSkinData,
// SetTestModel, (one/many of many: the right answer number and SetSingleChoice), SetScale,
// AttachEditor, show it, CreateScrollArea, Load.
//
// Only the main thread uses a box. The selection lock is a recursive mutex: the item deselected
// inside SelectItem reports back and enters SelectItem again on the same thread.
class TZynLCCommonLessonTestItemsBox : public TControlWithBorders {
  Q_OBJECT
 public:
  using TItems = std::vector<TZynLCLTCommonItemContainer*>;

  explicit TZynLCCommonLessonTestItemsBox(QWidget* Owner = nullptr);
  ~TZynLCCommonLessonTestItemsBox() override;

  // ---- set-up
  const TZynSkinData* SkinData() const { return skinData_; }
  // Also given to the bar when it exists.
  void SetSkinData(const TZynSkinData* Skin);
  TZynVRLCommonLessonTest* TestModel() const { return testModel_; }
  // Not owned. The kinds keep their typed copy too.
  virtual void SetTestModel(TZynVRLCommonLessonTest* Model);
  // Stores X when it differs and is not 0.
  void SetScale(double X);
  // Takes the editor's mode and becomes its add/delete-answer-variant handler; nothing for none.
  void AttachEditor(TZynLCLIEditor* Editor);
  // Clears the editor's handlers (add, delete, selection change) unless the editor is going.
  void DetachEditor();
  TZynLCLIEditor* Editor() const;
  // 0 constructor, 1 student answering, 2 answers shown.
  std::uint8_t Mode() const { return mode_; }
  // The client area, then the bar.
  virtual void CreateScrollArea();
  // Fills the box from the model (DoLoad).
  void Load();
  // The box size for a test laid out outside the constructor: (Width, Height) here.
  virtual QSize AdjustBoxSize(int Width, int Height, double Scale);
  void AdjustBoxSize(int Width, int Height, QSize& Size, double Scale) { Size = AdjustBoxSize(Width, Height, Scale); }
  // Lays the items out again (UpdateItemsFrom (0)), as a resize does.
  void Relayout() { UpdateItemsFrom(0); }

  // ---- items
  const TItems& Items() const { return items_; }
  int ItemCount() const { return static_cast<int>(items_.size()); }
  TZynLCLTCommonItemContainer* SelectedItem() const { return selectedItem_; }
  TZynLCLTCommonItemContainer* MarkedItem() const { return markedItem_; }
  void SelectItem(TZynLCLTCommonItemContainer* Item);
  // -1 for none or not found.
  int IndexOfItem(const TZynLCLTCommonItemContainer* Item) const;
  // Only for two valid positions; then UpdateItemsFrom (0).
  void ExchangeItems(int I, int J);
  // True with the bar's position when the bar exists and shows, else false with 0.
  bool GetScrollPosition(int& Position) const;
  // Every item container reports its changes of selection here.
  void ItemSelectedNotify(TZynLCLTCommonItemContainer* Container);

  // The box shows its own floating palette (constructor boxes).
  bool HasItemPalette = true;
  // Two consecutive selections exchange two items (the student's sort-sequence box).
  bool ExchangeMode = false;

  TZynLCScrollBox* ClientArea() const { return clientArea_; }
  TZynLCBoxScrollBar* ScrollBar() const { return scrollBar_; }
  TfrmZynLCLILiteContainerControl* ItemPalette() const;

  // ---- palette commands and their button sets (TfrmZynLCLIIOContainerControl's bits)
  // {add, delete} with more than one item, else {add}.
  virtual std::uint8_t GetEditorPaletteButtons();
  virtual std::uint8_t GetPaletteButtons();
  // Sender: the palette whose button was clicked (the box's own or the editor's).
  virtual void InsertAfterSelected(QObject* Sender);
  virtual void RemoveSelected(QObject* Sender);

  // ---- geometry
  virtual int GetItemSpacing() const { return 8; }
  virtual int GetColumnSpacing() const { return 8; }
  // The size of every item for a client of Width x Height.
  virtual QSize CalcItemSize(int Width, int Height);
  QSize GetItemSize();
  // The bar's width (0 without a bar).
  int ScrollBarWidth() const;
  // The client rectangle's size.
  QSize ClientSize() const;
  // Turns the wheel: a delta of 0 or more scrolls up by the bar's small change, else down.
  void WheelScroll(int Delta);

 protected:
  virtual TZynLCLTCommonItemContainer* CreateItem();
  // -1 (the one-of-many box computes a free Number).
  virtual std::int32_t GetFreeOrderNumber();
  virtual void DoInsertNewItem(int Index) { (void)Index; }
  virtual void DoRemoveItem(TZynLCLTCommonItemContainer* Item);
  virtual void PositionPalette(TZynLCLTCommonItemContainer* Item);
  // Scale, position and view type for every item from Start, the layout, then SetupParts.
  virtual void UpdateItemsFrom(int Start);
  virtual void LayoutItems();
  virtual void DoLoad() {}
  // Whether loading and laying out may write the model: the kinds' renumbering, change bits and
  // flags (the player's boxes only in mode 0).
  virtual bool WritesModel() const { return true; }
  // The view type of the model (0 without one).
  std::int32_t ModelViewType() const;

  // Gives a new item container the box's settings and the selection callback.
  void InitItem(TZynLCLTCommonItemContainer* Item);
  void CreateItemPalette();
  void UpdatePaletteButtons();
  void UpdatePalette();
  void CreateClientArea();
  void CreateScrollBar();
  void ExchangeClick();
  // Places the bar at the right of the client rectangle and the client area beside it.
  void AlignClientArea();
  // The deselection and removal the kinds share: the item, and the parts given, deselected.
  void DeselectForRemoval(TZynLCLTCommonItemContainer* Item);
  // A new part goes to the editor empty (SetContainerIOObject), so that the change is recorded.
  void HandNewPart(TZynCommonLIIOContainer* Part);

  // The side bitmap by its picture name (none: empty).
  virtual QString SidePictureName() const { return QString(); }
  void CreateBitmap() override;
  // A colour scheme of the kinds: border, corner and shadow colour (system colour values).
  void ApplyColours(unsigned Border, unsigned Corner, unsigned Shadow);

  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

  TItems items_;
  TZynLCLTCommonItemContainer* selectedItem_ = nullptr;
  TZynLCLTCommonItemContainer* markedItem_ = nullptr;
  bool destroying_ = false;

 private:
  void RelayScrollChange();

  TZynLCBoxScrollBar* scrollBar_ = nullptr;
  TZynLCScrollBox* clientArea_ = nullptr;
  std::recursive_mutex selectionLock_;
  std::uint8_t mode_ = 0;
  std::function<void()> savedScrollHandler_;
  const TZynSkinData* skinData_ = nullptr;
  // Held as a QObject: QPointer<TZynLCLIEditor> would cast an editor that is being destroyed.
  QPointer<QObject> editor_;
  QPointer<TfrmZynLCLILiteContainerControl> itemPalette_;
  TZynVRLCommonLessonTest* testModel_ = nullptr;
};

// Clears a flag for its lifetime and sets it again at the end, also after an exception.
class TFlagOff {
 public:
  explicit TFlagOff(bool& Flag) : flag_(Flag) { flag_ = false; }
  ~TFlagOff() { flag_ = true; }
  TFlagOff(const TFlagOff&) = delete;
  TFlagOff& operator=(const TFlagOff&) = delete;

 private:
  bool& flag_;
};

// Gives Number the position; whether it changed (the renumbering marks only changed items, so
// that a box that is merely laid out again marks nothing for the save).
inline bool Renumber(std::int32_t& Number, int Position) {
  if (Number == Position) return false;
  Number = Position;
  return true;
}

// Colour schemes of the kinds (border, corner, shadow).
struct TBoxColourScheme {
  unsigned Border;
  unsigned Corner;
  unsigned Shadow;
};
inline constexpr TBoxColourScheme VioletScheme{11639732, 13550547, 14929592};
inline constexpr TBoxColourScheme GreenScheme{8243569, 11591852, 14929592};
// Gives a bordered control the scheme's colours.
void ApplyColourScheme(TControlWithBorders* Control, const TBoxColourScheme& Scheme);
