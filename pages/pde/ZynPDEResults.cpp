#include "ZynPDEResults.h"

#include "Codepage.h"
#include "ZynActiveUserUtils.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynPDEPlayerRules.h"
#include "ZynServerDates.h"
#include "ZynServerFiles.h"

#include <QDateTime>
#include <QFileInfo>

#include <exception>

bool StoreTheoryResult(IUser_ptr User, IPDELessonsTheme_ptr Course, IPDELesson_ptr Lesson, std::int32_t Mark) {
  if (CORBA::is_nil(ServerRoot)) return false;
  try {
    IPDELessonResult_var result;
    if (!IntfTo<IPDELessonResult>(IBaseObject_var(ServerRoot->CreateObject(74)), result)) return false;
    result->SetUser(User);
    result->SetLessonsTheme(Course);
    result->SetLesson(Lesson);
    result->SetDate(DateTimeToServerDate(QDateTime::currentDateTime()));
    result->SetMark(Mark);
    result->Update(User);
    return true;
  } catch (const CORBA::Exception&) {
    return false;
  }
}

bool BuildExerciseResult(IUser_ptr User, IBaseObject_ptr Course, IBaseObject_ptr Lesson, const QString& Text) {
  if (CORBA::is_nil(User) || CORBA::is_nil(Course) || CORBA::is_nil(Lesson) || CORBA::is_nil(ServerRoot))
    return false;
  const TExerciseResultRow* row = FindExerciseResultRow(ReadExerciseType(Text));
  if (!row) return false;
  const TExerciseValues values = ReadExerciseValues(*row, Text);

  const IBaseObject_var made = ServerRoot->CreateObject(row->ObjectType);
  IPDEPracticumResult_var result;
  IPDESpeedOfReadResult_var timed;  // speed of reading and decision making
  switch (row->ObjectType) {
    case 76:
      if (!IntfTo<IPDESpeedOfReadResult>(made, timed)) return false;
      result = IPDEPracticumResult::_duplicate(timed.in());
      break;
    case 109: {
      IPDELearningToSpendTimeEffectivelyResult_var decisions;
      if (!IntfTo<IPDELearningToSpendTimeEffectivelyResult>(made, decisions)) return false;
      timed = IPDESpeedOfReadResult::_duplicate(decisions.in());
      result = IPDEPracticumResult::_duplicate(decisions.in());
      break;
    }
    case 108: {
      IPDEImprovingAttentionResult_var attention;
      if (!IntfTo<IPDEImprovingAttentionResult>(made, attention)) return false;
      result = IPDEPracticumResult::_duplicate(attention.in());
      break;
    }
    case 110: {
      IPDEMusicResult_var music;
      if (!IntfTo<IPDEMusicResult>(made, music)) return false;
      result = IPDEPracticumResult::_duplicate(music.in());
      break;
    }
    case 111: {
      IPDEArchitectureResult_var architecture;
      if (!IntfTo<IPDEArchitectureResult>(made, architecture)) return false;
      result = IPDEPracticumResult::_duplicate(architecture.in());
      break;
    }
    default:
      if (!IntfTo<IPDEPracticumResult>(made, result)) return false;
  }
  result->SetResult(values.Result);
  if (row->HasSpeed) timed->SetSpeed(values.Speed);

  IPDELessonsTheme_var course;
  IPDELesson_var lesson;
  IntfTo<IPDELessonsTheme>(Course, course);
  IntfTo<IPDELesson>(Lesson, lesson);
  result->SetLessonsTheme(course);
  result->SetUser(User);
  result->SetLesson(lesson);
  result->SetDate(DateTimeToServerDate(QDateTime::currentDateTime()));
  result->Update(User);
  return true;
}

void HandleExerciseCommand(const TExerciseContext& Context, TExerciseHost& Host, const QString& Command,
                           const QString& Args) {
  if (!Context.RecordResults) return;
  switch (ParseFlashCommand(Command)) {
    case TFlashCommand::SwfResult: {
      ICVAllowedUser_var allowed;
      CurrentUserAsAllowedUser(allowed);
      // The result text passes through the code page the exercises write, as its failure text shows it.
      if (!CORBA::is_nil(allowed))
        BuildExerciseResult(CurrentUser, Context.Course, Context.Lesson, FromWin1251(ToWin1251(Args)));
      Host.FollowUp();
      break;
    }
    case TFlashCommand::GetXmlDatabase: {
      const TExerciseDataRequest request = ParseExerciseDataRequest(Args);
      QString path;
      if (request.ProgramFile)
        path = ProgramExerciseDataFile(Context.ProgramFolder, request.Name);
      else if (IsSafeExerciseDataName(request.Name))
        FetchUserXmlFile(request.Name, path);
      Host.SetDataFileName(path);
      break;
    }
    case TFlashCommand::WriteXmlDatabase: {
      const TExerciseDataWrite write = ParseExerciseDataWrite(Args);
      if (IsSafeExerciseDataName(write.Name)) StoreUserXmlFile(write.Name, write.Text);
      break;
    }
    case TFlashCommand::None:
      break;
  }
}

bool FetchSlideNarration(CORBA::Object_ptr Item, QString& OutPath) {
  OutPath.clear();
  ILessonSlide_var slide;
  if (!IntfTo<ILessonSlide>(Item, slide)) return false;
  QString local;
  try {
    const IInfoObject_var media = slide->GetMediaInfoObject();
    if (CORBA::is_nil(media)) return false;
    const QString file = QString::fromUtf8(CORBA::String_var(media->GetMediaFile()).in());
    if (file.isEmpty()) return false;
    FetchMediaFile(file, QString(), 0, local);
  } catch (const CORBA::Exception&) {
    return false;
  } catch (const std::exception&) {
    return false;
  }
  if (!QFileInfo(local).isFile() || IsNotFoundStubFile(local)) return false;
  OutPath = local;
  return true;
}
