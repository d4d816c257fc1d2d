#include "ZynWebBrowser.h"

#include "ZynARMControls.h"
#include "ZynActiveUserUtils.h"
#include "ZynModules.h"
#include "frmTalForm.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

void Fill(QWidget* Widget, const QColor& Color) {
  if (!Widget) return;
  QPalette palette = Widget->palette();
  palette.setColor(QPalette::Window, Color);
  Widget->setPalette(palette);
  Widget->setAutoFillBackground(true);
}

}  // namespace

QImage TZynWBNPanel::GetBackBitmap() { return LoadResourcePicture(QStringLiteral("R_ZYN_BROWSER_BACK_BTN")); }
QImage TZynWBNPanel::GetForwardBitmap() { return LoadResourcePicture(QStringLiteral("R_ZYN_BROWSER_FORWARD_BTN")); }
QImage TZynWBNPanel::GetStopBitmap() { return LoadResourcePicture(QStringLiteral("R_ZYN_BROWSER_STOP_BTN")); }
QImage TZynWBNPanel::GetRefreshBitmap() { return LoadResourcePicture(QStringLiteral("R_ZYN_BROWSER_REFRESH_BTN")); }

void TZynWBNPanel::InitButtons() {
  TTalWBNavigationPanel::InitButtons();
  pickerLabel_ = new QLabel(QStringLiteral("Выберите страницу, на которую следует поставить гиперссылку:"), this);
  pickerLabel_->setObjectName(QStringLiteral("PickerLabel"));
  QFont font = pickerLabel_->font();
  font.setBold(true);
  font.setPointSize(12);
  pickerLabel_->setFont(font);
  QPalette palette = pickerLabel_->palette();
  palette.setColor(QPalette::WindowText, QColor(42, 99, 158));
  pickerLabel_->setPalette(palette);
  pickerLabel_->adjustSize();
  pickerLabel_->hide();
  panelLine_ = new TZynDotLine(this);
  panelLine_->setObjectName(QStringLiteral("PanelLine"));
  panelLine_->raise();
  UpdateButtonsPosition();
}

void TZynWBNPanel::ReleaseButtons() {
  TTalWBNavigationPanel::ReleaseButtons();
  delete pickerLabel_;
  pickerLabel_ = nullptr;
  delete panelLine_;
  panelLine_ = nullptr;
}

void TZynWBNPanel::UpdateButtonsPosition() {
  TTalWBNavigationPanel::UpdateButtonsPosition();
  if (pickerLabel_)
    pickerLabel_->move(ButtonsRight() + C_DEF_SPACE_BEETWEEN_BUTTONS, (height() - pickerLabel_->height()) / 2);
  if (panelLine_) panelLine_->SetBounds(4, height() - 1, width() - 8, 1);
}

void TVintorZynWBNPanel::InitButtons() {
  TZynWBNPanel::InitButtons();
  PickerLabel()->hide();
  PanelLine()->hide();
}

TZynWBBottomPanel::TZynWBBottomPanel(TZynWebBrowser* Browser) : QWidget(Browser), browser_(Browser) {
  setObjectName(QStringLiteral("BottomPanel"));
  resize(Browser->width(), ZynBottomPanelHeight);
  InitButtons();
  SetColor(Browser->WBColor());
  hide();
}

TZynWBBottomPanel::~TZynWBBottomPanel() { ReleaseButtons(); }

void TZynWBBottomPanel::InitButtons() {
  insertButton_ = new QPushButton(QStringLiteral("Вставить"), this);
  insertButton_->setObjectName(QStringLiteral("InsertButton"));
  cancelButton_ = new QPushButton(QStringLiteral("Отмена"), this);
  cancelButton_->setObjectName(QStringLiteral("CancelButton"));
  connect(insertButton_, &QPushButton::clicked, this, [this] {
    if (onInsert_) onInsert_();
  });
  connect(cancelButton_, &QPushButton::clicked, this, [this] {
    if (onCancel_) onCancel_();
  });
  UpdateButtonsPosition();
}

void TZynWBBottomPanel::ReleaseButtons() {
  delete insertButton_;
  insertButton_ = nullptr;
  delete cancelButton_;
  cancelButton_ = nullptr;
}

void TZynWBBottomPanel::UpdateButtonsPosition() {
  if (cancelButton_) cancelButton_->setGeometry(ZynCancelButtonPlace(width()));
  if (insertButton_) insertButton_->setGeometry(ZynInsertButtonPlace(width()));
}

void TZynWBBottomPanel::SetColor(const QColor& Color) { Fill(this, Color); }

void TZynWBBottomPanel::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  UpdateButtonsPosition();
}

TZynWebBrowser::~TZynWebBrowser() {
  ReleaseBottomPanel();
  ReleaseBorderShapes();
}

void TZynWebBrowser::Initialize() {
  TTalBrowser::Initialize();
  InitBottomPanel();
  InitBorderShapes();
  ShowPicker(false);
  SetWBBorderColor(QColor(161, 161, 161));
  Resize();
}

void TZynWebBrowser::InitNavigatePanel() {
  TTalBrowser::InitNavigatePanel();
  Fill(NavigationPanel(), Qt::white);
}

TTalWBNavigationPanel* TZynWebBrowser::CreateNavigatePanel() { return new TZynWBNPanel(this); }

TZynWBBottomPanel* TZynWebBrowser::CreateBottomPanel() {
  auto* panel = new TZynWBBottomPanel(this);
  panel->SetOnInsert([this] { InsertPickedPage(); });
  panel->SetOnCancel([this] { CancelPick(); });
  return panel;
}

void TZynWebBrowser::InitBottomPanel() {
  if (!bottomPanel_) bottomPanel_ = CreateBottomPanel();
}

void TZynWebBrowser::ReleaseBottomPanel() {
  delete bottomPanel_;
  bottomPanel_ = nullptr;
}

void TZynWebBrowser::InitBorderShapes() {
  for (QWidget*& line : lines_) {
    line = new QWidget(this);
    line->setObjectName(QStringLiteral("BorderLine"));
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    Fill(line, QColor(100, 100, 100));
  }
  browserBackground_ = new QWidget(this);
  panelBackground_ = new QWidget(NavigationPanel());
  for (QWidget* background : {browserBackground_, panelBackground_}) {
    Fill(background, Qt::white);
    background->setAttribute(Qt::WA_TransparentForMouseEvents);
    background->lower();
  }
  for (QWidget* line : lines_) line->raise();
}

void TZynWebBrowser::ReleaseBorderShapes() {
  for (QWidget*& line : lines_) {
    delete line;
    line = nullptr;
  }
  delete browserBackground_;
  browserBackground_ = nullptr;
  delete panelBackground_;
  panelBackground_ = nullptr;
}

void TZynWebBrowser::UpdateBorderShapes() {
  QWidget* web = WebControl();
  const QRect r = web ? web->geometry() : QRect();
  const TZynBorderShapes shapes = ZynBorderShapes(r);
  const QRect places[4] = {shapes.Left, shapes.Top, shapes.Right, shapes.Bottom};
  for (int i = 0; i < 4; ++i)
    if (lines_[i]) lines_[i]->setGeometry(places[i]);
  if (panelBackground_) panelBackground_->setGeometry(NavigationPanel()->rect());
  if (browserBackground_) browserBackground_->setGeometry(0, 1, width(), height() - 1);
}

void TZynWebBrowser::SetWBColor(const QColor& Color) {
  TTalBrowser::SetWBColor(Color);
  if (bottomPanel_) bottomPanel_->SetColor(Color);
  Fill(browserBackground_, Color);
  Fill(panelBackground_, Color);
}

void TZynWebBrowser::SetWBBorderColor(const QColor& Color) {
  TTalBrowser::SetWBBorderColor(Color);
  for (QWidget* line : lines_) Fill(line, Color);
}

TZynBrowserLayout TZynWebBrowser::LayoutState() const {
  TZynBrowserLayout layout;
  layout.Browser = size();
  layout.NavigationVisible = NavigationPanel() && !NavigationPanel()->isHidden();
  layout.NavigationHeight = NavigationPanel() ? NavigationPanel()->height() : 0;
  layout.StatusVisible = SPVisible();
  layout.StatusTop = StatusPanel() ? StatusPanel()->y() : 0;
  layout.VScrollVisible = VScrollBar() && !VScrollBar()->isHidden();
  layout.VScrollWidth = VScrollBar() ? VScrollBar()->sizeHint().width() : 0;
  layout.HScrollVisible = HScrollBar() && !HScrollBar()->isHidden();
  layout.HScrollHeight = HScrollBar() ? HScrollBar()->sizeHint().height() : 0;
  layout.PickerMode = pickerMode_;
  return layout;
}

void TZynWebBrowser::AlignWebBrowser() { SetWebControlBounds(ZynAlignWebBrowser(LayoutState())); }

void TZynWebBrowser::AdjustScrolls() {
  TTalBrowser::AdjustScrolls();
  QWidget* web = WebControl();
  if (!web) return;
  const TZynScrollBarPlaces places =
      ZynScrollBarPlaces(web->geometry(), VScrollBar()->sizeHint().width(), HScrollBar()->sizeHint().height());
  VScrollBar()->setGeometry(places.Vertical);
  HScrollBar()->setGeometry(places.Horizontal);
}

void TZynWebBrowser::DoOnDocumentHelp() {
  // A form that previews keys gets F1 first, as when the key was pressed outside the page.
  auto* form = qobject_cast<TfrmTalForm*>(window());
  if (form && form->KeyPreview()) {
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(form, &release);
    if (release.isAccepted()) return;
  }
  TTalBrowser::DoOnDocumentHelp();
}

void TZynWebBrowser::Resize() {
  TTalBrowser::Resize();
  if (bottomPanel_) {
    const int bottom = SPVisible() ? StatusPanel()->y() : height();
    bottomPanel_->setGeometry(0, bottom - ZynBottomPanelHeight, width(), ZynBottomPanelHeight);
  }
  UpdateBorderShapes();
}

void TZynWebBrowser::changeEvent(QEvent* Event) {
  TTalBrowser::changeEvent(Event);
  if (Event->type() == QEvent::ParentChange && parentWidget()) {
    for (QWidget* line : lines_)
      if (line) line->raise();
    if (panelBackground_) panelBackground_->lower();
  }
}

void TZynWebBrowser::ShowPicker(bool Visible) {
  if (Visible == pickerMode_) return;
  pickerMode_ = Visible;
  if (bottomPanel_) bottomPanel_->setVisible(Visible);
  if (auto* panel = qobject_cast<TZynWBNPanel*>(NavigationPanel()); panel && panel->PickerLabel())
    panel->PickerLabel()->setVisible(Visible);
  AlignWebBrowser();
  UpdateBorderShapes();
  AdjustScrolls();
}

void TZynWebBrowser::InsertPickedPage() {
  ShowPicker(false);
  if (OnLinkPicked) OnLinkPicked(LocationURL());
}

void TZynWebBrowser::CancelPick() {
  ShowPicker(false);
  if (OnLinkPicked) OnLinkPicked(QString());
}

bool TZynCUPWebBrowser::DoNavigate(const QUrl& Address, TTalNavigationKind Kind) {
  if (CurrentUserWebPermission() == 2) return false;
  return TZynWebBrowser::DoNavigate(Address, Kind);
}

void TVintorTalBrowser::Initialize() {
  TZynCUPWebBrowser::Initialize();
  SetWBBorderColor(QColor(100, 100, 100));
}

TTalWBNavigationPanel* TVintorTalBrowser::CreateNavigatePanel() { return new TVintorZynWBNPanel(this); }

void TVintorTalBrowser::AlignWebBrowser() { SetWebControlBounds(VintorAlignWebBrowser(LayoutState())); }
