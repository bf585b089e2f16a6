/*
 * Tests Rtf::read and Rtf::looksLikeRtf by feeding RTF byte strings and comparing the paragraphs
 * and runs that come back. textOf and describe flatten a document into strings, so one EXPECT_EQ
 * checks a whole paragraph's text and style at once. The inputs cover files in the shapes
 * different writers produce, font and colour tables, Unicode fallback, skipped destinations and
 * per-paragraph alignment. A parameterised suite of damaged inputs must keep whatever text is
 * readable, and a random test must never return more characters than it got bytes.
 */
#include "editor/rtf/RtfReader.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The document's text, paragraphs joined by '\n'.
QString textOf(const RtfDocument &doc)
{
    QStringList paragraphs;
    for (const RtfParagraph &p : doc.paragraphs) {
        QString text;
        for (const RtfRun &r : p.runs)
            text += r.text;
        paragraphs.append(text);
    }
    return paragraphs.join(u'\n');
}

// A run as "text|family|size|biu|#rrggbb", flags as letters or '-'.
std::string describe(const RtfRun &r)
{
    // Flags come out in the fixed order b, i, u. QColor::name gives lowercase "#rrggbb", so the
    // expectations are plain strings.
    return QStringLiteral("%1|%2|%3|%4%5%6|%7")
        .arg(r.text, r.fontFamily)
        .arg(r.pointSize)
        .arg(r.bold ? "b" : "-", r.italic ? "i" : "-", r.underline ? "u" : "-")
        .arg(r.color.name())
        .toStdString();
}

std::vector<std::string> runsOf(const RtfParagraph &p)
{
    std::vector<std::string> out;
    for (const RtfRun &r : p.runs)
        out.push_back(describe(r));
    return out;
}

using V = std::vector<std::string>;

TEST(RtfReader, ReadsASimpleEditorFile)
{
    const RtfDocument doc = Rtf::read(QByteArray(R"({\rtf1\ansi\ansicpg1252\deff0\nouicompat\deflang1036{\fonttbl{\f0\fnil\fcharset0 Calibri;}{\f1\froman\fprq2\fcharset0 Times New Roman;}{\f2\fswiss Arial{\*\falt Helvetica};}}
{\colortbl ;\red255\green0\blue0;\red0\green0\blue255;}
{\*\generator Editor 10.0}\viewkind4\uc1 
\pard\sa200\sl276\slmult1\qc\f0\fs22\lang12 Le \b ch\'e2teau\b0  co\'fbte 5\u8364?.\par
\pard\plain\f1\fs28\i\cf1 Rouge \cf2\ul bleu\ulnone\par
{\pict\wmetafile8\picw100\pich100 0100090000035000000000002700000000000400}
\pard\qr\f2 fin\cf0 !\par
}
)"));

    // The \pict group between the second and third \par adds neither text nor a paragraph, so
    // there are three paragraphs, not four.
    ASSERT_EQ(doc.paragraphs.size(), 3);
    EXPECT_EQ(doc.paragraphs[0].alignment, RtfAlignment::Center);
    EXPECT_EQ(runsOf(doc.paragraphs[0]), (V{
        "Le |Calibri|11|---|#000000",
        "château|Calibri|11|b--|#000000",
        " coûte 5€.|Calibri|11|---|#000000"}));
    EXPECT_EQ(doc.paragraphs[1].alignment, RtfAlignment::Left);
    // \cf1 is red because colour entry 0 is the empty slot before the first ';' in the table.
    // \fs28 gives 14.
    EXPECT_EQ(runsOf(doc.paragraphs[1]), (V{
        "Rouge |Times New Roman|14|-i-|#ff0000",
        "bleu|Times New Roman|14|-iu|#0000ff"}));
    // \pard keeps the character style; \cf0 is the automatic colour.
    EXPECT_EQ(doc.paragraphs[2].alignment, RtfAlignment::Right);
    // The \*\falt group inside the font entry is skipped, so the family is only the name written
    // before it.
    EXPECT_EQ(runsOf(doc.paragraphs[2]), (V{
        "fin|Arial|14|-i-|#0000ff", "!|Arial|14|-i-|#000000"}));
}

TEST(RtfReader, ReadsAnOfficeSuiteFile)
{
    const RtfDocument doc = Rtf::read(QByteArray(R"({\rtf1\ansi\deff0\adeflang1025
{\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;}{\f1\fswiss\fprq2\fcharset0 Liberation Sans;}}
{\colortbl;\red0\green0\blue0;\red0\green128\blue0;}
{\stylesheet{\s0\snext0\f1\fs40 Normal;}}
{\info{\author Jean}{\creatim\yr2024}}
{\*\generator Suite/7.0}
\pard\plain\f1\fs24\cf2 A\tab B\line C\~D\-E\_F \\\{\}\par
\pard\plain{\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt lien}}\uc2\u937\'4f\'4d\uc1 \u-10179?\u-8704?\par
\pard\plain\b gras{\pict\pngblip\bin6 }}{{\}}\b0  normal\par
{\header en-t\'eate}{\footer pied}
})"));

    EXPECT_EQ(textOf(doc), QString::fromUtf8("A\tB\u2028C\u00A0D\u00ADE\u2011F \\{}\n"
                                             "lienΩ😀\n"
                                             "gras normal"));
    ASSERT_EQ(doc.paragraphs.size(), 3);
    EXPECT_EQ(doc.paragraphs[0].runs.at(0).fontFamily, "Liberation Sans");
    EXPECT_EQ(doc.paragraphs[0].runs.at(0).color, QColor(0, 128, 0));
    // The six bytes after \bin6 are raw data, so the braces among them open and close no group and
    // the next '}' ends the picture. The stylesheet's \f1\fs40 does not reach the body: \plain
    // gives font 0 at 12 points.
    EXPECT_EQ(runsOf(doc.paragraphs[2]), (V{
        "gras|Times New Roman|12|b--|#000000", " normal|Times New Roman|12|---|#000000"}));
}

TEST(RtfReader, FontTableWithoutGroupsAndAccentedNames)
{
    const RtfDocument doc = Rtf::read(QByteArray(
        R"({\rtf1\deff1{\fonttbl\f0\fswiss Arial;\f1\froman Cambria \'c9l\'e9gante;}\fs20 a\f0 b})"));
    // Entries with no group of their own end at each ';'. \deff1 makes the first run use font 1,
    // and \fs20 gives 10.
    EXPECT_EQ(runsOf(doc.paragraphs.at(0)), (V{
        "a|Cambria Élégante|10|---|#000000", "b|Arial|10|---|#000000"}));
}

TEST(RtfReader, UnicodeFallbackCountFollowsUc)
{
    const RtfDocument doc = Rtf::read(QByteArray(
        R"({\rtf1 {\uc3\u233 abcdef}\u233\'e9x\u128512?y\u-1280?z})"));
    // \u128512 is a code point some writers give whole.
    EXPECT_EQ(textOf(doc), QString::fromUtf8("édefé" "x😀yﬀz"));
}

TEST(RtfReader, UnknownDestinationsKeepTheTextAround)
{
    const RtfDocument doc = Rtf::read(QByteArray(
        R"({\rtf1 a{\*\foo{b}{c}}d{\bar e}f{\*\bkmkstart x}g})"));
    // A \* group is dropped whole, nested groups included. {\bar e} has no \*, so its text stays.
    EXPECT_EQ(textOf(doc), "adefg");
}

// Paragraph properties are those in force at \par, or at the last
// character for a paragraph that the file does not close.
TEST(RtfReader, AlignmentOfEachParagraph)
{
    // Paragraph 0 ends after \qj, so Justify. \pard resets paragraph 1 to Left. Paragraph 2 ends
    // inside its {\qc} group. The unclosed "d" takes \qc, which is in force at its last character.
    const RtfDocument doc = Rtf::read(QByteArray(
        R"({\rtf1\qr a\qj\par\pard b\par{\qc c\par}\qc d})"));
    ASSERT_EQ(doc.paragraphs.size(), 4);
    EXPECT_EQ(doc.paragraphs[0].alignment, RtfAlignment::Justify);
    EXPECT_EQ(doc.paragraphs[1].alignment, RtfAlignment::Left);
    EXPECT_EQ(doc.paragraphs[2].alignment, RtfAlignment::Center);
    EXPECT_EQ(doc.paragraphs[3].alignment, RtfAlignment::Center);
}

TEST(RtfReader, LooksLikeRtf)
{
    EXPECT_TRUE(Rtf::looksLikeRtf(R"({\rtf1\ansi x})"));
    // Leading blanks and line ends before "{\rtf" are accepted. Any other text before it, or a
    // cut-off "{\rt", is not.
    EXPECT_TRUE(Rtf::looksLikeRtf("\r\n {\\rtf1"));
    EXPECT_FALSE(Rtf::looksLikeRtf("Bonjour {\\rtf1"));
    EXPECT_FALSE(Rtf::looksLikeRtf("{\\rt"));
    EXPECT_FALSE(Rtf::looksLikeRtf(""));
}

struct Damaged
{
    const char *name;
    QByteArray input;
    const char *text; // what must be kept
};

void PrintTo(const Damaged &d, std::ostream *os) { *os << d.name; }

class DamagedInput : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedInput, KeepsWhatCanBeRead)
{
    EXPECT_EQ(textOf(Rtf::read(GetParam().input)), QString::fromUtf8(GetParam().text));
}

QByteArray nested(int depth, const char *inside)
{
    // Wraps inside in depth matching braces and follows them with " tail". The text after the
    // deepest groups must still come out, whatever the depth.
    return "{\\rtf1 " + QByteArray(depth, '{') + inside + QByteArray(depth, '}') + " tail}";
}

// Each case names what the reader must keep. A cut inside a word, a hex escape or the font table
// loses only that token. Extra or missing braces cost nothing. Over-long numbers and words are
// tolerated. A \bin count past the end drops the rest, and a negative one skips nothing. A text
// that is not RTF is still read, with CR LF dropped and the byte 0xe0 shown as à.
INSTANTIATE_TEST_SUITE_P(Reader, DamagedInput, ::testing::Values(
    Damaged{"truncated_in_text", R"({\rtf1 {\b Bonjour le mon)", "Bonjour le mon"},
    Damaged{"truncated_in_word", R"({\rtf1 abc\par de\fs2)", "abc\nde"},
    Damaged{"truncated_in_hex", R"({\rtf1 abc\')", "abc"},
    Damaged{"truncated_font_table", R"({\rtf1{\fonttbl{\f0 Arial)", ""},
    Damaged{"braces_too_many", R"(}}{\rtf1 a}}} b})", "a b"},
    Damaged{"braces_missing", R"({\rtf1 {\b a {\i b)", "a b"},
    Damaged{"deep_nesting", nested(100000, "deep"), "deep tail"},
    Damaged{"deep_skipped_group", nested(1000, "{\\*\\x hidden}seen"), "seen tail"},
    Damaged{"only_open_braces", QByteArray(100000, '{') + "x", "x"},
    Damaged{"huge_numbers",
            R"({\rtf1\fs99999999999999 big\cf99999999999999 x\f-99999999999 \u99999999999999?y\uc99999999999 z\b99999999999999 !})",
            "bigxyz!"},
    Damaged{"long_word", "{\\rtf1 a\\" + QByteArray(100000, 'a') + " b}", "ab"},
    Damaged{"bin_past_the_end", R"({\rtf1 keep\bin999999999999 lost})", "keep"},
    Damaged{"bin_negative", R"({\rtf1 a\bin-5 b})", "ab"},
    Damaged{"not_rtf", "Bonjour\r\n\xe0 tous", "Bonjourà tous"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RtfReader, HugeSizesAreClamped)
{
    const RtfDocument doc = Rtf::read(R"({\rtf1\fs99999999999999 a\fs-4 b\fs0 c})");
    ASSERT_EQ(doc.paragraphs.size(), 1);
    ASSERT_EQ(doc.paragraphs[0].runs.size(), 2);
    // A size beyond the limit is clamped to 1638 points. \fs-4 and \fs0 both give 12, so "b" and
    // "c" share a style and merge into one run.
    EXPECT_EQ(doc.paragraphs[0].runs[0].pointSize, 1638);
    EXPECT_EQ(doc.paragraphs[0].runs[1].pointSize, 12);
}

// Random bytes, and random sequences of the tokens that steer the reader,
// must never crash it nor make it keep more text than it was given.
TEST(RtfReader, SurvivesRandomInput)
{
    static const char *const pieces[] = {
        "{", "}", "{\\*", "\\bin3 ", "\\bin", "\\u-5", "\\u70000", "\\'", "\\'e9",
        "\\uc9", "{\\fonttbl", "{\\colortbl", "\\f1", ";", "\\red300", "\\par",
        "\\plain", "\\pard", "\\fs99999999999", "{\\pict", "x", " ", "\\", "\r\n"};
    // A fixed seed makes every run draw the same inputs, so a failure can be repeated.
    std::mt19937 random(20240611);
    for (int round = 0; round < 200; ++round) {
        // Odd rounds start with an RTF header and join pieces. Even rounds are raw bytes with no
        // header.
        QByteArray input = round % 2 ? QByteArray("{\\rtf1 ") : QByteArray();
        for (int i = 0; i < 2000; ++i) {
            if (round % 2)
                input += pieces[random() % std::size(pieces)];
            else
                input += char(random() % 256);
        }
        const RtfDocument doc = Rtf::read(input);
        qsizetype kept = 0;
        for (const RtfParagraph &p : doc.paragraphs) {
            for (const RtfRun &r : p.runs)
                kept += r.text.size();
        }
        // Kept characters are counted in UTF-16 units. Their total may not exceed the number of
        // input bytes.
        EXPECT_LE(kept, input.size());
    }
}

} // namespace
