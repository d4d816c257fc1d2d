#include <gtest/gtest.h>

TEST(TftpServiceTest, Placeholder) { SUCCEED(); }
