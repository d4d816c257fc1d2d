// Server-file helpers that need no server: local names, locks, stubs, filter tables, names.
#include "ZynMediaDownloader.h"
#include "ZynMediaFilters.h"
#include "ZynServerFiles.h"

#include "Codepage.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <atomic>
#include <thread>

namespace {

TEST(LocalCachePath, KeepsServerNamesInsideTheFolder) {
  const QString folder = "/cache/";
  const struct {
    const char* server;
    const char* local;
  } cases[] = {
      {"Media\\AB\\{AB}.jpg", "/cache/{AB}.jpg"},  // a media file stays where caches keep it
      {"media/ab/{ab}.jpg", "/cache/{ab}.jpg"},
      {"Media\\CD\\{AB}.jpg", "/cache/Media/CD/{AB}.jpg"},  // not its media folder
      {"Media\\BE\\lessons\\bench-1.png", "/cache/bench-1.png"},
      {"{AB}.jpg", "/cache/{AB}.jpg"},
      {"a/b\\c.txt", "/cache/a/b/c.txt"},
      {"b\\c.txt", "/cache/b/c.txt"},
      {"..\\..\\etc\\passwd", ""},
      {"a\\..\\c.txt", ""},
      {"a\\\\c.txt", "/cache/a/c.txt"},
      {"\\c.txt", "/cache/c.txt"},
      {"a\tb\\c.txt", ""},
      {"../x/..", ""},
      {"a\\.", ""},
      {"..", ""},
      {"folder/", ""},
      {"", ""},
      {"bad\nname", ""},
      {"...", "/cache/..."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LocalCachePath(folder, QString::fromUtf8(c.server)), QString::fromUtf8(c.local)) << c.server;
  }
  EXPECT_EQ(LocalCachePath("/cache", "x.bin"), "/cache/x.bin");
  EXPECT_EQ(LocalCachePath("", "x.bin"), "");
}

// Durable writes replace a file whole or leave it as it was, and say why they could not.
TEST(WriteFileDurably, ReplacesWholeOrLeavesTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("f.txt");
  ASSERT_TRUE(WriteFileDurably(path, "old"));
  ASSERT_TRUE(WriteFileDurably(path, "new text"));
  EXPECT_EQ(FileBytes(path), "new text");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"f.txt"});

  // A "folder" that is a regular file: nothing can be made in it.
  int error = 0;
  EXPECT_FALSE(WriteFileDurably(path + "/inner.txt", "x", &error));
  EXPECT_EQ(error, ENOTDIR);
  EXPECT_EQ(FileBytes(path), "new text");
}

TEST(CacheWriteFailureText, NamesTheFolderAndTheReason) {
  const struct {
    int error;
    const char* reason;
  } cases[] = {{ENOSPC, "нет места на диске"},
               {EFBIG, "нет места на диске"},
               {EROFS, "папка доступна только для чтения"},
               {EACCES, "папка доступна только для чтения"},
               {ENOTDIR, "папку нельзя создать или открыть"}};
  for (const auto& c : cases) {
    const QString text = CacheWriteFailureText("/home/u/Cache", c.error);
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Не удалось сохранить файл в папку кэша /home/u/Cache: ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.reason))) << text.toStdString();
  }
}

TEST(IsWholeRtf, BalancedGroupsClosedByTheEnd) {
  const QByteArray whole = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard \\{a\\} b\\\\\\par}";
  const struct {
    QByteArray bytes;
    bool whole;
  } cases[] = {
      {whole, true},
      {whole + "\r\n", true},
      {whole + QByteArray(1, '\0'), true},
      {whole.left(whole.size() / 2), false},  // cut short
      {whole.chopped(1), false},
      {whole + "}", false},
      {whole + "x", false},
      {"{\\rtf1 \\}", false},  // an escaped brace closes nothing
      {"{\\rtf1 {\\pict\\bin3 }}{}}", true},  // \bin data is not read as braces
      {"{\\rtf1 {\\pict\\bin9 }}", false},   // \bin past the end
      {"{\\rtf1 \\'7b}", true},
      {"plain text", false},
      {QByteArray(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsWholeRtf(c.bytes), c.whole) << c.bytes.toStdString();
}

TEST(MediaFilePath, PutsAGuidNameInItsMediaFolder) {
  EXPECT_EQ(MediaFilePath("{ab12CD}.jpg"), "Media\\AB\\{ab12CD}.jpg");
  EXPECT_EQ(MediaFolderOfGuid("{A}"), "Media\\__");
}

TEST(StubFiles, NotFoundTextInAnyLetterCaseAndEmptyFilesAreStubs) {
  QTemporaryDir dir;
  const QString text = QString::fromUtf8(NotFoundText);
  const struct {
    QByteArray bytes;
    bool stubOrEmpty;
    bool notFound;
  } cases[] = {
      {ToWin1251(text), true, true},
      {ToWin1251(text.toUpper()), true, true},
      {ToWin1251(text.toLower()), true, true},
      {QByteArray(), true, false},
      {ToWin1251(text) + "!", false, false},
      {text.toUtf8(), false, false},  // not what the server sends
      {"real content", false, false},
  };
  for (const auto& c : cases) {
    const QString path = dir.filePath("f");
    PutFile(path, c.bytes);
    EXPECT_EQ(IsStubOrEmptyFile(path), c.stubOrEmpty) << c.bytes.toStdString();
    EXPECT_EQ(IsNotFoundStubFile(path), c.notFound) << c.bytes.toStdString();
  }
}

// One lock per file name, whatever the folder: holders of one name never overlap.
TEST(ClientFileLock, OneNameInAnyFolderExcludes) {
  std::atomic<int> inside{0};
  std::atomic<bool> overlapped{false};
  auto work = [&](const QString& path) {
    for (int i = 0; i < 200; ++i) {
      TClientFileLock lock(path);
      if (++inside > 1) overlapped = true;
      std::this_thread::yield();
      --inside;
    }
  };
  std::thread a(work, "/one/x.bin"), b(work, "C:\\two\\x.bin"), c(work, "x.bin");
  a.join();
  b.join();
  c.join();
  EXPECT_FALSE(overlapped);

  // Another name is not held up.
  TClientFileLock held("/one/x.bin");
  TClientFileLockHandle other = LockClientFile("/one/y.bin");
  EXPECT_TRUE(other);
  UnlockClientFile(other);
  EXPECT_FALSE(other);
}

TEST(MediaDownloader, TakesEachNameOnce) {
  TZynMFileDownloader downloader("a.jpg\r\nb.jpg\r\na.jpg\r\n\r\nA.jpg\nb.jpg");
  EXPECT_EQ(downloader.NameList, (QStringList{"a.jpg", "b.jpg", "A.jpg"}));
  DownloadMediaFiles(QString());  // nothing to do: returns at once
}

TEST(MediaFilters, CaptionsReplaceTheListAndTablesAgree) {
  const QStringList captions{"Все", "3D-модель", "Анимация", "Видео", "Виртуальная реальность",
                             "Звук", "Интерактивный объект", "Иллюстрация"};
  for (auto fill : {&FillMediaFilterCaptions, &FillMediaFilterCaptions2}) {
    QStringList list{"old"};
    fill(&list);
    EXPECT_EQ(list, captions);
    fill(nullptr);
  }
  EXPECT_EQ(MediaFilterTable1[5].Codes, (std::vector<std::int32_t>{11, 12, 13, 14, 15}));
  EXPECT_EQ(MediaFilterTable1[7].Codes, (std::vector<std::int32_t>{1, 2, 3, 7, 8, 16, 20, 21}));
  EXPECT_EQ(MediaFilterTable2[7].Codes, (std::vector<std::int32_t>{1, 3, 10, 12, 13}));
  EXPECT_EQ(MediaFilterTable2[0].Codes, (std::vector<std::int32_t>{-1}));
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(MediaFilterTable1[i].Caption, MediaFilterTable2[i].Caption);
}

TEST(NameCreator, NewNameIsNotAmongTheSortedNames) {
  TNameCreator creator;
  creator.Names = {"папка (2)", "папка", "b", "a", "папка (3)", "c"};
  creator.SortNames();
  EXPECT_TRUE(std::is_sorted(creator.Names.begin(), creator.Names.end()));
  EXPECT_EQ(creator.GenericNewName("папка"), "папка (4)");
  EXPECT_EQ(creator.GenericNewName("d"), "d");

  TZynThemeNameCreator themes;
  QString name = "x";
  themes.NewName("", IBriefCaseList::_nil(), name);
  EXPECT_EQ(name, "");
  themes.NewName("Новая Папка", IBriefCaseList::_nil(), name);
  EXPECT_EQ(name, "Новая Папка");  // no siblings: unchanged, in its own letter case
}

// The three comparisons of added names: CompareText folds only the Latin letters, the
// case-sensitive mode none, the lower-case mode every letter.
TEST(NameCreator, AddedNamesCountAsTakenByTheComparison) {
  struct TCase {
    const char* Label;
    bool CaseSensitive, LowerCase;
    QStringList Taken;
    QString Base, Expected;
  };
  const TCase cases[] = {
      {"Latin case folded", false, false, {"Lesson", "lesson (2)"}, "LESSON", "LESSON (3)"},
      {"Cyrillic case kept", false, false, {"Урок"}, "урок", "урок"},
      {"exact in the case-sensitive mode", true, false, {"Lesson"}, "lesson", "lesson"},
      {"every letter in lower case", false, true, {"Копия Урок", "КОПИЯ УРОК (2)"}, "копия урок", "копия урок (3)"},
      {"free base stays", false, false, {"Копия Урок"}, "Урок", "Урок"},
      {"nothing taken", false, false, {}, "Копия ", "Копия "},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Label);
    TNameCreator creator;
    creator.SetCaseSensitive(c.CaseSensitive);
    creator.SetAnsiLowerCase(c.LowerCase);
    // Added one by one out of order, then as a list: the names stay sorted either way.
    for (auto it = c.Taken.rbegin(); it != c.Taken.rend(); ++it) creator.AddName(*it);
    EXPECT_EQ(creator.GenericNewName(c.Base), c.Expected);
    TNameCreator listed;
    listed.SetCaseSensitive(c.CaseSensitive);
    listed.SetAnsiLowerCase(c.LowerCase);
    listed.AddNames(c.Taken);
    EXPECT_EQ(listed.GenericNewName(c.Base), c.Expected);
  }
  EXPECT_LT(CompareTextLatin("abc", "ABD"), 0);
  EXPECT_EQ(CompareTextLatin("Abc", "aBC"), 0);
  EXPECT_NE(CompareTextLatin("Я", "я"), 0);
}

// The sort itself, on plain numbers with many repeats and already sorted runs.
class TIntSort : public TQuickSort {
 public:
  std::vector<int> Items;

 protected:
  int Compare(int I, int J) override { return Items[I] - Items[J]; }
  void Swap(int I, int J) override { std::swap(Items[I], Items[J]); }
};

TEST(QuickSort, SortsAnyRange) {
  for (int n : {0, 1, 2, 3, 17, 1000}) {
    TIntSort sort;
    for (int i = 0; i < n; ++i) sort.Items.push_back((i * 7919) % 13);
    if (n > 0) sort.QuickSort(0, n - 1);
    EXPECT_TRUE(std::is_sorted(sort.Items.begin(), sort.Items.end())) << n;
  }
}

}  // namespace
