// The personal-development lesson picker against the development server, offscreen: the tree
// of courses and lessons with its pictures, OK only on a lesson, a confirmed lesson handed back
// with its course, the dialog kept between calls without refilling its tree, Cancel and Esc
// handing back nothing, and the cursor restored (and the dialog freed when asked) also when an
// exception passes.
#include "PDEWindowsTestSupport.h"

#include "ModalDialogs.h"
#include "ZynFormControls.h"

#include <QLabel>

#include <QGuiApplication>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

class SelectLessonTest : public TPDEWindowsTest {
 protected:
  // The top-level node of a course; nil when the tree has none.
  static TLessonTreeNode* CourseNode(TfrmSelectPDELesson* Dialog, const QString& Name) {
    for (int i = 0; i < Dialog->tvLessonTree->topLevelItemCount(); ++i) {
      auto* node = static_cast<TLessonTreeNode*>(Dialog->tvLessonTree->topLevelItem(i));
      if (node->text(0) == Name) return node;
    }
    return nullptr;
  }
  // Only the course named is open (picture 1, lessons 2); every other course is closed
  // (picture 0); nothing is selected and OK is disabled.
  static void ExpectOnlyOpen(TfrmSelectPDELesson* Dialog, const QString& Open) {
    QTreeWidget* tree = Dialog->tvLessonTree;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
      auto* course = static_cast<TLessonTreeNode*>(tree->topLevelItem(i));
      const bool open = course->text(0) == Open;
      EXPECT_EQ(course->isExpanded(), open) << course->text(0).toStdString();
      EXPECT_EQ(course->ImageIndex, open ? 1 : 0) << course->text(0).toStdString();
      for (int j = 0; j < course->childCount(); ++j)
        EXPECT_EQ(static_cast<TLessonTreeNode*>(course->child(j))->ImageIndex, 2);
    }
    EXPECT_TRUE(tree->selectedItems().isEmpty());
    EXPECT_FALSE(Dialog->btnOK->isEnabled());
  }
  static void Select(TfrmSelectPDELesson* Dialog, QTreeWidgetItem* Node) {
    Dialog->tvLessonTree->setCurrentItem(Node);
    ASSERT_EQ(Dialog->SelectedNode(), Node);
  }
  // Runs the picker with Course, Action driving the dialog; Lesson as it came back.
  void Pick(IBriefCaseList_var& Container, ITheme_var& Course, ILesson_var& Lesson,
            std::function<void(TfrmSelectPDELesson*)> Action, bool FreeAfter = false) {
    bool ran = false;
    WhenModal<TfrmSelectPDELesson>([&](TfrmSelectPDELesson* Dialog) {
      ran = true;
      // The hourglass shows while the picker runs.
      ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
      EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
      Action(Dialog);
      // A failed expectation leaves the dialog open: it is closed all the same.
      if (Dialog->ModalResult() == mrNone) Dialog->SetModalResult(mrCancel);
    });
    SelectPDELesson(Container, Course, FreeAfter, Lesson);
    EXPECT_TRUE(ran);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
};

TEST_F(SelectLessonTest, TheFirstCallOpensTheCourseGivenAndHandsBackTheConfirmedLessonWithItsCourse) {
  ASSERT_NO_FATAL_FAILURE(AttachWithPictures());
  IBriefCaseList_var container;
  ITheme_var course = Theme(kMemoryCourse);
  ILesson_var lesson;
  Pick(container, course, lesson, [&](TfrmSelectPDELesson* dialog) {
    EXPECT_EQ(dialog->lblCaption->text(), QStringLiteral("Выбор занятия"));
    ASSERT_EQ(dialog->ImageList1.size(), 3u);
    QTreeWidget* tree = dialog->tvLessonTree;
    // Every course in the server's order, each with its lessons; the course without lessons too.
    ASSERT_EQ(tree->topLevelItemCount(), 8);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Скорочтение"));
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 0);
    TLessonTreeNode* memory = CourseNode(dialog, QStringLiteral("Развитие памяти"));
    ASSERT_NE(memory, nullptr);
    ASSERT_EQ(memory->childCount(), 3);
    EXPECT_EQ(memory->child(0)->text(0), QStringLiteral("Цепочка слов"));
    EXPECT_EQ(memory->Data()->ObjectType, 71);
    EXPECT_EQ(static_cast<TLessonTreeNode*>(memory->child(0))->Data()->ObjectType, 73);
    ExpectOnlyOpen(dialog, QStringLiteral("Развитие памяти"));

    // A course keeps OK disabled, a lesson enables it.
    Select(dialog, memory);
    EXPECT_FALSE(dialog->btnOK->isEnabled());
    Select(dialog, memory->child(1));
    EXPECT_TRUE(dialog->btnOK->isEnabled());
    // A lesson of another course, confirmed.
    TLessonTreeNode* reading = CourseNode(dialog, QStringLiteral("Скорость чтения"));
    ASSERT_NE(reading, nullptr);
    Select(dialog, reading->child(1));
    EXPECT_TRUE(dialog->btnOK->isEnabled());
    dialog->btnOK->click();
  });
  ASSERT_FALSE(CORBA::is_nil(lesson));
  EXPECT_EQ(lesson->GetID(), IBaseObject_var(ServerRoot->GetObjectByGUID(kReadingLesson2))->GetID());
  ASSERT_FALSE(CORBA::is_nil(course));
  EXPECT_EQ(course->GetID(), Course(kReadingCourse)->GetID());
  // The container fetched for the call is handed back.
  ASSERT_FALSE(CORBA::is_nil(container));
  EXPECT_EQ(container->GetCount(), 8);
  EXPECT_NE(SelectPDELessonDialog(), nullptr);
}

TEST_F(SelectLessonTest, TheKeptDialogOpensTheNewCourseOnlyAndCancelHandsBackNothing) {
  ASSERT_NO_FATAL_FAILURE(AttachWithPictures());
  IBriefCaseList_var container;
  ITheme_var course = Theme(kMemoryCourse);
  ILesson_var lesson;
  Pick(container, course, lesson, [&](TfrmSelectPDELesson* dialog) {
    Select(dialog, CourseNode(dialog, QStringLiteral("Развитие памяти"))->child(0));
    dialog->btnOK->click();
  });
  ASSERT_FALSE(CORBA::is_nil(lesson));
  TfrmSelectPDELesson* kept = SelectPDELessonDialog();

  // A course added on the server since does not show: the tree is not filled again.
  const IPDELessonsTheme_var added = IPDELessonsTheme::_narrow(IBaseObject_var(ServerRoot->CreateObject(71)));
  added->SetName("Новый курс");
  added->Update(CurrentUser);
  ASSERT_EQ(IBriefCaseList_var(ServerRoot->GetPDEThemes())->GetCount(), 9);

  struct TCase {
    const char* how;
    std::function<void(TfrmSelectPDELesson*)> close;
  };
  const TCase cases[] = {
      {"Esc", [](TfrmSelectPDELesson* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }},
      {"Cancel", [](TfrmSelectPDELesson* dialog) { dialog->btnCancel->click(); }}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.how);
    course = Theme(kMusicCourse);
    const CORBA::Long musicId = course->GetID();
    IBriefCaseList_var none;
    Pick(none, course, lesson, [&](TfrmSelectPDELesson* dialog) {
      EXPECT_EQ(dialog, kept);
      EXPECT_EQ(dialog->tvLessonTree->topLevelItemCount(), 8);
      ExpectOnlyOpen(dialog, QStringLiteral("Музыкальный слух"));
      // A lesson chosen and then left.
      Select(dialog, CourseNode(dialog, QStringLiteral("Музыкальный слух"))->child(2));
      c.close(dialog);
    });
    EXPECT_TRUE(CORBA::is_nil(lesson));
    ASSERT_FALSE(CORBA::is_nil(course));
    EXPECT_EQ(course->GetID(), musicId);
    // The kept tree did not need the container.
    EXPECT_TRUE(CORBA::is_nil(none));
  }
}

TEST_F(SelectLessonTest, TheCursorComesBackAndAFreeAfterDialogGoesAlsoWhenAnExceptionPasses) {
  ASSERT_NO_FATAL_FAILURE(AttachWithPictures());
  for (const bool freeAfter : {false, true}) {
    SCOPED_TRACE(freeAfter ? "freed after" : "kept");
    FreeSelectPDELessonDialog();
    // A container that is gone by the time the tree reads it.
    IBriefCaseList_var container = ServerRoot->GetPDEThemes();
    control_->DeleteObject(control_->GetStoreID(container));
    ITheme_var course = Theme(kReadingCourse);
    ILesson_var lesson;
    EXPECT_THROW(SelectPDELesson(container, course, freeAfter, lesson), CORBA::SystemException);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(SelectPDELessonDialog() == nullptr, freeAfter);
    EXPECT_TRUE(CORBA::is_nil(lesson));
  }

  // FreeAfter without an exception frees the dialog too.
  IBriefCaseList_var container;
  ITheme_var course = Theme(kReadingCourse);
  ILesson_var lesson;
  Pick(container, course, lesson, [](TfrmSelectPDELesson* dialog) { dialog->btnCancel->click(); }, true);
  EXPECT_EQ(SelectPDELessonDialog(), nullptr);
}

}  // namespace
