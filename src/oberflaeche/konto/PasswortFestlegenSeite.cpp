#include "oberflaeche/konto/PasswortFestlegenSeite.h"

#include "kern/Fehler.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FehlerBox.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/design/ZentrierteSpalte.h"
#include "oberflaeche/router/Router.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/anmeldung/PasswortPflichtNotifier.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString PasswortFestlegenSeite::fehlerText(const QString &code, const QString &meldung)
{
    if (code == u"weak-password"_s)
        return u"Das Passwort ist zu schwach. Bitte ein stärkeres wählen."_s;
    if (code == u"requires-recent-login"_s)
        return u"Aus Sicherheitsgründen bitte abmelden und neu anmelden, dann das Passwort "
               u"setzen."_s;
    if (code == u"no-user"_s)
        return u"Keine Anmeldung aktiv. Bitte neu anmelden."_s;
    return u"Passwort konnte nicht gesetzt werden: "_s + (meldung.isEmpty() ? code : meldung);
}

namespace {
constexpr int passwortSpalteBreite = 420;
constexpr int passwortSymbolGroesse = 56;
} // namespace

PasswortFestlegenSeite::PasswortFestlegenSeite(KontoBereich &kontoBereich,
                                               Router *router,
                                               QWidget *parent)
    : QWidget(parent)
    , m_konto(kontoBereich)
    , m_router(router)
{
    setObjectName(u"passwortFestlegenSeite"_s);
    auto *formular = design::zentrierteSpalte(this, passwortSpalteBreite, {24, 24, 24, 24});
    auto *s = new QVBoxLayout(formular);
    s->setContentsMargins(0, 0, 0, 0);
    s->setSpacing(0);
    baueKopf(s, formular);
    baueFelder(s, formular);
    s->addSpacing(16);
    m_fehler = new FehlerBox(formular);
    m_fehler->setObjectName(u"passwortFehler"_s);
    s->addWidget(m_fehler);
    s->addSpacing(24);
    m_festlegen = design::primaerKnopf(u"Passwort festlegen"_s, formular, u"check"_s);
    m_festlegen->setObjectName(u"passwortFestlegen"_s);
    s->addWidget(m_festlegen);
    s->addSpacing(8);
    m_abmelden = design::textKnopf(u"Abmelden"_s, formular);
    m_abmelden->setObjectName(u"passwortAbmelden"_s);
    s->addWidget(m_abmelden, 0, Qt::AlignHCenter);

    connect(m_festlegen, &QPushButton::clicked, this, &PasswortFestlegenSeite::speichern);
    connect(m_abmelden, &QPushButton::clicked, this, &PasswortFestlegenSeite::abmelden);
}

void PasswortFestlegenSeite::baueKopf(QVBoxLayout *s, QWidget *eltern)
{
    s->addWidget(design::symbolBild(u"lock_reset"_s, Ton::primaer, passwortSymbolGroesse, eltern),
                 0,
                 Qt::AlignHCenter);
    s->addSpacing(16);
    auto *titel = design::text(u"Passwort festlegen"_s, TextStil::titel, eltern);
    titel->setAlignment(Qt::AlignHCenter);
    s->addWidget(titel);
    s->addSpacing(8);
    auto *erklaerung = design::text(
        u"Sie haben sich mit dem Initial-Passwort aus der Einladungs-E-Mail angemeldet. Bitte "
        u"vergeben Sie jetzt ein eigenes Passwort, um fortzufahren."_s,
        TextStil::hinweis,
        eltern);
    erklaerung->setAlignment(Qt::AlignHCenter);
    s->addWidget(erklaerung);
    s->addSpacing(24);
}

void PasswortFestlegenSeite::baueFelder(QVBoxLayout *s, QWidget *eltern)
{
    const QIcon schloss = symbol::icon(u"lock_outline"_s, QColor::fromRgba(farbe::akzent), 20);
    m_neu = new FormularTextfeld({u"Neues Passwort"_s,
                                  {},
                                  false,
                                  FormularTextfeld::Tastatur::text,
                                  schloss,
                                  [](const QString &t) -> std::optional<QString> {
                                      if (t.size() < 8)
                                          return u"Mindestens 8 Zeichen"_s;
                                      return std::nullopt;
                                  },
                                  {}},
                                 eltern);
    m_neu->setObjectName(u"passwortNeu"_s);
    m_neu->eingabe()->setEchoMode(QLineEdit::Password);
    s->addWidget(m_neu);
    s->addSpacing(8);
    m_wiederholung = new FormularTextfeld({u"Passwort wiederholen"_s,
                                           {},
                                           false,
                                           FormularTextfeld::Tastatur::text,
                                           schloss,
                                           [this](const QString &t) -> std::optional<QString> {
                                               if (t != m_neu->text())
                                                   return u"Passwörter stimmen nicht überein"_s;
                                               return std::nullopt;
                                           },
                                           {}},
                                          eltern);
    m_wiederholung->setObjectName(u"passwortWiederholen"_s);
    m_wiederholung->eingabe()->setEchoMode(QLineEdit::Password);
    passwortAuge(m_neu->eingabe(), 20, m_wiederholung->eingabe());
    s->addWidget(m_wiederholung);
}

void PasswortFestlegenSeite::setzeSpeichernd(bool an)
{
    m_festlegen->setEnabled(!an);
    m_abmelden->setEnabled(!an);
    m_festlegen->setText(an ? u"…"_s : u"Passwort festlegen"_s);
}

void PasswortFestlegenSeite::speichern()
{
    if (!FormularTextfeld::pruefeAlle(this))
        return;
    setzeSpeichernd(true);
    m_fehler->zeige({});
    QPointer<PasswortFestlegenSeite> seite(this);
    auto scheitern = [seite](const QString &text) {
        if (!seite)
            return;
        seite->setzeSpeichernd(false);
        seite->m_fehler->zeige(text);
    };
    if (!m_konto.anmeldung().nutzer()) {
        scheitern(fehlerText(u"no-user"_s, {}));
        return;
    }
    QFuture<void> aenderung;
    try {
        aenderung = m_konto.anmeldung().passwortAendern(m_neu->text());
    } catch (const std::exception &e) {
        scheitern(u"Unerwarteter Fehler: "_s + ::fehlerText(e));
        return;
    }
    PasswortPflichtNotifier *pflicht = &m_konto.passwortPflicht();
    // Bound to the long-lived account area: leaving the page must not cancel the change.
    KontoBereich *bereich = &m_konto;
    fortsetzung::wennFertig(
        aenderung, bereich, [bereich, seite, pflicht, scheitern](QFuture<void> f) {
            try {
                f.waitForFinished();
            } catch (const CloudFehler &e) {
                scheitern(fehlerText(e.code(), e.meldung().value_or(QString())));
                return;
            } catch (const std::exception &e) {
                scheitern(u"Unerwarteter Fehler: "_s + ::fehlerText(e));
                return;
            }
            fortsetzung::wennFertig(
                pflicht->alsErledigtMarkieren(), bereich, [seite](QFuture<void>) {
                    if (seite && seite->m_router)
                        seite->m_router->gehe(u"/"_s);
                });
        });
}

void PasswortFestlegenSeite::abmelden()
{
    m_konto.passwortPflicht().setzen(false);
    QPointer<PasswortFestlegenSeite> seite(this);
    fortsetzung::wennFertig(m_konto.auth().abmelden(), &m_konto, [seite](QFuture<void>) {
        if (seite && seite->m_router)
            seite->m_router->gehe(u"/login"_s);
    });
}
