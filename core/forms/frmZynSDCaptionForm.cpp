#include "frmZynSDCaptionForm.h"

#include "dtmdlZynSkinData.h"

#include <QColor>
#include <QWidget>

TZynSkinForm::TZynSkinForm(QWidget* Form, const TZynSkinData* Skin) : QObject(Form) {
  if (!Form || !Skin) return;
  const QColor colour(Skin->Settings.value(QStringLiteral("FormColor")));
  if (!colour.isValid()) return;
  QPalette palette = Form->palette();
  palette.setColor(QPalette::Window, colour);
  Form->setPalette(palette);
}

TfrmZynSDCaptionForm::TfrmZynSDCaptionForm(QWidget* Owner)
    : TfrmZynCommonHForm(Owner), SkinForm(new TZynSkinForm(this, GetSkinData())) {}

void TfrmZynSDCaptionForm::resizeEvent(QResizeEvent* Event) {
  // Sizes set while the form is being built are its resource's; the skin lays out afterwards.
  if (Constructing) return;
  TfrmZynCommonHForm::resizeEvent(Event);
}
