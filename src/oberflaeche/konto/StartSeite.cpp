#include "oberflaeche/konto/StartSeite.h"

#include "models/firma/Modul.h"
#include "models/profil/NutzerprofilModel.h"
#include "oberflaeche/design/Abschnitt.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/konto/ProjektStempelKarte.h"
#include "oberflaeche/router/Router.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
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
constexpr int avatarGroesse = 40;

QString qualifikationsText(Qualifikation q)
{
    switch (q) {
    case Qualifikation::meister:
        return u"Meister"_s;
    case Qualifikation::techniker:
        return u"Techniker"_s;
    case Qualifikation::geselle:
        return u"Geselle"_s;
    case Qualifikation::lehrling:
        return u"Lehrling"_s;
    case Qualifikation::helfer:
        return u"Helfer"_s;
    case Qualifikation::sonstige:
        break;
    }
    return u"Mitarbeiter"_s;
}

} // namespace

QList<StartSeite::Ziel> StartSeite::zeiterfassung()
{
    return {
        {u"Stempeluhr"_s,
         u"Kommen, Pause, Gehen und Tagesabschluss"_s,
         u"timer"_s,
         u"/personal/stempeln"_s},
        {u"Arbeitszeitkonto"_s,
         u"Saldo und Buchungen"_s,
         u"account_balance_wallet"_s,
         u"/personal/konto"_s},
        {u"Urlaub"_s, u"Anträge und Resturlaub"_s, u"beach_access"_s, u"/urlaub"_s},
    };
}

QList<StartSeite::Ziel> StartSeite::weitere()
{
    return {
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
}

StartSeite::StartSeite(KontoBereich &kontoBereich, Uhr &uhr, Router *router, QWidget *parent)
    : SeitenRahmen({u"Mein Arbeitsplatz"_s, 1100, {}, true}, parent)
    , m_auth(kontoBereich.auth())
    , m_profil(kontoBereich.nutzerprofil())
    , m_anmeldeZustand(kontoBereich.anmeldeZustand())
    , m_uhr(uhr)
    , m_router(router)
{
    setObjectName(u"baustelleStartSeite"_s);
    setzeSymbol(u"construction"_s, Ton::warnung);
    fuegeAktionHinzu(baueAbmelden());
    inhalt()->addWidget(baueBegruessung());
    m_nachBegruessung = inhalt()->count();
    inhalt()->addWidget(baueZiele(u"Zeiterfassung"_s, zeiterfassung()));
    inhalt()->addWidget(baueZiele(u"Rechtliches"_s, weitere()));
    inhalt()->addWidget(baueDemnaechst());
    connect(&m_profil, &NutzerprofilNotifier::geaendert, this, &StartSeite::zeigeProfil);
    zeigeProfil();
}

void StartSeite::zeigeProjektzeit(StempelNotifier &stempel,
                                  std::function<QList<ProjektModel>()> projekte)
{
    auto *karte = new ProjektStempelKarte(stempel, m_uhr, std::move(projekte));
    inhalt()->insertWidget(m_nachBegruessung, karte);
}

QWidget *StartSeite::baueBegruessung()
{
    auto *karte = new Karte;
    karte->setObjectName(u"startKarte"_s);
    auto *akzent = new QFrame(karte);
    akzent->setFixedSize(akzentGroesse);
    design::setzeTon(akzent, Ton::warnung);
    karte->fuegeHinzu(akzent);
    auto *modus = design::text(u"Baustellen-Modus"_s, TextStil::klein, karte);
    modus->setObjectName(u"startModus"_s);
    karte->fuegeHinzu(modus);
    auto *kopf = new QWidget(karte);
    auto *reihe = new QHBoxLayout(kopf);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->addWidget(design::symbolBild(u"engineering"_s, Ton::warnung, avatarGroesse, kopf));
    auto *spalte = new QVBoxLayout;
    m_gruss = design::text({}, TextStil::gross, kopf);
    m_gruss->setObjectName(u"startGruss"_s);
    spalte->addWidget(m_gruss);
    m_firma = design::text({}, TextStil::untertitel, kopf);
    m_firma->setObjectName(u"startFirma"_s);
    spalte->addWidget(m_firma);
    m_qualifikation = design::text({}, TextStil::klein, kopf);
    m_qualifikation->setObjectName(u"startQualifikation"_s);
    design::setzeTon(m_qualifikation, Ton::warnung);
    spalte->addWidget(m_qualifikation, 0, Qt::AlignLeft);
    reihe->addLayout(spalte, 1);
    karte->fuegeHinzu(kopf);
    // says what the page holds today; what it will hold is listed below with its module
    auto *hinweis = design::text(
        u"Dies ist die Baustellen-Startseite. Sie zeigt Ihre Anmeldung, "
        u"Ihre Zeiterfassung und die rechtlichen Hinweise; weitere Bereiche erscheinen hier, "
        u"sobald die Module für Ihr Unternehmen verfügbar sind."_s,
        TextStil::hinweis,
        karte);
    hinweis->setWordWrap(true);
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

QList<StartSeite::Ziel> StartSeite::demnaechst()
{
    const auto modul = [](Modul m) {
        return u"Kommt mit dem Modul „"_s + firma::anzeige(m) + u"“"_s;
    };
    return {
        {u"Einsätze"_s, modul(Modul::personalEinsatzplan), u"event_note"_s, {}},
        {u"Baustellendokumentation"_s,
         u"Kommt mit der Baustellen-Dokumentation (Fotos, Skizzen, Material)"_s,
         u"photo_camera"_s,
         {}},
    };
}

// What a fitter will find here, not yet to be pressed: a row that led nowhere would promise
// what is not there.
QWidget *StartSeite::baueDemnaechst()
{
    auto *abschnitt = new Abschnitt(u"Noch nicht verfügbar"_s);
    abschnitt->setObjectName(u"startDemnaechst"_s);
    for (const Ziel &ziel : demnaechst()) {
        auto *zeile = new ListenZeile({ziel.symbolName, ziel.titel, ziel.untertitel, Ton::neutral});
        zeile->setObjectName(u"startDemnaechst_"_s + ziel.titel);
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
    // Stamps and material that wait for their upload stay in the company database of this
    // machine and go out with the next sign-in.
    QMessageBox frage(QMessageBox::Question,
                      u"Abmelden?"_s,
                      u"Sie werden vom Baustellen-Modus abgemeldet. Nicht synchronisierte Daten "
                      u"bleiben lokal gespeichert."_s,
                      QMessageBox::NoButton,
                      this);
    frage.setObjectName(u"abmeldenFrage"_s);
    frage.addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    QPushButton *ja = frage.addButton(u"Abmelden"_s, QMessageBox::AcceptRole);
    ja->setObjectName(u"abmeldenJa"_s);
    design::setzeTon(ja, Ton::fehler);
    frage.exec();
    if (frage.clickedButton() != ja)
        return;
    knopf->setEnabled(false);
    QPointer<StartSeite> seite(this);
    QPointer<QPushButton> wieder(knopf);
    // Bound to the long-lived notifier, not the page: the guard replaces the page during the
    // sign-out.
    fortsetzung::wennFertig(m_auth.abmelden(), &m_auth, [seite, wieder](QFuture<void> f) {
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
    // the name, else the address the fitter signed in with
    QString name = p ? p->name : QString();
    if (name.isEmpty())
        name = m_anmeldeZustand.nutzerEmail().value_or(QString());
    const QString gruss = tagesGruss(m_uhr.jetzt().time());
    m_gruss->setText(name.isEmpty() ? gruss : gruss + u", "_s + name);
    const QString firma = p ? p->firma : QString();
    m_firma->setText(firma);
    m_firma->setVisible(!firma.isEmpty());
    const bool mitQualifikation = p && p->qualifikation.has_value();
    m_qualifikation->setText(mitQualifikation ? qualifikationsText(*p->qualifikation) : QString());
    m_qualifikation->setVisible(mitQualifikation);
}
