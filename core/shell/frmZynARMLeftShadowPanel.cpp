#include "frmZynARMLeftShadowPanel.h"

#include "ZynFormControls.h"
#include "dtmdlZynSkinData.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

TfrmZynARMLeftShadowPanel::TfrmZynARMLeftShadowPanel(QWidget* Owner)
    : TfrmZynARMCommandForm(Owner),
      pcShadowPanel(new QStackedWidget(this)),
      tsControlPage(new QWidget(pcShadowPanel)),
      pnlLeft(new QWidget(tsControlPage)) {
  pcShadowPanel->setObjectName(QStringLiteral("pcShadowPanel"));
  pcShadowPanel->setFont(FormFont(QStringLiteral("Arial"), 14));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pcShadowPanel);
  tsControlPage->setObjectName(QStringLiteral("tsControlPage"));
  pcShadowPanel->addWidget(tsControlPage);
  pnlLeft->setObjectName(QStringLiteral("pnlLeft"));
  SetPanelColor(pnlLeft, 0xFFFFFF);
  pnlLeft->setFixedWidth(255);
  auto* sheetLayout = new QHBoxLayout(tsControlPage);
  sheetLayout->setContentsMargins(0, 0, 0, 0);
  sheetLayout->setSpacing(0);
  sheetLayout->addWidget(pnlLeft);
  sheetLayout->addStretch(1);
  pnlLeft->installEventFilter(this);
}

void TfrmZynARMLeftShadowPanel::FormCreate() {
  TfrmZynARMCommandForm::FormCreate();
  // The sheet has no tab: a stacked page shows none.
  watchControlPage_ = true;
  tsControlPage->installEventFilter(this);
}

bool TfrmZynARMLeftShadowPanel::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::Resize) {
    if (Watched == pnlLeft) LeftPanelResize();
    else if (Watched == tsControlPage && watchControlPage_) ControlPageResize();
  }
  return TfrmZynARMCommandForm::eventFilter(Watched, Event);
}
