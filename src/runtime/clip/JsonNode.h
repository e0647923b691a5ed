#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QPointF>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

namespace tobuna {

/// A value in one of the game's JSON files that knows where it stands, so that whatever is wrong with it
/// throws an AssetError that names the file and the place.
class JsonNode {
public:
    static JsonNode load(const QString& path);

    const QJsonValue& value() const { return value_; }
    bool exists() const { return !value_.isUndefined() && !value_.isNull(); }

    /// A member, which need not exist.
    JsonNode operator[](const QString& key) const;
    /// The elements of an array; none when the value does not exist.
    std::vector<JsonNode> elements() const;
    /// The keys of an object; none when the value does not exist.
    QStringList keys() const;

    double number() const;
    double number(double fallback) const { return exists() ? number() : fallback; }
    int integer() const;
    bool boolean(bool fallback) const;
    QString string() const;
    QString string(const QString& fallback) const { return exists() ? string() : fallback; }
    /// An array of two numbers.
    QPointF point() const;

    /// The entry of `choices` that this text names.
    template <class T>
    T choice(std::initializer_list<std::pair<const char*, T>> choices) const {
        const QString text = string();
        for (const auto& [word, meaning] : choices) {
            if (text == QLatin1String(word)) {
                return meaning;
            }
        }
        fail("unknown word \"" + text + '"');
    }

    /// A misspelt key would otherwise be ignored in silence. "note" is allowed everywhere.
    void allowOnly(const QStringList& allowed) const;

    /// A copy in which "$name" stands for that parameter's value, and "${name}" in a text for its text.
    JsonNode withParameters(const QJsonObject& parameters) const;
    /// Another value at the same place.
    JsonNode holding(QJsonValue value) const { return {std::move(value), place_}; }

    [[noreturn]] void fail(const QString& problem) const;

private:
    JsonNode(QJsonValue value, QString place) : value_(std::move(value)), place_(std::move(place)) {}

    QJsonValue value_;
    QString place_;
};

} // namespace tobuna
