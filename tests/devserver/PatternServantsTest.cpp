// What the slide-pattern dialogs and the hyperlink command ask of the development server, over the
// wire: a user's saved patterns, slides copied as patterns and back, an item's name and preview, and
// a file object whose document is uploaded under a new name and read back over TFTP.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "TftpClient.h"

namespace {

const char* const kDecimals = "{5E23C0A0-1D2B-4C3D-8E4F-000000000001}";  // «Десятичные дроби»
const char* const kLinks = "{5E23C0A0-1D2B-4C3D-8E4F-000000000050}";     // «Гиперссылки»
const char* const kFirstPattern = "{5E23C0A0-1D2B-4C3D-8E4F-000000000040}";

class PatternServantsTest : public TDevServerFixture {
 protected:
  DevServer::Options ServerOptions() const override {
    DevServer::Options options;
    options.sessionLogins = {"teacher1", "teacher2"};
    return options;
  }
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TDevServerFixture::SetUp());
    teacher1_ = user_;
    teacher2_ = IActiveUser_var(FindSession(users_, server_->sessions().at(1)))->GetUser();
  }

  IBaseObject_var Find(const char* guid) { return control_->FindObjectByGUID(guid); }

  static std::vector<ILessonItem_var> Items(ILessonItemList_ptr list) {
    std::vector<ILessonItem_var> items;
    for (CORBA::Long i = 0; i < list->GetCount(); ++i) items.emplace_back(list->GetLessonItem(i));
    return items;
  }
  static std::vector<std::string> Names(const std::vector<ILessonItem_var>& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.emplace_back(CORBA::String_var(item->GetName()).in());
    return names;
  }
  std::vector<ILessonItem_var> Patterns(IUser_ptr user) { return Items(ILessonItemList_var(user->GetSlidePatterns())); }
  ILessonSlide_var FirstSlideOf(const char* lesson) {
    ILesson_var found = ILesson::_narrow(Find(lesson));
    return ILessonSlide::_narrow(Items(ILessonItemList_var(found->GetLessonItems())).at(0));
  }

  IUser_var teacher1_;
  IUser_var teacher2_;
};

TEST_F(PatternServantsTest, TheFirstTeacherHasFivePatternsWithPreviewsAndTheSecondNone) {
  const auto patterns = Patterns(teacher1_);
  EXPECT_EQ(Names(patterns), (std::vector<std::string>{"Титульный слайд", "Два столбца", "Рисунок и текст",
                                                       "Четыре рисунка", "Вопрос и ответ"}));
  for (const auto& pattern : patterns) {
    SCOPED_TRACE(CORBA::String_var(pattern->GetName()).in());
    EXPECT_TRUE(pattern->_is_a(ILessonSlidePattern::_PD_repoId));
    EXPECT_EQ(pattern->GetObjectType(), 26);
    EXPECT_GT(pattern->GetID(), 0);
    EXPECT_GT(TTalSchoolPicture_var(pattern->GetPreview())->length(), 0u);
    EXPECT_GT(TLIObjectSeq_var(ILessonSlide::_narrow(pattern)->GetLIObjects())->length(), 0u);
    EXPECT_TRUE(CORBA::is_nil(ILesson_var(pattern->GetLesson())));
  }
  EXPECT_TRUE(Patterns(teacher2_).empty());
  EXPECT_EQ(control_->GetCallCount("IUser.GetSlidePatterns"), 2);
}

TEST_F(PatternServantsTest, ASlideCopiedAsAPatternIsTheUsersOwnAndListedLast) {
  ILessonSlide_var slide = FirstSlideOf(kDecimals);
  const CORBA::ULong placedCount = TLIObjectSeq_var(slide->GetLIObjects())->length();
  // Copied for teacher2 by teacher2 only.
  EXPECT_THROW(IBaseObject_var(slide->CopyAs(teacher2_, 26)), CORBA::NO_PERMISSION);
  IVarnel_var root2 = ConnectSessionRoot(*server_, server_->sessions().at(1));
  IBaseObject_var slide2 = root2->GetObjectByID(slide->GetID());
  ILessonSlidePattern_var pattern = ILessonSlidePattern::_narrow(IBaseObject_var(slide2->CopyAs(teacher2_, 26)));
  ASSERT_FALSE(CORBA::is_nil(pattern));
  EXPECT_EQ(pattern->GetObjectType(), 26);
  EXPECT_GT(pattern->GetID(), 0);
  EXPECT_TRUE(IUser_var(pattern->GetOwner())->_is_equivalent(teacher2_));
  EXPECT_FALSE(pattern->GetIsTal());
  EXPECT_TRUE(CORBA::is_nil(ILesson_var(pattern->GetLesson())));
  EXPECT_STREQ(CORBA::String_var(pattern->GetName()).in(), "Что такое десятичная дробь");
  EXPECT_EQ(pattern->GetLessonSlideType(), slide->GetLessonSlideType());
  // Its own placed objects, pointing at it.
  TLIObjectSeq_var placed = pattern->GetLIObjects();
  ASSERT_EQ(placed->length(), placedCount);
  for (CORBA::ULong i = 0; i < placed->length(); ++i)
    EXPECT_TRUE(ILessonItem_var(placed[i]->GetLessonItem())->_is_equivalent(pattern));
  // The lesson keeps its items.
  EXPECT_EQ(Items(ILessonItemList_var(ILesson_var(ILesson::_narrow(Find(kDecimals)))->GetLessonItems())).size(), 4u);

  // Named as typed, blanks included.
  pattern->SetName("  Определение  ");
  pattern->Update(teacher2_);
  const auto patterns = Patterns(teacher2_);
  ASSERT_EQ(patterns.size(), 1u);
  EXPECT_TRUE(patterns[0]->_is_equivalent(pattern));
  EXPECT_STREQ(CORBA::String_var(patterns[0]->GetName()).in(), "  Определение  ");
  EXPECT_EQ(Patterns(teacher1_).size(), 5u);
}

TEST_F(PatternServantsTest, APatternCopiedAsASlideIsAPlainSlideOfNoLesson) {
  IBaseObject_var pattern = Find(kFirstPattern);
  const TTalSchoolPicture_var preview = ILessonItem::_narrow(pattern)->GetPreview();
  ILessonSlide_var slide = ILessonSlide::_narrow(IBaseObject_var(pattern->CopyAs(teacher1_, 25)));
  ASSERT_FALSE(CORBA::is_nil(slide));
  EXPECT_FALSE(slide->_is_a(ILessonSlidePattern::_PD_repoId));
  EXPECT_EQ(slide->GetObjectType(), 25);
  EXPECT_EQ(slide->GetLessonSlideType(), 1);
  EXPECT_EQ(TLIObjectSeq_var(slide->GetLIObjects())->length(), 2u);
  EXPECT_EQ(TTalSchoolPicture_var(slide->GetPreview())->length(), preview->length());
  EXPECT_TRUE(CORBA::is_nil(ILesson_var(slide->GetLesson())));
  EXPECT_EQ(Patterns(teacher1_).size(), 5u);

  // Filed into a lesson by the client, as the constructor stores a new slide.
  ILesson_var links = ILesson::_narrow(Find(kLinks));
  slide->SetLesson(links);
  slide->SetOrder(4);
  slide->Update(teacher1_);
  const auto items = Items(ILessonItemList_var(links->GetLessonItems()));
  ASSERT_EQ(items.size(), 4u);
  EXPECT_TRUE(items[3]->_is_equivalent(slide));
  EXPECT_EQ(control_->GetCallCount("IBaseObject.CopyAs"), 1);
}

TEST_F(PatternServantsTest, CopyAsRefusesOtherKindsAndUsersWithoutASession) {
  ILessonSlide_var slide = FirstSlideOf(kDecimals);
  for (const CORBA::Long type : {7, 20, 27, 28, 90, 0, -1}) {
    SCOPED_TRACE(type);
    EXPECT_THROW(IBaseObject_var(slide->CopyAs(teacher1_, type)), CORBA::BAD_PARAM);
  }
  // A test is no slide.
  ILesson_var decimals = ILesson::_narrow(Find(kDecimals));
  ILessonItem_var test = Items(ILessonItemList_var(decimals->GetLessonItems())).at(3);
  ASSERT_EQ(test->GetItemType(), 2);
  EXPECT_THROW(IBaseObject_var(test->CopyAs(teacher1_, 26)), CORBA::BAD_PARAM);
  EXPECT_THROW(IBaseObject_var(slide->CopyAs(IUser::_nil(), 26)), CORBA::NO_PERMISSION);
  EXPECT_THROW(IBaseObject_var(slide->CopyAs(decimals, 26)), CORBA::NO_PERMISSION);
  EXPECT_EQ(Patterns(teacher1_).size(), 5u);
}

TEST_F(PatternServantsTest, AnItemsNameAndPreviewAreStoredByUpdate) {
  ILessonSlide_var slide = FirstSlideOf(kLinks);
  const std::vector<CORBA::Octet> bytes = {0x78, 0x01, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01};
  TTalSchoolPicture picture(static_cast<CORBA::ULong>(bytes.size()));
  picture.length(static_cast<CORBA::ULong>(bytes.size()));
  for (CORBA::ULong i = 0; i < picture.length(); ++i) picture[i] = bytes[i];
  slide->SetName("Новое имя");
  slide->SetPreview(picture);
  // Staged until stored.
  EXPECT_STREQ(CORBA::String_var(slide->GetName()).in(), "Дроби вокруг нас");
  slide->Update(teacher1_);
  EXPECT_STREQ(CORBA::String_var(slide->GetName()).in(), "Новое имя");
  TTalSchoolPicture_var stored = slide->GetPreview();
  ASSERT_EQ(stored->length(), picture.length());
  for (CORBA::ULong i = 0; i < stored->length(); ++i) EXPECT_EQ(stored[i], picture[i]);
  EXPECT_EQ(control_->GetCallCount("ILessonItem.SetName"), 1);
}

TEST_F(PatternServantsTest, AFileObjectNamesItsUploadedDocumentAndBecomesTheStorersOwn) {
  IFileObject_var file = IFileObject::_narrow(IBaseObject_var(root_->CreateObject(90)));
  ASSERT_FALSE(CORBA::is_nil(file));
  EXPECT_STREQ(CORBA::String_var(file->GetName()).in(), "");
  EXPECT_STREQ(CORBA::String_var(file->GetFileName()).in(), "");
  CORBA::String_var guid = file->GetGUID();
  const std::string name = std::string(guid.in()) + ".odt";
  // The media folder of the name: its first two letters or digits.
  std::string folder;
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c))) folder += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (folder.size() == 2) break;
  }
  const std::string serverPath = "Media\\" + folder + "\\" + name;

  QByteArray content;
  for (int i = 0; i < 70000; ++i) content.append(static_cast<char>((i * 31) % 251));
  IFileManager_var files = root_->GetFileManager();
  const CORBA::Long handle = files->OpenFile(serverPath.c_str(), true, 0);
  for (int at = 0; at < content.size(); at += 32768) {
    const int size = std::min<int>(32768, static_cast<int>(content.size()) - at);
    TByteSeq block(static_cast<CORBA::ULong>(size));
    block.length(static_cast<CORBA::ULong>(size));
    for (int i = 0; i < size; ++i) block[static_cast<CORBA::ULong>(i)] = static_cast<CORBA::Octet>(content[at + i]);
    files->WriteFile(handle, block, size);
  }
  files->CloseFile(handle);

  file->SetName("Рабочий лист");
  file->SetFileName(name.c_str());
  file->Update(teacher1_);
  EXPECT_STREQ(CORBA::String_var(file->GetName()).in(), "Рабочий лист");
  EXPECT_STREQ(CORBA::String_var(file->GetFileName()).in(), name.c_str());
  EXPECT_TRUE(IUser_var(file->GetOwner())->_is_equivalent(teacher1_));
  EXPECT_TRUE(IBaseObject_var(root_->GetObjectByGUID(guid.in()))->_is_equivalent(file));

  QTemporaryDir local;
  ASSERT_TRUE(local.isValid());
  const std::string target = local.filePath("copy").toStdString();
  TTftpClient("127.0.0.1", static_cast<std::uint16_t>(server_->tftpPort())).Get(serverPath, target);
  QFile copy(QString::fromStdString(target));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), content);

  // The storer may take it back.
  file->Delete();
  EXPECT_THROW(CORBA::String_var(file->GetName()), CORBA::OBJECT_NOT_EXIST);
}

TEST_F(PatternServantsTest, AFileObjectNeverStoredMayBeDeletedAfterAFailedUpload) {
  IFileObject_var file = IFileObject::_narrow(IBaseObject_var(root_->CreateObject(90)));
  file->SetName("Отчёт");
  file->SetFileName("/home/teacher/Отчёт.odt");
  IFileManager_var files = root_->GetFileManager();
  EXPECT_THROW(files->OpenFile("..\\escape.odt", true, 0), CORBA::BAD_PARAM);
  file->Delete();
  EXPECT_THROW(CORBA::String_var(file->GetName()), CORBA::OBJECT_NOT_EXIST);
}

}  // namespace
