// The results the personal-development player stores: a theory result after a test pass and a
// practicum result from an exercise's tagged result text. Server calls only, no screen.
#pragma once

#include <QString>

#include <Varnel.hh>

#include <cstdint>

// A theory result (type 74) of User for Lesson of Course with Mark, dated now and stored on
// behalf of User. True only when it was stored: a result object that is none, or a failed call,
// gives false.
bool StoreTheoryResult(IUser_ptr User, IPDELessonsTheme_ptr Course, IPDELesson_ptr Lesson, std::int32_t Mark);

// The practicum result that the result text Text describes (its "type" tag selects the row of
// the exercise result table), dated now and stored on behalf of User. False when User, Course or
// Lesson is missing, the type has no row, or the new object is not of the row's interface. Every
// value is read before the object is made, so a malformed one throws EZynExerciseResultError
// and leaves nothing on the server; failed server calls pass as CORBA exceptions.
bool BuildExerciseResult(IUser_ptr User, IBaseObject_ptr Course, IBaseObject_ptr Lesson, const QString& Text);

// What an exercise command reaches beside the server: the exercise's movie.
class TExerciseHost {
 public:
  virtual ~TExerciseHost() = default;
  // The movie's variable "ExternalDataFileName": the local file of the data it asked for.
  virtual void SetDataFileName(const QString& Path) = 0;
  // After a result was handed over, built or not.
  virtual void FollowUp() {}
};

// The player's state that the exercise commands depend on.
struct TExerciseContext {
  bool RecordResults = false;
  IBaseObject_var Course;
  IBaseObject_var Lesson;
  QString ProgramFolder;  // where the zero GUID's data file lies
};

// One command of an exercise, with its argument text: nothing at all unless results are
// recorded; "[swfresult01]" builds the current allowed user's practicum result (a malformed value
// throws EZynExerciseResultError), "[getxmldatabase]" hands the movie the local copy of the user's
// data file (or the program folder's file for the zero GUID), "[writexmldatabase]" stores the
// lines after the data name as the user's data file. A data name that could leave its folder
// is refused: the movie gets an empty path, nothing is stored.
void HandleExerciseCommand(const TExerciseContext& Context, TExerciseHost& Host, const QString& Command,
                           const QString& Args);

// The narration of a lesson item: the local copy of the media file of a slide's media information
// object. False (and OutPath empty) for an item that is no slide, a slide without narration, and a
// file that cannot be fetched or is the server's not-found answer.
bool FetchSlideNarration(CORBA::Object_ptr Item, QString& OutPath);
