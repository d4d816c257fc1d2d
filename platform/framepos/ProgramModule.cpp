#include "ProgramModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

QFunctionPointer ResolveProgramModule(const char* FileName, const char* BuiltPath, const char* Symbol) {
  QStringList places{QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromUtf8(FileName)};
  if (BuiltPath && *BuiltPath) places << QString::fromUtf8(BuiltPath);
  for (const QString& place : places) {
    if (!QFileInfo::exists(place)) continue;
    QLibrary module(place);
    module.setLoadHints(QLibrary::PreventUnloadHint);
    if (QFunctionPointer function = module.resolve(Symbol)) return function;
    qWarning("The module %s cannot be loaded: %s", qPrintable(place), qPrintable(module.errorString()));
  }
  return nullptr;
}
