// Command requests: kinds and payloads.
#include "ZynCommandRequest.h"

#include "DevControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// References that name objects nobody serves: enough to carry, never called.
template <class T>
typename T::_ptr_type Ref(const char* key) {
  std::string url = "corbaloc::127.0.0.1:1/";
  url += key;
  CORBA::Object_var object = TestOrb()->string_to_object(url.c_str());
  return T::_unchecked_narrow(object);
}

TEST(CommandRequest, EachClassReportsItsKind) {
  ILesson_var lesson = Ref<ILesson>("lesson");
  const std::pair<std::unique_ptr<TZynCommandRequest>, int> requests[] = {
      {std::make_unique<TZynCommandRequest>(1), 0},
      {std::make_unique<TZynObjectRequest>(3), 1},
      {std::make_unique<TZynStringRequest>(7), 2},
      {std::make_unique<TZynLEssonRequest>(73), 3},
      {std::make_unique<TZynLessonItemsRequest>(13, lesson), 4},
      {std::make_unique<TZynTObjectRequest>(75, nullptr), 8},
      {std::make_unique<TZynCloseLessonCommand>(5, 2), 9},
      {std::make_unique<TZynOpenLessonCommand>(17, lesson, 1), 0},
      {std::make_unique<TZynShowLessonOnProjectorCommand>(21, lesson, 1), 0},
      {std::make_unique<TZynConductLessonCommand>(19, TClassGroup(), 1), 0},
  };
  for (const auto& [request, kind] : requests) EXPECT_EQ(request->GetKind(), kind) << request->Command;
}

TEST(CommandRequest, PayloadsAreTheSendersAndIndependentOfThem) {
  auto request = NewObjectRequest(3, IBaseObject_var(Ref<IBaseObject>("object")), QStringLiteral("Имя"));
  EXPECT_EQ(request->Command, 3);
  EXPECT_EQ(request->Text, QStringLiteral("Имя"));
  EXPECT_FALSE(CORBA::is_nil(request->Obj));

  ILesson_var lesson = Ref<ILesson>("lesson");
  TZynLessonItemsRequest items(13, lesson);
  EXPECT_TRUE(items.Items.empty());
  EXPECT_TRUE(items.Lesson->_is_equivalent(lesson));
  SetRequestLessonItems(items, TZynLessonItems{Ref<ILessonItem>("a"), Ref<ILessonItem>("b")});
  EXPECT_EQ(items.Items.size(), 2u);

  TClassGroup group;
  group.Class = Ref<IClass>("class");
  group.Group = Ref<IGroup>("group");
  TZynConductLessonCommand conduct(19, group, 7);
  EXPECT_EQ(conduct.Value, 7);
  EXPECT_TRUE(CORBA::is_nil(conduct.Lesson));
  group.Class = IClass::_nil();
  EXPECT_FALSE(CORBA::is_nil(conduct.ClassGroup.Class));
  EXPECT_FALSE(CORBA::is_nil(conduct.ClassGroup.Group));
}

}  // namespace
