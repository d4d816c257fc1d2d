// Pictures of the dialogs and controls as the X display shows them, for a reviewer to look at:
// screens/EditListDialog.png, screens/MiniDialog.png, screens/ExpandedPanels.png,
// screens/TransparentCheckBox.png.
#include "FormsTestSupport.h"

#include "TalExpandedPanel.h"
#include "ZynTransparentCheckBox.h"
#include "fmZynCommonDLGWindowWithImageMini.h"
#include "frmEditListDialog.h"

#include "ZynFormControls.h"
#include "ScreenShots.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QListWidget* LessonList(QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->addItems({QStringLiteral("Природа родного края"), QStringLiteral("Дроби и проценты"),
                  QStringLiteral("Правописание приставок"), QStringLiteral("Строение клетки")});
  return list;
}

// An edit-list dialog as a derived dialog builds it: its list in the container.
class LessonListDialog : public TfrmEditListDialog {
 protected:
  void InitDialog() override {
    // Its own design leaves room for the buttons under the container.
    ContainerAnchors.setBottom(15 + 25 + 10);
    SetCaption(QStringLiteral("Уроки темы"));
    lblContainerCaption->setText(QStringLiteral("Уроки, доступные классу"));
    list_ = LessonList(pnlContainer);
  }
  void pnlContainerResize() override {
    if (list_) list_->setGeometry(30, 40, pnlContainer->width() - 50, pnlContainer->height() - 60);
  }

 private:
  QListWidget* list_ = nullptr;
};

TEST(Screens, Dialogs) {
  LoadFormResources();
  auto list = MakeForm<LessonListDialog>();
  list->resize(560, 420);
  list->show();
  SaveScreen(list.get(), "EditListDialog");
  list.reset();

  auto mini = MakeForm<TfmZynCommonDLGWindowWithImageMini>();
  mini->SetCaption(QStringLiteral("Выбор проектора"));
  mini->lblContainerCaption->setText(QStringLiteral("Проекторы класса"));
  mini->show();
  SaveScreen(mini.get(), "MiniDialog");
}

TEST(Screens, ExpandedPanels) {
  LoadFormResources();
  QWidget window;
  window.resize(640, 400);
  SetPanelColor(&window, 0xF2ECE6);
  auto* work = new QLabel(QStringLiteral("Слайд урока"), &window);
  work->setAlignment(Qt::AlignCenter);
  SetPanelColor(work, 0xFFFFFF);
  work->setGeometry(3 * 23 + 10, 10, 640 - 3 * 23 - 20, 380);
  const QString captions[] = {QStringLiteral("Слайды"), QStringLiteral("Тесты"), QStringLiteral("Комментарий")};
  TTalExpandedPanel* panels[3];
  for (int i = 0; i < 3; ++i) {
    panels[i] = new TTalExpandedPanel(&window, 255, false);
    panels[i]->setGeometry(i * 23, 0, 0, 400);
    panels[i]->SetCaption(captions[i]);
    panels[i]->LineColour = 0xBD7101;
    panels[i]->CaptionColour1 = 0xFFFFFF;
    panels[i]->CaptionColour2 = 0xF2D9B9;
    panels[i]->FillColour = 0xFFFFFF;
    panels[i]->CloseFillColour = 0xF7EBDD;
  }
  // The last one open over the others' right, around its list.
  panels[2]->SetContentControl(LessonList(&window));
  panels[2]->Expand();
  window.show();
  SaveScreen(&window, "ExpandedPanels");
}

TEST(Screens, TransparentCheckBox) {
  LoadFormResources();
  QWidget window;
  window.resize(320, 120);
  auto* picture = new TZynImage(&window);
  picture->Stretch = true;
  picture->SetPicture(LoadResourcePicture(QStringLiteral("imgGradient")).transformed(QTransform().rotate(90)));
  picture->setGeometry(0, 0, 320, 120);
  auto* answer = new TZynTransparentCheckBox(&window);
  answer->setText(QStringLiteral("Показать ответы ученикам"));
  answer->setChecked(true);
  answer->setGeometry(20, 30, 280, 22);
  auto* mark = new TZynTransparentCheckBox(&window);
  mark->setText(QStringLiteral("Выставить оценку"));
  mark->setGeometry(20, 65, 280, 22);
  window.show();
  SaveScreen(&window, "TransparentCheckBox");
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
