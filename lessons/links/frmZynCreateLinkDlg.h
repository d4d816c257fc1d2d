#pragma once

// The link dialog of the hyperlink command: a description and a web address or a local file.

#include "frmZynCommonDLGWindow.h"

#include <QValidator>

#include <cstdint>

class QFileDialog;
class QLabel;
class QLineEdit;

// Keeps the apostrophe out of an edit: typed or pasted, text holding one is refused.
class TZynApostropheValidator : public QValidator {
  Q_OBJECT
 public:
  using QValidator::QValidator;
  State validate(QString& Input, int& Pos) const override;
};

class TfrmZynCreateLinkDlg : public TfrmZynCommonDLGWindow {
  Q_OBJECT
 public:
  explicit TfrmZynCreateLinkDlg(QWidget* Owner = nullptr);

  // OK carries no modal result: its handler decides.
  int GetOKResult() const override { return 0; }

  // 0 file link, 1 web link; any other value is kept and changes nothing.
  void SetMode(std::uint8_t Value);
  std::uint8_t GetMode() const { return Mode; }
  // The link edit's text as the link is stored (see the free NormaliseLink).
  QString NormaliseLink() const;
  QString GetLink() const { return NormaliseLink(); }
  // OK is enabled exactly when neither the description nor the normalised link is blank.
  void UpdateOKButton();
  // Puts the apostrophe validator on an edit.
  void BlockApostrophe(QLineEdit* Edit);
  // The open-file dialog; when confirmed its file goes into the link edit.
  void btnBrowseClick();

  QLabel* lblClass;
  QLineEdit* edtDescription;
  QLabel* Label1;
  QLineEdit* edtLink;
  TZynSkinButton* btnBrowse;
  QFileDialog* OpenDialog;

 protected:
  void FormCreate() override;
  void pnlWindowMainResize() override;

 private:
  void btnOKClick();
  void btnCancelClick();
  void PlaceBrowseButton();

  std::uint8_t Mode = 1;
};

// The text of the error box for a file that is not there.
QString MissingLinkFileText();
