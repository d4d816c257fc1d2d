// The development server process over loopback IIOP, as the client and the tests use it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "DevServerFixture.h"
#include "ZynVersion.h"

namespace {

class DevServerTest : public TDevServerFixture {
 protected:
  // One server for the suite; tests that change sessions open their own.
  static void SetUpTestSuite() {
    DevServer::Options options;
    options.sessionLogins = {"teacher1"};
    suiteServer_ = std::make_unique<DevServer>(options);
    QString error;
    if (!suiteServer_->start(&error)) startError_ = error.toStdString();
  }
  static void TearDownTestSuite() { suiteServer_.reset(); }

  void SetUp() override {
    ASSERT_TRUE(startError_.empty()) << startError_;
    ConnectServer(*suiteServer_);
  }

  IActiveUser_var Session(CORBA::Long number) { return FindSession(users_, number); }

  IActiveUser_var TeacherSession() { return Session(server_->sessions().at(0)); }

  static inline std::unique_ptr<DevServer> suiteServer_;
  static inline std::string startError_;
};

TEST_F(DevServerTest, RootHandsOutTheManagersAndTheSchool) {
  EXPECT_FALSE(CORBA::is_nil(users_));
  EXPECT_FALSE(CORBA::is_nil(IFileManager_var(root_->GetFileManager())));
  EXPECT_FALSE(CORBA::is_nil(INotifyManager_var(root_->GetNotifyManager())));
  ISchoolInfo_var school = root_->GetSchoolInfo();
  ASSERT_FALSE(CORBA::is_nil(school));
  EXPECT_STREQ(CORBA::String_var(school->GetName()), "Средняя общеобразовательная школа");
  EXPECT_STREQ(CORBA::String_var(school->GetNumber()), "17");
  EXPECT_EQ(root_->GetFileTransferPort(), server_->tftpPort());
  root_->RestartFileTransfer(server_->tftpPort());
  EXPECT_EQ(root_->GetFileTransferPort(), server_->tftpPort());
}

TEST_F(DevServerTest, CommandLineSessionIsAnActiveUserWithItsUser) {
  IActiveUser_var session = TeacherSession();
  ASSERT_FALSE(CORBA::is_nil(session));
  EXPECT_EQ(users_->GetSessionFileTransferPort(session), server_->tftpPort());
  IUser_var user = session->GetUser();
  ASSERT_FALSE(CORBA::is_nil(user));
  EXPECT_STREQ(CORBA::String_var(user->GetLogin()), "teacher1");
  EXPECT_EQ(IUserRole_var(user->GetRole())->GetCode(), 2);
  TUserNameDetail_var name = user->GetNameDetail();
  EXPECT_STREQ(name->SurName, "Иванова");
  EXPECT_STREQ(name->FirstName, "Мария");
  EXPECT_STREQ(name->Patronymic, "Петровна");
  EXPECT_EQ(user->GetObjectType(), 2);
  EXPECT_NE(user->GetObjectKey(), user->GetID());
}

TEST_F(DevServerTest, NarrowingFollowsTheUsersInterface) {
  IUser_var teacher = IActiveUser_var(TeacherSession())->GetUser();
  IUserTeacher_var asTeacher = IUserTeacher::_narrow(teacher);
  ASSERT_FALSE(CORBA::is_nil(asTeacher));
  EXPECT_TRUE(asTeacher->IsHeadTeacher());
  IBaseObjectList_var classes = asTeacher->GetClasses();
  ASSERT_EQ(classes->GetCount(), 3);
  IClass_var first = IClass::_narrow(IBaseObject_var(classes->GetItem(0)));
  ASSERT_FALSE(CORBA::is_nil(first));
  EXPECT_STREQ(CORBA::String_var(first->GetName()), "5 «А»");

  IUser_var student = IActiveUser_var(Session(control_->OpenSession("student1")))->GetUser();
  ASSERT_FALSE(CORBA::is_nil(student));
  EXPECT_TRUE(CORBA::is_nil(IUserTeacher_var(IUserTeacher::_narrow(student))));
  EXPECT_FALSE(CORBA::is_nil(IUserStudent_var(IUserStudent::_narrow(student))));
  EXPECT_TRUE(CORBA::is_nil(IClass_var(IClass::_narrow(student))));
}

TEST_F(DevServerTest, TeacherClassGroupsStudentsClassesAndActiveUsers) {
  IUserTeacher_var teacher = IUserTeacher::_narrow(IUser_var(TeacherSession()->GetUser()));
  ASSERT_FALSE(CORBA::is_nil(teacher));
  TClassGroupExSeq_var groups = root_->GetTeacherClassGroups(teacher);
  ASSERT_EQ(groups->length(), 4u);
  const char* const expected[4][3] = {{"5 «А»", "", "Математика"},
                                      {"5 «Б»", "", "Математика"},
                                      {"5 «А»", "", "Русский язык"},
                                      {"6 «А»", "1 группа", "Информатика"}};
  for (CORBA::ULong i = 0; i < 4; ++i) {
    const TClassGroupEx& item = groups[i];
    EXPECT_STREQ(item.ClassName, expected[i][0]) << i;
    EXPECT_STREQ(item.GroupName, expected[i][1]) << i;
    EXPECT_STREQ(item.DisciplineName, expected[i][2]) << i;
    EXPECT_STREQ(CORBA::String_var(item.Class->GetName()), expected[i][0]);
    EXPECT_EQ(CORBA::is_nil(item.Group), i < 3) << i;
    EXPECT_STREQ(CORBA::String_var(item.Discipline->GetName()), expected[i][2]);
  }
  EXPECT_EQ(TClassGroupExSeq_var(root_->GetTeacherClassGroups(IUserTeacher::_nil()))->length(), 0u);

  // A student's class, and whether a user has a session.
  const CORBA::Long number = control_->OpenSession("student3");
  IUser_var student = IActiveUser_var(Session(number))->GetUser();
  IClass_var cls = IUserStudent_var(IUserStudent::_narrow(student))->GetClass();
  ASSERT_FALSE(CORBA::is_nil(cls));
  EXPECT_STREQ(CORBA::String_var(cls->GetName()), "6 «А»");
  EXPECT_TRUE(users_->IsUserActive(student));
  EXPECT_TRUE(users_->IsUserActive(teacher));
  control_->DropSession(number);
  EXPECT_FALSE(users_->IsUserActive(student));
  EXPECT_FALSE(users_->IsUserActive(IUser::_nil()));
}

TEST_F(DevServerTest, AnInformationObjectsKindIsASubtypeWhoseCodeIsThePictogram) {
  for (int code = 1; code <= 15; ++code) {
    char guid[64];
    std::snprintf(guid, sizeof guid, "{E7B104%02X-0000-4000-8000-0000000004%02X}", 0x40 + code, 0x40 + code);
    IInfoObject_var info = IInfoObject::_narrow(IBaseObject_var(root_->GetObjectByGUID(guid)));
    ASSERT_FALSE(CORBA::is_nil(info)) << guid;
    IInfoObject_SubType_var subType = info->GetSubType();
    IInfoObject_SubType_var kind = subType->GetKind();
    ASSERT_FALSE(CORBA::is_nil(kind)) << guid;
    EXPECT_EQ(kind->GetCode(), code);
    EXPECT_EQ(subType->GetCode(), 100 + code);
    EXPECT_TRUE(CORBA::is_nil(IInfoObject_SubType_var(kind->GetKind())));
  }
}

TEST_F(DevServerTest, UpdateNeedsAnActiveSessionAndNotifiesFollowersOfTheType) {
  IActiveUser_var session = TeacherSession();
  IUser_var teacher = session->GetUser();
  // A user whose session has ended.
  const CORBA::Long ended = control_->OpenSession("student2");
  IUser_var noSession = IActiveUser_var(Session(ended))->GetUser();
  control_->DropSession(ended);

  INotifyManager_var notify = root_->GetNotifyManager();
  const CORBA::Long handle = notify->Subscribe(session);
  TLongSeq types;
  types.length(1);
  types[0] = 3;
  notify->SetObjectTypes(handle, types, true);

  IClass_var cls = IClass::_narrow(IBaseObject_var(root_->CreateObject(3)));
  ASSERT_FALSE(CORBA::is_nil(cls));
  // Not stored yet: the server's id of it comes from the control.
  EXPECT_EQ(cls->GetID(), 0);
  control_->StageText(control_->GetStoreID(cls), "Name", "7 «В»");
  EXPECT_THROW(cls->Update(noSession), CORBA::NO_PERMISSION);
  EXPECT_THROW(cls->Update(IUser::_nil()), CORBA::NO_PERMISSION);
  EXPECT_STREQ(CORBA::String_var(cls->GetName()), "");
  cls->Update(teacher);
  EXPECT_STREQ(CORBA::String_var(cls->GetName()), "7 «В»");

  // The creation is announced by the first store, with what was set by then.
  TNotifyObjectRecordSeq_var records = notify->GetNotifications(handle);
  ASSERT_EQ(records->length(), 1u);
  EXPECT_EQ(records[0].Kind, 2);
  EXPECT_EQ(records[0].ID, cls->GetID());
  EXPECT_EQ(records[0].ObjectKey, cls->GetObjectKey());
  EXPECT_EQ(records[0].ObjectType, 3);
  EXPECT_STREQ(CORBA::String_var(IClass::_narrow(records[0].Object)->GetName()), "7 «В»");

  // Later stores are changes, with the changed attributes' numbers.
  control_->StageText(control_->GetStoreID(cls), "Name", "7 «Г»");
  cls->Update(teacher);
  records = notify->GetNotifications(handle);
  ASSERT_EQ(records->length(), 1u);
  EXPECT_EQ(records[0].Kind, 1);
  ASSERT_EQ(records[0].ChangedAttrs.length(), 1u);
  EXPECT_EQ(records[0].ChangedAttrs[0], 33);
  EXPECT_EQ(records[0].Object->GetID(), cls->GetID());
  EXPECT_EQ(TNotifyObjectRecordSeq_var(notify->GetNotifications(handle))->length(), 0u);

  // A store with nothing staged changed nothing.
  cls->Update(teacher);
  EXPECT_EQ(TNotifyObjectRecordSeq_var(notify->GetNotifications(handle))->length(), 0u);

  // A type no longer followed queues nothing.
  notify->SetObjectTypes(handle, types, false);
  control_->QueueChange(1, cls->GetID(), TLongSeq());
  EXPECT_EQ(TNotifyObjectRecordSeq_var(notify->GetNotifications(handle))->length(), 0u);

  // Deleting takes a user-made object whose owner holds a session: a copy for the teacher.
  notify->SetObjectTypes(handle, types, true);
  IClass_var mine = IClass::_narrow(IBaseObject_var(cls->Copy(teacher)));
  ASSERT_FALSE(CORBA::is_nil(mine));
  EXPECT_STREQ(CORBA::String_var(mine->GetName()), "7 «Г»");
  EXPECT_EQ(TNotifyObjectRecordSeq_var(notify->GetNotifications(handle))->length(), 1u);  // created
  const CORBA::Long id = mine->GetID();
  mine->Delete();
  records = notify->GetNotifications(handle);
  ASSERT_EQ(records->length(), 1u);
  EXPECT_EQ(records[0].Kind, 0);
  EXPECT_EQ(records[0].ID, id);
  EXPECT_THROW(mine->GetName(), CORBA::OBJECT_NOT_EXIST);
  notify->Unsubscribe(handle);
  EXPECT_THROW(notify->GetNotifications(handle), CORBA::BAD_PARAM);
}

TEST_F(DevServerTest, ControlShowsTheSubscriptionsOfASessionAndTheirTypes) {
  const CORBA::Long number = control_->OpenSession("teacher2");
  // A session subscribes for itself only.
  INotifyManager_var notify = IVarnel_var(Session(number)->GetSessionRoot())->GetNotifyManager();
  EXPECT_THROW(INotifyManager_var(root_->GetNotifyManager())->Subscribe(Session(number)), CORBA::NO_PERMISSION);
  EXPECT_EQ(TLongSeq_var(control_->GetSubscriptions(number))->length(), 0u);
  const CORBA::Long handle = notify->Subscribe(Session(number));
  TLongSeq types;
  types.length(3);
  types[0] = 20;
  types[1] = 3;
  types[2] = 90;
  notify->SetObjectTypes(handle, types, true);
  types.length(1);
  notify->SetObjectTypes(handle, types, false);

  TLongSeq_var handles = control_->GetSubscriptions(number);
  ASSERT_EQ(handles->length(), 1u);
  EXPECT_EQ(handles[0], handle);
  TLongSeq_var followed = control_->GetSubscribedTypes(handle);
  ASSERT_EQ(followed->length(), 2u);
  EXPECT_EQ(followed[0], 3);
  EXPECT_EQ(followed[1], 90);

  notify->Unsubscribe(handle);
  EXPECT_EQ(TLongSeq_var(control_->GetSubscriptions(number))->length(), 0u);
  EXPECT_THROW(control_->GetSubscribedTypes(handle), CORBA::BAD_PARAM);
  control_->DropSession(number);
  EXPECT_THROW(control_->GetSubscriptions(number), CORBA::BAD_PARAM);
}

TEST_F(DevServerTest, UserOptionsAreKeptPerSectionAndKeyWithoutCase) {
  IUser_var user = IActiveUser_var(TeacherSession())->GetUser();
  IOptionsObject_var options = user->GetOptions();
  ASSERT_FALSE(CORBA::is_nil(options));
  EXPECT_EQ(IOptionsObject_var(user->GetOptions())->GetID(), options->GetID());
  options->WriteInteger("Vintor", "Size", 42);
  options->WriteBool("Vintor", "Shown", true);
  options->WriteString("Настройки", "Папка", "Мои уроки");
  EXPECT_EQ(options->ReadInteger("VINTOR", "size", 0), 42);
  EXPECT_TRUE(options->ReadBool("vintor", "SHOWN", false));
  EXPECT_STREQ(CORBA::String_var(options->ReadString("НАСТРОЙКИ", "папка", "")), "Мои уроки");
  EXPECT_EQ(options->ReadInteger("Vintor", "Missing", -3), -3);
  EXPECT_EQ(options->ReadInteger("Настройки", "Папка", 7), 7);  // not a number
}

TEST_F(DevServerTest, GeneratedSetterStagesAReferenceUntilUpdate) {
  IUser_var teacher = IActiveUser_var(TeacherSession())->GetUser();
  IOrganiserObject_var organiser = IOrganiserObject::_narrow(IBaseObject_var(root_->CreateObject(95)));
  ASSERT_FALSE(CORBA::is_nil(organiser));
  organiser->SetObject(teacher);
  EXPECT_TRUE(CORBA::is_nil(IBaseObject_var(organiser->GetObject())));
  organiser->Update(teacher);
  IBaseObject_var target = organiser->GetObject();
  ASSERT_FALSE(CORBA::is_nil(target));
  EXPECT_EQ(target->GetID(), teacher->GetID());
  // The reference keeps the object's own interface.
  EXPECT_FALSE(CORBA::is_nil(IUserTeacher_var(IUserTeacher::_narrow(target))));

  // Stored by the teacher, the record is the teacher's: it is found again for that user only.
  IOrganiserObject_var found = root_->GetOrganiserObject(teacher->GetID(), teacher->GetID());
  ASSERT_FALSE(CORBA::is_nil(found));
  EXPECT_EQ(found->GetID(), organiser->GetID());
  EXPECT_EQ(IBaseObject_var(organiser->GetOwner())->GetID(), teacher->GetID());
  // Another user's records are his alone.
  EXPECT_THROW(root_->GetOrganiserObject(teacher->GetID() + 1, teacher->GetID()), CORBA::NO_PERMISSION);
}

TEST_F(DevServerTest, ControlQueuedMessageArrivesOnce) {
  const CORBA::Long number = control_->OpenSession("teacher2");
  IActiveUser_var session = Session(number);
  TActiveUserMessage message{};
  message.Kind = 0;
  message.Session = IActiveUser::_duplicate(session);
  message.Code = 24;
  control_->QueueMessage(number, message);

  TActiveUserMessageSeq_var messages = session->GetMessages();
  ASSERT_EQ(messages->length(), 1u);
  EXPECT_EQ(messages[0].Kind, 0);
  EXPECT_EQ(messages[0].Code, 24);
  EXPECT_EQ(messages[0].Session->GetID(), number);
  EXPECT_EQ(TActiveUserMessageSeq_var(session->GetMessages())->length(), 0u);
}

TEST_F(DevServerTest, SendMessageQueuesForTheReceiverAboutTheSender) {
  IActiveUser_var from = TeacherSession();
  IActiveUser_var to = Session(control_->OpenSession("student3"));
  users_->SendMessage(from, to, 10);
  TActiveUserMessageSeq_var messages = to->GetMessages();
  ASSERT_EQ(messages->length(), 1u);
  EXPECT_EQ(messages[0].Kind, 0);
  EXPECT_EQ(messages[0].Code, 10);
  EXPECT_EQ(messages[0].Session->GetID(), from->GetID());
  EXPECT_EQ(TActiveUserMessageSeq_var(from->GetMessages())->length(), 0u);
}

TEST_F(DevServerTest, KeepAliveIsCounted) {
  const CORBA::Long number = control_->OpenSession("admin");
  IActiveUser_var session = Session(number);
  session->KeepAlive();
  session->KeepAlive();
  EXPECT_EQ(control_->GetKeepAliveCount(number), 2);
}

TEST_F(DevServerTest, FileManagerWritesInsideTheFilesFolderOnly) {
  IFileManager_var files = root_->GetFileManager();
  const CORBA::Long handle = files->OpenFile("docs\\Отчёт.txt", true, 0);
  TByteSeq data;
  data.length(5);
  for (CORBA::ULong i = 0; i < 5; ++i) data[i] = static_cast<CORBA::Octet>("hello"[i]);
  files->WriteFile(handle, data, 3);
  files->WriteFile(handle, data, 5);
  const QDir docs(server_->filesDir() + "/docs");
  EXPECT_FALSE(docs.exists("Отчёт.txt"));  // not before it is closed
  files->CloseFile(handle);
  QFile written(docs.filePath("Отчёт.txt"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), QByteArray("helhello"));
  EXPECT_EQ(docs.entryList(QDir::Files | QDir::Hidden), QStringList{"Отчёт.txt"});

  // A name near the file-system limit (254 bytes) still fits beside its temporary file.
  const std::string longName = "docs\\" + QString(125, QChar(0x042F)).toStdString() + ".txt";
  const CORBA::Long longHandle = files->OpenFile(longName.c_str(), true, 0);
  files->WriteFile(longHandle, data, 5);
  files->CloseFile(longHandle);
  EXPECT_TRUE(docs.exists(QString(125, QChar(0x042F)) + ".txt"));

  for (const char* path : {"..\\evil.txt", "docs/../../evil.txt", "/tmp/evil.txt", "C:\\evil.txt"})
    EXPECT_THROW(files->OpenFile(path, true, 0), CORBA::BAD_PARAM) << path;
  EXPECT_THROW(files->CloseFile(handle), CORBA::BAD_PARAM);
}

TEST_F(DevServerTest, VersionRecordIsTheClientsOwnUntilChanged) {
  TVersionRecordBytes_var record = root_->GetVersionInfo();
  const TVersionRecord& own = CurrentVersionRecord();
  ASSERT_EQ(record->length(), TVersionRecord::Size);
  EXPECT_TRUE(std::equal(own.Bytes.begin(), own.Bytes.end(), record->get_buffer()));
  EXPECT_STREQ(CORBA::String_var(root_->GetUpdateFileName("any")), "");

  TByteSeq other;
  other.length(TVersionRecord::Size);
  for (CORBA::ULong i = 0; i < other.length(); ++i) other[i] = static_cast<CORBA::Octet>(i);
  control_->SetVersionRecord(other);
  // Non-Latin texts work through the root reached by corbaloc, too.
  control_->SetUpdateFileName("Обновление\\vintor-2.zip");
  record = root_->GetVersionInfo();
  EXPECT_EQ(record[7], 7);
  EXPECT_STREQ(CORBA::String_var(root_->GetUpdateFileName("версия")), "Обновление\\vintor-2.zip");
}

TEST(DevServerProcess, MalformedContentStopsTheServerWithTheFileNamed) {
  QTemporaryDir content;
  QFile broken(content.filePath("broken.json"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write(R"({"objects": [{"type": 3,}]})");
  broken.close();

  QProcess process;
  process.start(DevServer::executable(), {"--port", "0", "--content", content.path()});
  ASSERT_TRUE(process.waitForFinished(30000));
  EXPECT_NE(process.exitCode(), 0);
  EXPECT_TRUE(process.readAllStandardError().contains("broken.json"));
  EXPECT_FALSE(process.readAllStandardOutput().contains("ready"));
}

}  // namespace
