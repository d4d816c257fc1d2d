#pragma once

// A client attached to a session of a development server of its own, as the lesson tests use it:
// the application object, the ORB, the session globals and the server's test control, all
// released again after each test. Header-only: every lesson test links the lessons library.
#include "ZynLCLessonObjectsPool.h"

#include "DevControl.h"
#include "DevServer.h"
#include "Orb.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynMediaDownloader.h"
#include "ZynModules.h"
#include "ZynVNApplication.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The demo lessons of the development server.
inline constexpr const char* kFractions = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B01}";  // «Обыкновенные дроби»
inline constexpr const char* kSpeech = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B02}";
inline constexpr const char* kZones = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B03}";  // supplied content
inline constexpr const char* kTestWork = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B04}";
inline constexpr const char* kBench = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B05}";  // 40 items
inline constexpr const char* kCompare = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B06}";  // master slide, 7 items
inline constexpr const char* kEmptyLesson = "{5E23C0A0-1D2B-4C3D-8E4F-000000000003}";
inline constexpr const char* kEmptyPresentation = "{5E23C0A0-1D2B-4C3D-8E4F-000000000004}";
inline constexpr const char* kEmptyTestWork = "{5E23C0A0-1D2B-4C3D-8E4F-000000000005}";

class TLessonSessionTest : public ::testing::Test {
 protected:
  // Starts the server with one session per login and attaches the client to session Index
  // (none when Index is negative). Callers check HasFatalFailure() afterwards.
  void Attach(const QStringList& Logins = {QStringLiteral("teacher1")}, int Index = 0) {
    DevServer::Options options;
    options.sessionLogins = Logins;
    server_ = std::make_unique<DevServer>(options);
    QString error;
    ASSERT_TRUE(server_->start(&error)) << error.toStdString();
    ASSERT_TRUE(settings_.isValid());
    CreateVNApplication(QString(), settings_.filePath("Tal_School.ini"));
    VNApplication()->Options().NameServer = "127.0.0.1";
    VNApplication()->Options().ORBPort = server_->port();
    ASSERT_TRUE(VNApplication()->Connect());
    if (Index >= 0) {
      LoginWithParams(server_->sessions()[Index], 0);
      ASSERT_FALSE(CORBA::is_nil(CurrentUser));
    }
    control_ = ConnectControl(*server_);
    ASSERT_FALSE(CORBA::is_nil(control_));
  }
#ifdef VINTOR_RESOURCE_LIBRARY
  // Attach, and the program's pictures loaded.
  void AttachWithPictures(const QStringList& Logins = {QStringLiteral("teacher1")}, int Index = 0) {
    Attach(Logins, Index);
    LoadResourceModuleFile(VINTOR_RESOURCE_LIBRARY);
  }
#endif
  // What holds server references goes before the ORB does; derived fixtures free their windows
  // first and then call this.
  void Detach() {
    FreeLessonObjectsPool();
    WaitForMediaDownloads();
    FreeVNApplication();
    StopClientNotifications();
    control_ = IVarnelControl::_nil();
    ReleaseSessionGlobals();
    TOrb::Shutdown();
  }
  void TearDown() override { Detach(); }

  // A demo object by its GUID, acting for its owner's session (the attached one for his objects);
  // a failure names the GUID. The client itself reaches everything through its session's root.
  IBaseObject_var Find(const char* Guid) {
    IBaseObject_var object = control_->FindObjectByGUID(Guid);
    EXPECT_FALSE(CORBA::is_nil(object)) << Guid;
    return object;
  }
  ILesson_var Lesson(const char* Guid) { return AsLesson(Find(Guid).in()); }
  long long Calls(const char* Operation) { return control_->GetCallCount(Operation); }

  std::unique_ptr<DevServer> server_;
  QTemporaryDir settings_;
  IVarnelControl_var control_;
};
