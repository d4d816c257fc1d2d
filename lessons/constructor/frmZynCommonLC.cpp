#include "frmZynCommonLC.h"

#include "ZynFormControls.h"

#include "ZynLCExpandedPanel.h"
#include "ZynLCPanel.h"

#include "ZynCustomNavigatorOfLesson.h"
#include "ZynLCLIEditor.h"
#include "ZynLCLessonObjectsPool.h"
#include "ZynLITypeBrowser.h"
#include "ZynNavigatorOfLesson.h"
#include "ZynNavigatorOfLessonItem.h"
#include "ZynFrameRichEditToolBars.h"

#include "ZynCaptions.h"
#include "ZynCommandRequest.h"
#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"
#include "ZynMessageDialog.h"
#include "ZynModules.h"
#include "ZynPictureButton.h"
#include "dtmdlZynSkinData.h"

#include <QAction>
#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int kMasterSlideType = 27;
constexpr int kTeacherModule = 2;
constexpr int kNavigatorBarHeight = 19;

// A tool button whose click leaves its pushed state to the click handler (ToggleInsertMode).
class TZynPushButton : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void nextCheckState() override {}
};

// A push button of the form: a checkable flat tool button, 24 x 24, disabled.
QToolButton* MakePushButton(QWidget* Parent, const QString& Name, const QString& Hint, int Tag) {
  auto* button = new TZynPushButton(Parent);
  button->setObjectName(Name);
  button->setCheckable(true);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolTip(Hint);
  button->setGeometry(0, 0, 24, 24);
  button->setIconSize(QSize(20, 20));
  button->setProperty("Tag", Tag);
  button->setEnabled(false);
  return button;
}

QLabel* MakeLabel(QWidget* Parent, const QString& Name, const QString& Text) {
  auto* label = new QLabel(Text, Parent);
  label->setObjectName(Name);
  return label;
}

void SetLabelFont(QLabel* Label, const QString& Family, int PixelSize, bool Bold, bool Underline,
                  std::uint32_t ColorBgr) {
  QFont font = FormFont(Family, PixelSize, Bold);
  font.setUnderline(Underline);
  Label->setFont(font);
  SetTextColor(Label, ColorBgr);
}

// Moves Control onto Parent and keeps it shown or hidden as it was meant to be.
void MoveOnto(QWidget* Control, QWidget* Parent, bool Visible) {
  if (!Control) return;
  const QPoint at = Control->pos();
  Control->setParent(Parent);
  Control->move(at);
  Control->setVisible(Visible);
}

}  // namespace

std::function<int()>& TfrmZynCommonLC::ModuleIndexSource() {
  static std::function<int()> source = [] { return CurrentModuleIndex(); };
  return source;
}

TfrmZynCommonLC::TfrmZynCommonLC(QWidget* Owner) : TfrmZynCommonLForm(Owner) {
  setObjectName(QStringLiteral("frmZynCommonLC"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  Position = TFormPosition::ScreenCenter;
  MapFormFonts();
  setFont(FormFont(QStringLiteral("MS Sans Serif"), 11));
  SetClientSize(790, 543);

  pnlLeftControls = new QWidget(this);
  pnlLeftControls->setObjectName(QStringLiteral("pnlLeftControls"));
  SetPanelColor(pnlLeftControls, 0xFFFFFF);
  pnlLeftControls->setGeometry(0, 0, 9, height());
  pnlLeftControls->hide();
  lblClose = MakeLabel(pnlLeftControls, QStringLiteral("lblClose"), QStringLiteral("Перейти к выбору уроков"));
  SetLabelFont(lblClose, QStringLiteral("MS Sans Serif"), 11, false, true, 16252911);
  lblClose->setToolTip(QStringLiteral("Перейти к выбору уроков "));
  lblClose->setCursor(Qt::PointingHandCursor);
  lblClose->installEventFilter(this);

  grpbxSlides = new QGroupBox(QStringLiteral("Слайды"), this);
  grpbxSlides->setObjectName(QStringLiteral("grpbxSlides"));
  grpbxSlides->setGeometry(0, 0, 192, 178);
  scrlbxSlides = new QWidget(grpbxSlides);
  scrlbxSlides->setObjectName(QStringLiteral("scrlbxSlides"));
  scrlbxSlides->setGeometry(grpbxSlides->contentsRect());
  lblOtherPattern = MakeLabel(scrlbxSlides, QStringLiteral("lblOtherPattern"), QStringLiteral("Другие шаблоны"));
  lblOtherPattern->setGeometry(2, 96, 119, 18);
  lblOtherPattern->setWordWrap(true);
  SetLabelFont(lblOtherPattern, QStringLiteral("MS Sans Serif"), 11, false, true, 10380074);
  lblOtherPattern->setToolTip(QStringLiteral("Другие шаблоны"));
  lblOtherPattern->setCursor(Qt::PointingHandCursor);
  lblOtherPattern->installEventFilter(this);
  grpbxSlides->hide();

  grpbxLIComment = new QGroupBox(QStringLiteral("Комментарий к части урока"), this);
  grpbxLIComment->setObjectName(QStringLiteral("grpbxLIComment"));
  grpbxLIComment->setGeometry(0, 0, 192, 146);
  memLIComment = new QPlainTextEdit(grpbxLIComment);
  memLIComment->setObjectName(QStringLiteral("memLIComment"));
  memLIComment->setGeometry(grpbxLIComment->contentsRect());
  memLIComment->setFont(FormFont(QStringLiteral("Arial"), 14));
  SetTextColor(memLIComment, 10380074);
  memLIComment->setPlainText(QStringLiteral("Comment"));
  grpbxLIComment->hide();

  pnlLNavigator = new QWidget(this);
  pnlLNavigator->setObjectName(QStringLiteral("pnlLNavigator"));
  SetPanelColor(pnlLNavigator, ZynLC::BandColor);
  scrlbrLNavigator = new QScrollBar(Qt::Horizontal, pnlLNavigator);
  scrlbrLNavigator->setObjectName(QStringLiteral("scrlbrLNavigator"));
  scrlbrLNavigator->setFixedHeight(kNavigatorBarHeight);
  pnlLNavigator->installEventFilter(this);

  pnlLIDesigner = new QWidget(this);
  pnlLIDesigner->setObjectName(QStringLiteral("pnlLIDesigner"));
  SetPanelColor(pnlLIDesigner, 0xFFFFFF);
  pnlLIDesigner->installEventFilter(this);

  pnlTestTypeView = new QWidget(pnlLIDesigner);
  pnlTestTypeView->setObjectName(QStringLiteral("pnlTestTypeView"));
  SetPanelColor(pnlTestTypeView, 0xFFFFFF);
  pnlTestTypeView->setGeometry(44, 4, 249, 20);
  lblTestTypeView = MakeLabel(pnlTestTypeView, QStringLiteral("lblTestTypeView"), QStringLiteral("Тип отображения"));
  SetLabelFont(lblTestTypeView, QStringLiteral("Microsoft Sans Serif"), 12, false, false, 10380074);
  lblTestTypeView->setGeometry(0, 2, 100, 16);
  cbTestTypeView = new QComboBox(pnlTestTypeView);
  cbTestTypeView->setObjectName(QStringLiteral("cbTestTypeView"));
  cbTestTypeView->setEditable(false);
  cbTestTypeView->setGeometry(104, 0, 145, 20);
  // Only the user's choice: filling the combo raises nothing.
  connect(cbTestTypeView, &QComboBox::activated, this, [this](int) { RunHandler([this] { cbTestTypeViewClick(); }); });
  pnlTestTypeView->hide();

  lblLessonName = MakeLabel(this, QStringLiteral("lblLessonName"), QStringLiteral("---"));
  lblLessonName->setFont(FormFont(QStringLiteral("Microsoft Sans Serif"), 12, true));
  lblLessonName->setAttribute(Qt::WA_TranslucentBackground);
  lblLessonName->adjustSize();

  btnSaveAsPattern = MakePushButton(this, QStringLiteral("btnSaveAsPattern"), QStringLiteral("Сохранить как шаблон"), 0);
  btnSaveAsPattern->setCursor(Qt::PointingHandCursor);
  // A command button: it shows no pushed state.
  btnSaveAsPattern->setCheckable(false);
  btnInserNewTextObject = MakePushButton(this, QStringLiteral("btnInserNewTextObject"),
                                         QStringLiteral("Добавить новый текстовый объект"), 1);
  btnInserNewIOObject =
      MakePushButton(this, QStringLiteral("btnInserNewIOObject"), QStringLiteral("Добавить новый медиаобъект"), 2);
  btnLCEditorUndo = MakePushButton(this, QStringLiteral("btnLCEditorUndo"), QStringLiteral("Отменить"), 0);
  btnLCEditorUndo->setCheckable(false);
  btnLCEditorRedo = MakePushButton(this, QStringLiteral("btnLCEditorRedo"), QStringLiteral("Вернуть"), 0);
  btnLCEditorRedo->setCheckable(false);
  connect(btnSaveAsPattern, &QToolButton::clicked, this,
          [this] { RunHandler([this] { btnSaveAsPatternMMMouseClick(); }); });
  connect(btnInserNewTextObject, &QToolButton::clicked, this,
          [this] { RunHandler([this] { btnInserNewTextObjectMMMouseClick(btnInserNewTextObject); }); });
  connect(btnInserNewIOObject, &QToolButton::clicked, this,
          [this] { RunHandler([this] { btnInserNewTextObjectMMMouseClick(btnInserNewIOObject); }); });
  connect(btnLCEditorUndo, &QToolButton::clicked, this, [this] { RunHandler([this] { btnLCEditorUndoMMMouseClick(); }); });
  connect(btnLCEditorRedo, &QToolButton::clicked, this, [this] { RunHandler([this] { btnLCEditorRedoMMMouseClick(); }); });

  btnShowLessonOnFullScreen = new TZynPictureButton(QStringLiteral("btnFullScreen"), this);
  btnShowLessonOnFullScreen->setObjectName(QStringLiteral("btnShowLessonOnFullScreen"));
  btnShowLessonOnFullScreen->setToolTip(QStringLiteral("Показать в полноэкранном размере"));
  btnShowLessonOnFullScreen->resize(17, 17);
  btnBackToBriefcase = new TZynPictureButton(QStringLiteral("btnBackToBriefcase"), this);
  btnBackToBriefcase->setObjectName(QStringLiteral("btnBackToBriefcase"));
  btnBackToBriefcase->setToolTip(QStringLiteral("Вернуться в индивидуальный портфель"));
  btnBackToBriefcase->resize(17, 17);
  connect(btnBackToBriefcase, &QAbstractButton::clicked, this, [this] { RunHandler([this] { lblCloseClick(); }); });

  pnlForButtons = new QWidget(this);
  pnlForButtons->setObjectName(QStringLiteral("pnlForButtons"));
  pnlForButtons->setGeometry(0, 0, 233, 41);
  SetPanelColor(pnlForButtons, 16051945);
  btnPrint = new TZynPictureButton(QStringLiteral("btnPrintSlide"), pnlForButtons);
  btnPrint->setObjectName(QStringLiteral("btnPrint"));
  btnPrint->setToolTip(QStringLiteral("Печать"));
  btnPrint->resize(25, 25);
  pnlForButtons->installEventFilter(this);
  pnlForButtons->hide();

  shpLCSlideEditor = new TZynShape(this, 0xFFFFFF, 6579300);
  shpLCSlideEditor->setObjectName(QStringLiteral("shpLCSlideEditor"));
  shpLCSlideEditor->hide();

  bsSkinPopupMenu1 = new QMenu(this);
  bsSkinPopupMenu1->setObjectName(QStringLiteral("bsSkinPopupMenu1"));
  acLCEditorUndo = new QAction(QStringLiteral("Отменить"), this);
  acLCEditorUndo->setObjectName(QStringLiteral("acLCEditorUndo"));
  acLCEditorUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  acLCEditorRedo = new QAction(QStringLiteral("Вернуть"), this);
  acLCEditorRedo->setObjectName(QStringLiteral("acLCEditorRedo"));
  acLCEditorRedo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
  for (QAction* action : {acLCEditorUndo, acLCEditorRedo}) {
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    bsSkinPopupMenu1->addAction(action);
  }
  connect(acLCEditorUndo, &QAction::triggered, this, [this] { RunHandler([this] { acLCEditorUndoExecute(); }); });
  connect(acLCEditorRedo, &QAction::triggered, this, [this] { RunHandler([this] { acLCEditorRedoExecute(); }); });
}

TfrmZynCommonLC::~TfrmZynCommonLC() {
  // The close handling saved already; a save here must not throw out of the destructor, and a
  // failure that leaves edits behind is told, not swallowed.
  if (!ChangesGivenUp) {
    QString reason;
    try {
      SaveChanges();
    } catch (...) {
      reason = SaveFailureReason();
    }
    try {
      if (!reason.isEmpty() && HasUnsavedChanges())
        ShowMessageDialog(QStringLiteral("Не удалось сохранить изменения урока: ") + reason + QLatin1Char('.'),
                          dkError, TZynMsgDlgButtons{mbOK});
    } catch (...) {
    }
  }
  if (ItemEditor) {
    ItemEditor->OnInsertIOObject = nullptr;
    ItemEditor->OnInsertHyperlink = nullptr;
    ItemEditor->OnInsertEnd = nullptr;
    ItemEditor->OnHistoryChange = nullptr;
    ItemEditor->SetOnInsertEText(nullptr);
  }
  if (Navigator) {
    Navigator->OnSelected = nullptr;
    Navigator->OnBeforePaste = nullptr;
    Navigator->OnDelete = nullptr;
    Navigator->OnAfterCopyPaste = nullptr;
  }
  if (SlideTypeBrowser) SlideTypeBrowser->OnClick = nullptr;
}

// ---- construction ----------------------------------------------------------------------------

void TfrmZynCommonLC::AfterConstruction() {
  // The base's step runs FormCreate (CreateMainPanel), then CreateNavigator.
  TfrmZynCommonLForm::AfterConstruction();
  EmptyForced = false;
  if (!LessonObjectsPool()) CreateLessonObjectsPool();
  CreateSlideTypeBrowser();
  CreateEditor();
  CreateSidePanels();
  if (WorkPanel) WorkPanel->installEventFilter(this);
  LoadButtonPictures();
  if (WorkPanel) pnlLessonConstructorResize();
  pnlTestTypeView->raise();
}

void TfrmZynCommonLC::FormCreate() {
  TfrmZynCommonLForm::FormCreate();
  CreateMainPanel();
  SaveSectionID = GetSaveSectionID();
  CreateShadowPlank(pnlLeftControls, this, imgShadowPlank, shpShadowLine1, shpShadowLine2);
  pnlLeftControls->installEventFilter(this);
  connect(btnPrint, &QAbstractButton::clicked, this, [this] { RunHandler([this] { PrintSlides(); }); });
}

void TfrmZynCommonLC::LoadButtonPictures() {
  const auto icon = [](QToolButton* Button, const char* Name) {
    const QImage picture = LoadResourcePicture(QString::fromLatin1(Name));
    if (!picture.isNull()) Button->setIcon(QIcon(QPixmap::fromImage(picture)));
  };
  icon(btnInserNewTextObject, "btnInsertNewTO");
  icon(btnInserNewIOObject, "btnInsertNewIO");
  icon(btnSaveAsPattern, "btnSaveAsPattern");
  icon(btnLCEditorUndo, "btnLCEditorUndo");
  icon(btnLCEditorRedo, "btnLCEditorRedo");
  // The picture buttons load their own pictures ("btnFullScreen", "btnBackToBriefcase",
  // "btnPrintSlide") when made.
}

void TfrmZynCommonLC::CreateMainPanel() {
  WorkPanel = new TZynLCPanel(this);
  AlignWorkPanel();
  WorkPanel->show();
  MoveOnto(pnlLIDesigner, WorkPanel, true);
  MoveOnto(pnlLNavigator, WorkPanel, true);
  for (QWidget* button : std::initializer_list<QWidget*>{btnSaveAsPattern, btnInserNewTextObject, btnInserNewIOObject,
                                                         btnLCEditorUndo, btnLCEditorRedo, btnShowLessonOnFullScreen,
                                                         btnBackToBriefcase})
    MoveOnto(button, WorkPanel, true);
  MoveOnto(lblLessonName, WorkPanel, true);
  lblLessonName->raise();
  SetTextColor(lblLessonName, 4605510);
}

void TfrmZynCommonLC::CreateNavigator() {
  TfrmZynCommonLForm::CreateNavigator();
  Navigator->SetColor(ZynLC::BandColor);
  Navigator->setParent(pnlLNavigator);
  Navigator->show();
  Navigator->SetScrollBar(scrlbrLNavigator);
  AlignNavigatorPanel();
  Navigator->OnSelected = [this](TZynCustomNavigatorOfLesson* Sender, int OldIndex, int NewIndex) {
    RunHandler([&] { OpenNavigatorItem(Sender, OldIndex, NewIndex); });
  };
  Navigator->OnBeforePaste = [this](TZynCustomNavigatorOfLesson* Sender, ILessonItem_ptr Object, bool Differs,
                                    int SourceIndex) {
    RunHandler([&] { NavigatorBeforePaste(Sender, Object, Differs, SourceIndex); });
  };
  Navigator->OnDelete = [this](TZynCustomNavigatorOfLesson* Sender, int Index, bool& Allow) {
    RunHandler([&] { NavigatorBeforeDelete(Sender, Index, Allow); });
  };
  // Hooked as the form has it; the navigator never raises it.
  Navigator->OnAfterCopyPaste = [](TZynCustomNavigatorOfLesson*, ILessonItem_ptr, bool, int) {};
}

void TfrmZynCommonLC::CreateSlideTypeBrowser() {
  SlideTypeBrowser = std::make_unique<TZynLSTypeBrowser>();
  SlideTypeBrowser->OnClick = [this](QAbstractButton* Sender) { RunHandler([&] { TypeBrowserClick(Sender); }); };
  AttachTypeBrowser(*SlideTypeBrowser, scrlbxSlides, true);
  // The designed place of "Другие шаблоны" lies over the second row of layout buttons, and the
  // panel has no room under the third: it stands beside the last button instead.
  const std::vector<QAbstractButton*> buttons = SlideTypeBrowser->Buttons();
  if (!buttons.empty()) {
    const QRect last = buttons.back()->geometry();
    if (last.bottom() >= lblOtherPattern->y())
      lblOtherPattern->move(last.right() + 1 + SlideTypeBrowser->GetHorizontalGap(),
                            last.y() + (last.height() - lblOtherPattern->height()) / 2);
  }
}

void TfrmZynCommonLC::CreateEditor() {
  ItemEditor = MakeEditor<TZynLCLIEditor>(pnlLIDesigner, GetSkinData());
  ItemEditor->SetToolBarsVisible(true);
  if (TZynFrameRichEditToolBars* toolBars = ItemEditor->ToolBars()) {
    toolBars->setParent(WorkPanel ? static_cast<QWidget*>(WorkPanel) : pnlLIDesigner->parentWidget());
    toolBars->setVisible(ItemEditor->ToolBarsVisible());
  }
  ItemEditor->OnInsertIOObject = [this](TZynLCLIEditor*) { RunHandler([this] { InsertIOObjectFromBase(); }); };
  ItemEditor->OnInsertHyperlink = [this](TZynLCLIEditor*) { RunHandler([this] { InsertHyperlink(); }); };
  ItemEditor->SetOnInsertEText([this] { RunHandler([this] { InsertStringObject(); }); });
  ItemEditor->OnInsertEnd = [this](TZynLCLIEditor*, bool, std::int32_t) {
    RunHandler([this] { ResetInsertButtons(); });
  };
  ItemEditor->OnHistoryChange = [this](TZynLCLIEditor*) { RunHandler([this] { HistoryChanged(); }); };
}

TZynLCLIEditor* TfrmZynCommonLC::GetEditor() { return ItemEditor; }

void TfrmZynCommonLC::CreateSidePanels() {
  const auto make = [this](const QString& Caption, const QString& Hint, bool TakesFocus, int Width, int Scheme) {
    TZynLCExpandedPanel* panel = CreateSidePanel(this, WorkPanel, Caption, 255, TakesFocus, Hint, Width);
    panel->ApplyScheme(LCPanelScheme(Scheme));
    panel->show();
    return panel;
  };
  SlidesPanel = make(QStringLiteral("Слайды"), QStringLiteral("Выбор слайдов"), true, 340, 1);
  TestsPanel = make(QStringLiteral("Тесты"), QStringLiteral("Выбор тестов"), true, 533, 2);
  CommentPanel = make(QStringLiteral("Комментарий"), QStringLiteral("Комментарий к части урока"), true, 193, 3);
  MenuPanel = make(QStringLiteral("Меню"), QStringLiteral("Меню"), false, 873, 3);
  CommentPanel->SetContentControl(memLIComment);
  SlidesPanel->SetContentControl(scrlbxSlides);
  MenuPanel->SetContentControl(pnlForButtons);
  SetPanelColor(scrlbxSlides, SlidesPanel->ContentColor());
}

// ---- layout ----------------------------------------------------------------------------------

void TfrmZynCommonLC::AlignWorkPanel() {
  if (!WorkPanel) return;
  const int left = pnlLeftControls && !pnlLeftControls->isHidden() ? pnlLeftControls->width() : 0;
  if (pnlLeftControls) pnlLeftControls->setGeometry(0, 0, pnlLeftControls->width(), height());
  WorkPanel->setGeometry(left, 0, std::max(width() - left, 0), height());
}

void TfrmZynCommonLC::AlignNavigatorPanel() {
  const int w = pnlLNavigator->width(), h = pnlLNavigator->height();
  scrlbrLNavigator->setGeometry(0, h - scrlbrLNavigator->height(), w, scrlbrLNavigator->height());
  if (Navigator) Navigator->setGeometry(0, 0, w, Navigator->height());
}

void TfrmZynCommonLC::resizeEvent(QResizeEvent* Event) {
  TfrmZynCommonLForm::resizeEvent(Event);
  AlignWorkPanel();
}

bool TfrmZynCommonLC::eventFilter(QObject* Watched, QEvent* Event) {
  const QEvent::Type type = Event->type();
  if (type == QEvent::Resize) {
    if (Watched == WorkPanel) RunHandler([this] { pnlLessonConstructorResize(); });
    else if (Watched == pnlLIDesigner) RunHandler([this] { pnlLIDesignerResize(); });
    else if (Watched == pnlForButtons) pnlForButtonsResize();
    else if (Watched == pnlLNavigator) AlignNavigatorPanel();
    else if (Watched == pnlLeftControls) pnlLeftControlsResize();
  } else if (type == QEvent::MouseButtonRelease) {
    if (Watched == lblClose && lblClose->isEnabled()) RunHandler([this] { lblCloseClick(); });
    else if (Watched == lblOtherPattern && lblOtherPattern->isEnabled()) RunHandler([this] { lblOtherPatternClick(); });
  }
  return TfrmZynCommonLForm::eventFilter(Watched, Event);
}

void TfrmZynCommonLC::pnlLessonConstructorResize() {
  if (!WorkPanel) return;
  const int W = WorkPanel->width();
  const QRect D = WorkPanel->GetDesignerRect();
  const int dRight = D.left() + D.width();
  // 1. The empty-lesson note at the top of the designer panel, centred across.
  PlaceNoteOverlay(WorkPanel, -1, pnlLIDesigner->y());
  // 2. The navigator panel down to the bottom of the painted band.
  if (Navigator)
    pnlLNavigator->setGeometry(
        EdgeRect(33, 7, W - 31, Navigator->height() + scrlbrLNavigator->height() + 11));
  // 3., 4. The editor and its toolbars on its frame.
  pnlLIDesigner->setGeometry(D);
  if (ItemEditor)
    if (QWidget* toolBars = ItemEditor->ToolBars())
      toolBars->setGeometry(D.left() - 1, D.top() - 33, D.width() + 2, 33);
  // 5. The button column.
  const int x0 = dRight + 5;
  btnSaveAsPattern->move(x0, D.top());
  btnInserNewTextObject->move(x0, btnSaveAsPattern->geometry().bottom() + 1 + 5);
  btnInserNewIOObject->setGeometry(btnInserNewTextObject->geometry().right() + 1 + 5, btnInserNewTextObject->y(),
                                   btnInserNewIOObject->width(), btnInserNewTextObject->height());
  btnLCEditorUndo->move(x0, btnInserNewTextObject->geometry().bottom() + 1 + 5);
  btnLCEditorRedo->setGeometry(btnLCEditorUndo->geometry().right() + 1 + 5, btnLCEditorUndo->y(),
                               btnLCEditorRedo->width(), btnLCEditorUndo->height());
  // 6.
  btnBackToBriefcase->move(5, 7);
  btnShowLessonOnFullScreen->move(W - 5 - btnShowLessonOnFullScreen->width(), 7);
  // 7. The left band's caption strips.
  if (SlidesPanel && TestsPanel && MenuPanel) {
    MenuPanel->setGeometry(11, 114, MenuPanel->width(), 174 - 114);
    SlidesPanel->setGeometry(11, 174, SlidesPanel->width(), 163);
    if (ModuleIndexSource()() == kTeacherModule) {
      TestsPanel->setGeometry(11, 337, TestsPanel->width(), 197);
      TestsPanel->show();
    } else {
      TestsPanel->hide();
    }
  }
  // 8. The comment's caption strip just left of the editor's frame.
  if (CommentPanel) CommentPanel->setGeometry(122, D.top() - 1, CommentPanel->width(), 148);
  // 9., 10.
  lblLessonName->move(D.left(), D.top() - 35 - lblLessonName->height());
  pnlTestTypeView->move(44, 4);
}

void TfrmZynCommonLC::CollapseSidePanel(TCommonExpPanel* Panel, bool Expanded) {
  if (!Panel) return;
  Panel->SetExpanded(Expanded);
  if (QWidget* parent = Panel->parentWidget()) parent->repaint();
}

void TfrmZynCommonLC::pnlLIDesignerResize() {
  if (ItemEditor) ItemEditor->AlignToHost();
}

void TfrmZynCommonLC::pnlForButtonsResize() {
  btnPrint->move(30, (pnlForButtons->height() - btnPrint->height()) / 2);
}

void TfrmZynCommonLC::pnlLeftControlsResize() {
  LayoutShadowPlanks(imgShadowPlank, shpShadowLine1, shpShadowLine2);
}

// ---- lesson and empty state -----------------------------------------------------------------

void TfrmZynCommonLC::ReloadLesson() {
  TfrmZynCommonLForm::ReloadLesson();
  UpdateEmptyState();
}

void TfrmZynCommonLC::UpdateCaption() {
  TfrmZynCommonLForm::UpdateCaption();
  QString caption;
  GetLessonCaption(caption);
  // Sized to the new text.
  lblLessonName->setText(caption);
  lblLessonName->adjustSize();
}

void TfrmZynCommonLC::UpdateVariantState() { TfrmZynCommonLForm::UpdateVariantState(); }

void TfrmZynCommonLC::CreateMasterSlideObject(ILessonMasterSlide_var& Created) {
  Created = ILessonMasterSlide::_nil();
  // Maker-supplied content is never written to: it keeps going without a master slide.
  if (!HasLesson() || Lesson->GetIsTal() || CORBA::is_nil(ServerRoot)) return;
  const IBaseObject_var object = ServerRoot->CreateObject(kMasterSlideType);
  Created = AsLessonMasterSlide(object.in());
}

bool TfrmZynCommonLC::ShowsMasterSlide() { return true; }

int TfrmZynCommonLC::LessonItemCount() const {
  if (!Navigator) return 0;
  const int count = Navigator->GetItemCount();
  const TZynNavigatorOfLessonItem* first = Navigator->GetItem(0);
  return first && first->IsMaster() ? count - 1 : count;
}

bool TfrmZynCommonLC::IsLessonEmpty() { return !HasLesson() || LessonItemCount() <= 0 || EmptyForced; }

void TfrmZynCommonLC::UpdateEmptyState() {
  if (IsLessonEmpty()) {
    ShowEditingControls(false);
    ShowEmptyLessonHint(true);
    EmptyForced = false;
  } else {
    ShowEmptyLessonHint(false);
    ShowEditingControls(true);
    pnlLessonConstructorResize();
  }
}

void TfrmZynCommonLC::LoadItemIntoEditor(ILessonItem_ptr Object, std::int32_t Key) {
  if (!ItemEditor) return;
  ItemEditor->SetItemKey(Key);
  ItemEditor->SetItem(Object);
}

void TfrmZynCommonLC::FormClose() { TfrmZynCommonLForm::FormClose(); }
