#pragma once

// A development server shared by the tests of one suite (default options). The client objects
// hold server references, so they and the ORB go with the server. For tests that link core.
#include "DevServer.h"
#include "Orb.h"
#include "ZynCObjectsUtils.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <string>

// Derive as class TSuite : public TServerSuite<TSuite>, so that each suite has its own server.
template <class TSuite>
class TServerSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<DevServer>();
    QString error;
    if (!server_->start(&error)) startError_ = error.toStdString();
  }
  static void TearDownTestSuite() {
    ReleaseClientObjects();
    server_.reset();
    TOrb::Shutdown();
  }

  static inline std::unique_ptr<DevServer> server_;
  static inline std::string startError_;
};
