// The script text the wizard builds, line by line, and QCMs typed in the
// wizard that come back equal once their script is read.
#include "ScriptFixture.h"
#include "WizardFixture.h"

#include "app/Cp1252.h"
#include "app/TextFiles.h"
#include "qcm/QcmData.h"
#include "qcm/ScriptReader.h"
#include "qcm/ScriptWriter.h"
#include "qcm/WizardFirstStep.h"

#include <gtest/gtest.h>

namespace {

using F = WizardFixture;

TEST(ScriptWriter, smallQcmWithItsDefaults)
{
    WizardFixture f;
    f.first = F::firstStep("3", {"Total", "Bonus"});
    f.first.titre.clear();
    f.items << F::item("Quelle couleur ?", {"bleu", "", "vert"}, {"1-3", ""});
    const WizardRun run = f.create();
    const QStringList expected = {
        "#Vernalix script file", "", "#global", "",
        "//Titre du QCM", "Sans Titre",
        "//Commentaire", "N/A",
        "//Consignes pour la passation", "N/A",
        "//Nombre d'items du QCM", "1",
        "//Nombre de choix de réponse par item", "3",
        "//Nombre de notes à attribuer", "2",
        "//Enoncé des notes", "Total", "Bonus", "",
        "#liste", "",
        "//item 1", "Quelle couleur ?", "//Choix", "bleu", "N/A", "vert",
        "//Réponse Total", "1-3", "//Réponse Bonus", "0", "",
    };
    const QString eol = TextFiles::endOfLine();
    EXPECT_EQ(scriptText(run.finished(), run.nbCText()), expected.join(eol) + eol);
}

TEST(ScriptWriter, twelveItemsUnderAnAccentedTitle)
{
    ScriptFixture script = ScriptFixture::generated(12, 3, 2);
    script.titre = QStringLiteral("Qualité de l'écoute à l'école");
    const WizardRun run = F::typing(script).create();
    const QString text = scriptText(run.finished(), run.nbCText());
    EXPECT_EQ(text, script.text(TextFiles::endOfLine()));
    EXPECT_TRUE(text.contains(QStringLiteral("//Nombre d'items du QCM") + TextFiles::endOfLine() + QStringLiteral("12")
                              + TextFiles::endOfLine()));
}

TEST(ScriptWriter, numberOfChoicesStandsAsTyped)
{
    ScriptFixture script = ScriptFixture::generated(2, 3, 1);
    script.nbC = QStringLiteral("3 choix");
    const WizardRun run = F::typing(script).create();
    EXPECT_EQ(scriptText(run.finished(), run.nbCText()), script.text(TextFiles::endOfLine()));
}

// The wizard takes a number of choices exactly when the reader would take
// the same text from the script, and both come to the same number, however
// its fraction rounds.
TEST(ScriptWriter, numberOfChoicesIsTheOneTheReaderReads)
{
    const struct {
        const char *typed;
        int nbC; // 0: refused by both
    } cases[] = {
        {"0.99999999999999999", 0}, {".99999999999999999", 0}, {"6.99999999999999999", 6},
        {"1e1", 1},                 {"2.5", 2},                {" 4", 4},
    };
    for (const auto &c : cases) {
        const WizardFirstStep::Result typed = WizardFirstStep::check(F::firstStep(c.typed, {"Total"}));
        ScriptFixture script = ScriptFixture::generated(2, qMax(c.nbC, 1), 1);
        script.nbC = QString::fromUtf8(c.typed);
        QcmData read;
        const ScriptReader::Outcome outcome = ScriptReader::readBytes(script.bytes(), read);
        if (c.nbC == 0) {
            EXPECT_EQ(typed.refusal, WizardFirstStep::kBadChoices) << c.typed;
            EXPECT_EQ(outcome.reason, ScriptReader::kBadChoices) << c.typed;
            continue;
        }
        EXPECT_TRUE(typed.accepted()) << c.typed;
        EXPECT_EQ(typed.NbC, c.nbC) << c.typed;
        EXPECT_TRUE(outcome.accepted()) << c.typed << ": " << outcome.message().toStdString();
        EXPECT_EQ(read.NbC, c.nbC) << c.typed;
    }
}

TEST(ScriptWriter, typedQcmsReadBackEqual)
{
    ScriptFixture joined = ScriptFixture::small();
    joined.items[1].question = QStringLiteral("L'herbe\n\nest ?\n");
    ScriptFixture fraction = ScriptFixture::generated(4, 2, 1);
    fraction.nbC = QStringLiteral("2.5");
    ScriptFixture blanks = ScriptFixture::small();
    blanks.items[0].choices[1] = QStringLiteral("   ");
    blanks.notes[1] = QStringLiteral(" ");
    const struct {
        const char *what;
        ScriptFixture script;
    } cases[] = {
        {"1 item, 1 choice, 1 note", ScriptFixture::generated(1, 1, 1)},
        {"100 items, 6 choices, 6 notes", ScriptFixture::generated(100, 6, 6)},
        {"350 items, 1 choice, 1 note", ScriptFixture::generated(350, 1, 1)},
        {"a question on three lines", joined},
        {"2.5 choices", fraction},
        {"values of blanks", blanks},
    };
    for (const auto &c : cases) {
        const WizardRun run = F::typing(c.script).create();
        const QcmData built = run.finished();
        QcmData read;
        const ScriptReader::Outcome outcome =
            ScriptReader::readBytes(Cp1252::encode(scriptText(built, run.nbCText())), read);
        ASSERT_TRUE(outcome.accepted()) << c.what << ": " << outcome.message().toStdString();
        EXPECT_TRUE(read == built) << c.what;
        EXPECT_EQ(read.NbQ, c.script.items.size()) << c.what;
    }
    // The question's lines came back joined.
    QcmData read;
    const WizardRun run = F::typing(joined).create();
    ScriptReader::readBytes(Cp1252::encode(scriptText(run.finished(), run.nbCText())), read);
    EXPECT_EQ(read.TextQCM.at(read.questionIndex(1)), QStringLiteral("L'herbe est ?"));
    EXPECT_EQ(read.NbC, 4);
}

} // namespace
