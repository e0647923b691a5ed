#pragma once

#include "core/store/MySqlLite.h"
#include "support/FakeFiles.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

namespace tobuna::test {

/// A storage directory on which the store can be started any number of times, and ways to look at and to
/// tamper with its files behind its back.
class StoreTest : public ::testing::Test {
protected:
    /// Ends the running store, if any, and starts another on the same files.
    MySqlLite& restart() {
        so.reset();
        errors.clear();
        return so.emplace(files, device, "vimu",
                          [this](const StoreError& error) { errors.push_back(error); });
    }

    void saveStars(int stars) {
        so->data.set(keys::starNum, stars);
        so->flush();
    }

    int stars() const { return so->data.get(keys::starNum); }

    /// From empty storage: 7 stars in the data file and in the backup, and the store closed.
    void startWithBackedUpGame() {
        so.reset();
        for (const QString& name : storedFiles()) {
            QFile::remove(files.storagePath(name));
        }
        restart();
        saveStars(7);
        so->backupEXE();
        so.reset();
    }

    QStringList storedFiles() const { return QDir(files.storageDir()).entryList(QDir::Files, QDir::Name); }

    QStringList messages() const {
        QStringList texts;
        for (const StoreError& error : errors) {
            texts.append(error.message);
        }
        return texts;
    }

    /// The rows of a statement, with "|" between the columns.
    static QStringList sql(const QString& path, const QString& statement) {
        QStringList lines;
        for (const auto& row : SqlConnection::open(path, SqlConnection::Mode::Write).value().run(statement)) {
            QStringList columns;
            for (const OptionalText& column : row) {
                columns.append(column.value_or("NULL"));
            }
            lines.append(columns.join('|'));
        }
        return lines;
    }

    static QStringList rowsOf(const QString& path) {
        return sql(path, "select * from etc_data_vimu order by key");
    }

    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void overwrite(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(bytes);
    }

    static void setModified(const QString& path, const QDateTime& time) {
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::ReadWrite) && file.setFileTime(time, QFile::FileModificationTime));
    }

    const QDateTime backupTime{QDate(2024, 3, 5), QTime(9, 4, 7)};
    FakeFiles files;
    DeviceInfo device = DeviceInfo::of(DeviceProfile::Android);
    const QString dataFile = files.storagePath("vimuDB.db");
    const QString backupFile = files.storagePath("vimuDB_BACKUP.db");
    std::vector<StoreError> errors;
    std::optional<MySqlLite> so;
};

} // namespace tobuna::test
