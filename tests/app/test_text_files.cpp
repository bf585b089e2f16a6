#include "app/TextFiles.h"
#include "support/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>

// Failures show the texts, not their bytes.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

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
    ASSERT_TRUE(TextFiles::writeCp1252(path, QStringLiteral("élève\r\n")).ok);
    EXPECT_EQ(contentOf(path), QByteArray("\xe9l\xe8ve\r\n"));
    EXPECT_EQ(TextFiles::readCp1252(path).text, QStringLiteral("élève\r\n"));
}

TEST(TextFiles, failedWriteKeepsThePreviousFileAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("missing-folder/notes.txt");
    const TextFiles::WriteResult r = TextFiles::writeCp1252(path, QStringLiteral("x"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("Impossible d'enregistrer le fichier notes.txt : le dossier n'existe pas."));

    const TextFiles::ReadResult missing = TextFiles::readCp1252(dir.filePath("none.txt"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, QStringLiteral("Impossible de lire le fichier none.txt : le fichier n'existe pas."));

    // A folder where a file is expected, to read or to write.
    const QString folder = dir.filePath("dossier.txt");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(TextFiles::readCp1252(folder).error,
              QStringLiteral("Impossible de lire le fichier dossier.txt : c'est un dossier."));
    EXPECT_EQ(TextFiles::writeCp1252(folder, QStringLiteral("x")).error,
              QStringLiteral("Impossible d'enregistrer le fichier dossier.txt : c'est un dossier."));
}

// The cause comes from the system's error of the failing call.
TEST(TextFiles, causeNamesTheSystemError)
{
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
    for (const rlim_t limit : {rlim_t(0), rlim_t(100), rlim_t(10000)}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("bilan.txt");
        put(path, previous);
        TextFiles::WriteResult r;
        {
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

TEST(TextFiles, aFileThatMayNotBeChangedIsRefusedAccessNotFull)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("verrou.txt");
    put(path, "ancien");
    UnwritableFile locked(path);
    if (!locked.ok())
        GTEST_SKIP() << "this file system cannot lock a file";
    const TextFiles::WriteResult r = TextFiles::writeCp1252(path, QStringLiteral("nouveau"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("Impossible d'enregistrer le fichier verrou.txt : accès refusé."));
    EXPECT_EQ(contentOf(path), QByteArray("ancien"));
}

} // namespace
