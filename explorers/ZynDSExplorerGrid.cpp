#include "ZynDSExplorerGrid.h"

#include "ZynDSExplorerRow.h"
#include "items/ZynDSRowsData.h"
#include "search/ZynInfoObjectCodes.h"

#include "grid/DSRowList.h"
#include "grid/DSScrollBar.h"

#include "app/ZynModules.h"
#include "forms/dtmdlZynSkinData.h"
#include "notify/ZynOnIdleClient.h"
#include "session/ZynGlobalVariables.h"
#include "session/ZynIntfConversions.h"
#include "shell/ZynARMControls.h"
#include "viewers/ZynPreviewBitmap.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace {

// The kind's code of the object's subtype; false without subtype or kind.
bool PictogramCodeOf(IInfoObject_ptr Object, std::int32_t& Pictogram, std::int32_t& SubTypeCode) {
  IInfoObject_SubType_var subType = Object->GetSubType();
  if (CORBA::is_nil(subType)) return false;
  Pictogram = PictogramCodeOfSubType(subType);
  if (Pictogram < 0) return false;
  SubTypeCode = subType->GetCode();
  return true;
}

QString FromServer(const char* Text) { return QString::fromUtf8(Text ? Text : ""); }

bool StoreLessonName(IBaseObject_ptr Object, const QString& Name) {
  ILesson_var lesson;
  if (!IntfToLesson(Object, lesson)) return false;
  lesson->SetName(Name.toUtf8().constData());
  lesson->Update(CurrentUser.in());
  return true;
}

bool StoreInfoObjectName(IBaseObject_ptr Object, const QString& Name) {
  IInfoObject_var info = AsInfoObject(Object);
  if (CORBA::is_nil(info)) return false;
  info->SetName(Name.toUtf8().constData());
  info->Update(CurrentUser.in());
  return true;
}

bool StoreArticleName(IBaseObject_ptr Object, const QString& Name) {
  IEncyclopedia_var article = AsEncyclopedia(Object);
  if (CORBA::is_nil(article)) return false;
  article->SetName(Name.toUtf8().constData());
  article->Update(CurrentUser.in());
  return true;
}

}  // namespace

QString ExplorerDescriptionText(const QString& Description) {
  QString text = Description;
  const qsizetype lineBreak = text.indexOf(QStringLiteral("\r\n"));
  if (lineBreak >= 0) text.replace(lineBreak, 2, QStringLiteral(" "));
  text.remove(QStringLiteral("[NBLPFS]"));
  return text;
}

QString ExplorerIconResourceName(std::int32_t TypeCode, std::int32_t SubType) {
  switch (TypeCode) {
    case 7:
    case 44:
      return QStringLiteral("PICTOGRAM_THEME");
    case 13:
    case 72:
      if (const char* name = IOPictogramResourceName(SubType)) return QString::fromLatin1(name);
      return QStringLiteral("PICTOGRAM_MEDIATEKA");
    case 16:
      return QStringLiteral("PICTOGRAM_ENC");
    case 20:
    case 73:
      return (SubType & 0xFF) != 0 ? QStringLiteral("PICTOGRAM_TESTWORK") : QStringLiteral("PICTOGRAM_LESSON");
    case 21:
      return QStringLiteral("PICTOGRAM_VICTORINE");
    case 24:
      return QStringLiteral("PICTOGRAM_PRESENTATION");
    default:
      return QStringLiteral("PICTOGRAM_EMPTY");
  }
}

// Data -------------------------------------------------------------------------------------

TZynDSExplorerData::TZynDSExplorerData() = default;

bool TZynDSExplorerData::GetObjectKey(QString& Key) {
  if (ObjectKey.isEmpty()) {
    IBaseObject_var object;
    if (GetObject(object)) ObjectKey = FromServer(CORBA::String_var(object->GetGUID()).in());
  }
  Key = ObjectKey;
  return !Key.isEmpty();
}

bool TZynDSExplorerData::GetObject(IBaseObject_var& Object) {
  if (!fetched_) {
    fetched_ = true;
    if (ObjectID > 0 && !CORBA::is_nil(ServerRoot)) object_ = ServerRoot->GetObjectByID(ObjectID);
  }
  Object = IBaseObject::_duplicate(object_.in());
  return !CORBA::is_nil(Object);
}

void TZynDSExplorerData::SetObject(IBaseObject_ptr Value) {
  object_ = IBaseObject::_duplicate(Value);
  fetched_ = true;
}

bool TZynDSExplorerData::StoreCaptionOnServer(const QString& Value, bool (*Store)(IBaseObject_ptr, const QString&)) {
  IBaseObject_var object;
  if (!GetObject(object)) return false;
  return Store(object, Value);
}

void TZynDSInfoObjectData::SetCaption(const QString& Value) {
  if (!CORBA::is_nil(object_) || ObjectID > 0) {
    IInfoObject_var info;
    if (!GetInfoObject(info) || !StoreCaptionOnServer(Value, StoreInfoObjectName)) return;
  }
  TZynDSExplorerData::SetCaption(Value);
}

bool TZynDSInfoObjectData::GetInfoObject(IInfoObject_var& Object) {
  if (!InfoObjectTried && CORBA::is_nil(InfoObject)) {
    InfoObjectTried = true;
    IBaseObject_var object;
    if (GetObject(object)) InfoObject = AsInfoObject(object);
  }
  Object = IInfoObject::_duplicate(InfoObject.in());
  return !CORBA::is_nil(Object);
}

void TZynDSLessonData::SetCaption(const QString& Value) {
  if (!CORBA::is_nil(object_) || ObjectID > 0) {
    ILesson_var lesson;
    // An object that cannot be fetched keeps its caption: the screen must not show a name the
    // server never got.
    if (!GetLesson(lesson) || !StoreCaptionOnServer(Value, StoreLessonName)) return;
  }
  TZynDSExplorerData::SetCaption(Value);
}

bool TZynDSLessonData::GetLesson(ILesson_var& Result) {
  if (!LessonTried && CORBA::is_nil(Lesson)) {
    LessonTried = true;
    IBaseObject_var object;
    if (GetObject(object)) Lesson = AsLesson(object);
  }
  Result = ILesson::_duplicate(Lesson.in());
  return !CORBA::is_nil(Result);
}

void TZynDSArticleData::SetCaption(const QString& Value) {
  if (!CORBA::is_nil(object_) || ObjectID > 0) {
    IEncyclopedia_var article;
    if (!GetArticle(article) || !StoreCaptionOnServer(Value, StoreArticleName)) return;
  }
  TZynDSExplorerData::SetCaption(Value);
}

bool TZynDSArticleData::GetArticle(IEncyclopedia_var& Result) {
  if (!ArticleTried && CORBA::is_nil(Article)) {
    ArticleTried = true;
    IBaseObject_var object;
    if (GetObject(object)) Article = AsEncyclopedia(object);
  }
  Result = IEncyclopedia::_duplicate(Article.in());
  return !CORBA::is_nil(Result);
}

// Icons ------------------------------------------------------------------------------------

const QImage* TZynExplorerIconImageList::GetIcon(std::int32_t TypeCode, std::int32_t SubType) {
  for (const TEntry& entry : entries_) {
    if (entry.TypeCode == TypeCode && entry.SubType == SubType) return entry.Picture.get();
  }
  const QString name = ExplorerIconResourceName(TypeCode, SubType);
  if (name.isEmpty()) return nullptr;
  QImage picture = LoadResourcePicture(name);
  if (picture.isNull()) return nullptr;
  if (TypeCode == 7) {
    // The folder picture is drawn with white as its transparent colour.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = 0; x < picture.width(); ++x) {
        if ((line[x] & 0xFFFFFF) == 0xFFFFFF) line[x] = 0;
      }
    }
  }
  entries_.push_back({std::make_unique<QImage>(std::move(picture)), TypeCode, SubType});
  return entries_.back().Picture.get();
}

// Grid -------------------------------------------------------------------------------------

TZynDSExplorerGrid::TZynDSExplorerGrid(QWidget* Owner)
    : TCommonExplorerGrid(Owner), IconList(std::make_unique<TZynExplorerIconImageList>()) {
  TopMargin = 2;
  WidenSeparatorLine();
}

TZynDSExplorerGrid::~TZynDSExplorerGrid() {
  // The rows' cells point into the icon list and the popup: they go first.
  IdleClient.reset();
  ClearRows();
}

template <class F>
void TZynDSExplorerGrid::Fill(F&& Add) {
  ResetRows();
  Rows->BeginUpdate();
  {
    struct TEnd {
      TDSRowList* rows;
      ~TEnd() { rows->EndUpdate(); }
    } end{Rows.get()};
    Add();
  }
  Resize();
  StartPreviewLoading();
}

void TZynDSExplorerGrid::SetObjects(const TBaseObjectSeq& Objects) {
  Fill([&] {
    for (CORBA::ULong i = 0; i < Objects.length(); ++i) AddObject(Objects[i]);
  });
}

void TZynDSExplorerGrid::SetSearchResults(const std::vector<TExplorerSearchResult>& Results) {
  Fill([&] {
    for (const TExplorerSearchResult& info : Results) AddSearchResult(info);
  });
}

void TZynDSExplorerGrid::SetUserSearchResults(const std::vector<TExplorerUserSearchRecord>& Results) {
  Fill([&] {
    for (const TExplorerUserSearchRecord& info : Results) AddUserSearchResult(info);
  });
}

TExplorerSearchResult ExplorerSearchResult(const TResultObjectInfo& Info) {
  return {Info.ObjectID, FromServer(Info.GUID.in()), Info.ObjectType, FromServer(Info.Name.in()),
          Info.SubType, FromServer(Info.Text.in()), FromServer(Info.SecondText.in())};
}

TExplorerUserSearchRecord ExplorerUserSearchRecord(const TUserSearchInfo& Info) {
  return {Info.ObjectID, Info.ObjectType, FromServer(Info.Name.in()), Info.UserID};
}

void TZynDSExplorerGrid::AddObject(IBaseObject_ptr Object) {
  if (CORBA::is_nil(Object)) return;
  AddItem(CreateDataForObject(Object, nullptr));
}

void TZynDSExplorerGrid::AddSearchResult(const TExplorerSearchResult& Info) { AddItem(CreateDataForSearchResult(Info)); }

void TZynDSExplorerGrid::AddUserSearchResult(const TExplorerUserSearchRecord& Info) {
  if (CORBA::is_nil(ServerRoot)) return;
  IBaseObject_var object = ServerRoot->GetObjectByID(Info.ObjectID);
  if (CORBA::is_nil(object)) return;
  AddItem(CreateDataForObject(object, &Info));
}

void TZynDSExplorerGrid::ResetRows() {
  SetCurrentCell(nullptr);
  SetCurrentRow(nullptr);
  HotCell = nullptr;
  PressedCell = nullptr;
  if (VertScrollBar && VertScrollBar->Visible()) VertScrollBar->SetPosition(0);
  Rows->Clear();
}

std::unique_ptr<TZynDSExplorerData> TZynDSExplorerGrid::CreateDataForObject(IBaseObject_ptr Object,
                                                                            const TExplorerUserSearchRecord* Info) {
  if (CORBA::is_nil(Object)) return nullptr;
  const std::int32_t type = Info ? Info->ObjectType : Object->GetObjectType();
  std::unique_ptr<TZynDSExplorerData> data;
  switch (type) {
    case 7:
    case 44: {
      QString name;
      if (!Info) {
        ITheme_var theme;
        if (type == 7) {
          if (!IntfToTheme(Object, theme)) return nullptr;
        } else {
          IMethodicTheme_var methodic;
          if (!IntfToMethodicTheme(Object, methodic)) return nullptr;
          theme = ITheme::_duplicate(methodic.in());
        }
        name = FromServer(CORBA::String_var(theme->GetName()).in());
      }
      data = std::make_unique<TZynDSExplorerData>();
      data->ObjectType = type;
      data->SetIcon(GetIcon(type, -1));
      data->Caption = Info ? Info->Name : name;
      data->ObjectID = Info ? Info->ObjectID : Object->GetID();
      break;
    }
    case 16: {
      IEncyclopedia_var article;
      if (!Info && !IntfToEncyclopedia(Object, article)) return nullptr;
      auto made = std::make_unique<TZynDSArticleData>();
      made->ObjectType = 16;
      made->SetIcon(GetIcon(16, -1));
      made->Caption = Info ? Info->Name : FromServer(CORBA::String_var(article->GetName()).in());
      made->ObjectID = Info ? Info->ObjectID : Object->GetID();
      made->Article = article;
      data = std::move(made);
      break;
    }
    case 13:
    case 72:
      data = CreateInfoObjectData(Object, Info);
      break;
    case 20:
    case 21:
    case 24:
    case 73:
      data = CreateLessonData(Object, type, Info);
      break;
    default:
      return nullptr;
  }
  if (!data) return nullptr;
  if (Info) data->SearchUserID = Info->UserID;
  data->SetObject(Object);
  data->SetPlaceholder(PlaceholderPreview);
  return data;
}

std::unique_ptr<TZynDSExplorerData> TZynDSExplorerGrid::CreateInfoObjectData(IBaseObject_ptr Object,
                                                                             const TExplorerUserSearchRecord* Info) {
  IInfoObject_var info;
  if (!IntfToInfoObject(Object, info)) return nullptr;
  std::int32_t pictogram = 0, subTypeCode = 0;
  if (!PictogramCodeOf(info, pictogram, subTypeCode)) return nullptr;
  auto data = std::make_unique<TZynDSInfoObjectData>();
  data->ObjectType = 13;
  data->InfoObject = info;
  data->Description = ExplorerDescriptionText(FromServer(CORBA::String_var(info->GetDescription()).in()));
  data->SubType = pictogram;
  data->MediaCategory = GetMediaCategoryOfPictogram(pictogram);
  data->SubTypeCode = subTypeCode;
  data->SetIcon(GetIcon(13, pictogram));
  if (Info) {
    data->Caption = Info->Name;
  } else {
    data->Caption = FromServer(CORBA::String_var(info->GetName()).in());
  }
  data->ObjectID = Info ? Info->ObjectID : Object->GetID();
  data->SetObject(Object);
  data->SetPlaceholder(PlaceholderPreview);
  return data;
}

std::unique_ptr<TZynDSExplorerData> TZynDSExplorerGrid::CreateLessonData(IBaseObject_ptr Object, std::int32_t TypeCode,
                                                                         const TExplorerUserSearchRecord* Info) {
  ILesson_var lesson;
  if (!IntfToLesson(Object, lesson)) return nullptr;
  auto data = std::make_unique<TZynDSLessonData>();
  data->ObjectType = TypeCode;
  data->Lesson = lesson;
  data->IsTestWork = lesson->GetIsTestWork();
  data->SetIcon(GetIcon(TypeCode, TypeCode == 20 ? std::int32_t(data->IsTestWork) : -1));
  data->Caption = Info ? Info->Name : FromServer(CORBA::String_var(lesson->GetName()).in());
  data->ObjectID = Info ? Info->ObjectID : Object->GetID();
  data->SetObject(Object);
  data->SetPlaceholder(PlaceholderPreview);
  return data;
}

std::unique_ptr<TZynDSExplorerData> TZynDSExplorerGrid::CreateDataForSearchResult(const TExplorerSearchResult& Info) {
  if (Info.ObjectID <= 0) return nullptr;
  std::unique_ptr<TZynDSExplorerData> data;
  const std::int32_t low = Info.SubType & 0xFF;
  switch (Info.ObjectType) {
    case 16:
      data = std::make_unique<TZynDSArticleData>();
      data->SetIcon(GetIcon(16, -1));
      break;
    case 13: {
      auto info = std::make_unique<TZynDSInfoObjectData>();
      info->SubType = low;
      info->MediaCategory = GetMediaCategoryOfPictogram(low);
      info->Description = ExplorerDescriptionText(Info.Text);
      info->SetIcon(GetIcon(13, low));
      data = std::move(info);
      break;
    }
    case 20: {
      auto lesson = std::make_unique<TZynDSLessonData>();
      lesson->IsTestWork = low != 0;
      lesson->SetIcon(GetIcon(20, low));
      data = std::move(lesson);
      break;
    }
    default:
      return nullptr;
  }
  data->ObjectType = Info.ObjectType;
  data->Caption = Info.Name;
  data->ObjectKey = Info.GUID;
  data->ObjectID = Info.ObjectID;
  data->SetPlaceholder(PlaceholderPreview);
  return data;
}

TCommonDSRow* TZynDSExplorerGrid::FindRowByObjectID(std::int32_t ID) {
  if (ID <= 0) return nullptr;
  for (int i = 0; i < GetRowCount(); ++i) {
    auto* row = dynamic_cast<TCommonExplorerRow*>(GetRow(i));
    auto* data = row ? dynamic_cast<TZynDSExplorerData*>(row->Data) : nullptr;
    if (data && data->ObjectID == ID) return row;
  }
  return nullptr;
}

TZynDSExplorerData* TZynDSExplorerGrid::GetDataByObjectID(std::int32_t ID) {
  auto* row = dynamic_cast<TCommonExplorerRow*>(FindRowByObjectID(ID));
  return row ? dynamic_cast<TZynDSExplorerData*>(row->Data) : nullptr;
}

void TZynDSExplorerGrid::GetNamesOfType(IBaseObject_ptr Object, QStringList& Names) {
  if (CORBA::is_nil(Object)) return;
  const std::int32_t type = Object->GetObjectType();
  bool testWork = false;
  if (type == 20) {
    ILesson_var lesson;
    if (!IntfToLesson(Object, lesson)) return;
    testWork = lesson->GetIsTestWork();
  }
  for (int i = 0; i < GetRowCount(); ++i) {
    auto* row = dynamic_cast<TCommonExplorerRow*>(GetRow(i));
    if (!row) continue;
    if (type == 20) {
      if (auto* lesson = dynamic_cast<TZynDSLessonData*>(row->Data); lesson && lesson->IsTestWork == testWork)
        Names << lesson->Caption;
    } else if (auto* data = dynamic_cast<TZynDSExplorerData*>(row->Data); data && data->ObjectType == type) {
      Names << data->Caption;
    }
  }
}

void TZynDSExplorerGrid::GetNamesOfTypeText(IBaseObject_ptr Object, QString& Text) {
  Text.clear();
  if (CORBA::is_nil(Object)) return;
  const std::int32_t type = Object->GetObjectType();
  bool testWork = false;
  if (type == 20) {
    ILesson_var lesson;
    testWork = IntfToLesson(Object, lesson) && lesson->GetIsTestWork();
  }
  for (TCommonExplorerData* item : DataList) {
    auto* data = dynamic_cast<TZynDSExplorerData*>(item);
    if (!data || data->ObjectType != type) continue;
    if (type == 20) {
      auto* lesson = dynamic_cast<TZynDSLessonData*>(data);
      if (!lesson || lesson->IsTestWork != testWork) continue;
    }
    Text += data->Caption + QStringLiteral("\r\n");
  }
}

void TZynDSExplorerGrid::ApplyMediaFilter(std::uint8_t Category) {
  for (TCommonExplorerData* item : DataList) {
    if (Category == 0) {
      item->Visible = true;
      continue;
    }
    auto* info = dynamic_cast<TZynDSInfoObjectData*>(item);
    item->Visible = info && info->MediaCategory == Category;
  }
  Resize();
}

void TZynDSExplorerGrid::SetTargetFolderName(const QString& Name) {
  AddToFolderText = Name.isEmpty() ? QString() : QStringLiteral("Добавить в папку «") + Name + QStringLiteral("»");
}

std::unique_ptr<TCommonDSRow> TZynDSExplorerGrid::CreateRow(std::unique_ptr<TCommonExplorerData> Data) {
  if (!Data) return nullptr;
  if (!Data->Preview) Data->SetPlaceholder(PlaceholderPreview);
  return MakeElement<TZynDSExplorerRow>(this, std::move(Data));
}

std::unique_ptr<QImage> TZynDSExplorerGrid::CreatePlaceholderPreview() {
  QImage picture = LoadResourcePicture(QStringLiteral("PREVIEWLOADING"));
  if (picture.isNull()) return nullptr;
  return std::make_unique<QImage>(std::move(picture));
}

TCommonExplorerData* TZynDSExplorerGrid::GetNextPreviewData() {
  for (TCommonExplorerData* data : DataList) {
    if (!data->PreviewLoaded) return data;
  }
  return nullptr;
}

void TZynDSExplorerGrid::LoadPreview(TCommonExplorerData* Data) {
  if (!Data) return;
  if (auto* data = dynamic_cast<TZynDSExplorerData*>(Data)) {
    QString key;
    data->GetObjectKey(key);
    const bool info = dynamic_cast<TZynDSInfoObjectData*>(data) != nullptr;
    if (std::unique_ptr<QImage> picture = GetPreviewBitmap(key, data->ObjectType, info ? data->SubType : 0))
      data->SetOwnedPreview(std::move(picture));
  }
  TCommonExplorerGrid::LoadPreview(Data);
}

void TZynDSExplorerGrid::WidenSeparatorLine() {
  const int wanted = std::max(width(), 1);
  if (!SeparatorLine.isNull() && SeparatorLine.width() >= wanted) return;
  SeparatorLine = QImage(wanted, 1, QImage::Format_RGB32);
  static constexpr QRgb Pattern[3] = {qRgb(0x70, 0x70, 0x70), qRgb(0xFF, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF)};
  auto* line = reinterpret_cast<QRgb*>(SeparatorLine.scanLine(0));
  for (int x = 0; x < wanted; ++x) line[x] = Pattern[x % 3];
}

void TZynDSExplorerGrid::Resize() {
  TCommonExplorerGrid::Resize();
  WidenSeparatorLine();
}

void TZynDSExplorerGrid::CurrentRowChanged() {
  TCommonExplorerGrid::CurrentRowChanged();
  Resize();
}

void TZynDSExplorerGrid::BeforeDrawRows() {
  TCommonExplorerGrid::BeforeDrawRows();
  TDSCanvas* canvas = BitmapCanvas();
  const int w = width() - 10 - GetVertScrollBarWidth();
  if (!canvas || !canvas->Painter || w <= 0) return;
  canvas->Painter->drawImage(QPoint(5, 0), SeparatorLine, QRect(0, 0, w, 1));
}

// Toolbar ----------------------------------------------------------------------------------

TZynDSExplorerToolbar::TZynDSExplorerToolbar(QWidget* Parent) : QFrame(Parent) {
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  Button = new QPushButton(QStringLiteral("Показывать эскизы"), this);
  Button->setObjectName(QStringLiteral("button"));
  Button->setFlat(true);
  // The glyph stands to the right of the caption.
  Button->setLayoutDirection(Qt::RightToLeft);
  Button->setStyleSheet(QStringLiteral("QPushButton { padding: 0px 2px; }"));
  Button->setGeometry(5, 5, 140, 22);
  Button->setIcon(QIcon(QPixmap::fromImage(LoadResourcePicture(QStringLiteral("btnExplorerGridShowPreview")))));
  connect(Button, &QPushButton::clicked, this, [this] { TogglePreviews(); });
  Separator = new TDotLineSeparator(this);
  resize(300, 32);
}

void TZynDSExplorerToolbar::resizeEvent(QResizeEvent* Event) {
  QFrame::resizeEvent(Event);
  Separator->setGeometry(0, height() - 1, width(), 1);
}

void TZynDSExplorerToolbar::SetGrid(TCommonExplorerGrid* Value) {
  Grid = Value;
  if (Grid) Grid->SetShowPreviews(ShowPreviews);
}

void TZynDSExplorerToolbar::SetShowPreviews(bool Show) {
  if (Show == ShowPreviews) return;
  ShowPreviews = Show;
  if (Grid) Grid->SetShowPreviews(Show);
  const QImage glyph = LoadResourcePicture(Show ? QStringLiteral("btnExplorerGridShowPreviewChecked")
                                                : QStringLiteral("btnExplorerGridShowPreview"));
  Button->setIcon(QIcon(QPixmap::fromImage(glyph)));
}

void TZynDSExplorerToolbar::SetSkinData(const TZynSkinData* SkinData) {
  if (SkinData) AssignSkinData(Button, SkinData);
}
