#include "ZynHelp.h"

#include "ZynHelpSource.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QPointer>
#include <QTextBrowser>

#include <memory>

std::int32_t CurrentHelpContext = 0;
QString CurrentHelpFile;

namespace {

// A reader of help collections from the help module beside the executable; nil when the
// module is missing.
std::unique_ptr<IZynHelpSource> CreateHelpSource() {
  static const TZynHelpSourceFactory factory = [] {
    QLibrary module(QCoreApplication::applicationDirPath() + '/' + QLatin1String(HelpModuleName));
    // The module stays loaded until the process ends.
    module.setLoadHints(QLibrary::PreventUnloadHint);
    return reinterpret_cast<TZynHelpSourceFactory>(module.resolve(HelpSourceFactoryName));
  }();
  return std::unique_ptr<IZynHelpSource>(factory ? factory() : nullptr);
}

// A plain window that shows one help page; the links of the page are followed inside it.
class TZynHelpViewer : public QTextBrowser {
 public:
  TZynHelpViewer() {
    setObjectName(QStringLiteral("ZynHelpViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenLinks(true);
    resize(640, 480);
  }

  bool Open(const QString& Collection, std::int32_t Context) {
    source_ = CreateHelpSource();
    if (!source_ || !source_->Open(Collection)) return false;
    topic_ = Context;
    QString title;
    QUrl url;
    if (!source_->FindDocument(QString::number(Context), &title, &url)) {
      setWindowTitle(QStringLiteral("Справка"));
      setHtml(QStringLiteral("<p>Раздел справки %1 не найден.</p>").arg(Context));
    } else {
      setWindowTitle(title);
      setSource(url);
    }
    return true;
  }

  std::int32_t Topic() const { return topic_; }

 protected:
  QVariant loadResource(int Type, const QUrl& Name) override {
    if (source_ && Name.scheme() == QLatin1String("qthelp")) return source_->FileData(Name);
    return QTextBrowser::loadResource(Type, Name);
  }

 private:
  std::unique_ptr<IZynHelpSource> source_;
  std::int32_t topic_ = -1;
};

QPointer<TZynHelpViewer>& Viewer() {
  static QPointer<TZynHelpViewer> viewer;
  return viewer;
}

QString CollectionPath(const QString& FileName) {
  QString name = FileName;
  if (name.endsWith(QLatin1String(".chm"), Qt::CaseInsensitive)) name = name.chopped(4) + QStringLiteral(".qhc");
  return QCoreApplication::applicationDirPath() + '/' + name;
}

}  // namespace

bool ShowHelpTopic(std::int32_t Context, const QString& FileName) {
  const QString path = CollectionPath(FileName);
  if (FileName.isEmpty() || !QFileInfo(path).isFile()) return false;
  QPointer<TZynHelpViewer>& viewer = Viewer();
  if (!viewer) {
    viewer = new TZynHelpViewer;  // deletes itself when closed
    // A window left open at the end of the run goes with the loop.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, viewer, [] { CloseHelpWindow(); });
  }
  if (!viewer->Open(path, Context)) {
    CloseHelpWindow();
    return false;
  }
  // A modal window (the start page, a dialog) blocks every other window: the help, asked for
  // from it, becomes a window of its own, so that it takes clicks, can be closed and stays in
  // front of it. Without one it belongs to no window.
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == viewer) modal = nullptr;
  if (viewer->parentWidget() != modal) {
    const QRect geometry = viewer->geometry();
    const bool shown = viewer->isVisible();
    viewer->setParent(modal, Qt::Window);
    if (shown) viewer->setGeometry(geometry);
  }
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
  return true;
}

bool ShowCurrentHelp() {
  if (CurrentHelpContext == -1) return false;
  ShowHelpTopic(CurrentHelpContext, CurrentHelpFile.isEmpty() ? QString::fromLatin1(DefaultHelpFileName)
                                                              : CurrentHelpFile);
  return true;
}

QWidget* HelpWindow() { return Viewer(); }

std::int32_t HelpWindowTopic() { return Viewer() ? Viewer()->Topic() : -1; }

void CloseHelpWindow() { delete Viewer().data(); }
