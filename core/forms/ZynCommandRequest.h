#pragma once

#include "TextHyperLinks.h"

#include <Varnel.hh>

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TZynBufferObject;

// In-process requests between windows: a command number and a payload, passed to the
// receiver's ExecuteCommand, which answers by filling fields of the same object. No request
// reaches the server. The sender creates the request and frees it.
//
// Receivers test GetKind before they read a payload; the lesson commands share kind 0 with
// the plain request and are told apart by class.
class TZynCommandRequest {
 public:
  explicit TZynCommandRequest(std::int32_t Command_);
  virtual ~TZynCommandRequest();
  TZynCommandRequest(const TZynCommandRequest&) = delete;
  TZynCommandRequest& operator=(const TZynCommandRequest&) = delete;

  virtual std::int32_t GetKind() const { return 0; }

  QString Text;
  std::int32_t Command;
};

// Kind 1: a server object, sent or filled by the receiver (nil when nothing was chosen).
class TZynObjectRequest : public TZynCommandRequest {
 public:
  using TZynCommandRequest::TZynCommandRequest;
  std::int32_t GetKind() const override { return 1; }
  IBaseObject_var Obj;
};
// A new object request with Text := Name and Obj := Obj.
std::unique_ptr<TZynObjectRequest> NewObjectRequest(std::int32_t Command, IBaseObject_ptr Obj, const QString& Name);

// Kind 2: a text and its hyperlinks, filled by the receiver.
class TZynStringRequest : public TZynCommandRequest {
 public:
  using TZynCommandRequest::TZynCommandRequest;
  std::int32_t GetKind() const override { return 2; }
  QString ResultText;
  TTextHyperLinks ResultLinks;
};

// Kind 3: a lesson and its folder, set by the sender.
class TZynLEssonRequest : public TZynCommandRequest {
 public:
  using TZynCommandRequest::TZynCommandRequest;
  std::int32_t GetKind() const override { return 3; }
  ILesson_var Lesson;
  IBaseObject_var Folder;
};

// The items of a lesson in order.
using TZynLessonItems = std::vector<ILessonItem_var>;

// Kind 4: the items of a lesson, filled by the receiver.
class TZynLessonItemsRequest : public TZynCommandRequest {
 public:
  TZynLessonItemsRequest(std::int32_t Command_, ILesson_ptr Lesson_);
  std::int32_t GetKind() const override { return 4; }
  TZynLessonItems Items;
  ILesson_var Lesson;
};
// The receiver's answer to a lesson-items request.
void SetRequestLessonItems(TZynLessonItemsRequest& Request, const TZynLessonItems& Items);

// Kind 8: an object of the content copy buffer (not owned).
class TZynTObjectRequest : public TZynCommandRequest {
 public:
  TZynTObjectRequest(std::int32_t Command_, TZynBufferObject* BufferObject_);
  std::int32_t GetKind() const override { return 8; }
  TZynBufferObject* BufferObject;
};

// Kind 9.
class TZynCloseLessonCommand : public TZynCommandRequest {
 public:
  TZynCloseLessonCommand(std::int32_t Command_, std::int32_t Value_);
  std::int32_t GetKind() const override { return 9; }
  std::int32_t Value;
};

// Kind 0: open a lesson.
class TZynOpenLessonCommand : public TZynCommandRequest {
 public:
  TZynOpenLessonCommand(std::int32_t Command_, ILesson_ptr Lesson_, std::int32_t Value_);
  ILesson_var Lesson;
  std::int32_t Value;
  std::int32_t Reserved = 0;
};

// Kind 0: show a lesson on the projector.
class TZynShowLessonOnProjectorCommand : public TZynCommandRequest {
 public:
  TZynShowLessonOnProjectorCommand(std::int32_t Command_, ILesson_ptr Lesson_, std::int32_t Value_);
  std::int32_t Value;
  ILesson_var Lesson;
  // The projector's session the user chose (nil when the sender names none); the explorers send
  // it with no lesson, which the lesson window they opened holds.
  IActiveUser_var ProjectorSession;
};

// Kind 0: conduct a lesson with a class and group; it carries no lesson, and its record is a
// copy of the sender's.
class TZynConductLessonCommand : public TZynShowLessonOnProjectorCommand {
 public:
  TZynConductLessonCommand(std::int32_t Command_, const TClassGroup& ClassGroup_, std::int32_t Value_);
  TClassGroup ClassGroup;
};
