#pragma once

#include <QMainWindow>

class QLabel;

// The knowledge-base workstation's main window.
class TfrmVintor : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfrmVintor(QWidget* parent = nullptr);

  // The school the workstation is connected to, shown in the status bar.
  void ShowSchool(const QString& Name);

 private:
  QLabel* school_;
};
