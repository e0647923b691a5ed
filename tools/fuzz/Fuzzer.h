#pragma once

#include <QByteArray>

#include <cstdint>

/// What each fuzzer defines, under the name by which libFuzzer calls it. Returns 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace tobuna::fuzz {

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

/// Aborts unless the promise holds, which makes libFuzzer keep the input.
inline void require(bool holds, const char* promise) {
    if (!holds) {
        qFatal("Broken promise: %s", promise);
    }
}

} // namespace tobuna::fuzz
