#include "ZynVRLLessonItem.h"

#include "ZynGlobalVariables.h"
#include "ZynIntfConversions.h"

void TZynVRLLessonItem::SetLIObject(ILIObject_ptr Object) {
  LIObject = ILIObject::_duplicate(Object);
  InfoObject = IInfoObject::_nil();
  StaticIO.Clear();
  if (CORBA::is_nil(LIObject)) {
    IsTal = false;
    Number = -1;
    Reserved = -1;
    return;
  }
  IsTal = LIObject->GetIsTal();
  InfoObject = LIObject->GetInfoObject();
  if (CORBA::is_nil(InfoObject)) return;
  const TIOFilesInfo_var files = InfoObject->GetFilesInfo();
  StaticIO.MediaPath = TStaticIO::FieldName(QString::fromUtf8(files->MediaFile.in()));
  StaticIO.SoundPath = TStaticIO::FieldName(QString::fromUtf8(files->SoundFile.in()));
}

TZynVRLLessonItemPtr CreateNewLessonItem() {
  if (CORBA::is_nil(ServerRoot)) return nullptr;
  const IBaseObject_var created = ServerRoot->CreateObject(58);
  ILIObject_var object;
  if (!IntfToLIObject(created, object)) return nullptr;
  auto item = std::make_shared<TZynVRLLessonItem>();
  item->Number = 0;
  item->StaticIOValid = true;
  item->SetLIObject(object);
  item->Number = 0;
  item->SetChangeFlags(TZynVRLLessonItem::ChangeAttach);
  return item;
}

bool IsItemChanged(const TZynVRLLessonItem* Item) { return Item && Item->ChangeFlags != 0; }
