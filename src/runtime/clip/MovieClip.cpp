/*
 * Builds a clip's children from its definition and moves them as the playhead goes from frame to
 * frame. Once built, a clip reaches a new frame through jumpTo() and enterFrame(), which applies
 * the tracks first and then runs the frame's actions, so that an action can override a track.
 * `art_` and the definition's children share one index, which ties tracks, masks and replaced
 * markers together. The library's playheads list the clip just while `playing_` is true.
 */
#include "runtime/clip/MovieClip.h"

#include "runtime/AssetError.h"
#include "runtime/Library.h"
#include "runtime/display/TextField.h"

#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace tobuna {
namespace {

void placeChild(DisplayObject& object, const ChildDefinition& definition) {
    object.name = definition.name;
    object.colorTransform = definition.colorTransform;
    object.scaleIsAnimated = std::ranges::any_of(definition.tracks, &Track::scales);
    object.rotationIsAnimated =
        std::ranges::count(definition.tracks, Property::Rotation, &Track::property) > 0;
    for (const auto& [property, value] : definition.placement) {
        setProperty(object, property, value);
    }
}

} // namespace

MovieClip::MovieClip(Library& library, const QString& symbol)
    : MovieClip(library, library.definition(symbol)) {}

MovieClip::MovieClip(Library& library, ClipDefinitionPtr definition)
    : library_(library), definition_(std::move(definition)) {
    name = definition_->symbol;
    for (const ChildDefinition& childDefinition : definition_->children) {
        addChild(art_.emplace_back(build(childDefinition)));
        placeChild(*art_.back(), childDefinition);
    }
    // Masks wait for a second pass because a child may name one that comes after it in the list.
    for (std::size_t i = 0; i < art_.size(); ++i) {
        if (const QString& maskName = definition_->children[i].mask; !maskName.isEmpty()) {
            art_[i]->mask = child<DisplayObject>(maskName).weak_from_this();
        }
    }
    // A constructor that throws is not followed by the destructor.
    auto withdraw = qScopeGuard([this] { stop(); });
    // Playing starts before the frame's actions run, so a "stop" on frame 1 has the last word.
    play();
    enterFrame();
    withdraw.dismiss();
}

std::shared_ptr<DisplayObject> MovieClip::build(const ChildDefinition& definition) const {
    if (definition.clip) {
        auto nested = std::make_shared<MovieClip>(library_, definition.clip);
        nested->inputEnabled = definition.inputEnabled;
        return nested;
    }
    const std::shared_ptr<Bitmap> bitmap =
        definition.textStyle
            ? std::make_shared<TextField>(definition.text, *definition.textStyle, definition.picture)
            : std::make_shared<Bitmap>(definition.picture);
    bitmap->anchor = definition.anchor;
    bitmap->pictureScale = definition.pictureScale;
    return bitmap;
}

void MovieClip::replaceMarker(const QString& childName, const std::shared_ptr<DisplayObject>& object) {
    const auto marker = std::find(art_.begin(), art_.end(), child(childName).shared_from_this());
    if (marker == art_.end()) {
        throw AssetError(
            QString("\"%1\" is no marker of the clip \"%2\"").arg(childName, definition_->symbol));
    }
    placeChild(*object, definition_->children[static_cast<std::size_t>(marker - art_.begin())]);
    object->mask = (*marker)->mask;
    addChildBelow(object, **marker);
    // `art_` still owns the marker at this point, so it outlives its removal from the children.
    removeChild(**marker);
    *marker = object;
    applyTracks();
}

int MovieClip::frameOf(const QString& label) const {
    const auto found = definition_->labels.constFind(label);
    if (found == definition_->labels.constEnd()) {
        throw AssetError(QString("the clip \"%1\" has no label \"%2\"").arg(definition_->symbol, label));
    }
    return *found;
}

void MovieClip::gotoAndPlay(int frame) {
    // Starts before the jump, so that a "stop" on the target frame holds; gotoAndStop() likewise
    // lets a "play" there win.
    play();
    jumpTo(frame);
}

void MovieClip::gotoAndStop(int frame) {
    stop();
    jumpTo(frame);
}

void MovieClip::advance() {
    // An action of another clip may have stopped this one after Playheads collected it.
    if (playing_) {
        // Of 10 frames, 9 leads to 9 % 10 + 1 = 10, and 10 leads back to 1.
        jumpTo(frame_ % totalFrames() + 1);
    }
}

void MovieClip::setPlaying(bool playing) {
    // Playheads::add() does not look for duplicates, so a repeated play() must end here.
    if (std::exchange(playing_, playing) == playing) {
        return;
    }
    if (playing) {
        library_.playheads.add(*this);
    } else {
        library_.playheads.remove(*this);
    }
}

void MovieClip::jumpTo(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (frame != frame_) {
        frame_ = frame;
        // An action may take the clip from its last owner.
        const auto self = weak_from_this().lock();
        // No shared pointer owns the clip while its constructor runs, so lock() gives null then,
        // where shared_from_this() would throw.
        enterFrame();
    }
}

void MovieClip::enterFrame() {
    applyTracks();
    // The range is fixed on entry: when an action jumps this clip itself, the new frame's actions
    // run inside that action, and the rest of these follow.
    const auto [first, last] = definition_->actions.equal_range(frame_);
    std::for_each(first, last, [this](const auto& entry) { run(entry.second); });
}

void MovieClip::applyTracks() const {
    for (std::size_t i = 0; i < art_.size(); ++i) {
        for (const Track& track : definition_->children[i].tracks) {
            setProperty(*art_[i], track.property, track.valueAt(frame_));
        }
    }
}

void MovieClip::run(const FrameAction& action) {
    using Verb = FrameAction::Verb;
    // Looked up on demand, since the subject of a sound is passed on as a cue and need not name a
    // child.
    const auto subject = [&]() -> MovieClip& {
        return action.subject.isEmpty() ? *this : clip(action.subject);
    };
    switch (action.verb) {
    case Verb::Stop:
        subject().stop();
        break;
    case Verb::Play:
        subject().gotoAndPlay(action.frame);
        break;
    case Verb::Sound:
        library_.onSoundCue.notify(action.subject);
        break;
    case Verb::Hide:
    case Verb::Show:
        subject().visible = action.verb == Verb::Show;
        break;
    case Verb::Remove:
        subject().removeFromParent();
        break;
    }
}

} // namespace tobuna
