#include "oberflaeche/seiten/angebote/AngebotListenModell.h"

#include "kern/Datum.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "provider/angebote/AngebotListeNotifier.h"

using namespace Qt::StringLiterals;

namespace angebotliste {

bool passt(const AngebotModel &a, const QString &filter, const QString &suche)
{
    if (filter == u"offen"_s) {
        if (a.status != AngebotStatus::entwurf && a.status != AngebotStatus::versendet)
            return false;
    } else if (filter != u"alle"_s && namensTabelle(AngebotStatus {}).name(a.status) != filter) {
        return false;
    }
    if (suche.isEmpty())
        return true;
    return a.nummer.contains(suche, Qt::CaseInsensitive)
        || a.kundenname.contains(suche, Qt::CaseInsensitive)
        || a.kommission.contains(suche, Qt::CaseInsensitive);
}

Ton ton(AngebotStatus status)
{
    switch (status) {
    case AngebotStatus::entwurf:
        return Ton::neutral;
    case AngebotStatus::versendet:
        return Ton::primaer;
    case AngebotStatus::angenommen:
        return Ton::erfolg;
    case AngebotStatus::abgelehnt:
    case AngebotStatus::storniert:
        return Ton::fehler;
    case AngebotStatus::archiviert:
        break;
    }
    return Ton::neutral;
}

} // namespace angebotliste

AngebotListenModell::AngebotListenModell(const AngebotListeNotifier &angebote, QObject *parent)
    : BelegListenModell(parent)
    , m_angebote(angebote)
{
    aktualisiere();
}

int AngebotListenModell::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(m_zeilen.size());
}

QVariant AngebotListenModell::data(const QModelIndex &index, int rolle) const
{
    const AngebotModel *a = angebot(index.row());
    if (!a || rolle != Qt::DisplayRole)
        return {};
    return a->nummer.isEmpty() ? u"Entwurf"_s : a->nummer;
}

const AngebotModel *AngebotListenModell::angebot(int zeile) const
{
    return zeile >= 0 && zeile < m_zeilen.size() ? &m_zeilen[zeile] : nullptr;
}

void AngebotListenModell::setzeFilter(const QString &filter)
{
    m_filter = filter;
    aktualisiere();
}

void AngebotListenModell::setzeSuche(const QString &text)
{
    m_suche = text.trimmed();
    aktualisiere();
}

void AngebotListenModell::aktualisiere()
{
    beginResetModel();
    m_zeilen.clear();
    for (const AngebotModel &a : m_angebote.liste())
        if (angebotliste::passt(a, m_filter, m_suche))
            m_zeilen << a;
    endResetModel();
}

BelegListenModell::Kachel AngebotListenModell::kachel(int zeile) const
{
    const AngebotModel &a = m_zeilen[zeile];
    Kachel k;
    k.nummer = a.nummer.isEmpty() ? u"Entwurf ohne Nummer"_s : a.nummer;
    k.status = bezeichnung(a.status);
    k.ton = angebotliste::ton(a.status);
    k.partner = a.kundenname.isEmpty() ? u"— ohne Kunde —"_s : a.kundenname;
    k.betrag = geld::formatiere(a.bruttoSummeInCent());
    k.datum = datum::anzeige(a.erstelltAm.date());
    if (!a.kommission.isEmpty())
        k.angaben << a.kommission;
    // the blank row kept ready for entry is no line of the quote
    qsizetype zeilen = 0;
    for (const AngebotPosition &p : a.positionen)
        zeilen += (p.traegtBetrag() && !p.istLeerSkelett()) ? 1 : 0;
    if (zeilen > 0)
        k.angaben << zahl::anzahl(zeilen, u"Position"_s, u"Positionen"_s);
    return k;
}
