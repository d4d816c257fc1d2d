// What the client uploads through the file manager, it downloads again over TFTP.
#include "DevControl.h"
#include "DevServer.h"
#include "Orb.h"
#include "TestFiles.h"
#include "TftpClient.h"
#include "UdpPort.h"
#include "ZynIntfConversions.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FileTransfer, UploadThenDownloadAcrossARestartOfTheService) {
  DevServer server(DevServer::Options{{}, {}, {"teacher1"}, {}});
  QString error;
  ASSERT_TRUE(server.start(&error)) << error.toStdString();
  CORBA::Object_var bound = TOrb::Bind("IDL:Varnel:1.0", server.address());
  IVarnel_var root;
  ASSERT_TRUE(IntfToVarnel(bound, root));
  // Uploads and restarts need a session: its own root, as the program uses after attaching.
  root = ConnectRoot(server);
  ASSERT_FALSE(CORBA::is_nil(root));
  IFileManager_var files = root->GetFileManager();
  ASSERT_FALSE(CORBA::is_nil(files));

  // Several 1 MiB blocks, the way uploads from disk go.
  QByteArray content(3 * 1024 * 1024 + 17, '\0');
  for (int i = 0; i < content.size(); ++i) content[i] = char((i * 131) ^ (i >> 9));
  const CORBA::Long handle = files->OpenFile("{6F1C}\\Учебник.bin", true, 0);
  for (qsizetype at = 0; at < content.size(); at += 1024 * 1024) {
    const auto n = CORBA::ULong(std::min<qsizetype>(1024 * 1024, content.size() - at));
    TByteSeq block{n, n, reinterpret_cast<CORBA::Octet*>(content.data() + at), false};
    files->WriteFile(handle, block, n);
  }
  files->CloseFile(handle);

  const CORBA::Long port = root->GetFileTransferPort();
  EXPECT_EQ(port, server.tftpPort());
  QTemporaryDir local;
  TTftpClient client("127.0.0.1", std::uint16_t(port));
  client.Get("{6F1C}\\Учебник.bin", local.filePath("a.bin").toStdString());
  EXPECT_EQ(FileBytes(local.filePath("a.bin")), content);

  root->RestartFileTransfer(port);
  client.Get("{6F1C}/Учебник.bin", local.filePath("b.bin").toStdString());
  EXPECT_EQ(FileBytes(local.filePath("b.bin")), content);
}

TEST(FileTransfer, RestartMovesTheServiceToTheAskedPort) {
  DevServer server(DevServer::Options{{}, {}, {"teacher1"}, {}});
  QString error;
  ASSERT_TRUE(server.start(&error)) << error.toStdString();
  CORBA::Object_var bound = TOrb::Bind("IDL:Varnel:1.0", server.address());
  IVarnel_var root;
  ASSERT_TRUE(IntfToVarnel(bound, root));
  // Uploads and restarts need a session: its own root, as the program uses after attaching.
  root = ConnectRoot(server);
  ASSERT_FALSE(CORBA::is_nil(root));
  QTemporaryDir local;
  const CORBA::Long first = root->GetFileTransferPort();

  // A port held by someone else cannot be taken: the service stays where it was.
  TUdpPort taken;
  EXPECT_THROW(root->RestartFileTransfer(taken.port()), CORBA::TRANSIENT);
  EXPECT_EQ(root->GetFileTransferPort(), first);
  TTftpClient(std::string("127.0.0.1"), std::uint16_t(first)).Get("missing.bin", local.filePath("a").toStdString());
  EXPECT_TRUE(QFile::exists(local.filePath("a")));

  for (const CORBA::Long bad : {0, -1, 65536}) EXPECT_THROW(root->RestartFileTransfer(bad), CORBA::BAD_PARAM) << bad;

  // A free port: the service answers there and no longer at the old one.
  TUdpPort next;
  const CORBA::Long moved = next.port();
  next.Release();
  root->RestartFileTransfer(moved);
  EXPECT_EQ(root->GetFileTransferPort(), moved);
  TTftpClient(std::string("127.0.0.1"), std::uint16_t(moved)).Get("missing.bin", local.filePath("b").toStdString());
  EXPECT_TRUE(QFile::exists(local.filePath("b")));
  TTftpClient old(std::string("127.0.0.1"), std::uint16_t(first));
  old.SetReceiveTimeout(300);
  EXPECT_ANY_THROW(old.Get("missing.bin", local.filePath("c").toStdString()));
}

}  // namespace
