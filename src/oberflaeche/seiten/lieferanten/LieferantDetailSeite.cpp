#include "oberflaeche/seiten/lieferanten/LieferantDetailSeite.h"

#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/grosshandel/KonditionText.h"
#include "models/lieferanten/LieferantModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/lieferanten/LieferantBearbeitenDialog.h"
#include "oberflaeche/seiten/lieferanten/LieferantProtokollReiter.h"
#include "oberflaeche/seiten/lieferanten/LieferantSchnittstellenReiter.h"
#include "oberflaeche/seiten/lieferanten/LieferantStammdatenReiter.h"
#include "oberflaeche/seiten/partner/ArchivFrage.h"
#include "oberflaeche/seiten/partner/PartnerDetailRahmen.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/firma/RechteStore.h"
#include "provider/lieferanten/Einkaeufe.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"
#include "provider/lieferanten/LieferantenRegeln.h"
#include "provider/lieferanten/LieferantenStore.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int lieferantSeiteBreite = 1100;

QLabel *feldWert(const QString &text, QWidget *eltern)
{
    auto *l = design::text(text.isEmpty() ? u"–"_s : text, TextStil::koerper, eltern);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setWordWrap(true);
    return l;
}

QString euro(double wert)
{
    return geld::formatiere(geld::ausEuro(wert));
}

// every decimal the condition holds: "12,345 %" is what the prices are reckoned with
QString prozent(double wert)
{
    return zahl::anzeigeKurz(wert) + u" %"_s;
}

PartnerDetailRahmen::Art lieferantenSeitenArt()
{
    PartnerDetailRahmen::Art a;
    a.titel = u"Lieferant"_s;
    a.symbol = u"local_shipping"_s;
    a.praefix = u"lieferant"_s;
    a.breite = lieferantSeiteBreite;
    a.abstand = abstaende::abschnitt;
    a.laedtText = u"Lieferant wird geladen …"_s;
    a.fehlerPraefix = u"Lieferanten konnten nicht geladen werden: "_s;
    a.nichtGefundenText = u"Lieferant nicht gefunden."_s;
    return a;
}

// Shows the failure of a write on the page, or `erfolg` once it is stored, if the page is still
// shown.
void meldeFehler(QFuture<void> f,
                 QWidget *seite,
                 const QString &erfolg = {},
                 Hinweisleiste::Art art = Hinweisleiste::Art::erfolg)
{
    QPointer<QWidget> p(seite);
    (void)fortsetzung::wennFertig(f, seite, [p, erfolg, art](QFuture<void> e) {
        try {
            e.waitForFinished();
        } catch (const std::exception &fehler) {
            if (p)
                Hinweisleiste::zeigeIn(
                    p, u"Fehler: "_s + fehlerText(fehler), Hinweisleiste::Art::fehler);
            return;
        }
        if (p && !erfolg.isEmpty())
            Hinweisleiste::zeigeIn(p, erfolg, art);
    });
}

} // namespace

LieferantDetailSeite::LieferantDetailSeite(const LieferantenSeitenDienste &dienste,
                                           QString id,
                                           Router *router,
                                           QWidget *parent)
    : PartnerDetailRahmen(lieferantenSeitenArt(), router, parent)
    , m_dienste(dienste)
    , m_id(std::move(id))
{
    setObjectName(u"lieferantDetailSeite"_s);
    connect(&m_dienste.lieferanten, &LieferantenStore::geaendert, this, [this] { aktualisiere(); });
    connect(&m_dienste.zugaenge, &GrosshandelZugaenge::geaendert, this, [this] { aktualisiere(); });
    connect(&m_dienste.rechte, &RechteStore::geaendert, this, [this] { aktualisiere(); });
    aktualisiere();
}

void LieferantDetailSeite::aktualisiere()
{
    QVBoxLayout *spalte = neuerKoerper();
    QWidget *koerper = this->koerper();

    if (!m_dienste.rechte.darf(Modul::lieferanten, Recht::ansehen)) {
        zeigeText(Zustand::keinRecht,
                  u"Kein Zugriff auf das Lieferantenmodul.\n"
                  "Bitte wende dich an den Firmen-Admin."_s);
        return;
    }
    const auto l = m_dienste.lieferanten.lieferant(m_id);
    if (!l) {
        zeigeFehlend(m_dienste.lieferanten.laedt(), m_dienste.lieferanten.ladeFehler());
        return;
    }
    QLabel *archiv = nullptr;
    if (l->archiviert) {
        archiv = design::symbolBild(u"archive"_s, Ton::fehler, 20, koerper);
        archiv->setObjectName(u"lieferantArchivSymbol"_s);
        archiv->setToolTip(u"Archiviert"_s);
    }
    zeigeTitel(l->name, archiv);
    auto *unter = design::text(lieferantreiter::untertitel(*l), TextStil::hinweis, koerper);
    unter->setObjectName(u"lieferantUntertitel"_s);
    spalte->addWidget(unter);

    auto *kopf = new QHBoxLayout;
    if (m_dienste.lieferanten.darf(Recht::bearbeiten)) {
        // an archived supplier is brought back before it is changed again
        auto *b = l->archiviert ? design::konturKnopf(u"Reaktivieren"_s, koerper, u"unarchive"_s)
                                : design::konturKnopf(u"Bearbeiten"_s, koerper, u"edit"_s);
        b->setObjectName(l->archiviert ? u"lieferantReaktivieren"_s : u"lieferantBearbeiten"_s);
        connect(b, &QPushButton::clicked, this, [this, archiviert = l->archiviert] {
            if (archiviert)
                reaktivieren();
            else
                bearbeiten();
        });
        kopf->addWidget(b);
    }
    auto *historie = design::konturKnopf(u"Änderungshistorie"_s, koerper, u"history"_s);
    historie->setObjectName(u"lieferantHistorie"_s);
    connect(historie, &QPushButton::clicked, this, [this] {
        lieferantenprotokoll::zeigeAenderungen(m_dienste, m_id, this);
    });
    kopf->addWidget(historie);
    if (!l->archiviert && m_dienste.lieferanten.darf(Recht::loeschen)) {
        auto *a = design::konturKnopf(u"Archivieren"_s, koerper, u"archive"_s);
        a->setObjectName(u"lieferantArchivieren"_s);
        connect(a, &QPushButton::clicked, this, &LieferantDetailSeite::archivieren);
        kopf->addWidget(a);
    }
    kopf->addStretch();
    spalte->addLayout(kopf);

    QTabWidget *tabs = neueReiter();
    tabs->setUsesScrollButtons(true);
    tabs->addTab(rollend(lieferantreiter::stammdaten(*l, m_dienste.urlOeffner), tabs, false),
                 u"Stammdaten"_s);
    tabs->addTab(
        rollend(new LieferantArtikelReiter(*l, m_dienste.artikel, m_dienste.datanorm), tabs, false),
        u"Artikel"_s);
    if (l->istGrosshandel) {
        tabs->addTab(rollend(lieferantschnittstellen::reiter(m_dienste, *l, this), tabs, false),
                     u"Schnittstellen"_s);
        tabs->addTab(rollend(konditionen(*l), tabs, false), u"Konditionen"_s);
    }
    tabs->addTab(rollend(new LieferantAktivitaetenReiter(m_dienste, l->id), tabs, false),
                 u"Aktivitäten"_s);
    tabs->addTab(rollend(lieferantreiter::notizen(*l), tabs, false), u"Notizen"_s);
    tabs->addTab(rollend(kontakte(*l), tabs, false), u"Ansprechpartner"_s);
    setzeReiter();
}

QWidget *LieferantDetailSeite::konditionen(const LieferantModel &l)
{
    auto *seite = new QWidget;
    seite->setObjectName(u"lieferantKonditionenReiter"_s);
    auto *spalte = new QVBoxLayout(seite);
    const auto zugang = m_dienste.zugaenge.finde(l.grosshandelZugangId);
    if (!zugang) {
        spalte->addWidget(design::text(
            l.istGrosshandel ? u"Noch keine Konditionen hinterlegt. „Bearbeiten“ trägt sie ein."_s
                             : u"Konditionen gibt es für Elektrogroßhändler."_s,
            TextStil::hinweis,
            seite));
        spalte->addStretch();
        return seite;
    }
    const LieferantKondition &k = zugang->globaleKondition;
    auto *karte =
        new Karte({u"Konditionen"_s, u"percent"_s, Ton::akzent, Karte::Grund::flaeche}, seite);
    auto *form = new QFormLayout;
    for (const auto &[label, text] : QList<std::pair<QString, QString>> {
             {u"Rabatt 1"_s, prozent(k.rabatt1)},
             {u"Rabatt 2"_s, prozent(k.rabatt2)},
             {u"Bonus"_s, prozent(k.bonus) + u" ab "_s + euro(k.bonusMindestumsatzEur)},
             {u"Versteckter Bonus"_s,
              prozent(k.versteckterBonus) + u" ab "_s + euro(k.versteckterBonusMindestumsatzEur)},
         })
        form->addRow(design::text(label, TextStil::hinweis, karte), feldWert(text, karte));
    karte->spalte()->addLayout(form);
    if (!zugang->rabattGruppen.isEmpty()) {
        // the price rules take the groups only, once one exists
        auto *aus = design::text(u"Deaktiviert, solange Rabattgruppen bestehen — dann zählen nur "
                                 "die Gruppen."_s,
                                 TextStil::hinweis,
                                 karte);
        aus->setObjectName(u"globalDeaktiviert"_s);
        design::setzeTon(aus, Ton::warnung);
        karte->fuegeHinzu(aus);
    }
    spalte->addWidget(karte);
    for (const auto &[gruppe, g] : zugang->rabattGruppen)
        spalte->addWidget(new ListenZeile({u"sell"_s,
                                           u"Rabattgruppe "_s + gruppe,
                                           konditiontext::zusammenfassung(g),
                                           Ton::akzent},
                                          seite));
    spalte->addStretch();
    return seite;
}

QWidget *LieferantDetailSeite::kontakte(const LieferantModel &l)
{
    auto *seite = new QWidget;
    auto *spalte = new QVBoxLayout(seite);
    if (l.ansprechpartner.isEmpty())
        spalte->addWidget(
            design::text(u"Noch kein Ansprechpartner erfasst."_s, TextStil::hinweis, seite));
    for (const auto &a : l.ansprechpartner) {
        QStringList teile;
        for (const QString &t : {a.rolle, a.telefon, a.mobil, a.email})
            if (!t.isEmpty())
                teile << t;
        spalte->addWidget(new ListenZeile(
            {u"person"_s, a.anzeigeName(), teile.join(u" · "_s), Ton::akzent}, seite));
    }
    for (const auto &v : l.versandAdressen)
        spalte->addWidget(new ListenZeile(
            {u"local_shipping"_s, v.anzeigeLabel(), v.adresseFormatiert(), Ton::neutral}, seite));
    spalte->addStretch();
    return seite;
}

void LieferantDetailSeite::bearbeiten()
{
    const auto l = m_dienste.lieferanten.lieferant(m_id);
    if (!l)
        return;
    auto *dialog = new LieferantBearbeitenDialog(m_dienste, *l, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void LieferantDetailSeite::reaktivieren()
{
    meldeFehler(m_dienste.lieferanten.reaktivieren(m_id),
                this,
                u"Lieferant reaktiviert."_s,
                Hinweisleiste::Art::erfolg);
}

void LieferantDetailSeite::archivieren()
{
    const auto l = m_dienste.lieferanten.lieferant(m_id);
    if (!l)
        return;
    if (l->archiviert)
        return;
    frageArchivGrund(
        this,
        {u"lieferantArchivDialog"_s, u"Lieferant archivieren?"_s, l->name, u"Grund *"_s},
        [this](const QString &grund) {
            const QString name =
                m_dienste.lieferanten.lieferant(m_id).value_or(LieferantModel {}).name;
            meldeFehler(m_dienste.lieferanten.archivieren(m_id, grund),
                        this,
                        u"\""_s + name + u"\" archiviert."_s,
                        Hinweisleiste::Art::fehler);
        });
}
