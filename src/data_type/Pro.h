#pragma once

#include "data_type/StageItemData.h"
#include "data_type/TextManager.h"
#include "data_type/WordTable.h"

#include <vector>

namespace tobuna {

/// The game model: the stage records, the current stage, and what one scene leaves for the next within a
/// run. It saves nothing; it only names the status values that the saved data stores.
class Pro {
public:
    static constexpr int STAGE_DATA_NUM = 52;
    /// The value of getNewClearStageNo() when no stage is newly cleared.
    static constexpr int NO_STAGE = -1;

    static constexpr int STAGE_STATUS_UNRELEASED = 0;
    static constexpr int STAGE_STATUS_RELEASED = 1;
    /// Played and left without a clear. A clear with n stars is stored as this value + n.
    static constexpr int STAGE_STATUS_NOTCLEARED = 2;
    static constexpr int STAGE_STATUS_CLEARED_1 = 3;
    static constexpr int STAGE_STATUS_CLEARED_2 = 4;
    static constexpr int STAGE_STATUS_CLEARED_3 = 5;

    static constexpr int SECRET_STATUS_NOTFOUND = 0;
    static constexpr int SECRET_STATUS_FOUND = 1;

    static constexpr bool isCleared(int status) { return status >= STAGE_STATUS_CLEARED_1; }

    explicit Pro(const TextManager& textManager) : textManager_(textManager) {}

    /// The name under which the text manager must hold a stage's file: "stage7.csv".
    static QString stageFileName(int stageNo);

    /// Parses the stage files. One that is missing or damaged gives a record without names or placement.
    void onCompleteLoader();
    TextRows txtToVecVecString(const QString& fileName, QChar delimiter) const;

    int getStageDataNum() const { return STAGE_DATA_NUM; }
    /// In stage order; empty before the parse.
    const std::vector<StageItemData>& getAllStageData() const { return stageDatas_; }
    /// Stages count from 1. Throws std::out_of_range for any other number, and before the parse.
    const StageItemData& getStageData(int stageNo) const { return stageDatas_.at(stageNo - 1); }
    const StageItemData& getCurStageData() const { return getStageData(curStageNo_); }

    int getCurStageNo() const { return curStageNo_; }
    void setCurStageNo(int no) { curStageNo_ = no; }

    /// The stage cleared for the first time since the stage select was last built.
    int getNewClearStageNo() const { return newClearStageNo_; }
    void setNewClearStageNo(int stageNo) { newClearStageNo_ = stageNo; }

    /// The secret word found since the stage select last showed one; empty for none.
    QString getLastGetSecretName() const { return lastGetSecretName_; }
    void setLastGetSecretName(const QString& name) { lastGetSecretName_ = name; }

    /// True until the stage select has been built once in this run.
    bool getIsFirstTitleScene() const { return isFirstTitleScene_; }
    void setIsFirstTitleScene(bool flag) { isFirstTitleScene_ = flag; }

    static const std::map<QString, QString>& getNameToClassList() { return WordTable::stems(); }
    static double getSampleScale(const QString& name) { return WordTable::sampleScale(name); }
    static double getSecSampleScale(const QString& name) { return WordTable::secSampleScale(name); }

private:
    const TextManager& textManager_;
    std::vector<StageItemData> stageDatas_;
    int curStageNo_ = 1;
    int newClearStageNo_ = NO_STAGE;
    bool isFirstTitleScene_ = true;
    QString lastGetSecretName_;
};

} // namespace tobuna
