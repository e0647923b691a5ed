#pragma once

#include "core/store/SqlError.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

/// The texts that the store shows when it cannot go on. They are for the parent.
namespace tobuna::store_messages {

inline const QString NO_MASTER = "マスターデータが存在しません";
inline const QString USE_BACKUP = "バックアップデータを使う";
inline const QString RESTORED =
    "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。";
inline const QString NOT_RESTORED = "バックアップデータから復旧できませんでした。";

QString noSpace(std::int64_t freeBytes);
QString masterFailure(int code);
/// `backupDate` is invalid when there is no backup.
QString saveDataFailure(int code, const QDateTime& backupDate);
QString writeFailure(std::int64_t freeBytes);
QString sqlError(const SqlError& error);

} // namespace tobuna::store_messages
