#include "frmZynARMMainForm.h"

#include "ZynARMControls.h"
#include "ZynARMPopupMenuPanel.h"
#include "ZynARMQuickLaunchPanel.h"
#include "ZynCaptions.h"
#include "ZynGraphicTabs.h"
#include "ZynQLLinks.h"

#include "ZynCommandRequest.h"
#include "ZynFormControls.h"
#include "ZynHelp.h"
#include "ZynMessageDialog.h"
#include "ZynModules.h"
#include "ZynScreenMarker.h"
#include "ZynSessionController.h"
#include "dtmdlZynSkinData.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>

namespace {

// RGB(223, 231, 239) and RGB(42, 99, 158) as 0xBBGGRR.
constexpr std::uint32_t kWorkAreaColor = 0xEFE7DF;
constexpr std::uint32_t kLinkColor = 0x9E632A;

void MakeLink(QLabel* Label, const QString& Hint) {
  Label->setToolTip(Hint);
  SetStandardFont(Label, 8, fsUnderline, kLinkColor, QStringLiteral("MS Sans Serif"));
  Label->setCursor(Qt::PointingHandCursor);
  Label->setAttribute(Qt::WA_TranslucentBackground);
  Label->adjustSize();
}

}  // namespace

TfrmZynARMMainForm::TfrmZynARMMainForm(QWidget* Owner)
    : TfrmZynCommonArmMainForm(Owner),
      lbHelp(new TZynClickLabel(QStringLiteral("Помощь"), this)),
      lbStartWork(new TZynClickLabel(QStringLiteral("Начало работы"), this)),
      imgExit(new TZynImage(this)),
      imgTabs(new TZynImage(this)),
      imgWorkArea(new TZynImage(this)),
      pnlWorkBox(new QWidget(this)),
      pnlForWorkArea(new QWidget(this)) {
  setObjectName(QStringLiteral("frmZynARMMainForm"));
  lbHelp->setObjectName(QStringLiteral("lbHelp"));
  MakeLink(lbHelp, QStringLiteral("Вызвать помощь."));
  lbHelp->OnClick = [this] { lbHelpClick(); };
  lbStartWork->setObjectName(QStringLiteral("lbStartWork"));
  MakeLink(lbStartWork, QStringLiteral("Перейти на стартовую страницу рабочего стола."));
  lbStartWork->OnClick = [this] { lbStartWorkClick(); };
  imgExit->setObjectName(QStringLiteral("imgExit"));
  imgExit->setToolTip(QStringLiteral("Выйти из системы."));
  imgTabs->setObjectName(QStringLiteral("imgTabs"));
  imgWorkArea->setObjectName(QStringLiteral("imgWorkArea"));
  imgWorkArea->resize(568, 92);
  pnlWorkBox->setObjectName(QStringLiteral("pnlWorkBox"));
  pnlForWorkArea->setObjectName(QStringLiteral("pnlForWorkArea"));
  SetPanelColor(pnlForWorkArea, kWorkAreaColor);
  pnlForWorkArea->lower();
  // Everything lies on the work-area panel, which fills the window.
  for (QWidget* control : {static_cast<QWidget*>(imgExit), static_cast<QWidget*>(imgTabs),
                           static_cast<QWidget*>(imgWorkArea), pnlWorkBox})
    control->setParent(pnlForWorkArea);
  if (IsFirstRun()) SetFirstRun(false);
}

TfrmZynARMMainForm::~TfrmZynARMMainForm() {
  while (!children_.empty()) children_.pop_back();
  FreeSubscriber();
}

QString TfrmZynARMMainForm::ExitQuestion() {
  QString name;
  GetWorkstationName(name);
  return QStringLiteral("Завершить работу модуля: \"") + name + QStringLiteral("\"?");
}

void TfrmZynARMMainForm::FormCreate() {
  TfrmZynCommonArmMainForm::FormCreate();
  // The keyboard layout is the desktop's: there is no portable call to switch it.
  setFixedSize(1024, 768);
  pnlForWorkArea->setGeometry(0, 0, 1024, 768);
  QString caption;
  MainWindowCaption(caption);
  setWindowTitle(caption);

  imgExit->hide();
  lbExit = new TZynClickLabel(QStringLiteral("Выход из системы"), pnlForWorkArea);
  lbExit->setObjectName(QStringLiteral("lbExit"));
  lbExit->setFont(lbStartWork->font());
  lbExit->setPalette(lbStartWork->palette());
  lbExit->setCursor(lbStartWork->cursor());
  lbExit->setToolTip(QStringLiteral("Завершить работу"));
  lbExit->setAttribute(Qt::WA_TranslucentBackground);
  lbExit->adjustSize();
  lbExit->OnClick = [this] { close(); };

  QuickLaunch = new TZynARMQuickLaunchPanel(this);
  QuickLaunch->setObjectName(QStringLiteral("QuickLaunch"));
  QuickLaunch->setGeometry(0, 0, QuickLaunch->width(), height());
  ModuleIndex = CurrentModuleIndex();
  TZynQLLinkList links;
  NewFeatureLinks(ModuleIndex, links);
  QuickLaunch->Group(0).SetLinks(links);
  TipLinks(ModuleIndex, links);
  QuickLaunch->Group(1).SetLinks(links);
  QuickActionLinks(ModuleIndex, links);
  QuickLaunch->Group(2).SetLinks(links);

  imgWorkArea->installEventFilter(this);
  imgWorkArea->setMouseTracking(true);

  PopupMenu = new TZynARMPopupMenuPanel(this);
  PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
  PopupMenu->move(0, 0);
  PopupMenu->hide();
  TZynPopupMenuLinkList groups;
  PopupMenuLinks(ModuleIndex, groups);
  PopupMenu->SetGroups(groups);

  RolePictureNames(ModuleIndex, QStringLiteral("WorkTable"), RolePictures);
  WorkAreaBorder = new TWorkAreaBorderShape(pnlForWorkArea);
  WorkAreaBorder->setObjectName(QStringLiteral("WorkAreaBorder"));
  imgTabs->hide();
  CreateSectionTabs();

  SecondTabs = new TZynGraphicTabs(this);
  SecondTabs->setObjectName(QStringLiteral("SecondTabs"));
  SecondTabs->hide();

  RightLinks = new TStaticAlignRightPanel(pnlForWorkArea);
  RightLinks->setObjectName(QStringLiteral("RightLinks"));
  // The work area's colour shows through: the panel's left end lies over the work-area picture.
  imgWorkArea->resize(568, imgWorkArea->height());
  RightLinks->setGeometry(imgWorkArea->width() + 2, 10, 443, 15);
  RightLinks->AddControls({lbExit, lbStartWork, lbHelp});

  SubscribeNotifications();
  ShowScreenMarker();
  StartBackupWatch();
  LoadWorkAreaPicture();
  ArrangeControls();
  SelectSection(-1);
}

bool TfrmZynARMMainForm::CanExitModule() {
  if (ShowMessageDialog(ExitQuestion(), dkConfirmation, {mbYes, mbNo}) != mrYes) return false;
  std::uint8_t answer = 0;
  const auto windows = QApplication::topLevelWidgets();
  for (QWidget* window : windows) {
    // Hidden forms too: a page of a section is a hidden form whose sheet lies in this window.
    if (window == this || !qobject_cast<TfrmZynCommonTIForm*>(window)) continue;
    if (!CallCanDeactivate(window, answer)) return false;
  }
  return true;
}

void TfrmZynARMMainForm::GetMarkerIconPos(QPoint& Point) const { Point = QPoint(x() + width() - 32, y() + 61); }

void TfrmZynARMMainForm::SetImagesEnabled(bool Enabled) {
  const auto images = findChildren<TZynImage*>(Qt::FindDirectChildrenOnly);
  for (TZynImage* image : images) image->setEnabled(Enabled);
}

void TfrmZynARMMainForm::StartBackupWatch() {
  if (TdtmZynSessionController* controller = SessionController()) controller->StartBackupWatch();
}

void TfrmZynARMMainForm::ShowScreenMarker() {
  // Translucent windows are always there: the marker always starts.
  QPoint point;
  GetMarkerIconPos(point);
  markerIcon_ = StartScreenMarker(this, point);
}

void TfrmZynARMMainForm::SelectSection(std::int32_t Index) {
  if (OnSectionChanging) OnSectionChanging(Index);
  if (OnSectionChanged) OnSectionChanged(Index);
  NotifyFormsSection(CurrentSection, Index);
  RegisterHelpContext();
}

void TfrmZynARMMainForm::LoadWorkAreaPicture() { ShowRolePicture(0); }

void TfrmZynARMMainForm::CreateSectionTabs() {
  SectionTabs = new TZynGraphicTabs(pnlForWorkArea, true);
  SectionTabs->setObjectName(QStringLiteral("SectionTabs"));
}

void TfrmZynARMMainForm::ArrangeControls() {
  SectionTabs->move(1014 - SectionTabs->width(), 71);
  pnlWorkBox->setParent(pnlForWorkArea);
  pnlWorkBox->setGeometry(QRect(QPoint(7, 98), QPoint(1013 - 1, 734 - 1)));
  WorkAreaBorder->setGeometry(QRect(QPoint(6, 96), QPoint(1014 - 1, 735 - 1)));
  WorkAreaBorder->lower();
  pnlWorkBox->show();
  lbHelp->raise();
  lbStartWork->raise();
}

void TfrmZynARMMainForm::DisableWorkArea() {
  for (QWidget* control : {static_cast<QWidget*>(lbStartWork), static_cast<QWidget*>(SectionTabs),
                           static_cast<QWidget*>(WorkAreaBorder), static_cast<QWidget*>(imgWorkArea)})
    if (control) control->setEnabled(false);
  WorkAreaEnabled = false;
}

void TfrmZynARMMainForm::EnableWorkArea() {
  for (QWidget* control : {static_cast<QWidget*>(lbStartWork), static_cast<QWidget*>(SectionTabs),
                           static_cast<QWidget*>(WorkAreaBorder), static_cast<QWidget*>(imgWorkArea)})
    if (control) control->setEnabled(true);
  WorkAreaEnabled = true;
}

void TfrmZynARMMainForm::AddChildForm(std::unique_ptr<TfrmZynARMHForm> Form) {
  if (Form) children_.push_back(std::move(Form));
}

void TfrmZynARMMainForm::BroadcastRefresh() {
  TZynCommandRequest request(1);
  // A window may add to the list while it refreshes: walk by index.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    bool handled = false;
    children_[i]->ExecuteCommand(request, handled);
  }
}

void TfrmZynARMMainForm::NotifyFormsSection(std::int32_t Old, std::int32_t New) {
  const auto windows = QApplication::topLevelWidgets();
  for (QWidget* window : windows)
    if (window != this) CallSectionChanged(window, Old, New);
}

void TfrmZynARMMainForm::ActivateSection(std::int32_t Section) {
  if (Section != SectionNumber) return;
  SetSectionActive(true);
  TZynSectionSet set;
  GetSectionSet(set);
  if (CurrentSection >= 0 && CurrentSection < int(set.size()) && set.test(std::size_t(CurrentSection)))
    CurrentSection = Section;
}

void TfrmZynARMMainForm::lbHelpClick() {
  ShowHelpTopic(GetHelpContext(),
                CurrentHelpFile.isEmpty() ? QString::fromLatin1(DefaultHelpFileName) : CurrentHelpFile);
}

void TfrmZynARMMainForm::lbStartWorkClick() { SelectSection(-1); }

void TfrmZynARMMainForm::ShowRolePicture(int Index) {
  imgWorkArea->SetPicture(LoadResourcePicture(RolePictures[Index]));
}

bool TfrmZynARMMainForm::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == imgWorkArea && WorkAreaMouse) {
    // Null for other events; read only in the mouse cases below.
    auto* mouse = dynamic_cast<QMouseEvent*>(Event);
    switch (Event->type()) {
      case QEvent::MouseMove: {
        const QPoint at = mouse->position().toPoint();
        const bool hot = WorkAreaHotPoint(at.x(), at.y(), imgWorkArea->width());
        if (hot != hot_) {
          hot_ = hot;
          ShowRolePicture(hot ? 1 : 0);
          imgWorkArea->setCursor(hot ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
        break;
      }
      case QEvent::Leave:
        hot_ = false;
        ShowRolePicture(0);
        imgWorkArea->setCursor(Qt::ArrowCursor);
        break;
      case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton && hot_) ShowRolePicture(2);
        break;
      case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton && hot_) {
          PopupMenu->show();
          PopupMenu->raise();
          ShowRolePicture(0);
        }
        break;
      default:
        break;
    }
  }
  return TfrmZynCommonArmMainForm::eventFilter(Watched, Event);
}

void TfrmZynARMMainForm::moveEvent(QMoveEvent* Event) {
  TfrmZynCommonArmMainForm::moveEvent(Event);
  if (!markerIcon_) return;
  QPoint point;
  GetMarkerIconPos(point);
  PlaceScreenMarker(point);
}

void TfrmZynARMMainForm::closeEvent(QCloseEvent* Event) {
  TfrmZynCommonArmMainForm::closeEvent(Event);
  // The main form closed: the program ends.
  if (Event->isAccepted() && ApplicationMainForm() == this) TerminateApplication();
}
