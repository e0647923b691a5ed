#pragma once

#include "app/Game.h"
#include "runtime/render/Renderer.h"
#include "support/FakeAudio.h"
#include "support/FakeDevice.h"
#include "support/FakeFiles.h"
#include "support/FakeHttp.h"
#include "support/FakeSdks.h"
#include "support/FakeWebViews.h"
#include "support/VirtualStage.h"

namespace tobuna::test {

/// The whole game with no window: a virtual clock, a fake of every part of the platform, and a finger that
/// goes the same way as a real one. The fakes may be prepared before start(); until they are, every server is
/// down. A step that cannot be done throws std::runtime_error, which fails the test with its reason.
class Harness {
public:
    static constexpr auto SERVER = "server.test";
    /// How long a wait for something that must happen may take.
    static constexpr Millis PATIENCE = 20'000;

    explicit Harness(DeviceInfo info = DeviceInfo::of(DeviceProfile::Android), std::uint32_t seed = 1);

    FakeDevice device;
    FakeFiles files;
    Random random;
    Settings settings;
    /// Runs after each frame: a place for an invariant, or for drawing.
    std::function<void()> afterFrame;

    /// What lasts for one run of the app, and is new after quit().
    Stage& stage() { return run_->time.stage; }
    FakeAudio& audio() { return run_->audio; }
    FakeHttp& http() { return run_->http; }
    FakeWebViews& webViews() { return run_->webViews; }
    FakeSdks& sdks() { return run_->sdks; }
    static Main& main() { return Main::getInstance(); }
    static SavedData& saved() { return main().so.data; }

    // Starting and stopping

    /// Changes the saved data on the storage while the game is not running.
    void editSave(const std::function<void(SavedData&)>& edit);
    /// Saves the progress of a player who has cleared the first stages with this many stars each, and opened
    /// the pages up to the next one.
    void saveProgress(int clearedStages, int stars = 3);

    /// Starts the app and lets no time pass.
    void launch();
    /// Starts the app and waits for the title.
    void start();
    /// Ends the app at once, as the system would.
    void quit();
    void restart();

    void suspend();
    void resume();

    // Time

    void wait(Millis duration);
    void frames(int count = 1);
    /// The real time that the game has computed for since the last call.
    std::chrono::nanoseconds takeBusyTime() { return std::exchange(run_->time.busyTime, {}); }
    /// Runs frame by frame until `done`; `what` names it if that takes too long.
    void waitUntil(const QString& what, const std::function<bool()>& done, Millis limit = PATIENCE);
    /// Until a scene is running and the curtain has gone.
    void waitForScene();
    /// A short cut past the menus.
    void goTo(SceneId target);

    // Looking

    template <class Scene = BaseScene>
    bool isIn() const {
        return dynamic_cast<Scene*>(main().sceneController.runningScene()) != nullptr;
    }
    template <class Scene = BaseScene>
    Scene& scene() const {
        return dynamic_cast<Scene&>(runningScene());
    }

    /// The topmost object on the screen at this path, which may begin at any depth: "ToSelectPop.uiObj" or
    /// "hintButton". Null when every such object is hidden.
    DisplayObject* findShown(const QString& path);
    bool isShown(const QString& path) { return findShown(path) != nullptr; }
    template <class T = MovieClip>
    T& shown(const QString& path) {
        return dynamic_cast<T&>(requireShown(path));
    }

    /// Whether a press on the middle of the object would go to it.
    bool isReachable(const DisplayObject& object);

    /// The screen at the device's resolution, as sharp as the window would have it after a moment.
    const QImage& screenshot();
    /// What the window does for each frame, and then in its spare time.
    void draw();
    void prepareDrawing() { run_->renderer.prepare(stage()); }

    // Touching, in stage coordinates

    void press(QPointF point) { stage().pointer().press(point); }
    void moveTo(QPointF point) { stage().pointer().move(point); }
    void release() { stage().pointer().release(stage().pointer().position()); }

    /// A press, a frame, a release and a frame.
    void tap(QPointF point);
    /// Taps the middle of an object; throws when something else would get the press.
    void tap(const DisplayObject& object);
    /// Waits until the object at this path is shown and nothing covers it, and taps it.
    void tap(const QString& path);
    /// Drags in a straight line over this many frames, lets go and runs a frame.
    void swipe(QPointF from, QPointF to, int frameCount = 2);

private:
    struct Run {
        explicit Run(const Files& files) : time(files.installPath("assets")) {}

        VirtualStage time;
        FakeAudio audio{time.stage};
        FakeHttp http{time.stage.timers()};
        FakeWebViews webViews{time.stage.timers()};
        FakeSdks sdks;
        Renderer renderer;
        std::optional<Game> game;
    };

    static BaseScene& runningScene();
    DisplayObject& requireShown(const QString& path);
    void newRun();

    std::unique_ptr<Run> run_;
};

} // namespace tobuna::test
