#include "desktop/standin/StandInShare.h"

#include "runtime/display/TextField.h"

#include <QPainter>

namespace tobuna {

namespace {

/// The pixels of an image, as large as they fit into a frame.
class FittedImage final : public Picture {
public:
    // The size keeps the image's proportions: 800 by 400 in a frame of 200 by 200 becomes 200 by
    // 100.
    FittedImage(QImage image, QSizeF frame)
        : Picture(QSizeF(image.size()).scaled(frame, Qt::KeepAspectRatio)), image_(std::move(image)) {}

    void paint(QPainter& painter) const override {
        // A painter only samples when it shrinks an image, which would leave the outlines ragged.
        const QRectF area = paintBounds();
        // The target is measured in device pixels, so that the smooth scaling is the only one: an
        // area of 100 by 50 drawn at double size needs 200 by 100.
        const QSize pixels = painter.transform().mapRect(area).size().toSize();
        painter.drawImage(area, image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

private:
    QImage image_;
};

class StandInShareSession final : public ShareService::Session {
public:
    StandInShareSession(StandInScreen& screen, Stage& game, std::function<void()> onClosed)
        : screen_(screen), game_(game), onClosed_(std::move(onClosed)) {}
    // The button's action holds a pointer to this session, so the screen must drop it here.
    ~StandInShareSession() override { screen_.close(); }

    void openSheet(const QString& text, const QImage& picture) override {
        MovieClip& sheet = screen_.open("StandInShare");
        // Carriage returns become the line feeds that break lines in the field.
        sheet.child<TextField>("text").setText(QString(text).replace('\r', '\n').trimmed());
        if (!picture.isNull()) {
            Sprite& frame = sheet.child("pictureFrame");
            frame.emplaceChild<Bitmap>(std::make_shared<FittedImage>(picture, frame.localBounds().size()),
                                       Bitmap::CENTER);
        }
        screen_.onClick(sheet.child("closeButton"), [this] {
            // Closed first, so that a screen opened by the callback is not taken down again.
            screen_.close();
            onClosed_();
        });
    }

    void offerFile(const QString& nativePath, const QString& package, const QString&) override {
        // A file that cannot be read as an image gives a null picture, and the sheet shows the
        // text alone.
        openSheet("→ " + package, QImage(nativePath));
        game_.onDeactivate.notify();
    }

    bool isAppInstalled(const QString&, const QString&) const override { return true; }

private:
    StandInScreen& screen_;
    Stage& game_;
    std::function<void()> onClosed_;
};

} // namespace

std::unique_ptr<ShareService::Session> StandInShare::setUp(std::function<void()> onClosed) {
    return std::make_unique<StandInShareSession>(screen_, game_, std::move(onClosed));
}

} // namespace tobuna
