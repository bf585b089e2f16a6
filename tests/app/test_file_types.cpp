#include "app/FileTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(FileTypes, threeTypesInOrderWithTheirCodes)
{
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

TEST(FileTypes, filtersKeepTheOrderOfTheirNames)
{
    const QStringList csvText = FileTypes1::dialogFilters(QStringLiteral("csv;text"));
    ASSERT_EQ(csvText.size(), 2);
    EXPECT_TRUE(csvText[0].contains(QLatin1String("*.csv")));
    EXPECT_TRUE(csvText[1].contains(QLatin1String("*.txt")));

    const QStringList text = FileTypes1::dialogFilters(QStringLiteral("text"));
    ASSERT_EQ(text.size(), 1);
    EXPECT_TRUE(text[0].contains(QLatin1String("*.txt")));

    EXPECT_EQ(FileTypes1::dialogFilters(QStringLiteral("TEXT;Rtf")).size(), 2);
    EXPECT_EQ(FileTypes1::firstExtension(QStringLiteral("text;rtf")), QLatin1String(".txt"));
}

} // namespace
