#include "ZynSupportMail.h"

#include "ZynMessageDialog.h"
#include "ZynModules.h"
#include "ZynVNApplication.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

namespace {

const char ComposerProgram[] = "xdg-email";

TMailUrlOpener& UrlOpener() {
  static TMailUrlOpener opener;
  return opener;
}

QUrl MailLink(const QString& Address, const QString& Subject) {
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  url.setPath(Address);
  if (!Subject.isEmpty()) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), Subject);
    url.setQuery(query);
  }
  return url;
}

// The mail link without the attachments; the user hears when even that cannot be opened.
bool OpenMailLink(const QUrl& Url) {
  const TMailUrlOpener& opener = UrlOpener();
  const bool opened = opener ? opener(Url) : QDesktopServices::openUrl(Url);
  if (!opened)
    ShowMessageDialog(QStringLiteral("Не удалось открыть почтовую программу."), dkError,
                      TZynMsgDlgButtons{mbOK});
  return opened;
}

// One message in the composer: the process and the folder of its attachments. It belongs to the
// application, so that the folder also goes when the program ends before the composer does.
class TSupportMailJob : public QObject {
 public:
  TSupportMailJob(std::unique_ptr<QTemporaryDir> Folder, TSupportMailDone OnDone, QUrl Fallback)
      : QObject(QCoreApplication::instance()),
        folder_(std::move(Folder)),
        onDone_(std::move(OnDone)),
        fallback_(std::move(Fallback)),
        process_(new QProcess(this)) {
    connect(process_, &QProcess::finished, this, [this](int Code, QProcess::ExitStatus Status) {
      Finish(Status == QProcess::NormalExit && Code == 0);
    });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError Error) {
      // A crash also ends in finished(); only a start that failed ends here.
      if (Error == QProcess::FailedToStart) Finish(false);
    });
  }

  ~TSupportMailJob() override {
    // The program ends first: the composer's own program is left alone, only its starter goes.
    process_->disconnect(this);
    if (process_->state() != QProcess::NotRunning) {
      process_->kill();
      process_->waitForFinished(5000);
    }
  }

  void Start(const QString& Program, const QStringList& Arguments) {
    process_->setProgram(Program);
    process_->setArguments(Arguments);
    // Nothing is read from it; what it says about a failure goes to the program's error output.
    process_->setStandardInputFile(QProcess::nullDevice());
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_->start();
  }

 private:
  void Finish(bool Ok) {
    if (finished_) return;
    finished_ = true;
    if (!Ok) OpenMailLink(fallback_);
    folder_.reset();
    if (onDone_) onDone_();
    deleteLater();
  }

  std::unique_ptr<QTemporaryDir> folder_;
  TSupportMailDone onDone_;
  QUrl fallback_;
  QProcess* process_;
  bool finished_ = false;
};

}  // namespace

QString SupportMailAddress() {
  TZynVNARMApplication* application = VNApplication();
  return application ? application->Options().SupportMailAddress.trimmed() : QString();
}

void SetMailUrlOpener(TMailUrlOpener Opener) { UrlOpener() = std::move(Opener); }

bool SendSupportMail(const QString& Text, const QStringList& Attachments,
                     std::unique_ptr<QTemporaryDir> Folder, TSupportMailDone OnDone) {
  const QString address = SupportMailAddress();
  if (address.isEmpty()) {
    ShowMessageDialog(
        QStringLiteral("Адрес службы поддержки не задан в настройках программы. Письмо не отправлено."),
        dkWarning, TZynMsgDlgButtons{mbOK});
    if (OnDone) OnDone();
    return false;
  }

  THourglassCursor hourglass(true);
  const QUrl fallback = MailLink(address, Text);
  const QString composer = QStandardPaths::findExecutable(QString::fromLatin1(ComposerProgram));
  if (composer.isEmpty() || !QCoreApplication::instance()) {
    const bool opened = OpenMailLink(fallback);
    if (OnDone) OnDone();
    return opened;
  }

  QStringList arguments{QStringLiteral("--utf8")};
  if (!Text.isEmpty()) arguments << QStringLiteral("--subject") << Text;
  for (const QString& file : Attachments) arguments << QStringLiteral("--attach") << file;
  arguments << address;
  // The application owns the job until the composer ends.
  auto* job = new TSupportMailJob(std::move(Folder), std::move(OnDone), fallback);
  job->Start(composer, arguments);
  return true;
}
