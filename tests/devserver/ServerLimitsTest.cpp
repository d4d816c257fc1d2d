// The development server as a hostile client meets it, over the wire: who may delete and
// change what, uploads left open, queues nobody reads, list objects, and bad GIOP from raw
// sockets.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DevServerFixture.h"

namespace {

// Polls until ready() holds or a generous deadline passes.
bool WaitFor(const std::function<bool()>& ready, int milliseconds = 60000) {
  QDeadlineTimer deadline(milliseconds);
  while (!ready()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(50);
  }
  return true;
}

// Temporary files of open uploads anywhere under folder.
QStringList UploadFiles(const QString& folder) {
  QStringList found;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    if (path.contains(".upload-")) found << path;
  }
  return found;
}

TByteSeq Bytes(const char* text) {
  TByteSeq data;
  data.length(static_cast<CORBA::ULong>(std::strlen(text)));
  for (CORBA::ULong i = 0; i < data.length(); ++i) data[i] = static_cast<CORBA::Octet>(text[i]);
  return data;
}

// Each test starts its own server, with the limits it looks at.
class ServerLimitsTest : public TDevServerFixture {
 protected:
  void SetUp() override {}  // Start() in each test

  void Start(QStringList extraArgs = {}) {
    DevServer::Options options = ServerOptions();
    options.extraArgs = std::move(extraArgs);
    ASSERT_NO_FATAL_FAILURE(StartServer(options));
    files_ = root_->GetFileManager();
    notify_ = root_->GetNotifyManager();
  }

  IActiveUser_var Session(CORBA::Long number) { return FindSession(users_, number); }
  IActiveUser_var TeacherSession() { return Session(server_->sessions().at(0)); }
  IUser_var Teacher() { return IActiveUser_var(TeacherSession())->GetUser(); }

  // A user whose only session has ended.
  IUser_var UserWithoutSession(const char* login) {
    const CORBA::Long session = control_->OpenSession(login);
    IUser_var user = IActiveUser_var(Session(session))->GetUser();
    control_->DropSession(session);
    return user;
  }

  IFileManager_var files_;
  INotifyManager_var notify_;
};

TEST_F(ServerLimitsTest, DeleteIsRefusedForEverythingButUserMadeObjectsOfActiveUsers) {
  Start();
  IUser_var teacher = Teacher();
  IBaseObjectList_var classes = IUserTeacher_var(IUserTeacher::_narrow(teacher))->GetClasses();
  ASSERT_GT(classes->GetCount(), 0);
  IBaseObject_var created = root_->CreateObject(3);  // user-made, stored, but nobody's
  created->Update(teacher);
  // User-made and owned by a user whose session then ends.
  const CORBA::Long studentSession = control_->OpenSession("student1");
  IActiveUser_var studentActive = Session(studentSession);
  IUser_var student = studentActive->GetUser();
  IVarnel_var studentRoot = studentActive->GetSessionRoot();
  IBaseObject_var orphaned = IBaseObject_var(studentRoot->GetObjectByID(created->GetID()))->Copy(student);
  control_->DropSession(studentSession);

  const struct {
    const char* what;
    IBaseObject_var object;
  } refused[] = {
      {"user manager", IBaseObject::_duplicate(users_)},
      {"file manager", IBaseObject::_duplicate(files_)},
      {"notify manager", IBaseObject::_duplicate(notify_)},
      {"school", root_->GetSchoolInfo()},
      {"role", teacher->GetRole()},
      {"user", IBaseObject::_duplicate(teacher)},
      {"content class", classes->GetItem(0)},
      {"session", IBaseObject::_duplicate(TeacherSession())},
      {"list", IBaseObject::_duplicate(classes)},
      {"options", teacher->GetOptions()},
      {"created without owner", IBaseObject::_duplicate(created)},
      {"owner without session", IBaseObject::_duplicate(orphaned)},
  };
  for (const auto& target : refused) {
    SCOPED_TRACE(target.what);
    ASSERT_FALSE(CORBA::is_nil(target.object));
    EXPECT_THROW(target.object->Delete(), CORBA::NO_PERMISSION);
  }
  // The root is no IBaseObject; a client that calls Delete on it anyway gets an error.
  IBaseObject_var rootAsObject = IBaseObject::_unchecked_narrow(root_);
  EXPECT_THROW(rootAsObject->Delete(), CORBA::SystemException);

  // Everything still works.
  for (const auto& target : refused) EXPECT_NO_THROW(target.object->GetID()) << target.what;
  EXPECT_EQ(users_->GetActiveUserCount(), 1);
  EXPECT_STREQ(CORBA::String_var(teacher->GetLogin()), "teacher1");
  EXPECT_STREQ(CORBA::String_var(ISchoolInfo_var(root_->GetSchoolInfo())->GetNumber()), "17");
  notify_->Unsubscribe(notify_->Subscribe(IActiveUser_var(TeacherSession())));
  files_->CloseFile(files_->OpenFile("still-works.txt", true, 0));
  EXPECT_TRUE(QFile::exists(server_->filesDir() + "/still-works.txt"));

  // A user-made object whose owner holds a session is what a client may delete, and one it
  // made and never stored.
  IBaseObject_var mine = created->Copy(teacher);
  mine->Delete();
  EXPECT_THROW(mine->GetID(), CORBA::OBJECT_NOT_EXIST);
  IBaseObject_var dropped = root_->CreateObject(58);
  EXPECT_NO_THROW(dropped->Delete());
  EXPECT_THROW(dropped->GetObjectKey(), CORBA::OBJECT_NOT_EXIST);
}

TEST_F(ServerLimitsTest, ChangesNeedAUserWithAnActiveSession) {
  Start();
  IUser_var teacher = Teacher();
  IUser_var noSession = UserWithoutSession("student2");
  IBaseObject_var object = root_->CreateObject(3);
  IOptionsObject_var ownOptions = teacher->GetOptions();

  const struct {
    const char* what;
    std::function<void()> change;
  } refused[] = {
      {"update for a user without a session", [&] { object->Update(noSession); }},
      {"update for nobody", [&] { object->Update(IUser::_nil()); }},
      {"copy for a user without a session", [&] { IBaseObject_var(object->Copy(noSession)); }},
      {"copy for nobody", [&] { IBaseObject_var(object->Copy(IBaseObject::_nil())); }},
      {"copy for a non-user", [&] { IBaseObject_var(object->Copy(object)); }},
      {"options of another user", [&] { IOptionsObject_var(noSession->GetOptions()); }},
  };
  for (const auto& call : refused) {
    SCOPED_TRACE(call.what);
    EXPECT_THROW(call.change(), CORBA::NO_PERMISSION);
  }

  // The same calls for a user with a session go through.
  object->Update(teacher);
  EXPECT_FALSE(CORBA::is_nil(IBaseObject_var(object->Copy(teacher))));
  ownOptions->WriteInteger("Vintor", "Size", 1);
  EXPECT_EQ(ownOptions->ReadInteger("Vintor", "Size", -1), 1);

  // A message cannot claim to come from a session that is not open.
  const CORBA::Long ended = control_->OpenSession("student3");
  IActiveUser_var endedSession = Session(ended);
  control_->DropSession(ended);
  EXPECT_THROW(users_->SendMessage(endedSession, TeacherSession(), 1), CORBA::BAD_PARAM);
}

TEST_F(ServerLimitsTest, UnclosedUploadsAreDroppedAfterTheIdleTimeOut) {
  Start({"--upload-timeout", "3"});
  const CORBA::Long written = files_->OpenFile("docs\\written.txt", true, 0);
  files_->WriteFile(written, Bytes("half"), 4);
  const CORBA::Long empty = files_->OpenFile("empty.txt", true, 0);
  EXPECT_EQ(UploadFiles(server_->filesDir()).size(), 2);

  EXPECT_TRUE(WaitFor([&] { return UploadFiles(server_->filesDir()).isEmpty(); }))
      << UploadFiles(server_->filesDir()).join(' ').toStdString();
  EXPECT_THROW(files_->WriteFile(written, Bytes("more"), 4), CORBA::BAD_PARAM);
  EXPECT_THROW(files_->CloseFile(empty), CORBA::BAD_PARAM);
  EXPECT_FALSE(QFile::exists(server_->filesDir() + "/docs/written.txt"));
  EXPECT_FALSE(QFile::exists(server_->filesDir() + "/empty.txt"));
}

TEST_F(ServerLimitsTest, OpenUploadsAreCappedAndLinksOutOfTheFilesFolderRefused) {
  Start({"--upload-limit", "3"});
  std::vector<CORBA::Long> handles;
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) handles.push_back(files_->OpenFile(name, true, 0));
  EXPECT_THROW(files_->OpenFile("d.txt", true, 0), CORBA::NO_RESOURCES);
  EXPECT_EQ(UploadFiles(server_->filesDir()).size(), 3);
  files_->CloseFile(handles.back());
  handles.back() = files_->OpenFile("d.txt", true, 0);
  for (const CORBA::Long handle : handles) files_->CloseFile(handle);

  // A folder inside that leads outside: nothing may be written through it.
  QTemporaryDir outside;
  ASSERT_TRUE(QFile::link(outside.path(), server_->filesDir() + "/out"));
  for (const char* path : {"out\\evil.txt", "out/sub/evil.txt"})
    EXPECT_THROW(files_->OpenFile(path, true, 0), CORBA::BAD_PARAM) << path;
  EXPECT_TRUE(QDir(outside.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(ServerLimitsTest, QueuesKeepTheNewestAndCountWhatTheyDrop) {
  Start({"--queue-limit", "5", "--subscription-limit", "2"});
  IBaseObject_var object = root_->CreateObject(3);  // before anyone follows its type
  const CORBA::Long number = control_->OpenSession("teacher2");
  IActiveUser_var session = Session(number);
  // Its own session's notify manager: a session subscribes for itself.
  notify_ = IVarnel_var(session->GetSessionRoot())->GetNotifyManager();
  const CORBA::Long handle = notify_->Subscribe(session);
  const CORBA::Long second = notify_->Subscribe(session);
  EXPECT_THROW(notify_->Subscribe(session), CORBA::NO_RESOURCES);
  TLongSeq types;
  types.length(1);
  types[0] = 3;
  notify_->SetObjectTypes(handle, types, true);
  for (CORBA::Long i = 0; i < 8; ++i) {
    TLongSeq attrs;
    attrs.length(1);
    attrs[0] = i;
    control_->QueueChange(1, control_->GetStoreID(object), attrs);
    TActiveUserMessage message{};
    message.Session = IActiveUser::_duplicate(session);
    message.Code = i;
    control_->QueueMessage(number, message);
  }
  TNotifyObjectRecordSeq_var records = notify_->GetNotifications(handle);
  ASSERT_EQ(records->length(), 5u);
  for (CORBA::ULong i = 0; i < 5; ++i) EXPECT_EQ(records[i].ChangedAttrs[0], CORBA::Long(i + 3));
  EXPECT_EQ(control_->GetDroppedChanges(handle), 3);
  TActiveUserMessageSeq_var messages = session->GetMessages();
  ASSERT_EQ(messages->length(), 5u);
  for (CORBA::ULong i = 0; i < 5; ++i) EXPECT_EQ(messages[i].Code, CORBA::Long(i + 3));
  EXPECT_EQ(control_->GetDroppedMessages(number), 3);

  // An ended session takes its subscriptions and its queue along.
  control_->DropSession(number);
  for (const CORBA::Long h : {handle, second}) {
    EXPECT_THROW(notify_->GetNotifications(h), CORBA::BAD_PARAM);
    EXPECT_THROW(control_->GetDroppedChanges(h), CORBA::BAD_PARAM);
  }
  EXPECT_THROW(control_->GetDroppedMessages(number), CORBA::BAD_PARAM);
}

TEST_F(ServerLimitsTest, ListObjectsAreBoundedOldestFirst) {
  Start({"--list-limit", "4"});
  IUserTeacher_var teacher = IUserTeacher::_narrow(Teacher());
  std::vector<IBaseObjectList_var> lists;
  for (int i = 0; i < 6; ++i) lists.push_back(teacher->GetClasses());
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    if (i < 2)
      EXPECT_THROW(lists[i]->GetCount(), CORBA::OBJECT_NOT_EXIST);
    else
      EXPECT_EQ(lists[i]->GetCount(), 3);
  }
}

// Raw TCP to the IIOP port, as a scanner or a broken client would send it.
class RawConnection {
 public:
  explicit RawConnection(int port) : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A full accept queue must not stall the flood for long, nor a server that never answers.
    timeval timeout{5, 0};
    setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    timeout.tv_sec = 60;
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawConnection() { close(fd_); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool Connected() const { return connected_; }
  // The server may already have hung up: that is a fine answer.
  void Send(const std::string& bytes) { (void)send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // The type of the first message that comes back; -1 for none.
  int ReplyType() {
    char header[12];
    std::size_t got = 0;
    while (got < sizeof header) {
      const ssize_t n = recv(fd_, header + got, sizeof header - got, 0);
      if (n <= 0) return -1;
      got += static_cast<std::size_t>(n);
    }
    return header[7];
  }

 private:
  int fd_;
  bool connected_ = false;
};

// A GIOP 1.2 little-endian message of type with a claimed body size, and body.
std::string Giop(char type, std::uint32_t size, std::string body = {}) {
  std::string frame = {'G', 'I', 'O', 'P', 1, 2, 1, type};
  for (int i = 0; i < 4; ++i) frame += static_cast<char>((size >> (8 * i)) & 0xFF);
  return frame + body;
}

std::string LittleEndian(std::uint32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

// A well-formed GIOP 1.2 LocateRequest for an object key.
std::string LocateRequest(const std::string& key) {
  std::string body = LittleEndian(1);  // request id
  body += std::string("\0\0\0\0", 4);  // KeyAddr and padding
  body += LittleEndian(static_cast<std::uint32_t>(key.size())) + key;
  return Giop(3, static_cast<std::uint32_t>(body.size()), body);
}

// Threads and open descriptors of a process.
int ThreadCount(qint64 pid) {
  return static_cast<int>(
      QDir(QString("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}
int DescriptorCount(qint64 pid) {
  return static_cast<int>(
      QDir(QString("/proc/%1/fd").arg(pid)).entryList(QDir::System | QDir::NoDotAndDotDot).size());
}

TEST_F(ServerLimitsTest, MalformedGiopFloodLeavesTheServerAnsweringWithBoundedThreads) {
  Start();
  const int port = server_->port();
  // Thousands of bad frames, each on a connection of its own.
  const std::string bad[] = {
      "GET / HTTP/1.1\r\nHost: varnel\r\n\r\n",                 // not GIOP at all
      Giop(0, 0xFFFFFFF0u),                                     // a request claiming 4 GB
      Giop(0, 64, std::string(64, '\xFF')),                     // a request header of garbage
      Giop(0x55, 0),                                            // no such message type
      std::string("GIOP\x09\x09\x01\x00\x00\x00\x00\x00", 12),  // no such version
      std::string("GIOP\x01\x02\x01\x00", 8),                   // a header cut short
  };
  for (std::size_t i = 0; i < 3000; ++i) RawConnection(port).Send(bad[i % std::size(bad)]);

  // Then hundreds of connections held open, each stopping partway into a message.
  const std::string halves[] = {
      std::string("GIOP\x01\x02", 6),
      Giop(0, 1000, std::string(20, '\x01')),
      std::string(),
  };
  std::vector<std::unique_ptr<RawConnection>> held;
  for (std::size_t i = 0; i < 500; ++i) {
    held.push_back(std::make_unique<RawConnection>(port));
    held.back()->Send(halves[i % std::size(halves)]);
  }
  const auto connected =
      std::count_if(held.begin(), held.end(), [](const auto& c) { return c->Connected(); });
  EXPECT_GT(connected, 400);

  // Past a few dozen connections new ones share a small pool instead of a thread each:
  // 64 + 16 and a few of the server's own, where a thread per connection makes 500.
  ASSERT_TRUE(WaitFor([&] { return DescriptorCount(server_->pid()) >= connected; }));  // all accepted
  EXPECT_LE(ThreadCount(server_->pid()), 120);
  // A client that was connected before keeps its own thread and is served.
  omniORB::setClientCallTimeout(root_, 60000);
  EXPECT_EQ(root_->GetFileTransferPort(), server_->tftpPort());

  // Once they are gone a new connection is answered at once.
  held.clear();
  RawConnection fresh(port);
  fresh.Send(LocateRequest("Varnel"));
  EXPECT_EQ(fresh.ReplyType(), 4);  // LocateReply
  EXPECT_EQ(IUserManager_var(root_->GetUserManager())->GetActiveUserCount(), 1);
  EXPECT_TRUE(server_->running());
}

}  // namespace
