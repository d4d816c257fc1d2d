#pragma once

// The development server with the viewer's, the encyclopaedia's and the library's demo content
// and the users, a client logged in as teacher1 (session 0; teacher2 holds session 1), and the
// content objects found by their names.
#include "DevControl.h"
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

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

class ArticlesServerFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFormResources();
    if (ResourceModuleHandle().isEmpty()) LoadResourceModuleFile(QStringLiteral(VINTOR_RESOURCE_LIBRARY));
    ASSERT_TRUE(content_.isValid());
    ASSERT_TRUE(settings_.isValid());
    const std::filesystem::path source = VINTOR_CONTENT_DIR;
    const std::filesystem::path target = content_.path().toStdString();
    for (const char* file :
         {"infoobjects.json", "encyclopedia.json", "books.json", "roles.json", "school.json", "users.json"}) {
      std::filesystem::copy_file(source / file, target / file);
      ReadGuids(QString::fromUtf8((source / file).c_str()));
    }
    // The client fetches media as Media\E7\NAME: the viewer's, the articles' and the books' lie there.
    const std::filesystem::path media = target / "files" / "Media" / "E7";
    std::filesystem::create_directories(media);
    std::filesystem::copy(source / "files" / "Media" / "E7", media, std::filesystem::copy_options::recursive);
    DevServer::Options options;
    options.contentDir = content_.path();
    options.sessionLogins = {"teacher1", "teacher2"};
    server_ = std::make_unique<DevServer>(options);
    QString error;
    ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    control_ = ConnectControl(*server_);
    ASSERT_FALSE(CORBA::is_nil(control_));
    CreateVNApplication(QString(), settings_.filePath("Tal_School.ini"));
    VNApplication()->Options().NameServer = "127.0.0.1";
    VNApplication()->Options().ORBPort = server_->port();
    ASSERT_TRUE(VNApplication()->Connect());
    LoginWithParams(server_->sessions()[0], 0);
    ASSERT_FALSE(CORBA::is_nil(CurrentUser));
  }
  void TearDown() override {
    WaitForMediaDownloads();
    FreeVNApplication();
    StopClientNotifications();
    ReleaseSessionGlobals();
    control_ = IVarnelControl::_nil();
    TOrb::Shutdown();
  }

  IBaseObject_var Object(const char* name) const {
    const QString guid = guids_.value(QString::fromUtf8(name));
    EXPECT_FALSE(guid.isEmpty()) << name;
    return ServerRoot->GetObjectByGUID(guid.toUtf8().constData());
  }
  template <class T>
  typename T::_var_type As(const char* name) const {
    IBaseObject_var object = Object(name);
    typename T::_var_type typed = T::_narrow(object.in());
    EXPECT_FALSE(CORBA::is_nil(typed)) << name;
    return typed;
  }
  std::int64_t Calls(const char* operation) const { return control_->GetCallCount(operation); }

  std::unique_ptr<DevServer> server_;
  IVarnelControl_var control_;
  QTemporaryDir content_;
  QTemporaryDir settings_;

 private:
  void ReadGuids(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray objects = QJsonDocument::fromJson(file.readAll()).object().value("objects").toArray();
    for (const auto& value : objects) {
      const QJsonObject o = value.toObject();
      const QString guid = o.value("attributes").toObject().value("GUID").toString();
      if (!guid.isEmpty()) guids_.insert(o.value("name").toString(), guid);
    }
  }

  QHash<QString, QString> guids_;
};
