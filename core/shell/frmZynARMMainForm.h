#pragma once

#include "frmZynCommonArmMainForm.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TStaticAlignRightPanel;
class TWorkAreaBorderShape;
class TZynARMPopupMenuPanel;
class TZynARMQuickLaunchPanel;
class TZynClickLabel;
class TZynGraphicTabs;
class TZynImage;

// The fixed 1024 x 768 frame of a role main window: the work-area picture, the section tabs,
// the work box in which the sections appear, the link row at the top right, the quick-launch
// panel, the screen marker and the backup watch; it asks before the module is closed.
class TfrmZynARMMainForm : public TfrmZynCommonArmMainForm {
  Q_OBJECT
 public:
  explicit TfrmZynARMMainForm(QWidget* Owner = nullptr);
  ~TfrmZynARMMainForm() override;

  // "Завершить работу модуля: "<name>"?", then every other open form's deactivation question.
  virtual bool CanExitModule();
  virtual void GetMarkerIconPos(QPoint& Point) const;
  virtual void SetImagesEnabled(bool Enabled);
  virtual void StartBackupWatch();
  virtual void ShowScreenMarker();
  // -1: the start view.
  virtual void SelectSection(std::int32_t Index);
  virtual void LoadWorkAreaPicture();
  virtual void CreateSectionTabs();
  virtual void ArrangeControls();
  virtual void DisableWorkArea();
  virtual void EnableWorkArea();

  // The window owns the forms of its child list and frees them, the last first.
  void AddChildForm(std::unique_ptr<TfrmZynARMHForm> Form);
  const std::vector<std::unique_ptr<TfrmZynARMHForm>>& ChildForms() const { return children_; }
  // Command 1 (refresh) to every workstation window of the child list.
  void BroadcastRefresh();
  // Tells every other form of the chain, shown or hidden, the two sections.
  void NotifyFormsSection(std::int32_t Old, std::int32_t New);
  void ActivateSection(std::int32_t Section) override;

  static QString ExitQuestion();

  TZynClickLabel* lbHelp;
  TZynClickLabel* lbStartWork;
  TZynImage* imgExit;
  TZynImage* imgTabs;
  TZynImage* imgWorkArea;
  QWidget* pnlWorkBox;
  QWidget* pnlForWorkArea;
  TZynClickLabel* lbExit = nullptr;
  TZynARMQuickLaunchPanel* QuickLaunch = nullptr;
  TZynARMPopupMenuPanel* PopupMenu = nullptr;
  TWorkAreaBorderShape* WorkAreaBorder = nullptr;
  TZynGraphicTabs* SectionTabs = nullptr;
  TZynGraphicTabs* SecondTabs = nullptr;
  TStaticAlignRightPanel* RightLinks = nullptr;

  std::int32_t CurrentSection = -2;
  // The sub-page a section link asked for; -1: none.
  std::int32_t SubPage = -1;
  std::int32_t ModuleIndex = 0;
  QString RolePictures[3];
  bool WorkAreaEnabled = true;

  std::function<void(std::int32_t Index)> OnSectionChanging;
  std::function<void(std::int32_t Index)> OnSectionChanged;

 protected:
  void FormCreate() override;
  bool FormCloseQuery() override { return CanExitModule(); }
  virtual void lbHelpClick();
  virtual void lbStartWorkClick();

  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void moveEvent(QMoveEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;

  // The work-area picture reacts to the mouse (the popup menu); a derived window may drop it.
  bool WorkAreaMouse = true;

 private:
  void ShowRolePicture(int Index);

  std::vector<std::unique_ptr<TfrmZynARMHForm>> children_;
  QWidget* markerIcon_ = nullptr;
  bool hot_ = false;
};
