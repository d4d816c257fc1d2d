#pragma once

#include <Varnel.hh>

#include <QPointer>
#include <QString>

class QGroupBox;
class QLabel;
class QWidget;
class TZynImage;

// One illustration of an article on the viewer's strip: a box with the kind caption and the
// preview (a placeholder until LoadPreview), and the title under it. Owns its controls.
class TIllustration {
 public:
  static constexpr int BoxWidth = 134;   // the preview's 132 plus 2
  static constexpr int BoxHeight = 105;  // the preview's 84 plus 21
  static constexpr int LabelHeight = 50;

  TIllustration(QWidget* Panel, const TEncyclopediaItem& Item);
  ~TIllustration();
  TIllustration(const TIllustration&) = delete;
  TIllustration& operator=(const TIllustration&) = delete;

  // Shows another item in the same controls, as a new illustration would (the placeholder
  // preview, not loaded; shown or hidden as before): the article window keeps its boxes from
  // article to article.
  void Fill(const TEncyclopediaItem& Item);

  // The box caption from the kind; the label shows the title unless it is the generic one.
  void UpdateCaption();
  void LoadPreview();
  // The image's click: the object full screen, the box disabled meanwhile.
  void ShowFull();
  void Place(int Left, int Top);
  void SetShown(bool Visible);
  int Height() const { return BoxHeight + LabelHeight; }

  IInfoObject_var InfoObject;
  int Tag = 0;
  QString Title;
  QString MediaFile;
  int Kind = 0;
  int SubKind = 0;
  bool PreviewMode = false;
  bool Loaded = false;
  QPointer<QGroupBox> Box;
  QPointer<QLabel> CaptionLabel;
  TZynImage* Image;
  bool Shown = false;
};

// Whether an illustration title is the generic "Иллюстрация к статье [...]" (any letter case).
bool IsGenericIllustrationTitle(const QString& Title);
