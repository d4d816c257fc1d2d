#pragma once

// Where a hyperlink of a slide text goes: the source dialog of the hyperlink command.

#include "fmZynCommonDLGWindowWithImageMini.h"

#include <cstdint>

class QButtonGroup;
class QRadioButton;

// The three sources every user may link to, as one exclusive group; the library is checked at
// start.
class TfmHyperlinkType : public TfmZynCommonDLGWindowWithImageMini {
  Q_OBJECT
 public:
  explicit TfmHyperlinkType(QWidget* Owner = nullptr);

  // The source kind of the checked box (1 library, 2 encyclopaedia article, 3 slide).
  virtual std::int32_t GetSourceKind() const;

  QRadioButton* cbbxLibrary;
  QRadioButton* chbxEncyclopedia;
  QRadioButton* chbxLessonSlide;

 protected:
  // A box of the group at the next place below the ones made so far.
  QRadioButton* AddSourceBox(const QString& Caption, const char* Name);

  QButtonGroup* Sources;
};

// The teacher's sources: the slide of a lesson, the portal's resources, a web address, a file
// and the catalogue of educational resources below the common three.
class TfmTeacherHyperlinkType : public TfmHyperlinkType {
  Q_OBJECT
 public:
  explicit TfmTeacherHyperlinkType(QWidget* Owner = nullptr);

  // The common kinds, and 4 portal, 5 web resource, 6 file, 7 catalogue.
  std::int32_t GetSourceKind() const override;
  void LoadSideOverlay(QImage& Bitmap) override;

  QRadioButton* chbxPortal;
  QRadioButton* chbxWebLink;
  QRadioButton* chbxFileLink;
  QRadioButton* chbxERCatalog;
};
