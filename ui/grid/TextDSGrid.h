#pragma once

#include "grid/CommonDSGrid.h"

#include <memory>

class TOV_RTTextPainter;

// The text grid: one text painter on the off-screen bitmap, shared by its rows and cells.
// Made with MakeGrid, whose second phase creates the painter through CreateTextPainter.
class TTextDSGrid : public TCommonDSGrid {
  Q_OBJECT
 public:
  explicit TTextDSGrid(QWidget* Owner = nullptr);
  ~TTextDSGrid() override;

  virtual std::unique_ptr<TOV_RTTextPainter> CreateTextPainter();
  virtual void ClearSelection();

  std::unique_ptr<TOV_RTTextPainter> TextPainter;

 protected:
  void AfterConstruction() override;
};
