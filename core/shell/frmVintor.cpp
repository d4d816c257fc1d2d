#include "frmVintor.h"

#include "ZynARMControls.h"
#include "ZynARMQuickLaunchPanel.h"
#include "ZynGraphicTabs.h"
#include "ZynQLLinks.h"
#include "fmVintorStart.h"
#include "frmZynARMPSForm.h"

#include "ZynFormControls.h"
#include "ZynModules.h"
#include "dtmdlZynSkinData.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// Which section the window shows, for whoever follows the program from outside (the end-to-end test).
Q_LOGGING_CATEGORY(lcShell, "vintor.shell", QtWarningMsg)

namespace {

// The start view's links: name, caption and section.
constexpr struct {
  const char* Name;
  const char* Caption;
  int Section;
} kSectionLinks[VintorSectionCount] = {
    {"lblLessons", "Уроки", 0},         {"lblEnc", "Энциклопедии", 1},
    {"lblPDE", "Развитие личности", 2}, {"lblIO", "Медиатека", 3},
    {"lblTalProjects", "Обучение с увлечением", 5}, {"lblTutors", "Репетиторы", 6},
    {"lblLibrary", "Библиотека", 4},    {"lblITTrennings", "Треннинги по IT", 7},
    {"lblQelvo", nullptr, 8},
};

}  // namespace

TfrmVintor::TfrmVintor(QWidget* Owner)
    : TfrmZynARMMainForm(Owner),
      pcMain(new QStackedWidget(this)),
      tsStart(new QWidget(pcMain)),
      edtSearch(new QLineEdit(tsStart)),
      btnSearch(new QPushButton(QStringLiteral("Найти"), tsStart)) {
  setObjectName(QStringLiteral("frmVintor"));
  imgWorkArea->move(22, 10);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  pcMain->setFont(FormFont(QStringLiteral("Arial"), 14));
  SetPanelColor(pcMain, 0xFFFFFF);
  tsStart->setObjectName(QStringLiteral("tsStart"));
  SetPanelColor(tsStart, 0xFFFFFF);
  pcMain->addWidget(tsStart);
  edtSearch->setObjectName(QStringLiteral("edtSearch"));
  edtSearch->setGeometry(240, 16, 300, 24);
  btnSearch->setObjectName(QStringLiteral("btnSearch"));
  btnSearch->setGeometry(548, 15, 80, 26);
  btnSearch->setDefault(true);
  int top = 64;
  for (std::size_t i = 0; i < std::size(kSectionLinks); ++i) {
    const auto& link = kSectionLinks[i];
    auto* label = new TZynClickLabel(link.Caption ? QString::fromUtf8(link.Caption) : QString::fromUtf8(PortalName),
                                     tsStart);
    label->setObjectName(QString::fromLatin1(link.Name));
    label->setProperty("Tag", link.Section);
    SetStandardFont(label, 14, fsUnderline, 0x9E632A, QStringLiteral("Arial"));
    label->adjustSize();
    label->move(240, top);
    top += label->height() + 12;
    SectionLinks[i] = label;
  }
}

TfrmVintor::~TfrmVintor() {
  // The pages' sheets lie in pcMain; the pages go first, with their sheets.
  startPage_.reset();
}

std::int32_t TfrmVintor::GetHelpContext() const {
  return CurrentSection >= 0 && CurrentSection < VintorSectionCount ? 10390 + 10 * CurrentSection : 10380;
}

void TfrmVintor::FormCreate() {
  auto* layout = new QVBoxLayout(pnlWorkBox);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pcMain);
  TfrmZynARMMainForm::FormCreate();
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  imgTabs->hide();
  QuickLaunch->setParent(tsStart);
  QuickLaunch->setGeometry(0, 0, QuickLaunch->width(), pnlWorkBox->height());
  QuickLaunch->show();
  SectionTabs->OnChange = [this](int Index) { SelectSection(Index); };
  Position = TFormPosition::ScreenCenter;
  for (TZynClickLabel* label : SectionLinks) {
    const int section = label->property("Tag").toInt();
    label->OnClick = [this, section] { SelectSection(section); };
    label->setCursor(Qt::PointingHandCursor);
    label->setEnabled(true);
  }
  SectionTabs->show();
  SecondTabs->hide();
  WorkAreaBorder->hide();
  // A plain picture here: no popup menu from it.
  WorkAreaMouse = false;
}

void TfrmVintor::AfterConstruction() {
  TfrmZynARMMainForm::AfterConstruction();
  SectionTabs->OnChange = [this](int Index) { SelectSection(Index); };
  SecondTabs->setParent(tsStart);
  SecondTabs->hide();
  SecondTabs->OnChange = [this](int Index) { SelectSection(Index); };
}

void TfrmVintor::CreateSectionTabs() {
  SectionTabs = new TZynGraphicTabs(pnlForWorkArea, false);
  SectionTabs->setObjectName(QStringLiteral("SectionTabs"));
}

void TfrmVintor::ArrangeControls() {
  TfrmZynARMMainForm::ArrangeControls();
  SectionTabs->move(SectionTabs->x(), 104);
  const QWidget* parent = pnlWorkBox->parentWidget();
  pnlWorkBox->setGeometry(QRect(QPoint(7, 128), QPoint(parent->width() - 7 - 1, parent->height() - 11 - 1)));
}

void TfrmVintor::LoadWorkAreaPicture() {
  TfrmZynARMMainForm::LoadWorkAreaPicture();
  const QImage background = LoadResourcePicture(8099);
  SectionTabs->SetBackgrounds(background, background);
  for (int i = 0; i < VintorSectionCount; ++i)
    SectionTabs->SetTab(i, LoadResourcePicture(8100 + i), TabPositions[std::size_t(i)], VintorSectionInfo(i).TabText);
  TfrmZynARMMainForm::LoadWorkAreaPicture();
  imgWorkArea->SetPicture(LoadResourcePicture(QStringLiteral("VintorStartBaner")));
}

void TfrmVintor::SelectSection(std::int32_t Index) {
  THourglassCursor hourglass(true);
  lbStartWork->setVisible(Index >= 0);
  if (Index != CurrentSection) {
    const std::int32_t old = CurrentSection;
    CurrentSection = Index;
    ActivateSection(Index);
    NotifyFormsSection(old, Index);
    SectionTabs->SetTabIndex(CurrentSection);
    SecondTabs->SetTabIndex(-1);
    QApplication::processEvents();
  }
  ShowSectionPage();
  qCDebug(lcShell, "section %d shown", int(CurrentSection));
  TfrmZynARMMainForm::SelectSection(Index);
}

IZynVintorPage* TfrmVintor::EnsurePage(int Section, bool& Created) {
  Created = false;
  TfrmZynARMHForm*& form = pages_[std::size_t(Section)];
  if (!form) {
    std::unique_ptr<TfrmZynARMHForm> page = CreateVintorPage(Section, this);
    if (!page || !dynamic_cast<IZynVintorPage*>(page.get())) return nullptr;
    form = page.get();
    Created = true;
    // Library: the book explorer right after construction.
    if (Section == vsLibrary) dynamic_cast<IZynVintorPage*>(form)->CreateBookExplorer();
    MoveSheet(dynamic_cast<IZynVintorPage*>(form));
    AddChildForm(std::move(page));
  }
  return dynamic_cast<IZynVintorPage*>(form);
}

void TfrmVintor::MoveSheet(IZynVintorPage* Page) {
  QWidget* sheet = Page->SectionSheet();
  if (!sheet || pcMain->indexOf(sheet) >= 0) return;
  pcMain->addWidget(sheet);
}

void TfrmVintor::ShowSectionPage() {
  const int section = CurrentSection;
  if (section < 0 || section >= VintorSectionCount) {
    pcMain->setCurrentWidget(tsStart);
    return;
  }
  bool created = false;
  IZynVintorPage* page = EnsurePage(section, created);
  if (!page) {
    pcMain->setCurrentWidget(tsStart);
    return;
  }
  TfrmZynARMHForm* form = pages_[std::size_t(section)];
  if (created) {
    page->SetPageColor(VintorPageColor);
    switch (section) {
      case vsLessons:
      case vsEncyclopedias:
      case vsMedia:
        // A new briefcase page makes every window refresh.
        if (auto* ps = qobject_cast<TfrmZynARMPSForm*>(form)) ps->SetModified(true);
        break;
      case vsPersonalDevelopment:
        if (QWidget* sheet = page->SectionSheet()) sheet->resize(sheet->width(), pcMain->height());
        break;
      case vsPortal:
        if (QWidget* navigation = page->NavigationPanel()) navigation->hide();
        break;
      default:
        break;
    }
  }
  switch (section) {
    case vsLessons:
    case vsEncyclopedias:
    case vsMedia:
    case vsPersonalDevelopment:
      page->SetPageColor(VintorPageColor);
      break;
    case vsLibrary:
      if (!page->LibraryLoaded()) page->LoadLibrary();
      break;
    case vsTutors:
      page->LoadTutors();
      break;
    default:
      break;
  }
  form->RegisterHelpContext();
  if (QWidget* sheet = page->SectionSheet()) pcMain->setCurrentWidget(sheet);
}

void TfrmVintor::lbStartWorkClick() { ShowVintorStartPage(); }

void TfrmVintor::ShowVintorStartPage() {
  ShowStartPage([this](TfmVintorStart* Page) { StartPageClose(Page); },
                [this](TfmVintorStart* Page, int Tag) { StartPageSelect(Page, Tag); });
}

void TfrmVintor::ShowStartPage(std::function<void(TfmVintorStart*)> OnClose,
                               std::function<void(TfmVintorStart*, int)> OnSelect) {
  if (!startPage_) startPage_ = MakeForm<TfmVintorStart>();
  startPage_->OnClose = std::move(OnClose);
  startPage_->OnSelect = std::move(OnSelect);
  startPage_->ShowModal();
}

void TfrmVintor::AdoptStartPage(std::unique_ptr<TfmVintorStart> Page) {
  startPage_ = std::move(Page);
  if (!startPage_) return;
  startPage_->OnClose = [this](TfmVintorStart* Shown) { StartPageClose(Shown); };
  startPage_->OnSelect = [this](TfmVintorStart* Shown, int Tag) { StartPageSelect(Shown, Tag); };
  // The page was made first; it stays the window whose help F1 opens.
  startPage_->RegisterHelpContext();
}

void TfrmVintor::StartPageSelect(TfmVintorStart* /*Page*/, int Tag) {
  if (Tag < 1 || Tag > VintorSectionCount) return;
  SelectSection(Tag - 1);
  CloseStartPage();
}

void TfrmVintor::StartPageClose(TfmVintorStart* /*Page*/) { close(); }

void TfrmVintor::CloseStartPage() {
  if (!startPage_) return;
  if (startPage_->InModalLoop()) startPage_->SetModalResult(mrOk);
  else startPage_->hide();
}
