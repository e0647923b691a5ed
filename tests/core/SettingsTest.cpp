/*
 * Writes a settings file and loads it back, to show that a `$` in the token is kept as a plain
 * character.
 */
#include "core/Settings.h"

#include "support/FakeFiles.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tobuna::test {
namespace {

TEST(Settings, TheTokenIsTakenAsItStands) {
    const FakeFiles files;
    QFile file(files.storagePath("settings.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"domain": "server.test", "attributionToken": "a$b"})");
    // Closing flushes the buffered text, which load() would otherwise not find.
    file.close();

    const Settings settings = Settings::load(file.fileName());
    EXPECT_EQ(settings.domain, "server.test");
    EXPECT_EQ(settings.attributionToken, "a$b");
}

} // namespace
} // namespace tobuna::test
