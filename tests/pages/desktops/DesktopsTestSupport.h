#pragma once

// The desktop and portal pages against a development server of their own: the chart tests'
// attached session (tests/ui/charts) with the program's pictures.
#include "ChartsTestSupport.h"

#include "ZynModules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

class TDesktopsTest : public TChartSessionTest {
 protected:
  void AttachWithPictures() {
    Attach({QStringLiteral("teacher1")});
    if (ResourceModuleHandle().isEmpty()) LoadResourceModuleFile(QStringLiteral(VINTOR_RESOURCE_LIBRARY));
  }
  QString FilesPath(const QString& Relative) const { return QDir(server_->filesDir()).filePath(Relative); }
  static QString Canonical(const QString& Path) { return QFileInfo(Path).canonicalFilePath(); }

  // What a demo program wrote when it was started: its working folder, then its arguments.
  QStringList WaitForRecord(const QString& Record) {
    RunLoopUntil([&] { return QFileInfo(Record).size() > 0; }, 20000);
    QFile file(Record);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }
};
