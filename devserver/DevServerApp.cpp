#include "DevServerApp.h"

#include <omniORB4/CORBA.h>
#include <omniORB4/IIOP.h>
#include <omniORB4/omniIOR.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <atomic>
#include <iostream>
#include <thread>
#include <utility>
#include <vector>

#include "ContentLoader.h"
#include "ControlServant.h"
#include "Handlers.h"
#include "ServerState.h"
#include "TftpServer.h"

#ifndef VINTOR_DEVSERVER_CONTENT_DIR
#error "VINTOR_DEVSERVER_CONTENT_DIR names the built-in content folder"
#endif

namespace {

// The TCP port in a reference's IIOP profile: the port the ORB really listens on.
int IiopPort(CORBA::Object_ptr object) {
  omniIOR_var ior = object->_PR_getobj()->_getIOR();
  const IOP::TaggedProfileList& profiles = ior->iopProfiles();
  for (CORBA::ULong i = 0; i < profiles.length(); ++i) {
    if (profiles[i].tag != IOP::TAG_INTERNET_IOP) continue;
    IIOP::ProfileBody body;
    IIOP::unmarshalProfile(profiles[i], body);
    return body.address.port;
  }
  return 0;
}

using TServantVar = PortableServer::Servant_var<PortableServer::ServantBase>;

// What any outside client may cost the ORB, given on its command line so that no
// configuration file or environment variable loosens them.
//
// Each connection has a thread of its own up to a limit, so that a connection that sends
// half a message and stops holds that thread only; past the limit, new connections share
// a small pool. A reader waiting for the rest of a message has no deadline in the ORB, so
// what releases it is the idle scan: a connection that completes nothing for the scan
// period is closed. A request must then arrive whole within the call time-out, and a
// message may not exceed the size limit (the largest honest one is an upload block).
const std::pair<const char*, const char*> kOrbLimits[] = {
    {"threadPerConnectionPolicy", "1"},
    {"threadPerConnectionUpperLimit", "64"},
    {"threadPerConnectionLowerLimit", "48"},
    {"maxServerThreadPoolSize", "16"},
    {"maxServerThreadPerConnection", "4"},
    {"maxInterleavedCallsPerConnection", "4"},
    {"giopMaxMsgSize", "4194304"},         // bytes
    {"serverCallTimeOutPeriod", "10000"},  // ms
    {"inConScanPeriod", "30"},             // s
    {"scanGranularity", "5"},              // s
    {"acceptBiDirectionalGIOP", "0"},
    // What the ORB would log here is mostly malformed input, and clients get their error
    // anyway: a flood of bad frames must not become a flood of log lines. The server's
    // own faults are logged by the server.
    {"traceLevel", "0"},
};

// Connections take descriptors; the soft limit is raised to the hard one so that a flood
// runs into the idle scan before it runs out of them.
void RaiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// Answers every request on a fixed object key of the INS POA (corbaloc::HOST:PORT/KEY) with
// a forward to the object's full reference. A corbaloc reference carries no code-set
// component, so strings sent through it would travel as Latin-1; the forwarded reference
// is the ORB's own and carries UTF-8, and the client keeps using it after the first call.
class TForwardServant final : public PortableServer::DynamicImplementation {
 public:
  TForwardServant(CORBA::Object_ptr target, const char* repoId)
      : target_(CORBA::Object::_duplicate(target)), repoId_(repoId) {}

  void invoke(CORBA::ServerRequest_ptr) override { Forward(); }
  CORBA::Boolean _is_a(const char*) override { Forward(); }
  char* _primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) override {
    return CORBA::string_dup(repoId_.c_str());
  }

 private:
  [[noreturn]] void Forward() { throw omniORB::LOCATION_FORWARD(CORBA::Object::_duplicate(target_)); }

  CORBA::Object_var target_;
  std::string repoId_;
};

// Publishes target under key in the INS POA.
void Publish(PortableServer::POA_ptr ins, const char* key, CORBA::Object_ptr target, const char* repoId) {
  TServantVar forward = new TForwardServant(target, repoId);
  PortableServer::ObjectId_var oid = PortableServer::string_to_ObjectId(key);
  ins->activate_object_with_id(oid.in(), forward);
}

}  // namespace

TDevServerApp::TDevServerApp(TDevServerOptions options) : options_(std::move(options)) {
  if (options_.contentDir.empty()) options_.contentDir = VINTOR_DEVSERVER_CONTENT_DIR;
}

TDevServerApp::~TDevServerApp() {
  state_.reset();
  if (!temporaryFiles_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(temporaryFiles_, ignored);
  }
}

bool TDevServerApp::Prepare(std::string* error) {
  if (options_.filesDir.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vintor-devserver-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      *error = "cannot create a temporary files folder";
      return false;
    }
    temporaryFiles_ = options_.filesDir = pattern;
  }
  std::error_code ec;
  std::filesystem::create_directories(options_.filesDir, ec);
  if (ec) {
    *error = "cannot create the files folder " + options_.filesDir.string() + ": " + ec.message();
    return false;
  }
  // The content's media go into the files folder; files already there (uploads kept from an
  // earlier run) stay as they are.
  const std::filesystem::path media = options_.contentDir / "files";
  if (std::filesystem::is_directory(media)) {
    std::filesystem::copy(media, options_.filesDir,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing, ec);
    if (ec) {
      *error = "cannot copy the content's files into " + options_.filesDir.string() + ": " + ec.message();
      return false;
    }
  }

  state_ = std::make_unique<TServerState>(
      options_.filesDir, std::make_unique<TTftpServer>(options_.filesDir, options_.host, 0), options_.limits);
  RegisterAllHandlers(state_->handlers);

  TContentLoader loader(state_->store, RepoIdOfInterface);
  if (!loader.LoadFolder(options_.contentDir, error)) {
    *error = "content: " + *error;
    return false;
  }

  // The root and its managers are the server's own, not content.
  TObjectStore& store = state_->store;
  const auto schools = store.Find([](const TObjectInfo& info, const TAttributes&) {
    return RepoIdIsA(info.repoId, ISchoolInfo::_PD_repoId);
  });
  TAttributes root = {
      {"UserManager", TObjectId{store.Create(0, IUserManager::_PD_repoId)}},
      {"FileManager", TObjectId{store.Create(0, IFileManager::_PD_repoId)}},
      {"NotifyManager", TObjectId{store.Create(0, INotifyManager::_PD_repoId)}},
      {"UserSearchManager", TObjectId{store.Create(0, IUserSearchManager::_PD_repoId)}},
      {"SearchManager", TObjectId{store.Create(0, ISearchManager::_PD_repoId)}},
  };
  if (!schools.empty()) root["SchoolInfo"] = TObjectId{schools.front()};
  state_->root = store.Create(0, IVarnel::_PD_repoId, std::move(root));
  if (std::filesystem::is_directory(media)) state_->NoteSuppliedFiles(media);

  for (const std::string& login : options_.sessionLogins) {
    if (state_->FindUserByLogin(login) == 0) {
      *error = "no user has the login " + login;
      return false;
    }
  }
  return true;
}

int TDevServerApp::Run() {
  // Signals are taken by one thread with sigwait; every other thread, the ORB's included,
  // inherits this mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  RaiseDescriptorLimit();
  std::string error;
  if (!Prepare(&error)) {
    std::cerr << "vintor-devserver: " << error << std::endl;
    return 1;
  }
  try {
    return Serve();
  } catch (const CORBA::Exception& e) {
    std::cerr << "vintor-devserver: CORBA " << e._name() << std::endl;
    return 1;
  }
}

int TDevServerApp::Serve() {
  const std::string endpoint =
      "giop:tcp:" + options_.host + ":" + (options_.port ? std::to_string(options_.port) : std::string());
  std::vector<std::string> args = {"vintor-devserver", "-ORBendPoint", endpoint, "-ORBnativeCharCodeSet",
                                   "UTF-8"};
  for (const auto& [name, value] : kOrbLimits) {
    args.push_back(std::string("-ORB") + name);
    args.push_back(value);
  }
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  int argc = static_cast<int>(argv.size());
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv.data());

  CORBA::Object_var object = orb->resolve_initial_references("RootPOA");
  PortableServer::POA_var rootPoa = PortableServer::POA::_narrow(object);
  object = orb->resolve_initial_references("omniINSPOA");
  PortableServer::POA_var insPoa = PortableServer::POA::_narrow(object);
  state_->refs = std::make_unique<TReferences>(orb, rootPoa, *state_);

  CORBA::Object_var root = state_->refs->Make(state_->root, IVarnel::_PD_repoId);

  // The control object has a POA of its own: one servant, one fixed id.
  CORBA::PolicyList policies;
  policies.length(1);
  policies[0] = rootPoa->create_id_assignment_policy(PortableServer::USER_ID);
  PortableServer::POAManager_var manager = rootPoa->the_POAManager();
  PortableServer::POA_var controlPoa = rootPoa->create_POA("VarnelControl", manager, policies);
  policies[0]->destroy();
  // Servants are counted: the POA takes its own count, ours goes with the _var.
  TServantVar controlServant = new TControlServant(*state_);
  PortableServer::ObjectId_var controlId = PortableServer::string_to_ObjectId("VarnelControl");
  controlPoa->activate_object_with_id(controlId.in(), controlServant);
  CORBA::Object_var control = controlPoa->id_to_reference(controlId.in());

  Publish(insPoa, "Varnel", root, IVarnel::_PD_repoId);
  Publish(insPoa, "VarnelControl", control, IVarnelControl::_PD_repoId);

  manager->activate();
  manager = insPoa->the_POAManager();
  manager->activate();

  for (const std::string& login : options_.sessionLogins)
    std::cout << "session " << state_->OpenSession(state_->FindUserByLogin(login)) << std::endl;

  state_->StartHousekeeping();
  std::string error;
  if (!state_->StartFileTransfer(&error)) {
    std::cerr << "vintor-devserver: file transfer: " << error << std::endl;
    orb->destroy();
    return 1;
  }

  std::atomic<bool> signalled = false;
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  std::thread waiter([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    signalled = true;
    orb->shutdown(false);
  });

  std::cout << "ready " << IiopPort(root) << " " << state_->FileTransferPort() << std::endl;
  orb->run();

  if (!signalled) pthread_kill(waiter.native_handle(), SIGTERM);
  waiter.join();
  state_->StopFileTransfer();
  root = CORBA::Object::_nil();
  control = CORBA::Object::_nil();
  orb->destroy();
  return 0;
}
