#pragma once

#include <array>
#include <cstdint>
#include <string>

// The 1148-byte version record the server and the client compare at connect.
// Only three fields mean something; the other bytes are carried as they are.
struct TVersionRecord {
  static constexpr std::size_t Size = 1148;
  static constexpr std::size_t GuidOffset = 0;
  static constexpr std::size_t GuidSize = 16;
  static constexpr std::size_t NameOffset = 21;  // length byte, then the characters
  static constexpr std::size_t OrdinalOffset = 855;  // signed 32-bit, little-endian

  std::array<std::uint8_t, Size> Bytes{};

  std::array<std::uint8_t, GuidSize> Guid() const;
  std::string Name() const;
  std::int32_t Ordinal() const;

  void SetGuid(const std::array<std::uint8_t, GuidSize>& guid);
  void SetName(const std::string& name);  // at most 255 bytes are kept
  void SetOrdinal(std::int32_t ordinal);

  // First Size bytes of data; missing bytes stay zero.
  static TVersionRecord FromBytes(const std::uint8_t* data, std::size_t size);
};

// The program's own version record.
const TVersionRecord& CurrentVersionRecord();
