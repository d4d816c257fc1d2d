#include "VintorPagePlaceholder.h"

#include "ZynCaptions.h"
#include "ZynFormControls.h"
#include "ZynWaitingSplash.h"

#include <QEvent>

TfrmVintorPagePlaceholder::TfrmVintorPagePlaceholder(QWidget* Owner, int Section)
    : TfrmZynARMCommandForm(Owner), section_(Section), sheet_(new QWidget(this)) {
  const TZynVintorSectionInfo info = VintorSectionInfo(Section);
  setObjectName(QString::fromLatin1(info.PageClass));
  sheet_->setObjectName(QString::fromLatin1(info.SheetName));
  SetPanelColor(sheet_, 0xFFFFFF);
  if (Section == vsPortal) {
    pnlNavigation_ = new QWidget(sheet_);
    pnlNavigation_->setObjectName(QStringLiteral("pnlNavigation"));
    pnlNavigation_->setGeometry(0, 0, 400, 30);
  }
  ShowNoteOverlay(sheet_, QStringLiteral("Раздел «%1» пока пуст.").arg(info.TabText), 10);
  sheet_->installEventFilter(this);
}

TfrmVintorPagePlaceholder::~TfrmVintorPagePlaceholder() {
  // The sheet lives in the main window's page control by now.
  delete sheet_.data();
}

std::int32_t TfrmVintorPagePlaceholder::GetHelpContext() const { return VintorSectionInfo(section_).HelpContext; }

void TfrmVintorPagePlaceholder::SetPageColor(std::int32_t Color) {
  if (Color == color_) return;
  color_ = Color;
  if (pnlNavigation_) SetPanelColor(pnlNavigation_, std::uint32_t(Color));
}

void TfrmVintorPagePlaceholder::CreateBookExplorer() { bookExplorer_ = true; }

void TfrmVintorPagePlaceholder::LoadLibrary() {
  ShowWaitingSplash(QString(), QStringLiteral("Идет загрузка библиотеки."));
  HideWaitingSplash();
  libraryLoaded_ = true;
}

void TfrmVintorPagePlaceholder::LoadTutors() {
  if (tutorsLoaded_) return;
  tutorsLoaded_ = true;
}

bool TfrmVintorPagePlaceholder::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == sheet_ && Event->type() == QEvent::Resize) PlaceNoteOverlay(sheet_, -1, -1);
  return TfrmZynARMCommandForm::eventFilter(Watched, Event);
}

void RegisterVintorPagePlaceholders() {
  for (int section = 0; section < VintorSectionCount; ++section)
    RegisterVintorPage(section, [section](QWidget* Owner) -> std::unique_ptr<TfrmZynARMHForm> {
      return MakeForm<TfrmVintorPagePlaceholder>(Owner, section);
    });
}
