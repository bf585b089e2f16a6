#include "editor/rtf/ParagraphCut.h"
#include "editor/rtf/RtfReader.h"
#include "editor/rtf/RtfTextDocument.h"

#include <QFontInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The family a format shows: its own name when it has one (kept even when
// this machine lacks the font), else the font that the default resolves to.
QString familyShown(const QTextCharFormat &f, const QTextDocument &doc)
{
    if (f.hasProperty(QTextFormat::FontFamilies))
        return f.fontFamilies().toStringList().value(0);
    return QFontInfo(doc.defaultFont()).family();
}

// What a reader of the document sees, block by block: the alignment, then
// each stretch of text with its effective font, size, weight, slant,
// underline and colour; an empty block shows the font and size that give
// its height. Written apart from the code under test, so a property lost on
// both ways still shows.
QStringList look(const QTextDocument &doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        QString line = a == Qt::AlignHCenter ? "center:" : a == Qt::AlignRight ? "right:"
                     : a == Qt::AlignJustify ? "justify:" : "left:";
        if (b.length() == 1) {
            const QFont font = b.charFormat().font().resolve(doc.defaultFont());
            line += QStringLiteral("(%1 %2)").arg(familyShown(b.charFormat(), doc)).arg(font.pointSizeF());
        }
        QString last;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QFont font = f.font().resolve(doc.defaultFont());
            const QColor color = f.foreground().style() == Qt::NoBrush ? QColor(Qt::black)
                                                                       : f.foreground().color();
            const QString style = QStringLiteral("[%1 %2%3%4%5 %6]")
                .arg(familyShown(f, doc)).arg(font.pointSizeF())
                .arg(font.bold() ? "b" : "").arg(font.italic() ? "i" : "")
                .arg(font.underline() ? "u" : "").arg(color.name());
            if (style != last)
                line += style;
            last = style;
            line += it.fragment().text();
        }
        out.append(line);
    }
    return out;
}

QTextCharFormat chars(const char *family, double size, const char *flags = "",
                      QColor color = Qt::black)
{
    QTextCharFormat f;
    f.setFontFamilies({QString::fromUtf8(family)});
    f.setFontPointSize(size);
    f.setFontWeight(strchr(flags, 'b') ? QFont::Bold : QFont::Normal);
    f.setFontItalic(strchr(flags, 'i'));
    f.setFontUnderline(strchr(flags, 'u'));
    f.setForeground(color);
    return f;
}

void block(QTextCursor &c, Qt::Alignment a)
{
    QTextBlockFormat f;
    f.setAlignment(a);
    if (c.position() == 0 && c.block().length() == 1)
        c.setBlockFormat(f);
    else
        c.insertBlock(f);
}

struct Sample
{
    const char *name;
    std::function<void(QTextCursor &)> build;
};

void PrintTo(const Sample &s, std::ostream *os) { *os << s.name; }

const auto arial = [](double size = 12, const char *flags = "") { return chars("Arial", size, flags); };

const Sample samples[] = {
    {"empty", [](QTextCursor &) {}},
    {"plain_default_format", [](QTextCursor &c) { c.insertText("Bonjour à tous"); }},
    {"bold_italic_underline", [](QTextCursor &c) {
         c.insertText("n ", arial());
         c.insertText("b ", arial(12, "b"));
         c.insertText("i ", arial(12, "i"));
         c.insertText("u ", arial(12, "u"));
         c.insertText("biu", arial(12, "biu"));
     }},
    {"fonts_and_sizes", [](QTextCursor &c) {
         c.insertText("a", chars("Times New Roman", 10.5));
         c.insertText("b", chars("DejaVu Sans", 36));
         c.insertText("c", chars("Comic Sans MS", 8, "b"));
         c.insertText("d", chars("Gâteau Sans", 1638));
     }},
    {"colours", [](QTextCursor &c) {
         c.insertText("r", chars("Arial", 12, "", QColor(255, 0, 0)));
         c.insertText("g", chars("Arial", 12, "", QColor(0, 128, 0)));
         c.insertText("k", chars("Arial", 12, "", QColor(0, 0, 0)));
         c.insertText("n", chars("Arial", 12, "", QColor(1, 1, 1)));
         c.insertText("r", chars("Arial", 12, "i", QColor(255, 0, 0)));
     }},
    {"alignments", [](QTextCursor &c) {
         for (Qt::Alignment a : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify}) {
             block(c, a);
             c.insertText("ligne", arial());
         }
     }},
    {"accents", [](QTextCursor &c) {
         c.insertText(QString::fromUtf8("é à ç œ € “guillemets” Ÿ ß « » ‰"), arial());
     }},
    {"outside_code_page", [](QTextCursor &c) {
         c.insertText(QString::fromUtf8("Ω ∑ 😀 漢字 ğ"), arial(14, "b"));
     }},
    {"tabs_and_line_breaks", [](QTextCursor &c) {
         c.insertText(QString("a\tb") + QChar(QChar::LineSeparator) + "c\t", arial());
     }},
    {"rtf_characters_in_text", [](QTextCursor &c) {
         c.insertText(R"(\par {\b x} ; \'e9 \u8364?)", arial());
     }},
    {"empty_paragraphs", [](QTextCursor &c) {
         block(c, Qt::AlignLeft);
         c.insertText("a", arial());
         block(c, Qt::AlignHCenter);
         block(c, Qt::AlignLeft);
         block(c, Qt::AlignRight);
         c.insertText("b", arial(20));
         block(c, Qt::AlignLeft);
     }},
    // An empty line between large lines is as tall as they are: the empty
    // block's own format must come back.
    {"empty_lines_keep_their_size", [](QTextCursor &c) {
         c.insertText("Titre", arial(24, "b"));
         c.insertBlock(QTextBlockFormat(), chars("DejaVu Serif", 24));
         c.insertBlock(QTextBlockFormat(), arial(36));
         c.insertBlock(QTextBlockFormat(), QTextCharFormat());
         c.insertText("suite", arial(10));
     }},
};

class RoundTrip : public ::testing::TestWithParam<Sample> {};

TEST_P(RoundTrip, KeepsTextAndLook)
{
    QTextDocument original;
    QTextCursor cursor(&original);
    GetParam().build(cursor);

    const QByteArray rtf = Rtf::writeRtf(original);
    QTextDocument back;
    ASSERT_TRUE(Rtf::readRtf(rtf, &back));
    EXPECT_EQ(look(back), look(original)) << rtf.constData();
    EXPECT_EQ(back.toPlainText(), original.toPlainText());
}

INSTANTIATE_TEST_SUITE_P(Documents, RoundTrip, ::testing::ValuesIn(samples),
                         [](const auto &info) { return std::string(info.param.name); });

// Text in the default font is written under the family that shows it, not
// under a generic name that other word processors would replace.
TEST(RtfTextDocument, DefaultFontIsWrittenUnderItsConcreteFamily)
{
    const QString generic = QStringLiteral("Sans Serif");
    const QString shown = QFontInfo(QFont(generic)).family();
    if (shown.compare(generic, Qt::CaseInsensitive) == 0)
        GTEST_SKIP() << "this machine has a font named " << generic.toStdString();

    QTextDocument doc;
    doc.setDefaultFont(QFont(generic, 11));
    QTextCursor(&doc).insertText("Bonjour");
    const QByteArray rtf = Rtf::writeRtf(doc);
    EXPECT_TRUE(rtf.contains("\\fcharset0 " + shown.toLatin1() + ";")) << rtf.constData();
    EXPECT_FALSE(rtf.contains(generic.toLatin1())) << rtf.constData();
    EXPECT_TRUE(rtf.contains("{\\f0\\fs22 Bonjour}")) << rtf.constData();
}

TEST(RtfTextDocument, OpeningReplacesContentAndLeavesNothingToUndo)
{
    QTextDocument doc;
    QTextCursor(&doc).insertText("ancien texte");
    ASSERT_TRUE(doc.isUndoAvailable());

    ASSERT_TRUE(Rtf::readRtf(R"({\rtf1 {\b nouveau}\par suite})", &doc));
    EXPECT_EQ(doc.toPlainText(), "nouveau\nsuite");
    EXPECT_FALSE(doc.isUndoAvailable());
    EXPECT_TRUE(doc.isUndoRedoEnabled());
}

TEST(RtfTextDocument, PlainTextIsLeftToTheCaller)
{
    QTextDocument doc;
    QTextCursor(&doc).insertText("garde");
    EXPECT_FALSE(Rtf::readRtf("Bonjour {\\b}", &doc));
    EXPECT_EQ(doc.toPlainText(), "garde");
}

// Characters that would split a block inside QTextCursor::insertText stay
// line breaks inside the paragraph they were read in.
TEST(RtfTextDocument, BreakCharactersInRunsStayInTheirParagraph)
{
    QTextDocument doc;
    ASSERT_TRUE(Rtf::readRtf(R"({\rtf1 a\'0ab\u8233?c\'0dd\u-560?e\par f})", &doc));
    ASSERT_EQ(doc.blockCount(), 2);
    const QChar ls(QChar::LineSeparator);
    EXPECT_EQ(doc.begin().text(), QString("a") + ls + "b" + ls + "c" + ls + "d" + ls + "e");
}

// A paragraph is laid out in one piece: one far longer than a text field can
// lay out at once is cut, at a line break inside it when there is one (the
// text reads the same), otherwise after a blank, never losing a character.
TEST(RtfTextDocument, AnOverlongParagraphIsCutWithoutLosingText)
{
    const QChar ls(QChar::LineSeparator);
    const QString words = QStringLiteral("mot ").repeated(30000);         // 120,000 characters
    QString lines;
    for (int i = 0; i < 4000; ++i)
        lines += QStringLiteral("ligne %1 de texte").arg(i, 4, 10, QLatin1Char('0')) + ls; // 19 + 1 each
    const QString word = QStringLiteral("x").repeated(80000);             // no place to cut

    for (const QString &text : {words, lines, word}) {
        RtfDocument rtf;
        RtfParagraph paragraph;
        paragraph.alignment = RtfAlignment::Center;
        RtfRun bold;
        bold.text = text.left(1000);
        bold.bold = true;
        RtfRun plain;
        plain.text = text.mid(1000);
        paragraph.runs = {bold, plain};
        rtf.paragraphs.append(paragraph);

        QTextDocument doc;
        ASSERT_TRUE(Rtf::toTextDocument(rtf, &doc));
        ASSERT_GT(doc.blockCount(), 2);
        QString joined;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            EXPECT_LE(block.length() - 1, kLongestParagraph);
            EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            // A cut at a line break took the place of that break.
            if (!joined.isEmpty() && text.at(joined.size()) == ls)
                joined += ls;
            joined += block.text();
        }
        EXPECT_EQ(joined, text);
        if (text == words)
            EXPECT_TRUE(doc.begin().text().endsWith(QLatin1Char(' ')));
        if (text == lines)
            EXPECT_EQ(doc.toPlainText(), QString(text).replace(ls, QLatin1Char('\n')));
        QTextCursor at(&doc);
        at.setPosition(1);
        EXPECT_TRUE(at.charFormat().fontWeight() == QFont::Bold);
    }
}

} // namespace
