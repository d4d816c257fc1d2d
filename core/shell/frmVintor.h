#pragma once

#include <QMainWindow>

// The knowledge-base workstation's main window.
class TfrmVintor : public QMainWindow {
  Q_OBJECT
 public:
  explicit TfrmVintor(QWidget* parent = nullptr);
};
