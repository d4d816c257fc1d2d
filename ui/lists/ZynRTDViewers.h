#pragma once

#include <QPointer>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <Varnel.hh>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "lists/ZynDSBaseObjectList.h"

struct TDSImageList;
class TSelectedTreeNodeDelegate;

// The catalogue's themes in the server's order; the tree sorts them by GetOrder.
using TCommonRThemeSeq = std::vector<ICommonRTheme_var>;

// Node data of the catalogue's theme trees. The base answers 0, empty, false and nil; heirs
// (a theme here, a tutors' discipline elsewhere) ask the server.
class TZynRCRData {
 public:
  virtual ~TZynRCRData() = default;

  virtual std::int32_t GetID() { return 0; }
  virtual void GetName(QString& Name) { Name.clear(); }
  virtual bool GetHasChildren() { return false; }
  // The mark of the media tree (mode 0).
  virtual bool GetHasInfoObjects() { return false; }
  // The mark of the lesson tree (mode 1).
  virtual bool GetHasLessons() { return false; }
  virtual void GetSubThemes(ICommonRThemeList_var& List) { List = ICommonRThemeList::_nil(); }
};

// Node data of one theme: each value is asked of the server on first use and kept for the
// node's life; the ID is asked again while it reads 0. Without a theme every flag is false and
// every reference nil.
class TZynRCRThemeSP : public TZynRCRData {
 public:
  explicit TZynRCRThemeSP(ICommonRTheme_ptr Theme);

  std::int32_t GetID() override;
  void GetName(QString& Name) override;
  bool GetHasChildren() override;
  bool GetHasInfoObjects() override;
  bool GetHasLessons() override;
  void GetSubThemes(ICommonRThemeList_var& List) override;

  ICommonRTheme_var Theme;

 private:
  bool hasInfoObjects_ = false;
  bool hasInfoObjectsRead_ = false;
  bool hasLessons_ = false;
  bool hasLessonsRead_ = false;
  std::int32_t id_ = 0;
  QString name_;
  bool nameRead_ = false;
  ICommonRThemeList_var subThemes_;
  bool subThemesRead_ = false;
  bool hasChildren_ = false;
  bool hasChildrenRead_ = false;
};

// A node of the theme tree; owns its data, freed with the node.
class TZynRCThemeNode : public QTreeWidgetItem {
 public:
  explicit TZynRCThemeNode(std::unique_ptr<TZynRCRData> Data);
  std::unique_ptr<TZynRCRData> Data;
};

// The theme tree of one catalogue discipline: top-level themes at once, sub-themes when a
// node expands, each level sorted by the themes' server order; themes with content marked
// (blue, underlined) under the tree's Mode (0 media, 1 lessons). Main thread only.
class TZynRCThemeViewer : public QTreeWidget {
  Q_OBJECT
 public:
  using TThemeSelectEvent = std::function<void(TZynRCThemeViewer* Sender, QTreeWidgetItem* Node)>;

  explicit TZynRCThemeViewer(QWidget* Owner = nullptr);
  ~TZynRCThemeViewer() override;

  // Keeps everything when both disciplines have the same ID; else rebuilds from the new
  // discipline's top-level themes (an empty tree for nil).
  void SetDiscipline(ICommonRDiscipline_ptr Value);
  // The selected node's theme; nil when nothing is selected or the node is not a theme's.
  ICommonRTheme_ptr GetSelectedTheme();
  // Walks Path (top-level theme first) down the tree by ID, expanding each match; selects the
  // deepest match and fires OnThemeSelect. A path whose first theme matches no root node
  // changes nothing and fires nothing.
  void SelectThemePath(const TCommonRThemeSeq& Path);
  void RefreshNode(QTreeWidgetItem* Node);
  // Deletes a node with its data; the parent's picture follows.
  void DeleteNode(QTreeWidgetItem* Node);

  virtual void GetNodeSubThemes(QTreeWidgetItem* Node, ICommonRThemeList_var& List);
  // Sets the node's font and colour for painting; false when the selected-node painter takes
  // over (the default drawing off).
  virtual bool CustomDrawItem(QTreeWidgetItem* Node, bool Selected, QFont& Font, QColor& Color);
  virtual void UpdateNodeHasChildren(QTreeWidgetItem* Node);
  virtual void UpdateNodeImage(QTreeWidgetItem* Node);
  virtual QTreeWidgetItem* AddThemeNode(QTreeWidgetItem* Parent, ICommonRTheme_ptr Theme);
  virtual void LoadNodeChildren(QTreeWidgetItem* Node);
  virtual std::unique_ptr<TZynRCRData> CreateNodeData(ICommonRTheme_ptr Theme);
  virtual bool GetNodeHasChildren(QTreeWidgetItem* Node);
  virtual int GetNodeImageIndex(QTreeWidgetItem* Node);

  // Marked under the current Mode, as painted.
  bool IsNodeMarked(QTreeWidgetItem* Node);
  void AddThemeList(QTreeWidgetItem* Parent, ICommonRThemeList_ptr List);
  TZynRCRData* GetNodeData(QTreeWidgetItem* Node) const;
  bool GetNodeTheme(QTreeWidgetItem* Node, ICommonRTheme_var& Theme);
  void SetImages(const TDSImageList* Images);
  const TDSImageList* Images() const { return images_; }
  void SetFullRowSelect(bool Value);
  // The node's text rectangle in viewport coordinates.
  QRect NodeTextRect(QTreeWidgetItem* Node) const;

  ICommonRDiscipline_var Discipline;
  std::int32_t Mode = 0;
  TThemeSelectEvent OnThemeSelect;
  bool FullRowSelect = false;
  bool AllowSelectionChange = true;

  static constexpr int ItemHeight = 21;
  static constexpr std::uint32_t MarkColor = 0x9E632A;  // BGR, as the skin's colours

 protected:
  // Expansion hooks: the veto against a node taking the selection while it expands.
  virtual void ItemExpanding(QTreeWidgetItem* Node);
  virtual void ItemExpanded(QTreeWidgetItem* Node);
  // The selection may change; a veto answers false once.
  virtual bool CanChange(QTreeWidgetItem* Node);

  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& Index,
                                                       const QEvent* Event = nullptr) const override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  bool viewportEvent(QEvent* Event) override;

 private:
  class TDelegate;
  void NodeExpanded(QTreeWidgetItem* Node);
  void NodeCollapsed(QTreeWidgetItem* Node);

  TDelegate* delegate_ = nullptr;
  const TDSImageList* images_ = nullptr;
  bool expanding_ = false;
};

// Row data of a catalogue discipline; its name is asked of the server once.
class TRDCRCDiscipline : public TRDCBaseObject {
 public:
  TRDCRCDiscipline(std::int32_t Value = 0, const QString& Name = QString()) : TRDCBaseObject(Value, Name) {}
  explicit TRDCRCDiscipline(ICommonRDiscipline_ptr Discipline);

  void UpdateFromObject() override;
  void GetName(QString& Result) override;
  using TRDCBaseObject::GetName;

  ICommonRDiscipline_var Discipline;
};

// A discipline row: 21 high, an indent of 25 and the name, the list's picture at (2, 2).
class TZynDSRCDisciplineRow : public TZynDSBaseObjectRow {
 public:
  using TZynDSBaseObjectRow::TZynDSBaseObjectRow;

  virtual bool GetShowIcon() { return true; }

  bool HasDeleteCell() override { return false; }
  bool HasNumberCell() override { return false; }
  bool HasIndentCell() override { return true; }
  int GetIndentWidth() override { return 25; }
  std::uint32_t GetRowColor() override;
  void Paint() override;
};

// A row of the media list: a row without a discipline is a bold group row that cannot be
// chosen; rows from the second group on take the list's group colour.
class TZynDSRCDisciplineRowEx : public TZynDSRCDisciplineRow {
 public:
  using TZynDSRCDisciplineRow::TZynDSRCDisciplineRow;

  // The row data's discipline, taken on first use; nil for a group row.
  ICommonRDiscipline_ptr GetDiscipline();
  bool IsGroupRow() { return CORBA::is_nil(GetDiscipline()); }

  bool IsSelectable() const override;
  bool GetShowIcon() override { return !IsGroupRow(); }
  int GetIndentWidth() override { return IsGroupRow() ? 4 : 25; }
  std::unique_ptr<TCommonDSCell> CreateNameCell() override;
  std::uint32_t GetRowColor() override;

 private:
  ICommonRDiscipline_var discipline_;
  bool disciplineRead_ = false;
};

// The name of a media-list row: bold for a group row.
class TZynDSRCDisciplineNameCellEx : public TCustomDSListNameCell {
 public:
  using TCustomDSListNameCell::TCustomDSListNameCell;
  void PrepareFont() override;
};

// The disciplines of one catalogue kind, sorted by lower-cased name; read once (no change
// subscription). Made with MakeGrid.
class TZynDSRCDisciplineViewer : public TZynDSBaseObjectList {
  Q_OBJECT
 public:
  explicit TZynDSRCDisciplineViewer(QWidget* Owner = nullptr);

  // Empty here.
  virtual void GetDisciplines(TCommonRDisciplineSeq_var& Disciplines);
  // One data per discipline, sorted by name, appended to RowData (not emptied first).
  void AppendDisciplines(const TCommonRDisciplineSeq& Disciplines);
  // The current row's discipline; nil without a current row.
  ICommonRDiscipline_ptr GetSelectedDiscipline();

  bool CanSubscribe() override { return false; }
  void Refresh() override;
  void ClearRows() override;
  void LoadData() override;
  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCustomRowData> Data) override;

  bool IsLoaded = false;
  // The picture the owner loads for every row.
  QImage RowIcon;
};

// Disciplines of kind 0 (information objects).
class TZynDSRIODisciplineViewer : public TZynDSRCDisciplineViewer {
  Q_OBJECT
 public:
  using TZynDSRCDisciplineViewer::TZynDSRCDisciplineViewer;
  void GetDisciplines(TCommonRDisciplineSeq_var& Disciplines) override;
};

// Disciplines of kind 1 (lessons).
class TZynDSRLessonDisciplineViewer : public TZynDSRCDisciplineViewer {
  Q_OBJECT
 public:
  using TZynDSRCDisciplineViewer::TZynDSRCDisciplineViewer;
  void GetDisciplines(TCommonRDisciplineSeq_var& Disciplines) override;
};

// The media library's list: "Информационные объекты" over the kind-0 disciplines, then
// "Электронные учебные модули" over the kind-3 ones, each group sorted by itself; the second
// group's colour runs to the bottom of the list.
class TZynDSRIODisciplineViewerEx : public TZynDSRIODisciplineViewer {
  Q_OBJECT
 public:
  explicit TZynDSRIODisciplineViewerEx(QWidget* Owner = nullptr);

  // Loads its rows itself.
  void GetDisciplines(TCommonRDisciplineSeq_var& Disciplines) override;
  void LoadData() override;
  void Refresh() override;
  std::unique_ptr<TCommonDSRow> CreateRow(std::unique_ptr<TCustomRowData> Data) override;

  std::int32_t SecondGroupIndex = 0;
  std::uint32_t GroupColor = 0xCFF1E4;

 protected:
  void BeforeDrawRows() override;
};
