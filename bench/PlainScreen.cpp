#include "PlainScreen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QTextEdit>
#include <QWindow>

#include <map>
#include <memory>

#include "RtfReader.h"

namespace bench {

namespace {

std::map<std::pair<int, int>, std::unique_ptr<QWidget>>& Windows() {
  static std::map<std::pair<int, int>, std::unique_ptr<QWidget>> windows;
  return windows;
}

// The windows go with the application object: a widget outliving it crashes at exit.
void FreeWindows() { Windows().clear(); }

QWidget& ExposedWindow(QSize Size) {
  if (Windows().empty()) qAddPostRoutine(FreeWindows);
  std::unique_ptr<QWidget>& window = Windows()[{Size.width(), Size.height()}];
  if (!window) {
    window = std::make_unique<QWidget>();
    window->resize(Size);
    window->show();
    QElapsedTimer limit;
    limit.start();
    while (!window->windowHandle()->isExposed() && limit.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
  }
  return *window;
}

}  // namespace

TPlainScreen::TPlainScreen(QSize Size) : window_(ExposedWindow(Size)) {}

bool TPlainScreen::AddText(const QString& Path, const QRect& Box) {
  QFile file(Path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  auto* edit = new QTextEdit(&window_);
  edit->setReadOnly(true);
  edit->setGeometry(Box);
  RtfReader::Read(file.readAll(), edit->document());
  edit->show();
  return true;
}

void TPlainScreen::AddPicture(const QString& Path, const QRect& Box) {
  QImageReader reader(Path);
  auto* label = new QLabel(&window_);
  label->setGeometry(Box);
  label->setPixmap(QPixmap::fromImage(reader.read()));
  label->show();
}

bool TPlainScreen::AddFile(const QString& Path, const QRect& Box) {
  if (Path.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive)) return AddText(Path, Box);
  AddPicture(Path, Box);
  return true;
}

void TPlainScreen::Paint() {
  window_.repaint();
  qDeleteAll(window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

}  // namespace bench
