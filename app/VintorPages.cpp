#include "VintorPages.h"

#include "VintorPagePlaceholder.h"

#include "ZynVintorPages.h"
#include "fmITTrenings.h"
#include "fmPDEMain.h"
#include "fmQelvo.h"
#include "frmMultimediaObjects.h"
#include "frmTalForm.h"
#include "frmZynCommonSingleBE.h"

void RegisterVintorPages() {
  RegisterVintorPagePlaceholders();
  RegisterVintorPage(vsLessons, [](QWidget* Owner) -> std::unique_ptr<TfrmZynARMHForm> {
    return MakeForm<TfrmZynVintorLessonBE>(Owner);
  });
  RegisterVintorPage(vsMedia, [](QWidget* Owner) -> std::unique_ptr<TfrmZynARMHForm> {
    return MakeForm<TfrmZynVintorIOBE>(Owner);
  });
  RegisterVintorPage(vsPersonalDevelopment, [](QWidget* Owner) -> std::unique_ptr<TfrmZynARMHForm> {
    return MakeForm<TfmVintorPDEMain>(Owner);
  });
  RegisterVintorPage(vsMultimedia, [](QWidget* Owner) -> std::unique_ptr<TfrmZynARMHForm> {
    return MakeForm<TfmZynVintorMO>(Owner);
  });
  RegisterVintorPage(vsTrainings, [](QWidget* Owner) -> std::unique_ptr<TfrmZynARMHForm> {
    return MakeForm<TfmVintorITTrenings>(Owner);
  });
  RegisterVintorPage(vsPortal, [](QWidget* Owner) -> std::unique_ptr<TfrmZynARMHForm> {
    return MakeForm<TfmVintorQelvo>(Owner);
  });
}
