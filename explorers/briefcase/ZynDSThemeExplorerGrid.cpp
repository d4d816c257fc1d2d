#include "ZynDSThemeExplorerGrid.h"

#include "files/ZynTeacherDocuments.h"
#include "grid/DSRowList.h"
#include "session/ZynGlobalVariables.h"

#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QPainter>

namespace {

// One update of the row list, ended however the block is left.
class TRowsUpdate {
 public:
  explicit TRowsUpdate(TDSRowList* Rows) : rows_(Rows) { rows_->BeginUpdate(); }
  ~TRowsUpdate() { rows_->EndUpdate(); }
  TRowsUpdate(const TRowsUpdate&) = delete;
  TRowsUpdate& operator=(const TRowsUpdate&) = delete;

 private:
  TDSRowList* rows_;
};

class TGridHourGlass {
 public:
  TGridHourGlass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TGridHourGlass() { QApplication::restoreOverrideCursor(); }
  TGridHourGlass(const TGridHourGlass&) = delete;
  TGridHourGlass& operator=(const TGridHourGlass&) = delete;
};

TCommonExplorerData* DataOfRow(TCommonDSRow* Row) {
  auto* row = dynamic_cast<TCommonExplorerRow*>(Row);
  return row ? row->Data : nullptr;
}

}  // namespace

// Document data -----------------------------------------------------------------------------

TZynDSDocumentData::TZynDSDocumentData(ITheme_ptr Folder, std::int32_t Index, const QString& FileName) {
  if (!FileName.isEmpty() && !CORBA::is_nil(Folder)) {
    Document = TUserTeacherDocument::Create(Folder, FileName);
    Document->Index = Index;
  }
  Init(Folder);
}

TZynDSDocumentData::TZynDSDocumentData(ITheme_ptr Folder, std::unique_ptr<TUserTeacherDocument> Value)
    : Document(std::move(Value)) {
  Init(Folder);
}

TZynDSDocumentData::~TZynDSDocumentData() = default;

void TZynDSDocumentData::Init(ITheme_ptr Folder) {
  if (!Document) return;
  Caption = QFileInfo(FileName()).completeBaseName();
  if (CORBA::is_nil(Folder)) return;
  try {
    DeleteAllowed = Folder->CanChangeDocument(Document->Index);
  } catch (const CORBA::Exception&) {
    DeleteAllowed = false;
  }
}

QString TZynDSDocumentData::FileName() const {
  QString name;
  if (Document) Document->GetFileName(name);
  return name;
}

void TZynDSDocumentData::MakeIcon(TZynDSThemeExplorerGrid* Grid) {
  const QImage* empty = Grid ? Grid->GetIcon(0, -1) : nullptr;
  if (!empty || empty->isNull()) {
    // Without the type-0 picture there is no ground to draw on: no icon.
    SetOwnedIcon(std::make_unique<QImage>());
    return;
  }
  auto icon = std::make_unique<QImage>(empty->size(), QImage::Format_ARGB32_Premultiplied);
  icon->fill(Qt::white);
  const QPixmap* own = Document ? Document->GetIcon() : nullptr;
  if (own && !own->isNull()) {
    QPainter painter(icon.get());
    // Offsets halved toward zero, as the integer division does.
    painter.drawPixmap((icon->width() - own->width()) / 2, (icon->height() - own->height()) / 2, *own);
  }
  SetOwnedIcon(std::move(icon));
}

// Sorting -----------------------------------------------------------------------------------

int BriefCaseRowGroup(TCommonExplorerData* Data) {
  if (dynamic_cast<TZynDSDocumentData*>(Data)) return 5;
  auto* data = dynamic_cast<TZynDSExplorerData*>(Data);
  if (!data) return -1;
  switch (data->ObjectType) {
    case 7:
      return 0;
    case 20: {
      auto* lesson = dynamic_cast<TZynDSLessonData*>(data);
      return lesson && lesson->IsTestWork ? 2 : 1;
    }
    case 13:
      return 3;
    case 16:
      return 4;
    case 21:
      return 6;
    default:
      return -1;
  }
}

int TRowsSorter::Compare(int I, int J) {
  TCommonDSRow* first = Grid->GetRow(I);
  TCommonDSRow* second = Grid->GetRow(J);
  TCommonExplorerData* a = DataOfRow(first);
  TCommonExplorerData* b = DataOfRow(second);
  if (!a || !b) {
    const auto kind = [](TCommonDSRow* Row) { return dynamic_cast<TCommonExplorerRow*>(Row) ? 0 : -1; };
    return kind(first) - kind(second);
  }
  const int groups = BriefCaseRowGroup(a) - BriefCaseRowGroup(b);
  if (groups != 0) return groups;
  return QString::compare(a->Caption, b->Caption, Qt::CaseInsensitive);
}

void TRowsSorter::Swap(int I, int J) { Grid->Rows->Exchange(I, J); }

// The grid --------------------------------------------------------------------------------

TZynDSThemeExplorerGrid::TZynDSThemeExplorerGrid(QWidget* Owner) : TZynDSExplorerGrid(Owner) {}

TZynDSThemeExplorerGrid::~TZynDSThemeExplorerGrid() {
  OnRowRemoving = nullptr;
  OnObjectAdded = nullptr;
  OnEnter = nullptr;
  OnExit = nullptr;
}

void TZynDSThemeExplorerGrid::LoadFolder(const TBaseObjectSeq& SubFolders, const TBaseObjectSeq& Objects,
                                         ITheme_ptr Value) {
  {
    TRowsUpdate update(Rows.get());
    ResetRows();
    for (CORBA::ULong i = 0; i < SubFolders.length(); ++i) TZynDSExplorerGrid::AddObject(SubFolders[i]);
    for (CORBA::ULong i = 0; i < Objects.length(); ++i) TZynDSExplorerGrid::AddObject(Objects[i]);
    Folder = ITheme::_duplicate(Value);
    if (!CORBA::is_nil(Folder)) {
      TStringSeq_var names = Folder->GetDocumentFileNames();
      for (CORBA::ULong i = 0; i < names->length(); ++i) {
        auto data = std::make_unique<TZynDSDocumentData>(Folder.in(), std::int32_t(i),
                                                         QString::fromUtf8(names[i].in()));
        if (!data->Document) continue;
        data->MakeIcon(this);
        data->SetPlaceholder(PlaceholderPreview);
        AddItem(std::move(data));
      }
    }
    FolderCount = int(SubFolders.length());
    SortRows();
  }
  Resize();
  StartPreviewLoading();
}

void TZynDSThemeExplorerGrid::AddObject(IBaseObject_ptr Object) {
  if (CORBA::is_nil(Object)) return;
  TCommonExplorerData* added = nullptr;
  {
    TRowsUpdate update(Rows.get());
    auto data = CreateDataForObject(Object, nullptr);
    if (data) {
      const bool folder = data->ObjectType == 7;
      added = data.get();
      const int at = AddItem(std::move(data)) - 1;
      // A folder joins the sub-folders at their end; sorting leaves them alone.
      if (folder && at >= 0) {
        if (at != FolderCount) Rows->Move(at, FolderCount);
        ++FolderCount;
      }
    }
    SortRows();
  }
  Resize();
  StartPreviewLoading();
  OnObjectAdded(added);
}

void TZynDSThemeExplorerGrid::AddDocumentData(std::unique_ptr<TZynDSDocumentData> Data) {
  {
    TRowsUpdate update(Rows.get());
    Data->MakeIcon(this);
    Data->SetPlaceholder(PlaceholderPreview);
    AddItem(std::move(Data));
    SortRows();
  }
  Resize();
  StartPreviewLoading();
}

void TZynDSThemeExplorerGrid::AddDocument(std::unique_ptr<TUserTeacherDocument> Document) {
  if (!Document) return;
  AddDocumentData(std::make_unique<TZynDSDocumentData>(Folder.in(), std::move(Document)));
}

void TZynDSThemeExplorerGrid::AddDocumentFile(const QString& FileName, std::int32_t Index) {
  auto data = std::make_unique<TZynDSDocumentData>(Folder.in(), Index, FileName);
  if (!data->Document) return;
  AddDocumentData(std::move(data));
}

bool TZynDSThemeExplorerGrid::DeleteObjectOfRow(TZynDSExplorerData* Data) {
  IBaseObject_var object;
  const bool hasObject = Data->GetObject(object);
  if (Data->ObjectType != 7 && hasObject) {
    // A folder that refuses the change (read-only, another user's) keeps the object and its row.
    try {
      Folder->RemoveObject(object.in());
      Folder->Update(CurrentUser.in());
    } catch (const CORBA::NO_PERMISSION&) {
      return false;
    }
  }
  if (!hasObject || object->GetIsDeleted()) return true;
  // Only what the user may delete goes: supplied objects and others' (read-only for him) are
  // only taken out of the folder.
  if (object->GetIsTal() || object->GetIsReadOnly()) return true;
  object->Delete();
  return true;
}

void TZynDSThemeExplorerGrid::DeleteRow(TCommonDSRow* Row) {
  auto* row = dynamic_cast<TCommonExplorerRow*>(Row);
  if (!row) return;
  TCommonExplorerData* data = row->Data;
  OnRowRemoving(data);
  {
    TRowsUpdate update(Rows.get());
    if (auto* document = dynamic_cast<TZynDSDocumentData*>(data)) {
      if (!document->Document) {
        Rows->Remove(Row);
        return;
      }
      const std::int32_t index = document->Document->Index;
      // A refused deletion keeps the row: the document is still on the server.
      bool deleted = false;
      try {
        deleted = document->Document->Delete();
      } catch (const CORBA::NO_PERMISSION&) {
        deleted = false;
      }
      if (!deleted) return;
      for (TCommonExplorerData* other : DataList) {
        auto* next = dynamic_cast<TZynDSDocumentData*>(other);
        if (next && next != document && next->Document && next->Document->Index > index) --next->Document->Index;
      }
    } else if (auto* explorer = dynamic_cast<TZynDSExplorerData*>(data); explorer && !CORBA::is_nil(Folder)) {
      if (!DeleteObjectOfRow(explorer)) return;
    }
    if (Rows->IndexOf(Row) < FolderCount && dynamic_cast<TZynDSExplorerData*>(data) &&
        static_cast<TZynDSExplorerData*>(data)->ObjectType == 7)
      --FolderCount;
    if (CurrentRow == Row) SetCurrentRow(nullptr);
    Rows->Remove(Row);
  }
  Resize();
}

TCommonDSRow* TZynDSThemeExplorerGrid::FindDocumentRow(const QString& FileName) {
  for (int i = 0; i < GetRowCount(); ++i) {
    auto* data = dynamic_cast<TZynDSDocumentData*>(DataOfRow(GetRow(i)));
    if (data && data->Document && data->FileName() == FileName) return GetRow(i);
  }
  return nullptr;
}

void TZynDSThemeExplorerGrid::GetDocumentNamesText(QString& Text) {
  Text.clear();
  for (int i = 0; i < GetRowCount(); ++i) {
    auto* data = dynamic_cast<TZynDSDocumentData*>(DataOfRow(GetRow(i)));
    if (data) Text += data->Caption + QStringLiteral("\r\n");
  }
}

void TZynDSThemeExplorerGrid::RenameFolderRow(std::int32_t ID, const QString& Name) {
  for (int i = 0; i < std::min(FolderCount, GetRowCount()); ++i) {
    auto* data = dynamic_cast<TZynDSExplorerData*>(DataOfRow(GetRow(i)));
    if (data && data->GetObjectID() == ID) data->SetCaption(Name);
  }
}

void TZynDSThemeExplorerGrid::SortRows() {
  if (FolderCount < GetRowCount() - 1) TRowsSorter(this).QuickSort(FolderCount, GetRowCount() - 1);
}

void TZynDSThemeExplorerGrid::OpenDocument(TZynDSDocumentData* Data) {
  if (!Data || !Data->Document) return;
  TGridHourGlass hourGlass;
  QString local;
  Data->Document->Open(true, local);
}

void TZynDSThemeExplorerGrid::ClearRows() {
  TZynDSExplorerGrid::ClearRows();
  FolderCount = 0;
}

void TZynDSThemeExplorerGrid::focusInEvent(QFocusEvent* Event) {
  TZynDSExplorerGrid::focusInEvent(Event);
  OnEnter();
}

void TZynDSThemeExplorerGrid::focusOutEvent(QFocusEvent* Event) {
  TZynDSExplorerGrid::focusOutEvent(Event);
  OnExit();
}
