#pragma once

#include "play/board/WordRun.h"
#include "play/stage/SecretWindow.h"
#include "runtime/display/Backstage.h"

namespace tobuna {

/// The show for a secret word that has just been spelled: a cheer appears over it, its strip shrinks away,
/// and its picture flies into the secret window, where the mark is stamped.
class SecretDiscovery {
public:
    /// Starts the show. `origin` is the board's, and `strip` lies over the run.
    SecretDiscovery(MovieClip& scene, SecretWindow& window, WordRun run, QPointF origin,
                    std::shared_ptr<DisplayObject> strip);

    /// Puts what the show for this word needs backstage.
    static void standBy(Backstage& backstage, Library& library, const QString& word);

    /// The step of a frame. True in the last, which takes the show off the scene and leaves the picture in
    /// the window.
    bool secretFindAnime();

private:
    void freePicture();
    void shrinkStrip(int frame);
    void fly(int frame);

    MovieClip& scene_;
    SecretWindow& window_;
    WordRun run_;
    std::shared_ptr<DisplayObject> strip_;
    QRectF stripArea_;
    std::shared_ptr<MovieClip> secFC_;
    /// Holds the picture as it lay along the run, which fades into the plain one.
    std::shared_ptr<Sprite> secretBmpMC_;
    std::shared_ptr<Bitmap> secretBmp_;
    std::shared_ptr<Bitmap> secretBmp2_;
    /// Since the picture came out of its strip.
    int frames_ = 0;
};

} // namespace tobuna
