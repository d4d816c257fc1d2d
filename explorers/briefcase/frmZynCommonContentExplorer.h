#pragma once

#include "ZynBCTreeView.h"
#include "ZynDSThemeExplorerGrid.h"

#include "TalTextPageControl.h"
#include "frmZynARMLeftShadowPanel.h"

#include <Varnel.hh>

#include <QFrame>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QStackedWidget;
class TActionLinkedList;
class TCommonDSRow;
class TCommonExplorerData;
class TRTZMMPictureButton;

// The panel that holds the folder tree: a caption strip CaptionHeight high over the tree.
class TZynTreeContainerPanel : public QFrame {
  Q_OBJECT
 public:
  explicit TZynTreeContainerPanel(QWidget* Parent);
  static constexpr int CaptionHeight = 21;
  void SetCaption(const QString& Value);
  QString Caption() const;
  // Lays Control over the area below the caption strip.
  void SetContent(QWidget* Control);
  // The scroll bars' home until the tree takes them.
  QWidget* Area() const { return area_; }

 protected:
  void resizeEvent(QResizeEvent* Event) override;

 private:
  QLabel* caption_;
  QWidget* area_;
};

// The content pane: white; AfterPaint draws over what the pane painted.
class TZynContentViewerPanel : public QFrame {
  Q_OBJECT
 public:
  explicit TZynContentViewerPanel(QWidget* Parent);
  std::function<void(QPainter&)> AfterPaint;

 protected:
  void paintEvent(QPaintEvent* Event) override;
};

// The base window of the content explorers: the teacher's briefcase folders in a tree on the
// left, the selected folder's content under a command bar on the first page of a page control
// on the right. Every step of building, laying out, loading and tearing down is an overridable
// operation; only descendants are made (through MakeForm). The seven folder commands (cut,
// copy, paste, delete, rename, new folder, new document) are tests (Can...) and steps (Do...)
// that descendants may refine; the actions' shortcuts act within the explorer only.
class TfrmZynCommonContentExplorer : public TfrmZynARMLeftShadowPanel {
  Q_OBJECT
 public:
  explicit TfrmZynCommonContentExplorer(QWidget* Owner = nullptr);
  ~TfrmZynCommonContentExplorer() override;

  // Request 1 (the main window's refresh) runs LoadContent the first time; every other
  // request goes to the inherited handler.
  void ExecuteCommand(TZynCommandRequest& Request, bool& Handled) override;

  // The theme source's selected folder; none without a source.
  bool GetCurrentFolder(ITheme_var& Folder) const;
  // The server object of the folder grid's current row; none when it has no object.
  bool GetSelectedObject(IBaseObject_var& Object) const;

  TBriefCaseTree* Tree() const { return tree_; }
  TThemeSource* ThemeSource() const { return themeSource_.get(); }
  TZynDSThemeExplorerGrid* FolderGrid() const { return folderGrid_; }
  TActionLinkedList* ActionLinks() const { return actionLinks_.get(); }
  TTalTextPageControl* PageControl() const { return pageControl_; }
  TTalTextPage* CaptionPage() const { return captionPage_; }
  QFrame* WhitePanel() const { return whitePanel_; }
  QFrame* ToolbarPanel() const { return toolbarPanel_; }
  bool Loading() const { return loading_; }
  bool Loaded() const { return loaded_; }
  bool NoFolders() const { return noFolders_; }

  // Texts of the window.
  static const QString CaptionFormat;  // "Папка: " and %s between straight double quotes
  static const QString NoFoldersText;
  static constexpr std::uint32_t NoFoldersFrameColor = 0x9E632A;  // RGB(42,99,158) as 0xBBGGRR

  // Components of the form.
  TZynTreeContainerPanel* pnlTreeConteiner;
  QPointer<QScrollBar> VSBarTreeView;
  QPointer<QScrollBar> HSBarTreeView;
  QStackedWidget* pcPrimary;
  QWidget* tsContentMain;
  QFrame* shpToolBar;
  TZynContentViewerPanel* pnlContentViewer;
  QFrame* pnlToolBar;
  TRTZMMPictureButton* btnCut;
  TRTZMMPictureButton* btnCopy;
  TRTZMMPictureButton* btnPaste;
  TRTZMMPictureButton* btnDelete;
  TRTZMMPictureButton* btnCreateTheme;
  TRTZMMPictureButton* btnRename;
  TRTZMMPictureButton* btnAddDocument;
  QObject* alContentViewer;
  QAction* acCut;
  QAction* acCopy;
  QAction* acPaste;
  QAction* acDelete;
  QAction* acAddTheme;
  QAction* acAddDocument;
  QAction* acRename;
  QMenu* pmnuBActions;
  QAction* pmiDelete;
  QAction* pmiRename;
  QAction* pmiCreateTheme;
  QAction* pmiCut;
  QAction* pmiCopy;
  QAction* pmiPaste;

  // The actions' execute handlers (also the toolbar buttons' clicks): the step when the test
  // holds.
  void acCutExecute();
  void acCopyExecute();
  void acPasteExecute();
  void acDeleteExecute();
  void acAddThemeExecute();
  void acAddDocumentExecute();
  void acRenameExecute();
  void btnAddDocumentMMMouseClick();

  // Called after a row of the content view was renamed (descendants set it).
  std::function<void(IBaseObject_ptr Object, TCommonExplorerData* Data)> OnObjectRenamed;

 protected:
  void AfterConstruction() override;
  void FormCreate() override;
  void LeftPanelResize() override;
  void ControlPageResize() override;
  void resizeEvent(QResizeEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

  // The overridable steps, in the order of the design.
  virtual TCommonExplorerData* GetSelectedData() { return nullptr; }
  virtual void CreateTree();
  virtual QWidget* CreateContentList() { return nullptr; }
  virtual void CreateContentView();
  virtual void CreateThemeSource();
  virtual void EnsureThemeSource();
  virtual void LinkActionControls();
  virtual void ArrangeToolbarButtons();
  virtual void CreatePageControl();
  virtual void CreateCaptionPage();
  virtual void SetupPopupMenu();
  virtual void TreeCreated() {}
  virtual void AssignTreeEvents();
  virtual void DetachEvents();
  virtual void FreeTree();
  virtual void FreeContentView();
  virtual void FreeThemeSource();
  virtual void UpdateCommandStates();
  virtual void LoadToolbarGlyphs();
  virtual void RefreshCaption();
  virtual void UpdateFolderCaption();
  virtual void UpdateEmptyState();
  // The folder commands (each runs from its action only while its test holds).
  virtual void DoAddFolder();
  virtual void DoDelete();
  virtual void DeleteObject();
  virtual void DeleteFolder();
  virtual void DoRename();
  virtual void RenameObject();
  virtual void RenameFolder();
  virtual void DoCopy();
  virtual void DoCut();
  virtual void DoPaste();
  virtual void DoAddDocument();
  virtual void OpenInfoObject(IBaseObject_ptr /*Object*/) {}
  // Closes an open popup menu; descendants then open the object.
  virtual void ActivateObject(IBaseObject_ptr Object);
  virtual void OpenArticle(IBaseObject_ptr /*Object*/) {}
  virtual void SelectedObjectChanged(IBaseObject_ptr /*Object*/) {}
  virtual void RefreshView();
  virtual void LoadContent();
  virtual void BeforeDeleteFolder(ITheme_ptr /*Folder*/) {}
  virtual QString GetTreeCaption() { return QString(); }
  virtual QString GetDefaultCaption() { return QString(); }
  virtual bool GetUpdateSearchIndex() { return false; }
  virtual bool CanDeleteListObject() { return false; }
  virtual bool CanRenameListObject() { return false; }
  // The selected node's folder exists and is not read-only for the user.
  virtual bool CanChangeFolder();
  virtual bool CanDelete();
  virtual bool CanRename();
  virtual bool CanAddFolder() { return true; }
  virtual bool CanAddDocument();
  virtual bool CanCopy();
  virtual bool CanCut() { return CanDelete(); }
  virtual bool CanPaste();
  virtual QWidget* GetTreeContainer();
  virtual bool GetNodeTheme(QTreeWidgetItem* Node, ITheme_var& Theme);
  virtual IBaseObject_ptr GetListItemObject() { return IBaseObject::_nil(); }
  virtual void ContentMainResize() {}
  virtual void TreeChange();
  virtual void FolderRenamed();
  virtual void TreeMouseDown();
  virtual void ListMouseDown() {}
  // The end of construction: the caption page's white panel with its toolbar and the content
  // pane (descendants add their steps after it).
  virtual void EndConstruction();
  // The descendants' constructor steps (after the explorer's own, before EndConstruction).
  virtual void ConstructDescendant() {}

  // Destruction in its order: DetachEvents, FreeContentView, FreeTree, FreeThemeSource, the
  // action links. Runs once; the base destructor runs it, and a descendant whose overrides of
  // those steps must take part runs it from its own destructor.
  void Teardown();

  // A tree with a selected node has the keyboard focus: the commands act on the folder.
  bool TreeFocused() const;
  // The explorer data of the folder grid's current row; nil without one.
  TCommonExplorerData* CurrentRowData() const;

  // The row-selected callback of the folder grid and of the descendants' explorer grids.
  void RowSelected(TCommonDSRow* Row);
  // Whether the folder bound to Node may be changed (the tree's in-place editing check).
  bool CanChangeFolderOf(QTreeWidgetItem* Node);
  bool FormDestroying() const { return formDestroying_; }

  QPointer<TBriefCaseTree> tree_;
  std::unique_ptr<TThemeSource> themeSource_;
  QPointer<TZynDSThemeExplorerGrid> folderGrid_;
  std::unique_ptr<TActionLinkedList> actionLinks_;
  bool loading_ = false;
  bool loaded_ = false;
  bool noFolders_ = false;
  QPointer<QFrame> whitePanel_;
  QPointer<QFrame> toolbarPanel_;
  QPointer<TTalTextPageControl> pageControl_;
  QPointer<TTalTextPage> captionPage_;

 private:
  void PaintContentFrame(QPainter& Painter);
  void PlaceTreeContainer();
  bool formDestroying_ = false;
  bool tornDown_ = false;
};
