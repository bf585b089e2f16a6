/*
 * Tests FileTypes1: the fixed list of three file types, finding a file's type from its extension,
 * and building the filters a file dialog shows from a list of type names separated by ";".
 */
#include "app/FileTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(FileTypes, threeTypesInOrderWithTheirCodes)
{
    // Exactly three types, in this order; every one carries the same macType and macCreator.
    const QList<FileType> &types = FileTypes1::all();
    ASSERT_EQ(types.size(), 3);
    const char *names[] = {"rtf", "text", "csv"};
    const char *extensions[] = {".rtf", ".txt", ".csv"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(types[i].name, QLatin1String(names[i]));
        EXPECT_EQ(types[i].extension, QLatin1String(extensions[i]));
        EXPECT_EQ(types[i].macType, QLatin1String("TEXT"));
        EXPECT_EQ(types[i].macCreator, QLatin1String("????"));
    }
}

TEST(FileTypes, typeOfAFileIsTheNameOfItsExtension)
{
    // Extensions match without regard to case, only the part after the last dot counts, a name
    // without a dot has no type, and ".txt" alone is still text.
    const struct {
        const char *file;
        const char *type;
    } cases[] = {
        {"lettre.rtf", "rtf"},       {"notes.txt", "text"},     {"export.csv", "csv"},
        {"image.png", ""},           {"LETTRE.RTF", "rtf"},     {"/tmp/a.b/notes.TXT", "text"},
        {"sans-extension", ""},      {"rtf", ""},               {".txt", "text"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FileTypes1::typeOf(QString::fromUtf8(c.file)), QLatin1String(c.type)) << c.file;
}

// A dialog opens on its first filter: with several types it must show them
// all, so the list starts with every type together, in the filter's order.
TEST(FileTypes, filtersShowEveryTypeFirstThenEachAlone)
{
    const struct {
        const char *filter;
        QStringList shown;
    } cases[] = {
        {"csv;text", {"Fichiers CSV ou texte (*.csv *.txt)", "Fichier CSV (*.csv)", "Fichier texte (*.txt)"}},
        {"text;rtf", {"Fichiers texte ou RTF (*.txt *.rtf)", "Fichier texte (*.txt)", "Document RTF (*.rtf)"}},
        {"TEXT;Rtf", {"Fichiers texte ou RTF (*.txt *.rtf)", "Fichier texte (*.txt)", "Document RTF (*.rtf)"}},
        {"rtf;text;csv",
         {"Fichiers RTF, texte ou CSV (*.rtf *.txt *.csv)", "Document RTF (*.rtf)", "Fichier texte (*.txt)",
          "Fichier CSV (*.csv)"}},
        {"text", {"Fichier texte (*.txt)"}},
        {"text;inconnu", {"Fichier texte (*.txt)"}},
    };
    // Type names match without regard to case; an unknown name is dropped, and a single known type
    // gives no combined entry.
    for (const auto &c : cases)
        EXPECT_EQ(FileTypes1::dialogFilters(QString::fromLatin1(c.filter)), c.shown) << c.filter;

    // The first extension follows the filter's order, not the order of the type list.
    EXPECT_EQ(FileTypes1::firstExtension(QStringLiteral("text;rtf")), QLatin1String(".txt"));
}

} // namespace
