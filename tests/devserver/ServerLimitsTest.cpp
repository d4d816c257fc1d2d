#include <gtest/gtest.h>

TEST(ServerLimitsTest, Placeholder) { SUCCEED(); }
