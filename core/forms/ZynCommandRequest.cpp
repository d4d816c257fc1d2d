#include "ZynCommandRequest.h"

TZynCommandRequest::TZynCommandRequest(std::int32_t Command_) : Command(Command_) {}

TZynCommandRequest::~TZynCommandRequest() = default;

std::unique_ptr<TZynObjectRequest> NewObjectRequest(std::int32_t Command, IBaseObject_ptr Obj, const QString& Name) {
  auto request = std::make_unique<TZynObjectRequest>(Command);
  request->Text = Name;
  request->Obj = IBaseObject::_duplicate(Obj);
  return request;
}

TZynLessonItemsRequest::TZynLessonItemsRequest(std::int32_t Command_, ILesson_ptr Lesson_)
    : TZynCommandRequest(Command_), Lesson(ILesson::_duplicate(Lesson_)) {}

void SetRequestLessonItems(TZynLessonItemsRequest& Request, const TZynLessonItems& Items) { Request.Items = Items; }

TZynTObjectRequest::TZynTObjectRequest(std::int32_t Command_, TZynBufferObject* BufferObject_)
    : TZynCommandRequest(Command_), BufferObject(BufferObject_) {}

TZynCloseLessonCommand::TZynCloseLessonCommand(std::int32_t Command_, std::int32_t Value_)
    : TZynCommandRequest(Command_), Value(Value_) {}

TZynOpenLessonCommand::TZynOpenLessonCommand(std::int32_t Command_, ILesson_ptr Lesson_, std::int32_t Value_)
    : TZynCommandRequest(Command_), Lesson(ILesson::_duplicate(Lesson_)), Value(Value_) {}

TZynShowLessonOnProjectorCommand::TZynShowLessonOnProjectorCommand(std::int32_t Command_, ILesson_ptr Lesson_,
                                                                   std::int32_t Value_)
    : TZynCommandRequest(Command_), Value(Value_), Lesson(ILesson::_duplicate(Lesson_)) {}

TZynConductLessonCommand::TZynConductLessonCommand(std::int32_t Command_, const TClassGroup& ClassGroup_,
                                                   std::int32_t Value_)
    : TZynShowLessonOnProjectorCommand(Command_, ILesson::_nil(), 0), ClassGroup(ClassGroup_) {
  Value = Value_;
}
