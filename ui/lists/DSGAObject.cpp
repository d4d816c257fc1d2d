#include "lists/DSGAObject.h"

#include "Codepage.h"

#include <algorithm>

namespace {

// Code page 1251's lower case of one byte: ASCII, А..Я, and the capitals of 0x80..0xBF
// whose small letters the code page holds.
unsigned char LowerByte(unsigned char B) {
  if (B >= 'A' && B <= 'Z') return static_cast<unsigned char>(B + 0x20);
  if (B >= 0xC0 && B <= 0xDF) return static_cast<unsigned char>(B + 0x20);
  switch (B) {
    case 0x80: return 0x90;  // Ђ
    case 0x81: return 0x83;  // Ѓ
    case 0x8A: return 0x9A;  // Љ
    case 0x8C: return 0x9C;  // Њ
    case 0x8D: return 0x9D;  // Ќ
    case 0x8E: return 0x9E;  // Ћ
    case 0x8F: return 0x9F;  // Џ
    case 0xA1: return 0xA2;  // Ў
    case 0xA3: return 0xBC;  // Ј
    case 0xA5: return 0xB4;  // Ґ
    case 0xA8: return 0xB8;  // Ё
    case 0xAA: return 0xBA;  // Є
    case 0xAF: return 0xBF;  // Ї
    case 0xB2: return 0xB3;  // І
    case 0xBD: return 0xBE;  // Ѕ
    default: return B;
  }
}

}  // namespace

QByteArray ListNameKey(const QString& Name) {
  QByteArray key = ToWin1251(Name);
  for (char& c : key) c = static_cast<char>(LowerByte(static_cast<unsigned char>(c)));
  return key;
}

int CompareListKeys(const QByteArray& A, const QByteArray& B) {
  const auto n = std::min(A.size(), B.size());
  for (qsizetype i = 0; i < n; ++i) {
    const auto a = static_cast<unsigned char>(A[i]), b = static_cast<unsigned char>(B[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

void TCustomRowData::GetName(QString& Result) {
  if (Name.isEmpty()) Name = QStringLiteral("123");
  Result = Name;
}

const QByteArray& TCustomRowData::SortKey() {
  const QString name = GetName();
  if (!key_) key_ = std::make_unique<TKey>(TKey{name, ListNameKey(name)});
  else if (name != key_->of) *key_ = TKey{name, ListNameKey(name)};
  return key_->key;
}
