#pragma once

#include <QStringList>

#include <cstdint>

// The program takes exactly one argument: the number of an existing server session.
bool HasOneParam(const QStringList& Args);  // Args without the program name
// Parameter 1 as a decimal integer; anything else gives -1.
std::int32_t ParamSessionID(const QStringList& Args);
// The attach kind: always 0, attach to an existing session found by its number.
constexpr std::uint8_t LoginKind() { return 0; }
