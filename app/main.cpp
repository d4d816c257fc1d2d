// Start-up and shut-down of the knowledge-base workstation.
#include "Orb.h"
#include "ZynCommandLine.h"
#include "ZynGlobalVariables.h"
#include "ZynVNApplication.h"
#include "frmVintor.h"

#include <QApplication>
#include <QMessageBox>

#include <memory>

namespace {

// Neither host answered: the program ends without a window or a message, the launcher sees the status.
constexpr int kExitNoServer = 2;
// A communication error the user was shown.
constexpr int kExitServerError = 1;

int RunWorkstation(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  // Started by a launcher with a session number; anything else ends at once, silently.
  if (!HasOneParam(args)) return 0;

  QApplication qapp(argc, argv);
  CreateVNApplication(QString());
  int result = kExitNoServer;
  try {
    if (VNApplication()->Connect()) {
      LoginWithParams(ParamSessionID(args), LoginKind());
      auto mainWindow = std::make_unique<TfrmVintor>();
      mainWindow->ShowSchool(VNApplication()->Options().SchoolName);
      mainWindow->show();
      result = VNApplication()->Run();
    }
  } catch (const CORBA::Exception& e) {
    QMessageBox::critical(nullptr, QApplication::applicationName(),
                          QStringLiteral("Ошибка связи с сервером: %1").arg(QString::fromLatin1(e._name())));
    result = kExitServerError;
  }
  FreeVNApplication();
  ReleaseSessionGlobals();
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const int result = RunWorkstation(argc, argv);
  TOrb::Shutdown();
  return result;
}
