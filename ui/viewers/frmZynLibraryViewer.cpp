#include "frmZynLibraryViewer.h"

#include "TalSchoolFramePosition.h"
#include "TalSchoolRichEditTal.h"
#include "ZynLVBookMark.h"
#include "fmViewNotes.h"

#include "ZynARMControls.h"
#include "ZynFormControls.h"
#include "ZynGlobalVariables.h"
#include "ZynModules.h"
#include "ZynPanel.h"
#include "ZynServerFiles.h"
#include "ZynVNApplication.h"
#include "ZynVNOptionsManager.h"
#include "dtmdlZynSkinData.h"

#include "RichEditTal.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr std::uint32_t kPanelColor = 0xEEECE4;
constexpr int kToolbarHeight = 39;
constexpr int kBottomHeight = 34;
// The frame shapes leave room above the pages for the bookmark tabs.
constexpr int kShapeTop = 30;
constexpr int kShapeMargin = 10;

QToolButton* PictureButton(QWidget* Parent, const char* Name, const QString& Hint) {
  auto* button = new QToolButton(Parent);
  button->setObjectName(QString::fromLatin1(Name));
  button->setAutoRaise(true);
  button->setToolTip(Hint);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

void SetButtonPicture(QToolButton* Button, const QString& Name) {
  const QImage picture = LoadResourcePicture(Name);
  if (picture.isNull()) {
    Button->resize(26, 26);
    return;
  }
  Button->setIcon(QIcon(QPixmap::fromImage(picture)));
  Button->setIconSize(picture.size());
  Button->resize(picture.width() + 4, picture.height() + 4);
}

// The page edit goes to its page on Enter; the key is consumed.
class TEnterFilter : public QObject {
 public:
  TEnterFilter(QObject* Parent, TfrmZynLibraryViewer* Viewer) : QObject(Parent), viewer_(Viewer) {}

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(Event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        viewer_->EnterPageNumber();
        return true;
      }
    }
    return QObject::eventFilter(Watched, Event);
  }

 private:
  TfrmZynLibraryViewer* viewer_;
};

// The two tab pictures, decoded once they can be.
const QImage& TabPicture(bool Current) {
  static QImage pictures[2];
  QImage& picture = pictures[Current ? 1 : 0];
  if (picture.isNull()) picture = LoadResourcePicture(Current ? 4421 : 4420);
  return picture;
}

bool SameObject(CORBA::Object_ptr A, IBaseObject_ptr AsBaseA, IBaseObject_ptr AsBaseB) {
  if (CORBA::is_nil(A) && CORBA::is_nil(AsBaseB)) return true;
  if (CORBA::is_nil(AsBaseA) || CORBA::is_nil(AsBaseB)) return false;
  return AsBaseA->GetID() == AsBaseB->GetID();
}

}  // namespace

TfrmZynLibraryViewer::TfrmZynLibraryViewer(QWidget* Owner)
    : TfrmZynARMPSForm(Owner),
      pnlTopToolBar(new QWidget(this)),
      btnBack(PictureButton(pnlTopToolBar, "btnBack", QStringLiteral("Предыдущая страница"))),
      btnForward(PictureButton(pnlTopToolBar, "btnForward", QStringLiteral("Следующая страница"))),
      btnAddBookMark(PictureButton(pnlTopToolBar, "btnAddBookMark", QStringLiteral("Добавить закладку"))),
      btnDelBookMark(PictureButton(pnlTopToolBar, "btnDelBookMark", QStringLiteral("Удалить закладку"))),
      btnAddNote(PictureButton(pnlTopToolBar, "btnAddNote", QStringLiteral("Добавить заметку"))),
      btnViewNotes(PictureButton(pnlTopToolBar, "btnViewNotes", QStringLiteral("Включить отображение заметок"))),
      btnShowInFullScreen(PictureButton(pnlTopToolBar, "btnShowInFullScreen",
                                        QStringLiteral("Включить полноэкранный режим просмотра"))),
      // The pages' panels: each rings an opaque page, so they paint themselves piece by piece.
      pnlLVLeftControls(new TZynPanel(this, kPanelColor)),
      pnlLVRightControls(new TZynPanel(this, kPanelColor)),
      shpCVFPLeft(new TZynShape(pnlLVLeftControls, 0xFFFFFF, 0xA1A1A1)),
      shpCVFPRight(new TZynShape(pnlLVRightControls, 0xFFFFFF, 0xA1A1A1)),
      pnlLVBottomControls(new QWidget(this)),
      pnlLVPageViewer(new QWidget(pnlLVBottomControls)),
      lblPage(new QLabel(QStringLiteral("Страница"), pnlLVPageViewer)),
      edtCurrentPage(new QLineEdit(pnlLVPageViewer)),
      lblTotalPageCount(new QLabel(pnlLVPageViewer)),
      btnInsert(new TZynSkinButton(QStringLiteral("Вставить"), pnlLVBottomControls)),
      btnCancel(new TZynSkinButton(QStringLiteral("Отмена"), pnlLVBottomControls)),
      LeftFrame(new TTalSchoolFramePosition(pnlLVLeftControls)),
      RightFrame(new TTalSchoolFramePosition(pnlLVRightControls)) {
  setObjectName(QStringLiteral("frmZynLibraryViewer"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  for (QWidget* panel : {static_cast<QWidget*>(this), pnlTopToolBar, pnlLVBottomControls, pnlLVPageViewer})
    SetPanelColor(panel, kPanelColor);
  pnlTopToolBar->setObjectName(QStringLiteral("pnlTopToolBar"));
  pnlLVLeftControls->setObjectName(QStringLiteral("pnlLVLeftControls"));
  pnlLVRightControls->setObjectName(QStringLiteral("pnlLVRightControls"));
  pnlLVBottomControls->setObjectName(QStringLiteral("pnlLVBottomControls"));
  pnlLVPageViewer->setObjectName(QStringLiteral("pnlLVPageViewer"));
  shpCVFPLeft->setObjectName(QStringLiteral("shpCVFPLeft"));
  shpCVFPRight->setObjectName(QStringLiteral("shpCVFPRight"));
  edtCurrentPage->setObjectName(QStringLiteral("edtCurrentPage"));
  edtCurrentPage->setToolTip(QStringLiteral("Введите номер страницы"));
  edtCurrentPage->setFixedWidth(40);
  edtCurrentPage->installEventFilter(new TEnterFilter(edtCurrentPage, this));
  lblTotalPageCount->setObjectName(QStringLiteral("lblTotalPageCount"));
  btnInsert->setObjectName(QStringLiteral("btnInsert"));
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnInsert->setEnabled(false);
  btnInsert->hide();
  btnCancel->hide();
  btnInsert->OnClick = [this] {
    if (OnInsert) OnInsert(*this);
  };
  btnCancel->OnClick = [this] {
    if (OnCancel) OnCancel(*this);
  };
  btnBack->setProperty("Tag", -2);
  btnForward->setProperty("Tag", 2);
  for (QToolButton* b : {btnBack, btnForward}) {
    connect(b, &QToolButton::clicked, this, [this, b] { GoToPageIndex(PageIndex + b->property("Tag").toInt()); });
  }
  btnViewNotes->setCheckable(true);
  for (QToolButton* b : {btnBack, btnForward, btnAddBookMark, btnDelBookMark, btnAddNote, btnShowInFullScreen})
    b->setEnabled(false);
  connect(btnAddBookMark, &QToolButton::clicked, this, [this] { AddBookMark(); });
  connect(btnDelBookMark, &QToolButton::clicked, this, [this] { RemoveBookMark(); });
  connect(btnAddNote, &QToolButton::clicked, this, [this] { ShowNotes(false); });
  connect(btnViewNotes, &QToolButton::clicked, this, [this] { btnViewNotesClick(); });
  connect(btnShowInFullScreen, &QToolButton::clicked, this, [this] { btnShowInFullScreenClick(); });
  for (TTalSchoolFramePosition* frame : {LeftFrame, RightFrame}) {
    frame->setObjectName(frame == LeftFrame ? QStringLiteral("LeftFrame") : QStringLiteral("RightFrame"));
    // Page after page is a text: one rich edit per frame is loaded again for each.
    frame->KeepRichEdit = true;
    frame->ShowEmptyPosition(false, false);
  }
  resize(800, 560);
}

TfrmZynLibraryViewer::~TfrmZynLibraryViewer() {
  // The notes window's last focus change must not reach a viewer that is going.
  if (NotesWindow) {
    NotesWindow->OnNoteChange = nullptr;
    NotesWindow->OnNoteDelete = nullptr;
  }
  NotesWindow.reset();
  BookMarkTabs.clear();
  spareTabs_.clear();
}

void TfrmZynLibraryViewer::FormCreate() {
  TfrmZynARMPSForm::FormCreate();
  LoadOwn = true;
  SetupToolbar();
  LayoutViewer();
}

void TfrmZynLibraryViewer::SetupToolbar() {
  auto* bottomLine = new TZynDotLine(pnlTopToolBar);
  bottomLine->setObjectName(QStringLiteral("lnToolbarBottom"));
  bottomLine->SetBounds(8, kToolbarHeight - 1, std::max(pnlTopToolBar->width() - 16, 1), 1);
  const std::pair<QToolButton*, const char*> pictures[] = {
      {btnShowInFullScreen, "btnFullScreenText"}, {btnAddBookMark, "RLibAddBookMark"},
      {btnDelBookMark, "RLibDelBookMark"},        {btnAddNote, "RLibAddNote"},
      {btnViewNotes, "RLibViewNotes"},            {btnBack, "R_ZYN_BROWSER_BACK_BTN"},
      {btnForward, "R_ZYN_BROWSER_FORWARD_BTN"}};
  for (const auto& [button, name] : pictures) SetButtonPicture(button, QString::fromLatin1(name));
  int x = 8;
  int index = 0;
  for (QToolButton* b : {btnBack, btnForward, btnAddBookMark, btnDelBookMark, btnAddNote, btnViewNotes}) {
    if (index == 2 || index == 4) x += 9;
    b->move(x, (kToolbarHeight - b->height()) / 2);
    x += b->width() + 4;
    ++index;
  }
  for (QToolButton* after : {btnForward, btnDelBookMark, btnViewNotes}) {
    auto* line = new TZynDotLine(pnlTopToolBar);
    line->SetVertical(true);
    line->SetBounds(after->geometry().right() + 1 + 6, after->y(), 1, after->height());
    ToolbarLines.push_back(line);
  }
  const bool user = !CORBA::is_nil(CurrentUser);
  for (QWidget* w : {static_cast<QWidget*>(btnAddBookMark), static_cast<QWidget*>(btnDelBookMark),
                     static_cast<QWidget*>(btnAddNote), static_cast<QWidget*>(btnViewNotes),
                     static_cast<QWidget*>(ToolbarLines[0]), static_cast<QWidget*>(ToolbarLines[1])})
    w->setVisible(user);
  LayoutViewer();
}

void TfrmZynLibraryViewer::LayoutViewer() {
  const int w = width();
  const int h = height();
  pnlTopToolBar->setGeometry(0, 0, w, kToolbarHeight);
  pnlLVBottomControls->setGeometry(0, h - kBottomHeight, w, kBottomHeight);
  const int middle = std::max(h - kToolbarHeight - kBottomHeight, 0);
  pnlLVLeftControls->setGeometry(0, kToolbarHeight, w / 2, middle);
  pnlLVRightControls->setGeometry(w / 2, kToolbarHeight, w - w / 2, middle);
  for (QObject* child : pnlTopToolBar->children()) {
    auto* line = qobject_cast<TZynDotLine*>(child);
    if (line && !line->Vertical()) line->SetBounds(8, kToolbarHeight - 1, std::max(w - 16, 1), 1);
  }
  btnShowInFullScreen->move(w - btnShowInFullScreen->width() - 8, (kToolbarHeight - btnShowInFullScreen->height()) / 2);
  if (ToolbarLines.size() == 3) {
    const int gap = btnShowInFullScreen->x() - (btnViewNotes->geometry().right() + 1);
    ToolbarLines[2]->setVisible(!CORBA::is_nil(CurrentUser) && gap < 15);
  }
  for (auto [panel, shape, frame] : {std::tuple{pnlLVLeftControls, shpCVFPLeft, LeftFrame},
                                     std::tuple{pnlLVRightControls, shpCVFPRight, RightFrame}}) {
    shape->setGeometry(kShapeMargin, kShapeTop, std::max(panel->width() - 2 * kShapeMargin, 2),
                       std::max(panel->height() - kShapeTop - kShapeMargin, 2));
    frame->setGeometry(shape->geometry().adjusted(1, 1, -1, -1));
  }
  // The page-number panel is centred; picker buttons at the right.
  lblPage->adjustSize();
  lblTotalPageCount->adjustSize();
  const int rowH = edtCurrentPage->sizeHint().height();
  lblPage->move(0, (kBottomHeight - lblPage->height()) / 2);
  edtCurrentPage->setGeometry(lblPage->width() + 6, (kBottomHeight - rowH) / 2, 40, rowH);
  lblTotalPageCount->move(edtCurrentPage->geometry().right() + 7, (kBottomHeight - lblTotalPageCount->height()) / 2);
  const int pw = lblTotalPageCount->geometry().right() + 1;
  pnlLVPageViewer->setGeometry((w - pw) / 2, 0, pw, kBottomHeight);
  btnCancel->resize(btnCancel->sizeHint());
  btnInsert->resize(btnInsert->sizeHint());
  btnCancel->move(w - btnCancel->width() - 10, (kBottomHeight - btnCancel->height()) / 2);
  btnInsert->move(btnCancel->x() - btnInsert->width() - 8, btnCancel->y());
  LayoutBookMarkTabs();
  ApplyScale();
}

void TfrmZynLibraryViewer::resizeEvent(QResizeEvent* Event) {
  TfrmZynARMPSForm::resizeEvent(Event);
  LayoutViewer();
}

void TfrmZynLibraryViewer::ApplyScale() {
  for (TTalSchoolFramePosition* frame : {LeftFrame, RightFrame}) frame->SetScale(frame->height() / 378.0);
}

std::int32_t TfrmZynLibraryViewer::GetHelpContext() const {
  switch (CurrentModuleIndex()) {
    case 2: return 10570;
    case 3: return 3450;
    default: return -1;
  }
}

void TfrmZynLibraryViewer::SetBook(IReaderBook_ptr Value) {
  if (SameObject(Book.in(), Book.in(), Value)) return;
  Book = IReaderBook::_duplicate(Value);
  LoadBook();
}

void TfrmZynLibraryViewer::LoadBook() {
  ShowEmptyPages();
  PageIndex = -1;
  Pages.clear();
  if (!CORBA::is_nil(Book)) {
    TReaderBookPageList_var pages = Book->GetPages();
    for (CORBA::ULong i = 0; i < pages->length(); ++i) Pages.push_back(IReaderBookPage::_duplicate(pages[i]));
  }
  BookMarksLoaded = false;
  NotesLoaded = false;
  if (NotesWindow) NotesWindow->SetNote(nullptr);
  BookMarkCache.clear();
  NoteCache.clear();
  ClearBookMarkTabs();
  if (LoadOwn) {
    RebuildBookMarkTabs();
    LoadNotes();
  }
}

void TfrmZynLibraryViewer::SetPageList(std::vector<IReaderBookPage_var> List) { Pages = std::move(List); }

void TfrmZynLibraryViewer::SetCurrentPage(IReaderBookPage_ptr Page) {
  if (SameObject(CurrentPage.in(), CurrentPage.in(), Page)) return;
  CurrentPage = IReaderBookPage::_duplicate(Page);
  ShowCurrentPage();
}

void TfrmZynLibraryViewer::ShowCurrentPage() {
  if (CORBA::is_nil(CurrentPage)) {
    ShowEmptyPages();
    return;
  }
  const IReaderBookPage_var page = CurrentPage;
  IReaderBook_var book = page->GetBook();
  SetBook(book.in());
  GoToPageIndex(page->GetNumber() - 1);
}

void TfrmZynLibraryViewer::GoToPageIndex(int Index) {
  Index = Spread().Clamp(Index);
  if (PageIndex >= 0 && Spread().IsOnSpread(Index)) {
    PageIndex = Index;
    edtCurrentPage->setText(QString::number(LeftIndex() + 1));
    return;
  }
  PageIndex = Index;
  ShowSpread();
}

void TfrmZynLibraryViewer::ShowEmptyPages() {
  LeftFrame->ShowEmptyPosition(false, false);
  RightFrame->ShowEmptyPosition(false, false);
}

void TfrmZynLibraryViewer::ShowSpread() {
  const TZynLVSpread spread = Spread();
  if (CORBA::is_nil(Book) || !spread.IsValid(PageIndex)) {
    PageIndex = -1;
    CurrentPage = IReaderBookPage::_nil();
    LeftPage = IReaderBookPage::_nil();
    RightPage = IReaderBookPage::_nil();
    ShowEmptyPages();
    UpdateButtons();
    return;
  }
  THourglassCursor hourglass(true);
  LeftPage = Pages[std::size_t(spread.LeftIndex())];
  CurrentPage = LeftPage;
  RightPage = spread.IsValid(spread.RightIndex()) ? Pages[std::size_t(spread.RightIndex())] : IReaderBookPage_var();
  UpdateBookMarkTabs();
  ShowPages();
  UpdateButtons();
}

void TfrmZynLibraryViewer::ShowPages() {
  THourglassCursor hourglass(true);
  edtCurrentPage->setText(QString::number(LeftIndex() + 1));
  lblTotalPageCount->setText(QStringLiteral("из ") + QString::number(Pages.size()));
  lblTotalPageCount->adjustSize();
  const bool right = Spread().IsValid(RightIndex());
  // Both pages' objects first: when every file of the spread is cached, nothing is fetched and
  // nothing is painted before both pages are in, so the frames stay up and take their pages in
  // place. Otherwise both go until each comes up with its page (or its download splash).
  const bool leftCached = PreparePage(LeftFrame, LeftPage.in());
  const bool rightCached = !right || PreparePage(RightFrame, RightPage.in());
  if (!leftCached || !rightCached) {
    LeftFrame->hide();
    RightFrame->hide();
  }
  ShowPage(LeftFrame, LeftPage.in(), leftCached);
  if (right) {
    ShowPage(RightFrame, RightPage.in(), rightCached);
  } else {
    RightFrame->ShowEmptyPosition(true, false);
    RightFrame->show();
  }
  ApplyScale();
  if (btnViewNotes->isChecked()) {
    ShowNotes(true);
  } else {
    HideNotes();
  }
}

bool TfrmZynLibraryViewer::PreparePage(TTalSchoolFramePosition* Frame, IReaderBookPage_ptr Page) {
  if (CORBA::is_nil(Page)) return true;
  IInfoObject_var object = Page->GetInfoObject();
  Frame->SetInfoObj(object.in());
  return Frame->FilesInCache();
}

void TfrmZynLibraryViewer::ShowPage(TTalSchoolFramePosition* Frame, IReaderBookPage_ptr Page, bool Cached) {
  if (CORBA::is_nil(Page)) return;
  // With every file already cached nothing is downloaded: the frame comes up with its page in
  // instead of painting the download splash over it first.
  if (!Cached) Frame->show();
  try {
    Frame->ShowPosition(false, false, false, true);
  } catch (...) {
    Frame->ShowEmptyPosition(false, false);
    Frame->show();
    throw;
  }
  Frame->show();
  if (TRichEditTal* edit = Frame->RichEdit()) {
    // The same page-sized frame for every page.
    if (auto* own = qobject_cast<TTalSchoolRichEditTal*>(edit); own && !own->CachedFrame()) own->SetCachedFrame(true);
    // Both are set again only when they differ: each relays the edit out.
    const QRect text(QPoint(12, 12), QPoint(LeftFrame->width() - 10, LeftFrame->height() - 7));
    if (edit->FormattingRect() != text) edit->SetFormattingRect(text);
    QTextCursor cursor = edit->textCursor();
    if (cursor.hasSelection()) {
      cursor.clearSelection();
      edit->setTextCursor(cursor);
    }
  }
}

bool TfrmZynLibraryViewer::HasBookMarkOnSpread() const {
  if (CORBA::is_nil(LeftPage)) return false;
  const TZynLVSpread spread = Spread();
  return std::any_of(BookMarkCache.begin(), BookMarkCache.end(),
                     [&](const auto& entry) { return spread.IsOnSpread(entry->PageIndex); });
}

TZynCachNote* TfrmZynLibraryViewer::CurrentNote() const {
  const int at = FindNoteIndex(NoteCache, LeftIndex());
  return at < 0 ? nullptr : NoteCache[std::size_t(at)].get();
}

void TfrmZynLibraryViewer::UpdateButtons() {
  TZynLVButtonInputs in;
  in.Spread = Spread();
  in.HasLeftPage = !CORBA::is_nil(LeftPage);
  in.HasCurrentPage = !CORBA::is_nil(CurrentPage);
  in.BookMarkOnSpread = HasBookMarkOnSpread();
  in.TabCount = int(BookMarkTabs.size());
  in.LeftPageHasNote = CurrentNote() != nullptr;
  in.NotesShown = btnViewNotes->isChecked();
  const TZynLVButtonState s = ComputeButtonState(in);
  btnBack->setEnabled(s.Back);
  btnForward->setEnabled(s.Forward);
  btnDelBookMark->setEnabled(s.DelBookMark);
  btnAddBookMark->setEnabled(s.AddBookMark);
  btnShowInFullScreen->setEnabled(s.ShowInFullScreen && !fullScreenRunning_);
  btnInsert->setEnabled(s.Insert);
  btnAddNote->setEnabled(s.AddNote);
}

void TfrmZynLibraryViewer::EnterPageNumber() { GoToPageIndex(Spread().EnteredIndex(edtCurrentPage->text())); }

// Bookmarks.

void TfrmZynLibraryViewer::LoadBookMarkCache() {
  BookMarkCache.clear();
  if (CORBA::is_nil(Book) || CORBA::is_nil(CurrentUser)) return;
  TReaderBookMarkList_var marks = Book->GetBookMarks(CurrentUser.in());
  for (CORBA::ULong i = 0; i < marks->length(); ++i) {
    if (CORBA::is_nil(marks[i])) continue;
    BookMarkCache.push_back(std::make_shared<TZynCacheBookMark>(marks[i].in()));
  }
}

std::unique_ptr<TZynLVBookMark> TfrmZynLibraryViewer::CreateBookMarkTab(std::shared_ptr<TZynCacheBookMark> Cache) {
  // Made on the side where the spread shows it: moving a tab to the other panel costs more
  // than the tab itself.
  QWidget* side = Cache && Cache->PageIndex > LeftIndex() ? pnlLVRightControls : pnlLVLeftControls;
  std::unique_ptr<TZynLVBookMark> tab;
  if (spareTabs_.empty()) {
    tab = std::make_unique<TZynLVBookMark>(side, std::move(Cache));
  } else {
    tab = std::move(spareTabs_.back());
    spareTabs_.pop_back();
    tab->SetCache(std::move(Cache));
    tab->SetParent(side);
  }
  tab->OnClick = [this](TZynLVBookMark& clicked) { GoToPageIndex(clicked.PageIndex); };
  return tab;
}

void TfrmZynLibraryViewer::ClearBookMarkTabs() {
  for (auto& tab : BookMarkTabs) {
    tab->SetTabVisible(false);
    tab->OnClick = nullptr;
    spareTabs_.push_back(std::move(tab));
  }
  BookMarkTabs.clear();
}

void TfrmZynLibraryViewer::RebuildBookMarkTabs() {
  ClearBookMarkTabs();
  if (!BookMarksLoaded) {
    LoadBookMarkCache();
    BookMarksLoaded = true;
  }
  const TZynLVSpread spread = Spread();
  for (const auto& entry : BookMarkCache) {
    if (int(BookMarkTabs.size()) >= MaxBookMarkTabs) break;
    if (CORBA::is_nil(entry->BookMark) || !spread.IsValid(entry->PageIndex)) continue;
    BookMarkTabs.push_back(CreateBookMarkTab(entry));
  }
  TZynLVBookMarkSorter::Sort(BookMarkTabs);
  UpdateBookMarkTabs();
}

void TfrmZynLibraryViewer::UpdateBookMarkTabs() {
  for (QWidget* w : {static_cast<QWidget*>(shpCVFPLeft), static_cast<QWidget*>(shpCVFPRight),
                     static_cast<QWidget*>(LeftFrame), static_cast<QWidget*>(RightFrame)})
    w->raise();
  const int left = LeftIndex();
  for (std::size_t i = 0; i < BookMarkTabs.size(); ++i) {
    TZynLVBookMark& tab = *BookMarkTabs[i];
    tab.UpdateFromCache();
    const bool current = tab.PageIndex == left;
    tab.SetParent(tab.PageIndex > left ? pnlLVRightControls : pnlLVLeftControls);
    tab.Image->SetPicture(TabPicture(current));
    const std::uint32_t number = current ? 0xFFFFFF : 0x9E632A;
    if (tab.NumberLabel->palette().color(QPalette::WindowText) != BgrColor(number))
      SetTextColor(tab.NumberLabel, number);
    tab.NumberLabel->setText(QString::number(i + 1));
    if (current) tab.Panel->raise();
  }
  LayoutBookMarkTabs();
  // Shown once laid out; nothing paints in between, so the tabs are not hidden first.
  for (auto& tab : BookMarkTabs) tab->SetTabVisible(true);
}

void TfrmZynLibraryViewer::LayoutBookMarkTabs() {
  const int left = LeftIndex();
  const int count = int(BookMarkTabs.size());
  for (int i = 0; i < count; ++i) {
    TZynLVBookMark& tab = *BookMarkTabs[std::size_t(i)];
    const int height = tab.PageIndex == left ? 36 : 22;
    const int top = LeftFrame->y() - 23;
    const int x = tab.PageIndex > left ? RightFrame->x() + RightFrame->width() - (count - i) * 20 + 5
                                       : LeftFrame->x() + i * 20;
    tab.SetTabBounds(15, height, top, x);
  }
}

void TfrmZynLibraryViewer::SetBookMarkCache(TZynBookMarkCache BookMarks) {
  BookMarkCache = std::move(BookMarks);
  BookMarksLoaded = true;
  RebuildBookMarkTabs();
  UpdateButtons();
}

void TfrmZynLibraryViewer::AddBookMark() {
  if (int(BookMarkTabs.size()) >= MaxBookMarkTabs || CORBA::is_nil(LeftPage) || HasBookMarkOnSpread()) return;
  // The index is checked before anything is made on the server.
  const int left = LeftIndex();
  if (!Spread().IsValid(left)) return;
  IReaderBookMark_var mark = LeftPage->CreateBookMark();
  if (CORBA::is_nil(mark)) return;
  mark->SetNumber(left);
  mark->SetName(QString::number(left).toUtf8().constData());
  mark->Update(CurrentUser.in());
  auto entry = std::make_shared<TZynCacheBookMark>(mark.in());
  auto tab = CreateBookMarkTab(entry);
  if (Spread().IsValid(tab->PageIndex)) {
    const auto at = std::find_if(BookMarkTabs.begin(), BookMarkTabs.end(),
                                 [&](const auto& t) { return t->PageIndex >= left; });
    const std::size_t index = std::size_t(at - BookMarkTabs.begin());
    BookMarkTabs.insert(at, std::move(tab));
    BookMarkCache.insert(BookMarkCache.begin() + std::min(index, BookMarkCache.size()), entry);
  }
  UpdateBookMarkTabs();
  UpdateButtons();
}

void TfrmZynLibraryViewer::RemoveBookMark() {
  if (CORBA::is_nil(LeftPage)) return;
  const TZynLVSpread spread = Spread();
  // The cache that HasBookMarkOnSpread reads: a bookmark beyond the tenth has no tab but is
  // deleted all the same.
  const auto entry = std::find_if(BookMarkCache.begin(), BookMarkCache.end(),
                                  [&](const auto& e) { return spread.IsOnSpread(e->PageIndex); });
  if (entry == BookMarkCache.end()) return;
  const std::shared_ptr<TZynCacheBookMark> removed = *entry;
  if (!CORBA::is_nil(removed->BookMark)) removed->BookMark->Delete();
  BookMarkCache.erase(entry);
  // A bookmark that had no tab for lack of room may get one now.
  RebuildBookMarkTabs();
  UpdateButtons();
}

// Notes.

void TfrmZynLibraryViewer::LoadNoteCache() {
  NoteCache.clear();
  if (CORBA::is_nil(Book) || CORBA::is_nil(CurrentUser)) return;
  TReaderBookNoteList_var notes = Book->GetNotes(CurrentUser.in());
  for (CORBA::ULong i = 0; i < notes->length(); ++i) {
    if (CORBA::is_nil(notes[i])) continue;
    NoteCache.push_back(std::make_shared<TZynCachNote>(notes[i].in()));
  }
  TZynLVNoteSorter::Sort(NoteCache);
}

void TfrmZynLibraryViewer::LoadNotes() {
  if (NotesLoaded || !btnViewNotes->isChecked()) return;
  LoadNoteCache();
  NotesLoaded = true;
}

void TfrmZynLibraryViewer::SetNoteCache(TZynNoteCache Notes) {
  if (NotesWindow) NotesWindow->SetNote(nullptr);
  NoteCache = std::move(Notes);
  TZynLVNoteSorter::Sort(NoteCache);
  NotesLoaded = true;
}

bool TfrmZynLibraryViewer::ShowNotes(bool OnlyWhenAny) {
  if (!Spread().IsValid(PageIndex)) return false;
  if (!NotesWindow) {
    NotesWindow = MakeForm<TfmViewNotes>(this);
    NotesWindow->OnNoteChange = [this] { NoteChanged(); };
    NotesWindow->OnNoteDelete = [this] { DeleteNote(); };
  }
  TZynCachNote* note = CurrentNote();
  NotesWindow->SetNote(note);
  NotesWindow->setVisible(!OnlyWhenAny || note);
  RegisterHelpContext();
  return true;
}

void TfrmZynLibraryViewer::HideNotes() {
  if (NotesWindow) NotesWindow->hide();
}

void TfrmZynLibraryViewer::btnViewNotesClick() {
  if (btnViewNotes->isChecked()) {
    LoadNotes();
    ShowNotes(true);
  } else {
    HideNotes();
  }
  UpdateButtons();
}

void TfrmZynLibraryViewer::NoteChanged() {
  if (!NotesWindow) return;
  const QString text = NotesWindow->MemoText();
  if (const TZynCachNote* shown = NotesWindow->Note()) {
    const auto entry = std::find_if(NoteCache.begin(), NoteCache.end(), [&](const auto& n) { return n.get() == shown; });
    if (entry != NoteCache.end()) (*entry)->SetText(text.left(MaxNoteTextLength));
  } else {
    AddNote(text);
  }
}

void TfrmZynLibraryViewer::AddNote(const QString& Text) {
  if (CORBA::is_nil(LeftPage) || Text.trimmed().isEmpty()) return;
  const int left = LeftIndex();
  IReaderBookNote_var note = LeftPage->CreateNote();
  if (CORBA::is_nil(note)) return;
  note->SetText(Text.left(MaxNoteTextLength).toUtf8().constData());
  note->Update(CurrentUser.in());
  auto entry = std::make_shared<TZynCachNote>(note.in());
  if (!Spread().IsValid(entry->PageIndex)) return;
  const auto at = std::find_if(NoteCache.begin(), NoteCache.end(), [&](const auto& n) { return n->PageIndex >= left; });
  NoteCache.insert(at, entry);
  if (NotesWindow) NotesWindow->SetNote(entry.get());
  UpdateButtons();
}

void TfrmZynLibraryViewer::DeleteNote() {
  if (CORBA::is_nil(LeftPage)) return;
  const int at = FindNoteIndex(NoteCache, LeftIndex());
  if (at < 0) return;
  const std::shared_ptr<TZynCachNote> note = NoteCache[std::size_t(at)];
  if (NotesWindow) NotesWindow->SetNote(nullptr);
  if (!CORBA::is_nil(note->Note)) note->Note->Delete();
  NoteCache.erase(NoteCache.begin() + at);
  UpdateButtons();
}

void TfrmZynLibraryViewer::btnShowInFullScreenClick() {
  if (!OnFullScreen) return;
  fullScreenRunning_ = true;
  btnShowInFullScreen->setEnabled(false);
  struct TEnable {
    TfrmZynLibraryViewer* self;
    ~TEnable() {
      self->fullScreenRunning_ = false;
      self->btnShowInFullScreen->setEnabled(true);
    }
  } enable{this};
  OnFullScreen(*this);
}

void TfrmZynLibraryViewer::SetPickerMode(bool Visible) {
  PickerMode = Visible;
  btnInsert->setVisible(Visible);
  btnCancel->setVisible(Visible);
}
