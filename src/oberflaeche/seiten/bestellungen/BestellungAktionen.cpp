#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "kern/Zahl.h"
#include "logik/pdf/BestellungPdf.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/anfragen/AnfrageDialoge.h"
#include "oberflaeche/seiten/belege/BelegMailVersand.h"
#include "oberflaeche/seiten/bestellungen/BestellDialoge.h"
#include "oberflaeche/seiten/bestellungen/BestellKopfBogen.h"
#include "oberflaeche/seiten/bestellungen/BestellPositionDialog.h"
#include "oberflaeche/seiten/bestellungen/BestellungDetailSeite.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "plattform/BelegAblage.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Teilen.h"
#include "plattform/Uhr.h"
#include "plattform/UrlOeffner.h"
#include "provider/lager/BestellAustausch.h"
#include "provider/lager/BestellungListeNotifier.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStringDecoder>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString baEdiFilter = u"EDIFACT (*.edi *.txt *.EDI *.TXT)"_s;

// The whole file as UTF-8; a Fehler with the reason when it cannot be read or is no UTF-8.
QString baLiesUtf8(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        throw Fehler(u"Datei kann nicht gelesen werden: "_s + f.errorString());
    const QByteArray daten = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(daten);
    if (utf8.hasError())
        throw Fehler(u"Die Datei ist kein UTF-8-Text."_s);
    return text;
}

} // namespace

void BestellungDetailSeite::wareneingangOeffnen()
{
    const auto b = zumAendern();
    if (!b || !bestellung::nimmtWareAn(b->status))
        return;
    auto *dialog = new WareneingangDialog(*b, m_dienste.uhr.jetzt(), m_dienste.dateiWahl, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const WareneingangsErgebnis e = dialog->ergebnis();
        if (e.mengen.isEmpty())
            return;
        // the notice counts what went into stock: a line without own article is recorded only
        int insLager = 0;
        if (const auto b = m_dienste.bestellungen.finde(m_id))
            for (const BestellPositionModel &p : b->positionen)
                if (p.buchtLager() && !p.storniert && e.mengen.value(p.id) > 0)
                    ++insLager;
        (void)fortsetzung::wennFertig(
            m_dienste.bestellungen.wareneingangBuchen(m_id, e),
            this,
            [this, insLager](QFuture<int> f) {
                try {
                    (void)f.result();
                    const int n = insLager;
                    BelegEditor::erfolg(
                        n == 0 ? u"Wareneingang erfasst — keine Position dem Lager zugeordnet."_s
                               : u"Wareneingang gebucht: "_s
                                + zahl::anzahl(n, u"Position"_s, u"Positionen"_s)
                                + u" ins Lager."_s);
                } catch (...) {
                    // shown, so nobody books the same delivery again unaware
                    zeigeFehler(std::current_exception());
                }
            });
    });
    dialog->open();
}

void BestellungDetailSeite::dateiOeffnen(const QString &pfad)
{
    if (pfad.isEmpty() || !QFileInfo::exists(pfad)) {
        BelegEditor::fehler(u"Datei nicht mehr vorhanden:\n"_s + pfad);
        return;
    }
    if (!m_dienste.urlOeffner || !m_dienste.urlOeffner->oeffne(QUrl::fromLocalFile(pfad)))
        BelegEditor::fehler(u"Datei kann nicht geöffnet werden."_s);
}

void BestellungDetailSeite::bestaetigungOeffnen()
{
    const auto b = zumAendern();
    if (!b)
        return;
    auto *dialog =
        new AuftragsbestaetigungDialog(*b, m_dienste.uhr.jetzt(), m_dienste.dateiWahl, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const AuftragsbestaetigungDialog::Werte w = dialog->werte();
        // the confirmed prices first, onto the order as stored; then the confirmation
        QFuture<void> preise = QtFuture::makeReadyFuture();
        if (!w.preise.isEmpty()) {
            if (auto b = m_dienste.bestellungen.finde(m_id)) {
                for (BestellPositionModel &p : b->positionen)
                    if (w.preise.contains(p.id))
                        p.ekProEinheitInCent = w.preise.value(p.id);
                preise = fortsetzung::wennFertig(m_dienste.bestellungen.bestellungAktualisieren(*b),
                                                 this,
                                                 [](const BestellungModel &) {});
            }
        }
        const QFuture<void> ab = fortsetzung::wennFertig(preise, this, [this, w](QFuture<void> f) {
                                     f.waitForFinished();
                                     return m_dienste.bestellungen.abEintragen(
                                         m_id, w.nummer, w.datum, w.pdfPfad, w.liefertermin);
                                 }).unwrap();
        fuehreAus(ab,
                  w.preise.isEmpty() ? u"AB erfasst."_s
                                     : u"AB erfasst — "_s
                          + zahl::anzahl(w.preise.size(), u"Preis geändert"_s, u"Preise geändert"_s)
                          + u'.');
    });
    dialog->open();
}

void BestellungDetailSeite::stornierenOeffnen()
{
    const auto b = zumAendern();
    if (!b)
        return;
    stornoFragen(
        u"Bestellung "_s + b->nummer,
        u"Bereits eingegangene Lager-Buchungen bleiben bestehen. Den Lieferanten ggf. separat "
        "informieren."_s,
        [this, nummer = b->nummer](const QString &grund) {
            (void)fortsetzung::wennFertig(
                m_dienste.bestellungen.stornieren(m_id, grund),
                this,
                [this, nummer](QFuture<void> f) {
                    try {
                        f.waitForFinished();
                        BelegEditor::fehler(nummer + u" storniert."_s);
                    } catch (...) {
                        BelegEditor::fehler(u"Storno fehlgeschlagen: "_s
                                            + fortsetzung::fehlerTextVon(std::current_exception()));
                    }
                });
        });
}

void BestellungDetailSeite::kopfBearbeiten()
{
    const auto b = zumAendern();
    if (!b)
        return;
    if (m_kopfBogen) {
        m_kopfBogen->raise();
        return;
    }
    // Each change is written after a short quiet time onto the order as it is stored then, so
    // a receipt or confirmation recorded meanwhile stays and typing makes one write per pause.
    auto *bogen = new BestellKopfBogen(
        *b,
        [this](const BestellungModel &kopf) {
            m_kopfStand = kopf;
            sichereSpaeter(u"kopf"_s,
                           {[this]() -> QFuture<void> {
                                auto gespeichert = m_dienste.bestellungen.finde(m_id);
                                if (!gespeichert || !m_kopfStand)
                                    return QtFuture::makeReadyFuture();
                                BestellKopfBogen::uebernimmKopf(*gespeichert, *m_kopfStand);
                                return fortsetzung::wennFertig(
                                    m_dienste.bestellungen.bestellungAktualisieren(*gespeichert),
                                    this,
                                    [](const BestellungModel &) {});
                            },
                            [this] { return !fremdGesperrt(); }});
        },
        this);
    bogen->setAttribute(Qt::WA_DeleteOnClose);
    m_kopfBogen = bogen;
    connect(bogen, &QDialog::finished, this, [this] { sichereGeplantes(u"kopf"_s); });
    bogen->open();
}

void BestellungDetailSeite::positionHinzufuegen()
{
    const auto b = zumAendern();
    if (!b || !darfPositionen(*b))
        return;
    auto *d = new BestellPositionDialog(
        {m_dienste.artikel, m_artikel, m_dienste.datanorm}, std::nullopt, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &QDialog::accepted, this, [this, d] {
        auto jetzt = m_dienste.bestellungen.finde(m_id);
        if (!jetzt)
            return;
        jetzt->positionen << d->position();
        speichere(*jetzt);
    });
    d->open();
}

void BestellungDetailSeite::positionBearbeiten(const QString &positionId)
{
    const auto b = zumAendern();
    if (!b || !darfPositionen(*b))
        return;
    const BestellPositionModel *p = b->position(positionId);
    if (!p || p->storniert)
        return;
    auto *d =
        new BestellPositionDialog({m_dienste.artikel, m_artikel, m_dienste.datanorm}, *p, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &QDialog::accepted, this, [this, d, positionId] {
        auto jetzt = m_dienste.bestellungen.finde(m_id);
        if (!jetzt)
            return;
        for (BestellPositionModel &x : jetzt->positionen)
            if (x.id == positionId)
                x = d->position();
        speichere(*jetzt);
    });
    d->open();
}

void BestellungDetailSeite::positionStornieren(const QString &positionId)
{
    const auto b = zumAendern();
    if (!b || !darfPositionen(*b))
        return;
    const BestellPositionModel *p = b->position(positionId);
    if (!p)
        return;
    if (p->gelieferteMenge > 0) {
        Hinweisleiste::zeigeIn(
            this,
            u"Position kann nicht storniert werden — bereits Wareneingang gebucht."_s,
            Hinweisleiste::Art::info);
        return;
    }
    StornoDialog::Texte texte = StornoDialog::stornoTexte(
        u"Position "_s + QString::number(p->positionsNummer) + u" · "_s + p->bezeichnung);
    texte.hinweis = u"Die Position bleibt im Beleg sichtbar (durchgestrichen) und zählt nicht mehr "
                    "in die Summe. Der Grund wird als Positionstext dokumentiert. Den Lieferanten "
                    "ggf. separat informieren."_s;
    grundFragen(texte, [this, positionId](const QString &grund) {
        auto jetzt = m_dienste.bestellungen.finde(m_id);
        if (!jetzt || grund.trimmed().isEmpty())
            return;
        for (BestellPositionModel &x : jetzt->positionen)
            if (x.id == positionId) {
                // a receipt booked meanwhile keeps the line
                if (x.gelieferteMenge > 0)
                    return;
                x.storniert = true;
                x.stornoGrund = grund.trimmed();
            }
        speichere(*jetzt, u"Position storniert."_s);
    });
}

void BestellungDetailSeite::positionLoeschen(const QString &positionId)
{
    const auto b = zumAendern();
    if (!b)
        return;
    const BestellPositionModel *p = b->position(positionId);
    if (!p)
        return;
    if (b->status != BestellungStatus::entwurf) {
        Hinweisleiste::zeigeIn(
            this,
            u"Position kann nach Versand nicht gelöscht werden — bitte stornieren."_s,
            Hinweisleiste::Art::info);
        return;
    }
    if (p->gelieferteMenge > 0) {
        Hinweisleiste::zeigeIn(
            this,
            u"Position kann nicht gelöscht werden — bereits Wareneingang gebucht."_s,
            Hinweisleiste::Art::info);
        return;
    }
    BestellungModel neu = *b;
    neu.positionen.removeIf([&](const BestellPositionModel &x) { return x.id == positionId; });
    speichere(neu);
}

void BestellungDetailSeite::kanalAusloesen(anfragen::Kanal kanal)
{
    if (!zumAendern())
        return;
    switch (kanal) {
    case anfragen::Kanal::manuell:
        perMail();
        return;
    case anfragen::Kanal::ugl:
        uglExportieren();
        return;
    case anfragen::Kanal::oci:
    case anfragen::Kanal::ids: {
        const auto z = zugang();
        const QString url = !z              ? QString()
            : kanal == anfragen::Kanal::oci ? z->ociUrlVorlage
                                            : z->idsConnectUrl;
        auto *d = new KanalNichtVerfuegbarDialog(kanal, url, this);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->open();
        return;
    }
    }
}

// The paper into the hand-over folder, the address onto the clipboard and the mail program
// opened. Only a share the desktop reports as done marks a draft as ordered: where it tells
// nothing the user marks it after sending, so no draft reads "Bestellt" that never left.
void BestellungDetailSeite::perMail()
{
    const auto b = m_dienste.bestellungen.finde(m_id);
    if (!b)
        return;
    if (!m_dienste.teilen) {
        BelegEditor::fehler(
            u"Manuell (PDF + E-Mail) ist auf diesem Rechner nicht verfügbar: kein Mail-Programm "
            "eingerichtet."_s);
        return;
    }
    const pdf::Absender absender = m_dienste.absender ? m_dienste.absender() : pdf::Absender {};
    papierBauen(
        m_bestellen,
        [b = *b, absender] { return pdf::papier::alsPdf(pdf::bestellungPapier(), b, absender); },
        [this, b = *b](const QByteArray &bytes) {
            const belegablage::Abgelegt abgelegt =
                belegablage::lege(m_dienste.belegOrdner, pdf::bestellungDateiname(b.nummer), bytes);
            if (abgelegt.pfad.isEmpty()) {
                BelegEditor::fehler(u"PDF konnte nicht erzeugt werden: "_s + abgelegt.fehler);
                return;
            }
            const QString betreff = u"Bestellung "_s + b.nummer
                + (b.kommission.isEmpty() ? QString() : u" — "_s + b.kommission);
            const QString text = belegmail::anschreiben(u"unsere Bestellung "_s + b.nummer);
            const QString email = b.lieferantenEmail.trimmed();
            if (!email.isEmpty()) {
                m_dienste.teilen->inZwischenablage(email);
                Hinweisleiste::zeigeIn(this,
                                       u"Empfänger „"_s + email
                                           + u"\" in Zwischenablage — im Mail-Client einfügen."_s,
                                       Hinweisleiste::Art::info);
            } else {
                Hinweisleiste::zeigeIn(
                    this,
                    u"Keine Lieferanten-E-Mail hinterlegt — Empfänger im Mail-Client eintragen."_s,
                    Hinweisleiste::Art::info);
            }
            const QPointer<BestellungDetailSeite> seite(this);
            const Teilen::Ausgang ausgang = m_dienste.teilen->teile(abgelegt.pfad, betreff, text);
            if (!seite)
                return;
            if (ausgang == Teilen::Ausgang::nichtGeoeffnet) {
                BelegEditor::fehler(belegmail::nichtGeoeffnetText(abgelegt.pfad));
                return;
            }
            const auto jetzt = m_dienste.bestellungen.finde(m_id);
            if (!jetzt || jetzt->status != BestellungStatus::entwurf
                || ausgang == Teilen::Ausgang::abgelehnt)
                return;
            if (ausgang == Teilen::Ausgang::unbekannt) {
                Hinweisleiste::zeigeIn(this,
                                       u"Nach dem Versand die Bestellung mit „Als bestellt "
                                       "markieren\" abschließen."_s,
                                       Hinweisleiste::Art::info,
                                       6000);
                return;
            }
            fuehreAus(m_dienste.bestellungen.alsBestelltMarkieren(m_id),
                      u"Bestellung als „Bestellt\" markiert."_s);
        },
        u"PDF konnte nicht erzeugt werden"_s);
}

void BestellungDetailSeite::uglExportieren()
{
    const auto b = m_dienste.bestellungen.finde(m_id);
    const auto l = lieferant();
    if (!b)
        return;
    if (!l) {
        BelegEditor::fehler(
            u"Lieferant nicht in der aktiven Liste gefunden — UGL-Export nicht möglich."_s);
        return;
    }
    if (!m_dienste.grosshandel)
        return;
    fortsetzung::wennFertig(
        m_dienste.grosshandel->uglSchreiben(
            *b, *l, m_dienste.profil ? m_dienste.profil() : std::nullopt),
        this,
        [this](const QFuture<QString> &f) {
            QString pfad;
            try {
                pfad = f.result();
            } catch (...) {
                BelegEditor::fehler(u"UGL-Export-Fehler: "_s
                                    + fortsetzung::fehlerTextVon(std::current_exception()));
                return;
            }
            QMessageBox *m = new QMessageBox(
                QMessageBox::Information,
                u"UGL-Datei erstellt"_s,
                u"Die Datei wurde im Standard-Pfad gespeichert:\n\n"_s + pfad
                    + u"\n\nHinweis: UGL ist eine Best-Effort-Implementierung. Bitte beim ersten "
                      "realen Einsatz mit dem konkreten Großhändler verifizieren."_s,
                QMessageBox::Ok,
                this);
            m->setObjectName(u"bestellungUglFertig"_s);
            m->setTextInteractionFlags(Qt::TextSelectableByMouse);
            m->setAttribute(Qt::WA_DeleteOnClose);
            m->open();
        });
}

void BestellungDetailSeite::ordersErzeugen()
{
    const auto b = zumAendern();
    if (!b)
        return;
    if (!m_dienste.edifact) {
        BelegEditor::fehler(u"Der EDIFACT-Austausch ist in dieser Version nicht eingerichtet."_s);
        return;
    }
    const auto l = lieferant();
    const auto profil = m_dienste.profil ? m_dienste.profil() : std::nullopt;
    if (!l || !profil) {
        BelegEditor::fehler(u"Lieferant oder Nutzerprofil nicht verfügbar — ORDERS abgebrochen"_s);
        return;
    }
    if (l->glnNummer.trimmed().isEmpty()) {
        BelegEditor::fehler(l->name
                            + u" hat keine GLN — bitte im Lieferanten-Stammdatensatz "
                              "pflegen."_s);
        return;
    }
    try {
        const BestellEdifact::Orders o = m_dienste.edifact->orders(*b, *l, *profil);
        if (!QDir().mkpath(m_dienste.belegOrdner))
            throw Fehler(u"Ordner kann nicht angelegt werden: "_s + m_dienste.belegOrdner);
        const QString pfad = QDir(m_dienste.belegOrdner).filePath(o.dateiname);
        if (const QString fehler = belegablage::schreibe(pfad, o.text.toLatin1()).fehler;
            !fehler.isEmpty())
            throw Fehler(fehler);
        BestellungModel neu = *b;
        neu.ediOrdersReferenz = o.referenz;
        speichere(neu);
        const QString nummer = b->nummer;
        Hinweisleiste::zeigeMitAktionIn(
            this,
            u"ORDERS erzeugt: "_s + o.dateiname,
            Hinweisleiste::Art::erfolg,
            u"Teilen"_s,
            [seite = QPointer<BestellungDetailSeite>(this), pfad, nummer] {
                if (seite && seite->m_dienste.teilen)
                    (void)seite->m_dienste.teilen->teile(pfad, u"ORDERS "_s + nummer, QString());
            },
            5000);
        if (!o.warnungen.isEmpty())
            zeigeWarnungen(u"ORDERS-Warnungen"_s, o.warnungen);
    } catch (...) {
        BelegEditor::fehler(u"ORDERS-Generierung fehlgeschlagen: "_s
                            + fortsetzung::fehlerTextVon(std::current_exception()));
    }
}

// A supplier's answer file onto the order, only when it names this order or none: an answer
// for another order must not move this one's dates or check.
void BestellungDetailSeite::antwortEinlesen(const QString &art)
{
    if (!zumAendern())
        return;
    if (!m_dienste.edifact || !m_dienste.dateiWahl) {
        BelegEditor::fehler(u"Der EDIFACT-Austausch ist in dieser Version nicht eingerichtet."_s);
        return;
    }
    m_dienste.dateiWahl->oeffnen(
        this,
        art + u"-Datei wählen"_s,
        baEdiFilter,
        [seite = QPointer<BestellungDetailSeite>(this), art](const std::optional<QString> &pfad) {
            if (!seite || !pfad || pfad->isEmpty())
                return;
            auto b = seite->m_dienste.bestellungen.finde(seite->m_id);
            if (!b)
                return;
            const QDateTime jetzt = seite->m_dienste.uhr.jetzt();
            const auto fremd = [&](const QString &nummer) {
                if (!nummer.isEmpty() && nummer.trimmed() != b->nummer)
                    throw Fehler(u"Die Datei gehört zu Bestellung "_s + nummer.trimmed()
                                 + u", nicht zu "_s + b->nummer + u'.');
            };
            QString meldung;
            bool gruen = true;
            QStringList abweichungen;
            QStringList warnungen;
            try {
                const QString text = baLiesUtf8(*pfad);
                if (art == u"INVOIC"_s) {
                    const auto r = seite->m_dienste.edifact->invoic(text, *b);
                    fremd(r.bestellnummer);
                    b->ediInvoicEingegangen = true;
                    b->ediInvoicAm = jetzt;
                    b->ediMatchStatus = r.matchStatus;
                    meldung = u"INVOIC eingelesen — Match: "_s + r.matchStatus + u", RG-Brutto "_s
                        + zahl::anzeige(static_cast<double>(r.bruttoInCent) / 100.0, 2) + u" €"_s;
                    gruen = r.matchStatus == u"ok"_s;
                    abweichungen = r.abweichungen;
                    warnungen = r.warnungen;
                } else {
                    const bool ordrsp = art == u"ORDRSP"_s;
                    const auto a = ordrsp ? seite->m_dienste.edifact->ordrsp(text)
                                          : seite->m_dienste.edifact->desadv(text);
                    fremd(a.bestellnummer);
                    if (ordrsp) {
                        b->ediOrdrspEingegangen = true;
                        b->ediOrdrspStatus = a.status;
                        b->ediOrdrspAm = jetzt;
                        meldung = u"ORDRSP eingelesen — Status: "_s + a.status + u", "_s
                            + zahl::anzahl(a.positionen, u"Position"_s, u"Positionen"_s);
                    } else {
                        b->ediDesadvEingegangen = true;
                        b->ediDesadvAm = jetzt;
                        meldung = u"DESADV eingelesen — "_s
                            + zahl::anzahl(a.positionen,
                                           u"avisierte Position"_s,
                                           u"avisierte Positionen"_s);
                    }
                    if (a.liefertermin)
                        b->liefertermin = a.liefertermin;
                    warnungen = a.warnungen;
                }
            } catch (...) {
                seite->BelegEditor::fehler(art + u"-Import fehlgeschlagen: "_s
                                           + fortsetzung::fehlerTextVon(std::current_exception()));
                return;
            }
            (void)fortsetzung::wennFertig(
                seite->m_dienste.bestellungen.bestellungAktualisieren(*b),
                seite.data(),
                [seite, art, meldung, gruen, abweichungen, warnungen](
                    const QFuture<BestellungModel> &f) {
                    try {
                        (void)f.result();
                    } catch (...) {
                        seite->BelegEditor::fehler(
                            art + u"-Import fehlgeschlagen: "_s
                            + fortsetzung::fehlerTextVon(std::current_exception()));
                        return;
                    }
                    if (gruen)
                        seite->BelegEditor::erfolg(meldung);
                    else
                        seite->BelegEditor::fehler(meldung);
                    if (!abweichungen.isEmpty())
                        seite->zeigeWarnungen(u"3-Wege-Match-Abweichungen"_s, abweichungen);
                    if (!warnungen.isEmpty())
                        seite->zeigeWarnungen(art + u"-Warnungen"_s, warnungen);
                });
        });
}

void BestellungDetailSeite::zeigeWarnungen(const QString &titel, const QStringList &warnungen)
{
    auto *d = new QDialog(this);
    d->setObjectName(u"bestellungWarnungen"_s);
    d->setWindowTitle(titel);
    d->setAttribute(Qt::WA_DeleteOnClose);
    auto *spalte = new QVBoxLayout(d);
    spalte->addWidget(design::text(titel, TextStil::abschnitt, d));
    auto *flaeche = new QScrollArea(d);
    flaeche->setWidgetResizable(true);
    auto *innen = new QWidget(flaeche);
    auto *zeilen = new QVBoxLayout(innen);
    for (const QString &w : warnungen) {
        auto *t = design::text(u"• "_s + w, TextStil::koerper, innen);
        t->setWordWrap(true);
        zeilen->addWidget(t);
    }
    zeilen->addStretch(1);
    flaeche->setWidget(innen);
    spalte->addWidget(flaeche, 1);
    auto *ok = new QDialogButtonBox(QDialogButtonBox::Ok, d);
    spalte->addWidget(ok);
    connect(ok, &QDialogButtonBox::accepted, d, &QDialog::accept);
    d->resize(520, 320);
    d->open();
}

void BestellungDetailSeite::eingangsrechnungErfassen()
{
    if (!zumAendern())
        return;
    folgeschritt(u"bestellungZuEingangsrechnung"_s, {m_id}, u"Fehler beim Anlegen: "_s);
}

void BestellungDetailSeite::retoureErstellen()
{
    const auto b = zumAendern();
    if (!b || !m_dienste.retoureErstellen)
        return;
    fortsetzung::wennFertig(
        m_dienste.retoureErstellen(*b), this, [this](const QFuture<QString> &f) {
            try {
                const QString id = f.result();
                if (this->router())
                    this->router()->push(u"/retoure/"_s + id);
            } catch (...) {
                // reported, so nobody believes a return was made
                BelegEditor::fehler(u"Retoure nicht angelegt: "_s
                                    + fortsetzung::fehlerTextVon(std::current_exception()));
            }
        });
}
