#pragma once

// The desktop and portal pages against a development server of their own: the chart tests'
// attached session (tests/ui/charts) with the program's pictures.
#include "ChartsTestSupport.h"

#include "ZynModules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

class TDesktopsTest : public TChartSessionTest {
 protected:
  void AttachWithPictures() {
    Attach({QStringLiteral("teacher1")});
    if (ResourceModuleHandle().isEmpty()) LoadResourceModuleFile(QStringLiteral(VINTOR_RESOURCE_LIBRARY));
  }
  // The same with the demo content and, beside it, the content files of Extra (name to JSON).
  void AttachWithExtraContent(const QMap<QString, QByteArray>& Extra) {
    ASSERT_TRUE(content_.isValid());
    const QDir demo(QStringLiteral(VINTOR_DEVSERVER_CONTENT_DIR));
    for (const QString& name : demo.entryList({"*.json"}, QDir::Files))
      ASSERT_TRUE(QFile::copy(demo.filePath(name), QDir(content_.path()).filePath(name)));
    for (auto it = Extra.begin(); it != Extra.end(); ++it) {
      QFile file(QDir(content_.path()).filePath(it.key()));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(it.value()) == it.value().size());
    }
    DevServer::Options options;
    options.contentDir = content_.path();
    options.sessionLogins = {QStringLiteral("teacher1")};
    server_ = std::make_unique<DevServer>(options);
    QString error;
    ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    CreateVNApplication(QString(), settings_.filePath("Tal_School.ini"));
    VNApplication()->Options().NameServer = "127.0.0.1";
    VNApplication()->Options().ORBPort = server_->port();
    ASSERT_TRUE(VNApplication()->Connect());
    LoginWithParams(server_->sessions()[0], 0);
    ASSERT_FALSE(CORBA::is_nil(CurrentUser));
    if (ResourceModuleHandle().isEmpty()) LoadResourceModuleFile(QStringLiteral(VINTOR_RESOURCE_LIBRARY));
  }
  QString FilesPath(const QString& Relative) const { return QDir(server_->filesDir()).filePath(Relative); }
  static QString Canonical(const QString& Path) { return QFileInfo(Path).canonicalFilePath(); }

  // What a demo program wrote when it was started: its working folder, then its arguments.
  QStringList WaitForRecord(const QString& Record) {
    RunLoopUntil([&] { return QFileInfo(Record).size() > 0; }, 20000);
    QFile file(Record);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
  }

  QTemporaryDir content_;
};
