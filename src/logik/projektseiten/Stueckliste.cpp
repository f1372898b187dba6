#include "logik/projektseiten/Stueckliste.h"

#include "models/elemente/LeuchtenInstanz.h"
#include "models/elemente/SonderverbraucherInstanz.h"
#include "models/projekt/WandauslassInstanz.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace projektseiten {

namespace {

// Lines by key in the order their key was first met.
class Zaehler
{
public:
    StuecklistenZeile &zeile(const QString &schluessel)
    {
        const auto it = m_index.constFind(schluessel);
        if (it != m_index.cend())
            return m_zeilen[*it];
        m_index.insert(schluessel, m_zeilen.size());
        m_zeilen.append(StuecklistenZeile {});
        return m_zeilen.last();
    }
    [[nodiscard]] QList<StuecklistenZeile> zeilen() const { return m_zeilen; }
    [[nodiscard]] QList<StuecklistenZeile> nachTitel() const
    {
        QList<StuecklistenZeile> z = m_zeilen;
        std::ranges::stable_sort(z, [](const StuecklistenZeile &a, const StuecklistenZeile &b) {
            return a.titel < b.titel;
        });
        return z;
    }

private:
    QHash<QString, qsizetype> m_index;
    QList<StuecklistenZeile> m_zeilen;
};

bool gehoertZuLichtband(const LeuchtenInstanz &l, const LeuchteModel *m)
{
    return l.lichtbandGruppenId || l.istStripeStuetzstelle
        || (m
            && (m->bauart == Bauart::lichtband || m->bauart == Bauart::lichtbandeinsatz
                || m->schienensystem));
}

} // namespace

int Stueckliste::leuchtenGesamt() const
{
    int summe = 0;
    for (const auto *liste : {&leuchten, &notleuchten, &rettungszeichen})
        for (const StuecklistenZeile &z : *liste)
            summe += z.anzahl;
    return summe;
}

bool Stueckliste::leer() const
{
    return leuchten.isEmpty() && notleuchten.isEmpty() && rettungszeichen.isEmpty()
        && sonderverbraucher.isEmpty() && wandauslaesse.isEmpty() && sensoren < 1;
}

Stueckliste stueckliste(const ProjektModel &projekt, const QList<LeuchteModel> &katalog)
{
    // a later entry with the same id replaces an earlier one
    QHash<QString, const LeuchteModel *> nachId;
    for (const LeuchteModel &m : katalog)
        nachId.insert(m.id, &m);
    Zaehler kontexte[3];
    Zaehler verbraucher;
    QMap<WandauslassFeldTyp, int> einsaetze;
    Stueckliste s;
    for (const GrundstueckModel &g : projekt.grundstuecke)
        for (const GebaeudeModel &b : g.gebaeude)
            for (const EtageModel &e : b.etagen)
                for (const RaumModel &r : e.raeume) {
                    for (const LeuchtenInstanz &l : r.leuchten) {
                        const LeuchteModel *m = nachId.value(l.leuchtenId, nullptr);
                        if (gehoertZuLichtband(l, m))
                            continue;
                        StuecklistenZeile &z =
                            kontexte[static_cast<int>(l.kontext)].zeile(l.leuchtenId);
                        if (z.anzahl == 0) {
                            if (m) {
                                z.titel = m->hersteller + u' ' + m->modellName;
                                if (!m->artikelNummer.isEmpty())
                                    z.detail = u"Art. "_s + m->artikelNummer + u" · "_s;
                                z.detail += QString::number(std::lround(m->leistungW)) + u" W · "_s
                                    + namensTabelle(m->dimmTyp).name(m->dimmTyp);
                            } else {
                                z.titel = u"Leuchte ("_s + l.leuchtenId.left(8) + u"…)"_s;
                            }
                        }
                        ++z.anzahl;
                    }
                    for (const SonderverbraucherInstanz &v : r.sonderverbraucher) {
                        if (v.anzahl <= 0)
                            continue;
                        const QString schluessel = v.bezeichnung + u'|'
                            + QString::number(v.absicherungA) + u'|'
                            + (v.drehstrom ? u"true"_s : u"false"_s) + u'|'
                            + (v.rcdPflicht ? u"true"_s : u"false"_s);
                        StuecklistenZeile &z = verbraucher.zeile(schluessel);
                        if (z.anzahl == 0)
                            z.titel = v.bezeichnung;
                        z.detail = QString::number(v.absicherungA) + u" A"_s
                            + (v.drehstrom ? u" · 3-phasig"_s : QString())
                            + (v.rcdPflicht ? u" · FI/LS"_s : QString());
                        z.anzahl += v.anzahl;
                    }
                    for (const WandauslassInstanz &w : r.wandauslaesse)
                        for (const auto *felder : {&w.felderOben, &w.felderUnten})
                            for (const WandauslassFeldTyp f : *felder)
                                if (f != WandauslassFeldTyp::leer)
                                    ++einsaetze[f];
                    s.sensoren += static_cast<int>(r.sensoren.size());
                }
    s.leuchten = kontexte[static_cast<int>(LeuchtenKontext::allgemein)].nachTitel();
    s.notleuchten = kontexte[static_cast<int>(LeuchtenKontext::notbeleuchtung)].nachTitel();
    s.rettungszeichen = kontexte[static_cast<int>(LeuchtenKontext::rettungszeichen)].nachTitel();
    s.sonderverbraucher = verbraucher.zeilen();
    for (auto it = einsaetze.cbegin(); it != einsaetze.cend(); ++it)
        s.wandauslaesse.append(
            {wandauslassBezeichnung(it.key()), u"Wandauslass-Einsatz"_s, it.value()});
    return s;
}

} // namespace projektseiten
