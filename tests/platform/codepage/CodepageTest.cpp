#include <gtest/gtest.h>

#include "Codepage.h"

namespace {

QByteArray Bytes(std::initializer_list<unsigned char> list) {
  QByteArray b;
  for (unsigned char c : list) b.append(static_cast<char>(c));
  return b;
}

TEST(Codepage, RussianTextMapsToItsBytesAndBack) {
  struct Case {
    QString text;
    QByteArray bytes;
  };
  QByteArray upper, lower;
  for (int b = 0xC0; b <= 0xDF; ++b) upper.append(static_cast<char>(b));
  for (int b = 0xE0; b <= 0xFF; ++b) lower.append(static_cast<char>(b));
  const Case cases[] = {
      {"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", upper},
      {"абвгдежзийклмнопрстуфхцчшщъыьэюя", lower},
      {"Ёё«»№—–", Bytes({0xA8, 0xB8, 0xAB, 0xBB, 0xB9, 0x97, 0x96})},
      {"ИИП «Тал-Школа» 5", Bytes({0xC8, 0xC8, 0xCF, ' ', 0xAB, 0xD2, 0xE0, 0xEB, '-', 0xD8, 0xEA, 0xEE, 0xEB,
                                   0xE0, 0xBB, ' ', '5'})},
      {"Ђ€™Ґґ\u00A0", Bytes({0x80, 0x88, 0x99, 0xA5, 0xB4, 0xA0})},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(ToWin1251(c.text), c.bytes);
    EXPECT_EQ(FromWin1251(c.bytes), c.text);
  }
}

TEST(Codepage, EveryByteRoundTrips) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  const QString text = FromWin1251(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(ToWin1251(text), all);
  EXPECT_EQ(text.count(u'?'), 1);  // only '?' itself, no byte decodes to a stand-in
}

TEST(Codepage, NotFoundTextIsOneBytePerCharacter) {
  const QByteArray b = ToWin1251("Файл не найден, приносим свои извинения.");
  EXPECT_EQ(b.size(), 40);
  EXPECT_EQ(FromWin1251(b), QString("Файл не найден, приносим свои извинения."));
}

TEST(Codepage, CharactersWithoutAFormBecomeQuestionMarks) {
  const struct {
    QString text;
    QByteArray bytes;
  } cases[] = {
      {"äé", "??"},
      {"中文", "??"},
      {"a😀b", "a?b"},                                      // two UTF-16 units, one character
      {QString(QChar(0xD83D)) + "ё", Bytes({'?', 0xB8})},  // a lone surrogate
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(ToWin1251(c.text), c.bytes);
  }
}

}  // namespace
