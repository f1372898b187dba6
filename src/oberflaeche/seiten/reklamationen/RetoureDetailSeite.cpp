#include "oberflaeche/seiten/reklamationen/RetoureDetailSeite.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/reklamation/ReklamationPdf.h"
#include "logik/reklamation/ReklamationRegeln.h"
#include "models/firma/Modul.h"
#include "models/kunden/PartnerFelder.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegStatusKopf.h"
#include "oberflaeche/seiten/belege/NotizenEditor.h"
#include "oberflaeche/seiten/reklamationen/RekPositionsZeile.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/firma/RechteStore.h"
#include "provider/reklamationen/RetoureListeNotifier.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>
#include <QVariant>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

QStringList retGruende()
{
    QStringList l;
    for (RetoureGrund g : retoure::alleGruende())
        l << bezeichnung(g);
    return l;
}

} // namespace

RetoureDetailSeite::RetoureDetailSeite(const ReklamationSeitenDienste &dienste,
                                       QString id,
                                       Router *router,
                                       QWidget *parent)
    : BelegEditor({u"Retoure"_s,
                   u"assignment_return"_s,
                   Ton::fehler,
                   1500,
                   router,
                   u"retoure"_s,
                   u"Aktion gesperrt — anderer Nutzer bearbeitet gerade."_s},
                  parent)
    , m_dienste(dienste)
    , m_id(std::move(id))
{
    setObjectName(u"retoureDetailSeite"_s);
    m_fehlt = design::text(u"Wird geladen oder nicht gefunden …"_s, TextStil::hinweis, this);
    m_fehlt->setObjectName(u"retoureFehlt"_s);
    inhalt()->addWidget(m_fehlt);

    bauePapiere(false);
    m_speichern = aktion(design::primaerKnopf(u"Speichern"_s, this, u"save"_s), u"Speichern"_s);
    // every step any state offers; each shows only while the return's state offers it
    QSet<RetoureStatus> gesehen;
    for (RetoureStatus von : retoure::alleStatus())
        for (const RetoureSchritt &s : retoure::schritteAb(von)) {
            if (gesehen.contains(s.nach))
                continue;
            gesehen.insert(s.nach);
            auto *k = aktion(design::konturKnopf(s.label, this, s.symbol),
                             u"Schritt_"_s + namensTabelle(s.nach).name(s.nach));
            m_schritte.insert(s.nach, k);
            const RetoureStatus nach = s.nach;
            connect(k, &QPushButton::clicked, this, [this, nach] { schritt(nach); });
        }
    m_archivieren =
        aktion(design::konturKnopf(u"Archivieren"_s, this, u"archive"_s), u"Archivieren"_s);
    m_fluss =
        aktion(design::konturKnopf(u"Belegfluss"_s, this, u"account_tree"_s), u"Belegfluss"_s);
    m_loeschen = aktion(design::textKnopf(u"Retoure löschen"_s, this), u"Loeschen"_s);

    m_koerper = new QWidget(this);
    auto *koerper = new QVBoxLayout(m_koerper);
    koerper->setContentsMargins(0, 0, 0, 0);
    koerper->setSpacing(abstaende::abschnitt);
    m_kopfKarte = new Karte(m_koerper);
    m_lieferant = design::text({}, TextStil::koerper, m_kopfKarte);
    m_lieferant->setObjectName(u"retoureLieferant"_s);
    m_lieferant->setWordWrap(true);
    m_kopfKarte->fuegeHinzu(m_lieferant);
    koerper->addWidget(m_kopfKarte);
    auto *zeilenKopf = new QHBoxLayout;
    m_zeilenTitel = design::text(u"Retournierte Positionen"_s, TextStil::abschnitt, this);
    m_zeilenTitel->setObjectName(u"zeilenTitel"_s);
    zeilenKopf->addWidget(m_zeilenTitel);
    zeilenKopf->addStretch();
    m_neueZeile = design::konturKnopf(u"Position hinzufügen"_s, m_koerper, u"add"_s);
    m_neueZeile->setObjectName(u"retoureNeueZeile"_s);
    zeilenKopf->addWidget(m_neueZeile);
    koerper->addLayout(zeilenKopf);
    m_keineZeilen = design::text(u"Noch keine Positionen."_s, TextStil::hinweis, m_koerper);
    koerper->addWidget(m_keineZeilen);
    auto *zeilen = new QWidget(m_koerper);
    m_zeilenSpalte = new QVBoxLayout(zeilen);
    m_zeilenSpalte->setContentsMargins(0, 0, 0, 0);
    m_zeilenSpalte->setSpacing(abstaende::normal);
    koerper->addWidget(zeilen);
    auto *lager = design::text(u"ℹ Beim Versenden verlassen Positionen mit Artikel-Zuordnung das "
                               u"Lager — je Position genau einmal."_s,
                               TextStil::hinweis,
                               m_koerper);
    lager->setWordWrap(true);
    koerper->addWidget(lager);
    m_summe = design::text({}, TextStil::abschnitt, m_koerper);
    m_summe->setObjectName(u"retoureSumme"_s);
    m_summe->setAlignment(Qt::AlignRight);
    koerper->addWidget(m_summe);
    inhalt()->addWidget(
        baueSperre(m_dienste.kollaboration, DokumentArt::retoure, m_id, m_koerper, true));
    inhalt()->addStretch();

    connect(m_speichern, &QPushButton::clicked, this, [this] { speichern(); });
    connect(
        m_archivieren, &QPushButton::clicked, this, [this] { schritt(RetoureStatus::archiviert); });
    connect(m_fluss, &QPushButton::clicked, this, [this] {
        if (this->router())
            this->router()->push(u"/belegfluss/beleg/retoure/"_s + m_id);
    });
    connect(m_loeschen, &QPushButton::clicked, this, [this] {
        if (QMessageBox::question(this,
                                  u"Retoure löschen?"_s,
                                  u"Die Retoure wird endgültig gelöscht. Bezugs-Belege bleiben "
                                  u"unverändert."_s)
            != QMessageBox::Yes)
            return;
        // the copy goes with the return: leaving must not store it again
        setzeGeaendert(false);
        fortsetzung::wennFertig(m_dienste.retouren.loeschen(m_id), this, [this](QFuture<void> f) {
            try {
                f.waitForFinished();
                erfolg(u"Retoure gelöscht"_s);
                if (this->router())
                    this->router()->pop();
            } catch (...) {
                fehler(fortsetzung::fehlerTextVon(std::current_exception()));
            }
        });
    });
    connect(m_neueZeile, &QPushButton::clicked, this, [this] {
        aendere([](RetoureModel &r) {
            RetourePosition p = RetourePosition::neu({});
            p.positionsNummer = retoure::naechstePositionsNummer(r.positionen);
            r.positionen << p;
        });
    });
    pdfKnopf()->setToolTip(u"PDF anzeigen / drucken"_s);
    connect(pdfKnopf(), &QPushButton::clicked, this, [this] {
        nachSpeichern([this] {
            if (!m_kopie)
                return;
            const RetoureModel kopie = *m_kopie;
            const pdf::Absender absender =
                m_dienste.absender ? m_dienste.absender() : pdf::Absender {};
            papierBauen(
                pdfKnopf(),
                [kopie, absender] { return pdf::retourePdf(kopie, absender); },
                [this, nummer = kopie.nummer](const QByteArray &bytes) {
                    if (m_dienste.pdfZeigen)
                        m_dienste.pdfZeigen(bytes, u"Retoure_"_s + nummer + u".pdf"_s);
                },
                u"PDF-Fehler"_s);
        });
    });
    connect(&m_dienste.retouren, &RetoureListeNotifier::geaendert, this, [this] { laden(); });
    if (m_dienste.rechte)
        connect(m_dienste.rechte, &RechteStore::geaendert, this, [this] { aktualisiere(); });
    laden();
}

bool RetoureDetailSeite::darf(Recht recht) const
{
    return !m_dienste.rechte || m_dienste.rechte->darf(Modul::bestellungen, recht);
}

void RetoureDetailSeite::laden()
{
    // Until the first edit the page follows the stored return; after it, its own copy.
    if (geaendert() || speichert())
        return;
    const std::optional<RetoureModel> gespeichert = m_dienste.retouren.finde(m_id);
    if (!gespeichert) {
        aktualisiere();
        return;
    }
    const bool neu = !m_kopie;
    m_kopie = gespeichert;
    if (neu || !m_kopf) {
        const RetoureModel &r = *m_kopie;
        m_kopf = new Formular(
            {FormularZeile(u"Hauptgrund"_s,
                           u"hauptgrund"_s,
                           FeldArt::auswahl,
                           bezeichnung(r.hauptgrund),
                           {},
                           retGruende()),
             FormularZeile(u"Gutschrift-Nummer (Lieferant)"_s,
                           u"erhalteneGutschriftNummer"_s,
                           FeldArt::text,
                           r.erhalteneGutschriftNummer),
             FormularZeile(u"Erhaltener Betrag (€)"_s,
                           u"erhaltenerBetrag"_s,
                           FeldArt::geld,
                           r.erhaltenerGutschriftBetragInCent != 0
                               ? QVariant(r.erhaltenerGutschriftBetragInCent)
                               : QVariant()),
             FormularZeile(u"Einleitungstext"_s,
                           u"einleitungsText"_s,
                           FeldArt::mehrzeilig,
                           r.einleitungsText),
             FormularZeile(u"Schlusstext"_s, u"schlussText"_s, FeldArt::mehrzeilig, r.schlussText)},
            m_kopfKarte);
        m_kopf->setObjectName(u"retoureKopf"_s);
        m_kopfKarte->fuegeHinzu(m_kopf);
        if (m_betragFehler)
            m_betragFehler->deleteLater();
        m_betragFehler = design::text(QString(), TextStil::klein, m_kopfKarte);
        m_betragFehler->setObjectName(u"retoureBetragFehler"_s);
        design::setzeTon(m_betragFehler, Ton::fehler);
        m_betragFehler->hide();
        m_kopfKarte->fuegeHinzu(m_betragFehler);
        if (m_kopfNotizen)
            m_kopfNotizen->deleteLater();
        m_kopfNotizen = new NotizenEditor(
            u"Kopf-Notizen"_s, {BelegNotizZielgruppe::lieferantReklamation}, m_kopfKarte);
        m_kopfNotizen->setObjectName(u"retoureKopfNotizen"_s);
        m_kopfNotizen->setzeNotizen(r.kopfNotizen);
        m_kopfKarte->fuegeHinzu(m_kopfNotizen);
        connect(m_kopfNotizen, &NotizenEditor::geaendert, this, [this](const QList<BelegNotiz> &n) {
            aendere([&n](RetoureModel &r) { r.kopfNotizen = n; });
        });
        connect(m_kopf, &Formular::geaendert, this, [this] {
            const QHash<QString, QVariant> w = m_kopf->werte();
            // the amount reads as every amount field reads it; what does not read keeps the
            // last amount and is named below the form
            const QString text =
                static_cast<QLineEdit *>(m_kopf->feld(u"erhaltenerBetrag"_s))->text();
            const auto betrag = text.trimmed().isEmpty() ? std::variant<qint64, QString>(qint64(0))
                                                         : geld::betrag(text);
            const QString fehler = std::holds_alternative<QString>(betrag)
                ? u"Erhaltener Betrag: "_s + std::get<QString>(betrag)
                : QString();
            m_betragFehler->setText(fehler);
            m_betragFehler->setVisible(!fehler.isEmpty());
            aendere([&w, &betrag](RetoureModel &r) {
                for (RetoureGrund g : retoure::alleGruende())
                    if (bezeichnung(g) == w.value(u"hauptgrund"_s).toString())
                        r.hauptgrund = g;
                r.erhalteneGutschriftNummer = w.value(u"erhalteneGutschriftNummer"_s).toString();
                if (std::holds_alternative<qint64>(betrag))
                    r.erhaltenerGutschriftBetragInCent = std::get<qint64>(betrag);
                r.einleitungsText = w.value(u"einleitungsText"_s).toString();
                r.schlussText = w.value(u"schlussText"_s).toString();
            });
        });
    }
    aktualisiere();
}

void RetoureDetailSeite::aendere(const std::function<void(RetoureModel &)> &aenderung)
{
    if (!m_kopie || fremdGesperrt())
        return;
    aenderung(*m_kopie);
    setzeGeaendert(true);
    aktualisiere();
}

void RetoureDetailSeite::aktualisiere()
{
    m_fehlt->setVisible(!m_kopie);
    m_koerper->setVisible(m_kopie.has_value());
    if (statusKopf())
        statusKopf()->setVisible(m_kopie.has_value());
    QList<QPushButton *> knoepfe {m_speichern, m_archivieren, m_fluss, m_loeschen, pdfKnopf()};
    for (QPushButton *k : std::as_const(m_schritte))
        knoepfe << k;
    if (!m_kopie) {
        for (QPushButton *k : std::as_const(knoepfe))
            k->setVisible(false);
        return;
    }
    const RetoureModel &r = *m_kopie;
    setzeUntertitel(r.lieferantenname.isEmpty() ? u"— ohne Lieferant —"_s : r.lieferantenname);
    QStringList fakten;
    if (r.versendetAm)
        fakten << u"Versendet: "_s + reklamation::datumText(*r.versendetAm);
    if (r.bestaetigtAm)
        fakten << u"Bestätigt: "_s + reklamation::datumText(*r.bestaetigtAm);
    if (r.gutschriftErhaltenAm)
        fakten << u"Gutschrift erhalten: "_s + reklamation::datumText(*r.gutschriftErhaltenAm);
    if (!r.gebuchtePositionIds.isEmpty())
        fakten << u"Lager: "_s
                + zahl::anzahl(r.gebuchtePositionIds.size(), u"Position"_s, u"Positionen"_s)
                + u" gebucht"_s;
    if (geaendert())
        fakten << u"Ungespeichert"_s;
    const qint64 erwartet = r.erwarteteGutschriftInCent();
    statusKopf()->setze(
        {u"Retoure"_s,
         r.nummer.isEmpty() ? u"(ohne Nummer)"_s : r.nummer,
         bezeichnung(r.status),
         reklamationseiten::ton(r.status),
         fakten,
         erwartet > 0 ? reklamation::betragText(erwartet) + u" erwartet"_s : QString(),
         {},
         reklamationseiten::symbol(r.status)});
    statusKopf()->setzeUeberBetrag(
        zahl::anzahl(r.positionen.size(), u"Position"_s, u"Positionen"_s));

    QStringList text;
    if (r.lieferantenname.isEmpty()) {
        text << u"Kein Lieferant hinterlegt"_s;
    } else {
        text << r.lieferantenname;
        if (const QString anschrift =
                partner::anschriftUnterNamen(r.lieferantenAdresse, r.lieferantenname);
            !anschrift.isEmpty())
            text << anschrift;
        if (!r.lieferantenAnsprechpartner.isEmpty())
            text << u"z.Hd. "_s + r.lieferantenAnsprechpartner;
        if (!r.lieferantenEmail.isEmpty())
            text << r.lieferantenEmail;
    }
    QStringList bezug;
    if (!r.bezugBestellnummer.isEmpty())
        bezug << u"Best. "_s + r.bezugBestellnummer;
    if (!r.bezugWareneingangsnummer.isEmpty())
        bezug << u"WE "_s + r.bezugWareneingangsnummer;
    if (!r.bezugReklamationsnummer.isEmpty())
        bezug << u"Rekla "_s + r.bezugReklamationsnummer;
    QString zeile = u"Erstellt: "_s + reklamation::datumText(r.erstelltAm) + u" · "_s
        + bezeichnung(r.hauptgrund);
    if (!bezug.isEmpty())
        zeile += u" · "_s + bezug.join(u" · "_s);
    text << zeile;
    m_lieferant->setText(text.join(u'\n'));
    design::setzeTon(m_lieferant, r.lieferantenname.isEmpty() ? Ton::fehler : Ton::neutral);
    zeigeZeilen();
    QString summe = u"Erwartete Gutschrift: "_s + reklamation::betragText(erwartet);
    if (r.erhaltenerGutschriftBetragInCent > 0)
        summe += u"\nErhalten: "_s + reklamation::betragText(r.erhaltenerGutschriftBetragInCent);
    m_summe->setText(summe);

    const bool bearbeiten = darf(Recht::bearbeiten) && !fremdGesperrt();
    m_speichern->setVisible(bearbeiten);
    m_speichern->setEnabled(!speichert());
    QSet<RetoureStatus> moeglich;
    for (const RetoureSchritt &s : retoure::schritteAb(r.status))
        moeglich.insert(s.nach);
    for (auto it = m_schritte.cbegin(); it != m_schritte.cend(); ++it)
        it.value()->setVisible(bearbeiten && moeglich.contains(it.key()));
    m_archivieren->setVisible(bearbeiten && r.status != RetoureStatus::archiviert);
    m_fluss->setVisible(true);
    m_loeschen->setVisible(darf(Recht::loeschen) && r.status == RetoureStatus::entwurf);
    pdfKnopf()->setVisible(true);
    m_neueZeile->setEnabled(bearbeiten);
    if (m_kopf)
        m_kopf->setEnabled(bearbeiten);
    if (m_kopfNotizen)
        m_kopfNotizen->setEnabled(bearbeiten);
}

void RetoureDetailSeite::zeigeZeilen()
{
    const RetoureModel &r = *m_kopie;
    QStringList folge;
    for (const RetourePosition &p : r.positionen)
        folge << p.id;
    if (folge != m_zeilenFolge) {
        for (const QString &id : std::as_const(m_zeilenFolge))
            if (!folge.contains(id))
                if (const QPointer<RekPositionsZeile> z = m_zeilen.take(id))
                    z->deleteLater();
        for (const QPointer<RekPositionsZeile> &z : std::as_const(m_zeilen))
            if (z)
                m_zeilenSpalte->removeWidget(z);
        m_zeilenFolge = folge;
    }
    const RekPositionsZeile::Art art {
        false, retGruende(), {}, {BelegNotizZielgruppe::lieferantReklamation}};
    for (const RetourePosition &p : r.positionen) {
        const RekPositionsZeile::Zeile daten {
            p.positionsNummer,
            p.bezeichnung,
            p.menge,
            p.einheit,
            p.bestellEinheit,
            p.verpackungsmenge,
            p.appArtikelId,
            p.ekProEinheitInCent,
            static_cast<int>(retoure::alleGruende().indexOf(p.grund)),
            0,
            p.erledigt,
            p.notizen};
        QPointer<RekPositionsZeile> zeile = m_zeilen.value(p.id);
        if (!zeile) {
            zeile = new RekPositionsZeile(art, daten, m_dienste.artikel, m_dienste.datanorm, this);
            zeile->setObjectName(u"retoureZeile_"_s + QString::number(p.positionsNummer));
            m_zeilen.insert(p.id, zeile);
        }
        m_zeilenSpalte->addWidget(zeile);
        const QString id = p.id;
        const auto an = [this, id](std::function<void(RetourePosition &)> f) {
            aendere([id, f](RetoureModel &k) {
                for (RetourePosition &q : k.positionen)
                    if (q.id == id)
                        f(q);
            });
        };
        zeile->setze(
            daten,
            {[an](const QString &t) { an([t](RetourePosition &q) { q.bezeichnung = t; }); },
             [an](double m) { an([m](RetourePosition &q) { q.menge = m; }); },
             [an](qint64 c) { an([c](RetourePosition &q) { q.ekProEinheitInCent = c; }); },
             [an](BestellEinheit e, const QString &kurz) {
                 an([e, kurz](RetourePosition &q) {
                     q.bestellEinheit = e;
                     q.einheit = kurz;
                 });
             },
             [an](int i) {
                 if (i >= 0 && i < retoure::alleGruende().size())
                     an([i](RetourePosition &q) { q.grund = retoure::alleGruende().at(i); });
             },
             {},
             [an] { an([](RetourePosition &q) { q.erledigt = !q.erledigt; }); },
             [this, id] {
                 aendere([id](RetoureModel &k) {
                     k.positionen.removeIf([&id](const RetourePosition &q) { return q.id == id; });
                 });
             },
             [an](const QList<BelegNotiz> &n) { an([n](RetourePosition &q) { q.notizen = n; }); },
             [an](const QString &t, std::optional<qint64> ek) {
                 an([t, ek](RetourePosition &q) {
                     q.bezeichnung = t;
                     if (ek)
                         q.ekProEinheitInCent = *ek;
                 });
             }});
        zeile->setEnabled(darf(Recht::bearbeiten) && !fremdGesperrt());
    }
    m_keineZeilen->setVisible(r.positionen.isEmpty());
    m_zeilenTitel->setText(u"Retournierte Positionen ("_s + QString::number(r.positionen.size())
                           + u')');
}

void RetoureDetailSeite::speichern()
{
    if (!m_kopie || !geaendert() || speichert() || meldeFremdGesperrt())
        return;
    if (!pruefeRecht(darf(Recht::bearbeiten), u"Retouren"_s, u"bearbeiten"_s))
        return;
    if (m_betragFehler && !m_betragFehler->text().isEmpty()) {
        Hinweisleiste::zeigeIn(this, m_betragFehler->text(), Hinweisleiste::Art::fehler);
        return;
    }
    speichereKopie<RetoureModel>(
        [this, kopie = *m_kopie] { return m_dienste.retouren.aktualisieren(kopie); },
        u"Retoure gespeichert"_s,
        [this](const RetoureModel *r) {
            if (r)
                m_kopie = *r;
            aktualisiere();
        });
}

void RetoureDetailSeite::schritt(RetoureStatus nach)
{
    // a press while a save is under way takes its step once the save is done
    if (speichert()) {
        nachSpeichern([this, nach] { schritt(nach); });
        return;
    }
    if (!m_kopie || meldeFremdGesperrt())
        return;
    if (!pruefeRecht(darf(Recht::bearbeiten), u"Retouren"_s, u"bearbeiten"_s))
        return;
    // the step carries the page's unsaved edits with it
    speichereKopie<RetoureModel>(
        [this, kopie = *m_kopie, nach] { return m_dienste.retouren.schritt(kopie, nach); },
        u"Retoure gespeichert"_s,
        [this](const RetoureModel *r) {
            if (r)
                m_kopie = *r;
            aktualisiere();
        });
}
