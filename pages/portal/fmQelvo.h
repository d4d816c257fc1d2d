// The portal page: the outside web portal's four sections in the embedded browser, the section
// tabs following the page shown, and the web link request answered by picking a page.
#pragma once

#include "ZynVintorPages.h"
#include "ZynWebBrowser.h"
#include "frmZynARMCommandForm.h"

#include <QPointer>

class QLabel;
class TZynGraphicTabs;

class TfmQelvo : public TfrmZynARMCommandForm, public IZynVintorPage {
  Q_OBJECT
 public:
  // Base: the portal's base address (the settings' one when null).
  explicit TfmQelvo(QWidget* Owner = nullptr, const QString& Base = QString());
  ~TfmQelvo() override;

  std::int32_t GetHelpContext() const override;
  void ExecuteCommand(TZynCommandRequest& Request, bool& Handled) override;

  QWidget* SectionSheet() override { return tsQelvo_; }
  void SetPageColor(std::int32_t Color) override;
  QWidget* NavigationPanel() override { return pnlNavigation_; }

  // Nothing for the current section; else loads its start page and moves the tab.
  void SelectSection(int Index);
  int CurrentSection() const { return currentSection_; }
  QString BaseAddress() const { return base_; }
  TZynWebBrowser* Browser() const { return browser_; }
  TZynGraphicTabs* TabControl() const { return tabControl_; }

 protected:
  void FormCreate() override;
  virtual TZynWebBrowser* CreateBrowser();
  void CreateBrowserOnPage();
  void TabChanged(int Index);
  void NavigationComplete(bool Ok);
  void LinkPicked(const QString& Text);

 private:
  QString base_;
  QPointer<QWidget> tsQelvo_;
  QWidget* pnlNavigation_ = nullptr;
  QLabel* imgSecondPage_ = nullptr;
  TZynGraphicTabs* tabControl_ = nullptr;
  TZynWebBrowser* browser_ = nullptr;
  int currentSection_ = 0;
  std::int32_t color_ = -1;
};

// This workstation's portal page, with its own browser.
class TfmVintorQelvo : public TfmQelvo {
  Q_OBJECT
 public:
  using TfmQelvo::TfmQelvo;

 protected:
  TZynWebBrowser* CreateBrowser() override;
};
