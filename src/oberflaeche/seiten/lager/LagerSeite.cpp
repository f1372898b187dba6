#include "oberflaeche/seiten/lager/LagerSeite.h"

#include "kern/Fehler.h"
#include "logik/lager/Bestand.h"
#include "models/firma/Modul.h"
#include "models/firma/Recht.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/router/Router.h"
#include "plattform/Fortsetzung.h"
#include "provider/firma/RechteStore.h"
#include "provider/lager/LagerBereich.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int lagerSeiteBreite = 900;
constexpr int lagerVerlaufZeilen = 5;

QString buchungsZeile(const LagerBuchungModel &b, const QString &einheit)
{
    return lagerbuchungtyp::vorzeichen(b.typ) + u' ' + lager::mengeText(b.menge) + u' ' + einheit
        + u" · "_s + bezeichnung(b.typ) + u" · "_s
        + (b.quelleText.isEmpty() ? bezeichnung(b.quelle) : b.quelleText) + u" · "_s
        + b.datum.toString(u"dd.MM.yyyy HH:mm"_s);
}

} // namespace

LagerSeite::LagerSeite(const Dienste &dienste, Router *router, QWidget *parent)
    : SeitenRahmen({u"Lager"_s,
                    lagerSeiteBreite,
                    [router] {
                        if (router)
                            router->pop();
                    },
                    true},
                   parent)
    , m_dienste(dienste)
{
    setObjectName(u"lagerSeite"_s);
    setzeSymbol(u"store"_s, Ton::primaer);

    auto *neu = new Karte({u"Artikel ins Lager aufnehmen"_s, u"add"_s}, this);
    auto *reihe = new QHBoxLayout;
    reihe->setSpacing(abstaende::normal);
    m_neuArtikel = new QLineEdit(neu);
    m_neuArtikel->setObjectName(u"lagerNeuArtikel"_s);
    m_neuArtikel->setPlaceholderText(u"Eigener Artikel: Nummer oder Bezeichnung"_s);
    m_neuBestand = new QLineEdit(neu);
    m_neuBestand->setObjectName(u"lagerNeuBestand"_s);
    m_neuBestand->setPlaceholderText(u"Anfangsbestand"_s);
    m_neuAnlegen = design::primaerKnopf(u"Aufnehmen"_s, neu, u"add"_s);
    m_neuAnlegen->setObjectName(u"lagerNeuAnlegen"_s);
    reihe->addWidget(m_neuArtikel, 3);
    reihe->addWidget(m_neuBestand, 1);
    reihe->addWidget(m_neuAnlegen);
    neu->spalte()->addLayout(reihe);
    inhalt()->addWidget(neu);
    connect(m_neuAnlegen, &QPushButton::clicked, this, &LagerSeite::nimmAuf);
    connect(m_neuArtikel, &QLineEdit::returnPressed, this, &LagerSeite::nimmAuf);

    m_leer = design::text(u"Noch keine Lagerartikel. Nimm einen eigenen Artikel mit seinem "
                          "Anfangsbestand auf."_s,
                          TextStil::hinweis,
                          this);
    m_leer->setWordWrap(true);
    inhalt()->addWidget(m_leer);
    m_liste = new QVBoxLayout;
    m_liste->setSpacing(abstaende::weit);
    inhalt()->addLayout(m_liste);
    inhalt()->addStretch(1);

    connect(&m_dienste.lager, &LagerBereich::geaendert, this, &LagerSeite::aktualisiere);
    connect(&m_dienste.rechte, &RechteStore::geaendert, this, &LagerSeite::aktualisiere);
    aktualisiere();
}

void LagerSeite::aktualisiere()
{
    const bool darfAnlegen = m_dienste.rechte.darf(Modul::lager, Recht::anlegen);
    m_neuAnlegen->setEnabled(darfAnlegen);
    QSet<QString> da;
    for (const LagerArtikelModel &a : m_dienste.lager.artikel()) {
        if (a.archiviert)
            continue;
        da.insert(a.id);
        holeArtikel(a.appArtikelId);
        fuelleKarte(a.id, karteFuer(a.id));
    }
    for (auto it = m_karten.begin(); it != m_karten.end();) {
        if (!da.contains(it.key())) {
            if (it->karte)
                it->karte->deleteLater();
            it = m_karten.erase(it);
        } else {
            ++it;
        }
    }
    m_leer->setVisible(m_karten.isEmpty());
}

LagerSeite::ArtikelKarte &LagerSeite::karteFuer(const QString &lagerArtikelId)
{
    auto it = m_karten.find(lagerArtikelId);
    if (it != m_karten.end())
        return *it;
    ArtikelKarte k;
    auto *karte = new Karte(this);
    karte->setObjectName(u"lagerKarte_"_s + lagerArtikelId);
    k.karte = karte;
    k.titel = design::text({}, TextStil::abschnitt, karte);
    k.bestand = design::text({}, TextStil::koerper, karte);
    k.bestand->setObjectName(u"bestand_"_s + lagerArtikelId);
    karte->fuegeHinzu(k.titel);
    karte->fuegeHinzu(k.bestand);
    auto *reihe = new QHBoxLayout;
    reihe->setSpacing(abstaende::normal);
    k.typ = new QComboBox(karte);
    k.typ->setObjectName(u"buchungsTyp_"_s + lagerArtikelId);
    for (const LagerBuchungTyp t :
         {LagerBuchungTyp::zugang, LagerBuchungTyp::abgang, LagerBuchungTyp::inventur})
        k.typ->addItem(bezeichnung(t), static_cast<int>(t));
    k.menge = new QLineEdit(karte);
    k.menge->setObjectName(u"buchungsMenge_"_s + lagerArtikelId);
    k.menge->setPlaceholderText(u"Menge"_s);
    k.buchen = design::konturKnopf(u"Buchen"_s, karte, u"swap_vert"_s);
    k.buchen->setObjectName(u"buchen_"_s + lagerArtikelId);
    reihe->addWidget(k.typ);
    reihe->addWidget(k.menge, 1);
    reihe->addWidget(k.buchen);
    karte->spalte()->addLayout(reihe);
    k.verlauf = design::text({}, TextStil::klein, karte);
    k.verlauf->setObjectName(u"verlauf_"_s + lagerArtikelId);
    k.verlauf->setWordWrap(true);
    karte->fuegeHinzu(k.verlauf);
    connect(k.typ, &QComboBox::currentIndexChanged, karte, [m = k.menge, t = k.typ] {
        m->setPlaceholderText(static_cast<LagerBuchungTyp>(t->currentData().toInt())
                                      == LagerBuchungTyp::inventur
                                  ? u"Neuer Ist-Bestand"_s
                                  : u"Menge"_s);
    });
    connect(k.buchen, &QPushButton::clicked, this, [this, lagerArtikelId] {
        bucheFuer(lagerArtikelId);
    });
    connect(k.menge, &QLineEdit::returnPressed, this, [this, lagerArtikelId] {
        bucheFuer(lagerArtikelId);
    });
    m_liste->addWidget(karte);
    return *m_karten.insert(lagerArtikelId, k);
}

void LagerSeite::fuelleKarte(const QString &lagerArtikelId, ArtikelKarte &k)
{
    const auto gefunden =
        std::find_if(m_dienste.lager.artikel().cbegin(),
                     m_dienste.lager.artikel().cend(),
                     [&](const LagerArtikelModel &a) { return a.id == lagerArtikelId; });
    if (gefunden == m_dienste.lager.artikel().cend())
        return;
    const AppArtikel eigen = m_eigene.value(gefunden->appArtikelId);
    const QString einheit = eigen.mengenEinheit.isEmpty() ? u"Stk"_s : eigen.mengenEinheit;
    k.titel->setText(eigen.id.isEmpty() ? gefunden->appArtikelId
                                        : eigen.artikelnummer + u" · "_s + eigen.bezeichnung);
    const double bestand = m_dienste.lager.bestand(lagerArtikelId);
    const bool knapp = lager::unterMindestbestand(gefunden->mindestbestand, bestand);
    k.bestand->setText(
        u"Bestand: "_s + lager::mengeText(bestand) + u' ' + einheit
        + (knapp ? u" · unter Mindestbestand "_s + lager::mengeText(gefunden->mindestbestand)
                 : QString()));
    design::setzeTon(k.bestand, knapp ? Ton::warnung : Ton::neutral);
    QStringList zeilen;
    for (const LagerBuchungModel &b :
         m_dienste.lager.buchungsSeite(lagerArtikelId, 0, lagerVerlaufZeilen))
        zeilen << buchungsZeile(b, einheit);
    const qsizetype alle = m_dienste.lager.buchungsAnzahl(lagerArtikelId);
    if (alle > zeilen.size())
        zeilen << u"… und %1 frühere Buchungen"_s.arg(alle - zeilen.size());
    k.verlauf->setText(zeilen.isEmpty() ? u"Noch keine Buchungen."_s : zeilen.join(u'\n'));
    k.buchen->setEnabled(m_dienste.rechte.darf(Modul::lager, Recht::bearbeiten));
}

void LagerSeite::holeArtikel(const QString &appArtikelId)
{
    if (m_angefragt.contains(appArtikelId))
        return;
    m_angefragt.insert(appArtikelId, true);
    (void)fortsetzung::wennFertig(m_dienste.artikel.artikel(appArtikelId),
                                  this,
                                  [this](const QFuture<std::optional<AppArtikel>> &f) {
                                      if (f.isValid() && f.resultCount() > 0 && f.result()) {
                                          m_eigene.insert(f.result()->id, *f.result());
                                          aktualisiere();
                                      }
                                  });
}

void LagerSeite::nimmAuf()
{
    const QString suche = m_neuArtikel->text().trimmed();
    if (suche.isEmpty()) {
        Hinweisleiste::zeigeIn(
            this, u"Bitte einen eigenen Artikel angeben."_s, Hinweisleiste::Art::fehler);
        return;
    }
    double anfang = 0;
    if (!m_neuBestand->text().trimmed().isEmpty()) {
        const auto wert = lager::mengeAusEingabe(m_neuBestand->text(), LagerBuchungTyp::inventur);
        if (!wert) {
            Hinweisleiste::zeigeIn(this, lager::ungueltigeMenge, Hinweisleiste::Art::fehler);
            return;
        }
        anfang = *wert;
    }
    m_neuAnlegen->setEnabled(false);
    (void)fortsetzung::wennFertig(
        m_dienste.artikel.suche(suche, 1),
        this,
        [this, anfang](const QFuture<QList<AppArtikel>> &f) {
            m_neuAnlegen->setEnabled(m_dienste.rechte.darf(Modul::lager, Recht::anlegen));
            if (!f.isValid() || f.resultCount() == 0) {
                Hinweisleiste::zeigeIn(this,
                                       u"Fehler: Der Artikelkatalog antwortet nicht."_s,
                                       Hinweisleiste::Art::fehler);
                return;
            }
            const QList<AppArtikel> treffer = f.result();
            if (treffer.isEmpty()) {
                Hinweisleiste::zeigeIn(
                    this,
                    u"Kein eigener Artikel passt zu „%1“."_s.arg(m_neuArtikel->text().trimmed()),
                    Hinweisleiste::Art::fehler);
                return;
            }
            m_eigene.insert(treffer.first().id, treffer.first());
            m_angefragt.insert(treffer.first().id, true);
            NeuerLagerArtikel neu;
            neu.appArtikelId = treffer.first().id;
            neu.anfangsbestand = anfang;
            const QString name = treffer.first().bezeichnung;
            (void)fortsetzung::wennFertig(
                m_dienste.lager.artikelAnlegen(neu),
                this,
                [this, name](const QFuture<LagerArtikelModel> &a) {
                    try {
                        (void)a.result();
                        m_neuArtikel->clear();
                        m_neuBestand->clear();
                        Hinweisleiste::zeigeIn(
                            this, u"✓ %1 ist im Lager."_s.arg(name), Hinweisleiste::Art::erfolg);
                    } catch (...) {
                        meldeFehler(std::current_exception());
                    }
                });
        });
}

void LagerSeite::bucheFuer(const QString &lagerArtikelId)
{
    auto it = m_karten.find(lagerArtikelId);
    if (it == m_karten.end())
        return;
    const auto typ = static_cast<LagerBuchungTyp>(it->typ->currentData().toInt());
    const auto menge = lager::mengeAusEingabe(it->menge->text(), typ);
    if (!menge) {
        Hinweisleiste::zeigeIn(this, lager::ungueltigeMenge, Hinweisleiste::Art::fehler);
        return;
    }
    LagerBuchungsWunsch w;
    w.lagerArtikelId = lagerArtikelId;
    w.typ = typ;
    w.menge = *menge;
    w.quelle = typ == LagerBuchungTyp::inventur ? LagerBuchungQuelle::inventur
                                                : LagerBuchungQuelle::manuell;
    QString einheit = u"Stk"_s;
    for (const LagerArtikelModel &a : m_dienste.lager.artikel())
        if (a.id == lagerArtikelId && !m_eigene.value(a.appArtikelId).mengenEinheit.isEmpty())
            einheit = m_eigene.value(a.appArtikelId).mengenEinheit;
    it->buchen->setEnabled(false);
    (void)fortsetzung::wennFertig(
        m_dienste.lager.buche(w),
        this,
        [this, lagerArtikelId, einheit](const QFuture<LagerBuchungModel> &f) {
            auto k = m_karten.find(lagerArtikelId);
            if (k != m_karten.end())
                k->buchen->setEnabled(m_dienste.rechte.darf(Modul::lager, Recht::bearbeiten));
            try {
                const LagerBuchungModel b = f.result();
                if (k != m_karten.end())
                    k->menge->clear();
                Hinweisleiste::zeigeIn(this,
                                       u"✓ "_s + lager::gebuchtMeldung(b.typ, b.menge, einheit),
                                       Hinweisleiste::Art::erfolg);
            } catch (...) {
                meldeFehler(std::current_exception());
            }
        });
}

void LagerSeite::meldeFehler(const std::exception_ptr &fehler)
{
    Hinweisleiste::zeigeIn(this, u"Fehler: "_s + fehlerText(fehler), Hinweisleiste::Art::fehler);
}
