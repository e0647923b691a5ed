// Renders symbols of the library to a PNG file, so that art can be looked at without playing up to it.

#include "core/art/DerivedArt.h"
#include "runtime/Stage.h"
#include "runtime/clip/MovieClip.h"
#include "runtime/display/Bitmap.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QPainter>

#include <cmath>
#include <iostream>
#include <stdexcept>

namespace {

using namespace tobuna;

// The caption strip lies above the image and is part of the row height in sheetOf().
constexpr int CAPTION_HEIGHT = 20;
constexpr int CELL_GAP = 6;
// The width to height that a sheet of several cells aims at.
constexpr double SHEET_ASPECT = 1.7;
// In stage units, added on each side of the art before the scale is applied.
constexpr double ART_MARGIN = 8;
/// Art wider than this has a backdrop or a background, and is shown as the stage would show it.
constexpr double WIDEST_LOOSE_ART = 2000;

struct Cell {
    QString caption;
    QImage image;
};

struct Request {
    /// Empty for frame 1 alone.
    QStringList frames;
    std::optional<QRectF> area;
    double scale = 1;
    QColor background;
};

// Both times stay at 0, so what reads this clock gets the same answer however long the rendering
// takes.
class StoppedClock final : public Clock {
public:
    Millis millis() const override { return 0; }
    Millis wallMillis() const override { return 0; }
};

QImage shot(const DisplayObject& object, const Request& request) {
    const QRectF art = object.localBounds().adjusted(-ART_MARGIN, -ART_MARGIN, ART_MARGIN, ART_MARGIN);
    // A given --area wins over both. The margins count towards the limit: art 1990 units wide
    // measures 2006 here and is cropped to the stage.
    const QRectF fitting = art.width() > WIDEST_LOOSE_ART ? QRectF(0, 0, Stage::WIDTH, Stage::HEIGHT) : art;
    return object.snapshot(request.area.value_or(fitting), request.background)->toImage(request.scale);
}

/// Plays the clip up to each frame, through any stop, so that the children which it starts move too.
void addClipCells(Stage& stage, const QString& symbol, const Request& request, std::vector<Cell>& cells) {
    const auto clip = stage.emplaceChild<MovieClip>(stage.library(), symbol);
    QStringList frames = request.frames.isEmpty() ? QStringList{"1"} : request.frames;
    // Only the first entry is checked, so "all,5" gives each frame once, while in "5,all" the
    // second entry is looked up as a label.
    if (frames.first() == u"all") {
        frames.clear();
        for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
            frames.append(QString::number(frame));
        }
    }
    for (const QString& frame : frames) {
        // A number past the end is held to the last frame, which the loop below can reach: 99 in a
        // clip of 30 frames becomes 30, though the caption still says 99. What is not a positive
        // number is taken as a label.
        const int wanted =
            frame.toInt() > 0 ? std::min(frame.toInt(), clip->totalFrames()) : clip->frameOf(frame);
        // The clip is not rewound between shots: for "5,10" the second shot plays on from frame 5.
        // Adding and playing are repeated at every step, so that a clip which stopped itself or
        // left the stage still goes on.
        while (clip->currentFrame() != wanted) {
            stage.addChild(clip);
            clip->play();
            stage.advanceFrame();
        }
        cells.push_back({symbol + ' ' + frame, shot(*clip, request)});
    }
    // The next symbol gets an empty stage, without this clip advancing beside it.
    stage.removeChildren();
}

QImage sheetOf(const std::vector<Cell>& cells) {
    // A single image is written as it is, without caption or gap.
    if (cells.size() == 1) {
        return cells.front().image;
    }
    QSize pitch;
    for (const Cell& cell : cells) {
        // Width and height grow separately, so the pitch fits the widest and the tallest image
        // even when they are different ones.
        pitch = pitch.expandedTo(cell.image.size() + QSize(CELL_GAP, CAPTION_HEIGHT));
    }
    const int count = static_cast<int>(cells.size());
    // With c columns the sheet is about c * width by count / c * height, which solved for the
    // aspect gives the root. Twelve cells of 100 by 120 give sqrt(1.7 * 12 * 1.2), about 4.9,
    // hence 5 columns. The clamp keeps it between one column and one per cell.
    const int columns =
        std::clamp(qRound(std::sqrt(SHEET_ASPECT * count * pitch.height() / pitch.width())), 1, count);
    // The number of rows is rounded up: 12 cells in 5 columns take (12 + 4) / 5 = 3 rows.
    QImage sheet(columns * pitch.width(), (count + columns - 1) / columns * pitch.height(),
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int i = 0; const Cell& cell : cells) {
        const QPoint corner(i % columns * pitch.width(), i / columns * pitch.height());
        painter.drawText(QRect(corner, QSize(pitch.width(), CAPTION_HEIGHT)), Qt::AlignVCenter, cell.caption);
        painter.drawImage(corner + QPoint(0, CAPTION_HEIGHT), cell.image);
        ++i;
    }
    return sheet;
}

Request requestOf(const QCommandLineParser& options) {
    // Without SkipEmptyParts a missing --frames would become a list with one empty string, which
    // no longer counts as empty.
    Request request{.frames = options.value("frames").split(',', Qt::SkipEmptyParts),
                    .scale = options.value("scale").toDouble(),
                    .background = QColor(options.value("background"))};
    if (const QStringList area = options.value("area").split(','); area.size() == 4) {
        request.area = QRectF(area[0].toDouble(), area[1].toDouble(), area[2].toDouble(), area[3].toDouble());
    }
    if (request.scale <= 0 || !request.background.isValid() ||
        (options.isSet("area") && request.area.value_or(QRectF()).isEmpty())) {
        throw std::invalid_argument("bad --scale, --background or --area (see --help)");
    }
    return request;
}

QImage render(const QStringList& symbols, const Request& request) {
    const StoppedClock clock;
    Stage stage(clock, TOBUNA_ASSETS_DIR);
    // Done before the first lookup, so that derived symbols can be asked for by name as well.
    addDerivedArt(stage.library());
    std::vector<Cell> cells;
    for (const QString& symbol : symbols) {
        // A picture wins over a clip of the same name, and --frames has no effect on it.
        if (const PicturePtr picture = stage.library().findPicture(symbol)) {
            const auto holder = std::make_shared<Sprite>();
            holder->emplaceChild<Bitmap>(picture);
            cells.push_back({symbol, shot(*holder, request)});
        } else {
            addClipCells(stage, symbol, request, cells);
        }
    }
    return sheetOf(cells);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(
        "Renders library symbols to PNG; several symbols or frames make a sheet.");
    options.addHelpOption();
    options.addPositionalArgument("out.png", "The file to write.");
    options.addPositionalArgument("symbol", "A picture or a clip.", "symbol...");
    options.addOptions({
        {"frames", "Frame numbers and labels with commas between them, or \"all\".", "list"},
        {"area", "What to show, in the symbol's coordinates; a pop-up's is 0,150,640,1120.", "x,y,w,h"},
        {"scale", "Pixels to a stage unit.", "number", "1"},
        {"background", "The colour behind the art.", "colour", "#a3d977"},
    });
    options.process(application);
    QStringList symbols = options.positionalArguments();
    if (symbols.size() < 2) {
        // showHelp() ends the process, so the code below can count on a path and at least one
        // symbol.
        options.showHelp(EXIT_FAILURE);
    }
    const QString path = symbols.takeFirst();
    try {
        if (render(symbols, requestOf(options)).save(path, "PNG")) {
            return EXIT_SUCCESS;
        }
        std::cerr << "render: cannot write " << path.toStdString() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "render: " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
