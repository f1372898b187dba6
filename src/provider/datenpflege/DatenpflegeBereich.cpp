#include "provider/datenpflege/DatenpflegeBereich.h"

#include "kern/Fehler.h"
#include "models/firma/MitgliedsEintrag.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/Funktionen.h"
#include "provider/AppDienste.h"
#include "provider/datenpflege/DatenpflegeRegeln.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/FirmenDokumentStore.h"
#include "provider/firma/FirmenSlots.h"
#include "provider/firma/FirmenSlotsStore.h"

using namespace Qt::StringLiterals;

DatenpflegeBereich::DatenpflegeBereich(const AppDienste &dienste,
                                       FirmaBereich &firma,
                                       QObject *parent)
    : QObject(parent)
    , m_dienste {dienste.anmeldung,
                 dienste.dokumente,
                 dienste.funktionen,
                 dienste.uhr,
                 firma.firmenDokument(),
                 firma.firmenSlots()}
{
    connect(&m_dienste.anmeldung, &Anmeldung::nutzerGeaendert, this, [this] {
        m_uids = {};
        m_uidsFuer.clear();
        emit geaendert();
    });
    connect(&m_dienste.firmenDokument, &FirmenDokumentStore::geaendert, this, [this] {
        // The member records decide the right as well; their store exists per company key.
        if (const auto &d = m_dienste.firmenDokument.dokument())
            connect(&m_dienste.firmenSlots.fuer(d->schluessel),
                    &FirmenSlotsStore::geaendert,
                    this,
                    &DatenpflegeBereich::geaendert,
                    Qt::UniqueConnection);
        emit geaendert();
    });
}

DatenpflegeBereich::~DatenpflegeBereich() = default;

QString DatenpflegeBereich::uid() const
{
    const auto n = m_dienste.anmeldung.nutzer();
    return n ? n->uid : QString();
}

QString DatenpflegeBereich::lizenzSchluessel() const
{
    const auto &d = m_dienste.firmenDokument.dokument();
    return d ? d->schluessel : QString();
}

bool DatenpflegeBereich::berechtigt() const
{
    const auto n = m_dienste.anmeldung.nutzer();
    datenpflege::BerechtigungsEingaben e;
    e.email = n ? n->email.value_or(QString()) : QString();
    const auto &zustand = m_dienste.firmenDokument.zustand();
    e.firmaLaedt = !zustand.bekannt() || (zustand.laedt() && !zustand.wert());
    const auto &firma = m_dienste.firmenDokument.dokument();
    e.hatFirma = firma.has_value();
    if (firma) {
        e.inhaberEmail = firma->adminEmail.isEmpty() ? firma->kundeEmail : firma->adminEmail;
        FirmenSlotsStore &plaetze = m_dienste.firmenSlots.fuer(firma->schluessel);
        for (const MitgliedsEintrag &m : plaetze.liste())
            e.mitglieder.append({m.email, namensTabelle(m.rolle).name(m.rolle)});
    }
    return datenpflege::darfDatenpflegen(e);
}

void DatenpflegeBereich::ladeUids()
{
    const QString fuer = uid() + u'|' + lizenzSchluessel();
    if (uid().isEmpty() || (m_uidsFuer == fuer && (m_uids.laedt || m_uids.geladen)))
        return;
    m_uidsFuer = fuer;
    m_uids = {};
    m_uids.laedt = true;
    emit geaendert();
    fortsetzung::beiFehler(
        fortsetzung::wennFertig(
            m_dienste.funktionen.aufrufen(u"lizenzUidsAbrufen"_s,
                                          {{"lizenzSchluessel", json::utf8(lizenzSchluessel())}}),
            this,
            [this, fuer](const json::Json &antwort) {
                if (m_uidsFuer != fuer)
                    return;
                m_uids = {};
                const auto it = antwort.find("uids");
                if (it == antwort.end() || !it->is_array()) {
                    m_uids.fehler = u"Die Antwort enthält keine Nutzerliste"_s;
                } else {
                    for (const json::Json &u : *it)
                        if (u.is_string())
                            m_uids.daten.append(json::text(u.get<std::string>()));
                    m_uids.geladen = true;
                }
                emit geaendert();
            }),
        this,
        [this, fuer](const std::exception &e) {
            if (m_uidsFuer != fuer)
                return;
            m_uids = {};
            m_uids.fehler = fehlerText(e);
            emit geaendert();
        });
}

QFuture<json::Json> DatenpflegeBereich::rufe(const QString &name, json::Json argumente)
{
    argumente["lizenzSchluessel"] = json::utf8(lizenzSchluessel());
    return fortsetzung::wennFertig(
        m_dienste.funktionen.aufrufen(name, argumente), this, [this](const json::Json &antwort) {
            emit cloudGeaendert();
            return antwort;
        });
}
