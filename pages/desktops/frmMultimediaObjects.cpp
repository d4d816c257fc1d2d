#include "frmMultimediaObjects.h"

#include "TalLauncher.h"
#include "ZynActiveUserUtils.h"
#include "ZynGlobalVariables.h"
#include "ZynMessageDialog.h"
#include "ZynModules.h"
#include "ZynVNApplication.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace {

constexpr int kTitleIndent = 50;
constexpr int kTileSpace = 3;
constexpr int kMultimediaObjectType = 67;

QString Text(const CORBA::String_var& Value) { return QString::fromUtf8(Value.in()); }

// The page panel's frame and corner pictures; they follow the panel's size.
class TDesktopFrame : public QWidget {
 public:
  explicit TDesktopFrame(QWidget* Panel) : QWidget(Panel) {
    setObjectName(QStringLiteral("shBorder"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    static const char* const names[4][2] = {{"imgBorderLeftTop", "ImgBorderLeftTop"},
                                            {"imgBorderLeftBottom", "imgBorderLeftBottom"},
                                            {"imgBorderRightTop", "imgBorderRightTop"},
                                            {"imgBorderRightBottom", "imgBorderRightBottom"}};
    for (int i = 0; i < 4; ++i) {
      corners_[i] = new QLabel(Panel);
      corners_[i]->setObjectName(QLatin1String(names[i][0]));
      corners_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
      const QImage picture = LoadResourcePicture(QLatin1String(names[i][1]));
      if (!picture.isNull()) {
        corners_[i]->setPixmap(QPixmap::fromImage(picture));
        corners_[i]->resize(picture.size());
      }
    }
    Panel->installEventFilter(this);
    Place();
  }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == parent() && Event->type() == QEvent::Resize) Place();
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QColor(149, 149, 149));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  void Place() {
    const QSize size = parentWidget()->size();
    setGeometry(QRect(QPoint(0, 0), size));
    lower();
    corners_[0]->move(0, 0);
    corners_[1]->move(0, size.height() - corners_[1]->height());
    corners_[2]->move(size.width() - corners_[2]->width(), 0);
    corners_[3]->move(size.width() - corners_[3]->width(), size.height() - corners_[3]->height());
    for (QLabel* corner : corners_) corner->raise();
  }

  QLabel* corners_[4] = {};
};

}  // namespace

void AddDesktopFrame(QWidget* Panel) { new TDesktopFrame(Panel); }

QString FetchMultimediaRoot() {
  if (CORBA::is_nil(ServerRoot)) return QString();
  QString root = Text(ServerRoot->GetMultimediaPath());
  if (!root.isEmpty() && !root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
  return root;
}

bool RunMultimediaObject(IMultimediaObject_ptr Object, const QString& MediaRoot) {
  if (CORBA::is_nil(Object) || MediaRoot.isEmpty()) return false;
  const TDesktopLaunch launch =
      TitleLaunch(MediaRoot, Text(Object->GetFileName()), Text(Object->GetParameters()), CurrentUserID(),
                  [] { return int(QRandomGenerator::global()->bounded(999999)); });
  if (!launch.Inside) return false;
  return CreateProcessEx(launch.Program, launch.Arguments, launch.Folder);
}

TThemeMOList::TThemeMOList(QWidget* Panel, QString MediaRoot) : panel_(Panel), mediaRoot_(std::move(MediaRoot)) {}

TThemeMOList::~TThemeMOList() { FreeTiles(); }

void TThemeMOList::FreeTiles() {
  delete header_;
  header_ = nullptr;
  for (TMODesktopControl* tile : tiles_) delete tile;
  tiles_.clear();
}

TThemeMODesktopControl* TThemeMOList::CreateThemeControl() { return new TThemeMODesktopControl(panel_); }

TMODesktopControl* TThemeMOList::CreateObjectControl() { return new TMODesktopControl(panel_); }

void TThemeMOList::SetTheme(IMultimediaTheme_ptr Theme) {
  if (CORBA::is_nil(Theme)) return;
  theme_ = IMultimediaTheme::_duplicate(Theme);
  Rebuild();
}

void TThemeMOList::SetLeft(int Value) {
  if (Value == left_) return;
  left_ = Value;
  Layout();
}

void TThemeMOList::SetTop(int Value) {
  if (Value == top_) return;
  top_ = Value;
  Layout();
}

void TThemeMOList::SetWidth(int Value) {
  if (Value == width_) return;
  width_ = Value;
  Layout();
}

void TThemeMOList::Rebuild() {
  FreeTiles();
  if (CORBA::is_nil(theme_)) return;
  header_ = CreateThemeControl();
  header_->setGeometry(0, 0, width_, header_->height());
  header_->SetTheme(theme_);
  header_->show();
  int y = header_->height() + kTileSpace;
  TBaseObjectSeq_var objects = theme_->GetObjectsOfType(kMultimediaObjectType);
  // The titles by their order; other objects last.
  std::vector<CORBA::Object_var> items;
  std::vector<std::int64_t> keys;
  for (CORBA::ULong i = 0; i < objects->length(); ++i) {
    IMultimediaObject_var title = IMultimediaObject::_narrow(objects[i]);
    keys.push_back(CORBA::is_nil(title) ? TMOSorter::NoKey : std::int64_t(title->GetOrder()));
    items.emplace_back(CORBA::Object::_duplicate(objects[i]));
  }
  TMOSorter sorter(keys, [&items](int I, int J) { std::swap(items[std::size_t(I)], items[std::size_t(J)]); });
  sorter.Sort();
  const int iconSet = theme_->GetIconSet();
  for (const CORBA::Object_var& item : items) {
    IMultimediaObject_var title = IMultimediaObject::_narrow(item.in());
    if (CORBA::is_nil(title)) continue;
    TMODesktopControl* tile = CreateObjectControl();
    tile->IconSet = iconSet;
    tile->setGeometry(kTitleIndent, y, std::max(0, width_ - kTitleIndent), tile->height());
    tile->SetObject(title, mediaRoot_);
    const QString root = mediaRoot_;
    tile->OnClick = [root](TCustomMODesktopControl* Clicked) {
      RunMultimediaObject(static_cast<TMODesktopControl*>(Clicked)->Object(), root);
    };
    tile->show();
    y += tile->height() + kTileSpace;
    tiles_.push_back(tile);
  }
}

void TThemeMOList::Layout() {
  int y = top_;
  const auto place = [](TCustomMODesktopControl* Tile, int X, int Y, int W) {
    Tile->SetAutoLayout(false);
    Tile->setGeometry(X, Y, std::max(0, W), Tile->height());
    Tile->SetAutoLayout(true);
    Tile->Layout();
  };
  if (header_) {
    place(header_, left_, top_, width_);
    y = top_ + header_->height() + kTileSpace;
  }
  for (TMODesktopControl* tile : tiles_) {
    place(tile, left_ + kTitleIndent, y, width_ - kTitleIndent);
    y += tile->height() + kTileSpace;
  }
}

TGlobalMultimediaObjectLoader::TGlobalMultimediaObjectLoader(QWidget* Panel, const TZynLegacyTitleSettings& Legacy,
                                                             QString MediaRoot)
    : legacy_(Legacy), mediaRoot_(std::move(MediaRoot)) {
  if (!PrepareLegacySettings(legacy_, TZynVNOptionsManager::ProgramFolder(), mediaRoot_))
    ShowMessageDialog(LegacySettingsWarning(legacy_), dkError, TZynMsgDlgButtons{mbOK});
  if (CORBA::is_nil(ServerRoot)) return;
  TMultimediaThemeSeq_var themes = ServerRoot->GetMultimediaThemes();
  for (CORBA::ULong i = 0; i < themes->length(); ++i) {
    IMultimediaTheme_var theme = IMultimediaTheme::_narrow(themes[i].in());
    if (CORBA::is_nil(theme)) continue;
    auto list = std::make_unique<TThemeMOList>(Panel, mediaRoot_);
    list->SetWidth(300);
    list->SetTheme(theme);
    themeLists_.push_back(std::move(list));
  }
}

TGlobalMultimediaObjectLoader::~TGlobalMultimediaObjectLoader() {
  themeLists_.clear();
  RestoreLegacySettings(legacy_);
}

TThemeMOList* TGlobalMultimediaObjectLoader::FindThemeList(int IconSet) const {
  for (const auto& list : themeLists_)
    if (!CORBA::is_nil(list->Theme()) && list->Theme()->GetIconSet() == IconSet) return list.get();
  return nullptr;
}

TfrmMultimediaObjects::TfrmMultimediaObjects(QWidget* Owner) : TfrmZynARMPSForm(Owner) {
  setObjectName(QStringLiteral("frmMultimediaObjects"));
  tsMultimeduaObjects_ = new QWidget(this);
  tsMultimeduaObjects_->setObjectName(QStringLiteral("tsMultimeduaObjects"));
  auto* layout = new QVBoxLayout(tsMultimeduaObjects_);
  layout->setContentsMargins(0, 0, 0, 0);
  pnlMO_ = new QWidget(tsMultimeduaObjects_);
  pnlMO_->setObjectName(QStringLiteral("pnlMO"));
  pnlMO_->setAutoFillBackground(true);
  layout->addWidget(pnlMO_);
}

TfrmMultimediaObjects::~TfrmMultimediaObjects() {
  // The loader restores the older titles' files; the tiles go with it, before the panel.
  loader_.reset();
  delete tsMultimeduaObjects_.data();
}

std::unique_ptr<TGlobalMultimediaObjectLoader> TfrmMultimediaObjects::CreateLoader() {
  const TZynLegacyTitleSettings legacy =
      VNApplication() ? VNApplication()->Options().LegacyTitles : TZynLegacyTitleSettings();
  return std::make_unique<TGlobalMultimediaObjectLoader>(pnlMO_, legacy, FetchMultimediaRoot());
}

void TfrmMultimediaObjects::PlaceThemeList(int IconSet, int Left, int Top, int Width) {
  TThemeMOList* list = loader_ ? loader_->FindThemeList(IconSet) : nullptr;
  if (!list) return;
  list->SetLeft(Left);
  list->SetTop(Top);
  if (Width > 0) list->SetWidth(Width);
}

void TfrmMultimediaObjects::FormCreate() {
  TfrmZynARMPSForm::FormCreate();
  loader_ = CreateLoader();
  PlaceThemeList(0, 550, 25, 370);
  PlaceThemeList(1, 130, 15, 400);
  PlaceThemeList(2, 130, 255, 420);
  if (TThemeMOList* list = loader_->FindThemeList(2)) list->Layout();
}

void TfrmMultimediaObjects::SetPageColor(std::int32_t Color) {
  if (Color == color_) return;
  color_ = Color;
  QPalette palette = pnlMO_->palette();
  palette.setColor(QPalette::Window, QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF));
  pnlMO_->setPalette(palette);
}

std::int32_t TfrmMultimediaObjects::GetHelpContext() const { return CurrentModuleIndex() == 2 ? 8730 : 7990; }

void TfmZynVintorMO::FormCreate() {
  TfrmMultimediaObjects::FormCreate();
  AddDesktopFrame(Panel());
  PlaceThemeList(0, 570, 55, 0);
  PlaceThemeList(1, 150, 55, 0);
  PlaceThemeList(2, 150, 295, 0);
}
