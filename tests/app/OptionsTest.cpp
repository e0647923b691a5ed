/*
 * Checks the command line parser: the defaults, a full set of choices, and the refusal of bad
 * input with a message that fits on one line.
 */
#include "app/Options.h"

#include <gmock/gmock.h>

namespace tobuna::test {
namespace {

Options parsed(const QString& line) {
    // The first word takes the place of the program's name. Empty parts are skipped, so an empty
    // line leaves that name alone, and no value in a test can contain a space.
    return Options::parse(("tobuna " + line).split(' ', Qt::SkipEmptyParts));
}

TEST(Options, DefaultsAndChoices) {
    const Options defaults = parsed("");
    EXPECT_TRUE(defaults.device.isAndroid());
    EXPECT_EQ(defaults.device.screen, QSize(640, 1120));
    EXPECT_EQ(defaults.device.language, "ja");
    EXPECT_EQ(defaults.server, std::nullopt);

    const Options chosen =
        parsed("--device ios --screen 1170x2532 --language en --data-dir d --server 127.0.0.1:80");
    EXPECT_TRUE(chosen.device.isIOS());
    EXPECT_EQ(chosen.device.screen, QSize(1170, 2532));
    EXPECT_EQ(chosen.device.language, "en");
    EXPECT_EQ(chosen.dataDir, "d");
    EXPECT_EQ(chosen.server, "127.0.0.1:80");
}

TEST(Options, ABadOneIsRefusedInOneLine) {
    // An option without its value is refused just like a value that is malformed or out of range.
    for (const char* line :
         {"--colour", "stray", "--device", "--device watch", "--screen 640", "--screen 0x0",
          "--screen 99999x1120", "--language 7", "--server a/b", "--server http://a"}) {
        EXPECT_THAT([&] { parsed(line); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::Not(testing::HasSubstr("\n"))))
            << line;
    }
}

} // namespace
} // namespace tobuna::test
