/*
 * Tests how TextFiles saves, reads and explains failures. A save writes Windows-1252 text and,
 * when it fails, leaves the previous file whole. A read decodes text in the code page it was saved
 * in, and anything that is not a regular file is refused before it is opened. The system error of
 * the failing call becomes the French cause that ends each message, and each message names only
 * the file's last path part. Helpers from support/FileFaults.h create named pipes, file size
 * limits and unchangeable files, so failures happen on a real disk. One test forks, so the file
 * size signal can end a child process instead of the test run.
 */
#include "app/TextFiles.h"
#include "support/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>

#include <sys/wait.h>

// Failures show the texts, not their bytes.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// A marker text rather than empty bytes for an unopenable file, so a lost file can never pass as
// an empty previous content.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The ASSERT_TRUE returns only from this helper; the calling test goes on after a failed open.
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(TextFiles, writeIsWholeAndReadBackInCp1252)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.txt");
    // Each accented letter becomes one Windows-1252 byte on disk, and readText decodes the bytes
    // back to the same text, keeping the CRLF as written.
    ASSERT_TRUE(TextFiles::writeCp1252(path, QStringLiteral("élève\r\n")).ok);
    EXPECT_EQ(contentOf(path), QByteArray("\xe9l\xe8ve\r\n"));
    EXPECT_EQ(TextFiles::readText(path).text, QStringLiteral("élève\r\n"));
}

TEST(TextFiles, failedWriteKeepsThePreviousFileAndSaysWhy)
{
    QTemporaryDir dir;
    // The parent folder is missing, so ENOENT names the folder when writing, while the same error
    // when reading names the file.
    const QString path = dir.filePath("missing-folder/notes.txt");
    const TextFiles::WriteResult r = TextFiles::writeCp1252(path, QStringLiteral("x"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("Impossible d'enregistrer le fichier notes.txt : le dossier n'existe pas."));

    const TextFiles::ReadResult missing = TextFiles::readText(dir.filePath("none.txt"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, QStringLiteral("Impossible de lire le fichier none.txt : le fichier n'existe pas."));

    // A folder where a file is expected, to read or to write.
    const QString folder = dir.filePath("dossier.txt");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(TextFiles::readText(folder).error,
              QStringLiteral("Impossible de lire le fichier dossier.txt : c'est un dossier."));
    EXPECT_EQ(TextFiles::writeCp1252(folder, QStringLiteral("x")).error,
              QStringLiteral("Impossible d'enregistrer le fichier dossier.txt : c'est un dossier."));
}

// The cause comes from the system's error of the failing call.
TEST(TextFiles, causeNamesTheSystemError)
{
    // EPERM shares the cause of EACCES. Any error without a cause of its own, including 0, falls
    // back to the generic file system error.
    const struct {
        int error;
        bool writing;
        const char *cause;
    } cases[] = {
        {EACCES, true, "accès refusé"},
        {EPERM, true, "accès refusé"},
        {EROFS, true, "le disque est en lecture seule"},
        {ENOSPC, true, "le disque est plein"},
        {EDQUOT, true, "le quota d'espace disque est atteint"},
        {EFBIG, true, "le fichier est trop grand"},
        {ENOENT, true, "le dossier n'existe pas"},
        {ENOENT, false, "le fichier n'existe pas"},
        {EISDIR, false, "c'est un dossier"},
        {EIO, true, "erreur du système de fichiers"},
        {0, true, "erreur du système de fichiers"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TextFiles::cause(c.error, c.writing), QString::fromUtf8(c.cause)) << c.error;
}

// A content shorter than Qt's write buffer reaches the disk only when the
// file is committed: a write that fails there must still leave the previous
// file whole and say why.
TEST(TextFiles, aWriteCutShortByAFileSizeLimitKeepsThePreviousFile)
{
    const QByteArray previous = "ancien contenu, qui doit rester";
    const QByteArray document(12 * 1024, 'x');
    // All three limits are below the 12 KiB document, so each one cuts the write at a different
    // point, the first before any byte.
    for (const rlim_t limit : {rlim_t(0), rlim_t(100), rlim_t(10000)}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("bilan.txt");
        put(path, previous);
        TextFiles::WriteResult r;
        {
            // The limit holds only inside this scope, so the checks that read back the file and
            // list the folder run without it.
            FileSizeLimit cap(limit);
            r = TextFiles::writeBytes(path, document);
        }
        EXPECT_FALSE(r.ok) << limit;
        EXPECT_EQ(r.error, QStringLiteral("Impossible d'enregistrer le fichier bilan.txt : le fichier est trop grand."))
            << limit;
        EXPECT_EQ(contentOf(path), previous) << limit;
        // Nothing is left behind beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"bilan.txt"}) << limit;
    }
}

// Run from start-up: past the limit the write fails and says why, and the
// program lives on. Without it the system ends the program, which the
// second case shows the test would see.
TEST(TextFiles, aSaveOverTheFileSizeLimitFailsWithItsMessageAndTheProgramLivesOn)
{
    const QByteArray previous = "ancien";
    for (const bool ignored : {true, false}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("bilan.txt");
        put(path, previous);
        // The limit and the possible SIGXFSZ stay inside the forked child; the test process keeps
        // its own limit and signal handling.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Both children start from the signal's default action, whatever the test process
            // inherited.
            std::signal(SIGXFSZ, SIG_DFL);
            if (ignored)
                TextFiles::ignoreFileSizeSignal();
            rlimit capped{};
            getrlimit(RLIMIT_FSIZE, &capped);
            capped.rlim_cur = 100;
            setrlimit(RLIMIT_FSIZE, &capped);
            const TextFiles::WriteResult r = TextFiles::writeBytes(path, QByteArray(12 * 1024, 'x'));
            const bool told = !r.ok
                && r.error == QStringLiteral("Impossible d'enregistrer le fichier bilan.txt : le fichier est trop grand.");
            // _exit ends the child without running the exit handlers it inherited; the parent sees
            // 0 only when the expected message came back.
            _exit(told ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (ignored) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        } else {
            // Without ignoreFileSizeSignal, the default action of SIGXFSZ ends the child during
            // the write.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
        }
        // In both cases the previous content survives, even when the child was killed in the
        // middle of its save.
        EXPECT_EQ(contentOf(path), previous) << ignored;
    }
}

// A named pipe would hold a reader until something writes into it, a device
// may never end: what is not a regular file is refused before it is opened.
TEST(TextFiles, whatIsNotARegularFileIsRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tube.txt");
    NamedPipe pipe(path);
    ASSERT_TRUE(pipe.ok());
    const QString refusal = QStringLiteral("Impossible de lire le fichier tube.txt : ce n'est pas un fichier ordinaire.");
    // Every read entry point gives the same refusal, and openForReading leaves the QFile closed.
    EXPECT_EQ(TextFiles::readText(path).error, refusal);
    QByteArray bytes;
    EXPECT_EQ(TextFiles::readBytes(path, &bytes).error, refusal);
    QFile file;
    EXPECT_EQ(TextFiles::openForReading(file, path).error, refusal);
    EXPECT_FALSE(file.isOpen());
    // A device is refused the same way, and the message names only the last part of its path.
    EXPECT_EQ(TextFiles::readText("/dev/null").error,
              QStringLiteral("Impossible de lire le fichier null : ce n'est pas un fichier ordinaire."));

    // A link to a regular file is read as the file.
    put(dir.filePath("vrai.txt"), "contenu");
    ASSERT_TRUE(QFile::link(dir.filePath("vrai.txt"), dir.filePath("lien.txt")));
    EXPECT_EQ(TextFiles::readText(dir.filePath("lien.txt")).text, QStringLiteral("contenu"));
}

// Files saved as UTF-8 by another editor read as they were written; every
// other file reads in Windows-1252 as ever.
TEST(TextFiles, textIsReadInTheCodePageItWasSavedIn)
{
    // Text that is valid UTF-8, with or without the byte order mark, is read as UTF-8 and the mark
    // is dropped. One byte that breaks UTF-8 anywhere (a Windows-1252 letter, a cut last sequence,
    // an overlong form) makes the whole file read as Windows-1252, so UTF-8 bytes before it come
    // out as "Ã©".
    const struct {
        const char *what;
        QByteArray bytes;
        const char *text; // UTF-8
    } cases[] = {
        {"Windows-1252", "d\xe9j\xe0 \x80 \x93oui\x94\r\n", "déjà € “oui”\r\n"},
        {"ASCII", "abc\r\n", "abc\r\n"},
        {"UTF-8", "d\xc3\xa9j\xc3\xa0 \xe2\x82\xac \xc5\x81ucja", "déjà € Łucja"},
        {"UTF-8 with its mark", "\xef\xbb\xbf" "d\xc3\xa9j\xc3\xa0", "déjà"},
        {"the mark of an ASCII text", "\xef\xbb\xbf" "abc", "abc"},
        {"the mark alone", "\xef\xbb\xbf", ""},
        {"UTF-8 then a Windows-1252 letter", "\xc3\xa9t\xe9", "Ã©té"},
        {"a UTF-8 sequence cut at the end", "caf\xc3", "cafÃ"},
        {"an overlong sequence", "\xc0\xaf", "À¯"},
    };
    QTemporaryDir dir;
    for (const auto &c : cases) {
        const QString path = dir.filePath("texte.txt");
        put(path, c.bytes);
        const TextFiles::ReadResult r = TextFiles::readText(path);
        EXPECT_TRUE(r.ok) << c.what;
        EXPECT_EQ(r.text, QString::fromUtf8(c.text)) << c.what;
    }
}

TEST(TextFiles, aSaveNamesTheCharactersWindows1252CannotStoreOnce)
{
    const QString question =
        QStringLiteral("Ces caractères ne peuvent pas être enregistrés dans un fichier texte et seront remplacés par « ? » : ");
    QString many;
    // Twenty-five consecutive Greek letters, none of which Windows-1252 can store.
    for (char16_t c = u'α'; c < u'α' + 25; ++c)
        many += QChar(c);
    // Each unstorable character is listed once, in order of first appearance, separated by spaces,
    // and a character beyond the BMP counts as one. After twenty characters the list stops and
    // ends with " …". When every character can be stored, the result is empty, meaning there is
    // nothing to ask.
    const struct {
        const char *what;
        QString text;
        QString named; // empty: nothing to ask
    } cases[] = {
        {"every character stored", QStringLiteral("Élève à l'école : 5 € « oui » œuvre !"), QString()},
        {"a name", QStringLiteral("Łucja Nguyễn"), QStringLiteral("Ł ễ")},
        {"each once, in order", QStringLiteral("ŁŁ ễ Ł ễ Ω"), QStringLiteral("Ł ễ Ω")},
        {"beyond the BMP, one character", QStringLiteral("a😀b😀"), QStringLiteral("😀")},
        {"the first twenty of many", many + many,
         QStringList(many.left(20).split(QString(), Qt::SkipEmptyParts)).join(u' ') + QStringLiteral(" …")},
    };
    for (const auto &c : cases) {
        const QString expected = c.named.isEmpty() ? QString() : question + c.named;
        EXPECT_EQ(TextFiles::replacedCharacters(c.text), expected) << c.what;
    }
}

TEST(TextFiles, aFileThatMayNotBeChangedIsRefusedAccessNotFull)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("verrou.txt");
    put(path, "ancien");
    UnwritableFile locked(path);
    // Where the file system cannot make the file unchangeable, the test is skipped instead of
    // failing.
    if (!locked.ok())
        GTEST_SKIP() << "this file system cannot lock a file";
    const TextFiles::WriteResult r = TextFiles::writeCp1252(path, QStringLiteral("nouveau"));
    EXPECT_FALSE(r.ok);
    // A refused change must report access refused rather than a full disk, and the old content
    // must stay.
    EXPECT_EQ(r.error, QStringLiteral("Impossible d'enregistrer le fichier verrou.txt : accès refusé."));
    EXPECT_EQ(contentOf(path), QByteArray("ancien"));
}

} // namespace
