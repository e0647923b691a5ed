/*
 * Loads the numbered stage files into records.
 */
#include "data_type/Pro.h"

namespace tobuna {

QString Pro::stageFileName(int stageNo) {
    return QString("stage%1.csv").arg(stageNo);
}

void Pro::onCompleteLoader() {
    // Lets a repeated call rebuild the list instead of appending to it; getStageData() relies on
    // stage n being at index n - 1.
    stageDatas_.clear();
    for (int stageNo = 1; stageNo <= STAGE_DATA_NUM; ++stageNo) {
        stageDatas_.emplace_back(txtToVecVecString(stageFileName(stageNo), u','));
    }
}

TextRows Pro::txtToVecVecString(const QString& fileName, QChar delimiter) const {
    return splitRows(textManager_.getLoadText(fileName), delimiter);
}

} // namespace tobuna
