#include "provider/firma/MitgliedsAbgleich.h"

#include "kern/Log.h"
#include "models/firma/Email.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/Dokumente.h"
#include "provider/firma/CloudAntwort.h"
#include "provider/firma/CloudLesen.h"
#include "provider/firma/FirmenDokumentStore.h"

using namespace Qt::StringLiterals;

namespace {

const QString tag = u"Mitgliedschaft"_s;

// The profile's reading of a stored qualification: the five known keys as they stand,
// anything else as "sonstige".
QString qualifikationVonString(const QString &text)
{
    static const QStringList bekannt {
        u"meister"_s, u"techniker"_s, u"geselle"_s, u"lehrling"_s, u"helfer"_s};
    return bekannt.contains(text) ? text : u"sonstige"_s;
}

} // namespace

namespace firma {

std::optional<MonteurProfil> angeglichenesProfil(const MonteurProfil &profil,
                                                 const MitgliedsEintrag &eintrag)
{
    MonteurProfil neu = profil;
    neu.monteur = eintrag.rolle == Rolle::monteur;
    neu.qualifikation = eintrag.qualifikation
        ? std::optional<QString>(qualifikationVonString(*eintrag.qualifikation))
        : std::nullopt;
    neu.stundensatzId = eintrag.stundensatzId;
    neu.firmenLizenzSchluessel = eintrag.lizenzSchluessel;
    if (neu.monteur == profil.monteur && neu.qualifikation == profil.qualifikation
        && neu.stundensatzId == profil.stundensatzId
        && neu.firmenLizenzSchluessel == profil.firmenLizenzSchluessel)
        return std::nullopt;
    const QString name = (eintrag.vorname + u' ' + eintrag.nachname).trimmed();
    if (profil.name.isEmpty() && !name.isEmpty())
        neu.name = name;
    return neu;
}

} // namespace firma

MitgliedsAbgleich::MitgliedsAbgleich(Dokumente &dokumente,
                                     Uhr &uhr,
                                     Profilzugang profil,
                                     QObject *parent)
    : QObject(parent)
    , m_dokumente(dokumente)
    , m_uhr(uhr)
    , m_profil(std::move(profil))
{}

MitgliedsAbgleich::~MitgliedsAbgleich() = default;

void MitgliedsAbgleich::abgleichen(const QString &email)
{
    const quint64 lauf = ++m_lauf;
    m_zeitlimit.reset();
    const QString e = firma::normalisiereEmail(email);
    if (e.isEmpty())
        return;
    m_zeitlimit = m_uhr.einmal(
        zeitlimitMs, [this, lauf] { beende(lauf, u"Zeitlimit von 10 Sekunden überschritten"_s); });
    // The owner is found the same way the rights find him, so both agree on who he is.
    FirmenDokumentStore::suche(
        m_dokumente,
        this,
        e,
        [this, lauf, e](const std::optional<FirmenDokument> &firma) {
            if (lauf != m_lauf)
                return;
            if (firma && firma::gleicheEmail(firma->adminEmail, e)) {
                beende(lauf, {});
                return;
            }
            mitgliedSuchen(lauf, e);
        },
        [this, lauf](const QString &fehler) { beende(lauf, fehler); });
}

void MitgliedsAbgleich::mitgliedSuchen(quint64 lauf, const QString &email)
{
    const Abfrage abfrage =
        Abfrage::auf(u"mitgliedsEintraege"_s)
            .wo(u"email"_s, Vergleich::gleich, email)
            .wo(u"status"_s, Vergleich::in, CloudListe {u"eingeladen"_s, u"aktiv"_s})
            .begrenzt(1);
    firma::frage(
        this,
        tag,
        [this, abfrage] { return m_dokumente.abfragen(abfrage); },
        [this, lauf](const QList<Dokument> &treffer) {
            if (lauf != m_lauf)
                return;
            if (treffer.isEmpty()) {
                beende(lauf, {});
                return;
            }
            const Dokument eintrag = treffer.first();
            const QString schluessel = eintrag.daten.value(u"lizenzSchluessel"_s).textOder();
            if (!firma::istDokumentId(schluessel)) {
                beende(lauf, {});
                return;
            }
            firma::frage(
                this,
                tag,
                [this, schluessel] { return m_dokumente.lies(u"firmenLizenzen/"_s + schluessel); },
                [this, lauf, eintrag](const Dokument &firma) {
                    if (lauf != m_lauf)
                        return;
                    if (!firma.existiert) {
                        beende(lauf, {});
                        return;
                    }
                    anwenden(lauf, eintrag, firma::leseFirmenDokument(firma));
                },
                [this, lauf](const QString &fehler) { beende(lauf, fehler); });
        },
        [this, lauf](const QString &fehler) { beende(lauf, fehler); });
}

void MitgliedsAbgleich::anwenden(quint64 lauf,
                                 const Dokument &eintragDokument,
                                 const FirmenDokument &firma)
{
    const MitgliedsEintrag eintrag = firma::leseMitgliedsEintrag(eintragDokument);
    if (eintrag.status == u"eingeladen"_s) {
        // Not waited for; when it fails the member is activated at the next sign-in.
        (void)m_dokumente.aktualisiere(
            u"mitgliedsEintraege/"_s + eintragDokument.id,
            {{u"status"_s, u"aktiv"_s}, {u"aktiviertAm"_s, CloudWert::serverZeit()}});
    }
    if (firma.branche == FirmenBranche::handwerksbetrieb && m_profil.laden) {
        try {
            if (const auto profil = m_profil.laden()) {
                if (const auto neu = firma::angeglichenesProfil(*profil, eintrag))
                    m_profil.speichern(*neu);
            }
        } catch (...) {
            logbuch::zeile(u"Monteur-Profil-Sync fehlgeschlagen: "_s
                           + firma::fehlerTextVon(std::current_exception()));
        }
    }
    const bool geaendert =
        eintragDokument.daten.value(u"passwortGeaendert"_s).flag().value_or(true);
    beende(lauf, {});
    emit passwortPflicht(!geaendert);
}

void MitgliedsAbgleich::beende(quint64 lauf, const QString &fehler)
{
    if (lauf != m_lauf)
        return;
    ++m_lauf;
    m_zeitlimit.reset();
    if (!fehler.isEmpty())
        logbuch::eintrag(tag, u"Abgleich nach der Anmeldung abgebrochen: "_s + fehler);
}
