// The script reader on a small script and its variants: what it accepts,
// what it refuses with which reason and line, and what a refusal leaves.
#include "ScriptFixture.h"

#include "app/Cp1252.h"
#include "app/ShownLine.h"
#include "qcm/QcmData.h"
#include "qcm/ScriptReader.h"
#include "support/FileFaults.h"

#include <QBuffer>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace ScriptReader;

namespace {

std::string str(const QString &s)
{
    return s.toStdString();
}

Outcome readText(const QString &text, QcmData &qcm)
{
    return readBytes(Cp1252::encode(text), qcm);
}

QString join(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The lines of the small script with one line replaced.
QString replaced(const QString &from, const QString &to)
{
    QStringList l = ScriptFixture::small().lines();
    const qsizetype i = l.indexOf(from);
    EXPECT_GE(i, 0) << str(from);
    l[i] = to;
    return join(l);
}

TEST(ScriptReader, smallScriptLoadsEveryValueWhereItsItemSits)
{
    QcmData qcm;
    qcm.Bad = true;
    qcm.IndexEdition = 10;
    qcm.IndexEditNotes = 4;
    const Outcome outcome = readBytes(ScriptFixture::small().bytes(), qcm);
    ASSERT_TRUE(outcome.accepted()) << str(outcome.message());
    EXPECT_EQ(qcm.titre, QStringLiteral("Couleurs"));
    EXPECT_EQ(qcm.comment, QStringLiteral("Test de CE1"));
    EXPECT_EQ(qcm.consigne, QStringLiteral("Coche la bonne réponse"));
    EXPECT_EQ(qcm.NbQ, 3);
    EXPECT_EQ(qcm.NbC, 4);
    EXPECT_EQ(qcm.NbN, 2);
    EXPECT_EQ(qcm.EnonceNote.at(0), QStringLiteral("Total"));
    EXPECT_EQ(qcm.EnonceNote.at(1), QStringLiteral("Bonus"));
    EXPECT_EQ(qcm.TextQCM.at(0), QStringLiteral("Le ciel est ?"));
    EXPECT_EQ(qcm.TextQCM.at(4), QStringLiteral("noir"));
    EXPECT_EQ(qcm.TextQCM.at(10), QStringLiteral("La neige est ?"));
    EXPECT_EQ(qcm.TextQCM.at(14), QStringLiteral("bleue"));
    EXPECT_EQ(qcm.RepNote.at(3), QStringLiteral("1-3"));
    EXPECT_EQ(qcm.RepNote.at(5), QStringLiteral("4"));
    EXPECT_TRUE(qcm.TextQCM.at(15).isEmpty());
    EXPECT_FALSE(qcm.Bad);
    EXPECT_EQ(qcm.IndexEdition, 0);
    EXPECT_EQ(qcm.IndexEditNotes, 0);
}

TEST(ScriptReader, variantsLoadTheSameQcm)
{
    QcmData expected;
    ASSERT_TRUE(readBytes(ScriptFixture::small().bytes(), expected).accepted());
    const QStringList base = ScriptFixture::small().lines();

    const auto everyLineAfterTheFirst = [&](const std::function<QStringList(const QString &)> &f) {
        QStringList out = {base.first()};
        for (qsizetype i = 1; i < base.size(); ++i)
            out += f(base[i]);
        return join(out);
    };
    const struct {
        const char *what;
        QString text;
    } cases[] = {
        {"CR LF", ScriptFixture::small().text(QStringLiteral("\r\n"))},
        {"lone CR", ScriptFixture::small().text(QStringLiteral("\r"))},
        {"no final line end", ScriptFixture::small().text().chopped(1)},
        {"capitals", [&] {
             QStringList l = base;
             l[0] = QStringLiteral("#VERNALIX SCRIPT FILE");
             l.replace(l.indexOf(QStringLiteral("#global")), QStringLiteral("#GLOBAL"));
             l.replace(l.indexOf(QStringLiteral("#liste")), QStringLiteral("#LISTE"));
             return join(l);
         }()},
        {"comments and empty lines anywhere",
         everyLineAfterTheFirst([](const QString &line) {
             return QStringList{QStringLiteral("// ajouté"), QString(), line, QStringLiteral("//")};
         })},
        {"no comment nor empty line",
         everyLineAfterTheFirst([](const QString &line) {
             return line.isEmpty() || line.startsWith(QStringLiteral("//")) ? QStringList() : QStringList{line};
         })},
        {"comment //item 7 before the second item", replaced(QStringLiteral("//item 2"), QStringLiteral("//item 7"))},
        {"more blocks than items, then anything",
         ScriptFixture::small().text() + QStringLiteral("//item 4\nEn trop\n1\n2\n3\n4\n9\n9\n")
             + QString::fromLatin1("\x01\xff\xfe garbage\r\n", 15)},
    };
    for (const auto &c : cases) {
        QcmData qcm;
        const Outcome outcome = readText(c.text, qcm);
        EXPECT_TRUE(outcome.accepted()) << c.what << ": " << str(outcome.message());
        EXPECT_TRUE(qcm == expected) << c.what;
    }
}

TEST(ScriptReader, valuesAreTakenWholeAndCountsByTheirLeadingNumber)
{
    ScriptFixture f = ScriptFixture::small();
    f.titre = QStringLiteral("  Couleurs, été  ");
    f.nbQ = QStringLiteral("3 items");
    f.nbC = QStringLiteral("4.9");
    f.nbN = QStringLiteral(" 2");
    QcmData qcm;
    ASSERT_TRUE(readBytes(f.bytes(), qcm).accepted());
    EXPECT_EQ(qcm.titre, QStringLiteral("  Couleurs, été  "));
    EXPECT_EQ(qcm.NbQ, 3);
    EXPECT_EQ(qcm.NbC, 4);
    EXPECT_EQ(qcm.NbN, 2);
}

TEST(ScriptReader, aLineOfBlanksIsAValueAndShiftsTheOthers)
{
    QcmData qcm;
    ASSERT_TRUE(readText(replaced(QStringLiteral("//Choix"), QStringLiteral("   ")), qcm).accepted());
    EXPECT_EQ(qcm.TextQCM.at(1), QStringLiteral("   "));
    EXPECT_EQ(qcm.TextQCM.at(2), QStringLiteral("bleu"));
    EXPECT_EQ(qcm.RepNote.at(0), QStringLiteral("noir"));
}

TEST(ScriptReader, refusalsGiveTheirReasonAndTheLineRead)
{
    const QString header = QStringLiteral("#Vernalix script file");
    const struct {
        const char *what;
        QString text;
        QString reason;
        QString line;
    } cases[] = {
        {"empty file", QString(), kBadHeader, QString()},
        {"empty line 1", QStringLiteral("\n") + ScriptFixture::small().text(), kBadHeader, QString()},
        {"comment on line 1", replaced(header, QStringLiteral("//Vernalix")), kBadHeader, QStringLiteral("//Vernalix")},
        {"blank after the header", replaced(header, header + QLatin1Char(' ')), kBadHeader, header + QLatin1Char(' ')},
        {"rich text", QStringLiteral("{\\rtf1\\ansi ") + ScriptFixture::small().text(), kBadHeader,
         QStringLiteral("{\\rtf1\\ansi #Vernalix script file")},
        {"#global with a blank", replaced(QStringLiteral("#global"), QStringLiteral("#global ")), kNoGlobal,
         QStringLiteral("#global ")},
        {"items 0", replaced(QStringLiteral("3"), QStringLiteral("0")), kBadItems, QStringLiteral("0")},
        {"items -2", replaced(QStringLiteral("3"), QStringLiteral("-2")), kBadItems, QStringLiteral("-2")},
        {"items in letters", replaced(QStringLiteral("3"), QStringLiteral("trois")), kBadItems, QStringLiteral("trois")},
        {"choices 7", replaced(QStringLiteral("4"), QStringLiteral("7")), kBadChoices, QStringLiteral("7")},
        {"choices 0", replaced(QStringLiteral("4"), QStringLiteral("0")), kBadChoices, QStringLiteral("0")},
        {"notes 7", replaced(QStringLiteral("2"), QStringLiteral("7")), kBadNotes, QStringLiteral("7")},
        {"notes 0", replaced(QStringLiteral("2"), QStringLiteral("0")), kBadNotes, QStringLiteral("0")},
        {"#liste missing", replaced(QStringLiteral("#liste"), QStringLiteral("#listes")), kNoListe,
         QStringLiteral("#listes")},
        {"answer 5 of 4 choices", replaced(QStringLiteral("1-3"), QStringLiteral("5")), kBadAnswer, QStringLiteral("5")},
        {"answer 1-7", replaced(QStringLiteral("1-3"), QStringLiteral("1-7")), kBadAnswer, QStringLiteral("1-7")},
        // A question beginning with "//" is skipped, so every value moves up
        // one place and the file ends while the last one is awaited.
        {"question read as a comment", replaced(QStringLiteral("Le ciel est ?"), QStringLiteral("//Le ciel est ?")),
         kEndOfFile, QStringLiteral("4")},
    };
    for (const auto &c : cases) {
        QcmData qcm;
        const Outcome outcome = readText(c.text, qcm);
        EXPECT_EQ(outcome.status, Status::Refused) << c.what;
        EXPECT_EQ(str(outcome.reason), str(c.reason)) << c.what;
        EXPECT_EQ(str(outcome.lineRead), str(c.line)) << c.what;
    }
}

TEST(ScriptReader, scriptsAtAndPastCapacity)
{
    const struct {
        int n, c, k;
        bool accepted;
        int most;
    } cases[] = {
        {100, 6, 6, true, 100}, {101, 6, 6, false, 100},
        {350, 1, 1, true, 350}, {351, 1, 1, false, 350},
        {201, 2, 3, false, 200}, {200, 2, 3, true, 200},
    };
    for (const auto &c : cases) {
        QcmData qcm;
        const Outcome outcome = readBytes(ScriptFixture::generated(c.n, c.c, c.k).bytes(), qcm);
        EXPECT_EQ(outcome.accepted(), c.accepted) << c.n << "x" << c.c << "x" << c.k;
        if (c.accepted) {
            const qint64 lastAnswer = qcm.answerIndex(c.n - 1, c.k - 1);
            EXPECT_EQ(qcm.TextQCM.at(qcm.choiceIndex(c.n - 1, c.c - 1)),
                      QStringLiteral("Réponse %1 de l'item %2").arg(c.c).arg(c.n));
            EXPECT_FALSE(qcm.RepNote.at(lastAnswer).isEmpty());
        } else {
            EXPECT_EQ(str(outcome.reason), str(tooManyItems(c.most)));
            EXPECT_EQ(str(outcome.lineRead), str(QString::number(c.n)));
            // Refused before any item was stored.
            EXPECT_TRUE(qcm.TextQCM.at(0).isEmpty());
        }
    }
}

TEST(ScriptReader, aCountBeyond32BitsIsRefusedByCapacity)
{
    ScriptFixture f = ScriptFixture::generated(1, 1, 1);
    f.nbQ = QStringLiteral("99999999999999999999");
    QcmData qcm;
    const Outcome outcome = readBytes(f.bytes(), qcm);
    EXPECT_EQ(str(outcome.reason), str(tooManyItems(350)));
    EXPECT_EQ(str(outcome.lineRead), "99999999999999999999");
}

TEST(ScriptReader, endOfFileAtEveryStageIsRefusedWithTheLastValueRead)
{
    const QStringList lines = ScriptFixture::small().lines();
    const qsizetype lastAnswer = lines.lastIndexOf(QStringLiteral("4"));
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QStringList kept = lines.mid(0, n);
        QcmData qcm;
        const Outcome outcome = readText(join(kept), qcm);
        if (n > lastAnswer) {
            EXPECT_TRUE(outcome.accepted()) << n << " lines";
            continue;
        }
        QString last = kept.first();
        for (const QString &l : kept.mid(1)) {
            if (!l.isEmpty() && !l.startsWith(QStringLiteral("//")))
                last = l;
        }
        EXPECT_EQ(str(outcome.reason), str(kEndOfFile)) << n << " lines";
        EXPECT_EQ(str(outcome.lineRead), str(last)) << n << " lines";
    }
}

TEST(ScriptReader, randomAndTruncatedBytesAreRefusedNeverMisread)
{
    const QStringList reasons = {kBadHeader, kNoGlobal, kBadItems, kBadChoices, kBadNotes,
                                 kNoListe, kBadAnswer, kEndOfFile};
    QRandomGenerator random(20240305);
    const QByteArray script = ScriptFixture::small().bytes(QStringLiteral("\r\n"));
    QList<QByteArray> inputs;
    for (int i = 0; i < 300; ++i) {
        QByteArray bytes(random.bounded(0, 3000), Qt::Uninitialized);
        for (char &b : bytes)
            b = char(random.bounded(256));
        inputs << bytes << QByteArray("#Vernalix script file\n") + bytes;
        // The script with a few bytes changed.
        QByteArray mutated = script;
        for (int j = 0; j < 3; ++j)
            mutated[random.bounded(int(mutated.size()))] = char(random.bounded(256));
        inputs << mutated;
    }
    // Cut at every byte: refused until the last answer line is whole, but
    // for one cut: the last comment cut after its first "/" leaves the value
    // "/", which serves as the last answer line.
    const qsizetype whole = script.lastIndexOf("\r\n4\r\n") + 3;
    const qsizetype slash = script.lastIndexOf("//R") + 1;
    for (qsizetype n = 0; n < script.size(); ++n) {
        QcmData qcm;
        const Outcome outcome = readBytes(script.left(n), qcm);
        EXPECT_EQ(outcome.accepted(), n >= whole || n == slash) << "cut at " << n;
        inputs << script.left(n);
    }
    for (const QByteArray &bytes : inputs) {
        QcmData qcm;
        const Outcome outcome = readBytes(bytes, qcm);
        if (outcome.accepted()) {
            EXPECT_TRUE(isComplete(qcm));
            continue;
        }
        EXPECT_EQ(outcome.status, Status::Refused);
        EXPECT_TRUE(reasons.contains(outcome.reason) || outcome.reason.startsWith(QStringLiteral("#global : Nombre de questions trop grand")))
            << str(outcome.reason);
    }
}

TEST(ScriptReader, aRefusalLeavesTheValuesReadBeforeIt)
{
    QcmData qcm;
    ASSERT_TRUE(readBytes(ScriptFixture::generated(5, 2, 1).bytes(), qcm).accepted());
    qcm.Bad = true;
    qcm.IndexEdition = 3;
    qcm.IndexEditNotes = 1;
    const QcmData before = qcm;

    ScriptFixture f = ScriptFixture::small();
    f.nbN = QStringLiteral("7");
    const Outcome outcome = readBytes(f.bytes(), qcm);
    EXPECT_EQ(str(outcome.reason), str(kBadNotes));
    EXPECT_EQ(qcm.titre, QStringLiteral("Couleurs"));
    EXPECT_EQ(qcm.comment, QStringLiteral("Test de CE1"));
    EXPECT_EQ(qcm.consigne, QStringLiteral("Coche la bonne réponse"));
    EXPECT_EQ(qcm.NbQ, 3);
    EXPECT_EQ(qcm.NbC, 4);
    EXPECT_EQ(qcm.NbN, 7);
    EXPECT_FALSE(isComplete(qcm));
    EXPECT_FALSE(qcm.Bad);
    // Nothing past the refused count: the earlier QCM's names, items and
    // the wizard's cursors stay.
    EXPECT_EQ(qcm.EnonceNote.at(0), before.EnonceNote.at(0));
    EXPECT_TRUE(qcm.TextQCM == before.TextQCM);
    EXPECT_TRUE(qcm.RepNote == before.RepNote);
    EXPECT_EQ(qcm.IndexEdition, 3);
    EXPECT_EQ(qcm.IndexEditNotes, 1);
}

TEST(ScriptReader, messageShowsTheReasonAndAtMost200CharactersOfTheLine)
{
    QcmData qcm;
    Outcome outcome = readText(replaced(QStringLiteral("1-3"), QStringLiteral("5")), qcm);
    EXPECT_EQ(str(outcome.message()), "Erreur dans le script section : #Liste : Numéro de réponse invalide\n Ligne lue : 5");

    const QString longLine = QStringLiteral("x").repeated(150) + QStringLiteral("y").repeated(150);
    outcome = readText(longLine + QStringLiteral("\n#global\n"), qcm);
    EXPECT_EQ(str(outcome.message()),
              str(QStringLiteral("Erreur dans le script section : Fichier invalide\n Ligne lue : ")
                  + QStringLiteral("x").repeated(150) + QStringLiteral("y").repeated(50)));

    outcome = readText(QString(), qcm);
    EXPECT_EQ(str(outcome.message()), "Erreur dans le script section : Fichier invalide\n Ligne lue : ");
}

TEST(ScriptReader, aLargeFileWithoutTheHeaderIsRefusedAtLineOne)
{
    QByteArray big(20 << 20, 'a');
    QBuffer buffer(&big);
    buffer.open(QIODevice::ReadOnly);
    QcmData qcm;
    const Outcome outcome = read(buffer, qcm);
    EXPECT_EQ(str(outcome.reason), str(kBadHeader));
    EXPECT_EQ(outcome.lineRead.left(200), QString(200, QLatin1Char('a')));
    EXPECT_LT(buffer.pos(), 1 << 20);
}

// A script that another editor saved as UTF-8 is the same QCM; the code page
// is that of the whole file, even where what tells it lies past the values.
TEST(ScriptReader, aScriptSavedAsUtf8ReadsAsTheSameQcm)
{
    ScriptFixture accented = ScriptFixture::small();
    accented.titre = QStringLiteral("Qualité de l'écoute – « oui »");
    const QString text = accented.text(QStringLiteral("\r\n"));
    const QByteArray utf8 = text.toUtf8();
    const QByteArray mark = "\xEF\xBB\xBF";
    const QByteArray cp1252Tail = "// fin \xe9\r\n";
    const struct {
        const char *what;
        QByteArray bytes;
        QString meant; // the text the bytes stand for
        QString titre;
    } cases[] = {
        {"UTF-8", utf8, text, accented.titre},
        {"UTF-8 with its mark", mark + utf8, text, accented.titre},
        {"UTF-8 with a Windows-1252 letter after the last item", utf8 + cp1252Tail,
         Cp1252::decode(utf8 + cp1252Tail), Cp1252::decode(accented.titre.toUtf8())},
    };
    for (const auto &c : cases) {
        QcmData expected;
        ASSERT_TRUE(readText(c.meant, expected).accepted()) << c.what;
        QcmData qcm;
        const Outcome outcome = readBytes(c.bytes, qcm);
        ASSERT_TRUE(outcome.accepted()) << c.what << ": " << str(outcome.message());
        EXPECT_EQ(str(qcm.titre), str(c.titre)) << c.what;
        EXPECT_TRUE(qcm == expected) << c.what;
    }
}

TEST(ScriptReader, aRefusedFirstLineShowsInItsCodePage)
{
    // A first line far longer than the header is read only in part, and may
    // be cut inside a letter.
    const QString longLine = QLatin1Char('a') + QString(40000, QChar(0xE9));
    const struct {
        const char *what;
        QByteArray bytes;
        QString line;
    } cases[] = {
        {"Windows-1252", "Liste d'\xe9l\xe8ves\r\n#global\r\n", QStringLiteral("Liste d'élèves")},
        {"UTF-8", "Liste d'\xc3\xa9l\xc3\xa8ves\r\n#global\r\n", QStringLiteral("Liste d'élèves")},
        {"UTF-8 with its mark", "\xEF\xBB\xBFListe d'\xc3\xa9l\xc3\xa8ves\r\n#global\r\n",
         QStringLiteral("Liste d'élèves")},
        {"Windows-1252 ending in a letter that could begin a sequence",
         "\x45\x78\x65\x72\x63\x69\x63\x65\x20\x6e\x6f\x74\xe9\x0a\x23\x67\x6c\x6f\x62\x61\x6c\x0a",
         QStringLiteral("Exercice noté")},
        {"Windows-1252, a line with no end", "Exercice not\xe9", QStringLiteral("Exercice noté")},
        {"UTF-8, a long line read in part", longLine.toUtf8() + "\n#global\n", longLine},
    };
    for (const auto &c : cases) {
        QcmData qcm;
        const Outcome outcome = readBytes(c.bytes, qcm);
        EXPECT_EQ(str(outcome.reason), str(kBadHeader)) << c.what;
        EXPECT_EQ(str(shownLine(outcome.lineRead)), str(shownLine(c.line))) << c.what;
    }
}

// A device that fails after its first bytes.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(QByteArray head) : m_head(std::move(head)) { open(ReadOnly); }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        if (m_head.isEmpty())
            return -1;
        const qint64 n = std::min<qint64>(max, m_head.size());
        memcpy(data, m_head.constData(), size_t(n));
        m_head.remove(0, n);
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_head;
};

TEST(ScriptReader, unreadableFilesChangeNothing)
{
    QcmData qcm;
    ASSERT_TRUE(readBytes(ScriptFixture::small().bytes(), qcm).accepted());
    qcm.Bad = true;
    const QcmData before = qcm;

    QTemporaryDir dir;
    const NamedPipe pipe(dir.filePath(QStringLiteral("tube.txt")));
    ASSERT_TRUE(pipe.ok());
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {dir.filePath(QStringLiteral("absent.txt")),
         QStringLiteral("Impossible de lire le fichier absent.txt : le fichier n'existe pas.")},
        {dir.path(), QStringLiteral("Impossible de lire le fichier %1 : c'est un dossier.").arg(QDir(dir.path()).dirName())},
        {dir.filePath(QStringLiteral("tube.txt")),
         QStringLiteral("Impossible de lire le fichier tube.txt : ce n'est pas un fichier ordinaire.")},
    };
    for (const auto &c : cases) {
        const Outcome outcome = readFile(c.path, qcm);
        EXPECT_EQ(outcome.status, Status::Unreadable);
        EXPECT_EQ(str(outcome.message()), str(c.message));
        EXPECT_TRUE(qcm == before);
    }

    FailingDevice failing(ScriptFixture::small().bytes().left(120));
    EXPECT_EQ(read(failing, qcm).status, Status::Unreadable);
}

// A device whose second read from its start fails: the code page of a
// script is settled by reading it again from there.
class FailingSecondPass : public QBuffer
{
public:
    using QBuffer::QBuffer;

protected:
    qint64 readData(char *data, qint64 max) override
    {
        if (pos() == 0 && m_readOnce)
            return -1;
        m_readOnce = true;
        return QBuffer::readData(data, max);
    }

private:
    bool m_readOnce = false;
};

TEST(ScriptReader, aReadThatFailsWhileTheCodePageIsSettledIsAReadFailure)
{
    FailingSecondPass device;
    device.setData(ScriptFixture::small().bytes());
    device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QcmData qcm;
    const Outcome outcome = read(device, qcm);
    EXPECT_EQ(outcome.status, Status::Unreadable);
    EXPECT_EQ(str(outcome.message()), "La lecture du fichier a échoué.");
}

} // namespace
