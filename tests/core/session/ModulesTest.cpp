// Module identification from the executable's file name.
#include "ZynModules.h"

#include <gtest/gtest.h>

TEST(Modules, IndexOfTheExecutableName) {
  const struct {
    const char* file;
    int index;
  } cases[] = {
      {"vintor.arm", 8},
      {"VINTOR.ARM", 8},
      {"Teacher.Arm", 2},
      {"projector.exe", 6},
      {"vintor.exe", 0},
      {"Unknown.module", 0},
      {"", 0},
      {"vintor.arm.bak", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ModuleIndexForFileName(c.file), c.index) << c.file;
  EXPECT_STREQ(ModuleFileNames[0], "Unknown.module");
  EXPECT_STREQ(ModuleFileNames[8], "vintor.arm");
}
