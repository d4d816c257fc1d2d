#pragma once

#include "frmZynCommonSDForm.h"

#include <QString>

#include <cstdint>

// A form with context help: once constructed its help topic and file become the current
// ones (the window created last decides what F1 opens), and F1 opens the current topic.
class TfrmZynCommonHForm : public TfrmZynCommonSDForm {
  Q_OBJECT
 public:
  explicit TfrmZynCommonHForm(QWidget* Owner = nullptr);

  // The form's help topic; -1: no help.
  virtual std::int32_t GetHelpContext() const { return HelpContext; }
  // Empty: the default help file.
  virtual void GetHelpFile(QString& FileName) const { FileName = HelpFileName; }
  virtual void RegisterHelpContext();

  std::int32_t HelpContext = 0;
  QString HelpFileName;

 protected:
  void AfterConstruction() override;
  void KeyUp(int& Key, Qt::KeyboardModifiers Shift) override;
};
