#include "grid/TextDSGrid.h"

#include "grid/CommonSelectedCellList.h"
#include "grid/OV_RTTextPainter.h"

TTextDSGrid::TTextDSGrid(QWidget* Owner) : TCommonDSGrid(Owner) {}

TTextDSGrid::~TTextDSGrid() = default;

void TTextDSGrid::AfterConstruction() {
  TCommonDSGrid::AfterConstruction();
  TextPainter = CreateTextPainter();
}

std::unique_ptr<TOV_RTTextPainter> TTextDSGrid::CreateTextPainter() {
  return std::make_unique<TOV_RTTextPainter>(BitmapCanvas());
}

void TTextDSGrid::ClearSelection() { SelectedCells->Clear(); }
