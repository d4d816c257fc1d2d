#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

// Watches local files for changes (an opened document edited by its program). A file that is
// replaced rather than written in place is watched again under its name while it exists.
class TFileChangeMotitor : public QObject {
  Q_OBJECT

 public:
  explicit TFileChangeMotitor(QObject* Parent = nullptr);

  // False when the file does not exist or cannot be watched.
  bool AddFile(const QString& Path);
  // Cancels the watch of Path; nothing when it is not watched.
  void RemoveFile(const QString& Path);
  bool IsMonitored(const QString& Path) const;
  QStringList MonitoredFiles() const;

 signals:
  // Path changed, was replaced or removed.
  void FileChanged(const QString& Path);

 private:
  void OnFileChanged(const QString& Path);

  QFileSystemWatcher Watcher_;
};
