/*
 * Tests RtfTokenizer by calling next() until it returns End and writing each token as a short
 * code. One string per input then shows how the bytes were split. A table of cases covers the
 * space that ends a control word, signed and clamped parameters, hex escapes, control symbols,
 * dropped line ends and a trailing backslash. A separate test checks that skipBytes passes over
 * \bin data and stops at the end.
 */
#include "editor/rtf/RtfTokenizer.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// One line per token: "{", "}", "w:name" or "w:name=N", "s:c", "x:hh", "t:text".
std::string tokens(const char *input)
{
    RtfTokenizer tokenizer{QByteArrayView(input)};
    std::string out;
    for (RtfToken t = tokenizer.next(); t.type != RtfToken::End; t = tokenizer.next()) {
        if (!out.empty())
            out += ' ';
        switch (t.type) {
        case RtfToken::GroupStart:
            out += '{';
            break;
        case RtfToken::GroupEnd:
            out += '}';
            break;
        case RtfToken::ControlWord:
            out += "w:" + t.text.toByteArray().toStdString();
            // The parameter is shown only when hasParam is set, so "\b" and "\b0" produce
            // different codes.
            if (t.hasParam)
                out += '=' + std::to_string(t.param);
            break;
        case RtfToken::ControlSymbol:
            out += std::string("s:") + t.symbol;
            break;
        case RtfToken::HexByte: {
            char hex[3];
            // The byte value sits in param and prints as two lowercase hex digits, so "\'C9" shows
            // as "x:c9".
            std::snprintf(hex, sizeof hex, "%02x", t.param);
            out += std::string("x:") + hex;
            break;
        }
        case RtfToken::Text:
            out += "t:" + t.text.toByteArray().toStdString();
            break;
        case RtfToken::End:
            break;
        }
    }
    return out;
}

struct TokenCase
{
    const char *input;
    const char *expected;
};

void PrintTo(const TokenCase &c, std::ostream *os) { *os << c.input; }

class TokenizerTable : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenizerTable, SplitsInput)
{
    EXPECT_EQ(tokens(GetParam().input), GetParam().expected) << GetParam().input;
}

// The overflowing parameters clamp to the int limits shown. A single hex digit before the end of
// input still counts as a byte, giving "x:0f". The over-long control word comes back with an empty
// name, but its parameter is still read.
INSTANTIATE_TEST_SUITE_P(Tokens, TokenizerTable, ::testing::Values(
    TokenCase{R"({\b gras})", "{ w:b t:gras }"},
    // One space ends a control word; a second one is text.
    TokenCase{R"(\fs24  x)", "w:fs=24 t: x"},
    TokenCase{R"(\li-720x)", "w:li=-720 t:x"},
    // A minus without a digit is not a sign.
    TokenCase{R"(\ql-x)", "w:ql t:-x"},
    TokenCase{R"(\'e9\'C9z)", "x:e9 x:c9 t:z"},
    TokenCase{R"(\'zz)", "s:' t:zz"},
    TokenCase{R"(\'f)", "x:0f"},
    TokenCase{R"(\\\{\}\~\*)", R"(s:\ s:{ s:} s:~ s:*)"},
    TokenCase{"a\r\nb\n", "t:a t:b"},
    TokenCase{R"(\u8364?)", "w:u=8364 t:?"},
    TokenCase{R"(\fs99999999999999999999 x)", "w:fs=2147483647 t:x"},
    TokenCase{R"(\fs-99999999999999999999 x)", "w:fs=-2147483648 t:x"},
    TokenCase{R"(\abcdefghijklmnopqrstuvwxyzabcdefghij1 x)", "w:=1 t:x"},
    TokenCase{"abc\\", "t:abc"}));

TEST(Tokenizer, SkipsRawBytesAndStopsAtTheEnd)
{
    RtfTokenizer tokenizer{QByteArrayView(R"(\bin4 {}\x}rest)")};
    const RtfToken bin = tokenizer.next();
    ASSERT_EQ(bin.type, RtfToken::ControlWord);
    EXPECT_EQ(bin.param, 4);
    // The four bytes after "\bin4 " are "{}\x", so they produce no tokens, and the next token is
    // the '}' after them.
    tokenizer.skipBytes(bin.param);
    EXPECT_EQ(tokenizer.next().type, RtfToken::GroupEnd);
    EXPECT_EQ(tokenizer.next().text, QByteArrayView("rest"));

    // A count far beyond what is left moves the tokenizer to the end, and next() then returns End.
    tokenizer.skipBytes(1'000'000'000'000LL);
    EXPECT_TRUE(tokenizer.atEnd());
    EXPECT_EQ(tokenizer.next().type, RtfToken::End);
}

} // namespace
