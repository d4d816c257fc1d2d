#pragma once

#include <Varnel.hh>

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

class TBriefCaseTree;
class TZynDSThemeExplorerGrid;
class TZynThemeNameCreator;
struct TDSImageList;

// What a node of a briefcase tree stands for: a server object, its ID (read once) and its
// name (cached).
class TNodeCarrier {
 public:
  explicit TNodeCarrier(IBaseObject_ptr Object);
  virtual ~TNodeCarrier();
  TNodeCarrier(const TNodeCarrier&) = delete;
  TNodeCarrier& operator=(const TNodeCarrier&) = delete;

  virtual int GetImageIndex() { return 0; }
  virtual int GetSelectedIndex() { return 1; }
  virtual void LoadName() {}
  // NodeID, read from the object the first time it is asked while it is 0.
  std::int32_t ReadNodeID();

  IBaseObject_var NodeObject;
  std::int32_t NodeID = 0;
  QString NodeName;
};

// A node for a briefcase folder.
class TNodeTheme : public TNodeCarrier {
 public:
  explicit TNodeTheme(IBaseObject_ptr Object);
  // The folder's name, read once while NodeName is empty.
  void LoadName() override;

  ITheme_var Theme;
};

using TNodeDataClass = std::function<std::unique_ptr<TNodeCarrier>(IBaseObject_ptr Object)>;

// A node of a briefcase tree; it owns its carrier.
class TBriefCaseNode : public QTreeWidgetItem {
 public:
  explicit TBriefCaseNode(std::unique_ptr<TNodeCarrier> Carrier);
  std::unique_ptr<TNodeCarrier> Carrier;
};

// The node's carrier; nil for nil or a node of another kind.
TNodeCarrier* NodeCarrier(QTreeWidgetItem* Node);

// Binds a briefcase tree to the folders on the server: fills it one level ahead of what is
// shown, and creates, renames and deletes folders together with their nodes. Made with Make
// (the roots are loaded through the overridable operations once the object is complete).
class TThemeSource {
 public:
  template <class T, class... TArgs>
  static std::unique_ptr<T> Make(TArgs&&... Args) {
    auto source = std::make_unique<T>(std::forward<TArgs>(Args)...);
    static_cast<TThemeSource*>(source.get())->Start();
    return source;
  }
  explicit TThemeSource(TBriefCaseTree* Tree);
  virtual ~TThemeSource();
  TThemeSource(const TThemeSource&) = delete;
  TThemeSource& operator=(const TThemeSource&) = delete;

  // The server's change notifications stay off: only the source's own operations change
  // the tree.
  virtual bool NeedsNotifications() { return false; }
  virtual bool GetSelectedTheme(ITheme_var& Theme);
  virtual std::int32_t GetSelectedID();
  virtual void LoadRoots();
  virtual bool GetRootTheme(IBriefCaseList_var& Root);
  virtual std::int32_t GetFolderTypeCode() { return 0; }
  virtual bool GetNodeTheme(QTreeWidgetItem* Node, ITheme_var& Theme);
  virtual std::int32_t GetNodeID(QTreeWidgetItem* Node);
  virtual bool AcceptTheme(ITheme_ptr Theme);
  virtual bool CheckDuplicateNames() { return true; }
  // A new folder under Parent (nil: top level) named Name made unique among its siblings ("Новая
  // папка" for an empty Name); its node becomes selected and goes into editing. Nil when the
  // server did not make it.
  virtual QTreeWidgetItem* AddFolder(QTreeWidgetItem* Parent, const QString& Name);

  void AddNodes(QTreeWidgetItem* Parent, const TBaseObjectSeq& Items);
  QTreeWidgetItem* AddNode(QTreeWidgetItem* Parent, ITheme_ptr Folder);
  void LoadChildren(QTreeWidgetItem* Node);
  QTreeWidgetItem* AddFolderNode(QTreeWidgetItem* Parent, ITheme_ptr Folder);
  // Renames the node's folder to Name trimmed; refused (false) for a blank name, a sibling's
  // name (with a message) or a folder the server does not let change.
  bool RenameFolder(QTreeWidgetItem* Node, const QString& Name);
  // Whether the server reports the folder deleted; the node goes with its subtree and a
  // selection inside it moves to its parent (or the first node).
  bool DeleteFolder(QTreeWidgetItem* Node);
  QTreeWidgetItem* FindNodeByID(std::int32_t ID);
  QTreeWidgetItem* FindNodeOfFolder(ITheme_ptr Folder);

  QPointer<TBriefCaseTree> Tree;
  std::unique_ptr<TZynThemeNameCreator> NameCreator;
  bool TreeWasEmpty = false;

 protected:
  // Registers with the tree, loads the roots and selects the first node.
  virtual void Start();
};

// The source of one user's briefcase: its top folders are the user's briefcase list, new
// folders are of type 7.
class TTeacherBriefCaseSource : public TThemeSource {
 public:
  TTeacherBriefCaseSource(TBriefCaseTree* Tree, IUserTeacher_ptr User);
  bool GetRootTheme(IBriefCaseList_var& Root) override;
  std::int32_t GetFolderTypeCode() override { return 7; }

  IUserTeacher_var User;
};

// The tree of a teacher's briefcase folders: children loaded on expansion, folders renamed in
// place through the source, the selected node drawn the workstation's way, and the folder grid
// loaded with the selected folder's content whenever the selection changes.
class TBriefCaseTree : public QTreeWidget {
  Q_OBJECT
 public:
  explicit TBriefCaseTree(QWidget* Owner = nullptr);
  ~TBriefCaseTree() override;

  static constexpr int FolderItemHeight = 21;

  // No node, or one node that is being deleted.
  bool IsEmpty() const;
  void LoadSelectedFolder();
  // Selects Node (nil clears the selection) under the hourglass.
  void Select(QTreeWidgetItem* Node);
  // Deletes the node with its subtree and carriers.
  void DeleteNode(QTreeWidgetItem* Node);
  // Starts in-place editing of the node's text.
  void EditNode(QTreeWidgetItem* Node);
  bool IsEditing() const { return !editor_.isNull(); }
  // The in-place editor while a node is edited.
  QLineEdit* Editor() const { return editor_; }
  // Ends an in-place edit, taking the edited text.
  void EndEditing();
  // The item height (0: the style's).
  void SetItemHeight(int Value);
  int ItemHeight() const { return itemHeight_; }
  void SetImages(const TDSImageList* Images);
  const TDSImageList* Images() const { return images_; }
  bool IsDestroying() const { return destroying_; }

  // The edited-text handler: renames through the source; Text is set back to the node's text
  // when the source refuses.
  virtual void Edited(QTreeWidgetItem* Node, QString& Text);

  TThemeSource* Source = nullptr;
  QPointer<TZynDSThemeExplorerGrid> FolderGrid;
  TNodeDataClass NodeDataClass;
  std::function<void(QTreeWidgetItem* Node, const QString& NewName)> OnFolderRenamed;
  // The selection changed (after the folder grid was loaded).
  std::function<void(QTreeWidgetItem* Node)> OnChange;
  // A node is about to go or the selection is about to change.
  std::function<void(QTreeWidgetItem* Node)> OnChanging;
  std::function<void()> OnClick;
  std::function<void(Qt::MouseButton Button, QPoint Position)> OnMouseDown;
  // Whether Node may be renamed in place; unset allows it.
  std::function<bool(QTreeWidgetItem* Node)> OnEditing;
  // Whether Node may expand; unset allows it.
  std::function<bool(QTreeWidgetItem* Node)> OnExpanding;
  // The keys of the in-place editor reach these first; a handler that sets Key to 0 takes it.
  std::function<void(int& Key, Qt::KeyboardModifiers Shift)> OnKeyDown;
  std::function<void(int& Key, Qt::KeyboardModifiers Shift)> OnKeyUp;
  std::function<void(QChar& Key)> OnKeyPress;

 protected:
  bool edit(const QModelIndex& Index, EditTrigger Trigger, QEvent* Event) override;
  void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;
  void focusInEvent(QFocusEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

 private:
  class TDelegate;
  friend class TDelegate;
  // The replacement window procedure of the in-place editor.
  bool EditorEvent(QLineEdit* Editor, QEvent* Event);
  void CanExpand(QTreeWidgetItem* Node);

  QPointer<QLineEdit> editor_;
  TDelegate* delegate_ = nullptr;
  const TDSImageList* images_ = nullptr;
  QTreeWidgetItem* deleting_ = nullptr;
  int itemHeight_ = 0;
  bool destroying_ = false;
  bool renaming_ = false;
};
