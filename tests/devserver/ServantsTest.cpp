// The generated default servants: the operation manifest, plain getters over the store
// (over the wire), the demo content against the getters, and the generator's value kinds.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ContentLoader.h"
#include "DevServants.hh"
#include "DevServerFixture.h"
#include "Handlers.h"
#include "ObjectStore.h"
#include "References.h"
#include "TestFiles.h"

namespace {

const std::string kManifest = VINTOR_DEVSERVER_DIR "/operations.manifest";

const char kManifestHeader[] =
    "# Every operation of the server IDL, by declaring interface, and how vintor-devserver serves\n"
    "# it: store (a plain getter or setter over store data), handler (servants/*Handlers.cpp) or\n"
    "# none (NO_IMPLEMENT). Checked by test_devserver_servants; see devserver/README.md.\n";

// "Interface.Operation kind" of every operation as the servants serve it now, sorted.
std::vector<std::string> ServedOperations() {
  TServantHandlers handlers;
  RegisterAllHandlers(handlers);
  std::vector<std::string> lines;
  for (const TServantOperation& op : ServantOperations()) {
    const char* kind = op.hasHandler(handlers) ? "handler" : *op.plain ? "store" : "none";
    lines.push_back(std::string(op.name) + " " + kind);
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

std::vector<std::string> ManifestLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

// A forgotten handler registration, or an operation added to or gone from the IDL, changes
// a line of the manifest.
TEST(OperationManifest, SaysHowEveryOperationIsServed) {
  const auto served = ServedOperations();
  const auto listed = ManifestLines(kManifest);
  std::vector<std::string> gone, added;
  std::set_difference(listed.begin(), listed.end(), served.begin(), served.end(), std::back_inserter(gone));
  std::set_difference(served.begin(), served.end(), listed.begin(), listed.end(), std::back_inserter(added));
  std::string changes;
  for (const std::string& line : gone) changes += "- " + line + "\n";
  for (const std::string& line : added) changes += "+ " + line + "\n";

  if (const char* target = std::getenv("VINTOR_WRITE_MANIFEST")) {
    std::ofstream out(target);
    out << kManifestHeader;
    for (const std::string& line : served) out << line << "\n";
    ASSERT_TRUE(out.flush()) << "cannot write " << target;
    std::cout << "wrote " << target << (changes.empty() ? " (unchanged)\n" : ":\n" + changes);
    return;
  }
  EXPECT_TRUE(changes.empty())
      << "How operations are served differs from " << kManifest << " (-: listed, +: now):\n"
      << changes << "If that is meant, rewrite the manifest and commit it with the change:\n"
      << "  QT_QPA_PLATFORM=offscreen VINTOR_WRITE_MANIFEST=" << kManifest << " "
      << std::filesystem::read_symlink("/proc/self/exe").string() << " --gtest_filter='OperationManifest.*'";
}

// The server answers a missing attribute with an error, so the demo content must hold
// every attribute that a plain getter of an object's interface reads.
TEST(DemoContent, HoldsWhatEveryPlainGetterReads) {
  TObjectStore store;
  TContentLoader loader(store, RepoIdOfInterface);
  std::string error;
  ASSERT_TRUE(loader.LoadFolder(VINTOR_DEVSERVER_DIR "/content", &error)) << error;
  TServantHandlers handlers;
  RegisterAllHandlers(handlers);

  std::string gaps;
  for (const std::int32_t id : store.Find([](const TObjectInfo&, const TAttributes&) { return true; })) {
    const std::string repoId = store.Info(id)->repoId;
    for (const TServantOperation& op : ServantOperations()) {
      if (std::string_view(op.plain) != "get" || op.hasHandler(handlers)) continue;
      const std::string name = op.name;
      const auto declaring = RepoIdOfInterface(name.substr(0, name.rfind('.')));
      ASSERT_TRUE(declaring) << name;
      if (!RepoIdIsA(repoId, declaring->c_str())) continue;
      std::istringstream attributes(op.attributes);
      for (std::string attribute; attributes >> attribute;) {
        if (!store.Get(id, attribute))
          gaps += name + " of object " + std::to_string(id) + " (" + repoId + "): no " + attribute + "\n";
      }
    }
  }
  EXPECT_TRUE(gaps.empty()) << gaps;
}

// This process's stderr, which a server started meanwhile writes to as well.
class TStderrCapture {
 public:
  TStderrCapture() { testing::internal::CaptureStderr(); }
  ~TStderrCapture() {
    if (!taken_) testing::internal::GetCapturedStderr();
  }
  TStderrCapture(const TStderrCapture&) = delete;
  TStderrCapture& operator=(const TStderrCapture&) = delete;
  std::string Take() {
    taken_ = true;
    return testing::internal::GetCapturedStderr();
  }

 private:
  bool taken_ = false;
};

// A server on its own content, and the objects the tests reach through the root.
class ServedObjectsTest : public TDevServerFixture {
 protected:
  // Each test starts the server itself, some after capturing stderr.
  void SetUp() override {}

  void Start(const QString& contentDir, const char* login) {
    DevServer::Options options;
    options.contentDir = contentDir;
    options.sessionLogins = {login};
    ASSERT_NO_FATAL_FAILURE(StartServer(options));
    ASSERT_EQ(users_->GetActiveUserCount(), 1);
    session_ = users_->GetActiveUser(0);
  }

  IActiveUser_var session_;
};

TEST_F(ServedObjectsTest, GetterWithoutItsAttributeFailsAndLogsTheCall) {
  QTemporaryDir content;
  PutFile(content.filePath("gaps.json"), R"({"objects": [
      {"name": "role", "type": 1, "attributes": {"Code": 2.5, "Name": "Учитель"}},
      {"name": "t", "type": 2, "interface": "IUserTeacher", "attributes": {
        "Login": "t", "Role": {"ref": "role"}, "Name": "Иванова Мария",
        "NameDetail": {"FirstName": "Мария", "SurName": "Иванова"}}},
      {"name": "class", "type": 3},
      {"type": 30, "attributes": {"Teacher": {"ref": "t"}, "Class": {"ref": "class"}}}]})");
  TStderrCapture capture;
  Start(content.path(), "t");
  ASSERT_FALSE(HasFatalFailure());
  IUserRole_var role = user_->GetRole();
  IBaseObjectList_var classes = IUserTeacher_var(IUserTeacher::_narrow(user_))->GetClasses();
  IClass_var cls = IClass::_narrow(IBaseObject_var(classes->GetItem(0)));
  ASSERT_FALSE(CORBA::is_nil(cls));
  const struct {
    const char* operation;
    CORBA::Long object;
    std::function<void()> call;
    const char* fault;
  } cases[] = {
      {"IClass.GetName", cls->GetID(), [&] { CORBA::String_var(cls->GetName()); },
       R"(attribute "Name" is missing)"},
      {"IUserRole.GetCode", role->GetID(), [&] { role->GetCode(); },
       R"(attribute "Code" is a float, not an integer)"},
      {"IUser.GetNameDetail", user_->GetID(), [&] { TUserNameDetail_var(user_->GetNameDetail()); },
       R"(attribute "NameDetail.Patronymic" is missing)"},
  };
  for (const auto& c : cases) EXPECT_THROW(c.call(), CORBA::BAD_OPERATION) << c.operation;
  // What is there still reads.
  EXPECT_STREQ(CORBA::String_var(role->GetName()), "Учитель");
  EXPECT_STREQ(CORBA::String_var(user_->GetLogin()), "t");
  server_->stop();
  const std::string log = capture.Take();

  // One line for each refused call.
  for (const auto& c : cases) {
    const std::string line = "vintor-devserver: " + std::string(c.operation) + " on object " +
                             std::to_string(c.object) + ": " + c.fault + "\n";
    EXPECT_NE(log.find(line), std::string::npos) << line << "not in:\n" << log;
  }
  std::size_t lines = 0;
  for (auto at = log.find(": attribute \""); at != std::string::npos; at = log.find(": attribute \"", at + 1))
    ++lines;
  EXPECT_EQ(lines, std::size(cases)) << log;
}

// IBaseObject's getters read what the store knows of every object, whoever made it.
TEST_F(ServedObjectsTest, BaseObjectGettersAnswerForEveryKindOfObject) {
  Start({}, "teacher1");
  IBaseObject_var created = root_->CreateObject(3);
  IBaseObjectList_var classes = IUserTeacher_var(IUserTeacher::_narrow(user_))->GetClasses();
  const CORBA::Long userId = user_->GetID();
  const struct {
    const char* what;
    IBaseObject_var object;
    bool content;
    CORBA::Long owner;
  } objects[] = {
      {"user manager", IBaseObject::_duplicate(users_), false, 0},
      {"file manager", root_->GetFileManager(), false, 0},
      {"notify manager", root_->GetNotifyManager(), false, 0},
      {"session", IBaseObject::_duplicate(session_), false, 0},
      {"school", root_->GetSchoolInfo(), true, 0},
      {"user", IBaseObject::_duplicate(user_), true, 0},
      {"role", user_->GetRole(), true, 0},
      {"options", user_->GetOptions(), false, userId},
      {"list", IBaseObject::_duplicate(classes), false, 0},
      {"content class", classes->GetItem(0), true, 0},
      // A client's new object has no server id until it is first stored.
      {"created", IBaseObject::_duplicate(created), false, 0},
      {"copy", created->Copy(user_), false, userId},
  };
  for (const auto& o : objects) {
    SCOPED_TRACE(o.what);
    ASSERT_FALSE(CORBA::is_nil(o.object));
    try {
      if (o.object->_is_equivalent(created))
        EXPECT_EQ(o.object->GetID(), 0);
      else
        EXPECT_GT(o.object->GetID(), 0);
      EXPECT_GT(o.object->GetObjectKey(), 0);
      o.object->GetObjectType();
      EXPECT_EQ(std::strlen(CORBA::String_var(o.object->GetGUID())), 38u);
      EXPECT_EQ(o.object->GetIsTal(), o.content);
      IUser_var owner = o.object->GetOwner();
      EXPECT_EQ(CORBA::is_nil(owner) ? 0 : owner->GetID(), o.owner);
    } catch (const CORBA::SystemException& e) {
      ADD_FAILURE() << e._name();
    }
  }
  EXPECT_EQ(created->GetObjectType(), 3);
}

// Floats and doubles are neither read nor staged as integers; the back-end is run on a
// small IDL as the build runs it on the server's.
TEST(ServantGenerator, KeepsFloatsAsFloats) {
  QTemporaryDir out;
  QProcess omniidl;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("PYTHONDONTWRITEBYTECODE", "1");
  omniidl.setProcessEnvironment(environment);
  omniidl.start(VINTOR_OMNIIDL, {"-p", VINTOR_DEVSERVER_DIR "/gen", "-bdevservants", "-Wbshards=1",
                                 "-I" VINTOR_IDL_DIR, "-C" + out.path(), VINTOR_FLOAT_PROBE_IDL});
  ASSERT_TRUE(omniidl.waitForFinished(120000));
  ASSERT_EQ(omniidl.exitCode(), 0) << omniidl.readAllStandardError().toStdString();
  const std::string source = FileBytes(out.filePath("DevServants_1.cc")).toStdString();

  const struct {
    const char* method;
    std::vector<const char*> reads;  // all in the method's body
    bool integers;                   // whether ReadInt or StageInt may be there
  } cases[] = {
      {"GetWeight", {R"(static_cast<::CORBA::Double>(TServantBase::ReadFloat(_call, "Weight")))"}, false},
      {"GetRatio", {R"(static_cast<::CORBA::Float>(TServantBase::ReadFloat(_call, "Ratio")))"}, false},
      {"GetCount", {R"(ReadInt(_call, "Count"))"}, true},
      {"GetMarks", {R"(ReadFloatSeq(_call, "Marks", )"}, false},
      {"GetPoint",
       {R"(ReadFloat(_call, "Point.X"))", R"(ReadFloat(_call, "Point.Y"))", R"(ReadInt(_call, "Point.Z"))"},
       true},
      {"SetWeight", {R"(StageFloat(_call, "Weight", static_cast<double>(Weight)))"}, false},
      {"SetMarks", {R"(StageFloatSeq(_call, "Marks", Marks))"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    const auto start = source.find(std::string("TIProbeImpl::") + c.method + "(");
    ASSERT_NE(start, std::string::npos);
    const std::string body = source.substr(start, source.find("\n}\n", start) - start);
    for (const char* read : c.reads) EXPECT_NE(body.find(read), std::string::npos) << read << " not in\n" << body;
    if (!c.integers) {
      EXPECT_EQ(body.find("Int("), std::string::npos) << body;
      EXPECT_EQ(body.find("IntSeq("), std::string::npos) << body;
    }
  }
  EXPECT_NE(source.find(R"({"IProbe.GetPoint", "get", "Point.X Point.Y Point.Z", )"), std::string::npos);
}

}  // namespace
