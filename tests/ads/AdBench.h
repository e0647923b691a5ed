#pragma once

#include "ads/AdRig.h"
#include "support/FakeHttp.h"
#include "support/FakeWebViews.h"
#include "support/VirtualStage.h"

namespace tobuna::test {

inline constexpr auto FOOTER = FakeWebViews::FOOTER;
inline constexpr auto RECTANGLE = FakeWebViews::RECTANGLE;
inline constexpr auto FULL_SCREEN = FakeWebViews::FULL_SCREEN;
inline constexpr auto WALL = FakeWebViews::WALL;
inline constexpr auto NG_LIST = "/api_v1/ad_ng_list.php";
inline constexpr auto SHOP = "https://shop.test/toy";

/// The in-house ads on fakes, with a server that has a good page for each of them.
struct AdBench : VirtualStage {
    AdBench() {
        for (const char* path : {FOOTER, RECTANGLE, FULL_SCREEN, WALL}) {
            web.serve(path);
        }
        http.answer(NG_LIST, "/inside/\r\n");
    }

    /// Starts a run and lets its first loads end.
    AdManager& launch() {
        rig.launch();
        settle();
        return *rig.ads;
    }

    void settle() { wait(10); }
    Sprite& onRoot(const QString& path) const { return rig.root->child(path); }
    void press(const QString& path) { stage.pointer().press(onRoot(path).globalBounds().center()); }

    void click(const QString& path) {
        press(path);
        stage.pointer().release(stage.pointer().position());
        settle();
    }

    FakeHttp http{stage.timers()};
    FakeWebViews web{stage.timers()};
    AdRig rig{stage, http, web};
};

} // namespace tobuna::test
