#pragma once

// A client attached to a session of a development server of its own, for the chart tests: the
// application object, the ORB and the session globals, released after each test together with
// the band lists (which belong to a program run).
#include "charts/ZynPDEInfoLists.h"

#include "DevControl.h"
#include "DevServer.h"
#include "Orb.h"
#include "RunLoop.h"
#include "ZynActiveUserUtils.h"
#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynVNApplication.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The demo courses (devserver/content/pde.json).
inline constexpr const char* kReadingCourse = "{5B0F1D40-7C2E-4A3B-9D4E-000000000004}";
inline constexpr const char* kMemoryCourse = "{5B0F1D40-7C2E-4A3B-9D4E-000000000008}";
inline constexpr const char* kMusicCourse = "{5B0F1D40-7C2E-4A3B-9D4E-00000000000C}";
inline constexpr const char* kArchitectureCourse = "{5B0F1D40-7C2E-4A3B-9D4E-000000000010}";
inline constexpr const char* kDecisionsCourse = "{5B0F1D40-7C2E-4A3B-9D4E-000000000017}";
inline constexpr const char* kAttentionCourse = "{5B0F1D40-7C2E-4A3B-9D4E-00000000001B}";
inline constexpr const char* kReadingLesson = "{5B0F1D40-7C2E-4A3B-9D4E-000000000001}";

class TChartSessionTest : public ::testing::Test {
 protected:
  // Starts the server with one session per login and attaches the client to session Index.
  void Attach(const QStringList& Logins, int Index = 0) {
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
    LoginWithParams(server_->sessions()[Index], 0);
    ASSERT_FALSE(CORBA::is_nil(CurrentUser));
    control_ = ConnectControl(*server_);
    ASSERT_FALSE(CORBA::is_nil(control_));
  }
  // Windows holding server references go first (derived fixtures), then this.
  void Detach() {
    ReleasePDEInfoDataLists();
    FreeVNApplication();
    StopClientNotifications();
    control_ = IVarnelControl::_nil();
    ReleaseActiveUserCaches();
    ReleaseSessionGlobals();
    TOrb::Shutdown();
  }
  void TearDown() override { Detach(); }

  // A demo course as the attached client reaches it.
  IPDELessonsTheme_var Course(const char* Guid) {
    IPDELessonsTheme_var course = IPDELessonsTheme::_narrow(IBaseObject_var(ServerRoot->GetObjectByGUID(Guid)));
    EXPECT_FALSE(CORBA::is_nil(course)) << Guid;
    return course;
  }
  long long Calls(const char* Operation) { return control_->GetCallCount(Operation); }

  // A new result of the attached user stored as the practicum player stores one.
  template <class T>
  typename T::_var_type StoreResult(CORBA::Long Type, IPDELessonsTheme_ptr Course, double Value) {
    typename T::_var_type result = T::_narrow(IBaseObject_var(ServerRoot->CreateObject(Type)));
    EXPECT_FALSE(CORBA::is_nil(result));
    if (CORBA::is_nil(result)) return result;
    result->SetResult(Value);
    result->SetLessonsTheme(Course);
    result->SetUser(CurrentUser);
    result->SetLesson(IPDELesson::_narrow(IBaseObject_var(ServerRoot->GetObjectByGUID(kReadingLesson))));
    result->SetDate(46120.5);
    result->Update(CurrentUser);
    return result;
  }

  std::unique_ptr<DevServer> server_;
  QTemporaryDir settings_;
  IVarnelControl_var control_;
};
