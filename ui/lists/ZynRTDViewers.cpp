#include "lists/ZynRTDViewers.h"

#include <QApplication>
#include <QHelpEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

#include "files/ZynMediaFilters.h"
#include "grid/OV_RTTextPainter.h"
#include "lists/DrawSelectedTreeNode.h"
#include "lists/dmGridData.h"
#include "session/ZynGlobalVariables.h"

namespace {

// The hourglass for the length of a load, taken off also when a remote call fails.
class THourglass {
 public:
  THourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~THourglass() { QApplication::restoreOverrideCursor(); }
  THourglass(const THourglass&) = delete;
  THourglass& operator=(const THourglass&) = delete;
};

bool HourglassShown() {
  const QCursor* cursor = QApplication::overrideCursor();
  return cursor && cursor->shape() == Qt::WaitCursor;
}

QColor FromBgr(std::uint32_t Bgr) {
  return QColor(int(Bgr & 0xFF), int((Bgr >> 8) & 0xFF), int((Bgr >> 16) & 0xFF));
}

}  // namespace

// ---- node data

TZynRCRThemeSP::TZynRCRThemeSP(ICommonRTheme_ptr Theme) : Theme(ICommonRTheme::_duplicate(Theme)) {
  if (CORBA::is_nil(Theme)) {
    hasInfoObjectsRead_ = hasLessonsRead_ = nameRead_ = subThemesRead_ = hasChildrenRead_ = true;
  }
}

std::int32_t TZynRCRThemeSP::GetID() {
  if (id_ == 0 && !CORBA::is_nil(Theme)) id_ = Theme->GetID();
  return id_;
}

void TZynRCRThemeSP::GetName(QString& Name) {
  if (!nameRead_) {
    name_ = QString::fromUtf8(CORBA::String_var(Theme->GetName()).in());
    nameRead_ = true;
  }
  Name = name_;
}

bool TZynRCRThemeSP::GetHasChildren() {
  if (!hasChildrenRead_) {
    hasChildren_ = Theme->GetHasSubThemes();
    hasChildrenRead_ = true;
  }
  return hasChildren_;
}

bool TZynRCRThemeSP::GetHasInfoObjects() {
  if (!hasInfoObjectsRead_) {
    hasInfoObjects_ = Theme->GetHasContent();
    hasInfoObjectsRead_ = true;
  }
  return hasInfoObjects_;
}

bool TZynRCRThemeSP::GetHasLessons() {
  if (!hasLessonsRead_) {
    hasLessons_ = Theme->GetHasContent();
    hasLessonsRead_ = true;
  }
  return hasLessons_;
}

void TZynRCRThemeSP::GetSubThemes(ICommonRThemeList_var& List) {
  if (!subThemesRead_) {
    subThemes_ = ICommonRThemeList::_narrow(IBriefCaseList_var(Theme->GetSubThemes()));
    subThemesRead_ = true;
  }
  List = ICommonRThemeList::_duplicate(subThemes_);
}

TZynRCThemeNode::TZynRCThemeNode(std::unique_ptr<TZynRCRData> Data) : Data(std::move(Data)) {}

// ---- the tree's painting

class TZynRCThemeViewer::TDelegate : public TSelectedTreeNodeDelegate {
 public:
  TDelegate(TZynRCThemeViewer* Tree, bool FullRow)
      : TSelectedTreeNodeDelegate(Tree, nullptr, FullRow), tree_(Tree) {}

  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QTreeWidgetItem* node = tree_->itemFromIndex(Index);
    QStyleOptionViewItem option = Option;
    QFont font = option.font;
    QColor color = option.palette.color(QPalette::Text);
    const bool selected = option.state & QStyle::State_Selected;
    if (!tree_->CustomDrawItem(node, selected, font, color)) {
      TSelectedTreeNodeDelegate::paint(Painter, option, Index);
      return;
    }
    option.font = font;
    option.palette.setColor(QPalette::Text, color);
    option.palette.setColor(QPalette::WindowText, color);
    TSelectedTreeNodeDelegate::paint(Painter, option, Index);
  }

  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QSize size = TSelectedTreeNodeDelegate::sizeHint(Option, Index);
    size.setHeight(TZynRCThemeViewer::ItemHeight);
    return size;
  }

 private:
  TZynRCThemeViewer* tree_;
};

// ---- the tree

TZynRCThemeViewer::TZynRCThemeViewer(QWidget* Owner) : QTreeWidget(Owner) {
  setObjectName(QStringLiteral("ZynRCThemeViewer"));
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setExpandsOnDoubleClick(true);
  setMouseTracking(true);
  delegate_ = new TDelegate(this, FullRowSelect);
  setItemDelegate(delegate_);
  // The selected node is painted by the delegate alone; the view would fill its branch area.
  QPalette colours = palette();
  colours.setColor(QPalette::Highlight, Qt::transparent);
  setPalette(colours);
  connect(this, &QTreeWidget::itemExpanded, this, &TZynRCThemeViewer::NodeExpanded);
  connect(this, &QTreeWidget::itemCollapsed, this, &TZynRCThemeViewer::NodeCollapsed);
}

TZynRCThemeViewer::~TZynRCThemeViewer() = default;

void TZynRCThemeViewer::SetImages(const TDSImageList* Images) {
  images_ = Images;
  delegate_->SetImages(Images);
  viewport()->update();
}

void TZynRCThemeViewer::SetFullRowSelect(bool Value) {
  if (Value == FullRowSelect) return;
  FullRowSelect = Value;
  // The delegate keeps its own copy; a new one takes the flag and the old one goes.
  TDelegate* old = delegate_;
  delegate_ = new TDelegate(this, Value);
  setItemDelegate(delegate_);
  delegate_->SetImages(images_);
  delete old;
}

void TZynRCThemeViewer::SetDiscipline(ICommonRDiscipline_ptr Value) {
  if (!CORBA::is_nil(Discipline) && !CORBA::is_nil(Value) && Discipline->GetID() == Value->GetID()) return;
  Discipline = ICommonRDiscipline::_duplicate(Value);
  clear();
  if (!CORBA::is_nil(Discipline)) {
    const ICommonRThemeList_var themes = Discipline->GetThemes();
    AddThemeList(nullptr, themes);
  }
}

TZynRCRData* TZynRCThemeViewer::GetNodeData(QTreeWidgetItem* Node) const {
  auto* node = dynamic_cast<TZynRCThemeNode*>(Node);
  return node ? node->Data.get() : nullptr;
}

bool TZynRCThemeViewer::GetNodeTheme(QTreeWidgetItem* Node, ICommonRTheme_var& Theme) {
  auto* data = dynamic_cast<TZynRCRThemeSP*>(GetNodeData(Node));
  Theme = data ? ICommonRTheme::_duplicate(data->Theme) : ICommonRTheme::_nil();
  return !CORBA::is_nil(Theme);
}

ICommonRTheme_ptr TZynRCThemeViewer::GetSelectedTheme() {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  ICommonRTheme_var theme;
  if (selected.isEmpty() || !GetNodeTheme(selected.first(), theme)) return ICommonRTheme::_nil();
  return theme._retn();
}

void TZynRCThemeViewer::AddThemeList(QTreeWidgetItem* Parent, ICommonRThemeList_ptr List) {
  if (CORBA::is_nil(List)) return;
  THourglass hourglass;
  TThemeSeq_var seq = List->GetThemes();
  TCommonRThemeSeq themes;
  themes.reserve(seq->length());
  // A nil element, or one that is no catalogue theme, adds nothing (and is not asked its order).
  for (CORBA::ULong i = 0; i < seq->length(); ++i) {
    ICommonRTheme_var theme = ICommonRTheme::_narrow(seq[i]);
    if (!CORBA::is_nil(theme)) themes.push_back(theme);
  }
  SortRThemeList(themes);
  for (const ICommonRTheme_var& theme : themes) AddThemeNode(Parent, theme);
}

QTreeWidgetItem* TZynRCThemeViewer::AddThemeNode(QTreeWidgetItem* Parent, ICommonRTheme_ptr Theme) {
  if (CORBA::is_nil(Theme)) return nullptr;
  std::unique_ptr<TZynRCRData> data = CreateNodeData(Theme);
  if (!data) return nullptr;
  QString name;
  data->GetName(name);
  auto* node = new TZynRCThemeNode(std::move(data));
  node->setText(0, name);
  if (Parent)
    Parent->addChild(node);
  else
    addTopLevelItem(node);
  RefreshNode(node);
  return node;
}

std::unique_ptr<TZynRCRData> TZynRCThemeViewer::CreateNodeData(ICommonRTheme_ptr Theme) {
  if (CORBA::is_nil(Theme)) return nullptr;
  return std::make_unique<TZynRCRThemeSP>(Theme);
}

void TZynRCThemeViewer::RefreshNode(QTreeWidgetItem* Node) {
  UpdateNodeHasChildren(Node);
  UpdateNodeImage(Node);
}

void TZynRCThemeViewer::UpdateNodeHasChildren(QTreeWidgetItem* Node) {
  if (!Node) return;
  Node->setChildIndicatorPolicy(GetNodeHasChildren(Node) ? QTreeWidgetItem::ShowIndicator
                                                         : QTreeWidgetItem::DontShowIndicator);
}

void TZynRCThemeViewer::UpdateNodeImage(QTreeWidgetItem* Node) {
  if (!Node) return;
  const int index = GetNodeImageIndex(Node);
  Node->setData(0, TSelectedTreeNodeDelegate::SelectedImageRole, index);
  if (images_ && index >= 0 && index < images_->Count())
    Node->setIcon(0, QIcon(QPixmap::fromImage(images_->GetImage(index))));
}

bool TZynRCThemeViewer::GetNodeHasChildren(QTreeWidgetItem* Node) {
  TZynRCRData* data = GetNodeData(Node);
  return data && data->GetHasChildren();
}

int TZynRCThemeViewer::GetNodeImageIndex(QTreeWidgetItem* Node) {
  return Node && Node->isExpanded() && GetNodeHasChildren(Node) ? 1 : 0;
}

void TZynRCThemeViewer::GetNodeSubThemes(QTreeWidgetItem* Node, ICommonRThemeList_var& List) {
  auto* data = dynamic_cast<TZynRCRThemeSP*>(GetNodeData(Node));
  if (data)
    data->GetSubThemes(List);
  else
    List = ICommonRThemeList::_nil();
}

void TZynRCThemeViewer::LoadNodeChildren(QTreeWidgetItem* Node) {
  ICommonRThemeList_var list;
  GetNodeSubThemes(Node, list);
  if (CORBA::is_nil(list)) return;
  if (list->GetCount() != Node->childCount()) AddThemeList(Node, list);
}

void TZynRCThemeViewer::DeleteNode(QTreeWidgetItem* Node) {
  if (!Node) return;
  QTreeWidgetItem* parent = Node->parent();
  delete Node;
  if (parent) UpdateNodeImage(parent);
}

bool TZynRCThemeViewer::IsNodeMarked(QTreeWidgetItem* Node) {
  TZynRCRData* data = GetNodeData(Node);
  if (!data) return false;
  if (Mode == 0) return data->GetHasInfoObjects();
  if (Mode == 1) return data->GetHasLessons();
  return false;
}

bool TZynRCThemeViewer::CustomDrawItem(QTreeWidgetItem* Node, bool Selected, QFont& Font, QColor& Color) {
  Font.setBold(false);
  Font.setItalic(false);
  Font.setUnderline(false);
  Font.setStrikeOut(false);
  Font.setFamily(QStringLiteral("Microsoft Sans Serif"));
  Color = palette().color(QPalette::WindowText);
  if (Selected) return false;
  if (IsNodeMarked(Node)) {
    Color = FromBgr(MarkColor);
    Font.setUnderline(true);
  }
  return true;
}

void TZynRCThemeViewer::SelectThemePath(const TCommonRThemeSeq& Path) {
  QTreeWidgetItem* deepest = nullptr;
  QTreeWidgetItem* parent = nullptr;
  for (std::size_t level = 0; level < Path.size() && !CORBA::is_nil(Path[level]); ++level) {
    const std::int32_t id = Path[level]->GetID();
    const int count = parent ? parent->childCount() : topLevelItemCount();
    QTreeWidgetItem* match = nullptr;
    for (int i = 0; i < count && !match; ++i) {
      QTreeWidgetItem* node = parent ? parent->child(i) : topLevelItem(i);
      TZynRCRData* data = GetNodeData(node);
      if (data && data->GetID() == id) match = node;
    }
    if (!match) break;
    match->setExpanded(true);  // loads its children
    deepest = parent = match;
  }
  if (!deepest) return;
  setCurrentItem(deepest);
  if (OnThemeSelect) OnThemeSelect(this, deepest);
}

void TZynRCThemeViewer::NodeExpanded(QTreeWidgetItem* Node) {
  // Children are added and the picture changed in one redraw.
  const bool updates = updatesEnabled();
  setUpdatesEnabled(false);
  try {
    ItemExpanding(Node);
    LoadNodeChildren(Node);
    UpdateNodeImage(Node);
    ItemExpanded(Node);
  } catch (...) {
    AllowSelectionChange = true;
    setUpdatesEnabled(updates);
    throw;
  }
  setUpdatesEnabled(updates);
}

void TZynRCThemeViewer::NodeCollapsed(QTreeWidgetItem* Node) { UpdateNodeImage(Node); }

void TZynRCThemeViewer::ItemExpanding(QTreeWidgetItem* Node) {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  if (!selected.isEmpty() && selected.first() != Node) AllowSelectionChange = false;
}

void TZynRCThemeViewer::ItemExpanded(QTreeWidgetItem* Node) {
  (void)Node;
  AllowSelectionChange = true;
}

bool TZynRCThemeViewer::CanChange(QTreeWidgetItem* Node) {
  (void)Node;
  if (AllowSelectionChange) return true;
  AllowSelectionChange = true;
  return false;
}

QItemSelectionModel::SelectionFlags TZynRCThemeViewer::selectionCommand(const QModelIndex& Index,
                                                                        const QEvent* Event) const {
  auto* self = const_cast<TZynRCThemeViewer*>(this);
  QTreeWidgetItem* node = itemFromIndex(Index);
  // A press beside the text selects nothing unless the whole row selects.
  if (Event && Event->type() == QEvent::MouseButtonPress && node && !FullRowSelect) {
    const auto* mouse = static_cast<const QMouseEvent*>(Event);
    if (!NodeTextRect(node).contains(mouse->position().toPoint())) return QItemSelectionModel::NoUpdate;
  }
  if (node && !self->CanChange(node)) return QItemSelectionModel::NoUpdate;
  return QTreeWidget::selectionCommand(Index, Event);
}

QRect TZynRCThemeViewer::NodeTextRect(QTreeWidgetItem* Node) const {
  if (!Node) return {};
  const QRect row = visualItemRect(Node);
  if (row.isEmpty()) return {};
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.rect = row;
  option.text = Node->text(0);
  option.features |= QStyleOptionViewItem::HasDisplay;
  if (!Node->icon(0).isNull()) {
    option.icon = Node->icon(0);
    option.features |= QStyleOptionViewItem::HasDecoration;
  }
  const QRect text = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
  const int width = option.fontMetrics.horizontalAdvance(option.text) + 6;
  return QRect(text.left(), row.top(), std::min(width, std::max(0, row.right() - text.left() + 1)),
               row.height());
}

void TZynRCThemeViewer::mouseReleaseEvent(QMouseEvent* Event) {
  QTreeWidget::mouseReleaseEvent(Event);
  if (Event->button() != Qt::LeftButton) return;
  const QPoint point = Event->position().toPoint();
  QTreeWidgetItem* node = itemAt(point);
  if (node && !NodeTextRect(node).contains(point)) node = nullptr;
  const QList<QTreeWidgetItem*> selected = selectedItems();
  QTreeWidgetItem* current = selected.isEmpty() ? nullptr : selected.first();
  if (node == current && OnThemeSelect) OnThemeSelect(this, node);
}

void TZynRCThemeViewer::mouseMoveEvent(QMouseEvent* Event) {
  QTreeWidget::mouseMoveEvent(Event);
  setToolTip(QString());
  if (HourglassShown()) return;
  QTreeWidgetItem* node = itemAt(Event->position().toPoint());
  if (node && IsNodeMarked(node)) setToolTip(QStringLiteral("Просмотр уроков по теме"));
  if (toolTip().isEmpty() && QToolTip::isVisible()) QToolTip::hideText();
}

bool TZynRCThemeViewer::viewportEvent(QEvent* Event) {
  // The hint follows the mouse from node to node; an empty hint leaves the request as it came.
  if (Event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
    const auto* help = static_cast<QHelpEvent*>(Event);
    // Shown at once, kept while the mouse stays on the node's row; the next node shows its own.
    QTreeWidgetItem* node = itemAt(help->pos());
    const QRect area = node ? visualItemRect(node) : QRect(help->pos(), QSize(1, 1));
    QToolTip::showText(help->globalPos(), toolTip(), viewport(), area);
    return true;
  }
  return QTreeWidget::viewportEvent(Event);
}

// ---- discipline lists

TRDCRCDiscipline::TRDCRCDiscipline(ICommonRDiscipline_ptr Discipline) : TRDCBaseObject(0, QString()) {
  SetObject(Discipline);
}

void TRDCRCDiscipline::UpdateFromObject() {
  TRDCBaseObject::UpdateFromObject();
  Discipline = CORBA::is_nil(Object) ? ICommonRDiscipline::_nil() : ICommonRDiscipline::_narrow(Object);
}

void TRDCRCDiscipline::GetName(QString& Result) {
  if (Name.isEmpty() && !CORBA::is_nil(Discipline))
    Name = QString::fromUtf8(CORBA::String_var(Discipline->GetName()).in());
  Result = Name;
}

std::uint32_t TZynDSRCDisciplineRow::GetRowColor() {
  if (GetSelected()) return 0x959595;
  return List ? List->Color : 0xFFFFFF;
}

void TZynDSRCDisciplineRow::Paint() {
  TZynDSBaseObjectRow::Paint();
  if (!GetShowIcon() || !Canvas || !Canvas->Painter) return;
  auto* list = dynamic_cast<TZynDSRCDisciplineViewer*>(List);
  if (!list || list->RowIcon.isNull()) return;
  const TDSRect b = Bounds();
  Canvas->Painter->drawImage(QPoint(b.Left + 2, b.Top + 2), list->RowIcon);
}

ICommonRDiscipline_ptr TZynDSRCDisciplineRowEx::GetDiscipline() {
  if (!disciplineRead_) {
    if (auto* data = dynamic_cast<TRDCRCDiscipline*>(Data))
      discipline_ = ICommonRDiscipline::_duplicate(data->Discipline);
    disciplineRead_ = true;
  }
  return discipline_.in();
}

bool TZynDSRCDisciplineRowEx::IsSelectable() const {
  return !const_cast<TZynDSRCDisciplineRowEx*>(this)->IsGroupRow() && TZynDSRCDisciplineRow::IsSelectable();
}

std::unique_ptr<TCommonDSCell> TZynDSRCDisciplineRowEx::CreateNameCell() {
  if (!Data) return nullptr;
  return MakeElement<TZynDSRCDisciplineNameCellEx>(this, Data);
}

std::uint32_t TZynDSRCDisciplineRowEx::GetRowColor() {
  if (GetSelected()) return 0x959595;
  auto* list = dynamic_cast<TZynDSRIODisciplineViewerEx*>(List);
  if (!list) return TZynDSRCDisciplineRow::GetRowColor();
  return Index < list->SecondGroupIndex ? list->Color : list->GroupColor;
}

void TZynDSRCDisciplineNameCellEx::PrepareFont() {
  TCustomDSListNameCell::PrepareFont();
  auto* row = dynamic_cast<TZynDSRCDisciplineRowEx*>(Row);
  if (!TextPainter || !row) return;
  QFont font = TextPainter->Font();
  font.setBold(row->IsGroupRow());
  TextPainter->SetFont(font);
}

TZynDSRCDisciplineViewer::TZynDSRCDisciplineViewer(QWidget* Owner) : TZynDSBaseObjectList(Owner) {}

void TZynDSRCDisciplineViewer::GetDisciplines(TCommonRDisciplineSeq_var& Disciplines) {
  Disciplines = new TCommonRDisciplineSeq;
}

void TZynDSRCDisciplineViewer::AppendDisciplines(const TCommonRDisciplineSeq& Disciplines) {
  if (Disciplines.length() == 0) return;
  std::vector<std::unique_ptr<TRDCRCDiscipline>> items;
  TDSGAObjects order;
  for (CORBA::ULong i = 0; i < Disciplines.length(); ++i) {
    items.push_back(std::make_unique<TRDCRCDiscipline>(ICommonRDiscipline_ptr(Disciplines[i])));
    order.push_back(items.back().get());
  }
  TDataSorter(order).Sort();
  for (TDSGAObject* item : order) {
    for (auto& owned : items) {
      if (owned.get() == item) AppendRowData(std::move(owned));
    }
  }
}

void TZynDSRCDisciplineViewer::LoadData() {
  TCommonRDisciplineSeq_var disciplines;
  GetDisciplines(disciplines);
  if (disciplines.operator->()) AppendDisciplines(disciplines.in());
}

void TZynDSRCDisciplineViewer::Refresh() {
  TZynDSBaseObjectList::Refresh();
  IsLoaded = true;
}

void TZynDSRCDisciplineViewer::ClearRows() {
  TZynDSBaseObjectList::ClearRows();
  IsLoaded = false;
}

std::unique_ptr<TCommonDSRow> TZynDSRCDisciplineViewer::CreateRow(std::unique_ptr<TCustomRowData> Data) {
  return MakeElement<TZynDSRCDisciplineRow>(this, std::move(Data));
}

ICommonRDiscipline_ptr TZynDSRCDisciplineViewer::GetSelectedDiscipline() {
  IBaseObject_var object;
  if (!GetCurrentRow() || !GetCurrentObject(object) || CORBA::is_nil(object))
    return ICommonRDiscipline::_nil();
  return ICommonRDiscipline::_narrow(object);
}

namespace {

void DisciplinesOfKind(CORBA::Long Kind, TCommonRDisciplineSeq_var& Disciplines) {
  Disciplines = static_cast<TCommonRDisciplineSeq*>(nullptr);
  if (CORBA::is_nil(ServerRoot)) return;
  const ICommonRDisciplineList_var list = ServerRoot->GetDisciplineList(Kind);
  if (!CORBA::is_nil(list)) Disciplines = list->GetDisciplines();
}

}  // namespace

void TZynDSRIODisciplineViewer::GetDisciplines(TCommonRDisciplineSeq_var& Disciplines) {
  DisciplinesOfKind(0, Disciplines);
}

void TZynDSRLessonDisciplineViewer::GetDisciplines(TCommonRDisciplineSeq_var& Disciplines) {
  DisciplinesOfKind(1, Disciplines);
}

TZynDSRIODisciplineViewerEx::TZynDSRIODisciplineViewerEx(QWidget* Owner) : TZynDSRIODisciplineViewer(Owner) {}

void TZynDSRIODisciplineViewerEx::GetDisciplines(TCommonRDisciplineSeq_var& Disciplines) {
  Disciplines = new TCommonRDisciplineSeq;
}

void TZynDSRIODisciplineViewerEx::LoadData() {
  TCommonRDisciplineSeq_var disciplines;
  DisciplinesOfKind(0, disciplines);
  if (disciplines.operator->()) AppendDisciplines(disciplines.in());
  SecondGroupIndex = std::int32_t(RowData.size());
  DisciplinesOfKind(3, disciplines);
  if (disciplines.operator->()) AppendDisciplines(disciplines.in());
}

void TZynDSRIODisciplineViewerEx::Refresh() {
  TZynDSRIODisciplineViewer::Refresh();
  InsertRow(CreateRowData(QStringLiteral("Информационные объекты")), 0);
  ++SecondGroupIndex;
  InsertRow(CreateRowData(QStringLiteral("Электронные учебные модули")), SecondGroupIndex);
}

std::unique_ptr<TCommonDSRow> TZynDSRIODisciplineViewerEx::CreateRow(std::unique_ptr<TCustomRowData> Data) {
  return MakeElement<TZynDSRCDisciplineRowEx>(this, std::move(Data));
}

void TZynDSRIODisciplineViewerEx::BeforeDrawRows() {
  TZynDSRIODisciplineViewer::BeforeDrawRows();
  const int count = GetRowCount();
  auto* last = count > 0 ? dynamic_cast<TZynDSRCDisciplineRowEx*>(GetRow(count - 1)) : nullptr;
  TDSCanvas* canvas = BitmapCanvas();
  if (!last || !canvas || !canvas->Painter) return;
  const int bottom = last->Bounds().Bottom;
  if (bottom >= height()) return;
  canvas->Painter->fillRect(QRect(0, bottom, width(), height() - bottom), FromBgr(last->GetRowColor()));
}
