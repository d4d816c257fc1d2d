#include "ZynBriefCaseUpload.h"

#include "ZynBCTreeView.h"
#include "ZynDSThemeExplorerGrid.h"
#include "fmAddFilesToBriefCase.h"
#include "fmDopInfoFileLink.h"

#include "lists/ZynDSFileLinkGrid.h"

#include "ZynCaptions.h"
#include "ZynMessageDialog.h"
#include "ZynQLLinks.h"
#include "ZynWaitingSplash.h"
#include "files/ZynServerFiles.h"
#include "files/ZynTeacherDocuments.h"
#include "session/ZynGlobalVariables.h"
#include "session/ZynIntfConversions.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace {

// The two server lists, fetched on first use. Never destroyed at exit: the references must not
// be released after the ORB is gone (ReleaseUploadCaches lets them go before).
struct TUploadCaches {
  std::optional<TInfoObjectBrowserTypeSeq_var> BrowserTypes;
  std::optional<TInfoObjectSubTypeSeq_var> SubTypes;
};
TUploadCaches& Caches() {
  static auto* caches = new TUploadCaches;
  return *caches;
}
std::optional<TInfoObjectBrowserTypeSeq_var>& BrowserTypes() { return Caches().BrowserTypes; }
std::optional<TInfoObjectSubTypeSeq_var>& SubTypes() { return Caches().SubTypes; }

// A list that cannot be fetched is asked for again next time.
const TInfoObjectBrowserTypeSeq* FetchBrowserTypes() {
  auto& cache = BrowserTypes();
  if (!cache && !CORBA::is_nil(ServerRoot)) {
    try {
      cache = TInfoObjectBrowserTypeSeq_var(ServerRoot->GetInfoObjectBrowserTypes());
    } catch (const CORBA::Exception&) {
      return nullptr;
    }
  }
  return cache ? &cache->in() : nullptr;
}

const TInfoObjectSubTypeSeq* FetchSubTypes() {
  auto& cache = SubTypes();
  if (!cache && !CORBA::is_nil(ServerRoot)) {
    try {
      cache = TInfoObjectSubTypeSeq_var(ServerRoot->GetInfoObjectSubTypes());
    } catch (const CORBA::Exception&) {
      return nullptr;
    }
  }
  return cache ? &cache->in() : nullptr;
}

QString FileNameOf(const QString& Path) { return QFileInfo(Path).fileName(); }

// What one run of the command has done so far.
struct TUploadRun {
  ITheme_var Folder;
  QPointer<TZynDSThemeExplorerGrid> Grid;
  bool InfoObjectCreated = false;
  QStringList Failed;
};

// A teacher document of the folder; a document the folder does not register counts as failed.
// Upload failures raise (EZynDocumentError).
void UploadUserDocument(TUploadRun& Run, const QString& Path) {
  std::unique_ptr<TUserTeacherDocument> document = TUserTeacherDocument::Create(Run.Folder.in(), Path);
  if (document->SaveToServer(Path) < 0) {
    Run.Failed.append(FileNameOf(Path));
    return;
  }
  if (Run.Grid) Run.Grid->AddDocument(std::move(document));
}

// Deletes a new object that will not be used; it may be gone already.
void DeleteUnused(IBaseObject_ptr Object) {
  if (CORBA::is_nil(Object)) return;
  try {
    Object->Delete();
  } catch (const CORBA::Exception&) {
  }
}

// Uploads the file under a new GUID name into the media folder and files a new information
// object for it in the folder; false when any step failed.
bool UploadInfoObjectFile(TUploadRun& Run, const TFileLink& File) {
  const QString guidName = MakeGuidFileName();
  if (guidName.isEmpty()) return false;
  const QString suffix = QFileInfo(File.Path).suffix();
  const QString mediaName = guidName.mid(guidName.indexOf(QLatin1Char('\\')) + 1) +
                            (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
  // Where the landed media live and the server serves them from.
  if (!UploadDocumentFile(File.Path, MediaFilePath(mediaName))) return false;
  IBaseObject_var object;
  try {
    object = ServerRoot->CreateObject(13);
    IInfoObject_var info;
    if (!IntfToInfoObject(object.in(), info)) {
      DeleteUnused(object.in());
      return false;
    }
    info->SetMediaFile(mediaName.toUtf8().constData());
    info->SetBaseData(File.Name.toUtf8().constData(), File.Description.toUtf8().constData(),
                      File.Keywords.toUtf8().constData());
    IInfoObject_BrowserType_var browserType;
    GetIOBrowserByFileCategory(File.Category, browserType);
    info->SetBrowserType(browserType.in());
    IInfoObject_SubType_var subType;
    GetIOSubTypeByFileLink(File, subType);
    info->SetSubType(subType.in());
    info->Update(CurrentUser.in());
    Run.Folder->AddObject(info.in());
    object = IBaseObject::_nil();
    Run.InfoObjectCreated = true;
    if (Run.Grid) Run.Grid->AddObject(info.in());
    return true;
  } catch (const CORBA::Exception&) {
    // Not filed anywhere: nobody would ever find it.
    DeleteUnused(object.in());
    return false;
  }
}

void StoreFolder(TUploadRun& Run) {
  if (!Run.InfoObjectCreated) return;
  try {
    Run.Folder->Update(CurrentUser.in());
  } catch (const CORBA::Exception&) {
  }
}

// Shows the splash for the run and hides it however the run ends.
class TUploadSplash {
 public:
  TUploadSplash() {
    QString title, tip;
    WorkstationVersionCaption(title);
    WorkstationTipOfTheDay(tip);
    ShowWaitingSplash(title, QStringLiteral("Идет загрузка документов."), tip);
  }
  ~TUploadSplash() { HideWaitingSplash(); }
  TUploadSplash(const TUploadSplash&) = delete;
  TUploadSplash& operator=(const TUploadSplash&) = delete;
};

}  // namespace

int BrowserTypePositionOfCategory(int Category) {
  static constexpr std::array<int, 6> positions = {-1, 0, 2, 2, 3, -1};
  return Category >= 0 && Category < int(positions.size()) ? positions[std::size_t(Category)] : -1;
}

int SubTypePositionOfFile(int Category, bool Interactive) {
  static constexpr std::array<int, 6> positions = {-1, 6, 3, 14, 8, -1};
  if (Category == 4 && Interactive) return 22;
  return Category >= 0 && Category < int(positions.size()) ? positions[std::size_t(Category)] : -1;
}

bool GetIOBrowserByFileCategory(int Category, IInfoObject_BrowserType_var& BrowserType) {
  BrowserType = IInfoObject_BrowserType::_nil();
  const int position = BrowserTypePositionOfCategory(Category);
  if (position < 0) return false;
  const TInfoObjectBrowserTypeSeq* types = FetchBrowserTypes();
  if (!types || CORBA::ULong(position) >= types->length()) return false;
  BrowserType = IInfoObject_BrowserType::_duplicate((*types)[CORBA::ULong(position)].in());
  return !CORBA::is_nil(BrowserType);
}

bool GetIOSubTypeByFileLink(const TFileLink& File, IInfoObject_SubType_var& SubType) {
  SubType = IInfoObject_SubType::_nil();
  const int position = SubTypePositionOfFile(File.Category, File.Interactive);
  if (position < 0) return false;
  const TInfoObjectSubTypeSeq* types = FetchSubTypes();
  if (!types || CORBA::ULong(position) >= types->length()) return false;
  SubType = IInfoObject_SubType::_duplicate((*types)[CORBA::ULong(position)].in());
  return !CORBA::is_nil(SubType);
}

void ReleaseUploadCaches() {
  BrowserTypes().reset();
  SubTypes().reset();
}

QString MakeGuidFileName() {
  const QString guid = NewGuidText();
  if (guid.size() < 3) return QString();
  // The braced text's first two hexadecimal digits name the sub-folder.
  return guid.mid(1, 2) + QLatin1Char('\\') + guid;
}

bool ShowExtraParamsDialog(TRDCBriefCaseFile* File) {
  if (!File) return false;
  auto dialog = MakeForm<TfmDopInfoFileLink>();
  dialog->File = File;
  dialog->edtDescription->setText(File->Description);
  dialog->chkInteractiveObject->setVisible(File->Category == 4);
  dialog->chkInteractiveObject->setChecked(File->Interactive);
  if (dialog->ShowModal() != mrOk) return false;
  File->Description = dialog->edtDescription->text();
  File->Interactive = dialog->chkInteractiveObject->isChecked();
  return true;
}

bool ShowAddFilesToBriefCaseDialog(TFileLinks& Files, const QString& FolderName) {
  Files.clear();
  auto dialog = MakeForm<TfmAddFilesToBriefCase>();
  dialog->lblContainerCaption->setText(QStringLiteral("Загрузка документов в папку \"") + FolderName +
                                       QLatin1Char('"'));
  if (dialog->ShowModal() != mrOk) return false;
  TRDCBriefCaseFiles files;
  dialog->Grid->GetFiles(files);
  for (const TRDCBriefCaseFile* file : files) {
    Files.push_back({file->Path, file->LinkName, file->Description, file->Keywords, file->Interactive,
                     file->Category});
  }
  return true;
}

void UploadFilesToBriefCaseFolder(TBriefCaseTree* Tree) {
  if (!Tree || !Tree->currentItem() || !Tree->Source) return;
  TUploadRun run;
  if (!Tree->Source->GetSelectedTheme(run.Folder)) return;
  QString folderName;
  try {
    CORBA::String_var name = run.Folder->GetName();
    folderName = QString::fromUtf8(name.in());
  } catch (const CORBA::Exception&) {
  }
  TFileLinks files;
  if (!ShowAddFilesToBriefCaseDialog(files, folderName) || files.empty()) return;
  run.Grid = Tree->FolderGrid;

  QApplication::processEvents();
  QString documentError;
  {
    TUploadSplash splash;
    std::size_t done = 0;
    try {
      for (; done < files.size(); ++done) {
        const TFileLink& file = files[done];
        if (file.Category == 5) {
          try {
            UploadUserDocument(run, file.Path);
          } catch (const CORBA::Exception&) {
            run.Failed.append(FileNameOf(file.Path));
          }
        } else if (!UploadInfoObjectFile(run, file)) {
          run.Failed.append(FileNameOf(file.Path));
        }
      }
    } catch (const EZynDocumentError& error) {
      // The batch stops at this document; what follows was not uploaded either.
      documentError = QString::fromStdString(error.what());
      for (std::size_t i = done; i < files.size(); ++i) run.Failed.append(FileNameOf(files[i].Path));
    }
    StoreFolder(run);
  }
  if (!documentError.isEmpty()) ShowMessageDialog(documentError, dkError, TZynMsgDlgButtons{mbOK});
  if (!run.Failed.isEmpty()) {
    ShowMessageDialog(QStringLiteral("Не удалось загрузить на сервер файлы:\r\n") + run.Failed.join(QStringLiteral("\r\n")),
                      dkError, TZynMsgDlgButtons{mbOK});
  }
}
