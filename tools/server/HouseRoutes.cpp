#include "server/HouseRoutes.h"

#include <fstream>
#include <sstream>

namespace tobuna {

namespace {

void serveText(httplib::Server& server, const std::string& pattern, const std::string& text) {
    server.Get(pattern, [text](const httplib::Request&, httplib::Response& response) {
        response.set_content(text, "text/plain; charset=utf-8");
    });
}

/// The file is read for every request, so that a page can be worked on while the game runs.
void servePage(httplib::Server& server, const std::string& pattern, const std::string& file) {
    server.Get(pattern, [file](const httplib::Request&, httplib::Response& response) {
        std::ostringstream page;
        page << std::ifstream(TOBUNA_PAGES_DIR "/" + file).rdbuf();
        response.set_content(page.str(), "text/html; charset=utf-8");
    });
}

/// A key, a zone and an equal weight for each network, platform and mode.
std::string videoNetworkKeys() {
    std::ostringstream pairs;
    for (const char* network : {"vungle", "maio", "nend", "admob", "adx"}) {
        for (const char* ending : {"ios", "and", "ios_inter", "and_inter"}) {
            pairs << '&' << network << "_key_" << ending << "=test-key-" << network;
            pairs << '&' << network << "_zone_" << ending << "=test-zone-" << network << '-' << ending;
            pairs << '&' << network << "_per_" << ending << "=20";
        }
    }
    return pairs.str().substr(1);
}

} // namespace

void addHouseRoutes(httplib::Server& server) {
    // The app server: what the game shows in its web views,
    servePage(server, R"(/ad/\w+/\w+_fotter\.php)", "footer.html");
    servePage(server, R"(/ad/\w+/\w+_600_500\.php)", "rectangle.html");
    servePage(server, R"(/app_cm/300x250_disp_ver2\.php)", "full-screen.html");
    servePage(server, R"(/prof/index_ver3\.php)", "wall.html");
    // what it fetches,
    serveText(server, R"(/api_v1/ad_ng_list\.php)", "/impression/\r\n/frame/\r\n");
    serveText(server, R"(/api_v1/get_reword_ver2\.php)", videoNetworkKeys());
    serveText(server, R"(/install/\w+_install\.php)", "ok");
    // and what it opens in the system's browser: the review, LINE, the shared link and an ad's own link.
    servePage(server, R"(/api_v1/review\.php|/tq-\w+|/sample)", "sample.html");

    // The stats server, the push server and the web host.
    serveText(server, R"(/tenjin/get_tenjin_stat\.php|/firebase/get_firebase_stat\.php)", "1");
    serveText(server, R"(/APN/regist\.php)", "ok");
    servePage(server, R"(/app_p/privacy\.html)", "privacy.html");

    server.set_mount_point("/pages", TOBUNA_PAGES_DIR);
    server.set_mount_point("/words", TOBUNA_WORDS_DIR);
}

} // namespace tobuna
