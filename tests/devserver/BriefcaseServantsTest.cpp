// Briefcase folders and victorines of the development server over the wire: the briefcases of
// teachers and students, sub-folders, a folder's objects by type, a lesson with variants read as a
// test work, and a victorine's themes and questions by their order; folders copied as another
// type with their contents, changed in type and moved, documents copied and moved between
// folders, and a lesson copied with its items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevServerFixture.h"

namespace {

const char* const kPlans = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F11}";
const char* const kMaths = "{5E23C0A0-1D2B-4C3D-8E4F-000000000010}";
const char* const kGrade5 = "{5E23C0A0-1D2B-4C3D-8E4F-000000000011}";
const char* const kLessons5A = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F20}";
const char* const kFractions = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F21}";
const char* const kCouncil = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F24}";  // read-only
const char* const kStudentFolder = "{5E23C0A0-1D2B-4C3D-8E4F-000000000020}";
const char* const kPercent = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F22}";
const char* const kTests = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F23}";
const char* const kNewFolder = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F12}";
const char* const kMethodic = "{7C1E42A0-3B5D-4C8E-9F21-0A6B8D4E5F26}";  // type 44, in «Новая папка»
const char* const kFractionsLesson = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B01}";
const char* const kCatalogueTheme = "{0D3A9E61-6B2C-4F7A-8E15-2C4B6A8D0E21}";

class BriefcaseServantsTest : public TDevServerFixture {
 protected:
  template <class T>
  typename T::_var_type Find(const char* guid) {
    return T::_narrow(IBaseObject_var(control_->FindObjectByGUID(guid)));
  }
  template <class T>
  typename T::_var_type User(const char* login) {
    IBaseObject_var user = root_->GetObjectByID(control_->FindUserByLogin(login));
    return T::_narrow(user);
  }
  static std::vector<std::string> Names(IBriefCaseList_ptr list) {
    std::vector<std::string> names;
    TThemeSeq_var themes = list->GetThemes();
    EXPECT_EQ(static_cast<CORBA::Long>(themes->length()), list->GetCount());
    for (CORBA::ULong i = 0; i < themes->length(); ++i) {
      CORBA::String_var name = themes[i]->GetName();
      CORBA::String_var same = ITheme_var(list->GetTheme(static_cast<CORBA::Long>(i)))->GetName();
      EXPECT_STREQ(name.in(), same.in());
      names.emplace_back(name.in());
    }
    return names;
  }
  static std::vector<std::string> Names(const TBaseObjectSeq& objects) {
    std::vector<std::string> names;
    for (CORBA::ULong i = 0; i < objects.length(); ++i) {
      CORBA::String_var name = ILesson_var(ILesson::_narrow(objects[i]))->GetName();
      names.emplace_back(name.in());
    }
    return names;
  }
  template <class T>
  typename T::_var_type Create(CORBA::Long type) {
    return T::_narrow(IBaseObject_var(root_->CreateObject(type)));
  }
};

TEST_F(BriefcaseServantsTest, BriefcasesAndSubFoldersOfTeachersAndStudents) {
  using V = std::vector<std::string>;
  IBriefCaseList_var teacher = User<IUserTeacher>("teacher1")->GetBriefCase();
  EXPECT_EQ(Names(teacher),
            (V{"Планы уроков", "Новая папка", "Уроки 5А", "Контрольные работы", "Материалы к педсовету"}));
  EXPECT_THROW(ITheme_var(teacher->GetTheme(5)), CORBA::BAD_PARAM);
  EXPECT_THROW(ITheme_var(teacher->GetTheme(-1)), CORBA::BAD_PARAM);
  EXPECT_EQ(Names(IBriefCaseList_var(Find<ITheme>(kPlans)->GetSubThemes())), V{"Математика"});
  EXPECT_EQ(Names(IBriefCaseList_var(Find<ITheme>(kMaths)->GetSubThemes())), V{"5 класс"});
  EXPECT_TRUE(Names(IBriefCaseList_var(Find<ITheme>(kGrade5)->GetSubThemes())).empty());
  EXPECT_EQ(Names(IBriefCaseList_var(User<IUserStudent>("student1")->GetBriefCase())),
            (V{"Мои работы", "Домашние задания"}));
  EXPECT_TRUE(Names(IBriefCaseList_var(User<IUserTeacher>("teacher2")->GetBriefCase())).empty());
}

TEST_F(BriefcaseServantsTest, FolderObjectsOfATypeInFilingOrder) {
  using V = std::vector<std::string>;
  const ITheme_var grade5 = Find<ITheme>(kGrade5);
  EXPECT_EQ(Names(TBaseObjectSeq_var(grade5->GetObjectsOfType(20)).in()),
            (V{"Пустой урок", "Пустая контрольная работа"}));
  EXPECT_EQ(Names(TBaseObjectSeq_var(grade5->GetObjectsOfType(24)).in()), V{"Пустая презентация"});
  EXPECT_TRUE(Names(TBaseObjectSeq_var(grade5->GetObjectsOfType(21)).in()).empty());

  // Filed at the end; gone when another workstation deletes it.
  ILesson_var lesson = Create<ILesson>(20);
  lesson->SetName("Новый урок");
  lesson->Update(user_);
  grade5->AddObject(lesson);
  grade5->Update(user_);
  EXPECT_EQ(Names(TBaseObjectSeq_var(grade5->GetObjectsOfType(20)).in()),
            (V{"Пустой урок", "Пустая контрольная работа", "Новый урок"}));
  control_->DeleteObject(lesson->GetID());
  EXPECT_EQ(Names(TBaseObjectSeq_var(grade5->GetObjectsOfType(20)).in()),
            (V{"Пустой урок", "Пустая контрольная работа"}));
}

TEST_F(BriefcaseServantsTest, FoldersAreMadeRenamedAndDeletedWithTheirSubFolders) {
  using V = std::vector<std::string>;
  IBriefCaseList_var before = User<IUserTeacher>("teacher1")->GetBriefCase();
  // A new top folder: no parent, last by order; the user's from its first store.
  ITheme_var top = Create<ITheme>(7);
  top->SetParent(ITheme::_nil());
  top->SetOrder(before->GetCount());
  top->SetName("Черновики");
  top->Update(user_);
  EXPECT_EQ(IUser_var(top->GetOwner())->GetID(), user_->GetID());
  IBriefCaseList_var after = User<IUserTeacher>("teacher1")->GetBriefCase();
  ASSERT_EQ(after->GetCount(), before->GetCount() + 1);
  EXPECT_EQ(Names(after).back(), "Черновики");
  TBaseObjectSeq_var all = after->GetAllItems();
  ASSERT_EQ(static_cast<CORBA::Long>(all->length()), after->GetCount());
  for (CORBA::ULong i = 0; i < all->length(); ++i)
    EXPECT_EQ(all[i]->GetID(), ITheme_var(after->GetTheme(static_cast<CORBA::Long>(i)))->GetID());
  // A sub-folder, then a rename of the user's own folder from the content.
  ITheme_var sub = Create<ITheme>(7);
  sub->SetParent(top);
  sub->SetName("Старое");
  sub->Update(user_);
  EXPECT_EQ(Names(IBriefCaseList_var(top->GetSubThemes())), V{"Старое"});
  const ITheme_var lessons = Find<ITheme>(kLessons5A);
  lessons->SetName("Уроки 5Б");
  lessons->Update(user_);
  EXPECT_STREQ(CORBA::String_var(lessons->GetName()).in(), "Уроки 5Б");

  // Deleting a folder keeps it (and those below it) only as deleted.
  top->Delete();
  EXPECT_TRUE(top->GetIsDeleted());
  EXPECT_TRUE(sub->GetIsDeleted());
  EXPECT_EQ(IBriefCaseList_var(User<IUserTeacher>("teacher1")->GetBriefCase())->GetCount(), before->GetCount());
  lessons->Delete();
  EXPECT_TRUE(Find<ITheme>(kFractions)->GetIsDeleted());
  EXPECT_EQ(Names(IBriefCaseList_var(User<IUserTeacher>("teacher1")->GetBriefCase())),
            (V{"Планы уроков", "Новая папка", "Контрольные работы", "Материалы к педсовету"}));
}

TEST_F(BriefcaseServantsTest, ReadOnlySuppliedAndOthersFoldersAreNotChanged) {
  const ITheme_var council = Find<ITheme>(kCouncil);
  EXPECT_TRUE(council->GetIsReadOnly());
  EXPECT_FALSE(council->CanChangeDocument(0));
  EXPECT_THROW(
      {
        council->SetName("Педсовет");
        council->Update(user_);
      },
      CORBA::NO_PERMISSION);
  EXPECT_STREQ(CORBA::String_var(council->GetName()).in(), "Материалы к педсовету");
  EXPECT_THROW(council->DeleteDocument(0), CORBA::NO_PERMISSION);
  TBaseObjectSeq_var filed = council->GetObjectsOfType(20);
  ASSERT_EQ(filed->length(), 1u);
  EXPECT_THROW(council->RemoveObject(filed[0u]), CORBA::NO_PERMISSION);
  for (const char* guid : {kCouncil, kStudentFolder, kCatalogueTheme}) {
    SCOPED_TRACE(guid);
    const ITheme_var folder = Find<ITheme>(guid);
    EXPECT_THROW(folder->Delete(), CORBA::NO_PERMISSION);
    EXPECT_FALSE(folder->GetIsDeleted());
  }
  // Supplied objects, and another's, are not deleted either.
  EXPECT_THROW(IBaseObject_var(control_->FindObjectByGUID("{5B0E7C30-6A1D-4E2F-8B3C-000000000002}"))->Delete(),
               CORBA::NO_PERMISSION);
}

TEST_F(BriefcaseServantsTest, LessonWithAStoredVariantIsATestWork) {
  ILesson_var lesson = Create<ILesson>(20);
  lesson->SetName("Контрольная");
  lesson->Update(user_);
  EXPECT_FALSE(lesson->GetIsTestWork());
  ILessonVariant_var variant = Create<ILessonVariant>(46);
  variant->SetLesson(lesson);
  variant->SetNumber(1);
  EXPECT_FALSE(lesson->GetIsTestWork());  // staged only
  variant->Update(user_);
  EXPECT_TRUE(lesson->GetIsTestWork());
  EXPECT_EQ(ILesson_var(variant->GetLesson())->GetID(), lesson->GetID());
}

TEST_F(BriefcaseServantsTest, VictorineThemesAndQuestionsByOrder) {
  IVictorine_var victorine = Create<IVictorine>(21);
  ASSERT_FALSE(CORBA::is_nil(victorine));
  EXPECT_EQ(victorine->GetVictorineType(), 0);
  victorine->SetName("Викторина");
  victorine->SetVictorineType(2);
  victorine->Update(user_);
  EXPECT_EQ(victorine->GetVictorineType(), 2);

  // Made out of order; the list goes by order. A theme never stored is in no list.
  std::vector<IVictorineThemeItem_var> themes;
  for (const CORBA::Long order : {1, -1, 0}) {
    themes.push_back(Create<IVictorineThemeItem>(22));
    themes.back()->SetOrder(order);
    themes.back()->SetVictorine(victorine);
    themes.back()->Update(user_);
  }
  IVictorineThemeItem_var unstored = Create<IVictorineThemeItem>(22);
  unstored->SetVictorine(victorine);
  IVictorineThemeItemList_var list = victorine->GetThemeItems();
  ASSERT_EQ(list->GetCount(), 3);
  for (CORBA::Long i = 0; i < 3; ++i) EXPECT_EQ(IVictorineThemeItem_var(list->GetThemeItem(i))->GetOrder(), i - 1);
  EXPECT_THROW(IVictorineThemeItem_var(list->GetThemeItem(3)), CORBA::BAD_PARAM);

  IVictorineItem_var item = Create<IVictorineItem>(23);
  EXPECT_FALSE(item->GetEnabled());
  item->SetThemeItem(themes[0]);
  item->SetPoint(40);
  item->SetEnabled(true);
  item->SetTimeOneAnswer(5.0 / 1440);
  item->Update(user_);
  IVictorineItemList_var items = themes[0]->GetItems();
  ASSERT_EQ(items->GetCount(), 1);
  IVictorineItem_var read = items->GetVictorineItem(0);
  EXPECT_EQ(read->GetPoint(), 40);
  EXPECT_TRUE(read->GetEnabled());
  EXPECT_DOUBLE_EQ(read->GetTimeOneAnswer(), 5.0 / 1440);
  EXPECT_EQ(IVictorineItemList_var(themes[1]->GetItems())->GetCount(), 0);
  // The parts are the storer's: a victorine is a lesson object.
  EXPECT_EQ(IUser_var(read->GetOwner())->GetID(), user_->GetID());
}

TEST_F(BriefcaseServantsTest, AFolderIsCopiedAsAnotherTypeWithItsContents) {
  using V = std::vector<std::string>;
  const ITheme_var lessons = Find<ITheme>(kLessons5A);
  const ITheme_var tests = Find<ITheme>(kTests);
  ITheme_var copy = ITheme::_narrow(IBaseObject_var(lessons->CopyAs(tests, 44)));
  ASSERT_FALSE(CORBA::is_nil(copy));
  EXPECT_EQ(copy->GetObjectType(), 44);
  EXPECT_FALSE(CORBA::is_nil(IMethodicTheme_var(IMethodicTheme::_narrow(copy))));
  EXPECT_EQ(ITheme_var(copy->GetParent())->GetID(), tests->GetID());
  EXPECT_STREQ(CORBA::String_var(copy->GetName()).in(), "Уроки 5А");
  EXPECT_EQ(Names(IBriefCaseList_var(tests->GetSubThemes())), V{"Уроки 5А"});
  EXPECT_EQ(Names(IBriefCaseList_var(copy->GetSubThemes())), (V{"Дроби", "Проценты"}));
  // The same objects, filed in the copy too; the documents under the copy's own GUID.
  EXPECT_EQ(TBaseObjectSeq_var(copy->GetObjects())->length(), TBaseObjectSeq_var(lessons->GetObjects())->length());
  const std::string guid = CORBA::String_var(copy->GetGUID()).in();
  TStringSeq_var documents = copy->GetDocumentFileNames();
  ASSERT_EQ(documents->length(), 3u);
  EXPECT_EQ(std::string(documents[0].in()), guid + "\\План урока.docx");
  EXPECT_EQ(IUser_var(copy->GetOwner())->GetID(), user_->GetID());
  EXPECT_FALSE(copy->GetIsReadOnly());

  // For the user: at the top of his briefcase.
  ITheme_var top = ITheme::_narrow(IBaseObject_var(Find<ITheme>(kPercent)->CopyAs(user_, 7)));
  ASSERT_FALSE(CORBA::is_nil(top));
  EXPECT_TRUE(CORBA::is_nil(ITheme_var(top->GetParent())));
  EXPECT_EQ(Names(IBriefCaseList_var(User<IUserTeacher>("teacher1")->GetBriefCase())).back(), "Проценты");

  // Never into itself or below, never into a read-only folder, never as no folder.
  EXPECT_THROW(IBaseObject_var(lessons->CopyAs(Find<ITheme>(kFractions), 7)), CORBA::BAD_PARAM);
  EXPECT_THROW(IBaseObject_var(lessons->CopyAs(lessons, 7)), CORBA::BAD_PARAM);
  EXPECT_THROW(IBaseObject_var(lessons->CopyAs(Find<ITheme>(kCouncil), 7)), CORBA::NO_PERMISSION);
  EXPECT_THROW(IBaseObject_var(lessons->CopyAs(tests, 20)), CORBA::BAD_PARAM);
}

TEST_F(BriefcaseServantsTest, AFolderChangesTypeInPlaceAndMovesOutOfTheTop) {
  using V = std::vector<std::string>;
  const ITheme_var methodic = Find<ITheme>(kMethodic);
  EXPECT_EQ(methodic->GetObjectType(), 44);
  methodic->ChangeType(user_, 7);
  EXPECT_EQ(methodic->GetObjectType(), 7);
  // The reference held keeps working, and a fresh one is a plain folder.
  EXPECT_STREQ(CORBA::String_var(methodic->GetName()).in(), "Методика");
  EXPECT_TRUE(CORBA::is_nil(Find<IMethodicTheme>(kMethodic)));
  EXPECT_THROW(methodic->ChangeType(user_, 20), CORBA::BAD_PARAM);
  EXPECT_THROW(Find<ITheme>(kCouncil)->ChangeType(user_, 44), CORBA::NO_PERMISSION);
  EXPECT_THROW(IBaseObject_var(Find<IBaseObject>(kFractionsLesson))->ChangeType(user_, 7), CORBA::BAD_PARAM);

  // A top folder moved under another one leaves the top.
  const ITheme_var moved = Find<ITheme>(kNewFolder);
  moved->SetParent(Find<ITheme>(kLessons5A));
  moved->Update(user_);
  EXPECT_EQ(Names(IBriefCaseList_var(User<IUserTeacher>("teacher1")->GetBriefCase())),
            (V{"Планы уроков", "Уроки 5А", "Контрольные работы", "Материалы к педсовету"}));
  EXPECT_EQ(Names(IBriefCaseList_var(Find<ITheme>(kLessons5A)->GetSubThemes())),
            (V{"Новая папка", "Дроби", "Проценты"}));
}

TEST_F(BriefcaseServantsTest, DocumentsAreCopiedAndMovedBetweenFolders) {
  const ITheme_var lessons = Find<ITheme>(kLessons5A);
  const ITheme_var percent = Find<ITheme>(kPercent);
  const std::string guid = CORBA::String_var(percent->GetGUID()).in();
  EXPECT_EQ(lessons->CopyDocument(percent, 0), 0);
  EXPECT_EQ(lessons->MoveDocument(percent, 2), 1);
  TStringSeq_var there = percent->GetDocumentFileNames();
  ASSERT_EQ(there->length(), 2u);
  EXPECT_EQ(std::string(there[0].in()), guid + "\\План урока.docx");
  EXPECT_EQ(std::string(there[1].in()), guid + "\\Памятка родителям.pdf");
  TStringSeq_var left = lessons->GetDocumentFileNames();
  ASSERT_EQ(left->length(), 2u);
  EXPECT_NE(std::string(left[1].in()).find("Оценки 5А.xlsx"), std::string::npos);
  // A name the target holds, a wrong index or the folder itself: refused with -1.
  EXPECT_EQ(lessons->CopyDocument(percent, 0), -1);
  EXPECT_EQ(lessons->CopyDocument(percent, 7), -1);
  EXPECT_EQ(lessons->MoveDocument(lessons, 1), -1);
  EXPECT_EQ(TStringSeq_var(lessons->GetDocumentFileNames())->length(), 2u);
  // Not into a read-only folder; not out of one by a move.
  EXPECT_THROW(lessons->CopyDocument(Find<ITheme>(kCouncil), 1), CORBA::NO_PERMISSION);
  EXPECT_THROW(Find<ITheme>(kCouncil)->MoveDocument(percent, 0), CORBA::NO_PERMISSION);
}

TEST_F(BriefcaseServantsTest, ALessonIsCopiedWithItsItems) {
  const ILesson_var lesson = Find<ILesson>(kFractionsLesson);
  ILesson_var copy = ILesson::_narrow(IBaseObject_var(lesson->Copy(user_)));
  ASSERT_FALSE(CORBA::is_nil(copy));
  EXPECT_NE(copy->GetID(), lesson->GetID());
  ILessonItemList_var items = lesson->GetLessonItems();
  ILessonItemList_var copied = copy->GetLessonItems();
  ASSERT_GT(items->GetCount(), 0);
  ASSERT_EQ(copied->GetCount(), items->GetCount());
  for (CORBA::Long i = 0; i < items->GetCount(); ++i) {
    ILessonItem_var original = items->GetLessonItem(i);
    ILessonItem_var item = copied->GetLessonItem(i);
    EXPECT_NE(item->GetID(), original->GetID());
    EXPECT_STREQ(CORBA::String_var(item->GetName()).in(), CORBA::String_var(original->GetName()).in());
  }
  // The original keeps its own.
  EXPECT_EQ(ILessonItemList_var(lesson->GetLessonItems())->GetCount(), items->GetCount());
}

}  // namespace

