#pragma once

#include "frmZynCommonLForm.h"

#include "ZynLCUtils.h"

#include <Varnel.hh>

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QAbstractButton;
class QAction;
class QComboBox;
class QContextMenuEvent;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QResizeEvent;
class QScrollBar;
class QToolButton;
class TCommonExpPanel;
class TZynCommandRequest;
class TZynCustomNavigatorOfLesson;
class TZynImage;
class TZynLCExpandedPanel;
class TZynLCLIEditor;
class TZynLCPanel;
class TZynLessonItemsRequest;
class TZynLSTypeBrowser;
class TZynObjectRequest;
class TZynPictureButton;
class TZynShape;
class TZynStringRequest;
class TZynVRLLessonItemType;

// Sizes and colours of the constructor window that its layout and painting share.
namespace ZynLC {
// The navigator band's colour (also of the navigator and its panel), 0xBBGGRR.
inline constexpr std::uint32_t BandColor = 14803425;
// The outline and the editor frame.
inline constexpr std::uint32_t LineColor = 9803157;
// The rounded corners of the outline and the frame.
inline constexpr std::uint32_t CornerColor = 12698049;
// The painted band: its height along the top and its width down the left edge.
inline constexpr int BandHeight = 114;
inline constexpr int BandWidth = 34;
// The window's save section (GetSaveSectionID).
inline constexpr std::int32_t SaveSection = -3;
}  // namespace ZynLC

// The lesson constructor window: the navigator across the top, the item editor in the middle,
// the button column right of the editor and the collapsible side panels down the left, all on
// the painted work panel. In this program it is made only as the base of the read-only slide
// pickers, which switch editing off.
//
// Construction (MakeForm): the constructor builds the form's controls; AfterConstruction runs
// FormCreate (CreateMainPanel) within the base's step, then the common lesson window's
// (CreateNavigator), then this window's: pool, slide type browser, editor, side panels, the
// work panel's resize hook, the button pictures and the first layout.
class TfrmZynCommonLC : public TfrmZynCommonLForm {
  Q_OBJECT
 public:
  explicit TfrmZynCommonLC(QWidget* Owner = nullptr);
  // Saves as SaveChanges does, unless the user gave the edits up; a failure that leaves edits
  // unsaved is shown, never thrown.
  ~TfrmZynCommonLC() override;

  // ---- the overridable operations introduced here, in their fixed order
  // The layout of the work panel's controls.
  virtual void pnlLessonConstructorResize();
  virtual void cbTestTypeViewClick();
  virtual void CreateMainPanel();
  virtual void CreateSidePanels();
  virtual std::int32_t GetSaveSectionID();
  virtual void UpdateComment();
  virtual void CreateSlideTypeBrowser();
  virtual void CreateEditor();
  virtual void LoadItemIntoEditor(ILessonItem_ptr Object, std::int32_t Key);
  virtual void UpdateTestViewPanel();
  virtual bool CanEditLesson();
  virtual bool CanEditComment();
  // Saves first (SaveBeforeClosing): false while edits that did not reach the server are kept.
  virtual bool CanCloseLesson();
  virtual void SetSlideListBusy(bool Busy);
  // Saves, then leaves the lesson (and asks the main window to close it when SendCommand);
  // false, the lesson kept open, when the save failed and the user keeps his edits.
  virtual bool CloseLesson(bool SendCommand);
  virtual std::int32_t AskHyperlinkSourceKind();
  virtual void InsertHyperlink();
  virtual void ToggleInsertMode(QAbstractButton* Button);
  virtual void ResetInsertButtons();
  virtual void SaveAsPattern();
  virtual void ApplyOtherPattern();
  virtual void PatternDblClick(QObject* Sender, ILessonSlidePattern_ptr Pattern);
  virtual bool IsLessonEmpty();
  virtual void ShowEditingControls(bool Show);
  virtual void ShowEmptyLessonHint(bool Show);
  virtual void UpdateEmptyState();
  virtual void Undo();
  virtual void Redo();
  virtual void HistoryChanged();
  virtual void UpdateUndoButtons();
  virtual void InsertIOObjectFromBase();
  virtual void CopySlidesFromLesson();
  virtual void InsertStringObject();
  virtual std::unique_ptr<TZynLessonItemsRequest> CreateLessonItemsRequest();
  virtual void ExecuteLinkRequest(TZynCommandRequest& Request);
  virtual std::unique_ptr<TZynObjectRequest> CreateObjectRequest();
  virtual std::unique_ptr<TZynStringRequest> CreateStringRequest();
  virtual void ApplyTestViewType();
  virtual bool HasTestViewOptions();
  virtual void OpenNavigatorItem(QObject* Sender, int OldIndex, int NewIndex);
  virtual void SetLeftControlsEnabled(bool Enabled);
  virtual void PrintSlides();

  // ---- overrides of the common lesson window
  void CreateNavigator() override;
  void ReloadLesson() override;
  TZynLCLIEditor* GetEditor() override;
  // Throws when the lesson is gone from the server while edits wait (see HasUnsavedChanges).
  void SaveChanges() override;
  // Something typed or changed waits to be stored: an entry's comment or picture a failed save
  // left, the shown item's changes or a comment that differs. True when the server cannot tell.
  bool HasUnsavedChanges();
  // The navigator index of the item the editor shows (its edits are there); else the current one.
  int EditedItemIndex() const;
  void UpdateCaption() override;
  void UpdateVariantState() override;
  void SaveLessonItem(int Index) override;
  // A new master slide (type 27) for the user's own lesson; none for maker-supplied content.
  void CreateMasterSlideObject(ILessonMasterSlide_var& MasterSlide) override;
  bool ShowsMasterSlide() override;
  void UpdateEditMode() override;
  void UpdateButtons() override;
  // ---- of the workstation form base
  void SectionChanged(std::int32_t Section, std::int32_t Param) override;

  // ---- side panels and layout handlers
  // Expands or collapses Panel (nil: nothing) and repaints its parent at once.
  void CollapseSidePanel(TCommonExpPanel* Panel, bool Expanded);
  void pnlLIDesignerResize();
  void pnlForButtonsResize();
  void pnlLeftControlsResize();

  // ---- editing and saving handlers
  void TypeBrowserClick(QAbstractButton* Sender);
  void AddItemOfType(const TZynVRLLessonItemType& ItemType);
  void InsertLessonItem(ILessonItem_ptr Item, bool MarkChanged);
  void NavigatorBeforePaste(TZynCustomNavigatorOfLesson* Sender, ILessonItem_ptr Object, bool Differs,
                            int SourceIndex);
  void NavigatorBeforeDelete(TZynCustomNavigatorOfLesson* Sender, int Index, bool& Allow);
  void lblCloseClick();
  // The view types of the test shown into ViewTypes and the combo.
  void FillTestViewTypes();
  // The index of the first entry of ViewTypes with Value; else 0, or -1 when ViewTypes is empty.
  int IndexOfViewType(std::int32_t Value) const;
  // The value of the entry chosen in the combo; 0 when none valid is chosen.
  std::int32_t GetSelectedViewType() const;
  // The lesson items of the navigator's current variant, its leading master slide not counted.
  int LessonItemCount() const;

  // ---- command handlers (their work is in the commands' operations above)
  void lblOtherPatternClick();
  void btnSaveAsPatternMMMouseClick();
  void btnInserNewTextObjectMMMouseClick(QAbstractButton* Sender);
  void acLCEditorUndoExecute();
  void acLCEditorRedoExecute();
  void btnLCEditorUndoMMMouseClick();
  void btnLCEditorRedoMMMouseClick();
  // The link dialogs' two kinds: a web address, and a file uploaded into a new file object.
  void InsertWebLink();
  void InsertFileLink();
  // Address: the GUID of a new file object (type 90) named Description that holds the file at
  // Path, uploaded as "<new GUID><extension>"; empty when the file does not exist, no GUID can be
  // made or the object is no file object. A failed upload deletes the file object and throws.
  void CreateFileObjectForLink(const QString& Path, const QString& Description, QString& Address);

  // The running workstation module's index (CurrentModuleIndex); tests replace it.
  static std::function<int()>& ModuleIndexSource();

  // ---- fields
  TZynLCPanel* WorkPanel = nullptr;
  TZynLCLIEditor* ItemEditor = nullptr;
  bool EmptyForced = false;
  TZynLCExpandedPanel* SlidesPanel = nullptr;
  TZynLCExpandedPanel* TestsPanel = nullptr;
  TZynLCExpandedPanel* CommentPanel = nullptr;
  TZynLCExpandedPanel* MenuPanel = nullptr;
  std::unique_ptr<TZynLSTypeBrowser> SlideTypeBrowser;
  std::int32_t SaveSectionID = 0;
  TTypesView ViewTypes;
  std::int32_t CloseCommandNumber = 0;
  // The shadow plank along the left controls panel.
  TZynImage* imgShadowPlank = nullptr;
  TZynShape* shpShadowLine1 = nullptr;
  TZynShape* shpShadowLine2 = nullptr;

  // ---- the form's controls
  QWidget* pnlLeftControls = nullptr;
  QLabel* lblClose = nullptr;
  QGroupBox* grpbxSlides = nullptr;
  QWidget* scrlbxSlides = nullptr;
  QLabel* lblOtherPattern = nullptr;
  QGroupBox* grpbxLIComment = nullptr;
  QPlainTextEdit* memLIComment = nullptr;
  QWidget* pnlLNavigator = nullptr;
  QScrollBar* scrlbrLNavigator = nullptr;
  QWidget* pnlLIDesigner = nullptr;
  QWidget* pnlTestTypeView = nullptr;
  QLabel* lblTestTypeView = nullptr;
  QComboBox* cbTestTypeView = nullptr;
  QLabel* lblLessonName = nullptr;
  // Push buttons: checkable tool buttons.
  QToolButton* btnSaveAsPattern = nullptr;
  QToolButton* btnInserNewTextObject = nullptr;
  QToolButton* btnInserNewIOObject = nullptr;
  QToolButton* btnLCEditorUndo = nullptr;
  QToolButton* btnLCEditorRedo = nullptr;
  TZynPictureButton* btnShowLessonOnFullScreen = nullptr;
  TZynPictureButton* btnBackToBriefcase = nullptr;
  QWidget* pnlForButtons = nullptr;
  TZynPictureButton* btnPrint = nullptr;
  TZynShape* shpLCSlideEditor = nullptr;
  QMenu* bsSkinPopupMenu1 = nullptr;
  QAction* acLCEditorUndo = nullptr;
  QAction* acLCEditorRedo = nullptr;

 protected:
  void AfterConstruction() override;
  // CreateMainPanel, the save section, the shadow plank, the print button's click.
  void FormCreate() override;
  // The closing handling of the constructor; the save ran before (SaveBeforeClosing).
  void FormClose() override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  // The window's popup menu (undo, redo) while the editor is editable.
  void contextMenuEvent(QContextMenuEvent* Event) override;
  // The work panel fills the client area beside pnlLeftControls while that is shown.
  void resizeEvent(QResizeEvent* Event) override;

 private:
  // Loads the eight button pictures by name.
  void LoadButtonPictures();
  void AlignWorkPanel();
  // The navigator along the top of pnlLNavigator, the scroll bar along its bottom.
  void AlignNavigatorPanel();
};
