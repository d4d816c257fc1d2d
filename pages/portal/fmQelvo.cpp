#include "fmQelvo.h"

#include "ZynCommandRequest.h"
#include "ZynGraphicTabs.h"
#include "ZynModules.h"
#include "ZynVNApplication.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The web link request.
constexpr std::int32_t kPickWebLink = 15;

QString SettingsPortalAddress() {
  return VNApplication() ? VNApplication()->Options().PortalAddress : QString();
}

}  // namespace

TfmQelvo::TfmQelvo(QWidget* Owner, const QString& Base)
    : TfrmZynARMCommandForm(Owner), base_(Base.isNull() ? SettingsPortalAddress() : Base) {
  setObjectName(QStringLiteral("fmQelvo"));
  tsQelvo_ = new QWidget(this);
  tsQelvo_->setObjectName(QStringLiteral("tsQelvo"));
  auto* layout = new QVBoxLayout(tsQelvo_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  pnlNavigation_ = new QWidget(tsQelvo_);
  pnlNavigation_->setObjectName(QStringLiteral("pnlNavigation"));
  pnlNavigation_->setFixedHeight(25);
  layout->addWidget(pnlNavigation_);
  imgSecondPage_ = new QLabel(pnlNavigation_);
  imgSecondPage_->setObjectName(QStringLiteral("imgSecondPage"));
  imgSecondPage_->hide();
}

TfmQelvo::~TfmQelvo() {
  // The sheet lives in the main window's page control by now.
  delete tsQelvo_.data();
}

void TfmQelvo::FormCreate() {
  TfrmZynARMCommandForm::FormCreate();
  CreateBrowserOnPage();
  imgSecondPage_->hide();
  tabControl_ = new TZynGraphicTabs(pnlNavigation_, true);
  tabControl_->setObjectName(QStringLiteral("TabControl"));
  const QImage strip = LoadResourcePicture(5110);
  tabControl_->SetBackgrounds(strip, strip);
  static const int places[4] = {499, 625, 751, 877};
  for (int i = 0; i < 4; ++i)
    tabControl_->SetTab(i, LoadResourcePicture(5111 + i), places[i], PortalSectionCaption(i + 1));
  const int height = strip.isNull() ? 25 : strip.height();
  tabControl_->setGeometry(0, 0, std::max(pnlNavigation_->width(), strip.width()), height);
  tabControl_->OnChange = [this](int Index) { TabChanged(Index); };
  pnlNavigation_->setFixedHeight(height);
  SelectSection(1);
}

TZynWebBrowser* TfmQelvo::CreateBrowser() { return TTalBrowser::Make<TZynCUPWebBrowser>(tsQelvo_.data()); }

void TfmQelvo::CreateBrowserOnPage() {
  browser_ = CreateBrowser();
  browser_->setObjectName(QStringLiteral("Browser"));
  static_cast<QVBoxLayout*>(tsQelvo_->layout())->addWidget(browser_, 1);
  browser_->OnNavigateComplete = [this](bool Ok) { NavigationComplete(Ok); };
  browser_->OnLinkPicked = [this](const QString& Text) { LinkPicked(Text); };
  browser_->SetSPVisible(false);
}

void TfmQelvo::SelectSection(int Index) {
  if (Index == currentSection_) return;
  currentSection_ = Index;
  browser_->Navigate(PortalSectionAddress(base_, Index));
  if (tabControl_) tabControl_->SetTabIndex(Index - 1);
}

void TfmQelvo::TabChanged(int Index) { SelectSection(Index + 1); }

void TfmQelvo::NavigationComplete(bool /*Ok*/) {
  const int section = PortalSectionOfAddress(base_, browser_->LocationURL());
  // Queued: the engine drops a load started from inside its own load-finished signal.
  if (section != 0 && section != currentSection_)
    QMetaObject::invokeMethod(this, [this, section] { SelectSection(section); }, Qt::QueuedConnection);
}

void TfmQelvo::SetPageColor(std::int32_t Color) {
  if (Color == color_) return;
  color_ = Color;
  // The page's colours are 0xBBGGRR.
  browser_->SetWBColor(QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF));
}

std::int32_t TfmQelvo::GetHelpContext() const { return CurrentModuleIndex() == 2 ? 9340 : 9350; }

void TfmQelvo::ExecuteCommand(TZynCommandRequest& Request, bool& Handled) {
  // Only the web link request is this page's; any other is neither handled nor passed on.
  if (Request.Command != kPickWebLink) return;
  browser_->ShowPicker(true);
  RunSelectionLoop(&Request);
  Handled = true;
  browser_->ShowPicker(false);
}

void TfmQelvo::LinkPicked(const QString& Text) {
  if (!PendingRequest) return;
  PendingRequest->Text = Text;
  Busy = false;
}

TZynWebBrowser* TfmVintorQelvo::CreateBrowser() { return TTalBrowser::Make<TVintorTalBrowser>(SectionSheet()); }
