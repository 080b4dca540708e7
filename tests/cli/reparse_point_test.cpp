// The rule by which strela-cli.exe refuses a file of --output-dir that stands for another,
// as it is on Linux for a symbolic link: Wine makes no reparse point to try it on.
#include "cli/reparse_point.h"

#include <gtest/gtest.h>

namespace {

// FILE_ATTRIBUTE_* values as Windows gives them.
constexpr std::uint32_t ReadOnly = 0x1, Hidden = 0x2, Directory = 0x10, Archive = 0x20,
                        Normal = 0x80, Compressed = 0x800, Offline = 0x1000;

TEST(ReparsePoint, RefusesEveryLinkAndNoPlainFile) {
    // A symbolic link to a file, one to a folder or a junction, and one with other marks.
    for (const std::uint32_t link :
         {ReparsePointAttribute | Archive, ReparsePointAttribute | Directory,
          ReparsePointAttribute | ReadOnly | Hidden | Offline})
        EXPECT_TRUE(IsReparsePoint(link)) << link;
    for (const std::uint32_t plain : {Normal, Archive, Directory, ReadOnly | Archive | Compressed,
                                      Hidden | Offline | 0x200 /* sparse */})
        EXPECT_FALSE(IsReparsePoint(plain)) << plain;
}

} // namespace
