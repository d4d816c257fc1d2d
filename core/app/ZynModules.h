#pragma once

#include <QString>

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
