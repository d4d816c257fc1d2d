#include "frmZynTeacherLP.h"

#include "ZynLessonPlayerRules.h"

#include "ZynLCLIViewer.h"

#include "ZynTransparentCheckBox.h"

#include "ZynActiveUserUtils.h"
#include "ZynCaptions.h"
#include "ZynGlobalVariables.h"
#include "ZynHelp.h"
#include "ZynIntfConversions.h"
#include "ZynQLLinks.h"
#include "ZynWaitingSplash.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QTimer>

namespace {

Q_LOGGING_CATEGORY(lcPlayers, "vintor.players")

constexpr int kLessonClass = 20;
// The height of the variant selector on the 25-pixel bar.
constexpr int kSelectorHeight = 21;

// The program-wide state of this unit. Kept on the heap and never destroyed by itself: its
// server references must go before the ORB, which FreeTeacherPlayerAndTemporaryLesson sees to.
struct TPlayersState {
  TfrmZynTeacherLP* player = nullptr;
  ILesson_var temporaryLesson;
  ILessonItemList_var temporaryItems;
  bool quitHookInstalled = false;
};

TPlayersState& State() {
  static auto* state = new TPlayersState;
  return *state;
}

void InstallQuitHook() {
  TPlayersState& state = State();
  if (state.quitHookInstalled || !QCoreApplication::instance()) return;
  state.quitHookInstalled = true;
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, QCoreApplication::instance(),
                   [] { FreeTeacherPlayerAndTemporaryLesson(); });
}

TfrmZynTeacherLP* EnsureTeacherPlayer() {
  TPlayersState& state = State();
  if (!state.player) {
    state.player = MakeForm<TfrmZynTeacherLP>().release();
    InstallQuitHook();
  }
  return state.player;
}

// The waiting splash for as long as it lives, taken down also after a failure.
struct TSplashGuard {
  explicit TSplashGuard(const QString& Text) {
    QString title, tip;
    WorkstationVersionCaption(title);
    WorkstationTipOfTheDay(tip);
    ShowWaitingSplash(title, Text, tip);
  }
  ~TSplashGuard() { Hide(); }
  void Hide() {
    if (shown) HideWaitingSplash();
    shown = false;
  }
  bool shown = true;
};

}  // namespace

// ---- TfrmZynTeacherLP

TfrmZynTeacherLP::TfrmZynTeacherLP(QWidget* Owner) : TfrmZynLessonPlayer(Owner) {
  setObjectName(QStringLiteral("frmZynTeacherLP"));
  // The variant choice on the bottom bar, its label before it.
  pnlVariants = new QWidget(pnlNavFirstPanel);
  pnlVariants->setObjectName(QStringLiteral("pnlVariants"));
  auto* row = new QHBoxLayout(pnlVariants);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  lblVariants = new QLabel(QStringLiteral("Вариант:"), pnlVariants);
  lblVariants->setObjectName(QStringLiteral("lblVariants"));
  cmbxVariants = new QComboBox(pnlVariants);
  cmbxVariants->setObjectName(QStringLiteral("cmbxVariants"));
  cmbxVariants->setFocusPolicy(Qt::NoFocus);
  cmbxVariants->setMinimumWidth(48);
  cmbxVariants->setFixedHeight(kSelectorHeight);
  row->addWidget(lblVariants);
  row->addWidget(cmbxVariants);
  pnlVariants->setFixedSize(pnlVariants->sizeHint().width(), kSelectorHeight);
  pnlVariants->hide();

  if (OffersShowAnswers(GetCurrentUserRole())) {
    ShowAnswersCheckBox = new TZynTransparentCheckBox(pnlNavFirstPanel);
    ShowAnswersCheckBox->setObjectName(QStringLiteral("cbShowAnswers"));
    ShowAnswersCheckBox->setText(QStringLiteral("Показывать ответы"));
    ShowAnswersCheckBox->setChecked(false);
    ShowAnswersCheckBox->setFocusPolicy(Qt::NoFocus);
    ShowAnswersCheckBox->setFont(lblLessonControl->font());
    ShowAnswersCheckBox->resize(ShowAnswersCheckBox->sizeHint());
    connect(ShowAnswersCheckBox, &QCheckBox::clicked, this, [this] { RunHandler([this] { cbShowAnswersClick(); }); });
  }
  // The label stays hidden; in front it only lends its font.
  lblLessonControl->raise();
}

TfrmZynTeacherLP::~TfrmZynTeacherLP() = default;

void TfrmZynTeacherLP::AfterConstruction() {
  TfrmZynLessonPlayer::AfterConstruction();
  // The combo answers the user through the teacher player's own handler only.
  disconnect(cmbxVariants, &QComboBox::activated, this, nullptr);
  connect(cmbxVariants, &QComboBox::activated, this,
          [this](int Index) { RunHandler([this, Index] { cmbxVariantsChange(Index); }); });
  pnlNavFirstPanelResize();
}

bool TfrmZynTeacherLP::OffersShowAnswers(std::int32_t Role) {
  constexpr std::int32_t kNoRole = 0, kStudent = 3;
  return Role != kNoRole && Role != kStudent;
}

QComboBox* TfrmZynTeacherLP::GetVariantsComboBox() { return cmbxVariants; }

void TfrmZynTeacherLP::UpdateVariantsComboBox() {
  pnlVariants->setVisible(cmbxVariants->count() > 1);
}

void TfrmZynTeacherLP::CreateViewer() {
  TfrmZynLessonPlayer::CreateViewer();
  if (Viewer) Viewer->Mode = 1;
  if (btnAnswer) btnAnswer->hide();
}

void TfrmZynTeacherLP::SwitchNavigationPanel(bool First) {
  TfrmZynLessonPlayer::SwitchNavigationPanel(First);
  if (!First) return;
  if (pnlVariants) pnlVariants->raise();
  if (ShowAnswersCheckBox) ShowAnswersCheckBox->raise();
}

std::int32_t TfrmZynTeacherLP::GetHelpContext() const { return CurrentHelpContext; }

void TfrmZynTeacherLP::pnlNavFirstPanelResize() {
  TfrmZynLessonPlayer::pnlNavFirstPanelResize();
  if (!pnlVariants) return;
  const QSize box = ShowAnswersCheckBox ? ShowAnswersCheckBox->size() : QSize();
  const TTeacherPanelLayout l = LayOutTeacherPanel(pnlNavFirstPanel->size(), pnlVariants->size(), box);
  pnlVariants->setGeometry(l.VariantSelector);
  pnlVariants->raise();
  if (ShowAnswersCheckBox) {
    ShowAnswersCheckBox->setGeometry(l.ShowAnswers);
    ShowAnswersCheckBox->raise();
  }
}

void TfrmZynTeacherLP::cmbxVariantsChange(int ItemIndex) {
  if (ViewerBusy() || ItemIndex < 0) return;
  const int before = GetCurrentVariant();
  ChangeVariant(ItemIndex + 1);
  // The variant already current shows nothing again.
  if (GetCurrentVariant() != before) ShowCurrentItem();
}

void TfrmZynTeacherLP::cbShowAnswersClick() {
  if (!Viewer || !ShowAnswersCheckBox) return;
  Viewer->Mode = ShowAnswersCheckBox->isChecked() ? 2 : 1;
  if (IsTestShown()) ShowCurrentItem();
}

// ---- the program's one teacher player and the temporary lesson

TfrmZynTeacherLP* TeacherPlayer() { return State().player; }

namespace {

// ShowLessonInTeacherPlayer without its handler frame: a server failure goes to the caller.
void OpenInTeacherPlayer(ILesson_ptr Lesson, QWidget* Owner, int ItemIndex, int Variant, bool ShowNavigationPanel,
                         bool HideNavigationButtons) {
  TfrmZynTeacherLP* player = EnsureTeacherPlayer();
  player->HideNavigationButtons(HideNavigationButtons);
  player->ShowNavigationPanel(ShowNavigationPanel);
  player->SetLesson(Lesson);
  player->SelectVariant(Variant);
  player->ClearHistory();
  if (Owner == nullptr) {
    // Modal: the item is shown once the player's own loop runs, which ends when it closes.
    QTimer::singleShot(0, player, [player, ItemIndex] {
      TfrmZynCommonLForm::RunHandler([player, ItemIndex] { player->SetCurrentIndex(ItemIndex); });
    });
    player->ShowFullScreen(true);
    return;
  }
  player->ShowFullScreen(false);
  player->SetCurrentIndex(ItemIndex);
}

}  // namespace

void ShowLessonInTeacherPlayer(ILesson_ptr Lesson, QWidget* Owner, int ItemIndex, int Variant,
                               bool ShowNavigationPanel, bool HideNavigationButtons) {
  TfrmZynCommonLForm::RunHandler([&] {
    OpenInTeacherPlayer(Lesson, Owner, ItemIndex, Variant, ShowNavigationPanel, HideNavigationButtons);
  });
}

void ShowTestInTeacherPlayer(ILessonItem_ptr Test, bool Modal, bool ShowNavigationPanel) {
  if (CORBA::is_nil(Test)) return;
  // A failure takes the splash down before the error box comes.
  TfrmZynCommonLForm::RunHandler([&] {
    TSplashGuard splash(QStringLiteral("Идет открытие теста."));
    const CORBA::String_var name = Test->GetName();
    TLessonItemSeq items;
    items.length(1);
    items[0] = ILessonItem::_duplicate(Test);
    ILesson_var lesson;
    SetTemporaryLessonItems(QString::fromUtf8(name.in()), items, lesson);
    // A modal player runs its own loop: the splash, which locks input, goes first.
    if (Modal) splash.Hide();
    OpenInTeacherPlayer(lesson.in(), Modal ? nullptr : TfrmTalForm::ApplicationMainForm(), 0, 1,
                        ShowNavigationPanel, true);
  });
}

void SetTemporaryLessonItems(const QString& Name, const TLessonItemSeq& Items, ILesson_var& Lesson) {
  Lesson = ILesson::_nil();
  TPlayersState& state = State();
  if (CORBA::is_nil(state.temporaryLesson)) {
    if (CORBA::is_nil(ServerRoot)) return;
    const IBaseObject_var created = ServerRoot->CreateObject(kLessonClass);
    if (CORBA::is_nil(created)) return;
    state.temporaryLesson = AsLesson(created.in());
    if (CORBA::is_nil(state.temporaryLesson)) {
      // Not a lesson after all: it is not left behind on the server.
      try {
        created->Delete();
      } catch (const CORBA::Exception&) {
      }
      return;
    }
    InstallQuitHook();
  }
  state.temporaryLesson->SetName(Name.toUtf8().constData());
  if (CORBA::is_nil(state.temporaryItems)) state.temporaryItems = state.temporaryLesson->GetLessonItems();
  state.temporaryItems->Clear();
  for (CORBA::ULong i = 0; i < Items.length(); ++i)
    if (!CORBA::is_nil(Items[i])) state.temporaryItems->Add(Items[i]);
  Lesson = ILesson::_duplicate(state.temporaryLesson.in());
}

void FreeTeacherPlayerAndTemporaryLesson() {
  TPlayersState& state = State();
  if (TfrmZynTeacherLP* player = state.player) {
    state.player = nullptr;
    try {
      player->hide();
      player->SetLesson(ILesson::_nil());
    } catch (const CORBA::Exception& e) {
      qCWarning(lcPlayers) << "the teacher player's lesson could not be released:" << e._name();
    }
    delete player;
  }
  try {
    if (!CORBA::is_nil(state.temporaryItems)) state.temporaryItems->Clear();
    if (!CORBA::is_nil(state.temporaryLesson)) state.temporaryLesson->Delete();
  } catch (const CORBA::Exception& e) {
    qCWarning(lcPlayers) << "the temporary lesson could not be deleted:" << e._name();
  }
  state.temporaryItems = ILessonItemList::_nil();
  state.temporaryLesson = ILesson::_nil();
}
