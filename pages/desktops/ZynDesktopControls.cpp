#include "ZynDesktopControls.h"

#include "ZynModules.h"

#include <QEnterEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

namespace {

QFont TileFont(int PixelHeight, bool Bold) {
  QFont font(QStringLiteral("Microsoft Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(PixelHeight);
  font.setBold(Bold);
  return font;
}

QString TileText(const CORBA::String_var& Value) { return QString::fromUtf8(Value.in()); }

}  // namespace

TCustomMODesktopControl::TCustomMODesktopControl(QWidget* Owner) : QWidget(Owner) {
  setMouseTracking(true);
  setAttribute(Qt::WA_NoSystemBackground);
}

void TCustomMODesktopControl::SetIcon(const QImage& Icon) {
  if (Icon.isNull()) return;
  icon_ = Icon;
  hasIcon_ = true;
  const bool saved = autoLayout_;
  autoLayout_ = false;
  Layout();
  autoLayout_ = saved;
}

void TCustomMODesktopControl::SetCaption(const QString& Text) {
  caption_ = Text;
  UpdateTextRight();
  update();
}

void TCustomMODesktopControl::SetFontColor(const QColor& Color) {
  fontColor_ = Color;
  update();
}

void TCustomMODesktopControl::SetTileEnabled(bool Value) {
  if (Value == isEnabled()) return;
  setEnabled(Value);
}

void TCustomMODesktopControl::Layout() {
  const TDesktopTileLayout layout = DesktopTileLayout(
      size(), QFontMetrics(font()).height(), hasIcon_ ? icon_.size() : QSize(), QFontMetrics(font()).horizontalAdvance(caption_));
  iconMargin_ = layout.IconMargin;
  textRect_ = layout.TextRect;
  textTop_ = layout.TextTop;
  if (layout.Size != size()) resize(layout.Size);
  UpdateTextRight();
}

void TCustomMODesktopControl::UpdateTextRight() {
  if (!parentWidget()) return;
  textRect_.Right = DesktopTextRight(textRect_.Left, QFontMetrics(font()).horizontalAdvance(caption_), width());
}

void TCustomMODesktopControl::DoMouseEnter(const QPoint& Position) {
  mouseOutside_ = false;
  if (canBeHot_) SetHot(textRect_.Contains(Position.x(), Position.y()));
}

void TCustomMODesktopControl::DoMouseLeave() {
  mouseOutside_ = true;
  hot_ = false;
  UpdateHotLook();
}

void TCustomMODesktopControl::SetHot(bool Value) {
  if (Value == hot_ || !canBeHot_) return;
  hot_ = Value;
  UpdateHotLook();
}

void TCustomMODesktopControl::UpdateHotLook() {
  QFont f = font();
  f.setUnderline(hot_);
  setFont(f);
  if (hot_) setCursor(Qt::PointingHandCursor);
  else unsetCursor();
  update();
}

void TCustomMODesktopControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (drawFrame_) painter.drawRect(rect().adjusted(0, 0, -1, -1));
  if (hasIcon_) painter.drawImage(QPoint(iconMargin_, iconMargin_), icon_);
  painter.setFont(font());
  painter.setPen(fontColor_);
  const QRect text(QPoint(textRect_.Left, textRect_.Top), QPoint(textRect_.Right - 1, textRect_.Bottom - 1));
  painter.setClipRect(text);
  painter.drawText(QPoint(textRect_.Left, textRect_.Top + textTop_ + QFontMetrics(font()).ascent()), caption_);
}

void TCustomMODesktopControl::resizeEvent(QResizeEvent* Event) {
  if (!autoLayout_) {
    QWidget::resizeEvent(Event);
    return;
  }
  autoLayout_ = false;
  Layout();
  QWidget::resizeEvent(Event);
  autoLayout_ = true;
}

void TCustomMODesktopControl::changeEvent(QEvent* Event) {
  QWidget::changeEvent(Event);
  if (Event->type() == QEvent::FontChange) UpdateTextRight();
  if (Event->type() == QEvent::EnabledChange) DoEnabledChanged();
  if (Event->type() == QEvent::ParentChange) UpdateTextRight();
}

void TCustomMODesktopControl::enterEvent(QEnterEvent* Event) {
  DoMouseEnter(Event->position().toPoint());
  QWidget::enterEvent(Event);
}

void TCustomMODesktopControl::leaveEvent(QEvent* Event) {
  DoMouseLeave();
  QWidget::leaveEvent(Event);
}

void TCustomMODesktopControl::mouseMoveEvent(QMouseEvent* Event) {
  QWidget::mouseMoveEvent(Event);
  if (!mouseOutside_) DoMouseEnter(Event->position().toPoint());
}

void TCustomMODesktopControl::mouseReleaseEvent(QMouseEvent* Event) {
  QWidget::mouseReleaseEvent(Event);
  if (Event->button() == Qt::LeftButton && hot_ && isEnabled() && OnClick) OnClick(this);
}

TThemeMODesktopControl::TThemeMODesktopControl(QWidget* Owner) : TCustomMODesktopControl(Owner) {
  drawFrame_ = false;
  setFont(TileFont(21, false));
  fontColor_ = QColor(237, 124, 75);
  resize(width(), 45);
}

void TThemeMODesktopControl::SetCaption(const QString& Text) { TCustomMODesktopControl::SetCaption(Text.toUpper()); }

QString TThemeMODesktopControl::GetIconName() const {
  return CORBA::is_nil(theme_) ? QString() : ThemePictureName(theme_->GetIconIndex());
}

void TThemeMODesktopControl::SetTheme(IMultimediaTheme_ptr Theme) {
  if (CORBA::is_nil(Theme)) return;
  theme_ = IMultimediaTheme::_duplicate(Theme);
  SetCaption(TileText(theme_->GetName()));
  SetIcon(LoadResourcePicture(GetIconName()));
}

void TGreyingDesktopControl::DoEnabledChanged() {
  if (isEnabled()) {
    fontColor_ = savedFontColor_;
    SetCanBeHot(true);
  } else {
    savedFontColor_ = fontColor_;
    fontColor_ = QColor(128, 128, 128);
    SetHot(false);
    SetCanBeHot(false);
  }
  update();
}

TMODesktopControl::TMODesktopControl(QWidget* Owner) : TGreyingDesktopControl(Owner) {
  drawFrame_ = false;
  setFont(TileFont(17, true));
  fontColor_ = QColor(42, 99, 158);
  SetCanBeHot(true);
  resize(width(), 31);
  // Created disabled: SetObject enables a title whose program is there.
  setEnabled(false);
}

QString TMODesktopControl::GetIconName() const { return TitlePictureName(IconSet, iconIndex_); }

void TMODesktopControl::SetObject(IMultimediaObject_ptr Object, const QString& MediaRoot) {
  if (CORBA::is_nil(Object)) return;
  object_ = IMultimediaObject::_duplicate(Object);
  SetCaption(TileText(object_->GetName()));
  const TDesktopLaunch launch = TitleLaunch(MediaRoot, TileText(object_->GetFileName()), QString(), 1, [] { return 0; });
  SetTileEnabled(launch.Inside && QFileInfo(launch.Program).isFile());
  iconIndex_ = object_->GetIconIndex();
  SetIcon(LoadResourcePicture(GetIconName()));
}

TITDesktopControl::TITDesktopControl(QWidget* Owner) : TGreyingDesktopControl(Owner) {
  drawFrame_ = false;
  setFont(TileFont(17, true));
  fontColor_ = QColor(42, 99, 158);
  SetCanBeHot(true);
  setEnabled(false);
}

void TITDesktopControl::SetExePath(const QString& Path) {
  if (Path == exePath_) return;
  exePath_ = Path;
  UpdateEnabled();
}

void TITDesktopControl::SetDataFile(const QString& Path) {
  if (Path == dataFile_) return;
  dataFile_ = Path;
  UpdateEnabled();
}

void TITDesktopControl::UpdateEnabled() {
  SetTileEnabled(QFileInfo(exePath_).isFile() && QFileInfo(dataFile_).isFile());
}

void TITDesktopControl::SetIconName(const QString& Name) {
  if (Name == iconName_) return;
  iconName_ = Name;
  QImage picture = Name.isEmpty() ? QImage() : LoadResourcePicture(Name);
  if (picture.isNull()) picture = LoadResourcePicture(QString::fromLatin1(CommonTrainingPicture));
  SetIcon(picture);
}
