#pragma once

#include "FrameRichEditToolBars.h"

// The item editor's rich-text toolbar: the frame library's toolbar in the editor's colours, pictures
// from the image resource library, sizes from 2, laid out from 57 with the constructor's gaps.
// Enabled exactly while a rich edit that is not read-only is attached.
class TZynFrameRichEditToolBars : public TFrameRichEditToolBars {
  Q_OBJECT
 public:
  explicit TZynFrameRichEditToolBars(QWidget* parent = nullptr);
  ~TZynFrameRichEditToolBars() override;

  // Attaches the edit only when the toolbar has a parent; then enables the toolbar as above.
  void SetEditor(TRichEditTal* editor) override;
  // Keeps the given bounds.
  void SetBounds(const QRect& bounds) override;
  void LayoutToolBarButtons() override;
  // Enabled exactly while an edit is attached and it is not read-only (an owner that changes the
  // edit's read-only flag calls it).
  void UpdateEnabled();
};
