#include "provider/rechnungen/FirmenRegie.h"

#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "kern/Log.h"
#include "kern/Runden.h"
#include "kern/Zahl.h"
#include "kern/Zeitpunkt.h"
#include "models/belege/RechnungPosition.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Abfrage.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"

#include <QHash>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace firmenregie {

namespace {

const QString ohneArtikel = u"STD-UNBEKANNT"_s;

const CloudWert *feld(const CloudMap &daten, const QString &name)
{
    const auto it = daten.constFind(name);
    return it == daten.cend() || it->istNull() ? nullptr : &*it;
}

QString text(const CloudMap &daten, const QString &name, const QString &ersatz = {})
{
    const CloudWert *w = feld(daten, name);
    if (!w)
        return ersatz;
    if (const auto t = w->text())
        return *t;
    throw Fehler(u"Feld „"_s + name + u"“ ist kein Text"_s);
}

double zahl(const CloudMap &daten, const QString &name)
{
    const CloudWert *w = feld(daten, name);
    if (!w)
        return 0;
    if (const auto z = w->zahl())
        return *z;
    throw Fehler(u"Feld „"_s + name + u"“ ist keine Zahl"_s);
}

std::optional<QDateTime> zeit(const CloudMap &daten, const QString &name)
{
    const QString t = text(daten, name);
    if (t.isEmpty())
        return std::nullopt;
    const auto z = Zeitpunkt::ausIso(t);
    if (!z || !z->istGueltig())
        return std::nullopt;
    return z->alsDatumZeit();
}

// whole seconds, the fraction dropped toward zero
double stunden(const Stempel &s)
{
    return s.ende ? static_cast<double>(s.start.msecsTo(*s.ende) / 1000) / 3600.0 : 0.0;
}

QString mengeText(double menge)
{
    if (menge == std::trunc(menge))
        return QString::number(static_cast<qint64>(menge));
    // a decimal comma, as the prices beside it
    QString t = zahl::anzeige(menge, 2);
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u','))
        t.chop(1);
    return t;
}

QString euroText(double euro)
{
    return zahl::anzeige(runden::aufStellen(euro, 2), 2);
}

} // namespace

Stempel stempelAus(const CloudMap &daten)
{
    Stempel s;
    s.id = text(daten, u"id"_s);
    s.projektId = text(daten, u"projektId"_s);
    s.projektName = text(daten, u"projektName"_s);
    // An unreadable start stays unreadable: counted from the epoch it would bill some
    // 490,000 hours.
    s.start = zeit(daten, u"start"_s).value_or(QDateTime());
    s.ende = zeit(daten, u"ende"_s);
    s.stundensatzArtikelNummer = text(daten, u"stundensatzArtikelNummer"_s);
    s.stundensatzVk = zahl(daten, u"stundensatzVk"_s);
    s.qualifikation = text(daten, u"qualifikation"_s);
    s.abgerechnetInRechnungId = text(daten, sammlungen::abgerechnetInRechnungId);
    return s;
}

Material materialAus(const CloudMap &daten)
{
    Material m;
    m.id = text(daten, u"id"_s);
    m.projektId = text(daten, u"projektId"_s);
    m.projektName = text(daten, u"projektName"_s);
    m.artikelNummer = text(daten, u"artikelNummer"_s);
    m.bezeichnung = text(daten, u"bezeichnung"_s);
    m.menge = zahl(daten, u"menge"_s);
    m.einheit = text(daten, u"einheit"_s, u"Stk"_s);
    m.notizen = text(daten, u"notizen"_s);
    m.abgerechnetInRechnungId = text(daten, sammlungen::abgerechnetInRechnungId);
    return m;
}

QString qualifikationLabel(const QString &name)
{
    static const QHash<QString, QString> labels {{u"meister"_s, u"Meister"_s},
                                                 {u"techniker"_s, u"Techniker"_s},
                                                 {u"geselle"_s, u"Geselle"_s},
                                                 {u"lehrling"_s, u"Lehrling"_s},
                                                 {u"helfer"_s, u"Helfer"_s}};
    return labels.value(name, u"Mitarbeiter"_s);
}

bool gehoertZu(const QString &projektId,
               const QString &projektName,
               const QString &eintragProjektId,
               const QString &eintragProjektName)
{
    // An entry that names its project belongs to that one alone, even when another project
    // bears the same name.
    if (!eintragProjektId.isEmpty())
        return eintragProjektId == projektId;
    const QString name = eintragProjektName.trimmed().toLower();
    return !name.isEmpty() && name == projektName.trimmed().toLower();
}

QString kurz(double menge, const QString &einheit, double einzelpreisEuro)
{
    // the total the invoice line bills, not a product of doubles that can miss a cent
    const qint64 gesamt = rechnungsposition::gesamt(geld::ausEuro(einzelpreisEuro), menge);
    return mengeText(menge) + u' ' + einheit + u" × "_s + euroText(einzelpreisEuro) + u" € = "_s
        + euroText(geld::inEuro(gesamt)) + u" €"_s;
}

QList<rechnungausauftrag::RegieEintrag> positionen(const QList<Stempel> &stempel,
                                                   const QList<Material> &material,
                                                   const QString &projektId,
                                                   const QString &projektName,
                                                   const Auswahl &nimm)
{
    struct Gruppe
    {
        rechnungausauftrag::RegieEintrag eintrag;
        double stunden = 0;
    };
    QList<Gruppe> gruppen;
    QHash<QString, qsizetype> index;
    for (const Stempel &s : stempel) {
        if (!s.ende || !gehoertZu(projektId, projektName, s.projektId, s.projektName)
            || !nimm(s.id, s.abgerechnetInRechnungId))
            continue;
        // a stamp without a readable start, or one ending before it began, bills nothing
        if (!s.start.isValid() || !s.ende->isValid() || *s.ende < s.start)
            continue;
        const QString schluessel =
            s.stundensatzArtikelNummer.isEmpty() ? ohneArtikel : s.stundensatzArtikelNummer;
        auto it = index.constFind(schluessel);
        if (it == index.cend()) {
            Gruppe g;
            g.eintrag.id = u"stunden:"_s + schluessel;
            g.eintrag.stunden = true;
            g.eintrag.bezeichnung =
                s.qualifikation.isEmpty() ? u"Stunden"_s : qualifikationLabel(s.qualifikation);
            g.eintrag.einzelpreisEuro = s.stundensatzVk;
            gruppen << g;
            it = index.insert(schluessel, gruppen.size() - 1);
        }
        Gruppe &g = gruppen[*it];
        g.stunden += stunden(s);
        g.eintrag.quellIds << s.id;
        // the group bills at the highest rate among its stamps
        g.eintrag.einzelpreisEuro = std::max(g.eintrag.einzelpreisEuro, s.stundensatzVk);
    }
    QList<rechnungausauftrag::RegieEintrag> liste;
    for (Gruppe &g : gruppen) {
        g.eintrag.menge = runden::aufStellen(g.stunden, 1);
        g.eintrag.kurz = kurz(g.eintrag.menge, u"h"_s, g.eintrag.einzelpreisEuro);
        liste << g.eintrag;
    }
    for (const Material &m : material) {
        if (!gehoertZu(projektId, projektName, m.projektId, m.projektName)
            || !nimm(m.id, m.abgerechnetInRechnungId))
            continue;
        rechnungausauftrag::RegieEintrag e;
        e.id = u"material:"_s + m.id;
        e.stunden = false;
        e.bezeichnung = m.bezeichnung;
        e.menge = m.menge;
        e.einzelpreisEuro = 0;
        e.kurz = kurz(m.menge, m.einheit, 0);
        e.quellIds = {m.id};
        liste << e;
    }
    return liste;
}

} // namespace firmenregie

namespace {

const QString logTag = u"Abrechnung"_s;

// The collection's documents decoded on a worker; a document of the wrong shape fails it all.
template <typename T>
QFuture<QList<T>>
liesSammlung(Dokumente &cloud, const QString &pfad, T (*aus)(const CloudMap &), QObject *kontext)
{
    return fortsetzung::wennFertig(
               cloud.abfragen(Abfrage::auf(pfad)),
               kontext,
               [aus](const QList<Dokument> &dokumente) {
                   // through the promise, so the failure keeps its text
                   return QtConcurrent::run([dokumente, aus](QPromise<QList<T>> &versprechen) {
                       try {
                           QList<T> liste;
                           liste.reserve(dokumente.size());
                           for (const Dokument &d : dokumente)
                               liste << aus(d.daten);
                           versprechen.addResult(std::move(liste));
                       } catch (...) {
                           versprechen.setException(std::current_exception());
                       }
                   });
               })
        .unwrap();
}

} // namespace

FirmenRegieQuelle::FirmenRegieQuelle(Dokumente &cloud,
                                     std::function<RegieLeser()> leser,
                                     QObject *parent)
    : RegieQuelle(parent)
    , m_cloud(cloud)
    , m_leser(std::move(leser))
{}

QList<rechnungausauftrag::RegieEintrag>
FirmenRegieQuelle::fuerProjekt(const QString &projektId) const
{
    return firmenregie::positionen(
        m_stempel, m_material, projektId, {}, [](const QString &, const QString &marke) {
            return marke.isEmpty();
        });
}

QList<rechnungausauftrag::RegieEintrag>
FirmenRegieQuelle::fuerRechnung(const rechnungausauftrag::RegieAuswahl &auswahl) const
{
    // A record is open unless an invoice other than this one billed it, by its mark in the
    // cloud or by a stored invoice's line; the edited invoice's own records stay offered.
    return firmenregie::positionen(m_stempel,
                                   m_material,
                                   auswahl.projektId,
                                   auswahl.projektName,
                                   [&auswahl](const QString &id, const QString &marke) {
                                       if (auswahl.inklAbgerechnet)
                                           return true;
                                       if (!marke.isEmpty() && marke != auswahl.rechnungId)
                                           return false;
                                       return !auswahl.abgerechnet.contains(id);
                                   });
}

void FirmenRegieQuelle::neuLaden()
{
    const int lauf = ++m_lauf;
    const RegieLeser leser = m_leser ? m_leser() : RegieLeser {};
    if (leser.lizenzSchluessel.isEmpty() || !leser.angemeldet) {
        m_stempel.clear();
        m_material.clear();
        emit geaendert();
        return;
    }
    const QString firma = sammlungen::firmenLizenzen + u'/' + leser.lizenzSchluessel + u'/';
    const auto nimm = [this, lauf](auto &ziel, const QString &art) {
        return [this, lauf, &ziel, art](const auto &fertig) {
            --m_laeufe;
            if (lauf != m_lauf)
                return;
            try {
                ziel = fertig.result();
            } catch (...) {
                ziel.clear();
                logbuch::eintrag(logTag,
                                 u"Regie-Lesefehler ("_s + art + u"): "_s
                                     + fortsetzung::fehlerTextVon(std::current_exception()));
            }
            emit geaendert();
        };
    };
    using Stempelliste = QFuture<QList<firmenregie::Stempel>>;
    using Materialliste = QFuture<QList<firmenregie::Material>>;
    if (leser.stempelLesbar) {
        ++m_laeufe;
        (void)fortsetzung::wennFertig(
            liesSammlung(
                m_cloud, firma + sammlungen::stempelzeiten, &firmenregie::stempelAus, this),
            this,
            [f = nimm(m_stempel, sammlungen::stempelzeiten)](const Stempelliste &fertig) {
                f(fertig);
            });
    } else {
        m_stempel.clear();
        emit geaendert();
    }
    ++m_laeufe;
    (void)fortsetzung::wennFertig(
        liesSammlung(
            m_cloud, firma + sammlungen::materialNachtraege, &firmenregie::materialAus, this),
        this,
        [f = nimm(m_material, sammlungen::materialNachtraege)](const Materialliste &fertig) {
            f(fertig);
        });
}
