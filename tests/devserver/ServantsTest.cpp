#include <gtest/gtest.h>

TEST(ServantsTest, Placeholder) { SUCCEED(); }
