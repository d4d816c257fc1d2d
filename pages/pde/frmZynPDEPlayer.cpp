#include "frmZynPDEPlayer.h"

#include "ZynPDEPageRules.h"
#include "ZynPDEPlayerRules.h"
#include "ZynPDEResults.h"
#include "fmCommonMarkBook.h"
#include "frmSelectPDELesson.h"

#include "ZynLCLIViewer.h"
#include "ZynNavigatorOfLesson.h"
#include "ZynNavigatorOfLessonItem.h"
#include "ZynTransparentCheckBox.h"

#include "FrameMedia.h"
#include "TalLauncher.h"

#include "ZynActiveUserUtils.h"
#include "ZynCaptions.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynMessageDialog.h"
#include "ZynModules.h"
#include "ZynQLLinks.h"
#include "ZynVNOptionsManager.h"
#include "ZynWaitingSplash.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace {

Q_LOGGING_CATEGORY(lcPDEPlayer, "vintor.pde.player")

constexpr int kGap = 7;

QPointer<TfrmZynPDEPlayer>& PlayerRef() {
  static QPointer<TfrmZynPDEPlayer> player;
  return player;
}

// The waiting splash while a lesson loads, taken down also after a failure.
struct TLoadingSplash {
  TLoadingSplash() {
    QString title, tip;
    WorkstationVersionCaption(title);
    WorkstationTipOfTheDay(tip);
    ShowWaitingSplash(title, QString::fromUtf8(kPDELessonLoadingText), tip);
  }
  ~TLoadingSplash() { HideWaitingSplash(); }
};

QToolButton* NewButton(QWidget* Parent, const char* Name, const QString& Text, QSize Size) {
  auto* button = new QToolButton(Parent);
  button->setObjectName(QString::fromLatin1(Name));
  button->setText(Text);
  button->setToolTip(Text);
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::PointingHandCursor);
  button->setFixedSize(Size);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return button;
}

void SetButtonPicture(QToolButton* Button, const char* Name) {
  const QImage picture = LoadResourcePicture(QString::fromLatin1(Name));
  if (picture.isNull()) return;
  Button->setIcon(QIcon(QPixmap::fromImage(picture)));
  Button->setIconSize(picture.size());
  Button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  Button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; background: transparent; }"));
}

// What an exercise command reaches of the movie: Flash cannot run here, so the data file's
// name is only logged and the follow-up does nothing.
class TPlayerExerciseHost : public TExerciseHost {
 public:
  void SetDataFileName(const QString& Path) override { qCInfo(lcPDEPlayer) << "exercise data file:" << Path; }
};

}  // namespace

TfrmZynPDEPlayer* PDEPlayer() { return PlayerRef().data(); }

TfrmZynPDEPlayer::TfrmZynPDEPlayer(QWidget* Owner)
    : TfrmZynTeacherLP(Owner), ProgramFolder(TZynVNOptionsManager::ProgramFolder()) {
  setObjectName(QStringLiteral("frmZynPDEPlayer"));
  QWidget* panel = pnlNavFirstPanel;
  lblSelectLesson = new QLabel(QStringLiteral("Выбор занятия:"), panel);
  lblSelectLesson->setObjectName(QStringLiteral("lblSelectLesson"));
  lblSelectLesson->setFont(lblLessonControl->font());
  lblSelectLesson->adjustSize();
  rtzbtnSelectLesson = NewButton(panel, "rtzbtnSelectLesson", QStringLiteral("Занятия"), QSize(76, 21));
  rtzbtnPreviousLesson = NewButton(panel, "rtzbtnPreviousLesson", QStringLiteral("<<"), QSize(34, 21));
  rtzbtnNextLesson = NewButton(panel, "rtzbtnNextLesson", QStringLiteral(">>"), QSize(34, 21));
  rtzbtnBooks = NewButton(panel, "rtzbtnBooks", QStringLiteral("Тренажёр"), QSize(90, 21));
  rtzbtnBooks->hide();
  lblPDELessonControl = new QLabel(QStringLiteral("Управление занятием:"), panel);
  lblPDELessonControl->setObjectName(QStringLiteral("lblPDELessonControl"));
  lblPDELessonControl->setFont(lblLessonControl->font());
  lblPDELessonControl->adjustSize();
  rtzbtnBackToStart = NewButton(panel, "rtzbtnBackToStart", QStringLiteral("В начало"), QSize(66, 21));
  rtzbtnPrevious = NewButton(panel, "rtzbtnPrevious", QStringLiteral("<"), QSize(34, 21));
  rtzbtnNext = NewButton(panel, "rtzbtnNext", QStringLiteral(">"), QSize(34, 21));
  rtzbtnLessonStructure = NewButton(panel, "rtzbtnLessonStructure", QStringLiteral("Структура занятия"), QSize(146, 21));
  rtzbtnMenu = NewButton(panel, "rtzbtnMenu", QStringLiteral("Меню"), QSize(66, 21));
  edtLINumber = new QLineEdit(panel);
  edtLINumber->setObjectName(QStringLiteral("edtLINumber"));
  edtLINumber->setReadOnly(true);
  edtLINumber->setFocusPolicy(Qt::NoFocus);
  edtLINumber->setAlignment(Qt::AlignCenter);
  edtLINumber->setFixedSize(64, 21);
  btnDinamic = NewButton(panel, "btnDinamic", QStringLiteral("Дикторский текст"), QSize(20, 21));
  btnDinamic->setCheckable(true);
  btnDinamic->setEnabled(false);
  // The base's own step, contents and history buttons give way to the ones above.
  for (QWidget* w : {static_cast<QWidget*>(btnSlideSelection), static_cast<QWidget*>(btnPrevItem),
                     static_cast<QWidget*>(btnNextItem), static_cast<QWidget*>(btnPredSlide),
                     static_cast<QWidget*>(btnNextSlide)})
    w->hide();

  pmLessons = new QMenu(this);
  pmLessons->setObjectName(QStringLiteral("pmLessons"));
  pmMenu = new QMenu(this);
  pmMenu->setObjectName(QStringLiteral("pmMenu"));
  miDnevnikPDE = pmMenu->addAction(QStringLiteral("Дневник достижений"));
  miDnevnikPDE->setObjectName(QStringLiteral("miDnevnikPDE"));
  pmMenu->addSeparator();
  miSelectLesson = pmMenu->addAction(QStringLiteral("Выбрать занятие"));
  miSelectLesson->setObjectName(QStringLiteral("miSelectLesson"));
  pmMenu->addSeparator();
  miExit = pmMenu->addAction(QStringLiteral("Выход"));
  miExit->setObjectName(QStringLiteral("miExit"));
  miDnevnikPDE->setVisible(false);

  auto on = [this](QToolButton* Button, void (TfrmZynPDEPlayer::*Handler)()) {
    connect(Button, &QToolButton::clicked, this, [this, Handler] { RunHandler([this, Handler] { (this->*Handler)(); }); });
  };
  on(btnDinamic, &TfrmZynPDEPlayer::btnDinamicMMMouseClick);
  on(rtzbtnBooks, &TfrmZynPDEPlayer::rtzbtnBooksMMMouseClick);
  on(rtzbtnBackToStart, &TfrmZynPDEPlayer::rtzbtnBackToStartMMMouseClick);
  on(rtzbtnPrevious, &TfrmZynPDEPlayer::rtzbtnPreviousMMMouseClick);
  on(rtzbtnNext, &TfrmZynPDEPlayer::rtzbtnNextMMMouseClick);
  on(rtzbtnLessonStructure, &TfrmZynPDEPlayer::rtzbtnLessonStructureMMMouseClick);
  on(rtzbtnSelectLesson, &TfrmZynPDEPlayer::rtzbtnSelectLessonMMMouseClick);
  on(rtzbtnPreviousLesson, &TfrmZynPDEPlayer::rtzbtnPreviousLessonMMMouseClick);
  on(rtzbtnNextLesson, &TfrmZynPDEPlayer::rtzbtnNextLessonMMMouseClick);
  on(rtzbtnMenu, &TfrmZynPDEPlayer::rtzbtnMenuMMMouseClick);
  connect(miDnevnikPDE, &QAction::triggered, this, [this] { RunHandler([this] { miDnevnikPDEClick(); }); });
  connect(miSelectLesson, &QAction::triggered, this, [this] { RunHandler([this] { miSelectLessonClick(); }); });
  connect(miExit, &QAction::triggered, this, [this] { RunHandler([this] { miExitClick(); }); });
}

TfrmZynPDEPlayer::~TfrmZynPDEPlayer() { wmpDictorText.reset(); }

void TfrmZynPDEPlayer::AfterConstruction() {
  TfrmZynTeacherLP::AfterConstruction();
  pnlNavFirstPanelResize();
}

void TfrmZynPDEPlayer::FormCreate() {
  TfrmZynTeacherLP::FormCreate();
  SetButtonPicture(rtzbtnBooks, "btnBooksPDE");
  SetButtonPicture(btnDinamic, "btnDinamikPDE");
}

void TfrmZynPDEPlayer::FormClose() {
  StopMultimedia();
  CloseNarration();
  TfrmZynTeacherLP::FormClose();
}

std::int32_t TfrmZynPDEPlayer::GetHelpContext() const { return PDEPlayerHelpContext(GetCurrentUserRole()); }

// ---- state

void TfrmZynPDEPlayer::SetRecordResults(bool Value) {
  RecordResults = Value;
  miDnevnikPDE->setVisible(Value);
}

void TfrmZynPDEPlayer::SetLessonUpdate(bool On) {
  if (On == LessonUpdateOn) return;
  LessonUpdateOn = On;
  if (On) ApplyCourseAndLesson();
}

void TfrmZynPDEPlayer::ApplyCourseAndLesson() {
  if (CORBA::is_nil(CourseContainer) && !CORBA::is_nil(ServerRoot)) CourseContainer = ServerRoot->GetPDEThemes();
  if (!CORBA::is_nil(CourseContainer) && CORBA::is_nil(CurrentCourse)) {
    SetCourse(ITheme_var(CourseContainer->GetDefaultTheme()).in());
    CurrentLesson = ILesson::_nil();
  }
  if (CORBA::is_nil(CurrentCourse)) return;
  CourseLessons = CurrentCourse->GetObjectsOfType(73);
  if (PickLessonFirst) {
    miSelectLessonClick();
  } else if (!CORBA::is_nil(CurrentLesson)) {
    SetLesson(CurrentLesson.in());
    UpdateLessonIndex();
    SelectItem(0);
    OpenNarration();
  }
}

void TfrmZynPDEPlayer::SetCourse(ITheme_ptr Course) {
  CurrentCourse = ITheme::_duplicate(Course);
  IPDELessonsTheme_var course;
  const int kind = IntfToPDELessonsTheme(Course, course) ? course->GetPracticumType() : 0;
  rtzbtnBooks->setProperty("Tag", kind);
  rtzbtnBooks->setVisible(HasCompanionProgram(kind));
  pnlNavFirstPanelResize();
}

void TfrmZynPDEPlayer::UpdateLessonIndex() {
  LessonIndex = -1;
  if (CORBA::is_nil(CurrentLesson) || !CourseLessons.operator->()) return;
  const CORBA::Long id = CurrentLesson->GetID();
  for (CORBA::ULong i = 0; i < CourseLessons->length(); ++i)
    if (!CORBA::is_nil(CourseLessons[i]) && CourseLessons[i]->GetID() == id) {
      LessonIndex = std::int32_t(i);
      return;
    }
}

void TfrmZynPDEPlayer::ReloadLesson() {
  TfrmZynTeacherLP::ReloadLesson();
  CurrentLesson = ILesson::_duplicate(Lesson.in());
  BuildItemList();
  SelectItem(0);
}

void TfrmZynPDEPlayer::BuildItemList() {
  Items.clear();
  IPDELesson_var lesson = IPDELesson::_narrow(CurrentLesson.in());
  if (!CORBA::is_nil(lesson)) {
    TLessonItemSeq_var seq = lesson->GetLessonItemSeq();
    for (CORBA::ULong i = 0; i < seq->length(); ++i)
      if (!CORBA::is_nil(seq[i])) Items.push_back({ILessonItem::_duplicate(seq[i].in()), kItemNotAnswered});
  }
  ItemCount = int(Items.size());
}

int TfrmZynPDEPlayer::FindItem(std::int32_t ID) const {
  for (size_t i = 0; i < Items.size(); ++i)
    if (!CORBA::is_nil(Items[i].Item) && Items[i].Item->GetID() == ID) return int(i);
  return -1;
}

int TfrmZynPDEPlayer::NextUnanswered(int From) const {
  std::vector<std::int32_t> states;
  states.reserve(Items.size());
  for (const TItemEntry& entry : Items) states.push_back(entry.State);
  return ::NextUnanswered(states, From);
}

int TfrmZynPDEPlayer::NavigatorIndexOf(std::int32_t ID) const {
  if (!Navigator) return -1;
  for (int i = 0; i < Navigator->GetItemCount(); ++i) {
    TZynNavigatorOfLessonItem* item = nullptr;
    if (FindNavigatorItem(i, item) && item && !CORBA::is_nil(item->LessonItem()) && item->LessonItem()->GetID() == ID)
      return i;
  }
  return -1;
}

// ---- items and answers

void TfrmZynPDEPlayer::HideAnswerButtons() {
  if (btnAnswer) btnAnswer->hide();
  btnAnswer2->hide();
}

void TfrmZynPDEPlayer::CloseNarration() {
  if (wmpDictorText) wmpDictorText->Stop();
  wmpDictorText.reset();
  NarrationFile.clear();
  btnDinamic->setChecked(false);
  btnDinamic->setEnabled(false);
}

void TfrmZynPDEPlayer::OpenNarration() {
  CloseNarration();
  if (!Viewer || CORBA::is_nil(Viewer->Item())) return;
  QString path;
  if (!FetchSlideNarration(Viewer->Item(), path)) return;
  NarrationFile = path;
  wmpDictorText = MakeFrameMedia(this, path, false, false);
  btnDinamic->setEnabled(true);
}

void TfrmZynPDEPlayer::SelectItem(int Index) {
  if (SelectingItem) return;
  SelectingItem = true;
  struct TEnd {
    bool& flag;
    ~TEnd() { flag = false; }
  } end{SelectingItem};
  CloseNarration();
  HideAnswerButtons();
  if (Index == CurrentIndex) return;
  {
    THourglassCursor hourglass(true);
    const int count = Navigator ? Navigator->GetItemCount() : 0;
    CurrentIndex = std::max(std::min(Index, count - 1), 0);
    TZynNavigatorOfLessonItem* item = nullptr;
    if (FindNavigatorItem(CurrentIndex, item)) {
      UpdateNavigationButtons();
      ShowCurrentItem();
      edtLINumber->setText(QStringLiteral("%1 из %2").arg(CurrentIndex + 1).arg(count));
      OpenNarration();
    }
  }
  const bool test = IsTestShown();
  if (btnAnswer) btnAnswer->setVisible(test);
  btnAnswer2->setVisible(test);
}

bool TfrmZynPDEPlayer::IsTestShown() {
  if (!RecordResults) return TfrmZynTeacherLP::IsTestShown();
  if (!Viewer || CORBA::is_nil(Viewer->Item())) return false;
  const int i = FindItem(Viewer->Item()->GetID());
  return i >= 0 && Items[size_t(i)].State == kItemNotAnswered;
}

void TfrmZynPDEPlayer::btnAnswerMMMouseClick() {
  if (!RecordResults) {
    TfrmZynTeacherLP::btnAnswerMMMouseClick();
    return;
  }
  if (!Viewer || CORBA::is_nil(Viewer->Item())) return;
  const bool right = Viewer->CheckAnswer();
  const int i = FindItem(Viewer->Item()->GetID());
  if (i < 0) return;
  Items[size_t(i)].State = right ? kItemRight : kItemWrong;
  const int next = NextUnanswered(i);
  if (next < 0) {
    HideAnswerButtons();
    const bool stored = StoreTheoryResult();
    ShowMessageDialog(QString::fromUtf8(stored ? kPDETestPassedText : kPDEResultNotStoredText),
                      stored ? dkInformation : dkError, TZynMsgDlgButtons{mbOK});
    return;
  }
  const int at = NavigatorIndexOf(Items[size_t(next)].Item->GetID());
  if (at >= 0) SelectItem(at);
}

bool TfrmZynPDEPlayer::StoreTheoryResult() {
  std::int32_t right = 0;
  for (const TItemEntry& entry : Items)
    if (entry.State == kItemRight) ++right;
  IPDELessonsTheme_var course;
  IntfToPDELessonsTheme(CurrentCourse.in(), course);
  const IPDELesson_var lesson = IPDELesson::_narrow(CurrentLesson.in());
  return ::StoreTheoryResult(CurrentUser.in(), course.in(), lesson.in(), ComputeMark(right, ItemCount - right));
}

// ---- exercises, narration, companion programs

void TfrmZynPDEPlayer::FlashCommand(QObject*, const QString& Command, const QString& Args) {
  if (!RecordResults) return;
  TExerciseContext context;
  context.RecordResults = RecordResults;
  context.Course = IBaseObject::_duplicate(CurrentCourse.in());
  context.Lesson = IBaseObject::_duplicate(CurrentLesson.in());
  context.ProgramFolder = ProgramFolder;
  TPlayerExerciseHost host;
  try {
    HandleExerciseCommand(context, host, Command, Args);
  } catch (const EZynExerciseResultError& e) {
    qCWarning(lcPDEPlayer) << e.Text();
  }
}

void TfrmZynPDEPlayer::btnDinamicMMMouseClick() {
  if (!wmpDictorText) {
    btnDinamic->setChecked(false);
    return;
  }
  if (btnDinamic->isChecked()) {
    // Stopping rewinds: the narration plays from its start.
    wmpDictorText->Stop();
    wmpDictorText->Play();
  } else {
    wmpDictorText->Stop();
  }
}

void TfrmZynPDEPlayer::rtzbtnBooksMMMouseClick() {
  rtzbtnBooks->setEnabled(false);
  struct TEnd {
    QToolButton* button;
    ~TEnd() { button->setEnabled(true); }
  } end{rtzbtnBooks};
  StartCompanionProgram(rtzbtnBooks->property("Tag").toInt());
}

void TfrmZynPDEPlayer::StartCompanionProgram(int Kind) {
  THourglassCursor hourglass(true);
  const TCompanionProgram program = CompanionProgramOf(Kind, LessonIndex);
  if (program.Program.isEmpty()) return;
  // A failure to start is not reported.
  if (!CreateProcessEx(ProgramFolder + program.Program, program.Arguments, ProgramFolder))
    qCInfo(lcPDEPlayer) << "the companion program did not start:" << program.Program;
}

// ---- lessons and menus

void TfrmZynPDEPlayer::GoToLesson(int Index) {
  if (ChangingLesson || !CourseLessons.operator->() || CourseLessons->length() == 0) return;
  ChangingLesson = true;
  struct TEnd {
    bool& flag;
    ~TEnd() { flag = false; }
  } end{ChangingLesson};
  Index = std::clamp(Index, 0, int(CourseLessons->length()) - 1);
  ILesson_var lesson;
  if (!IntfToLesson(CourseLessons[CORBA::ULong(Index)].in(), lesson)) return;
  TLoadingSplash splash;
  LessonIndex = Index;
  SetLesson(lesson.in());
  CurrentLesson = lesson;
  UpdateLessonIndex();
  OpenNarration();
}

void TfrmZynPDEPlayer::PopUp(QMenu* Menu, QWidget* Button) {
  Menu->popup(Button->mapToGlobal(QPoint(0, -5)));
}

void TfrmZynPDEPlayer::rtzbtnLessonStructureMMMouseClick() {
  if (!CORBA::is_nil(Lesson) && pmLessonItems) PopUp(pmLessonItems, rtzbtnLessonStructure);
}

void TfrmZynPDEPlayer::rtzbtnSelectLessonMMMouseClick() {
  if (CourseLessons.operator->() && CourseLessons->length() > 0) PopUp(pmLessons, rtzbtnSelectLesson);
}

void TfrmZynPDEPlayer::rtzbtnMenuMMMouseClick() { PopUp(pmMenu, rtzbtnMenu); }

void TfrmZynPDEPlayer::miDnevnikPDEClick() {
  if (!DiaryWindow) DiaryWindow = MakeForm<TfmCommonMarkBook>(this).release();
  DiaryWindow->show();
  DiaryWindow->raise();
}

void TfrmZynPDEPlayer::miSelectLessonClick() {
  IBriefCaseList_var container = IBriefCaseList::_duplicate(CourseContainer.in());
  ITheme_var course = ITheme::_duplicate(CurrentCourse.in());
  ILesson_var lesson;
  SelectPDELesson(container, course, false, lesson);
  if (CORBA::is_nil(lesson) || CORBA::is_nil(course)) return;
  TLoadingSplash splash;
  SetLessonUpdate(false);
  SetCourse(course.in());
  CurrentLesson = lesson;
  PickLessonFirst = false;
  SetLessonUpdate(true);
}

void TfrmZynPDEPlayer::miExitClick() {
  StopMultimedia();
  CloseNarration();
  SetModalResult(mrOk);
  close();
}

// ---- construction and layout

void TfrmZynPDEPlayer::CreateNavigator() {
  TfrmZynTeacherLP::CreateNavigator();
  Navigator->setParent(this);
  Navigator->move(0, -1000);
}

void TfrmZynPDEPlayer::CreateViewer() {
  TfrmZynTeacherLP::CreateViewer();
  if (Viewer)
    Viewer->OnFlashFSCommand = [this](const QString& Command, const QString& Args) {
      RunHandler([&] { FlashCommand(Viewer, Command, Args); });
    };
}

void TfrmZynPDEPlayer::AlignNavigationPanels() {
  if (!pnlNavBack || !pnlNav || !pnlNavigation1) return;
  TfrmZynTeacherLP::AlignNavigationPanels();
}

void TfrmZynPDEPlayer::PlaceAnswerButton() {
  TfrmZynTeacherLP::PlaceAnswerButton();
  if (btnDinamic) btnDinamic->raise();
  if (rtzbtnBooks) rtzbtnBooks->raise();
}

void TfrmZynPDEPlayer::SwitchNavigationPanel(bool First) {
  TfrmZynTeacherLP::SwitchNavigationPanel(First);
  if (!First || !btnDinamic) return;
  btnDinamic->raise();
  rtzbtnBooks->raise();
}

void TfrmZynPDEPlayer::pnlNavFirstPanelResize() {
  TfrmZynTeacherLP::pnlNavFirstPanelResize();
  if (!btnDinamic) return;
  const int h = pnlNavFirstPanel->height();
  const int top = (h - rtzbtnBooks->height()) / 2;
  btnDinamic->move(kGap, top);
  int x = btnDinamic->geometry().right() + 1 + kGap;
  if (!rtzbtnBooks->isHidden()) {
    rtzbtnBooks->move(x, top);
    x = rtzbtnBooks->geometry().right() + 1 + kGap;
  }
  if (ShowAnswersCheckBox) {
    ShowAnswersCheckBox->move(x, (h - ShowAnswersCheckBox->height()) / 2);
    x = ShowAnswersCheckBox->geometry().right() + 1 + kGap;
  }
  // From the right: the switch button (the base's), the answer, the menu and the item number.
  int right = btnHideNavControls->geometry().left() - kGap;
  auto placeRight = [&](QWidget* w) {
    right -= w->width();
    w->move(right, (h - w->height()) / 2);
    right -= kGap;
  };
  if (btnAnswer && btnAnswer->parentWidget() == pnlNavFirstPanel) placeRight(btnAnswer);
  placeRight(rtzbtnMenu);
  placeRight(edtLINumber);
  // From the left: "Выбор занятия:" and its buttons, then "Управление занятием:" and its
  // buttons; the two captions give way when the bar is too narrow for them.
  const int start = x;
  auto layOut = [&](bool Captions) {
    x = start;
    auto place = [&](QWidget* w, int gap) {
      w->move(x, (h - w->height()) / 2);
      x += w->width() + gap;
    };
    lblSelectLesson->setVisible(Captions);
    lblPDELessonControl->setVisible(Captions);
    if (Captions) place(lblSelectLesson, 4);
    place(rtzbtnSelectLesson, 2);
    place(rtzbtnPreviousLesson, 2);
    place(rtzbtnNextLesson, 2 * kGap);
    if (Captions) place(lblPDELessonControl, 4);
    place(rtzbtnBackToStart, 2);
    place(rtzbtnPrevious, 2);
    place(rtzbtnNext, 2);
    place(rtzbtnLessonStructure, 0);
    return x <= right;
  };
  if (!layOut(true)) layOut(false);
  for (QWidget* w : {static_cast<QWidget*>(btnDinamic), static_cast<QWidget*>(rtzbtnBooks)}) w->raise();
}

// ---- opening

void ShowPDELesson(IBriefCaseList_ptr Container, ITheme_ptr Course, ILesson_ptr Lesson, bool Modal, bool PickLesson,
                   bool RecordResults) {
  if (CORBA::is_nil(Course) || CORBA::is_nil(Lesson)) return;
  TfrmZynPDEPlayer* player = nullptr;
  TfrmZynCommonLForm::RunHandler([&] {
    TLoadingSplash splash;
    if (!PlayerRef()) {
      PlayerRef() = MakeForm<TfrmZynPDEPlayer>().release();
      PlayerRef()->SetRecordResults(RecordResults);
      // The player's server references go before the session and the ORB.
      if (QCoreApplication* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, PlayerRef().data(), [] { FreePDEPlayer(); });
    }
    player = PlayerRef().data();
    player->SetLessonUpdate(false);
    player->CourseContainer = IBriefCaseList::_duplicate(Container);
    player->SetCourse(Course);
    player->CurrentLesson = ILesson::_duplicate(Lesson);
    player->PickLessonFirst = PickLesson;
    player->SetLessonUpdate(true);
  });
  if (!player) return;
  TfrmZynCommonLForm::RunHandler([&] {
    if (Modal) {
      QPointer<TfrmZynPDEPlayer> shown = player;
      QTimer::singleShot(0, player, [player] { TfrmZynCommonLForm::RunHandler([player] { player->SetCurrentIndex(0); }); });
      player->ShowFullScreen(true);
      PlayerRef() = nullptr;
      delete shown.data();
      return;
    }
    player->ShowFullScreen(false);
    player->SetCurrentIndex(0);
  });
}

void FreePDEPlayer() {
  TfrmZynPDEPlayer* player = PlayerRef().data();
  PlayerRef() = nullptr;
  if (!player) return;
  try {
    player->hide();
    player->SetLesson(ILesson::_nil());
  } catch (const CORBA::Exception& e) {
    qCWarning(lcPDEPlayer) << "the player's lesson could not be released:" << e._name();
  }
  delete player;
}
