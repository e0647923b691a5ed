#pragma once

#include <QtGlobal>

#include <vector>

namespace tobuna::test {

/// The proportional set size of the processes together, in MiB.
double pssMiB(const std::vector<qint64>& processIds);

/// What this process has allocated and not freed, in MiB.
double heapMiB();

/// The processor time that all threads of the processes have had so far, in seconds.
double cpuSeconds(const std::vector<qint64>& processIds);

} // namespace tobuna::test
