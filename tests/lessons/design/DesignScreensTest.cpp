// What the design controls look like on an X display, for a reviewer: screens/DesignControls.png
// (a selected and an unselected bordered part with its side picture, a slide container with the
// grips, the palette, the toolbar over a rich edit, and the eight answer markers).
#include "FormsTestSupport.h"

#include "TalCRButton.h"
#include "ZynFrameRichEditToolBars.h"
#include "ZynLCCDesigner.h"
#include "ZynTestDegignContainer.h"
#include "frmZynLCLIIOContainerControl.h"

#include "ZynCommonLIIOContainer.h"

#include "RichEditTal.h"
#include "ScreenShots.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// A test part with a side picture drawn here (the real ones belong to the containers).
class TSidePicturePart : public TZynTestDegignContainer {
 public:
  using TZynTestDegignContainer::TZynTestDegignContainer;

 protected:
  void CreateBitmap() override {
    TZynTestDegignContainer::CreateBitmap();
    if (QImage* bitmap = MutableBitmap()) {
      *bitmap = QImage(24, 24, QImage::Format_RGB32);
      bitmap->fill(QColor(0x61, 0x60, 0xF6));
    }
  }
};

TEST(DesignScreens, DesignControls) {
  LoadFormResources();
  QWidget window;
  window.setAutoFillBackground(true);
  QPalette pal = window.palette();
  pal.setColor(QPalette::Window, QColor(0xE8, 0xEC, 0xF2));
  window.setPalette(pal);
  window.resize(900, 520);

  auto* toolbars = new TZynFrameRichEditToolBars(&window);
  toolbars->SetBounds(QRect(0, 0, 900, 36));
  auto* edit = new TRichEditTal(&window);
  edit->setGeometry(20, 60, 300, 120);
  edit->setHtml(QStringLiteral("<p>Текст <b>слайда</b> с <i>формулами</i></p><ul><li>один</li><li>два</li></ul>"));
  toolbars->SetEditor(edit);

  int x = 20;
  for (bool selected : {true, false}) {
    auto* part = new TSidePicturePart(&window);
    part->setGeometry(x, 210, 180, 110);
    part->SetSelectable(true);
    part->SetShowBitmap(true);
    part->SetBitmapSide(0);
    part->SetSelected(selected);
    x += 200;
  }

  auto* container = new TZynCommonLIIOContainer(&window);
  container->setGeometry(460, 80, 220, 140);
  container->SetSelectable(true);
  container->show();
  container->SetSelected(true);
  TZynLCCDesigner designer(&window);
  ASSERT_TRUE(designer.SetActiveControl(container));

  auto* palette = new TfrmZynLCLIIOContainerControl(nullptr);
  palette->SetVisibleButtons(TfrmZynLCLIIOContainerControl::pbAll);
  palette->SetEnabledButtons(TfrmZynLCLIIOContainerControl::pbAll);
  TfrmZynLCLIIOContainerControl::ShowPalette(&window, palette, true);
  palette->move(container->geometry().right() + 2, container->y());

  x = 20;
  for (bool player : {false, true}) {
    for (bool radio : {true, false}) {
      for (bool checked : {true, false}) {
        auto* marker = new TTalCRButton(&window, radio, player);
        marker->setGeometry(x, 360, 20, 20);
        marker->SetChecked(checked);
        x += 30;
      }
    }
  }
  window.show();
  SaveScreen(&window, "DesignControls");
}

}  // namespace
