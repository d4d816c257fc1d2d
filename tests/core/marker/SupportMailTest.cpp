// The support mail: the desktop's composer with the attachment and the configured address, the
// mail link where the composer is missing or fails, nothing without an address; the folder of
// the attachment goes when the composer ends. And the address's setting.
#include "MarkerTestSupport.h"

#include "ZynSupportMail.h"

#include "IniFile.h"
#include "TestFiles.h"
#include "ZynMessageDialog.h"
#include "ZynVNApplication.h"
#include "ZynVNOptionsManager.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr char Address[] = "support@school.example";
constexpr int Patience = 60000;  // ms; a loaded machine starts a shell slowly

TEST(SupportMailSetting, ReadFromTheSettingsFileAndNeverMadeUp) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Tal_School.ini");
  {
    TZynVNOptionsManager options(path);
    EXPECT_TRUE(options.SupportMailAddress.isEmpty()) << "no address is built in";
  }
  TIniFile written(path);
  ASSERT_TRUE(written.Load());
  EXPECT_FALSE(written.ValueExists("Support", "MailAddress")) << "a file without it stays without it";

  PutFile(path, "[SERVER]\r\nIPServer=10.0.0.1\r\n[support]\r\nmailaddress=helpdesk@school.example\r\n");
  TZynVNOptionsManager options(path);
  EXPECT_EQ(options.SupportMailAddress, "helpdesk@school.example");
  options.SupportMailAddress = "it@school.example";
  ASSERT_TRUE(options.Save());
  EXPECT_EQ(TZynVNOptionsManager(path).SupportMailAddress, "it@school.example");
}

class SupportMail : public ::testing::Test {
 protected:
  void SetUp() override {
    SetMailUrlOpener([this](const QUrl& Url) {
      opened_ << Url;
      return true;
    });
    SetMessageBoxHook([this](const QString& Text, std::uint8_t, TZynMsgDlgButtons) {
      messages_ << Text;
      return 1;  // OK
    });
  }
  void TearDown() override {
    FreeVNApplication();
    SetMailUrlOpener({});
    SetMessageBoxHook({});
  }

  void Configure(const QString& MailAddress) {
    PutFile(settings_.filePath("Tal_School.ini"),
            QStringLiteral("[Support]\r\nMailAddress=%1\r\n").arg(MailAddress).toUtf8());
    CreateVNApplication(QString(), settings_.filePath("Tal_School.ini"));
  }

  // A private folder with a picture in it, as the surface makes one.
  std::unique_ptr<QTemporaryDir> Folder(QString& File) {
    auto folder = std::make_unique<QTemporaryDir>();
    File = folder->filePath("_scrbrush.jpg");
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(File, "JPG");
    return folder;
  }

  QTemporaryDir settings_;
  QList<QUrl> opened_;
  QStringList messages_;
};

TEST_F(SupportMail, ComposerGetsTheAttachmentAndTheConfiguredAddress) {
  Configure(Address);
  const struct {
    const char* name;
    QString subject;
    QStringList before;  // the arguments before the attachment
  } rows[] = {
      {"no subject", QString(), {"--utf8"}},
      {"with a subject",
       QStringLiteral("Рисунок с экрана; $(rm -rf ~) `x`"),
       {"--utf8", "--subject", QStringLiteral("Рисунок с экрана; $(rm -rf ~) `x`")}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TFakeComposer composer(0);
    QString file;
    auto folder = Folder(file);
    const QString folderPath = folder->path();
    bool done = false;
    EXPECT_TRUE(SendSupportMail(row.subject, {file}, std::move(folder), [&done] { done = true; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, Patience));
    const QStringList expected = row.before + QStringList{"--attach", file, Address};
    EXPECT_EQ(composer.Arguments(), expected);
    EXPECT_EQ(composer.Attachment().size(), QSize(64, 48)) << "the picture was there while the composer ran";
    EXPECT_FALSE(QDir(folderPath).exists()) << "the folder goes when the composer ends";
    EXPECT_TRUE(opened_.isEmpty());
    EXPECT_TRUE(messages_.isEmpty());
  }
}

// No composer, or one that fails: the mail link, without the attachment; the folder goes too.
TEST_F(SupportMail, MailLinkWhereTheComposerIsMissingOrFails) {
  Configure(Address);
  const struct {
    const char* name;
    bool present;
    int exitCode;
  } rows[] = {{"missing", false, 0}, {"no mail program behind it", true, 3}, {"failed", true, 4}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    opened_.clear();
    TFakeComposer composer(row.exitCode, row.present);
    QString file;
    auto folder = Folder(file);
    const QString folderPath = folder->path();
    bool done = false;
    EXPECT_TRUE(
        SendSupportMail(QStringLiteral("Вопрос"), {file}, std::move(folder), [&done] { done = true; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, Patience));
    ASSERT_EQ(opened_.size(), 1);
    EXPECT_EQ(opened_[0].scheme(), "mailto");
    EXPECT_EQ(opened_[0].path(), Address);
    EXPECT_EQ(opened_[0].query(QUrl::FullyDecoded), QStringLiteral("subject=Вопрос"));
    EXPECT_FALSE(QDir(folderPath).exists());
    EXPECT_EQ(composer.Ran(), row.present);
    EXPECT_TRUE(messages_.isEmpty());
  }
}

TEST_F(SupportMail, WithoutAddressNothingIsSent) {
  for (const QString& address : {QString(), QStringLiteral("   ")}) {
    SCOPED_TRACE(address.toStdString());
    FreeVNApplication();
    Configure(address);
    messages_.clear();
    TFakeComposer composer(0);
    QString file;
    auto folder = Folder(file);
    const QString folderPath = folder->path();
    bool done = false;
    EXPECT_FALSE(SendSupportMail(QString(), {file}, std::move(folder), [&done] { done = true; }));
    EXPECT_TRUE(done);
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].contains(QStringLiteral("Адрес службы поддержки не задан")))
        << messages_[0].toStdString();
    QTest::qWait(200);
    EXPECT_FALSE(composer.Ran());
    EXPECT_TRUE(opened_.isEmpty());
    EXPECT_FALSE(QDir(folderPath).exists());
  }
}

// A link that cannot be opened either is reported, not taken for a sent mail.
TEST_F(SupportMail, UnopenableLinkIsReported) {
  Configure(Address);
  SetMailUrlOpener([](const QUrl&) { return false; });
  TFakeComposer composer(0, false);
  EXPECT_FALSE(SendSupportMail(QString(), {}));
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_EQ(messages_[0], QStringLiteral("Не удалось открыть почтовую программу."));
}

}  // namespace
