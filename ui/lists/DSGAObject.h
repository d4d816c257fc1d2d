#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// The lower-cased form of a name that lists sort and insert by: the name in code page 1251
// (a character outside it becomes '?'), lower-cased by that code page's rules, compared byte
// by byte. So "ё" sorts before "а", Latin before Cyrillic, "№" after "ё".
QByteArray ListNameKey(const QString& Name);
// Negative, 0 or positive: A before, with or after B.
int CompareListKeys(const QByteArray& A, const QByteArray& B);

// The base of a list's row data: an object ID (the server object's for object rows) and a
// value handed to the constructor.
class TDSGAObject {
 public:
  explicit TDSGAObject(std::int32_t Value = 0) : Value(Value) {}
  virtual ~TDSGAObject() = default;
  TDSGAObject(const TDSGAObject&) = delete;
  TDSGAObject& operator=(const TDSGAObject&) = delete;

  std::int64_t ObjectID = 0;
  std::int32_t Value = 0;
};

// Row data with a name.
class TCustomRowData : public TDSGAObject {
 public:
  using TDSGAObject::TDSGAObject;

  // An empty Name becomes "123" first; the name.
  virtual void GetName(QString& Result);
  QString GetName() {
    QString name;
    GetName(name);
    return name;
  }
  // ListNameKey of GetName, kept until the name changes: inserting by name compares every
  // row's key, and converting every row's name each time would dominate.
  const QByteArray& SortKey();

  QString Name;

 private:
  // Made by the first SortKey: rows of a list that is only filled never need one.
  struct TKey {
    QString of;
    QByteArray key;
  };
  std::unique_ptr<TKey> key_;
};

// The data objects a list turns into rows (references: the rows own their data).
using TDSGAObjects = std::vector<TDSGAObject*>;
