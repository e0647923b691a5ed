// The input is the app server's not-a-click list. It is fetched, used, and read again by a later run that
// does not reach the server.

#include "ads/AdBench.h"
#include "core/MyUtil.h"
#include "fuzz/Fuzzer.h"

#include <QDir>

namespace tobuna::fuzz {
namespace {

QStringList fetchList(test::AdBench& bench, const QString& reply) {
    bench.http.answer(test::NG_LIST, reply);
    const AdContext context = bench.rig.contextOn(bench.rig.files);
    const AD_NG list(context);
    bench.settle();
    for (const QString& line : MyUtil::trim(reply).split("\r\n")) {
        const QString fragment = MyUtil::trim(line);
        require(fragment.isEmpty() || list.staysInView(test::SHOP + fragment),
                "a listed address is no click");
    }
    return list.get_ng_list();
}

void checkNotAClickList(const QString& reply) {
    static test::AdBench bench;
    bench.http.requests.clear();
    const QStringList fetched = fetchList(bench, reply);

    // In another folder, because Qt would answer for the same file from its cache.
    const test::FakeFiles laterFiles;
    for (const QString& name : QDir(bench.rig.files.storageDir()).entryList(QDir::Files)) {
        QFile::rename(bench.rig.files.storagePath(name), laterFiles.storagePath(name));
    }
    const AdContext later = bench.rig.contextOn(laterFiles);
    require(AD_NG(later).get_ng_list() == fetched, "a later run has the same list");
}

} // namespace
} // namespace tobuna::fuzz

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tobuna::fuzz::checkNotAClickList(QString::fromUtf8(tobuna::fuzz::bytesOf(data, size)));
    return 0;
}
