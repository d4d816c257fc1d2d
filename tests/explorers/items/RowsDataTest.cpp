// The picture-list items of server objects and of knowledge-base search hits, against the
// development server over loopback as teacher1: kinds and pictures by type, the pictogram and
// media category of information objects, names, the info line, renaming and deleting (never
// for supplied content), and the name order of the sorter.
#include "items/ZynDSRowsData.h"

#include "ZynModules.h"
#include "objects/ZynActiveUserUtils.h"
#include "session/ZynGlobalVariables.h"

#include "DevServerFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kVideo = "{3C5E9A10-7B2D-4E61-9F08-2A4C6E8B0011}";
const char* const kPlain = "{3C5E9A10-7B2D-4E61-9F08-2A4C6E8B0012}";
const char* const kLesson = "{3C5E9A10-7B2D-4E61-9F08-2A4C6E8B0021}";
const char* const kFolder = "{3C5E9A10-7B2D-4E61-9F08-2A4C6E8B0031}";
const char* const kArticle = "{E7C03001-0000-4000-8000-000000003001}";
const char* const kPresentation = "{5E23C0A0-1D2B-4C3D-8E4F-000000000004}";
const char* const kTestWork = "{5E23C0A0-1D2B-4C3D-8E4F-000000000005}";
const char* const kWorksheet = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B09}";
const char* const kSuppliedLesson = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4C01}";

TResultObjectInfo Hit(CORBA::Long id, CORBA::Long type, const char* name, const char* a = "", const char* b = "") {
  TResultObjectInfo info{};
  info.ObjectID = id;
  info.GUID = CORBA::string_dup("");
  info.ObjectType = type;
  info.Name = CORBA::string_dup(name);
  info.Text = CORBA::string_dup(a);
  info.SecondText = CORBA::string_dup(b);
  return info;
}

class RowsDataTest : public TDevServerFixture {
 protected:
  void SetUp() override {
    if (ResourceModuleHandle().isEmpty()) LoadResourceModuleFile(QStringLiteral(VINTOR_RESOURCE_LIBRARY));
    ASSERT_NO_FATAL_FAILURE(TDevServerFixture::SetUp());
    ServerRoot = IVarnel::_duplicate(root_.in());
    CurrentUser = IUser::_duplicate(user_.in());
  }
  void TearDown() override {
    ReleaseActiveUserCaches();
    ReleaseSessionGlobals();
  }

  IBaseObject_var Find(const char* guid) { return root_->GetObjectByGUID(guid); }
  CORBA::Long Id(const char* guid) { return Find(guid)->GetID(); }
  std::string ServerName(const char* guid) {
    CORBA::String_var name = ILesson_var(ILesson::_narrow(Find(guid)))->GetName();
    return name.in();
  }
};

TEST(MediaCategoryTest, EveryPictogramCodeAndOutside) {
  const int expected[] = {0, 1, 3, 1, 4, 5, 2, 6, 6, 6, 1, 2, 1, 1, 7, 8};
  for (int code = 0; code <= 15; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(GetMediaCategoryOfPictogram(code), expected[code]);
  }
  EXPECT_EQ(GetMediaCategoryOfPictogram(-1), 0);
  EXPECT_EQ(GetMediaCategoryOfPictogram(16), 0);
}

TEST_F(RowsDataTest, KindPictureAndNameFollowTheObjectsType) {
  struct TCase {
    const char* guid;
    int kind;
    const char* picture;
    std::string name;
  } cases[] = {
      {kVideo, 4, "IO_PICTOGRAM_VIDEO", "Извержение вулкана"},
      {kPlain, 4, "PICTOGRAM_MEDIATEKA", "Схема вулкана"},
      {kArticle, 5, "PICTOGRAM_ENC", "Солнечная система"},
      {kLesson, 1, "PICTOGRAM_LESSON", "Вулканы и землетрясения"},
      {kTestWork, 2, "PICTOGRAM_TESTWORK", "Пустая контрольная работа"},
      {kPresentation, 3, "PICTOGRAM_PRESENTATION", "Пустая презентация"},
      {kWorksheet, 8, "PICTOGRAM_FILE", "Рабочий лист «Дроби на рисунках»"},
      {kFolder, 10, "PICTOGRAM_EMPTY", ""},  // no type of its own here
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.guid);
    TRDCILBaseObject item(Find(c.guid));
    EXPECT_EQ(item.Kind, c.kind);
    EXPECT_EQ(item.PictureName.toStdString(), c.picture);
    EXPECT_TRUE(item.BitmapLoaded);
    EXPECT_EQ(item.GetName().toStdString(), c.name);
    EXPECT_EQ(item.ObjectID, Id(c.guid));
  }
  TRDCILBaseObject video(Find(kVideo));
  EXPECT_EQ(video.PictogramCode, 2);
  EXPECT_EQ(video.MediaCategory, 3);
  EXPECT_FALSE(video.Bitmap.isNull());
  TRDCILBaseObject plain(Find(kPlain));
  EXPECT_EQ(plain.PictogramCode, -1);
  EXPECT_EQ(plain.MediaCategory, 0);
}

TEST_F(RowsDataTest, SearchHitsFetchTheirObjectOnlyForThePictogram) {
  control_->ResetCallCounts();
  TRDCSearchObject video(Hit(Id(kVideo), 13, "Извержение вулкана"));
  EXPECT_FALSE(video.BitmapLoaded);  // drawn first, then loaded
  EXPECT_EQ(control_->GetCallCount("IVarnel.GetObjectByID"), 0);
  video.GetBitmap();
  EXPECT_EQ(video.PictureName.toStdString(), "IO_PICTOGRAM_VIDEO");
  EXPECT_EQ(video.MediaCategory, 3);
  video.GetBitmap();
  video.LoadBitmap();
  EXPECT_EQ(control_->GetCallCount("IVarnel.GetObjectByID"), 1);

  TRDCSearchObject gone(Hit(987654, 13, "Пропавший объект"));
  gone.GetBitmap();
  EXPECT_EQ(gone.PictureName.toStdString(), "PICTOGRAM_MEDIATEKA");
  EXPECT_EQ(gone.MediaCategory, 0);
  EXPECT_EQ(gone.PictogramCode, -1);

  // A control work shows the lesson picture; other types load at once, without the server.
  control_->ResetCallCounts();
  TRDCSearchObject testWork(Hit(Id(kTestWork), 20, "Пустая контрольная работа"));
  EXPECT_TRUE(testWork.BitmapLoaded);
  EXPECT_EQ(testWork.PictureName.toStdString(), "PICTOGRAM_LESSON");
  EXPECT_EQ(testWork.Kind, 1);
  EXPECT_EQ(testWork.GetName().toStdString(), "Пустая контрольная работа");
  EXPECT_EQ(testWork.ObjectID, Id(kTestWork));
  EXPECT_EQ(control_->GetCallCount("IVarnel.GetObjectByID"), 0);
  testWork.DeleteObject();
  EXPECT_FALSE(CORBA::is_nil(Find(kTestWork)));
}

TEST_F(RowsDataTest, InfoLineFromTheHitsTwoTexts) {
  struct TCase {
    const char* a;
    const char* b;
    const char* line;
  } cases[] = {
      {"Видео", "география", "(Видео/география)"},
      {"Видео", "", "(Видео)"},
      {"", "география", "(география)"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + "|" + c.b);
    TRDCSearchObject item(Hit(1, 16, "Статья", c.a, c.b));
    EXPECT_EQ(item.InfoText.toStdString(), c.line);
  }
}

TEST_F(RowsDataTest, RenameAndDeleteReachTheServerButNeverForSuppliedContent) {
  TRDCILBaseObject lesson(Find(kLesson));
  EXPECT_TRUE(lesson.CanDelete());
  EXPECT_TRUE(lesson.CanRename());
  int changes = 0;
  lesson.OnChange = [&](TRDCImageList*) { ++changes; };
  lesson.Rename(QStringLiteral("Вулканы Камчатки"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(ServerName(kLesson), "Вулканы Камчатки");
  EXPECT_EQ(lesson.GetName().toStdString(), "Вулканы Камчатки");

  TRDCILBaseObject video(Find(kVideo));
  video.Rename(QStringLiteral("Вулкан Этна"));
  CORBA::String_var name = IInfoObject_var(IInfoObject::_narrow(Find(kVideo)))->GetName();
  EXPECT_STREQ(name.in(), "Вулкан Этна");

  TRDCILBaseObject supplied(Find(kSuppliedLesson));
  EXPECT_FALSE(supplied.CanDelete());
  EXPECT_FALSE(supplied.CanRename());
  supplied.Rename(QStringLiteral("Чужое имя"));
  supplied.DeleteObject();
  EXPECT_EQ(ServerName(kSuppliedLesson), "Печать: три шага");

  // A lesson of the user's own goes; with DeleteAllowed off it stays.
  ILesson_var made = ILesson::_narrow(IBaseObject_var(root_->CreateObject(20)));
  made->SetName("Временный урок");
  made->Update(user_);
  const CORBA::Long id = made->GetID();
  TRDCILBaseObject kept(made);
  kept.DeleteAllowed = false;
  kept.DeleteObject();
  EXPECT_FALSE(CORBA::is_nil(IBaseObject_var(root_->GetObjectByID(id))));
  TRDCILBaseObject item(made);
  item.DeleteObject();
  EXPECT_TRUE(CORBA::is_nil(IBaseObject_var(root_->GetObjectByID(id))));
}

TEST(ImageListDataSorterTest, NamesInOrderWithCaseIgnored) {
  const std::vector<std::vector<const char*>> inputs = {
      {"apple", "Banana", "cherry"}, {"cherry", "Banana", "apple"}, {"Banana", "cherry", "apple"}};
  for (const auto& input : inputs) {
    std::vector<std::unique_ptr<TRDCImageList>> items;
    TDSGAObjects data;
    for (const char* name : input) {
      items.push_back(std::make_unique<TRDCImageList>());
      items.back()->Name = QString::fromLatin1(name);
      data.push_back(items.back().get());
    }
    TImageListDataSorter(data).Sort();
    std::vector<std::string> names;
    for (TDSGAObject* item : data) names.push_back(static_cast<TRDCImageList*>(item)->GetName().toStdString());
    EXPECT_EQ(names, (std::vector<std::string>{"apple", "Banana", "cherry"}));
  }
}

}  // namespace
