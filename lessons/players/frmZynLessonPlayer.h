#pragma once

#include "frmZynCommonLP.h"

#include <QAction>
#include <QPointer>
#include <QString>

#include <functional>

class QActionGroup;
class QLabel;
class QMenu;
class QToolButton;
class TfrmZynLessonPlayer;

// One entry of the parts menu: a lesson item with its name and its 1-based place in the lesson
// (also its number in the menu's exclusive group).
class TLIMenuItem : public QAction {
  Q_OBJECT
 public:
  explicit TLIMenuItem(QObject* Parent);

  // Keeps Item and its name; a name that gives a caption (LessonItemMenuCaption) becomes the
  // entry's text. Reads the name from the server.
  void SetItem(ILessonItem_ptr Item);

  ILessonItem_var Item;
  QString ItemName;
  int Number = 0;
};

// Empties Menu and, for a set lesson, adds one entry per non-nil item of its list, numbered from 1
// in list order, in one exclusive group; an entry without a caption reads "Часть урока " and its
// number. OnClick runs for the entry chosen.
void BuildLessonItemsMenu(ILesson_ptr Lesson, QMenu* Menu, const std::function<void(TLIMenuItem*)>& OnClick,
                          TfrmZynLessonPlayer* Player);

// The lesson player the user sees: the player window over the whole screen, frameless, with a
// slim bar at the bottom in two layouts (the full panel with the parts menu's button, and a
// compact one) and the parts menu. Its window border is painted only while the full panel is in
// front, and never at the bottom.
class TfrmZynLessonPlayer : public TfrmZynCommonLP {
  Q_OBJECT
 public:
  explicit TfrmZynLessonPlayer(QWidget* Owner = nullptr);
  ~TfrmZynLessonPlayer() override;

  // ---- the overridable operations introduced here, in their fixed order
  // Brings the full panel (First) or the compact panel to the front; the border follows.
  virtual void SwitchNavigationPanel(bool First);
  // Moves the answer button of the player window onto the full panel.
  virtual void PlaceAnswerButton();

  // ---- overrides of the player window
  void ReloadLesson() override;
  void UpdateNavigationButtons() override;
  void ShowCurrentItem() override;
  void LoadAnswerButtonGlyph() override;
  void UpdateHistoryButtons() override;

  // The step buttons of both panels and "Содержание" are shown exactly when Hide is false.
  void HideNavigationButtons(bool Hide);
  // The bottom bar shown or not; the panel in front follows (the full one when shown).
  void ShowNavigationPanel(bool Show);

  // ---- handlers
  // Lays the full panel out (the teacher player adds its own controls).
  virtual void pnlNavFirstPanelResize();
  void pnlNavSecondPanelResize();
  void UpdateHideButtonPosition();
  void btnHideNavControlsMMMouseClick();
  void btnShowNavControlsMMMouseClick();
  void btnSlideSelectionMMMouseClick();
  // A parts-menu entry was chosen.
  void LessonItemMenuClick(TLIMenuItem* Entry);

  bool FirstPanelInFront() const { return FirstPanel_; }
  // Where the parts menu pops up: the top-left corner of "Содержание" on the screen, 5 higher.
  QPoint SlideListMenuPoint() const;

  TLIMenuItem* CheckedMenuItem = nullptr;
  QMenu* pmLessonItems = nullptr;

  // The bottom bar and its two panels.
  QWidget* pnlNavBottom = nullptr;
  QWidget* pnlNavFirstPanel = nullptr;
  QLabel* lblLessonControl = nullptr;
  QToolButton* btnSlideSelection = nullptr;
  QToolButton* btnPrevItem = nullptr;
  QToolButton* btnNextItem = nullptr;
  QToolButton* btnHideNavControls = nullptr;
  QToolButton* btnPredSlide = nullptr;
  QToolButton* btnNextSlide = nullptr;
  QWidget* pnlNavSecondPanel = nullptr;
  QToolButton* btnAnswer2 = nullptr;
  QToolButton* btnPrevItem2 = nullptr;
  QToolButton* btnNextItem2 = nullptr;
  QToolButton* btnShowNavControls = nullptr;

  // The border's width on the left, top and right while the full panel is in front.
  static constexpr int FrameWidth = 3;

 protected:
  void AfterConstruction() override;
  void paintEvent(QPaintEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  // The border's room around the column of panels, and the bar's two panels over each other.
  virtual void LayOutClientArea();

 private:
  bool FirstPanel_ = true;
};
