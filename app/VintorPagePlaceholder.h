#pragma once

#include "ZynVintorPages.h"
#include "frmZynARMCommandForm.h"

#include <QPointer>

// The page of a section until its library provides the real one: a window of the section's
// class name with the named sheet, a note on it, and the colour and loading steps the main
// window calls.
class TfrmVintorPagePlaceholder : public TfrmZynARMCommandForm, public IZynVintorPage {
  Q_OBJECT
 public:
  TfrmVintorPagePlaceholder(QWidget* Owner, int Section);
  ~TfrmVintorPagePlaceholder() override;

  std::int32_t GetHelpContext() const override;

  QWidget* SectionSheet() override { return sheet_; }
  void SetPageColor(std::int32_t Color) override;
  void CreateBookExplorer() override;
  bool LibraryLoaded() const override { return libraryLoaded_; }
  void LoadLibrary() override;
  void LoadTutors() override;
  QWidget* NavigationPanel() override { return pnlNavigation_; }

  std::int32_t PageColor() const { return color_; }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  int section_;
  QPointer<QWidget> sheet_;
  QWidget* pnlNavigation_ = nullptr;
  std::int32_t color_ = -1;
  bool bookExplorer_ = false;
  bool libraryLoaded_ = false;
  bool tutorsLoaded_ = false;
};

// Fills the page factory with the placeholders of all nine sections.
void RegisterVintorPagePlaceholders();
