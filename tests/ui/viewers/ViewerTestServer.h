#pragma once

// The development server with the viewer's demo content loaded before the users (so that object
// ids follow the order of infoobjects.json), and a client logged in as teacher1.
#include "DevServer.h"
#include "FormsTestSupport.h"
#include "Orb.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynMediaDownloader.h"
#include "ZynModules.h"
#include "ZynServerFiles.h"
#include "ZynVNApplication.h"
#include "ZynVNOptionsManager.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

class ViewerServerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    // The application object unloads the picture library when it goes.
    if (ResourceModuleHandle().isEmpty()) LoadResourceModuleFile(QStringLiteral(VINTOR_RESOURCE_LIBRARY));
    ASSERT_TRUE(content_.isValid());
    ASSERT_TRUE(settings_.isValid());
    const std::filesystem::path source = VINTOR_CONTENT_DIR;
    const std::filesystem::path target = content_.path().toStdString();
    for (const char* file : {"infoobjects.json", "roles.json", "school.json", "users.json"})
      std::filesystem::copy_file(source / file, target / file);
    std::filesystem::create_directories(target / "files" / "Media" / "E7");
    std::filesystem::copy(source / "files" / "Media" / "E7", target / "files" / "Media" / "E7",
                          std::filesystem::copy_options::recursive);
    DevServer::Options options;
    options.contentDir = content_.path();
    options.sessionLogins = {"teacher1"};
    server_ = std::make_unique<DevServer>(options);
    QString error;
    ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    CreateVNApplication(QString(), settings_.filePath("Tal_School.ini"));
    VNApplication()->Options().NameServer = "127.0.0.1";
    VNApplication()->Options().ORBPort = server_->port();
    ASSERT_TRUE(VNApplication()->Connect());
    LoginWithParams(server_->sessions()[0], 0);
    ASSERT_FALSE(CORBA::is_nil(CurrentUser));
    ReadNames();
  }
  void TearDown() override {
    WaitForMediaDownloads();
    SetTftpReceiveTimeout(DefaultTftpReceiveTimeoutMs);
    FreeVNApplication();
    StopClientNotifications();
    ReleaseSessionGlobals();
    TOrb::Shutdown();
  }

  QString Cache() const { return VNApplication()->Options().CachePath; }
  std::int32_t ObjectId(const char* name) const { return names_.value(QString::fromUtf8(name)); }
  IInfoObject_var InfoObject(const char* name) const {
    IBaseObject_var object = ServerRoot->GetObjectByID(ObjectId(name));
    IInfoObject_var info;
    EXPECT_TRUE(IntfToInfoObject(object.in(), info)) << name;
    return info;
  }
  QString MediaNameOf(const char* name) const { return media_.value(QString::fromUtf8(name)); }
  static QString WithExtensionOf(const QString& path, const QString& extension) {
    return path.left(path.lastIndexOf('.')) + extension;
  }

  std::unique_ptr<DevServer> server_;
  QTemporaryDir content_;
  QTemporaryDir settings_;

 private:
  // Ids are given in file order, from 1.
  void ReadNames() {
    QFile file(QStringLiteral(VINTOR_CONTENT_DIR "/infoobjects.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray objects = QJsonDocument::fromJson(file.readAll()).object().value("objects").toArray();
    for (qsizetype i = 0; i < objects.size(); ++i) {
      const QJsonObject o = objects[i].toObject();
      names_.insert(o.value("name").toString(), std::int32_t(i + 1));
      media_.insert(o.value("name").toString(),
                    o.value("attributes").toObject().value("FilesInfo").toObject().value("MediaFile").toString());
    }
  }

  QHash<QString, std::int32_t> names_;
  QHash<QString, QString> media_;
};
