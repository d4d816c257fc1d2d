// The fair yardstick of bench_startup: the start page's visible work done the plainest Qt way.
// One frameless 1024 x 768 window of the page's colour with the page's pictures (banner, nine
// section buttons, the idle side picture, help and close) read from the same resource library,
// and its two footer lines in the same font, all as QLabels. It pays for fonts and pictures as
// the program does, and for nothing of the program's own.
//
//   bench_start_page_floor RESOURCE-LIBRARY
#include "ZynPictureFile.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QResource>
#include <QWidget>

namespace {

QLabel* PictureLabel(QWidget* Parent, const QString& Name, int X, int Y) {
  QFile file(QStringLiteral(":/floor/pictures/") + Name + QStringLiteral(".pic"));
  auto* label = new QLabel(Parent);
  if (file.open(QIODevice::ReadOnly)) label->setPixmap(QPixmap::fromImage(ZynPictureFile::Decode(file.readAll())));
  label->adjustSize();
  label->move(X, Y);
  return label;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2 || !QResource::registerResource(QString::fromLocal8Bit(argv[1]), QStringLiteral("/floor"))) return 1;
  QWidget window;
  window.setWindowTitle(QStringLiteral("Начало работы"));
  window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  window.setFixedSize(1024, 768);
  window.setStyleSheet(QStringLiteral("background: rgb(223, 231, 239)"));

  PictureLabel(&window, QStringLiteral("VintorStartBaner"), 22, 10);
  const char* const buttons[] = {"Lessons", "Encyclopedias",     "PDE",    "IOs",    "Library",
                                 "MultimediaObjects", "Tutors", "Trenings", "Qelvo"};
  for (int i = 0; i < 9; ++i) {
    QLabel* button = PictureLabel(&window, QStringLiteral("VintorStartBtn") + QLatin1String(buttons[i]),
                                  24 + (i % 3) * 206, 226 + (i / 3) * 154);
    button->setFixedSize(200, 150);
  }
  PictureLabel(&window, QStringLiteral("VintorStartImgInfoVintor"), 24 + 3 * 206 - 6 + 9, 228);
  QLabel* close = PictureLabel(&window, QStringLiteral("VintorStartBtnClose"), 0, 0);
  close->move(1024 - close->width() - 28, 768 - close->height() - 34);
  QLabel* help = PictureLabel(&window, QStringLiteral("VintorStartBtnHelp"), 0, 0);
  help->move(close->x() - 5 - help->width(), close->y());

  // The program maps the old sans-serif faces to Liberation Sans.
  QFont footerFont(QStringLiteral("Liberation Sans"));
  footerFont.setPointSize(8);
  int y = 768 - 60;
  for (const QString& text : {QStringLiteral("ИИП «Тал-Школа». АРМ База знаний."),
                              QStringLiteral("Выберите раздел, с которого начнёте работу.")}) {
    auto* footer = new QLabel(text, &window);
    footer->setFont(footerFont);
    footer->setStyleSheet(QStringLiteral("color: rgb(70, 70, 70); background: transparent"));
    footer->adjustSize();
    footer->move(30, y);
    y += footer->height();
  }
  window.show();
  return app.exec();
}
