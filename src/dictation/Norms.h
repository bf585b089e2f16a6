#pragma once

#include <QString>

// Places a class total in the norms of the dictation (monthly median zones
// from October to June) and gives the sentence or sentences to print, each
// ending with ". ". A score under a class's sample is placed again, as
// `fallback`, in the class below; a score above the June zone of CP or CE1
// is placed again, unchanged, in the class above. The class code is "CP",
// "CE1" or "CE2" in any letter case; any other code gives "".
QString TraiterResultat(int score, int fallback, const QString &classe);
