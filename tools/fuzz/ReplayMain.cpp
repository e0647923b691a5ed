#include "fuzz/Fuzzer.h"

#include <QDir>

#include <iostream>

/// Stands in for libFuzzer: hands every file of a folder to the fuzzer once.
int main(int argc, char** argv) {
    const QFileInfoList inputs = argc == 2 ? QDir(argv[1]).entryInfoList(QDir::Files) : QFileInfoList();
    tobuna::fuzz::require(!inputs.isEmpty(), "the one argument is a folder of inputs");
    for (const QFileInfo& input : inputs) {
        std::cerr << qPrintable(input.fileName()) << '\n';
        QFile file(input.filePath());
        tobuna::fuzz::require(file.open(QIODevice::ReadOnly), "the input can be read");
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()), bytes.size());
    }
}
