#pragma once

// Server class codes and conversions that every archive data file uses alike.

#include "ZynGlobalVariables.h"

#include <Varnel.hh>

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>

namespace ArchiveValues {

constexpr std::int32_t kInfoObjectType = 13;
constexpr std::int32_t kLinkType = 14;
constexpr std::int32_t kLessonType = 20;
constexpr std::int32_t kVictorineType = 21;
constexpr std::int32_t kPresentationType = 24;
constexpr std::int32_t kSlideType = 25;
constexpr std::int32_t kVariantType = 46;
constexpr std::int32_t kPlacedObjectType = 58;
constexpr std::int32_t kFileObjectType = 90;

inline QString Text(const char* Utf8) { return QString::fromUtf8(Utf8 ? Utf8 : ""); }
inline QByteArray Number(std::int64_t Value) { return QByteArray::number(static_cast<qlonglong>(Value)); }

inline TTalSchoolPicture ToPicture(const QByteArray& Bytes) {
  TTalSchoolPicture picture;
  picture.length(static_cast<CORBA::ULong>(Bytes.size()));
  std::copy(Bytes.begin(), Bytes.end(), picture.get_buffer());
  return picture;
}

inline QString GuidOf(IBaseObject_ptr Object) {
  const CORBA::String_var guid = Object->GetGUID();
  return Text(guid.in());
}

// Nil without a server or a GUID.
inline IBaseObject_ptr ObjectByGuid(const QString& Guid) {
  if (CORBA::is_nil(ServerRoot) || Guid.isEmpty()) return IBaseObject::_nil();
  return ServerRoot->GetObjectByGUID(Guid.toUtf8().constData());
}

}  // namespace ArchiveValues
