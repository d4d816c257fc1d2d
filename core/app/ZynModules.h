#pragma once

#include <QCursor>
#include <QImage>
#include <QString>

#include <cstdint>

class QObject;

// Several workstation modules share this shell; a running copy knows which one
// it is from its own executable file name.
constexpr int ModuleCount = 9;
extern const char* const ModuleFileNames[ModuleCount];

// Index of FileName (name and extension, no folder) in ModuleFileNames,
// compared lower-cased; 0 when it is not there.
int ModuleIndexForFileName(const QString& FileName);

// The module index of the running executable.
int CurrentModuleIndex();
QString CurrentModuleName();

// Texts shared by several windows (UTF-8).
// The server's whole answer for a file it does not have.
inline constexpr char NotFoundText[] = "Файл не найден, приносим свои извинения.";
// Per-user options kept on the server: the first-run flag (section: the module name)
// and the web permission.
inline constexpr char FirstRunKey[] = "FirstRun";
inline constexpr char WebPermissionSection[] = "Permision";
inline constexpr char WebPermissionKey[] = "Web";
// Delete questions of the explorers; %s is the name.
inline constexpr char DeleteFolderQuestion[] = "Вы действительно хотите удалить папку \r\n \"%s\"?";
inline constexpr char DeleteObjectQuestion[] = "Вы действительно хотите удалить объект \r\n \"%s\"?";
// Object names of the note picture and its label, by which a note is found again.
inline constexpr char NoteImageName[] = "zynNoteImage";
inline constexpr char NoteLabelName[] = "zynNoteLabel";

// Whether the current user runs this module for the first time: false without a
// current user, else the user's option (default true).
bool IsFirstRun();
// Writes the option and stores the options object for the current user; nothing
// without one. Server failures pass to the caller.
void SetFirstRun(bool Value);

// The image resource library: a Qt binary resource file beside the executable that
// holds the program's pictures (by name or by number) and cursors.
inline constexpr char ResourceLibraryFileName[] = "zynSysLBR.rcc";

// Where the library's resources are mounted (":/zynSysLBR"); empty while it is not loaded.
QString ResourceModuleHandle();
// Loads the library from the program's folder unless it is loaded; the handle.
QString LoadResourceModule();
// The same from another file (tests, tools); empty when it cannot be loaded.
QString LoadResourceModuleFile(const QString& Path);
// Unloads the library; whether it was loaded.
bool FreeResourceModule();

// A picture of the library by name or by number; null when the library is not loaded
// or has no such picture.
QImage LoadResourcePicture(const QString& Name);
QImage LoadResourcePicture(int Number);
// A cursor of the library; the arrow when there is none.
QCursor LoadResourceCursor(const QString& Name);

// Runs the optional search helper beside the executable; without it (or when it cannot be
// loaded) opens the help topic on searching, so that the search's "Помощь" always answers.
inline constexpr char SearchHelperFileName[] = "SrchHelper.so";
inline constexpr std::int32_t SearchHelpContext = 10480;
void ShowSearchHelper();

// The hourglass cursor while the server works, when Show and there is a screen to show it on;
// the cursor before it comes back when the object goes, also on an exception.
class THourglassCursor {
 public:
  explicit THourglassCursor(bool Show);
  ~THourglassCursor();
  THourglassCursor(const THourglassCursor&) = delete;
  THourglassCursor& operator=(const THourglassCursor&) = delete;

 private:
  bool shown_;
};

// The console-command service: a text whose first word (up to Separator) names a console
// command runs that command with Context and counts as handled. The workstation has no console
// command, so no text is ever handled: the user's words never choose an action.
bool CCExecuteCommandByString(const QString& Text, QObject* Context, QChar Separator);
