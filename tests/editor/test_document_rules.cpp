/*
 * Table-driven checks of three text rules: default save names, recognition of a script by its
 * first line, and the names offered in the font menu. Each row pairs an input with the result the
 * rule must give.
 */
#include "editor/DocumentRules.h"

#include <gtest/gtest.h>

TEST(DocumentRules, defaultFileNamesLoseFolderSeparators)
{
    struct Row { const char *given; const char *offered; };
    const Row rows[] = {
        {"VAVA Léa Martin", "VAVA Léa Martin"},
        {"Passation CE1/CE2 LDupont", "Passation CE1CE2 LDupont"},
        {"Script ..\\..\\titre", "Script ....titre"},
        {"/", ""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(DocumentRules::defaultFileName(QString::fromUtf8(row.given)), QString::fromUtf8(row.offered));
}

TEST(DocumentRules, qcmScriptIsRecognisedByItsHeader)
{
    struct Row { const char *text; bool script; };
    const Row rows[] = {
        {"#Vernalix script file\nTitre", true},
        {"#VERNALIX SCRIPT FILE", true},
        {"#Vernalix script file version 2", true},
        {"#Vernalix script fil", false},
        {"", false},
        {" #Vernalix script file", false},
        {"{\\rtf1 #Vernalix script file", false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(DocumentRules::isQcmScript(QString::fromUtf8(row.text)), row.script) << row.text;
}

TEST(DocumentRules, fontMenuShowsPlainFamilyNamesOnce)
{
    const QStringList installed = {
        "C059 [UKWN]", "C059 [urw]", "DejaVu Sans", "Monospace", "Nimbus Roman [urw]", "Sans Serif",
        "Serif", "Times New Roman", "DejaVu Sans [Bitstream]", "Police [sans crochet", "[Atelier]",
    };
    // Bracketed suffixes are stripped, duplicates are kept once at their first place, the generic
    // aliases disappear, and a name with an unclosed bracket or made only of a bracket group stays
    // as given.
    EXPECT_EQ(DocumentRules::fontMenuNames(installed),
              QStringList({"C059", "DejaVu Sans", "Nimbus Roman", "Times New Roman", "Police [sans crochet",
                           "[Atelier]"}));
}
