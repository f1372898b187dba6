#include "provider/artikel/ArtikelBereich.h"

#include "kern/Fehler.h"
#include "models/firma/Modul.h"
#include "plattform/Fortsetzung.h"
#include "provider/AppDienste.h"
#include "provider/artikel/AppArtikelDatei.h"
#include "provider/artikel/SqliteAppArtikelService.h"
#include "provider/bereich/BereichsModul.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/sync/SyncRegister.h"

#include <QDir>
#include <QMutexLocker>

#include <memory>

using namespace Qt::StringLiterals;

ArtikelBereich::ArtikelBereich(const AppDienste &dienste,
                               const QString &ordner,
                               const KontoBereich &konto,
                               const FirmaBereich &firma,
                               QObject *parent)
    : QObject(parent)
    , m_modul(std::make_unique<BereichsModul<AppArtikel>>(
          appartikeldb::dateiName,
          appartikeldb::art(),
          BereichsModulBasis::Dienste {
              ordner, dienste.dokumente, dienste.uhr, dienste.anmeldung, konto, firma}))
    , m_dienst(
          std::make_unique<SqliteAppArtikelService>(QDir(ordner).filePath(appartikeldb::dateiName)))
    , m_rechte(firma.rechte())
{
    m_modul->folgeNutzer([this](const BereichsNutzer &n) {
        const QMutexLocker sperre(&m_sichtSperre);
        m_sicht = AppArtikelSicht {n.uid, n.lizenzSchluessel};
    });

    const auto sync = [this](const QString &) { (void)synchronisiere(); };
    dienste.syncs.registriereKurzSync(syncRang::lieferanten, u"App-Artikel"_s, sync);
    dienste.syncs.registriereAnmeldeSync(syncRang::lieferanten, u"App-Artikel"_s, sync);
    dienste.syncs.registriereVollSync(u"App-Artikel"_s, [this] { return synchronisiere(); });
    dienste.syncs.registriereKontoLeeren(u"App-Artikel"_s, [this] { store().leeren(); });
}

ArtikelBereich::~ArtikelBereich() = default;

void ArtikelBereich::pruefe() const
{
    m_dienst->pruefe();
}

BereichsStore<AppArtikel> &ArtikelBereich::store() const
{
    return m_modul->store();
}

AppArtikelSicht ArtikelBereich::sicht() const
{
    const QMutexLocker sperre(&m_sichtSperre);
    return m_sicht;
}

std::optional<QString> ArtikelBereich::verweigert(Recht recht) const
{
    return m_rechte.verweigerung(Modul::artikel, recht);
}

namespace {

template <typename T> std::optional<QFuture<T>> abgelehnt(const std::optional<QString> &grund)
{
    if (!grund)
        return std::nullopt;
    return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(Fehler(*grund)));
}

} // namespace

QFuture<void> ArtikelBereich::synchronisiere()
{
    return store().synchronisiere();
}

QFuture<AppArtikel> ArtikelBereich::spiegele(QFuture<AppArtikel> gespeichert)
{
    return fortsetzung::wennFertig(
               std::move(gespeichert),
               this,
               [this](const AppArtikel &a) {
                   const BereichsNutzer n = m_modul->nutzer()();
                   auto ergebnis = std::make_shared<AppArtikel>(a);
                   QFuture<void> fertig = store().aendere(
                       a.id,
                       [n](AppArtikel &x) {
                           if (x.besitzerUid.isEmpty())
                               x.besitzerUid = n.uid;
                           if (x.lizenzSchluessel.isEmpty())
                               x.lizenzSchluessel = n.lizenzSchluessel;
                       },
                       {},
                       u"Der Artikel %1 ist nicht mehr im Katalog."_s.arg(a.artikelnummer),
                       [ergebnis](const AppArtikel &x) { *ergebnis = x; });
                   return fortsetzung::wennFertig(fertig, this, [ergebnis] { return *ergebnis; });
               })
        .unwrap();
}

QFuture<std::optional<AppArtikel>>
ArtikelBereich::spiegele(QFuture<std::optional<AppArtikel>> gespeichert)
{
    return fortsetzung::wennFertig(
               std::move(gespeichert),
               this,
               [this](const std::optional<AppArtikel> &a) -> QFuture<std::optional<AppArtikel>> {
                   if (!a)
                       return QtFuture::makeReadyFuture(std::optional<AppArtikel>());
                   return spiegele(QtFuture::makeReadyFuture(*a)).then([](const AppArtikel &x) {
                       return std::optional<AppArtikel>(x);
                   });
               })
        .unwrap();
}

void ArtikelBereich::gleicheNachStapelAb()
{
    // the rows the service wrote are newer than their cloud copies: the sync sends them
    (void)fortsetzung::wennFertig(store().laden(), this, [this] { (void)synchronisiere(); });
}

QFuture<QList<AppArtikel>> ArtikelBereich::suche(const QString &text, int grenze) const
{
    return m_dienst->sucheIn(text, grenze, sicht());
}

QFuture<std::optional<AppArtikel>> ArtikelBereich::artikel(const QString &id) const
{
    return m_dienst->artikel(id);
}

QFuture<QList<AppArtikel>> ArtikelBereich::artikelMit(const QStringList &ids) const
{
    return m_dienst->artikelMit(ids);
}

QFuture<AppArtikel> ArtikelBereich::erstelleManuell(const NeuerAppArtikel &neu)
{
    if (auto nein = abgelehnt<AppArtikel>(verweigert(Recht::anlegen)))
        return *nein;
    NeuerAppArtikel mitNutzer = neu;
    const AppArtikelSicht s = sicht();
    if (mitNutzer.besitzerUid.isEmpty())
        mitNutzer.besitzerUid = s.uid;
    if (mitNutzer.lizenzSchluessel.isEmpty())
        mitNutzer.lizenzSchluessel = s.lizenzSchluessel;
    return spiegele(m_dienst->erstelleManuell(mitNutzer));
}

QFuture<QList<AppArtikel>> ArtikelBereich::alle() const
{
    return m_dienst->alleIn(sicht());
}

QFuture<AppArtikel> ArtikelBereich::aktualisiere(const AppArtikel &artikel)
{
    if (auto nein = abgelehnt<AppArtikel>(verweigert(Recht::bearbeiten)))
        return *nein;
    return spiegele(m_dienst->aktualisiere(artikel));
}

QFuture<void> ArtikelBereich::loesche(const QString &id, const QSet<QString> &inBenutzung)
{
    if (auto nein = abgelehnt<void>(verweigert(Recht::loeschen)))
        return *nein;
    QFuture<void> weg = store().entferne(
        id,
        [inBenutzung](const AppArtikel &a) { appartikel::pruefeLoeschbar(a.id, inBenutzung); },
        u"Der Artikel ist nicht mehr im Katalog."_s);
    // the tombstone deletes the cloud copies with the sync
    return fortsetzung::wennFertig(weg, this, [this] { (void)synchronisiere(); });
}

QFuture<int> ArtikelBereich::alleLoeschen(const QString &besitzerUid,
                                          const QSet<QString> &inBenutzung)
{
    if (auto nein = abgelehnt<int>(verweigert(Recht::loeschen)))
        return *nein;
    return fortsetzung::wennFertig(
        m_dienst->alleLoeschen(besitzerUid, inBenutzung), this, [this](int anzahl) {
            gleicheNachStapelAb();
            return anzahl;
        });
}

QFuture<PreislistenErgebnis>
ArtikelBereich::preislisteUebernehmen(const PreislistenUebernahme &liste)
{
    PreislistenUebernahme mitNutzer = liste;
    const AppArtikelSicht s = sicht();
    if (mitNutzer.besitzerUid.isEmpty())
        mitNutzer.besitzerUid = s.uid;
    if (mitNutzer.lizenzSchluessel.isEmpty())
        mitNutzer.lizenzSchluessel = s.lizenzSchluessel;
    // which rows need which right only the file knows: the service refuses the list there
    mitNutzer.anlegenVerweigert = verweigert(Recht::anlegen);
    mitNutzer.aendernVerweigert = verweigert(Recht::bearbeiten);
    return fortsetzung::wennFertig(
        m_dienst->preislisteUebernehmen(mitNutzer), this, [this](const PreislistenErgebnis &e) {
            gleicheNachStapelAb();
            return e;
        });
}

QFuture<QList<ArtikelBezugsquelle>> ArtikelBereich::quellen(const QString &artikelId) const
{
    return m_dienst->quellen(artikelId);
}

QFuture<AppArtikel> ArtikelBereich::findeOderErstelleAusDatanorm(const DatanormArtikel &handel,
                                                                 const QString &besitzerUid)
{
    // a found article takes the wholesaler's source, a new one is created: the service knows which
    return spiegele(
        m_dienst->findeOderErstelleAusDatanorm(handel,
                                               besitzerUid.isEmpty() ? sicht().uid : besitzerUid,
                                               verweigert(Recht::anlegen),
                                               verweigert(Recht::bearbeiten)));
}

QFuture<std::optional<AppArtikel>> ArtikelBereich::manuelleQuelleSetzen(const QString &artikelId,
                                                                        qint64 ekInCent,
                                                                        const QString &lieferantId,
                                                                        qint64 listenpreisInCent,
                                                                        const QString &rabattGruppe)
{
    if (auto nein = abgelehnt<std::optional<AppArtikel>>(verweigert(Recht::bearbeiten)))
        return *nein;
    return spiegele(m_dienst->manuelleQuelleSetzen(
        artikelId, ekInCent, lieferantId, listenpreisInCent, rabattGruppe));
}
