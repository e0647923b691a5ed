/*
 * Checks that DesktopFiles creates a missing storage path and refuses a second holder while the
 * first lives.
 */
#include "desktop/DesktopFiles.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace tobuna::test {
namespace {

TEST(DesktopFiles, MakesTheStorageDirectoryAndKeepsItForOneGame) {
    const QTemporaryDir home;
    const QString storage = home.filePath("new/folder");
    {
        const DesktopFiles first(storage);
        EXPECT_GT(first.freeSpace(), 0);
        EXPECT_THROW(DesktopFiles{storage}, std::runtime_error);
    }
    // The scope above has ended the first holder, so the directory is free again.
    EXPECT_NO_THROW(DesktopFiles{storage});
}

} // namespace
} // namespace tobuna::test
