/*
 * Builds a stage's rules: the two tests ask the record at each call, while the lengths and the
 * secret are read once.
 */
#include "play/board/WordRules.h"

namespace tobuna {

WordRules WordRules::of(const StageItemData& stage) {
    return {
        .isNameStr = [&stage](const QString& text) { return stage.isNameStr(text); },
        .isFirstChara = [&stage](QChar letter) { return stage.isFirstChara(letter); },
        .nameLenList = stage.getNameLenList(),
        .secretName = stage.getSecretName(),
    };
}

} // namespace tobuna
