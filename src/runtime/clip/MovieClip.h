#pragma once

#include "runtime/clip/ClipDefinition.h"
#include "runtime/display/Sprite.h"

namespace tobuna {

class Library;

/// A sprite with a timeline, built from the library. It starts on frame 1, playing, with that frame's
/// actions run; while it is on the stage, hidden or not, it advances a frame at a time and starts again after
/// its last. A frame's actions run each time the playhead arrives there, so a jump to the frame that the
/// clip already shows runs nothing. A frame number out of range is cut to the range; an unknown label throws
/// AssetError.
class MovieClip : public Sprite {
public:
    /// Throws AssetError when the library has no such clip. The clip's name starts as its symbol.
    MovieClip(Library& library, const QString& symbol);
    MovieClip(Library& library, ClipDefinitionPtr definition);
    ~MovieClip() override { stop(); }

    int currentFrame() const { return frame_; }
    int totalFrames() const { return definition_->frames; }
    int frameOf(const QString& label) const;
    bool isPlaying() const { return playing_; }
    bool isOnLastFrame() const { return frame_ == totalFrames(); }
    bool isOnLabel(const QString& label) const { return frame_ == frameOf(label); }

    void play() { setPlaying(totalFrames() > 1); }
    void stop() { setPlaying(false); }
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    void gotoAndPlay(const QString& label) { gotoAndPlay(frameOf(label)); }
    void gotoAndStop(const QString& label) { gotoAndStop(frameOf(label)); }
    void skipToEnd() { gotoAndStop(totalFrames()); }
    void prevFrame() { gotoAndStop(frame_ - 1); }

    /// The stage's step for a clip that plays.
    void advance();

    /// The child clip at a path of names; throws AssetError when there is none.
    MovieClip& clip(const QString& path) const { return child<MovieClip>(path); }

    /// Gives a child of the art a class of its own: makes a T, which takes the name, the depth, the placement
    /// and the tracks of the empty marker `childName`.
    template <class T, class... Args>
    T& install(const QString& childName, Args&&... args) {
        const auto object = std::make_shared<T>(std::forward<Args>(args)...);
        replaceMarker(childName, object);
        return *object;
    }

    Library& library() const { return library_; }

private:
    std::shared_ptr<DisplayObject> build(const ChildDefinition& definition) const;
    void replaceMarker(const QString& childName, const std::shared_ptr<DisplayObject>& object);
    void setPlaying(bool playing);
    void jumpTo(int frame);
    void enterFrame();
    void applyTracks() const;
    void run(const FrameAction& action);

    Library& library_;
    ClipDefinitionPtr definition_;
    /// The children that the definition made, in its order.
    Children art_;
    int frame_ = 1;
    bool playing_ = false;
};

} // namespace tobuna
