#include "provider/kunden/AdressVervollstaendigung.h"

#include "plattform/Uhr.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

AdressVervollstaendigung::AdressVervollstaendigung(AdressSuche &suche, Uhr &uhr, QObject *parent)
    : QObject(parent)
    , m_suche(suche)
    , m_uhr(uhr)
{}

AdressVervollstaendigung::~AdressVervollstaendigung() = default;

QString AdressVervollstaendigung::ohneHausnummer(const QString &strasse)
{
    static const QRegularExpression hausnummer(u"\\s+\\d+[\\w\\-/]*\\s*$"_s);
    return QString(strasse).remove(hausnummer).trimmed();
}

void AdressVervollstaendigung::strasseGeaendert(const QString &strasse)
{
    m_wecker.reset();
    const QString text = strasse.trimmed();
    if (text.size() < mindestLaenge)
        return;
    m_wecker = m_uhr.einmal(verzoegerungMs, [this, text] { starte(text); });
}

void AdressVervollstaendigung::starte(const QString &strasse)
{
    const int lauf = ++m_letzterLauf;
    if (m_laeuft++ == 0)
        emit suchtGeaendert(true);
    m_suche.suche(strasse).then(this, [this, lauf, strasse](const AdressTreffer &erster) {
        const QString rest = ohneHausnummer(strasse);
        if (!erster.plz.isEmpty() || rest.isEmpty() || rest == strasse) {
            fertig(lauf, erster);
            return;
        }
        m_suche.suche(rest).then(
            this, [this, lauf](const AdressTreffer &zweiter) { fertig(lauf, zweiter); });
    });
}

void AdressVervollstaendigung::fertig(int lauf, const AdressTreffer &treffer)
{
    if (--m_laeuft == 0)
        emit suchtGeaendert(false);
    // An older lookup that answers late never overwrites a newer one's result.
    if (lauf == m_letzterLauf && (!treffer.plz.isEmpty() || !treffer.ort.isEmpty()))
        emit gefunden(treffer);
}
