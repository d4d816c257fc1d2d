#include "frmSelectPDELesson.h"

#include "ZynFormControls.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynModules.h"
#include "dtmdlZynSkinData.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr std::int32_t kCourseType = 71;
constexpr std::int32_t kLessonType = 73;
constexpr int kImageSize = 16;

std::unique_ptr<TfrmSelectPDELesson> Dialog;

// The three pictures of the strip "imglistSelectPDELesson", 16 x 16 each.
std::vector<QImage> LoadNodeImages() {
  std::vector<QImage> images;
  const QImage strip = LoadResourcePicture(QStringLiteral("imglistSelectPDELesson"));
  if (strip.isNull() || strip.height() < kImageSize) return images;
  for (int x = 0; x + kImageSize <= strip.width(); x += kImageSize) images.push_back(strip.copy(x, 0, kImageSize, kImageSize));
  return images;
}

TLessonTreeNode* NodeOf(QTreeWidgetItem* Item) { return static_cast<TLessonTreeNode*>(Item); }

}  // namespace

// Node data ---------------------------------------------------------------------------------

TNodeData* TNodeData::Attach(TLessonTreeNode* Node, IBaseObject_ptr Object) {
  if (!Node || CORBA::is_nil(Object)) return nullptr;
  auto data = std::make_unique<TNodeData>();
  data->DataObject = IBaseObject::_duplicate(Object);
  data->ObjectType = Object->GetObjectType();
  Node->data_ = std::move(data);
  Node->ImageIndex = Node->data_->ObjectType == kLessonType ? 2 : 0;
  return Node->data_.get();
}

bool TNodeData::GetCourse(ITheme_var& Course) {
  if (ObjectType != kCourseType) return false;
  return IntfToTheme(DataObject.in(), Course);
}

bool TNodeData::GetLesson(ILesson_var& Lesson) {
  if (ObjectType != kLessonType) return false;
  return IntfToLesson(DataObject.in(), Lesson);
}

// Dialog ------------------------------------------------------------------------------------

TfrmSelectPDELesson::TfrmSelectPDELesson(QWidget* Owner)
    : TfrmZynCommonDLGWindow(Owner), pnlTree(new QWidget(pnlWindowMain)), tvLessonTree(new QTreeWidget(pnlTree)) {
  setObjectName(QStringLiteral("frmSelectPDELesson"));
  Position = TFormPosition::ScreenCenter;
  SetClientSize(554, 465);
  SetCaption(QStringLiteral("Выбор занятия"));
  pnlTree->setObjectName(QStringLiteral("pnlTree"));
  pnlTree->setGeometry(8, 8, 537, 393);
  auto* layout = new QVBoxLayout(pnlTree);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(tvLessonTree);
  tvLessonTree->setObjectName(QStringLiteral("tvLessonTree"));
  tvLessonTree->setHeaderHidden(true);
  tvLessonTree->setColumnCount(1);
  tvLessonTree->setIndentation(19);
  tvLessonTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvLessonTree->setSelectionMode(QAbstractItemView::SingleSelection);
  tvLessonTree->setIconSize(QSize(kImageSize, kImageSize));
  tvLessonTree->setFont(FormFont(QStringLiteral("Arial"), 14));
  pnlTree->setStyleSheet(QStringLiteral("#pnlTree { border: 1px solid #808080; }"));
  btnOK->move(381, 408);
  btnCancel->move(464, 408);
  ImageList1 = LoadNodeImages();
  connect(tvLessonTree, &QTreeWidget::itemSelectionChanged, this, [this] { tvLessonTreeChange(SelectedNode()); });
  connect(tvLessonTree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* Item) { UpdateNodeImage(NodeOf(Item)); });
  connect(tvLessonTree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* Item) { UpdateNodeImage(NodeOf(Item)); });
}

TfrmSelectPDELesson::~TfrmSelectPDELesson() = default;

void TfrmSelectPDELesson::FormCreate() {
  TfrmZynCommonDLGWindow::FormCreate();
  btnOK->OnClick = [this] { btnSelectClick(); };
  btnCancel->OnClick = [this] { btnCancelClick(); };
  LayoutWindow();
}

void TfrmSelectPDELesson::pnlWindowMainResize() {
  // The tree's frame and the buttons keep their distances to the right and bottom edges.
  const int w = pnlWindowMain->width();
  const int h = pnlWindowMain->height();
  pnlTree->setGeometry(8, 8, w - 17, h - 72);
  btnOK->move(w - 173, h - 57);
  btnCancel->move(w - 90, h - 57);
}

void TfrmSelectPDELesson::showEvent(QShowEvent* Event) {
  TfrmZynCommonDLGWindow::showEvent(Event);
  FormShow();
}

TLessonTreeNode* TfrmSelectPDELesson::SelectedNode() const {
  const QList<QTreeWidgetItem*> selected = tvLessonTree->selectedItems();
  return selected.isEmpty() ? nullptr : NodeOf(selected.first());
}

void TfrmSelectPDELesson::SetCourseContainer(IBriefCaseList_ptr Container) {
  CourseContainer = IBriefCaseList::_duplicate(Container);
  LoadTree();
  TreeLoaded = true;
}

void TfrmSelectPDELesson::LoadTree() {
  // Removing the nodes frees their data.
  tvLessonTree->clear();
  if (CORBA::is_nil(CourseContainer)) return;
  const CORBA::Long count = CourseContainer->GetCount();
  for (CORBA::Long i = 0; i < count; ++i) AddCourseNode(ITheme_var(CourseContainer->GetTheme(i)).in());
}

void TfrmSelectPDELesson::AddCourseNode(ITheme_ptr Course) {
  if (CORBA::is_nil(Course)) return;
  const CORBA::String_var name = Course->GetName();
  auto* node = new TLessonTreeNode(tvLessonTree, QStringList{QString::fromUtf8(name.in())});
  TNodeData::Attach(node, Course);
  UpdateNodeImage(node);
  TBaseObjectSeq_var lessons = Course->GetObjectsOfType(kLessonType);
  for (CORBA::ULong i = 0; i < lessons->length(); ++i) {
    ILesson_var lesson;
    // An element that is no lesson gets no node.
    if (IntfToLesson(lessons[i].in(), lesson)) AddLessonNode(node, lesson.in());
  }
  if (!CORBA::is_nil(SelectedCourse) && SelectedCourse->GetID() == Course->GetID()) {
    node->setExpanded(true);
    UpdateNodeImage(node);
  }
}

void TfrmSelectPDELesson::AddLessonNode(TLessonTreeNode* Parent, ILesson_ptr Lesson) {
  if (!Parent || CORBA::is_nil(Lesson)) return;
  const CORBA::String_var name = Lesson->GetName();
  auto* node = new TLessonTreeNode(Parent, QStringList{QString::fromUtf8(name.in())});
  TNodeData::Attach(node, Lesson);
  UpdateNodeImage(node);
}

bool TfrmSelectPDELesson::IsCurrentCourseNode(TNodeData* Data) {
  if (CORBA::is_nil(SelectedCourse) || !Data) return false;
  ITheme_var course;
  if (!Data->GetCourse(course)) return false;
  return course->GetID() == SelectedCourse->GetID();
}

void TfrmSelectPDELesson::ExpandCurrentCourse() {
  for (int i = 0; i < tvLessonTree->topLevelItemCount(); ++i) tvLessonTree->topLevelItem(i)->setExpanded(false);
  if (!CORBA::is_nil(SelectedCourse)) {
    // Every node in tree order, all levels; the first that is the course opens.
    for (QTreeWidgetItemIterator it(tvLessonTree); *it; ++it) {
      TLessonTreeNode* node = NodeOf(*it);
      if (!IsCurrentCourseNode(node->Data())) continue;
      node->setExpanded(true);
      UpdateNodeImage(node);
      break;
    }
  }
  tvLessonTree->clearSelection();
}

void TfrmSelectPDELesson::UpdateNodeImage(TLessonTreeNode* Node) {
  if (!Node || !Node->Data()) return;
  int index = 0;
  if (Node->Data()->ObjectType == kCourseType) index = Node->isExpanded() ? 1 : 0;
  else if (Node->Data()->ObjectType == kLessonType) index = 2;
  Node->ImageIndex = index;
  if (index < int(ImageList1.size())) Node->setIcon(0, QIcon(QPixmap::fromImage(ImageList1[size_t(index)])));
}

void TfrmSelectPDELesson::FormShow() {
  tvLessonTree->clearSelection();
  if (tvLessonTree->isEnabled() && tvLessonTree->isVisibleTo(this)) tvLessonTree->setFocus();
  btnOK->setEnabled(false);
}

void TfrmSelectPDELesson::tvLessonTreeChange(TLessonTreeNode* Node) {
  ILesson_var lesson;
  btnOK->setEnabled(Node && Node->Data() && Node->Data()->GetLesson(lesson));
}

void TfrmSelectPDELesson::btnSelectClick() {
  SelectedCourse = ITheme::_nil();
  SelectedLesson = ILesson::_nil();
  TLessonTreeNode* node = SelectedNode();
  ILesson_var lesson;
  ITheme_var course;
  if (node && node->Data() && node->Data()->GetLesson(lesson) && node->parent() &&
      NodeOf(node->parent())->Data() && NodeOf(node->parent())->Data()->GetCourse(course)) {
    SelectedCourse = course;
    SelectedLesson = lesson;
  }
  SetModalResult(mrOk);
}

void TfrmSelectPDELesson::btnCancelClick() { SetModalResult(mrCancel); }

// Entry point -------------------------------------------------------------------------------

TfrmSelectPDELesson* SelectPDELessonDialog() { return Dialog.get(); }

void FreeSelectPDELessonDialog() { Dialog.reset(); }

void SelectPDELesson(IBriefCaseList_var& Container, ITheme_var& Course, bool FreeAfter, ILesson_var& Lesson) {
  Lesson = ILesson::_nil();
  // Declared first, so it goes last: the cursor comes back after the dialog is freed.
  THourglassCursor hourglass(true);
  if (!Dialog) {
    Dialog = MakeForm<TfrmSelectPDELesson>();
    // The dialog lives until the program ends: it goes before the application object does.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, Dialog.get(), [] { FreeSelectPDELessonDialog(); });
  }
  struct TFreeAfter {
    bool free;
    ~TFreeAfter() {
      if (free) Dialog.reset();
    }
  } freeAfter{FreeAfter};
  TfrmSelectPDELesson* dialog = Dialog.get();
  dialog->SelectedCourse = ITheme::_duplicate(Course.in());
  if (dialog->TreeLoaded && !CORBA::is_nil(dialog->CourseContainer)) {
    dialog->ExpandCurrentCourse();
  } else {
    if (CORBA::is_nil(Container) && !CORBA::is_nil(ServerRoot)) Container = ServerRoot->GetPDEThemes();
    dialog->SetCourseContainer(Container.in());
  }
  if (dialog->ShowModal() == mrOk) {
    Course = ITheme::_duplicate(dialog->SelectedCourse.in());
    Lesson = ILesson::_duplicate(dialog->SelectedLesson.in());
  }
}
