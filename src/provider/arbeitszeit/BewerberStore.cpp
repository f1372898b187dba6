#include "provider/arbeitszeit/BewerberStore.h"

#include "kern/Fehler.h"
#include "kern/json/Json.h"
#include "plattform/Datenbank.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/arbeitszeit/EigeneKopie.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/arbeitszeit/PersonalFelder.h"
#include "provider/sync/StorageService.h"

#include <QFileInfo>
#include <QTime>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

PersonalArt<Bewerber> personalArt(std::type_identity<Bewerber>)
{
    using namespace personalfeld;
    using B = Bewerber;
    return zeileAlsKopie<B>(
        {.art = u"bewerber"_s,
         .tabelle = u"bewerber"_s,
         .ordnung = u"eingangs_iso DESC"_s,
         .nurMitRecht = true,
         .ohneFirma = u"Bewerber gibt es nur in einer Firma."_s,
         .ohneRecht = u"Keine Berechtigung: Bewerber pflegt nur die Personalabteilung."_s},
        u"Bewerber"_s,
        {{id<B>(),
          text(&B::lizenzSchluessel, u"lizenz_schluessel"_s),
          text(&B::name, u"name"_s),
          text(&B::email, u"email"_s),
          text(&B::telefon, u"telefon"_s),
          text(&B::position, u"position"_s),
          aufzaehlung(&B::status, u"status"_s, nullptr, &bewerber::name, &bewerber::statusVon),
          pflichtZeit(&B::eingangAm, u"eingangs_iso"_s),
          zeit(&B::naechsterTermin, u"naechster_termin_iso"_s),
          text(&B::quelle, u"quelle"_s),
          text(&B::notiz, u"notiz"_s),
          text(&B::anschreibenPfad, u"anschreiben_pfad"_s),
          text(&B::lebenslaufPfad, u"lebenslauf_pfad"_s)},
         angelegtUndGeaendert<B>()});
}

bool BewerberStore::darfSehen() const
{
    return darfAlle() && !m_kreis.lizenzSchluessel().isEmpty();
}

QList<Bewerber> BewerberStore::liste() const
{
    return darfSehen() ? m_alle : QList<Bewerber>();
}

Bewerber BewerberStore::hinzufuegen(const Eingabe &e)
{
    pruefe();
    if (e.name.trimmed().isEmpty())
        throw Fehler(u"Bitte einen Namen eingeben."_s);
    const Bewerber b =
        bewerber::neu(e.email, m_schluessel, e.name, e.position, e.quelle, e.telefon, jetzt());
    return fuegeHinzu(b, Stelle::vorne);
}

template <typename F> void BewerberStore::aendere(const QString &id, F aendern)
{
    const auto alt =
        std::find_if(m_alle.begin(), m_alle.end(), [&id](const Bewerber &b) { return b.id == id; });
    if (alt == m_alle.end())
        return;
    pruefe();
    Bewerber neu = *alt;
    aendern(neu);
    if (neu == *alt)
        return;
    neu.geaendertAm = jetzt();
    ersetze(neu);
}

void BewerberStore::statusSetzen(const QString &id, BewerberStatus status)
{
    aendere(id, [status](Bewerber &b) { b.status = status; });
}

void BewerberStore::terminSetzen(const QString &id, const QDate &tag)
{
    if (!tag.isValid())
        return;
    const QDateTime termin(tag, QTime(0, 0), m_zone);
    aendere(id, [&termin](Bewerber &b) { b.naechsterTermin = termin; });
}

void BewerberStore::entfernen(const QString &id)
{
    const auto gefunden = std::find_if(
        m_alle.cbegin(), m_alle.cend(), [&id](const Bewerber &b) { return b.id == id; });
    if (gefunden == m_alle.cend())
        return;
    pruefe();
    const Bewerber alt = *gefunden;
    entferneSatz(id, m_schluessel, {}, [this, &alt] {
        // his files are his data too; a failure is logged and leaves the file in storage
        if (m_speicher)
            for (const QString &pfad : {alt.anschreibenPfad, alt.lebenslaufPfad})
                if (!pfad.isEmpty())
                    (void)m_speicher->loeschen(pfad);
    });
}

void BewerberStore::setzeDateien(StorageService *speicher, const QString &ablage)
{
    m_speicher = speicher;
    m_ablage = ablage;
}

QString BewerberStore::anhangPfad(const QString &schluessel,
                                  const QString &id,
                                  Anhang art,
                                  const QString &endung)
{
    return u"lizenzen/"_s + schluessel + u"/personalakte/bewerber/"_s + id
        + (art == Anhang::anschreiben ? u"-anschreiben"_s : u"-lebenslauf"_s) + endung.toLower();
}

QFuture<Bewerber>
BewerberStore::anhangSetzen(const QString &id, Anhang art, const QString &lokalerPfad)
{
    pruefe();
    if (std::none_of(
            m_alle.cbegin(), m_alle.cend(), [&id](const Bewerber &b) { return b.id == id; }))
        throw Fehler(u"Den Bewerber gibt es nicht mehr."_s);
    if (!m_speicher)
        throw Fehler(u"Anhänge lassen sich hier nicht hochladen."_s);
    if (lokalerPfad.isEmpty() || !QFileInfo(lokalerPfad).isFile())
        throw Fehler(u"Die gewählte Datei gibt es nicht."_s);
    const QString ziel =
        anhangPfad(m_schluessel, id, art, StorageService::dateiendung(lokalerPfad));
    return fortsetzung::wennFertig(
        m_speicher->hochladen(lokalerPfad, ziel),
        this,
        [this, id, art, ziel](const QFuture<std::optional<QString>> &f) {
            // the upload logged its own failure
            if (!fortsetzung::wertOder(f, std::optional<QString>()))
                throw Fehler(u"Die Datei wurde nicht hochgeladen. Bitte später erneut "
                             u"versuchen."_s);
            QString vorher;
            aendere(id, [art, &ziel, &vorher](Bewerber &b) {
                QString &pfad = art == Anhang::anschreiben ? b.anschreibenPfad : b.lebenslaufPfad;
                vorher = pfad;
                pfad = ziel;
            });
            // a file of another extension replaced: the old one is not left behind
            if (!vorher.isEmpty() && vorher != ziel && m_speicher)
                (void)m_speicher->loeschen(vorher);
            for (const Bewerber &b : std::as_const(m_alle))
                if (b.id == id)
                    return b;
            throw Fehler(u"Den Bewerber gibt es nicht mehr."_s);
        });
}

QFuture<std::optional<QString>> BewerberStore::lokaleKopie(const Bewerber &b, Anhang art)
{
    const QString &pfad = art == Anhang::anschreiben ? b.anschreibenPfad : b.lebenslaufPfad;
    if (!m_speicher || pfad.isEmpty() || !darfSehen())
        return eigenekopie::keine();
    return eigenekopie::ablegen(
        *m_speicher,
        this,
        pfad,
        m_ablage,
        b.id + (art == Anhang::anschreiben ? u"-anschreiben"_s : u"-lebenslauf"_s));
}
