#include "ZynQuestionTLIIOContainer.h"

TZynQuestionTLIIOContainer::TZynQuestionTLIIOContainer(QWidget* Parent) : TZynCommonTLIIOContainer(Parent) {
  SetColor(Qt::white);
  SetBorderColor(BgrColor(0x6160F6));
  SetShadowColor(BgrColor(0xE3CEB8));
  SetCornerColor(BgrColor(0xE3CEB8));
  // The picture is the question's: loaded again now that this class is complete.
  CreateBitmap();
  BorderChanged();
}

TZynQuestionTLIIOContainer::~TZynQuestionTLIIOContainer() = default;

QString TZynQuestionTLIIOContainer::SidePictureName() const { return QStringLiteral("TestQuestion"); }
