#include "ZynModules.h"

#include <QCoreApplication>
#include <QFileInfo>

const char* const ModuleFileNames[ModuleCount] = {
    "Unknown.module",  "administrator.arm", "teacher.arm", "student.arm", "director.arm",
    "directorofstudents.arm", "projector.exe", "librarian.arm", "vintor.arm"};

int ModuleIndexForFileName(const QString& FileName) {
  const QString name = FileName.toLower();
  for (int i = 0; i < ModuleCount; ++i)
    if (name == QLatin1String(ModuleFileNames[i])) return i;
  return 0;
}

int CurrentModuleIndex() {
  return ModuleIndexForFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

QString CurrentModuleName() { return QString::fromLatin1(ModuleFileNames[CurrentModuleIndex()]); }
