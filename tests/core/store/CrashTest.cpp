/*
 * Breaks off the store's writing at chosen points and checks what the next start finds on disk.
 * Flushes are disturbed through SQLite's table of system calls, copies of whole files through a
 * limit on file size. Deadly faults run in a forked child, so that the test process lives on to
 * open the files. The expected result is always a complete state, the old one or the new one, and
 * not a mixture.
 */
#include "StoreTest.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace tobuna::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// While it lives, SQLite's writes succeed a given number of times. Then the disk is full, or the process is
/// killed half-way through the next write.
class WriteFault {
public:
    enum class Kind { DiskFull, Kill };

    WriteFault(Kind kind, int soundWrites) {
        // The replaced calls are plain functions without an object, so the state is static, is set
        // before they are installed, and allows for one live WriteFault at a time.
        kind_ = kind;
        writesLeft_ = soundWrites;
        // Which of these SQLite calls depends on how it was built.
        replace("write", reinterpret_cast<sqlite3_syscall_ptr>(faultyWrite));
        replace("pwrite", reinterpret_cast<sqlite3_syscall_ptr>(faultyWriteAt));
        replace("pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(faultyWriteAt));
    }
    // Given no name, SQLite puts back its default for every system call.
    ~WriteFault() { replace(nullptr, nullptr); }

private:
    static void replace(const char* name, sqlite3_syscall_ptr function) {
        sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
        vfs->xSetSystemCall(vfs, name, function);
    }

    // write() works at the file's current position, which is looked up here so that both kinds of
    // call share one count and one fault.
    static ssize_t faultyWrite(int file, const void* bytes, size_t count) {
        return faultyWriteAt(file, bytes, count, lseek(file, 0, SEEK_CUR));
    }

    static ssize_t faultyWriteAt(int file, const void* bytes, size_t count, off_t offset) {
        // With soundWrites at 3, the calls see 3, 2 and 1 and go through; the fourth sees 0. The
        // count then goes negative, so later writes fail as well.
        if (writesLeft_-- > 0) {
            return pwrite(file, bytes, count, offset);
        }
        // Half of the bytes reach the file before the process dies, for example 2048 of 4096.
        // SIGKILL cannot be caught, so no clean-up runs.
        if (kind_ == Kind::Kill && pwrite(file, bytes, count / 2, offset) >= 0) {
            raise(SIGKILL);
        }
        errno = ENOSPC;
        return -1;
    }

    static inline Kind kind_;
    static inline int writesLeft_;
};

/// While it lives, no file grows past `bytes`: the write fails, or with SIG_DFL the process dies in it.
class FileSizeLimit {
public:
    FileSizeLimit(rlim_t bytes, sighandler_t onExcess) : handler_(signal(SIGXFSZ, onExcess)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the
        // limit again without special rights.
        const rlimit lowered{bytes, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        // The limit goes first, so no write can run into it once the earlier signal handler is
        // back.
        setrlimit(RLIMIT_FSIZE, &limit_);
        signal(SIGXFSZ, handler_);
    }

private:
    sighandler_t handler_;
    rlimit limit_{};
};

class StoreCrash : public StoreTest {
protected:
    // An upper bound for the loops that try one write more each time; reaching it fails the test.
    static constexpr int MORE_THAN_A_FLUSH_WRITES = 100;
    /// Before the first byte of a copy, inside a page, between pages, and before the last byte.
    static constexpr rlim_t COPY_CUTS[] = {0, 100, 4096, 3 * 4096 - 1};

    /// Runs `work` in a child process and says whether a signal ended it.
    static bool diesIn(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child == 0) {
            const rlimit noCoreFile{};
            setrlimit(RLIMIT_CORE, &noCoreFile);
            work();
            // Leaves at once, without running the test program's own exit handlers a second time
            // in the child.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Only the two signals used for the faults count. A child that crashes in some other way
        // is reported as not killed.
        return WIFSIGNALED(status) && (WTERMSIG(status) == SIGKILL || WTERMSIG(status) == SIGXFSZ);
    }

    /// Several keys, over enough pages that half of them could reach the file.
    void flushAClear() {
        so->data.set(keys::curColNum, 2);
        so->data.setValue("long", Scalar(longText));
        saveStars(10);
    }

    // `after` is built from this text, so it has to be declared first.
    const QString longText = QString(10'000, 'x');
    const QStringList before{"starNum|7|P"};
    const QStringList after{"curColNum|2|P", "long|" + longText + "|P", "starNum|10|P"};
};

TEST_F(StoreCrash, WhicheverWriteOfAFlushFailsTheLastFlushStands) {
    // Each round lets one write more succeed, so every write of the flush gets its turn to fail
    // until one round has none left to disturb.
    for (int soundWrites = 0; soundWrites < MORE_THAN_A_FLUSH_WRITES; ++soundWrites) {
        startWithBackedUpGame();
        // The store is opened before the fault begins, so that only the flush runs into it.
        restart();
        {
            const WriteFault fault(WriteFault::Kind::DiskFull, soundWrites);
            flushAClear();
        }
        if (errors.empty()) {
            // Shows that the fault really took hold: several writes had to be allowed before the
            // flush went through.
            EXPECT_GT(soundWrites, 5);
            EXPECT_EQ(rowsOf(dataFile), after);
            return;
        }
        EXPECT_THAT(messages(),
                    ElementsAre("データの書き込みに失敗しました。<br>ストレージの空き容量が不足している"
                                "可能性があります。<br>残容量：8,000,000,000 byte"));
        // The store is closed before its files are touched. Without the backup, the restart has to
        // find the last flush in the data file itself.
        so.reset();
        QFile::remove(backupFile);
        restart();
        EXPECT_THAT(errors, IsEmpty());
        EXPECT_EQ(rowsOf(dataFile), before) << "after " << soundWrites << " writes";
    }
    FAIL() << "The flush never succeeded";
}

TEST_F(StoreCrash, KilledInAnyWriteOfAFlushItStartsWithAllOrNothing) {
    for (int soundWrites = 0; soundWrites < MORE_THAN_A_FLUSH_WRITES; ++soundWrites) {
        startWithBackedUpGame();
        const bool died = diesIn([&] {
            // The child opens a store of its own, as an SQLite connection must not be carried
            // across a fork.
            restart();
            const WriteFault fault(WriteFault::Kind::Kill, soundWrites);
            flushAClear();
        });
        // Without the backup, nothing but the journal can mend the file.
        QFile::remove(backupFile);
        restart();
        EXPECT_THAT(errors, IsEmpty());
        EXPECT_EQ(rowsOf(dataFile), died ? before : after) << "after " << soundWrites << " writes";
        if (!died) {
            EXPECT_GT(soundWrites, 5);
            return;
        }
    }
    FAIL() << "The flush never finished";
}

TEST_F(StoreCrash, KilledInABackupCopyItKeepsTheOldBackupWhole) {
    for (const rlim_t cut : COPY_CUTS) {
        startWithBackedUpGame();
        ASSERT_TRUE(diesIn([&] {
            restart();
            saveStars(8);
            // Set after the save, so that the 8 is safely in the data file and only the copy is
            // cut off.
            const FileSizeLimit limit(cut, SIG_DFL);
            so->backupEXE();
        }));
        EXPECT_EQ(rowsOf(backupFile), before);

        restart();
        // Adds one to the 8 saved by the killed process, so the 9 below shows that its save
        // survived. The list of files shows that nothing is left of the broken copy.
        saveStars(stars() + 1);
        so->backupEXE();
        EXPECT_THAT(rowsOf(backupFile), ElementsAre("starNum|9|P"));
        EXPECT_THAT(storedFiles(), ElementsAre("vimuDB.db", "vimuDB_BACKUP.db"));
    }
}

TEST_F(StoreCrash, KilledInARestoreItRestoresAtTheNextStart) {
    for (const rlim_t cut : COPY_CUTS) {
        startWithBackedUpGame();
        overwrite(dataFile, QByteArray(5000, 'x'));
        setModified(dataFile, backupTime);
        ASSERT_TRUE(diesIn([&] {
            // Set before the restart, because that is where the damaged data file is replaced from
            // the backup. A restore cut short must neither harm the backup nor pass for a good
            // data file next time.
            const FileSizeLimit limit(cut, SIG_DFL);
            restart();
        }));
        restart();
        EXPECT_THAT(errors, IsEmpty());
        EXPECT_EQ(stars(), 7);
    }
}

TEST_F(StoreCrash, ABackupCopyOnAFullDiskIsSilentAndTriedAgain) {
    startWithBackedUpGame();
    restart();
    saveStars(8);
    for (const rlim_t cut : COPY_CUTS) {
        // With the signal ignored, a write past the limit returns an error instead of ending the
        // process.
        const FileSizeLimit limit(cut, SIG_IGN);
        so->backupEXE();
    }
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(rowsOf(backupFile), before);
    EXPECT_THAT(storedFiles(), ElementsAre("vimuDB.db", "vimuDB_BACKUP.db"));

    // Nothing has been saved since the failed attempts, so they must have left the backup marked
    // as still to be done.
    so->backupEXE();
    EXPECT_THAT(rowsOf(backupFile), ElementsAre("starNum|8|P"));
}

TEST_F(StoreCrash, ALostDataFileThatCannotBeBroughtBackStartsNoNewGame) {
    startWithBackedUpGame();
    QFile::remove(dataFile);
    {
        const FileSizeLimit limit(100, SIG_IGN);
        restart();
    }
    // Neither this save nor the backup after it may reach the files: the backup holds the only
    // copy of the game, and the 7 must still be there at the next start.
    saveStars(0);
    so->backupEXE();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].action);

    restart();
    EXPECT_EQ(stars(), 7);
}

} // namespace
} // namespace tobuna::test
