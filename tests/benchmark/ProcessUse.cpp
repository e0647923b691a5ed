/*
 * Reads memory and processor use from Linux and the C library. A process that cannot be read adds
 * nothing to a sum.
 */
#include "benchmark/ProcessUse.h"

#include <QFile>
#include <QRegularExpression>

#include <malloc.h>

#include <ctime>

namespace tobuna::test {

double pssMiB(const std::vector<qint64>& processIds) {
    // The line break and the colon keep out similar lines such as SwapPss and Pss_Anon.
    static const QRegularExpression pssLine(R"(\nPss: +(\d+))");
    double kibibytes = 0;
    for (const qint64 id : processIds) {
        QFile summary(QString("/proc/%1/smaps_rollup").arg(id));
        summary.open(QIODevice::ReadOnly);
        kibibytes += pssLine.match(summary.readAll()).captured(1).toDouble();
    }
    return kibibytes / 1024;
}

double heapMiB() {
    // Large blocks are mapped outside the arenas and counted separately, so both figures are
    // needed.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

double cpuSeconds(const std::vector<qint64>& processIds) {
    double seconds = 0;
    for (const qint64 id : processIds) {
        clockid_t clock = 0;
        timespec used{};
        if (clock_getcpuclockid(static_cast<pid_t>(id), &clock) == 0 && clock_gettime(clock, &used) == 0) {
            seconds += static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
        }
    }
    return seconds;
}

} // namespace tobuna::test
