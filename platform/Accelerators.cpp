#include "platform/Accelerators.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QWidget>

namespace platform {

namespace {

const char* const kExcluded = "quarixSinAcelerador";

// The text an entry shows without a letter: the text as set, or, when the entry still shows
// the text given with its letter, the plain text that was given.
const char* const kGiven = "quarixTextoConLetra";
const char* const kPlain = "quarixTextoSinLetra";

QString PlainText(const QAction* a)
{
    return a->text() == a->property(kGiven).toString() ? a->property(kPlain).toString() : a->text();
}

// The letter a text marks with '&', lower-cased; a null character when it marks none.
QChar MarkedLetter(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// Where in the plain text the letter goes: word starts first, then every other letter or
// digit; -1 when every candidate is taken.
qsizetype ChooseLetter(const QString& plain, const QSet<QChar>& used)
{
    for (int pass = 0; pass < 2; ++pass) {
        for (qsizetype i = 0; i < plain.size(); ++i) {
            const QChar c = plain[i];
            if (!c.isLetterOrNumber() || used.contains(c.toLower()))
                continue;
            const bool wordStart = i == 0 || !plain[i - 1].isLetterOrNumber();
            if (wordStart == (pass == 0))
                return i;
        }
    }
    return -1;
}

QString WithLetter(const QString& plain, qsizetype at)
{
    QString text;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (i == at)
            text += '&';
        text += plain[i];
        if (plain[i] == '&')
            text += '&';
    }
    return text;
}

} // namespace

void AssignAccelerators(QWidget* menuOrBar)
{
    const QList<QAction*> actions = menuOrBar->actions();
    QSet<QChar> used;
    for (QAction* a : actions)
        if (a->property(kExcluded).toBool() && !MarkedLetter(a->text()).isNull())
            used.insert(MarkedLetter(a->text()));
    for (QAction* a : actions) {
        if (a->isSeparator() || a->property(kExcluded).toBool() || a->text().isEmpty())
            continue;
        const QString plain = PlainText(a);
        const qsizetype at = ChooseLetter(plain, used);
        if (at >= 0)
            used.insert(plain[at].toLower());
        a->setText(WithLetter(plain, at));
        a->setProperty(kGiven, a->text());
        a->setProperty(kPlain, plain);
    }
    // The entries of submenus, each menu on its own.
    if (qobject_cast<QMenu*>(menuOrBar))
        for (QAction* a : actions)
            if (a->menu())
                AssignAccelerators(a->menu());
}

void ExcludeFromAccelerators(QAction* action) { action->setProperty(kExcluded, true); }

} // namespace platform
