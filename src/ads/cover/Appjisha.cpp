/*
 * Lays the wall out against the display's edges and ties its loading sign and close button to the
 * page inside it. Opening puts the clip on the root and starts the page, whose good report hides
 * the loading sign. Closing parks the page rather than destroying it, then tells the host.
 */
#include "ads/cover/Appjisha.h"

#include "core/DisplaySize.h"
#include "runtime/display/Bitmap.h"

namespace tobuna {

namespace {

constexpr int WALL_HEIGHT_MAX = 1280;
/// What the page leaves free of the display, across and down.
constexpr QSize WALL_MARGIN{20, 120};

QSize wallDisplaySize(const DeviceInfo& device) {
    const QSize size = fillingSize(device);
    return {size.width(), std::min(size.height(), WALL_HEIGHT_MAX)};
}

} // namespace

// The page area has to be laid out before the page, which takes its rectangle and height from it.
// The empty error handler leaves the wall open with its loading sign.
Appjisha::Appjisha(const AdContext& context, const AdAddresses& addresses, const WallPictures& pictures)
    : MovieClip(context.stage.library(), "Appjisha"), context_(context),
      pageArea_(layOut(wallDisplaySize(context.device.info()))),
      page_(context, addresses.wall({Stage::WIDTH - WALL_MARGIN.width(), pageArea_.height()}), pageArea_,
            {._complete = [this] { showLoading(false); }, ._error = [] {}}),
      closePress_(child("close_btn").onPress.connect([this](const auto&) { call_stop(); })) {
    child("haikei").emplaceChild<Bitmap>(pictures.haikei, Bitmap::CENTER);
    child("moji").emplaceChild<Bitmap>(pictures.title);
    child("close_btn").emplaceChild<Bitmap>(pictures.close_btn, Bitmap::CENTER);
}

void Appjisha::_start() {
    context_.root.addChild(shared_from_this());
    showLoading(!page_.hasGoodPage());
    page_._start();
}

// The page is parked before the host is told, so the host already finds the wall closed.
void Appjisha::call_stop() {
    removeFromParent();
    page_._stop();
    context_.host.call_appJisha_stop();
}

QRect Appjisha::layOut(QSize display) {
    // The stage is centred on the display, so half the difference lies on either side. A display
    // 80 units wider and 200 taller moves the close button 40 right, the title and page corner 40
    // left, and all three 100 up.
    const double right = (display.width() - Stage::WIDTH) / 2.0;
    const double up = (display.height() - Stage::HEIGHT) / 2.0;
    const auto shift = [&](const QString& childName, double dx) {
        Sprite& object = child(childName);
        object.setPosition(object.position() + QPointF(dx, -up));
        return object.position();
    };
    shift("close_btn", right);
    shift("moji", -right);
    const QPointF corner = shift("_in", -right);
    // At the height limit of 1280 the page gets 1160. The casts drop fractions towards zero, so a
    // corner at -12.5 becomes -12.
    return {QPoint(static_cast<int>(corner.x()), static_cast<int>(corner.y())), display - WALL_MARGIN};
}

void Appjisha::showLoading(bool loading) {
    child("loading").visible = loading;
}

} // namespace tobuna
