#include "ZynFrameRichEditToolBars.h"

#include "ZynBgrColor.h"

#include "RichEditTal.h"
#include "ZynModules.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QPixmap>
#include <QToolButton>

TZynFrameRichEditToolBars::TZynFrameRichEditToolBars(QWidget* parent) : TFrameRichEditToolBars(parent) {
  setObjectName(QStringLiteral("ZynFrameRichEditToolBars"));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, BgrColor(0xF4EEE9));
  setPalette(pal);
  setAutoFillBackground(true);
  SetMinFontSize(2);
  for (int i = 0; i < tbCount; ++i) {
    const QImage picture = LoadResourcePicture(ButtonPictureName(TButton(i)));
    if (picture.isNull()) continue;
    Button(TButton(i))->setIcon(QPixmap::fromImage(picture));
    Button(TButton(i))->setIconSize(picture.size());
    Button(TButton(i))->setToolButtonStyle(Qt::ToolButtonIconOnly);
  }
  FontBox()->setFixedWidth(125);
  SetLayoutLeft(57);
  UpdateEnabled();
}

TZynFrameRichEditToolBars::~TZynFrameRichEditToolBars() = default;

void TZynFrameRichEditToolBars::SetEditor(TRichEditTal* editor) {
  if (parentWidget() && editor != Editor()) TFrameRichEditToolBars::SetEditor(editor);
  UpdateEnabled();
}

void TZynFrameRichEditToolBars::UpdateEnabled() { setEnabled(Editor() && !Editor()->isReadOnly()); }

void TZynFrameRichEditToolBars::SetBounds(const QRect& bounds) { setGeometry(bounds); }

// From 57, each control after its gap, centred on the middle line.
void TZynFrameRichEditToolBars::LayoutToolBarButtons() {
  const int middle = height() / 2;
  int x = LayoutLeft();
  const auto place = [&](QWidget* control, int gap) {
    x += gap;
    const QSize size = control->size().isEmpty() ? control->sizeHint() : control->size();
    control->setGeometry(x, middle - size.height() / 2, size.width(), size.height());
    x += size.width();
  };
  FontBox()->setFixedWidth(125);
  place(FontBox(), 0);
  place(SizeBox(), 9);
  place(Button(tbBold), 17);
  for (int i = tbItalic; i < tbCount; ++i) place(Button(TButton(i)), 5);
  place(ColorButton(), 17);
}
