// The containers showing the demo information objects of the development server: what shows,
// what is not shown twice, the record shared with the item, failures, the rich-text save, the
// answer item's marker and the marked answers of the text-selection task.
#include "ViewerTestServer.h"

#include "ZynCommonLIIOContainer.h"
#include "ZynLCFramePosition.h"
#include "ZynLTAItemContainer.h"
#include "ZynLTISContainer.h"
#include "ZynQuestionTLIIOContainer.h"

#include "TalCRButton.h"
#include "WACControl.h"

#include "ZynLCUtils.h"
#include "ZynVRLLessonTests.h"

#include "DevControl.h"
#include "RunLoop.h"

#include "ZynPictureButton.h"

#include "RichEditTal.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class ContainersServerTest : public ViewerServerFixture {
 protected:
  void SetUp() override {
    ViewerServerFixture::SetUp();
    host_ = std::make_unique<QWidget>();
    host_->resize(800, 500);
    host_->show();
  }
  void TearDown() override {
    host_.reset();
    ViewerServerFixture::TearDown();
  }
  // A container of T for a fresh item, 400 x 300 at scale 1, showing the named object.
  template <class T = TZynCommonLIIOContainer, class... Args>
  std::unique_ptr<T> Showing(const char* name, Args... args) {
    auto container = std::make_unique<T>(host_.get(), args...);
    container->SetItem(std::make_shared<TZynVRLLessonItem>());
    container->DesignRect = TRect{0, 0, 400, 300};
    container->SetScale(1.0);
    if (name) container->SetIOObject(InfoObject(name).in());
    container->LoadContent();
    return container;
  }
  IVarnelControl_var Control() { return ConnectControl(*server_); }
  long long Uploads() { return Control()->GetCallCount("IFileManager.OpenFile"); }

  std::unique_ptr<QWidget> host_;
};

// A shown object replaces the insert buttons; the item takes the frame's record; the palette
// offers the text-fragment button for texts only.
TEST_F(ContainersServerTest, ShowsTheObjectAndOffersItsButtons) {
  struct Case {
    const char* object;
    bool answerItem;
    int options;
  };
  const Case cases[] = {
      {"viewer.picture", false, 0x02},
      {"viewer.picture", true, 0x0E},
      {"viewer.text", false, 0x12},
      {"viewer.text", true, 0x1E},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.object) + (c.answerItem ? " answer" : ""));
    auto container = Showing(c.object);
    EXPECT_TRUE(container->isVisible());
    EXPECT_TRUE(container->ContentPanel()->isVisible());
    EXPECT_TRUE(container->InsertIOButton()->isHidden());
    EXPECT_TRUE(container->InsertTextButton()->isHidden());
    EXPECT_EQ(container->FramePosition()->geometry().size(), container->contentsRect().size());
    const TZynVRLLessonItem* item = container->Item();
    EXPECT_TRUE(item->StaticIOValid);
    EXPECT_EQ(item->StaticIO.MediaPath, MediaNameOf(c.object));
    container->SetAnswerItem(c.answerItem);
    container->UpdateDesignOptions();
    EXPECT_EQ(container->DesignOptions(), c.options);
  }
}

// The same object again is not shown again (an edit in the text stays); another one is, and
// none brings the insert buttons back.
TEST_F(ContainersServerTest, SameObjectIsNotReloaded) {
  auto container = Showing("viewer.editable");
  TRichEditTal* edit = container->RichEdit();
  ASSERT_NE(edit, nullptr);
  QTextCursor(edit->document()).insertText(QStringLiteral("Z"));
  container->SetIOObject(InfoObject("viewer.editable").in());
  container->LoadContent();
  EXPECT_EQ(container->RichEdit(), edit);
  EXPECT_TRUE(edit->toPlainText().startsWith('Z'));

  // Another object, as the editor puts it in: the item's record is the old object's no more.
  container->Item()->StaticIOValid = false;
  container->SetIOObject(InfoObject("viewer.picture").in());
  container->LoadContent();
  EXPECT_EQ(container->RichEdit(), nullptr);
  EXPECT_EQ(container->FramePosition()->Display(), TFrameDisplay::Picture);

  container->SetIOObject(IInfoObject::_nil());
  container->LoadContent();
  EXPECT_TRUE(container->isVisible());
  EXPECT_TRUE(container->ContentPanel()->isHidden());
  EXPECT_FALSE(container->InsertIOButton()->isHidden());
  EXPECT_FALSE(container->InsertTextButton()->isHidden());
}

// An item that already holds a record shows that record, not the server's reading of the object.
TEST_F(ContainersServerTest, ItemRecordWinsOverTheServer) {
  auto item = std::make_shared<TZynVRLLessonItem>();
  item->StaticIO.MediaPath = MediaNameOf("viewer.picture.small");
  item->StaticIO.Kind = 1;
  item->StaticIOValid = true;
  TZynCommonLIIOContainer container(host_.get());
  container.SetItem(item);
  container.SetScale(1.0);
  container.DesignRect = TRect{0, 0, 400, 300};
  container.SetIOObject(InfoObject("viewer.text").in());
  container.LoadContent();
  EXPECT_EQ(container.RichEdit(), nullptr);
  EXPECT_EQ(container.FramePosition()->Display(), TFrameDisplay::Picture);
  EXPECT_EQ(item->StaticIO.MediaPath, MediaNameOf("viewer.picture.small"));
}

// A failure while showing leaves the container visible with the empty position, goes to the
// caller, and the next LoadContent tries again.
TEST_F(ContainersServerTest, FailureShowsTheEmptyPositionAndIsPassedOn) {
  SetTftpReceiveTimeout(300);
  auto container = Showing("viewer.text");
  container->SetIOObject(InfoObject("viewer.picture").in());
  ASSERT_NE(container->GetObjectTag(), 0);
  server_->stop();
  EXPECT_ANY_THROW(container->LoadContent());
  EXPECT_TRUE(container->isVisible());
  EXPECT_TRUE(container->FramePosition()->EmptyPositionShown());
  EXPECT_TRUE(container->ContentPanel()->isVisible());
  EXPECT_EQ(container->FramePosition()->ShownTag, 0);
  EXPECT_ANY_THROW(container->LoadContent());
}

// The rich text goes to the server under its object's media name, except over the server's
// not-found answer or without a usable name.
TEST_F(ContainersServerTest, RichTextSaveSkipsTheNotFoundStubAndBadNames) {
  auto missing = Showing("viewer.missing");
  ASSERT_NE(missing->RichEdit(), nullptr);
  const QString stub = Cache() + MediaNameOf("viewer.missing");
  ASSERT_TRUE(IsNotFoundStubFile(stub));
  auto editable = Showing("viewer.editable");
  ASSERT_NE(editable->RichEdit(), nullptr);
  Control()->ResetCallCounts();

  EXPECT_FALSE(missing->SaveRichText());
  EXPECT_TRUE(IsNotFoundStubFile(stub));
  EXPECT_EQ(Uploads(), 0);

  // A text shown, then an object without a media file name set.
  editable->SetIOObject(InfoObject("viewer.text.link.object").in());
  EXPECT_FALSE(editable->SaveRichText());
  EXPECT_EQ(Uploads(), 0);

  // A name that cannot be a file of the cache.
  IBaseObject_var created = ServerRoot->CreateObject(13);
  IInfoObject_var refused;
  ASSERT_TRUE(IntfToInfoObject(created.in(), refused));
  refused->SetMediaFile("..");
  CommitObject(refused.in());
  ASSERT_STREQ(TIOFilesInfo_var(refused->GetFilesInfo())->MediaFile.in(), "..");
  editable->SetIOObject(refused.in());
  EXPECT_FALSE(editable->SaveRichText());
  EXPECT_EQ(Uploads(), 0);

  editable->SetIOObject(InfoObject("viewer.editable").in());
  QTextCursor(editable->RichEdit()->document()).insertText(QStringLiteral("Новое "));
  EXPECT_TRUE(editable->SaveRichText());
  EXPECT_EQ(Uploads(), 1);
  QFile cached(Cache() + MediaNameOf("viewer.editable"));
  ASSERT_TRUE(cached.open(QIODevice::ReadOnly));
  EXPECT_EQ(cached.readAll(), editable->RichEdit()->SaveRtf());
}

// The marker of an answer item that shows its object: a strip 8% of the width with the marker
// in its middle; a change is reported once and not echoed by the marker; a click on the marker
// checks the item and selects it.
TEST_F(ContainersServerTest, AnswerItemMarker) {
  auto item = Showing<TZynLTAItemContainer>("viewer.text", TZynLTAItemContainer::TMarkerKind::Check);
  item->SetSelectable(true);
  item->setGeometry(0, 0, 300, 60);
  ASSERT_NE(item->Marker(), nullptr);
  EXPECT_FALSE(item->Marker()->Radio());
  TWACControl* strip = item->MarkerStrip();
  // The content panel's layout places the strip and the frame position when events run.
  ASSERT_TRUE(RunLoopUntil([&] { return item->FramePosition()->x() == 24; }, 10000));
  EXPECT_EQ(strip->geometry(), QRect(0, 0, 24, item->ContentPanel()->height()));
  EXPECT_EQ(item->Marker()->geometry(), QRect(7, (strip->height() - 10) / 2, 10, 10));

  int reports = 0;
  item->OnCheckedChange = [&](TZynLTAItemContainer*) { ++reports; };
  item->SetChecked(true);
  item->SetChecked(true);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(item->Marker()->Checked());
  EXPECT_FALSE(item->Selected());

  QTest::mouseClick(item->Marker(), Qt::LeftButton);
  EXPECT_FALSE(item->Checked());
  EXPECT_EQ(reports, 2);
  EXPECT_TRUE(item->Selected());

  item->resize(500, 60);
  ASSERT_TRUE(RunLoopUntil([&] { return item->FramePosition()->x() == 40; }, 10000));
  EXPECT_EQ(item->Marker()->x(), 15);
}

// The editor's edit-mode setters reach the rich edit: read-only, and a click into it selects the
// container and, with FocusOnClick, gives the container the focus.
TEST_F(ContainersServerTest, RichEditFollowsReadOnlyAndFocusOnClick) {
  auto container = Showing("viewer.editable");
  container->SetSelectable(true);
  TRichEditTal* edit = container->RichEdit();
  ASSERT_NE(edit, nullptr);
  container->SetReadOnly(true);
  EXPECT_TRUE(edit->isReadOnly());
  container->SetReadOnly(false);
  EXPECT_FALSE(edit->isReadOnly());

  host_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(host_.get()));
  QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(container->Selected());
  EXPECT_EQ(QApplication::focusWidget(), edit);
  container->SetFocusOnClick(true);
  QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(QApplication::focusWidget(), container.get());
}

// In the players a test part asks its text for the height it needs, border included; in the
// constructor it keeps the size it is given.
TEST_F(ContainersServerTest, TestPartFitsItsTextInThePlayers) {
  auto part = Showing<TZynQuestionTLIIOContainer>("viewer.text");
  part->setGeometry(0, 0, 300, 400);
  TRichEditTal* edit = part->RichEdit();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(part->CalcPreferredSize(300, 1000, 1.0), QSize(300, 1000));
  part->Mode = 1;
  const int bw = part->width() - part->contentsRect().width();
  const int bh = part->height() - part->contentsRect().height();
  ASSERT_GT(bh, 20);  // the border and the side picture's strip
  const QSize size = part->CalcPreferredSize(300, 1000, 1.0);
  EXPECT_EQ(size, QSize(300, edit->TextHeight(300 - bw) + bh));
  EXPECT_LT(size.height(), 1000);
  EXPECT_EQ(part->CalcPreferredSize(300, 60, 1.0), QSize(300, 60));
}

class SelectionTaskTest : public ContainersServerTest {
 protected:
  std::unique_ptr<TZynLTISContainer> Task(int mode, bool supplied, TZynTextSelections selections = {}) {
    auto task = std::make_unique<TZynLTISContainer>(host_.get());
    auto item = std::make_shared<TZynVRLLessonItem>();
    item->IsTal = supplied;
    task->SetItem(item);
    task->Mode = std::uint8_t(mode);
    task->TestModel = model_.get();
    task->Selections = std::move(selections);
    task->setGeometry(0, 0, 400, 300);
    task->SetIOObject(InfoObject("viewer.editable").in());
    task->LoadContent();
    return task;
  }
  void Select(TZynLTISContainer& task, int from, int to) {
    QTextCursor c(task.RichEdit()->document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    task.RichEdit()->setTextCursor(c);
  }
  static TZynTextSelections Marked(const TZynLTISContainer& task) {
    TZynTextSelections out;
    for (const auto& r : task.RichEdit()->MarkedRanges()) out.emplace_back(r.first, r.second);
    return out;
  }

  std::shared_ptr<TZynVRLCommonLessonTest> model_ = MakeTestModel<TZynVRLCommonLessonTest>(ILessonTest::_nil());
};

// Marks add up and are read back merged; the answers are marked changed beside what was.
TEST_F(SelectionTaskTest, MarksMergeAndChangeTheAnswers) {
  auto task = Task(0, false);
  ASSERT_NE(task->RichEdit(), nullptr);
  model_->ChangeFlags = TestChangeViewType;
  Select(*task, 2, 6);
  task->AddSelection();
  Select(*task, 9, 4);  // selected backwards
  task->AddSelection();
  Select(*task, 12, 14);
  task->AddSelection();
  EXPECT_EQ(task->Selections, (TZynTextSelections{{2, 9}, {12, 14}}));
  EXPECT_EQ(Marked(*task), task->Selections);
  EXPECT_TRUE(task->RichEdit()->MarkedRangesShown());
  EXPECT_EQ(model_->ChangeFlags, TestChangeViewType | TestChangeAnswers);
  EXPECT_FALSE(task->RichEdit()->Modified());

  // Clearing is a change of the answers too, clearing nothing is none.
  model_->ChangeFlags = 0;
  task->ClearSelection();
  EXPECT_TRUE(task->Selections.empty());
  EXPECT_TRUE(Marked(*task).empty());
  EXPECT_EQ(model_->ChangeFlags, TestChangeAnswers);
  model_->ChangeFlags = 0;
  task->ClearSelection();
  EXPECT_EQ(model_->ChangeFlags, 0);
}

// Stored answers show on loading; who may not mark changes nothing; with the answers shown the
// text is read-only.
TEST_F(SelectionTaskTest, ModesDecideWhatCanBeMarked) {
  const TZynTextSelections stored{{1, 3}, {5, 8}};
  struct Case {
    const char* name;
    int mode;
    bool supplied;
    bool canEdit;
    bool readOnly;
  };
  const Case cases[] = {
      {"constructor, own text", 0, false, true, false},
      {"constructor, supplied text", 0, true, false, false},
      {"answering", 1, true, true, false},
      {"answers shown", 2, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model_->ChangeFlags = 0;
    auto task = Task(c.mode, c.supplied, stored);
    ASSERT_NE(task->RichEdit(), nullptr);
    EXPECT_EQ(Marked(*task), stored);
    EXPECT_EQ(task->RichEdit()->isReadOnly(), c.readOnly);
    Select(*task, 10, 12);
    task->AddSelection();
    EXPECT_EQ(task->Selections.size(), c.canEdit ? 3u : 2u);
    EXPECT_EQ(model_->ChangeFlags, c.canEdit ? TestChangeAnswers : 0);
    task->ClearSelection();
    EXPECT_EQ(task->Selections.empty(), c.canEdit);
  }
  // A student starts with nothing marked.
  auto fresh = Task(1, false);
  EXPECT_TRUE(Marked(*fresh).empty());
}

// Marks show white text on the mark colour: the container's HighlightColor for stored answers,
// the palette's highlight colour while marking; each covers exactly its character range.
TEST_F(SelectionTaskTest, MarksShowWhiteOnTheMarkColour) {
  auto task = std::make_unique<TZynLTISContainer>(host_.get());
  task->SetItem(std::make_shared<TZynVRLLessonItem>());
  task->setGeometry(0, 0, 400, 300);
  task->HighlightColor = QColor(0x28, 0xB3, 0xB3);
  task->Selections = {{1, 3}};
  task->SetIOObject(InfoObject("viewer.editable").in());
  task->LoadContent();
  ASSERT_NE(task->RichEdit(), nullptr);
  const auto marks = [&] {
    std::vector<std::tuple<int, int, QColor, QColor>> out;
    for (const QTextEdit::ExtraSelection& s : task->RichEdit()->extraSelections()) {
      if (!s.format.hasProperty(QTextFormat::BackgroundBrush)) continue;
      out.emplace_back(s.cursor.selectionStart(), s.cursor.selectionEnd(), s.format.foreground().color(),
                       s.format.background().color());
    }
    return out;
  };
  using Mark = std::tuple<int, int, QColor, QColor>;
  EXPECT_EQ(marks(), (std::vector<Mark>{{1, 3, Qt::white, QColor(0x28, 0xB3, 0xB3)}}));

  // The word "учит" of the text, marked as selected.
  const int word = int(task->RichEdit()->toPlainText().indexOf(QStringLiteral("учит")));
  ASSERT_GT(word, 3);
  Select(*task, word, word + 4);
  task->AddSelection();
  const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
  EXPECT_EQ(task->Selections, (TZynTextSelections{{1, 3}, {word, word + 4}}));
  EXPECT_EQ(marks(), (std::vector<Mark>{{1, 3, Qt::white, highlight}, {word, word + 4, Qt::white, highlight}}));
}

}  // namespace
