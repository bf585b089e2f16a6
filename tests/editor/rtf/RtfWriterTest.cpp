#include "editor/rtf/RtfReader.h"
#include "editor/rtf/RtfWriter.h"

#include <gtest/gtest.h>

namespace {

RtfDocument oneRun(const RtfRun &run)
{
    RtfDocument doc;
    doc.paragraphs.append(RtfParagraph{RtfAlignment::Left, {run}});
    return doc;
}

RtfRun run(const QString &text)
{
    RtfRun r;
    r.text = text;
    r.fontFamily = QStringLiteral("Arial");
    return r;
}

struct Encoding
{
    const char *text;  // UTF-8
    const char *bytes; // what other readers must find in the file
};

void PrintTo(const Encoding &e, std::ostream *os) { *os << e.bytes; }

class WriterEncoding : public ::testing::TestWithParam<Encoding> {};

// Other word processors read these forms; anything else would show garbage.
TEST_P(WriterEncoding, WritesCharactersAsAnsiRtf)
{
    const QByteArray rtf = Rtf::write(oneRun(run(QString::fromUtf8(GetParam().text))));
    EXPECT_TRUE(rtf.contains(GetParam().bytes)) << rtf.constData();
}

INSTANTIATE_TEST_SUITE_P(Writer, WriterEncoding, ::testing::Values(
    Encoding{"é à ç", R"( \'e9 \'e0 \'e7})"},
    Encoding{"œ€“”", R"( \'9c\'80\'93\'94})"},
    Encoding{"Ω", R"( \u937?})"},
    Encoding{"😀", R"( \u-10179?\u-8704?})"},
    Encoding{"a\\{b}", R"( a\\\{b\}})"},
    Encoding{"a\tb\u2028c", R"( a\tab b\line c})"}));

TEST(RtfWriter, WritesHeaderTablesAndStyles)
{
    RtfRun plain = run("a");
    plain.pointSize = 10.5;
    RtfRun styled = run("b");
    styled.fontFamily = QStringLiteral("Times New Roman");
    styled.pointSize = 14;
    styled.bold = styled.italic = styled.underline = true;
    styled.color = QColor(0, 128, 255);
    RtfDocument doc = oneRun(plain);
    doc.paragraphs.append(RtfParagraph{RtfAlignment::Center, {styled}});

    const QByteArray rtf = Rtf::write(doc);
    EXPECT_TRUE(rtf.startsWith(R"({\rtf1\ansi\ansicpg1252\deff0)")) << rtf.constData();
    EXPECT_TRUE(rtf.contains(R"({\fonttbl{\f0\fnil\fcharset0 Arial;}{\f1\fnil\fcharset0 Times New Roman;}})"));
    EXPECT_TRUE(rtf.contains(R"({\colortbl;\red0\green128\blue255;})"));
    EXPECT_TRUE(rtf.contains(R"(\ql{\f0\fs21 a})"));
    EXPECT_TRUE(rtf.contains(R"(\qc{\f1\fs28\b\i\ul\cf1 b})"));
    for (const char c : rtf)
        EXPECT_LT(uchar(c), 0x80u);
}

// The paragraph mark carries its own style, which other word processors
// and the reader use for the height of an empty line; its font and colour
// go into the tables like any run's.
TEST(RtfWriter, WritesTheParagraphMarksStyle)
{
    RtfDocument doc = oneRun(run("a"));
    RtfParagraph empty;
    empty.mark.fontFamily = QStringLiteral("Georgia");
    empty.mark.pointSize = 24;
    empty.mark.bold = true;
    empty.mark.color = QColor(255, 0, 0);
    doc.paragraphs.append(empty);

    const QByteArray rtf = Rtf::write(doc);
    EXPECT_TRUE(rtf.contains(R"({\f1\fnil\fcharset0 Georgia;})")) << rtf.constData();
    EXPECT_TRUE(rtf.contains(R"({\colortbl;\red255\green0\blue0;})")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\pard\\plain\\ql\\f1\\fs48\\b\\cf1\\par")) << rtf.constData();

    const RtfDocument back = Rtf::read(rtf);
    ASSERT_EQ(back.paragraphs.size(), 2);
    EXPECT_TRUE(back.paragraphs[1].runs.isEmpty());
    EXPECT_TRUE(back.paragraphs[1].mark.sameStyle(empty.mark));
}

// Whatever a font name holds, it reads back as it was: body text escapes
// (\line, \tab) or a ';' would make it another name.
TEST(RtfWriter, FontNamesReadBackUnchanged)
{
    const char *names[] = {
        "Arial", "Times New Roman", "Gâteau;{Sans}\\", "Ligne\nsuivante", "Retour\r\nchariot",
        "Tab\tulation", "Ωmega", " Espaces  autour ", "Fin\u2028de ligne",
    };
    for (const char *name : names) {
        RtfRun r = run("x");
        r.fontFamily = QString::fromUtf8(name);
        const QByteArray rtf = Rtf::write(oneRun(r));
        const RtfDocument back = Rtf::read(rtf);
        EXPECT_EQ(back.paragraphs.at(0).runs.at(0).fontFamily.toStdString(), std::string(name)) << rtf.constData();
    }
}

// Names as other word processors write them: blanks after the control
// words and before the ';' are no part of the name.
TEST(RtfReader, FontNamesLoseTheBlanksAroundThem)
{
    const RtfDocument doc = Rtf::read(R"({\rtf1{\fonttbl{\f0\fnil  Courier New ;}{\f1 Symbol\'3b2;}}\f0 a\f1 b})");
    ASSERT_EQ(doc.paragraphs.size(), 1);
    ASSERT_EQ(doc.paragraphs[0].runs.size(), 2);
    EXPECT_EQ(doc.paragraphs[0].runs[0].fontFamily, QStringLiteral("Courier New"));
    EXPECT_EQ(doc.paragraphs[0].runs[1].fontFamily, QStringLiteral("Symbol;2"));
}

} // namespace
