#include "ServedOperations.h"

#include <QFile>

namespace bench {

QStringList ServedOperations() {
  QFile manifest(QStringLiteral(VINTOR_OPERATIONS_MANIFEST));
  QStringList operations;
  if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) return operations;
  for (const QByteArray& line : manifest.readAll().split('\n'))
    if (!line.startsWith('#') && !line.trimmed().isEmpty()) operations << QString::fromLatin1(line.split(' ').value(0));
  return operations;
}

}  // namespace bench
