#include "oberflaeche/seiten/einstellungen/KontoSektion.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FormularSektion.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/Rueckfrage.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/einstellungen/EinstellungenDienste.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudFehler.h"
#include "provider/anmeldung/AnmeldeZustand.h"
#include "provider/anmeldung/AuthNotifier.h"
#include "provider/anmeldung/KontoBereich.h"
#include "provider/einstellungen/KontoLoeschung.h"
#include "provider/einstellungen/KontoRegeln.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kontoDialogBreite = 440;

QDialog *
neuerKontoDialog(const QString &titel, const QString &name, QWidget *eltern, QVBoxLayout **spalte)
{
    auto *d = new QDialog(eltern);
    d->setObjectName(name);
    d->setWindowTitle(titel);
    d->setModal(true);
    d->setMinimumWidth(kontoDialogBreite);
    d->setAttribute(Qt::WA_DeleteOnClose);
    auto *s = design::spalte(d, abstaende::dialogRand, abstaende::weit);
    s->addWidget(design::text(titel, TextStil::untertitel, d));
    *spalte = s;
    return d;
}

QLineEdit *passwortFeld(const QString &name, const QString &hinweis, QWidget *eltern)
{
    auto *e = new QLineEdit(eltern);
    e->setObjectName(name);
    e->setPlaceholderText(hinweis);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

QString cloudCode(const QString &fehler)
{
    // "[code] message" as fortsetzung::fehlerTextVon writes a cloud error
    if (fehler.startsWith(u'['))
        return fehler.mid(1, fehler.indexOf(u']') - 1);
    return {};
}

} // namespace

KontoLoeschenWarnung::KontoLoeschenWarnung(const QString &email, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"kontoLoeschenWarnung"_s);
    setWindowTitle(u"Konto endgültig löschen?"_s);
    setModal(true);
    setMinimumWidth(kontoDialogBreite);
    auto *spalte = design::spalte(this, abstaende::dialogRand, abstaende::normal);
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(design::symbolBild(u"warning"_s, Ton::fehler, 24, this));
    kopf->addWidget(design::text(u"Konto endgültig löschen?"_s, TextStil::untertitel, this), 1);
    spalte->addLayout(kopf);
    spalte->addWidget(design::text(u"Konto: "_s + email, TextStil::abschnitt, this));
    spalte->addWidget(
        design::text(u"Diese Aktion löscht UNWIDERRUFLICH:"_s, TextStil::abschnitt, this));
    spalte->addWidget(
        design::text(u"• Alle Projekte, Räume, Berechnungen\n• Alle Kunden (CRM) und Aufgaben\n"
                     "• Alle Chats und Kontakte\n• Alle Forum-Beiträge werden anonymisiert\n"
                     "• Profilbild, Dokumente, Sprachnotizen\n• App-Login und Zugang zur App"_s,
                     TextStil::koerper,
                     this));
    auto *empfehlung = new Karte({{}, {}, Ton::warnung, Karte::Grund::getoent}, this);
    empfehlung->fuegeHinzu(design::text(
        u"⚠ Empfehlung: Vorher Backup über Datenaustausch → Backup exportieren erstellen!"_s,
        TextStil::koerper,
        empfehlung));
    spalte->addWidget(empfehlung);
    spalte->addWidget(design::text(
        u"Hinweis: Rechnungen werden gemäß §257 HGB 10 Jahre aufbewahrt (anonymisiert markiert)."_s,
        TextStil::klein,
        this));
    spalte->addWidget(
        design::text(u"Geben Sie LÖSCHEN zur Bestätigung ein:"_s, TextStil::koerper, this));
    auto *eingabe = new QLineEdit(this);
    eingabe->setObjectName(u"loeschenBestaetigung"_s);
    spalte->addWidget(eingabe);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto *abbrechen = design::textKnopf(u"Abbrechen"_s, this);
    auto *ja = design::primaerKnopf(u"Endgültig löschen"_s, this, {}, Ton::fehler);
    ja->setObjectName(u"loeschenEndgueltig"_s);
    ja->setEnabled(false);
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(ja);
    spalte->addLayout(knoepfe);
    connect(eingabe, &QLineEdit::textChanged, ja, [ja](const QString &text) {
        ja->setEnabled(konto::loeschungBestaetigt(text));
    });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ja, &QPushButton::clicked, this, &QDialog::accept);
    eingabe->setFocus();
}

KontoSektion::KontoSektion(const EinstellungenDienste &dienste, Router *router, QWidget *parent)
    : QWidget(parent)
    , m_dienste(dienste)
    , m_router(router)
    , m_loeschung(new KontoLoeschung(dienste.funktionen,
                                     dienste.konto.auth(),
                                     dienste.syncs,
                                     dienste.konto.nutzerprofil(),
                                     this))
{
    setObjectName(u"kontoSektion"_s);
    auto *aussen = design::spalte(this, {});
    auto *sektion =
        new FormularSektion(u"Mein Konto"_s,
                            symbol::icon(u"account_circle"_s, QColor::fromRgba(farbe::primaer), 20),
                            farbe::primaer,
                            {},
                            nullptr,
                            this);
    auto *innen = new QWidget(sektion);
    m_spalte = design::spalte(innen, {});
    sektion->fuegeHinzu(innen);
    aussen->addWidget(sektion);
    connect(
        &m_dienste.konto.anmeldeZustand(), &AnmeldeZustand::geaendert, this, &KontoSektion::zeige);
    zeige();
}

void KontoSektion::zeige()
{
    design::leere(m_spalte);
    QWidget *innen = m_spalte->parentWidget();
    const AnmeldeZustand &z = m_dienste.konto.anmeldeZustand();
    if (!z.istAngemeldet()) {
        auto *anmelden = design::konturKnopf(u"Anmelden / Registrieren"_s, innen, u"login"_s);
        anmelden->setObjectName(u"kontoAnmelden"_s);
        connect(anmelden, &QPushButton::clicked, this, [this] {
            if (m_router)
                m_router->push(u"/login?freiwillig=true"_s);
        });
        m_spalte->addWidget(anmelden);
        return;
    }
    auto *status = new Karte({{}, u"account_circle"_s, Ton::primaer, Karte::Grund::getoent}, innen);
    status->fuegeHinzu(
        design::text(z.nutzerEmail().value_or(u"Angemeldet"_s), TextStil::abschnitt, status));
    status->fuegeHinzu(design::text(
        u"Cloud-Konto aktiv · Synchronisierung eingeschaltet"_s, TextStil::klein, status));
    m_spalte->addWidget(status);
    const bool mitPasswort = z.hatPasswortLogin();
    auto *passwort = design::konturKnopf(mitPasswort ? u"PC-Login aktiv · Passwort ändern"_s
                                                     : u"PC-Login einrichten (Passwort setzen)"_s,
                                         innen,
                                         mitPasswort ? u"lock"_s : u"computer"_s);
    passwort->setObjectName(u"kontoPasswort"_s);
    connect(passwort, &QPushButton::clicked, this, [this, mitPasswort] {
        passwortDialog(mitPasswort);
    });
    m_spalte->addWidget(passwort);
    auto *ab = design::konturKnopf(u"Von diesem Gerät abmelden"_s, innen, u"logout"_s);
    ab->setObjectName(u"kontoAbmelden"_s);
    design::setzeTon(ab, Ton::warnung);
    connect(ab, &QPushButton::clicked, this, &KontoSektion::abmelden);
    m_spalte->addWidget(ab);
    auto *loeschen =
        design::konturKnopf(u"Konto endgültig löschen (DSGVO)"_s, innen, u"delete_forever"_s);
    loeschen->setObjectName(u"kontoLoeschen"_s);
    design::setzeTon(loeschen, Ton::fehler);
    connect(loeschen, &QPushButton::clicked, this, &KontoSektion::loeschen);
    m_spalte->addWidget(loeschen);
}

void KontoSektion::abmelden()
{
    QPointer<KontoSektion> selbst(this);
    design::frage(
        this,
        {.titel = u"Abmelden?"_s,
         .text = u"Sie werden von Ihrem Cloud-Konto abgemeldet. Lokale Daten bleiben erhalten."_s,
         .ja = u"Abmelden"_s,
         .jaRolle = QMessageBox::AcceptRole,
         .jaTon = std::nullopt},
        [selbst] {
            if (!selbst)
                return;
            selbst->m_dienste.konto.auth().abmelden();
            Hinweisleiste::zeigeIn(selbst, u"Erfolgreich abgemeldet"_s, Hinweisleiste::Art::erfolg);
        });
}

void KontoSektion::passwortDialog(bool aendern)
{
    QVBoxLayout *spalte = nullptr;
    QDialog *d = neuerKontoDialog(aendern ? u"Passwort ändern"_s : u"PC-Login einrichten"_s,
                                  u"passwortDialog"_s,
                                  this,
                                  &spalte);
    const QString email = m_dienste.konto.anmeldeZustand().nutzerEmail().value_or(QString());
    if (!email.isEmpty())
        spalte->addWidget(design::text(u"PC-Login E-Mail: "_s + email, TextStil::hinweis, d));
    spalte->addWidget(design::text(
        aendern
            ? u"Neues Passwort festlegen."_s
            : u"Mit diesem Passwort und der E-Mail oben\nkönnen Sie sich auf dem PC anmelden."_s,
        TextStil::koerper,
        d));
    auto *sicherheit = new Karte({{}, {}, Ton::warnung, Karte::Grund::getoent}, d);
    sicherheit->fuegeHinzu(design::text(
        u"Sicherheitscheck: Bitte aktuelles Passwort eingeben."_s, TextStil::koerper, sicherheit));
    auto *aktuell = passwortFeld(u"passwortAktuell"_s, u"Aktuelles Passwort"_s, sicherheit);
    sicherheit->fuegeHinzu(aktuell);
    sicherheit->hide();
    spalte->addWidget(sicherheit);
    auto *neu = passwortFeld(u"passwortNeu"_s, u"Mindestens 6 Zeichen"_s, d);
    auto *wieder = passwortFeld(u"passwortWiederholen"_s, u"Passwort wiederholen"_s, d);
    spalte->addWidget(neu);
    spalte->addWidget(wieder);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto *abbrechen = design::textKnopf(u"Abbrechen"_s, d);
    auto *ok = design::primaerKnopf(aendern ? u"Ändern"_s : u"Speichern"_s, d);
    ok->setObjectName(u"passwortBestaetigen"_s);
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(ok);
    spalte->addLayout(knoepfe);
    connect(abbrechen, &QPushButton::clicked, d, &QDialog::reject);
    QPointer<QDialog> dialog(d);
    connect(ok,
            &QPushButton::clicked,
            d,
            [this, dialog, aendern, email, neu, wieder, aktuell, sicherheit] {
                if (const auto fehler = konto::passwortFehler(neu->text(), wieder->text())) {
                    Hinweisleiste::zeigeIn(dialog, *fehler, Hinweisleiste::Art::fehler);
                    return;
                }
                const QString passwort = neu->text().trimmed();
                QPointer<KontoSektion> selbst(this);
                if (!aendern) {
                    AuthNotifier &auth = m_dienste.konto.auth();
                    fortsetzung::frage(
                        this,
                        u"Konto"_s,
                        [&auth, passwort] { return auth.passwortLinken(passwort); },
                        [selbst, dialog, email](bool gut) {
                            if (dialog)
                                dialog->accept();
                            if (!selbst)
                                return;
                            const QString fehler =
                                selbst->m_dienste.konto.auth().zustand().fehler.value_or(QString());
                            Hinweisleiste::zeigeIn(
                                selbst,
                                gut ? u"PC-Login eingerichtet. E-Mail: "_s + email
                                    : (fehler.isEmpty() ? u"Fehler beim Einrichten."_s : fehler),
                                gut ? Hinweisleiste::Art::erfolg : Hinweisleiste::Art::fehler);
                        },
                        [selbst, dialog](const QString &) {
                            if (dialog)
                                dialog->accept();
                            if (selbst)
                                Hinweisleiste::zeigeIn(selbst,
                                                       u"Passwort konnte nicht gesetzt werden."_s,
                                                       Hinweisleiste::Art::fehler);
                        });
                    return;
                }
                Anmeldung &anmeldung = m_dienste.konto.anmeldung();
                const auto setzen = [this, selbst, dialog, sicherheit, passwort, &anmeldung] {
                    fortsetzung::frage(
                        this,
                        u"Konto"_s,
                        [&anmeldung, passwort] {
                            return anmeldung.passwortAendern(passwort).then([] { return true; });
                        },
                        [selbst, dialog](bool) {
                            if (dialog)
                                dialog->accept();
                            if (selbst)
                                Hinweisleiste::zeigeIn(selbst,
                                                       u"Passwort erfolgreich geändert."_s,
                                                       Hinweisleiste::Art::erfolg);
                        },
                        [selbst, dialog, sicherheit](const QString &f) {
                            const QString code = cloudCode(f);
                            if (code == u"requires-recent-login"_s) {
                                if (dialog)
                                    sicherheit->show();
                                return;
                            }
                            if (code == u"wrong-password"_s || code == u"invalid-credential"_s) {
                                Hinweisleiste::zeigeIn(dialog,
                                                       u"Aktuelles Passwort falsch."_s,
                                                       Hinweisleiste::Art::fehler);
                                return;
                            }
                            if (dialog)
                                dialog->accept();
                            if (selbst)
                                Hinweisleiste::zeigeIn(
                                    selbst, u"Fehler: "_s + code, Hinweisleiste::Art::fehler);
                        });
                };
                if (!sicherheit->isVisible()) {
                    setzen();
                    return;
                }
                const QString alt = aktuell->text().trimmed();
                if (alt.isEmpty()) {
                    Hinweisleiste::zeigeIn(dialog,
                                           u"Bitte aktuelles Passwort eingeben."_s,
                                           Hinweisleiste::Art::fehler);
                    return;
                }
                fortsetzung::frage(
                    this,
                    u"Konto"_s,
                    [&anmeldung, email, alt] {
                        return anmeldung.erneutAnmelden(email, alt).then([] { return true; });
                    },
                    [setzen](bool) { setzen(); },
                    [dialog](const QString &f) {
                        const QString code = cloudCode(f);
                        Hinweisleiste::zeigeIn(dialog,
                                               code == u"wrong-password"_s
                                                       || code == u"invalid-credential"_s
                                                   ? u"Aktuelles Passwort falsch."_s
                                                   : u"Fehler: "_s + code,
                                               Hinweisleiste::Art::fehler);
                    });
            });
    d->open();
}

void KontoSektion::loeschen()
{
    const auto nutzer = m_dienste.konto.anmeldung().nutzer();
    if (!nutzer)
        return;
    auto *warnung = new KontoLoeschenWarnung(nutzer->email.value_or(QString()), this);
    warnung->setAttribute(Qt::WA_DeleteOnClose);
    connect(warnung, &QDialog::accepted, this, &KontoSektion::nachPasswort);
    warnung->open();
}

void KontoSektion::nachPasswort()
{
    const auto nutzer = m_dienste.konto.anmeldung().nutzer();
    if (!nutzer)
        return;
    if (!nutzer->anmeldeMethoden.contains(u"password"_s)) {
        QMessageBox::warning(this,
                             u"Fehler"_s,
                             u"Bitte richten Sie zuerst „PC-Login (Passwort setzen)\" oben in den "
                             "Konto-Einstellungen ein. Danach können Sie das Konto löschen."_s);
        return;
    }
    QVBoxLayout *spalte = nullptr;
    QDialog *d = neuerKontoDialog(u"Passwort bestätigen"_s, u"reauthDialog"_s, this, &spalte);
    spalte->addWidget(design::text(
        u"Aus Sicherheitsgründen bestätigen Sie Ihr Passwort, bevor das Konto gelöscht wird."_s,
        TextStil::koerper,
        d));
    auto *passwort = passwortFeld(u"reauthPasswort"_s, u"Passwort"_s, d);
    spalte->addWidget(passwort);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto *abbrechen = design::textKnopf(u"Abbrechen"_s, d);
    auto *ok = design::primaerKnopf(u"Bestätigen"_s, d);
    ok->setObjectName(u"reauthBestaetigen"_s);
    knoepfe->addWidget(abbrechen);
    knoepfe->addWidget(ok);
    spalte->addLayout(knoepfe);
    connect(abbrechen, &QPushButton::clicked, d, &QDialog::reject);
    const QString email = nutzer->email.value_or(QString());
    QPointer<QDialog> dialog(d);
    connect(ok, &QPushButton::clicked, d, [this, dialog, passwort, email, ok] {
        ok->setEnabled(false);
        // compared as typed: a password may begin or end with a blank
        const QString eingabe = passwort->text();
        Anmeldung &anmeldung = m_dienste.konto.anmeldung();
        QPointer<KontoSektion> selbst(this);
        fortsetzung::frage(
            this,
            u"Konto"_s,
            [&anmeldung, email, eingabe] {
                return anmeldung.erneutAnmelden(email, eingabe).then([] { return true; });
            },
            [selbst, dialog](bool) {
                if (dialog)
                    dialog->accept();
                if (!selbst)
                    return;
                Hinweisleiste::zeigeIn(selbst, u"Konto wird gelöscht…"_s, Hinweisleiste::Art::info);
                selbst->m_loeschung->loeschen([selbst](const auto &zaehler, const auto &fehler) {
                    if (!selbst)
                        return;
                    if (fehler || !zaehler) {
                        QMessageBox::warning(selbst, u"Fehler"_s, fehler.value_or(QString()));
                        return;
                    }
                    QMessageBox::information(
                        selbst, u"Konto gelöscht"_s, konto::ergebnisText(*zaehler));
                    if (selbst->m_router)
                        selbst->m_router->gehe(u"/"_s);
                });
            },
            [dialog, ok](const QString &f) {
                if (!dialog)
                    return;
                ok->setEnabled(true);
                const QString code = cloudCode(f);
                Hinweisleiste::zeigeIn(dialog,
                                       code == u"wrong-password"_s
                                               || code == u"invalid-credential"_s
                                           ? u"Falsches Passwort"_s
                                           : u"Fehler: "_s + f,
                                       Hinweisleiste::Art::fehler);
            });
    });
    d->open();
}
