// The constructor's test loaders against the development server and its demo tests (widgets
// offscreen): each kind opened in the editor through the registry, its answer changed and saved,
// the model built again from the server.
#include "LoadersServerFixture.h"

#include "ZynLCLTInterSelectLoader.h"
#include "ZynLCLTSTLoader.h"
#include "ZynLCLTYNLoader.h"

#include "ZynLTISCPContainer.h"
#include "ZynLTSTAnswerContainer.h"
#include "ZynLTYNAnswerContainer.h"

#include "ZynLTISContainer.h"

#include "ZynPictureButton.h"

#include <QLineEdit>
#include <QTest>
#include <QTextCursor>

namespace {

// Items of the fractions lesson (10 text input) and of the speech lesson (3 text selection).
constexpr int kTextInput = 10, kSelection = 3;

TEST(ConstructorLoaderRegistry, KindsAreServedInTheirOrderWithTheirModels) {
  TZynLCTLManager& registry = TestLoaderRegistry();
  registry.Mode = 0;
  std::vector<std::int32_t> kinds;
  for (const TZynLCLTLoaderClass* loader : registry.Classes())
    if (!loader->Viewer) kinds.push_back(loader->TestKind);
  EXPECT_EQ(kinds, (std::vector<std::int32_t>{2, 3, 1, 4, 5, 7, 6, 9, 8, 10}));
  for (std::int32_t kind : kinds) {
    SCOPED_TRACE(kind);
    const TZynLCLTLoaderClass* loader = registry.FindLoaderClass(kind);
    EXPECT_EQ(loader->TestKind, kind);
    EXPECT_FALSE(loader->Viewer);
    EXPECT_EQ(registry.GetModelClass(kind)(ILessonTest::_nil())->GetTestKind(), kind);
  }
  EXPECT_EQ(registry.FindLoaderClass(1), &TZynLCLTYNLoader::Class());
  EXPECT_EQ(registry.FindLoaderClass(4), &TZynLCLTSTLoader::Class());
  EXPECT_EQ(registry.FindLoaderClass(9), &TZynLCLTInterSelectLoader::Class());
  EXPECT_EQ(registry.FindLoaderClass(11), &TZynLCLTCommonLoader::Class());
}

TEST_F(LoadersServerTest, YesNoShowsTheStoredAnswerAndSavesOneOrMinusOne) {
  ILessonTest_var test = Test(items_, kYesNo);
  ILessonTestTypeYesNo_var typed = ILessonTestTypeYesNo::_narrow(test);
  // The stored answer as the marks show it: anything but -1, 0 and 1 leaves "yes" as made.
  const struct {
    CORBA::Long stored;
    bool yes;
  } cases[] = {{1, true}, {0, false}, {-1, false}, {5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    typed->SetAnswer(c.stored);
    typed->Update(CurrentUser);
    auto* loader = Open<TZynLCLTYNLoader>(test);
    ASSERT_NE(loader, nullptr);
    ASSERT_FALSE(loader->AnswerControl.isNull());
    EXPECT_EQ(loader->AnswerControl->Answer(), c.yes);
    EXPECT_EQ(loader->AnswerControl->YesButton()->isChecked(), c.yes);
    EXPECT_EQ(loader->AnswerControl->NoButton()->isChecked(), !c.yes);
  }

  auto* loader = Open<TZynLCLTYNLoader>(test);
  loader->AnswerControl->RadioClicked(loader->AnswerControl->NoButton());
  Save();
  EXPECT_EQ(typed->GetAnswer(), -1);
  EXPECT_FALSE(Reread<TZynVRLLessonTestYN>(test)->Answer);
  loader->AnswerControl->RadioClicked(loader->AnswerControl->YesButton());
  Save();
  EXPECT_EQ(typed->GetAnswer(), 1);
  EXPECT_TRUE(Reread<TZynVRLLessonTestYN>(test)->Answer);
}

TEST_F(LoadersServerTest, TextInputSavesWhatIsTypedWithoutLeavingTheEdit) {
  ILessonTest_var test = Test(items_, kTextInput);
  auto* loader = Open<TZynLCLTSTLoader>(test);
  ASSERT_NE(loader, nullptr);
  ASSERT_FALSE(loader->AnswerControl.isNull());
  QLineEdit* edit = loader->AnswerControl->Edit();
  EXPECT_EQ(edit->text(), QStringLiteral("1/4"));
  // Typed but not committed: the save commits it.
  edit->setFocus();
  edit->selectAll();
  edit->insert(QStringLiteral("одна четвёртая"));  // typed, not committed
  control_->ResetCallCounts();
  Save();
  EXPECT_EQ(Calls("ILessonTestTypeInputTextSmall.SetAnswer"), 1);
  EXPECT_EQ(Reread<TZynVRLLessonTestST>(test)->AnswerText, QStringLiteral("одна четвёртая"));
}

TEST_F(LoadersServerTest, TextSelectionWritesNewSelectionsOnlyWhenTheyChanged) {
  ILessonTest_var test = Test(speech_, kSelection);
  auto* loader = Open<TZynLCLTInterSelectLoader>(test);
  ASSERT_NE(loader, nullptr);
  TZynLTISContainer* task = loader->SelectionTask();
  ASSERT_NE(task, nullptr);
  ASSERT_FALSE(loader->AnswerControl.isNull());
  const TZynTextSelections stored{{8, 14}, {28, 32}};  // «читает» and «поют»
  EXPECT_EQ(task->Selections, stored);
  // The buttons stay at their designed top while question and task are centred.
  EXPECT_EQ(loader->AnswerControl->geometry().top(), 427);

  control_->ResetCallCounts();
  Save();
  EXPECT_EQ(Calls("IVarnel.CreateObject"), 0);
  EXPECT_EQ(Calls("ILessonTestTypeInterSelect.SetItems"), 0);

  // «Мальчик» marked through the set button.
  TRichEditTal* edit = task->RichEdit();
  ASSERT_NE(edit, nullptr);
  QTextCursor cursor(edit->document());
  cursor.setPosition(0);
  cursor.setPosition(7, QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
  loader->AnswerControl->SetButton()->click();
  Save();
  TVRLSelectTextList expected{{0, 7}, {8, 14}, {28, 32}};
  EXPECT_EQ(Reread<TZynVRLLessonTestInterSelect>(test)->Selections, expected);

  // Cleared through the other button: no selections are stored.
  loader->AnswerControl->ClearButton()->click();
  control_->ResetCallCounts();
  Save();
  EXPECT_EQ(Calls("ILessonTestTypeInterSelect.SetItems"), 1);
  EXPECT_TRUE(Reread<TZynVRLLessonTestInterSelect>(test)->Selections.empty());
}

}  // namespace
