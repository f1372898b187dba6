#include "hilfen/TestHilfen.h"
#include "kern/Fehler.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWarten.h"
#include "plattform/cloud/PostgresTestServer.h"
#include "provider/AppKontext.h"
#include "provider/ZweiGeraete.h"
#include "provider/firma/FirmaBereich.h"
#include "provider/firma/RechteStore.h"
#include "provider/lager/LagerBereich.h"
#include "provider/reklamationen/ReklamationListeNotifier.h"
#include "provider/reklamationen/ReklamationenBereich.h"
#include "provider/reklamationen/RetoureListeNotifier.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace reklamationengeraetetest {

class ReklamationenGeraete : public zweigeraete::Geraete
{
protected:
    std::unique_ptr<AppKontext> geraet(const QString &name)
    {
        return Geraete::geraet(name, QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    }
};

bool bereit(const AppKontext &k)
{
    const RechteStore &r = k.firma().rechte();
    return !k.lager().laedt() && !k.reklamationen().retouren().laedt()
        && !k.reklamationen().reklamationen().laedt() && r.darf(Modul::bestellungen, Recht::anlegen)
        && r.darf(Modul::auftraege, Recht::anlegen);
}

void spaeter(AppKontext &k, qint64 ms = 1000)
{
    static_cast<TestUhr &>(k.uhr()).vorspulen(ms);
}

double bestand(const AppKontext &k, const QString &appArtikelId)
{
    for (const LagerArtikelModel &a : k.lager().artikel())
        if (a.appArtikelId == appArtikelId)
            return k.lager().bestand(a.id);
    return 0;
}

qsizetype abgaenge(const AppKontext &k, const QString &retoureId)
{
    qsizetype n = 0;
    for (const LagerBuchungModel &b : k.lager().buchungen())
        if (b.quelleId == retoureId && b.typ == LagerBuchungTyp::abgang)
            ++n;
    return n;
}

RetourePosition retourZeile(const QString &id, const QString &artikel, double menge)
{
    RetourePosition p = RetourePosition::neu(u"Zeile "_s + id);
    p.id = id;
    p.appArtikelId = artikel;
    p.menge = menge;
    p.ekProEinheitInCent = 1000;
    return p;
}

template <typename T> QString fehlerVon(QFuture<T> f)
{
    try {
        cloudtest::warte(f);
    } catch (const Fehler &e) {
        return e.meldung();
    }
    return {};
}

// Saves and waits until the return's stock exit has run; answers with the exits booked.
int speichereUndBuche(AppKontext &k, const RetoureModel &r)
{
    RetoureListeNotifier &l = k.reklamationen().retouren();
    const qsizetype vorher = abgaenge(k, r.id);
    (void)cloudtest::warte(l.aktualisieren(r));
    (void)cloudtest::warte(l.lagerAbgangBuchen(r.id));
    return int(abgaenge(k, r.id) - vorher);
}

} // namespace reklamationengeraetetest

using reklamationengeraetetest::ReklamationenGeraete;

INSTANTIATE_TEST_SUITE_P(Backends,
                         ReklamationenGeraete,
                         zweigeraete::backends(),
                         zweigeraete::name);

// A return leaves the stock when it is sent, each line with an own article once: not while a
// draft, not again when saved as stored or as a stale copy that lists nothing booked, not when
// the other device saves its synced copy, not after a new start. A line added later goes alone.
TEST_P(ReklamationenGeraete, RetoureBuchtLagerGenauEinmal)
{
    using namespace reklamationengeraetetest;
    auto a = geraet(u"a"_s);
    auto b = geraet(u"b"_s);
    cloudtest::warte(a->anmeldung().registrieren(u"rt@licht.de"_s, u"geheim123"_s));
    cloudtest::warte(b->anmeldung().anmelden(u"rt@licht.de"_s, u"geheim123"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit(*a) && bereit(*b); }));
    NeuerLagerArtikel neu;
    neu.appArtikelId = u"QV-1"_s;
    neu.anfangsbestand = 10;
    (void)cloudtest::warte(a->lager().artikelAnlegen(neu));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return bestand(*a, u"QV-1"_s) == 10; }));
    RetoureListeNotifier &l = a->reklamationen().retouren();

    RetoureModel r;
    r.lieferantId = u"l1"_s;
    r.lieferantenname = u"Großhandel Süd"_s;
    r.positionen = {retourZeile(u"p1"_s, u"QV-1"_s, 2),
                    retourZeile(u"p2"_s, u"QV-2"_s, 1.5),
                    retourZeile(u"p3"_s, {}, 4)};
    const RetoureModel entwurf = cloudtest::warte(l.erstellen(r));
    EXPECT_EQ(entwurf.nummer, u"RET-2026-0000001"_s);
    EXPECT_EQ(entwurf.status, RetoureStatus::entwurf);
    EXPECT_EQ(entwurf.positionen.at(2).positionsNummer, 30);
    EXPECT_EQ(speichereUndBuche(*a, entwurf), 0);

    spaeter(*a);
    const RetoureModel versendet = cloudtest::warte(l.schritt(entwurf, RetoureStatus::versendet));
    (void)cloudtest::warte(l.lagerAbgangBuchen(entwurf.id));
    EXPECT_EQ(versendet.status, RetoureStatus::versendet);
    ASSERT_TRUE(versendet.versendetAm);
    EXPECT_EQ(abgaenge(*a, entwurf.id), 2);
    EXPECT_EQ(bestand(*a, u"QV-1"_s), 8);
    EXPECT_EQ(bestand(*a, u"QV-2"_s), -1.5);
    EXPECT_EQ(l.finde(entwurf.id)->gebuchtePositionIds, (QList<QString> {u"p1"_s, u"p2"_s}));
    for (const LagerBuchungModel &buchung : a->lager().buchungen())
        if (buchung.quelleId == entwurf.id) {
            EXPECT_EQ(buchung.quelle, LagerBuchungQuelle::retoure);
            EXPECT_EQ(buchung.quelleText, u"RET-2026-0000001"_s);
            EXPECT_EQ(buchung.notiz, u"Retoure an Großhandel Süd"_s);
        }
    // a page that opened the draft before it was sent writes its copy back: the return stays
    // sent and nothing leaves again
    RetoureModel alt = entwurf;
    alt.schlussText = u"Bitte Gutschrift"_s;
    EXPECT_EQ(speichereUndBuche(*a, alt), 0);
    EXPECT_EQ(l.finde(entwurf.id)->status, RetoureStatus::versendet);
    EXPECT_EQ(l.finde(entwurf.id)->gebuchtePositionIds.size(), 2);
    // a step the state does not offer is refused, and a sent return is not deleted
    EXPECT_EQ(fehlerVon(l.schritt(*l.finde(entwurf.id), RetoureStatus::erledigt)),
              u"Kein Status-Wechsel von diesem Status möglich."_s);
    EXPECT_TRUE(fehlerVon(l.loeschen(entwurf.id)).contains(u"Aufbewahrungspflicht"_s));

    for (int runde = 0; runde < 2; ++runde)
        for (AppKontext *k : {a.get(), b.get()}) {
            cloudtest::warte(k->lager().synchronisiere());
            cloudtest::warte(k->reklamationen().retouren().synchronisiere());
        }
    ASSERT_TRUE(b->reklamationen().retouren().finde(entwurf.id));
    spaeter(*b, 2000);
    EXPECT_EQ(speichereUndBuche(*b, *b->reklamationen().retouren().finde(entwurf.id)), 0);
    RetoureModel mehr = *b->reklamationen().retouren().finde(entwurf.id);
    mehr.positionen << retourZeile(u"p4"_s, u"QV-1"_s, 3);
    EXPECT_EQ(speichereUndBuche(*b, mehr), 1);
    // The company server takes b's uploads in its own time: sync until a has seen them.
    const auto beideGebucht = [&] {
        for (AppKontext *k : {a.get(), b.get()}) {
            const auto r = k->reklamationen().retouren().finde(entwurf.id);
            if (!r || r->gebuchtePositionIds.size() < 3)
                return false;
        }
        return true;
    };
    for (int runde = 0; runde < 10 && (runde < 2 || !beideGebucht()); ++runde)
        for (AppKontext *k : {a.get(), b.get()}) {
            cloudtest::warte(k->lager().synchronisiere());
            cloudtest::warte(k->reklamationen().retouren().synchronisiere());
        }
    for (AppKontext *k : {a.get(), b.get()}) {
        SCOPED_TRACE(k == a.get() ? "Gerät a" : "Gerät b");
        EXPECT_EQ(abgaenge(*k, entwurf.id), 3);
        EXPECT_EQ(bestand(*k, u"QV-1"_s), 5);
        EXPECT_EQ(k->reklamationen().retouren().finde(entwurf.id)->gebuchtePositionIds.size(), 3);
    }

    // reopened: a new start reads the same and books nothing more
    a.reset();
    auto wieder = geraet(u"a"_s);
    ASSERT_TRUE(cloudtest::warteBisHoechstens(
        [&] { return bereit(*wieder) && wieder->reklamationen().retouren().finde(entwurf.id); }));
    EXPECT_EQ(speichereUndBuche(*wieder, *wieder->reklamationen().retouren().finde(entwurf.id)), 0);
    EXPECT_EQ(bestand(*wieder, u"QV-1"_s), 5);
}

// Complaints are numbered from the company's counter on both devices without a clash; a page's
// save keeps number, references and customer as they came in and moves the state; a complaint
// is archived, never deleted.
TEST_P(ReklamationenGeraete, ReklamationNummernUndFesteAngaben)
{
    using namespace reklamationengeraetetest;
    auto a = geraet(u"a"_s);
    auto b = geraet(u"b"_s);
    cloudtest::warte(a->anmeldung().registrieren(u"rk@licht.de"_s, u"geheim123"_s));
    cloudtest::warte(b->anmeldung().anmelden(u"rk@licht.de"_s, u"geheim123"_s));
    ASSERT_TRUE(cloudtest::warteBisHoechstens([&] { return bereit(*a) && bereit(*b); }));
    ReklamationModel neu;
    neu.kundenname = u"Huber GmbH"_s;
    neu.bezugAuftragId = u"A1"_s;
    neu.bezugAuftragsnummer = u"AB-2026-0000001"_s;
    neu.bezugRechnungId = u"R1"_s;
    neu.bezugRechnungBezahltSnapshot = false;
    QList<QFuture<ReklamationModel>> laeufe;
    for (int i = 0; i < 2; ++i) {
        laeufe << a->reklamationen().reklamationen().erstellen(neu);
        laeufe << b->reklamationen().reklamationen().erstellen(neu);
    }
    QSet<QString> nummern;
    QList<ReklamationModel> angelegt;
    for (auto &f : laeufe) {
        const ReklamationModel r = cloudtest::warte(f);
        EXPECT_TRUE(r.nummer.startsWith(u"REK-2026-"_s)) << r.nummer.toStdString();
        EXPECT_EQ(r.status, ReklamationStatus::eingegangen);
        EXPECT_EQ(r.eingegangenAm, r.erstelltAm);
        nummern << r.nummer;
        angelegt << r;
    }
    EXPECT_EQ(nummern.size(), 4);
    // the first was made on device a
    const QString id = angelegt.at(0).id;
    ASSERT_FALSE(id.isEmpty());
    ReklamationListeNotifier &l = a->reklamationen().reklamationen();
    const ReklamationModel gespeichert = *l.finde(id);
    ReklamationModel kopie = gespeichert;
    kopie.nummer = u"REK-1999-0000001"_s;
    kopie.kundenname = u"Jemand anderes"_s;
    kopie.bezugRechnungBezahltSnapshot = true;
    kopie.hauptgrund = ReklamationGrund::mangel;
    spaeter(*a);
    const auto schritt =
        reklamation::schritt(kopie, ReklamationStatus::inBearbeitung, a->uhr().jetzt());
    ASSERT_TRUE(schritt);
    const ReklamationModel neuGespeichert = cloudtest::warte(l.aktualisieren(*schritt));
    EXPECT_EQ(neuGespeichert.nummer, gespeichert.nummer);
    EXPECT_EQ(neuGespeichert.kundenname, u"Huber GmbH"_s);
    EXPECT_FALSE(neuGespeichert.bezugRechnungBezahltSnapshot);
    EXPECT_EQ(neuGespeichert.hauptgrund, ReklamationGrund::mangel);
    EXPECT_EQ(neuGespeichert.status, ReklamationStatus::inBearbeitung);
    EXPECT_TRUE(neuGespeichert.bearbeitetAm);
    EXPECT_FALSE(reklamation::schritt(neuGespeichert, ReklamationStatus::inBearbeitung, {}));
    EXPECT_TRUE(fehlerVon(l.loeschen(id)).contains(u"Archiviere sie stattdessen"_s));
    EXPECT_TRUE(l.finde(id));
}
