#pragma once

#include "DictationData.h"
#include "Scoring.h"

#include <QString>
#include <QStringList>

#include <array>

// One correction of a dictation: the report as plain text, and what its
// styles need, as 0-based report positions in which a line end counts as
// one position.
struct CorrectionResult {
    QString report;
    int indexPH = 9; // the scan position the run's last found lookup left
    std::array<TextScore, 5> texts; // text 1 to text 5; zero for a text the class skips
    std::array<Range, 6> labels;    // the six labels of the pupil header
    std::array<Range, 3> legend;    // "souligné", "Gras", "Italique"
    QStringList lookedUp;           // the keys looked up, in order
};

// Scores the texts of the pupil's class against the phonetic list, places
// the class total in the norms and writes the report. Reads only the
// record, the class code and the class's texts.
CorrectionResult correctDictation(const DictationData &data, const QString &listePhon);
