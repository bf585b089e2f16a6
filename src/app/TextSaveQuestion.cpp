/*
 * Turns the Windows-1252 loss check into a yes or no: no question when every character fits,
 * otherwise a caution box naming the lost characters.
 */
#include "TextSaveQuestion.h"

#include "app/Dialogs.h"
#include "app/TextFiles.h"

bool mayWriteAsText(const QString &text, const QString &title)
{
    const QString replaced = TextFiles::replacedCharacters(text);
    // An empty sentence means the code page stores every character.
    if (replaced.isEmpty())
        return true;
    QuestionSpec q;
    q.icon = MsgIcon::Caution;
    q.title = title;
    q.message = replaced;
    q.actionButton = QStringLiteral("Enregistrer quand même");
    q.cancelButton = QStringLiteral("Annuler");
    return Dialogs::current().ask(q) == Answer::Action;
}
