#include "ZynVictorineDataFiles.h"

#include "ZynArchiveValues.h"

#include <QScopeGuard>

#include <algorithm>

using ArchiveValues::kVictorineType;
using ArchiveValues::Number;
using ArchiveValues::Text;

namespace {

constexpr std::int32_t kThemeType = 22;
constexpr std::int32_t kQuizItemType = 23;

const QString kThemesListName = QStringLiteral("VThemesList.txt");

}  // namespace

QString VictorineTypeText(std::int32_t Type) {
  switch (Type) {
    case 0:
      return QStringLiteral("Unknown");
    case 1:
      return QStringLiteral("ThemeVictorine");
    case 2:
      return QStringLiteral("RandomVictorine");
    default:
      return QString();
  }
}

std::int32_t VictorineTypeOfText(const QString& Text) {
  if (Text == QLatin1String("ThemeVictorine")) return 1;
  if (Text == QLatin1String("RandomVictorine")) return 2;
  return 0;
}

QByteArray TimeOneAnswerText(double Time) { return QByteArray::number(Time, 'g', 17); }

std::optional<double> ParseTimeOneAnswer(const QString& Text) {
  bool ok = false;
  const double value = QString(Text).replace(',', '.').trimmed().toDouble(&ok);
  if (!ok) return std::nullopt;
  return value;
}

// ---- generic lists --------------------------------------------------------------------------------

void TZynObjectListWriter::WriteItem(std::int32_t Index) {
  QString name, field;
  GetItemFileName(Index, name);
  GetItemFieldName(Index, field);
  const std::unique_ptr<TIECommonDataRW> writer = CreateItemWriter(Index, FolderOf(FileName) + name);
  DataList[static_cast<std::size_t>(Index - 1)] = IEData(field, writer ? name.toUtf8() : C_DV_NILDATA);
  if (writer) writer->ProcessRW();
}

void TZynObjectListWriter::DoProcessRW() {
  if (!CanWriteItems()) return;
  const std::int32_t count = GetItemCount();
  DataList.assign(static_cast<std::size_t>(std::max(count, 0)), TIEData{});
  for (std::int32_t index = 1; index <= count; ++index) WriteItem(index);
  TIECommonDataWriter::DoProcessRW();
}

void TZynObjectListReader::DoProcessRW() {
  TIECommonDataReader::DoProcessRW();
  if (!CanReadItems() || DataList.empty()) return;
  for (std::int32_t index = 1;; ++index) {
    QString field;
    GetItemFieldName(index, field);
    const QByteArray value = GetDVByIODataName(DataList, field);
    if (!UIEAssigned(value)) break;
    ReadItem(Context_.DataFile(value));
  }
}

// ---- victorine ------------------------------------------------------------------------------------

TZynVictorineWriter::TZynVictorineWriter(const QString& Folder, IVictorine_ptr Victorine)
    : TZynLessonWriter(Folder, Victorine), Victorine_(IVictorine::_duplicate(Victorine)) {}

void TZynVictorineWriter::ClearDataList() {
  if (!KeepEntries_) TZynLessonWriter::ClearDataList();
}

void TZynVictorineWriter::DoProcessRW() {
  KeepEntries_ = true;
  const auto clear = qScopeGuard([this] { KeepEntries_ = false; });
  DataList.clear();
  AddIEDataToList(DataList, IEData(QStringLiteral("VictorineType"), VictorineTypeText(Victorine_->GetVictorineType())));
  TZynLessonWriter::DoProcessRW();
}

void TZynVictorineWriter::WriteItems() {
  const IVictorineThemeItemList_var themes = Victorine_->GetThemeItems();
  TZynVictorineThemesWriter writer(themes.in(), Folder_ + kThemesListName);
  writer.ProcessRW();
  AddIEDataToList(DataList, IEData(QStringLiteral("VictorineThemes"), kThemesListName));
}

bool TZynVictorineReader::CreateTargetObject(ILesson_var& Object) {
  Object = ILesson::_nil();
  if (!Context_->Create<IVictorine>(kVictorineType, Victorine_)) return false;
  Object = ILesson::_duplicate(Victorine_.in());
  return true;
}

void TZynVictorineReader::ReadItems(const QString& Folder) {
  TZynVictorineThemesReader reader(*Context_, Folder + kThemesListName, Victorine_.in());
  reader.ProcessRW();
  // Stored, so that the type is kept.
  Victorine_->SetVictorineType(VictorineTypeOfText(EntryText(DataList, QStringLiteral("VictorineType"))));
  TZynArchiveImportContext::Store(Victorine_.in());
}

// ---- themes ---------------------------------------------------------------------------------------

TZynVictorineThemesWriter::TZynVictorineThemesWriter(IVictorineThemeItemList_ptr Themes, const QString& FileName)
    : TZynObjectListWriter(FileName), Themes_(IVictorineThemeItemList::_duplicate(Themes)) {}

void TZynVictorineThemesWriter::GetItemFieldName(std::int32_t Index, QString& Name) {
  Name = QStringLiteral("VTheme%1").arg(Index);
}

void TZynVictorineThemesWriter::GetItemFileName(std::int32_t Index, QString& Name) {
  Name = QStringLiteral("VTheme%1").arg(Index) + C_FN_DEFEXT;
}

std::unique_ptr<TIECommonDataRW> TZynVictorineThemesWriter::CreateItemWriter(std::int32_t Index,
                                                                             const QString& FileName) {
  const IVictorineThemeItem_var theme = Themes_->GetThemeItem(Index - 1);
  if (CORBA::is_nil(theme)) return nullptr;
  auto writer = std::make_unique<TZynVictorineThemeWriter>(FileName, theme.in());
  writer->ThemeNumber = Index;
  return writer;
}

TZynVictorineThemesReader::TZynVictorineThemesReader(TZynArchiveImportContext& Context, const QString& FileName,
                                                     IVictorine_ptr Victorine)
    : TZynObjectListReader(Context, FileName), Victorine_(IVictorine::_duplicate(Victorine)) {}

void TZynVictorineThemesReader::GetItemFieldName(std::int32_t Index, QString& Name) {
  Name = QStringLiteral("VTheme%1").arg(Index);
}

void TZynVictorineThemesReader::ReadItem(const QString& FileName) {
  TZynVictorineThemeReader reader(Context_, FileName, Victorine_.in());
  reader.ProcessRW();
}

TZynVictorineThemeWriter::TZynVictorineThemeWriter(const QString& FileName, IVictorineThemeItem_ptr Theme)
    : TIECommonDataWriter(FileName), Theme_(IVictorineThemeItem::_duplicate(Theme)) {}

void TZynVictorineThemeWriter::DoProcessRW() {
  DataList.clear();
  const CORBA::String_var name = Theme_->GetName();
  AddIEDataToList(DataList, IEData(QStringLiteral("Name"), Text(name.in())));
  AddIEDataToList(DataList, IEData(QStringLiteral("Order"), Number(Theme_->GetOrder())));
  AddIEDataToList(DataList, IEData(QStringLiteral("Enabled"), BooleanText(Theme_->GetEnabled())));
  const QString list = QStringLiteral("VItemsList%1").arg(ThemeNumber) + C_FN_DEFEXT;
  const IVictorineItemList_var items = Theme_->GetItems();
  TZynVictorineItemsWriter writer(FolderOf(FileName) + list, items.in());
  writer.ThemeNumber = ThemeNumber;
  writer.ProcessRW();
  AddIEDataToList(DataList, IEData(QStringLiteral("VictorineItems"), list));
  TIECommonDataWriter::DoProcessRW();
}

TZynVictorineThemeReader::TZynVictorineThemeReader(TZynArchiveImportContext& Context, const QString& FileName,
                                                   IVictorine_ptr Victorine)
    : TIECommonDataReader(FileName), Context_(Context), Victorine_(IVictorine::_duplicate(Victorine)) {}

void TZynVictorineThemeReader::DoProcessRW() {
  TIECommonDataReader::DoProcessRW();
  if (CORBA::is_nil(Victorine_)) return;
  IVictorineThemeItem_var theme;
  if (!Context_.Create<IVictorineThemeItem>(kThemeType, theme)) return;
  theme->SetName(EntryText(DataList, QStringLiteral("Name")).toUtf8().constData());
  theme->SetVictorine(Victorine_.in());
  bool ok = false;
  const QString order = EntryText(DataList, QStringLiteral("Order"));
  const std::int32_t number = order.trimmed().toInt(&ok);
  if (!ok) throw EZynArchiveError(QStringLiteral("Значение «%1» записи «Order» не является числом.").arg(order.left(40)));
  theme->SetOrder(number);
  theme->SetEnabled(EntryBoolean(DataList, QStringLiteral("Enabled")));
  TZynArchiveImportContext::Store(theme.in());
  NewObject = theme;
  const QByteArray list = GetDVByIODataName(DataList, QStringLiteral("VictorineItems"));
  if (!UIEAssigned(list)) return;
  TZynVictorineItemsReader reader(Context_, Context_.DataFile(list), theme.in());
  reader.ProcessRW();
}

// ---- quiz items -----------------------------------------------------------------------------------

TZynVictorineItemsWriter::TZynVictorineItemsWriter(const QString& FileName, IVictorineItemList_ptr Items)
    : TZynObjectListWriter(FileName), Items_(IVictorineItemList::_duplicate(Items)) {}

void TZynVictorineItemsWriter::GetItemFieldName(std::int32_t Index, QString& Name) {
  Name = QStringLiteral("VItem%1").arg(Index);
}

void TZynVictorineItemsWriter::GetItemFileName(std::int32_t Index, QString& Name) {
  Name = NumberedName(QStringLiteral("VItem"), {ThemeNumber, Index}) + C_FN_DEFEXT;
}

std::unique_ptr<TIECommonDataRW> TZynVictorineItemsWriter::CreateItemWriter(std::int32_t Index,
                                                                            const QString& FileName) {
  const IVictorineItem_var item = Items_->GetVictorineItem(Index - 1);
  if (CORBA::is_nil(item)) return nullptr;
  auto writer = std::make_unique<TZynVictorineItemWriter>(FileName, item.in());
  writer->ItemNumber = Index;
  writer->ThemeNumber = ThemeNumber;
  return writer;
}

TZynVictorineItemsReader::TZynVictorineItemsReader(TZynArchiveImportContext& Context, const QString& FileName,
                                                   IVictorineThemeItem_ptr Theme)
    : TZynObjectListReader(Context, FileName), Theme_(IVictorineThemeItem::_duplicate(Theme)) {}

void TZynVictorineItemsReader::GetItemFieldName(std::int32_t Index, QString& Name) {
  Name = QStringLiteral("VItem%1").arg(Index);
}

void TZynVictorineItemsReader::ReadItem(const QString& FileName) {
  TZynVictorineItemReader reader(Context_, FileName, Theme_.in());
  reader.ProcessRW();
}

TZynVictorineItemWriter::TZynVictorineItemWriter(const QString& FileName, IVictorineItem_ptr Item)
    : TIECommonDataWriter(FileName), Item_(IVictorineItem::_duplicate(Item)) {}

void TZynVictorineItemWriter::DoProcessRW() {
  DataList.clear();
  const ILessonItem_var item = Item_->GetLessonItem();
  QByteArray file;
  if (!CORBA::is_nil(item)) {
    TZynLessonItemWriter writer(FolderOf(FileName), item.in(), ThemeNumber, ItemNumber);
    file = WriteDataFile(writer).toUtf8();
  }
  AddIEDataToList(DataList, IEData(QStringLiteral("LessonItem"), file));
  AddIEDataToList(DataList, IEData(QStringLiteral("Order"), Number(Item_->GetOrder())));
  AddIEDataToList(DataList, IEData(QStringLiteral("Point"), Number(Item_->GetPoint())));
  AddIEDataToList(DataList, IEData(QStringLiteral("Enabled"), BooleanText(Item_->GetEnabled())));
  AddIEDataToList(DataList, IEData(QStringLiteral("TimeOneAnswer"), TimeOneAnswerText(Item_->GetTimeOneAnswer())));
  TIECommonDataWriter::DoProcessRW();
}

TZynVictorineItemReader::TZynVictorineItemReader(TZynArchiveImportContext& Context, const QString& FileName,
                                                 IVictorineThemeItem_ptr Theme)
    : TIECommonDataReader(FileName), Context_(Context), Theme_(IVictorineThemeItem::_duplicate(Theme)) {}

void TZynVictorineItemReader::DoProcessRW() {
  TIECommonDataReader::DoProcessRW();
  if (CORBA::is_nil(Theme_)) return;
  IVictorineItem_var item;
  if (!Context_.Create<IVictorineItem>(kQuizItemType, item)) return;
  item->SetThemeItem(Theme_.in());
  // An empty value: a quiz item without lesson item.
  const QByteArray file = GetDVByIODataName(DataList, QStringLiteral("LessonItem"));
  if (UIEAssigned(file)) {
    TZynLessonItemReader reader(Context_, Context_.DataFile(file), ILesson::_nil(), ILessonVariant::_nil());
    reader.ProcessRW();
    if (!CORBA::is_nil(reader.NewItem)) item->SetLessonItem(reader.NewItem.in());
  }
  bool ok = false;
  const std::int32_t point = EntryText(DataList, QStringLiteral("Point")).trimmed().toInt(&ok);
  if (ok) item->SetPoint(point);
  item->SetEnabled(StrToBoolean(EntryText(DataList, QStringLiteral("Enabled"))).value_or(true));
  const std::int32_t order = EntryText(DataList, QStringLiteral("Order")).trimmed().toInt(&ok);
  if (ok) item->SetOrder(order);
  if (const auto time = ParseTimeOneAnswer(EntryText(DataList, QStringLiteral("TimeOneAnswer")))) item->SetTimeOneAnswer(*time);
  TZynArchiveImportContext::Store(item.in());
  NewObject = item;
}
