#include "oberflaeche/seiten/lieferscheine/LieferscheinEditorSeite.h"

#include "kern/Datum.h"
#include "kern/Id.h"
#include "logik/belege/AuftragZuLieferschein.h"
#include "logik/belege/Folgebelege.h"
#include "logik/pdf/LieferscheinPdf.h"
#include "models/belege/KopfUebernahme.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegStatusKopf.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/firma/RechteStore.h"
#include "provider/kollaboration/Sperren.h"
#include "provider/lager/LieferscheinListeNotifier.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString leKeinAuftrag = u"— kein Auftrag —"_s;

// The states a save may set: a cancellation goes only through "Stornieren …" with its reason.
QStringList leStatusWahl()
{
    QStringList l;
    for (AusgangsLieferscheinStatus s : lieferschein::alleStatus)
        if (s != AusgangsLieferscheinStatus::storniert)
            l << bezeichnung(s);
    return l;
}

QStringList leVersandWahl()
{
    QStringList l;
    for (AusgangsVersandart v : lieferschein::alleVersandarten)
        l << bezeichnung(v);
    return l;
}

} // namespace

LieferscheinEditorSeite::LieferscheinEditorSeite(const LieferscheinSeitenDienste &dienste,
                                                 QString id,
                                                 QString auftragId,
                                                 Router *router,
                                                 QWidget *parent)
    : BelegEditor({u"Lieferschein"_s,
                   u"local_shipping"_s,
                   Ton::primaer,
                   1100,
                   router,
                   u"lieferschein"_s,
                   u"Der Lieferschein wird gerade von jemand anderem bearbeitet."_s},
                  parent)
    , m_dienste(dienste)
    , m_id(std::move(id))
    , m_auftragId(std::move(auftragId))
{
    setObjectName(u"lieferscheinEditorSeite"_s);
    setzeFolgebelege(m_dienste.folgebelege);
    m_fehlt = design::text(u"Wird geladen oder nicht gefunden …"_s, TextStil::hinweis, this);
    m_fehlt->setObjectName(u"lieferscheinFehlt"_s);
    inhalt()->addWidget(m_fehlt);

    bauePapiere(false);
    m_speichern = aktion(design::primaerKnopf(u"Speichern"_s, this, u"save"_s), u"Speichern"_s);
    m_storno = aktion(design::konturKnopf(u"Stornieren …"_s, this, u"cancel"_s), u"Stornieren"_s);
    m_fluss =
        aktion(design::konturKnopf(u"Belegfluss"_s, this, u"account_tree"_s), u"Belegfluss"_s);
    const Folgeschritt &zurRechnung = folgebelege::schritt(u"lieferscheinZuRechnung"_s);
    m_rechnung =
        aktion(design::konturKnopf(zurRechnung.knopf, this, zurRechnung.symbol), u"Rechnung"_s);

    // head, quantities and lines in the note's lock: a stored note only, a new one has none
    baueSperrInhalt(m_dienste.kollaboration, DokumentArt::ausgangslieferschein, m_id);
    m_kopfKarte = abschnitt(u"Empfänger und Versand"_s, u"local_shipping"_s);
    m_koerper = new QWidget(this);
    auto *koerper = design::spalte(m_koerper, {}, abstaende::normal);
    QStringList auftraege {leKeinAuftrag};
    m_auftragIds = {QString()};
    for (const AuftragModel &a : m_dienste.auftraege.liste()) {
        if (a.status == AuftragStatus::storniert || a.status == AuftragStatus::archiviert)
            continue;
        auftraege << (a.nummer.isEmpty() ? u"(ohne Nummer)"_s : a.nummer) + u" — "_s + a.kundenname;
        m_auftragIds << a.id;
    }
    m_auftragWahl = new Formular({FormularZeile(u"Quell-Auftrag"_s,
                                                u"lieferscheinAuftrag"_s,
                                                FeldArt::auswahl,
                                                leKeinAuftrag,
                                                u"übernimmt Empfänger und Positionen"_s,
                                                auftraege)},
                                 m_koerper);
    koerper->addWidget(m_auftragWahl);
    m_uebernehmen = design::konturKnopf(u"Positionen übernehmen"_s, m_koerper, u"download"_s);
    m_uebernehmen->setObjectName(u"lieferscheinUebernehmen"_s);
    koerper->addWidget(m_uebernehmen, 0, Qt::AlignLeft);
    m_kopfKarte->fuegeHinzu(m_koerper);

    m_mengenKarte = abschnitt(u"Liefermengen"_s, u"inventory_2"_s);
    auto *mengen = new QWidget(this);
    m_mengenSpalte = design::spalte(mengen, {});
    m_mengenKarte->fuegeHinzu(mengen);
    m_positionenKarte = bauePositionen(u"Positionen"_s, u"list"_s, true);
    m_summen = baueSummen(m_positionenKarte, TextStil::koerper, u"lieferscheinSummen"_s);
    inhalt()->addStretch();

    connect(pdfKnopf(), &QPushButton::clicked, this, [this] {
        if (!m_kopie)
            return;
        uebernimmFormulare();
        const AusgangsLieferscheinModel kopie = *m_kopie;
        const pdf::Absender absender = m_dienste.absender ? m_dienste.absender() : pdf::Absender {};
        papierBauen(
            pdfKnopf(),
            [kopie, absender] {
                return pdf::papier::alsPdf(pdf::lieferscheinPapier(), kopie, absender);
            },
            [this, nummer = kopie.nummer](const QByteArray &bytes) {
                if (m_dienste.pdfZeigen)
                    m_dienste.pdfZeigen(bytes,
                                        u"Lieferschein "_s
                                            + (nummer.isEmpty() ? u"Entwurf"_s : nummer)
                                            + u".pdf"_s);
            },
            u"PDF-Fehler"_s);
    });
    connect(m_speichern, &QPushButton::clicked, this, [this] { speichern(); });
    connect(m_storno, &QPushButton::clicked, this, [this] { stornieren(); });
    // the note's order is billed once what was typed on the note is stored
    connect(m_rechnung, &QPushButton::clicked, this, [this] {
        // billing writes the invoice onto the note; an invoice made already only opens
        if (m_kopie && m_kopie->rechnungId.isEmpty() && meldeFremdGesperrt())
            return;
        nachSpeichern([this] {
            if (!m_kopie)
                return;
            folgeschritt(u"lieferscheinZuRechnung"_s,
                         {m_kopie->id},
                         u"Rechnung nicht erstellt: "_s,
                         [this](const Folgebeleg *b) {
                             // the copy names the invoice as the stored note now does
                             if (b && m_kopie) {
                                 m_kopie->rechnungId = b->id;
                                 m_kopie->rechnungsnummer = b->nummer;
                             }
                             zeige();
                             if (b)
                                 oeffneFolgebeleg(*b);
                         });
        });
    });
    connect(m_uebernehmen, &QPushButton::clicked, this, [this] { auftragUebernehmen(); });
    connect(m_fluss, &QPushButton::clicked, this, [this] {
        if (m_kopie && this->router())
            this->router()->push(u"/belegfluss/beleg/ausgangslieferschein/"_s + m_kopie->id);
    });
    connect(
        &m_dienste.lieferscheine, &LieferscheinListeNotifier::geaendert, this, [this] { laden(); });
    connect(&m_dienste.auftraege, &AuftragListeNotifier::geaendert, this, [this] { laden(); });
    if (m_dienste.rechte)
        connect(m_dienste.rechte, &RechteStore::geaendert, this, [this] { zeige(); });
    laden();
}

bool LieferscheinEditorSeite::darf(Recht recht) const
{
    return !m_dienste.rechte || m_dienste.rechte->darf(Modul::auftraege, recht);
}

bool LieferscheinEditorSeite::gesperrt() const
{
    return m_kopie && m_kopie->status == AusgangsLieferscheinStatus::storniert;
}

void LieferscheinEditorSeite::laden()
{
    // The working copy is made once; later versions of the stored note reach it only through
    // the store when it is saved.
    if (m_kopie)
        return;
    const QDateTime jetzt = m_dienste.uhr.jetzt();
    if (!m_id.isEmpty()) {
        m_kopie = m_dienste.lieferscheine.finde(m_id);
    } else if (!m_auftragId.isEmpty()) {
        const auto auftrag = m_dienste.auftraege.auftrag(m_auftragId);
        if (!auftrag) {
            if (!m_dienste.auftraege.laedt())
                m_auftragId.clear();
            else
                return zeige();
        } else {
            m_kopie = lieferschein::ausAuftrag(
                *auftrag, jetzt, ids::uuid(), m_dienste.lieferscheine.geliefert(auftrag->id));
            if (lieferschein::vollstaendigGeliefert(*auftrag,
                                                    m_dienste.lieferscheine.geliefert(auftrag->id)))
                QTimer::singleShot(0, this, [this, nummer = auftrag->nummer] {
                    fehler(u"Auftrag "_s + nummer
                           + u" ist vollständig geliefert — es ist nichts mehr offen."_s);
                });
        }
    }
    if (!m_kopie && m_id.isEmpty()) {
        AusgangsLieferscheinModel n;
        n.id = ids::uuid();
        n.lieferdatum = jetzt;
        n.erstelltAm = jetzt;
        n.geaendertAm = jetzt;
        m_kopie = n;
    }
    if (!m_kopie)
        return zeige();
    if (m_kopf)
        m_kopf->deleteLater();
    const AusgangsLieferscheinModel &n = *m_kopie;
    m_kopf = new Formular(
        {FormularZeile(u"Empfänger"_s, u"kundenname"_s, FeldArt::text, n.kundenname, {}, {}, true),
         FormularZeile(u"Adresse"_s, u"kundenAdresse"_s, FeldArt::mehrzeilig, n.kundenAdresse),
         FormularZeile(u"Ansprechpartner"_s,
                       u"kundenAnsprechpartner"_s,
                       FeldArt::text,
                       n.kundenAnsprechpartner),
         FormularZeile(u"Lieferdatum"_s, u"lieferdatum"_s, FeldArt::datum, n.lieferdatum.date()),
         FormularZeile(u"Versandart"_s,
                       u"versandart"_s,
                       FeldArt::auswahl,
                       bezeichnung(n.versandart),
                       {},
                       leVersandWahl()),
         FormularZeile(u"Dienstleister"_s,
                       u"versandDienstleister"_s,
                       FeldArt::text,
                       n.versandDienstleister,
                       {},
                       {},
                       false,
                       u"z.B. DHL, DPD, Spedition Müller"_s),
         FormularZeile(
             u"Tracking-Nr"_s, u"versandTrackingNummer"_s, FeldArt::text, n.versandTrackingNummer),
         FormularZeile(u"Status"_s,
                       u"status"_s,
                       FeldArt::auswahl,
                       bezeichnung(n.status),
                       {},
                       gesperrt() ? QStringList {bezeichnung(n.status)} : leStatusWahl()),
         FormularZeile(u"Abweichende Lieferadresse"_s,
                       u"lieferadresseAbweichend"_s,
                       FeldArt::schalter,
                       n.lieferadresseAbweichend),
         FormularZeile(
             u"Empfänger-Name"_s, u"lieferadresseName"_s, FeldArt::text, n.lieferadresseName),
         FormularZeile(u"Adresse (Straße + PLZ Ort)"_s,
                       u"lieferadresseAdresse"_s,
                       FeldArt::mehrzeilig,
                       n.lieferadresseAdresse),
         FormularZeile(u"Ansprechpartner vor Ort"_s,
                       u"lieferadresseAnsprechpartner"_s,
                       FeldArt::text,
                       n.lieferadresseAnsprechpartner),
         FormularZeile(u"Hinweis (z.B. Zugang/Tor)"_s,
                       u"lieferadresseHinweis"_s,
                       FeldArt::text,
                       n.lieferadresseHinweis),
         FormularZeile(u"Kommission / Bauvorhaben"_s, u"kommission"_s, FeldArt::text, n.kommission),
         FormularZeile(u"PDF-Pfad"_s,
                       u"pdfPfad"_s,
                       FeldArt::text,
                       n.pdfPfad,
                       {},
                       {},
                       false,
                       u"wird beim Drucken gesetzt"_s),
         FormularZeile(u"Interne Notiz"_s, u"interneNotiz"_s, FeldArt::mehrzeilig, n.interneNotiz)},
        m_koerper);
    m_kopf->setObjectName(u"lieferscheinKopf"_s);
    m_koerper->layout()->addWidget(m_kopf);
    if (!m_info) {
        m_info = design::text(u"ℹ Ab „Kommissioniert“ erzeugen Positionen mit App-Artikel-"
                              u"Zuordnung eine Lager-Abgangs-Buchung — der Bestand wird "
                              u"automatisch reduziert."_s,
                              TextStil::hinweis,
                              m_koerper);
        m_info->setWordWrap(true);
    }
    m_koerper->layout()->removeWidget(m_info);
    m_koerper->layout()->addWidget(m_info);
    connect(m_kopf, &Formular::geaendert, this, [this] {
        uebernimmFormulare();
        zeige();
    });
    if (!n.auftragId.isEmpty())
        if (const qsizetype i = m_auftragIds.indexOf(n.auftragId); i > 0)
            m_auftragWahl->setzeWert(
                u"lieferscheinAuftrag"_s,
                static_cast<QComboBox *>(m_auftragWahl->feld(u"lieferscheinAuftrag"_s))
                    ->itemText(int(i)));
    baueMengen();
    zeige();
}

void LieferscheinEditorSeite::baueMengen()
{
    if (m_mengen)
        m_mengen->deleteLater();
    m_mengen = nullptr;
    if (!m_kopie)
        return;
    const std::optional<AusgangsLieferscheinModel> gespeichert =
        m_dienste.lieferscheine.finde(m_kopie->id);
    QList<FormularZeile> zeilen;
    QList<QString> gebucht;
    for (const AusgangsLieferscheinPosition &p : m_kopie->positionen) {
        const bool fest = gespeichert && lieferschein::istGebucht(*gespeichert, p.id);
        if (fest)
            gebucht << u"menge_"_s + p.id;
        zeilen << FormularZeile(QString::number(p.positionsNummer) + u" · "_s + p.bezeichnung,
                                u"menge_"_s + p.id,
                                FeldArt::zahl,
                                p.menge,
                                p.einheit
                                    + (fest ? u" · vom Lager gebucht — eine Korrektur ist eine "
                                              u"eigene Lagerbuchung"_s
                                           : p.buchtLager() ? u" · vom Lager"_s
                                                            : QString()));
    }
    if (zeilen.isEmpty()) {
        m_mengenKarte->setVisible(false);
        return;
    }
    m_mengen = new Formular(zeilen, m_mengenKarte);
    for (const QString &name : std::as_const(gebucht))
        m_mengen->feld(name)->setEnabled(false);
    m_gebuchteFelder = gebucht;
    m_mengen->setObjectName(u"lieferscheinMengen"_s);
    m_mengenSpalte->addWidget(m_mengen);
    connect(m_mengen, &Formular::geaendert, this, [this] {
        uebernimmFormulare();
        zeige();
    });
}

void LieferscheinEditorSeite::uebernimmFormulare()
{
    if (!m_kopie || !m_kopf)
        return;
    const QHash<QString, QVariant> w = m_kopf->werte();
    AusgangsLieferscheinModel &n = *m_kopie;
    const auto text = [&w](const char *name) {
        return w.value(QString::fromLatin1(name)).toString().trimmed();
    };
    n.kundenname = text("kundenname");
    n.kundenAdresse = text("kundenAdresse");
    n.kundenAnsprechpartner = text("kundenAnsprechpartner");
    if (const QDate tag = w.value(u"lieferdatum"_s).toDate(); tag.isValid())
        n.lieferdatum = QDateTime(tag, n.lieferdatum.time());
    for (AusgangsVersandart v : lieferschein::alleVersandarten)
        if (bezeichnung(v) == w.value(u"versandart"_s).toString())
            n.versandart = v;
    n.versandDienstleister = text("versandDienstleister");
    n.versandTrackingNummer = text("versandTrackingNummer");
    if (!gesperrt())
        for (AusgangsLieferscheinStatus s : lieferschein::alleStatus)
            if (s != AusgangsLieferscheinStatus::storniert
                && bezeichnung(s) == w.value(u"status"_s).toString())
                n.status = s;
    n.lieferadresseAbweichend = w.value(u"lieferadresseAbweichend"_s).toBool();
    n.lieferadresseName = text("lieferadresseName");
    n.lieferadresseAdresse = text("lieferadresseAdresse");
    n.lieferadresseAnsprechpartner = text("lieferadresseAnsprechpartner");
    n.lieferadresseHinweis = text("lieferadresseHinweis");
    n.kommission = text("kommission");
    n.pdfPfad = text("pdfPfad");
    n.interneNotiz = text("interneNotiz");
    if (m_mengen) {
        const QHash<QString, QVariant> mengen = m_mengen->werte();
        for (AusgangsLieferscheinPosition &p : n.positionen)
            if (const auto it = mengen.find(u"menge_"_s + p.id); it != mengen.end())
                p.menge = std::max(0.0, it->toDouble());
    }
}

void LieferscheinEditorSeite::zeige()
{
    m_fehlt->setVisible(!m_kopie);
    for (QWidget *w : {static_cast<QWidget *>(statusKopf()),
                       static_cast<QWidget *>(m_kopfKarte),
                       static_cast<QWidget *>(m_mengenKarte),
                       static_cast<QWidget *>(m_positionenKarte)})
        if (w)
            w->setVisible(m_kopie.has_value());
    if (!m_kopie) {
        for (QPushButton *k : {m_speichern, m_storno, m_fluss, m_rechnung, pdfKnopf()})
            k->setVisible(false);
        return;
    }
    const AusgangsLieferscheinModel &n = *m_kopie;
    const bool gespeichert = !m_id.isEmpty() || m_gespeichert;
    const bool stored = m_dienste.lieferscheine.finde(n.id).has_value();
    QStringList fakten {u"Lieferdatum: "_s + datum::anzeige(n.lieferdatum.date()),
                        u"Versand: "_s + bezeichnung(n.versandart)};
    if (!n.versandDienstleister.isEmpty())
        fakten << u"Dienstleister: "_s + n.versandDienstleister;
    if (!n.versandTrackingNummer.isEmpty())
        fakten << u"Tracking: "_s + n.versandTrackingNummer;
    if (!n.auftragNummer.isEmpty())
        fakten << u"Auftrag "_s + n.auftragNummer;
    statusKopf()->setze(
        {u"Lieferschein"_s,
         n.nummer.isEmpty() ? u"(neu)"_s : n.nummer,
         bezeichnung(n.status),
         lieferscheinseiten::ton(n.status),
         fakten,
         QString::number(n.anzahlPositionen()) + u" Pos. · "_s + n.mengenJeEinheit(),
         {},
         lieferscheinseiten::symbol(n.status)});
    QList<BelegTabellenZeile> zeilen;
    for (const AusgangsLieferscheinPosition &p : n.positionen)
        zeilen << BelegTabellenZeile {QString::number(p.positionsNummer),
                                      p.bezeichnung,
                                      p.menge,
                                      p.einheit,
                                      0,
                                      0,
                                      false,
                                      false,
                                      u"—"_s};
    zeigePositionen(zeilen);
    zeigeSummen({u"Positionen "_s + QString::number(n.anzahlPositionen()),
                 u"Mengen "_s + n.mengenJeEinheit()});
    const bool darfSpeichern = darf(stored ? Recht::bearbeiten : Recht::anlegen);
    // a stored note of an order is billed through its order; a billed one opens its invoice
    m_rechnung->setVisible(stored && !n.auftragId.isEmpty()
                           && n.status != AusgangsLieferscheinStatus::storniert
                           && bietetFolgeschritt(u"lieferscheinZuRechnung"_s));
    m_rechnung->setText(n.rechnungId.isEmpty()
                            ? folgebelege::schritt(u"lieferscheinZuRechnung"_s).knopf
                            : u"Rechnung öffnen"_s);
    m_rechnung->setEnabled(!speichert());
    m_speichern->setVisible(darfSpeichern && !gesperrt());
    m_speichern->setEnabled(!speichert());
    m_storno->setVisible(stored && gespeichert && darf(Recht::bearbeiten)
                         && n.status != AusgangsLieferscheinStatus::entwurf
                         && n.status != AusgangsLieferscheinStatus::storniert
                         && n.status != AusgangsLieferscheinStatus::zugestellt);
    m_fluss->setVisible(true);
    pdfKnopf()->setVisible(true);
    m_koerper->setEnabled(!gesperrt() && darfSpeichern);
    if (m_mengen) {
        m_mengen->setEnabled(!gesperrt() && darfSpeichern);
        for (const QString &name : std::as_const(m_gebuchteFelder))
            if (QWidget *feld = m_mengen->feld(name))
                feld->setEnabled(false);
    }
}

void LieferscheinEditorSeite::auftragUebernehmen()
{
    if (!m_kopie || gesperrt())
        return;
    auto *wahl = static_cast<QComboBox *>(m_auftragWahl->feld(u"lieferscheinAuftrag"_s));
    const int i = wahl ? wahl->currentIndex() : 0;
    const QString id = i > 0 && i < m_auftragIds.size() ? m_auftragIds.at(i) : QString();
    const auto auftrag = m_dienste.auftraege.auftrag(id);
    if (!auftrag) {
        fehler(u"Keine Aufträge vorhanden."_s);
        return;
    }
    uebernimmFormulare();
    // The customer and the lines come from the order; what was typed for shipping stays.
    const QHash<QString, double> geliefert =
        m_dienste.lieferscheine.geliefert(auftrag->id, m_kopie->id);
    if (lieferschein::vollstaendigGeliefert(*auftrag, geliefert)) {
        fehler(u"Auftrag "_s + auftrag->nummer
               + u" ist vollständig geliefert — es ist nichts mehr offen."_s);
        return;
    }
    const std::optional<AusgangsLieferscheinModel> gespeichert =
        m_dienste.lieferscheine.finde(m_kopie->id);
    if (gespeichert && gespeichert->bucht()) {
        fehler(u"Der Lieferschein ist schon vom Lager gebucht; offene Mengen bitte auf einem "
               u"neuen Lieferschein liefern."_s);
        return;
    }
    const AusgangsLieferscheinModel aus =
        lieferschein::ausAuftrag(*auftrag, m_dienste.uhr.jetzt(), m_kopie->id, geliefert);
    AusgangsLieferscheinModel &n = *m_kopie;
    n.auftragId = aus.auftragId;
    n.auftragNummer = aus.auftragNummer;
    if (!aus.kundeId.isEmpty())
        n.kundeId = aus.kundeId;
    belegkopf::uebernimm(n, aus, belegkopf::Teil::partner);
    n.positionen = aus.positionen;
    m_kopf->setzeWert(u"kundenname"_s, n.kundenname);
    m_kopf->setzeWert(u"kundenAdresse"_s, n.kundenAdresse);
    m_kopf->setzeWert(u"kundenAnsprechpartner"_s, n.kundenAnsprechpartner);
    baueMengen();
    zeige();
}

void LieferscheinEditorSeite::speichern()
{
    if (!m_kopie || speichert() || meldeFremdGesperrt())
        return;
    if (m_mengen)
        if (const std::optional<QString> falsch = m_mengen->pruefe()) {
            fehler(*falsch);
            return;
        }
    uebernimmFormulare();
    if (m_kopie->kundenname.isEmpty()) {
        fehler(u"Bitte Empfänger auswählen."_s);
        return;
    }
    const bool stored = m_dienste.lieferscheine.finde(m_kopie->id).has_value();
    if (!pruefeRecht(darf(stored ? Recht::bearbeiten : Recht::anlegen),
                     u"Lieferscheine"_s,
                     stored ? u"bearbeiten"_s : u"anlegen"_s))
        return;
    speichereKopie<AusgangsLieferscheinModel>(
        [this, kopie = *m_kopie] { return m_dienste.lieferscheine.speichern(kopie); },
        u"Ausgangslieferschein gespeichert."_s,
        [this](const AusgangsLieferscheinModel *n) {
            if (n) {
                m_gespeichert = true;
                if (router())
                    router()->pop();
                else
                    m_kopie = *n;
            }
            zeige();
        });
}

void LieferscheinEditorSeite::stornieren()
{
    if (!m_kopie || meldeFremdGesperrt())
        return;
    const QString id = m_kopie->id;
    stornoFragen(
        u"Lieferschein "_s + m_kopie->nummer,
        u"Bereits gebuchte Lager-Abgänge bleiben bestehen, ihre Mengen gelten weiter als "
        u"geliefert — bitte ggf. eine Retoure separat anlegen."_s,
        [this, id](const QString &grund) {
            fortsetzung::wennFertig(
                m_dienste.lieferscheine.stornieren(id, grund), this, [this, id](QFuture<void> f) {
                    try {
                        f.waitForFinished();
                    } catch (...) {
                        fehler(u"Storno fehlgeschlagen: "_s
                               + fortsetzung::fehlerTextVon(std::current_exception()));
                        return;
                    }
                    const auto n = m_dienste.lieferscheine.finde(id);
                    fehler((n ? n->nummer : QString()) + u" storniert."_s);
                    m_kopie.reset();
                    laden();
                });
        });
}
