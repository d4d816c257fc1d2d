#include "ZynPDEThemeList.h"

#include "ZynPDEPageRules.h"

#include "grid/DSCellList.h"
#include "grid/DSCommonBmpCell.h"
#include "grid/DSRowList.h"
#include "grid/OV_RTTextPainter.h"
#include "lists/CustomDSActionCell.h"

#include "ZynBgrColor.h"
#include "ZynGlobalVariables.h"
#include "ZynModules.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kMinRowHeight = 21;
constexpr int kIconLeft = 10;
constexpr int kNameGap = 10;

QString FromServerText(const char* Text) { return QString::fromUtf8(Text ? Text : ""); }

// The list's icon, drawn at its natural size.
class TZynDSBOBmpCell : public TDSCommonBmpCell {
 public:
  using TDSCommonBmpCell::TDSCommonBmpCell;
  const QImage* GetPicture() override {
    auto* row = dynamic_cast<TZynDSImageBaseObjectRow*>(Row);
    TZynDSImageBaseObjectList* list = row ? row->ImageList() : nullptr;
    return list && !list->IconBitmap.isNull() ? &list->IconBitmap : nullptr;
  }
  void GetPictureRect(const QImage* Picture, TDSRect& Rect) override {
    const TDSRect b = Bounds();
    const int h = Picture ? Picture->height() : 0;
    Rect = {b.Left, b.Top + (b.Height() - h) / 2, b.Left + (Picture ? Picture->width() : 0), b.Top + (b.Height() + h) / 2};
  }
};

}  // namespace

// ---- name cell

void TZynImageBONameCell::PrepareFont() {
  TCustomDSListNameCell::PrepareFont();
  if (TextPainter) TextPainter->SetFont(ListFont(false));
}

int TZynImageBONameCell::WrappedHeight(const QString& Name, int Width) {
  if (Width <= 0) return kMinRowHeight;
  const QFontMetrics m(ListFont(false));
  const int h = m.boundingRect(QRect(0, 0, Width, 100000), Qt::TextWordWrap, Name).height() + 3;
  return std::max(h, kMinRowHeight);
}

void TZynImageBONameCell::Paint() {
  if (!Canvas || !Canvas->Painter) return;
  QString name;
  GetName(name);
  QPainter* p = Canvas->Painter;
  p->save();
  p->setFont(ListFont(false));
  p->setPen(BgrColor(Row && Row->GetSelected() ? 0xFFFFFF : 0x000000));
  p->drawText(Bounds().ToQRect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, name);
  p->restore();
}

// ---- row

TZynDSImageBaseObjectList* TZynDSImageBaseObjectRow::ImageList() const {
  return dynamic_cast<TZynDSImageBaseObjectList*>(List);
}

int TZynDSImageBaseObjectRow::NameLeft() const {
  const TZynDSImageBaseObjectList* list = ImageList();
  const int icon = list && !list->IconBitmap.isNull() ? list->IconBitmap.width() : -1;
  return icon < 0 ? kIconLeft : kIconLeft + icon + kNameGap;
}

void TZynDSImageBaseObjectRow::CreateCells() {
  if (!Cells) return;
  HasDelete = HasNumber = HasCheck = HasIndent = false;
  TZynDSImageBaseObjectList* list = ImageList();
  if (list && !list->IconBitmap.isNull()) Cells->Add(MakeElement<TZynDSBOBmpCell>(this));
  TZynDSBaseObjectRow::CreateCells();
}

std::unique_ptr<TCommonDSCell> TZynDSImageBaseObjectRow::CreateNameCell() {
  if (!Data) return nullptr;
  auto cell = MakeElement<TZynImageBONameCell>(this, Data);
  cell->NameActive = false;
  return cell;
}

void TZynDSImageBaseObjectRow::LayoutCells(int, int) {
  if (Height() < 1 || !Cells) return;
  const TDSRect b = Bounds();
  const TZynDSImageBaseObjectList* list = ImageList();
  for (int i = 0; i < Cells->GetCount(); ++i) {
    TCommonDSCell* cell = Cells->GetCell(i);
    if (dynamic_cast<TZynDSBOBmpCell*>(cell) && list)
      SetCellBounds(cell, b.Left + kIconLeft, list->IconBitmap.width());
  }
  if (TCustomDSListNameCell* name = NameCell()) SetCellBounds(name, b.Left + NameLeft(), std::max(b.Width() - NameLeft(), 0));
}

void TZynDSImageBaseObjectRow::UpdateHeight() {
  const int width = List ? List->GetRowWidth() - NameLeft() : 0;
  SetHeight(TZynImageBONameCell::WrappedHeight(Data ? Data->GetName() : QString(), width));
}

std::uint32_t TZynDSImageBaseObjectRow::GetRowColor() {
  if (GetSelected()) return 0x959595;
  return List ? List->Color : 0xFFFFFF;
}

// ---- icon list

TZynDSImageBaseObjectList::TZynDSImageBaseObjectList(QWidget* Owner) : TZynDSBaseObjectList(Owner) {
  DrawBorderFlag = false;
}

void TZynDSImageBaseObjectList::AfterConstruction() {
  LoadIconBitmap();
  InitIconBitmap();
  TZynDSBaseObjectList::AfterConstruction();
}

void TZynDSImageBaseObjectList::InitIconBitmap() {
  if (IconBitmap.isNull()) return;
  QImage clear = IconBitmap.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < clear.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(clear.scanLine(y));
    for (int x = 0; x < clear.width(); ++x)
      if ((line[x] & 0xFFFFFF) == 0) line[x] = 0;
  }
  IconBitmap = clear;
}

std::unique_ptr<TCommonDSRow> TZynDSImageBaseObjectList::CreateRow(std::unique_ptr<TCustomRowData> Data) {
  return MakeElement<TZynDSImageBaseObjectRow>(this, std::move(Data));
}

void TZynDSImageBaseObjectList::Resize() {
  // Word-wrapped names: the heights follow the width.
  TZynDSBaseObjectList::Resize();
  LayoutRows(0, GetRowCount() - 1, true);
}

// ---- course data and list

TRDCPDETheme::TRDCPDETheme(ITheme_ptr Value) : TRDCBaseObject(0, QString()), Theme(ITheme::_duplicate(Value)) {
  SetObject(Value);
  if (!CORBA::is_nil(Theme)) Name = FromServerText(CORBA::String_var(Theme->GetName()).in());
}

void TRDCPDETheme::GetName(QString& Result) { Result = Name; }

TZynPDEThemeList::TZynPDEThemeList(QWidget* Owner) : TZynDSImageBaseObjectList(Owner) {
  // The courses are chosen here, never renamed.
  OnCanEdit = [](TEditableTextDSCell*, bool& Allow) { Allow = false; };
}

void TZynPDEThemeList::LoadIconBitmap() { IconBitmap = LoadResourcePicture(QStringLiteral("PDEThemeIcon")); }

void TZynPDEThemeList::LoadData() {
  ClearData();
  Courses = nullptr;
  if (CORBA::is_nil(ServerRoot)) return;
  const IBriefCaseList_var container = ServerRoot->GetPDEThemes();
  if (CORBA::is_nil(container)) return;
  Courses = container->GetThemes();
  for (CORBA::ULong i = 0; i < Courses->length(); ++i)
    if (!CORBA::is_nil(Courses[i])) AppendRowData(std::make_unique<TRDCPDETheme>(Courses[i].in()));
}

void TZynPDEThemeList::Refresh() {
  // No "Все" row here.
  ShowAllItemsRow = false;
  TZynDSImageBaseObjectList::Refresh();
}

bool TZynPDEThemeList::GetCurrentCourse(ITheme_var& Course, QString& Name) {
  Course = ITheme::_nil();
  Name.clear();
  auto* row = dynamic_cast<TZynDSBaseObjectRow*>(CurrentRow);
  auto* data = row ? dynamic_cast<TRDCPDETheme*>(row->Data) : nullptr;
  if (!data) return false;
  Course = ITheme::_duplicate(data->Theme.in());
  Name = data->Name;
  return true;
}

// ---- content grid

int TPDEExplorerSorter::Compare(int I, int J) {
  const QString& a = Items[size_t(I)]->Caption;
  const QString& b = Items[size_t(J)]->Caption;
  return PDECaptionLess(a, b) ? -1 : (PDECaptionLess(b, a) ? 1 : 0);
}

void TPDEExplorerSorter::Swap(int I, int J) { std::swap(Items[size_t(I)], Items[size_t(J)]); }

void TZynDSPDEExplorerGrid::SetObjects(const TBaseObjectSeq& Objects) {
  ResetRows();
  std::vector<std::unique_ptr<TZynDSExplorerData>> items;
  for (CORBA::ULong i = 0; i < Objects.length(); ++i) {
    IBaseObject_ptr object = Objects[i].in();
    if (CORBA::is_nil(object)) continue;
    std::unique_ptr<TZynDSExplorerData> data;
    switch (object->GetObjectType()) {
      case 72: data = CreateInfoObjectData(object, nullptr); break;
      case 73: data = CreateLessonData(object, 73, nullptr); break;
      default: break;
    }
    if (!data) continue;
    data->SetPlaceholder(PlaceholderPreview);
    items.push_back(std::move(data));
  }
  TPDEExplorerSorter(items).Sort();
  Rows->BeginUpdate();
  {
    struct TEnd {
      TDSRowList* rows;
      ~TEnd() { rows->EndUpdate(); }
    } end{Rows.get()};
    for (auto& item : items) AddItem(std::move(item));
  }
  Resize();
  StartPreviewLoading();
}
