#include "ZynHelp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QPointer>
#include <QTextBrowser>

#include <memory>

std::int32_t CurrentHelpContext = 0;
QString CurrentHelpFile;

namespace {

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
    engine_ = std::make_unique<QHelpEngineCore>(Collection);
    engine_->setReadOnly(true);
    if (!engine_->setupData()) return false;
    topic_ = Context;
    const QList<QHelpLink> links = engine_->documentsForIdentifier(QString::number(Context));
    if (links.isEmpty()) {
      setWindowTitle(QStringLiteral("Справка"));
      setHtml(QStringLiteral("<p>Раздел справки %1 не найден.</p>").arg(Context));
    } else {
      setWindowTitle(links.first().title);
      setSource(links.first().url);
    }
    return true;
  }

  std::int32_t Topic() const { return topic_; }

 protected:
  QVariant loadResource(int Type, const QUrl& Name) override {
    if (engine_ && Name.scheme() == QLatin1String("qthelp")) return engine_->fileData(Name);
    return QTextBrowser::loadResource(Type, Name);
  }

 private:
  std::unique_ptr<QHelpEngineCore> engine_;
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
