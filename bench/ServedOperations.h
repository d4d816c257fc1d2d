// The operations the development server serves, read from its manifest: benchmarks count the
// remote calls of a run by asking the server for each one's count.
#pragma once

#include <QStringList>

namespace bench {

QStringList ServedOperations();

}  // namespace bench
