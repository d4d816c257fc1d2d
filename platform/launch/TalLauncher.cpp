#include "TalLauncher.h"

#include <QFileInfo>
#include <QProcess>

bool CreateProcessEx(const QString& Program, const QStringList& Arguments, const QString& Folder) {
  // A bare name would be looked up on the search path; outside programs are started from where
  // they lie, so only an existing file is started.
  const QFileInfo file(Program);
  if (Program.isEmpty() || !file.isFile() || !file.isExecutable()) return false;
  return QProcess::startDetached(file.absoluteFilePath(), Arguments, Folder);
}
