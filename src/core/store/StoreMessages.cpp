/*
 * Builds the Japanese texts for store failures from fixed blocks and the figures passed in. Both
 * loading failures share the restart steps, and the one for save data adds the backup step after
 * them.
 */
#include "core/store/StoreMessages.h"

#include "core/MyUtil.h"

namespace tobuna::store_messages {

namespace {

constexpr auto RESTART_STEPS = "<br>下記の手順を実施して下さい。<br>"
                               "<br> 【手順その１】<br>アプリを再起動してください。<br>"
                               "<br> 【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、<br>"
                               "端末の電源を再起動し、アプリを起動してください。<br>";
// Continues the numbering of RESTART_STEPS, so it has to follow that text. The %1 takes the date
// of the backup.
constexpr auto BACKUP_STEP = "<br> 【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>"
                             "バックアップデータを使用します。<br>"
                             "バックアップデータを使用するボタンを押してください。<br>"
                             "バックアップは  【%1】 までのデータになります。以降のデータは消失します。<br>"
                             "<br>※ボタンを押した後は、<br>画面が切り替わるまでしばらくお待ちください。";

QString spaceLeft(std::int64_t freeBytes) {
    return "<br>残容量：" + MyUtil::numberFormat(freeBytes) + " byte";
}

QString errorCode(int code) {
    return QString("<br> エラーコード：%1\u3000").arg(code);
}

QString fileDateToString(const QDateTime& date) {
    // Numbers get no leading zeros, as in "2024年3月5日 9時7分3秒". An invalid date, which stands for no
    // backup, reads "不明" (unknown).
    return date.isValid() ? date.toLocalTime().toString("yyyy年M月d日 H時m分s秒") : "不明";
}

} // namespace

QString noSpace(std::int64_t freeBytes) {
    return "空き容量が不足しています。<br>50MB 以上の空き容量が必要です" + spaceLeft(freeBytes);
}

QString masterFailure(int code) {
    return errorCode(code) + "マスターデータの読み込みに失敗しました。" + RESTART_STEPS;
}

QString saveDataFailure(int code, const QDateTime& backupDate) {
    return errorCode(code) + "\tセーブデータの読み込みに失敗しました。" + RESTART_STEPS +
           QString(BACKUP_STEP).arg(fileDateToString(backupDate));
}

QString writeFailure(std::int64_t freeBytes) {
    return "データの書き込みに失敗しました。<br>ストレージの空き容量が不足している可能性があります。" +
           spaceLeft(freeBytes);
}

QString sqlError(const SqlError& error) {
    // The three-argument arg() fills the slots in one pass, so a "%1" inside SQLite's own message
    // stays as it is.
    return QString("SQLエラー<br>-------------------<br><br>%1<br>%2<br>%3")
        .arg(QString::number(error.number), error.message, error.description);
}

} // namespace tobuna::store_messages
