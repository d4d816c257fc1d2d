#pragma once

// The two file dialogs of lesson archives, and the operating-system folders and file-name
// check they use.

#include <QString>

class QFileDialog;
class QWidget;

// An operating-system folder by kind, with a trailing separator: 0 the program's data folder,
// 7 the user's documents folder; empty for any other kind. The folder is not created here.
QString GetOSEnvironmentPath(int Kind);
// Whether Name may be a file's name: not empty, not "." or "..", no control characters and none
// of \ / : * ? " < > |, at most 255 characters.
bool IsCorrectFileName(const QString& Name);

// The dialogs as they are shown (Parent may be nil); the caller owns them.
QFileDialog* MakeImportArchiveDialog(QWidget* Parent);
QFileDialog* MakeExportArchiveDialog(QWidget* Parent, const QString& ProposedName);

// The open dialog for an archive to import: true when the user confirmed; FileName gets the
// chosen file in every case (empty when none was chosen).
bool SelectArchiveToImport(QString& FileName);
// The save dialog for the archive of an object named FileName (dropped when it cannot be a file
// name): true when the user confirmed, and only then FileName gets the chosen path (".tala3"
// added when it has no suffix).
bool SelectArchiveToExport(QString& FileName);
