#pragma once

#include "ZynCommonScaledControl.h"

#include <Varnel.hh>

#include "ZynVRLLessonST.h"

#include "ZynCommonLIIOContainer.h"

#include "TextHyperLinks.h"

#include <QPointer>
#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TfrmZynLCLIIOContainerControl;
class TRichEditTal;
class TZynFrameRichEditToolBars;
class TZynLCCDesigner;
class TZynLCLICommonLoader;
class TZynCommonHistoryAction;
class TZynLCLIEditorPM;
class TZynLCLTCommonLoader;
class TZynVRLCommonLessonTest;

// The editor's rectangle in a host panel of Width x Height: the 800 x 500 design space as large
// as fits, centred. With no width the editor keeps Current's size.
QRect FitEditorToHost(int Width, int Height, QSize Current);
// The scale of an editor of that size: the smaller of width / 800 and height / 500.
double EditorScaleOf(int Width, int Height);
// The design rectangle of a rectangle drawn at Scale (above 0): each side divided and rounded,
// halves to even.
TRect InsertedDesignRect(const QRect& Drawn, double Scale);
// The design rectangle of a container's bounds at Scale (above 0): each side divided and
// truncated.
TRect BoundsToDesignRect(const QRect& Bounds, double Scale);
// The bounds of a design rectangle at Scale: each side multiplied and truncated.
QRect DesignRectToBounds(const TRect& Rect, double Scale);
// Copies of Links moved on by Offset characters, start and end.
TTextHyperLinks ShiftedHyperLinks(const TTextHyperLinks& Links, int Offset);

// The surface on which one lesson item (slide, slide pattern, master slide or test) is shown
// and, in the constructor, edited: fitted into its host panel, its containers built by a loader
// and scaled, the palette and the rich-text toolbars beside the selected container.
class TZynLCLIEditor : public TZynCommonScaledControl {
  Q_OBJECT
 public:
  // The editor is made through MakeEditor (the second phase runs the overridable steps).
  TZynLCLIEditor(QWidget* HostPanel, const TZynSkinData* Skin);
  ~TZynLCLIEditor() override;
  // Builds the toolbars and the palette, then fits the editor into its host.
  virtual void AfterConstruction();

  // Shows another item; during a reload only the newest item asked for is remembered and shown
  // once the reload ends. Never raises: a failure leaves what was shown so far.
  void SetItem(ILessonItem_ptr Item);
  ILessonItem_ptr Item() const { return Item_.in(); }
  // The pool key that the next SetItem takes with its item (0: the loaders take the object's
  // own key); ItemKey is that of the item shown.
  void SetItemKey(std::int32_t Key) { NextKey_ = Key; }
  std::int32_t ItemKey() const { return ItemKey_; }
  // The key of the item shown: ItemKey, else the object's own key (0 without an item).
  std::int32_t ShownItemKey();

  bool Editable() const { return Editable_; }
  void SetEditable(bool Value);
  bool ToolBarsVisible() const { return ToolBarsVisible_; }
  void SetToolBarsVisible(bool Value);
  // The host's panel changed its size.
  void AlignToHost();

  // Lets the loader write the changes back (editable editors only), then clears the history; a
  // failed save keeps the history.
  void SaveItem();
  bool IsModified();
  void ClearModelChanges();
  void MarkAllChanged();
  // Whether the student's answer to the test shown is right, as its loader judges, after the
  // loader took the answers typed but not yet confirmed; false without a loader.
  bool CheckAnswer();

  void SelectContainer(TZynCommonLIIOContainer* Container);
  TZynCommonLIIOContainer* SelectedContainer() const { return Selected_.data(); }
  void SetAnswerVariantButtons(std::uint8_t Mask);
  std::uint8_t AnswerVariantMask() const { return AnswerVariantMask_; }

  std::int32_t GetTestViewType();
  void SetTestViewType(std::int32_t Value);

  // Closes the frame viewer's full-screen form, unless an item is loading.
  void CloseFullScreen();
  // Stops the media of every container under Control.
  static void StopAllMultimedia(QWidget* Control);
  // Every container under Control, without looking into containers.
  static void CollectIOContainers(QWidget* Control, std::vector<TZynCommonLIIOContainer*>& Containers);

  void SetMasterSlide(ILessonMasterSlide_ptr MasterSlide);
  // The lesson's master slide model, from the pool or made and added there; nullptr without one.
  TZynVRLLessonMasterSlide* GetMasterSlideModel();

  // ---- undo history (slides of an editable editor only)
  // Records a step of Kind (TZynCommonHistoryAction's kinds): 1 needs the container, 2 the item,
  // 3 and 4 both (the item may come from the container).
  void RecordHistory(TZynCommonLIIOContainer* Container, TZynVRLLessonItemPtr Item, int Kind);
  bool CanUndo() const;
  bool CanRedo() const;
  void Undo();
  void Redo();
  // Keeps the first Count steps (a negative count is 0).
  void CutHistory(int Count);
  // The step at the history index; nullptr when the index is outside the history.
  TZynCommonHistoryAction* CurrentHistoryAction() const;
  int HistoryIndex() const { return HistoryIndex_; }
  int HistoryCount() const { return static_cast<int>(History_.size()); }
  TZynCommonHistoryAction* HistoryAction(int Index) const;

  // ---- editing
  // Starts (On) drawing a new container of Kind (1 text, 2 media object) on a slide, or cancels
  // the drawing. Without a designer OnInsertEnd is raised at once, not accepted.
  void SetInsertMode(bool On, std::int32_t Kind);
  // The designer's callbacks: a rectangle was drawn (or not), a move or resize ended.
  void GetRectEnded(const QRect& Rect, bool Accepted);
  void DesignActionEnded();
  // Records the change, then ApplyIOObject; false without a container.
  bool SetContainerIOObject(TZynCommonLIIOContainer* Container, IInfoObject_ptr Object);
  // Shows Object (none: empty) in the container and gives it to the item's placed object; false
  // only without a container.
  bool ApplyIOObject(TZynCommonLIIOContainer* Container, IInfoObject_ptr Object);
  // A container for the item, prepared, selected and designed; nullptr for none.
  TZynCommonLIIOContainer* AddContainerForItem(const TZynVRLLessonItemPtr& Item);
  // The same, the container showing Object rather than what the server answers for the placed
  // object (a new object is kept on the server only from the save on).
  TZynCommonLIIOContainer* AddContainerForItem(const TZynVRLLessonItemPtr& Item, IInfoObject_ptr Object);
  // The selected container's bounds become its item's design rectangle.
  void StoreSelectedBounds();
  // A new default text in the selected container, all of it selected.
  void InsertTextObject();
  // Empties the selected container.
  void DeleteIOObject();
  void DeleteSelectedContainer();
  void InsertIOObjectClicked() { DoInsertIOObject(); }
  void InsertHyperlinkClicked() { DoInsertHyperlink(); }
  // The container's selected text becomes a link to Target showing Text (the selected text when
  // empty); false without a selection.
  bool AddHyperlink(TZynCommonLIIOContainer* Container, const QString& Target, const QString& Text);
  // Text at the caret with Links (positions within Text) moved to where it lands.
  void InsertTextWithLinks(TZynCommonLIIOContainer* Container, const QString& Text, const TTextHyperLinks& Links);
  // Asks for a formula (FormulaPrompt) and puts its picture at the caret; false without a rich
  // edit or without a formula.
  bool InsertFormula(TZynCommonLIIOContainer* Container);
  void UpdatePopupItems();
  TZynLCLIEditorPM* PopupMenu() const;
  // Asks the user for a formula as a line of text; false when cancelled. Tests replace it.
  using TFormulaPrompt = std::function<bool(QWidget* Parent, QString& Formula)>;
  static TFormulaPrompt& FormulaPrompt();

  void SetOnInsertIOObject(std::function<void(TZynLCLIEditor*)> Handler) { OnInsertIOObject = std::move(Handler); }
  void SetOnInsertHyperlink(std::function<void(TZynLCLIEditor*)> Handler) { OnInsertHyperlink = std::move(Handler); }
  void SetOnSelectionChange(std::function<void(TZynLCLIEditor*)> Handler) { OnSelectionChange = std::move(Handler); }
  void SetOnAddAnswerVariant(std::function<void()> Handler);
  void SetOnDeleteAnswerVariant(std::function<void()> Handler);
  void SetOnInsertEText(std::function<void()> Handler);

  TZynLCLICommonLoader* Loader() const { return Loader_.get(); }
  // The loader as a test loader; nullptr for slides.
  TZynLCLTCommonLoader* TestLoader() const;
  TfrmZynLCLIIOContainerControl* Palette() const;
  // Made on first use: an editor whose toolbars never show does not pay for them.
  TZynFrameRichEditToolBars* ToolBars();
  TZynLCCDesigner* Designer() const { return Designer_.get(); }
  QWidget* HostPanel() const { return HostPanel_; }
  bool Loading() const { return Loading_; }
  bool Reloading() const { return Reloading_; }

  std::uint8_t Mode = 0;
  bool ConstructorFlag = true;
  std::int32_t InsertKind = 0;

  std::function<void(TZynLCLIEditor*)> OnInsertIOObject;
  std::function<void(TZynLCLIEditor*)> OnInsertHyperlink;
  std::function<void(TZynLCLIEditor*)> OnSelectionChange;
  std::function<void(TZynLCLIEditor*, IBaseObject_ptr Object)> OnHyperlinkObjectClick;
  std::function<void(const QString& LinkText)> OnHyperlinkTextClick;
  std::function<void(TZynLCLIEditor*, bool Accepted, std::int32_t Kind)> OnInsertEnd;
  std::function<void(TZynLCLIEditor*)> OnHistoryChange;
  // Handed to every frame position; no Flash player here raises it.
  std::function<void(const QString& Command, const QString& Args)> OnFlashFSCommand;

 protected:
  virtual void LoadContainersContent();
  virtual void ApplyEditMode();
  virtual void RescaleContainers();
  virtual void MarkAllItemsChanged();
  virtual void CreateRichEditToolBars();
  virtual void UpdateContainerControl();
  virtual std::unique_ptr<TZynLCLICommonLoader> CreateLoader(bool& IsSlide);
  virtual void Realign();
  virtual void PositionContainerControl(TZynCommonLIIOContainer* Container);
  virtual void FitToHost();
  virtual void ReloadItem();
  virtual void LoadItem();
  virtual void EditModeChanged();
  virtual void SelectionChanged();
  virtual void DoInsertIOObject();
  virtual void DoInsertHyperlink();
  virtual void DoSelectionChange();
  virtual void ContainerSelectedChanged(TZynCommonLIIOContainer* Container);
  virtual void CenterContent() {}
  virtual void UpdateScale();

  void PrepareContainer(TZynCommonLIIOContainer* Container);
  void HookRichEdit(TRichEditTal* RichEdit);
  void ClearContent();
  void CreateDesigner();
  void UpdateToolBarsEnabled();
  void UpdateContainerPalette();
  void UpdatePaletteEnabled();
  void CreateContainerControl();
  // The link click, handled after the rich edit's own processing.
  void HyperlinkClicked(TRichEditTal* RichEdit, int Index);
  void HyperlinkClickMessage(QPointer<TRichEditTal> RichEdit, int Index);
  void DoHyperlinkObjectClick(IBaseObject_ptr Object);
  void DoHyperlinkTextClick(const QString& LinkText);
  void InsertContainerAt(const QRect& Rect);
  TZynCommonLIIOContainer* PlaceItemContainer(const TZynVRLLessonItemPtr& Item, bool GivenObject, IInfoObject_ptr Object);
  void HistoryActionApplied(TZynCommonHistoryAction* Action);
  void CreatePopupMenu();
  // The context menu of a frame position or its rich edit.
  void FramePopupRequested(const QPoint& Pos);

  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;

 private:
  QWidget* HostPanel_;
  std::unique_ptr<TZynLCLICommonLoader> Loader_;
  ILessonItem_var Item_;
  std::int32_t ItemKey_ = 0;
  std::int32_t NextKey_ = 0;
  bool Editable_ = false;
  QPointer<TZynCommonLIIOContainer> Selected_;
  std::unique_ptr<TZynLCCDesigner> Designer_;
  bool ToolBarsVisible_ = false;
  std::uint8_t AnswerVariantMask_ = 0;
  std::function<void()> OnAddAnswerVariant_;
  std::function<void()> OnDeleteAnswerVariant_;
  std::function<void()> OnInsertEText_;
  ILessonMasterSlide_var MasterSlide_;
  std::shared_ptr<TZynVRLLessonMasterSlide> MasterSlideModel_;
  bool MasterSlideUse_ = false;
  ILessonItem_var PendingItem_;
  std::int32_t PendingKey_ = 0;
  bool Pending_ = false;
  bool Reloading_ = false;
  bool Loading_ = false;
  bool Destroying_ = false;
  QPointer<TfrmZynLCLIIOContainerControl> Palette_;
  QPointer<TZynFrameRichEditToolBars> ToolBars_;
  QPointer<TZynLCLIEditorPM> PopupMenu_;
  std::vector<std::unique_ptr<TZynCommonHistoryAction>> History_;
  int HistoryIndex_ = -1;
};

// Makes an editor (or a descendant) in its host panel with both phases run.
template <class T, class... Args>
T* MakeEditor(QWidget* HostPanel, const TZynSkinData* Skin, Args&&... args) {
  auto* editor = new T(HostPanel, Skin, std::forward<Args>(args)...);
  editor->AfterConstruction();
  return editor;
}
