#include "frmZynLessonPlayer.h"

#include "ZynLessonPlayerRules.h"

#include "ZynLCLIViewer.h"
#include "ZynLIHistory.h"

#include "ZynModules.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace {

// 15854818 as a Windows colour (0x00BBGGRR).
const QColor kFirstPanelColor(226, 236, 241);
const QColor kFrameDark(42, 96, 156);
const QColor kFrameLight(127, 163, 204);

// The full panel: its colour under the stretched gradient picture.
class TLPGradientPanel : public QWidget {
 public:
  explicit TLPGradientPanel(QWidget* Parent) : QWidget(Parent) {}
  QImage Picture;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), kFirstPanelColor);
    if (!Picture.isNull()) painter.drawImage(rect(), Picture);
  }
};

// A flat button that shows a picture of the resource library; its text is its name for the
// accessibility tools and the tests, its hint the one the bar gives.
QToolButton* MakePictureButton(QWidget* Parent, const char* ObjectName, const QString& Text, const QString& Hint,
                               QSize Size) {
  auto* button = new QToolButton(Parent);
  button->setObjectName(QString::fromLatin1(ObjectName));
  button->setText(Text);
  button->setToolTip(Hint);
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::PointingHandCursor);
  button->setAutoRaise(true);
  button->setFixedSize(Size);
  button->setIconSize(Size);
  button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; background: transparent; }"
                                       "QToolButton:pressed { padding-left: 1px; padding-top: 1px; }"));
  return button;
}

void SetPicture(QToolButton* Button, const char* Name) {
  if (!Button) return;
  const QImage picture = LoadResourcePicture(QString::fromLatin1(Name));
  if (picture.isNull()) return;
  Button->setIcon(QIcon(QPixmap::fromImage(picture)));
  Button->setIconSize(picture.size());
}

// The text of a menu entry: an ampersand is a character, not a shortcut mark.
QString MenuText(const QString& Caption) {
  QString text = Caption;
  return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

// ---- TLIMenuItem

TLIMenuItem::TLIMenuItem(QObject* Parent) : QAction(Parent) { setCheckable(true); }

void TLIMenuItem::SetItem(ILessonItem_ptr Item_) {
  Item = ILessonItem::_duplicate(Item_);
  ItemName.clear();
  if (CORBA::is_nil(Item_)) return;
  const CORBA::String_var name = Item_->GetName();
  ItemName = QString::fromUtf8(name.in());
  const QString caption = LessonItemMenuCaption(ItemName);
  if (!caption.isEmpty()) setText(MenuText(caption));
}

void BuildLessonItemsMenu(ILesson_ptr Lesson, QMenu* Menu, const std::function<void(TLIMenuItem*)>& OnClick,
                          TfrmZynLessonPlayer* /*Player*/) {
  if (!Menu) return;
  Menu->clear();
  // The group of the entries before: cleared with them.
  for (QActionGroup* group : Menu->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly)) delete group;
  if (CORBA::is_nil(Lesson)) return;
  const ILessonItemList_var list = Lesson->GetLessonItems();
  if (CORBA::is_nil(list)) return;
  auto* group = new QActionGroup(Menu);
  group->setExclusive(true);
  const CORBA::Long count = list->GetCount();
  int number = 1;
  for (CORBA::Long i = 0; i < count; ++i) {
    const ILessonItem_var item = list->GetLessonItem(i);
    if (CORBA::is_nil(item)) continue;
    auto* entry = new TLIMenuItem(Menu);
    entry->SetItem(item);
    entry->Number = number;
    if (entry->text().isEmpty()) entry->setText(UnnamedLessonItemCaption(number));
    if (OnClick) QObject::connect(entry, &QAction::triggered, Menu, [OnClick, entry] { OnClick(entry); });
    group->addAction(entry);
    Menu->addAction(entry);
    ++number;
  }
}

// ---- TfrmZynLessonPlayer

TfrmZynLessonPlayer::TfrmZynLessonPlayer(QWidget* Owner) : TfrmZynCommonLP(Owner) {
  setObjectName(QStringLiteral("frmZynLessonPlayer"));
  // Full screen without the window manager's frame; the border is the player's own.
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  using namespace LessonPlayerBar;

  // The bottom bar ends the window's column, under the designer panel.
  pnlNavBottom = new QWidget(this);
  pnlNavBottom->setObjectName(QStringLiteral("pnlNavBottom"));
  pnlNavBottom->setContextMenuPolicy(Qt::NoContextMenu);
  pnlNavBottom->setFixedHeight(Height);
  if (auto* column = qobject_cast<QBoxLayout*>(layout())) column->addWidget(pnlNavBottom);

  auto* first = new TLPGradientPanel(pnlNavBottom);
  pnlNavFirstPanel = first;
  pnlNavFirstPanel->setObjectName(QStringLiteral("pnlNavFirstPanel"));
  // The parts menu opens only through "Содержание".
  pnlNavFirstPanel->setContextMenuPolicy(Qt::NoContextMenu);
  lblLessonControl = new QLabel(QStringLiteral("Управление занятием:"), pnlNavFirstPanel);
  lblLessonControl->setObjectName(QStringLiteral("lblLessonControl"));
  lblLessonControl->move(300, 5);
  btnSlideSelection = MakePictureButton(pnlNavFirstPanel, "btnSlideSelection", QStringLiteral("Содержание"),
                                        QStringLiteral("Содержание"), SlideListButton);
  btnPrevItem = MakePictureButton(pnlNavFirstPanel, "btnPrevItem", QStringLiteral("Назад"), QStringLiteral("Назад"),
                                  StepButton);
  btnNextItem = MakePictureButton(pnlNavFirstPanel, "btnNextItem", QStringLiteral("Вперед"),
                                  QStringLiteral("Вперед"), StepButton);
  btnHideNavControls = MakePictureButton(pnlNavFirstPanel, "btnHideNavControls", QStringLiteral("Полный экран"),
                                         QStringLiteral("Полный экран"), SwitchButton);
  btnPredSlide = MakePictureButton(pnlNavFirstPanel, "btnPredSlide", QStringLiteral("Назад"),
                                   QStringLiteral("Назад"), AnswerButton);
  btnNextSlide = MakePictureButton(pnlNavFirstPanel, "btnNextSlide", QStringLiteral("Вперед"),
                                   QStringLiteral("Вперед"), AnswerButton);

  pnlNavSecondPanel = new QWidget(pnlNavBottom);
  pnlNavSecondPanel->setObjectName(QStringLiteral("pnlNavSecondPanel"));
  pnlNavSecondPanel->setAutoFillBackground(true);
  QPalette white = pnlNavSecondPanel->palette();
  white.setColor(QPalette::Window, Qt::white);
  pnlNavSecondPanel->setPalette(white);
  btnAnswer2 = MakePictureButton(pnlNavSecondPanel, "btnAnswer2", QStringLiteral("Ответить"),
                                 QStringLiteral("Ответить"), AnswerButton);
  btnPrevItem2 = MakePictureButton(pnlNavSecondPanel, "btnPrevItem2", QStringLiteral("Назад"),
                                   QStringLiteral("Назад"), StepButton);
  btnNextItem2 = MakePictureButton(pnlNavSecondPanel, "btnNextItem2", QStringLiteral("Вперед"),
                                   QStringLiteral("Вперед"), StepButton);
  btnShowNavControls = MakePictureButton(pnlNavSecondPanel, "btnShowNavControls", QStringLiteral("Показать"),
                                         QStringLiteral("Показать"), SwitchButton);

  pmLessonItems = new QMenu(this);
  pmLessonItems->setObjectName(QStringLiteral("pmLessonItems"));

  const auto handler = [this](void (TfrmZynLessonPlayer::*Step)()) {
    return [this, Step] { RunHandler([this, Step] { (this->*Step)(); }); };
  };
  connect(btnNextItem, &QToolButton::clicked, this, handler(&TfrmZynLessonPlayer::StepForward));
  connect(btnNextItem2, &QToolButton::clicked, this, handler(&TfrmZynLessonPlayer::StepForward));
  connect(btnPrevItem, &QToolButton::clicked, this, handler(&TfrmZynLessonPlayer::StepBack));
  connect(btnPrevItem2, &QToolButton::clicked, this, handler(&TfrmZynLessonPlayer::StepBack));
  connect(btnAnswer2, &QToolButton::clicked, this, [this] { RunHandler([this] { btnAnswerMMMouseClick(); }); });
  connect(btnHideNavControls, &QToolButton::clicked, this,
          handler(&TfrmZynLessonPlayer::btnHideNavControlsMMMouseClick));
  connect(btnShowNavControls, &QToolButton::clicked, this,
          handler(&TfrmZynLessonPlayer::btnShowNavControlsMMMouseClick));
  connect(btnSlideSelection, &QToolButton::clicked, this,
          handler(&TfrmZynLessonPlayer::btnSlideSelectionMMMouseClick));
  connect(btnPredSlide, &QToolButton::clicked, this, handler(&TfrmZynLessonPlayer::HistoryBack));
  connect(btnNextSlide, &QToolButton::clicked, this, handler(&TfrmZynLessonPlayer::HistoryForward));

  pnlNavBottom->installEventFilter(this);
  pnlNavFirstPanel->installEventFilter(this);
  pnlNavSecondPanel->installEventFilter(this);
}

TfrmZynLessonPlayer::~TfrmZynLessonPlayer() = default;

void TfrmZynLessonPlayer::AfterConstruction() {
  TfrmZynCommonLP::AfterConstruction();
  // The player window's own caption and navigation bars stay hidden: the bottom bar serves.
  if (pnlCaption) pnlCaption->hide();
  if (pnlNavigation) pnlNavigation->hide();
  SwitchNavigationPanel(true);
  btnPredSlide->hide();
  btnNextSlide->hide();
  lblLessonControl->hide();
  UpdateNavigationButtons();
  LayOutClientArea();
  pnlNavFirstPanelResize();
}

void TfrmZynLessonPlayer::SwitchNavigationPanel(bool First) {
  FirstPanel_ = First;
  QWidget* front = First ? pnlNavFirstPanel : pnlNavSecondPanel;
  QWidget* back = First ? pnlNavSecondPanel : pnlNavFirstPanel;
  back->hide();
  front->show();
  front->raise();
  // The border comes or goes: the client area changes and the window is painted again.
  LayOutClientArea();
  update();
}

void TfrmZynLessonPlayer::PlaceAnswerButton() {
  if (!btnAnswer || btnAnswer->parentWidget() == pnlNavFirstPanel) return;
  const bool shown = !btnAnswer->isHidden();
  btnAnswer->setParent(pnlNavFirstPanel);
  btnAnswer->setObjectName(QStringLiteral("btnAnswer"));
  btnAnswer->setText(QStringLiteral("Ответить"));
  btnAnswer->setToolTip(QStringLiteral("Ответить"));
  btnAnswer->setToolButtonStyle(Qt::ToolButtonIconOnly);
  btnAnswer->setFocusPolicy(Qt::NoFocus);
  btnAnswer->setCursor(Qt::PointingHandCursor);
  btnAnswer->setAutoRaise(true);
  btnAnswer->setFixedSize(LessonPlayerBar::AnswerButton);
  btnAnswer->setStyleSheet(btnAnswer2->styleSheet());
  btnAnswer->setVisible(shown);
  pnlNavFirstPanelResize();
}

void TfrmZynLessonPlayer::LoadAnswerButtonGlyph() {
  PlaceAnswerButton();
  SetPicture(btnAnswer, "btnLPAnswer");
  SetPicture(btnAnswer2, "btnLPAnswer");
  SetPicture(btnSlideSelection, "btnLPSlideList");
  SetPicture(btnHideNavControls, "btnBottomArrow");
  SetPicture(btnShowNavControls, "btnTopArrow");
  SetPicture(btnPrevItem, "btnLeftArrow");
  SetPicture(btnPrevItem2, "btnLeftArrow");
  SetPicture(btnNextItem, "btnRightArrow");
  SetPicture(btnNextItem2, "btnRightArrow");
  SetPicture(btnPredSlide, "btnLPPrev");
  SetPicture(btnNextSlide, "btnLPNext");
  static_cast<TLPGradientPanel*>(pnlNavFirstPanel)->Picture = LoadResourcePicture(QStringLiteral("imgLPGradient"));
  pnlNavFirstPanel->update();
}

void TfrmZynLessonPlayer::ReloadLesson() {
  CheckedMenuItem = nullptr;
  TfrmZynCommonLP::ReloadLesson();
  BuildLessonItemsMenu(Lesson.in(), pmLessonItems, [this](TLIMenuItem* Entry) {
    RunHandler([this, Entry] { LessonItemMenuClick(Entry); });
  }, this);
}

void TfrmZynLessonPlayer::UpdateNavigationButtons() {
  const bool back = CanGoBack();
  const bool forward = CanGoForward();
  btnPrevItem->setEnabled(back);
  btnNextItem->setEnabled(forward);
  btnPrevItem2->setEnabled(back);
  btnNextItem2->setEnabled(forward);
}

void TfrmZynLessonPlayer::ShowCurrentItem() {
  TfrmZynCommonLP::ShowCurrentItem();
  CheckedMenuItem = nullptr;
  for (QAction* action : pmLessonItems->actions()) {
    auto* entry = qobject_cast<TLIMenuItem*>(action);
    if (!entry) continue;
    const bool current = entry->Number == CurrentIndex + 1;
    entry->setChecked(current);
    if (current) CheckedMenuItem = entry;
  }
  const bool test = IsTestShown();
  if (btnAnswer) btnAnswer->setVisible(test);
  btnAnswer2->setVisible(test);
}

void TfrmZynLessonPlayer::UpdateHistoryButtons() {
  TfrmZynCommonLP::UpdateHistoryButtons();
  btnPredSlide->setEnabled(History && History->CanGoBack());
  btnNextSlide->setEnabled(History && History->CanGoForward());
}

void TfrmZynLessonPlayer::HideNavigationButtons(bool Hide) {
  for (QToolButton* button : {btnPrevItem, btnNextItem, btnPrevItem2, btnNextItem2, btnSlideSelection})
    button->setVisible(!Hide);
}

void TfrmZynLessonPlayer::ShowNavigationPanel(bool Show) {
  pnlNavBottom->setVisible(Show);
  SwitchNavigationPanel(Show);
}

void TfrmZynLessonPlayer::pnlNavFirstPanelResize() {
  UpdateHideButtonPosition();
  const TLPFullPanelLayout l = LayOutFullPanel(pnlNavFirstPanel->size());
  btnNextItem->setGeometry(l.Forward);
  btnPrevItem->setGeometry(l.Back);
  if (btnAnswer && btnAnswer->parentWidget() == pnlNavFirstPanel) btnAnswer->setGeometry(l.Answer);
  btnSlideSelection->setGeometry(l.SlideList);
  // The history buttons after the hidden label "Управление занятием:".
  const int h = pnlNavFirstPanel->height();
  const QSize size = LessonPlayerBar::AnswerButton;
  const int left = lblLessonControl->geometry().right() + 1 + LessonPlayerBar::SmallGap;
  btnPredSlide->setGeometry(left, (h - size.height()) / 2, size.width(), size.height());
  btnNextSlide->setGeometry(btnPredSlide->geometry().right() + 1 + LessonPlayerBar::SmallGap,
                            (h - size.height()) / 2, size.width(), size.height());
}

void TfrmZynLessonPlayer::pnlNavSecondPanelResize() {
  const TLPCompactPanelLayout l = LayOutCompactPanel(pnlNavSecondPanel->size());
  btnShowNavControls->setGeometry(l.SwitchButton);
  btnNextItem2->setGeometry(l.Forward);
  btnPrevItem2->setGeometry(l.Back);
  btnAnswer2->setGeometry(l.Answer);
}

void TfrmZynLessonPlayer::UpdateHideButtonPosition() {
  btnHideNavControls->setGeometry(LayOutFullPanel(pnlNavFirstPanel->size()).SwitchButton);
}

void TfrmZynLessonPlayer::btnHideNavControlsMMMouseClick() { SwitchNavigationPanel(false); }

void TfrmZynLessonPlayer::btnShowNavControlsMMMouseClick() { SwitchNavigationPanel(true); }

QPoint TfrmZynLessonPlayer::SlideListMenuPoint() const {
  return btnSlideSelection->mapToGlobal(QPoint(0, 0)) - QPoint(0, 5);
}

void TfrmZynLessonPlayer::btnSlideSelectionMMMouseClick() {
  if (!HasLesson()) return;
  // Where the menu does not fit below the point, it opens above it, as the system's menus do.
  QPoint at = SlideListMenuPoint();
  const QScreen* shown = btnSlideSelection->screen();
  const QSize size = pmLessonItems->sizeHint();
  if (shown && at.y() + size.height() > shown->availableGeometry().bottom() + 1)
    at.setY(std::max(shown->availableGeometry().top(), at.y() - size.height()));
  pmLessonItems->popup(at);
}

void TfrmZynLessonPlayer::LessonItemMenuClick(TLIMenuItem* Entry) {
  if (Entry && Entry->Number > 0) SelectItem(Entry->Number - 1);
}

void TfrmZynLessonPlayer::LayOutClientArea() {
  const int frame = FirstPanel_ ? FrameWidth : 0;
  if (layout()) {
    layout()->setContentsMargins(frame, frame, frame, 0);
    layout()->activate();
  }
  const QRect bar(QPoint(0, 0), pnlNavBottom->size());
  pnlNavFirstPanel->setGeometry(bar);
  pnlNavSecondPanel->setGeometry(bar);
}

void TfrmZynLessonPlayer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!FirstPanel_) return;
  // The border on the left, top and right; none at the bottom, where the bar ends the window.
  const int w = width(), h = height(), f = FrameWidth;
  for (const QRect& r : {QRect(0, 0, w, f), QRect(0, 0, f, h), QRect(w - f, 0, f, h)}) painter.fillRect(r, kFrameDark);
  painter.setPen(kFrameLight);
  painter.drawLine(f - 1, f - 1, w - f, f - 1);
  painter.drawLine(f - 1, f - 1, f - 1, h - 1);
  painter.drawLine(w - f, f - 1, w - f, h - 1);
}

bool TfrmZynLessonPlayer::eventFilter(QObject* Watched, QEvent* Event) {
  const bool handled = TfrmZynCommonLP::eventFilter(Watched, Event);
  if (Event->type() == QEvent::Resize) {
    if (Watched == pnlNavBottom) LayOutClientArea();
    // The player window's hidden bar places the answer button it no longer holds: put it back.
    else if (Watched == pnlNavFirstPanel || Watched == pnlNavigation) pnlNavFirstPanelResize();
    else if (Watched == pnlNavSecondPanel) pnlNavSecondPanelResize();
  }
  return handled;
}
