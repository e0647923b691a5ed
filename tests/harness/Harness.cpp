/*
 * Runs the game on virtual time and plays both the finger and the system around it. Device, files,
 * random numbers and settings belong to the harness and outlive a run; the stage, the fakes bound
 * to it, the renderer and the game sit in a Run that quit() replaces. Taps by path or object first
 * check with a hit test that a press would land there, and then let frames pass between press and
 * release.
 */
#include "harness/Harness.h"

#include "menu/StageProgress.h"

#include <stdexcept>

namespace tobuna::test {
namespace {

[[noreturn]] void giveUp(const QString& reason) {
    throw std::runtime_error(reason.toStdString());
}

// Asks every ancestor, since an object under a hidden holder keeps its own visible flag. Empty
// bounds pass, because they would never count as intersecting the screen.
bool isOnScreen(const DisplayObject& object, const QRectF& screen) {
    for (const DisplayObject* link = &object; link; link = link->parent()) {
        if (!link->visible) {
            return false;
        }
    }
    const QRectF extent = object.globalBounds();
    return extent.isEmpty() || extent.intersects(screen);
}

// Goes from the last child to the first, so that the front match wins. For "ToSelectPop.uiObj", a
// child named ToSelectPop is asked for uiObj; if that is missing, hidden or off the screen, the
// search goes on inside this child with the whole path, and then behind it.
DisplayObject* topmostShown(const Sprite& holder, const QString& path, const QRectF& screen) {
    const QString first = path.section('.', 0, 0);
    const QString rest = path.section('.', 1);
    for (auto object = holder.children().rbegin(); object != holder.children().rend(); ++object) {
        const auto* sprite = dynamic_cast<const Sprite*>(object->get());
        if (!(*object)->visible) {
            continue;
        }
        if ((*object)->name == first) {
            DisplayObject* found = rest.isEmpty() ? object->get()
                                   : sprite       ? sprite->findChild(rest)
                                                  : nullptr;
            if (found && isOnScreen(*found, screen)) {
                return found;
            }
        }
        if (DisplayObject* found = sprite ? topmostShown(*sprite, path, screen) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

int namesInFirstStages(const Files& files, int stageCount) {
    TextManager texts(files);
    for (int stageNo = 1; stageNo <= stageCount; ++stageNo) {
        texts.addFile(Pro::stageFileName(stageNo));
    }
    Pro model(texts);
    model.onCompleteLoader();
    std::size_t names = 0;
    for (const StageItemData& record : model.getAllStageData()) {
        names += record.getItemList().size();
    }
    return static_cast<int>(names);
}

} // namespace

Harness::Harness(DeviceInfo info, std::uint32_t seed) : device(std::move(info)), random(seed) {
    settings.useServer(SERVER);
    newRun();
}

void Harness::editSave(const std::function<void(SavedData&)>& edit) {
    MySqlLite store(files, device.info(), settings.appPrefix,
                    [](const StoreError& error) { giveUp(error.message); });
    edit(store.data);
    store.flush();
    store.backupEXE();
}

void Harness::saveProgress(int clearedStages, int stars) {
    // Clearing exactly one page's worth already gives index 1, so the next page opens as well; the
    // minimum keeps to the last page once all stages are cleared.
    const int lastOpenPage = std::min(clearedStages / MAX_STAGE_NUM_BY_PAGE, keys::stPageStats.length - 1);
    editSave([&](SavedData& data) {
        for (int index = 0; index < (lastOpenPage + 1) * MAX_STAGE_NUM_BY_PAGE; ++index) {
            data.set(keys::stPageStats, index / MAX_STAGE_NUM_BY_PAGE, 1);
            // With 3 stars a cleared stage gets STAGE_STATUS_NOTCLEARED + 3; 0 stars would store
            // it as not cleared.
            data.set(keys::stageStatuses, index,
                     index < clearedStages ? Pro::STAGE_STATUS_NOTCLEARED + stars
                                           : Pro::STAGE_STATUS_RELEASED);
        }
        data.set(keys::starNum, clearedStages * stars);
        data.set(keys::curColNum, namesInFirstStages(files, clearedStages));
        if (lastOpenPage >= StageProgress::CHALLENGE_PAGE) {
            data.set(keys::challengeReleased, true);
        }
    });
}

void Harness::launch() {
    run_->game.emplace(stage(), Platform{device, files, random, audio(), http(), webViews(), sdks().sdks()},
                       settings);
}

void Harness::start() {
    launch();
    waitForScene();
}

void Harness::quit() {
    // Read before the run is destroyed and set in the next one, so that the restarted game sees
    // the date go on. The old run ends before newRun() builds another, so the two never overlap.
    const Millis now = run_->time.clock.wallMillis();
    run_.reset();
    newRun();
    run_->time.clock.setWallMillis(now);
}

void Harness::restart() {
    quit();
    start();
}

void Harness::suspend() {
    stage().pointer().cancel();
    stage().onDeactivate.notify();
}

void Harness::resume() {
    stage().onActivate.notify();
}

void Harness::wait(Millis duration) {
    run_->time.wait(duration);
}

void Harness::frames(int count) {
    run_->time.frames(count);
}

void Harness::waitUntil(const QString& what, const std::function<bool()>& done, Millis limit) {
    // The limit counts on the stage's clock, not in real time. The condition is tested before the
    // first frame, so one that already holds costs no time.
    const Millis end = stage().clock().millis() + limit;
    while (!done()) {
        if (stage().frameRate() == 0) {
            giveUp("the game is suspended, and so never comes to " + what);
        }
        if (stage().clock().millis() > end) {
            giveUp("waited in vain for " + what);
        }
        frames();
    }
}

void Harness::waitForScene() {
    waitUntil("a scene", [] { return main().isLoadingFrameFin(); });
}

void Harness::goTo(SceneId target) {
    main().toSceneWithImage(target);
    waitForScene();
}

DisplayObject* Harness::findShown(const QString& path) {
    return topmostShown(stage(), path, stage().displayedArea());
}

const QImage& Harness::screenshot() {
    draw();
    draw();
    // The renderer gets up to a minute to prepare, and only the draw after it brings the result
    // onto the canvas.
    run_->renderer.prepare(stage(), std::chrono::minutes(1));
    draw();
    return run_->renderer.canvas();
}

void Harness::draw() {
    run_->renderer.render(stage(), stage().displayedArea(), device.info().screen);
}

void Harness::tap(QPointF point) {
    press(point);
    frames();
    release();
    frames();
}

void Harness::tap(const DisplayObject& object) {
    if (!isReachable(object)) {
        giveUp("a press does not reach " + object.name);
    }
    tap(object.globalBounds().center());
}

void Harness::tap(const QString& path) {
    // A pop-up's buttons are wired only once it has settled, so the object must also have stopped moving.
    constexpr int STILL_FRAMES = 3;
    QRectF lastExtent;
    // The first sighting differs from the null extent and counts 0; three more frames with the
    // same extent count 1, 2, 3 and allow the tap. A covered or missing object gives a null extent
    // and starts the count again.
    int stillFor = 0;
    waitUntil(path + " to be within reach", [&] {
        const DisplayObject* object = findShown(path);
        const QRectF extent = object && isReachable(*object) ? object->globalBounds() : QRectF();
        stillFor = !extent.isNull() && extent == lastExtent ? stillFor + 1 : 0;
        lastExtent = extent;
        return stillFor >= STILL_FRAMES;
    });
    tap(lastExtent.center());
}

// With 2 frames the finger is halfway after the first and at its goal after the second. One more
// frame passes before the release, so that the game can see it there.
void Harness::swipe(QPointF from, QPointF to, int frameCount) {
    press(from);
    for (int frame = 1; frame <= frameCount; ++frame) {
        frames();
        moveTo(from + (to - from) * frame / frameCount);
    }
    frames();
    release();
    frames();
}

BaseScene& Harness::runningScene() {
    BaseScene* running = main().sceneController.runningScene();
    if (!running) {
        giveUp("no scene is running");
    }
    return *running;
}

DisplayObject& Harness::requireShown(const QString& path) {
    DisplayObject* found = findShown(path);
    if (!found) {
        giveUp(path + " is not on the screen");
    }
    return *found;
}

bool Harness::isReachable(const DisplayObject& object) {
    // The hit test answers with a sprite. Any sprite inside the object will do for a sprite, but
    // an object of another kind can only be reached through its parent.
    const Sprite* target = stage().hitTest(object.globalBounds().center());
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    return target && (sprite ? sprite->contains(*target) : target == object.parent());
}

void Harness::newRun() {
    run_ = std::make_unique<Run>(files);
    // Looks up afterFrame in each frame, so a callback set later takes effect and survives quit().
    // It captures this, so the harness must not move in memory.
    run_->time.afterFrame = [this] {
        if (afterFrame) {
            afterFrame();
        }
    };
}

} // namespace tobuna::test
