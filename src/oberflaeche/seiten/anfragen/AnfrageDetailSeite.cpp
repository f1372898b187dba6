#include "oberflaeche/seiten/anfragen/AnfrageDetailSeite.h"

#include "kern/Datum.h"
#include "logik/anfragen/AnfrageRegeln.h"
#include "logik/anfragen/AnfrageZuAngebot.h"
#include "logik/pdf/AnfragePdf.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/anfragen/AnfrageDialoge.h"
#include "oberflaeche/seiten/anfragen/AnfragePositionsZeile.h"
#include "oberflaeche/seiten/belege/BelegMailVersand.h"
#include "oberflaeche/seiten/belege/BelegStatusKopf.h"
#include "oberflaeche/seiten/belege/BelegflussKnopf.h"
#include "oberflaeche/seiten/belege/NotizenEditor.h"
#include "oberflaeche/seiten/sperren/LockGuard.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/anfragen/AnfrageListeNotifier.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/firma/RechteStore.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

Ton adTonVon(AnfrageStatus s)
{
    switch (s) {
    case AnfrageStatus::versendet:
        return Ton::primaer;
    case AnfrageStatus::antwortErhalten:
    case AnfrageStatus::inAngebotUebernommen:
    case AnfrageStatus::inBestellungUebernommen:
    case AnfrageStatus::inLieferantAngebotUebernommen:
        return Ton::erfolg;
    case AnfrageStatus::storniert:
        return Ton::fehler;
    default:
        return Ton::neutral;
    }
}

QList<FormularZeile> adKopfZeilen(const AnfrageModel &a, const QDate &heute = {})
{
    return {{u"Kommission (BV)"_s, u"kommission"_s, FeldArt::text, a.kommission},
            {u"Unsere Referenz"_s, u"unsereReferenz"_s, FeldArt::text, a.unsereReferenz},
            {u"Bearbeiter"_s, u"verkaeuferIntern"_s, FeldArt::text, a.verkaeuferIntern},
            {u"Versandart"_s, u"versandArt"_s, FeldArt::text, a.versandArt},
            {u"Incoterms"_s, u"incoterms"_s, FeldArt::text, a.incoterms},
            {u"Antwort erbeten bis"_s,
             u"gueltigBis"_s,
             FeldArt::datum,
             // without a date the field offers four weeks from today, as a new draft has
             a.gueltigBis ? QVariant(a.gueltigBis->date())
                          : QVariant(heute.addDays(anfragen::antwortFristTage))},
            {u"Einleitungstext"_s, u"einleitungsText"_s, FeldArt::mehrzeilig, a.einleitungsText},
            {u"Schlusstext"_s, u"schlussText"_s, FeldArt::mehrzeilig, a.schlussText},
            {u"Interne Notiz"_s, u"interneNotiz"_s, FeldArt::mehrzeilig, a.interneNotiz}};
}

} // namespace

AnfrageDetailSeite::AnfrageDetailSeite(const AnfrageSeitenDienste &dienste,
                                       QString id,
                                       Router *router,
                                       QWidget *parent)
    : BelegEditor({u"Anfrage"_s, u"help_outline"_s, Ton::primaer, 1100, router, u"anfrage"_s},
                  parent)
    , m_dienste(dienste)
    , m_id(std::move(id))
{
    setObjectName(u"anfrageDetailSeite"_s);
    m_speichern = aktion(design::primaerKnopf(u"Speichern"_s, this, u"save"_s), u"Speichern"_s);
    bauePapiere(false);
    m_senden =
        aktion(design::konturKnopf(u"An Lieferant versenden"_s, this, u"send"_s), u"Versenden"_s);
    m_versendet =
        aktion(design::konturKnopf(u"Als versendet markieren"_s, this, u"mark_email_read"_s),
               u"AlsVersendet"_s);
    m_antwort = aktion(design::konturKnopf(u"Antwort erhalten"_s, this, u"inbox"_s), u"Antwort"_s);
    m_angebot = aktion(design::konturKnopf(u"In Angebot übernehmen"_s, this, u"description"_s),
                       u"InAngebot"_s);
    m_storno = aktion(design::konturKnopf(u"Stornieren"_s, this, u"cancel"_s), u"Stornieren"_s);
    m_archiv = aktion(design::konturKnopf(u"Archivieren"_s, this, u"archive"_s), u"Archivieren"_s);
    m_loeschen = aktion(design::konturKnopf(u"Löschen"_s, this, u"delete"_s), u"Loeschen"_s);
    m_fluss = aktion(belegfluss::anzeigenKnopf(this, router, u"anfrage"_s, m_id), u"Belegfluss"_s);

    m_fehlt = design::text(u"Anfrage nicht gefunden"_s, TextStil::titel, this);
    m_fehlt->setObjectName(u"anfrageFehlt"_s);
    m_fehlt->setAlignment(Qt::AlignCenter);
    m_fehlt->hide();
    inhalt()->addWidget(m_fehlt);

    m_ungespeichert = design::text(u"Ungespeichert"_s, TextStil::klein, this);
    m_ungespeichert->setObjectName(u"anfrageUngespeichert"_s);
    design::setzeTon(m_ungespeichert, Ton::warnung);
    m_ungespeichert->hide();
    inhalt()->addWidget(m_ungespeichert);

    // the editable body, closed as a whole while another user holds the inquiry
    m_koerper = new QWidget(this);
    m_koerper->setObjectName(u"anfrageKoerper"_s);
    auto *koerper = new QVBoxLayout(m_koerper);
    koerper->setContentsMargins(0, 0, 0, 0);
    koerper->setSpacing(abstaende::normal);
    auto *lieferantKarte = new Karte(m_koerper);
    lieferantKarte->fuegeHinzu(design::text(u"Lieferant"_s, TextStil::abschnitt, lieferantKarte));
    m_lieferant = design::text(QString(), TextStil::koerper, lieferantKarte);
    m_lieferant->setObjectName(u"anfrageLieferant"_s);
    m_lieferant->setWordWrap(true);
    lieferantKarte->fuegeHinzu(m_lieferant);
    m_stammdaten = design::textKnopf(u"Lieferanten-Stammdaten öffnen"_s, lieferantKarte);
    m_stammdaten->setObjectName(u"anfrageLieferantOeffnen"_s);
    lieferantKarte->fuegeHinzu(m_stammdaten);
    koerper->addWidget(lieferantKarte);

    auto *kopfKarte = new Karte(m_koerper);
    kopfKarte->fuegeHinzu(
        design::text(u"Geschäftsdaten / Termine / Texte"_s, TextStil::abschnitt, kopfKarte));
    m_kopf = new Formular(adKopfZeilen(AnfrageModel {}), kopfKarte);
    m_kopf->setObjectName(u"anfrageKopf"_s);
    kopfKarte->fuegeHinzu(m_kopf);
    // notes of the head are the office's own until someone tags them for the supplier
    m_notizen = new NotizenEditor(u"Kopf-Notizen"_s, {BelegNotizZielgruppe::intern}, kopfKarte);
    m_notizen->setObjectName(u"anfrageKopfNotizen"_s);
    kopfKarte->fuegeHinzu(m_notizen);
    koerper->addWidget(kopfKarte);

    auto *zeilenKarte = new Karte(m_koerper);
    auto *kopfZeile = new QHBoxLayout;
    kopfZeile->addWidget(design::text(u"Positionen"_s, TextStil::abschnitt, zeilenKarte), 1);
    m_neu = design::konturKnopf(u"Position hinzufügen"_s, zeilenKarte, u"add"_s);
    m_neu->setObjectName(u"anfragePositionNeu"_s);
    kopfZeile->addWidget(m_neu);
    auto *kopfHalter = new QWidget(zeilenKarte);
    kopfHalter->setLayout(kopfZeile);
    zeilenKarte->fuegeHinzu(kopfHalter);
    auto *zeilen = new QWidget(zeilenKarte);
    m_zeilen = new QVBoxLayout(zeilen);
    m_zeilen->setContentsMargins(0, 0, 0, 0);
    m_zeilen->setSpacing(abstaende::normal);
    zeilenKarte->fuegeHinzu(zeilen);
    m_summen = design::text(QString(), TextStil::koerper, zeilenKarte);
    m_summen->setObjectName(u"anfrageSummen"_s);
    m_summen->setAlignment(Qt::AlignRight);
    zeilenKarte->fuegeHinzu(m_summen);
    koerper->addWidget(zeilenKarte);

    if (m_dienste.kollaboration) {
        m_guard =
            new LockGuard(*m_dienste.kollaboration, DokumentArt::anfrage, m_id, m_koerper, this);
        inhalt()->addWidget(m_guard);
    } else {
        inhalt()->addWidget(m_koerper);
    }
    inhalt()->addStretch();

    connect(m_kopf, &Formular::geaendert, this, [this] {
        if (m_kopie && darfBearbeiten())
            markiereGeaendert();
    });
    connect(m_notizen, &NotizenEditor::geaendert, this, [this](const QList<BelegNotiz> &n) {
        if (!m_kopie || !darfBearbeiten())
            return;
        m_kopie->kopfNotizen = n;
        markiereGeaendert();
    });
    connect(m_stammdaten, &QPushButton::clicked, this, [this] {
        if (m_kopie && !m_kopie->lieferantId.isEmpty() && this->router())
            this->router()->push(u"/lieferanten/"_s + m_kopie->lieferantId);
    });
    connect(m_neu, &QPushButton::clicked, this, [this] {
        if (!m_kopie || !darfBearbeiten())
            return;
        m_kopie->positionen << AnfragePosition::neu(QString(), AnfragePositionsTyp::manuell);
        markiereGeaendert();
        zeigeZeilen();
    });
    connect(m_speichern, &QPushButton::clicked, this, [this] { speichern(); });
    connect(pdfKnopf(), &QPushButton::clicked, this, [this] { drucke(); });
    connect(m_senden, &QPushButton::clicked, this, [this] { versenden(); });
    connect(m_versendet, &QPushButton::clicked, this, [this] {
        ende(m_dienste.anfragen.alsVersendetMarkieren(m_id), u"Als versendet markiert."_s);
    });
    connect(m_antwort, &QPushButton::clicked, this, [this] {
        ende(m_dienste.anfragen.alsAntwortMarkieren(m_id), u"Antwort vermerkt."_s);
    });
    connect(m_angebot, &QPushButton::clicked, this, [this] { inAngebot(); });
    connect(m_storno, &QPushButton::clicked, this, [this] { stornieren(); });
    connect(m_archiv, &QPushButton::clicked, this, [this] {
        ende(m_dienste.anfragen.anfrageArchivieren(m_id), u"Anfrage archiviert."_s);
    });
    connect(m_loeschen, &QPushButton::clicked, this, [this] { loeschen(); });
    connect(&m_dienste.anfragen, &AnfrageListeNotifier::geaendert, this, [this] { ausStore(); });
    if (m_dienste.rechte)
        connect(m_dienste.rechte, &RechteStore::geaendert, this, [this] { zeige(); });
    ausStore();
}

bool AnfrageDetailSeite::darf(Recht recht) const
{
    return !m_dienste.rechte || m_dienste.rechte->darf(Modul::anfragen, recht);
}

bool AnfrageDetailSeite::gesperrt() const
{
    return m_guard && m_guard->gesperrt();
}

bool AnfrageDetailSeite::darfBearbeiten() const
{
    return m_kopie && anfrage::istBearbeitbar(m_kopie->status) && darf(Recht::bearbeiten)
        && !gesperrt();
}

// The stored inquiry: taken as it is while nothing is typed; with changes only what the store
// alone moves, so the page shows the new state and the typed texts stay.
void AnfrageDetailSeite::ausStore()
{
    const auto a = m_dienste.anfragen.anfrage(m_id);
    if (!a) {
        if (!m_speichert && !m_dienste.anfragen.laedt())
            m_kopie.reset();
        zeige();
        return;
    }
    const bool neu = !m_kopie;
    if (neu || !m_geaendert) {
        m_kopie = *a;
        for (const FormularZeile &z : adKopfZeilen(*a, m_dienste.uhr.jetzt().date()))
            m_kopf->setzeWert(z.name, z.wert);
        if (m_notizen->notizen() != a->kopfNotizen) {
            // the stored notes shown again are no change of the user's
            const QSignalBlocker still(m_notizen);
            m_notizen->setzeNotizen(a->kopfNotizen);
        }
        m_geaendert = false;
    } else {
        m_kopie->status = a->status;
        m_kopie->versendetAm = a->versendetAm;
        m_kopie->antwortAm = a->antwortAm;
        m_kopie->angebotId = a->angebotId;
        m_kopie->nummer = a->nummer;
    }
    zeige();
    zeigeZeilen();
}

void AnfrageDetailSeite::markiereGeaendert()
{
    m_geaendert = true;
    m_ungespeichert->show();
    zeigeSummen();
}

void AnfrageDetailSeite::zeige()
{
    const bool da = m_kopie.has_value();
    m_fehlt->setVisible(!da);
    statusKopf()->setVisible(da);
    (m_guard ? static_cast<QWidget *>(m_guard) : m_koerper)->setVisible(da);
    for (QPushButton *k : {m_speichern,
                           pdfKnopf(),
                           m_senden,
                           m_versendet,
                           m_antwort,
                           m_angebot,
                           m_storno,
                           m_archiv,
                           m_loeschen,
                           m_fluss})
        k->setVisible(da);
    m_ungespeichert->setVisible(da && m_geaendert);
    if (!da)
        return;
    const AnfrageModel &a = *m_kopie;
    QStringList fakten {u"Erstellt "_s + datum::anzeige(a.erstelltAm.date())};
    if (a.versendetAm)
        fakten << u"versendet "_s + datum::anzeige(a.versendetAm->date());
    if (!a.kommission.isEmpty())
        fakten << u"BV "_s + a.kommission;
    statusKopf()->setze({u"Anfrage"_s,
                         a.nummer.isEmpty() ? u"(Entwurf ohne Nummer)"_s : a.nummer,
                         bezeichnung(a.status),
                         adTonVon(a.status),
                         fakten,
                         anfragen::punktBetrag(a.nettoSummeInCent()) + u" EK netto"_s,
                         {}});
    QStringList l;
    if (a.lieferantenname.isEmpty())
        l << u"— kein Lieferant —"_s;
    else {
        l << a.lieferantenAdresse;
        if (!a.lieferantenAnsprechpartner.isEmpty())
            l << u"z.Hd. "_s + a.lieferantenAnsprechpartner;
        l << (a.lieferantenEmail.isEmpty() ? u"⚠ keine E-Mail"_s : a.lieferantenEmail);
        if (!a.lieferantenKundennummer.isEmpty())
            l << u"Kundennr. "_s + a.lieferantenKundennummer;
    }
    m_lieferant->setText(l.join(u'\n'));
    m_stammdaten->setVisible(!a.lieferantId.isEmpty());

    const bool bearbeitbar = darfBearbeiten();
    const bool frei = !gesperrt();
    // the head is a draft's; once sent the letter is what the supplier holds
    m_kopf->setEnabled(bearbeitbar && a.status == AnfrageStatus::entwurf);
    m_notizen->setEnabled(bearbeitbar && a.status == AnfrageStatus::entwurf);
    m_neu->setEnabled(bearbeitbar);
    m_speichern->setEnabled(bearbeitbar && !m_speichert);
    const bool bearbeiten = darf(Recht::bearbeiten) && frei;
    m_senden->setEnabled(frei && anfrage::istBearbeitbar(a.status));
    m_versendet->setVisible(a.status == AnfrageStatus::entwurf);
    m_versendet->setEnabled(bearbeiten);
    m_antwort->setVisible(a.status == AnfrageStatus::versendet);
    m_antwort->setEnabled(bearbeiten);
    m_angebot->setVisible(m_dienste.angebote && anfragezuangebot::istKonvertierungsbereit(a));
    m_angebot->setEnabled(bearbeiten && darf(Recht::anlegen));
    m_storno->setVisible(a.status != AnfrageStatus::entwurf && anfrage::istBearbeitbar(a.status));
    m_storno->setEnabled(bearbeiten);
    m_archiv->setVisible(a.status != AnfrageStatus::archiviert
                         && a.status != AnfrageStatus::entwurf);
    m_archiv->setEnabled(bearbeiten);
    m_loeschen->setVisible(a.status == AnfrageStatus::entwurf);
    m_loeschen->setEnabled(frei && darf(Recht::loeschen));
    zeigeSummen();
}

void AnfrageDetailSeite::zeigeSummen()
{
    if (!m_kopie)
        return;
    QStringList z;
    if (const int offen = m_kopie->anzahlOffenerPreise(); offen > 0)
        z << QString::number(offen) + u" Preis(e) offen — Summe noch unvollständig"_s;
    z << u"EK-Summe netto  "_s + anfragen::punktBetrag(m_kopie->nettoSummeInCent());
    m_summen->setText(z.join(u'\n'));
    for (const AnfragePosition &p : std::as_const(m_kopie->positionen))
        if (p.typ == AnfragePositionsTyp::zwischensumme)
            if (AnfragePositionsZeile *r = m_zeilenNachId.value(p.id))
                r->setzeZwischensumme(anfragen::zwischensumme(m_kopie->positionen, p.id));
}

// Rows are kept by the line's id, so the row being typed in keeps its cursor while others
// come and go; a row whose line changed its kind is built anew.
void AnfrageDetailSeite::zeigeZeilen()
{
    if (!m_kopie)
        return;
    const bool bearbeitbar = darfBearbeiten();
    // an editable inquiry ends with one blank line to type into
    if (bearbeitbar
        && (m_kopie->positionen.isEmpty() || !m_kopie->positionen.constLast().istLeerSkelett())) {
        m_kopie->positionen << AnfragePosition::neu(QString(), AnfragePositionsTyp::manuell);
        markiereGeaendert();
    }
    QSet<QString> gezeigt;
    int bei = 0;
    for (const AnfragePosition &p : std::as_const(m_kopie->positionen)) {
        gezeigt.insert(p.id);
        AnfragePositionsZeile *r = m_zeilenNachId.value(p.id);
        if (r && (r->gebautFuer() != p.typ || r->position().positionsNummer != p.positionsNummer)) {
            m_zeilenNachId.remove(p.id);
            // gone for every look-up at once, deleted once the event loop comes round
            r->setObjectName(QString());
            r->hide();
            r->deleteLater();
            r = nullptr;
        }
        if (!r) {
            const QString id = p.id;
            AnfragePositionsZeile::Angaben g;
            g.position = p;
            g.zwischensumme = anfragen::zwischensumme(m_kopie->positionen, p.id);
            g.anfrageSchaltbar = m_kopie->status == AnfrageStatus::entwurf;
            g.geaendert = [this, id](const AnfragePosition &neu) {
                if (!m_kopie)
                    return;
                for (AnfragePosition &q : m_kopie->positionen)
                    if (q.id == id) {
                        const bool typ = q.typ != neu.typ;
                        q = neu;
                        markiereGeaendert();
                        if (typ)
                            zeigeZeilen();
                        return;
                    }
            };
            g.entfernen = [this, id] {
                if (!m_kopie)
                    return;
                m_kopie->positionen.removeIf(
                    [&id](const AnfragePosition &q) { return q.id == id; });
                markiereGeaendert();
                zeigeZeilen();
            };
            r = new AnfragePositionsZeile(g, m_zeilen->parentWidget());
            m_zeilenNachId.insert(p.id, r);
        }
        r->setEnabled(bearbeitbar);
        if (m_zeilen->indexOf(r) != bei)
            m_zeilen->insertWidget(bei, r);
        ++bei;
    }
    for (auto it = m_zeilenNachId.begin(); it != m_zeilenNachId.end();) {
        if (!gezeigt.contains(it.key())) {
            it.value()->setObjectName(QString());
            it.value()->hide();
            it.value()->deleteLater();
            it = m_zeilenNachId.erase(it);
        } else {
            ++it;
        }
    }
    zeigeSummen();
}

void AnfrageDetailSeite::speichern()
{
    if (!m_kopie || m_speichert)
        return;
    if (!pruefeRecht(darf(Recht::bearbeiten), u"Anfragen"_s, u"bearbeiten"_s))
        return;
    if (gesperrt()) {
        fehler(u"Die Anfrage wird gerade von jemand anderem bearbeitet."_s);
        return;
    }
    AnfrageModel a = *m_kopie;
    const auto w = m_kopf->werte();
    for (auto [feld, name] : {std::pair {&AnfrageModel::kommission, u"kommission"_s},
                              {&AnfrageModel::unsereReferenz, u"unsereReferenz"_s},
                              {&AnfrageModel::verkaeuferIntern, u"verkaeuferIntern"_s},
                              {&AnfrageModel::versandArt, u"versandArt"_s},
                              {&AnfrageModel::incoterms, u"incoterms"_s},
                              {&AnfrageModel::einleitungsText, u"einleitungsText"_s},
                              {&AnfrageModel::schlussText, u"schlussText"_s},
                              {&AnfrageModel::interneNotiz, u"interneNotiz"_s}})
        if (w.contains(name))
            a.*feld = w.value(name).toString();
    if (const QDate d = w.value(u"gueltigBis"_s).toDate(); d.isValid())
        a.gueltigBis = QDateTime(d, QTime(0, 0));
    m_speichert = true;
    zeige();
    fortsetzung::wennFertig(
        m_dienste.anfragen.anfrageAktualisieren(a), this, [this](const QFuture<AnfrageModel> &f) {
            m_speichert = false;
            try {
                m_kopie = f.result();
                m_geaendert = false;
                erfolg(u"✓ Anfrage gespeichert"_s);
            } catch (...) {
                fehler(u"Speichern fehlgeschlagen: "_s
                       + fortsetzung::fehlerTextVon(std::current_exception()));
            }
            zeige();
            zeigeZeilen();
        });
}

void AnfrageDetailSeite::ende(QFuture<void> zukunft, const QString &erfolgText)
{
    if (gesperrt()) {
        fehler(u"Die Anfrage wird gerade von jemand anderem bearbeitet."_s);
        return;
    }
    meldeEnde(std::move(zukunft), erfolgText);
}

void AnfrageDetailSeite::drucke()
{
    if (!m_kopie)
        return;
    const QString name =
        pdf::anfrageDateiname(m_kopie->nummer.isEmpty() ? m_kopie->id : m_kopie->nummer);
    papierBauen(
        pdfKnopf(),
        [a = *m_kopie, absender = m_dienste.absender ? m_dienste.absender() : pdf::Absender {}] {
            return pdf::anfragePdf(a, absender);
        },
        [this, name](const QByteArray &bytes) {
            if (!m_dienste.pdfOeffnen)
                return;
            const PdfAblage ablage = m_dienste.pdfOeffnen(bytes, name);
            if (ablage.pfad.isEmpty())
                fehler(u"PDF konnte nicht gespeichert werden."_s);
            else if (!ablage.geoeffnet)
                Hinweisleiste::zeigeIn(
                    this, u"PDF gespeichert: "_s + ablage.pfad, Hinweisleiste::Art::info);
        },
        u"Fehler: PDF konnte nicht erstellt werden"_s);
}

void AnfrageDetailSeite::versenden()
{
    if (!m_kopie || gesperrt())
        return;
    const LieferantModel *l = nullptr;
    for (const LieferantModel &x : m_dienste.lieferanten.liste())
        if (x.id == m_kopie->lieferantId)
            l = &x;
    // Wholesaler channels (UGL, OCI, IDS) are not set up on this installation: the way that
    // always exists is the PDF by e-mail.
    const bool hatEmail =
        !m_kopie->lieferantenEmail.isEmpty() || (l && !anfragen::emailWahl(*l).isEmpty());
    const QList<anfragen::Kanal> kanaele = anfragen::aktiveKanaele(std::nullopt, hatEmail);
    anfragen::Kanal k = kanaele.first();
    if (kanaele.size() > 1) {
        KanalWahlDialog d(kanaele, this);
        if (d.exec() != QDialog::Accepted || !d.gewaehlt())
            return;
        k = *d.gewaehlt();
    }
    if (k != anfragen::Kanal::manuell) {
        fehler(anfragen::nichtVerfuegbar(k));
        return;
    }
    perMail();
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
            return pdf::anfragePdf(a, absender);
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
    if (!m_kopie || gesperrt())
        return;
    stornoFragen(u"Anfrage "_s + m_kopie->nummer,
                 u"Die Anfrage bleibt als Geschäftsbrief erhalten."_s,
                 [this](const QString &grund) {
                     meldeEnde(m_dienste.anfragen.anfrageStornieren(m_id, grund),
                               u"Anfrage storniert."_s);
                 });
}

void AnfrageDetailSeite::loeschen()
{
    if (!m_kopie || gesperrt())
        return;
    QMessageBox frage(QMessageBox::Question,
                      u"Anfrage löschen?"_s,
                      u"Der Entwurf wird gelöscht, auch auf deinen anderen Geräten."_s,
                      QMessageBox::Cancel,
                      this);
    auto *ja = frage.addButton(u"Löschen"_s, QMessageBox::DestructiveRole);
    frage.exec();
    if (frage.clickedButton() != ja)
        return;
    fortsetzung::wennFertig(
        m_dienste.anfragen.anfrageLoeschen(m_id), this, [this](QFuture<void> f) {
            try {
                f.waitForFinished();
                if (router())
                    router()->pop();
            } catch (...) {
                fehler(fortsetzung::fehlerTextVon(std::current_exception()));
            }
        });
}

void AnfrageDetailSeite::inAngebot()
{
    if (!m_kopie || !m_dienste.angebote || gesperrt())
        return;
    QList<AnfrageModel> liste;
    if (m_kopie->projektId && !m_kopie->projektId->isEmpty()) {
        for (const AnfrageModel &a : m_dienste.anfragen.fuerProjekt(*m_kopie->projektId))
            if (anfragezuangebot::istKonvertierungsbereit(a))
                liste << a;
    }
    if (liste.isEmpty())
        liste << *m_kopie;
    const auto profil = m_dienste.profil ? m_dienste.profil() : std::nullopt;
    const auto angebot = anfragezuangebot::angebot(liste, profil, m_dienste.uhr.jetzt());
    if (!angebot)
        return;
    QStringList ids;
    for (const AnfrageModel &a : liste)
        ids << a.id;
    fortsetzung::wennFertig(m_dienste.angebote->angebotSpeichern(*angebot),
                            this,
                            [this, ids](const QFuture<AngebotModel> &f) {
                                try {
                                    const AngebotModel neu = f.result();
                                    for (const QString &id : ids)
                                        (void)m_dienste.anfragen.alsImAngebotMarkieren(id, neu.id);
                                    if (router())
                                        router()->push(u"/angebot/"_s + neu.id);
                                } catch (...) {
                                    fehler(u"Konvertierung fehlgeschlagen: "_s
                                           + fortsetzung::fehlerTextVon(std::current_exception()));
                                }
                            });
}
