// The file-object document loader against the development server: construction, storing,
// downloads into the cache sub-folder and what is never opened.
#include "ZynFileObjectLoader.h"

#include "LessonSession.h"
#include "ZynMessageDialog.h"
#include "ZynServerFiles.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

// Catches what the loader hands to the desktop.
class TOpenedFiles : public QObject {
  Q_OBJECT
 public:
  QStringList Paths;
 public slots:
  void Open(const QUrl& Url) { Paths << Url.toLocalFile(); }
};

namespace {

const char* const kWorksheet = "{7A1F0C52-3B8E-4D21-9C55-0F1E2D3C4B09}";

class FileObjectLoaderTest : public TLessonSessionTest {
 protected:
  void SetUp() override {
    Attach();
    if (HasFatalFailure()) return;
    QDesktopServices::setUrlHandler("file", &opened_, "Open");
    SetMessageBoxHook([this](const QString& Text, std::uint8_t, TZynMsgDlgButtons) {
      messages_ << Text;
      return 1;
    });
  }
  void TearDown() override {
    SetMessageBoxHook({});
    QDesktopServices::unsetUrlHandler("file");
    Detach();
  }

  IFileObject_var ContentFileObject() {
    IFileObject_var file;
    IntfToFileObject(IBaseObject_var(control_->FindObjectByGUID(kWorksheet)), file);
    return file;
  }
  // A new stored file object naming FileName.
  IFileObject_var NewFileObject(const QString& FileName) {
    IFileObject_var file;
    IntfToFileObject(IBaseObject_var(ServerRoot->CreateObject(90)), file);
    if (CORBA::is_nil(file)) return file;
    file->SetFileName(FileName.toUtf8().constData());
    file->Update(CurrentUser);
    return file;
  }
  // A file of the server's media folder, as an upload would leave it; its name.
  QString PutServerFile(const QString& Extension, const QByteArray& Content) {
    const QString name = QUuid::createUuid().toString(QUuid::WithBraces).toUpper() + Extension;
    const QString folder = QDir(server_->filesDir()).filePath("Media/" + name.mid(1, 2));
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Content);
    return name;
  }

  TOpenedFiles opened_;
  QStringList messages_;
};

TEST_F(FileObjectLoaderTest, FileObjectWithoutFileNameIsRefused) {
  const IFileObject_var unnamed = NewFileObject(QString());
  ASSERT_FALSE(CORBA::is_nil(unnamed));
  EXPECT_THROW(TZynFileObjectLoader::Create(ITheme::_nil(), nullptr, unnamed), EZynDocumentError);
  EXPECT_THROW(TZynFileObjectLoader::Create(ITheme::_nil(), nullptr, IFileObject::_nil()), EZynDocumentError);
}

TEST_F(FileObjectLoaderTest, ServerNamesAndStoringWithoutFolder) {
  const IFileObject_var file = NewFileObject("{AB000000-0000-4000-8000-000000000001}.odt");
  auto loader = TZynFileObjectLoader::Create(ITheme::_nil(), nullptr, file);
  EXPECT_EQ(loader->ServerName, "Media\\AB\\{AB000000-0000-4000-8000-000000000001}.odt");
  QString name;
  loader->GetServerFileName("/home/user/{C1000000-0000-4000-8000-000000000002}.pdf", name);
  EXPECT_EQ(name, "Media\\C1\\{C1000000-0000-4000-8000-000000000002}.pdf");
  EXPECT_FALSE(loader->IsStored(name));
  EXPECT_TRUE(loader->CanDelete());

  control_->ResetCallCounts();
  EXPECT_EQ(loader->StoreFile(name), 1);
  // Renamed and stored; no folder is asked.
  CORBA::String_var stored = file->GetFileName();
  EXPECT_STREQ(stored.in(), "{C1000000-0000-4000-8000-000000000002}.pdf");
  EXPECT_EQ(control_->GetCallCount("IBaseObject.Update"), 1);
  EXPECT_EQ(control_->GetCallCount("ITheme.AddObject"), 0);
  EXPECT_FALSE(loader->DeleteStoredFile(0));
}

TEST_F(FileObjectLoaderTest, TwoOpensDownloadTwiceIntoOneFolder) {
  TFileChangeMotitor monitor;
  auto loader = TZynFileObjectLoader::Create(ITheme::_nil(), &monitor, ContentFileObject());
  QString first, second;
  const auto before = TftpTransferCount();
  loader->Open(true, first);
  loader->Open(true, second);
  EXPECT_EQ(TftpTransferCount() - before, 2);
  ASSERT_FALSE(first.isEmpty());
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, loader->ExpectedLocalPath());
  const QFileInfo info(first);
  EXPECT_EQ(info.dir().dirName(), "{5D2A7C10-4E6B-4F3A-9B21-6C0D8E1F2A31}");
  EXPECT_EQ(QFileInfo(info.dir().path()).dir().path(), QDir::cleanPath(VNApplication()->Options().CachePath));
  EXPECT_FALSE(info.permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
  EXPECT_EQ(opened_.Paths, QStringList({first, first}));
  EXPECT_TRUE(monitor.IsMonitored(first));
  EXPECT_TRUE(messages_.isEmpty());
  EXPECT_FALSE(loader->Refused);

  // A copy without showing it (the archive export) opens nothing.
  QString copy;
  loader->Open(false, copy);
  EXPECT_EQ(copy, first);
  EXPECT_EQ(opened_.Paths.size(), 2);
}

TEST_F(FileObjectLoaderTest, NotFoundAnswerIsNeverOpened) {
  auto loader = TZynFileObjectLoader::Create(ITheme::_nil(), nullptr,
                                             NewFileObject("{EE000000-0000-4000-8000-00000000000E}.doc"));
  QString path;
  loader->Open(true, path);
  EXPECT_TRUE(path.isEmpty());
  EXPECT_TRUE(opened_.Paths.isEmpty());
  EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(FileObjectLoaderTest, ProgramsScriptsAndDesktopEntriesAreNotOpened) {
  struct TCase {
    const char* extension;
    QByteArray content;
  };
  const TCase cases[] = {
      {".sh", "echo hello\n"},                                    // by its name
      {".exe", "MZ\x90\x00"},                                     // by its name and content
      {".desktop", "[Desktop Entry]\nExec=xterm\n"},              // a desktop entry
      {".txt", "#!/bin/sh\nrm -rf ~\n"},                          // a script under a document's name
      {".pdf", QByteArray("\x7f" "ELF\x02\x01\x01", 7)},          // a program under a document's name
      {".odt", "\n[Desktop Entry]\nType=Application\nExec=x\n"},  // a desktop entry under a document's name
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.extension);
    messages_.clear();
    const QString name = PutServerFile(c.extension, c.content);
    auto loader = TZynFileObjectLoader::Create(ITheme::_nil(), nullptr, NewFileObject(name));
    QString path;
    loader->Open(true, path);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(loader->Refused);
    EXPECT_EQ(messages_, QStringList{RefusedText(name)});
    EXPECT_FALSE(QFileInfo(path).permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
  }
  EXPECT_TRUE(opened_.Paths.isEmpty());
}

}  // namespace

#include "FileObjectLoaderTest.moc"
