// The media module: Qt Multimedia and everything under it load with the first sound or video,
// not with the program.
#include "FrameMedia.h"

#include <QAbstractButton>
#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QSlider>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

namespace {

class TModuleMedia final : public TFrameMedia {
 public:
  TModuleMedia(QWidget* Parent, const QString& Path, bool Video, bool Loop)
      : player_(new QMediaPlayer(this)), audio_(new QAudioOutput(this)) {
    player_->setAudioOutput(audio_);
    if (Video) {
      video_ = new QVideoWidget(Parent);
      player_->setVideoOutput(video_.data());
    }
    if (Loop) player_->setLoops(QMediaPlayer::Infinite);
    player_->setSource(QUrl::fromLocalFile(Path));
  }

  ~TModuleMedia() override {
    player_->stop();
    delete video_.data();
  }

  QMediaPlayer* Player() const override { return player_; }
  QWidget* VideoView() const override { return video_.data(); }
  void Play() override { player_->play(); }
  void Stop() override { player_->stop(); }

  void Bind(QAbstractButton* Play, QAbstractButton* Pause, QAbstractButton* Stop, QSlider* Track) override {
    QMediaPlayer* player = player_;
    QObject::connect(Play, &QAbstractButton::clicked, player, &QMediaPlayer::play);
    QObject::connect(Pause, &QAbstractButton::clicked, player, &QMediaPlayer::pause);
    QObject::connect(Stop, &QAbstractButton::clicked, player, &QMediaPlayer::stop);
    QObject::connect(player, &QMediaPlayer::durationChanged, Track,
                     [Track](qint64 d) { Track->setRange(0, int(d)); });
    QObject::connect(player, &QMediaPlayer::positionChanged, Track, [Track](qint64 p) {
      if (!Track->isSliderDown()) Track->setValue(int(p));
    });
    QObject::connect(Track, &QSlider::sliderMoved, player, [player](int p) { player->setPosition(p); });
  }

 private:
  QMediaPlayer* player_;
  QAudioOutput* audio_;
  QPointer<QVideoWidget> video_;
};

}  // namespace

extern "C" Q_DECL_EXPORT TFrameMedia* VintorMakeFrameMedia(QWidget* Parent, const QString& Path, bool Video,
                                                           bool Loop) {
  return new TModuleMedia(Parent, Path, Video, Loop);
}

extern "C" Q_DECL_EXPORT void VintorVideoFirstFrame(const QString& Path, int WaitMs, QImage& Frame) {
  QMediaPlayer player;
  QVideoSink sink;
  player.setVideoSink(&sink);
  player.setAudioOutput(nullptr);
  Frame = QImage();
  QEventLoop loop;
  QObject::connect(&sink, &QVideoSink::videoFrameChanged, &loop, [&](const QVideoFrame& Video) {
    if (!Frame.isNull() || !Video.isValid()) return;
    Frame = Video.toImage();
    if (!Frame.isNull()) loop.quit();
  });
  QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, [&] { loop.quit(); });
  QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus Status) {
    if (Status == QMediaPlayer::InvalidMedia || Status == QMediaPlayer::EndOfMedia) loop.quit();
  });
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  player.setSource(QUrl::fromLocalFile(QFileInfo(Path).absoluteFilePath()));
  player.pause();
  limit.start(WaitMs);
  if (Frame.isNull()) loop.exec(QEventLoop::ExcludeUserInputEvents);
  player.stop();
}
