#include "provider/firma/EinladungStore.h"

#include "kern/Datum.h"
#include "kern/Id.h"
#include "kern/json/Schema.h"
#include "models/firma/Rolle.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"

#include <QPromise>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using EinladungsAntwort = EinladungStore::Antwort;

QFuture<EinladungsAntwort> sofortAntwort(const EinladungsAntwort &antwort)
{
    QPromise<EinladungsAntwort> p;
    p.start();
    p.addResult(antwort);
    p.finish();
    return p.future();
}

// An answer's time is read on other devices, and by the company server, which takes a text
// without zone as UTC.
QString mitZone(const QDateTime &zeit)
{
    return datum::isoText(zeit.toUTC());
}

QFuture<bool> alsErledigt(QFuture<void> f)
{
    return f.then([] { return true; });
}

// The account's display name, else the name the app knows the user by, else his address.
QString anzeigeNameVon(const CloudNutzer &nutzer, const std::function<QString()> &eigenerName)
{
    if (nutzer.anzeigeName && !nutzer.anzeigeName->isEmpty())
        return *nutzer.anzeigeName;
    if (eigenerName)
        if (const QString name = eigenerName().trimmed(); !name.isEmpty())
            return name;
    return nutzer.email.value_or(QString());
}

// Collects the answers of writes that run side by side and answers once all have: nothing, or
// the prefix with the first failure's text.
class EinladungsSammler
{
public:
    EinladungsSammler(QString praefix, int anzahl)
        : m_praefix(std::move(praefix))
        , m_offen(anzahl)
    {
        m_promise.start();
    }

    [[nodiscard]] QFuture<EinladungsAntwort> zukunft() { return m_promise.future(); }

    void fertig(const std::optional<QString> &fehler)
    {
        fertigAls(fehler ? std::optional(m_praefix + *fehler) : std::nullopt);
    }
    // A failure told in words of its own, without the prefix.
    void fertigAls(const std::optional<QString> &text)
    {
        if (text && !m_fehler)
            m_fehler = text;
        if (--m_offen == 0) {
            m_promise.addResult(m_fehler);
            m_promise.finish();
        }
    }

private:
    QString m_praefix;
    int m_offen;
    std::optional<QString> m_fehler;
    QPromise<EinladungsAntwort> m_promise;
};

// the account registered under the invited address, if there is one
Abfrage kontoZurAdresse(const QString &email)
{
    return Abfrage::auf(sammlungen::nutzer).wo(u"email"_s, Vergleich::gleich, email).begrenzt(1);
}

} // namespace

EinladungStore::EinladungStore(Anmeldung &anmeldung,
                               Dokumente &dokumente,
                               Uhr &uhr,
                               QObject *parent)
    : QObject(parent)
    , m_anmeldung(anmeldung)
    , m_dokumente(dokumente)
    , m_uhr(uhr)
{
    connect(&m_anmeldung, &Anmeldung::nutzerGeaendert, this, [this] {
        ++m_lauf;
        m_veraltet = true;
        m_laedt = false;
        m_offene.clear();
        ++m_bestaetigungsLauf;
        m_zuBestaetigen.clear();
        emit geaendert();
    });
}

void EinladungStore::anfordern()
{
    if (m_veraltet && !m_laedt)
        neuLaden();
}

QFuture<bool> EinladungStore::nutzerRegistrieren(const CloudNutzer &nutzer)
{
    const CloudMap eintrag = {
        {u"uid"_s, nutzer.uid},
        {u"email"_s, nutzer.email.value_or(QString()).toLower()},
        {u"name"_s, anzeigeNameVon(nutzer, m_eigenerName)},
        {u"aktualisiertAm"_s, mitZone(m_uhr.jetzt())},
    };
    return alsErledigt(m_dokumente.setze(
        sammlungen::nutzer + u'/' + nutzer.uid, eintrag, Schreibart::zusammenfuehren));
}

QFuture<EinladungsAntwort> EinladungStore::einladen(const QString &email,
                                                    const QString &ressourceId,
                                                    const QString &ressourceName,
                                                    EinladungTyp typ,
                                                    ZugriffsLevel level)
{
    const auto nutzer = m_anmeldung.nutzer();
    if (!nutzer)
        return sofortAntwort(u"Nicht angemeldet."_s);
    // He could accept it and still never open the record: his role's pages are the site's.
    if (m_mitglieder)
        for (const FirmaMitglied &m : m_mitglieder())
            if (m.email.trimmed().toLower() == email.trimmed().toLower()
                && firma::rolleVonKey(m.rolle) == Rolle::monteur)
                return sofortAntwort(u"„"_s + email.trimmed() + u"“ ist in der Firma als "_s
                                     + firma::anzeige(Rolle::monteur)
                                     + (typ == EinladungTyp::kunde
                                            ? u" eingetragen; diese Rolle öffnet keine Kunden."_s
                                            : u" eingetragen; diese Rolle öffnet keine Projekte."_s)
                                     + u" Die Einladung ist nicht verschickt."_s);
    EinladungModel e;
    e.id = ids::uuid();
    e.typ = typ;
    e.ressourceId = ressourceId;
    e.ressourceName = ressourceName;
    e.eingeladenVonUid = nutzer->uid;
    e.eingeladenVonName = anzeigeNameVon(*nutzer, m_eigenerName);
    e.eingeladenVonEmail = nutzer->email.value_or(QString()).toLower();
    e.empfaengerEmail = email.trimmed().toLower();
    e.zugriffsLevel = level;
    e.status = EinladungStatus::ausstehend;
    e.erstelltAm = m_uhr.jetzt();

    // Registering and the look-up of the colleague's id run side by side; the invitation is
    // written once both have answered.
    auto sammler = std::make_shared<EinladungsSammler>(u"Einladung fehlgeschlagen: "_s, 1);
    auto stand = std::make_shared<EinladungModel>(e);
    auto offen = std::make_shared<int>(2);
    auto fehler = std::make_shared<std::optional<QString>>();
    const auto weiter = [this, sammler, stand, offen, fehler] {
        if (--*offen > 0)
            return;
        if (*fehler) {
            sammler->fertig(*fehler);
            return;
        }
        const CloudMap daten = cloud::mapAusJson(json::schreibe(*stand));
        fortsetzung::frage(
            this,
            u"Einladung"_s,
            [this, stand, daten] {
                return alsErledigt(m_dokumente.setze(
                    sammlungen::einladungen + u'/' + stand->id, daten, Schreibart::ersetzen));
            },
            [sammler](bool) { sammler->fertig(std::nullopt); },
            [sammler](const QString &f) { sammler->fertig(f); });
    };
    fortsetzung::frage(
        this,
        u"Einladung"_s,
        [this, n = *nutzer] { return nutzerRegistrieren(n); },
        [weiter](bool) { weiter(); },
        [weiter, fehler](const QString &f) {
            *fehler = f;
            weiter();
        });
    const Abfrage suche = kontoZurAdresse(e.empfaengerEmail);
    fortsetzung::frage(
        this,
        u"Einladung"_s,
        [this, suche] { return m_dokumente.abfragen(suche); },
        [weiter, stand](const QList<Dokument> &treffer) {
            if (!treffer.isEmpty()) {
                const QString uid = treffer.first().daten.value(u"uid"_s).textOder();
                if (!uid.isEmpty())
                    stand->empfaengerUid = uid;
            }
            weiter();
        },
        // a colleague who cannot be found is invited by address alone
        [weiter](const QString &) { weiter(); });
    return sammler->zukunft();
}

QString EinladungStore::eigeneAdresse() const
{
    const auto nutzer = m_anmeldung.nutzer();
    return nutzer ? nutzer->email.value_or(QString()).toLower() : QString();
}

QFuture<EinladungsAntwort> EinladungStore::annehmen(const EinladungModel &einladung)
{
    const auto nutzer = m_anmeldung.nutzer();
    if (!nutzer)
        return sofortAntwort(u"Nicht angemeldet."_s);
    const QString uid = nutzer->uid;
    const QString satz = firma::sammlungVon(einladung.typ) + u'/' + einladung.ressourceId;
    const QString liste = einladung.zugriffsLevel == ZugriffsLevel::vollzugriff
        ? u"vollzugriffUids"_s
        : u"freigegebeneUids"_s;
    const QString einladungsPfad = sammlungen::einladungen + u'/' + einladung.id;
    const CloudMap antwort = {
        {u"status"_s, u"angenommen"_s},
        {u"beantwortetAm"_s, mitZone(m_uhr.jetzt())},
        {u"empfaengerUid"_s, uid},
    };
    auto sammler = std::make_shared<EinladungsSammler>(u"Fehler beim Annehmen: "_s, 2);
    fortsetzung::frage(
        this,
        u"Einladung"_s,
        [this, n = *nutzer] { return nutzerRegistrieren(n); },
        [sammler](bool) { sammler->fertig(std::nullopt); },
        [sammler](const QString &f) { sammler->fertig(f); });
    // The cloud opens the record only while the invitation is pending, so the record comes
    // first and the invitation is marked answered after it.
    fortsetzung::frage(
        this,
        u"Einladung"_s,
        [this, satz, liste, uid] {
            return alsErledigt(m_dokumente.aktualisiere(
                satz, {{liste, CloudWert::arrayVereinigung({CloudWert(uid)})}}));
        },
        [this, sammler, einladungsPfad, antwort, einladung](bool) {
            fortsetzung::frage(
                this,
                u"Einladung"_s,
                [this, einladungsPfad, antwort] {
                    return alsErledigt(m_dokumente.aktualisiere(einladungsPfad, antwort));
                },
                [this, sammler, einladung](bool) {
                    neuLaden();
                    if (einladung.typ != EinladungTyp::projekt || !m_projektHolen) {
                        sammler->fertig(std::nullopt);
                        return;
                    }
                    fortsetzung::frage(
                        this,
                        u"Einladung"_s,
                        [this, id = einladung.ressourceId] {
                            return alsErledigt(m_projektHolen(id));
                        },
                        [sammler](bool) { sammler->fertig(std::nullopt); },
                        [sammler, name = einladung.ressourceName](const QString &f) {
                            sammler->fertigAls(u"Einladung angenommen, aber das Projekt „"_s + name
                                               + u"“ ließ sich noch nicht laden ("_s + f
                                               + u"). Es erscheint mit dem nächsten Abgleich."_s);
                        });
                },
                [this, sammler](const QString &f) {
                    sammler->fertig(f);
                    neuLaden();
                });
        },
        [sammler](const QString &f) { sammler->fertig(f); });
    return sammler->zukunft();
}

QFuture<EinladungsAntwort> EinladungStore::ablehnen(const EinladungModel &einladung)
{
    auto sammler = std::make_shared<EinladungsSammler>(u"Fehler beim Ablehnen: "_s, 1);
    const QString pfad = sammlungen::einladungen + u'/' + einladung.id;
    const CloudMap antwort = {
        {u"status"_s, u"abgelehnt"_s},
        {u"beantwortetAm"_s, mitZone(m_uhr.jetzt())},
    };
    fortsetzung::frage(
        this,
        u"Einladung"_s,
        [this, pfad, antwort] { return alsErledigt(m_dokumente.aktualisiere(pfad, antwort)); },
        [this, sammler](bool) {
            sammler->fertig(std::nullopt);
            neuLaden();
        },
        [sammler](const QString &f) { sammler->fertig(f); });
    return sammler->zukunft();
}

void EinladungStore::neuLaden()
{
    const quint64 lauf = ++m_lauf;
    m_veraltet = false;
    const auto nutzer = m_anmeldung.nutzer();
    const QString email = nutzer ? nutzer->email.value_or(QString()).toLower() : QString();
    if (email.isEmpty()) {
        m_laedt = false;
        m_offene.clear();
        emit geaendert();
        return;
    }
    m_laedt = true;
    emit geaendert();
    const Abfrage abfrage = Abfrage::auf(sammlungen::einladungen)
                                .wo(u"empfaengerEmail"_s, Vergleich::gleich, email)
                                .wo(u"status"_s, Vergleich::gleich, u"ausstehend"_s);
    const auto ende = [this, lauf](QList<EinladungModel> liste) {
        if (lauf != m_lauf)
            return;
        m_laedt = false;
        m_offene = std::move(liste);
        emit geaendert();
    };
    fortsetzung::frage(
        this,
        u"Einladung"_s,
        [this, abfrage] { return m_dokumente.abfragen(abfrage); },
        [this, ende](const QList<Dokument> &dokumente) {
            QList<EinladungModel> liste;
            try {
                for (const Dokument &d : dokumente) {
                    EinladungModel e = json::lese<EinladungModel>(cloud::zuJson(d.daten));
                    if (!e.erstelltAm)
                        e.erstelltAm = m_uhr.jetzt();
                    liste.append(std::move(e));
                }
            } catch (...) {
                // one unreadable invitation empties the list, as a failed query does
                logbuch::eintrag(u"Einladung"_s,
                                 fortsetzung::fehlerTextVon(std::current_exception()));
                liste.clear();
            }
            ende(std::move(liste));
        },
        [ende](const QString &fehler) {
            logbuch::eintrag(u"Einladung"_s, u"Offene Einladungen nicht geladen: "_s + fehler);
            ende({});
        });
}

void EinladungStore::zuBestaetigendeLaden()
{
    const quint64 lauf = ++m_bestaetigungsLauf;
    const auto nutzer = m_anmeldung.nutzer();
    if (!nutzer) {
        m_zuBestaetigen.clear();
        emit geaendert();
        return;
    }
    const Abfrage abfrage = Abfrage::auf(sammlungen::einladungen)
                                .wo(u"eingeladenVonUid"_s, Vergleich::gleich, nutzer->uid)
                                .wo(u"status"_s, Vergleich::gleich, u"ausstehend"_s);
    fortsetzung::frage(
        this,
        u"Einladung"_s,
        [this, abfrage] { return m_dokumente.abfragen(abfrage); },
        [this, lauf](const QList<Dokument> &dokumente) {
            if (lauf != m_bestaetigungsLauf)
                return;
            // An invitation that found its colleague's account when it was made needs nothing;
            // one already confirmed waits for its answer.
            QList<EinladungModel> offen;
            for (const Dokument &d : dokumente) {
                if (d.daten.value(sammlungen::einladungBestaetigtFuer).textOder().isEmpty()
                    && d.daten.value(u"empfaengerUid"_s).textOder().isEmpty()) {
                    try {
                        offen.append(json::lese<EinladungModel>(cloud::zuJson(d.daten)));
                    } catch (...) {
                        logbuch::eintrag(u"Einladung"_s,
                                         fortsetzung::fehlerTextVon(std::current_exception()));
                    }
                }
            }
            auto liste = std::make_shared<QList<ZuBestaetigen>>();
            auto offene = std::make_shared<int>(int(offen.size()));
            const auto ende = [this, lauf, liste, offene] {
                if (--*offene > 0 || lauf != m_bestaetigungsLauf)
                    return;
                m_zuBestaetigen = *liste;
                emit geaendert();
            };
            if (offen.isEmpty()) {
                ++*offene;
                ende();
                return;
            }
            for (const EinladungModel &e : std::as_const(offen)) {
                const Abfrage suche = kontoZurAdresse(e.empfaengerEmail);
                fortsetzung::frage(
                    this,
                    u"Einladung"_s,
                    [this, suche] { return m_dokumente.abfragen(suche); },
                    [e, liste, ende](const QList<Dokument> &treffer) {
                        const QString uid = treffer.isEmpty()
                            ? QString()
                            : treffer.first().daten.value(u"uid"_s).textOder();
                        if (!uid.isEmpty())
                            liste->append(
                                {e, uid, treffer.first().daten.value(u"name"_s).textOder()});
                        ende();
                    },
                    [ende](const QString &) { ende(); });
            }
        },
        [this, lauf](const QString &fehler) {
            if (lauf != m_bestaetigungsLauf)
                return;
            logbuch::eintrag(u"Einladung"_s, u"Gesendete Einladungen nicht geladen: "_s + fehler);
            m_zuBestaetigen.clear();
            emit geaendert();
        });
}

QFuture<EinladungsAntwort> EinladungStore::bestaetigen(const EinladungModel &einladung,
                                                       const QString &uid)
{
    if (!m_anmeldung.nutzer())
        return sofortAntwort(u"Nicht angemeldet."_s);
    auto sammler = std::make_shared<EinladungsSammler>(u"Bestätigung fehlgeschlagen: "_s, 1);
    const QString pfad = sammlungen::einladungen + u'/' + einladung.id;
    fortsetzung::frage(
        this,
        u"Einladung"_s,
        [this, pfad, uid] {
            return alsErledigt(
                m_dokumente.aktualisiere(pfad, {{sammlungen::einladungBestaetigtFuer, uid}}));
        },
        [this, sammler](bool) {
            sammler->fertig(std::nullopt);
            zuBestaetigendeLaden();
        },
        [sammler](const QString &f) { sammler->fertig(f); });
    return sammler->zukunft();
}
