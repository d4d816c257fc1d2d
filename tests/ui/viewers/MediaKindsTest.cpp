// The viewer's tables that need no screen.
#include "ZynMediaKinds.h"

#include <gtest/gtest.h>

namespace {

TEST(MediaKinds, CaptionByKindThenBySubKind) {
  struct Case {
    int kind, subKind;
    const char* caption;
  };
  const Case cases[] = {
      {1, 0, "Иллюстрация"}, {3, 0, "Анимация"}, {7, 1, "Анимация"}, {4, 9, "Анимация"},
      {4, 1, "Интерактивный объект"}, {8, 0, "Тайм-Лайн"}, {9, 0, "Панорама"}, {2, 0, ""}, {0, 0, ""},
      // Sound and video subkinds win over any kind.
      {1, 13, "Звук"}, {4, 14, "Звук"}, {0, 15, "Звук"}, {9, 4, "Видео"}, {5, 5, "Видео"}, {6, 6, "Видео"},
      {1, 12, "Иллюстрация"}, {1, 16, "Иллюстрация"}, {1, 3, "Иллюстрация"}, {1, 7, "Иллюстрация"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetMediaKindCaption(c.kind, c.subKind), QString::fromUtf8(c.caption)) << c.kind << "/" << c.subKind;
  }
}

TEST(MediaKinds, CompanionsInFetchOrder) {
  EXPECT_EQ(CompanionExtensions(), (QStringList{".avi", ".mtx", ".mts", ".gif", ".jar", ".class", ".mov"}));
  EXPECT_EQ(WithExtension("{A}.swf", ".avi"), "{A}.avi");
  EXPECT_EQ(WithExtension("a.b\\film", ".gif"), "a.b\\film.gif");
}

TEST(MediaKinds, DownloadSplashBySize) {
  struct Case {
    int w, h;
    const char* name;
  };
  const Case cases[] = {
      {201, 49, "R_ZYN_FP_DOWNLOAD_SPLASH_215x25"},  {200, 49, "R_ZYN_FP_DOWNLOAD_SPLASH_182x124"},
      {201, 50, "R_ZYN_FP_DOWNLOAD_SPLASH_182x124"}, {500, 30, "R_ZYN_FP_DOWNLOAD_SPLASH_215x25"},
      {401, 251, "R_ZYN_FP_DOWNLOAD_SPLASH_420x280"}, {400, 251, "R_ZYN_FP_DOWNLOAD_SPLASH_182x124"},
      {401, 250, "R_ZYN_FP_DOWNLOAD_SPLASH_182x124"}, {0, 0, "R_ZYN_FP_DOWNLOAD_SPLASH_182x124"},
  };
  for (const Case& c : cases) EXPECT_EQ(DownloadSplashName(c.w, c.h), c.name) << c.w << "x" << c.h;
}

TEST(MediaKinds, ArticleReferences) {
  int n = -1;
  EXPECT_TRUE(ReadsAsArticleReference("ARTICLE_15", n));
  EXPECT_EQ(n, 15);
  EXPECT_TRUE(ReadsAsArticleReference("1234567_0", n));
  EXPECT_EQ(n, 0);
  n = -1;
  for (const char* text : {"ARTICLE15", "ARTICLE_", "ARTICL_15", "ARTICLE_1x", "ARTICLE__15", ""}) {
    EXPECT_FALSE(ReadsAsArticleReference(QString::fromUtf8(text), n)) << text;
  }
  EXPECT_EQ(n, -1);
}

TEST(MediaKinds, OnlyWebAndMailAddressesGoToTheDesktop) {
  for (const char* yes : {"http://example.org/", "https://example.org/plants", "HTTPS://Example.org", "mailto:a@b.ru"}) {
    EXPECT_TRUE(IsDesktopAddress(QString::fromUtf8(yes))) << yes;
  }
  for (const char* no : {"file:///bin/sh", "C:\\x.exe", "{E7B10001-0000-4000-8000-000000000001}", "/bin/sh",
                         "javascript:alert(1)", "http:\\\\@evil", "ftp://example.org/", "Фотосинтез", "http://", ""}) {
    EXPECT_FALSE(IsDesktopAddress(QString::fromUtf8(no))) << no;
  }
}

TEST(MediaKinds, GuidShapedKeys) {
  EXPECT_TRUE(IsGuidText("{E7B10001-0000-4000-8000-000000000001}"));
  for (const char* no : {"E7B10001-0000-4000-8000-000000000001", "{..\\..\\x}", "{E7B10001-0000-4000-8000-00000000000G}",
                         "{E7B10001-0000-4000-8000-000000000001}.bmp", ""}) {
    EXPECT_FALSE(IsGuidText(QString::fromUtf8(no))) << no;
  }
}

}  // namespace
