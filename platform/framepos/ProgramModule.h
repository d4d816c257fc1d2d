#pragma once

#include <QtGlobal>

// Resolves Symbol in one of the program's modules, the libraries it loads on first use:
// FileName beside the executable first, then BuiltPath (programs run from the build tree, tests
// and benchmarks, find the module where it was built). The module stays loaded until the process ends: the
// libraries under it keep threads and process-wide state. Nil, with a warning, when no place has a module
// that loads.
QFunctionPointer ResolveProgramModule(const char* FileName, const char* BuiltPath, const char* Symbol);
