#include "ZynVersion.h"

#include <algorithm>
#include <cstring>

std::array<std::uint8_t, TVersionRecord::GuidSize> TVersionRecord::Guid() const {
  std::array<std::uint8_t, GuidSize> g{};
  std::copy_n(Bytes.begin() + GuidOffset, GuidSize, g.begin());
  return g;
}

std::string TVersionRecord::Name() const {
  const std::size_t len = Bytes[NameOffset];
  return std::string(reinterpret_cast<const char*>(Bytes.data() + NameOffset + 1), len);
}

std::int32_t TVersionRecord::Ordinal() const {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | Bytes[OrdinalOffset + i];
  return static_cast<std::int32_t>(v);
}

void TVersionRecord::SetGuid(const std::array<std::uint8_t, GuidSize>& guid) {
  std::copy(guid.begin(), guid.end(), Bytes.begin() + GuidOffset);
}

void TVersionRecord::SetName(const std::string& name) {
  const std::size_t len = std::min<std::size_t>(name.size(), 255);
  Bytes[NameOffset] = static_cast<std::uint8_t>(len);
  std::memcpy(Bytes.data() + NameOffset + 1, name.data(), len);
}

void TVersionRecord::SetOrdinal(std::int32_t ordinal) {
  auto v = static_cast<std::uint32_t>(ordinal);
  for (int i = 0; i < 4; ++i) Bytes[OrdinalOffset + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

TVersionRecord TVersionRecord::FromBytes(const std::uint8_t* data, std::size_t size) {
  TVersionRecord r;
  if (data) std::copy_n(data, std::min(size, Size), r.Bytes.begin());
  return r;
}

const TVersionRecord& CurrentVersionRecord() {
  static const TVersionRecord record = [] {
    TVersionRecord r;
    r.SetGuid({0x5b, 0x1e, 0x7a, 0x42, 0x93, 0xc0, 0x4d, 0x1f, 0xa6, 0x08, 0x2e, 0x91, 0x3c, 0x57, 0xd4, 0x6a});
    r.SetName("5.2.0");
    r.SetOrdinal(520);
    return r;
  }();
  return record;
}
