#pragma once

// Faults of the file system, made on purpose by tests, that hold for every
// user (root included) and undo themselves.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Caps the size of the files this process writes while it lives; a write
// past the cap fails with EFBIG instead of killing the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit capped = m_saved;
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
};

// A file that nobody may change: read-only for an ordinary user, immutable
// for root (whom permissions do not stop). ok() is false when the file
// system allows neither.
class UnwritableFile
{
public:
    explicit UnwritableFile(const QString &path)
        : m_path(path)
    {
        if (geteuid() != 0) {
            m_ok = QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            return;
        }
        m_ok = setImmutable(true);
    }
    ~UnwritableFile()
    {
        if (!m_ok)
            return;
        if (geteuid() == 0)
            setImmutable(false);
        else
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    }
    bool ok() const { return m_ok; }

    UnwritableFile(const UnwritableFile &) = delete;
    UnwritableFile &operator=(const UnwritableFile &) = delete;

private:
    bool setImmutable(bool on)
    {
#ifdef FS_IOC_SETFLAGS
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
#else
        Q_UNUSED(on);
        return false;
#endif
    }

    QString m_path;
    bool m_ok = false;
};

// A named pipe (FIFO): whoever opens it to read waits for a writer. So that
// a reader that should refuse it makes its test fail rather than hang, a
// writer comes by after `firstVisit` (two seconds unless told), and again
// until the pipe is destroyed, and leaves at once: the waiting reader then
// reads an empty file.
class NamedPipe
{
public:
    explicit NamedPipe(const QString &path, std::chrono::milliseconds firstVisit = std::chrono::seconds(2))
        : m_path(QFile::encodeName(path))
        , m_firstVisit(firstVisit)
    {
        m_ok = ::mkfifo(m_path.constData(), 0600) == 0;
        if (m_ok)
            m_writer = std::thread([this] { releaseReaders(); });
    }
    ~NamedPipe()
    {
        if (!m_ok)
            return;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_writer.join();
    }
    bool ok() const { return m_ok; }

    // Waits for the writer's first visit; true when somebody was then
    // waiting to read.
    bool readerWaitedAtFirstVisit()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_wake.wait(lock, [this] { return m_visited || m_done; });
        return m_readerWaited;
    }

    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;

private:
    void releaseReaders()
    {
        using namespace std::chrono_literals;
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, m_firstVisit, [this] { return m_done; }))
            return;
        do {
            // Fails (ENXIO) while nobody reads.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            if (!m_visited) {
                m_visited = true;
                m_readerWaited = fd >= 0;
                m_wake.notify_all();
            }
        } while (!m_wake.wait_for(lock, 100ms, [this] { return m_done; }));
    }

    QByteArray m_path;
    std::chrono::milliseconds m_firstVisit;
    bool m_visited = false;
    bool m_readerWaited = false;
    bool m_ok = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::thread m_writer;
};
