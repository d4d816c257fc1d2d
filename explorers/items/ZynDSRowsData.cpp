#include "items/ZynDSRowsData.h"

#include "search/ZynInfoObjectCodes.h"

#include "ZynModules.h"
#include "lists/CommonExplorerGrid.h"
#include "session/ZynGlobalVariables.h"
#include "session/ZynIntfConversions.h"

#include <array>

namespace {

constexpr std::array<std::uint8_t, 16> MediaCategories = {0, 1, 3, 1, 4, 5, 2, 6, 6, 6, 1, 2, 1, 1, 7, 8};

// The picture of each item kind (TRDCImageList::Kind); kind 6, documents, has none.
constexpr std::array<const char*, 11> KindPictures = {
    "PICTOGRAM_THEME",     "PICTOGRAM_LESSON",    "PICTOGRAM_TESTWORK", "PICTOGRAM_PRESENTATION",
    "PICTOGRAM_MEDIATEKA", "PICTOGRAM_ENC",       "",                   "PICTOGRAM_VICTORINE",
    "PICTOGRAM_FILE",      "PICTOGRAM_WEBLINK",   "PICTOGRAM_EMPTY"};

CORBA::String_var RowToWire(const QString& Text) { return CORBA::string_dup(Text.toUtf8().constData()); }

QString RowFromWire(const char* Text) { return QString::fromUtf8(Text ? Text : ""); }

// Sets the name through interface T and stores it for the current user; nothing when the object
// is not one.
template <class T>
void RenameAs(IBaseObject_ptr Object, const QString& NewName) {
  typename T::_var_type target;
  if (!IntfTo<T>(Object, target)) return;
  target->SetName(RowToWire(NewName).in());
  target->Update(CurrentUser.in());
}

// The name through interface T; empty when the object is not one.
template <class T>
QString NameAs(IBaseObject_ptr Object) {
  typename T::_var_type target;
  if (!IntfTo<T>(Object, target)) return QString();
  const CORBA::String_var name = target->GetName();
  return RowFromWire(name.in());
}

}  // namespace

std::uint8_t GetMediaCategoryOfPictogram(std::int32_t Code) {
  return Code >= 0 && Code < std::int32_t(MediaCategories.size()) ? MediaCategories[size_t(Code)] : 0;
}

// Server object item -----------------------------------------------------------------------

TRDCILBaseObject::TRDCILBaseObject() = default;

TRDCILBaseObject::TRDCILBaseObject(IBaseObject_ptr Value) : Object(IBaseObject::_duplicate(Value)) {
  UpdateFromObject();
}

bool TRDCILBaseObject::GetObject(IBaseObject_var& Result) {
  Result = IBaseObject::_duplicate(Object.in());
  return !CORBA::is_nil(Result);
}

void TRDCILBaseObject::UpdateFromObject() {
  if (!HoldsObject()) return;
  ObjectID = Object->GetID();
  ObjectFetched = true;
  TypeCode = Object->GetObjectType();
  SetObjectType(TypeCode);
  LoadBitmap();
}

void TRDCILBaseObject::SetObjectType(std::int32_t Code) {
  switch (Code) {
    case 13:
      Kind = 4;
      RenameHandler = TRenameHandler::InfoObject;
      break;
    case 16:
      Kind = 5;
      RenameHandler = TRenameHandler::Encyclopedia;
      break;
    case 20:
      Kind = IsTestWork() ? 2 : 1;
      RenameHandler = TRenameHandler::Lesson;
      break;
    case 21:
      Kind = 7;
      RenameHandler = TRenameHandler::Lesson;
      break;
    case 24:
      Kind = 3;
      RenameHandler = TRenameHandler::Lesson;
      break;
    case 90:
      Kind = 8;
      RenameHandler = TRenameHandler::FileObject;
      break;
    case 91:
      Kind = 9;
      RenameHandler = TRenameHandler::WebLink;
      break;
    default:
      break;
  }
}

bool TRDCILBaseObject::IsTestWork() {
  ILesson_var lesson;
  return HoldsObject() && IntfToLesson(Object.in(), lesson) && lesson->GetIsTestWork();
}

std::int32_t TRDCILBaseObject::GetPictogramCode() {
  IBaseObject_var object;
  IInfoObject_var infoObject;
  if (!GetObject(object) || !IntfToInfoObject(object.in(), infoObject)) return -1;
  return GetInfoObjectPictogramCode(infoObject.in());
}

void TRDCILBaseObject::LoadTypeBitmap(std::int32_t Code) {
  QString name = Kind < KindPictures.size() ? QString::fromLatin1(KindPictures[Kind]) : QString();
  if (Code == 13) {
    PictogramCode = GetPictogramCode();
    if (const char* pictogram = IOPictogramResourceName(PictogramCode)) {
      name = QString::fromLatin1(pictogram);
      MediaCategory = GetMediaCategoryOfPictogram(PictogramCode);
    }
  }
  PictureName = name;
  Bitmap = name.isEmpty() ? QImage() : LoadResourcePicture(name);
}

void TRDCILBaseObject::LoadBitmap() {
  if (TypeCode != 0) LoadTypeBitmap(TypeCode);
  TRDCImageList::LoadBitmap();
}

void TRDCILBaseObject::GetName(QString& Result) {
  if (!HoldsObject()) {
    TRDCImageList::GetName(Result);
    return;
  }
  if (Name.isEmpty()) {
    switch (TypeCode) {
      case 13:
        Name = NameAs<IInfoObject>(Object.in());
        break;
      case 16:
        Name = NameAs<IEncyclopedia>(Object.in());
        break;
      case 20:
      case 21:
      case 24:
        Name = NameAs<ILesson>(Object.in());
        break;
      case 90:
      case 91:
        Name = NameAs<ILinkObject>(Object.in());
        break;
      default:
        break;
    }
  }
  Result = Name;
}

bool TRDCILBaseObject::IsSuppliedContent() const { return HoldsObject() && Object->GetIsTal(); }

bool TRDCILBaseObject::CanDelete() { return HoldsObject() && !Object->GetIsReadOnly(); }

bool TRDCILBaseObject::CanRename() { return CanDelete() && !Object->GetIsTal(); }

void TRDCILBaseObject::DeleteObject() {
  if (HoldsObject() && !IsSuppliedContent() && DeleteAllowed) Object->Delete();
}

void TRDCILBaseObject::Rename(const QString& NewName) {
  if (!HoldsObject() || IsSuppliedContent() || RenameHandler == TRenameHandler::None) return;
  RunRenameHandler(NewName);
  TRDCImageList::Rename(NewName);
}

void TRDCILBaseObject::RunRenameHandler(const QString& NewName) {
  switch (RenameHandler) {
    case TRenameHandler::InfoObject:
      RenameAs<IInfoObject>(Object.in(), NewName);
      break;
    case TRenameHandler::Encyclopedia:
      RenameAs<IEncyclopedia>(Object.in(), NewName);
      break;
    case TRenameHandler::Lesson:
      RenameAs<ILesson>(Object.in(), NewName);
      break;
    case TRenameHandler::FileObject:
      RenameAs<IFileObject>(Object.in(), NewName);
      break;
    case TRenameHandler::WebLink:
      RenameAs<IWEBLinkObject>(Object.in(), NewName);
      break;
    case TRenameHandler::None:
      break;
  }
}

// Search hit item --------------------------------------------------------------------------

TRDCSearchObject::TRDCSearchObject(const TResultObjectInfo& Value) : Info(Value) {
  UpdateFromSearchInfo();
  // An information object's picture needs its server object: it is loaded when first drawn.
  if (Info.ObjectType != 13) LoadBitmap();
}

void TRDCSearchObject::UpdateFromSearchInfo() {
  TypeCode = Info.ObjectType;
  ObjectID = Info.ObjectID;
  SetObjectType(TypeCode);
  const QString a = RowFromWire(Info.Text.in());
  const QString b = RowFromWire(Info.SecondText.in());
  if (!a.isEmpty() && !b.isEmpty())
    SetInfoText(QStringLiteral("(%1/%2)").arg(a, b));
  else if (!a.isEmpty() || !b.isEmpty())
    SetInfoText(QStringLiteral("(%1)").arg(a.isEmpty() ? b : a));
}

bool TRDCSearchObject::GetObject(IBaseObject_var& Result) {
  if (!ObjectFetched) {
    ObjectFetched = true;
    // Asked from painting: a server that fails leaves the hit without its object, as one that
    // no longer has it.
    try {
      if (!CORBA::is_nil(ServerRoot) && Info.ObjectID > 0) Object = ServerRoot->GetObjectByID(Info.ObjectID);
    } catch (const CORBA::Exception&) {
      Object = IBaseObject::_nil();
    }
  }
  return TRDCILBaseObject::GetObject(Result);
}

void TRDCSearchObject::GetName(QString& Result) {
  if (Name.isEmpty()) Name = RowFromWire(Info.Name.in());
  Result = Name;
}

void TRDCSearchObject::LoadBitmap() {
  LoadTypeBitmap(Info.ObjectType);
  TRDCImageList::LoadBitmap();
}

// Sorter -----------------------------------------------------------------------------------

int TImageListDataSorter::Compare(int I, int J) {
  auto* a = dynamic_cast<TRDCImageList*>(Items[size_t(I)]);
  auto* b = dynamic_cast<TRDCImageList*>(Items[size_t(J)]);
  return CompareListKeys(a ? ListNameKey(a->GetName()) : QByteArray(), b ? ListNameKey(b->GetName()) : QByteArray());
}
