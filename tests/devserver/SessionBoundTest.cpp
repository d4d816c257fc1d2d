// Two workstations on one development server at once, teacher1's and student1's, and a client that
// never attached: each reference acts for the session it came from, so the server refuses another
// user's data to the wrong caller and changes nothing then, and lets the right one through.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <omniORB4/CORBA.h>
#include <omniORB4/IIOP.h>
#include <omniORB4/omniIOR.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <string>

#include "DevServerFixture.h"
#include "TftpClient.h"

namespace {

const char* const kDecimals = "{5E23C0A0-1D2B-4C3D-8E4F-000000000001}";     // teacher1's lesson
const char* const kEmptyLesson = "{5E23C0A0-1D2B-4C3D-8E4F-000000000003}";  // teacher1's too
const char* const kLongBook = "{E7C0500F-0000-4000-8000-00000000500F}";     // teacher1 has records in it
const char* const kSuppliedMedia = "Media\\E7\\{E7A10001-0000-4000-8000-000000000001}.bmp";
const char* const kSuppliedMediaFile = "/Media/E7/{E7A10001-0000-4000-8000-000000000001}.bmp";

TByteSeq Bytes(const QByteArray& text) {
  TByteSeq data;
  data.length(static_cast<CORBA::ULong>(text.size()));
  for (CORBA::ULong i = 0; i < data.length(); ++i) data[i] = static_cast<CORBA::Octet>(text[qsizetype(i)]);
  return data;
}

// teacher1 (root_, the fixture's first session) and student1 attached at once, and the plain root
// of a client that never attached.
class SessionBoundTest : public TDevServerFixture {
 protected:
  DevServer::Options ServerOptions() const override {
    DevServer::Options options;
    options.sessionLogins = {"teacher1", "student1"};
    return options;
  }
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TDevServerFixture::SetUp());
    teacherSession_ = FindSession(users_, server_->sessions().at(0));
    studentRoot_ = ConnectSessionRoot(*server_, server_->sessions().at(1));
    plainRoot_ = ConnectPlainRoot(*server_);
    ASSERT_FALSE(CORBA::is_nil(studentRoot_));
    ASSERT_FALSE(CORBA::is_nil(plainRoot_));
    teacherId_ = user_->GetID();
  }

  template <class T>
  static typename T::_var_type Get(IVarnel_ptr root, const char* guid) {
    return T::_narrow(IBaseObject_var(root->GetObjectByGUID(guid)));
  }
  template <class T>
  static typename T::_var_type GetByID(IVarnel_ptr root, CORBA::Long id) {
    return T::_narrow(IBaseObject_var(root->GetObjectByID(id)));
  }
  // teacher1 as a caller through root names him.
  IUser_var Teacher(IVarnel_ptr root) const { return GetByID<IUser>(root, teacherId_); }
  QByteArray FileBytes(const QString& relative) const {
    QFile file(server_->filesDir() + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Writes text to a server file through root's file manager.
  static void Upload(IVarnel_ptr root, const char* path, const QByteArray& text) {
    IFileManager_var files = root->GetFileManager();
    const CORBA::Long handle = files->OpenFile(path, true, 0);
    files->WriteFile(handle, Bytes(text), text.size());
    files->CloseFile(handle);
  }
  TTftpClient Tftp() const { return TTftpClient("127.0.0.1", static_cast<std::uint16_t>(server_->tftpPort())); }

  IActiveUser_var teacherSession_;
  IVarnel_var studentRoot_;
  IVarnel_var plainRoot_;
  CORBA::Long teacherId_ = 0;
};

// Each change of teacher1's data, made through a root: refused to student1 and to the client without
// a session with nothing changed, then allowed to teacher1.
TEST_F(SessionBoundTest, TheTeachersDataIsChangedOnlyByTheTeacher) {
  IReaderBook_var book = Get<IReaderBook>(root_, kLongBook);
  TReaderBookMarkList_var marks = book->GetBookMarks(user_);
  ASSERT_GE(marks->length(), 2u);
  const CORBA::Long markToStore = marks[0]->GetID();
  const CORBA::Long markToDelete = marks[1]->GetID();
  const CORBA::Long markNumber = marks[0]->GetNumber();
  ILesson_var lesson = Get<ILesson>(root_, kDecimals);
  const std::string lessonName = CORBA::String_var(lesson->GetName()).in();
  ILessonItemList_var items = lesson->GetLessonItems();
  ASSERT_GT(items->GetCount(), 0);
  const CORBA::Long itemId = ILessonItem_var(items->GetLessonItem(0))->GetID();
  const CORBA::Long itemOrder = ILessonItem_var(items->GetLessonItem(0))->GetOrder();
  IOptionsObject_var options = user_->GetOptions();
  options->WriteInteger("Vintor", "Size", 1);
  const std::string dataFile = std::string(CORBA::String_var(user_->GetGUID()).in()) + "\\notes_TMFile.xml";
  const QString dataPath = "/" + QString::fromStdString(dataFile).replace('\\', '/');

  const struct {
    const char* what;
    std::function<void(IVarnel_ptr)> change;
    std::function<void()> expectUnchanged;
  } cases[] = {
      {"read his bookmarks",
       [&](IVarnel_ptr r) { TReaderBookMarkList_var(Get<IReaderBook>(r, kLongBook)->GetBookMarks(Teacher(r))); },
       [] {}},
      {"read his notes",
       [&](IVarnel_ptr r) { TReaderBookNoteList_var(Get<IReaderBook>(r, kLongBook)->GetNotes(Teacher(r))); },
       [] {}},
      {"store his bookmark",
       [&](IVarnel_ptr r) {
         IReaderBookMark_var mark = GetByID<IReaderBookMark>(r, markToStore);
         mark->SetNumber(markNumber + 100);
         mark->Update(Teacher(r));
       },
       [&] { EXPECT_EQ(GetByID<IReaderBookMark>(root_, markToStore)->GetNumber(), markNumber); }},
      {"delete his bookmark", [&](IVarnel_ptr r) { GetByID<IReaderBookMark>(r, markToDelete)->Delete(); },
       [&] { EXPECT_FALSE(CORBA::is_nil(GetByID<IReaderBookMark>(root_, markToDelete))); }},
      {"rename his lesson",
       [&](IVarnel_ptr r) {
         ILesson_var theirs = Get<ILesson>(r, kDecimals);
         theirs->SetName("Чужое имя");
         theirs->Update(Teacher(r));
       },
       [&] { EXPECT_EQ(CORBA::String_var(Get<ILesson>(root_, kDecimals)->GetName()).in(), lessonName); }},
      {"change an item of his lesson",
       [&](IVarnel_ptr r) {
         ILessonItem_var item = GetByID<ILessonItem>(r, itemId);
         item->SetOrder(itemOrder + 50);
         item->Update(Teacher(r));
       },
       [&] { EXPECT_EQ(GetByID<ILessonItem>(root_, itemId)->GetOrder(), itemOrder); }},
      {"delete his lesson", [&](IVarnel_ptr r) { Get<ILesson>(r, kEmptyLesson)->Delete(); },
       [&] { EXPECT_FALSE(CORBA::is_nil(Get<ILesson>(root_, kEmptyLesson))); }},
      {"write his options",
       [&](IVarnel_ptr r) { IOptionsObject_var(Teacher(r)->GetOptions())->WriteInteger("Vintor", "Size", 2); },
       [&] { EXPECT_EQ(options->ReadInteger("Vintor", "Size", 0), 1); }},
      {"write into his data folder", [&](IVarnel_ptr r) { Upload(r, dataFile.c_str(), "чужое"); },
       [&] { EXPECT_FALSE(QFile::exists(server_->filesDir() + dataPath)); }},
      {"find his organiser records",
       [&](IVarnel_ptr r) { IOrganiserObject_var(r->GetOrganiserObject(teacherId_, teacherId_)); }, [] {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(c.change(studentRoot_), CORBA::NO_PERMISSION) << "student1";
    EXPECT_THROW(c.change(plainRoot_), CORBA::NO_PERMISSION) << "without a session";
    c.expectUnchanged();
    EXPECT_NO_THROW(c.change(root_)) << "teacher1";
  }
  EXPECT_EQ(GetByID<IReaderBookMark>(root_, markToStore)->GetNumber(), markNumber + 100);
  EXPECT_TRUE(CORBA::is_nil(GetByID<IReaderBookMark>(root_, markToDelete)));
  EXPECT_STREQ(CORBA::String_var(lesson->GetName()), "Чужое имя");
  EXPECT_TRUE(CORBA::is_nil(Get<ILesson>(root_, kEmptyLesson)));
  EXPECT_EQ(options->ReadInteger("Vintor", "Size", 0), 2);
  EXPECT_EQ(FileBytes(dataPath), QByteArray("чужое"));
}

// Without a session a client reads what is public and changes nothing.
TEST_F(SessionBoundTest, AClientWithoutASessionReadsPublicContentOnly) {
  EXPECT_FALSE(CORBA::is_nil(ISchoolInfo_var(plainRoot_->GetSchoolInfo())));
  EXPECT_GT(TVersionRecordBytes_var(plainRoot_->GetVersionInfo())->length(), 0u);
  IUserManager_var users = plainRoot_->GetUserManager();
  EXPECT_EQ(TActiveUserSeq_var(users->GetActiveUsers())->length(), 2u);
  ILesson_var lesson = Get<ILesson>(plainRoot_, kDecimals);
  ASSERT_FALSE(CORBA::is_nil(lesson));
  EXPECT_GT(ILessonItemList_var(lesson->GetLessonItems())->GetCount(), 0);

  const struct {
    const char* what;
    std::function<void()> change;
  } refused[] = {
      {"create an object", [&] { IBaseObject_var(plainRoot_->CreateObject(3)); }},
      {"create a test", [&] { ILessonTest_var(plainRoot_->CreateLessonTest(1)); }},
      {"stage a change", [&] { lesson->SetName("Без сеанса"); }},
      {"open an upload", [&] { IFileManager_var(plainRoot_->GetFileManager())->OpenFile("new.txt", true, 0); }},
      {"move the file transfer", [&] { plainRoot_->RestartFileTransfer(server_->tftpPort() + 1); }},
      {"send a message as teacher1",
       [&] { users->SendMessage(teacherSession_, IActiveUser_var(FindSession(users, server_->sessions().at(1))), 10); }},
      {"subscribe for teacher1",
       [&] { INotifyManager_var(plainRoot_->GetNotifyManager())->Subscribe(teacherSession_); }},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(c.change(), CORBA::NO_PERMISSION);
  }
  EXPECT_STRNE(CORBA::String_var(lesson->GetName()), "Без сеанса");
  EXPECT_FALSE(QFile::exists(server_->filesDir() + "/new.txt"));
  EXPECT_EQ(plainRoot_->GetFileTransferPort(), server_->tftpPort());
}

// An upload belongs to the session that opened it; nobody overwrites what the content shipped.
TEST_F(SessionBoundTest, UploadsAreTheirSessionsOwnAndSuppliedMediaStayAsShipped) {
  const QByteArray shipped = FileBytes(kSuppliedMediaFile);
  ASSERT_FALSE(shipped.isEmpty());
  for (IVarnel_ptr root : {root_.in(), studentRoot_.in()}) {
    IFileManager_var files = root->GetFileManager();
    EXPECT_THROW(files->OpenFile(kSuppliedMedia, true, 0), CORBA::NO_PERMISSION);
    EXPECT_THROW(files->OpenFile(kSuppliedMedia, false, 0), CORBA::NO_PERMISSION);
  }
  EXPECT_EQ(FileBytes(kSuppliedMediaFile), shipped);

  IFileManager_var teacherFiles = root_->GetFileManager();
  IFileManager_var studentFiles = studentRoot_->GetFileManager();
  IFileManager_var plainFiles = plainRoot_->GetFileManager();
  const CORBA::Long handle = teacherFiles->OpenFile("docs\\plan.txt", true, 0);
  for (IFileManager_ptr thief : {studentFiles.in(), plainFiles.in()}) {
    EXPECT_THROW(thief->WriteFile(handle, Bytes("stolen"), 6), CORBA::BAD_PARAM);
    EXPECT_THROW(thief->CloseFile(handle), CORBA::BAD_PARAM);
  }
  teacherFiles->WriteFile(handle, Bytes("plan"), 4);
  teacherFiles->CloseFile(handle);
  EXPECT_EQ(FileBytes("/docs/plan.txt"), QByteArray("plan"));
}

// A TFTP write is taken only for a name an open upload announced.
TEST_F(SessionBoundTest, TftpWritesOnlyWhatAnOpenUploadAnnounced) {
  QTemporaryDir local;
  ASSERT_TRUE(local.isValid());
  const std::string source = (local.path() + "/source.txt").toStdString();
  {
    QFile file(QString::fromStdString(source));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("over tftp");
  }
  const QByteArray shipped = FileBytes(kSuppliedMediaFile);
  for (const char* name : {kSuppliedMedia, "planted.txt", "docs\\announced.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(Tftp().Put(source, name), ETftpError);
  }
  EXPECT_EQ(FileBytes(kSuppliedMediaFile), shipped);
  EXPECT_FALSE(QFile::exists(server_->filesDir() + "/planted.txt"));
  EXPECT_FALSE(QFile::exists(server_->filesDir() + "/docs/announced.txt"));

  IFileManager_var files = root_->GetFileManager();
  const CORBA::Long handle = files->OpenFile("docs\\announced.txt", true, 0);
  EXPECT_NO_THROW(Tftp().Put(source, "docs\\announced.txt"));
  EXPECT_EQ(FileBytes("/docs/announced.txt"), QByteArray("over tftp"));
  EXPECT_THROW(Tftp().Put(source, "planted.txt"), ETftpError);
  files->CloseFile(handle);
  EXPECT_THROW(Tftp().Put(source, "docs\\announced.txt"), ETftpError);
}

// An attached session may move the file transfer; every session is then told the port it listens on.
TEST_F(SessionBoundTest, FileTransferMovesOnlyForASessionAndEverySessionLearnsThePort) {
  const CORBA::Long old = server_->tftpPort();
  EXPECT_THROW(plainRoot_->RestartFileTransfer(old + 1), CORBA::NO_PERMISSION);
  EXPECT_EQ(root_->GetFileTransferPort(), old);

  // A port that is surely free: one the system hands out and lets go again.
  const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
  close(probe);
  const CORBA::Long port = ntohs(address.sin_port);

  studentRoot_->RestartFileTransfer(port);
  EXPECT_EQ(users_->GetSessionFileTransferPort(teacherSession_), port);
  EXPECT_EQ(root_->GetFileTransferPort(), port);
  EXPECT_EQ(plainRoot_->GetFileTransferPort(), port);
  QTemporaryDir local;
  const std::string target = (local.path() + "/got.bmp").toStdString();
  EXPECT_NO_THROW(TTftpClient("127.0.0.1", static_cast<std::uint16_t>(port)).Get(kSuppliedMedia, target));
}

// Notifications: a session subscribes for itself and reads only its own handles.
TEST_F(SessionBoundTest, ASessionReadsOnlyItsOwnNotifications) {
  INotifyManager_var teacherNotify = root_->GetNotifyManager();
  INotifyManager_var studentNotify = studentRoot_->GetNotifyManager();
  const CORBA::Long handle = teacherNotify->Subscribe(teacherSession_);
  EXPECT_THROW(studentNotify->Subscribe(teacherSession_), CORBA::NO_PERMISSION);
  EXPECT_THROW(TNotifyObjectRecordSeq_var(studentNotify->GetNotifications(handle)), CORBA::BAD_PARAM);
  EXPECT_THROW(studentNotify->Unsubscribe(handle), CORBA::BAD_PARAM);
  EXPECT_NO_THROW(TNotifyObjectRecordSeq_var(teacherNotify->GetNotifications(handle)));
  teacherNotify->Unsubscribe(handle);
}

// Raw TCP to the IIOP port.
class RawConnection {
 public:
  explicit RawConnection(int port) : fd_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    timeval timeout{30, 0};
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
  void Send(const std::string& bytes) { (void)send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // The whole first message that comes back; empty for none.
  std::string Receive() {
    std::string header = Read(12);
    if (header.size() < 12) return {};
    std::uint32_t size = 0;
    for (int i = 3; i >= 0; --i) size = (size << 8) | static_cast<unsigned char>(header[8 + i]);
    return header + Read(size);
  }

 private:
  std::string Read(std::size_t count) {
    std::string bytes(count, '\0');
    std::size_t got = 0;
    while (got < count) {
      const ssize_t n = recv(fd_, bytes.data() + got, count - got, 0);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
  }

  int fd_;
  bool connected_ = false;
};

std::string LittleEndian(std::uint32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

// A GIOP 1.2 little-endian Request without arguments for an object key.
std::string Request(const std::string& key, const std::string& operation) {
  std::string body = LittleEndian(7);       // request id
  body += std::string("\x03\0\0\0", 4);     // response expected, reserved
  body += std::string("\0\0\0\0", 4);       // KeyAddr and padding
  body += LittleEndian(static_cast<std::uint32_t>(key.size())) + key;
  while (body.size() % 4) body += '\0';
  body += LittleEndian(static_cast<std::uint32_t>(operation.size() + 1)) + operation + '\0';
  while (body.size() % 4) body += '\0';
  body += LittleEndian(0);  // no service contexts
  std::string frame = {'G', 'I', 'O', 'P', 1, 2, 1, 0};
  return frame + LittleEndian(static_cast<std::uint32_t>(body.size())) + body;
}

// The object key of a reference's IIOP profile.
std::string ObjectKey(CORBA::Object_ptr object) {
  omniIOR_var ior = object->_PR_getobj()->_getIOR();
  const IOP::TaggedProfileList& profiles = ior->iopProfiles();
  for (CORBA::ULong i = 0; i < profiles.length(); ++i) {
    if (profiles[i].tag != IOP::TAG_INTERNET_IOP) continue;
    IIOP::ProfileBody body;
    IIOP::unmarshalProfile(profiles[i], body);
    return std::string(reinterpret_cast<const char*>(body.object_key.get_buffer()), body.object_key.length());
  }
  return {};
}

// A key that names an interface's adapter but no object of it (cut short, malformed, unknown) is
// an object that does not exist, whatever the operation.
TEST_F(SessionBoundTest, KeysWithoutAValidObjectIdNameNoObject) {
  // The session root's key: the adapter's part, then "S<session>:<root's id>".
  const std::string key = ObjectKey(root_);
  const auto at = key.rfind("S" + std::to_string(sessionNumber_) + ":");
  ASSERT_NE(at, std::string::npos);
  const std::string adapter = key.substr(0, at);

  const struct {
    const char* what;
    std::string key;
  } cases[] = {
      {"cut short", adapter},
      {"session without object", adapter + "S" + std::to_string(sessionNumber_) + ":"},
      {"not a number", adapter + "root"},
      {"negative", adapter + "-1"},
      {"zero", adapter + "0"},
      {"unknown object", adapter + "987654"},
      {"trailing garbage", key + "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* operation : {"GetFileTransferPort", "GetName", "NoSuchOperation"}) {
      SCOPED_TRACE(operation);
      RawConnection connection(server_->port());
      ASSERT_TRUE(connection.Connected());
      connection.Send(Request(c.key, operation));
      const std::string reply = connection.Receive();
      ASSERT_GE(reply.size(), 20u);
      EXPECT_EQ(reply[7], 1);  // Reply
      EXPECT_EQ(reply[16], 2) << "a system exception";
      EXPECT_NE(reply.find("OBJECT_NOT_EXIST"), std::string::npos) << reply.substr(20);
    }
  }
  // The whole key still works.
  RawConnection connection(server_->port());
  connection.Send(Request(key, "GetFileTransferPort"));
  const std::string reply = connection.Receive();
  ASSERT_GE(reply.size(), 20u);
  EXPECT_EQ(reply[16], 0) << "no exception";
}

}  // namespace
