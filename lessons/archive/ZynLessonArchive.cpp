#include "ZynLessonArchive.h"

#include "ZynActiveUserUtils.h"
#include "ZynArchiveContext.h"
#include "ZynArchiveIndex.h"
#include "ZynArchiveValues.h"
#include "ZynCaptions.h"
#include "ZynLessonDataFiles.h"
#include "ZynLessonImportV2.h"
#include "ZynMessageDialog.h"
#include "ZynQLLinks.h"
#include "ZynServerFiles.h"
#include "ZynVictorineDataFiles.h"
#include "ZynWaitingSplash.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>
#include <vector>

using ArchiveValues::kPresentationType;
using ArchiveValues::kVictorineType;

namespace {

constexpr std::int32_t kStudentRole = 3;

const QString kLessonKind = QStringLiteral("Урок/Контрольная работа");
const QString kVictorineKind = QStringLiteral("Викторина");

void ShowSplash(const QString& Text) {
  QString title, tip;
  WorkstationVersionCaption(title);
  WorkstationTipOfTheDay(tip);
  ShowWaitingSplash(title, Text, tip);
}

// A fresh folder of this run's own, removed with it.
std::unique_ptr<QTemporaryDir> RunFolder() {
  auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vintor-archive-XXXXXX"));
  if (!folder->isValid()) throw EZynArchiveError(QStringLiteral("Не удалось создать временную папку."));
  return folder;
}

EZynArchiveError AsArchiveError(const EZynStorageError& e) { return EZynArchiveError(e.Text); }

bool IsStudent() { return GetCurrentUserRole() == kStudentRole; }

}  // namespace

QString ArchiveRefusalText(const QString& KindText) {
  return QStringLiteral("Импорт объектов данного типа (") + KindText + QStringLiteral(") не допускается.");
}

// ---- export --------------------------------------------------------------------------------------

TZynLessonExporter::TZynLessonExporter() : TIECommonDataWriter(QString()) {}
QString TZynLessonExporter::GetDescription() const { return QString::fromLatin1(kArchiveIndexDescription); }
QString TZynLessonExporter::GetDataVersion() const { return QString::fromLatin1(kArchiveVersion); }
QString TZynLessonExporter::GetDataType() const { return QString::fromLatin1(kArchiveIndexType); }

void TZynLessonExporter::AddFileStream(const QString& FileName) {
  const QString stream = QStringLiteral("File") + QString::number(FileCount);
  WriteToStorage(*Storage, FileName, stream);
  AddIEDataToList(DataList, IEData(stream, QFileInfo(FileName).fileName()));
  ++FileCount;
}

void TZynLessonExporter::AddObjectType(IBaseObject_ptr Object) {
  if (CORBA::is_nil(Object)) return;
  AddIEDataToList(DataList, IEData(QStringLiteral("ObjectType"), QString::number(Object->GetObjectType())));
}

void TZynLessonExporter::ExportObject(IBaseObject_ptr Object, const QString& FileName) {
  ShowSplash(QStringLiteral("Идет экспорт занятия."));
  const QFileInfo target(FileName);
  const QString part = target.absolutePath() + QStringLiteral("/.") + target.fileName() + '.' +
                       QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".part");
  const auto cleanup = qScopeGuard([&] {
    Storage.reset();
    QFile::remove(part);
    HideWaitingSplash();
  });
  try {
    if (CORBA::is_nil(Object)) throw EZynArchiveError(QStringLiteral("Нечего экспортировать."));
    const auto folder = RunFolder();
    const QString temp = folder->path() + '/';
    if (Object->GetObjectType() == kVictorineType) {
      const IVictorine_var victorine = IVictorine::_narrow(Object);
      if (CORBA::is_nil(victorine)) throw EZynArchiveError(QStringLiteral("Объект не является викториной."));
      TZynVictorineWriter writer(temp, victorine.in());
      writer.ProcessRW();
    } else {
      const ILesson_var lesson = ILesson::_narrow(Object);
      if (CORBA::is_nil(lesson)) throw EZynArchiveError(QStringLiteral("Объект не является уроком."));
      TZynLessonWriter writer(temp, lesson.in());
      writer.ProcessRW();
    }
    FileCount = 0;
    DataList.clear();
    Storage = ForceStorage(part);
    // The data files in name order; the importer goes by the index, not by this order.
    for (const QString& name : QDir(temp).entryList(QDir::Files, QDir::Name)) AddFileStream(temp + name);
    AddObjectType(Object);
    this->FileName = temp + GetIndexFileName();
    ProcessRW();
    WriteToStorage(*Storage, this->FileName, GetIndexFileName());
    Storage->Close();
    Storage.reset();
    // Into place only when whole and on disk: an older archive of that name stands until then.
    if (!SyncFile(part))
      throw EZynArchiveError(QStringLiteral("Не удалось записать файл «%1».").arg(target.fileName()));
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
      throw EZynArchiveError(QStringLiteral("Не удалось записать файл «%1».").arg(target.fileName()));
    SyncFolder(target.absolutePath());
  } catch (const EZynStorageError& e) {
    throw AsArchiveError(e);
  } catch (const EZynArchiveError&) {
    throw;
  } catch (...) {
    throw EZynArchiveError(ArchiveFailureText(std::current_exception()));
  }
}

// ---- import --------------------------------------------------------------------------------------

TZynLessonImporter::TZynLessonImporter() : TIECommonDataReader(QString()) {}
QString TZynLessonImporter::GetDescription() const { return QString::fromLatin1(kArchiveIndexDescription); }
QString TZynLessonImporter::GetDataVersion() const { return QString::fromLatin1(kArchiveVersion); }
QString TZynLessonImporter::GetDataType() const { return QString::fromLatin1(kArchiveIndexType); }

QString TZynLessonImporter::Import(const QString& FileName, const QString& Folder) {
  const auto previousFormat = [&]() -> QString {
    // The previous format holds lessons only.
    if (IsStudent()) return kLessonKind;
    ILesson_var lesson;
    ImportLessonV2(FileName, lesson);
    ImportedObject = IBaseObject::_duplicate(lesson.in());
    return QString();
  };
  if (QFileInfo(FileName).suffix().toLower() == QLatin1String("tala")) return previousFormat();

  DataList.clear();
  TArchiveIndex index;
  Storage = OpenAnyStorage(FileName);
  if (!ReadArchiveIndex(*Storage, index)) {
    Storage.reset();
    return previousFormat();
  }
  // The type decides before anything is extracted or made.
  if (IsStudent() && index.ObjectType != kPresentationType)
    return index.ObjectType == kVictorineType ? kVictorineKind : kLessonKind;
  ExtractArchiveFiles(*Storage, index, Folder);
  Storage.reset();

  const QString main = Folder + QStringLiteral("Lesson") + C_FN_DEFEXT;
  if (index.ObjectType == kVictorineType) {
    TZynVictorineReader reader(main);
    reader.ProcessRW();
    ImportedObject = IBaseObject::_duplicate(reader.NewObject.in());
  } else if (index.ObjectType == kPresentationType) {
    TZynPresentationReader reader(main);
    reader.ProcessRW();
    ImportedObject = IBaseObject::_duplicate(reader.NewObject.in());
  } else {
    TZynLessonReader reader(main);
    reader.ProcessRW();
    ImportedObject = IBaseObject::_duplicate(reader.NewObject.in());
  }
  return QString();
}

void TZynLessonImporter::ImportFile(const QString& FileName) {
  ImportedObject = IBaseObject::_nil();
  QString refused, failure;
  {
    ShowSplash(QStringLiteral("Идет импорт занятия."));
    const auto hide = qScopeGuard([this] {
      Storage.reset();
      HideWaitingSplash();
    });
    try {
      const auto folder = RunFolder();
      refused = Import(FileName, folder->path() + '/');
    } catch (...) {
      // The readers have deleted what they made; a failure after them deletes the object.
      if (!CORBA::is_nil(ImportedObject)) {
        try {
          ImportedObject->Delete();
        } catch (const CORBA::Exception&) {
        }
      }
      ImportedObject = IBaseObject::_nil();
      failure = ArchiveFailureText(std::current_exception());
      if (failure.isEmpty()) failure = QStringLiteral("Не удалось импортировать занятие.");
    }
  }
  if (!refused.isEmpty()) {
    ImportedObject = IBaseObject::_nil();
    ShowMessageDialog(ArchiveRefusalText(refused), dkWarning, TZynMsgDlgButtons{mbOK});
  } else if (!failure.isEmpty()) {
    ShowMessageDialog(failure, dkError, TZynMsgDlgButtons{mbOK});
  }
}
