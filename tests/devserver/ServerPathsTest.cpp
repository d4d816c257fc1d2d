#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

#include "ServerPaths.h"

namespace fs = std::filesystem;

namespace {

std::string Repeat(const std::string& part, std::size_t count, const std::string& separator) {
  std::string path;
  for (std::size_t i = 0; i < count; ++i) path += (i ? separator : "") + part;
  return path;
}

TEST(ServerPaths, KeepsPlainRelativePathsAndRefusesTheRest) {
  struct Case {
    std::string path;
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
      // The limits on depth and length, at and just beyond them.
      {Repeat("d", kMaxServerPathDepth, "/"), std::vector<std::string>(kMaxServerPathDepth, "d")},
      {Repeat("d", kMaxServerPathDepth + 1, "/"), {}},
      {Repeat("d", 100000, "\\"), {}},
      {std::string(kMaxServerPathLength, 'n'), {std::string(kMaxServerPathLength, 'n')}},
      {std::string(kMaxServerPathLength + 1, 'n'), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.substr(0, 60));
    const auto parts = SplitServerPath(c.path);
    if (c.parts.empty()) {
      EXPECT_FALSE(parts);
    } else {
      ASSERT_TRUE(parts);
      EXPECT_EQ(*parts, c.parts);
    }
  }
}

TEST(ServerPaths, ResolvesUnderTheRoot) {
  EXPECT_EQ(ResolveServerPath("/srv/files", "Media\\x.jpg"), fs::path("/srv/files/Media/x.jpg"));
  EXPECT_FALSE(ResolveServerPath("/srv/files", "..\\x.jpg"));
}

// A link inside the root that leads out of it is refused wherever it stands in the name and
// whether the target exists (a read) or is yet to be made (a write); links that stay inside
// are followed. The root itself may be reached through a link.
TEST(ServerPaths, RefusesLinksOutOfTheRoot) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const fs::path base(temp.path().toStdString()), root = base / "root";
  fs::create_directories(base / "outside");
  fs::create_directories(root / "real");
  std::ofstream(base / "outside" / "secret.txt") << "secret";
  std::ofstream(root / "real.txt") << "inside";
  fs::create_directory_symlink(base / "outside", root / "dirlink");
  fs::create_directory_symlink("../outside", root / "rellink");
  fs::create_symlink(base / "outside" / "secret.txt", root / "filelink");
  fs::create_symlink(base / "outside" / "missing.txt", root / "dangling");
  fs::create_directory_symlink(base, root / "up");
  fs::create_directory_symlink(root / "real", root / "inside");
  fs::create_symlink("real.txt", root / "inlink");
  fs::create_directory_symlink(root, root / "self");
  fs::create_directory_symlink(root, base / "alias");

  struct Case {
    const char* path;
    bool allowed;
  } cases[] = {
      {"dirlink/secret.txt", false},  // a read through a folder link
      {"dirlink\\new.txt", false},    // a write: the target is missing
      {"dirlink/sub/new.txt", false},
      {"rellink/secret.txt", false},
      {"filelink", false},
      {"dangling", false},  // writing through it would make a file outside
      {"up/root/real.txt", false},
      {"self/dirlink/x", false},
      {"inside/new.txt", true},
      {"inlink", true},
      {"self/real.txt", true},
      {"real.txt", true},
      {"new/folder/file.bin", true},
      {"real.txt/x", true},  // below a file nothing exists: a read finds nothing there
  };
  for (const fs::path& rootName : {root, base / "alias"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(rootName.string() + " " + c.path);
      const auto resolved = ResolveServerPath(rootName, c.path);
      EXPECT_EQ(bool(resolved), c.allowed);
      if (!resolved) continue;
      fs::path expected = rootName;
      const auto parts = SplitServerPath(c.path);
      for (const std::string& part : *parts) expected /= part;
      EXPECT_EQ(*resolved, expected);
    }
  }
}

}  // namespace
