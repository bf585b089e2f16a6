/*
 * Styles the editor's document once the plain report is in it: Arial 14 throughout, a centred,
 * larger, bold title, bold header labels, and the legend and each credited range styled by
 * category (phonetics underlined, usage bold, grammar italic and red). Styler wraps one cursor and
 * clamps every range to the document, so a range that runs past the end is cut short. All the
 * changes go into one edit block, so they undo as a single step.
 */
#include "ReportStyle.h"

#include "Correction.h"

#include <QColor>
#include <QFont>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The title and the three line ends after it.
constexpr int TitleLength = 33;

QTextCharFormat family(const QString &name)
{
    QTextCharFormat f;
    f.setFontFamilies({name});
    return f;
}

QTextCharFormat size(double points)
{
    QTextCharFormat f;
    f.setFontPointSize(points);
    return f;
}

QTextCharFormat bold()
{
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    return f;
}

QTextCharFormat italic()
{
    QTextCharFormat f;
    f.setFontItalic(true);
    return f;
}

QTextCharFormat underline()
{
    QTextCharFormat f;
    f.setFontUnderline(true);
    return f;
}

QTextCharFormat red()
{
    QTextCharFormat f;
    f.setForeground(QColor(0xFF, 0x00, 0x00));
    return f;
}

class Styler
{
public:
    // m_last is characterCount() - 1 because QTextDocument counts a final paragraph separator that
    // no range may cover.
    explicit Styler(QTextDocument *document)
        : m_cursor(document), m_last(document->characterCount() - 1)
    {
    }

    // Adds the format to the range, cut to the document.
    void apply(qint64 start, qint64 length, const QTextCharFormat &format)
    {
        // Both ends are clamped, so a range wholly past the end collapses to from == to and is
        // skipped; a negative length also gives to <= from.
        const qint64 from = qBound<qint64>(0, start, m_last);
        const qint64 to = qBound<qint64>(0, start + length, m_last);
        if (to <= from)
            return;
        m_cursor.setPosition(int(from));
        m_cursor.setPosition(int(to), QTextCursor::KeepAnchor);
        m_cursor.mergeCharFormat(format);
    }
    void apply(const Range &range, const QTextCharFormat &format)
    {
        apply(range.start, range.length, format);
    }

    void centreFirstParagraph()
    {
        m_cursor.setPosition(0);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        m_cursor.mergeBlockFormat(centred);
    }

    QTextCursor &cursor() { return m_cursor; }

private:
    QTextCursor m_cursor;
    const qint64 m_last; // the last position a range may reach
};

} // namespace

void styleReport(QTextDocument *document, const CorrectionResult &result)
{
    Styler s(document);
    s.cursor().beginEditBlock();
    // With CR LF line ends the string's size counts each line end as two, more than the document's
    // positions; the clamp in apply cuts off the extra.
    const qint64 all = result.report.size();
    s.apply(0, all, family(QStringLiteral("Arial")));
    s.apply(0, all, size(14));
    s.centreFirstParagraph();
    s.apply(0, TitleLength, size(16));
    s.apply(0, TitleLength, bold());
    for (const Range &label : result.labels)
        s.apply(label, bold());
    s.apply(result.legend[0], underline());
    s.apply(result.legend[1], bold());
    s.apply(result.legend[2], italic());
    s.apply(result.legend[2], red());
    for (const TextScore &text : result.texts) {
        for (Category c : {P, U, G}) {
            for (const Range &credit : text.ranges[c]) {
                // Credit starts are 1-based in the stored text.
                const qint64 start = qint64(text.reportOffset) + credit.start - 1;
                if (c == P) {
                    s.apply(start, credit.length, underline());
                } else if (c == U) {
                    s.apply(start, credit.length, bold());
                } else {
                    s.apply(start, credit.length, italic());
                    s.apply(start, credit.length, red());
                }
            }
        }
    }
    s.cursor().endEditBlock();
}
