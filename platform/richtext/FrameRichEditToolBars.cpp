#include "FrameRichEditToolBars.h"

#include "RichEditTal.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QTextCharFormat>
#include <QTextList>
#include <QToolButton>

namespace {

struct TButtonInfo {
  const char* picture;
  const char* text;  // shown while the button has no picture
  const char* hint;
  bool checkable;
};

const TButtonInfo kButtons[TFrameRichEditToolBars::tbCount] = {
    {"RETB_Bold", "B", "Полужирный", true},
    {"RETB_Italic", "I", "Курсив", true},
    {"RETB_Underline", "U", "Подчёркнутый", true},
    {"RETB_Copy", "Коп", "Копировать", false},
    {"RETB_Cut", "Выр", "Вырезать", false},
    {"RETB_Paste", "Вст", "Вставить", false},
    {"RETB_LeftAlign", "<", "По левому краю", true},
    {"RETB_CenterAlign", "=", "По центру", true},
    {"RETB_RightAlign", ">", "По правому краю", true},
    {"RETB_Undo", "<-", "Отменить", false},
    {"RETB_Redo", "->", "Повторить", false},
    {"RETB_Bullets", "*", "Маркеры", true},
};

const int kMaxFontSize = 72;

}  // namespace

TFrameRichEditToolBars::TFrameRichEditToolBars(QWidget* parent) : QWidget(parent) {
  fontBox_ = new QFontComboBox(this);
  fontBox_->setFocusPolicy(Qt::ClickFocus);
  connect(fontBox_, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
    if (updating_) return;
    QTextCharFormat format;
    format.setFontFamilies({font.family()});
    MergeFormat(format);
  });
  sizeBox_ = new QComboBox(this);
  sizeBox_->setEditable(true);
  sizeBox_->setFocusPolicy(Qt::ClickFocus);
  sizeBox_->setMinimumContentsLength(3);
  connect(sizeBox_, &QComboBox::textActivated, this, [this](const QString& text) {
    if (updating_) return;
    bool ok = false;
    const double size = text.toDouble(&ok);
    if (!ok || size < minFontSize_ || size > kMaxFontSize) return;
    QTextCharFormat format;
    format.setFontPointSize(size);
    MergeFormat(format);
  });
  for (int i = 0; i < tbCount; ++i) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(kButtons[i].picture));
    button->setText(QString::fromUtf8(kButtons[i].text));
    button->setToolTip(QString::fromUtf8(kButtons[i].hint));
    button->setCheckable(kButtons[i].checkable);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(24, 24);
    const TButton which = TButton(i);
    connect(button, &QToolButton::clicked, this, [this, which] { ButtonClicked(which); });
    buttons_[i] = button;
  }
  colorButton_ = new QToolButton(this);
  colorButton_->setObjectName(QStringLiteral("RETB_Color"));
  colorButton_->setToolTip(QStringLiteral("Цвет текста"));
  colorButton_->setAutoRaise(true);
  colorButton_->setFocusPolicy(Qt::NoFocus);
  colorButton_->setFixedSize(24, 24);
  connect(colorButton_, &QToolButton::clicked, this, &TFrameRichEditToolBars::ColorClicked);
  FillSizes();
  LayoutToolBarButtons();
  UpdateControls();
}

TFrameRichEditToolBars::~TFrameRichEditToolBars() = default;

TRichEditTal* TFrameRichEditToolBars::Editor() const { return editor_; }

QString TFrameRichEditToolBars::ButtonPictureName(TButton which) {
  return which >= 0 && which < tbCount ? QString::fromLatin1(kButtons[which].picture) : QString();
}

void TFrameRichEditToolBars::SetEditor(TRichEditTal* editor) {
  if (editor == editor_) return;
  for (const QMetaObject::Connection& c : editorConnections_) disconnect(c);
  editorConnections_.clear();
  editor_ = editor;
  if (editor) {
    editorConnections_ << connect(editor, &QTextEdit::currentCharFormatChanged, this,
                                  &TFrameRichEditToolBars::UpdateControls)
                       << connect(editor, &QTextEdit::cursorPositionChanged, this,
                                  &TFrameRichEditToolBars::UpdateControls)
                       << connect(editor, &QTextEdit::undoAvailable, this, &TFrameRichEditToolBars::UpdateControls)
                       << connect(editor, &QTextEdit::redoAvailable, this, &TFrameRichEditToolBars::UpdateControls);
  }
  UpdateControls();
}

void TFrameRichEditToolBars::SetMinFontSize(int size) {
  if (size == minFontSize_ || size < 1 || size > kMaxFontSize) return;
  minFontSize_ = size;
  FillSizes();
}

void TFrameRichEditToolBars::FillSizes() {
  const bool was = updating_;
  updating_ = true;
  sizeBox_->clear();
  for (int size : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) {
    if (size >= minFontSize_) sizeBox_->addItem(QString::number(size));
  }
  updating_ = was;
}

void TFrameRichEditToolBars::SetLayoutLeft(int left) {
  if (left == layoutLeft_) return;
  layoutLeft_ = left;
  LayoutToolBarButtons();
}

QList<QWidget*> TFrameRichEditToolBars::LayoutControls() const {
  QList<QWidget*> controls{fontBox_, sizeBox_};
  for (QToolButton* button : buttons_) controls << button;
  controls << colorButton_;
  return controls;
}

int TFrameRichEditToolBars::PreferredHeight() const {
  int height = 0;
  for (const QWidget* control : LayoutControls()) height = std::max(height, control->sizeHint().height());
  return height + 4;
}

QSize TFrameRichEditToolBars::sizeHint() const {
  int right = 0;
  for (const QWidget* control : LayoutControls()) right = std::max(right, control->geometry().right() + 1);
  return QSize(right + 4, PreferredHeight());
}

void TFrameRichEditToolBars::SetBounds(const QRect& bounds) {
  setGeometry(QRect(bounds.topLeft(), QSize(bounds.width(), PreferredHeight())));
}

void TFrameRichEditToolBars::LayoutToolBarButtons() {
  int x = layoutLeft_;
  for (QWidget* control : LayoutControls()) {
    const QSize size = control->size().isEmpty() ? control->sizeHint() : control->size();
    control->setGeometry(x, (height() - size.height()) / 2, size.width(), size.height());
    x += size.width() + 2;
  }
}

void TFrameRichEditToolBars::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayoutToolBarButtons();
}

void TFrameRichEditToolBars::MergeFormat(const QTextCharFormat& format) {
  if (!editor_ || editor_->isReadOnly()) return;
  editor_->mergeCurrentCharFormat(format);
  editor_->setFocus(Qt::OtherFocusReason);
}

void TFrameRichEditToolBars::ButtonClicked(TButton which) {
  if (!editor_) return;
  TRichEditTal* edit = editor_;
  const bool on = buttons_[which]->isChecked();
  QTextCharFormat format;
  switch (which) {
    case tbBold:
      format.setFontWeight(on ? QFont::Bold : QFont::Normal);
      MergeFormat(format);
      break;
    case tbItalic:
      format.setFontItalic(on);
      MergeFormat(format);
      break;
    case tbUnderline:
      format.setFontUnderline(on);
      MergeFormat(format);
      break;
    case tbCopy: edit->copy(); break;
    case tbCut: edit->cut(); break;
    case tbPaste: edit->paste(); break;
    case tbLeftAlign: edit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); break;
    case tbCenterAlign: edit->setAlignment(Qt::AlignHCenter); break;
    case tbRightAlign: edit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute); break;
    case tbUndo: edit->undo(); break;
    case tbRedo: edit->redo(); break;
    case tbBullets: {
      if (edit->isReadOnly()) break;
      QTextCursor cursor = edit->textCursor();
      cursor.beginEditBlock();
      if (QTextList* list = cursor.currentList()) {
        // Take the selected paragraphs out of the list, back to the list's indent.
        const int indent = list->format().indent() - 1;
        QTextBlock block = edit->document()->findBlock(cursor.selectionStart());
        const QTextBlock last = edit->document()->findBlock(cursor.selectionEnd());
        while (block.isValid()) {
          if (QTextList* in = block.textList()) in->remove(block);
          QTextCursor at(block);
          QTextBlockFormat blockFormat = at.blockFormat();
          blockFormat.setIndent(std::max(indent, 0));
          at.setBlockFormat(blockFormat);
          if (block == last) break;
          block = block.next();
        }
      } else {
        cursor.createList(QTextListFormat::ListDisc);
      }
      cursor.endEditBlock();
      break;
    }
    default: break;
  }
  if (editor_) editor_->setFocus(Qt::OtherFocusReason);
  UpdateControls();
}

void TFrameRichEditToolBars::ColorClicked() {
  if (!editor_ || editor_->isReadOnly()) return;
  QColor color = editor_->textColor();
  if (!ChooseColor(color) || !color.isValid()) return;
  QTextCharFormat format;
  format.setForeground(color);
  MergeFormat(format);
}

bool TFrameRichEditToolBars::ChooseColor(QColor& color) {
  const QColor chosen = QColorDialog::getColor(color, this);
  if (!chosen.isValid()) return false;
  color = chosen;
  return true;
}

void TFrameRichEditToolBars::UpdateControls() {
  const bool was = updating_;
  updating_ = true;
  TRichEditTal* edit = editor_;
  const QTextCharFormat format = edit ? edit->currentCharFormat() : QTextCharFormat();
  buttons_[tbBold]->setChecked(edit && format.fontWeight() >= QFont::Bold);
  buttons_[tbItalic]->setChecked(edit && format.fontItalic());
  buttons_[tbUnderline]->setChecked(edit && format.fontUnderline());
  const Qt::Alignment align = edit ? edit->alignment() : Qt::Alignment();
  buttons_[tbLeftAlign]->setChecked(edit && !(align & (Qt::AlignHCenter | Qt::AlignRight)));
  buttons_[tbCenterAlign]->setChecked(edit && (align & Qt::AlignHCenter));
  buttons_[tbRightAlign]->setChecked(edit && (align & Qt::AlignRight));
  buttons_[tbBullets]->setChecked(edit && edit->textCursor().currentList());
  buttons_[tbUndo]->setEnabled(edit && edit->document()->isUndoAvailable());
  buttons_[tbRedo]->setEnabled(edit && edit->document()->isRedoAvailable());
  if (edit) {
    fontBox_->setCurrentFont(format.font());
    const double size = format.fontPointSize() > 0 ? format.fontPointSize() : edit->font().pointSizeF();
    sizeBox_->setEditText(QString::number(size));
  }
  updating_ = was;
}
