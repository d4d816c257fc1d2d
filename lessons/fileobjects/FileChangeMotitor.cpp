#include "FileChangeMotitor.h"

#include <QFileInfo>

TFileChangeMotitor::TFileChangeMotitor(QObject* Parent) : QObject(Parent) {
  connect(&Watcher_, &QFileSystemWatcher::fileChanged, this, &TFileChangeMotitor::OnFileChanged);
}

bool TFileChangeMotitor::AddFile(const QString& Path) {
  if (Path.isEmpty() || !QFileInfo(Path).isFile()) return false;
  return IsMonitored(Path) || Watcher_.addPath(Path);
}

void TFileChangeMotitor::RemoveFile(const QString& Path) {
  if (IsMonitored(Path)) Watcher_.removePath(Path);
}

bool TFileChangeMotitor::IsMonitored(const QString& Path) const {
  return !Path.isEmpty() && Watcher_.files().contains(Path);
}

QStringList TFileChangeMotitor::MonitoredFiles() const { return Watcher_.files(); }

void TFileChangeMotitor::OnFileChanged(const QString& Path) {
  // Editors that save by writing a new file and renaming it end the watch; take it up again.
  if (!Watcher_.files().contains(Path) && QFileInfo(Path).isFile()) Watcher_.addPath(Path);
  emit FileChanged(Path);
}
