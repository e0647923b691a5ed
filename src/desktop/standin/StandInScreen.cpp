#include "desktop/standin/StandInScreen.h"

namespace tobuna {

StandInScreen::StandInScreen(GameWindow& window, Stage& stage)
    : window_(window), stage_(stage), cover_(stage_, window.size()),
      resizes_(window.onResize.connect([this] { fitWindow(); })) {
    cover_.setParent(&window);
    close();
}

MovieClip& StandInScreen::open(const QString& symbol) {
    clear();
    MovieClip& clip = *stage_.emplaceChild<MovieClip>(stage_.library(), symbol);
    hooks_.push_back(stage_.onDeactivate.connect([this] { stage_.setFrameRate(0); }));
    hooks_.push_back(stage_.onActivate.connect([this] { stage_.setFrameRate(Stage::LAUNCH_FRAME_RATE); }));
    stage_.setFrameRate(Stage::LAUNCH_FRAME_RATE);
    fitWindow();
    // Shown with its first frame, so that the last screen's pixels never flash up; raised with every frame,
    // so that an ad page that loads meanwhile stays under it.
    onFrame([this] {
        cover_.show();
        cover_.raise();
    });
    return clip;
}

void StandInScreen::onClick(Sprite& button, std::function<void()> action) {
    hooks_.push_back(
        button.onRelease.connect([action = std::move(action)](const PointerEvent&) { action(); }));
}

void StandInScreen::onFrame(std::function<void()> step) {
    hooks_.push_back(stage_.onFrame.connect(std::move(step)));
}

void StandInScreen::close() {
    clear();
    stage_.setFrameRate(0);
    cover_.hide();
}

void StandInScreen::clear() {
    hooks_.clear();
    stage_.removeChildren();
}

void StandInScreen::fitWindow() {
    cover_.setGeometry(window_.rect());
    stage_.setDisplayedSize(
        QSizeF(window_.size()).scaled(Stage::WIDTH, Stage::HEIGHT, Qt::KeepAspectRatioByExpanding));
}

} // namespace tobuna
