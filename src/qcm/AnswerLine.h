#pragma once

#include <QString>

// An answer line names, one character each, the choices of one item that
// count toward one note: "1-3" is choices 1 and 3, "12" choices 1 and 2, "0"
// none. A character's value is its digit for "0" to "9" and 0 otherwise.
//
// TestEntreesMultiples: true when no character of Entree other than "-"
// has a value above NbChoix (the number of choices of the QCM, 1 to 6), so
// an empty line is valid and the digits 7 to 9 never are. Both the script
// reader and the wizard's item window check answer lines with it.
bool TestEntreesMultiples(const QString &Entree, int NbChoix);
