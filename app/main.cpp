// Start-up and shut-down of the knowledge-base workstation.
#include "Orb.h"
#include "ZynActiveUserUtils.h"
#include "ZynAppEvents.h"
#include "ZynClientMessageManager.h"
#include "ZynClientNotifyManager.h"
#include "ZynCObjectsUtils.h"
#include "ZynCommandLine.h"
#include "ZynLCLessonObjectsPool.h"
#include "ZynGlobalVariables.h"
#include "ZynMediaDownloader.h"
#include "ZynQLNewFeatureForm.h"
#include "ZynSessionController.h"
#include "ZynTeacherDocuments.h"
#include "ZynVNApplication.h"
#include "dtmdlZynSkinData.h"
#include "fmVintorStart.h"
#include "frmTalForm.h"
#include "frmVintor.h"

#include "VintorPagePlaceholder.h"
#include "frmZynCommonSingleBE.h"

#include <QEvent>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>
#include <utility>

namespace {

// Neither host answered: the program ends without a window or a message, the launcher sees the status.
constexpr int kExitNoServer = 2;
// A communication error the user was shown.
constexpr int kExitServerError = 1;

// Runs Action once, from the event loop, after Watched was first painted.
class TAfterFirstPaint : public QObject {
 public:
  TAfterFirstPaint(QWidget* Watched, std::function<void()> Action) : QObject(Watched), action_(std::move(Action)) {
    Watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) {
      Watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        if (std::function<void()> action = std::exchange(action_, nullptr)) action();
      });
    }
    return false;
  }

 private:
  std::function<void()> action_;
};

int RunWorkstation(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  // Started by a launcher with a session number; anything else ends at once, silently.
  if (!HasOneParam(args)) return 0;

  TZynQApplication qapp(argc, argv);
  // Qt's own dialogs and buttons (the marker's file dialog among them) speak Russian.
  QTranslator qtTranslator;
  if (qtTranslator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtTranslator);
  else
    qWarning("Qt's Russian translations (qtbase_ru) were not found: standard dialogs stay in English.");
  // The program ends when the application object is told to terminate, not when its last
  // window closes: the start page closes before the main window is first shown.
  QApplication::setQuitOnLastWindowClosed(false);
  // Messages to this workstation are polled on idle from the start.
  CreateClientMessageManager();
  LoadZoomCursor();
  CreateVNApplication(QString());
  RegisterVintorPagePlaceholders();
  // The catalogue pages of the lessons and the media library.
  RegisterVintorPage(vsLessons, [](QWidget* Owner) -> std::unique_ptr<TfrmZynARMHForm> {
    return MakeForm<TfrmZynVintorLessonBE>(Owner);
  });
  RegisterVintorPage(vsMedia, [](QWidget* Owner) -> std::unique_ptr<TfrmZynARMHForm> {
    return MakeForm<TfrmZynVintorIOBE>(Owner);
  });
  int result = kExitNoServer;
  try {
    if (VNApplication()->Connect()) {
      LoginWithParams(ParamSessionID(args), LoginKind());
      std::unique_ptr<TfrmVintor> mainWindow;
      const auto makeMainWindow = [&] {
        if (mainWindow) return;
        mainWindow = MakeForm<TfrmVintor>();
        TfrmTalForm::SetApplicationMainForm(mainWindow.get());
      };
      // After a version mismatch neither the start page nor the main window is shown.
      if (!VNApplication()->Terminated()) {
        // The start page comes first, and the hidden main window (its fonts and its skinned
        // controls) is made once the page has been painted: the page needs it only when clicked.
        std::unique_ptr<TfmVintorStart> page = MakeForm<TfmVintorStart>();
        TfmVintorStart* shown = page.get();
        new TAfterFirstPaint(shown, [&] {
          makeMainWindow();
          mainWindow->AdoptStartPage(std::move(page));
        });
        shown->ShowModal();
        makeMainWindow();
        if (page) mainWindow->AdoptStartPage(std::move(page));
      }
      makeMainWindow();
      if (!VNApplication()->Terminated()) mainWindow->show();
      result = VNApplication()->Run();
    }
  } catch (const CORBA::Exception& e) {
    QMessageBox::critical(nullptr, QApplication::applicationName(),
                          QStringLiteral("Ошибка связи с сервером: %1").arg(QString::fromLatin1(e._name())));
    result = kExitServerError;
  }
  // File threads past their wait limit still use the application object and the ORB.
  WaitForMediaDownloads();
  // The lesson models hold server references and the loader calls the server: before the ORB.
  FreeLessonObjectsPool();
  ClearDocumentIconCache();
  FreeNewFeatures();
  TfrmTalForm::SetApplicationMainForm(nullptr);
  if (TdtmZynSessionController* controller = SessionController()) controller->StopBackupWatch();
  // The pollers and the client objects hold server references: they go before the ORB.
  StopClientNotifications();
  FreeClientMessageManager();
  FreeVNApplication();
  ReleaseClientObjects();
  ReleaseActiveUserCaches();
  ReleaseSessionGlobals();
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  // The keep-alive timer ticks from the start; it has nothing to ping until a session is attached.
  CreateSessionController();
  const int result = RunWorkstation(argc, argv);
  FreeSessionController();
  TOrb::Shutdown();
  return result;
}
