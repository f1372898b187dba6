#include "logik/anfragen/AnfrageUgl.h"
#include "logik/anfragen/AnfrageZuAngebot.h"
#include "logik/pdf/AnfragePdf.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/anfragen/AnfrageDetailSeite.h"
#include "oberflaeche/seiten/anfragen/AnfrageDialoge.h"
#include "oberflaeche/seiten/angebote/AngebotSeitenDienste.h"
#include "oberflaeche/seiten/belege/BelegMailVersand.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "plattform/Drucken.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Teilen.h"
#include "plattform/Uhr.h"
#include "provider/anfragen/AnfrageListeNotifier.h"
#include "provider/anfragen/GrosshandelAnbindung.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// the written file stays on offer for sharing while the user reads on
constexpr int aaTeilenDauerMs = 60000;
constexpr int aaLieferantFehltMs = 4000;

QString aaNichtEingerichtet(const QString &was)
{
    return was
        + u" ist auf diesem Rechner nicht verfügbar: Die Großhandels-Anbindung ist noch nicht "
          "eingerichtet."_s;
}

} // namespace

void AnfrageDetailSeite::uglExportieren()
{
    if (!m_kopie || fremdGesperrt()
        || !pruefeRecht(darf(Recht::bearbeiten), u"Anfragen"_s, u"bearbeiten"_s))
        return;
    if (!m_dienste.grosshandel) {
        fehler(aaNichtEingerichtet(u"Der UGL-Export"_s));
        return;
    }
    nachSpeichern([this] {
        const auto l = lieferant();
        if (!m_kopie || !l) {
            Hinweisleiste::zeigeIn(this,
                                   u"Lieferant nicht gefunden — Export abgebrochen."_s,
                                   Hinweisleiste::Art::fehler,
                                   aaLieferantFehltMs);
            return;
        }
        const AnfrageModel a = *m_kopie;
        const auto profil = m_dienste.profil ? m_dienste.profil() : std::nullopt;
        const auto gescheitert = [this] {
            fehler(u"UGL-Export-Fehler: "_s + fortsetzung::fehlerTextVon(std::current_exception()));
        };
        fortsetzung::wennFertig(
            m_dienste.grosshandel->uglSchreiben(a, *l, profil),
            this,
            [this, gescheitert, nummer = a.nummer](const QFuture<QString> &f) {
                QString pfad;
                try {
                    pfad = f.result();
                } catch (...) {
                    gescheitert();
                    return;
                }
                fortsetzung::wennFertig(
                    m_dienste.anfragen.uglExportVermerken(m_id, pfad),
                    this,
                    [this, gescheitert, pfad, nummer](QFuture<void> g) {
                        try {
                            g.waitForFinished();
                        } catch (...) {
                            gescheitert();
                            return;
                        }
                        Hinweisleiste::zeigeMitAktionIn(
                            this,
                            u"UGL geschrieben: "_s + anfrageugl::dateiname(pfad),
                            Hinweisleiste::Art::erfolg,
                            u"Teilen"_s,
                            [teilen = m_dienste.teilen, pfad, nummer] {
                                if (teilen)
                                    (void)teilen->teile(pfad, u"Anfrage "_s + nummer, QString());
                            },
                            aaTeilenDauerMs);
                    });
            });
    });
}

// The answer's prices go onto the lines as stored; typing not yet saved stays on the page.
void AnfrageDetailSeite::uglImportieren()
{
    if (!m_kopie || fremdGesperrt()
        || !pruefeRecht(darf(Recht::bearbeiten), u"Anfragen"_s, u"bearbeiten"_s))
        return;
    if (!m_dienste.grosshandel || !m_dienste.dateiWahl) {
        fehler(aaNichtEingerichtet(u"Der UGL-Import"_s));
        return;
    }
    QPointer<AnfrageDetailSeite> seite(this);
    m_dienste.dateiWahl->oeffnen(
        this,
        u"UGL-Antwortdatei wählen"_s,
        u"UGL-Antwort (*.ugl *.UGL *.txt *.dat)"_s,
        [seite](const std::optional<QString> &pfad) {
            if (!seite || !pfad || !seite->m_kopie)
                return;
            const auto gescheitert = [seite] {
                if (seite)
                    seite->fehler(u"UGL-Import-Fehler: "_s
                                  + fortsetzung::fehlerTextVon(std::current_exception()));
            };
            fortsetzung::wennFertig(
                seite->m_dienste.grosshandel->uglLesen(*pfad, *seite->m_kopie),
                seite,
                [seite, gescheitert, pfad = *pfad](const QFuture<UglImportErgebnis> &f) {
                    UglImportErgebnis e;
                    try {
                        e = f.result();
                    } catch (...) {
                        gescheitert();
                        return;
                    }
                    AnfrageModel mitPreisen = e.anfrage;
                    mitPreisen.uglAntwortPfad = pfad;
                    mitPreisen.uglFehler = e.warnungen.join(u" | "_s);
                    fortsetzung::wennFertig(
                        seite->m_dienste.anfragen.antwortUebernehmen(mitPreisen,
                                                                     e.preiseUebernommen),
                        seite,
                        [seite, gescheitert, e](QFuture<void> g) {
                            try {
                                g.waitForFinished();
                            } catch (...) {
                                gescheitert();
                                return;
                            }
                            if (seite->m_kopie && seite->geaendert())
                                for (AnfragePosition &p : seite->m_kopie->positionen)
                                    for (const AnfragePosition &q : e.anfrage.positionen)
                                        if (q.id == p.id)
                                            p.ekProEinheitInCent = q.ekProEinheitInCent;
                            seite->zeilenNeuBauen();
                            auto *d = new UglImportErgebnisDialog(e, seite);
                            d->setAttribute(Qt::WA_DeleteOnClose);
                            d->open();
                        });
                });
        });
}

void AnfrageDetailSeite::lieferantAngebotErfassen()
{
    if (!m_kopie || fremdGesperrt()
        || !pruefeRecht(
            darf(Recht::anlegen) && darf(Recht::bearbeiten), u"Anfragen"_s, u"bearbeiten"_s))
        return;
    if (!m_dienste.lieferantAngebote) {
        fehler(u"Lieferanten-Angebote sind auf diesem Rechner noch nicht eingerichtet — die "
               "Preise der Antwort bitte in die Positionen eintragen."_s);
        return;
    }
    nachSpeichern([this] {
        if (!m_kopie)
            return;
        const auto gescheitert = [this] {
            fehler(u"Anlegen fehlgeschlagen: "_s
                   + fortsetzung::fehlerTextVon(std::current_exception()));
        };
        fortsetzung::wennFertig(
            m_dienste.lieferantAngebote->angebotAnlegen(
                anfrageugl::lieferantAngebot(*m_kopie, lieferant())),
            this,
            [this, gescheitert](const QFuture<QString> &f) {
                QString angebotId;
                try {
                    angebotId = f.result();
                } catch (...) {
                    gescheitert();
                    return;
                }
                fortsetzung::wennFertig(
                    m_dienste.anfragen.alsInLieferantAngebotMarkieren(m_id, angebotId),
                    this,
                    [this, gescheitert, angebotId](QFuture<void> g) {
                        try {
                            g.waitForFinished();
                        } catch (...) {
                            gescheitert();
                            return;
                        }
                        const QString ort = u"/lieferant-angebot/"_s + angebotId;
                        if (router() && router()->fuehrtZuSeite(ort))
                            router()->push(ort);
                        else
                            erfolg(u"Lieferanten-Angebot erfasst."_s);
                    });
            });
    });
}

void AnfrageDetailSeite::ende(QFuture<void> zukunft, const QString &erfolgText)
{
    if (meldeFremdGesperrt())
        return;
    meldeEnde(std::move(zukunft), erfolgText);
}

// The paper shows the inquiry as the page holds it, typed texts included: saved as a text PDF
// into the documents folder and opened, or handed to the print dialog.
void AnfrageDetailSeite::drucke()
{
    papierFuer(pdfKnopf(), [this](const QString &nummer, const QByteArray &bytes) {
        if (m_dienste.pdfOeffnen)
            meldePdfAblage(this, m_dienste.pdfOeffnen(bytes, pdf::anfrageDateiname(nummer)));
    });
}

void AnfrageDetailSeite::druckeAus()
{
    papierFuer(m_drucken, [this](const QString &nummer, const QByteArray &bytes) {
        if (m_dienste.drucken)
            m_dienste.drucken->drucke(u"Anfrage "_s + nummer, bytes);
    });
}

void AnfrageDetailSeite::papierFuer(QPushButton *knopf,
                                    std::function<void(const QString &, const QByteArray &)> weiter)
{
    if (!m_kopie)
        return;
    nachSpeichern([this, knopf, weiter] {
        if (!m_kopie)
            return;
        const QString nummer = m_kopie->nummer.isEmpty() ? m_kopie->id : m_kopie->nummer;
        papierBauen(
            knopf,
            [a = *m_kopie,
             absender = m_dienste.absender ? m_dienste.absender() : pdf::Absender {}] {
                return pdf::papier::alsPdf(pdf::anfragePapier(), a, absender);
            },
            [nummer, weiter](const QByteArray &bytes) { weiter(nummer, bytes); },
            u"PDF-Fehler"_s);
    });
}

std::optional<LieferantModel> AnfrageDetailSeite::lieferant() const
{
    if (m_kopie)
        for (const LieferantModel &x : m_dienste.lieferanten.liste())
            if (x.id == m_kopie->lieferantId)
                return x;
    return std::nullopt;
}

// The channels the supplier's wholesaler access switches on, the preferred first; the e-mail
// way whenever an address is known or nothing else is on.
void AnfrageDetailSeite::versenden()
{
    if (!m_kopie || fremdGesperrt())
        return;
    const auto l = lieferant();
    const auto kanaele =
        l && m_dienste.grosshandel ? m_dienste.grosshandel->kanaele(*l) : std::nullopt;
    const bool hatEmail =
        !m_kopie->lieferantenEmail.isEmpty() || (l && !anfragen::emailWahl(*l).isEmpty());
    const QList<anfragen::Kanal> liste =
        anfragen::aktiveKanaele(kanaele ? std::optional(kanaele->zugang) : std::nullopt, hatEmail);
    anfragen::Kanal k = liste.first();
    if (liste.size() > 1) {
        KanalWahlDialog d(liste, this);
        if (d.exec() != QDialog::Accepted || !d.gewaehlt())
            return;
        k = *d.gewaehlt();
    }
    switch (k) {
    case anfragen::Kanal::manuell:
        perMail();
        return;
    case anfragen::Kanal::ugl:
        uglExportieren();
        return;
    case anfragen::Kanal::oci:
        kanalNichtVerfuegbar(k, kanaele ? kanaele->ociUrlVorlage : QString());
        return;
    case anfragen::Kanal::ids:
        kanalNichtVerfuegbar(k, kanaele ? kanaele->idsConnectUrl : QString());
        return;
    }
}

void AnfrageDetailSeite::kanalNichtVerfuegbar(anfragen::Kanal k, const QString &url)
{
    auto *d = new KanalNichtVerfuegbarDialog(k, url, this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->open();
}

void AnfrageDetailSeite::perMail()
{
    if (!m_kopie)
        return;
    if (!m_dienste.teilen) {
        fehler(anfragen::kanalLabel(anfragen::Kanal::manuell)
               + u" ist auf diesem Rechner nicht verfügbar: kein Mail-Programm eingerichtet."_s);
        return;
    }
    const AnfrageModel a = *m_kopie;
    QString text = belegmail::anschreiben(u"unsere Anfrage "_s + a.nummer);
    if (!a.lieferantenEmail.isEmpty())
        text += u"\n\n— Empfänger-Adresse: "_s + a.lieferantenEmail;
    belegmail::Sendung sendung {
        u"Anfrage "_s + a.nummer + (a.kommission.isEmpty() ? QString() : u" — "_s + a.kommission),
        text,
        pdf::anfrageDateiname(a.nummer).chopped(4),
        a.lieferantenEmail,
        {}};
    const bool warEntwurf = a.status == AnfrageStatus::entwurf;
    papierBauen(
        m_senden,
        [a, absender = m_dienste.absender ? m_dienste.absender() : pdf::Absender {}] {
            return pdf::papier::alsPdf(pdf::anfragePapier(), a, absender);
        },
        [this, sendung, warEntwurf](const QByteArray &bytes) mutable {
            sendung.pdf = bytes;
            if (!m_dienste.teilen
                || !belegmail::versende(*m_dienste.teilen, this, m_dienste.belegOrdner, sendung))
                return;
            if (warEntwurf)
                meldeEnde(m_dienste.anfragen.alsVersendetMarkieren(m_id),
                          u"Anfrage als „Versendet\" markiert."_s);
        },
        u"Versand fehlgeschlagen"_s);
}

void AnfrageDetailSeite::stornieren()
{
    if (!m_kopie || fremdGesperrt())
        return;
    stornoFragen(u"Anfrage "_s + m_kopie->nummer,
                 u"Den Lieferanten ggf. separat informieren."_s,
                 [this, nummer = m_kopie->nummer](const QString &grund) {
                     meldeEnde(m_dienste.anfragen.anfrageStornieren(m_id, grund),
                               nummer + u" storniert."_s);
                 });
}

void AnfrageDetailSeite::loeschen()
{
    if (!m_kopie || fremdGesperrt())
        return;
    QMessageBox frage(QMessageBox::Question,
                      u"Anfrage löschen?"_s,
                      u"Anfrage "_s + m_kopie->nummer + u" wird unwiderruflich gelöscht."_s,
                      QMessageBox::Cancel,
                      this);
    auto *ja = frage.addButton(u"Löschen"_s, QMessageBox::DestructiveRole);
    frage.exec();
    if (frage.clickedButton() != ja)
        return;
    verlasseNachLoeschen(m_dienste.anfragen.anfrageLoeschen(m_id));
}

void AnfrageDetailSeite::inAngebot()
{
    if (!m_kopie || !m_dienste.angebote || fremdGesperrt())
        return;
    QList<AnfrageModel> liste;
    if (m_kopie->projektId && !m_kopie->projektId->isEmpty()) {
        for (const AnfrageModel &a : m_dienste.anfragen.fuerProjekt(*m_kopie->projektId))
            if (anfragezuangebot::istKonvertierungsbereit(a))
                liste << a;
    }
    if (liste.isEmpty())
        liste << *m_kopie;
    if (liste.size() > 1) {
        QMessageBox frage(QMessageBox::Question,
                          u"Sammel-Konvertierung"_s,
                          u"Im Projekt sind %1 Anfragen konvertierungsbereit. Soll daraus ein "
                          "gemeinsames Endkunden-Angebot erzeugt werden?"_s.arg(liste.size()),
                          QMessageBox::NoButton,
                          this);
        frage.setObjectName(u"sammelKonvertierung"_s);
        auto *nurDiese = frage.addButton(u"Nur diese Anfrage"_s, QMessageBox::RejectRole);
        nurDiese->setObjectName(u"nurDiese"_s);
        auto *alle =
            frage.addButton(u"Alle %1 zusammen"_s.arg(liste.size()), QMessageBox::AcceptRole);
        alle->setObjectName(u"alleZusammen"_s);
        frage.setDefaultButton(alle);
        // closing the question by Escape or the window's cross converts nothing
        QAbstractButton *weg = frage.addButton(QMessageBox::Cancel);
        weg->hide();
        frage.setEscapeButton(weg);
        frage.exec();
        if (frage.clickedButton() == nurDiese)
            liste = {*m_kopie};
        else if (frage.clickedButton() != alle)
            return;
    }
    QStringList weitere;
    for (const AnfrageModel &a : liste)
        if (a.id != m_id)
            weitere << a.id;
    folgeschritt(u"anfrageZuAngebot"_s, {m_id, weitere}, u"Konvertierung fehlgeschlagen: "_s);
}
