#pragma once

#include "platform/Files.h"

#include <QTemporaryDir>

namespace tobuna::test {

/// The shipped data beside an empty storage directory that goes away with the test.
class FakeFiles final : public Files {
public:
    QString storageDir() const override { return storage_.path(); }
    QString installDir() const override { return install; }
    std::int64_t freeSpace() const override { return freeBytes; }

    QString install = TOBUNA_DATA_DIR;
    std::int64_t freeBytes = 8'000'000'000;

private:
    QTemporaryDir storage_;
};

} // namespace tobuna::test
