#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// The help topic and file F1 opens: those of the window that registered last.
extern std::int32_t CurrentHelpContext;  // 0 at start; -1: no help
extern QString CurrentHelpFile;          // empty: the default help file

// The default help file, as the forms name it. Help files are Qt help collections: a name
// ending in ".chm" stands for the collection of the same name ending in ".qhc".
inline constexpr char DefaultHelpFileName[] = "TalSchool.chm";

// Opens topic Context of the help file FileName in the program folder and brings the help
// window to the front; false when the file is not there.
bool ShowHelpTopic(std::int32_t Context, const QString& FileName);
// The current topic in the current file (or the default one); false when the context is -1.
bool ShowCurrentHelp();

// The help window; nil while none is open.
QWidget* HelpWindow();
// The topic the help window shows; -1 when none is open.
std::int32_t HelpWindowTopic();
void CloseHelpWindow();
