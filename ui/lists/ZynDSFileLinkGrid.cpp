#include "lists/ZynDSFileLinkGrid.h"

#include "dialogs/ZynFileCategories.h"
#include "lists/CustomDSActionCell.h"

#include "forms/ZynFormControls.h"

#include "grid/DSCellList.h"
#include "grid/DSGridInplaceEdit.h"
#include "grid/DSRowList.h"

#include "ZynModules.h"

#include <QFileInfo>
#include <QPainter>
#include <QSignalBlocker>

#include <algorithm>

namespace {

constexpr std::uint32_t kHeaderColor = 0xEBEBEB;
// The list grid's standard row height, which the editor's offset is measured from.
constexpr int kStandardRowHeight = 21;

void PlaceCell(TCommonDSCell* Cell, int Left, int Top, int Right, int Bottom) {
  if (Cell) Cell->SetBoundsRect({Left, Top, std::max(Left, Right), std::max(Top, Bottom)});
}

}  // namespace

QString WithoutApostrophes(QString Text) { return Text.remove(QLatin1Char('\'')); }

QString FileLinkDisplayName(const QString& Path) {
  // Both separators: paths may come in either form.
  QString name = QString(Path).replace(QLatin1Char('\\'), QLatin1Char('/'));
  name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
  const int dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot >= 0) name.truncate(dot);
  return WithoutApostrophes(name);
}

// Row data ---------------------------------------------------------------------------------

TRDCFileLink::TRDCFileLink(const QString& Path, const QString& LinkName) : Path(Path) { SetLinkName(LinkName); }

void TRDCFileLink::SetLinkName(const QString& Value) {
  LinkName = Value;
  Name = Value;
}

TRDCBriefCaseFile::TRDCBriefCaseFile(const QString& Path, const QString& LinkName)
    : TRDCFileLink(Path, LinkName),
      Keywords(LinkName),
      Description(LinkName),
      Category(std::uint8_t(GetFileCategoryByExtension(Path))) {
  AsInfoObject = Category != 5;
}

// Cells ------------------------------------------------------------------------------------

void TZynFileLinkCell::GetNameRect(TDSRect& Rect) {
  TDSEGSimpleNameCell::GetNameRect(Rect);
  Rect.Right -= 10;
}

void TZynFileLinkCell::GetActionHint(QString& Hint) {
  Hint.clear();
  if (ShortText().isEmpty()) return;
  GetName(Hint);
}

void TZynDSFileNameCell::GetName(QString& Name) {
  const TRDCFileLink* file = FileLink();
  Name = file ? file->Path : QString();
}

void TZynDSLinkNameCell::GetName(QString& Name) {
  const TRDCFileLink* file = FileLink();
  Name = file ? file->LinkName : QString();
}

void TZynDSLinkNameCell::GetEditorRect(const QFont&, TDSRect& Rect) {
  GetNameRect(Rect);
  const int down = (Height() - kStandardRowHeight) / 2 + 4;
  Rect.Top += down;
  Rect.Bottom += down;
}

void TZynDSLinkNameCell::SetupEditor(TDSGridInplaceEdit* Editor) {
  TZynFileLinkCell::SetupEditor(Editor);
  if (!Editor) return;
  Editor->setFont(ListFont(false));
  QPalette palette = Editor->palette();
  palette.setColor(QPalette::Base, BgrColor(0x808080));
  palette.setColor(QPalette::Text, Qt::white);
  Editor->setPalette(palette);
  auto* grid = dynamic_cast<TZynDSFileLinkGrid*>(Row ? Row->Grid : nullptr);
  const int limit = grid ? grid->MaxLinkNameLength() : 0;
  Editor->setMaxLength(limit > 0 ? limit : 32767);
}

void TZynDSLinkNameCell::EditApplied() {
  TRDCFileLink* file = FileLink();
  if (!file) return;
  const QString name = WithoutApostrophes(Text);
  file->SetLinkName(name);
  SetText(name);
  if (Editor) {
    const QSignalBlocker quiet(Editor);
    Editor->setText(name);
  }
}

TZynDSFileLinkTopRowCell::TZynDSFileLinkTopRowCell(TCommonDSRow* Row) : TDSAutoPaintCell(Row) {
  BackgroundColor = kHeaderColor;
  Font = ListFont(false);
  Font.setBold(true);
  Alignment = 0;
  DrawBorderFlag = false;
  // A press on the header makes nothing current.
  Selectable = false;
}

// Rows -------------------------------------------------------------------------------------

void TZynDSFileLinkRow::CreateExtraCells() {
  if (auto cell = CreateFileNameCell()) {
    FileNameCell = cell.get();
    Cells->Add(std::move(cell));
  }
  if (auto cell = CreateLinkNameCell()) {
    LinkNameCell = cell.get();
    Cells->Add(std::move(cell));
  }
}

std::unique_ptr<TCommonDSCell> TZynDSFileLinkRow::CreateFileNameCell() {
  return Data ? MakeElement<TZynDSFileNameCell>(this, Data) : nullptr;
}

std::unique_ptr<TCommonDSCell> TZynDSFileLinkRow::CreateLinkNameCell() {
  return Data ? MakeElement<TZynDSLinkNameCell>(this, Data) : nullptr;
}

void TZynDSFileLinkRow::LayoutCells(int, int) {
  if (Height() < 1 || !Cells) return;
  const TDSRect b = Bounds();
  const int r = ColumnsRight();
  const int w = TZynDSFileLinkGrid::NameColumnWidth;
  PlaceCell(FileNameCell, b.Left, b.Top, r - w, b.Bottom);
  PlaceCell(LinkNameCell, r - w + 1, b.Top, r, b.Bottom);
}

void TZynDSFileLinkRow::CellDeleting(TCommonDSGraphic* Item) {
  TZynLGRow::CellDeleting(Item);
  if (Item == FileNameCell) FileNameCell = nullptr;
  if (Item == LinkNameCell) LinkNameCell = nullptr;
  if (Item == ButtonCell) ButtonCell = nullptr;
}

void TZynDSFileLinkTopRow::AfterConstruction() {
  TTextDSRow::AfterConstruction();
  SetSelectable(false);
  CreateHeaderCells();
}

void TZynDSFileLinkTopRow::CreateHeaderCells() {
  AddHeaderCell(QStringLiteral("Файл"));
  AddHeaderCell(QStringLiteral("Название"));
}

TZynDSFileLinkTopRowCell* TZynDSFileLinkTopRow::AddHeaderCell(const QString& Caption) {
  if (!Cells) return nullptr;
  auto cell = MakeElement<TZynDSFileLinkTopRowCell>(this);
  cell->SetText(Caption);
  TZynDSFileLinkTopRowCell* raw = cell.get();
  Cells->Add(std::move(cell));
  return raw;
}

void TZynDSFileLinkTopRow::LayoutCells(int, int) {
  if (!Cells || Cells->GetCount() < 2) return;
  const TDSRect b = Bounds();
  const int r = ColumnsRight();
  const int w = TZynDSFileLinkGrid::NameColumnWidth;
  PlaceCell(Cells->GetCell(0), 0, 0, r - w, b.Bottom);
  PlaceCell(Cells->GetCell(1), r - w, b.Top, r, b.Bottom);
}

void TZynDSFileLinkTopRow::Paint() {
  if (!Canvas || !Canvas->Painter) return;
  Canvas->Painter->fillRect(Bounds().ToQRect(), BgrColor(kHeaderColor));
}

// The file-link grid -----------------------------------------------------------------------

TZynDSFileLinkGrid::TZynDSFileLinkGrid(QWidget* Owner) : TZynLGGrid(Owner) {
  TopMargin = 4;
  LeftMargin = 4;
  RightMargin = 9;
  BottomMargin = 4;
}

void TZynDSFileLinkGrid::AfterConstruction() {
  TZynLGGrid::AfterConstruction();
  DrawBorderFlag = true;
  Refresh();
}

std::unique_ptr<TRDCFileLink> TZynDSFileLinkGrid::CreateFileLink(const QString& Path) {
  return std::make_unique<TRDCFileLink>(Path, FileLinkDisplayName(Path));
}

std::unique_ptr<TCommonDSRow> TZynDSFileLinkGrid::CreateTopRow() { return MakeElement<TZynDSFileLinkTopRow>(this); }

bool TZynDSFileLinkGrid::CanAddFile(const QString& Path) {
  if (Path.isEmpty() || !QFileInfo(Path).isFile()) return false;
  for (TDSGAObject* item : RowData) {
    const auto* file = dynamic_cast<TRDCFileLink*>(item);
    if (file && file->Path == Path) return false;
  }
  return true;
}

void TZynDSFileLinkGrid::AddFile(const QString& Path) {
  if (!CanAddFile(Path)) return;
  std::unique_ptr<TRDCFileLink> file = CreateFileLink(Path);
  if (!file) return;
  // In the array before the row: the change event may read the files.
  RowData.push_back(file.get());
  TDSGAObject* raw = file.get();
  if (!AddRow(std::move(file))) RowData.erase(std::remove(RowData.begin(), RowData.end(), raw), RowData.end());
}

void TZynDSFileLinkGrid::AddFiles(const QStringList& Paths) {
  for (const QString& path : Paths) AddFile(path);
  Resize();
}

TRDCFileLink* TZynDSFileLinkGrid::GetFileLink(int Index) {
  auto* row = dynamic_cast<TZynDSFileLinkRow*>(GetRow(Index));
  return row ? dynamic_cast<TRDCFileLink*>(row->Data) : nullptr;
}

bool TZynDSFileLinkGrid::CanEditCell(TEditableTextDSCell* Cell) {
  return dynamic_cast<TZynDSLinkNameCell*>(Cell) && TZynLGGrid::CanEditCell(Cell);
}

void TZynDSFileLinkGrid::LoadData() {
  TZynLGGrid::LoadData();
  // The header is made once; it stays while files come and go.
  if (GetRowCount() > 0) return;
  if (std::unique_ptr<TCommonDSRow> top = CreateTopRow()) {
    Rows->Add(std::move(top));
    SetLastFixedTopRow(0);
  }
}

std::unique_ptr<TCommonDSRow> TZynDSFileLinkGrid::CreateRow(std::unique_ptr<TCustomRowData> Data) {
  return Data ? MakeElement<TZynDSFileLinkRow>(this, std::move(Data)) : nullptr;
}

TDSRect TZynDSFileLinkGrid::GetBorderRect() const { return {0, 0, width() - GetVertScrollBarWidth() - 4, height()}; }

// The upload grid --------------------------------------------------------------------------

TZynDSBCDopInfoCell::TZynDSBCDopInfoCell(TCommonDSRow* Row, TRDCBriefCaseFile* File, TZynDSBriefCaseFileGrid* Grid)
    : TDSCommonPictureBtnCell(Row), File(File), Grid(Grid) {}

void TZynDSBCDopInfoCell::AfterConstruction() {
  TDSCommonPictureBtnCell::AfterConstruction();
  SetEnabled(File && File->AsInfoObject);
}

const QImage* TZynDSBCDopInfoCell::GetPicture() {
  if (!Grid) return nullptr;
  switch (ButtonState) {
    case bsDisabled: return &Grid->GlyphDisabled;
    case bsDown: return &Grid->GlyphDown;
    default: return &Grid->GlyphUp;
  }
}

void TZynDSBCDopInfoCell::ButtonClick() {
  if (Enabled && Grid) Grid->DopInfoCellClick(this);
}

void TZynDSBriefCaseFileRow::CreateExtraCells() {
  TZynDSFileLinkRow::CreateExtraCells();
  if (auto cell = CreateDopInfoCell()) {
    ButtonCell = cell.get();
    Cells->Add(std::move(cell));
  }
}

std::unique_ptr<TCommonDSCell> TZynDSBriefCaseFileRow::CreateFileNameCell() {
  return Data ? MakeElement<TZynDSBCFileNameCell>(this, Data) : nullptr;
}

std::unique_ptr<TCommonDSCell> TZynDSBriefCaseFileRow::CreateLinkNameCell() {
  return Data ? MakeElement<TZynDSBCLinkNameCell>(this, Data) : nullptr;
}

std::unique_ptr<TCommonDSCell> TZynDSBriefCaseFileRow::CreateDopInfoCell() {
  auto* file = dynamic_cast<TRDCBriefCaseFile*>(Data);
  if (!file) return nullptr;
  return MakeElement<TZynDSBCDopInfoCell>(this, file, dynamic_cast<TZynDSBriefCaseFileGrid*>(List));
}

void TZynDSBriefCaseFileRow::LayoutCells(int, int) {
  if (Height() < 1 || !Cells) return;
  const TDSRect b = Bounds();
  const int r = ColumnsRight();
  const int w = TZynDSFileLinkGrid::NameColumnWidth;
  PlaceCell(FileNameCell, b.Left + 1, b.Top + 1, r - w - 100, b.Bottom);
  PlaceCell(LinkNameCell, r - w - 99, b.Top, r - 115, b.Bottom);
  PlaceCell(ButtonCell, r - 114, b.Top, r, b.Bottom);
}

void TZynDSBriefCaseFileTopRow::CreateHeaderCells() {
  TZynDSFileLinkTopRow::CreateHeaderCells();
  AddHeaderCell(QStringLiteral("Доп. параметры"));
}

void TZynDSBriefCaseFileTopRow::LayoutCells(int, int) {
  if (!Cells || Cells->GetCount() < 3) return;
  const TDSRect b = Bounds();
  const int r = ColumnsRight();
  PlaceCell(Cells->GetCell(0), 0, 0, r - 250, b.Bottom);
  PlaceCell(Cells->GetCell(1), r - 250, b.Top, r - 115, b.Bottom);
  PlaceCell(Cells->GetCell(2), r - 115, b.Top, r, b.Bottom);
}

TZynDSBriefCaseFileGrid::TZynDSBriefCaseFileGrid(QWidget* Dialog)
    : TZynDSFileLinkGrid(Dialog),
      GlyphUp(LoadResourcePicture(QStringLiteral("BtnFreePointsUp"))),
      GlyphDown(LoadResourcePicture(QStringLiteral("BtnFreePointsDown"))),
      GlyphDisabled(LoadResourcePicture(QStringLiteral("BtnFreePointsDisable"))) {}

std::unique_ptr<TRDCFileLink> TZynDSBriefCaseFileGrid::CreateFileLink(const QString& Path) {
  return std::make_unique<TRDCBriefCaseFile>(Path, FileLinkDisplayName(Path));
}

std::unique_ptr<TCommonDSRow> TZynDSBriefCaseFileGrid::CreateTopRow() {
  return MakeElement<TZynDSBriefCaseFileTopRow>(this);
}

std::unique_ptr<TCommonDSRow> TZynDSBriefCaseFileGrid::CreateRow(std::unique_ptr<TCustomRowData> Data) {
  return Data ? MakeElement<TZynDSBriefCaseFileRow>(this, std::move(Data)) : nullptr;
}

bool TZynDSBriefCaseFileGrid::CanEditCell(TEditableTextDSCell* Cell) {
  auto* cell = dynamic_cast<TZynDSBCLinkNameCell*>(Cell);
  auto* file = cell ? dynamic_cast<TRDCBriefCaseFile*>(cell->Data) : nullptr;
  return file && file->AsInfoObject && TZynDSFileLinkGrid::CanEditCell(Cell);
}

void TZynDSBriefCaseFileGrid::DeleteCurrentRow() {
  auto* row = dynamic_cast<TZynDSFileLinkRow*>(CurrentRow);
  const int index = row ? Rows->IndexOf(row) : -1;
  // The header is row 0 and never goes.
  if (index < 1) return;
  RowData.erase(std::remove(RowData.begin(), RowData.end(), static_cast<TDSGAObject*>(row->Data)), RowData.end());
  DeleteRow(index);
  Resize();
}

void TZynDSBriefCaseFileGrid::DopInfoCellClick(TZynDSBCDopInfoCell* Cell) {
  if (Cell && OnDopInfoClick) OnDopInfoClick(this, Cell->File);
}

void TZynDSBriefCaseFileGrid::GetFiles(TRDCBriefCaseFiles& Files) const {
  Files.clear();
  for (TDSGAObject* item : RowData) {
    if (auto* file = dynamic_cast<TRDCBriefCaseFile*>(item)) Files.push_back(file);
  }
}
