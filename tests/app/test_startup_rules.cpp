/*
 * Checks the start-up rules: which executable names mark a debug run, how the build counter's
 * first line is parsed and shown, and what load returns for a folder. In a normal run, load reads
 * phonétique.txt and reports the fixed build 1010. In a debug run, it also reads compte.txt, adds
 * one to it and writes it back. Each missing or unreadable file becomes one entry in
 * Result.messages instead of stopping start-up. Each StartupLoad test works in its own temporary
 * folder.
 */
#include "app/Cp1252.h"
#include "app/StartupRules.h"
#include "app/TextFiles.h"
#include "support/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The ASSERT_TRUE returns only from this helper, so a failed open marks the test failed but the
// calling test goes on.
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing or unreadable file reads as empty bytes, so a comparison fails instead of aborting the
// test.
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Windows-1252 bytes with CRLF line ends, each @-marked line followed by its plain form; the tests
// compare load's result with Cp1252::decode of these same bytes.
const QByteArray kPhonetique = "@d\xe9j\xe0\r\nd\xe9j\xe0\r\n@tr\xe8s\r\ntr\xe8s\r\n@r\xe8glent\r\nr\xe8glent\r\n";

// Names match whole and without regard to case: an extra leading character, a trailing digit or a
// missing ".exe" makes a normal run. Only the name ending in ".exe" also turns on development
// help; the ".debug" form is a debug run without it.
TEST(DebugRun, onlyTheTwoNamesInAnyCase)
{
    const struct {
        const char *name;
        bool debug;
        bool devHelp;
    } cases[] = {
        {"DebugVernalix.exe", true, true},   {"DEBUGVERNALIX.EXE", true, true},
        {"debugvernalix.exe", true, true},   {"Vernalix.debug", true, false},
        {"VERNALIX.DEBUG", true, false},     {"Vernalix", false, false},
        {"xDebugVernalix.exe", false, false}, {"Vernalix.debug2", false, false},
        {"DebugVernalix", false, false},     {"", false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(StartupRules::isDebugRun(QString::fromUtf8(c.name)), c.debug) << c.name;
        EXPECT_EQ(StartupRules::usesDevelopmentHelp(QString::fromUtf8(c.name)), c.devHelp) << c.name;
    }
}

TEST(BuildCounter, leadingNumberOfTheFirstLine)
{
    // Leading spaces are skipped, a sign is kept and reading stops at the first non-digit, so
    // "41.7" and "41\r" both give 41. Text with no leading digits gives 0, and values past the int
    // range clamp at the int limits instead of wrapping.
    const struct {
        const char *line;
        int value;
    } cases[] = {
        {"41", 41},        {"41\r", 41},      {"", 0},          {"abc", 0},
        {"12abc", 12},     {"-5", -5},        {"  7", 7},       {"41.7", 41},
        {"99999999999999", 2147483647},       {"-99999999999999", -2147483647 - 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StartupRules::leadingNumber(QString::fromUtf8(c.line)), c.value) << c.line;
}

TEST(BuildCounter, buildTextIsPaddedToFourAndNeverCut)
{
    // Short builds get leading zeros up to four digits (7 becomes "0007"), while 12345 keeps all
    // five digits.
    const struct {
        int build;
        const char *text;
    } cases[] = {{1010, "1010"}, {7, "0007"}, {42, "0042"}, {0, "0000"}, {12345, "12345"}, {999, "0999"}};
    for (const auto &c : cases)
        EXPECT_EQ(StartupRules::buildText(c.build), QLatin1String(c.text)) << c.build;
}

class StartupLoad : public ::testing::Test
{
protected:
    // A fresh folder for each test, removed with the fixture.
    QTemporaryDir dir;
    QString path(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }
};

TEST_F(StartupLoad, normalRunReadsTheListWithItsAccentsAndLineEnds)
{
    write(path("phonétique.txt"), kPhonetique);
    // A plain program name is a normal run: no counter is read and the build is the fixed 1010.
    const StartupRules::Result r = StartupRules::load(dir.path(), "Vernalix");
    EXPECT_EQ(r.build, 1010);
    EXPECT_EQ(r.listePhon, Cp1252::decode(kPhonetique));
    EXPECT_TRUE(r.listePhon.contains(QStringLiteral("@déjà\r\n")));
    EXPECT_TRUE(r.listePhon.contains(QStringLiteral("@règlent")));
    EXPECT_TRUE(r.messages.isEmpty());
}

// A list that another editor saved as UTF-8 is the same list.
TEST_F(StartupLoad, theListSavedAsUtf8IsTheSameList)
{
    const QByteArray utf8 = Cp1252::decode(kPhonetique).toUtf8();
    // Without and then with the UTF-8 byte order mark, the list must equal the Windows-1252
    // reading of the same text.
    for (const QByteArray &bytes : {utf8, "\xEF\xBB\xBF" + utf8}) {
        write(path("phonétique.txt"), bytes);
        QString list;
        ASSERT_TRUE(StartupRules::readPhonetique(dir.path(), &list));
        EXPECT_EQ(list, Cp1252::decode(kPhonetique));
    }
}

// A named pipe in its place is no list, and never waited on.
TEST_F(StartupLoad, aNamedPipeInPlaceOfTheListIsMissing)
{
    const NamedPipe pipe(path("phonétique.txt"));
    ASSERT_TRUE(pipe.ok());
    // The preset text shows that readPhonetique leaves its output untouched when it returns false.
    QString list = QStringLiteral("avant");
    EXPECT_FALSE(StartupRules::readPhonetique(dir.path(), &list));
    EXPECT_EQ(list, QStringLiteral("avant"));
    EXPECT_EQ(StartupRules::load(dir.path(), "Vernalix").messages, QStringList{StartupRules::messagePhonetiqueMissing()});
}

TEST_F(StartupLoad, normalRunWithoutTheListSaysSoOnce)
{
    const StartupRules::Result r = StartupRules::load(dir.path(), "Vernalix");
    EXPECT_EQ(r.build, 1010);
    EXPECT_TRUE(r.listePhon.isEmpty());
    ASSERT_EQ(r.messages.size(), 1);
    const QString eol = TextFiles::endOfLine();
    EXPECT_EQ(r.messages[0],
              "Impossible de trouver le fichier phonétique.txt :" + eol
                  + "l'outil de correction des dictées ne sera plus accessible." + eol
                  + "Pour corriger le problème replacez phonétique.txt" + eol
                  + "dans le répertoire de Vernalix ou réinstallez l'application.");
}

TEST_F(StartupLoad, debugRunCountsTheBuildAndRewritesTheCounter)
{
    // The first line of the counter is read with leadingNumber and one is added. "41\r\n" gives
    // 42. Both "" and "abc\n12" give 0 + 1 = 1, because only the first line counts. 2147483647
    // stays 2147483647 instead of overflowing.
    const struct {
        QByteArray before;
        int build;
    } cases[] = {{"41\r\n", 42}, {"41", 42}, {"", 1}, {"abc\n12", 1}, {"2147483647", 2147483647}};
    write(path("phonétique.txt"), kPhonetique);
    for (const auto &c : cases) {
        write(path("compte.txt"), c.before);
        const StartupRules::Result r = StartupRules::load(dir.path(), "vernalix.DEBUG");
        EXPECT_EQ(r.build, c.build) << c.before.constData();
        // Whatever the old file held, it is rewritten as just the new number and the platform line
        // end.
        EXPECT_EQ(read(path("compte.txt")),
                  QString::number(c.build).toLatin1() + TextFiles::endOfLine().toLatin1());
        EXPECT_FALSE(r.listePhon.isEmpty());
        EXPECT_TRUE(r.messages.isEmpty());
    }
}

// Without compte.txt, a debug run loads nothing: the build stays 0, the list stays empty even
// though it exists, and no counter file is created.
TEST_F(StartupLoad, debugRunWithoutCounterLoadsNothing)
{
    write(path("phonétique.txt"), kPhonetique);
    const StartupRules::Result r = StartupRules::load(dir.path(), "DebugVernalix.exe");
    EXPECT_EQ(r.build, 0);
    EXPECT_TRUE(r.listePhon.isEmpty());
    const QString eol = TextFiles::endOfLine();
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_EQ(r.messages[0], "Impossible de trouver compte.txt : il doit être placé à la racine du "
                             "répertoire projet de Vernalix"
                                 + eol + eol + "Cliquer sur 'Ok' pour continuer.");
    EXPECT_FALSE(QFile::exists(path("compte.txt")));
}

TEST_F(StartupLoad, unreadableFilesDoNotStopStartUp)
{
    // A folder where a file is expected cannot be read as one.
    QDir(dir.path()).mkdir(QStringLiteral("phonétique.txt"));
    StartupRules::Result r = StartupRules::load(dir.path(), "Vernalix");
    EXPECT_EQ(r.build, 1010);
    EXPECT_TRUE(r.listePhon.isEmpty());
    EXPECT_EQ(r.messages.size(), 1);

    // A write-only counter: when it cannot be read it counts as empty and gives build 1, while a
    // process that can still read it gets 9 + 1 = 10.
    write(path("compte.txt"), "9");
    QFile::setPermissions(path("compte.txt"), QFileDevice::WriteOwner);
    r = StartupRules::load(dir.path(), "Vernalix.debug");
    QFile::setPermissions(path("compte.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Root reads anything: the counter is either read (10) or counts as empty (1).
    EXPECT_TRUE(r.build == 10 || r.build == 1) << r.build;
}

} // namespace
