// The dictation transcription file: what the writer builds and what the
// reader takes back, refuses, and survives.
#include "DictationSamples.h"
#include "app/Cp1252.h"
#include "dictation/DictationTexts.h"
#include "dictation/TranscriptionFile.h"
#include "support/FileFaults.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ostream>
#include <random>

namespace {

QString q(const char *utf8) { return QString::fromUtf8(utf8); }

using DictationSamples::words;

// Lets the tables pass narrow literals; it forwards to DictationSamples::words with the stem as a
// QString.
QString words(const char *stem, int count) { return words(QString::fromUtf8(stem), count); }

// A pupil of the class with every text of the class at its right count.
DictationData pupil(const QString &classe)
{
    // Identification in the order name, first name, date of the test, birth date and age, as the
    // expected lines of the writer test show.
    return DictationSamples::dictation(
        classe, {q("Martin-Dupré"), q("Léa"), q("05/03/2024"), q("15/03/2016"), q("7 ans 11 mois 18 jours")},
        q("*mot"));
}

// What the program held before the load: a different pupil, and the fields
// that loading never touches.
DictationData before()
{
    // Every field holds a non-default value, so a load that resets a field, or fails to replace
    // one, shows up in a comparison.
    DictationData d;
    d.Nom = q("Ancien");
    d.Prenom = q("Paul");
    d.DatePass = q("01/01/2020");
    d.DateNaiss = q("02/02/2012");
    d.Age = q("8 ans");
    d.Classe = q("CE2");
    for (int k = 1; k <= 5; ++k)
        d.bufPart(k) = q("vieux texte");
    // TexteDictee, Abandon, Edition and indexPH are the fields that the round trip expects to come
    // back unchanged from here.
    d.TexteDictee = q("Corrigé");
    d.Abandon = true;
    d.Edition = true;
    d.indexPH = 42;
    return d;
}

// Gives Google Test printable strings for its failure output.
std::string s(const QString &t) { return t.toStdString(); }

// ------------------------------------------------------------------ writer

TEST(TranscriptionWriter, CpFileLineByLine)
{
    DictationData d = pupil(q("CP"));
    d.Age.clear();
    d.BufPart4 = q("ignoré"); // outside the class: not written
    // Twelve header lines end with two blank lines after Classe, and each block is "#k", its text
    // and a blank line. The empty Age still yields "Age : ", and text 4 is absent because CP
    // writes only blocks 1 to 3.
    const QString expected = q("$$ Transcription Dictée RIDIZOV R\n\n\nDate : 05/03/2024\n\n"
                               "Nom : Martin-Dupré\nPrénom : Léa\nNaissance : 15/03/2016\nAge : \n"
                               "Classe : CP\n\n\n#1\n")
                           + d.BufPart1 + q("\n\n#2\n") + d.BufPart2 + q("\n\n#3\n") + d.BufPart3 + q("\n\n");
    EXPECT_EQ(s(TranscriptionFile::write(d)), s(expected));
}

struct WriterCase {
    const char *classe;
    // Number of LF characters in the written file.
    int lines;
    // Digits of the "#" lines, in file order.
    const char *blocks;
};

void PrintTo(const WriterCase &c, std::ostream *os) { *os << c.classe; }

class TranscriptionWriterPerClass : public ::testing::TestWithParam<WriterCase> {};

TEST_P(TranscriptionWriterPerClass, LinesAndBlocks)
{
    DictationData d = pupil(q(GetParam().classe));
    // Texts outside the class get a marker, so the last check can prove that they are not written.
    for (int k = 1; k <= 5; ++k)
        if (d.bufPart(k).isEmpty())
            d.bufPart(k) = q("hors classe");
    const QString text = TranscriptionFile::write(d);
    ASSERT_TRUE(text.endsWith(q("\n\n")));
    // The header holds twelve LFs and each block adds three, so CP gives 12 + 3 × 3 = 21, and CE1
    // and CE2 give 12 + 4 × 3 = 24.
    EXPECT_EQ(text.count(QLatin1Char('\n')), GetParam().lines);
    QString blocks;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1Char('#')))
            blocks += line.mid(1);
    EXPECT_EQ(s(blocks), GetParam().blocks);
    EXPECT_FALSE(text.contains(q("hors classe")));
}

// The lower-case "ce1" row shows that the class key is matched regardless of letter case.
INSTANTIATE_TEST_SUITE_P(Dictation, TranscriptionWriterPerClass, ::testing::Values(
    WriterCase{"CP", 21, "123"}, WriterCase{"CE1", 24, "1234"}, WriterCase{"CE2", 24, "2345"},
    WriterCase{"ce1", 24, "1234"}));

// ------------------------------------------------------------ round trips

struct RoundTrip {
    const char *classe;
    const char *eol;
};

void PrintTo(const RoundTrip &c, std::ostream *os)
{
    *os << c.classe << (std::string(c.eol) == "\r\n" ? " CRLF" : std::string(c.eol) == "\r" ? " CR" : " LF");
}

class TranscriptionRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(TranscriptionRoundTrip, ReadsBackEqualWithNoMessage)
{
    const DictationData written = pupil(q(GetParam().classe));
    QString text = TranscriptionFile::write(written);
    // Every LF becomes the row's line end, so the reader must take CR LF and a lone CR just as it
    // takes LF.
    text.replace(QLatin1Char('\n'), QString::fromLatin1(GetParam().eol));
    const TranscriptionFile::Load load = TranscriptionFile::read(text, before());
    ASSERT_TRUE(load.ok) << s(load.error);
    EXPECT_TRUE(load.messages.isEmpty());
    EXPECT_TRUE(load.countsRight);
    // Identification and texts come from the file, while the other four fields keep the values
    // from before(), which loading does not touch.
    DictationData expected = written;
    expected.TexteDictee = before().TexteDictee;
    expected.Abandon = true;
    expected.Edition = true;
    expected.indexPH = 42;
    EXPECT_EQ(load.data, expected);
}

INSTANTIATE_TEST_SUITE_P(Dictation, TranscriptionRoundTrip, ::testing::Values(
    RoundTrip{"CP", "\n"}, RoundTrip{"CP", "\r\n"}, RoundTrip{"CP", "\r"},
    RoundTrip{"CE1", "\n"}, RoundTrip{"CE1", "\r\n"}, RoundTrip{"CE1", "\r"},
    RoundTrip{"CE2", "\n"}, RoundTrip{"CE2", "\r\n"}, RoundTrip{"CE2", "\r"}));

TEST(TranscriptionRoundTrip, ThroughTheDiskInWindows1252)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(q("VAVA Léa Martin.txt"));
    const DictationData written = pupil(q("CE1"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Cp1252::encode writes the text as Windows-1252 bytes, and readFile must decode them,
    // accented letters included; the file name itself holds an "é".
    f.write(Cp1252::encode(TranscriptionFile::write(written)));
    f.close();
    const TranscriptionFile::Load load = TranscriptionFile::readFile(path, DictationData());
    ASSERT_TRUE(load.ok);
    // Both sides start from a default DictationData, so the untouched fields match without
    // adjustment.
    EXPECT_EQ(load.data, written);
}

// A file that another editor saved as UTF-8 is the same transcription.
TEST(TranscriptionRoundTrip, ThroughTheDiskInUtf8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(q("VAVA Léa Martin.txt"));
    const DictationData written = pupil(q("CE1"));
    const QByteArray utf8 = TranscriptionFile::write(written).toUtf8();
    // The second pass puts the UTF-8 byte order mark first; Truncate makes each pass replace the
    // earlier content of the file.
    for (const QByteArray &bytes : {utf8, "\xEF\xBB\xBF" + utf8}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        const TranscriptionFile::Load load = TranscriptionFile::readFile(path, DictationData());
        ASSERT_TRUE(load.ok) << s(load.error);
        EXPECT_EQ(load.data, written);
    }
}

// ---------------------------------------------------------- reading cases

// A file from lines joined by LF.
QString file(const QStringList &lines) { return lines.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

// Stems and counts that the reader takes as right for texts 1 to 5; the tests below change a count
// by one to get a message.
const QString kT1 = words("s", 10), kT2 = words("a", 11), kT3 = words("b", 14), kT4 = words("c", 24),
              kT5 = words("d", 26);

QStringList cpHead()
{
    // Twelve lines: index 9 is the Classe line and the last two are blank, so cpWith can cut the
    // head at any length.
    return {q("$$ Transcription Dictée RIDIZOV R"), "", "", q("Date : 05/03/2024"), "", q("Nom : Martin"),
            q("Prénom : Léa"), q("Naissance : 15/03/2016"), q("Age : 7 ans"), q("Classe : CP"), "", ""};
}

TEST(TranscriptionReader, LetterCaseOfHeaderAndKeyIgnored)
{
    QStringList lines = cpHead();
    // Only the first line is changed, to lower case.
    lines[0] = q("$$ transcription dictée ridizov r");
    lines[9] = q("Classe : ce1");
    lines << "#1" << kT1 << "#2" << kT2 << "#3" << kT3 << "#4" << kT4;
    const auto load = TranscriptionFile::read(file(lines), before());
    ASSERT_TRUE(load.ok);
    // The class is stored in capitals whatever case the file used.
    EXPECT_EQ(s(load.data.Classe), "CE1");
    EXPECT_TRUE(load.countsRight);
}

TEST(TranscriptionReader, IdentificationInAnyOrderLastWinsUpToClasse)
{
    // Keys are matched without regard to case, a later line with the same key replaces an earlier
    // one, free text is ignored, and "Nom : Après" after Classe is not taken as identification.
    const QStringList lines = {q("$$ Transcription Dictée RIDIZOV R"), q("age : 9 ans"), q("PRÉNOM : X"),
                               q("Prénom : Zoé"), q("nom : Durand"), q("Date : 1/2/24"), q("Naissance : 03/04/2015"),
                               q("texte libre"), q("Classe : CP"), q("Nom : Après"), "#1", kT1, "#2", kT2, "#3", kT3};
    const auto load = TranscriptionFile::read(file(lines), before());
    ASSERT_TRUE(load.ok);
    EXPECT_EQ(s(load.data.Prenom), "Zoé");
    EXPECT_EQ(s(load.data.Nom), "Durand");
    EXPECT_EQ(s(load.data.Age), "9 ans");
    EXPECT_EQ(s(load.data.DateNaiss), "03/04/2015");
    // "Date : 1/2/24" has 13 characters; dropping the first three leaves "e : 1/2/24".
    EXPECT_EQ(s(load.data.DatePass), "e : 1/2/24"); // always the last ten characters
}

TEST(TranscriptionReader, MissingLinesKeepTheCurrentIdentification)
{
    const QStringList lines = {q("$$ Transcription Dictée RIDIZOV R"), q("Nom : Durand"), q("Classe : CP"),
                               "#1", kT1, "#2", kT2, "#3", kT3};
    // Lines that are not present leave the values from before() in place.
    const auto load = TranscriptionFile::read(file(lines), before());
    ASSERT_TRUE(load.ok);
    EXPECT_EQ(s(load.data.Nom), "Durand");
    EXPECT_EQ(s(load.data.Prenom), "Paul");
    EXPECT_EQ(s(load.data.Age), "8 ans");
    EXPECT_EQ(s(load.data.DatePass), "01/01/2020");
    // The texts start empty: those of the earlier CE2 dictation are gone.
    EXPECT_EQ(load.data.BufPart4, QString());
    EXPECT_EQ(load.data.BufPart5, QString());
}

TEST(TranscriptionReader, WrongCountStoredAndReported)
{
    QStringList lines = cpHead();
    lines << "#1" << kT1 << "#2" << words("a", 10) << "#3" << kT3;
    // A wrong count does not refuse the file: ok stays true, countsRight turns false and one
    // message names text 2.
    const auto load = TranscriptionFile::read(file(lines), before());
    ASSERT_TRUE(load.ok);
    EXPECT_FALSE(load.countsRight);
    ASSERT_EQ(load.messages.size(), 1);
    EXPECT_EQ(load.messages[0], DictationTexts::tooFewMessage(2));
    // The short text is kept as read.
    EXPECT_EQ(load.data.BufPart2, words("a", 10));
}

TEST(TranscriptionReader, BlocksOutOfOrderAndOutsideTheClass)
{
    // "#4" before "#3" in a CP file: counted as text 4 and stored; "#3" ends.
    // A lone "#" and a "#6" are skipped and the line after them is stored
    // nowhere.
    QStringList lines = cpHead();
    // The line after a block line is always consumed, so "perdu" and "perdu aussi" are swallowed
    // by the skipped "#" and "#6".
    lines << "#1" << kT1 << "#" << q("perdu") << "#6" << q("perdu aussi") << "#2" << kT2 << "#4" << words("c", 5)
          << "#3" << kT3 << "#5" << kT5;
    const auto load = TranscriptionFile::read(file(lines), before());
    ASSERT_TRUE(load.ok);
    EXPECT_EQ(load.data.BufPart1, kT1);
    // Compared as std::string for readable output.
    EXPECT_EQ(s(load.data.BufPart2), s(kT2));
    EXPECT_EQ(load.data.BufPart4, words("c", 5));
    // Reading stops after "#3", the last CP block, so "#5" and its text are never read.
    EXPECT_EQ(load.data.BufPart5, QString());
    ASSERT_EQ(load.messages.size(), 1);
    // Only text 4 is reported: texts 1 to 3 are right, and text 4 is counted even though CP has no
    // such text.
    EXPECT_EQ(load.messages[0], DictationTexts::tooFewMessage(4));
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(load.data.bufPart(k).contains(q("perdu"))) << k;
}

TEST(TranscriptionReader, TextLineAfterHashIsTakenEvenWhenItLooksLikeABlock)
{
    QStringList lines = cpHead();
    // "#1" takes the next line, "#2", as its text; the second "#2" takes kT2; "#3" takes the empty
    // line; "fin" is never read.
    lines << "#1" << "#2" << "#2" << kT2 << "#3" << "" << "fin";
    const auto load = TranscriptionFile::read(file(lines), before());
    ASSERT_TRUE(load.ok);
    EXPECT_EQ(s(load.data.BufPart1), "#2");
    EXPECT_EQ(load.data.BufPart3, QString());
    const QStringList expected = {DictationTexts::tooFewMessage(1), DictationTexts::tooFewMessage(3)};
    // Messages come in block order: first text 1 (the one-word "#2") as too short, then the empty
    // text 3 as too short.
    EXPECT_EQ(load.messages, expected);
}

TEST(TranscriptionReader, TextOfTheClassMissingCountsAsEmpty)
{
    QStringList lines = cpHead();
    // "#2" is missing, and text 3 has one word too many.
    lines << "#1" << kT1 << "#3" << words("b", 15);
    const auto load = TranscriptionFile::read(file(lines), before());
    ASSERT_TRUE(load.ok);
    EXPECT_FALSE(load.countsRight);
    const QStringList expected = {DictationTexts::tooManyMessage(3), DictationTexts::tooFewMessage(2)};
    // Messages for the blocks read come first, in file order. After them comes one for each class
    // text that was never met, here text 2, which counts as empty.
    EXPECT_EQ(load.messages, expected);
    EXPECT_EQ(load.data.BufPart2, QString());
}

TEST(TranscriptionReader, LinesAfterTheLastBlockAreNeverRead)
{
    QStringList lines = cpHead();
    lines[9] = q("Classe : CE1");
    // In CE1 the last block is "#4", so "#5" and "un" stay unread and nothing reports text 5.
    lines << "#1" << kT1 << "#2" << kT2 << "#3" << kT3 << "#4" << kT4 << "#5" << "un";
    const auto load = TranscriptionFile::read(file(lines), before());
    ASSERT_TRUE(load.ok);
    EXPECT_TRUE(load.countsRight);
    EXPECT_EQ(load.data.BufPart5, QString());
}

TEST(TranscriptionReader, ReaderCleansAgain)
{
    QStringList lines = cpHead();
    // The leading spaces, the capitals and the final " ." of text 1 must be cleaned away before
    // counting.
    lines << "#1" << (q("  ") + kT1.toUpper() + q(" .")) << "#2" << kT2 << "#3" << kT3;
    const auto load = TranscriptionFile::read(file(lines), before());
    ASSERT_TRUE(load.ok);
    EXPECT_TRUE(load.countsRight);
    EXPECT_EQ(load.data.BufPart1, kT1);
}

struct RefusalCase {
    const char *name;
    // The file content as the reader receives it, already decoded.
    QString text;
    // The line expected after " Ligne lue : ".
    std::string lineRead;
};

void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.name; }

class TranscriptionRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(TranscriptionRefusals, BoxWithTheLineWhereReadingStopped)
{
    const auto load = TranscriptionFile::read(GetParam().text, before());
    EXPECT_FALSE(load.ok);
    // Every refusal uses one format: the fixed prefix, a line break, then the line where reading
    // stopped.
    EXPECT_EQ(s(load.error), "Fichier invalide\n Ligne lue : " + GetParam().lineRead);
    // A refused file produces no count messages.
    EXPECT_TRUE(load.messages.isEmpty());
}

QString cpWith(const QStringList &tail, int headLines = 12)
{
    // Takes the first headLines lines of cpHead, then tail, joined by LF.
    return file(cpHead().mid(0, headLines) + tail);
}

// An empty first line shows as empty because the header is not found there. In the last row, a
// character outside the Basic Multilingual Plane takes two UTF-16 units, and the first of them is
// the 200th character, so the line shown stops after the 199 x's.
INSTANTIATE_TEST_SUITE_P(Dictation, TranscriptionRefusals, ::testing::Values(
    RefusalCase{"empty file", "", ""},
    RefusalCase{"empty first line", q("\n$$ Transcription Dictée RIDIZOV R\n"), ""},
    RefusalCase{"rtf", q("{\\rtf1\\ansi\n}"), "{\\rtf1\\ansi"},
    // A UTF-8 file read as Windows-1252: its "é" reads as two characters.
    RefusalCase{"utf-8", Cp1252::decode(QByteArray("$$ Transcription Dict\xc3\xa9" "e RIDIZOV R\n")),
                "$$ Transcription DictÃ©e RIDIZOV R"},
    RefusalCase{"header only", q("$$ Transcription Dictée RIDIZOV R"), "$$ Transcription Dictée RIDIZOV R"},
    RefusalCase{"ends before Classe", cpWith({}, 9), "Age : 7 ans"},
    RefusalCase{"unknown class key", file(cpHead().mid(0, 9) << q("Classe : CM1") << "#1" << "a"), "Classe : CM1"},
    RefusalCase{"Classe without key", file(cpHead().mid(0, 9) << q("Classe")), "Classe"},
    RefusalCase{"ends before the last block", cpWith({"#1", kT1, "#2", kT2}), s(kT2)},
    RefusalCase{"ends on the last block's hash line", cpWith({"#1", kT1, "#2", kT2, "#3"}), "#3"},
    // A long line shows its first 200 characters only.
    RefusalCase{"1 MB first line without a line end", QString(1 << 20, u'x'), std::string(200, 'x')},
    RefusalCase{"long line where the file ends", cpWith({"#1", kT1, "#2", q("a").repeated(150) + q("b").repeated(150)}),
                std::string(150, 'a') + std::string(50, 'b')},
    RefusalCase{"no half of a character past the 200th",
                q("x").repeated(199) + QString::fromUtf8("\U0001F600") + q("y"), std::string(199, 'x')}));

// Whatever the bytes: a refusal or a read, never a crash or a hang.
TEST(TranscriptionReaderRobustness, EveryTruncationOfAValidFile)
{
    for (const char *classe : {"CP", "CE1", "CE2"}) {
        for (const char *eol : {"\n", "\r\n", "\r"}) {
            QString text = TranscriptionFile::write(pupil(q(classe)));
            text.replace(QLatin1Char('\n'), QString::fromLatin1(eol));
            // Block line of the class's last text, for example "#3" for CP.
            const QString lastHash = QStringLiteral("#%1").arg(DictationTexts::classTexts(q(classe)).last);
            // Index just past the last block line and its line end. A cut is valid only once at
            // least one more character, the start of the last text, is present.
            const qsizetype needed = text.lastIndexOf(lastHash) + lastHash.size() + qstrlen(eol);
            for (qsizetype n = 0; n <= text.size(); ++n) {
                const auto load = TranscriptionFile::read(text.left(n), before());
                // Every cut from empty to whole is tried, and ok must be true exactly when n
                // passes that point.
                EXPECT_EQ(load.ok, n > needed) << classe << " cut at " << n;
                // ok and an empty error must always agree.
                EXPECT_EQ(load.ok, load.error.isEmpty());
            }
        }
    }
}

TEST(TranscriptionReaderRobustness, RandomBytesAndMutations)
{
    // A fixed seed makes every run test the same inputs.
    std::mt19937 rng(20240305);
    const QString valid = TranscriptionFile::write(pupil(q("CE2")));
    const char alphabet[] = "#\r\n 12345CEPabc$.-";
    for (int round = 0; round < 3000; ++round) {
        QString text;
        if (round % 2 == 0) {
            // Even rounds: up to 399 random bytes, decoded as Windows-1252.
            QByteArray bytes(int(rng() % 400), '\0');
            for (char &b : bytes)
                b = char(rng() & 0xff);
            // Every fourth round puts the header first, so reading gets past the first line.
            text = (round % 4 == 0 ? TranscriptionFile::Header + q("\n") : QString()) + Cp1252::decode(bytes);
        } else {
            text = valid;
            // Odd rounds overwrite between one and eight characters of a valid CE2 file with
            // characters that the format uses; the bound is drawn again on each pass.
            for (int m = 0; m < 1 + int(rng() % 8); ++m)
                text[qsizetype(rng() % text.size())] = QLatin1Char(alphabet[rng() % (sizeof alphabet - 1)]);
        }
        const auto load = TranscriptionFile::read(text, before());
        // A load that succeeds must carry a known class, and a refusal must start with the refusal
        // prefix.
        if (load.ok)
            EXPECT_TRUE(DictationTexts::classTexts(load.data.Classe).known());
        else
            EXPECT_TRUE(load.error.startsWith(q("Fichier invalide\n Ligne lue : ")));
    }
}

TEST(TranscriptionReaderFiles, UnreadableFileGivesTheReadError)
{
    QTemporaryDir dir;
    const auto missing = TranscriptionFile::readFile(dir.filePath(q("absent.txt")), before());
    EXPECT_FALSE(missing.ok);
    // The message names the file by its file name only, not by the full path.
    EXPECT_EQ(s(missing.error), "Fichier invalide\nImpossible de lire le fichier absent.txt : le fichier n'existe pas.");
    // A directory is refused too; its exact message is not fixed here.
    const auto folder = TranscriptionFile::readFile(dir.path(), before());
    EXPECT_FALSE(folder.ok);
    EXPECT_TRUE(folder.error.startsWith(q("Fichier invalide\nImpossible de lire le fichier")));

    // NamedPipe creates a pipe at the path, and ok() reports whether that worked.
    const NamedPipe pipe(dir.filePath(q("tube.txt")));
    ASSERT_TRUE(pipe.ok());
    // A named pipe is refused with its own message, as not an ordinary file.
    const auto piped = TranscriptionFile::readFile(dir.filePath(q("tube.txt")), before());
    EXPECT_FALSE(piped.ok);
    EXPECT_EQ(s(piped.error),
              "Fichier invalide\nImpossible de lire le fichier tube.txt : ce n'est pas un fichier ordinaire.");
}

} // namespace
