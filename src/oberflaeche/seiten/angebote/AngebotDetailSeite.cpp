#include "oberflaeche/seiten/angebote/AngebotDetailSeite.h"

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "kern/Id.h"
#include "kern/Zahl.h"
#include "logik/belege/Folgebelege.h"
#include "logik/belege/ProjektZuAngebot.h"
#include "logik/pdf/Absender.h"
#include "logik/pdf/AngebotPdf.h"
#include "logik/stueckliste/AngebotPositionen.h"
#include "models/kunden/KundeModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/angebote/AngebotDatanorm.h"
#include "oberflaeche/seiten/angebote/AngebotKopfBogen.h"
#include "oberflaeche/seiten/angebote/AngebotListeSeite.h"
#include "oberflaeche/seiten/angebote/AngebotPapierArtikel.h"
#include "oberflaeche/seiten/angebote/AngebotPositionsKachel.h"
#include "oberflaeche/seiten/angebote/AngebotPositionsListe.h"
#include "oberflaeche/seiten/angebote/AngebotProjektWahl.h"
#include "oberflaeche/seiten/angebote/NeuerArtikelDialog.h"
#include "oberflaeche/seiten/angebote/PositionBearbeitenDialog.h"
#include "oberflaeche/seiten/belege/BelegMailVersand.h"
#include "oberflaeche/seiten/belege/BelegStatusKopf.h"
#include "oberflaeche/seiten/belege/BelegflussKnopf.h"
#include "oberflaeche/seiten/belege/IncotermsAuswahl.h"
#include "oberflaeche/seiten/belege/NotizenEditor.h"
#include "oberflaeche/seiten/belege/VerfuegbarkeitDialog.h"
#include "oberflaeche/seiten/kunden/KundenPickerDialog.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Teilen.h"
#include "plattform/Uhr.h"
#include "provider/angebote/AngebotListeNotifier.h"
#include "provider/angebote/AuftragsAblage.h"
#include "provider/artikel/AppArtikel.h"
#include "provider/artikel/StuecklistenArtikel.h"
#include "provider/belege/AppVerfuegbarkeitsQuelle.h"
#include "provider/firma/RechteStore.h"
#include "provider/kollaboration/Sperren.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int angebotDetailBreite = 1200;
// how long a quote holds when its head is first opened: four weeks
constexpr qint64 angebotGueltigSekunden = 28 * 24 * 60 * 60;

} // namespace

AngebotDetailSeite::AngebotDetailSeite(const AngebotSeitenDienste &dienste,
                                       const QString &id,
                                       Router *router,
                                       QWidget *parent)
    : BelegEditor({u"Angebot"_s,
                   u"description"_s,
                   Ton::primaer,
                   angebotDetailBreite,
                   router,
                   u"angebot"_s,
                   u"Das Angebot wird gerade von jemand anderem bearbeitet."_s},
                  parent)
    , m_dienste(dienste)
    , m_id(id)
    , m_router(router)
{
    setObjectName(u"angebotDetailSeite"_s);
    setzeFolgebelege(m_dienste.folgebelege);
    const auto gespeichert = m_dienste.angebote.angebot(id);
    if (!gespeichert) {
        statusKopf()->hide();
        inhalt()->addWidget(design::text(u"Angebot nicht gefunden."_s, TextStil::koerper, this));
        return;
    }
    m_gefunden = true;
    m_angebot = *gespeichert;
    m_kopf = statusKopf();

    bauePapiere(m_dienste.teilen != nullptr);
    m_pdf = pdfKnopf();
    m_mail = mailKnopf();
    if (m_mail)
        m_mail->setToolTip(u"Per E-Mail an Kunden senden"_s);
    m_import = aktion(design::konturKnopf(u"Projekt importieren"_s, this, u"move_to_inbox"_s),
                      u"ProjektImport"_s);
    m_kundeWahl = aktion(design::konturKnopf(u"Kunde wählen / ändern"_s, this, u"person_add"_s),
                         u"KundeWahl"_s);
    connect(m_kundeWahl, &QPushButton::clicked, this, &AngebotDetailSeite::kundeZuordnen);
    m_kopfBearbeiten =
        aktion(design::konturKnopf(u"Angebotskopf bearbeiten"_s, this, u"settings"_s),
               u"KopfBearbeiten"_s);
    connect(m_kopfBearbeiten, &QPushButton::clicked, this, &AngebotDetailSeite::kopfBearbeiten);
    m_versendet =
        aktion(design::konturKnopf(u"Als versendet markieren"_s, this, u"send"_s), u"Versendet"_s);
    const Folgeschritt &zumAuftrag = folgebelege::schritt(u"angebotZuAuftrag"_s);
    m_auftrag =
        aktion(design::primaerKnopf(zumAuftrag.knopf, this, zumAuftrag.symbol), u"InAuftrag"_s);
    m_auftrag->setToolTip(u"Erzeugt einen Auftrag (AB)"_s);
    m_statusAendern =
        aktion(design::konturKnopf(u"Status ändern"_s, this, u"swap_horiz"_s), u"StatusAendern"_s);
    aktionen()->addWidget(belegfluss::anzeigenKnopf(this, router, u"angebot"_s, m_id));
    m_speicherStand = design::text(QString(), TextStil::klein, this);
    m_speicherStand->setObjectName(u"angebotSpeicherStand"_s);
    aktionen()->addWidget(m_speicherStand);
    m_storno = aktion(design::textKnopf(u"Stornieren"_s, this), u"Stornieren"_s);
    m_loeschen = aktion(design::textKnopf(u"Angebot löschen"_s, this), u"Loeschen"_s);
    design::setzeTon(m_loeschen, Ton::fehler);
    connect(m_pdf, &QPushButton::clicked, this, &AngebotDetailSeite::drucke);
    connect(m_versendet, &QPushButton::clicked, this, &AngebotDetailSeite::alsVersendet);
    if (m_mail)
        connect(m_mail, &QPushButton::clicked, this, &AngebotDetailSeite::perMail);
    connect(m_import, &QPushButton::clicked, this, &AngebotDetailSeite::projektImportieren);
    connect(m_auftrag, &QPushButton::clicked, this, &AngebotDetailSeite::inAuftrag);
    connect(m_storno, &QPushButton::clicked, this, &AngebotDetailSeite::storniere);
    connect(m_statusAendern, &QPushButton::clicked, this, &AngebotDetailSeite::statusWaehlen);
    connect(m_loeschen, &QPushButton::clicked, this, &AngebotDetailSeite::loesche);

    // the actions above stay reachable and say so when another user holds the lock
    baueSperrInhalt(m_dienste.kollaboration, DokumentArt::angebot, m_id);
    baueKopfFormular(m_angebot, [this](const QString &wert) {
        m_angebot.incoterms = wert;
        speichere();
    });
    m_kunde = kopfFormulare().value(0);
    m_daten = kopfFormulare().value(1);

    Karte *texte = abschnitt(u"Texte"_s, u"notes"_s);
    m_notiz = new Formular(
        {{u"Einleitung"_s,
          u"einleitungsText"_s,
          FeldArt::mehrzeilig,
          m_angebot.einleitungsText,
          u"Leer: „vielen Dank für Ihre Anfrage …“"_s},
         {u"Schlusstext"_s, u"schlussText"_s, FeldArt::mehrzeilig, m_angebot.schlussText}},
        texte);
    texte->fuegeHinzu(m_notiz);
    // Header notes say by their tags where they are printed; a new one is for the quote.
    m_kopfNotizen =
        new NotizenEditor(u"Kopf-Notizen"_s, {BelegNotizZielgruppe::kundeAngebot}, texte);
    m_kopfNotizen->setzeNotizen(m_angebot.kopfNotizen);
    texte->fuegeHinzu(m_kopfNotizen);
    connect(m_kopfNotizen, &NotizenEditor::geaendert, this, [this](const QList<BelegNotiz> &n) {
        m_angebot.kopfNotizen = n;
        speichere();
    });

    Karte *positionen = abschnitt(u"Positionen"_s, u"list"_s);
    m_positionen = new AngebotPositionsListe({m_dienste.artikel,
                                              m_dienste.datanorm,
                                              m_dienste.urlOeffner,
                                              bool(m_dienste.verfuegbarkeit)},
                                             positionen);
    m_positionen->setzePositionen(m_angebot.positionen);
    positionen->fuegeHinzu(m_positionen);
    connect(m_positionen,
            &AngebotPositionsListe::bearbeiten,
            this,
            &AngebotDetailSeite::positionBearbeiten);
    connect(m_positionen,
            &AngebotPositionsListe::artikelZuweisen,
            this,
            &AngebotDetailSeite::artikelZuweisen);
    connect(m_positionen,
            &AngebotPositionsListe::verfuegbarkeitPruefen,
            this,
            &AngebotDetailSeite::verfuegbarkeitPruefen);
    auto *zeilenKnoepfe = new design::UmbruchReihe(abstaende::normal);
    auto *ueberschrift = design::textKnopf(u"Überschrift"_s, positionen);
    ueberschrift->setObjectName(u"positionUeberschrift"_s);
    auto *zwischensumme = design::textKnopf(u"Zwischensumme"_s, positionen);
    zwischensumme->setObjectName(u"positionZwischensumme"_s);
    zeilenKnoepfe->addWidget(ueberschrift);
    zeilenKnoepfe->addWidget(zwischensumme);
    if (m_dienste.artikel) {
        m_neuerArtikel = design::textKnopf(u"Neuen Artikel anlegen"_s, positionen);
        m_neuerArtikel->setObjectName(u"neuerArtikel"_s);
        m_neuerArtikel->setToolTip(u"Eigener Artikel im Stammkatalog"_s);
        zeilenKnoepfe->addWidget(m_neuerArtikel);
        connect(
            m_neuerArtikel, &QPushButton::clicked, this, &AngebotDetailSeite::neuenArtikelAnlegen);
        if (m_dienste.datanorm) {
            m_datanorm = design::textKnopf(u"Aus DATANORM"_s, positionen);
            m_datanorm->setObjectName(u"positionDatanorm"_s);
            m_datanorm->setToolTip(u"Artikel aus dem Großhandelskatalog übernehmen"_s);
            zeilenKnoepfe->addWidget(m_datanorm);
            connect(m_datanorm, &QPushButton::clicked, this, [this] { artikelZuweisen({}); });
        }
    }
    positionen->spalte()->addLayout(zeilenKnoepfe);
    m_summen = baueSummen(positionen, TextStil::abschnitt);
    connect(ueberschrift, &QPushButton::clicked, this, [this] {
        m_positionen->fuegeHinzu(AngebotPosition::ueberschrift(u"Neuer Abschnitt"_s));
    });
    connect(zwischensumme, &QPushButton::clicked, this, [this] {
        m_positionen->fuegeHinzu(AngebotPosition::neu(
            {}, AngebotKategorie::sonstiges, 0, AngebotPositionsTyp::zwischensumme));
    });
    connect(m_positionen,
            &AngebotPositionsListe::geaendert,
            this,
            [this](const QList<AngebotPosition> &p) {
                // numbered as the store will number them, so tiles and print agree at once
                m_angebot.positionen = p;
                qint64 nummer = 0;
                for (AngebotPosition &z : m_angebot.positionen)
                    z.positionsNummer = (nummer += 10);
                m_positionen->setzePositionen(m_angebot.positionen);
                speichere();
            });
    for (Formular *f : {m_kunde, m_daten, m_notiz})
        connect(f, &Formular::geaendert, this, [this] {
            uebernimmFormulare();
            speichere();
        });

    connect(&m_dienste.angebote, &AngebotListeNotifier::geaendert, this, [this] {
        // a change from elsewhere (state, sync) while nothing of ours waits to be saved
        if (sicherungOffen(u"angebot"_s))
            return;
        if (const auto a = m_dienste.angebote.angebot(m_id)) {
            m_angebot.status = a->status;
            m_angebot.nummer = a->nummer;
            m_angebot.interneNotiz = a->interneNotiz;
            m_angebot.versendetAm = a->versendetAm;
            zeigeKopf();
        }
    });
    // the order made from the quote changes the button, whether or not the quote changed
    beiFolgebelegAenderung(u"angebotZuAuftrag"_s, [this] { zeigeKopf(); });
    zeige();
}

void AngebotDetailSeite::positionBearbeiten(const QString &id)
{
    const QList<AngebotPosition> &liste = m_positionen->positionen();
    const auto position = std::find_if(
        liste.cbegin(), liste.cend(), [&id](const AngebotPosition &p) { return p.id == id; });
    if (position == liste.cend() || !m_positionen->bearbeitbar())
        return;
    auto *dialog =
        new PositionBearbeitenDialog(*position, m_dienste.lieferanten, this, m_dienste.artikel);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const AngebotPosition neu = dialog->ergebnis();
        QList<AngebotPosition> positionen = m_positionen->positionen();
        for (AngebotPosition &p : positionen)
            if (p.id == neu.id)
                p = neu;
        m_angebot.positionen = positionen;
        m_positionen->setzePositionen(positionen);
        speichere();
    });
    dialog->open();
}

// The trade article picked in the catalogue becomes the line's own article; without a
// catalogue the line's own search takes the keyboard.
void AngebotDetailSeite::artikelZuweisen(const QString &id)
{
    if (!m_dienste.datanorm) {
        if (AngebotPositionsKachel *k = m_positionen->kachel(id))
            k->sucheFokussieren();
        return;
    }
    angebotdatanorm::waehle(this, m_dienste.datanorm, [this, id](const AppArtikel &a) {
        m_positionen->verknuepfeArtikel(a, id);
    });
}

void AngebotDetailSeite::neuenArtikelAnlegen()
{
    if (!m_dienste.artikel)
        return;
    auto *dialog = new NeuerArtikelDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const NeuerAppArtikel neu = dialog->artikel();
        fortsetzung::frage(
            this,
            u"Angebot"_s,
            [this, neu] { return m_dienste.artikel->erstelleManuell(neu); },
            [this](const AppArtikel &a) {
                Hinweisleiste::zeigeIn(this,
                                       u"✓ Artikel "_s + a.artikelnummer
                                           + u" angelegt — jetzt in jeder Position über die "
                                             "Suche auffindbar"_s,
                                       Hinweisleiste::Art::erfolg);
            },
            [this](const QString &meldung) {
                Hinweisleiste::zeigeIn(
                    this, u"Fehler beim Anlegen: "_s + meldung, Hinweisleiste::Art::fehler);
            });
    });
    dialog->open();
}

void AngebotDetailSeite::verfuegbarkeitPruefen(const AppArtikel &artikel)
{
    if (!m_dienste.verfuegbarkeit)
        return;
    auto *dialog = new VerfuegbarkeitDialog(
        *m_dienste.verfuegbarkeit, AppVerfuegbarkeitsQuelle::artikelFuer(artikel), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void AngebotDetailSeite::zeige()
{
    zeigeKopf();
    zeigeSummen();
}

void AngebotDetailSeite::zeigeKopf()
{
    const AngebotModel &a = m_angebot;
    QStringList fakten {a.kundenname.isEmpty() ? u"ohne Kunde"_s : a.kundenname,
                        u"vom "_s + datum::anzeige(a.erstelltAm.date())};
    if (a.gueltigBis)
        fakten << u"gültig bis "_s + datum::anzeige(a.gueltigBis->date());
    if (a.versendetAm)
        fakten << u"versendet am "_s + datum::anzeige(a.versendetAm->date());
    QString hinweis;
    if (a.status == AngebotStatus::storniert) {
        const qsizetype i = a.interneNotiz.lastIndexOf(u"STORNO am "_s);
        hinweis = i >= 0 ? a.interneNotiz.mid(i) : QString();
    }
    m_kopf->setze({u"Angebot"_s,
                   a.nummer,
                   bezeichnung(a.status),
                   angebotliste::ton(a.status),
                   fakten,
                   geld::formatiere(a.bruttoSummeInCent()),
                   hinweis,
                   {}});
    const bool offen = a.status == AngebotStatus::entwurf || a.status == AngebotStatus::versendet;
    const bool darfBearbeiten = m_dienste.rechte.darf(Modul::angebote, Recht::bearbeiten);
    m_versendet->setVisible(a.status == AngebotStatus::entwurf && !a.nummer.isEmpty());
    // an import replaces the lines, so it is offered where they can be saved
    m_import->setVisible(m_dienste.projekte && offen && darfBearbeiten);
    // customer and head are chosen while the quote is a draft
    const bool entwurf = a.status == AngebotStatus::entwurf;
    m_kundeWahl->setVisible(m_dienste.kunden && entwurf && darfBearbeiten);
    m_kopfBearbeiten->setVisible(entwurf && darfBearbeiten);
    // Once the quote has its order, the button opens that order instead of making another.
    const bool hatAuftrag = m_dienste.angebote.auftragZuAngebot(a.id).has_value();
    m_auftrag->setText(hatAuftrag ? u"Auftrag"_s
                                  : folgebelege::schritt(u"angebotZuAuftrag"_s).knopf);
    m_auftrag->setToolTip(hatAuftrag ? u"Öffnet den Auftrag zu diesem Angebot"_s
                                     : u"Erzeugt einen Auftrag (AB)"_s);
    m_auftrag->setEnabled(hatAuftrag
                          || (!angebot::auftragsVerbot(a)
                              && m_dienste.rechte.darf(Modul::auftraege, Recht::anlegen)));
    m_storno->setVisible(!angebot::stornoVerbot(a));
    m_statusAendern->setVisible(!angebot::naechsteStatus(a.status).isEmpty()
                                && m_dienste.rechte.darf(Modul::angebote, Recht::freigeben));
    // only a draft is no business letter yet; a sent quote is kept and cancelled instead
    m_loeschen->setVisible(a.status == AngebotStatus::entwurf
                           && m_dienste.rechte.darf(Modul::angebote, Recht::loeschen));
    m_positionen->setzeBearbeitbar(offen && darfBearbeiten);
    if (m_datanorm)
        m_datanorm->setEnabled(offen && darfBearbeiten);
    for (Formular *f : {m_kunde, m_daten, m_notiz})
        f->setEnabled(offen && darfBearbeiten);
    kopfIncoterms()->setEnabled(offen && darfBearbeiten);
}

void AngebotDetailSeite::zeigeSummen()
{
    const AngebotModel &a = m_angebot;
    QString text = u"Netto "_s + geld::formatiere(a.nettoSummeInCent());
    if (!a.kleinunternehmer && !a.reverseCharge)
        text += u"   MwSt "_s + geld::formatiere(a.mwstInCent());
    text += u"   Brutto "_s + geld::formatiere(a.bruttoSummeInCent());
    m_summen->setText(text);
}

void AngebotDetailSeite::uebernimmFormulare()
{
    belegeditor::uebernimm(m_angebot, m_kunde->werte());
    belegeditor::uebernimm(m_angebot, m_daten->werte());
    const auto t = m_notiz->werte();
    m_angebot.einleitungsText = t.value(u"einleitungsText"_s).toString();
    m_angebot.schlussText = t.value(u"schlussText"_s).toString();
}

void AngebotDetailSeite::speichere()
{
    // a dialog opened before the other user took the lock writes nothing over his work
    if (meldeFremdGesperrt())
        return;
    try {
        m_dienste.rechte.verlange(Modul::angebote, Recht::bearbeiten);
    } catch (const Fehler &f) {
        fehler(f.meldung());
        return;
    }
    m_speicherStand->setText(u"Speichert …"_s);
    // one write at a time; what is typed meanwhile goes once after it, as the copy then stands
    sichereJetzt(u"angebot"_s,
                 {[this, kopie = m_angebot] {
                      return fortsetzung::wennFertig(
                          m_dienste.angebote.angebotSpeichern(kopie),
                          this,
                          [this](const QFuture<AngebotModel> &f) { gespeichert(f.result()); });
                  },
                  {},
                  u"Nicht gespeichert: "_s,
                  [this](bool ok) {
                      if (!ok)
                          m_speicherStand->setText(u"Nicht gespeichert"_s);
                  }});
    zeige();
}

AngebotDetailSeite::~AngebotDetailSeite()
{
    // what was typed behind the write in flight is not dropped with the page
    sichereZumSchluss();
}

void AngebotDetailSeite::gespeichert(const AngebotModel &a)
{
    // number and position numbers come from the store; the text the user types stays
    m_angebot.nummer = a.nummer;
    m_angebot.eigentuemerId = a.eigentuemerId;
    m_angebot.lizenzSchluessel = a.lizenzSchluessel;
    m_speicherStand->setText(u"Gespeichert"_s);
    zeigeKopf();
}

void AngebotDetailSeite::drucke()
{
    const QString name =
        u"Angebot_"_s + (m_angebot.nummer.isEmpty() ? m_angebot.id : m_angebot.nummer) + u".pdf"_s;
    papierBauen(
        m_pdf,
        [angebot = m_angebot,
         absender = m_dienste.absender ? m_dienste.absender() : pdf::Absender {},
         artikel = angebotpapier::frage(m_dienste.artikel, m_angebot)] {
            return pdf::papier::alsPdf(
                pdf::angebotPapier(angebotpapier::warte(artikel)), angebot, absender);
        },
        [this, name, ohnePreis = angebotsdetail::ohnePreis(m_angebot)](const QByteArray &pdf) {
            if (!m_dienste.pdfOeffnen)
                return;
            const PdfAblage ablage = m_dienste.pdfOeffnen(pdf, name);
            // a quote whose lines read 0,00 € is no offer to send; the paper is made all the
            // same, since a draft may be printed on purpose
            if (ablage.pfad.isEmpty() || ohnePreis.first == 0)
                meldePdfAblage(this, ablage);
            else
                Hinweisleiste::zeigeIn(
                    this,
                    pdfAblageText(ablage) + u" – Achtung: "_s + QString::number(ohnePreis.first)
                        + u" von "_s
                        + zahl::anzahl(ohnePreis.second, u"Position"_s, u"Positionen"_s)
                        + u" ohne Preis (0,00 €). Bitte vor dem "
                          u"Versand prüfen."_s,
                    Hinweisleiste::Art::warnung);
        },
        u"Fehler: PDF konnte nicht erstellt werden"_s);
}

void AngebotDetailSeite::kundeZuordnen()
{
    if (meldeFremdGesperrt())
        return;
    auto *picker = new KundenPickerDialog(m_dienste.kunden->liste(), this);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &KundenPickerDialog::gewaehlt, this, [this](const KundenAuswahlErgebnis &k) {
        uebernimmFormulare();
        m_angebot.kundeId = k.kundeId;
        for (const auto &[name, wert] : {std::pair {u"kundenname"_s, k.kundenname},
                                         {u"kundenAdresse"_s, k.kundenAdresse},
                                         {u"kundenAnsprechpartner"_s, k.kundenAnsprechpartner},
                                         {u"kundenEmail"_s, k.kundenEmail}})
            m_kunde->setzeWert(name, wert);
        uebernimmFormulare();
        speichere();
    });
    picker->open();
}

// A quote without a validity date gets four weeks from now once its head is opened.
void AngebotDetailSeite::kopfBearbeiten()
{
    if (meldeFremdGesperrt())
        return;
    uebernimmFormulare();
    if (!m_angebot.gueltigBis) {
        m_angebot.gueltigBis = m_dienste.uhr.jetzt().addSecs(angebotGueltigSekunden);
        speichere();
    }
    auto *bogen = new AngebotKopfBogen(
        m_angebot,
        [this](const AngebotModel &kopf) {
            angebotkopf::uebernimm(m_angebot, kopf);
            // the page's own fields show what the sheet changed, without reading them back
            const QSignalBlocker sperre(m_daten);
            m_daten->setzeWert(u"kommission"_s, m_angebot.kommission);
            m_daten->setzeWert(u"kundenBestellnummer"_s, m_angebot.kundenBestellnummer);
            m_daten->setzeWert(u"unsereReferenz"_s, m_angebot.unsereReferenz);
            m_daten->setzeWert(u"zahlungszielTage"_s,
                               static_cast<double>(m_angebot.zahlungszielTage));
            kopfIncoterms()->setzeWert(m_angebot.incoterms);
            speichere();
        },
        this);
    bogen->setAttribute(Qt::WA_DeleteOnClose);
    bogen->open();
}

void AngebotDetailSeite::projektImportieren()
{
    if (meldeFremdGesperrt())
        return;
    if (!m_dienste.projekte)
        return;
    const QList<ProjektModel> projekte = m_dienste.projekte->liste();
    if (projekte.isEmpty()) {
        Hinweisleiste::zeigeIn(
            this, u"Keine Projekte vorhanden."_s, Hinweisleiste::Art::info, 4000);
        return;
    }
    const bool hatPositionen =
        std::any_of(m_angebot.positionen.cbegin(),
                    m_angebot.positionen.cend(),
                    [](const AngebotPosition &p) { return !p.istLeerSkelett(); });
    if (hatPositionen && !angebotprojekt::ersetzenBestaetigt(this))
        return;
    const auto gewaehlt = angebotprojekt::waehle(this, projekte);
    if (!gewaehlt)
        return;
    const ProjektModel p = *gewaehlt;
    const QList<LeuchteModel> katalog =
        m_dienste.katalog ? m_dienste.katalog() : QList<LeuchteModel> {};
    // the positions link the own articles they match, as "Projekt → Angebot" does
    const auto uebernimm = [this, p, katalog](const QList<AppArtikel> &artikel) {
        const std::optional<NutzerprofilModel> profil =
            m_dienste.profil ? m_dienste.profil->profil() : std::nullopt;
        angebotdatanorm::verknuepfe(
            this,
            m_dienste.datanorm,
            stueckliste::stuecklisteZuAngebotPositionen(
                appartikel::fuerStueckliste(artikel), katalog, profil, p),
            [this, p](const QList<AngebotPosition> &neu) { projektUebernehmen(p, neu); });
    };
    if (!m_dienste.artikel) {
        uebernimm({});
        return;
    }
    (void)fortsetzung::wennFertig(
        m_dienste.artikel->alle(), this, [uebernimm](const QFuture<QList<AppArtikel>> &f) {
            QList<AppArtikel> artikel;
            try {
                artikel = f.result();
            } catch (const std::exception &) {
                // an unreadable catalogue leaves the positions unlinked, the import goes on
            }
            uebernimm(artikel);
        });
}

// The project's lines, linked where the catalogues found their articles, become the quote's.
void AngebotDetailSeite::projektUebernehmen(const ProjektModel &p,
                                            const QList<AngebotPosition> &neu)
{
    int verknuepft = 0;
    for (const AngebotPosition &pos : neu)
        verknuepft += pos.appArtikelId && !pos.appArtikelId->isEmpty();
    m_angebot.projektId = p.id;
    // the project's customer number links the stored customer, not his name alone
    if (!m_angebot.kundeId && m_dienste.kunden && !p.kundennummer.trimmed().isEmpty())
        for (const KundeModel &k : m_dienste.kunden->liste())
            if (!k.archiviert
                && k.kundennummer.compare(p.kundennummer.trimmed(), Qt::CaseInsensitive) == 0)
                m_angebot.kundeId = k.id;
    if (m_angebot.kundenname.isEmpty())
        m_angebot.kundenname = p.kundenname;
    if (m_angebot.kundenAdresse.isEmpty())
        m_angebot.kundenAdresse = projektzuangebot::adresse(p);
    if (m_angebot.kundenAnsprechpartner.isEmpty())
        m_angebot.kundenAnsprechpartner = p.kundenAnsprechpartner;
    if (m_angebot.kundenEmail.isEmpty())
        m_angebot.kundenEmail = p.kundenEmail;
    m_angebot.positionen = neu;
    m_angebot.positionen << AngebotPosition::neu({}, AngebotKategorie::sonstiges, 1);
    // the form shows what the import filled in; its echo would read half-filled fields back
    const QSignalBlocker sperre(m_kunde);
    m_kunde->setzeWert(u"kundenname"_s, m_angebot.kundenname);
    m_kunde->setzeWert(u"kundenAdresse"_s, m_angebot.kundenAdresse);
    m_kunde->setzeWert(u"kundenAnsprechpartner"_s, m_angebot.kundenAnsprechpartner);
    m_kunde->setzeWert(u"kundenEmail"_s, m_angebot.kundenEmail);
    m_positionen->setzePositionen(m_angebot.positionen);
    speichere();
    Hinweisleiste::zeigeIn(
        this,
        u"✓ "_s
            + zahl::anzahl(projektzuangebot::anzahlPositionen(neu), u"Position"_s, u"Positionen"_s)
            + u" aus „"_s + p.name + u"\" übernommen — "_s + QString::number(verknuepft)
            + u" automatisch verknüpft"_s,
        Hinweisleiste::Art::erfolg);
}

void AngebotDetailSeite::perMail()
{
    if (!m_dienste.teilen)
        return;
    const QString nummer = m_angebot.nummer.isEmpty() ? m_angebot.id : m_angebot.nummer;
    belegmail::Sendung sendung {
        u"Angebot "_s + nummer
            + (m_angebot.kommission.isEmpty() ? QString() : u" — "_s + m_angebot.kommission),
        belegmail::anschreiben(u"unser Angebot "_s + nummer),
        u"Angebot_"_s + nummer,
        m_angebot.kundenEmail,
        {}};
    papierBauen(
        m_mail,
        [angebot = m_angebot,
         absender = m_dienste.absender ? m_dienste.absender() : pdf::Absender {},
         artikel = angebotpapier::frage(m_dienste.artikel, m_angebot)] {
            return pdf::papier::alsPdf(
                pdf::angebotPapier(angebotpapier::warte(artikel)), angebot, absender);
        },
        [this, sendung](const QByteArray &pdf) mutable {
            sendung.pdf = pdf;
            if (!m_dienste.teilen
                || !belegmail::versende(*m_dienste.teilen, this, m_dienste.belegOrdner, sendung))
                return;
            // Sent, a numbered draft is marked so by whoever may release quotes; nothing else
            // changes, and nothing at all while another user holds the quote.
            if (m_angebot.status == AngebotStatus::entwurf && !m_angebot.nummer.isEmpty()
                && m_dienste.rechte.darf(Modul::angebote, Recht::freigeben) && !fremdGesperrt()) {
                alsVersendet();
                Hinweisleiste::zeigeIn(this,
                                       u"Angebot als „Versendet\" markiert."_s,
                                       Hinweisleiste::Art::erfolg,
                                       4000);
            }
        },
        u"Fehler beim Mail-Versand"_s);
}

void AngebotDetailSeite::alsVersendet()
{
    if (meldeFremdGesperrt())
        return;
    m_angebot.status = AngebotStatus::versendet;
    m_angebot.versendetAm = m_dienste.uhr.jetzt();
    speichere();
}

// The order made from the quote, or made already, opens on the stack: "Zurück" leads here.
void AngebotDetailSeite::inAuftrag()
{
    // the order made already only opens; making one changes the quote
    if (!m_dienste.angebote.auftragZuAngebot(m_id) && meldeFremdGesperrt())
        return;
    folgeschritt(u"angebotZuAuftrag"_s, {m_id}, {});
}

void AngebotDetailSeite::storniere()
{
    if (meldeFremdGesperrt())
        return;
    stornoFragen(u"Angebot "_s + m_angebot.nummer, {}, [this](const QString &grund) {
        (void)fortsetzung::wennFertig(m_dienste.angebote.angebotStornieren(m_id, grund),
                                      this,
                                      [this](const QFuture<void> &f) {
                                          try {
                                              QFuture<void>(f).waitForFinished();
                                          } catch (...) {
                                              fehler(fehlerText(std::current_exception()));
                                          }
                                      });
    });
}

void AngebotDetailSeite::statusWaehlen()
{
    if (meldeFremdGesperrt())
        return;
    const QList<AngebotStatus> naechste = angebot::naechsteStatus(m_angebot.status);
    if (naechste.isEmpty()) {
        Hinweisleiste::zeigeIn(this,
                               u"Aus Status \""_s + bezeichnung(m_angebot.status)
                                   + u"\" gibt es keinen weiteren Schritt. Storno bzw. Archiv "
                                     u"über das Aktions-Menü."_s,
                               Hinweisleiste::Art::info);
        return;
    }
    auto *dialog = new DialogRahmen(
        {u"Nächster Status (aktuell: "_s + bezeichnung(m_angebot.status) + u")"_s, {}, 380}, this);
    dialog->setObjectName(u"angebotStatusDialog"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->primaerKnopf()->hide();
    for (const AngebotStatus status : naechste) {
        auto *wahl = design::konturKnopf(bezeichnung(status), dialog, u"arrow_forward"_s);
        wahl->setObjectName(u"angebotStatus_"_s + bezeichnung(status));
        dialog->koerper()->addWidget(wahl);
        connect(wahl, &QPushButton::clicked, dialog, [this, dialog, status] {
            dialog->accept();
            statusSetzen(status);
        });
    }
    dialog->open();
}

void AngebotDetailSeite::statusSetzen(AngebotStatus status)
{
    if (!m_dienste.rechte.darf(Modul::angebote, Recht::freigeben)) {
        Hinweisleiste::zeigeIn(
            this, u"Keine Berechtigung zum Ändern des Status."_s, Hinweisleiste::Art::fehler, 4000);
        return;
    }
    m_angebot.status = status;
    if (status == AngebotStatus::versendet && !m_angebot.versendetAm)
        m_angebot.versendetAm = m_dienste.uhr.jetzt();
    speichere();
}

void AngebotDetailSeite::loesche()
{
    if (meldeFremdGesperrt())
        return;
    QMessageBox frage(QMessageBox::Question,
                      u"Angebot löschen?"_s,
                      u"Das Angebot wird unwiderruflich gelöscht. Alle Positionen gehen "
                      u"verloren."_s,
                      QMessageBox::NoButton,
                      this);
    frage.setObjectName(u"angebotLoeschenFrage"_s);
    frage.addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    QPushButton *ja = frage.addButton(u"Löschen"_s, QMessageBox::DestructiveRole);
    ja->setObjectName(u"angebotLoeschenJa"_s);
    design::setzeTon(ja, Ton::fehler);
    frage.exec();
    if (frage.clickedButton() != ja)
        return;
    (void)fortsetzung::wennFertig(
        m_dienste.angebote.angebotLoeschen(m_id), this, [this](const QFuture<void> &f) {
            try {
                QFuture<void>(f).waitForFinished();
            } catch (...) {
                Hinweisleiste::zeigeIn(this,
                                       u"Fehler beim Löschen: "_s
                                           + fehlerText(std::current_exception()),
                                       Hinweisleiste::Art::fehler);
                return;
            }
            if (!m_router)
                return;
            if (m_router->kannZurueck())
                m_router->pop();
            else
                m_router->gehe(u"/angebote"_s);
        });
}

void AngebotDetailSeite::fehler(const QString &text)
{
    Hinweisleiste::zeigeIn(this, u"Fehler: "_s + text, Hinweisleiste::Art::fehler);
}
