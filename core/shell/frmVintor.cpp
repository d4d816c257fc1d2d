#include "frmVintor.h"

#include "ZynSessionController.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>

TfrmVintor::TfrmVintor(QWidget* parent) : QMainWindow(parent), school_(new QLabel(this)) {
  setObjectName("frmVintor");
  setWindowTitle(QApplication::applicationName());
  resize(1024, 720);
  school_->setObjectName("lblSchool");
  statusBar()->addPermanentWidget(school_);
  if (TdtmZynSessionController* controller = SessionController()) controller->StartBackupWatch();
}

void TfrmVintor::ShowSchool(const QString& Name) { school_->setText(Name); }
