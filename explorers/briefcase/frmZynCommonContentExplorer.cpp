#include "frmZynCommonContentExplorer.h"

#include "ZynBCTreeView.h"
#include "ZynDSThemeExplorerGrid.h"
#include "dmBriefCaseData.h"

#include "ActionLinkedList.h"
#include "RTZMMPictureButton.h"
#include "TalTextPageControl.h"
#include "ZynARMControls.h"
#include "ZynCaptions.h"
#include "ZynCommandRequest.h"
#include "grid/CommonDSRow.h"
#include "objects/ZynActiveUserUtils.h"

#include <QAction>
#include <QKeySequence>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStackedWidget>

#include <utility>
#include <vector>

const QString TfrmZynCommonContentExplorer::CaptionFormat = QStringLiteral("Папка: \"%s\"");
const QString TfrmZynCommonContentExplorer::NoFoldersText = QStringLiteral("Отсутствуют папки с данными.");

namespace {

constexpr int TreePanelMargin = 15;
constexpr int TreePanelRightGap = 30;
constexpr int TreePanelShadow = 7;

QColor Bgr(std::uint32_t Value) { return QColor(Value & 0xFF, (Value >> 8) & 0xFF, (Value >> 16) & 0xFF); }

void SetWhite(QWidget* Widget) {
  Widget->setAutoFillBackground(true);
  QPalette palette = Widget->palette();
  palette.setColor(QPalette::Window, Qt::white);
  Widget->setPalette(palette);
}

// Keeps children at fixed distances from the sides of their parent they are anchored to.
class TAnchors : public QObject {
 public:
  explicit TAnchors(QWidget* Parent) : QObject(Parent), parent_(Parent) { Parent->installEventFilter(this); }

  static void Anchor(QWidget* Child, bool Left, bool Top, bool Right, bool Bottom) {
    QWidget* parent = Child->parentWidget();
    if (!parent) return;
    TAnchors* anchors = nullptr;
    for (QObject* child : parent->children()) {
      if ((anchors = dynamic_cast<TAnchors*>(child))) break;
    }
    if (!anchors) anchors = new TAnchors(parent);
    const QRect box = Child->geometry();
    const TEntry entry{Left, Top, Right, Bottom, box.left(), box.top(), parent->width() - box.right() - 1,
                       parent->height() - box.bottom() - 1, box.width(), box.height()};
    for (auto& [child, held] : anchors->entries_) {
      if (child == Child) {
        held = entry;
        return;
      }
    }
    anchors->entries_.emplace_back(Child, entry);
  }

  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == parent_ && Event->type() == QEvent::Resize) {
      for (auto& [child, e] : entries_) {
        if (!child) continue;
        const int w = parent_->width(), h = parent_->height();
        int left = e.left, top = e.top, width = e.width, height = e.height;
        if (e.r) {
          if (e.l)
            width = w - e.left - e.right;
          else
            left = w - e.right - e.width;
        }
        if (e.b) {
          if (e.t)
            height = h - e.top - e.bottom;
          else
            top = h - e.bottom - e.height;
        }
        child->setGeometry(left, top, std::max(0, width), std::max(0, height));
      }
    }
    return false;
  }

 private:
  struct TEntry {
    bool l, t, r, b;
    int left, top, right, bottom, width, height;
  };
  QWidget* parent_;
  std::vector<std::pair<QPointer<QWidget>, TEntry>> entries_;
};

// Runs Action once, the first time Watched is shown.
class TOneShotShow : public QObject {
 public:
  TOneShotShow(QWidget* Watched, std::function<void()> Action) : QObject(Watched), action_(std::move(Action)) {
    Watched->installEventFilter(this);
  }
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Show) {
      Watched->removeEventFilter(this);
      auto action = std::move(action_);
      deleteLater();
      if (action) action();
    }
    return false;
  }

 private:
  std::function<void()> action_;
};

// A panel framed by a shape of its own that fills it.
class TFramedPanel : public QFrame {
 public:
  TFramedPanel(QWidget* Parent, const QColor& Pen) : QFrame(Parent), shape_(new QFrame(this)) {
    SetWhite(this);
    shape_->setObjectName(QStringLiteral("shpFrame"));
    shape_->setStyleSheet(QStringLiteral("QFrame#shpFrame { border: 1px solid %1; background: transparent; }")
                              .arg(Pen.name()));
    shape_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void resizeEvent(QResizeEvent* Event) override {
    QFrame::resizeEvent(Event);
    shape_->setGeometry(rect());
    shape_->lower();
  }

 private:
  QFrame* shape_;
};

}  // namespace

// Panels --------------------------------------------------------------------------------------

TZynTreeContainerPanel::TZynTreeContainerPanel(QWidget* Parent)
    : QFrame(Parent), caption_(new QLabel(this)), area_(new QWidget(this)) {
  SetWhite(this);
  caption_->setObjectName(QStringLiteral("caption"));
  caption_->setIndent(6);
  caption_->setStyleSheet(QStringLiteral("QLabel { background: rgb(236, 236, 236); color: rgb(70, 70, 70); }"));
  area_->setObjectName(QStringLiteral("area"));
}

void TZynTreeContainerPanel::SetCaption(const QString& Value) { caption_->setText(Value); }

QString TZynTreeContainerPanel::Caption() const { return caption_->text(); }

void TZynTreeContainerPanel::SetContent(QWidget* Control) {
  if (!Control) return;
  Control->setParent(area_);
  Control->setGeometry(area_->rect());
  Control->show();
}

void TZynTreeContainerPanel::resizeEvent(QResizeEvent* Event) {
  QFrame::resizeEvent(Event);
  caption_->setGeometry(0, 0, width(), CaptionHeight);
  area_->setGeometry(0, CaptionHeight, width(), std::max(0, height() - CaptionHeight));
  for (QWidget* child : area_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!child->isWindow()) child->setGeometry(area_->rect());
  }
}

TZynContentViewerPanel::TZynContentViewerPanel(QWidget* Parent) : QFrame(Parent) { SetWhite(this); }

void TZynContentViewerPanel::paintEvent(QPaintEvent* Event) {
  QFrame::paintEvent(Event);
  if (!AfterPaint) return;
  QPainter painter(this);
  AfterPaint(painter);
}

// The explorer ----------------------------------------------------------------------------

TfrmZynCommonContentExplorer::TfrmZynCommonContentExplorer(QWidget* Owner)
    : TfrmZynARMLeftShadowPanel(Owner),
      pnlTreeConteiner(new TZynTreeContainerPanel(pnlLeft)),
      pcPrimary(new QStackedWidget(tsControlPage)),
      tsContentMain(new QWidget(pcPrimary)),
      shpToolBar(new QFrame(tsContentMain)),
      pnlContentViewer(new TZynContentViewerPanel(tsContentMain)),
      pnlToolBar(new QFrame(tsContentMain)),
      alContentViewer(new QObject(this)),
      pmnuBActions(new QMenu(this)) {
  pnlTreeConteiner->setObjectName(QStringLiteral("pnlTreeConteiner"));
  pnlTreeConteiner->setGeometry(TreePanelMargin, TreePanelMargin, 255 - TreePanelRightGap - TreePanelShadow, 400);
  VSBarTreeView = new QScrollBar(Qt::Vertical, pnlTreeConteiner->Area());
  VSBarTreeView->setObjectName(QStringLiteral("VSBarTreeView"));
  VSBarTreeView->hide();
  HSBarTreeView = new QScrollBar(Qt::Horizontal, pnlTreeConteiner->Area());
  HSBarTreeView->setObjectName(QStringLiteral("HSBarTreeView"));
  HSBarTreeView->hide();

  pcPrimary->setObjectName(QStringLiteral("pcPrimary"));
  pcPrimary->setGeometry(260, 10, 500, 400);
  tsContentMain->setObjectName(QStringLiteral("tsContentMain"));
  pcPrimary->addWidget(tsContentMain);
  shpToolBar->setObjectName(QStringLiteral("shpToolBar"));
  shpToolBar->setGeometry(0, 0, 500, 40);
  pnlToolBar->setObjectName(QStringLiteral("pnlToolBar"));
  pnlToolBar->setGeometry(0, 0, 500, 40);
  pnlContentViewer->setObjectName(QStringLiteral("pnlContentViewer"));
  pnlContentViewer->setGeometry(0, 45, 500, 355);

  const auto button = [this](const char* Name, const char* Hint) {
    auto* made = new TRTZMMPictureButton(pnlToolBar);
    made->setObjectName(QString::fromLatin1(Name));
    made->setToolTip(QString::fromUtf8(Hint));
    return made;
  };
  btnCut = button("btnCut", "Вырезать");
  btnCopy = button("btnCopy", "Копировать");
  btnPaste = button("btnPaste", "Вставить");
  btnDelete = button("btnDelete", "Удалить");
  btnCreateTheme = button("btnCreateTheme", "Создать новую папку");
  btnRename = button("btnRename", "Переименовать");
  btnAddDocument = button("btnAddDocument", "Загрузить документ");

  alContentViewer->setObjectName(QStringLiteral("alContentViewer"));
  // The pages share one main window: each explorer's shortcuts act within its own widgets.
  const auto action = [this](const char* Name, const char* Caption, const QKeySequence& Shortcut) {
    auto* made = new QAction(QString::fromUtf8(Caption), alContentViewer);
    made->setObjectName(QString::fromLatin1(Name));
    made->setToolTip(made->text());
    made->setShortcut(Shortcut);
    made->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(made);
    return made;
  };
  acCut = action("acCut", "Вырезать", QKeySequence(Qt::CTRL | Qt::Key_X));
  acCopy = action("acCopy", "Копировать", QKeySequence(Qt::CTRL | Qt::Key_C));
  acPaste = action("acPaste", "Вставить", QKeySequence(Qt::CTRL | Qt::Key_V));
  acDelete = action("acDelete", "Удалить", QKeySequence(Qt::Key_Delete));
  acAddTheme = action("acAddTheme", "Добавить папку", QKeySequence(Qt::Key_F7));
  acAddDocument = action("acAddDocument", "Новый документ", QKeySequence(Qt::CTRL | Qt::Key_D));
  acRename = action("acRename", "Переименовать", QKeySequence(Qt::Key_F2));
  // Each action runs its step only while its test holds.
  connect(acCut, &QAction::triggered, this, [this] { acCutExecute(); });
  connect(acCopy, &QAction::triggered, this, [this] { acCopyExecute(); });
  connect(acPaste, &QAction::triggered, this, [this] { acPasteExecute(); });
  connect(acDelete, &QAction::triggered, this, [this] { acDeleteExecute(); });
  connect(acAddTheme, &QAction::triggered, this, [this] { acAddThemeExecute(); });
  connect(acAddDocument, &QAction::triggered, this, [this] { acAddDocumentExecute(); });
  connect(acRename, &QAction::triggered, this, [this] { acRenameExecute(); });

  pmnuBActions->setObjectName(QStringLiteral("pmnuBActions"));
  pmiDelete = acDelete;
  pmiRename = acRename;
  pmiCreateTheme = acAddTheme;
  pmiCut = acCut;
  pmiCopy = acCopy;
  pmiPaste = acPaste;
  for (QAction* item : {pmiDelete, pmiRename, pmiCreateTheme, pmiCut, pmiCopy, pmiPaste}) pmnuBActions->addAction(item);
}

TfrmZynCommonContentExplorer::~TfrmZynCommonContentExplorer() { Teardown(); }

void TfrmZynCommonContentExplorer::Teardown() {
  if (tornDown_) return;
  tornDown_ = true;
  formDestroying_ = true;
  DetachEvents();
  FreeContentView();
  FreeTree();
  FreeThemeSource();
  actionLinks_.reset();
}

void TfrmZynCommonContentExplorer::FormCreate() {
  TfrmZynARMLeftShadowPanel::FormCreate();
  CreateTree();
  CreateContentView();
}

void TfrmZynCommonContentExplorer::AfterConstruction() {
  // Step 1: the inherited steps end with the creation handler (the tree and the content view).
  TfrmZynARMLeftShadowPanel::AfterConstruction();
  // Step 2.
  noFolders_ = false;
  pnlTreeConteiner->SetCaption(GetTreeCaption());
  // Step 3.
  CreatePageControl();
  CreateCaptionPage();
  LoadToolbarGlyphs();
  LinkActionControls();
  UpdateCommandStates();
  AssignTreeEvents();
  UpdateEmptyState();
  // Step 4: the content pane draws the empty-briefcase frame after its own painting.
  pnlContentViewer->AfterPaint = [this](QPainter& Painter) { PaintContentFrame(Painter); };
  // Step 5.
  new TOneShotShow(tsControlPage, [this] {
    if (tree_) {
      tree_->setFocus();
      if (!tree_->currentItem() && tree_->topLevelItemCount() > 0) tree_->Select(tree_->topLevelItem(0));
    }
    UpdateCommandStates();
  });
  // Step 6.
  tsContentMain->installEventFilter(this);
  pnlContentViewer->installEventFilter(this);
  // Step 7: the popup menu belongs to the workstation's main window; a menu shown by this
  // window does so already through its parent.
  ConstructDescendant();
  EndConstruction();
}

void TfrmZynCommonContentExplorer::EndConstruction() {
  auto* white = new TFramedPanel(nullptr, QColor(180, 180, 180));
  white->setObjectName(QStringLiteral("WhitePanel"));
  whitePanel_ = white;
  if (captionPage_)
    captionPage_->SetControl(white);
  else
    white->setParent(tsControlPage);
  toolbarPanel_ = new QFrame(white);
  toolbarPanel_->setObjectName(QStringLiteral("ToolbarPanel"));
  SetWhite(toolbarPanel_);
  toolbarPanel_->setGeometry(1, 1, std::max(0, white->width() - 2), 39);
  TAnchors::Anchor(toolbarPanel_, true, true, true, false);
  ArrangeToolbarButtons();
  pnlContentViewer->setParent(white);
  pnlContentViewer->setGeometry(5, toolbarPanel_->height() + 5, std::max(0, white->width() - 10),
                                std::max(0, white->height() - toolbarPanel_->height() - 10));
  TAnchors::Anchor(pnlContentViewer, true, true, true, true);
  pnlContentViewer->show();
  shpToolBar->hide();
  pcPrimary->hide();
  SetupPopupMenu();
}

bool TfrmZynCommonContentExplorer::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::Resize) {
    if (Watched == tsContentMain) ContentMainResize();
    if (Watched == pnlContentViewer) PlaceNoteOverlay(pnlContentViewer, -1, -1);
  }
  return TfrmZynARMLeftShadowPanel::eventFilter(Watched, Event);
}

void TfrmZynCommonContentExplorer::CreateTree() {
  if (tree_) return;
  auto* tree = new TBriefCaseTree(GetTreeContainer());
  tree_ = tree;
  tree->setObjectName(QStringLiteral("BriefCaseTree"));
  TreeCreated();
  pnlTreeConteiner->SetContent(tree);
  tree->SetImages(&BriefCaseData().ilThemeIcons);
  if (VSBarTreeView) tree->setVerticalScrollBar(VSBarTreeView);
  if (HSBarTreeView) tree->setHorizontalScrollBar(HSBarTreeView);
  tree->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tree, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& At) { pmnuBActions->popup(tree_->viewport()->mapToGlobal(At)); });
  tree->OnClick = [this] {
    UpdateCommandStates();
    UpdateFolderCaption();
  };
}

QWidget* TfrmZynCommonContentExplorer::GetTreeContainer() { return pnlTreeConteiner->Area(); }

void TfrmZynCommonContentExplorer::CreateContentView() {
  if (CreateContentList()) return;
  auto grid = MakeGrid<TZynDSThemeExplorerGrid>(pnlContentViewer);
  folderGrid_ = grid.release();
  folderGrid_->setObjectName(QStringLiteral("FolderGrid"));
  folderGrid_->SetBounds(0, 0, pnlContentViewer->width(), 300);
  TAnchors::Anchor(folderGrid_, true, true, true, true);
  folderGrid_->setGeometry(pnlContentViewer->rect());
  folderGrid_->SetShowPreviews(false);
  folderGrid_->SetAddToFolderText(QString());
  folderGrid_->TopMargin = 2;
  folderGrid_->Color = 0xFFFFFF;
  folderGrid_->OnRowChanged = [this](TCommonDSRow* Row) { RowSelected(Row); };
  folderGrid_->OnEnter = [this] { UpdateCommandStates(); };
  folderGrid_->OnExit = [this] { UpdateCommandStates(); };
  if (tree_) tree_->FolderGrid = folderGrid_;
}

void TfrmZynCommonContentExplorer::RowSelected(TCommonDSRow* Row) {
  if (folderGrid_ && Row && Row->Grid == folderGrid_.data()) {
    UpdateCommandStates();
    UpdateEmptyState();
  }
  IBaseObject_var object;
  auto* row = dynamic_cast<TCommonExplorerRow*>(Row);
  auto* data = row ? dynamic_cast<TZynDSExplorerData*>(row->Data) : nullptr;
  if (data) data->GetObject(object);
  SelectedObjectChanged(object.in());
}

void TfrmZynCommonContentExplorer::CreateThemeSource() {
  IUserTeacher_var teacher;
  // A user who is no teacher has no briefcase to show.
  if (!TryCurrentUserAsTeacher(teacher)) return;
  themeSource_ = TThemeSource::Make<TTeacherBriefCaseSource>(tree_.data(), teacher.in());
}

void TfrmZynCommonContentExplorer::EnsureThemeSource() {
  if (!themeSource_) CreateThemeSource();
}

void TfrmZynCommonContentExplorer::LinkActionControls() {
  if (!actionLinks_) actionLinks_ = std::make_unique<TActionLinkedList>();
  actionLinks_->Add(btnCut, acCut);
  actionLinks_->Add(btnCopy, acCopy);
  actionLinks_->Add(btnPaste, acPaste);
  actionLinks_->Add(btnDelete, acDelete);
  actionLinks_->Add(btnCreateTheme, acAddTheme);
  actionLinks_->Add(btnAddDocument, acAddDocument);
  actionLinks_->Add(btnRename, acRename);
}

void TfrmZynCommonContentExplorer::ArrangeToolbarButtons() {
  if (!toolbarPanel_) return;
  int x = 0;
  const auto place = [this, &x](QWidget* Item, int Top) {
    Item->setParent(toolbarPanel_);
    Item->move(x + 5, Top);
    Item->show();
    x = Item->geometry().right() + 1;
  };
  const auto separator = [this, &place] {
    auto* line = new TDotLineSeparator(toolbarPanel_);
    line->SetVertical(true);
    line->SetColor(QColor(100, 110, 115));
    line->setGeometry(0, 0, 1, toolbarPanel_->height());
    place(line, 0);
    TAnchors::Anchor(line, true, true, false, true);
  };
  place(btnAddDocument, 5);
  place(btnCreateTheme, 5);
  separator();
  place(btnRename, 5);
  separator();
  place(btnCut, 5);
  place(btnCopy, 5);
  place(btnPaste, 5);
  place(btnDelete, 5);
}

void TfrmZynCommonContentExplorer::CreatePageControl() {
  auto* control = new TTalTextPageControl(tsControlPage);
  pageControl_ = control;
  control->setObjectName(QStringLiteral("PageControl"));
  control->Kind = 1;
  control->Mode = 0;
  control->SetTabWidth(120);
  control->setGeometry(260, 10, std::max(0, tsControlPage->width() - 270), std::max(0, tsControlPage->height() - 20));
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSize(8);
  control->setFont(font);
  control->SetTextColor(QColor(70, 70, 70));
  control->show();
}

void TfrmZynCommonContentExplorer::ControlPageResize() {
  TfrmZynARMLeftShadowPanel::ControlPageResize();
  // The page control keeps its distances to the sides of the control page.
  if (pageControl_)
    pageControl_->setGeometry(260, 10, std::max(0, tsControlPage->width() - 270),
                              std::max(0, tsControlPage->height() - 20));
}

void TfrmZynCommonContentExplorer::CreateCaptionPage() {
  if (!pageControl_) return;
  captionPage_ = pageControl_->AddPage();
  captionPage_->SetColors(QColor(198, 165, 23), QColor(253, 247, 221));
}

void TfrmZynCommonContentExplorer::AssignTreeEvents() {
  if (!tree_) return;
  tree_->OnChange = [this](QTreeWidgetItem*) { TreeChange(); };
  tree_->OnFolderRenamed = [this](QTreeWidgetItem*, const QString&) { FolderRenamed(); };
  tree_->OnClick = [this] {
    UpdateCommandStates();
    UpdateFolderCaption();
  };
  tree_->OnChanging = [this](QTreeWidgetItem*) { UpdateEmptyState(); };
  tree_->OnMouseDown = [this](Qt::MouseButton, QPoint) { TreeMouseDown(); };
  // A folder the user may not change is not renamed in place, as by the rename command.
  tree_->OnEditing = [this](QTreeWidgetItem* Node) { return CanChangeFolderOf(Node); };
}

void TfrmZynCommonContentExplorer::DetachEvents() {
  if (tree_) {
    tree_->OnChange = nullptr;
    tree_->OnFolderRenamed = nullptr;
    tree_->OnClick = nullptr;
    tree_->OnChanging = nullptr;
    tree_->OnMouseDown = nullptr;
    tree_->OnEditing = nullptr;
  }
  if (folderGrid_) {
    folderGrid_->OnRowChanged = nullptr;
    folderGrid_->OnOpenItem = nullptr;
    folderGrid_->OnRowRemoving = nullptr;
    folderGrid_->OnObjectAdded = nullptr;
    folderGrid_->OnEnter = nullptr;
    folderGrid_->OnExit = nullptr;
  }
  if (pnlContentViewer) pnlContentViewer->AfterPaint = nullptr;
}

void TfrmZynCommonContentExplorer::FreeTree() {
  if (formDestroying_ || !tree_) return;
  delete tree_.data();
}

void TfrmZynCommonContentExplorer::FreeContentView() {
  if (formDestroying_ || !folderGrid_) return;
  if (tree_) tree_->FolderGrid = nullptr;
  delete folderGrid_.data();
}

void TfrmZynCommonContentExplorer::FreeThemeSource() { themeSource_.reset(); }

void TfrmZynCommonContentExplorer::LoadToolbarGlyphs() {
  btnCut->LoadPicture(QStringLiteral("btnCut"));
  btnCopy->LoadPicture(QStringLiteral("btnCopy"));
  btnPaste->LoadPicture(QStringLiteral("btnPaste"));
  btnDelete->LoadPicture(QStringLiteral("btnDelete"));
  btnCreateTheme->LoadPicture(QStringLiteral("btnAddTheme"));
  btnRename->LoadPicture(QStringLiteral("btnRename"));
  btnAddDocument->LoadPicture(QStringLiteral("btnAddDocument"));
}

void TfrmZynCommonContentExplorer::RefreshCaption() { UpdateFolderCaption(); }

void TfrmZynCommonContentExplorer::UpdateFolderCaption() {
  if (!captionPage_) return;
  if (tree_ && tree_->currentItem()) {
    captionPage_->SetCaption(QString(CaptionFormat).replace(QStringLiteral("%s"), tree_->currentItem()->text(0).trimmed()));
  } else {
    captionPage_->SetCaption(GetDefaultCaption());
  }
}

void TfrmZynCommonContentExplorer::UpdateEmptyState() {
  if (!tree_) return;
  QWidget* pane = folderGrid_ ? folderGrid_->parentWidget() : pnlContentViewer;
  if (tree_->IsEmpty()) {
    ShowNoteOverlay(pane, NoFoldersText, 11);
    if (folderGrid_) folderGrid_->hide();
    noFolders_ = true;
  } else {
    RemoveNoteOverlay(pane);
    if (folderGrid_) folderGrid_->show();
    noFolders_ = false;
  }
  pnlContentViewer->update();
}

void TfrmZynCommonContentExplorer::PaintContentFrame(QPainter& Painter) {
  if (!noFolders_) return;
  // A one-pixel frame inside the pane's client rectangle shrunk by one pixel on each side.
  const QRect frame = pnlContentViewer->rect().adjusted(1, 1, -1, -1);
  Painter.setPen(Bgr(NoFoldersFrameColor));
  Painter.setBrush(Qt::NoBrush);
  Painter.drawRect(frame.adjusted(0, 0, -1, -1));
}

void TfrmZynCommonContentExplorer::ActivateObject(IBaseObject_ptr /*Object*/) {
  // What the skinned form did with its message and click: an open popup menu closes.
  if (pmnuBActions->isVisible()) pmnuBActions->close();
}

void TfrmZynCommonContentExplorer::RefreshView() {
  UpdateCommandStates();
  RefreshCaption();
  UpdateEmptyState();
}

void TfrmZynCommonContentExplorer::LoadContent() {
  loading_ = true;
  struct TDone {
    TfrmZynCommonContentExplorer* self;
    ~TDone() {
      self->loading_ = false;
      self->loaded_ = true;
    }
  } done{this};
  EnsureThemeSource();
  RefreshCaption();
}

void TfrmZynCommonContentExplorer::ExecuteCommand(TZynCommandRequest& Request, bool& Handled) {
  if (Request.Command == 1) {
    if (!loaded_) LoadContent();
    return;
  }
  TfrmZynARMLeftShadowPanel::ExecuteCommand(Request, Handled);
}

bool TfrmZynCommonContentExplorer::GetCurrentFolder(ITheme_var& Folder) const {
  Folder = ITheme::_nil();
  return themeSource_ && themeSource_->GetSelectedTheme(Folder);
}

bool TfrmZynCommonContentExplorer::GetSelectedObject(IBaseObject_var& Object) const {
  Object = IBaseObject::_nil();
  if (!folderGrid_) return false;
  auto* row = dynamic_cast<TCommonExplorerRow*>(folderGrid_->GetCurrentRow());
  auto* data = row ? dynamic_cast<TZynDSExplorerData*>(row->Data) : nullptr;
  return data && data->GetObject(Object);
}

bool TfrmZynCommonContentExplorer::GetNodeTheme(QTreeWidgetItem* Node, ITheme_var& Theme) {
  auto* carrier = dynamic_cast<TNodeTheme*>(NodeCarrier(Node));
  Theme = carrier ? ITheme::_duplicate(carrier->Theme.in()) : ITheme::_nil();
  return !CORBA::is_nil(Theme);
}

bool TfrmZynCommonContentExplorer::CanChangeFolderOf(QTreeWidgetItem* Node) {
  ITheme_var folder;
  if (!GetNodeTheme(Node, folder)) return false;
  try {
    return !folder->GetIsReadOnly();
  } catch (const CORBA::Exception&) {
    return false;
  }
}

bool TfrmZynCommonContentExplorer::CanChangeFolder() { return tree_ && CanChangeFolderOf(tree_->currentItem()); }

void TfrmZynCommonContentExplorer::TreeChange() {
  if (!loading_) RefreshView();
}

void TfrmZynCommonContentExplorer::FolderRenamed() {
  RefreshCaption();
  UpdateEmptyState();
}

void TfrmZynCommonContentExplorer::TreeMouseDown() { UpdateCommandStates(); }

void TfrmZynCommonContentExplorer::PlaceTreeContainer() {
  if (!pnlTreeConteiner) return;
  pnlTreeConteiner->setGeometry(TreePanelMargin, TreePanelMargin,
                                std::max(0, pnlLeft->width() - TreePanelRightGap - TreePanelShadow),
                                std::max(0, pnlLeft->height() - 2 * TreePanelMargin));
}

void TfrmZynCommonContentExplorer::LeftPanelResize() {
  TfrmZynARMLeftShadowPanel::LeftPanelResize();
  PlaceTreeContainer();
}

void TfrmZynCommonContentExplorer::resizeEvent(QResizeEvent* Event) {
  TfrmZynARMLeftShadowPanel::resizeEvent(Event);
  LeftPanelResize();
}
