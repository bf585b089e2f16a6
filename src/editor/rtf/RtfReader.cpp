#include "editor/rtf/RtfReader.h"

#include "app/Cp1252.h"
#include "editor/rtf/RtfTokenizer.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Deeper groups are read as if their braces were not there, so a file of
// nothing but '{' costs a counter, not memory.
constexpr int MaxDepth = 256;

// Word processors stop at 1638 points.
constexpr int MaxHalfPoints = 3276;
// 24 half-points is 12 points, the same as RtfRun's default pointSize; \fs without a positive
// parameter falls back to it.
constexpr int DefaultHalfPoints = 24;

// Bytes read between two reports of the progress.
constexpr qsizetype ReportEvery = 256 * 1024;

// \ucN says how many fallback characters follow each \uN; more than a few
// is never meant.
constexpr int MaxFallback = 16;

// Where the current group's text goes: into runs, nowhere, into the font name being read, or into
// the colour table, where only ';' counts.
enum class Dest : quint8 { Text, Skip, FontTable, ColorTable };

// Font and colour are table numbers that only styled() turns into a name and a colour; == between
// two styles decides whether new text continues the pending run.
struct CharStyle
{
    int font = -1;  // -1: the default font (\deff)
    int halfPoints = DefaultHalfPoints;
    int color = -1; // -1: automatic
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const CharStyle &) const = default;
};

struct GroupState
{
    Dest dest = Dest::Text;
    CharStyle style;
    RtfAlignment alignment = RtfAlignment::Left;
    int fallback = 1;
};

// Several words share one action: \cell and \nestcell give a tab, while \row, \nestrow and \sect
// end a paragraph like \par.
enum class Kw : quint8 {
    Skip, FontTable, ColorTable, Deff, F, Fs, B, I, Ul, UlNone, Cf, Plain,
    Par, Pard, Line, Tab, Ql, Qc, Qr, Qj, U, Uc, Bin, Red, Green, Blue,
    Emdash, Endash, Bullet, Lquote, Rquote, Ldblquote, Rdblquote,
};

struct Word
{
    std::string_view name;
    Kw kw;
};

// Sorted by name for a binary search. Destinations whose text is not shown
// (pictures, document information, headers, field codes...) are skipped
// whole; words not listed are ignored and the text around them kept.
constexpr Word kWords[] = {
    {"annotation", Kw::Skip},
    {"atnauthor", Kw::Skip},
    {"atnid", Kw::Skip},
    {"author", Kw::Skip},
    {"b", Kw::B},
    {"bin", Kw::Bin},
    {"blue", Kw::Blue},
    {"bullet", Kw::Bullet},
    {"buptim", Kw::Skip},
    {"cell", Kw::Tab},
    {"cf", Kw::Cf},
    {"colortbl", Kw::ColorTable},
    {"comment", Kw::Skip},
    {"creatim", Kw::Skip},
    {"deff", Kw::Deff},
    {"do", Kw::Skip},
    {"doccomm", Kw::Skip},
    {"emdash", Kw::Emdash},
    {"endash", Kw::Endash},
    {"f", Kw::F},
    {"fldinst", Kw::Skip},
    {"fonttbl", Kw::FontTable},
    {"footer", Kw::Skip},
    {"footerf", Kw::Skip},
    {"footerl", Kw::Skip},
    {"footerr", Kw::Skip},
    {"footnote", Kw::Skip},
    {"fs", Kw::Fs},
    {"green", Kw::Green},
    {"header", Kw::Skip},
    {"headerf", Kw::Skip},
    {"headerl", Kw::Skip},
    {"headerr", Kw::Skip},
    {"i", Kw::I},
    {"info", Kw::Skip},
    {"keywords", Kw::Skip},
    {"ldblquote", Kw::Ldblquote},
    {"line", Kw::Line},
    {"listoverridetable", Kw::Skip},
    {"listtable", Kw::Skip},
    {"listtext", Kw::Skip},
    {"lquote", Kw::Lquote},
    {"nestcell", Kw::Tab},
    {"nestrow", Kw::Par},
    {"nonshppict", Kw::Skip},
    {"object", Kw::Skip},
    {"operator", Kw::Skip},
    {"par", Kw::Par},
    {"pard", Kw::Pard},
    {"pict", Kw::Skip},
    {"plain", Kw::Plain},
    {"pntext", Kw::Skip},
    {"printim", Kw::Skip},
    {"qc", Kw::Qc},
    {"qj", Kw::Qj},
    {"ql", Kw::Ql},
    {"qr", Kw::Qr},
    {"rdblquote", Kw::Rdblquote},
    {"red", Kw::Red},
    {"revtbl", Kw::Skip},
    {"revtim", Kw::Skip},
    {"row", Kw::Par},
    {"rquote", Kw::Rquote},
    {"rxe", Kw::Skip},
    {"sect", Kw::Par},
    {"shp", Kw::Skip},
    {"shpinst", Kw::Skip},
    {"stylesheet", Kw::Skip},
    {"subject", Kw::Skip},
    {"tab", Kw::Tab},
    {"tc", Kw::Skip},
    {"template", Kw::Skip},
    {"title", Kw::Skip},
    {"txe", Kw::Skip},
    {"u", Kw::U},
    {"uc", Kw::Uc},
    {"ul", Kw::Ul},
    {"uld", Kw::Ul},
    {"uldash", Kw::Ul},
    {"uldb", Kw::Ul},
    {"ulnone", Kw::UlNone},
    {"ulth", Kw::Ul},
    {"ulw", Kw::Ul},
    {"ulwave", Kw::Ul},
    {"xe", Kw::Skip},
};

// Runs at compile time through the static_assert, because lower_bound in findWord misses names
// once the table is out of order.
constexpr bool wordsSorted()
{
    for (std::size_t i = 1; i < std::size(kWords); ++i) {
        if (!(kWords[i - 1].name < kWords[i].name))
            return false;
    }
    return true;
}
static_assert(wordsSorted(), "kWords must stay sorted for the binary search");

// Exact match only: lower_bound lands on the first name not below the key, so "ulx" gives nullptr
// rather than a nearby word such as "ulw".
const Word *findWord(QByteArrayView name)
{
    const std::string_view key(name.data(), std::size_t(name.size()));
    const auto it = std::lower_bound(std::begin(kWords), std::end(kWords), key,
                                     [](const Word &w, std::string_view k) { return w.name < k; });
    if (it == std::end(kWords) || it->name != key)
        return nullptr;
    return it;
}

// Built once, on first use, by decoding all 256 byte values through Cp1252::decode, so text bytes
// become UTF-16 by indexing instead of a decode per token.
const std::array<char16_t, 256> &cp1252Table()
{
    static const std::array<char16_t, 256> table = [] {
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        const QString decoded = Cp1252::decode(all);
        std::array<char16_t, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[i] = decoded.at(i).unicode();
        return t;
    }();
    return table;
}

class Reader
{
public:
    // The stack starts with the outermost state, which groupEnd never pops; groupStart pushes only
    // while the size is at most MaxDepth, so MaxDepth + 1 entries are the most it holds.
    Reader(QByteArrayView data, const Progress &progress)
        : m_tokens(data), m_size(data.size()), m_progress(progress), m_cp1252(cp1252Table())
    {
        m_stack.reserve(MaxDepth + 1);
        m_stack.emplace_back();
    }

    // Nothing when the progress asked to stop.
    std::optional<RtfDocument> read();

private:
    GroupState &state() { return m_stack.back(); }
    Dest dest() const;
    void skipGroup();

    void groupStart();
    void groupEnd();
    void controlWord(const RtfToken &token);
    void controlSymbol(char symbol);
    void text(QByteArrayView bytes);
    void character(char16_t c);
    void unicode(int value);

    void useCurrentStyle();
    RtfRun styled(const CharStyle &style) const;
    void flushRun();
    void endParagraph();
    void commitFont();

    RtfTokenizer m_tokens;
    const qsizetype m_size;
    const Progress &m_progress;
    // Position at which the progress is next called; starting at 0 makes the first call come
    // before the first token.
    qsizetype m_nextReport = 0;
    const std::array<char16_t, 256> &m_cp1252;
    std::vector<GroupState> m_stack;
    int m_flatDepth = 0;     // groups opened past MaxDepth
    int m_flatSkipFrom = 0;  // the flat group being skipped, 0 if none
    int m_fallbackLeft = 0;  // characters still to skip after \uN

    // Font number to name, filled by commitFont; a number that is given twice keeps its later
    // name.
    QHash<int, QString> m_fonts;
    int m_defaultFont = 0;
    // Number of the font-table entry whose name is being read.
    int m_fontNumber = 0;
    QString m_fontName;
    int m_fontNameBlanks = 0; // plain blanks that end m_fontName so far

    QList<QColor> m_colors; // invalid entry: automatic
    // Components of the colour-table entry being read; m_colorGiven tells an entry with none,
    // which stands for automatic, apart from black.
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorGiven = false;

    RtfDocument m_doc;
    // Paragraph being filled; its runs grow only through flushRun.
    RtfParagraph m_paragraph;
    QString m_pending; // text of the run being read, in m_pendingStyle
    CharStyle m_pendingStyle;
};

// The progress is called once the position passes m_nextReport, that is about every ReportEvery
// bytes, and a false reply abandons the whole read.
std::optional<RtfDocument> Reader::read()
{
    for (;;) {
        if (m_progress && m_tokens.position() >= m_nextReport) {
            if (!m_progress(m_tokens.position(), m_size))
                return std::nullopt;
            m_nextReport = m_tokens.position() + ReportEvery;
        }
        const RtfToken token = m_tokens.next();
        switch (token.type) {
        case RtfToken::End:
            // Text after the last \par is a paragraph of its own; its
            // alignment is the one in force at its last character.
            flushRun();
            // A document ending in \par leaves an empty m_paragraph here, and it adds no trailing
            // empty paragraph.
            if (!m_paragraph.runs.isEmpty())
                m_doc.paragraphs.append(std::move(m_paragraph));
            return std::move(m_doc);
        case RtfToken::GroupStart:
            groupStart();
            break;
        case RtfToken::GroupEnd:
            groupEnd();
            break;
        case RtfToken::ControlWord:
            controlWord(token);
            break;
        case RtfToken::ControlSymbol:
            if (m_fallbackLeft > 0)
                --m_fallbackLeft;
            else
                controlSymbol(token.symbol);
            break;
        case RtfToken::HexByte:
            if (m_fallbackLeft > 0)
                --m_fallbackLeft;
            else if (token.param != 0)
                character(m_cp1252[token.param & 0xFF]);
            break;
        case RtfToken::Text:
            text(token.text);
            break;
        }
    }
}

void Reader::groupStart()
{
    m_fallbackLeft = 0;
    // Past MaxDepth only a counter grows and the top state keeps serving, so style set inside such
    // a group outlives its '}'.
    if (int(m_stack.size()) > MaxDepth) {
        ++m_flatDepth;
        return;
    }
    // The child starts as a copy of its parent, so popping it at '}' undoes everything the group
    // set.
    m_stack.push_back(m_stack.back());
}

void Reader::groupEnd()
{
    m_fallbackLeft = 0;
    // Flat groups were opened last, so they close first; closing the one where skipping began ends
    // the skip.
    if (m_flatDepth > 0) {
        if (m_flatDepth == m_flatSkipFrom)
            m_flatSkipFrom = 0;
        --m_flatDepth;
        return;
    }
    if (m_stack.size() <= 1)
        return; // a '}' too many
    if (state().dest == Dest::FontTable && !m_fontName.isEmpty())
        commitFont(); // an entry that lacked its ';'
    m_stack.pop_back();
}

// Flat groups share one state, but a skipped one must still hide its text
// only: a counter remembers where the skipping began.
Dest Reader::dest() const
{
    if (m_flatSkipFrom > 0)
        return Dest::Skip;
    return m_stack.back().dest;
}

// A real group is skipped through its destination, which its '}' throws away with the state. A
// flat one is skipped through its depth, and a skip already running keeps its outer depth.
void Reader::skipGroup()
{
    if (m_flatDepth > 0) {
        if (m_flatSkipFrom == 0)
            m_flatSkipFrom = m_flatDepth;
    } else {
        state().dest = Dest::Skip;
    }
}

// \bin comes first because its byte count must be skipped even inside a fallback or a skipped
// group, or the raw bytes would be tokenized.
void Reader::controlWord(const RtfToken &token)
{
    const Word *word = findWord(token.text);
    if (word && word->kw == Kw::Bin) {
        // Raw bytes follow, whatever is being read: never parse them.
        if (token.hasParam && token.param > 0)
            m_tokens.skipBytes(token.param);
        return;
    }
    if (m_fallbackLeft > 0) {
        --m_fallbackLeft;
        return;
    }
    GroupState &st = state();
    if (!word || dest() == Dest::Skip)
        return;

    const int p = token.param;
    // A toggle without a parameter, or with any nonzero one, turns on: \b and \b1 set bold, \b0
    // clears it.
    const bool on = !token.hasParam || p != 0;
    CharStyle &style = st.style;
    switch (word->kw) {
    case Kw::Skip:
        skipGroup();
        break;
    case Kw::FontTable:
        st.dest = Dest::FontTable;
        m_fontName.clear();
        m_fontNameBlanks = 0;
        break;
    case Kw::ColorTable:
        st.dest = Dest::ColorTable;
        m_red = m_green = m_blue = 0;
        m_colorGiven = false;
        break;
    case Kw::Deff:
        m_defaultFont = token.hasParam ? p : 0;
        break;
    case Kw::F:
        // Inside the font table \fN opens a new entry, first storing a name that came without its
        // ';'.
        if (st.dest == Dest::FontTable) {
            if (!m_fontName.isEmpty())
                commitFont();
            m_fontNumber = token.hasParam ? p : 0;
        } else {
            style.font = token.hasParam ? p : 0;
        }
        break;
    case Kw::Fs:
        // \fs5000 is capped to 3276 half-points (1638 points); \fs0, a negative value or no value
        // gives 24.
        style.halfPoints = (token.hasParam && p > 0) ? std::min(p, MaxHalfPoints)
                                                     : DefaultHalfPoints;
        break;
    case Kw::B:
        style.bold = on;
        break;
    case Kw::I:
        style.italic = on;
        break;
    case Kw::Ul:
        style.underline = on;
        break;
    case Kw::UlNone:
        style.underline = false;
        break;
    case Kw::Cf:
        // \cf without a number means index 0, and negative indexes clamp to 0.
        style.color = token.hasParam ? std::max(p, 0) : 0;
        break;
    case Kw::Plain:
        // \plain resets character style only; the alignment stays.
        style = CharStyle();
        break;
    case Kw::Par:
        // A \par inside the font or colour table does not end a paragraph.
        if (st.dest == Dest::Text)
            endParagraph();
        break;
    case Kw::Pard:
        // Alignment is the only paragraph property kept, so it is all \pard resets.
        st.alignment = RtfAlignment::Left;
        break;
    case Kw::Ql:
        st.alignment = RtfAlignment::Left;
        break;
    case Kw::Qc:
        st.alignment = RtfAlignment::Center;
        break;
    case Kw::Qr:
        st.alignment = RtfAlignment::Right;
        break;
    case Kw::Qj:
        st.alignment = RtfAlignment::Justify;
        break;
    case Kw::U:
        // The character is read first; then the next st.fallback characters are that character's
        // fallback and are skipped.
        unicode(p);
        m_fallbackLeft = st.fallback;
        break;
    case Kw::Uc:
        // The count is clamped to 0..16 and lives in the group state, so a '}' brings back the
        // outer count.
        st.fallback = token.hasParam ? std::clamp(p, 0, MaxFallback) : 1;
        break;
    case Kw::Red:
    case Kw::Green:
    case Kw::Blue:
        if (st.dest == Dest::ColorTable) {
            // Components clamp to 0..255 and count only inside the colour table.
            const int v = std::clamp(p, 0, 255);
            (word->kw == Kw::Red ? m_red : word->kw == Kw::Green ? m_green : m_blue) = v;
            m_colorGiven = true;
        }
        break;
    case Kw::Line:
        character(QChar::LineSeparator);
        break;
    case Kw::Tab:
        character(u'\t');
        break;
    case Kw::Emdash:
        character(u'\u2014');
        break;
    case Kw::Endash:
        character(u'\u2013');
        break;
    case Kw::Bullet:
        character(u'\u2022');
        break;
    case Kw::Lquote:
        character(u'\u2018');
        break;
    case Kw::Rquote:
        character(u'\u2019');
        break;
    case Kw::Ldblquote:
        character(u'\u201C');
        break;
    case Kw::Rdblquote:
        character(u'\u201D');
        break;
    case Kw::Bin:
        break;
    }
}

void Reader::controlSymbol(char symbol)
{
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        // Escaped braces and backslash are literal characters.
        character(char16_t(symbol));
        break;
    case '~':
        character(u'\u00A0');
        break;
    case '-':
        character(u'\u00AD');
        break;
    case '_':
        character(u'\u2011');
        break;
    case '*':
        skipGroup();
        break;
    // A backslash before a raw line end reads as \par.
    case '\r':
    case '\n':
        if (dest() == Dest::Text)
            endParagraph();
        break;
    default:
        break;
    }
}

void Reader::unicode(int value)
{
    if (value < 0)
        value += 65536;
    if (value > 0 && value <= 0xFFFF) {
        character(char16_t(value));
    } else if (value > 0xFFFF && value <= 0x10FFFF) {
        // Some writers give the code point instead of two UTF-16 units.
        character(QChar::highSurrogate(char32_t(value)));
        character(QChar::lowSurrogate(char32_t(value)));
    }
}

void Reader::text(QByteArrayView bytes)
{
    if (m_fallbackLeft > 0) {
        const qsizetype skipped = std::min<qsizetype>(m_fallbackLeft, bytes.size());
        m_fallbackLeft -= int(skipped);
        bytes = bytes.sliced(skipped);
    }
    if (bytes.isEmpty())
        return;

    switch (dest()) {
    case Dest::Skip:
        return;
    case Dest::FontTable:
        // Only a plain ';' ends a name, and only plain blanks around it are
        // dropped: what came escaped is part of the name.
        for (const char b : bytes) {
            if (b == ';') {
                commitFont();
            } else if (b == ' ') {
                // A leading blank is dropped. Trailing blanks are counted so that commitFont can
                // chop them, and character() resets the count when more of the name follows.
                if (!m_fontName.isEmpty()) {
                    m_fontName.append(QLatin1Char(' '));
                    ++m_fontNameBlanks;
                }
            } else if (uchar(b) > 0x20) {
                character(m_cp1252[uchar(b)]);
            }
        }
        return;
    case Dest::ColorTable:
        // Only ';' matters to character() in the colour table; the other bytes pass through and
        // are ignored there.
        for (const char b : bytes) {
            if (uchar(b) >= 0x20)
                character(m_cp1252[uchar(b)]);
        }
        return;
    case Dest::Text:
        break;
    }

    // The style is settled before appending, or text after a change of style would land in the
    // previous run.
    useCurrentStyle();
    // The buffer is sized for every byte and then cut back to what was written, since bytes below
    // 0x20 are dropped; growing to at least twice the capacity keeps long text, spread over many
    // tokens, from being copied each time.
    const qsizetype old = m_pending.size();
    const qsizetype needed = old + bytes.size();
    if (needed > m_pending.capacity())
        m_pending.reserve(std::max(needed, 2 * m_pending.capacity()));
    m_pending.resize(needed);
    QChar *out = m_pending.data() + old;
    for (const char b : bytes) {
        // Raw control bytes are not text in RTF; \tab and \line are.
        if (uchar(b) >= 0x20)
            *out++ = QChar(m_cp1252[uchar(b)]);
    }
    m_pending.resize(out - m_pending.constData());
}

void Reader::character(char16_t c)
{
    switch (dest()) {
    case Dest::Skip:
        return;
    case Dest::FontTable:
        m_fontName.append(QChar(c));
        m_fontNameBlanks = 0;
        return;
    case Dest::ColorTable:
        if (c == u';') {
            // Each ';' adds one entry, even with no components; an entry with none is an invalid
            // QColor, which styled() treats as automatic.
            m_colors.append(m_colorGiven ? QColor(m_red, m_green, m_blue) : QColor());
            m_red = m_green = m_blue = 0;
            m_colorGiven = false;
        }
        return;
    case Dest::Text:
        useCurrentStyle();
        m_pending.append(QChar(c));
        return;
    }
}

void Reader::commitFont()
{
    // "Arial  ;" stores "Arial": two blanks were counted and are chopped. An entry that never got
    // a name is stored as an empty family.
    m_fontName.chop(m_fontNameBlanks);
    m_fonts.insert(m_fontNumber, m_fontName);
    m_fontName.clear();
    m_fontNameBlanks = 0;
}

// Text about to be added takes the current style; a change of style closes
// the run read so far.
void Reader::useCurrentStyle()
{
    // The paragraph takes the alignment in force at each new character, and the last one wins
    // until endParagraph sets it again.
    m_paragraph.alignment = state().alignment;
    const CharStyle &style = state().style;
    if (style == m_pendingStyle)
        return;
    flushRun();
    m_pendingStyle = style;
}

// A run without text in the given style, with the tables' names and colours.
RtfRun Reader::styled(const CharStyle &s) const
{
    RtfRun run;
    // Font -1 means the \deff number; a number missing from the table gives an empty family, which
    // is the document's default font.
    run.fontFamily = m_fonts.value(s.font < 0 ? m_defaultFont : s.font);
    // Half-points halve, so 25 gives 12.5 points.
    run.pointSize = s.halfPoints / 2.0;
    run.bold = s.bold;
    run.italic = s.italic;
    run.underline = s.underline;
    // Out-of-range indexes and automatic entries leave the run black.
    if (s.color >= 0 && s.color < m_colors.size() && m_colors.at(s.color).isValid())
        run.color = m_colors.at(s.color);
    return run;
}

// Two CharStyles can differ yet resolve alike, such as \f1 and \f2 naming one family or two
// indexes that are both automatic; merging then keeps them as one run.
void Reader::flushRun()
{
    if (m_pending.isEmpty())
        return;
    RtfRun run = styled(m_pendingStyle);
    run.text = std::move(m_pending);
    m_pending = QString();

    if (!m_paragraph.runs.isEmpty() && m_paragraph.runs.last().sameStyle(run))
        m_paragraph.runs.last().text += run.text;
    else
        m_paragraph.runs.append(std::move(run));
}

// The paragraph closes even without text, so each \par makes one paragraph: \par\par leaves an
// empty one between.
void Reader::endParagraph()
{
    flushRun();
    m_paragraph.alignment = state().alignment;
    // The paragraph mark takes the character style in force at \par.
    m_paragraph.mark = styled(state().style);
    m_doc.paragraphs.append(std::move(m_paragraph));
    m_paragraph = RtfParagraph();
}

} // namespace

namespace Rtf {

// Only space, tab, CR and LF are skipped, and the prefix match is case-sensitive.
bool looksLikeRtf(const QByteArray &bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    return QByteArrayView(bytes).sliced(i).startsWith("{\\rtf");
}

// A default Progress fails the m_progress test in read(), which then only returns through the End
// token, so the optional holds a document.
RtfDocument read(const QByteArray &rtf)
{
    return *Reader(rtf, Progress()).read();
}

std::optional<RtfDocument> read(const QByteArray &rtf, const Progress &progress)
{
    return Reader(rtf, progress).read();
}

} // namespace Rtf
