#include "kern/Geld.h"
#include "kern/Id.h"
#include "kern/Zahl.h"
#include "logik/pdf/AuftragPdf.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/angebote/AngebotPapierArtikel.h"
#include "oberflaeche/seiten/auftraege/AuftragDetailSeite.h"
#include "oberflaeche/seiten/auftraege/AuftragKopfBogen.h"
#include "oberflaeche/seiten/belege/BelegMailVersand.h"
#include "oberflaeche/seiten/belege/DatanormSuche.h"
#include "oberflaeche/seiten/belege/StornoDialog.h"
#include "plattform/Fortsetzung.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/artikel/DatanormQuelle.h"
#include "provider/auftraege/AuftragDatanorm.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/firma/RechteStore.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// The sheet opens on the order as shown; each change restarts the wait, and closing it stores
// what waits.
void AuftragDetailSeite::kopfBearbeiten()
{
    const auto a = m_dienste.auftraege.auftrag(m_id);
    if (!a || m_kopfBogen || !haeltSperre() || !darfKopfSchreiben())
        return;
    auto *bogen = new AuftragKopfBogen(
        m_kopfKopie.value_or(*a),
        [this](const AuftragModel &kopf) {
            m_kopfKopie = kopf;
            sichereSpaeter(u"kopf"_s,
                           {[this, kopf] { return m_dienste.auftraege.kopfSpeichern(m_id, kopf); },
                            [this] { return haeltSperre() && darfKopfSchreiben(); },
                            u"Auftragskopf nicht gespeichert: "_s});
        },
        this);
    bogen->setAttribute(Qt::WA_DeleteOnClose);
    connect(bogen, &QDialog::finished, this, [this] {
        sichereGeplantes(u"kopf"_s);
        m_kopfKopie.reset();
    });
    m_kopfBogen = bogen;
    bogen->open();
}

// The confirmation goes to the customer's mail program; once it was handed on, a draft
// becomes confirmed, for whoever may edit orders.
void AuftragDetailSeite::perMail()
{
    const auto a = m_dienste.auftraege.auftrag(m_id);
    if (!a || !m_dienste.teilen || !mailKnopf())
        return;
    belegmail::Sendung sendung {
        u"Auftragsbestätigung "_s + a->nummer
            + (a->kommission.isEmpty() ? QString() : u" — "_s + a->kommission),
        belegmail::anschreiben(u"unsere Auftragsbestätigung "_s + a->nummer),
        u"Auftragsbestaetigung_"_s + a->nummer,
        a->kundenEmail,
        {}};
    papierBauen(
        mailKnopf(),
        [auftrag = *a,
         absender = m_dienste.absender ? m_dienste.absender() : pdf::Absender {},
         artikel = angebotpapier::frage(m_dienste.artikel, *a)] {
            return pdf::papier::alsPdf(
                pdf::auftragPapier(angebotpapier::warte(artikel)), auftrag, absender);
        },
        [this, sendung](const QByteArray &pdfDaten) mutable {
            sendung.pdf = pdfDaten;
            if (!m_dienste.teilen
                || !belegmail::versende(*m_dienste.teilen, this, m_dienste.belegOrdner, sendung))
                return;
            const auto jetzt = m_dienste.auftraege.auftrag(m_id);
            if (!jetzt || jetzt->status != AuftragStatus::entwurf || !darfKopfSchreiben())
                return;
            meldeEnde(m_dienste.auftraege.alsBestaetigtMarkieren(m_id),
                      u"Auftrag als „Bestätigt\" markiert."_s);
        },
        u"Fehler beim Mail-Versand"_s);
}

// Only a draft goes; whatever the page still had to save goes with it, and the page closes on
// the deletion. A refusal (the order was confirmed meanwhile) keeps the page open with the notice.
void AuftragDetailSeite::loeschen()
{
    const auto a = m_dienste.auftraege.auftrag(m_id);
    if (!a || !haeltSperre())
        return;
    auto *frage = new QMessageBox(this);
    frage->setObjectName(u"auftragLoeschenFrage"_s);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    frage->setWindowTitle(u"Auftrag löschen?"_s);
    frage->setText(u"Auftrag löschen?"_s);
    frage->setInformativeText(u"Der Auftrag wird unwiderruflich gelöscht. Eine evtl. erzeugte "
                              "Rechnung bleibt davon unberührt."_s);
    auto *nein = frage->addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    nein->setObjectName(u"auftragLoeschenNein"_s);
    auto *ja = frage->addButton(u"Löschen"_s, QMessageBox::DestructiveRole);
    ja->setObjectName(u"auftragLoeschenJa"_s);
    design::setzeTon(ja, Ton::fehler);
    connect(frage, &QMessageBox::finished, this, [this, frage, ja] {
        if (frage->clickedButton() != ja)
            return;
        bearbeitenBeenden();
        verwirfSicherung(u"kopf"_s);
        verlasseNachLoeschen(m_dienste.auftraege.auftragLoeschen(m_id));
    });
    frage->open();
}

// A trade article comes in through its own article: into the empty line at the end, else as a
// new line. The line is looked up again when the own article arrives, so a line removed
// meanwhile takes nothing and edits made while waiting stay.
void AuftragDetailSeite::datanormWaehlen()
{
    if (!m_arbeitskopie)
        return;
    if (!m_dienste.datanorm || !m_dienste.datanorm->verfuegbar()) {
        Hinweisleiste::zeigeIn(this, datanorm::nichtVerfuegbar, Hinweisleiste::Art::info);
        return;
    }
    auto *wahl = new DatanormSuche(*m_dienste.datanorm, QString(), this);
    wahl->setAttribute(Qt::WA_DeleteOnClose);
    connect(wahl, &QDialog::accepted, this, [this, wahl] {
        const auto gewaehlt = wahl->gewaehlt();
        if (!gewaehlt)
            return;
        const DatanormArtikel handel = *gewaehlt;
        if (!m_arbeitskopie || !m_dienste.datanorm)
            return;
        QList<AuftragPosition> &zeilen = m_arbeitskopie->positionen;
        if (zeilen.isEmpty() || !zeilen.last().istLeerSkelett()) {
            AuftragPosition p;
            p.id = ids::uuid();
            p.typ = AuftragPositionsTyp::manuell;
            p.bezeichnung.clear();
            zeilen << p;
            zeigeKarten();
        }
        const QString id = zeilen.last().id;
        fortsetzung::wennFertig(m_dienste.datanorm->eigenerArtikel(handel),
                                this,
                                [this, id, handel](QFuture<AppArtikel> f) {
                                    try {
                                        const AppArtikel eigen = f.result();
                                        aendere(id, [&](AuftragPosition &q) {
                                            q = auftrag::datanormUebernehmen(q, handel, eigen);
                                            m_texte[id] = auftragseite::feldTexte(q);
                                        });
                                    } catch (...) {
                                        fehler(
                                            u"DATANORM-Übernahme fehlgeschlagen: "_s
                                            + fortsetzung::fehlerTextVon(std::current_exception()));
                                    }
                                });
    });
    wahl->open();
}

// The quotes a customer accepted or was sent, newest first; the chosen one comes into the order
// as stored, and the page shows it once the store has it.
void AuftragDetailSeite::angebotWaehlen()
{
    const auto a = m_dienste.auftraege.auftrag(m_id);
    if (!a || !m_dienste.angebote || !haeltSperre() || m_arbeitskopie)
        return;
    QList<AngebotModel> kandidaten;
    for (const AngebotModel &q : m_dienste.angebote->liste())
        // a quote that is an order already stays that order's
        if ((q.status == AngebotStatus::angenommen || q.status == AngebotStatus::versendet)
            && !m_dienste.auftraege.auftragZuAngebot(q.id))
            kandidaten << q;
    std::stable_sort(
        kandidaten.begin(), kandidaten.end(), [](const AngebotModel &x, const AngebotModel &y) {
            return x.geaendertAm > y.geaendertAm;
        });
    auto *wahl = new DialogRahmen({u"Angebot übernehmen"_s, u"Übernehmen"_s, 460}, this);
    wahl->setObjectName(u"angebotUebernehmen"_s);
    wahl->setAttribute(Qt::WA_DeleteOnClose);
    auto *liste = new QListWidget(wahl);
    liste->setObjectName(u"angebotUebernehmenListe"_s);
    for (const AngebotModel &q : std::as_const(kandidaten))
        liste->addItem(q.nummer + u'\n' + q.kundenname + u" · "_s
                       + geld::formatiere(q.bruttoSummeInCent()));
    if (kandidaten.isEmpty()) {
        wahl->koerper()->addWidget(design::text(
            u"Keine angenommenen oder versendeten Angebote vorhanden."_s, TextStil::hinweis, wahl));
        wahl->primaerKnopf()->setEnabled(false);
        liste->hide();
    }
    wahl->koerper()->addWidget(liste);
    connect(wahl, &QDialog::accepted, this, [this, liste, kandidaten] {
        const int i = liste->currentRow();
        if (i < 0 || i >= kandidaten.size())
            return;
        const AngebotModel q = kandidaten[i];
        qsizetype anzahl = 0;
        for (const AngebotPosition &p : q.positionen)
            if (!p.istLeerSkelett())
                ++anzahl;
        meldeEnde(m_dienste.auftraege.angebotUebernehmen(m_id, q),
                  zahl::anzahl(anzahl, u"Position"_s, u"Positionen"_s) + u" aus "_s + q.nummer
                      + u" übernommen"_s);
    });
    wahl->open();
}

// A confirmed order's line stays on the order, struck through and out of the sums, with the
// reason the user gives, since the customer has seen it.
void AuftragDetailSeite::positionStornieren(const QString &id)
{
    if (!m_arbeitskopie)
        return;
    const QList<AuftragPosition> &zeilen = m_arbeitskopie->positionen;
    const auto it = std::find_if(
        zeilen.cbegin(), zeilen.cend(), [&](const AuftragPosition &q) { return q.id == id; });
    if (it == zeilen.cend())
        return;
    StornoDialog::Texte texte = StornoDialog::stornoTexte(
        u"Position "_s + QString::number(it->positionsNummer) + u" · "_s + it->bezeichnung);
    texte.beschreibung = u"Die Position bleibt erhalten und wird als storniert markiert."_s;
    texte.hinweis = u"Die Position bleibt im Auftrag sichtbar (durchgestrichen) und zählt nicht "
                    "mehr in die Summe. Der Grund wird als Positionstext dokumentiert. Den Kunden "
                    "ggf. separat informieren."_s;
    texte.name = u"positionStorno"_s;
    grundFragen(texte, [this, id](const QString &grund) {
        const QString g = grund.trimmed();
        if (g.isEmpty())
            return;
        aendere(id, [&](AuftragPosition &q) {
            q.storniert = true;
            q.stornoGrund = g;
        });
    });
}
