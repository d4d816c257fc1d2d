#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <memory>

class QAbstractButton;
class QMediaPlayer;
class QSlider;
class QWidget;

// One sound or video of a frame. Qt Multimedia, and the sound server's client, the codecs and
// Qt Network under it, are in the module vintor-media.so beside the executable (or where it was
// built), loaded with the first sound or video and not at start. The player is a child of this
// object; the video's view is deleted with it.
class TFrameMedia : public QObject {
 public:
  // The module's player.
  virtual QMediaPlayer* Player() const = 0;
  // The video's view, a child of the parent given; nil for a sound.
  virtual QWidget* VideoView() const = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  // The buttons play, pause and stop; the track follows the position and, when dragged, moves it.
  virtual void Bind(QAbstractButton* Play, QAbstractButton* Pause, QAbstractButton* Stop, QSlider* Track) = 0;
};

// The local file Path made ready to play (with its view in Parent when Video, from its start
// again at its end when Loop); nil when the module cannot be loaded.
std::unique_ptr<TFrameMedia> MakeFrameMedia(QWidget* Parent, const QString& Path, bool Video, bool Loop);

// The first frame of the video file Path, waited for at most WaitMs while events other than
// input are handled; null when none came or the module cannot be loaded.
QImage FrameVideoFirstFrame(const QString& Path, int WaitMs);
