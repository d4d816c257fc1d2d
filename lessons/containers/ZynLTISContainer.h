#pragma once

#include "ZynInfoObjectTLIIOContainer.h"

#include <QColor>

#include <cstdint>
#include <utility>
#include <vector>

class TZynVRLCommonLessonTest;

// A marked range of the task text: character positions (begin, end), end exclusive, counted like
// the rich edit's link positions.
using TZynTextSelection = std::pair<std::int32_t, std::int32_t>;
using TZynTextSelections = std::vector<TZynTextSelection>;

// The task part of the text-selection test: the text with the ranges marked as answers. The
// author marks them in the constructor, the student in the player; with the answers shown the
// text cannot be changed.
class TZynLTISContainer : public TZynInfoObjectTLIIOContainer {
  Q_OBJECT
 public:
  explicit TZynLTISContainer(QWidget* Parent = nullptr);
  ~TZynLTISContainer() override;

  // The test model, set by the loader; not owned. AddSelection marks its answers changed.
  TZynVRLCommonLessonTest* TestModel = nullptr;
  // The marked ranges, as the rich edit reports them (merged, in text order) and takes them back.
  TZynTextSelections Selections;
  // The mark colour of ShowSelections (text white on it).
  QColor HighlightColor = QColor(0, 0, 0);

  // Marks every range of Selections on the rich edit, replacing what was marked.
  virtual void ShowSelections();
  // Marks the rich edit's selection and reads the marked ranges back into Selections.
  void AddSelection();
  // Clears the marks and Selections; when there were any, marks the model's answers changed.
  void ClearSelection();
  // The constructor on the author's own content (not supplied content), or the student answering.
  bool CanEditSelections() const;

  void LoadContent() override;
};
