#pragma once

#include "frmZynCommonLC.h"

class QLabel;
class TZynImage;
class TZynShape;
class TZynSkinButton;

// The read-only lesson picker that returns the one item a user selects, as a hyperlink's target:
// the constructor window with editing switched off, its own form (a framed white container with
// the banner and its icon, the caption, the lesson name, the navigator strip and the viewer
// under it, "Вставить" and "Отмена" below) and its own layout. Nothing it shows is written
// back; loading a user's own lesson that lacks a master slide creates one, as in every
// constructor window.
//
// Construction (MakeForm): the constructor window's steps with this window's layout and no side
// panels, then the banner and icon pictures, the buttons' results, the frames' colour and
// SetupPickerWindow (a tool window of 800 x 600, "Вставка ссылки").
class TfmReadOnlyLC : public TfrmZynCommonLC {
  Q_OBJECT
 public:
  explicit TfmReadOnlyLC(QWidget* Owner = nullptr);
  // Lets go of the lesson first, so that the constructor window's own save finds nothing to write.
  ~TfmReadOnlyLC() override;

  // ---- the overridable operations introduced here, in their fixed order
  // The navigator panel's height, scroll bar included.
  virtual int NavigatorHeight();
  virtual void SetupPickerWindow();
  // Whether "Вставить" may be pressed: a selected item of the current variant, not the master slide.
  virtual bool HasValidSelection();
  virtual void LoadBannerBitmap();
  virtual void LoadIconBitmap();

  // "Вставить" enabled exactly when HasValidSelection.
  void UpdateInsertButton();

  // ---- of the constructor window
  void pnlLessonConstructorResize() override;
  void CreateMainPanel() override;
  // None: the pickers show no side panels.
  void CreateSidePanels() override;
  void CreateEditor() override;
  void CreateNavigator() override;
  bool CanEditLesson() override;
  bool HasTestViewOptions() override;
  bool ShowsMasterSlide() override;
  // A picker writes no item and no order back.
  void SaveLessonItem(int Index) override;
  void SaveChanges() override;
  void ShowEditingControls(bool Show) override;
  void ShowEmptyLessonHint(bool Show) override;
  // Opens the item at NewIndex in the viewer (the item being left is not saved), then
  // UpdateInsertButton; a selection that comes while an item opens is ignored.
  void OpenNavigatorItem(QObject* Sender, int OldIndex, int NewIndex) override;

  // ---- the form's own controls
  TZynShape* shpBackground = nullptr;
  QWidget* pnlContainer = nullptr;
  TZynShape* shpContainer = nullptr;
  TZynImage* imgBanner = nullptr;
  TZynImage* imgIcon = nullptr;
  QLabel* lblCaption = nullptr;
  TZynShape* shpDesigner = nullptr;
  TZynSkinButton* btnInsert = nullptr;
  TZynSkinButton* btnCancel = nullptr;

 protected:
  void AfterConstruction() override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;
};
