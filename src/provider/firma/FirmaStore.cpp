#include "provider/firma/FirmaStore.h"

#include "kern/Log.h"
#include "kern/json/Schema.h"
#include "models/firma/Email.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Dokumente.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/firma/CloudLesen.h"

using namespace Qt::StringLiterals;

namespace {

const QString firmaTag = u"Firma"_s;

// The company id of a member entry "firmen/<id>/mitglieder/<doc>"; nothing for a document of
// another collection that happens to be called "mitglieder".
std::optional<QString> firmaIdVon(const Dokument &mitglied)
{
    const QStringList teile = mitglied.pfad.split(u'/');
    if (teile.size() != 4 || teile[0] != sammlungen::firmen || teile[2] != sammlungen::mitglieder
        || teile[1].isEmpty())
        return std::nullopt;
    return teile[1];
}

} // namespace

FirmaStore::FirmaStore(Anmeldung &anmeldung, Dokumente &dokumente, QObject *parent)
    : QObject(parent)
    , m_anmeldung(anmeldung)
    , m_dokumente(dokumente)
{
    connect(&m_anmeldung, &Anmeldung::nutzerGeaendert, this, &FirmaStore::folge);
    folge(m_anmeldung.nutzer());
}

QString FirmaStore::firmaId() const
{
    return m_mitgliedschaft ? m_mitgliedschaft->firmaId : QString();
}

void FirmaStore::folge(const std::optional<CloudNutzer> &nutzer)
{
    const QString uid = nutzer ? nutzer->uid : QString();
    if (uid == m_uid)
        return;
    m_uid = uid;
    neuLaden();
}

void FirmaStore::neuLaden()
{
    const quint64 lauf = ++m_lauf;
    m_mitgliedschaft.reset();
    m_fehler.reset();
    m_laedt = firma::istDokumentId(m_uid);
    emit geaendert();
    if (!m_laedt)
        return;
    const QString uid = m_uid;
    fortsetzung::frage(
        this,
        firmaTag,
        [this, uid] { return m_dokumente.lies(sammlungen::nutzerFirmen + u'/' + uid); },
        [this, lauf, uid](const Dokument &d) {
            if (d.existiert && !d.daten.isEmpty()) {
                Warnungen w;
                fertig(lauf, json::leseNachsichtig<FirmaMitgliedschaft>(cloud::zuJson(d.daten), w));
                return;
            }
            const auto nutzer = m_anmeldung.nutzer();
            if (!nutzer || nutzer->uid != uid || !nutzer->email
                || nutzer->email->trimmed().isEmpty()) {
                fertig(lauf, std::nullopt);
                return;
            }
            // Member entries are created outside the application and may keep the letter
            // case the address was typed in; the lower-cased form is the usual one.
            QStringList emails {firma::normalisiereEmail(*nutzer->email)};
            if (nutzer->email->trimmed() != emails.first())
                emails << nutzer->email->trimmed();
            suche(lauf, uid, emails);
        },
        [this, lauf](const QString &fehler) { gescheitert(lauf, fehler); });
}

void FirmaStore::suche(quint64 lauf, const QString &uid, const QStringList &emails)
{
    if (emails.isEmpty()) {
        fertig(lauf, std::nullopt);
        return;
    }
    // Only the user's own entry is asked for, by his own address: the list of all companies is
    // nobody's business, and the store's rules answer this query for the user alone.
    const Abfrage abfrage =
        Abfrage::gruppe(sammlungen::mitglieder).wo(u"email"_s, Vergleich::gleich, emails.first());
    fortsetzung::frage(
        this,
        firmaTag,
        [this, abfrage] { return m_dokumente.abfragen(abfrage); },
        [this, lauf, uid, emails](const QList<Dokument> &treffer) {
            const Dokument *mitglied = nullptr;
            std::optional<QString> firmaId;
            for (const Dokument &d : treffer) {
                firmaId = firmaIdVon(d);
                if (firmaId
                    && firma::gleicheEmail(d.daten.value(u"email"_s).textOder(), emails.first())) {
                    mitglied = &d;
                    break;
                }
            }
            if (!mitglied) {
                suche(lauf, uid, emails.mid(1));
                return;
            }
            const QString mitgliedPfad = mitglied->pfad;
            const QString rolle =
                mitglied->daten.value(u"rolle"_s).textOder(FirmaMitgliedschaft {}.rolle);
            const QString id = *firmaId;
            fortsetzung::frage(
                this,
                firmaTag,
                [this, id] { return m_dokumente.lies(sammlungen::firmen + u'/' + id); },
                [this, lauf, uid, id, rolle, mitgliedPfad](const Dokument &firmaDokument) {
                    FirmaMitgliedschaft m;
                    m.firmaId = id;
                    m.firmaName = firmaDokument.daten.value(u"name"_s).textOder();
                    m.rolle = rolle;
                    // Neither write is waited for; a failure only means the search runs again
                    // at the next start.
                    (void)m_dokumente.setze(sammlungen::nutzerFirmen + u'/' + uid,
                                            cloud::mapAusJson(json::schreibe(m)),
                                            Schreibart::zusammenfuehren);
                    const auto nutzer = m_anmeldung.nutzer();
                    (void)m_dokumente.aktualisiere(
                        mitgliedPfad,
                        {{u"uid"_s, uid},
                         {u"name"_s,
                          nutzer ? nutzer->anzeigeName.value_or(QString()) : QString()}});
                    fertig(lauf, m);
                },
                [this, lauf](const QString &fehler) { gescheitert(lauf, fehler); });
        },
        [this, lauf](const QString &fehler) { gescheitert(lauf, fehler); });
}

void FirmaStore::fertig(quint64 lauf, const std::optional<FirmaMitgliedschaft> &mitgliedschaft)
{
    if (lauf != m_lauf)
        return;
    m_mitgliedschaft = mitgliedschaft;
    m_laedt = false;
    m_fehler.reset();
    emit geaendert();
}

void FirmaStore::gescheitert(quint64 lauf, const QString &fehler)
{
    if (lauf != m_lauf)
        return;
    logbuch::eintrag(firmaTag, u"Mitgliedschaft nicht ermittelt: "_s + fehler);
    m_mitgliedschaft.reset();
    m_laedt = false;
    m_fehler = fehler;
    emit geaendert();
}
