#include "PlainScreen.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QTextEdit>

#include "RtfReader.h"

namespace bench {

TPlainScreen::TPlainScreen(QSize Size) {
  window_.resize(Size);
  window_.show();
}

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
