#include "ZynCommandLine.h"

bool HasOneParam(const QStringList& Args) { return Args.size() == 1; }

std::int32_t ParamSessionID(const QStringList& Args) {
  if (Args.isEmpty()) return -1;
  bool ok = false;
  const std::int32_t id = Args.first().trimmed().toInt(&ok, 10);
  return ok ? id : -1;
}
