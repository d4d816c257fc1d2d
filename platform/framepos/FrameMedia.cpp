#include "FrameMedia.h"

#include "ProgramModule.h"

namespace {

using TMakeMedia = TFrameMedia* (*)(QWidget*, const QString&, bool, bool);
using TFirstFrame = void (*)(const QString&, int, QImage&);

template <class TFunction>
TFunction Resolve(const char* Symbol) {
  return reinterpret_cast<TFunction>(
      ResolveProgramModule(VINTOR_MEDIA_MODULE_NAME, VINTOR_MEDIA_MODULE_PATH, Symbol));
}

}  // namespace

std::unique_ptr<TFrameMedia> MakeFrameMedia(QWidget* Parent, const QString& Path, bool Video, bool Loop) {
  static const TMakeMedia make = Resolve<TMakeMedia>("VintorMakeFrameMedia");
  return std::unique_ptr<TFrameMedia>(make ? make(Parent, Path, Video, Loop) : nullptr);
}

QImage FrameVideoFirstFrame(const QString& Path, int WaitMs) {
  static const TFirstFrame first = Resolve<TFirstFrame>("VintorVideoFirstFrame");
  QImage frame;
  if (first) first(Path, WaitMs, frame);
  return frame;
}
