// The information-object viewer against the development server over loopback IIOP and TFTP,
// with the demo content of infoobjects.json loaded first (so that its 15th object is the
// encyclopaedia article of "ARTICLE_15").
#include "ViewerTestServer.h"

#include "TalSchoolFramePosition.h"
#include "TalSchoolRichEditTal.h"
#include "ZynPreviewBitmap.h"
#include "fmDigestArticle.h"
#include "frmZynFPFullScreen.h"

#include "ZynClientNotifyManager.h"
#include "ZynGlobalVariables.h"
#include "ZynInputLock.h"
#include "ZynMessageDialog.h"
#include "ZynModules.h"
#include "ZynServerFiles.h"
#include "ZynWaitingSplash.h"

#include "FormPositionOnFullScreen.h"
#include "FramePlayerPanel.h"
#include "RichEditTal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Opens the protected link routing for the table below.
class ClickFrame : public TTalSchoolFramePosition {
 public:
  using TTalSchoolFramePosition::DoTextLinkClick;
};

class ViewerTest : public ViewerServerFixture {
 protected:
  void SetUp() override {
    ViewerServerFixture::SetUp();
    frame_ = std::make_unique<ClickFrame>();
    frame_->resize(400, 300);
  }
  void TearDown() override {
    frame_.reset();
    ViewerServerFixture::TearDown();
  }
  void Show(const char* name, bool fullScreen = false) {
    frame_->SetInfoObj(InfoObject(name).in());
    frame_->ShowPosition(fullScreen, false, false, true);
  }
  std::vector<std::int32_t> LinkIds(const char* name) {
    TInfoObjectLinkSeq_var links = InfoObject(name)->GetLinks();
    std::vector<std::int32_t> ids;
    for (CORBA::ULong i = 0; i < links->length(); ++i) ids.push_back(links[i]->GetID());
    return ids;
  }

  std::unique_ptr<ClickFrame> frame_;
};

TEST_F(ViewerTest, NotFoundAnswerShowsAsTextOfKindTwo) {
  Show("viewer.missing");
  EXPECT_EQ(frame_->StaticIO.Kind, 2);
  ASSERT_NE(frame_->RichEdit(), nullptr);
  EXPECT_EQ(frame_->RichEdit()->toPlainText(), QString::fromUtf8(NotFoundText));
  // Once the answer is cached, reading the object gives kind 2 at once.
  ClickFrame again;
  again.SetInfoObj(InfoObject("viewer.missing").in());
  EXPECT_EQ(again.StaticIO.Kind, 2);
  EXPECT_EQ(again.StaticIO.MediaPath, MediaNameOf("viewer.missing"));
}

// Files come on a worker thread behind the splash while the event loop runs; when all are
// cached already they are only looked up, with no loop: nothing else runs meanwhile. A video
// whose companion the server lacks fetches that one again each time.
TEST_F(ViewerTest, OnlyFilesStillToFetchRunTheLoop) {
  struct Case {
    const char* name;
    bool cachedAfterFirst;
  } cases[] = {{"viewer.text", true}, {"viewer.picture", true}, {"viewer.video", false}};
  for (const Case& c : cases) {
    for (int show = 0; show < 2; ++show) {
      frame_->SetInfoObj(InfoObject(c.name).in());
      const bool cached = show == 1 && c.cachedAfterFirst;
      EXPECT_EQ(frame_->FilesInCache(), cached) << c.name << " " << show;
      int rounds = 0;
      QTimer meanwhile;
      QObject::connect(&meanwhile, &QTimer::timeout, [&] { ++rounds; });
      meanwhile.start(0);
      const std::int64_t transfers = TftpTransferCount();
      frame_->ShowPosition(false, false, false, true);
      meanwhile.stop();
      EXPECT_EQ(rounds > 0, !cached) << c.name << " " << show;
      EXPECT_EQ(TftpTransferCount() > transfers, !cached) << c.name << " " << show;
      EXPECT_NE(frame_->Display(), TFrameDisplay::None) << c.name << " " << show;
      EXPECT_FALSE(frame_->DownloadSplashShown()) << c.name << " " << show;
      EXPECT_EQ(NotifyDispatchSuspend, 0);
    }
  }
}

TEST_F(ViewerTest, MissingCompanionsStopNeitherOthersNorTheMedia) {
  Show("viewer.video");
  const QString avi = Cache() + MediaNameOf("viewer.video");
  EXPECT_EQ(frame_->StaticIO.MediaPath, avi);
  EXPECT_FALSE(IsStubOrEmptyFile(avi));
  // Of the companions only the GIF is on the server; it comes after three that are not.
  EXPECT_FALSE(IsStubOrEmptyFile(WithExtensionOf(avi, ".gif")));
  EXPECT_TRUE(IsStubOrEmptyFile(WithExtensionOf(avi, ".mtx")));
  EXPECT_EQ(frame_->Display(), TFrameDisplay::Media);
  EXPECT_NE(frame_->MediaPlayer(), nullptr);
  ASSERT_NE(frame_->PlayerPanel(), nullptr);
  EXPECT_EQ(frame_->PlayerPanel()->PlayButton->size(), QSize(13, 13));
}

TEST_F(ViewerTest, PanoramaIsPreviewedInAFrameAndShownInTheScreenSizedForm) {
  Show("viewer.panorama", true);
  EXPECT_TRUE(frame_->EmptyPositionShown());
  EXPECT_TRUE(frame_->PreviewMode());
  EXPECT_FALSE(frame_->FullScreenButton->isHidden());
  Show("viewer.panorama", false);
  EXPECT_TRUE(frame_->EmptyPositionShown());
  EXPECT_TRUE(frame_->FullScreenButton->isHidden());

  TfrmZynFPFullScreen form;
  form.MakeFrame();
  auto* full = qobject_cast<TTalSchoolFramePosition*>(form.Frame());
  ASSERT_NE(full, nullptr);
  full->SetInfoObj(InfoObject("viewer.panorama").in());
  form.PreparePosition();
  EXPECT_TRUE(full->ShowFull);
  EXPECT_FALSE(full->EmptyPositionShown());
  EXPECT_EQ(full->Display(), TFrameDisplay::NoPlayer);
  EXPECT_EQ(full->NoPlayerCaption(), QStringLiteral("Панорама"));
  // The loading splash of a panorama is gone once it is shown.
  EXPECT_EQ(WaitingSplashDepth(), 0);
  EXPECT_EQ(form.geometry(), QGuiApplication::primaryScreen()->geometry());
}

// The full-screen form's frame reads the object itself: a text shows with its links there too.
TEST_F(ViewerTest, FullScreenFormShowsTheSameObject) {
  Show("viewer.text", true);
  QString text;
  int links = -1;
  bool buttonEnabled = true;
  QElapsedTimer clock;
  clock.start();
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    TFormPositionOnFullScreen* form = frame_->FullScreenForm();
    if (!form || !form->isVisible()) return;
    TFramePosition* full = form->Frame();
    const bool loaded = full->Display() != TFrameDisplay::None && !full->DownloadSplashShown();
    if (!loaded && clock.elapsed() < 20000) return;
    if (TRichEditTal* edit = full->RichEdit()) {
      text = edit->toPlainText();
      links = edit->HyperLinkCount();
    }
    buttonEnabled = frame_->FullScreenButton->isEnabled();
    CloseFullScreenForm();
  });
  closer.start(20);
  frame_->ShowFullScreen();
  EXPECT_TRUE(text.startsWith(QStringLiteral("Растения и свет"))) << text.toStdString();
  EXPECT_EQ(links, 5);
  EXPECT_FALSE(buttonEnabled);
  EXPECT_TRUE(frame_->FullScreenButton->isEnabled());
  EXPECT_EQ(frame_->FullScreenForm(), nullptr);
}

TEST_F(ViewerTest, DigestLinks) {
  std::vector<std::int32_t> opened;
  ShowObjectFullScreenHandler() = [&](IBaseObject_ptr object, int insertMode) {
    EXPECT_EQ(insertMode, 0);
    opened.push_back(object->GetID());
  };
  QStringList desktop;
  auto& opener = TTalSchoolFramePosition::DesktopUrlOpener();
  const auto savedOpener = opener;
  opener = [&](const QUrl& url) {
    desktop << url.toString();
    return true;
  };
  int dialogs = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* dialog = qobject_cast<TfmDigestArticle*>(QApplication::activeModalWidget())) {
      ++dialogs;
      dialog->SetModalResult(mrCancel);
    }
  });
  closer.start(20);

  struct Case {
    const char* link;
    int dialogs;
    std::vector<std::int32_t> opened;
    QStringList desktop;
  };
  const Case cases[] = {
      {"Фотосинтез", 1, {}, {}},
      {"Хлорофилл", 0, {}, {}},  // found, but without a text
      {"DIGEST__15", 0, {}, {}},  // found without a text: no number is read
      {"ARTICLE_15", 0, {15}, {}},
      {"ARTICLE15", 0, {}, {}},
      {"ARTICLE_99999", 0, {}, {}},  // no such object
      {"ARTICLE_4", 0, {}, {}},      // an object, but no encyclopaedia article
      {"file:///bin/sh", 0, {}, {}},
      {"C:\\x.exe", 0, {}, {}},
      {"{E7B10001-0000-4000-8000-000000000001}", 0, {}, {}},
      {"https://example.org/plants", 0, {}, {"https://example.org/plants"}},
      {"mailto:teacher@example.org", 0, {}, {"mailto:teacher@example.org"}},
  };
  for (const Case& c : cases) {
    dialogs = 0;
    opened.clear();
    desktop.clear();
    frame_->DoTextLinkClick(QString::fromUtf8(c.link));
    EXPECT_EQ(dialogs, c.dialogs) << c.link;
    EXPECT_EQ(opened, c.opened) << c.link;
    EXPECT_EQ(desktop, c.desktop) << c.link;
  }
  opener = savedOpener;
  ShowObjectFullScreenHandler() = nullptr;
}

TEST_F(ViewerTest, TextsCarryTheirServerLinks) {
  Show("viewer.text");
  TRichEditTal* edit = frame_->RichEdit();
  ASSERT_NE(edit, nullptr);
  ASSERT_EQ(edit->HyperLinkCount(), 5);
  const auto links = edit->GetHyperLinksArray();
  QStringList texts;
  for (const TTextHyperLink& link : links) texts << edit->toPlainText().mid(link.StartPos, link.EndPos - link.StartPos);
  EXPECT_EQ(texts, (QStringList{"Рисунок листа", "https://example.org/plants", "Фотосинтез", "Хлорофилл", "ARTICLE_15"}));
  // A link to an object names it by its GUID.
  CORBA::String_var guid = InfoObject("viewer.picture.small")->GetGUID();
  EXPECT_EQ(links[0].Target, QString::fromUtf8(guid.in()));
  EXPECT_TRUE(edit->isReadOnly());
}

TEST_F(ViewerTest, SmallPictureKeepsItsSize) {
  Show("viewer.picture.small");
  ASSERT_NE(frame_->PictureLabel(), nullptr);
  EXPECT_EQ(frame_->PictureLabel()->size(), QSize(64, 48));
}

TEST_F(ViewerTest, UnchangedTextSavesNothing) {
  frame_->EditableText = true;
  Show("viewer.editable.supplied");
  const auto before = LinkIds("viewer.editable.supplied");
  ASSERT_EQ(before.size(), 1u);
  const QString file = settings_.filePath("saved.rtf");
  EXPECT_FALSE(frame_->RichEdit()->SaveREDataToFile(file));
  EXPECT_FALSE(QFileInfo::exists(file));
  EXPECT_EQ(LinkIds("viewer.editable.supplied"), before);
}

TEST_F(ViewerTest, ChangedTextReplacesTheLinks) {
  frame_->EditableText = true;
  Show("viewer.editable");
  TRichEditTal* edit = frame_->RichEdit();
  ASSERT_NE(edit, nullptr);
  CORBA::String_var guid = InfoObject("viewer.picture")->GetGUID();
  edit->insertPlainText(QStringLiteral("Новый "));
  edit->SimpleAddLink({0, 5, QString::fromUtf8(guid.in()), QStringLiteral("Пейзаж")});
  edit->SimpleAddLink({6, 11, QStringLiteral("https://example.org/"), QString()});
  const QString file = settings_.filePath("saved.rtf");
  ASSERT_TRUE(edit->SaveREDataToFile(file));
  const auto first = LinkIds("viewer.editable");
  ASSERT_EQ(first.size(), 2u);
  TInfoObjectLinkSeq_var links = InfoObject("viewer.editable")->GetLinks();
  TIOLinkToObjectData_var data = links[0]->GetLinkData();
  EXPECT_EQ(data->StartSelection, 0);
  EXPECT_EQ(data->EndSelection, 5);
  ASSERT_FALSE(CORBA::is_nil(data->BaseObject));
  EXPECT_EQ(data->BaseObject->GetID(), ObjectId("viewer.picture"));
  EXPECT_STREQ(data->Hint.in(), "Пейзаж");
  data = links[1]->GetLinkData();
  EXPECT_TRUE(CORBA::is_nil(data->BaseObject));
  EXPECT_STREQ(data->Source.in(), "https://example.org/");

  edit->insertPlainText(QStringLiteral("!"));
  edit->LoadHLListFromArray({{1, 4, QStringLiteral("https://example.org/x"), QString()}});
  ASSERT_TRUE(edit->SaveREDataToFile(file));
  const auto second = LinkIds("viewer.editable");
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(std::count(first.begin(), first.end(), second[0]), 0);
}

TEST_F(ViewerTest, FailureMidwayKeepsTheOldLinks) {
  QStringList messages;
  SetMessageBoxHook([&](const QString& text, std::uint8_t, TZynMsgDlgButtons) {
    messages << text;
    return int(mrOk);
  });
  frame_->EditableText = true;
  Show("viewer.editable.supplied");
  const auto before = LinkIds("viewer.editable.supplied");
  TRichEditTal* edit = frame_->RichEdit();
  edit->insertPlainText(QStringLiteral("Правка. "));
  edit->SimpleAddLink({0, 6, QStringLiteral("https://example.org/new"), QString()});
  // The supplied link belongs to the content: the server refuses to delete it.
  EXPECT_FALSE(edit->SaveREDataToFile(settings_.filePath("saved.rtf")));
  SetMessageBoxHook({});
  EXPECT_EQ(LinkIds("viewer.editable.supplied"), before);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("Прежние ссылки оставлены")));
}

TEST_F(ViewerTest, PreviewsComeFromTheCacheOrTheServer) {
  CORBA::String_var guid = InfoObject("viewer.picture")->GetGUID();
  const QString key = QString::fromUtf8(guid.in());
  const QString cached = Cache() + "Preview/" + key + ".bmp";
  auto first = GetPreviewBitmap(key, 13, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), QSize(96, 72));
  ASSERT_TRUE(QFileInfo::exists(cached));

  // A second call reads the cache alone: a changed cached copy is what it gives.
  QImage marker(5, 5, QImage::Format_RGB32);
  marker.fill(Qt::red);
  ASSERT_TRUE(marker.save(cached, "BMP"));
  auto second = GetPreviewBitmap(key, 13, 1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->size(), QSize(5, 5));

  // A cached copy that does not decode is fetched again and replaced.
  {
    QFile file(cached);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BM not a picture");
  }
  auto third = GetPreviewBitmap(key, 13, 1);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->size(), QSize(96, 72));
  EXPECT_EQ(QImage(cached, "BMP").size(), QSize(96, 72));

  // Neither cached nor on the server.
  CORBA::String_var missing = InfoObject("viewer.missing")->GetGUID();
  auto none = GetPreviewBitmap(QString::fromUtf8(missing.in()), 13, 1);
  ASSERT_TRUE(none);
  EXPECT_EQ(*none, LoadResourcePicture(QStringLiteral("PreviewNotExists")));

  // A key that is no GUID names no file.
  auto odd = GetPreviewBitmap(QStringLiteral("..\\..\\x"), 13, 1);
  ASSERT_TRUE(odd);
  EXPECT_EQ(*odd, LoadResourcePicture(QStringLiteral("PreviewNotExists")));
  EXPECT_EQ(QDir(Cache() + "Preview").entryList(QDir::Files), QStringList{key + ".bmp"});
}

// An unchanged cached copy is decoded once and shared; the same bytes written again later are
// a new version of the file and decoded anew.
TEST_F(ViewerTest, CachedPreviewIsDecodedOncePerVersionOfTheFile) {
  CORBA::String_var guid = InfoObject("viewer.picture")->GetGUID();
  const QString key = QString::fromUtf8(guid.in());
  const QString cached = Cache() + "Preview/" + key + ".bmp";
  ASSERT_TRUE(GetPreviewBitmap(key, 13, 1));
  ASSERT_TRUE(QFileInfo::exists(cached));
  const auto first = GetPreviewBitmap(key, 13, 1);
  const auto second = GetPreviewBitmap(key, 13, 1);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->cacheKey(), second->cacheKey());
  {
    QFile file(cached);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QFileInfo(cached).lastModified().addSecs(5), QFileDevice::FileModificationTime));
  }
  const auto third = GetPreviewBitmap(key, 13, 1);
  ASSERT_TRUE(third);
  EXPECT_NE(third->cacheKey(), second->cacheKey());
  EXPECT_EQ(*third, *second);
}

// Sound previews and empty keys never reach the server: these run with it stopped.
TEST_F(ViewerTest, SoundAndEmptyKeysAskNoServer) {
  server_->stop();
  for (int subType : {6, 7, 8}) {
    auto picture = GetPreviewBitmap(QStringLiteral("{E7B10007-0000-4000-8000-000000000007}"), 13, subType);
    ASSERT_TRUE(picture) << subType;
    EXPECT_EQ(*picture, LoadResourcePicture(QStringLiteral("PreviewSound")));
  }
  EXPECT_EQ(GetPreviewBitmap(QString(), 13, 1), nullptr);
  EXPECT_EQ(GetPreviewBitmap(QString(), 16, 0), nullptr);
}

TEST_F(ViewerTest, FailedLoadLeavesInputAndDispatchFree) {
  int locks = 0;
  InputLockOwner = this;
  InputLockCallback = [&](bool lock, unsigned) { locks += lock ? 1 : -1; };
  SetTftpReceiveTimeout(300);
  frame_->ShowFull = true;
  frame_->SetInfoObj(InfoObject("viewer.panorama").in());
  server_->stop();
  EXPECT_ANY_THROW(frame_->ShowPosition(false, false, false, true));
  EXPECT_EQ(locks, 0);
  EXPECT_EQ(NotifyDispatchSuspend, 0);
  EXPECT_EQ(WaitingSplashDepth(), 0);
  EXPECT_FALSE(frame_->SplashShown);
  InputLockCallback = nullptr;
  InputLockOwner = nullptr;
}

}  // namespace
