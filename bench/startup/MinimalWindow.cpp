// The yardstick of bench_startup: the least a Qt Widgets program does to put one empty
// window on the screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("bench-minimal-window"));
  window.resize(1024, 768);
  window.show();
  return app.exec();
}
