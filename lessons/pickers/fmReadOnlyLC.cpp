#include "fmReadOnlyLC.h"

#include "ZynLCPickerRules.h"

#include "ZynLCLIEditor.h"
#include "ZynLCPanel.h"
#include "ZynNavigatorOfLesson.h"

#include "ZynCaptions.h"
#include "ZynFormControls.h"
#include "ZynModules.h"
#include "ZynPictureButton.h"
#include "dtmdlZynSkinData.h"

#include <QEvent>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

namespace {

// Colours, 0xBBGGRR.
constexpr std::uint32_t kBackground = 15392725;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kCaption = 10248234;
constexpr std::uint32_t kPickerFrame = 10592673;
constexpr std::uint32_t kBlack = 0x000000;
constexpr int kNoteFontSize = 11;
constexpr int kReadOnlyPresentation = 24;

// Moves Control onto Parent where it stands.
void Reparent(QWidget* Control, QWidget* Parent) {
  if (!Control || !Parent) return;
  const QPoint at = Control->pos();
  const bool hidden = Control->isHidden();
  Control->setParent(Parent);
  Control->move(at);
  Control->setVisible(!hidden);
}

// The navigator's busy mark and the hourglass while an item opens, put back in every case.
class TBusyGuard {
 public:
  explicit TBusyGuard(TZynCustomNavigatorOfLesson* Navigator) : navigator_(Navigator), hourglass_(true) {
    navigator_->Busy = true;
  }
  ~TBusyGuard() { navigator_->Busy = false; }
  TBusyGuard(const TBusyGuard&) = delete;
  TBusyGuard& operator=(const TBusyGuard&) = delete;

 private:
  TZynCustomNavigatorOfLesson* navigator_;
  THourglassCursor hourglass_;
};

}  // namespace

TfmReadOnlyLC::TfmReadOnlyLC(QWidget* Owner) : TfrmZynCommonLC(Owner) {
  setObjectName(QStringLiteral("fmReadOnlyLC"));
  SetClientSize(792, 573);

  shpBackground = new TZynShape(this, kBackground, kBackground);
  shpBackground->setObjectName(QStringLiteral("shpBackground"));

  pnlContainer = new QWidget(this);
  pnlContainer->setObjectName(QStringLiteral("pnlContainer"));
  SetPanelColor(pnlContainer, kWhite);
  // The frame lies under everything the container holds.
  shpContainer = new TZynShape(pnlContainer, kWhite, kPickerFrame);
  shpContainer->setObjectName(QStringLiteral("shpContainer"));
  imgBanner = new TZynImage(pnlContainer);
  imgBanner->setObjectName(QStringLiteral("imgBanner"));
  imgBanner->Stretch = true;
  imgIcon = new TZynImage(pnlContainer);
  imgIcon->setObjectName(QStringLiteral("imgIcon"));
  lblCaption = new QLabel(QStringLiteral("ВСТАВКА ССЫЛКИ НА СЛАЙД УРОКА"), pnlContainer);
  lblCaption->setObjectName(QStringLiteral("lblCaption"));
  lblCaption->setFont(FormFont(QStringLiteral("MS Sans Serif"), 13, true));
  SetTextColor(lblCaption, kCaption);
  lblCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  lblCaption->adjustSize();
  shpDesigner = new TZynShape(pnlContainer, kWhite, kPickerFrame);
  shpDesigner->setObjectName(QStringLiteral("shpDesigner"));

  btnInsert = new TZynSkinButton(QStringLiteral("Вставить"), this);
  btnInsert->setObjectName(QStringLiteral("btnInsert"));
  btnInsert->resize(75, 25);
  btnCancel = new TZynSkinButton(QStringLiteral("Отмена"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->resize(75, 25);

  // The viewer takes no mouse or keyboard input: slide links are not followed here.
  pnlLIDesigner->setEnabled(false);
  pnlContainer->installEventFilter(this);
}

TfmReadOnlyLC::~TfmReadOnlyLC() {
  // The constructor window's destructor saves through its own SaveChanges (a base destructor
  // no longer reaches this class's): without a lesson there is nothing it could write.
  Lesson = ILesson::_nil();
}

void TfmReadOnlyLC::AfterConstruction() {
  TfrmZynCommonLC::AfterConstruction();
  LoadBannerBitmap();
  LoadIconBitmap();
  lblLessonName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  btnCancel->ModalResult = mrCancel;
  btnInsert->ModalResult = mrOk;
  shpContainer->SetPenColor(kPickerFrame);
  shpDesigner->SetPenColor(kPickerFrame);
  SetupPickerWindow();
  pnlLessonConstructorResize();
}

// ---- the operations introduced here ------------------------------------------------------------

int TfmReadOnlyLC::NavigatorHeight() { return kLinkPickerNavigatorHeight; }

void TfmReadOnlyLC::SetupPickerWindow() {
  // A tool window without border icons.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  pnlLeftControls->hide();
  // The design's 800 x 600 is the outer size with the tool window's border: this client.
  SetClientSize(792, 573);
  setWindowTitle(QStringLiteral("Вставка ссылки"));
}

bool TfmReadOnlyLC::HasValidSelection() {
  if (!Navigator) return false;
  return LinkPickerHasValidSelection(Navigator->CurrentIndex(), Navigator->GetItemCount(),
                                     Navigator->IsMasterSelected());
}

void TfmReadOnlyLC::LoadBannerBitmap() { imgBanner->SetPicture(LoadResourcePicture(QStringLiteral("imgGradient"))); }

void TfmReadOnlyLC::LoadIconBitmap() {
  imgIcon->SetPicture(LoadResourcePicture(QStringLiteral("imgPlankaInserLinkToSlide")));
  imgIcon->resize(imgIcon->Picture().size());
}

void TfmReadOnlyLC::UpdateInsertButton() { btnInsert->setEnabled(HasValidSelection()); }

// ---- the constructor window's operations -------------------------------------------------------

void TfmReadOnlyLC::CreateMainPanel() {
  TfrmZynCommonLC::CreateMainPanel();
  WorkPanel->SetPlainBackground(true);
  Reparent(shpBackground, WorkPanel);
  Reparent(pnlContainer, WorkPanel);
  Reparent(btnInsert, WorkPanel);
  Reparent(btnCancel, WorkPanel);
  shpBackground->lower();
  for (QWidget* control : {static_cast<QWidget*>(pnlLNavigator), pnlLIDesigner, static_cast<QWidget*>(lblLessonName)})
    Reparent(control, pnlContainer);
  SetTextColor(lblLessonName, kBlack);
  shpContainer->lower();
  shpDesigner->raise();
  pnlLIDesigner->raise();
  imgIcon->raise();
  for (QWidget* button : std::initializer_list<QWidget*>{btnSaveAsPattern, btnInserNewTextObject, btnInserNewIOObject,
                                                         btnLCEditorUndo, btnLCEditorRedo, btnShowLessonOnFullScreen,
                                                         btnBackToBriefcase})
    button->hide();
}

void TfmReadOnlyLC::CreateSidePanels() {}

void TfmReadOnlyLC::CreateNavigator() {
  TfrmZynCommonLC::CreateNavigator();
  Navigator->SetColor(kWhite);
  SetPanelColor(pnlLNavigator, kWhite);
}

bool TfmReadOnlyLC::CanEditLesson() { return false; }

bool TfmReadOnlyLC::HasTestViewOptions() { return false; }

bool TfmReadOnlyLC::ShowsMasterSlide() { return false; }

void TfmReadOnlyLC::SaveLessonItem(int /*Index*/) {}

void TfmReadOnlyLC::SaveChanges() {}

void TfmReadOnlyLC::pnlLessonConstructorResize() {
  if (!WorkPanel) return;
  const TPickerLayout l =
      LayOutPicker(WorkPanel->size(), lblCaption->height(), lblLessonName->size(), NavigatorHeight(), btnInsert->size());
  shpBackground->setGeometry(WorkPanel->rect());
  pnlContainer->setGeometry(l.Container);
  shpContainer->setGeometry(0, 0, l.Container.width(), l.Container.height());
  // The banner runs down the container's left inside its frame, the icon over its top.
  imgBanner->setGeometry(1, 1, imgBanner->Picture().width(), std::max(0, l.Container.height() - 2));
  imgIcon->move(1, 1);
  lblCaption->setGeometry(l.Caption);
  lblLessonName->move(l.LessonName.topLeft());
  pnlLNavigator->setGeometry(l.NavigatorPanel);
  const int barHeight = scrlbrLNavigator->height();
  scrlbrLNavigator->setGeometry(0, l.NavigatorPanel.height() - barHeight, l.NavigatorPanel.width(), barHeight);
  if (Navigator) Navigator->setGeometry(0, 0, l.NavigatorPanel.width(), Navigator->height());
  pnlLIDesigner->setGeometry(l.DesignerPanel);
  shpDesigner->setGeometry(l.DesignerFrame);
  btnCancel->setGeometry(l.Cancel);
  btnInsert->setGeometry(l.Insert);
  btnShowLessonOnFullScreen->hide();
  btnBackToBriefcase->hide();
}

void TfmReadOnlyLC::ShowEditingControls(bool Show) {
  pnlLNavigator->setVisible(Show);
  shpDesigner->setVisible(Show);
  pnlLIDesigner->setVisible(Show);
  btnCancel->show();
  btnInsert->setVisible(Show);
  for (QWidget* button : std::initializer_list<QWidget*>{btnSaveAsPattern, btnInserNewTextObject, btnInserNewIOObject,
                                                         btnLCEditorUndo, btnLCEditorRedo})
    button->hide();
}

void TfmReadOnlyLC::ShowEmptyLessonHint(bool Show) {
  QString text;
  if (Show) {
    const bool has = HasLesson();
    text = PickerEmptyNoteText(has, has ? Lesson->GetObjectType() : 0,
                               has && Lesson->GetObjectType() != kReadOnlyPresentation && Lesson->GetIsTestWork());
  }
  SetNoteOverlayVisible(pnlContainer, nullptr, Show, kNoteFontSize, text);
}

void TfmReadOnlyLC::OpenNavigatorItem(QObject* /*Sender*/, int /*OldIndex*/, int NewIndex) {
  if (Navigator && !Navigator->Busy) {
    TBusyGuard busy(Navigator);
    // SaveLessonItem of the item being left writes nothing here.
    SaveLessonItem(Navigator->CurrentIndex());
    ILessonItem_var object;
    GetItemObject(NewIndex, object);
    LoadItemIntoEditor(object.in(), GetItemKey(NewIndex));
  }
  UpdateInsertButton();
}

bool TfmReadOnlyLC::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == pnlContainer && Event->type() == QEvent::MouseButtonPress) PlaceNoteOverlay(pnlContainer, -1, -1);
  return TfrmZynCommonLC::eventFilter(Watched, Event);
}

void TfmReadOnlyLC::CreateEditor() {
  TfrmZynCommonLC::CreateEditor();
  if (ItemEditor) ItemEditor->SetToolBarsVisible(false);
}
