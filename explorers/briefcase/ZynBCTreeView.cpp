#include "ZynBCTreeView.h"

#include "ZynDSThemeExplorerGrid.h"

#include "ZynMessageDialog.h"
#include "files/ZynMediaFilters.h"
#include "lists/DrawSelectedTreeNode.h"
#include "lists/dmGridData.h"
#include "session/ZynGlobalVariables.h"
#include "session/ZynIntfConversions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <array>

namespace {

const QString NewFolderName = QStringLiteral("Новая папка");
const QString DuplicateFolderName = QStringLiteral("Папка с таким именем уже существует.");

// The kinds of object a folder's content shows (the grid makes no row for some of them).
constexpr std::array<std::int32_t, 7> FolderContentTypes = {13, 16, 20, 21, 24, 90, 91};

class TTreeHourGlass {
 public:
  TTreeHourGlass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TTreeHourGlass() { QApplication::restoreOverrideCursor(); }
  TTreeHourGlass(const TTreeHourGlass&) = delete;
  TTreeHourGlass& operator=(const TTreeHourGlass&) = delete;
};

bool IsBelow(const QTreeWidgetItem* Node, const QTreeWidgetItem* Ancestor) {
  for (const QTreeWidgetItem* at = Node; at; at = at->parent()) {
    if (at == Ancestor) return true;
  }
  return false;
}

}  // namespace

// Node data ---------------------------------------------------------------------------------

TNodeCarrier::TNodeCarrier(IBaseObject_ptr Object) : NodeObject(IBaseObject::_duplicate(Object)) {}

TNodeCarrier::~TNodeCarrier() = default;

std::int32_t TNodeCarrier::ReadNodeID() {
  if (NodeID == 0 && !CORBA::is_nil(NodeObject)) NodeID = NodeObject->GetID();
  return NodeID;
}

TNodeTheme::TNodeTheme(IBaseObject_ptr Object) : TNodeCarrier(Object), Theme(AsTheme(Object)) {}

void TNodeTheme::LoadName() {
  if (CORBA::is_nil(Theme) || !NodeName.isEmpty()) return;
  const CORBA::String_var name = Theme->GetName();
  NodeName = QString::fromUtf8(name.in());
}

TBriefCaseNode::TBriefCaseNode(std::unique_ptr<TNodeCarrier> Value) : Carrier(std::move(Value)) {
  setFlags(flags() | Qt::ItemIsEditable);
}

TNodeCarrier* NodeCarrier(QTreeWidgetItem* Node) {
  auto* node = dynamic_cast<TBriefCaseNode*>(Node);
  return node ? node->Carrier.get() : nullptr;
}

// Folder source -----------------------------------------------------------------------------

TThemeSource::TThemeSource(TBriefCaseTree* Tree) : Tree(Tree) {
  if (Tree) NameCreator = std::make_unique<TZynThemeNameCreator>();
}

TThemeSource::~TThemeSource() {
  if (Tree && Tree->Source == this) Tree->Source = nullptr;
}

void TThemeSource::Start() {
  if (!Tree) return;
  Tree->Source = this;
  Tree->NodeDataClass = [](IBaseObject_ptr Object) -> std::unique_ptr<TNodeCarrier> {
    return std::make_unique<TNodeTheme>(Object);
  };
  LoadRoots();
  if (Tree->topLevelItemCount() > 0) Tree->Select(Tree->topLevelItem(0));
}

void TThemeSource::LoadRoots() {
  if (!Tree) return;
  IBriefCaseList_var root;
  if (GetRootTheme(root)) {
    TBaseObjectSeq_var items = root->GetAllItems();
    AddNodes(nullptr, items.in());
  }
  TreeWasEmpty = Tree->topLevelItemCount() == 0;
  if (!TreeWasEmpty) Tree->SetItemHeight(TBriefCaseTree::FolderItemHeight);
}

bool TThemeSource::GetRootTheme(IBriefCaseList_var& Root) {
  Root = IBriefCaseList::_nil();
  return false;
}

void TThemeSource::AddNodes(QTreeWidgetItem* Parent, const TBaseObjectSeq& Items) {
  for (CORBA::ULong i = 0; i < Items.length(); ++i) {
    ITheme_var folder = AsTheme(Items[i]);
    if (CORBA::is_nil(folder) || !AcceptTheme(folder)) continue;
    LoadChildren(AddNode(Parent, folder));
  }
}

bool TThemeSource::AcceptTheme(ITheme_ptr Theme) { return !CORBA::is_nil(Theme) && !Theme->GetIsDeleted(); }

QTreeWidgetItem* TThemeSource::AddNode(QTreeWidgetItem* Parent, ITheme_ptr Folder) {
  if (!Tree) return nullptr;
  std::unique_ptr<TNodeCarrier> carrier =
      Tree->NodeDataClass ? Tree->NodeDataClass(Folder) : std::make_unique<TNodeTheme>(Folder);
  carrier->LoadName();
  auto* node = new TBriefCaseNode(std::move(carrier));
  TNodeCarrier* data = node->Carrier.get();
  node->setText(0, data->NodeName);
  if (const TDSImageList* images = Tree->Images()) {
    const QImage picture = images->GetImage(data->GetImageIndex());
    if (!picture.isNull()) node->setIcon(0, QIcon(QPixmap::fromImage(picture)));
  }
  node->setData(0, TSelectedTreeNodeDelegate::SelectedImageRole, data->GetSelectedIndex());
  if (Parent)
    Parent->addChild(node);
  else
    Tree->addTopLevelItem(node);
  return node;
}

void TThemeSource::LoadChildren(QTreeWidgetItem* Node) {
  ITheme_var folder;
  if (!Node || !GetNodeTheme(Node, folder)) return;
  IBriefCaseList_var list = folder->GetSubThemes();
  if (CORBA::is_nil(list)) return;
  TThemeSeq_var themes = list->GetThemes();
  if (themes->length() == 0 || CORBA::ULong(Node->childCount()) >= themes->length()) return;
  // Sub-folders that already have a node keep it: a folder left out (deleted meanwhile) would
  // otherwise bring its siblings in twice on every expansion.
  std::vector<std::int32_t> present;
  for (int i = 0; i < Node->childCount(); ++i) present.push_back(GetNodeID(Node->child(i)));
  for (CORBA::ULong i = 0; i < themes->length(); ++i) {
    if (!AcceptTheme(themes[i])) continue;
    if (!present.empty() && std::find(present.begin(), present.end(), themes[i]->GetID()) != present.end()) continue;
    AddNode(Node, themes[i]);
  }
}

QTreeWidgetItem* TThemeSource::AddFolderNode(QTreeWidgetItem* Parent, ITheme_ptr Folder) {
  if (CORBA::is_nil(Folder) || !AcceptTheme(Folder)) return nullptr;
  QTreeWidgetItem* node = AddNode(Parent, Folder);
  if (Tree && Parent && Parent == Tree->currentItem()) LoadChildren(node);
  return node;
}

QTreeWidgetItem* TThemeSource::AddFolder(QTreeWidgetItem* Parent, const QString& Name) {
  if (!Tree) return nullptr;
  const std::int32_t typeCode = GetFolderTypeCode();
  ITheme_var parentFolder;
  IBriefCaseList_var siblings;
  if (Parent) {
    if (GetNodeTheme(Parent, parentFolder)) siblings = parentFolder->GetSubThemes();
  } else {
    GetRootTheme(siblings);
  }
  if (CORBA::is_nil(ServerRoot)) return nullptr;
  IBaseObject_var made = ServerRoot->CreateObject(typeCode);
  ITheme_var folder = AsTheme(made);
  if (CORBA::is_nil(folder) || CORBA::is_nil(siblings)) return nullptr;
  folder->SetParent(parentFolder.in());
  folder->SetOrder(siblings->GetCount());
  QString name;
  NameCreator->NewName(Name.isEmpty() ? NewFolderName : Name, siblings, name);
  folder->SetName(name.toUtf8().constData());
  folder->Update(CurrentUser.in());

  QTreeWidgetItem* node = AddNode(Parent, folder);
  if (Parent && !Parent->isExpanded()) Parent->setExpanded(true);
  if (TreeWasEmpty) {
    TreeWasEmpty = false;
    Tree->SetItemHeight(TBriefCaseTree::FolderItemHeight);
  }
  Tree->Select(node);
  if (Tree->OnClick) Tree->OnClick();
  Tree->EditNode(node);
  return node;
}

bool TThemeSource::RenameFolder(QTreeWidgetItem* Node, const QString& Name) {
  const QString name = Name.trimmed();
  if (!CheckDuplicateNames() || !Node || name.isEmpty() || !Tree || Node->treeWidget() != Tree) return false;
  QTreeWidgetItem* parent = Node->parent();
  const int count = parent ? parent->childCount() : Tree->topLevelItemCount();
  for (int i = 0; i < count; ++i) {
    QTreeWidgetItem* sibling = parent ? parent->child(i) : Tree->topLevelItem(i);
    if (sibling != Node && sibling->text(0) == name) {
      ShowMessageDialog(DuplicateFolderName, dkInformation, TZynMsgDlgButtons{mbOK});
      return false;
    }
  }
  ITheme_var folder;
  if (!GetNodeTheme(Node, folder)) return false;
  try {
    folder->SetName(name.toUtf8().constData());
    folder->Update(CurrentUser.in());
  } catch (const CORBA::NO_PERMISSION&) {
    // The server keeps the folder as it was (read-only, another user's): so does the tree.
    return false;
  }
  Node->setText(0, name);
  if (TNodeCarrier* carrier = NodeCarrier(Node)) carrier->NodeName = name;
  return true;
}

bool TThemeSource::DeleteFolder(QTreeWidgetItem* Node) {
  ITheme_var folder;
  if (!Node || !Tree || !GetNodeTheme(Node, folder)) return false;
  const bool selectionInside = Tree->currentItem() && IsBelow(Tree->currentItem(), Node);
  QTreeWidgetItem* parent = Node->parent();
  bool deleted = false;
  try {
    folder->Delete();
    deleted = folder->GetIsDeleted();
  } catch (const CORBA::NO_PERMISSION&) {
    return false;
  }
  if (deleted) Tree->DeleteNode(Node);
  if (selectionInside && deleted) {
    QTreeWidgetItem* next = parent ? parent : (Tree->topLevelItemCount() > 0 ? Tree->topLevelItem(0) : nullptr);
    if (next || Tree->currentItem())
      Tree->Select(next);
    else
      Tree->LoadSelectedFolder();
  }
  return deleted;
}

bool TThemeSource::GetNodeTheme(QTreeWidgetItem* Node, ITheme_var& Theme) {
  auto* carrier = dynamic_cast<TNodeTheme*>(NodeCarrier(Node));
  Theme = carrier ? ITheme::_duplicate(carrier->Theme.in()) : ITheme::_nil();
  return !CORBA::is_nil(Theme);
}

std::int32_t TThemeSource::GetNodeID(QTreeWidgetItem* Node) {
  if (!Node) return -1;
  TNodeCarrier* carrier = NodeCarrier(Node);
  return carrier ? carrier->ReadNodeID() : -1;
}

bool TThemeSource::GetSelectedTheme(ITheme_var& Theme) {
  Theme = ITheme::_nil();
  return Tree && Tree->currentItem() && GetNodeTheme(Tree->currentItem(), Theme);
}

std::int32_t TThemeSource::GetSelectedID() {
  return Tree && Tree->currentItem() ? GetNodeID(Tree->currentItem()) : 0;
}

QTreeWidgetItem* TThemeSource::FindNodeByID(std::int32_t ID) {
  if (!Tree || ID <= 0) return nullptr;
  for (QTreeWidgetItemIterator it(Tree); *it; ++it) {
    if (GetNodeID(*it) == ID) return *it;
  }
  return nullptr;
}

QTreeWidgetItem* TThemeSource::FindNodeOfFolder(ITheme_ptr Folder) {
  return CORBA::is_nil(Folder) ? nullptr : FindNodeByID(Folder->GetID());
}

TTeacherBriefCaseSource::TTeacherBriefCaseSource(TBriefCaseTree* Tree, IUserTeacher_ptr User)
    : TThemeSource(Tree), User(IUserTeacher::_duplicate(User)) {}

bool TTeacherBriefCaseSource::GetRootTheme(IBriefCaseList_var& Root) {
  Root = CORBA::is_nil(User) ? IBriefCaseList::_nil() : User->GetBriefCase();
  return !CORBA::is_nil(Root);
}

// The tree ----------------------------------------------------------------------------------

// Draws selected nodes the workstation's way and makes the in-place editor, whose keys the
// tree sees first and which has no context menu.
class TBriefCaseTree::TDelegate : public TSelectedTreeNodeDelegate {
 public:
  explicit TDelegate(TBriefCaseTree* Tree) : TSelectedTreeNodeDelegate(Tree, nullptr, true), tree_(Tree) {}

  QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    auto* editor = qobject_cast<QLineEdit*>(TSelectedTreeNodeDelegate::createEditor(Parent, Option, Index));
    if (!editor) return nullptr;
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    editor->installEventFilter(new TEditorFilter(tree_, editor));
    tree_->editor_ = editor;
    return editor;
  }

  void setModelData(QWidget* Editor, QAbstractItemModel* Model, const QModelIndex& Index) const override {
    auto* editor = qobject_cast<QLineEdit*>(Editor);
    QTreeWidgetItem* node = tree_->itemFromIndex(Index);
    if (!editor || !node || tree_->renaming_) return;
    QString text = editor->text();
    tree_->renaming_ = true;
    tree_->Edited(node, text);
    tree_->renaming_ = false;
    Model->setData(Index, text, Qt::EditRole);
  }

  void destroyEditor(QWidget* Editor, const QModelIndex& Index) const override {
    if (tree_->editor_ == Editor) tree_->editor_ = nullptr;
    TSelectedTreeNodeDelegate::destroyEditor(Editor, Index);
  }

  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QSize size = TSelectedTreeNodeDelegate::sizeHint(Option, Index);
    if (tree_->itemHeight_ > 0) size.setHeight(tree_->itemHeight_);
    return size;
  }

  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QStyleOptionViewItem option = Option;
    // The tree's selected node is drawn as selected also while another control has the focus.
    if (tree_->currentIndex() == Index) option.state |= QStyle::State_Selected;
    TSelectedTreeNodeDelegate::paint(Painter, option, Index);
  }

 private:
  class TEditorFilter : public QObject {
   public:
    TEditorFilter(TBriefCaseTree* Tree, QLineEdit* Editor) : QObject(Editor), tree_(Tree), editor_(Editor) {}
    bool eventFilter(QObject* Watched, QEvent* Event) override {
      return Watched == editor_ && tree_->EditorEvent(editor_, Event);
    }

   private:
    TBriefCaseTree* tree_;
    QLineEdit* editor_;
  };

  TBriefCaseTree* tree_;
};

TBriefCaseTree::TBriefCaseTree(QWidget* Owner) : QTreeWidget(Owner) {
  setObjectName(QStringLiteral("BriefCaseTree"));
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  // Tree lines off: the style draws none.
  setIndentation(16);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  setFrameShape(QFrame::NoFrame);
  delegate_ = new TDelegate(this);
  setItemDelegate(delegate_);
  connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* Node) { CanExpand(Node); });
}

TBriefCaseTree::~TBriefCaseTree() {
  destroying_ = true;
  OnChange = nullptr;
  OnChanging = nullptr;
  OnClick = nullptr;
  OnMouseDown = nullptr;
  OnFolderRenamed = nullptr;
  if (Source && Source->Tree == this) Source->Tree = nullptr;
  clear();
}

void TBriefCaseTree::SetImages(const TDSImageList* Images) {
  images_ = Images;
  delegate_->SetImages(Images);
}

void TBriefCaseTree::SetItemHeight(int Value) {
  itemHeight_ = Value;
  setUniformRowHeights(Value > 0);
  doItemsLayout();
}

bool TBriefCaseTree::IsEmpty() const {
  const int count = topLevelItemCount();
  return count == 0 || (count == 1 && deleting_ && topLevelItem(0) == deleting_);
}

void TBriefCaseTree::LoadSelectedFolder() {
  if (!FolderGrid || destroying_) return;
  ITheme_var folder;
  auto* carrier = dynamic_cast<TNodeTheme*>(NodeCarrier(currentItem()));
  if (carrier) folder = ITheme::_duplicate(carrier->Theme.in());
  if (CORBA::is_nil(folder)) {
    FolderGrid->ClearRows();
    return;
  }
  QTreeWidgetItem* node = currentItem();
  TBaseObjectSeq subFolders;
  for (int i = 0; i < node->childCount(); ++i) {
    auto* child = dynamic_cast<TNodeTheme*>(NodeCarrier(node->child(i)));
    if (!child || CORBA::is_nil(child->Theme)) continue;
    const CORBA::ULong at = subFolders.length();
    subFolders.length(at + 1);
    subFolders[at] = IBaseObject::_duplicate(child->Theme.in());
  }
  TBaseObjectSeq_var all = folder->GetObjects();
  TBaseObjectSeq objects;
  for (CORBA::ULong i = 0; i < all->length(); ++i) {
    const std::int32_t type = all[i]->GetObjectType();
    if (std::find(FolderContentTypes.begin(), FolderContentTypes.end(), type) == FolderContentTypes.end()) continue;
    const CORBA::ULong at = objects.length();
    objects.length(at + 1);
    objects[at] = IBaseObject::_duplicate(all[i].in());
  }
  FolderGrid->LoadFolder(subFolders, objects, folder);
}

void TBriefCaseTree::Select(QTreeWidgetItem* Node) {
  TTreeHourGlass hourGlass;
  if (Node) {
    setCurrentItem(Node);
  } else {
    clearSelection();
    setCurrentItem(nullptr);
  }
}

void TBriefCaseTree::DeleteNode(QTreeWidgetItem* Node) {
  if (!Node) return;
  deleting_ = Node;
  if (OnChanging) OnChanging(Node);
  // The node's carrier and those of its subtree go with it.
  delete Node;
  deleting_ = nullptr;
}

void TBriefCaseTree::EditNode(QTreeWidgetItem* Node) {
  if (Node) editItem(Node, 0);
}

void TBriefCaseTree::EndEditing() {
  if (!editor_) return;
  QLineEdit* editor = editor_;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TBriefCaseTree::Edited(QTreeWidgetItem* Node, QString& Text) {
  if (!Source) {
    Text = Node->text(0);
    return;
  }
  if (Source->RenameFolder(Node, Text)) {
    Text = Node->text(0);
    if (FolderGrid) FolderGrid->RenameFolderRow(Source->GetNodeID(Node), Text);
    if (OnFolderRenamed) OnFolderRenamed(Node, Text);
  } else {
    Text = Node->text(0);
  }
}

bool TBriefCaseTree::edit(const QModelIndex& Index, EditTrigger Trigger, QEvent* Event) {
  if (Trigger != QAbstractItemView::AllEditTriggers && !(editTriggers() & Trigger))
    return QTreeWidget::edit(Index, Trigger, Event);
  if (state() == QAbstractItemView::DraggingState) return false;
  QTreeWidgetItem* node = itemFromIndex(Index);
  if (node && OnEditing && !OnEditing(node)) return false;
  return QTreeWidget::edit(Index, Trigger, Event);
}

bool TBriefCaseTree::EditorEvent(QLineEdit* /*Editor*/, QEvent* Event) {
  try {
    switch (Event->type()) {
      case QEvent::ContextMenu:
        return true;
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(Event);
        int code = key->key();
        if (OnKeyDown) {
          OnKeyDown(code, key->modifiers());
          if (code == 0) return true;
        }
        if (OnKeyPress && !key->text().isEmpty()) {
          QChar ch = key->text().front();
          OnKeyPress(ch);
          if (ch.isNull()) return true;
        }
        return false;
      }
      case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(Event);
        int code = key->key();
        if (OnKeyUp) {
          OnKeyUp(code, key->modifiers());
          if (code == 0) return true;
        }
        return false;
      }
      default:
        return false;
    }
  } catch (const std::exception& error) {
    qWarning("briefcase tree: %s", error.what());
  } catch (const CORBA::Exception& error) {
    qWarning("briefcase tree: %s", error._name());
  }
  return false;
}

void TBriefCaseTree::currentChanged(const QModelIndex& Current, const QModelIndex& Previous) {
  QTreeWidget::currentChanged(Current, Previous);
  if (destroying_) return;
  QTreeWidgetItem* node = itemFromIndex(Current);
  if (OnChanging && !deleting_) OnChanging(node);
  LoadSelectedFolder();
  if (OnChange) OnChange(node);
}

void TBriefCaseTree::focusInEvent(QFocusEvent* Event) {
  QTreeWidget::focusInEvent(Event);
  if (FolderGrid) FolderGrid->SetCurrentCell(nullptr);
}

void TBriefCaseTree::mousePressEvent(QMouseEvent* Event) {
  const QPoint at = Event->position().toPoint();
  QTreeWidgetItem* node = itemAt(at);
  if (Event->button() == Qt::RightButton) {
    if (node) Select(node);
    if (OnMouseDown) OnMouseDown(Qt::RightButton, at);
    return;
  }
  QTreeWidget::mousePressEvent(Event);
  if (Event->button() == Qt::LeftButton && !node) {
    EndEditing();
    Select(nullptr);
  }
  if (OnMouseDown) OnMouseDown(Event->button(), at);
}

void TBriefCaseTree::mouseReleaseEvent(QMouseEvent* Event) {
  QTreeWidget::mouseReleaseEvent(Event);
  if (Event->button() == Qt::LeftButton && OnClick) OnClick();
}

void TBriefCaseTree::CanExpand(QTreeWidgetItem* Node) {
  if (Source) {
    for (int i = 0; i < Node->childCount(); ++i) Source->LoadChildren(Node->child(i));
  }
  if (OnExpanding && !OnExpanding(Node)) collapseItem(Node);
}
