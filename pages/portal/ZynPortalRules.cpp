#include "ZynPortalRules.h"

#include "TalBrowser.h"

QRect ZynAlignWebBrowser(const TZynBrowserLayout& L) {
  const int s = C_SPACE_BEETWEEN_BORDERS;
  const int n = L.NavigationVisible ? L.NavigationHeight : 0;
  const int width = L.Browser.width() - 2 * s - (L.VScrollVisible ? L.VScrollWidth : 0);
  int height = (L.StatusVisible ? L.StatusTop : L.Browser.height() - n) - 2 * s;
  if (L.PickerMode) height -= ZynBottomPanelHeight - s + (L.HScrollVisible ? L.HScrollHeight : 0);
  return QRect(s, n + s / 2, width, height);
}

QRect VintorAlignWebBrowser(const TZynBrowserLayout& L) {
  const int s = C_SPACE_BEETWEEN_BORDERS;
  const int n = L.NavigationVisible ? L.NavigationHeight : 0;
  const int left = s;
  const int top = C_DEF_SPACE_BEETWEEN_BUTTONS + n;
  const int right = L.Browser.width() - s - L.VScrollWidth;
  int bottom = (L.StatusVisible ? L.StatusTop : L.Browser.height()) - s;
  if (L.PickerMode) bottom -= ZynBottomPanelHeight - s + (L.HScrollVisible ? L.HScrollHeight : 0);
  return QRect(left, top, right - left, bottom - top);
}

TZynScrollBarPlaces ZynScrollBarPlaces(const QRect& Web, int VScrollWidth, int HScrollHeight) {
  const int l = Web.x(), t = Web.y(), w = Web.width(), h = Web.height();
  return {QRect(l + w + 1, t - 1, VScrollWidth, h + 2), QRect(l - 1, t + h + 1, w + 2, HScrollHeight)};
}

TZynBorderShapes ZynBorderShapes(const QRect& Web) {
  const int l = Web.x(), t = Web.y(), w = Web.width(), h = Web.height();
  return {QRect(l - 1, t, 1, h + 1), QRect(l - 1, t - 1, w + 1, 1), QRect(l + w, t - 1, 1, h + 1),
          QRect(l, t + h, w + 1, 1)};
}

QRect ZynCancelButtonPlace(int PanelWidth) {
  const int x = PanelWidth - ZynPickerButtonWidth - C_SPACE_BEETWEEN_BORDERS;
  return QRect(x, 1, ZynPickerButtonWidth, ZynPickerButtonHeight);
}

QRect ZynInsertButtonPlace(int PanelWidth) {
  return ZynCancelButtonPlace(PanelWidth).translated(-(ZynPickerButtonWidth + ZynPickerButtonSpace), 0);
}

QString PortalSectionCaption(int Section) {
  switch (Section) {
    case 1: return QStringLiteral("Книги");
    case 2: return QStringLiteral("Игры");
    case 3: return QStringLiteral("Музыка");
    case 4: return QStringLiteral("Тренинги");
    default: return QString();
  }
}

QString PortalSectionAddress(const QString& Base, int Section) {
  static const char* const paths[PortalSectionCount] = {nullptr, "literature/", "ludora/", "mp3/", "training/"};
  if (Base.isEmpty() || Section < 1 || Section >= PortalSectionCount) return QString();
  return Base + QLatin1String(paths[Section]);
}

int PortalSectionOfAddress(const QString& Base, const QString& Address) {
  for (int section = 1; section < PortalSectionCount; ++section) {
    const QString start = PortalSectionAddress(Base, section);
    if (!start.isEmpty() && Address.contains(start)) return section;
  }
  return 0;
}
