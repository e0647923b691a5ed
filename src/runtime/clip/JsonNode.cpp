/*
 * Loads JSON text into nodes that pair a value with its place, such as "/labels/end" behind the
 * file's path. Each step down to a member or an element extends that place, and the typed getters
 * check the value's kind, so a fault ends in fail() with the full place. Filling in parameters
 * makes a new node and leaves the old one as it was.
 */
#include "runtime/clip/JsonNode.h"

#include "runtime/AssetError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace tobuna {
namespace {

// A text that is just "$size" gives way to the parameter's value with its type kept, so 12 stays a
// number. Inside a longer text, "${size}" takes the value's text: "box${size}" becomes "box12". A
// name without a parameter keeps its '$', which string() refuses later.
QJsonValue substitutedText(QString text, const QJsonObject& parameters) {
    if (text.startsWith('$') && parameters.contains(text.sliced(1))) {
        return parameters[text.sliced(1)];
    }
    for (auto parameter = parameters.begin(); parameter != parameters.end() && text.contains('$');
         ++parameter) {
        text.replace("${" + parameter.key() + '}', parameter->toVariant().toString());
    }
    return text;
}

QJsonValue substituted(const QJsonValue& value, const QJsonObject& parameters) {
    if (value.isString()) {
        return substitutedText(value.toString(), parameters);
    }
    if (value.isArray()) {
        QJsonArray array;
        for (const auto& element : value.toArray()) {
            array.append(substituted(element, parameters));
        }
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        // Iterating yields references into the object, so assigning to `member` writes the new
        // value back; the keys stay as they are.
        for (auto member : object) {
            member = substituted(member, parameters);
        }
        return object;
    }
    return value;
}

} // namespace

JsonNode JsonNode::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw AssetError(path + ": " + file.errorString());
    }
    const QByteArray text = file.readAll();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (!document.isObject()) {
        const qsizetype line = text.left(error.offset).count('\n') + 1;
        throw AssetError(QString("%1:%2: %3")
                             .arg(path)
                             .arg(line)
                             .arg(document.isNull() ? error.errorString() : "expected an object"));
    }
    return {document.object(), path + ": "};
}

JsonNode JsonNode::operator[](const QString& key) const {
    // Looking up a key in something that is no object gives an undefined value, so chained lookups
    // need no checks in between.
    return {value_[key], place_ + '/' + key};
}

std::vector<JsonNode> JsonNode::elements() const {
    if (exists() && !value_.isArray()) {
        fail("expected an array");
    }
    std::vector<JsonNode> nodes;
    for (const auto& element : value_.toArray()) {
        nodes.push_back({element, place_ + '/' + QString::number(nodes.size())});
    }
    return nodes;
}

QStringList JsonNode::keys() const {
    if (exists() && !value_.isObject()) {
        fail("expected an object");
    }
    return value_.toObject().keys();
}

double JsonNode::number() const {
    if (!value_.isDouble()) {
        fail("expected a number");
    }
    return value_.toDouble();
}

int JsonNode::integer() const {
    // toInt() falls back to 0 for a fraction or a number outside int, so 2.5 is compared with 0
    // and refused.
    if (number() != value_.toInt()) {
        fail("expected a whole number");
    }
    return value_.toInt();
}

bool JsonNode::boolean(bool fallback) const {
    if (exists() && !value_.isBool()) {
        fail("expected true or false");
    }
    return value_.toBool(fallback);
}

QString JsonNode::string() const {
    if (!value_.isString()) {
        fail("expected a text");
    }
    QString text = value_.toString();
    if (text.contains('$')) {
        fail("no value for the parameter in \"" + text + '"');
    }
    return text;
}

QPointF JsonNode::point() const {
    const auto pair = elements();
    // An absent pair has no elements and fails here too.
    if (pair.size() != 2) {
        fail("expected two numbers");
    }
    return {pair[0].number(), pair[1].number()};
}

void JsonNode::allowOnly(const QStringList& allowed) const {
    for (const QString& key : keys()) {
        if (key != u"note" && !allowed.contains(key)) {
            fail("unknown key \"" + key + '"');
        }
    }
}

JsonNode JsonNode::withParameters(const QJsonObject& parameters) const {
    return parameters.isEmpty() ? *this : holding(substituted(value_, parameters));
}

void JsonNode::fail(const QString& problem) const {
    throw AssetError(place_ + ": " + problem);
}

} // namespace tobuna
