#pragma once

#include <QString>

#include <map>

namespace tobuna {

/// The Firebase analytics extension. Any call may throw SdkError.
class AnalyticsSdk {
public:
    using Parameters = std::map<QString, QString>;

    virtual ~AnalyticsSdk() = default;

    virtual bool isSupported() const = 0;

    /// Sets the service up from a configuration file. The outcome is not reported.
    virtual void initialise(const QString& configPath) = 0;

    virtual void record(const QString& event, const Parameters& parameters) = 0;
};

} // namespace tobuna
