/*
 * Turns the command line into Options, or throws with a single line that says what was wrong. The
 * small helpers each check one kind of value and pass it on or call refuse. Nothing here needs a
 * QApplication, so parsing can come before one is made.
 */
#include "app/Options.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <stdexcept>

namespace tobuna {
namespace {

constexpr int SMALLEST_SCREEN_SIDE = 160;
constexpr int LARGEST_SCREEN_SIDE = 8192;
/// The backgrounds reach no further than this many heights across.
constexpr int WIDEST_SCREEN_RATIO = 4;

// Being noreturn, this lets the helpers end in a refusal without a return value. The exception
// type is what main uses to tell a bad option from other failures.
[[noreturn]] void refuse(const QString& reason) {
    throw std::invalid_argument((reason + " (see --help)").toStdString());
}

DeviceProfile profileNamed(const QString& name) {
    if (name == u"android") {
        return DeviceProfile::Android;
    }
    if (name == u"ios") {
        return DeviceProfile::Ios;
    }
    if (name == u"desktop") {
        return DeviceProfile::Desktop;
    }
    refuse("--device must be android, ios or desktop, not \"" + name + '"');
}

QSize screenOf(const QString& text) {
    const QStringList sides = text.split('x');
    // A missing or non-numeric side becomes 0, which fits then refuses, so "640" and "640xabc"
    // need no check of their own. "640x1120x2" has two good sides and is caught by the count.
    const QSize size(sides.value(0).toInt(), sides.value(1).toInt());
    const auto fits = [](int side) { return side >= SMALLEST_SCREEN_SIDE && side <= LARGEST_SCREEN_SIDE; };
    // The ratio limits only the width: 640x160 is exactly four heights across and passes, 641x160
    // does not.
    if (sides.size() != 2 || !fits(size.width()) || !fits(size.height()) ||
        size.width() > WIDEST_SCREEN_RATIO * size.height()) {
        refuse("--screen must be a resolution such as 640x1120, not \"" + text + '"');
    }
    return size;
}

QString matching(const QString& value, const QString& pattern, const QString& rule) {
    // Anchoring makes the pattern cover the whole value. Without it "ja!" would pass as a
    // language, because part of it matches.
    if (!QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch()) {
        refuse(rule + ", not \"" + value + '"');
    }
    return value;
}

} // namespace

Options Options::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Tobuna: slide the hiragana blocks until the animals' names read.");
    parser.addOptions({
        {{"h", "help"}, "Show this text."},
        {"device", "What the platform says it is (android).", "android|ios|desktop", "android"},
        {"screen", "The device's resolution (640x1120).", "WxH", "640x1120"},
        {"language", "The device's language (ja).", "CODE", "ja"},
        {"data-dir", "Where progress is saved (the user's data folder).", "DIR"},
        {"server", "Stands for all of the maker's hosts.", "HOST[:PORT]"},
    });
    // Unlike process(), parse() reports a bad option instead of ending the program itself, so the
    // error takes the same way out as the others.
    if (!parser.parse(arguments)) {
        refuse(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        refuse("unexpected argument \"" + parser.positionalArguments().first() + '"');
    }

    Options options;
    const QString language =
        matching(parser.value("language"), "[a-z]{2,3}(-[A-Za-z]+)?", "--language must be a code such as ja");
    options.device =
        DeviceInfo::of(profileNamed(parser.value("device")), screenOf(parser.value("screen")), language);
    options.dataDir = parser.value("data-dir");
    if (parser.isSet("server")) {
        options.server = matching(parser.value("server"), R"(([\w.-]+|\[[\da-fA-F:]+\])(:\d{1,5})?)",
                                  "--server must be HOST or HOST:PORT");
    }
    // Help comes last, so a bad option beside --help is still refused. As long as no application
    // object exists, Qt writes a placeholder for the program's name, which is replaced here.
    if (parser.isSet("help")) {
        options.help = parser.helpText().replace("<executable_name>", "tobuna");
    }
    return options;
}

} // namespace tobuna
