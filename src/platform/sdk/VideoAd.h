#pragma once

namespace tobuna {

/// One ad slot of a video network. It holds one video at a time: once that has been shown, the slot has to
/// be loaded again. Its reports come between frames, and none comes after it has been destroyed.
class VideoAd {
public:
    virtual ~VideoAd() = default;

    /// Starts fetching a video. A failure is not reported; the slot just never becomes ready.
    virtual void load() = 0;

    virtual bool isReady() const = 0;

    /// Covers the app with the video. Throws SdkError when it cannot.
    virtual void show() = 0;
};

} // namespace tobuna
