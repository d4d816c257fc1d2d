#pragma once

#include "frmZynARMCommandForm.h"

class QStackedWidget;

// A page with a white left panel on a page control whose one sheet has no tab.
class TfrmZynARMLeftShadowPanel : public TfrmZynARMCommandForm {
  Q_OBJECT
 public:
  explicit TfrmZynARMLeftShadowPanel(QWidget* Owner = nullptr);

  QStackedWidget* pcShadowPanel;
  QWidget* tsControlPage;
  QWidget* pnlLeft;

 protected:
  virtual void ControlPageResize() {}
  virtual void LeftPanelResize() {}

  void FormCreate() override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  bool watchControlPage_ = false;
};
