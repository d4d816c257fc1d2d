// The frame on the offscreen platform: what it shows for each kind of file and in what order it
// calls its operations.
#include "FormPositionOnFullScreen.h"
#include "FramePosition.h"

#include "RichEditTal.h"
#include "RunLoop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Records the library's calls; LoadMediaFile may be made to fail.
class RecordingFrame : public TFramePosition {
 public:
  std::vector<std::string> calls;
  bool failLoad = false;
  QString caption = QStringLiteral("Панорама");

 protected:
  void DoBeforeLoadFramePosition() override {
    calls.push_back("before");
    TFramePosition::DoBeforeLoadFramePosition();
  }
  void CheckBrowserType() override {
    calls.push_back("check");
    TFramePosition::CheckBrowserType();
  }
  bool LoadMediaFile(int Index, bool Flag) override {
    calls.push_back("load");
    if (failLoad) throw std::runtime_error("load");
    return TFramePosition::LoadMediaFile(Index, Flag);
  }
  void DoAfterShowPosition() override { calls.push_back("after"); }
  QString GetKindCaption() override { return caption; }
  QImage GetPreviewPicture() override {
    QImage preview(32, 24, QImage::Format_RGB32);
    preview.fill(Qt::green);
    return preview;
  }
};

class FramePositionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    frame_.resize(400, 300);
  }
  QString Picture(const char* name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString path = dir_.filePath(QString::fromLatin1(name));
    EXPECT_TRUE(image.save(path));
    return path;
  }
  QString File(const char* name, const QByteArray& bytes) {
    const QString path = dir_.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  void Show(const QString& media, int kind) {
    frame_.StaticIO.MediaPath = media;
    frame_.StaticIO.Kind = kind;
    frame_.ShowPosition(false, false, false, true);
  }

  QTemporaryDir dir_;
  RecordingFrame frame_;
};

TEST_F(FramePositionTest, PicturesAreFittedButNeverEnlarged) {
  Show(Picture("small.png", {40, 30}), 1);
  ASSERT_EQ(frame_.Display(), TFrameDisplay::Picture);
  EXPECT_EQ(frame_.PictureLabel()->size(), QSize(40, 30));
  Show(Picture("wide.bmp", {800, 200}), 1);
  EXPECT_EQ(frame_.PictureLabel()->size(), QSize(400, 100));
  EXPECT_EQ(frame_.PictureLabel()->geometry().center().y(), frame_.rect().center().y());
}

TEST_F(FramePositionTest, KindTwoShowsTheFileAsReadOnlyText) {
  // The server's not-found answer is Windows-1251 text under the media file's name.
  Show(File("{0}.jpg", QByteArray("\xD4\xE0\xE9\xEB \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED")), 2);
  ASSERT_EQ(frame_.Display(), TFrameDisplay::Text);
  ASSERT_NE(frame_.RichEdit(), nullptr);
  EXPECT_EQ(frame_.RichEdit()->toPlainText(), QStringLiteral("Файл не найден"));
  EXPECT_TRUE(frame_.RichEdit()->isReadOnly());
}

TEST_F(FramePositionTest, AFileWithoutExtensionThatHoldsRtfIsText) {
  Show(File("noext", "{\\rtf1\\ansi Hello}"), 1);
  EXPECT_EQ(frame_.StaticIO.Kind, 2);
  ASSERT_NE(frame_.RichEdit(), nullptr);
  EXPECT_EQ(frame_.RichEdit()->toPlainText(), QStringLiteral("Hello"));
}

// An owner that keeps the rich edit gets the same edit for the next text, with that text, its
// own read-only setting and one link click per click; a position between hides it. Without,
// every text comes in a new edit.
TEST_F(FramePositionTest, KeptRichEditServesTheNextTextAndClicksOnce) {
  const std::pair<bool, bool> cases[] = {{false, false}, {true, true}};  // keep, same edit
  const QString first = File("first.rtf", "{\\rtf1\\ansi First}");
  const QString second = File("second.rtf", "{\\rtf1\\ansi Second text}");
  const QString picture = Picture("between.png", {20, 20});
  for (const auto& [keep, same] : cases) {
    RecordingFrame frame;
    frame.resize(400, 300);
    frame.KeepRichEdit = keep;
    QStringList clicked;
    frame.OnDigestArticleClick = [&](const QString& text) { clicked << text; };
    const auto show = [&](const QString& media, int kind) {
      frame.StaticIO.MediaPath = media;
      frame.StaticIO.Kind = kind;
      frame.ShowPosition(false, false, false, true);
    };
    show(first, 2);
    const QPointer<TRichEditTal> edit = frame.RichEdit();
    ASSERT_NE(edit, nullptr);
    show(picture, 1);
    EXPECT_EQ(frame.RichEdit(), nullptr) << keep;
    if (keep) {
      EXPECT_TRUE(edit->isHidden());
    }
    frame.EditableText = true;
    show(second, 2);
    TRichEditTal* next = frame.RichEdit();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next == edit.data(), same) << keep;
    EXPECT_EQ(next->toPlainText(), QStringLiteral("Second text")) << keep;
    EXPECT_FALSE(next->isReadOnly()) << keep;
    EXPECT_FALSE(next->isHidden()) << keep;
    next->LoadHLListFromArray({TTextHyperLink{0, 6, QStringLiteral("x"), QString()}});
    emit next->HyperLinkClick(next, 0);
    EXPECT_EQ(clicked, QStringList{QStringLiteral("Second")}) << keep;
  }
}

TEST_F(FramePositionTest, WebPagesGoThroughTheViewFactoryOnly) {
  auto& factory = TFramePosition::WebViewFactory();
  const auto saved = factory;
  QUrl asked;
  factory = [&](QWidget* parent, const QUrl& page) {
    asked = page;
    return new QLabel(QStringLiteral("page"), parent);
  };
  const QString page = File("page.html", "<html></html>");
  Show(page, 0);
  factory = saved;
  EXPECT_EQ(frame_.Display(), TFrameDisplay::WebPage);
  EXPECT_EQ(asked, QUrl::fromLocalFile(page));
  ASSERT_NE(frame_.WebView(), nullptr);
  EXPECT_EQ(frame_.WebView()->parentWidget(), &frame_);
}

// Nothing downloaded is run: Flash, Java, 3D and panoramas show a preview, the caption and the line.
TEST_F(FramePositionTest, PositionsWithoutPlayerShowPreviewCaptionAndLine) {
  for (const char* name : {"a.swf", "a.jar", "a.class", "a.mtx", "a.mts"}) {
    Show(File(name, "FWS"), 4);
    EXPECT_EQ(frame_.Display(), TFrameDisplay::NoPlayer) << name;
    EXPECT_EQ(frame_.NoPlayerCaption(), QStringLiteral("Панорама"));
  }
  const auto lines = frame_.findChildren<QLabel*>(QStringLiteral("line"));
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_EQ(lines.last()->text(), TFramePosition::NoPlayerText());
}

TEST_F(FramePositionTest, OperationsRunInOrderAndTheLastAlsoAfterAFailure) {
  Show(Picture("p.png", {10, 10}), 1);
  EXPECT_EQ(frame_.calls, (std::vector<std::string>{"before", "check", "load", "after"}));
  frame_.calls.clear();
  frame_.failLoad = true;
  EXPECT_THROW(Show(Picture("p.png", {10, 10}), 1), std::runtime_error);
  EXPECT_EQ(frame_.calls, (std::vector<std::string>{"before", "check", "load", "after"}));
  EXPECT_FALSE(frame_.DownloadSplashShown());
}

TEST_F(FramePositionTest, FullScreenButtonFollowsTheFirstFlag) {
  frame_.StaticIO.MediaPath = Picture("p.png", {10, 10});
  frame_.StaticIO.Kind = 1;
  frame_.ShowPosition(true, false, false, true);
  EXPECT_FALSE(frame_.FullScreenButton->isHidden());
  frame_.ShowPosition(false, false, false, true);
  EXPECT_TRUE(frame_.FullScreenButton->isHidden());
}

TEST_F(FramePositionTest, EmptyPositionInPreviewModeShowsThePreview) {
  frame_.SetPreviewMode(true);
  frame_.ShowEmptyPosition(true, true);
  EXPECT_TRUE(frame_.EmptyPositionShown());
  EXPECT_EQ(frame_.Display(), TFrameDisplay::None);
  EXPECT_EQ(frame_.NoPlayerCaption(), QStringLiteral("Панорама"));
}

// The screen-marker request is answered after the event, never inside it.
TEST(FormPositionOnFullScreen, MarkerMessageCallsTheHookQueued) {
  int calls = 0;
  auto& hook = TFormPositionOnFullScreen::BringScreenMarkerForward();
  const auto saved = hook;
  hook = [&] { ++calls; };
  TFormPositionOnFullScreen form;
  QEvent message(static_cast<QEvent::Type>(TFormPositionOnFullScreen::ScreenMarkerMessage));
  QCoreApplication::sendEvent(&form, &message);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(RunLoopUntil([&] { return calls == 1; }));
  hook = saved;
}

TEST(FormPositionOnFullScreen, MakesItsOwnFrameOnce) {
  TFormPositionOnFullScreen form;
  form.MakeFrame();
  TFramePosition* frame = form.Frame();
  ASSERT_NE(frame, nullptr);
  form.MakeFrame();
  EXPECT_EQ(form.Frame(), frame);
  EXPECT_EQ(frame->parentWidget(), &form);
}

}  // namespace
