#pragma once

#include <QString>

namespace tobuna {

/// Who the app is, and where the maker's servers are. A host is "name" or "name:port"; while it is empty,
/// every request to it fails at once and the game plays offline.
struct Settings {
    int appID = 150;
    QString appName = "Tobuna";
    /// Names the saved-data files and is part of several addresses.
    QString appPrefix = "vimu";
    QString vNo = "1.0.3";
    QString push_client_id = "1";
    QString push_app_id = "tq-" + appPrefix;

    /// The app server.
    QString domain;
    QString stats_domain;
    QString push_domain;
    /// Where the privacy page is.
    QString web_domain;
    /// Part of an ad network's host name, whose pages stay inside the full-screen ad and the wall.
    QString passThroughHost;
    /// A secret: never printed.
    QString attributionToken;

    /// Reads the hosts and the token. Throws AssetError when the file is missing or malformed.
    static Settings load(const QString& path);

    /// Lets one server stand for all of the maker's hosts.
    void useServer(const QString& host);
};

} // namespace tobuna
