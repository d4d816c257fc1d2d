#pragma once

#include "lists/CustomDSImageList.h"
#include "lists/ZynDSBaseObjectList.h"

#include <Varnel.hh>

#include <QString>

#include <cstdint>

// The media category (0..8) of an information object's pictogram code; 0 outside 0..15.
std::uint8_t GetMediaCategoryOfPictogram(std::int32_t Code);

// A picture-list item of a server object. Kind (TRDCImageList) follows the object's type code
// and chooses the picture; an information object shows its pictogram's picture and knows its
// media category. Renaming and deleting go to the server object, never for supplied content.
// The constructor reads the object with the operations of this class (a derived class's
// overrides run only after it).
class TRDCILBaseObject : public TRDCImageList {
 public:
  explicit TRDCILBaseObject(IBaseObject_ptr Object);

  // The object held (fetched first where a derived item fetches it); false for none.
  virtual bool GetObject(IBaseObject_var& Result);
  // The picture of the item's kind, for an information object (13) its pictogram's.
  virtual void LoadTypeBitmap(std::int32_t TypeCode);
  // The object's pictogram code; -1 when it is no information object or a step gives nothing.
  virtual std::int32_t GetPictogramCode();
  // Kind and rename handler by type code; other type codes change neither.
  virtual void SetObjectType(std::int32_t TypeCode);
  // A lesson that is a control work.
  virtual bool IsTestWork();
  // ID, type code, kind and picture from the object; nothing without one.
  virtual void UpdateFromObject();

  // The object's name, read once (by its type's interface; empty for other types); without
  // an object the inherited name.
  void GetName(QString& Result) override;
  using TCustomRowData::GetName;
  void LoadBitmap() override;
  bool CanDelete() override;
  bool CanRename() override;
  void DeleteObject() override;
  void Rename(const QString& NewName) override;

  IBaseObject_var Object;
  bool ObjectFetched = false;
  std::int32_t TypeCode = 0;
  std::int32_t PictogramCode = 0;
  std::uint8_t MediaCategory = 0;
  bool DeleteAllowed = true;
  // The resource name of the picture loaded last (empty before).
  QString PictureName;

 protected:
  enum class TRenameHandler { None, InfoObject, Encyclopedia, Lesson, FileObject, WebLink };
  TRenameHandler RenameHandler = TRenameHandler::None;

  // The base item without an object.
  TRDCILBaseObject();
  bool HoldsObject() const { return !CORBA::is_nil(Object); }
  bool IsSuppliedContent() const;
  void RunRenameHandler(const QString& NewName);
};

// A picture-list item of one knowledge-base search hit. It holds the hit record only; the
// server object is fetched by the hit's object ID when first needed (the picture of an
// information object, a rename), once.
class TRDCSearchObject : public TRDCILBaseObject {
 public:
  explicit TRDCSearchObject(const TResultObjectInfo& Info);

  // Type code and kind from the record; the info line from its two texts a and b: "(a/b)",
  // "(a)" or "(b)", unchanged when both are empty.
  virtual void UpdateFromSearchInfo();

  bool GetObject(IBaseObject_var& Result) override;
  void GetName(QString& Result) override;
  using TCustomRowData::GetName;
  // Search hits of lessons always show the lesson picture.
  bool IsTestWork() override { return false; }
  void DeleteObject() override {}
  void LoadBitmap() override;

  TResultObjectInfo Info;
};

// Orders picture-list items by name, case ignored (code page 1251 rules, byte order).
class TImageListDataSorter : public TDataSorter {
 public:
  using TDataSorter::TDataSorter;

 protected:
  int Compare(int I, int J) override;
};
