#pragma once

#include "dtmdlZynSkinData.h"

#include "ZynModules.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

// The picture and skin resource files the build made. The application object unloads the picture
// library when it goes, so each test that needs it asks again.
inline void LoadMarkerResources() {
  LoadResourceModuleFile(QStringLiteral(VINTOR_RESOURCE_LIBRARY));
  static const bool skin = ReloadSkinData(QStringLiteral(VINTOR_SKIN_LIBRARY));
  (void)skin;
}

// A screenshot with something on it: every pixel tells where it is.
inline QImage PatternScreen(const QSize& Size) {
  QImage image(Size, QImage::Format_RGB32);
  for (int y = 0; y < Size.height(); ++y)
    for (int x = 0; x < Size.width(); ++x)
      image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 7 + y / 5) % 256));
  return image;
}

// A stand-in for the desktop's mail composer, first (and alone) on PATH while it lives: it writes
// its arguments one a line to args.txt and copies the attachment it was given to attached.jpg,
// then ends with ExitCode.
class TFakeComposer {
 public:
  explicit TFakeComposer(int ExitCode, bool Present = true) : oldPath_(qgetenv("PATH")) {
    const QString dir = bin_.path();
    if (Present) {
      QFile script(dir + "/xdg-email");
      script.open(QIODevice::WriteOnly);
      script.write(
          QStringLiteral(
              "#!/bin/sh\n"
              ": > '%1/args.tmp'\n"
              "prev=\n"
              "for a in \"$@\"; do\n"
              "  printf '%s\\n' \"$a\" >> '%1/args.tmp'\n"
              "  if [ \"$prev\" = --attach ] && [ -f \"$a\" ]; then /bin/cp \"$a\" '%1/attached.jpg'; fi\n"
              "  prev=$a\n"
              "done\n"
              "/bin/mv '%1/args.tmp' '%1/args.txt'\n"
              "exit %2\n")
              .arg(dir)
              .arg(ExitCode)
              .toUtf8());
      script.close();
      script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(dir));
  }
  ~TFakeComposer() { qputenv("PATH", oldPath_); }
  TFakeComposer(const TFakeComposer&) = delete;
  TFakeComposer& operator=(const TFakeComposer&) = delete;

  bool Ran() const { return QFile::exists(bin_.filePath("args.txt")); }
  QStringList Arguments() const {
    QFile file(bin_.filePath("args.txt"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty()) lines.removeLast();
    return lines;
  }
  // The attachment as the composer found it, or null.
  QImage Attachment() const { return QImage(bin_.filePath("attached.jpg")); }

 private:
  QTemporaryDir bin_;
  QByteArray oldPath_;
};
