#pragma once

#include "harness/Harness.h"
#include "runtime/display/TextField.h"

namespace tobuna::test {

/// Whether the app server has an ad page, and so whether the review gate opens.
enum class AdServer { Down, Up };

/// A result pop-up laid over the running game, without the game that would lead up to it. Unlike a scene, the
/// bench goes on stepping it after a button has changed the scene.
template <class Pop>
struct ResultBench : Harness {
    explicit ResultBench(AdServer server = AdServer::Down,
                         DeviceInfo info = DeviceInfo::of(DeviceProfile::Android))
        : Harness(std::move(info)) {
        if (server == AdServer::Up) {
            webViews().serve(FakeWebViews::RECTANGLE);
        }
        start();
        if (server == AdServer::Up) {
            main().ad_rectan_600._reload();
            waitUntil("the review gate", [] { return main().adManager.sinsaCheck(); });
        }
        pop = main().template emplaceChild<Pop>().get();
        frameStep = stage().onFrame.connect([this] { pop->play_loop(); });
    }

    /// Plays the whole opening.
    void open() {
        pop->startShowPop();
        waitUntil("the end of the opening", [this] { return pop->isOnLastFrame(); });
    }

    /// Presses a button of a pop-up over the result and waits until that pop-up has gone.
    void answer(const QString& subPop, const QString& button) {
        const qsizetype sheets = std::ssize(sdks().share.sheets);
        tap(subPop + '.' + button);
        if (std::ssize(sdks().share.sheets) > sheets) {
            sdks().share.close();
        }
        waitUntil(subPop + " to close", [&] { return !isShown(subPop); });
    }

    bool adIsShown() { return webViews().shownPaths().contains(FakeWebViews::RECTANGLE); }
    QString textOf(const QString& path) { return shown<TextField>(path).text(); }

    /// The x of each slot that is shown.
    std::vector<double> slotPlaces() {
        std::vector<double> places;
        for (int number = 1; const auto* slot = pop->findChild("sample" + QString::number(number));
             ++number) {
            if (slot->visible) {
                places.push_back(slot->x);
            }
        }
        return places;
    }

    Pop* pop = nullptr;
    Subscription frameStep;
};

} // namespace tobuna::test
