#pragma once

#include "frmZynCommonDLGWindow.h"

#include <Varnel.hh>

#include <QImage>
#include <QTreeWidgetItem>

#include <cstdint>
#include <memory>
#include <vector>

class QTreeWidget;

class TLessonTreeNode;

// The server object of one node of the lesson tree: a course (71) or a lesson (73).
class TNodeData {
 public:
  // Nothing is attached unless both are given; else a new node data becomes the node's, and
  // the node shows picture 2 for a lesson, 0 for anything else. The node data; nil when none.
  static TNodeData* Attach(TLessonTreeNode* Node, IBaseObject_ptr Object);

  // The object as a theme, when it is a course; Course is left alone otherwise.
  bool GetCourse(ITheme_var& Course);
  // The object as a lesson, when it is a lesson; Lesson is left alone otherwise.
  bool GetLesson(ILesson_var& Lesson);

  IBaseObject_var DataObject;
  std::int32_t ObjectType = 0;
};

// A node of the lesson tree; it owns its node data (freed with the node) and keeps the index
// of the picture it shows.
class TLessonTreeNode : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;

  TNodeData* Data() const { return data_.get(); }
  int ImageIndex = -1;

 private:
  friend class TNodeData;
  std::unique_ptr<TNodeData> data_;
};

// "Выбор занятия": the personal-development courses with their lessons; the course given opens,
// and OK hands back the chosen lesson with its course. Built once and kept between calls: the
// tree is filled on the first call only. Made with MakeForm.
class TfrmSelectPDELesson : public TfrmZynCommonDLGWindow {
  Q_OBJECT
 public:
  explicit TfrmSelectPDELesson(QWidget* Owner = nullptr);
  ~TfrmSelectPDELesson() override;

  // OK closes the dialog through its handler only.
  int GetOKResult() const override { return mrNone; }

  void SetCourseContainer(IBriefCaseList_ptr Container);
  void LoadTree();
  void AddCourseNode(ITheme_ptr Course);
  void AddLessonNode(TLessonTreeNode* Parent, ILesson_ptr Lesson);
  // Collapses the tree and opens the node of SelectedCourse; nothing is selected afterwards.
  void ExpandCurrentCourse();
  // Picture 1 for an opened course, 0 for a closed one, 2 for a lesson, 0 for anything else.
  void UpdateNodeImage(TLessonTreeNode* Node);
  bool IsCurrentCourseNode(TNodeData* Data);
  // The selected node; nil when none.
  TLessonTreeNode* SelectedNode() const;

  void FormShow();
  void tvLessonTreeChange(TLessonTreeNode* Node);
  void btnSelectClick();
  void btnCancelClick();

  QWidget* pnlTree;
  QTreeWidget* tvLessonTree;
  // Closed course, opened course, lesson.
  std::vector<QImage> ImageList1;

  bool TreeLoaded = false;
  IBriefCaseList_var CourseContainer;
  ILesson_var SelectedLesson;
  ITheme_var SelectedCourse;

 protected:
  void FormCreate() override;
  void pnlWindowMainResize() override;
  void showEvent(QShowEvent* Event) override;
};

// The picker's entry point. Container: the course container, fetched and handed back when
// empty (and when the dialog still has to fill its tree); Course: on entry the course to open,
// on a confirmed exit the chosen lesson's course; Lesson: the chosen lesson, nil unless one was
// confirmed. The dialog is kept for later calls unless FreeAfter. The hourglass shows meanwhile;
// the cursor comes back, and a FreeAfter dialog goes, also when an exception passes.
void SelectPDELesson(IBriefCaseList_var& Container, ITheme_var& Course, bool FreeAfter, ILesson_var& Lesson);

// The kept dialog; nil before the first call and after one with FreeAfter.
TfrmSelectPDELesson* SelectPDELessonDialog();
// Frees the kept dialog (the program's end).
void FreeSelectPDELessonDialog();
