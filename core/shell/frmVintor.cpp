#include "frmVintor.h"

#include <QApplication>

TfrmVintor::TfrmVintor(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmVintor");
  setWindowTitle(QApplication::applicationName());
  resize(1024, 720);
}
