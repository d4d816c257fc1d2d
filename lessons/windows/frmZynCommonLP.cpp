#include "frmZynCommonLP.h"

#include "ZynLIHistory.h"
#include "ZynLPNavigationRules.h"
#include "ZynLinkLabel.h"

#include "ZynLCLIViewer.h"
#include "ZynLCLessonObjectsPool.h"
#include "ZynNavigatorOfLesson.h"

#include "TalSchoolFramePosition.h"

#include "ZynMessageDialog.h"
#include "ZynModules.h"
#include "dtmdlZynSkinData.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kTestType = 28;
constexpr int kNavigationHeight = 55;
constexpr int kTestAnswerHeight = 25;
constexpr int kNavigation1Height = 31;
constexpr int kStepLabelWidth = 80;
constexpr char kTagProperty[] = "Tag";
constexpr char kSlotProperty[] = "RightSlot";

QWidget* MakePanel(QWidget* Parent, const char* Name) {
  auto* panel = new QWidget(Parent);
  panel->setObjectName(QLatin1String(Name));
  return panel;
}

void FillColour(QWidget* Panel, const QColor& Colour) {
  Panel->setAutoFillBackground(true);
  QPalette colours = Panel->palette();
  colours.setColor(QPalette::Window, Colour);
  Panel->setPalette(colours);
}

int ButtonsOn(const QWidget* Panel) {
  return static_cast<int>(Panel->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly).size());
}

}  // namespace

TfrmZynCommonLP::TfrmZynCommonLP(QWidget* Owner) : TfrmZynCommonLForm(Owner) {
  setObjectName(QStringLiteral("frmZynCommonLP"));
  FillColour(this, Qt::white);
  SetClientSize(800, 630);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // The caption bar: the players keep it hidden.
  pnlCaption = MakePanel(this, "pnlCaption");
  pnlCaption->setFixedHeight(24);
  auto* captionLayout = new QVBoxLayout(pnlCaption);
  captionLayout->setContentsMargins(8, 0, 8, 0);
  lblCaptionName = new QLabel(pnlCaption);
  lblCaptionName->setObjectName(QStringLiteral("lblCaptionName"));
  captionLayout->addWidget(lblCaptionName);
  pnlCaption->hide();
  layout->addWidget(pnlCaption);

  pnlDesigner = MakePanel(this, "pnlDesigner");
  FillColour(pnlDesigner, Qt::white);
  pnlDesigner->installEventFilter(this);
  layout->addWidget(pnlDesigner, 1);

  // The bottom navigation bar, laid out by hand; hidden in every player.
  pnlNavigation = MakePanel(this, "pnlNavigation");
  pnlNavigation->setFixedHeight(kNavigationHeight);
  pnlTestAnswer = MakePanel(pnlNavigation, "pnlTestAnswer");
  FillColour(pnlTestAnswer, QColor(226, 236, 241));
  lblPredSlide = new TZynLinkLabel(QStringLiteral("<< Предыдущий слайд"), -1, pnlTestAnswer);
  lblPredSlide->setObjectName(QStringLiteral("lblPredSlide"));
  lblNextSlide = new TZynLinkLabel(QStringLiteral("Следующий слайд"), 1, pnlTestAnswer);
  lblNextSlide->setObjectName(QStringLiteral("lblNextSlide"));
  btnAnswer = new QToolButton(pnlTestAnswer);
  btnAnswer->setObjectName(QStringLiteral("btnAnswer"));
  btnAnswer->setCursor(Qt::PointingHandCursor);
  btnAnswer->setAutoRaise(true);
  btnAnswer->hide();
  lbBack = new TZynLinkLabel(QStringLiteral("<< Назад"), -1, pnlNavigation);
  lbBack->setObjectName(QStringLiteral("lbBack"));
  lbForward = new TZynLinkLabel(QStringLiteral("Вперед"), 1, pnlNavigation);
  lbForward->setObjectName(QStringLiteral("lbForward"));
  lbForward->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  pnlNavigation1 = MakePanel(pnlNavigation, "pnlNavigation1");
  pnlNavBack = MakePanel(pnlNavigation1, "pnlNavBack");
  pnlNav = MakePanel(pnlNavigation1, "pnlNav");
  pnlNavForward = MakePanel(pnlNavigation1, "pnlNavForward");
  pnlNavigation->installEventFilter(this);
  pnlNavigation1->installEventFilter(this);
  pnlNavBack->installEventFilter(this);
  pnlNavBack->setGeometry(0, 0, 217, kNavigation1Height);
  pnlNavForward->setGeometry(0, 0, 273, kNavigation1Height);
  pnlNavigation->hide();
  layout->addWidget(pnlNavigation);

  // Every click is an event handler: a server failure is shown and goes no further.
  lblPredSlide->OnClick = [this](TZynLinkLabel*) { RunHandler([this] { HistoryBack(); }); };
  lblNextSlide->OnClick = [this](TZynLinkLabel*) { RunHandler([this] { HistoryForward(); }); };
  lbBack->OnClick = [this](TZynLinkLabel*) { RunHandler([this] { StepBack(); }); };
  lbForward->OnClick = [this](TZynLinkLabel*) { RunHandler([this] { StepForward(); }); };
  connect(btnAnswer, &QToolButton::clicked, this, [this] { RunHandler([this] { btnAnswerMMMouseClick(); }); });

  tmrAutoClose = new QTimer(this);
  tmrAutoClose->setObjectName(QStringLiteral("tmrAutoClose"));
  tmrAutoClose->setInterval(7000);
  connect(tmrAutoClose, &QTimer::timeout, this, [this] { tmrAutoCloseTimer(); });
}

TfrmZynCommonLP::~TfrmZynCommonLP() {
  FreeNumberButtons();
  // The viewer goes with the window; its hooks must not reach a half-destroyed window.
  if (Viewer) {
    Viewer->OnHyperlinkObjectClick = nullptr;
    Viewer->OnHyperlinkTextClick = nullptr;
  }
}

void TfrmZynCommonLP::AfterConstruction() {
  TfrmZynCommonLForm::AfterConstruction();
  CurrentIndex = -1;
  LoadAnswerButtonGlyph();
  if (!LessonObjectsPool()) CreateLessonObjectsPool();
  CreateViewer();
  History = std::make_unique<TZynLIHistory>();
  LayOutNavigationBar();
}

// ---- overrides of the common lesson window ---------------------------------------------------

void TfrmZynCommonLP::CreateNavigator() {
  TfrmZynCommonLForm::CreateNavigator();
  // Only the item list is needed: the strip lies out of sight.
  Navigator->setParent(this);
  Navigator->move(0, -1000);
}

bool TfrmZynCommonLP::CanSetLesson(ILesson_ptr NewLesson) {
  if (TfrmZynCommonLForm::CanSetLesson(NewLesson)) return true;
  return !NewLesson->GetIsTal();
}

void TfrmZynCommonLP::ReloadLesson() {
  TfrmZynCommonLForm::ReloadLesson();
  // Nothing is shown until a caller chooses an item.
  SetCurrentIndex(-1);
}

TZynLCLIEditor* TfrmZynCommonLP::GetEditor() { return Viewer; }

void TfrmZynCommonLP::UpdateCaption() {
  QString caption;
  GetLessonCaption(caption);
  setWindowTitle(caption);
  lblCaptionName->setText(caption);
}

void TfrmZynCommonLP::UpdateEditMode() {
  if (Viewer) Viewer->SetEditable(false);
}

void TfrmZynCommonLP::ShowItem(int Index) { SelectItem(Index); }

bool TfrmZynCommonLP::HidesMainWindow(bool /*Hiding*/) const { return true; }

// ---- the player's operations -----------------------------------------------------------------

void TfrmZynCommonLP::btnAnswerMMMouseClick() { ShowAnswerResult(Viewer && Viewer->CheckAnswer()); }

void TfrmZynCommonLP::CreateViewer() {
  Viewer = MakeEditor<TZynLCLIViewer>(pnlDesigner, GetSkinData());
  Viewer->SetToolBarsVisible(false);
  Viewer->Mode = 2;
}

void TfrmZynCommonLP::ShowAnswerResult(bool Correct) {
  ShowMessageDialog(Correct ? QStringLiteral("Правильно!") : QStringLiteral("Неправильно!"), dkInformation,
                    TZynMsgDlgButtons{mbOK});
}

void TfrmZynCommonLP::UpdateNavigationButtons() {
  lbBack->setEnabled(CanGoBack());
  lbForward->setEnabled(CanGoForward());
}

bool TfrmZynCommonLP::CanGoForward() { return Navigator && CurrentIndex < Navigator->GetItemCount() - 1; }

bool TfrmZynCommonLP::CanGoBack() { return CurrentIndex > 0; }

void TfrmZynCommonLP::SelectItem(int Index) {
  if (Index != CurrentIndex) SetCurrentIndex(Index);
}

void TfrmZynCommonLP::SetCurrentIndex(int Index) {
  CurrentIndex = Index;
  UpdateNavigationButtons();
  ShowCurrentItem();
}

void TfrmZynCommonLP::ShowCurrentItem() {
  THourglassCursor hourglass(true);
  if (Viewer) {
    TZynNavigatorOfLessonItem* item = nullptr;
    if (CurrentIndex < 0 || !FindNavigatorItem(CurrentIndex, item)) {
      Viewer->SetItem(ILessonItem::_nil());
    } else {
      Viewer->SetItemKey(item->ObjectKey());
      Viewer->SetItem(item->LessonItem());
      if (History) History->Push(Viewer->Item());
    }
  }
  UpdateHistoryButtons();
  UpdateAnswerButton();
}

void TfrmZynCommonLP::LoadAnswerButtonGlyph() {
  const QImage picture = LoadResourcePicture(QStringLiteral("btnLPAnswer"));
  if (picture.isNull()) return;
  btnAnswer->setIcon(QPixmap::fromImage(picture));
  btnAnswer->setIconSize(picture.size());
}

void TfrmZynCommonLP::AlignNavigationPanels() {
  if (!pnlNavForward) return;
  const int width = pnlNavigation1->width();
  const int height = pnlNavigation1->height();
  const TNavigationPanelWidths widths =
      AlignNavigationPanelWidths(ButtonsOn(pnlNavBack), ButtonsOn(pnlNavForward), ButtonsOn(pnlNav), width);
  pnlNavBack->setGeometry(0, 0, widths.Back, height);
  pnlNavForward->setGeometry(width - widths.Forward, 0, widths.Forward, height);
  pnlNav->setGeometry(widths.Back, 0, std::max(width - widths.Back - widths.Forward, 0), height);
  PlaceBackRangeButtons();
}

bool TfrmZynCommonLP::IsTestShown() {
  if (!Viewer) return false;
  ILessonItem_ptr item = Viewer->Item();
  return !CORBA::is_nil(item) && item->GetObjectType() == kTestType;
}

void TfrmZynCommonLP::ShowFullScreen(bool Modal) {
  setWindowState(Qt::WindowNoState);
  QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect bounds = shown ? shown->geometry() : geometry();
  setGeometry(bounds);
  show();
  // The bounds are the window's outer ones: a frame the platform adds goes inside them.
  const QRect outer = frameGeometry();
  if (outer != bounds) {
    const QRect inner = geometry();
    setGeometry(bounds.marginsRemoved(QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                               outer.right() - inner.right(), outer.bottom() - inner.bottom())));
  }
  if (Modal) ShowModal();
}

void TfrmZynCommonLP::UpdateHistoryButtons() {
  lblPredSlide->setEnabled(History && History->CanGoBack());
  lblNextSlide->setEnabled(History && History->CanGoForward());
}

void TfrmZynCommonLP::UpdateAnswerButton() { btnAnswer->setVisible(IsTestShown()); }

// ---- steps and history -----------------------------------------------------------------------

bool TfrmZynCommonLP::ViewerBusy() const { return Viewer && (Viewer->Loading() || Viewer->Reloading()); }

// A step past either end would show an empty viewer: the step waits for its control's rule.
void TfrmZynCommonLP::StepForward() {
  if (!ViewerBusy() && CanGoForward()) SelectItem(CurrentIndex + 1);
}

void TfrmZynCommonLP::StepBack() {
  if (!ViewerBusy() && CanGoBack()) SelectItem(CurrentIndex - 1);
}

void TfrmZynCommonLP::HistoryBack() {
  ILessonItem_var item;
  if (History && History->GoBack(item)) GoToHistoryItem(item.in());
}

void TfrmZynCommonLP::HistoryForward() {
  ILessonItem_var item;
  if (History && History->GoForward(item)) GoToHistoryItem(item.in());
}

void TfrmZynCommonLP::GoToHistoryItem(ILessonItem_ptr Item) {
  if (CORBA::is_nil(Item)) return;
  ILessonVariant_var variant = Item->GetVariant();
  SelectVariant(CORBA::is_nil(variant) ? 1 : variant->GetNumber());
  GoToLinkedItem(Item, false);
}

void TfrmZynCommonLP::ClearHistory() {
  if (History) History->Clear();
  UpdateHistoryButtons();
}

// ---- numbered item buttons -------------------------------------------------------------------

void TfrmZynCommonLP::RebuildNumberButtons() {
  FreeNumberButtons();
  BuildNumberButtons();
}

void TfrmZynCommonLP::FreeNumberButtons() {
  for (QPointer<QAbstractButton>& button : NumberButtons) delete button.data();
  NumberButtons.clear();
}

void TfrmZynCommonLP::BuildNumberButtons() {
  BuildPageButtons();
  BuildBackRangeButtons();
  BuildForwardRangeButtons();
  AlignNavigationPanels();
}

namespace {

TNumberButtonsLayout PlanFor(const TfrmZynCommonLP& Form) {
  return PlanNumberButtons(Form.CurrentIndex, Form.Navigator ? Form.Navigator->GetItemCount() : 0,
                           Form.pnlNav->height(), Form.pnlNavBack->width(), Form.pnlNavBack->height(),
                           Form.pnlNavForward->height());
}

}  // namespace

void TfrmZynCommonLP::BuildPageButtons() {
  const TNumberButtonsLayout plan = PlanFor(*this);
  for (const TNumberButtonPlan& button : plan.Page)
    CreateNumberButton(button.Caption, pnlNav, button.Rect)->setProperty(kTagProperty, button.Tag);
  pnlNav->resize(ButtonsOn(pnlNav) * 30, pnlNav->height());
}

void TfrmZynCommonLP::BuildBackRangeButtons() {
  const TNumberButtonsLayout plan = PlanFor(*this);
  for (const TNumberButtonPlan& button : plan.Back) {
    QAbstractButton* made = CreateNumberButton(button.Caption, pnlNavBack, button.Rect);
    made->setProperty(kTagProperty, button.Tag);
    made->setProperty(kSlotProperty, button.RightSlot);
  }
}

void TfrmZynCommonLP::BuildForwardRangeButtons() {
  const TNumberButtonsLayout plan = PlanFor(*this);
  for (const TNumberButtonPlan& button : plan.Forward)
    CreateNumberButton(button.Caption, pnlNavForward, button.Rect)->setProperty(kTagProperty, button.Tag);
}

QAbstractButton* TfrmZynCommonLP::CreateNumberButton(const QString& Caption, QWidget* Panel, const QRect& Rect) {
  auto* button = new QToolButton(Panel);
  button->setObjectName(QStringLiteral("newSpeedbutton"));
  button->setCursor(Qt::PointingHandCursor);
  button->setText(Caption);
  button->setGeometry(Rect);
  button->show();
  connect(button, &QToolButton::clicked, this, [this, button] { RunHandler([&] { NumberButtonClick(button); }); });
  NumberButtons.emplace_back(button);
  return button;
}

void TfrmZynCommonLP::NumberButtonClick(QObject* Sender) {
  if (ViewerBusy()) return;
  for (const QPointer<QAbstractButton>& button : NumberButtons)
    if (button && button.data() == Sender) {
      SelectItem(button->property(kTagProperty).toInt());
      return;
    }
}

void TfrmZynCommonLP::tmrAutoCloseTimer() {
  tmrAutoClose->stop();
  close();
}

// ---- closing and layout ----------------------------------------------------------------------

bool TfrmZynCommonLP::CloseQuery() {
  CloseFullScreenForm();
  return TfrmZynCommonLForm::CloseQuery();
}

void TfrmZynCommonLP::FormClose() {
  StopEditorMultimedia();
  SetLesson(ILesson::_nil());
  hide();
  SetModalResult(mrCancel);
}

void TfrmZynCommonLP::resizeEvent(QResizeEvent* Event) {
  TfrmZynCommonLForm::resizeEvent(Event);
  AlignNavigationPanels();
}

bool TfrmZynCommonLP::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::Resize) {
    if (Watched == pnlDesigner && Viewer)
      Viewer->AlignToHost();
    else if (Watched == pnlNavigation)
      LayOutNavigationBar();
    else if (Watched == pnlNavigation1)
      AlignNavigationPanels();
    else if (Watched == pnlNavBack)
      PlaceBackRangeButtons();
  }
  return TfrmZynCommonLForm::eventFilter(Watched, Event);
}

void TfrmZynCommonLP::LayOutNavigationBar() {
  if (!pnlNavigation1) return;
  const int width = pnlNavigation->width();
  pnlTestAnswer->setGeometry(0, 0, width, kTestAnswerHeight);
  lblPredSlide->setGeometry(8, 0, 160, kTestAnswerHeight);
  lblNextSlide->setGeometry(std::max(width - 168, 0), 0, 160, kTestAnswerHeight);
  lblNextSlide->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const QSize answer = btnAnswer->sizeHint();
  btnAnswer->setGeometry((width - answer.width()) / 2, (kTestAnswerHeight - answer.height()) / 2, answer.width(),
                         answer.height());
  const int top = kNavigationHeight - kNavigation1Height;
  lbBack->setGeometry(8, top, kStepLabelWidth, kNavigation1Height);
  lbForward->setGeometry(std::max(width - 8 - kStepLabelWidth, 0), top, kStepLabelWidth, kNavigation1Height);
  pnlNavigation1->setGeometry(8 + kStepLabelWidth, top, std::max(width - 2 * (8 + kStepLabelWidth), 0),
                              kNavigation1Height);
}

void TfrmZynCommonLP::PlaceBackRangeButtons() {
  // The back range buttons keep their distance from the panel's right edge.
  const int width = pnlNavBack->width();
  for (QAbstractButton* button : pnlNavBack->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
    const int slot = button->property(kSlotProperty).toInt();
    if (slot > 0) button->move(width - 60 * slot, button->y());
  }
}
