#include "ZynCommandLine.h"
#include "ZynModules.h"

#include <gtest/gtest.h>

TEST(CommandLine, OneArgumentOnly) {
  EXPECT_FALSE(HasOneParam({}));
  EXPECT_TRUE(HasOneParam({"12"}));
  EXPECT_FALSE(HasOneParam({"12", "13"}));
}

TEST(CommandLine, SessionNumber) {
  struct Case {
    QStringList args;
    std::int32_t expected;
  } cases[] = {
      {{"42"}, 42}, {{"-7"}, -7}, {{"abc"}, -1}, {{"12abc"}, -1}, {{""}, -1}, {{"99999999999"}, -1}, {{}, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(ParamSessionID(c.args), c.expected) << c.args.join(' ').toStdString();
}

TEST(Modules, IndexFromExecutableName) {
  EXPECT_EQ(ModuleIndexForFileName("vintor.arm"), 8);
  EXPECT_EQ(ModuleIndexForFileName("VINTOR.ARM"), 8);
  EXPECT_EQ(ModuleIndexForFileName("vintor.exe"), 0);
  EXPECT_EQ(ModuleIndexForFileName("teacher.arm"), 2);
  EXPECT_EQ(ModuleIndexForFileName("Unknown.module"), 0);
}
