#include "ZynInfoObjectTLIIOContainer.h"

TZynInfoObjectTLIIOContainer::TZynInfoObjectTLIIOContainer(QWidget* Parent) : TZynCommonTLIIOContainer(Parent) {
  SetColor(Qt::white);
  SetBorderColor(BgrColor(0xB19BB4));
  SetShadowColor(BgrColor(0xE3CEB8));
  SetCornerColor(BgrColor(0xCEC3D3));
  // The picture is the task's: loaded again now that this class is complete.
  CreateBitmap();
  BorderChanged();
}

TZynInfoObjectTLIIOContainer::~TZynInfoObjectTLIIOContainer() = default;

QString TZynInfoObjectTLIIOContainer::SidePictureName() const { return QStringLiteral("TestTask"); }
