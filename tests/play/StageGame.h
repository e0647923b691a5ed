#pragma once

#include "harness/StagePlayer.h"
#include "runtime/display/TextField.h"
#include "support/Printers.h"

#include <QDir>
#include <QFile>

namespace tobuna::test {

inline constexpr MoveDir RIGHTWARD = MoveDir::MOVE_DIR_RIGHT;
inline constexpr MoveDir DOWNWARD = MoveDir::MOVE_DIR_DOWN;
inline constexpr MoveDir LEFTWARD = MoveDir::MOVE_DIR_LEFT;
inline constexpr MoveDir UPWARD = MoveDir::MOVE_DIR_UP;

/// A stage as a test writes it. In a row "." is an empty cell and "#" a blank block.
struct StageText {
    QStringList names;
    QStringList rows;
    QString secret = "なし";

    QByteArray file() const {
        const auto side = rows.isEmpty() ? 3 : rows.size();
        QStringList lines{QString("test,%1x%1,1").arg(side), secret + ",0,0", QString::number(names.size())};
        for (int i = 0; i < StageItemData::MAX_NAMES; ++i) {
            lines += i < names.size() ? names[i] + ",0,0,0,0" : "";
        }
        for (const QString& row : rows) {
            lines += row.split("", Qt::SkipEmptyParts).join(',').remove('.').replace('#', LetterGrid::BLANK);
        }
        return lines.join('\n').toUtf8();
    }
};

/// ねこ reads, and the stage is clear when ぬ goes left.
inline const StageText CAT_AND_DOG{{"ねこ", "いぬ"}, {"ねこ#", "い.ぬ", "..#"}};
/// Nothing reads, until the secret does when き goes up.
inline const StageText WITH_A_SECRET{{"かば", "きりん"}, {"か.#.", "#き..", "ば.りん", "...."}, "かき"};
/// When き goes left, both names and the secret read at once.
inline const StageText SECRET_AT_THE_CLEAR{{"かば", "きりん"}, {"か.き", "ばり.", ".ん."}, "かき"};

/// The game in stage 7, whose file is the test's own, with a video ready and analytics on. All other stage
/// files are missing.
struct StageGame : Harness {
    static constexpr int STAGE_NO = 7;

    explicit StageGame(const StageText& text) {
        for (const QString& shipped :
             QDir(files.install).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (shipped != "textfile") {
                QFile::link(files.installPath(shipped), installDir.filePath(shipped));
            }
        }
        files.install = installDir.path();
        QDir(files.install).mkdir("textfile");
        QFile file(files.installPath("textfile/" + Pro::stageFileName(STAGE_NO)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.file());
        file.close();
        saveProgress(4);
        FakeSdks::scriptServers(http());
        sdks().setVideoReady(VideoMode::Rewarded);
        start();
        player.enter(STAGE_NO);
    }

    const BlockBoard& board() const { return player.board(); }
    PlayScene::State state() const { return player.scene().gameState(); }
    static int entry(const ListKey& key) { return saved().get(key, STAGE_NO - 1); }

    /// The board as a StageText's rows.
    QStringList rows() const {
        const LetterGrid& grid = board().blocks().letters();
        const QString cells =
            QString(grid.cells()).replace(LetterGrid::EMPTY, '.').replace(LetterGrid::BLANK, '#');
        QStringList text;
        for (int row = 0; row < grid.rows(); ++row) {
            text += cells.mid(qsizetype{row} * grid.columns(), grid.columns());
        }
        return text;
    }

    /// What the plates of a holder's samples show: "_" for a blank cell, "?" for one under a lid.
    QString plates(const QString& holder = "sampleField") const {
        QStringList words;
        for (const auto& child : scene().child(holder).children()) {
            if (const auto* sample = dynamic_cast<const Sample*>(child.get())) {
                words += plateText(sample->plate());
            }
        }
        return words.join(' ');
    }
    QString secretPlate() const { return plates("secretWindow.sampleBase"); }

    /// Presses a hint's button in the help pop-up, which is opened for it, and ends the video.
    void watchForHint(int hintNo, bool earned = true) {
        tap("hintButton");
        wait(MILLIS_PER_SECOND);
        tap(QString("hint%1.hintButton").arg(hintNo));
        sdks().finishVideo(earned);
    }

    void watchForSecretHint(bool earned = true) {
        tap("secretWindow.hintButton");
        tap("SecretHintPop.uiObj.hintButton");
        sdks().finishVideo(earned);
    }

    QTemporaryDir installDir;
    StagePlayer player{*this};

private:
    static QString plateText(const LetterPlate& plate) {
        QString text;
        for (const auto& child : plate.children()) {
            if (child->name == "HintRelAnime") {
                text.back() = '?';
            } else {
                const auto& letter = dynamic_cast<const Sprite&>(*child).child<TextField>("charText");
                text += letter.visible ? letter.text() : "_";
            }
        }
        return text;
    }
};

} // namespace tobuna::test
