#include "oberflaeche/konto/StartSeite.h"

#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/InhaltsBegrenzung.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "plattform/Uhr.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/profil/NutzerprofilNotifier.h"

#include <QFrame>
#include <QHBoxLayout>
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

} // namespace

StartSeite::StartSeite(
    Art art, KontoBereich &kontoBereich, Uhr &uhr, Router *router, QWidget *parent)
    : QWidget(parent)
    , m_konto(kontoBereich)
    , m_uhr(uhr)
    , m_router(router)
{
    const bool baustelle = art == Art::baustelle;
    setObjectName(baustelle ? u"baustelleStartSeite"_s : u"startBildschirm"_s);

    auto *leiste = new QWidget(this);
    leiste->setObjectName(u"appBar"_s);
    leiste->setFixedHeight(60);
    auto *l = new QHBoxLayout(leiste);
    l->setContentsMargins(20, 0, 12, 0);
    l->addWidget(symbol::label(baustelle ? u"construction"_s : u"wb_sunny"_s,
                               QColor::fromRgba(farbe::warnung),
                               26,
                               leiste));
    auto *name = new QLabel(baustelle ? u"Quorvane · Baustelle"_s : u"Quorvane"_s, leiste);
    name->setStyleSheet(u"font-size: 20px; font-weight: 700;"_s);
    l->addWidget(name);
    l->addStretch();
    // The app bar is dark in both themes: the button keeps to its light foreground.
    auto *abmelden =
        new QPushButton(symbol::icon(u"logout"_s, Qt::white, 18), u"Abmelden"_s, leiste);
    abmelden->setObjectName(u"startAbmelden"_s);
    abmelden->setCursor(Qt::PointingHandCursor);
    abmelden->setStyleSheet(u"QPushButton { padding: 8px 16px; background: transparent; color: "
                            "white; border: 1px solid %1; }"
                            " QPushButton:hover { background: %2; }"_s.arg(
                                farbe::css(farbe::weiss, 0.45), farbe::css(farbe::weiss, 0.12)));
    l->addWidget(abmelden);

    auto *koerper = new QWidget(this);
    auto *k = new QVBoxLayout(koerper);
    k->setContentsMargins(24, 32, 24, 24);
    k->setSpacing(20);

    auto *karte = new QFrame(koerper);
    karte->setObjectName(u"startKarte"_s);
    karte->setProperty("karte", true);
    auto *c = new QVBoxLayout(karte);
    c->setContentsMargins(32, 28, 32, 32);
    c->setSpacing(8);
    auto *akzent = new QFrame(karte);
    akzent->setFixedSize(56, 4);
    akzent->setStyleSheet(u"background: %1; border-radius: 2px; border: none;"_s.arg(
        farbe::css(baustelle ? farbe::warnung : farbe::primaer)));
    c->addWidget(akzent);
    c->addSpacing(8);
    m_gruss = new QLabel(karte);
    m_gruss->setObjectName(u"startGruss"_s);
    m_gruss->setStyleSheet(
        u"font-size: 30px; font-weight: 700; border: none; background: transparent;"_s);
    m_gruss->setWordWrap(true);
    c->addWidget(m_gruss);
    m_firma = new QLabel(karte);
    m_firma->setObjectName(u"startFirma"_s);
    m_firma->setStyleSheet(u"font-size: 17px; border: none; background: transparent;"_s);
    c->addWidget(m_firma);
    c->addSpacing(12);
    auto *hinweis = new QLabel(
        baustelle ? u"Dies ist die Baustellen-Startseite. Hier finden Monteure ihre Einsätze, "
                    u"Stempeluhr und Baustellendokumentation."_s
                  : u"Willkommen in Ihrer Arbeitsumgebung für Lichtplanung, Elektroplanung und "
                    u"Büro. Projekte, Kunden und Angebote erreichen Sie von hier aus."_s,
        karte);
    hinweis->setObjectName(u"startHinweis"_s);
    hinweis->setWordWrap(true);
    hinweis->setStyleSheet(
        u"font-size: 15px; border: none; background: transparent; color: %1;"_s.arg(
            farbe::css(AppDesign::textSekundaer(this).rgba())));
    c->addWidget(hinweis);
    k->addWidget(karte);
    k->addStretch();

    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(leiste);
    spalte->addWidget(new InhaltsBegrenzung(koerper, 1100, this), 1);

    connect(abmelden, &QPushButton::clicked, this, [this, abmelden] {
        abmelden->setEnabled(false);
        QPointer<StartSeite> seite(this);
        // Bound to the context, not the page: the guard replaces the page during the sign-out.
        m_konto.auth().abmelden().then(&m_konto, [seite, abmelden](QFuture<void> f) {
            try {
                f.waitForFinished();
            } catch (...) {
                if (!seite)
                    return;
                abmelden->setEnabled(true);
                Hinweisleiste::zeigeIn(
                    seite, u"Abmelden fehlgeschlagen."_s, Hinweisleiste::Art::fehler);
                return;
            }
            if (seite && seite->m_router)
                seite->m_router->gehe(u"/login"_s);
        });
    });
    connect(
        &m_konto.nutzerprofil(), &NutzerprofilNotifier::geaendert, this, &StartSeite::zeigeProfil);
    zeigeProfil();
}

void StartSeite::zeigeProfil()
{
    const auto &p = m_konto.nutzerprofil().profil();
    const QString name = p ? p->name : QString();
    const QString gruss = tagesGruss(m_uhr.jetzt().time());
    m_gruss->setText(name.isEmpty() ? gruss : gruss + u", "_s + name);
    QString firma = p ? p->firma : QString();
    if (firma.isEmpty())
        firma = m_konto.anmeldeZustand().nutzerEmail().value_or(QString());
    m_firma->setText(firma);
    m_firma->setVisible(!firma.isEmpty());
}
