#include "oberflaeche/seiten/reklamationen/RueckgabeSeite.h"

#include "logik/reklamation/ReklamationRegeln.h"
#include "models/belege/BelegSchemaFelder.h"
#include "models/belege/KopfUebernahme.h"
#include "models/belege/ReklamationModel.h"
#include "models/belege/RetoureModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Menue.h"
#include "oberflaeche/design/OeffnendeKarte.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegStatusKopf.h"
#include "plattform/Fortsetzung.h"
#include "provider/firma/RechteStore.h"
#include "provider/reklamationen/ReklamationListeNotifier.h"
#include "provider/reklamationen/RetoureListeNotifier.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

template <typename A, typename P, typename N>
RueckgabeSeite<A, P, N>::RueckgabeSeite(const RueckgabeArt<A, P> &art,
                                        N &notifier,
                                        const ReklamationSeitenDienste &dienste,
                                        QString id,
                                        Router *router,
                                        QWidget *parent)
    : BelegEditor({art.titel,
                   art.symbol,
                   Ton::fehler,
                   1500,
                   router,
                   art.name,
                   u"Aktion gesperrt — anderer Nutzer bearbeitet gerade."_s},
                  parent)
    , m_art(art)
    , m_notifier(notifier)
    , m_dienste(dienste)
    , m_id(std::move(id))
{
    setObjectName(art.name + u"DetailSeite"_s);
    m_fehlt = design::text(u"Wird geladen oder nicht gefunden …"_s, TextStil::hinweis, this);
    m_fehlt->setObjectName(art.name + u"Fehlt"_s);
    inhalt()->addWidget(m_fehlt);

    // stands before the bar's actions while the copy holds edits the store lacks
    m_ungespeichert = design::marke(u"Ungespeichert"_s, Ton::fehler, this);
    m_ungespeichert->setObjectName(art.name + u"Ungespeichert"_s);
    m_ungespeichert->hide();
    fuegeAktionHinzu(m_ungespeichert);
    m_fluss =
        aktion(design::konturKnopf(u"Belegfluss"_s, this, u"account_tree"_s), u"Belegfluss"_s);
    bauePapiere(false);
    m_speichern = aktion(design::primaerKnopf(u"Speichern"_s, this, u"save"_s), u"Speichern"_s);
    // its steps in a menu rebuilt as it opens, so they follow the document as it stands
    const design::MehrMenue mehr = design::mehrMenue(this, art.name + u"Menue"_s, [this] {
        if (m_kopie)
            baueMenue();
    });
    m_mehr = aktion(mehr.knopf, u"Mehr"_s);
    m_menue = mehr.menue;

    m_koerper = new QWidget(this);
    auto *koerper = design::spalte(m_koerper, {}, abstaende::abschnitt);
    // the whole card opens the head's sheet, as its "Bearbeiten" does
    m_kopfKarte = new OeffnendeKarte([this] { kopfBearbeiten(); }, m_koerper);
    m_kopfKarte->setObjectName(art.name + u"KopfKarte"_s);
    m_partner = design::text({}, TextStil::koerper, m_kopfKarte);
    m_partner->setObjectName(art.name + art.partner);
    m_partner->setWordWrap(true);
    m_kopfKarte->fuegeHinzu(m_partner);
    auto *leiste = new QWidget(m_kopfKarte);
    auto *leisteReihe = design::reihe(leiste, {});
    m_kopfLeiste = design::text({}, TextStil::klein, leiste);
    m_kopfLeiste->setObjectName(art.name + u"KopfLeiste"_s);
    m_kopfLeiste->setWordWrap(true);
    leisteReihe->addWidget(m_kopfLeiste, 1);
    m_kopfBearbeiten = design::textKnopf(u"Bearbeiten"_s, leiste);
    m_kopfBearbeiten->setObjectName(art.name + u"KopfBearbeiten"_s);
    leisteReihe->addWidget(m_kopfBearbeiten);
    m_kopfKarte->fuegeHinzu(leiste);
    koerper->addWidget(m_kopfKarte);
    auto *zeilenKopf = new QHBoxLayout;
    m_zeilenTitel = design::text(art.zeilenTitel, TextStil::abschnitt, this);
    m_zeilenTitel->setObjectName(u"zeilenTitel"_s);
    // The heading takes the row's room beside the button: Qt hints a short wrapping text a
    // quarter of 80 characters wide, and beside a stretch it kept that width and broke
    // "Reklamierte Positionen (1)" over two lines.
    zeilenKopf->addWidget(m_zeilenTitel, 1);
    m_neueZeile = design::konturKnopf(u"Position hinzufügen"_s, m_koerper, u"add"_s);
    m_neueZeile->setObjectName(art.name + u"NeueZeile"_s);
    zeilenKopf->addWidget(m_neueZeile);
    koerper->addLayout(zeilenKopf);
    m_keineZeilen = design::text(art.keineZeilen, TextStil::hinweis, m_koerper);
    m_keineZeilen->setWordWrap(true);
    koerper->addWidget(m_keineZeilen);
    auto *zeilen = new QWidget(m_koerper);
    m_zeilenSpalte = design::spalte(zeilen, {}, abstaende::normal);
    koerper->addWidget(zeilen);
    if (!art.hinweis.isEmpty()) {
        auto *hinweis = design::text(art.hinweis, TextStil::hinweis, m_koerper);
        hinweis->setWordWrap(true);
        koerper->addWidget(hinweis);
    }
    m_summe = design::text({}, TextStil::abschnitt, m_koerper);
    m_summe->setObjectName(art.name + u"Summe"_s);
    m_summe->setAlignment(Qt::AlignRight);
    koerper->addWidget(m_summe);
    inhalt()->addWidget(baueSperre(m_dienste.kollaboration, art.dokument, m_id, m_koerper, true));
    inhalt()->addStretch();

    connect(m_speichern, &QPushButton::clicked, this, [this] { speichern(); });
    connect(m_kopfBearbeiten, &QPushButton::clicked, this, [this] { kopfBearbeiten(); });
    connect(m_fluss, &QPushButton::clicked, this, [this] {
        if (this->router())
            this->router()->push(u"/belegfluss/beleg/"_s + m_art.name + u'/' + m_id);
    });
    connect(m_neueZeile, &QPushButton::clicked, this, [this] {
        aendere([](A &r) {
            P p = P::neu({});
            p.positionsNummer = belegschema::naechstePositionsNummer(r.positionen);
            r.positionen << p;
        });
    });
    pdfKnopf()->setToolTip(u"PDF anzeigen / drucken"_s);
    connect(pdfKnopf(), &QPushButton::clicked, this, [this] {
        nachSpeichern([this] {
            if (!m_kopie)
                return;
            const A kopie = *m_kopie;
            const pdf::Absender absender =
                m_dienste.absender ? m_dienste.absender() : pdf::Absender {};
            papierBauen(
                pdfKnopf(),
                [kopie, absender, papier = m_art.papier] { return papier(kopie, absender); },
                [this,
                 name = m_art.titel + u'_' + kopie.nummer + u".pdf"_s](const QByteArray &bytes) {
                    if (m_dienste.pdfZeigen)
                        m_dienste.pdfZeigen(bytes, name);
                },
                u"PDF-Fehler"_s);
        });
    });
    connect(&m_notifier, &N::geaendert, this, [this] { laden(); });
    if (m_dienste.rechte)
        connect(m_dienste.rechte, &RechteStore::geaendert, this, [this] { aktualisiere(); });
}

template <typename A, typename P, typename N> bool RueckgabeSeite<A, P, N>::darf(Recht recht) const
{
    return !m_dienste.rechte || m_dienste.rechte->darf(m_art.modul, recht);
}

template <typename A, typename P, typename N> void RueckgabeSeite<A, P, N>::laden()
{
    // Until the first edit the page follows the stored document; after it, its own copy.
    if (geaendert() || speichert())
        return;
    const std::optional<A> gespeichert = m_notifier.finde(m_id);
    if (!gespeichert) {
        aktualisiere();
        return;
    }
    m_kopie = gespeichert;
    // the sheet's texts come from the document first shown and keep what is typed
    if (!m_texteGefuellt) {
        m_einleitung = m_kopie->einleitungsText;
        m_schluss = m_kopie->schlussText;
        m_texteGefuellt = true;
    }
    aktualisiere();
}

template <typename A, typename P, typename N> void RueckgabeSeite<A, P, N>::kopfBearbeiten()
{
    if (!m_kopie || m_kopfBogen || !darf(Recht::bearbeiten) || meldeFremdGesperrt())
        return;
    QDialog *bogen = neuerKopfBogen();
    bogen->setAttribute(Qt::WA_DeleteOnClose);
    m_kopfBogen = bogen;
    bogen->open();
}

template <typename A, typename P, typename N>
std::function<A()> RueckgabeSeite<A, P, N>::kopfStand() const
{
    return [this] { return m_kopie.value_or(A {}); };
}

template <typename A, typename P, typename N>
std::function<void(const A &)> RueckgabeSeite<A, P, N>::kopfZurueck()
{
    return [this](const A &bogen) {
        aendere([this, &bogen](A &r) {
            r.hauptgrund = bogen.hauptgrund;
            uebernimmKopf(r, bogen);
            belegkopf::uebernimm(r, bogen, belegkopf::Teil::texte | belegkopf::Teil::notizen);
        });
    };
}

template <typename A, typename P, typename N>
void RueckgabeSeite<A, P, N>::eintrag(const QString &text,
                                      const QString &name,
                                      bool aktiv,
                                      std::function<void()> tun)
{
    design::menueEintrag(m_menue, text, name, aktiv, std::move(tun));
}

template <typename A, typename P, typename N>
bool RueckgabeSeite<A, P, N>::schrittBereit(std::function<void()> nochmal)
{
    if (speichert()) {
        nachSpeichern(std::move(nochmal));
        return false;
    }
    return m_kopie && !meldeFremdGesperrt();
}

template <typename A, typename P, typename N>
void RueckgabeSeite<A, P, N>::zeigeStatus(const QString &status,
                                          Ton ton,
                                          const QString &symbol,
                                          const QStringList &fakten,
                                          const QString &betrag,
                                          const QString &ueberBetrag)
{
    const QString nummer = m_kopie ? m_kopie->nummer : QString();
    statusKopf()->setze({m_art.titel,
                         nummer.isEmpty() ? u"(ohne Nummer)"_s : nummer,
                         status,
                         ton,
                         fakten,
                         betrag,
                         {},
                         symbol});
    statusKopf()->setzeUeberBetrag(ueberBetrag);
}

template <typename A, typename P, typename N>
void RueckgabeSeite<A, P, N>::zeigePartner(const QString &name,
                                           const QString &anschrift,
                                           const QString &an,
                                           const QString &mail,
                                           const QString &ohne)
{
    const bool fehlt = name.isEmpty();
    QStringList zeilen {fehlt ? ohne : name};
    if (!fehlt && !anschrift.isEmpty())
        zeilen << anschrift;
    if (!fehlt && !an.isEmpty())
        zeilen << u"z.Hd. "_s + an;
    if (!fehlt && !mail.isEmpty())
        zeilen << mail;
    m_partner->setText(zeilen.join(u'\n'));
    design::setzeTon(m_partner, fehlt ? Ton::fehler : Ton::neutral);
    m_kopfKarte->toene(fehlt ? std::optional<Ton>(Ton::fehler) : std::nullopt);
}

template <typename A, typename P, typename N> void RueckgabeSeite<A, P, N>::loeschen()
{
    QMessageBox frage(QMessageBox::Question,
                      m_art.titel + u" löschen?"_s,
                      u"Die "_s + m_art.titel
                          + u" wird endgültig gelöscht. Bezugs-Belege bleiben unverändert."_s,
                      QMessageBox::NoButton,
                      this);
    frage.setObjectName(m_art.name + u"LoeschenFrage"_s);
    QAbstractButton *nein = frage.addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    QAbstractButton *ja = frage.addButton(u"Löschen"_s, QMessageBox::DestructiveRole);
    design::setzeTon(ja, Ton::fehler);
    frage.setEscapeButton(nein);
    frage.exec();
    if (frage.clickedButton() != ja)
        return;
    // the copy goes with the document: leaving must not store it again
    setzeGeaendert(false);
    this->verlasseNachLoeschen(m_notifier.loeschen(m_id), m_art.titel + u" gelöscht"_s, {});
}

template <typename A, typename P, typename N>
void RueckgabeSeite<A, P, N>::aendere(const std::function<void(A &)> &aenderung)
{
    if (!m_kopie || fremdGesperrt())
        return;
    aenderung(*m_kopie);
    setzeGeaendert(true);
    aktualisiere();
}

template <typename A, typename P, typename N> void RueckgabeSeite<A, P, N>::aktualisiere()
{
    m_fehlt->setVisible(!m_kopie);
    m_ungespeichert->setVisible(m_kopie.has_value() && geaendert());
    m_koerper->setVisible(m_kopie.has_value());
    if (statusKopf())
        statusKopf()->setVisible(m_kopie.has_value());
    for (QPushButton *k : {m_speichern, m_fluss, m_mehr, pdfKnopf()})
        k->setVisible(m_kopie.has_value());
    if (!m_kopie) {
        setzeTitel(m_art.titel);
        return;
    }
    zeigeKopf(*m_kopie);
    zeigeZeilen();
    const bool bearbeiten = darf(Recht::bearbeiten) && !fremdGesperrt();
    m_speichern->setVisible(bearbeiten);
    m_speichern->setEnabled(!speichert());
    m_neueZeile->setEnabled(bearbeiten);
    m_kopfBearbeiten->setEnabled(bearbeiten);
}

template <typename A, typename P, typename N> void RueckgabeSeite<A, P, N>::zeigeZeilen()
{
    const A &r = *m_kopie;
    QStringList folge;
    for (const P &p : r.positionen)
        folge << p.id;
    // rows keep their typed texts while their line stays; a changed order builds them anew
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
    const RueckgabeArt<A, P> &art = m_art;
    for (const P &p : r.positionen) {
        const RekPositionsZeile::Zeile daten {p.positionsNummer,
                                              p.bezeichnung,
                                              p.menge,
                                              p.einheit,
                                              p.bestellEinheit,
                                              p.verpackungsmenge,
                                              p.appArtikelId,
                                              p.*P::preis(),
                                              art.grund(p),
                                              art.loesung ? art.loesung(p) : 0,
                                              p.erledigt,
                                              p.notizen};
        QPointer<RekPositionsZeile> zeile = m_zeilen.value(p.id);
        if (!zeile) {
            zeile = new RekPositionsZeile(
                art.zeilenArt, daten, m_dienste.artikel, m_dienste.datanorm, this);
            zeile->setObjectName(art.name + u"Zeile_"_s + QString::number(p.positionsNummer));
            m_zeilen.insert(p.id, zeile);
        }
        m_zeilenSpalte->addWidget(zeile);
        const QString id = p.id;
        const auto an = [this, id](std::function<void(P &)> f) {
            aendere([id, f](A &k) {
                for (P &q : k.positionen)
                    if (q.id == id)
                        f(q);
            });
        };
        RekPositionsZeile::Rueckrufe rueckrufe {
            [an](const QString &t) { an([t](P &q) { q.bezeichnung = t; }); },
            [an](double m) { an([m](P &q) { q.menge = m; }); },
            [an](qint64 c) { an([c](P &q) { q.*P::preis() = c; }); },
            [an](BestellEinheit e, const QString &kurz) {
                an([e, kurz](P &q) {
                    q.bestellEinheit = e;
                    q.einheit = kurz;
                });
            },
            [an, setze = art.setzeGrund](int i) { an([i, setze](P &q) { setze(q, i); }); },
            {},
            [an] { an([](P &q) { q.erledigt = !q.erledigt; }); },
            [this, id] {
                aendere([id](A &k) {
                    k.positionen.removeIf([&id](const P &q) { return q.id == id; });
                });
            },
            [an](const QList<BelegNotiz> &n) { an([n](P &q) { q.notizen = n; }); },
            // the purchase price goes in unseen where the line counts by the selling price
            [an](const QString &t, std::optional<qint64> ek) {
                an([t, ek](P &q) {
                    q.bezeichnung = t;
                    if (ek)
                        q.ekProEinheitInCent = *ek;
                });
            },
            [an](const QString &artikel, const QString &t) {
                an([artikel, t](P &q) {
                    q.appArtikelId = artikel;
                    q.bezeichnung = t;
                });
            }};
        if (art.setzeLoesung)
            rueckrufe.loesung = [an, setze = art.setzeLoesung](int i) {
                an([i, setze](P &q) { setze(q, i); });
            };
        zeile->setze(daten, std::move(rueckrufe));
        zeile->setEnabled(darf(Recht::bearbeiten) && !fremdGesperrt());
    }
    m_keineZeilen->setVisible(r.positionen.isEmpty());
    m_zeilenTitel->setText(art.zeilenTitel + u" ("_s + QString::number(r.positionen.size()) + u')');
}

template <typename A, typename P, typename N> void RueckgabeSeite<A, P, N>::speichern()
{
    // nothing edited since the page opened: nothing to write, no notice
    if (!m_kopie || !geaendert() || speichert() || meldeFremdGesperrt())
        return;
    if (!pruefeRecht(darf(Recht::bearbeiten), m_art.rechtBereich, u"bearbeiten"_s))
        return;
    if (const std::optional<QString> nein = speichernVerweigert()) {
        Hinweisleiste::zeigeIn(this, *nein, Hinweisleiste::Art::fehler);
        return;
    }
    speichereKopie<A>([this, kopie = *m_kopie] { return m_notifier.aktualisieren(kopie); },
                      m_art.titel + u" gespeichert"_s,
                      [this](const A *r) { gespeichert(r); });
}

template <typename A, typename P, typename N> void RueckgabeSeite<A, P, N>::gespeichert(const A *r)
{
    if (r)
        m_kopie = *r;
    aktualisiere();
}

template <typename A, typename P, typename N>
QStringList RueckgabeSeite<A, P, N>::datumsFakten(
    std::initializer_list<std::pair<QString, std::optional<QDateTime>>> daten)
{
    QStringList l;
    for (const auto &[label, datum] : daten)
        if (datum)
            l << label + u": "_s + reklamation::datumText(*datum);
    return l;
}

template <typename A, typename P, typename N>
void RueckgabeSeite<A, P, N>::zeigeLeiste(
    QString text,
    const QString &trenner,
    std::initializer_list<std::pair<QString, QString>> bezuege)
{
    QStringList nummern;
    for (const auto &[kurz, nummer] : bezuege)
        if (!nummer.isEmpty())
            nummern << kurz + u' ' + nummer;
    if (!nummern.isEmpty())
        text += trenner + nummern.join(u" · "_s);
    m_kopfLeiste->setText(text);
}

template class RueckgabeSeite<ReklamationModel, ReklamationPosition, ReklamationListeNotifier>;
template class RueckgabeSeite<RetoureModel, RetourePosition, RetoureListeNotifier>;
