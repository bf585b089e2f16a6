#pragma once

class QTextDocument;
struct CorrectionResult;

// Styles a correction report that the document already holds as plain
// text: "Arial" 14 points over everything, the centred title 16-point bold
// with its three line ends, bold header labels, the legend's three words
// in the three styles, and every credited stretch of each text underlined
// (phonetics), bold (usage) or italic red (grammar). Styles add up where
// ranges overlap; every range is cut to the document. One undo step.
void styleReport(QTextDocument *document, const CorrectionResult &result);
