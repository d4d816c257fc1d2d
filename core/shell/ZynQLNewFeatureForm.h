#pragma once

#include "frmTalForm.h"

#include <QString>

#include <cstdint>

class QLabel;
class TZynClickLabel;
class TZynImage;
class TZynPictureButton;
class TZynShape;

// The balloon that tells about a new feature next to its link: the text, a "Подробнее" link
// to the help topic and a close button. It hides when it loses activation.
class TZynQLNewFeatureForm : public TfrmTalForm {
  Q_OBJECT
 public:
  TZynQLNewFeatureForm();

  // Shows Text at the top-right corner At (screen), without taking the activation.
  void ShowAt(const QPoint& At, const QString& Text, std::int32_t HelpContext);

  TZynShape* shpFrame;
  TZynImage* imgBackground;
  QLabel* lblText;
  TZynClickLabel* lblMore;
  TZynPictureButton* btnClose;
  std::int32_t HelpContext = 0;

 protected:
  void changeEvent(QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
};

// A new-feature note of the quick-launch tables: its text and its help topic.
class TZynQLNewFeature {
 public:
  TZynQLNewFeature(const QString& Description, std::int32_t HelpContext);

  // Shows the one balloon at Sender's top-right corner; (0, 0) when Sender is no control.
  void ShowBalloon(QWidget* Sender) const;

  QString Description;
  std::int32_t HelpContext;
};

// A feature kept to the end of the run (the tables make them); the pointer stays valid.
TZynQLNewFeature* AddNewFeature(const QString& Description, std::int32_t HelpContext);
// The balloon; nil before the first ShowBalloon.
TZynQLNewFeatureForm* NewFeatureBalloon();
// Frees the features and the balloon (the end of the run does it too).
void FreeNewFeatures();
