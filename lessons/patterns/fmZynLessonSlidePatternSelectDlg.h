#pragma once

// The dialog "Выбор шаблона слайда": the current user's saved slide patterns as thumbnails, or a
// note when there are none.

#include "ZynSlidePatternDialogs.h"
#include "fmZynCommonDLGWindowWithImage.h"

#include <Varnel.hh>

#include <memory>

class TZynSPPGride;
class TCommonPreviewCell;
class TCommonPreviewGride;

class TfmZynLessonSlidePatternSelectDlg : public TfmZynCommonDLGWindowWithImage {
  Q_OBJECT
 public:
  static constexpr std::uint32_t MainColor = 15327189;

  explicit TfmZynLessonSlidePatternSelectDlg(QWidget* Owner = nullptr);
  ~TfmZynLessonSlidePatternSelectDlg() override;

  void LoadSideOverlay(QImage& Bitmap) override;

  // The pattern grid in the container: hidden until the dialog shows, white, four per row.
  void SetupGrid();
  // No patterns: the grid stays hidden under the note; otherwise the grid shows them.
  void SetPatterns(const TLessonItemSeq& Patterns);
  // The selected pattern; nil when none is selected.
  ILessonItem_ptr GetSelected() const;
  // OK exactly when a pattern is selected.
  void UpdateOKButton();
  void PatternDblClick(TCommonPreviewGride* Sender, TCommonPreviewCell* Cell);

  TZynSPPGride* Grid = nullptr;
  TZynPatternDblClickEvent OnPatternDblClick;

  // The note shown without patterns.
  static QString NoPatternsText();

 protected:
  void FormCreate() override;
  void pnlWindowMainResize() override;
  void pnlContainerResize() override;
  void showEvent(QShowEvent* Event) override;

 private:
  std::unique_ptr<TZynSPPGride> grid_;
  bool noteShown_ = false;
};
