#include "desktop/standin/StandInVideo.h"

#include "runtime/display/TextField.h"

#include <utility>

namespace tobuna {

Subscription StandInVideo::play(const QString& network, OnClosed onClosed,
                                const std::optional<DialogText>& stopDialog) {
    MovieClip& video = screen_.open("StandInVideo");
    video.child<TextField>("network").setText("TEST VIDEO - " + network);
    // The clip may be held by reference, because the screen drops its hooks before it removes the
    // clip.
    screen_.onFrame([this, &video] {
        if (video.isOnLastFrame()) {
            close(video);
        }
    });
    if (stopDialog) {
        prepareQuestion(video, *stopDialog);
    } else {
        screen_.onClick(video.child("closeButton"), [this, &video] { close(video); });
    }
    return onClosed_.connect(std::move(onClosed));
}

void StandInVideo::prepareQuestion(MovieClip& video, const DialogText& texts) {
    Sprite& question = video.child("question");
    question.child<TextField>("title").setText(texts.titleText);
    question.child<TextField>("body").setText(texts.bodyText);
    question.child<TextField>("stopButton.label").setText(texts.cancelText);
    question.child<TextField>("continueButton.label").setText(texts.continueText);

    screen_.onClick(video.child("closeButton"), [&video, &question] {
        // A stopped clip cannot run to its last frame and close while the question is open.
        video.stop();
        question.visible = true;
    });
    screen_.onClick(question.child("continueButton"), [&video, &question] {
        question.visible = false;
        video.play();
    });
    screen_.onClick(question.child("stopButton"), [this, &video] { close(video); });
}

void StandInVideo::close(const MovieClip& video) {
    // Worked out before the screen closes, which removes the clip. Frame 30 of 120 gives 0.25.
    const double watched = static_cast<double>(video.currentFrame()) / video.totalFrames();
    screen_.close();
    // The signal is emptied before it notifies, so a listener may start the next video without
    // that one's listener hearing of this end.
    std::exchange(onClosed_, {}).notify(watched);
}

} // namespace tobuna
