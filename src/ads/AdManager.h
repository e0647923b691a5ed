#pragma once

#include "ads/cover/Appjisha.h"
#include "ads/cover/Zengamen.h"
#include "ads/inter/InterAdMC.h"
#include "ads/unit/AD_NG.h"

#include <list>

namespace tobuna {

/// What brought an interstitial up.
enum class InterKubun { Idle = 1, Resume = 2, SceneChange = 3 };

/// The one owner of the in-house ads, which are pages of the app server in web views. It sees to it that at
/// most one of the full-screen ad, the wall and the interstitial is up and that the banners hide meanwhile,
/// and it keeps the review gate and the counters by which interstitials are timed. Nothing here throws or
/// waits for the network, and starting an ad that was not switched on does nothing.
class AdManager {
    // Declared first: the public members below are built from them.
    AdContext context_;
    AdAddresses addresses_;

public:
    /// Told whether the interstitial is a network's video, and what brought it up.
    using InterCallback = std::function<void(bool interFlg, InterKubun interKubun)>;

    static constexpr int RECTANGLE_WIDTH = 600;

    /// Starts fetching the not-a-click list.
    explicit AdManager(const AdContext& context);
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;
    ~AdManager();

    AD_NG adNG;
    /// Null until useInterAdMC().
    std::shared_ptr<InterAdMC> interAdMC;

    /// The device's advertising id, sent with every load of a unit.
    QString ad_id;
    /// The review gate: a unit has had a good page in this run.
    bool checkOKFlg = false;
    /// Starts of the full-screen ad; the title shows it only while this is 0.
    int zengamenCnt = 0;
    /// The wall-clock second of the last scene-change interstitial, and the scene changes since.
    std::int64_t lastCMTime;
    int kirikaeCntNow = 0;
    /// The next resume shows no interstitial and does not go back to the title.
    bool fukki_no_ad = false;
    /// A network video is playing.
    bool auto_active_ng = false;
    /// The idle interstitial's switch, period and counter in frames, and the resume interstitial's switch.
    bool houchiOn = true;
    int houchiFPSCntMax = 0;
    int houchiFPSCntNow = 0;
    bool chudanFukkiOn = true;

    const AdContext& context() const { return context_; }

    void useJishaZengamen(double haikei_alpha = Zengamen::DEFAULT_ALPHA);
    void useJishaWall(PicturePtr haikei, PicturePtr colse_btn, PicturePtr title);
    void useInterAdMC(InterCallback call_start_movieInter, InterCallback call_end_movieInter);

    /// The units live as long as the manager. A rectangle can be started only over a placeholder.
    Ad& addFotter();
    Ad& addRectangle(int width = RECTANGLE_WIDTH);

    /// These three leave the interstitial's own unit alone.
    void _adChudanAll();
    void _adActiveAll();
    void _adStopAll();

    void _start_jishaZengamen();
    void _stop_jishaZengamen();
    bool _is_disp_jishaZengamen() const { return jishaZengamen_ && jishaZengamen_->isDisplayed(); }

    void _start_jishaWall();
    void _stop_jishaWall();
    bool _is_disp_jishaWall() const { return jishaWall_ && jishaWall_->isDisplayed(); }

    /// False while the review gate is closed.
    bool _start_interAdMC();
    /// Does not resume the units.
    void _stop_interAdMC();
    bool _is_disp_interAdMC() const { return interAdMC && interAdMC->isDisplayed(); }

    void warapCallInterFunctionStart(bool interFlg, InterKubun interKubun);
    /// Repeats to the end callback what the last start said.
    void wrapCallInterFunctionEnd() const;
    std::int64_t getLastInterSec() const { return context_.stage.clock().wallSeconds() - lastCMTime; }
    int getLastInterChangeCnt() const { return kirikaeCntNow; }

    /// Whether rectangles, in-house interstitials and the review prompt may show.
    bool sinsaCheck() const { return checkOKFlg; }

    /// A network video has begun: suspends the app and frees every web view.
    void _videoStart();
    /// The viewer has left the app from the video. On Android its end then leaves the app suspended.
    void _videoLeft();
    void _videoEnd();

private:
    void buildJishaZengamen();

    std::list<Ad> adArr_;

    /// Set once the full-screen ad, or the wall, is switched on.
    std::optional<double> jishaZengamenHaikei_alpha_;
    std::optional<WallPictures> wallPictures_;
    std::shared_ptr<Zengamen> jishaZengamen_;
    std::shared_ptr<Appjisha> jishaWall_;

    InterCallback callInterFunctionStart_;
    InterCallback callInterFunctionEnd_;
    bool interFlg_ = false;
    InterKubun interKubun_ = InterKubun::SceneChange;
    bool videoLeftFlg_ = false;
};

} // namespace tobuna
