#include "ZynBriefCaseUpload.h"

void UploadFilesToBriefCaseFolder(TBriefCaseTree* /*Tree*/) {
  // Filled by the upload dialog.
}
