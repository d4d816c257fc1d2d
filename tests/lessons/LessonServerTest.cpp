// The lesson model against the development server and its demo lessons: models of the demo
// tests, new objects with their defaults, thumbnails (kept as PNG files to look at), the pool
// over a real lesson, captions, variants and plain texts.
#include "LessonSession.h"
#include "ZynLCUtils.h"
#include "ZynVRLLessonTests.h"
#include "ZynVRLSlideLayouts.h"

#include "RichEditTal.h"

#include "RunLoop.h"
#include "ZynServerFiles.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

std::vector<int> R(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

class LessonServerTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    AttachWithPictures();
  }

  ILessonItemList_var Items(const char* guid) {
    const ILesson_var lesson = Lesson(guid);
    return CORBA::is_nil(lesson) ? ILessonItemList::_nil() : lesson->GetLessonItems();
  }
  // The model of item Index of a lesson, built as the loader builds it.
  TZynVRLLessonSTPtr Model(const char* guid, int index) {
    const ILessonItemList_var items = Items(guid);
    const ILessonItem_var item = items->GetLessonItem(index);
    return CreateLessonSTModel(item);
  }

  std::shared_ptr<TZynVRLCommonLessonTest> TestModel(const char* guid, int index) {
    return std::dynamic_pointer_cast<TZynVRLCommonLessonTest>(Model(guid, index));
  }
};

TEST_F(LessonServerTest, SlidesReadTheirPlacedObjects) {
  const auto master = Model(kFractions, 0);
  ASSERT_NE(dynamic_cast<TZynVRLLessonMasterSlide*>(master.get()), nullptr);
  const auto model = Model(kFractions, 2);
  TZynVRLLessonSlide* slide = AsSlideModel(model.get());
  ASSERT_NE(slide, nullptr);
  EXPECT_EQ(GetSlideLayoutNumber(slide), 2);
  ASSERT_EQ(slide->Items.size(), 3u);
  TZynVRLLessonSlideType layout(2);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(slide->Items[i]->Number, static_cast<int>(i) + 1);
    EXPECT_EQ(R(slide->Items[i]->Position), R(layout.GetPositions()[i].Rect));
    EXPECT_FALSE(slide->Items[i]->IsTal);
  }
  EXPECT_EQ(slide->Items[1]->StaticIO.MediaPath, QStringLiteral("lessons\\fraction-1-2.png"));
  EXPECT_TRUE(slide->Items[0]->StaticIO.MediaPath.endsWith(".rtf"));
  EXPECT_GT(slide->GetID(), 0);
  EXPECT_EQ(slide->GetID(), slide->SlideObject->GetObjectKey());
  // The layout is read once.
  slide->LayoutNumber = 5;
  EXPECT_EQ(GetSlideLayoutNumber(slide), 5);

  TZynVRLLessonItemLists lists;
  slide->GetItemLists(lists);
  ASSERT_EQ(lists.size(), 1u);
  const TZynVRLLessonItemPtr removed = slide->Items[1];
  slide->RemoveItem(removed);
  EXPECT_EQ(slide->Items.size(), 2u);
  EXPECT_EQ(removed->Number, 2);  // taken out, not freed
}

TEST_F(LessonServerTest, DemoTestsReadIntoTheirModels) {
  // Fractions: 7 yes/no, 8 one of many, 9 many of many, 10 text, 11 continue, 12 sort.
  const auto yesNo = TestModel(kFractions, 7);
  ASSERT_NE(AsTestYNModel(yesNo.get()), nullptr);
  EXPECT_TRUE(AsTestYNModel(yesNo.get())->Answer);
  EXPECT_EQ(R(yesNo->TaskItem->Position), (std::vector<int>{44, 118, 757, 402}));
  EXPECT_FALSE(yesNo->TaskItem->StaticIO.MediaPath.isEmpty());
  EXPECT_FALSE(yesNo->IsTal);
  EXPECT_GT(yesNo->GetServerID(), 0);

  const auto oneOfMany = TestModel(kFractions, 8);
  TZynVRLLessonTest1N* one = AsTest1NModel(oneOfMany.get());
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->Answer, 2);
  EXPECT_EQ(one->GetViewType(), 1);
  ASSERT_EQ(one->AnswerItems.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(R(one->AnswerItems[i]->Position), (std::vector<int>{10, 110 * i, 356, 110 * i + 67}));
    EXPECT_EQ(one->AnswerItems[i]->Number, i + 1);
  }
  EXPECT_EQ(R(one->AnswerItems[4]->Position), (std::vector<int>{10, 440, 356, 507}));
  EXPECT_EQ(R(one->TaskItem->Position), (std::vector<int>{44, 118, 390, 343}));

  const auto manyOfMany = TestModel(kFractions, 9);
  ASSERT_NE(AsTestMNModel(manyOfMany.get()), nullptr);
  EXPECT_EQ(manyOfMany->GetViewType(), 2);
  EXPECT_EQ(R(manyOfMany->TaskItem->Position), (std::vector<int>{44, 118, 757, 330}));
  EXPECT_EQ(R(manyOfMany->GetAnswerBoxRect()), (std::vector<int>{44, 350, 757, 457}));
  EXPECT_EQ(AsTestMNModel(manyOfMany.get())->AnswerItems.size(), 4u);

  const auto text = TestModel(kFractions, 10);
  ASSERT_NE(AsTestSTModel(text.get()), nullptr);
  EXPECT_EQ(AsTestSTModel(text.get())->AnswerText, QStringLiteral("1/4"));

  const auto sequence = TestModel(kFractions, 11);
  auto* continued = AsModel<TZynVRLLessonTestContinueSequence>(sequence.get());
  ASSERT_NE(continued, nullptr);
  EXPECT_EQ(continued->TaskItem, nullptr);
  ASSERT_EQ(continued->Items.size(), 4u);
  EXPECT_EQ(continued->Items[3]->Number, 4);
  EXPECT_EQ(continued->Items[3]->Reserved, -1);
  EXPECT_EQ(continued->Items[0]->Reserved, 0);
  EXPECT_EQ(R(continued->Items[0]->Position), (std::vector<int>{0, 0, 0, 0}));

  const auto sorted = TestModel(kFractions, 12);
  ASSERT_NE(AsModel<TZynVRLLessonTestSortSequence>(sorted.get()), nullptr);
  EXPECT_EQ(AsModel<TZynVRLLessonTestSortSequence>(sorted.get())->Items.size(), 4u);

  // Parts of speech: 1 matching, 2 classification, 3 selection, 4 multiple text input.
  const auto matching = TestModel(kSpeech, 1);
  auto* pairs = AsModel<TZynVRLLessonTestComparison>(matching.get());
  ASSERT_NE(pairs, nullptr);
  ASSERT_EQ(pairs->Items.size(), 3u);
  ASSERT_EQ(pairs->ComparableItems.size(), 3u);
  EXPECT_EQ(pairs->ComparableItems[2]->Reserved, 3);

  const auto classes = TestModel(kSpeech, 2);
  auto* classification = AsModel<TZynVRLLessonTestClassification>(classes.get());
  ASSERT_NE(classification, nullptr);
  EXPECT_EQ(classification->Items.size(), 2u);
  EXPECT_EQ(classification->ComparableItems.size(), 4u);
  EXPECT_EQ(classification->GetViewType(), 3);

  const auto selection = TestModel(kSpeech, 3);
  auto* select = AsModel<TZynVRLLessonTestInterSelect>(selection.get());
  ASSERT_NE(select, nullptr);
  const QString task = QStringLiteral("Мальчик читает книгу. Птицы поют в саду.");
  const int reads = static_cast<int>(task.indexOf(QStringLiteral("читает")));
  const int sing = static_cast<int>(task.indexOf(QStringLiteral("поют")));
  EXPECT_EQ(select->Selections, (TVRLSelectTextList{{reads, reads + 6}, {sing, sing + 4}}));
  EXPECT_EQ(R(select->GetAnswerRect()), (std::vector<int>{44, 427, 757, 457}));

  const auto inputs = TestModel(kSpeech, 4);
  auto* several = AsModel<TZynVRLLessonTestInputSomeTextSmall>(inputs.get());
  ASSERT_NE(several, nullptr);
  ASSERT_EQ(several->QuestionItems.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(several->QuestionItems[i]->Number, i);  // the server stores 5, 9, 2
    ASSERT_NE(several->QuestionItems[i]->QuestionItem, nullptr);
    EXPECT_EQ(R(several->QuestionItems[i]->QuestionItem->Position), (std::vector<int>{0, 0, 0, 0}));
  }
  EXPECT_EQ(several->QuestionItems[1]->AnswerText, QStringLiteral("глагол"));
  EXPECT_FALSE(CORBA::is_nil(several->QuestionItems[0]->OwnerTest));

  // Supplied content.
  const auto zones = TestModel(kZones, 5);
  EXPECT_TRUE(AsTestModel(zones.get())->IsTal);
  EXPECT_EQ(AsTestModel(zones.get())->GetViewType(), 2);
}

TEST_F(LessonServerTest, OnlyAnAnswerOfOneIsYes) {
  for (const int answer : {-1, 0, 5, 1}) {
    ILessonTest_var test = ServerRoot->CreateLessonTest(1);
    ILessonTestTypeYesNo_var yesNo = ILessonTestTypeYesNo::_narrow(test);
    ASSERT_FALSE(CORBA::is_nil(yesNo));
    yesNo->SetAnswer(answer);
    yesNo->Update(CurrentUser);
    const auto model = CreateTestModelOfKind(1, test);
    EXPECT_EQ(AsTestYNModel(model.get())->Answer, answer == 1) << answer;
  }
}

TEST_F(LessonServerTest, ATestThatDoesNotNarrowHasNoAnswerParts) {
  // A plain test read as a one-of-many and as a many-of-many test.
  ILessonTest_var plain = ServerRoot->CreateLessonTest(11);
  ASSERT_FALSE(CORBA::is_nil(plain));
  EXPECT_TRUE(CORBA::is_nil(ILessonTestType1N::_narrow(plain)));
  const auto one = MakeTestModel<TZynVRLLessonTest1N>(plain);
  EXPECT_TRUE(CORBA::is_nil(one->TypedTest));
  EXPECT_TRUE(one->AnswerItems.empty());
  EXPECT_EQ(one->Answer, 0);
  ASSERT_NE(one->QuestionItem, nullptr);
  EXPECT_EQ(one->QuestionItem->Number, -1);
  const auto many = MakeTestModel<TZynVRLLessonTestMN>(plain);
  EXPECT_TRUE(many->AnswerItems.empty());
  // The model of a plain test is the base model.
  const auto base = CreateLessonSTModel(plain);
  ASSERT_NE(AsTestModel(base.get()), nullptr);
  EXPECT_EQ(AsTestModel(base.get())->GetKindCode(), 0);
}

TEST_F(LessonServerTest, DefaultTestObjectsPerKindAreMadeAndCommitted) {
  const struct {
    int kind;
    long long creates;  // IVarnel.CreateObject
    long long commits;  // IBaseObject.Update
  } cases[] = {{1, 2, 2}, {2, 3, 4}, {3, 3, 3}, {4, 2, 2}, {5, 3, 3}, {6, 2, 2},
               {7, 4, 4}, {8, 2, 2}, {9, 3, 4}, {10, 3, 3}, {11, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind);
    control_->ResetCallCounts();
    ILessonTest_var test;
    ASSERT_TRUE(CreateDefaultTestObject(TestItemType(c.kind), test));
    EXPECT_EQ(control_->GetCallCount("IVarnel.CreateLessonTest"), 1);
    EXPECT_EQ(control_->GetCallCount("IVarnel.CreateObject"), c.creates);
    EXPECT_EQ(control_->GetCallCount("IBaseObject.Update"), c.commits);
    EXPECT_EQ(test->GetID(), 0);  // the test itself waits for the constructor
    // Stored, it reads back into its model as made.
    test->Update(CurrentUser);
    const auto model = CreateLessonSTModel(test);
    ASSERT_NE(AsTestModel(model.get()), nullptr);
    EXPECT_EQ(AsTestModel(model.get())->GetKindCode(), c.kind <= 10 ? c.kind : 0);
    const ILIObject_var question = test->GetQuestion();
    const ILIObject_var task = test->GetInfoObject();
    EXPECT_EQ(CORBA::is_nil(question), c.kind == 11);
    EXPECT_EQ(CORBA::is_nil(task), !(c.kind == 1 || c.kind == 2 || c.kind == 3 || c.kind == 4 || c.kind == 9));
    if (!CORBA::is_nil(question)) {
      const ILessonItem_var owner = question->GetLessonItem();
      EXPECT_TRUE(owner->_is_equivalent(test));
      EXPECT_GT(question->GetID(), 0);
    }
    switch (c.kind) {
      case 2: {
        auto* one = AsTest1NModel(model.get());
        ASSERT_EQ(one->AnswerItems.size(), 1u);
        EXPECT_EQ(one->AnswerItems[0]->Number, 1);
        EXPECT_EQ(one->Answer, 1);
        break;
      }
      case 3:
        EXPECT_EQ(AsTestMNModel(model.get())->AnswerItems.size(), 1u);
        break;
      case 5:
      case 7: {
        auto* pairs = AsModel<TZynVRLLessonTestClassificationComparison>(model.get());
        ASSERT_EQ(pairs->Items.size(), 1u);
        EXPECT_EQ(pairs->Items[0]->Reserved, 1);
        ASSERT_EQ(pairs->ComparableItems.size(), c.kind == 7 ? 2u : 1u);
        for (const auto& item : pairs->ComparableItems) EXPECT_EQ(item->Reserved, -1);
        break;
      }
      case 9: {
        const IInfoObject_var text = task->GetInfoObject();
        EXPECT_FALSE(CORBA::is_nil(text));
        break;
      }
      case 10: {
        auto* several = AsModel<TZynVRLLessonTestInputSomeTextSmall>(model.get());
        ASSERT_EQ(several->QuestionItems.size(), 1u);
        EXPECT_EQ(several->QuestionItems[0]->Number, 0);
        break;
      }
      case 11:
        EXPECT_TRUE(CORBA::is_nil(ILessonTestType1N::_narrow(test)));
        break;
      default:
        break;
    }
  }
}

TEST_F(LessonServerTest, NewSlidesAndPlacedObjects) {
  TZynVRLLessonSlideType layout(18);
  ILessonSlide_var slide;
  ASSERT_TRUE(CreateSlideObject(layout, slide));
  // Nothing is stored yet; stored, the slide reads back its layout's positions.
  slide->Update(CurrentUser);
  TLIObjectSeq_var objects = slide->GetLIObjects();
  ASSERT_EQ(objects->length(), 6u);
  for (CORBA::ULong i = 0; i < objects->length(); ++i) objects[i]->Update(CurrentUser);
  TZynVRLLessonSlide model(slide);
  EXPECT_EQ(GetSlideLayoutNumber(&model), 18);
  ASSERT_EQ(model.Items.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(model.Items[i]->Number, static_cast<int>(i) + 1);
    EXPECT_EQ(R(model.Items[i]->Position), R(layout.GetPositions()[i].Rect));
  }

  // A new placed object: number 0, to be attached; its key is fixed, its id 0 until stored;
  // one never stored can be dropped again.
  const TZynVRLLessonItemPtr item = CreateNewLessonItem();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Number, 0);
  EXPECT_EQ(item->ChangeFlags, TZynVRLLessonItem::ChangeAttach);
  EXPECT_TRUE(item->StaticIOValid);
  EXPECT_EQ(item->LIObject->GetID(), 0);
  const CORBA::Long key = item->LIObject->GetObjectKey();
  item->LIObject->Delete();
  EXPECT_THROW(item->LIObject->GetObjectKey(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_GT(key, 0);

  TLIObjectSeq many;
  ASSERT_TRUE(CreateLIObjects(3, true, many));
  ASSERT_EQ(many.length(), 3u);
  EXPECT_GT(many[2]->GetID(), 0);
  ISelectText_var selection;
  EXPECT_TRUE(CreateSelectText(selection));
}

TEST_F(LessonServerTest, AMediaNameIsCutToTheFramesField) {
  const IBaseObject_var created = ServerRoot->CreateObject(13);
  const IInfoObject_var info = AsInfoObject(created);
  ASSERT_FALSE(CORBA::is_nil(info));
  info->Update(CurrentUser);
  const std::string name = "lessons\\" + std::string(1025 - 8, 'x');
  control_->StageText(info->GetID(), "FilesInfo.MediaFile", name.c_str());
  control_->StageText(info->GetID(), "FilesInfo.SoundFile", "sound.wav");
  info->Update(CurrentUser);
  ILIObject_var placed;
  ASSERT_TRUE(CreateLIObject(placed));
  placed->SetInfoObject(info);
  placed->SetReserved(7);
  placed->Update(CurrentUser);

  TZynVRLLessonItem item;
  item.Number = 3;
  item.StaticIO.Kind = 2;
  item.SetLIObject(placed);
  EXPECT_EQ(item.StaticIO.MediaPath.size(), 1024);
  EXPECT_EQ(item.StaticIO.MediaPath, QString::fromStdString(name).left(1024));
  EXPECT_EQ(item.StaticIO.SoundPath, QStringLiteral("sound.wav"));
  EXPECT_EQ(item.StaticIO.Kind, 0);  // the record is cleared first
  EXPECT_EQ(item.Number, 3);         // attaching leaves the number to the reader
  EXPECT_FALSE(item.IsTal);
  item.SetLIObject(ILIObject::_nil());
  EXPECT_EQ(item.Number, -1);
  EXPECT_EQ(item.Reserved, -1);
  EXPECT_TRUE(item.StaticIO.MediaPath.isEmpty());
}

TEST_F(LessonServerTest, ThumbnailsTakeThePreviewsTheResourcePicturesOrThePlainSize) {
  CreateLessonObjectsPool();
  const QString folder = QStringLiteral(VINTOR_THUMBNAILS_DIR);
  QDir().mkpath(folder);
  struct TExpect {
    const char* guid;
    const char* name;
    int count;
  };
  int previews = 0, defaults = 0;
  for (const TExpect& lesson : {TExpect{kFractions, "fractions", 13}, TExpect{kSpeech, "speech", 5},
                                TExpect{kZones, "zones", 8}}) {
    const ILessonItemList_var items = Items(lesson.guid);
    ASSERT_EQ(items->GetCount(), lesson.count);
    TZynLCLessonItemsPool& pool = *LessonObjectsPool()->Models;
    pool.StartLoading(items);
    ASSERT_TRUE(RunLoopUntil([&] { return !pool.Loading(); }, 120000));
    for (int i = 0; i < lesson.count; ++i) {
      const ILessonItem_var item = items->GetLessonItem(i);
      const CORBA::Long key = item->GetObjectKey();
      QImage picture;
      bool usedDefault = false;
      ASSERT_TRUE(DrawItemThumbnail(&picture, usedDefault, item, key));
      // A stored preview is 176 x 110, a resource picture 160 x 100.
      EXPECT_EQ(picture.size(), usedDefault ? QSize(160, 100) : QSize(176, 110));
      (usedDefault ? defaults : previews)++;
      // The use taken to draw is given back: only the loader's visit stays counted.
      EXPECT_EQ(pool.UseCountOf(key), 1);
      QImage small(132, 84, QImage::Format_RGB32);
      ASSERT_TRUE(DrawItemThumbnail(&small, usedDefault, item, 0));
      EXPECT_EQ(small.size(), QSize(132, 84));
      picture.save(QStringLiteral("%1/%2-%3.png").arg(folder, lesson.name).arg(i, 2, 10, QChar('0')));
    }
  }
  EXPECT_EQ(previews, 3);  // two fraction slides and the zones' first
  EXPECT_EQ(defaults, 26 - 3);
  // Without the resource library the default is the plain 132 x 84 picture.
  FreeResourceModule();
  const ILessonItemList_var items = Items(kSpeech);
  const ILessonItem_var broken = items->GetLessonItem(4);  // its stored preview does not decode
  QImage picture;
  bool usedDefault = false;
  ASSERT_TRUE(DrawItemThumbnail(&picture, usedDefault, broken, 0));
  EXPECT_TRUE(usedDefault);
  EXPECT_EQ(picture.size(), QSize(132, 84));
  EXPECT_EQ(picture.pixel(66, 42) & 0xFFFFFF, 0x9FC1D5u);
  picture.save(folder + "/plain-default.png");
  EXPECT_FALSE(DrawItemThumbnail(nullptr, usedDefault, broken, 0));
  EXPECT_FALSE(DrawItemThumbnail(&picture, usedDefault, ILessonItem::_nil(), 0));
}

TEST_F(LessonServerTest, OpeningAndClosingALessonTwentyTimesLeavesNoModels) {
  CreateLessonObjectsPool();
  TZynLCLessonItemsPool& pool = *LessonObjectsPool()->Models;
  std::vector<std::size_t> counts;
  for (int round = 0; round < 20; ++round) {
    const ILessonItemList_var items = Items(kBench);
    ASSERT_EQ(items->GetCount(), 40);
    pool.StartLoading(items);
    ASSERT_TRUE(RunLoopUntil([&] { return !pool.Loading(); }, 120000));
    EXPECT_EQ(pool.Count(), 40u);
    TLessonItemSeq seq;
    seq.length(40);
    for (CORBA::ULong i = 0; i < 40; ++i) {
      seq[i] = items->GetLessonItem(static_cast<CORBA::Long>(i));
      QImage picture(66, 42, QImage::Format_RGB32);
      bool usedDefault = false;
      ASSERT_TRUE(DrawItemThumbnail(&picture, usedDefault, seq[i].in(), 0));
    }
    // Closing: the loader stops, the strip gives its uses back, the next collection runs.
    pool.StopLoading();
    pool.ChangeUseCounts(seq, false);
    RemoveUnusedModels(pool);
    counts.push_back(pool.Count());
  }
  EXPECT_EQ(counts, std::vector<std::size_t>(20, 0));
}

TEST_F(LessonServerTest, AnItemDeletedOnTheServerMidListEndsTheLoader) {
  CreateLessonObjectsPool();
  TZynLCLessonItemsPool& pool = *LessonObjectsPool()->Models;
  const ILessonItemList_var items = Items(kFractions);
  const ILessonItem_var gone = items->GetLessonItem(5);
  const ILessonItem_var after = items->GetLessonItem(6);
  const CORBA::Long afterKey = after->GetObjectKey();
  control_->DeleteObject(gone->GetID());
  pool.StartLoading(items);
  ASSERT_TRUE(RunLoopUntil([&] { return !pool.Loading(); }, 120000));
  EXPECT_EQ(pool.LoadingKey(), -1);
  EXPECT_EQ(pool.Count(), 5u);  // items 0 to 4
  EXPECT_EQ(pool.GetModel(afterKey), nullptr);
}

TEST_F(LessonServerTest, ThePoolKeepsTheSecondViewerTypeForNewTexts) {
  CreateLessonObjectsPool();
  TInfoObjectBrowserTypeSeq_var types = ServerRoot->GetInfoObjectBrowserTypes();
  ASSERT_GE(types->length(), 2u);
  ASSERT_FALSE(CORBA::is_nil(LessonObjectsPool()->BrowserType));
  EXPECT_TRUE(LessonObjectsPool()->BrowserType->_is_equivalent(types[1].in()));
  IInfoObject_var text;
  control_->ResetCallCounts();
  ASSERT_TRUE(CreateDefaultTextObject(12, text));
  EXPECT_EQ(control_->GetCallCount("IInfoObject.SetBrowserType"), 1);
  EXPECT_EQ(control_->GetCallCount("IInfoObject.SetMediaFile"), 1);
}

TEST_F(LessonServerTest, OpeningCaptionsVariantsAndPlainTexts) {
  EXPECT_EQ(GetOpeningCaption(Lesson(kFractions)), QStringLiteral("Идет открытие урока."));
  EXPECT_EQ(GetOpeningCaption(Lesson(kTestWork)), QStringLiteral("Идет открытие контрольной работы."));
  EXPECT_EQ(GetOpeningCaption(IBaseObject_var(ServerRoot->CreateObject(21))),
            QStringLiteral("Идет открытие викторины."));
  EXPECT_EQ(GetOpeningCaption(IBaseObject_var(ServerRoot->CreateObject(24))),
            QStringLiteral("Идет открытие презентации."));
  EXPECT_TRUE(GetOpeningCaption(IBaseObject_var(ServerRoot->CreateObject(25))).isEmpty());
  EXPECT_TRUE(GetOpeningCaption(IBaseObject::_nil()).isEmpty());

  // Variants are stored 3, 1, 2.
  TLessonVariantSeq_var stored = Lesson(kTestWork)->GetVariants();
  TLessonVariantList variants;
  for (CORBA::ULong i = 0; i < stored->length(); ++i) variants.push_back(ILessonVariant::_duplicate(stored[i]));
  ASSERT_EQ(variants.size(), 3u);
  EXPECT_EQ(variants[0]->GetNumber(), 3);
  TVariantSort().Sort(variants);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(variants[static_cast<std::size_t>(i)]->GetNumber(), i + 1);
  const ILessonItemList_var firstVariant = variants[0]->GetLessonItems();
  EXPECT_EQ(firstVariant->GetCount(), 4);

  // Texts on one line: the selection test's task and a two-paragraph slide text.
  const auto selection = TestModel(kSpeech, 3);
  const ILIObject_var task = AsTestModel(selection.get())->TaskItem->LIObject;
  QString text;
  ASSERT_TRUE(GetInfoObjectPlainText(IInfoObject_var(task->GetInfoObject()), text));
  EXPECT_EQ(text, QStringLiteral("Мальчик читает книгу. Птицы поют в саду."));
  const auto slide = Model(kFractions, 1);
  const ILIObject_var body = AsSlideModel(slide.get())->Items[1]->LIObject;
  ASSERT_TRUE(GetInfoObjectPlainText(IInfoObject_var(body->GetInfoObject()), text));
  EXPECT_EQ(text, QStringLiteral("Дробь — это одна или несколько равных частей целого. "
                                 "Число над чертой — числитель, под чертой — знаменатель."));
  const auto pictures = Model(kFractions, 2);
  const ILIObject_var picture = AsSlideModel(pictures.get())->Items[1]->LIObject;
  EXPECT_FALSE(GetInfoObjectPlainText(IInfoObject_var(picture->GetInfoObject()), text));
  EXPECT_TRUE(text.isEmpty());
  EXPECT_FALSE(GetInfoObjectPlainText(IInfoObject::_nil(), text));
}

TEST_F(LessonServerTest, CacheFilesAreWrittenWholeAndNeverOutsideTheCache) {
  const QString cache = VNApplication()->Options().CachePath;
  EXPECT_TRUE(SaveTextToCacheFile(QStringLiteral("{ABCDEF01-0000-0000-0000-000000000000}.rtf"), "text"));
  EXPECT_TRUE(QFileInfo::exists(cache + "{ABCDEF01-0000-0000-0000-000000000000}.rtf"));
  EXPECT_TRUE(SaveTextToCacheFile(QStringLiteral("{ABCDEF01-0000-0000-0000-000000000000}.rtf"), "again"));
  QFile written(cache + "{ABCDEF01-0000-0000-0000-000000000000}.rtf");
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), "again");
  const QStringList before = QDir(cache).entryList(QDir::Files | QDir::Hidden);
  for (const QString& refused : {QString(), QStringLiteral(".."), QStringLiteral("sub\\.."), QStringLiteral("a\tb")})
    EXPECT_FALSE(SaveTextToCacheFile(refused, "x")) << refused.toStdString();
  EXPECT_EQ(QDir(cache).entryList(QDir::Files | QDir::Hidden), before);
  EXPECT_EQ(GetCacheFileName(QStringLiteral("..")), QString());

  // A new rich-text object keeps its text under a new upper-case GUID name.
  IInfoObject_var object;
  ASSERT_TRUE(CreateDefaultTextObject(12, object));
  EXPECT_GT(object->GetID(), 0);
  const QStringList texts = QDir(cache).entryList({"{*}.rtf"}, QDir::Files);
  QString made;
  for (const QString& name : texts)
    if (!name.startsWith("{ABCDEF01")) made = name;
  ASSERT_FALSE(made.isEmpty()) << texts.join(' ').toStdString();
  EXPECT_EQ(made, made.toUpper().replace(".RTF", ".rtf"));
  QFile text(cache + made);
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  EXPECT_EQ(text.readAll(), DefaultRichText(12));
  // Uploaded into the server's media folder of its GUID.
  QFile uploaded(server_->filesDir() + '/' + MediaFilePath(made).replace('\\', '/'));
  ASSERT_TRUE(uploaded.open(QIODevice::ReadOnly)) << uploaded.fileName().toStdString();
  EXPECT_EQ(uploaded.readAll(), DefaultRichText(12));
}

TEST_F(LessonServerTest, AnEditedTextIsUploadedItsLinksStoredAndItsCacheReplaced) {
  IInfoObject_var object;
  ASSERT_TRUE(CreateRichTextObject(DefaultRichText(14), object));
  TRichEditTal edit;
  edit.LoadRtf(DefaultRichText(14));
  edit.moveCursor(QTextCursor::End);
  edit.insertPlainText(QStringLiteral(" и ещё"));
  int linkSaves = 0;
  SetSaveHyperlinksRoutine([&](TRichEditTal& richEdit, IInfoObject_ptr target) {
    EXPECT_EQ(&richEdit, &edit);
    EXPECT_TRUE(target->_is_equivalent(object));
    ++linkSaves;
  });
  // The loader saves a text whose server file exists (the upload opens it, never makes it).
  const QString name = QStringLiteral("{0F0E0D0C-0000-4000-8000-000000000001}.rtf");
  ASSERT_TRUE(UploadMediaText(name, "old"));
  ASSERT_TRUE(SaveTextToCacheFile(name, "old"));
  SaveRichTextObject(name, edit, object, true);
  SetSaveHyperlinksRoutine({});
  EXPECT_EQ(linkSaves, 1);
  QFile cached(GetCacheFileName(name));
  ASSERT_TRUE(cached.open(QIODevice::ReadOnly));
  const QByteArray rtf = cached.readAll();
  EXPECT_EQ(rtf, edit.SaveRtf());
  QFile uploaded(server_->filesDir() + '/' + MediaFilePath(name).replace('\\', '/'));
  ASSERT_TRUE(uploaded.open(QIODevice::ReadOnly));
  EXPECT_EQ(uploaded.readAll(), rtf);
}

}  // namespace
