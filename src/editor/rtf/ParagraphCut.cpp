/*
 * Cuts at the last line break in the back half of the limit, dropping the break, else just after
 * the last blank, else at the limit itself.
 */
#include "editor/rtf/ParagraphCut.h"

ParagraphCut cutParagraph(QStringView text, qsizetype limit)
{
    const qsizetype from = qMin(limit, text.size());
    const qsizetype floor = from / 2;
    for (qsizetype i = from; i > floor; --i) {
        if (text[i - 1] == QChar::LineSeparator)
            return {i - 1, i};
    }
    for (qsizetype i = from; i > floor; --i) {
        if (text[i - 1].isSpace())
            return {i, i};
    }
    return {from, from};
}
