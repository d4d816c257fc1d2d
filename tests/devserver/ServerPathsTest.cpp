#include <gtest/gtest.h>

#include "ServerPaths.h"

namespace {

TEST(ServerPaths, KeepsPlainRelativePathsAndRefusesTheRest) {
  struct Case {
    const char* path;
    std::vector<std::string> parts;  // empty: refused
  } cases[] = {
      {"note.txt", {"note.txt"}},
      {"Media\\{AB}\\{AB}.jpg", {"Media", "{AB}", "{AB}.jpg"}},
      {"docs/2024/plan.doc", {"docs", "2024", "plan.doc"}},
      {"a\\b/c", {"a", "b", "c"}},
      {".hidden", {".hidden"}},
      {"a..b", {"a..b"}},
      {"Учебник.pdf", {"Учебник.pdf"}},
      {"", {}},
      {"..", {}},
      {"..\\evil.txt", {}},
      {"docs/../../evil.txt", {}},
      {"docs\\.\\x", {}},
      {"...", {}},
      {"/etc/passwd", {}},
      {"\\x", {}},
      {"C:\\x", {}},
      {"c:x", {}},
      {"file.txt:stream", {}},
      {"docs//x", {}},
      {"docs/", {}},
      {"a\nb", {}},
  };
  for (const Case& c : cases) {
    const auto parts = SplitServerPath(c.path);
    if (c.parts.empty()) {
      EXPECT_FALSE(parts) << c.path;
    } else {
      ASSERT_TRUE(parts) << c.path;
      EXPECT_EQ(*parts, c.parts) << c.path;
    }
  }
}

TEST(ServerPaths, ResolvesUnderTheRoot) {
  EXPECT_EQ(ResolveServerPath("/srv/files", "Media\\x.jpg"), std::filesystem::path("/srv/files/Media/x.jpg"));
  EXPECT_FALSE(ResolveServerPath("/srv/files", "..\\x.jpg"));
}

}  // namespace
