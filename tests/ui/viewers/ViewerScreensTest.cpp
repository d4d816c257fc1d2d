// Pictures of the viewer as the X display shows it, for a reviewer to look at: screens/FramePicture.png,
// FrameText.png, FrameVideo.png, FrameFlash.png, FramePanorama.png, DigestArticle.png and
// ScreenSizedForm.png.
#include "ViewerTestServer.h"

#include "ScreenShots.h"
#include "TalSchoolFramePosition.h"
#include "fmDigestArticle.h"

#include "FormPositionOnFullScreen.h"
#include "RichEditTal.h"
#include "RunLoop.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QMediaPlayer>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Plays a little of the video and stops on a frame.
void PlayAWhile(QMediaPlayer* player) {
  ASSERT_NE(player, nullptr);
  player->play();
  RunLoopUntil([&] { return player->position() > 300; }, 5000);
  player->pause();
}

class ViewerScreens : public ViewerServerFixture {
 protected:
  // A window holding one frame that shows the object.
  std::unique_ptr<QWidget> FrameWindow(const char* name, TTalSchoolFramePosition*& frame, bool fullScreen = true) {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QString::fromLatin1(name));
    window->resize(420, 320);
    auto* layout = new QVBoxLayout(window.get());
    frame = new TTalSchoolFramePosition(window.get());
    layout->addWidget(frame);
    window->show();
    frame->SetInfoObj(InfoObject(name).in());
    frame->ShowPosition(fullScreen, false, false, true);
    return window;
  }
};

TEST_F(ViewerScreens, Frames) {
  TTalSchoolFramePosition* frame = nullptr;
  {
    auto window = FrameWindow("viewer.picture", frame);
    SaveScreen(window.get(), "FramePicture");
  }
  {
    auto window = FrameWindow("viewer.text", frame);
    ASSERT_NE(frame->RichEdit(), nullptr);
    frame->RichEdit()->HighlightAllLinks();
    SaveScreen(window.get(), "FrameText");
  }
  {
    auto window = FrameWindow("viewer.video", frame);
    PlayAWhile(frame->MediaPlayer());
    SaveScreenArea(window.get(), "FrameVideo");
  }
  {
    auto window = FrameWindow("viewer.flash", frame);
    SaveScreen(window.get(), "FrameFlash");
  }
  {
    auto window = FrameWindow("viewer.panorama", frame);
    SaveScreen(window.get(), "FramePanorama");
  }
}

TEST_F(ViewerScreens, DigestArticle) {
  bool saved = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<TfmDigestArticle*>(QApplication::activeModalWidget());
    if (!dialog || saved) return;
    saved = true;
    [&] { SaveScreen(dialog, "DigestArticle"); }();
    dialog->SetModalResult(mrCancel);
  });
  closer.start(100);
  ShowDigestArticle(ServerRoot->FindDigestArticle("Фотосинтез"));
  EXPECT_TRUE(saved);
}

TEST_F(ViewerScreens, ScreenSizedForm) {
  TTalSchoolFramePosition* frame = nullptr;
  auto window = FrameWindow("viewer.video", frame);
  bool saved = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    TFormPositionOnFullScreen* form = frame->FullScreenForm();
    if (!form || saved || !form->isVisible() || !form->Frame()->MediaPlayer()) return;
    saved = true;
    [&] {
      PlayAWhile(form->Frame()->MediaPlayer());
      SaveScreenArea(form, "ScreenSizedForm");
    }();
    CloseFullScreenForm();
  });
  closer.start(200);
  frame->ShowFullScreen();
  EXPECT_TRUE(saved);
}

}  // namespace
