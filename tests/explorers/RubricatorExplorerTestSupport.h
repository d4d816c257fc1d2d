// The briefcase explorer with its rubricator as the teacher module makes it (all three switches
// on unless told otherwise), its steps in reach, and a main window that records the requests
// the explorer sends it.
#pragma once

#include "frmZynCommonBriefCaseExplorer.h"

#include "LessonSession.h"

#include "ZynCommandRequest.h"
#include "frmZynARMHForm.h"

#include <QList>
#include <QStringList>

#include <vector>

class TRubricatorExplorer : public TfrmZynCommonBriefCaseExplorer {
  Q_OBJECT
 public:
  TRubricatorExplorer(bool BriefCase = true, bool Lessons = true, bool Media = true)
      : briefCase_(BriefCase), lessons_(Lessons), media_(Media) {}

  using TfrmCActiveExplorer::ActivateObject;
  using TfrmCActiveExplorer::CopyObjectToFolder;
  using TfrmCActiveExplorer::LinkObjectToFolder;
  using TfrmCActiveExplorer::PutObjectToFolder;
  using TfrmZynCommonBriefCaseExplorer::GoToObject;
  using TfrmZynCommonBriefCaseExplorer::LessonListAction;
  using TfrmZynCommonBriefCaseExplorer::MediaListAction;
  using TfrmZynCommonContentExplorer::DoDelete;
  using TfrmZynCommonContentExplorer::DoRename;

  // The main window's refresh request.
  void Refresh() {
    TZynCommandRequest request(1);
    bool handled = false;
    ExecuteCommand(request, handled);
  }

  // Articles and information objects opened (by id); RecordViewer keeps the strip closed.
  std::vector<std::int32_t> articles, infoObjects;
  bool RecordViewer = true;

 protected:
  bool HasBriefCasePage() override { return briefCase_; }
  bool HasLessonRubricator() override { return lessons_; }
  bool HasMediaRubricator() override { return media_; }
  void ShowArticle(IBaseObject_ptr Article, int, TfZynArticle::TInsertEvent) override {
    articles.push_back(Article->GetID());
  }
  void ShowInfoObjectInViewer(IBaseObject_ptr InfoObject, TZynECViewer* Viewer, int A, int B) override {
    if (!CORBA::is_nil(InfoObject)) infoObjects.push_back(InfoObject->GetID());
    if (!RecordViewer) TfrmZynCommonBriefCaseExplorer::ShowInfoObjectInViewer(InfoObject, Viewer, A, B);
  }

 private:
  bool briefCase_, lessons_, media_;
};

// What reached the main window: the command, the lesson's id (0 for none), the value and the
// projector session's presence. An open-lesson request gets Window back.
struct TSentRequest {
  int Command;
  std::int32_t LessonID;
  std::int32_t Value;
  bool HasSession;
  bool operator==(const TSentRequest&) const = default;
};

class TRequestRecordingMain : public TfrmZynARMHForm {
  Q_OBJECT
 public:
  void ExecuteCommand(TZynCommandRequest& Request, bool& Handled) override {
    TSentRequest sent{Request.Command, 0, 0, false};
    if (auto* open = dynamic_cast<TZynOpenLessonCommand*>(&Request)) {
      sent.LessonID = CORBA::is_nil(open->Lesson) ? 0 : open->Lesson->GetID();
      sent.Value = open->Value;
      open->Reserved = Window;
    } else if (auto* conduct = dynamic_cast<TZynConductLessonCommand*>(&Request)) {
      sent.Value = conduct->Value;
      sent.HasSession = !CORBA::is_nil(conduct->ClassGroup.Class);
    } else if (auto* projector = dynamic_cast<TZynShowLessonOnProjectorCommand*>(&Request)) {
      sent.LessonID = CORBA::is_nil(projector->Lesson) ? 0 : projector->Lesson->GetID();
      sent.Value = projector->Value;
      sent.HasSession = !CORBA::is_nil(projector->ProjectorSession);
    }
    sent_.append(sent);
    Handled = true;
  }
  QList<TSentRequest> sent_;
  std::int32_t Window = 4242;
};

namespace rubricator_demo {
// «Солнечная система», filed in teacher1's «Уроки 5А».
inline constexpr const char* kFiledArticle = "{E7C03001-0000-4000-8000-000000003001}";
inline constexpr const char* kTriangles = "{4B1D7E30-5C2A-4E8F-9A16-000000003908}";      // lesson
inline constexpr const char* kFractions = "{4B1D7E30-5C2A-4E8F-9A16-00000000390D}";      // lesson
inline constexpr const char* kFractionsTest = "{4B1D7E30-5C2A-4E8F-9A16-00000000390E}";  // test work
inline constexpr const char* kGeometry = "{4B1D7E30-5C2A-4E8F-9A16-00000000390A}";       // Математика › Геометрия
inline constexpr const char* kQuadratic = "{4B1D7E30-5C2A-4E8F-9A16-000000003914}";  // Алгебра › Уравнения › ...
inline constexpr const char* kPainting = "{4B1D7E30-5C2A-4E8F-9A16-000000003932}";   // ИЗО › Живопись
inline constexpr const char* kGraphics = "{4B1D7E30-5C2A-4E8F-9A16-000000003933}";   // ИЗО › Графика (no objects)
inline constexpr const char* kEngraving = "{4B1D7E30-5C2A-4E8F-9A16-000000003935}";  // Графика › Гравюра
inline constexpr const char* kSubstances = "{4B1D7E30-5C2A-4E8F-9A16-00000000393B}";  // Химия. 8 класс › ...
}  // namespace rubricator_demo
