#include "oberflaeche/seiten/belege/BelegEditor.h"

#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "models/belege/BelegKopf.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/Menue.h"
#include "oberflaeche/design/SpaltenPaar.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegPositionsTabelle.h"
#include "oberflaeche/seiten/belege/BelegStatusKopf.h"
#include "oberflaeche/seiten/belege/BelegflussKnopf.h"
#include "oberflaeche/seiten/belege/IncotermsAuswahl.h"
#include "oberflaeche/seiten/belege/KopfFormular.h"
#include "oberflaeche/seiten/sperren/DokumentLockBanner.h"
#include "oberflaeche/seiten/sperren/LockGuard.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"

#include <QColor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <cmath>
#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace belegeditor {

QList<FormularZeile> kundenZeilen(const BelegKopf &k)
{
    return kopfformular::zeilen(
        k, {{"kundenname"}, {"kundenAdresse"}, {"kundenAnsprechpartner"}, {"kundenEmail"}});
}

QList<FormularZeile> geschaeftsZeilen(const BelegKopf &k)
{
    return kopfformular::zeilen(k,
                                {{"kommission", u"Kommission"_s},
                                 {"kundenBestellnummer", u"Ihre Bestellnummer"_s},
                                 {"unsereReferenz"},
                                 {"zahlungszielTage"}});
}

void uebernimm(BelegKopf &k, const QHash<QString, QVariant> &w)
{
    kopfformular::uebernimm(k, w);
}

QString menge(double m)
{
    return m == std::floor(m) ? QString::number(qint64(m)) : zahl::anzeige(m, 2);
}

QString empfaenger(const BelegKopf &k)
{
    QStringList z {k.kundenname, k.kundenAdresse};
    if (!k.kundenAnsprechpartner.isEmpty())
        z << u"z.Hd. "_s + k.kundenAnsprechpartner;
    QStringList kontakt {k.kundenEmail, k.kundenTelefon};
    kontakt.removeAll(QString());
    z << kontakt.join(u"  ·  "_s);
    z.removeAll(QString());
    return z.join(u'\n');
}

} // namespace belegeditor

BelegEditor::BelegEditor(const Optionen &optionen, QWidget *parent)
    : SeitenRahmen({optionen.titel,
                    optionen.maxBreite,
                    // the arrow lives in this page's app bar: it cannot outlast the page
                    [this] { zurueck(); },
                    optionen.scrollen},
                   parent)
    , m_name(optionen.name)
    , m_router(optionen.router)
    , m_gesperrtText(optionen.gesperrtText)
    , m_ungespeichert(optionen.ungespeichert)
{
    setzeSymbol(optionen.symbol, optionen.ton);
    m_status = new BelegStatusKopf(this);
    inhalt()->addWidget(m_status);
    m_aktionen = new design::UmbruchReihe(abstaende::normal);
    inhalt()->addLayout(m_aktionen);
}

QPushButton *BelegEditor::aktion(QPushButton *knopf, const QString &suffix)
{
    knopf->setObjectName(m_name + suffix);
    m_aktionen->addWidget(knopf);
    return knopf;
}

void BelegEditor::bauePapiere(bool mitMail)
{
    m_pdf = aktion(design::konturKnopf(u"PDF öffnen"_s, this, u"picture_as_pdf"_s), u"Pdf"_s);
    if (mitMail)
        m_mail = aktion(design::konturKnopf(u"Per E-Mail versenden"_s, this, u"mail"_s), u"Mail"_s);
}

void BelegEditor::papierBauen(QPushButton *knopf,
                              std::function<Ergebnis<QByteArray>()> bauen,
                              std::function<void(const QByteArray &)> fertig,
                              const QString &fehlerText)
{
    QPointer<QPushButton> wartet(knopf);
    QString knopfText;
    if (wartet) {
        if (!wartet->isEnabled())
            return;
        knopfText = wartet->text();
        wartet->setEnabled(false);
        // a symbol alone stays as it is, greyed: a text would push the bar's other buttons aside
        if (!knopfText.isEmpty())
            wartet->setText(u"PDF wird erstellt …"_s);
    }
    auto arbeit = QtConcurrent::run([bauen = std::move(bauen)]() -> Ergebnis<QByteArray> {
        try {
            return bauen();
        } catch (...) {
            return Ergebnis<QByteArray>::fehlgeschlagen(
                fortsetzung::fehlerTextVon(std::current_exception()));
        }
    });
    (void)fortsetzung::wennFertig(
        arbeit,
        this,
        [this, wartet, knopfText, fertig = std::move(fertig), fehlerText](
            const QFuture<Ergebnis<QByteArray>> &f) {
            if (wartet) {
                wartet->setText(knopfText);
                wartet->setEnabled(true);
            }
            Ergebnis<QByteArray> pdf;
            try {
                pdf = f.result();
            } catch (...) {
                pdf = Ergebnis<QByteArray>::fehlgeschlagen(
                    fortsetzung::fehlerTextVon(std::current_exception()));
            }
            if (!pdf.ok()) {
                fehler(fehlerText + u": "_s
                       + (pdf.fehler.isEmpty() ? u"unbekannter Fehler"_s : pdf.fehler));
                return;
            }
            fertig(*pdf.wert);
        });
}

void BelegEditor::baueKopfFormular(const BelegKopf &kopf,
                                   IncotermsAuswahl::Gewaehlt incoterms,
                                   const QList<FormularZeile> &zusatz)
{
    auto *kunde = new Karte(Karte::Optionen {u"Kunde"_s, u"person"_s}, this);
    auto *kundenFormular = new Formular(belegeditor::kundenZeilen(kopf), kunde);
    kunde->fuegeHinzu(kundenFormular);
    auto *daten = new Karte(Karte::Optionen {u"Geschäftsdaten"_s, u"work"_s}, this);
    auto *datenFormular = new Formular(belegeditor::geschaeftsZeilen(kopf) + zusatz, daten);
    daten->fuegeHinzu(datenFormular);
    m_incoterms = new IncotermsAuswahl(kopf.incoterms, std::move(incoterms), daten);
    m_incoterms->setObjectName(m_name + u"Incoterms"_s);
    daten->fuegeHinzu(m_incoterms);
    auto *spalten = new design::SpaltenPaar(kunde, daten, abstaende::abschnitt, this);
    spalten->setObjectName(m_name + u"KopfSpalten"_s);
    ziel()->addWidget(spalten);
    m_kopfFormulare = {kundenFormular, datenFormular};
}

Karte *BelegEditor::baueEmpfaenger(const QString &titel)
{
    auto *karte = abschnitt(titel, u"person"_s);
    m_empfaenger = design::text(QString(), TextStil::koerper, karte);
    m_empfaenger->setObjectName(m_name + u"Kunde"_s);
    m_empfaenger->setWordWrap(true);
    karte->fuegeHinzu(m_empfaenger);
    m_kopfFakten = design::text(QString(), TextStil::hinweis, karte);
    m_kopfFakten->setObjectName(m_name + u"KopfFakten"_s);
    m_kopfFakten->setWordWrap(true);
    m_kopfFakten->hide();
    karte->fuegeHinzu(m_kopfFakten);
    return karte;
}

void BelegEditor::zeigeEmpfaenger(const BelegKopf &kopf,
                                  const QString &ohneEmpfaenger,
                                  QString fakten)
{
    if (!m_empfaenger)
        return;
    const bool leer = kopf.kundenname.trimmed().isEmpty();
    m_empfaenger->setText(leer ? ohneEmpfaenger : belegeditor::empfaenger(kopf));
    design::setzeTon(m_empfaenger, leer ? Ton::fehler : Ton::neutral);
    m_kopfFakten->setText(fakten);
    m_kopfFakten->setVisible(!fakten.isEmpty());
}

Karte *BelegEditor::abschnitt(const QString &titel, const QString &symbol, Ton ton)
{
    auto *karte = new Karte(Karte::Optionen {titel, symbol, ton}, this);
    ziel()->addWidget(karte);
    return karte;
}

Karte *BelegEditor::bauePositionen(const QString &titel, const QString &symbol, bool mitNummer)
{
    auto *karte = abschnitt(titel, symbol);
    m_mitNummer = mitNummer;
    QStringList kopf {u"Bezeichnung"_s, u"Menge"_s, u"Einheit"_s, u"Einzelpreis"_s, u"Gesamt"_s};
    if (mitNummer)
        kopf.prepend(u"Pos."_s);
    m_tabelle = new BelegPositionsTabelle(kopf, mitNummer ? 1 : 0, karte);
    m_tabelle->setObjectName(m_name + u"Positionen"_s);
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabelle->setSelectionMode(QAbstractItemView::NoSelection);
    m_tabelle->setFrameShape(QFrame::NoFrame);
    m_tabelle->setMinimumHeight(160);
    karte->fuegeHinzu(m_tabelle);
    return karte;
}

QTableWidget *BelegEditor::positionsTabelle() const
{
    return m_tabelle;
}

void BelegEditor::zeigePositionen(const QList<BelegTabellenZeile> &zeilen)
{
    if (!m_tabelle)
        return;
    m_tabelle->setRowCount(int(zeilen.size()));
    for (int i = 0; i < zeilen.size(); ++i) {
        const BelegTabellenZeile &z = zeilen[i];
        const bool betrag = !z.ueberschrift;
        const bool ohnePreis = !z.preisText.isEmpty();
        QStringList werte {z.bezeichnung,
                           betrag ? belegeditor::menge(z.menge) : QString(),
                           betrag ? z.einheit : QString(),
                           !betrag         ? QString()
                               : ohnePreis ? z.preisText
                                           : geld::formatiere(z.einzelpreisInCent),
                           betrag && !ohnePreis ? geld::formatiere(z.gesamtInCent) : QString()};
        if (m_mitNummer)
            werte.prepend(z.nummer);
        const int textSpalte = m_mitNummer ? 1 : 0;
        for (int s = 0; s < werte.size(); ++s) {
            auto *zelle = new QTableWidgetItem(werte[s]);
            if (s != textSpalte && s != textSpalte + 2)
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QFont schrift = zelle->font();
            schrift.setBold(z.ueberschrift);
            schrift.setStrikeOut(z.storniert);
            zelle->setFont(schrift);
            m_tabelle->setItem(i, s, zelle);
        }
    }
    m_tabelle->verteileSpalten();
}

QLabel *BelegEditor::baueSummen(Karte *karte, TextStil stil, QString name)
{
    m_summen = design::text(QString(), stil, karte);
    m_summen->setObjectName(name.isEmpty() ? m_name + u"Summen"_s : std::move(name));
    m_summen->setAlignment(Qt::AlignRight);
    m_summen->setWordWrap(true);
    karte->fuegeHinzu(m_summen);
    return m_summen;
}

void BelegEditor::zeigeSummen(const QStringList &zeilen)
{
    if (m_summen)
        m_summen->setText(zeilen.join(u'\n'));
}

const BelegEditor::Leiste &
BelegEditor::baueLeiste(const QString &flussArt, const QString &id, std::function<void()> fuellen)
{
    if (!flussArt.isEmpty() && !id.isEmpty()) {
        // a symbol with its tooltip, so a narrow bar keeps room for "Speichern" and the menu
        m_leiste.fluss = belegfluss::anzeigenKnopf(this, router(), flussArt, id);
        m_leiste.fluss->setText(QString());
        m_leiste.fluss->setToolTip(u"Belegfluss"_s);
        m_leiste.fluss->setAccessibleName(u"Belegfluss"_s);
        design::setzeNurSymbol(m_leiste.fluss, true);
        fuegeAktionHinzu(m_leiste.fluss);
    }
    m_leiste.speichern = design::primaerKnopf(u"Speichern"_s, this, u"save"_s);
    m_leiste.speichern->setObjectName(m_name + u"Speichern"_s);
    fuegeAktionHinzu(m_leiste.speichern);
    connect(m_leiste.speichern, &QPushButton::clicked, this, [this] { speichern(); });
    const design::MehrMenue mehr = design::mehrMenue(this, m_name + u"Menue"_s, std::move(fuellen));
    m_leiste.mehr = mehr.knopf;
    m_leiste.mehr->setObjectName(m_name + u"Mehr"_s);
    m_leiste.menue = mehr.menue;
    fuegeAktionHinzu(m_leiste.mehr);
    return m_leiste;
}

void BelegEditor::zeigeLeiste(bool da, bool darf)
{
    m_leiste.speichern->setVisible(da && darf);
    m_leiste.mehr->setVisible(da);
    if (m_leiste.fluss)
        m_leiste.fluss->setVisible(da);
}

void BelegEditor::zeigeSpeichert()
{
    if (m_leiste.speichern)
        m_leiste.speichern->setEnabled(!m_speichert);
    else
        aktualisiere();
}

void BelegEditor::belegflussEintrag(QMenu *menue, const QString &projektId)
{
    if (projektId.isEmpty())
        return;
    design::menueEintrag(
        menue,
        u"Belegfluss anzeigen"_s,
        m_name + u"MenueBelegfluss"_s,
        true,
        [this, ort = u"/belegfluss/projekt/"_s + projektId] {
            if (m_router)
                m_router->push(ort);
        },
        symbol::icon(u"account_tree"_s, QColor(farbe::textSekundaerAufDunkel), 18));
}

void BelegEditor::mitGrund(const StornoDialog::Texte &texte,
                           std::function<QFuture<void>(const QString &)> tun,
                           const QString &fehlerText,
                           std::function<void()> danach)
{
    grundFragen(texte, [this, tun, fehlerText, danach](const QString &grund) {
        (void)fortsetzung::wennFertig(
            tun(grund), this, [this, fehlerText, danach](QFuture<void> f) {
                try {
                    f.waitForFinished();
                } catch (...) {
                    fehler(fehlerText + fortsetzung::fehlerTextVon(std::current_exception()));
                    return;
                }
                danach();
            });
    });
}

void BelegEditor::geheZurueck()
{
    if (m_router)
        m_router->pop();
}

void BelegEditor::grundFragen(const StornoDialog::Texte &texte, std::function<void(QString)> weiter)
{
    auto *dialog = new StornoDialog(texte, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &StornoDialog::bestaetigt, this, std::move(weiter));
    dialog->open();
}

void BelegEditor::stornoFragen(const QString &beleg,
                               const QString &hinweis,
                               std::function<void(QString)> weiter)
{
    StornoDialog::Texte texte = StornoDialog::stornoTexte(beleg);
    texte.hinweis = hinweis;
    grundFragen(texte, std::move(weiter));
}

bool BelegEditor::pruefeRecht(bool darf, const QString &bereich, const QString &tun)
{
    if (!darf)
        fehler(u"Keine Berechtigung: "_s + bereich + u' ' + tun);
    return darf;
}

void BelegEditor::erfolg(const QString &text)
{
    Hinweisleiste::zeigeIn(this, text, Hinweisleiste::Art::erfolg);
}

void BelegEditor::fehler(const QString &text)
{
    Hinweisleiste::zeigeIn(this, text, Hinweisleiste::Art::fehler);
}

void BelegEditor::verlasseNachLoeschen(QFuture<void> loeschen,
                                       const QString &erfolgText,
                                       const QString &fehlerVorsatz)
{
    fortsetzung::wennFertig(loeschen, this, [this, erfolgText, fehlerVorsatz](QFuture<void> f) {
        try {
            f.waitForFinished();
            if (!erfolgText.isEmpty())
                erfolg(erfolgText);
            if (router())
                router()->pop();
        } catch (...) {
            fehler(fehlerVorsatz + fortsetzung::fehlerTextVon(std::current_exception()));
        }
    });
}

void BelegEditor::meldeEnde(QFuture<void> zukunft, const QString &erfolgText)
{
    fortsetzung::wennFertig(zukunft, this, [this, erfolgText](const QFuture<void> &f) {
        try {
            QFuture<void>(f).waitForFinished();
            erfolg(erfolgText);
        } catch (...) {
            fehler(u"Fehler: "_s + fortsetzung::fehlerTextVon(std::current_exception()));
        }
    });
}

void BelegEditor::zurueck()
{
    if (!m_router)
        return;
    if (!hatUngespeicherte()) {
        m_router->pop();
        return;
    }
    auto *frage = new QMessageBox(QMessageBox::Question,
                                  m_ungespeichert.titel,
                                  m_ungespeichert.text,
                                  QMessageBox::NoButton,
                                  this);
    frage->setObjectName(u"ungespeichertFrage"_s);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    frage->addButton(m_ungespeichert.bleiben, QMessageBox::RejectRole)
        ->setObjectName(u"frageBleiben"_s);
    QPushButton *verwerfen =
        frage->addButton(m_ungespeichert.verwerfen, QMessageBox::DestructiveRole);
    verwerfen->setObjectName(u"frageVerwerfen"_s);
    design::setzeTon(verwerfen, Ton::fehler);
    connect(frage, &QMessageBox::buttonClicked, this, [this, verwerfen](QAbstractButton *k) {
        if (k == verwerfen && m_router)
            m_router->pop();
    });
    frage->open();
}

QWidget *BelegEditor::baueSperre(KollaborationsBereich *bereich,
                                 DokumentArt art,
                                 const QString &id,
                                 QWidget *koerper,
                                 bool mitBanner)
{
    if (!bereich || id.isEmpty())
        return koerper;
    if (!mitBanner) {
        m_guard = new LockGuard(*bereich, art, id, koerper, this);
        return m_guard;
    }
    m_guard = new LockGuard(*bereich, art, id, koerper);
    return new DokumentLockBanner(*bereich, art, id, m_guard);
}

QVBoxLayout *
BelegEditor::baueSperrInhalt(KollaborationsBereich *bereich, DokumentArt art, const QString &id)
{
    auto *koerper = new QWidget(this);
    koerper->setObjectName(m_name + u"Koerper"_s);
    m_ziel = design::spalte(koerper, {}, inhalt()->spacing());
    m_sperrInhalt = baueSperre(bereich, art, id, koerper, true);
    inhalt()->addWidget(m_sperrInhalt);
    return m_ziel;
}

QWidget *
BelegEditor::sperreNachtragen(KollaborationsBereich *bereich, DokumentArt art, const QString &id)
{
    if (m_guard || !bereich || id.isEmpty() || !m_ziel)
        return nullptr;
    QWidget *koerper = m_ziel->parentWidget();
    const int stelle = inhalt()->indexOf(koerper);
    if (stelle < 0)
        return nullptr;
    inhalt()->removeWidget(koerper);
    m_sperrInhalt = baueSperre(bereich, art, id, koerper, true);
    inhalt()->insertWidget(stelle, m_sperrInhalt);
    return m_sperrInhalt;
}

QVBoxLayout *BelegEditor::ziel() const
{
    return m_ziel ? m_ziel : inhalt();
}

QVBoxLayout *BelegEditor::baueKoerper(KollaborationsBereich *bereich,
                                      DokumentArt art,
                                      const QString &id,
                                      bool kopfImKoerper)
{
    m_laden = design::text(u"Wird geladen oder nicht gefunden …"_s, TextStil::hinweis, this);
    m_laden->setObjectName(m_name + u"Laden"_s);
    inhalt()->addWidget(m_laden);
    auto *rollen = design::rollFlaeche(this);
    rollen->setObjectName(m_name + u"Rollen"_s);
    auto *flaeche = new QWidget(rollen);
    auto *fuss = design::spalte(flaeche, {});
    m_koerper = new QWidget(flaeche);
    m_koerper->hide();
    fuss->addWidget(baueSperre(bereich, art, id, m_koerper, true));
    fuss->addSpacing(abstaende::fussFreiraum);
    fuss->addStretch(1);
    rollen->setWidget(flaeche);
    inhalt()->addWidget(rollen, 1);
    auto *spalte = design::spalte(m_koerper, {});
    if (kopfImKoerper) {
        inhalt()->removeWidget(m_status);
        m_status->setParent(m_koerper);
        spalte->addWidget(m_status);
    } else {
        m_status->hide();
    }
    return spalte;
}

void BelegEditor::unten(QWidget *unten)
{
    unten->setVisible(m_koerperDa);
    m_unten << unten;
    inhalt()->addWidget(unten);
}

void BelegEditor::zeigeKoerper()
{
    m_koerperDa = true;
    if (m_laden)
        m_laden->hide();
    m_status->show();
    if (m_koerper)
        m_koerper->show();
    for (QWidget *w : std::as_const(m_unten))
        w->show();
}

void BelegEditor::setzeLadeText(const QString &text)
{
    if (m_laden)
        m_laden->setText(text);
}

bool BelegEditor::fremdGesperrt() const
{
    return m_guard && m_guard->gesperrt();
}

bool BelegEditor::meldeFremdGesperrt()
{
    if (!fremdGesperrt())
        return false;
    fehler(m_gesperrtText);
    return true;
}

void BelegEditor::nachSpeichern(std::function<void()> weiter)
{
    if (!m_geaendert && !m_speichert) {
        weiter();
        return;
    }
    m_nachSpeichern = std::move(weiter);
    if (m_speichert)
        return;
    speichern();
    // refused before it began (rights, lock): the action does not run either
    if (!m_speichert)
        m_nachSpeichern = {};
}

BelegEditor::~BelegEditor() = default;

Router *BelegEditor::router() const
{
    return m_router;
}

void BelegEditor::folgeschritt(const QString &schluessel,
                               Folgeauftrag auftrag,
                               const QString &fehlerText,
                               std::function<void(const Folgebeleg *)> fertig)
{
    if (m_speichert)
        return;
    if (!m_folgebelege) {
        fehler(fehlerText + folgebelegregister::nichtVerfuegbar(schluessel));
        return;
    }
    m_speichert = true;
    zeigeSpeichert();
    fortsetzung::wennFertig(
        m_folgebelege->fuehreAus(schluessel, auftrag),
        this,
        [this, fehlerText, fertig = std::move(fertig)](const QFuture<Folgebeleg> &f) {
            m_speichert = false;
            std::optional<Folgebeleg> beleg;
            try {
                beleg = f.result();
            } catch (...) {
                fehler(fehlerText + fortsetzung::fehlerTextVon(std::current_exception()));
            }
            aktualisiere();
            if (fertig) {
                fertig(beleg ? &*beleg : nullptr);
                return;
            }
            if (beleg)
                oeffneFolgebeleg(*beleg);
        });
}

void BelegEditor::oeffneFolgebeleg(const Folgebeleg &beleg)
{
    if (m_router && m_router->fuehrtZuSeite(beleg.route))
        m_router->push(beleg.route);
    else if (!beleg.meldung.isEmpty())
        erfolg(beleg.meldung);
}

void BelegEditor::richteSicherungEin(Uhr &uhr, int ruheMs)
{
    m_uhr = &uhr;
    m_ruheMs = ruheMs;
}

void BelegEditor::sichereSpaeter(const QString &teil, Sicherung s)
{
    SicherungsTeil &t = m_sicherungen[teil];
    t.sicherung = std::move(s);
    t.geplant = true;
    if (!m_uhr) {
        schreibeTeil(teil);
        return;
    }
    m_wecker = m_uhr->einmal(m_ruheMs, [this] { sichereAllesGeplante(); });
}

void BelegEditor::sichereAllesGeplante()
{
    m_wecker.reset();
    const QStringList teile = m_sicherungen.keys();
    for (const QString &teil : teile)
        sichereGeplantes(teil);
}

void BelegEditor::sichereJetzt(const QString &teil, Sicherung s)
{
    SicherungsTeil &t = m_sicherungen[teil];
    t.sicherung = std::move(s);
    t.geplant = true;
    schreibeTeil(teil);
}

void BelegEditor::sichereGeplantes(const QString &teil)
{
    if (sicherungGeplant(teil))
        schreibeTeil(teil);
}

void BelegEditor::verwirfSicherung(const QString &teil)
{
    const auto it = m_sicherungen.find(teil);
    if (it == m_sicherungen.end())
        return;
    it->geplant = false;
    it->nochmal = false;
}

void BelegEditor::beginneSicherung(const QString &teil)
{
    SicherungsTeil &t = m_sicherungen[teil];
    t.geplant = false;
    t.nochmal = false;
    t.geschrieben = false;
}

void BelegEditor::nimmZurueck(const QString &teil, Sicherung zurueck)
{
    const auto it = m_sicherungen.find(teil);
    if (it == m_sicherungen.end())
        return;
    it->geplant = false;
    it->nochmal = false;
    if (!it->geschrieben && !it->laeuft)
        return;
    it->sicherung = std::move(zurueck);
    // behind a write in flight, never beside it
    schreibeTeil(teil);
}

bool BelegEditor::sicherungOffen(const QString &teil) const
{
    const auto it = m_sicherungen.constFind(teil);
    return it != m_sicherungen.cend() && (it->geplant || it->laeuft || it->nochmal);
}

bool BelegEditor::sicherungGeplant(const QString &teil) const
{
    const auto it = m_sicherungen.constFind(teil);
    return it != m_sicherungen.cend() && it->geplant;
}

void BelegEditor::sichereZumSchluss()
{
    m_wecker.reset();
    for (auto it = m_sicherungen.begin(); it != m_sicherungen.end(); ++it) {
        const bool offen = it->geplant || it->nochmal;
        it->geplant = it->nochmal = false;
        if (offen && (!it->sicherung.darf || it->sicherung.darf()))
            (void)it->sicherung.schreibe();
    }
}

void BelegEditor::schreibeTeil(const QString &teil)
{
    SicherungsTeil &t = m_sicherungen[teil];
    t.geplant = false;
    if (t.laeuft) {
        t.nochmal = true;
        return;
    }
    if (t.sicherung.darf && !t.sicherung.darf())
        return;
    t.laeuft = true;
    t.geschrieben = true;
    fortsetzung::wennFertig(t.sicherung.schreibe(), this, [this, teil](QFuture<void> f) {
        SicherungsTeil &t = m_sicherungen[teil];
        t.laeuft = false;
        // a copy: what it calls may plan the part anew
        const Sicherung s = t.sicherung;
        bool gespeichert = true;
        try {
            f.waitForFinished();
        } catch (...) {
            gespeichert = false;
            fehler(s.fehlerText + fortsetzung::fehlerTextVon(std::current_exception()));
        }
        if (s.fertig)
            s.fertig(gespeichert);
        if (std::exchange(m_sicherungen[teil].nochmal, false))
            schreibeTeil(teil);
    });
}
