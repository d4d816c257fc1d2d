// The item editor's editing operations and its undo history against the development server and
// its demo lessons (widgets offscreen): inserting containers by drawing, moving them, deleting
// them, objects put in and taken out, the rich-text commands and the popup menu.
#include "EditorServerFixture.h"

#include "ZynLCLIEditorHistory.h"
#include "ZynLCLIEditorPM.h"

#include "ZynLCCDesigner.h"
#include "ZynPictureButton.h"
#include "ZynVRLSlideLayouts.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <ostream>

// Placed there for ADL, so that a failed comparison shows the rectangle.
inline void PrintTo(const TRect& Rect, std::ostream* Out) {
  *Out << "(" << Rect.Left << ", " << Rect.Top << ")-(" << Rect.Right << ", " << Rect.Bottom << ")";
}

namespace {

using TInsertEnds = std::vector<std::pair<bool, std::int32_t>>;

class EditorEditingTest : public EditorServerTest {
 protected:
  void SetUp() override {
    EditorServerTest::SetUp();
    editor_->OnHistoryChange = [this](TZynLCLIEditor*) { ++historyChanges_; };
    editor_->OnInsertEnd = [this](TZynLCLIEditor*, bool accepted, std::int32_t kind) {
      insertEnds_.emplace_back(accepted, kind);
    };
  }

  void FitToScale(double scale) {
    host_->resize(int(800 * scale), int(500 * scale));
    editor_->AlignToHost();
    ASSERT_DOUBLE_EQ(editor_->Scale(), scale);
  }
  TZynCommonLIIOContainer* ContainerOf(const TZynVRLLessonItemPtr& item) {
    return TZynCommonHistoryAction::FindItemContainer(editor_, item.get());
  }
  // A move as the designer ends it: the bounds change, then the callback.
  void MoveBy(TZynCommonLIIOContainer* container, int dx, int dy) {
    editor_->SelectContainer(container);
    container->move(container->pos() + QPoint(dx, dy));
    editor_->DesignActionEnded();
  }
  // A drag or a click on the designer's rectangle-drawing layer.
  void Draw(QPoint from, QPoint to) {
    QWidget* layer = editor_->childAt(from);
    ASSERT_NE(layer, nullptr);
    QTest::mousePress(layer, Qt::LeftButton, {}, layer->mapFrom(editor_, from));
    QTest::mouseRelease(layer, Qt::LeftButton, {}, layer->mapFrom(editor_, to));
  }
  // A new slide of the teacher's with one empty placed object, shown in the constructor.
  void ShowNewSlide() {
    TZynVRLLessonSlideType layout(12);
    ILessonSlide_var slide;
    ASSERT_TRUE(CreateSlideObject(layout, slide));
    slide->Update(CurrentUser);
    TLIObjectSeq_var objects = slide->GetLIObjects();
    objects[0]->Update(CurrentUser);
    editor_->SetMasterSlide(ILessonMasterSlide::_nil());
    editor_->SetEditable(true);
    editor_->SetItem(slide);
    ASSERT_EQ(Containers().size(), 1u);
  }

  int historyChanges_ = 0;
  TInsertEnds insertEnds_;
};

TEST_F(EditorEditingTest, ADrawnRectangleBecomesAContainerRoundedToDesignUnits) {
  ShowSlideWithMaster(true);
  FitToScale(0.5);
  int asked = 0;
  editor_->SetOnInsertIOObject([&](TZynLCLIEditor*) { ++asked; });
  const std::size_t before = OwnContainers().size();

  editor_->SetInsertMode(true, 2);
  ASSERT_EQ(editor_->Designer()->ActionType(), TCDesigner::datGetRect);
  Draw(QPoint(50, 40), QPoint(250, 140));
  ASSERT_EQ(OwnContainers().size(), before + 1);
  TZynCommonLIIOContainer* drawn = editor_->SelectedContainer();
  ASSERT_NE(drawn, nullptr);
  const TZynVRLLessonItemPtr item = drawn->ItemPtr();
  EXPECT_EQ(item->Position, (TRect{100, 80, 500, 280}));
  EXPECT_EQ(drawn->geometry(), QRect(50, 40, 200, 100));
  EXPECT_EQ(item->ChangeFlags, TZynVRLLessonItem::ChangeAttach | TZynVRLLessonItem::ChangePosition);
  EXPECT_EQ(asked, 1);  // a media object: the host is asked for it
  EXPECT_EQ(insertEnds_, (TInsertEnds{{true, 2}}));
  ASSERT_EQ(editor_->HistoryCount(), 1);
  EXPECT_EQ(editor_->CurrentHistoryAction()->GetKind(), TZynCommonHistoryAction::KindInsertObject);
  EXPECT_EQ(editor_->Designer()->ActiveControl(), drawn);

  // Undone, the container goes; redone, a new one shows the same item.
  editor_->Undo();
  EXPECT_EQ(OwnContainers().size(), before);
  EXPECT_EQ(ContainerOf(item), nullptr);
  EXPECT_EQ(editor_->Loader()->IndexOfRemoved(item), 0);
  editor_->Redo();
  ASSERT_NE(ContainerOf(item), nullptr);
  EXPECT_TRUE(editor_->Loader()->RemovedItems.empty());
  EXPECT_EQ(ContainerOf(item)->geometry(), QRect(50, 40, 200, 100));

  // A click gives the smallest rectangle, 50 x 40, from where it was made.
  editor_->SetInsertMode(true, 2);
  Draw(QPoint(300, 200), QPoint(300, 200));
  ASSERT_NE(editor_->SelectedContainer(), drawn);
  EXPECT_EQ(editor_->SelectedContainer()->Item()->Position, (TRect{600, 400, 700, 480}));

  // Esc cancels: nothing is made, the end is told with the pending kind.
  const std::size_t made = OwnContainers().size();
  editor_->SetInsertMode(true, 1);
  QTest::keyClick(editor_, Qt::Key_Escape);
  EXPECT_EQ(insertEnds_.back(), (std::pair<bool, std::int32_t>{false, 1}));
  EXPECT_EQ(OwnContainers().size(), made);

  // Without a scale nothing can be placed; the end is still told.
  editor_->Scale_ = 0;
  editor_->SetInsertMode(true, 2);
  editor_->GetRectEnded(QRect(50, 40, 200, 100), true);
  EXPECT_EQ(OwnContainers().size(), made);
  EXPECT_EQ(insertEnds_.back(), (std::pair<bool, std::int32_t>{true, 2}));
  EXPECT_EQ(asked, 2);
}

TEST_F(EditorEditingTest, AMoveStoresTheBoundsTruncatedToDesignUnits) {
  ShowSlideWithMaster(true);
  FitToScale(0.75);
  TZynCommonLIIOContainer* picture = OwnContainers()[1];
  const TZynVRLLessonItemPtr item = picture->ItemPtr();
  editor_->SelectContainer(picture);
  picture->setGeometry(QRect(QPoint(76, 76), QPoint(300, 150)));  // (76, 76)-(301, 151)
  editor_->DesignActionEnded();
  EXPECT_EQ(item->Position, (TRect{101, 101, 401, 201}));
  EXPECT_EQ(picture->DesignRect, (TRect{101, 101, 401, 201}));
  EXPECT_EQ(item->ChangeFlags, TZynVRLLessonItem::ChangePosition);
  ASSERT_EQ(editor_->HistoryCount(), 1);
  const auto* move = static_cast<TZynHAChangePosition*>(editor_->CurrentHistoryAction());
  ASSERT_EQ(move->GetKind(), TZynCommonHistoryAction::KindChangePosition);
  EXPECT_EQ(move->RectBefore, (TRect{25, 80, 390, 475}));

  // A drag with the designer ends in the same callback.
  TCDesigner* designer = editor_->Designer();
  ASSERT_EQ(designer->ActiveControl(), picture);
  const QPoint start = picture->mapToGlobal(QPoint(20, 20));
  designer->ControlMousePress(picture, start);
  designer->ControlMouseMove(start + QPoint(30, 15));
  designer->ControlMouseRelease(start + QPoint(30, 15));
  EXPECT_EQ(editor_->HistoryCount(), 2);
  EXPECT_EQ(item->Position, (TRect{141, 121, 441, 221}));

  // Undone, the container and its item go back exactly.
  editor_->Undo();
  editor_->Undo();
  EXPECT_EQ(item->Position, (TRect{25, 80, 390, 475}));
  EXPECT_EQ(picture->geometry(), QRect(QPoint(18, 60), QPoint(291, 355)));  // truncated at 0.75
  EXPECT_EQ(item->ChangeFlags, 0);
}

TEST_F(EditorEditingTest, ANewStepAfterUndosFreesTheStepsThatCouldBeRedone) {
  ShowSlideWithMaster(true);
  // Nothing to undo after opening.
  EXPECT_FALSE(editor_->CanUndo());
  EXPECT_FALSE(editor_->CanRedo());
  editor_->Undo();
  EXPECT_EQ(editor_->HistoryIndex(), -1);

  TZynCommonLIIOContainer* picture = OwnContainers()[1];
  const TZynVRLLessonItemPtr item = picture->ItemPtr();
  const auto left = [&] { return item->Position.Left; };
  historyChanges_ = 0;
  for (int step = 0; step < 3; ++step) MoveBy(picture, 10, 0);
  EXPECT_EQ(left(), 55);
  EXPECT_EQ(editor_->HistoryCount(), 3);
  EXPECT_EQ(historyChanges_, 6);  // each push cuts (nothing) and adds
  editor_->Undo();
  editor_->Undo();
  EXPECT_EQ(left(), 35);
  EXPECT_EQ(picture->x(), 35);
  EXPECT_TRUE(editor_->CanRedo());

  MoveBy(picture, 5, 0);
  EXPECT_EQ(editor_->HistoryCount(), 2);
  EXPECT_EQ(editor_->HistoryIndex(), 1);
  EXPECT_FALSE(editor_->CanRedo());  // redo after a new step does nothing
  editor_->Redo();
  EXPECT_EQ(left(), 40);

  editor_->Undo();
  editor_->Undo();
  EXPECT_EQ(left(), 25);
  EXPECT_FALSE(editor_->CanUndo());
  EXPECT_EQ(item->ChangeFlags, 0);
  editor_->Redo();
  EXPECT_EQ(left(), 35);
  EXPECT_EQ(item->ChangeFlags, TZynVRLLessonItem::ChangePosition);
}

// The «Половина» text with an edit of the author's that is not saved yet: its text and links
// live only in the rich edit.
struct TEditedText {
  TZynCommonLIIOContainer* container;
  TZynVRLLessonItemPtr item;
  QByteArray rtf;
  QString plain;
  TTextHyperLinks links;
};

TEditedText EditTheHalfText(const std::vector<TZynCommonLIIOContainer*>& own) {
  TZynCommonLIIOContainer* text = own[2];
  TRichEditTal* edit = text->RichEdit();
  if (!edit) return {};
  QTextCursor cursor(edit->document());
  cursor.insertText(QStringLiteral("Итак. "));
  edit->LoadHLListFromArray({{0, 4, QStringLiteral("https://example.org/itak"), QStringLiteral("Итак")},
                             {10, 16, QString::fromLatin1(kFractions), QString()}});
  return {text, text->ItemPtr(), edit->SaveRtf(), edit->toPlainText(), edit->GetHyperLinksArray()};
}

TEST_F(EditorEditingTest, UndoingADeletionBringsBackTheContainerWithItsTextAndLinks) {
  ShowSlideWithMaster(true);
  const TEditedText text = EditTheHalfText(OwnContainers());
  ASSERT_NE(text.container, nullptr);
  ASSERT_EQ(text.links.size(), 2);
  const std::uint8_t flags = text.item->ChangeFlags;
  EXPECT_EQ(flags, TZynVRLLessonItem::ChangeRichText);
  TZynVRLLessonST* model = editor_->Loader()->GetItemModel();
  const std::uint8_t modelFlags = model->ChangeFlags;

  editor_->SelectContainer(text.container);
  editor_->Palette()->btnDeleteContainer->click();
  EXPECT_EQ(OwnContainers().size(), 2u);
  EXPECT_EQ(editor_->Loader()->IndexOfRemoved(text.item), 0);
  ASSERT_EQ(editor_->HistoryCount(), 1);
  EXPECT_EQ(editor_->CurrentHistoryAction()->RichTextBefore, text.rtf);

  editor_->Undo();
  TZynCommonLIIOContainer* back = ContainerOf(text.item);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(back->RichEdit(), nullptr);
  EXPECT_EQ(back->RichEdit()->toPlainText(), text.plain);
  EXPECT_EQ(back->RichEdit()->GetHyperLinksArray(), text.links);
  EXPECT_EQ(text.item->ChangeFlags, flags);
  EXPECT_EQ(model->ChangeFlags, modelFlags);
  EXPECT_TRUE(editor_->Loader()->RemovedItems.empty());
  EXPECT_EQ(editor_->SelectedContainer(), back);
  EXPECT_EQ(OwnContainers().size(), 3u);

  editor_->Redo();
  EXPECT_EQ(ContainerOf(text.item), nullptr);
  EXPECT_EQ(editor_->Loader()->IndexOfRemoved(text.item), 0);
  EXPECT_EQ(OwnContainers().size(), 2u);
}

TEST_F(EditorEditingTest, UndoingAnObjectChangeRestoresObjectCachedTextLinksAndExactFlags) {
  ShowSlideWithMaster(true);
  const TEditedText text = EditTheHalfText(OwnContainers());
  ASSERT_NE(text.container, nullptr);
  const IInfoObject_var object = IInfoObject::_duplicate(text.container->IOObject());
  TZynVRLLessonST* model = editor_->Loader()->GetItemModel();
  model->ChangeFlags = TestChangeItemInserted;
  const std::uint8_t flags = text.item->ChangeFlags;
  const QString cached = GetCacheFileName(text.item->StaticIO.MediaPath);
  ASSERT_FALSE(cached.isEmpty());

  editor_->SelectContainer(text.container);
  editor_->Palette()->btnDeleteIO->click();
  EXPECT_TRUE(CORBA::is_nil(text.container->IOObject()));
  EXPECT_EQ(text.container->RichEdit(), nullptr);
  EXPECT_TRUE(text.container->InsertTextButton()->isVisible());
  const std::uint8_t emptied = (flags & ~TZynVRLLessonItem::ChangeRichText) | TZynVRLLessonItem::ChangeOther;
  EXPECT_EQ(text.item->ChangeFlags, emptied);
  ASSERT_EQ(editor_->HistoryCount(), 1);
  EXPECT_EQ(editor_->CurrentHistoryAction()->GetKind(), TZynCommonHistoryAction::KindChangeObject);
  model->ChangeFlags |= TestChangeAnswers;  // whatever came after is undone too

  editor_->Undo();
  ASSERT_FALSE(CORBA::is_nil(text.container->IOObject()));
  EXPECT_TRUE(text.container->IOObject()->_is_equivalent(object));
  ASSERT_NE(text.container->RichEdit(), nullptr);
  EXPECT_EQ(text.container->RichEdit()->toPlainText(), text.plain);
  EXPECT_EQ(text.container->RichEdit()->GetHyperLinksArray(), text.links);
  QFile file(cached);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), text.rtf);
  EXPECT_EQ(text.item->ChangeFlags, flags);
  EXPECT_EQ(model->ChangeFlags, TestChangeItemInserted);
  EXPECT_FALSE(text.container->InsertTextButton()->isVisible());

  editor_->Redo();
  EXPECT_TRUE(CORBA::is_nil(text.container->IOObject()));
  EXPECT_EQ(text.item->ChangeFlags, emptied);
  EXPECT_EQ(model->ChangeFlags, TestChangeItemInserted | TestChangeAnswers);
}

TEST_F(EditorEditingTest, AnEmptyContainerTakesANewTextThatUndoKeepsBeforeItIsSaved) {
  ShowNewSlide();
  TZynCommonLIIOContainer* empty = Containers()[0];
  const TZynVRLLessonItemPtr item = empty->ItemPtr();
  ASSERT_TRUE(empty->InsertTextButton()->isVisible());
  empty->InsertTextButton()->click();
  EXPECT_EQ(editor_->SelectedContainer(), empty);
  ASSERT_NE(empty->RichEdit(), nullptr);
  const IInfoObject_var text = IInfoObject::_duplicate(empty->IOObject());
  ASSERT_FALSE(CORBA::is_nil(text));
  EXPECT_EQ(empty->RichEdit()->textCursor().selectedText(), empty->RichEdit()->toPlainText());
  EXPECT_FALSE(empty->RichEdit()->toPlainText().isEmpty());
  EXPECT_TRUE(item->ChangeFlags & TZynVRLLessonItem::ChangeOther);
  ASSERT_EQ(editor_->HistoryCount(), 1);

  // The server keeps the new text in the placed object only from the save on; undo still brings
  // back the container's own text, whether it was taken out or went with its container.
  editor_->Palette()->btnDeleteIO->click();
  EXPECT_TRUE(CORBA::is_nil(empty->IOObject()));
  editor_->Undo();
  ASSERT_FALSE(CORBA::is_nil(empty->IOObject()));
  EXPECT_TRUE(empty->IOObject()->_is_equivalent(text));
  editor_->DeleteSelectedContainer();
  EXPECT_EQ(ContainerOf(item), nullptr);
  editor_->Undo();
  TZynCommonLIIOContainer* back = ContainerOf(item);
  ASSERT_NE(back, nullptr);
  ASSERT_FALSE(CORBA::is_nil(back->IOObject()));
  EXPECT_TRUE(back->IOObject()->_is_equivalent(text));
  EXPECT_NE(back->RichEdit(), nullptr);

  // Back to the empty place: the insert buttons again, and they and the palette ask for objects.
  editor_->Undo();
  EXPECT_FALSE(editor_->CanUndo());
  EXPECT_TRUE(CORBA::is_nil(back->IOObject()));
  EXPECT_TRUE(back->InsertTextButton()->isVisible());
  int asked = 0;
  editor_->SetOnInsertIOObject([&](TZynLCLIEditor*) { ++asked; });
  editor_->Palette()->btnInsertIO->click();
  back->InsertIOButton()->click();
  EXPECT_EQ(asked, 2);
}

TEST_F(EditorEditingTest, ATestRecordsNothingAndTakesNoDrawnContainer) {
  editor_->SetEditable(true);
  editor_->SetItem(ItemAt(kYesNo));
  const auto parts = Containers();
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_TRUE(editor_->SetContainerIOObject(parts[1], IInfoObject::_nil()));
  EXPECT_EQ(editor_->HistoryCount(), 0);
  EXPECT_FALSE(editor_->CanUndo());

  editor_->SetInsertMode(true, 1);
  EXPECT_EQ(insertEnds_, (TInsertEnds{{false, 1}}));
  EXPECT_EQ(editor_->InsertKind, 0);
}

TEST_F(EditorEditingTest, ASaveClearsTheHistoryOnlyWhenItSucceeds) {
  // Another workstation deleted the object: the save fails and the step stays.
  ShowSlideWithMaster(true);
  TZynCommonLIIOContainer* removed = OwnContainers()[1];
  control_->DeleteObject(control_->GetStoreID(removed->Item()->LIObject.in()));
  editor_->SelectContainer(removed);
  editor_->DeleteSelectedContainer();
  ASSERT_TRUE(editor_->CanUndo());
  EXPECT_THROW(editor_->SaveItem(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_TRUE(editor_->CanUndo());

  // Another item starts without history; a save that succeeds clears it.
  ShowNewSlide();
  EXPECT_EQ(editor_->HistoryCount(), 0);
  MoveBy(Containers()[0], 10, 10);
  ASSERT_TRUE(editor_->CanUndo());
  editor_->SaveItem();
  EXPECT_EQ(editor_->HistoryCount(), 0);
  EXPECT_FALSE(editor_->IsModified());
}

TEST_F(EditorEditingTest, LinksTextFragmentsAndFormulasGoIntoTheSelectedText) {
  ShowSlideWithMaster(true);
  TZynCommonLIIOContainer* text = OwnContainers()[2];
  TRichEditTal* edit = text->RichEdit();
  ASSERT_NE(edit, nullptr);
  editor_->SelectContainer(text);
  edit->setPlainText(QStringLiteral("Одна часть — это половина круга."));
  edit->LoadHLListFromArray({});
  text->Item()->ChangeFlags = 0;
  const auto select = [&](int from, int to) {
    QTextCursor cursor(edit->document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
  };
  QAction* linkItem = editor_->PopupMenu()->miInsertHyperlink;

  // Without a selection: no link, no change, the menu's link item is off.
  select(3, 3);
  EXPECT_FALSE(editor_->AddHyperlink(text, QString::fromLatin1(kFractions), QString()));
  EXPECT_EQ(text->Item()->ChangeFlags, 0);
  editor_->UpdatePopupItems();
  EXPECT_FALSE(linkItem->isEnabled());
  EXPECT_TRUE(editor_->PopupMenu()->miInsertFormula->isEnabled());

  // An empty link text keeps the selected text; a given one replaces it.
  select(0, 4);
  editor_->UpdatePopupItems();
  EXPECT_TRUE(linkItem->isEnabled());
  EXPECT_TRUE(editor_->AddHyperlink(text, QString::fromLatin1(kFractions), QString()));
  EXPECT_EQ(text->Item()->ChangeFlags, TZynVRLLessonItem::ChangeRichText);
  editor_->UpdatePopupItems();
  EXPECT_FALSE(linkItem->isEnabled());  // already a link
  select(5, 10);
  EXPECT_TRUE(editor_->AddHyperlink(text, QStringLiteral("https://example.org/"), QStringLiteral("доля")));
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("Одна доля — это половина круга."));

  // A fragment at caret 10 with a link on its characters 0 to 4.
  select(10, 10);
  const TTextHyperLinks given{{0, 4, QStringLiteral("https://example.org/d"), QString()}};
  editor_->InsertTextWithLinks(text, QStringLiteral("дробь "), given);
  EXPECT_EQ(given[0].StartPos, 0);
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("Одна доля дробь — это половина круга."));
  EXPECT_EQ(edit->GetHyperLinksArray(),
            (TTextHyperLinks{{0, 4, QString::fromLatin1(kFractions), QString()},
                             {5, 9, QStringLiteral("https://example.org/"), QString()},
                             {10, 14, QStringLiteral("https://example.org/d"), QString()}}));

  // A formula is asked for as a line and goes in as a picture at the caret.
  const TZynLCLIEditor::TFormulaPrompt kept = TZynLCLIEditor::FormulaPrompt();
  QString answer;
  TZynLCLIEditor::FormulaPrompt() = [&](QWidget*, QString& formula) {
    formula = answer;
    return !answer.isEmpty();
  };
  select(4, 4);
  EXPECT_FALSE(editor_->InsertFormula(text));  // cancelled
  answer = QStringLiteral("x² + 1 = y");
  text->Item()->ChangeFlags = 0;
  EXPECT_TRUE(editor_->InsertFormula(text));
  TZynLCLIEditor::FormulaPrompt() = kept;
  EXPECT_EQ(edit->document()->characterAt(4), QChar::ObjectReplacementCharacter);
  EXPECT_EQ(edit->GetHyperLinksArray()[0], (TTextHyperLink{0, 4, QString::fromLatin1(kFractions), QString()}));
  EXPECT_EQ(text->Item()->ChangeFlags, TZynVRLLessonItem::ChangeRichText);
  EXPECT_TRUE(edit->SaveRtf().contains("\\pict"));
  EXPECT_FALSE(editor_->InsertFormula(OwnContainers()[1]));  // a picture has no rich edit

  // The menu opens only over a selected container of an editable editor.
  TZynLCLIEditorPM* menu = editor_->PopupMenu();
  EXPECT_TRUE(menu->PopupAt(10, 10));
  EXPECT_TRUE(menu->isVisible());
  menu->hide();
  editor_->SelectContainer(nullptr);
  EXPECT_FALSE(menu->PopupAt(10, 10));
  editor_->SetEditable(false);
  editor_->SelectContainer(text);
  EXPECT_FALSE(menu->PopupAt(10, 10));
}

}  // namespace
