#include "oberflaeche/konto/StartSeite.h"

#include "oberflaeche/design/Abschnitt.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "plattform/Uhr.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString tagesGruss(const QTime &zeit)
{
    if (zeit.hour() < 11)
        return u"Guten Morgen"_s;
    if (zeit.hour() < 18)
        return u"Guten Tag"_s;
    return u"Guten Abend"_s;
}

// The short bar above the greeting, in the colour of the start page's kind.
constexpr QSize akzentGroesse {56, 4};

} // namespace

QList<StartSeite::Ziel> StartSeite::bereiche(Art art)
{
    // Fitters reach only their construction-site pages; the guard sends them back from others.
    if (art == Art::baustelle)
        return {};
    return {
        {u"Projekte"_s,
         u"Lichtplanung, Elektroplanung und Dokumentation"_s,
         u"folder_open"_s,
         u"/projekt-liste"_s},
        {u"Lageplan"_s, u"Alle Projekte auf der Karte"_s, u"map"_s, u"/lageplan"_s},
        {u"Kunden"_s, u"Kundenstamm und Ansprechpartner"_s, u"people"_s, u"/kunden"_s},
        {u"Angebote"_s,
         u"Angebote erstellen und nachverfolgen"_s,
         u"request_quote"_s,
         u"/angebote"_s},
        {u"Aufträge"_s,
         u"Laufende und abgeschlossene Aufträge"_s,
         u"assignment"_s,
         u"/auftraege"_s},
        {u"Rechnungen"_s,
         u"Ausgangsrechnungen und Mahnwesen"_s,
         u"receipt_long"_s,
         u"/rechnungen"_s},
        {u"Lieferanten"_s,
         u"Lieferanten, Anfragen und Bestellungen"_s,
         u"local_shipping"_s,
         u"/lieferanten"_s},
        {u"Lager"_s, u"Bestände und Warenbewegungen"_s, u"inventory_2"_s, u"/hub-lager"_s},
        {u"Buchhaltung"_s,
         u"Belege, Reisekosten und Auswertungen"_s,
         u"account_balance"_s,
         u"/buchhaltung"_s},
        {u"Personal"_s,
         u"Mitarbeiter, Zeiten, Urlaub und Einsatzplan"_s,
         u"badge"_s,
         u"/personal"_s},
        {u"Aufgaben"_s, u"Offene Aufgaben im Team"_s, u"checklist"_s, u"/todo"_s},
        {u"Werkzeuge & Rechner"_s,
         u"Schnellcheck, Elektro-Toolbox, DALI und mehr"_s,
         u"calculate"_s,
         u"/werkzeuge-rechner"_s},
        {u"Leuchten-Datenbank"_s,
         u"Leuchten und Lichtverteilungen"_s,
         u"lightbulb_outline"_s,
         u"/leuchten-datenbank"_s},
        {u"Einstellungen"_s,
         u"Profil, Firma und Darstellung"_s,
         u"settings"_s,
         u"/einstellungen"_s},
        {u"Hilfe"_s, u"Anleitungen und Antworten"_s, u"help_outline"_s, u"/hilfe"_s},
    };
}

QList<StartSeite::Ziel> StartSeite::weitere(Art art)
{
    QList<Ziel> ziele {
        {u"Impressum"_s,
         u"Anbieter, Normen und Datenquellen"_s,
         u"info_outline"_s,
         u"/impressum"_s},
        {u"Datenschutz"_s,
         u"Wie Quorvane mit Ihren Daten umgeht"_s,
         u"privacy_tip"_s,
         u"/datenschutz"_s},
        {u"Allgemeine Geschäftsbedingungen"_s, {}, u"gavel"_s, u"/agb"_s},
    };
    if (art == Art::buero)
        ziele << Ziel {u"Debug-Logging"_s,
                       u"Entwickler-Ausgaben dieses Geräts schalten"_s,
                       u"bug_report"_s,
                       u"/einstellungen/debug"_s};
    return ziele;
}

StartSeite::StartSeite(
    Art art, KontoBereich &kontoBereich, Uhr &uhr, Router *router, QWidget *parent)
    : SeitenRahmen(
        {art == Art::baustelle ? u"Quorvane · Baustelle"_s : u"Quorvane"_s, 1100, {}, true}, parent)
    , m_auth(kontoBereich.auth())
    , m_profil(kontoBereich.nutzerprofil())
    , m_anmeldeZustand(kontoBereich.anmeldeZustand())
    , m_uhr(uhr)
    , m_router(router)
{
    setObjectName(art == Art::baustelle ? u"baustelleStartSeite"_s : u"startBildschirm"_s);
    setzeSymbol(art == Art::baustelle ? u"construction"_s : u"wb_sunny"_s, Ton::warnung);
    fuegeAktionHinzu(baueAbmelden());
    inhalt()->addWidget(baueBegruessung(art));
    if (const QList<Ziel> ziele = bereiche(art); !ziele.isEmpty())
        inhalt()->addWidget(baueZiele(u"Arbeitsbereiche"_s, ziele));
    inhalt()->addWidget(baueZiele(u"Rechtliches & Geräteeinstellungen"_s, weitere(art)));
    connect(&m_profil, &NutzerprofilNotifier::geaendert, this, &StartSeite::zeigeProfil);
    zeigeProfil();
}

QWidget *StartSeite::baueBegruessung(Art art)
{
    const bool baustelle = art == Art::baustelle;
    auto *karte = new Karte;
    karte->setObjectName(u"startKarte"_s);
    auto *akzent = new QFrame(karte);
    akzent->setFixedSize(akzentGroesse);
    design::setzeTon(akzent, baustelle ? Ton::warnung : Ton::primaer);
    karte->fuegeHinzu(akzent);
    m_gruss = design::text({}, TextStil::gross, karte);
    m_gruss->setObjectName(u"startGruss"_s);
    karte->fuegeHinzu(m_gruss);
    m_firma = design::text({}, TextStil::untertitel, karte);
    m_firma->setObjectName(u"startFirma"_s);
    karte->fuegeHinzu(m_firma);
    auto *hinweis = design::text(
        baustelle ? u"Dies ist die Baustellen-Startseite. Hier finden Monteure ihre Einsätze, "
                    u"Stempeluhr und Baustellendokumentation."_s
                  : u"Willkommen in Ihrer Arbeitsumgebung für Lichtplanung, Elektroplanung und "
                    u"Büro. Projekte, Kunden und Angebote erreichen Sie von hier aus."_s,
        TextStil::hinweis,
        karte);
    hinweis->setObjectName(u"startHinweis"_s);
    karte->fuegeHinzu(hinweis);
    return karte;
}

QWidget *StartSeite::baueZiele(const QString &titel, const QList<Ziel> &ziele)
{
    auto *abschnitt = new Abschnitt(titel);
    for (const Ziel &ziel : ziele) {
        auto *zeile = new ListenZeile({ziel.symbolName, ziel.titel, ziel.untertitel, Ton::primaer});
        zeile->setObjectName(u"startZiel"_s + ziel.ort);
        zeile->setProperty("ziel", ziel.ort);
        connect(zeile, &ListenZeile::geklickt, this, [this, ort = ziel.ort] {
            if (m_router)
                m_router->push(ort);
        });
        abschnitt->fuegeHinzu(zeile);
    }
    return abschnitt;
}

QPushButton *StartSeite::baueAbmelden()
{
    // The app bar is dark in both themes: the button keeps to its light foreground.
    auto *knopf = new QPushButton(symbol::icon(u"logout"_s, Qt::white, 18), u"Abmelden"_s);
    knopf->setObjectName(u"startAbmelden"_s);
    knopf->setCursor(Qt::PointingHandCursor);
    connect(knopf, &QPushButton::clicked, this, [this, knopf] { abmelden(knopf); });
    return knopf;
}

void StartSeite::abmelden(QPushButton *knopf)
{
    knopf->setEnabled(false);
    QPointer<StartSeite> seite(this);
    QPointer<QPushButton> wieder(knopf);
    // Bound to the long-lived notifier, not the page: the guard replaces the page during the
    // sign-out.
    m_auth.abmelden().then(&m_auth, [seite, wieder](QFuture<void> f) {
        try {
            f.waitForFinished();
        } catch (...) {
            if (!seite)
                return;
            if (wieder)
                wieder->setEnabled(true);
            Hinweisleiste::zeigeIn(
                seite, u"Abmelden fehlgeschlagen."_s, Hinweisleiste::Art::fehler);
            return;
        }
        if (seite && seite->m_router)
            seite->m_router->gehe(u"/login"_s);
    });
}

void StartSeite::zeigeProfil()
{
    const auto &p = m_profil.profil();
    const QString name = p ? p->name : QString();
    const QString gruss = tagesGruss(m_uhr.jetzt().time());
    m_gruss->setText(name.isEmpty() ? gruss : gruss + u", "_s + name);
    QString firma = p ? p->firma : QString();
    if (firma.isEmpty())
        firma = m_anmeldeZustand.nutzerEmail().value_or(QString());
    m_firma->setText(firma);
    m_firma->setVisible(!firma.isEmpty());
}
