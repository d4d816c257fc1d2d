// The lesson operations of the development server over the wire: new objects and their
// defaults, test kinds, item lists in lesson order, placements, the viewer types and the
// call counts of the test control; items' lessons, variants and orders, deep copies,
// deletion and the refusals of supplied content.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <string>
#include <vector>

#include "DevServerFixture.h"

namespace {

const char* const kFractions = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B01}";
const char* const kSpeech = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B02}";
const char* const kZones = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B03}";
const char* const kTestWork = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B04}";
const char* const kCompare = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B06}";
const char* const kKnowledgeText = "{E7B10004-0000-4000-8000-000000000004}";  // a named article

class LessonServantsTest : public TDevServerFixture {
 protected:
  ILesson_var Lesson(const char* guid) { return ILesson::_narrow(IBaseObject_var(control_->FindObjectByGUID(guid))); }

  // The items of a lesson or variant as the list hands them out.
  static std::vector<ILessonItem_var> Items(ILessonItemList_ptr list) {
    std::vector<ILessonItem_var> items;
    for (CORBA::Long i = 0; i < list->GetCount(); ++i) items.emplace_back(list->GetLessonItem(i));
    return items;
  }
  std::vector<ILessonItem_var> Items(ILesson_ptr lesson) { return Items(ILessonItemList_var(lesson->GetLessonItems())); }
  std::vector<ILessonItem_var> Items(ILessonVariant_ptr variant) {
    return Items(ILessonItemList_var(variant->GetLessonItems()));
  }
  // The variants by number (the server keeps them 3, 1, 2).
  std::vector<ILessonVariant_var> Variants(ILesson_ptr lesson) {
    TLessonVariantSeq_var seq = lesson->GetVariants();
    std::vector<ILessonVariant_var> variants(seq->length());
    for (CORBA::ULong i = 0; i < seq->length(); ++i)
      variants.at(static_cast<std::size_t>(seq[i]->GetNumber() - 1)) = ILessonVariant::_duplicate(seq[i]);
    return variants;
  }
  static std::vector<CORBA::Long> Orders(const std::vector<ILessonItem_var>& items) {
    std::vector<CORBA::Long> orders;
    for (const auto& item : items) orders.push_back(item->GetOrder());
    return orders;
  }
  static std::vector<CORBA::Long> Keys(const std::vector<ILessonItem_var>& items) {
    std::vector<CORBA::Long> keys;
    for (const auto& item : items) keys.push_back(item->GetObjectKey());
    return keys;
  }
  // The bytes of a server media file, found by its name in the files folder; empty when none.
  QByteArray MediaBytes(const char* mediaFile) const {
    const QString name = QFileInfo(QString::fromUtf8(mediaFile).replace('\\', '/')).fileName();
    QDirIterator it(server_->filesDir(), {name}, QDir::Files, QDirIterator::Subdirectories);
    if (!it.hasNext()) return {};
    QFile file(it.next());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(LessonServantsTest, ANewObjectHasItsKeyAtOnceAndItsIdOnceStored) {
  IBaseObject_var object = root_->CreateObject(58);
  const CORBA::Long key = object->GetObjectKey();
  EXPECT_GT(key, 0);
  EXPECT_EQ(object->GetID(), 0);
  const CORBA::Long storeId = control_->GetStoreID(object);
  EXPECT_GT(storeId, 0);
  object->Update(user_);
  EXPECT_EQ(object->GetID(), storeId);
  EXPECT_EQ(object->GetObjectKey(), key);
}

TEST_F(LessonServantsTest, NewLessonObjectsStartWithEmptyDefaults) {
  const struct {
    CORBA::Long type;
    const char* repoId;
  } types[] = {{13, IInfoObject::_PD_repoId},        {25, ILessonSlide::_PD_repoId},
               {26, ILessonSlidePattern::_PD_repoId}, {27, ILessonMasterSlide::_PD_repoId},
               {58, ILIObject::_PD_repoId},           {60, ISelectText::_PD_repoId},
               {102, IQuestionItemOfTest::_PD_repoId}};
  for (const auto& t : types) {
    SCOPED_TRACE(t.type);
    IBaseObject_var object = root_->CreateObject(t.type);
    ASSERT_FALSE(CORBA::is_nil(object));
    EXPECT_TRUE(object->_is_a(t.repoId));
    EXPECT_EQ(object->GetObjectType(), t.type);
  }
  ILessonSlide_var slide = ILessonSlide::_narrow(IBaseObject_var(root_->CreateObject(25)));
  EXPECT_EQ(TLIObjectSeq_var(slide->GetLIObjects())->length(), 0u);
  EXPECT_EQ(slide->GetItemType(), 1);
  EXPECT_EQ(TTalSchoolPicture_var(slide->GetPreview())->length(), 0u);
  ILIObject_var placed = ILIObject::_narrow(IBaseObject_var(root_->CreateObject(58)));
  const TLIObjectPlacement empty = placed->GetPlacement();
  EXPECT_EQ(empty.Number, 0);
  EXPECT_EQ(empty.Position.Right, 0);
  EXPECT_TRUE(CORBA::is_nil(IInfoObject_var(placed->GetInfoObject())));
  IQuestionItemOfTest_var question = IQuestionItemOfTest::_narrow(IBaseObject_var(root_->CreateObject(102)));
  EXPECT_STREQ(CORBA::String_var(question->GetAnswer()), "");
  ISelectText_var selection = ISelectText::_narrow(IBaseObject_var(root_->CreateObject(60)));
  EXPECT_EQ(selection->GetEndSelection(), 0);
}

TEST_F(LessonServantsTest, TestsOfEachKindAndAPlainTestForOtherKinds) {
  for (CORBA::Long kind = -1; kind <= 11; ++kind) {
    SCOPED_TRACE(kind);
    ILessonTest_var test = root_->CreateLessonTest(kind);
    ASSERT_FALSE(CORBA::is_nil(test));
    EXPECT_EQ(test->GetLessonTestType(), kind);
    EXPECT_EQ(test->GetObjectType(), 28);
    EXPECT_EQ(test->GetItemType(), 2);
    EXPECT_EQ(CORBA::is_nil(ILessonTestTypeYesNo::_narrow(test)), kind != 1);
    EXPECT_EQ(CORBA::is_nil(ILessonTestTypeInputSomeTextSmall::_narrow(test)), kind != 10);
    const TDoubleLIObject_var pair = test->GetQuestionPair();
    EXPECT_TRUE(CORBA::is_nil(pair->Question.in()));
  }
}

TEST_F(LessonServantsTest, PlacementAndQuestionPairReadWhatTheSettersStored) {
  ILIObject_var placed = ILIObject::_narrow(IBaseObject_var(root_->CreateObject(58)));
  placed->SetPosition(TRect{25, 80, 390, 475});
  placed->SetNumber(2);
  placed->Update(user_);
  const TLIObjectPlacement placement = placed->GetPlacement();
  EXPECT_EQ(placement.Number, 2);
  EXPECT_EQ(placement.Position.Left, 25);
  EXPECT_EQ(placement.Position.Bottom, 475);

  ILessonTest_var test = root_->CreateLessonTest(2);
  ILIObject_var task = ILIObject::_narrow(IBaseObject_var(root_->CreateObject(58)));
  test->SetQuestion(placed);
  test->SetInfoObject(task);
  test->Update(user_);
  const TDoubleLIObject_var pair = test->GetQuestionPair();
  EXPECT_TRUE(pair->Question->_is_equivalent(placed));
  EXPECT_TRUE(pair->Task->_is_equivalent(task));
}

// What the constructor's loaders write for each test kind is read back after the test's commit:
// numbers, texts, lists of references in their order (an empty list too), new selections with
// their ranges and new question items with their number, answer, question and test.
TEST_F(LessonServantsTest, TypedTestDataReadsBackAfterTheCommit) {
  auto placed = [&](CORBA::Long number) {
    ILIObject_var object = ILIObject::_narrow(IBaseObject_var(root_->CreateObject(58)));
    object->SetNumber(number);
    object->Update(user_);
    return object;
  };
  ILIObject_var a = placed(0), b = placed(1);
  TLIObjectSeq ba;
  ba.length(2);
  ba[0] = ILIObject::_duplicate(b);
  ba[1] = ILIObject::_duplicate(a);
  auto sameOrder = [&](const TLIObjectSeq& read) {
    return read.length() == 2 && read[0]->_is_equivalent(b) && read[1]->_is_equivalent(a);
  };

  ILessonTestTypeYesNo_var yesNo = ILessonTestTypeYesNo::_narrow(ILessonTest_var(root_->CreateLessonTest(1)));
  yesNo->SetAnswer(-1);
  EXPECT_EQ(yesNo->GetAnswer(), 0);  // staged until the commit
  yesNo->Update(user_);
  EXPECT_EQ(yesNo->GetAnswer(), -1);

  ILessonTestType1N_var one = ILessonTestType1N::_narrow(ILessonTest_var(root_->CreateLessonTest(2)));
  one->SetItems(ba);
  one->SetAnswer(2);
  one->Update(user_);
  EXPECT_TRUE(sameOrder(TLIObjectSeq_var(one->GetItems()).in()));
  EXPECT_EQ(one->GetAnswer(), 2);
  one->SetItems(TLIObjectSeq());
  one->Update(user_);
  EXPECT_EQ(TLIObjectSeq_var(one->GetItems())->length(), 0u);

  ILessonTestTypeInputTextSmall_var text =
      ILessonTestTypeInputTextSmall::_narrow(ILessonTest_var(root_->CreateLessonTest(4)));
  text->SetAnswer("три четверти");
  text->Update(user_);
  EXPECT_STREQ(CORBA::String_var(text->GetAnswer()), "три четверти");

  ILessonTestTypeComparison_var pairs = ILessonTestTypeComparison::_narrow(ILessonTest_var(root_->CreateLessonTest(5)));
  pairs->SetItems(ba);
  pairs->SetComparableItems(ba);
  pairs->Update(user_);
  EXPECT_TRUE(sameOrder(TLIObjectSeq_var(pairs->GetItems()).in()));
  EXPECT_TRUE(sameOrder(TLIObjectSeq_var(pairs->GetComparableItems()).in()));
  ILessonTestTypeClassification_var classes =
      ILessonTestTypeClassification::_narrow(ILessonTest_var(root_->CreateLessonTest(7)));
  classes->SetComparableItems(ba);
  classes->Update(user_);
  EXPECT_TRUE(sameOrder(TLIObjectSeq_var(classes->GetComparableItems()).in()));
  for (CORBA::Long kind : {3, 6, 8}) {
    SCOPED_TRACE(kind);
    ILessonTest_var test = root_->CreateLessonTest(kind);
    if (kind == 3) ILessonTestTypeMN::_narrow(test)->SetItems(ba);
    if (kind == 6) ILessonTestTypeContinueSequence::_narrow(test)->SetItems(ba);
    if (kind == 8) ILessonTestTypeSortSequence::_narrow(test)->SetItems(ba);
    test->Update(user_);
    TLIObjectSeq_var read = kind == 3   ? ILessonTestTypeMN::_narrow(test)->GetItems()
                            : kind == 6 ? ILessonTestTypeContinueSequence::_narrow(test)->GetItems()
                                        : ILessonTestTypeSortSequence::_narrow(test)->GetItems();
    EXPECT_TRUE(sameOrder(read.in()));
  }

  ILessonTestTypeInterSelect_var select = ILessonTestTypeInterSelect::_narrow(ILessonTest_var(root_->CreateLessonTest(9)));
  TSelectTextSeq ranges;
  ranges.length(2);
  for (CORBA::ULong i = 0; i < 2; ++i) {
    ISelectText_var range = ISelectText::_narrow(IBaseObject_var(root_->CreateObject(60)));
    range->SetBeginSelection(10 * static_cast<CORBA::Long>(i) + 3);
    range->SetEndSelection(10 * static_cast<CORBA::Long>(i) + 7);
    range->Update(user_);
    ranges[i] = range._retn();
  }
  select->SetItems(ranges);
  select->Update(user_);
  TSelectTextSeq_var readRanges = select->GetItems();
  ASSERT_EQ(readRanges->length(), 2u);
  EXPECT_EQ(readRanges[1]->GetBeginSelection(), 13);
  EXPECT_EQ(readRanges[1]->GetEndSelection(), 17);

  ILessonTestTypeInputSomeTextSmall_var lines =
      ILessonTestTypeInputSomeTextSmall::_narrow(ILessonTest_var(root_->CreateLessonTest(10)));
  IQuestionItemOfTest_var line = IQuestionItemOfTest::_narrow(IBaseObject_var(root_->CreateObject(102)));
  line->SetNumber(3);
  line->SetAnswer("глагол");
  line->SetQuestion(a);
  line->SetTest(lines);
  line->Update(user_);
  TQuestionItemOfTestSeq items;
  items.length(1);
  items[0] = IQuestionItemOfTest::_duplicate(line);
  lines->SetQuestionOfItems(items);
  lines->Update(user_);
  TQuestionItemOfTestSeq_var readLines = lines->GetQuestionOfItems();
  ASSERT_EQ(readLines->length(), 1u);
  EXPECT_EQ(readLines[0]->GetNumber(), 3);
  EXPECT_STREQ(CORBA::String_var(readLines[0]->GetAnswer()), "глагол");
  EXPECT_TRUE(ILIObject_var(readLines[0]->GetQuestion())->_is_equivalent(a));
  EXPECT_TRUE(ILessonTest_var(readLines[0]->GetTest())->_is_equivalent(lines));
}

TEST_F(LessonServantsTest, ANewTextObjectReadsBackItsMediaFile) {
  IInfoObject_var text = IInfoObject::_narrow(IBaseObject_var(root_->CreateObject(13)));
  ASSERT_FALSE(CORBA::is_nil(text));
  text->SetMediaFile("{0A1B2C3D-0000-4000-8000-000000000001}.rtf");
  text->Update(user_);
  TIOFilesInfo_var files = text->GetFilesInfo();
  EXPECT_STREQ(files->MediaFile, "{0A1B2C3D-0000-4000-8000-000000000001}.rtf");
  EXPECT_STREQ(files->SoundFile, "");
}

TEST_F(LessonServantsTest, ItemListsFollowTheLessonsOrderAndKeepDeletedItems) {
  ILesson_var lesson = ILesson::_narrow(IBaseObject_var(control_->FindObjectByGUID(kFractions)));
  ASSERT_FALSE(CORBA::is_nil(lesson));
  ILessonItemList_var items = lesson->GetLessonItems();
  ASSERT_EQ(items->GetCount(), 13);
  std::string types;
  for (CORBA::Long i = 0; i < items->GetCount(); ++i)
    types += std::to_string(ILessonItem_var(items->GetLessonItem(i))->GetObjectType()) + " ";
  EXPECT_EQ(types, "27 25 25 25 25 25 25 28 28 28 28 28 28 ");
  ILessonSlide_var second = ILessonSlide::_narrow(ILessonItem_var(items->GetLessonItem(2)));
  EXPECT_EQ(second->GetLessonSlideType(), 2);
  EXPECT_THROW(items->GetLessonItem(13), CORBA::BAD_PARAM);

  // Deleted on the server after the list was made: still handed out, its calls fail.
  ILessonItem_var gone = items->GetLessonItem(3);
  control_->DeleteObject(gone->GetID());
  ILessonItem_var again = items->GetLessonItem(3);
  ASSERT_FALSE(CORBA::is_nil(again));
  EXPECT_THROW(again->GetObjectKey(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_THROW(control_->DeleteObject(0), CORBA::BAD_PARAM);
}

TEST_F(LessonServantsTest, ViewerTypesAndCallCounts) {
  TInfoObjectBrowserTypeSeq_var types = root_->GetInfoObjectBrowserTypes();
  EXPECT_GE(types->length(), 2u);
  control_->ResetCallCounts();
  ILesson_var lesson = ILesson::_narrow(IBaseObject_var(control_->FindObjectByGUID(kFractions)));
  for (int i = 0; i < 3; ++i) lesson->GetObjectKey();
  CORBA::String_var(lesson->GetName());
  EXPECT_EQ(control_->GetCallCount("IBaseObject.GetObjectKey"), 3);
  EXPECT_EQ(control_->GetCallCount("ILesson.GetName"), 1);
  EXPECT_EQ(control_->GetCallCount("ILesson.GetLessonItems"), 0);
  control_->ResetCallCounts();
  EXPECT_EQ(control_->GetCallCount("IBaseObject.GetObjectKey"), 0);
}

// The viewer types in their fixed list order: pictures, rich text, video and sound, Flash; the
// ones without a place after them.
TEST_F(LessonServantsTest, ViewerTypesInTheirFixedOrder) {
  TInfoObjectBrowserTypeSeq_var types = root_->GetInfoObjectBrowserTypes();
  ASSERT_GE(types->length(), 5u);
  for (CORBA::Long position = 0; position < 4; ++position)
    EXPECT_EQ(types[CORBA::ULong(position)]->GetCode(), position + 1) << position;
  EXPECT_STREQ(CORBA::String_var(types[3]->GetGUID()).in(), "{B38B0001-5A1C-4E2D-9F30-000000000003}");
}

TEST_F(LessonServantsTest, ItemsBelongToALessonOrAVariantAndAreListedByTheirOrder) {
  // The test work: three variants of four tests, ordered 1..4; its master slide is in no list.
  ILesson_var work = Lesson(kTestWork);
  const auto variants = Variants(work);
  ASSERT_EQ(variants.size(), 3u);
  ILessonMasterSlide_var master = work->GetMasterSlide();
  ASSERT_FALSE(CORBA::is_nil(master));
  EXPECT_TRUE(ILesson_var(master->GetLesson())->_is_equivalent(work));
  EXPECT_TRUE(CORBA::is_nil(ILessonVariant_var(master->GetVariant())));
  EXPECT_EQ(Items(work).size(), 0u);
  for (const auto& variant : variants) {
    const auto items = Items(variant.in());
    EXPECT_EQ(Orders(items), (std::vector<CORBA::Long>{1, 2, 3, 4}));
    for (const auto& item : items) {
      EXPECT_TRUE(ILessonVariant_var(item->GetVariant())->_is_equivalent(variant));
      EXPECT_TRUE(ILesson_var(item->GetLesson())->_is_equivalent(work));
      EXPECT_FALSE(item->_is_equivalent(master));
    }
  }
  // A lesson with a master slide lists its other items, with their comments.
  ILesson_var compare = Lesson(kCompare);
  ILessonMasterSlide_var compareMaster = compare->GetMasterSlide();
  ASSERT_FALSE(CORBA::is_nil(compareMaster));
  EXPECT_EQ(compareMaster->GetOrder(), 0);
  const auto slides = Items(compare.in());
  ASSERT_EQ(slides.size(), 7u);
  EXPECT_EQ(Orders(slides), (std::vector<CORBA::Long>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_STREQ(CORBA::String_var(slides[0]->GetComment()), "Вступление: правило сравнения");
  EXPECT_TRUE(CORBA::is_nil(ILessonMasterSlide_var(Lesson(kSpeech)->GetMasterSlide())));

  // Stored orders, lessons and variants change the lists; staged ones do not yet.
  const auto v1 = Items(variants[0].in());
  const auto v2 = Items(variants[1].in());
  const auto speech = Items(Lesson(kSpeech).in());
  const struct {
    const char* what;
    std::function<void()> change;
    std::function<std::vector<CORBA::Long>()> list;
    std::vector<CORBA::Long> keys;
  } cases[] = {
      {"an order moves an item in its list", [&] { v1[0]->SetOrder(10); },
       [&] { return Keys(Items(variants[0].in())); },  // the second has gone to variant 2
       {v1[2]->GetObjectKey(), v1[3]->GetObjectKey(), v1[0]->GetObjectKey()}},
      {"a variant moves an item to another variant", [&] { v1[1]->SetVariant(variants[1].in()); v1[1]->SetOrder(2); },
       [&] { return Keys(Items(variants[1].in())); },  // of equal orders the older first
       {v2[0]->GetObjectKey(), v1[1]->GetObjectKey(), v2[1]->GetObjectKey(), v2[2]->GetObjectKey(),
        v2[3]->GetObjectKey()}},
      {"a lesson moves an item to another lesson", [&] { slides[6]->SetLesson(Lesson(kSpeech)); slides[6]->SetOrder(1); },
       [&] { return Keys(Items(Lesson(kSpeech).in())); },
       {speech[0]->GetObjectKey(), slides[6]->GetObjectKey(), speech[1]->GetObjectKey(), speech[2]->GetObjectKey(),
        speech[3]->GetObjectKey(), speech[4]->GetObjectKey()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto before = c.list();
    c.change();
    EXPECT_EQ(c.list(), before);  // staged only
  }
  for (const auto& item : {v1[0], v1[1], slides[6]}) item->Update(user_);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.list(), c.keys);
  }
  EXPECT_EQ(Items(compare.in()).size(), 6u);

  // A new slide joins a lesson when stored, at its order; it becomes the storer's.
  ILessonSlide_var fresh = ILessonSlide::_narrow(IBaseObject_var(root_->CreateObject(25)));
  EXPECT_EQ(fresh->GetOrder(), 0);
  EXPECT_STREQ(CORBA::String_var(fresh->GetComment()), "");
  fresh->SetLesson(compare);
  fresh->SetOrder(3);
  fresh->SetComment("Новый слайд");
  fresh->Update(user_);
  EXPECT_TRUE(IUser_var(fresh->GetOwner())->_is_equivalent(user_));
  EXPECT_EQ(Items(compare.in())[3]->GetObjectKey(), fresh->GetObjectKey());  // after the old third
}

TEST_F(LessonServantsTest, ACopyOfAnItemCopiesItsPartsAndOwnTextsAndSharesTheKnowledgeBase) {
  ILesson_var compare = Lesson(kCompare);
  ILesson_var speech = Lesson(kSpeech);
  const auto speechItems = Items(speech.in());
  const auto variants = Variants(Lesson(kTestWork));
  // "Три четверти": a text and two pictures; its third object shows a named article instead.
  ILessonSlide_var slide = ILessonSlide::_narrow(Items(compare.in())[2]);
  TLIObjectSeq_var placed = slide->GetLIObjects();
  ASSERT_EQ(placed->length(), 3u);
  IInfoObject_var article = IInfoObject::_narrow(IBaseObject_var(control_->FindObjectByGUID(kKnowledgeText)));
  placed[2u]->SetInfoObject(article);
  placed[2u]->Update(user_);

  ILessonSlide_var copy = ILessonSlide::_narrow(IBaseObject_var(slide->Copy(speech)));
  ASSERT_FALSE(CORBA::is_nil(copy));
  EXPECT_FALSE(copy->_is_equivalent(slide));
  EXPECT_FALSE(copy->GetIsTal());
  EXPECT_TRUE(IUser_var(copy->GetOwner())->_is_equivalent(user_));
  EXPECT_TRUE(ILesson_var(copy->GetLesson())->_is_equivalent(speech));
  EXPECT_EQ(copy->GetLessonSlideType(), 2);
  EXPECT_EQ(Items(speech.in()).size(), 6u);
  EXPECT_EQ(Items(compare.in()).size(), 7u);

  TLIObjectSeq_var copied = copy->GetLIObjects();
  ASSERT_EQ(copied->length(), 3u);
  for (CORBA::ULong i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(copied[i]->_is_equivalent(placed[i]));
    EXPECT_TRUE(ILessonItem_var(copied[i]->GetLessonItem())->_is_equivalent(copy));
    EXPECT_EQ(copied[i]->GetPlacement().Position.Right, placed[i]->GetPlacement().Position.Right);
  }
  // The slide's text is copied to a file of its own; the picture and the article are shared.
  IInfoObject_var text = placed[0u]->GetInfoObject();
  IInfoObject_var textCopy = copied[0u]->GetInfoObject();
  EXPECT_FALSE(textCopy->_is_equivalent(text));
  TIOFilesInfo_var file = text->GetFilesInfo();
  TIOFilesInfo_var fileCopy = textCopy->GetFilesInfo();
  EXPECT_STRNE(fileCopy->MediaFile, file->MediaFile);
  const QByteArray original = MediaBytes(file->MediaFile);
  ASSERT_FALSE(original.isEmpty());
  EXPECT_EQ(MediaBytes(fileCopy->MediaFile), original);
  EXPECT_TRUE(IInfoObject_var(copied[1u]->GetInfoObject())->_is_equivalent(IInfoObject_var(placed[1u]->GetInfoObject())));
  EXPECT_TRUE(IInfoObject_var(copied[2u]->GetInfoObject())->_is_equivalent(article));

  // Changing the copy leaves the original as it was.
  copied[0u]->SetPosition(TRect{1, 2, 3, 4});
  copied[0u]->Update(user_);
  EXPECT_EQ(placed[0u]->GetPlacement().Position.Left, 25);

  // A text's links come with it; a copy into a variant is that variant's and its lesson's.
  IInfoObject_var half = IInfoObject_var(
      TLIObjectSeq_var(ILessonSlide::_narrow(Items(Lesson(kFractions).in())[2])->GetLIObjects())[2u]->GetInfoObject());
  ILessonSlide_var halfSlide = ILessonSlide::_narrow(Items(Lesson(kFractions).in())[2]);
  ILessonSlide_var halfCopy = ILessonSlide::_narrow(IBaseObject_var(halfSlide->Copy(variants[1].in())));
  EXPECT_TRUE(ILessonVariant_var(halfCopy->GetVariant())->_is_equivalent(variants[1]));
  EXPECT_TRUE(ILesson_var(halfCopy->GetLesson())->_is_equivalent(Lesson(kTestWork)));
  EXPECT_EQ(Items(variants[1].in()).size(), 5u);
  IInfoObject_var halfText = TLIObjectSeq_var(halfCopy->GetLIObjects())[2u]->GetInfoObject();
  TInfoObjectLinkSeq_var links = half->GetLinks();
  TInfoObjectLinkSeq_var copiedLinks = halfText->GetLinks();
  ASSERT_EQ(copiedLinks->length(), 2u);
  EXPECT_EQ(TInfoObjectLinkSeq_var(half->GetLinks())->length(), 2u);
  EXPECT_FALSE(copiedLinks[0u]->_is_equivalent(links[0u]));
  EXPECT_EQ(TIOLinkToObjectData_var(copiedLinks[0u]->GetLinkData())->EndSelection,
            TIOLinkToObjectData_var(links[0u]->GetLinkData())->EndSelection);

  // Test data: selections, and question items with their question objects.
  ILessonTestTypeInterSelect_var select = ILessonTestTypeInterSelect::_narrow(speechItems[3]);
  ILessonTestTypeInterSelect_var selectCopy = ILessonTestTypeInterSelect::_narrow(IBaseObject_var(select->Copy(user_)));
  EXPECT_TRUE(ILesson_var(selectCopy->GetLesson())->_is_equivalent(speech));  // kept for a user
  TSelectTextSeq_var selections = select->GetItems();
  TSelectTextSeq_var selectionCopies = selectCopy->GetItems();
  ASSERT_EQ(selectionCopies->length(), 2u);
  EXPECT_FALSE(selectionCopies[1u]->_is_equivalent(selections[1u]));
  EXPECT_EQ(selectionCopies[1u]->GetEndSelection(), selections[1u]->GetEndSelection());
  EXPECT_FALSE(IInfoObject_var(ILIObject_var(selectCopy->GetInfoObject())->GetInfoObject())
                   ->_is_equivalent(IInfoObject_var(ILIObject_var(select->GetInfoObject())->GetInfoObject())));
  ILessonTestTypeInputSomeTextSmall_var inputs = ILessonTestTypeInputSomeTextSmall::_narrow(speechItems[4]);
  ILessonTestTypeInputSomeTextSmall_var inputsCopy =
      ILessonTestTypeInputSomeTextSmall::_narrow(IBaseObject_var(inputs->Copy(user_)));
  TQuestionItemOfTestSeq_var questions = inputs->GetQuestionOfItems();
  TQuestionItemOfTestSeq_var questionCopies = inputsCopy->GetQuestionOfItems();
  ASSERT_EQ(questionCopies->length(), 3u);
  EXPECT_FALSE(questionCopies[0u]->_is_equivalent(questions[0u]));
  EXPECT_TRUE(ILessonTest_var(questionCopies[0u]->GetTest())->_is_equivalent(inputsCopy));
  EXPECT_STREQ(CORBA::String_var(questionCopies[2u]->GetAnswer()), "прилагательное");
  ILIObject_var question = questionCopies[0u]->GetQuestion();
  EXPECT_FALSE(question->_is_equivalent(ILIObject_var(questions[0u]->GetQuestion())));
  EXPECT_TRUE(ILessonItem_var(question->GetLessonItem())->_is_equivalent(inputsCopy));
}

TEST_F(LessonServantsTest, DeletingAnItemTakesItOutOfItsList) {
  const auto variants = Variants(Lesson(kTestWork));
  const auto items = Items(variants[0].in());
  items[1]->Delete();  // the teacher's own, from the content
  EXPECT_EQ(Keys(Items(variants[0].in())),
            (std::vector<CORBA::Long>{items[0]->GetObjectKey(), items[2]->GetObjectKey(), items[3]->GetObjectKey()}));
  ILessonItem_var copy = ILessonItem::_narrow(IBaseObject_var(items[0]->Copy(variants[0].in())));
  EXPECT_EQ(Items(variants[0].in()).size(), 4u);
  copy->Delete();
  EXPECT_EQ(Items(variants[0].in()).size(), 3u);
  EXPECT_THROW(copy->Delete(), CORBA::OBJECT_NOT_EXIST);
}

TEST_F(LessonServantsTest, SuppliedLessonsAreRefusedToTeachers) {
  ILesson_var zones = Lesson(kZones);
  ASSERT_TRUE(zones->GetIsTal());
  ILessonItem_var item = Items(zones.in())[0];
  ILIObject_var placed = TLIObjectSeq_var(ILessonSlide::_narrow(item)->GetLIObjects())[0u];
  const struct {
    const char* what;
    std::function<void()> call;
  } refused[] = {
      {"storing a supplied item", [&] { item->SetComment("x"); item->Update(user_); }},
      {"storing a supplied lesson", [&] { zones->Update(user_); }},
      {"storing a supplied placed object", [&] { placed->SetNumber(5); placed->Update(user_); }},
      {"deleting a supplied item", [&] { item->Delete(); }},
      {"deleting a supplied placed object", [&] { placed->Delete(); }},
      {"copying into a supplied lesson", [&] { IBaseObject_var(Items(Lesson(kSpeech).in())[0]->Copy(zones)); }},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.what);
    EXPECT_THROW(r.call(), CORBA::NO_PERMISSION);
  }
  EXPECT_EQ(Items(zones.in()).size(), 8u);
  EXPECT_STREQ(CORBA::String_var(item->GetComment()), "");
  // A copy of supplied content is the teacher's own, to change and delete.
  ILessonItem_var copy = ILessonItem::_narrow(IBaseObject_var(item->Copy(Lesson(kSpeech))));
  EXPECT_FALSE(copy->GetIsTal());
  copy->SetComment("Моя копия");
  copy->Update(user_);
  EXPECT_STREQ(CORBA::String_var(copy->GetComment()), "Моя копия");
  copy->Delete();
}

}  // namespace

// What the lesson archives' import sets one field at a time, and the subtypes it reads by code.
TEST_F(LessonServantsTest, ArchiveImportSettersAndSubtypesInTheirFixedOrder) {
  TInfoObjectSubTypeSeq_var types = root_->GetInfoObjectSubTypes();
  ASSERT_GE(types->length(), 23u);
  const std::pair<CORBA::ULong, const char*> fixed[] = {
      {3, "{E7B10103-0000-4000-8000-000000000103}"},   // video
      {6, "{E7B10101-0000-4000-8000-000000000101}"},   // picture
      {8, "{E7B10424-0000-4000-8000-000000000424}"},   // Flash animation
      {14, "{E7B10102-0000-4000-8000-000000000102}"},  // sound
      {22, "{E7B1042B-0000-4000-8000-00000000042B}"},  // interactive Flash model
  };
  for (const auto& [position, guid] : fixed)
    EXPECT_STREQ(CORBA::String_var(types[position]->GetGUID()).in(), guid) << position;

  IInfoObject_var info = IInfoObject::_narrow(IBaseObject_var(root_->CreateObject(13)));
  info->SetName("Рисунок");
  info->SetDescription("Описание");
  info->SetKeywords("лес, поле");
  info->SetXML("<p/>");
  info->SetMediaFile("{0A1B2C3D-0000-4000-8000-000000000002}.bmp");
  info->SetSoundFile("{0A1B2C3D-0000-4000-8000-000000000003}.wav");
  info->Update(user_);
  TIOBaseData_var base = info->GetBaseData();
  EXPECT_STREQ(base->Description.in(), "Описание");
  EXPECT_STREQ(base->Keywords.in(), "лес, поле");
  EXPECT_STREQ(CORBA::String_var(info->GetXML()).in(), "<p/>");
  EXPECT_STREQ(CORBA::String_var(info->GetMediaFile()).in(), "{0A1B2C3D-0000-4000-8000-000000000002}.bmp");
  EXPECT_STREQ(CORBA::String_var(info->GetSoundFile()).in(), "{0A1B2C3D-0000-4000-8000-000000000003}.wav");

  IInfoObjectLinkToObject_var link = IInfoObjectLinkToObject::_narrow(IBaseObject_var(root_->CreateObject(14)));
  EXPECT_THROW(link->SetStartSelection(1), CORBA::BAD_PARAM) << "no information object yet";
  EXPECT_THROW(link->SetInfoObject(IInfoObject::_nil()), CORBA::BAD_PARAM);
  link->SetInfoObject(info);
  EXPECT_THROW(link->SetStartSelection(-1), CORBA::BAD_PARAM);
  link->SetStartSelection(2);
  EXPECT_THROW(link->SetEndSelection(2), CORBA::BAD_PARAM);
  link->SetEndSelection(7);
  link->SetSource("источник");
  link->SetHint("подсказка");
  link->Update(user_);
  TIOLinkToObjectData_var data = link->GetLinkData();
  EXPECT_TRUE(CORBA::is_nil(data->BaseObject.in()));
  EXPECT_EQ(data->StartSelection, 2);
  EXPECT_EQ(data->EndSelection, 7);
  EXPECT_STREQ(data->Source.in(), "источник");
  EXPECT_STREQ(data->Hint.in(), "подсказка");
  EXPECT_EQ(TInfoObjectLinkSeq_var(info->GetLinks())->length(), 1u);

  ILessonTest_var test = root_->CreateLessonTest(1);
  test->SetLessonTestType(4);
  test->Update(user_);
  EXPECT_EQ(test->GetLessonTestType(), 4);
}
