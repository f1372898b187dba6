#include "oberflaeche/seiten/kunden/KundeDetailReiter.h"

#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "kern/Id.h"
#include "kern/json/Json.h"
#include "logik/kunden/KundenAufgaben.h"
#include "logik/scan/AngebotAblage.h"
#include "logik/scan/KiScanService.h"
#include "logik/scan/PdfAnalyse.h"
#include "models/belege/RechnungModel.h"
#include "models/kunden/KundeModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/design/UmbruchReihe.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/datenpflege/DsgvoAuskunft.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/projektseiten/ProjektUmfeld.h"

#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayoutItem>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QVBoxLayout *reiterSpalte(QWidget *w)
{
    auto *s = new QVBoxLayout(w);
    s->setSpacing(abstaende::normal);
    return s;
}

void reiterLeer(QVBoxLayout *s, const QString &text, QWidget *w)
{
    auto *t = design::text(text, TextStil::hinweis, w);
    t->setWordWrap(true);
    s->addWidget(t);
}

// "Gutschrift GU-…", "Storno SR-…", "Rechnung (Entwurf)": each document named by its kind, a
// draft without a number as a draft.
QString reiterName(const DsgvoBeleg &b)
{
    QString art = u"Anfrage"_s;
    if (b.gruppe == u"angebote"_s)
        art = u"Angebot"_s;
    else if (b.gruppe == u"auftraege"_s)
        art = u"Auftrag"_s;
    else if (b.gruppe == u"rechnungen"_s)
        art = bezeichnung(namensTabelle(RechnungBelegart {})
                              .finde(json::textOder(b.zeile, "belegArt", QString()))
                              .value_or(RechnungBelegart::rechnung));
    const QString nummer = json::textOder(b.zeile, "nummer", QString()).trimmed();
    return nummer.isEmpty() ? art + u" (Entwurf)"_s : art + u' ' + nummer;
}

// the state as the document's own pages name it
QString reiterStatus(const DsgvoBeleg &b)
{
    if (!b.zustand.isEmpty())
        return b.zustand;
    const QString status = json::textOder(b.zeile, "status", QString());
    if (b.gruppe != u"rechnungen"_s)
        return status;
    const auto s = namensTabelle(RechnungStatus {}).finde(status);
    return s ? bezeichnung(*s) : status;
}

// The quote a PDF gave, to be checked before it is filed.
class AngebotAblegenDialog final : public DialogRahmen
{
public:
    AngebotAblegenDialog(const scan::PdfAngebotsErgebnis &e,
                         const QDateTime &jetzt,
                         QWidget *parent)
        : DialogRahmen({u"Angebot ablegen"_s, u"Speichern"_s, 440}, parent)
    {
        setObjectName(u"angebotAblegenDialog"_s);
        koerper()->addWidget(
            design::text(u"Automatisch erkannt – bitte prüfen"_s, TextStil::hinweis, this));
        const QDate datum =
            std::clamp(e.datum.value_or(jetzt.date()), QDate(2000, 1, 1), QDate(2100, 1, 1));
        // an amount no field can take is shown as none rather than as a wrong one
        QVariant betrag;
        if (e.betrag && std::isfinite(*e.betrag)
            && std::abs(*e.betrag) * 100.0 < static_cast<double>(geld::hoechsterBetragCent))
            betrag = geld::ausEuro(*e.betrag);
        m_formular =
            new Formular({{u"Bezeichnung"_s, u"titel"_s, FeldArt::text, scan::titelText(e)},
                          {u"Angebots-Nr."_s, u"nummer"_s, FeldArt::text, QString()},
                          {u"Betrag (€)"_s, u"betrag"_s, FeldArt::geld, betrag},
                          {u"Angebotsdatum"_s, u"datum"_s, FeldArt::datum, datum}},
                         this);
        static_cast<QDateEdit *>(m_formular->feld(u"datum"_s))
            ->setDateRange(QDate(2000, 1, 1), QDate(2100, 1, 1));
        koerper()->addWidget(m_formular);
    }
    Formular *m_formular;

protected:
    std::optional<QString> pruefen() override { return m_formular->pruefe(); }
};

} // namespace

namespace kundenreiter {

QWidget *projekte(const KundenSeitenDienste &d, const KundeModel &k)
{
    auto *w = new QWidget;
    w->setObjectName(u"kundeProjekte"_s);
    auto *s = reiterSpalte(w);
    QList<ProjektModel> eigene;
    const QString nummer = k.kundennummer.trimmed().toLower();
    // A customer without a number owns no project: projects without one belong to nobody.
    if (d.projekte && !nummer.isEmpty())
        for (const auto &p : d.projekte->liste())
            if (p.kundennummer.trimmed().toLower() == nummer)
                eigene << p;
    if (d.neuesProjekt && !nummer.isEmpty()) {
        auto *neu = design::konturKnopf(u"Neues Projekt für diesen Kunden"_s, w, u"add"_s);
        neu->setObjectName(u"kundeNeuesProjekt"_s);
        QObject::connect(neu, &QPushButton::clicked, w, [d, n = k.kundennummer.trimmed()] {
            d.neuesProjekt(n);
        });
        s->addWidget(neu, 0, Qt::AlignLeft);
    }
    if (eigene.isEmpty())
        reiterLeer(
            s, u"Noch keine Projekte.\nLege ein neues Projekt mit dieser Kundennummer an."_s, w);
    for (const auto &p : eigene) {
        auto *z = new ListenZeile(
            {u"folder"_s, p.name, statusBezeichnung(p.status), Ton::primaer, true}, w);
        z->setObjectName(u"kundeProjekt_"_s + p.id);
        if (d.oeffneProjekt)
            QObject::connect(z, &ListenZeile::geklickt, w, [d, id = p.id] { d.oeffneProjekt(id); });
        s->addWidget(z);
    }
    s->addStretch();
    return w;
}

QWidget *aufgaben(const KundenSeitenDienste &d, const KundeModel &k)
{
    auto *w = new QWidget;
    w->setObjectName(u"kundeAufgaben"_s);
    auto *s = reiterSpalte(w);
    if (!d.aufgaben) {
        reiterLeer(s, u"Aufgaben sind in dieser Version nicht verfügbar."_s, w);
        s->addStretch();
        return w;
    }
    if (!d.aufgaben->geladen()) {
        reiterLeer(s, u"Aufgaben werden geladen …"_s, w);
        s->addStretch();
        return w;
    }
    if (d.neueAufgabe) {
        auto *neu = design::konturKnopf(u"Neue Aufgabe"_s, w, u"add"_s);
        neu->setObjectName(u"kundeNeueAufgabe"_s);
        QObject::connect(neu, &QPushButton::clicked, w, [d, id = k.id] { d.neueAufgabe(id); });
        s->addWidget(neu);
    }
    const QList<TodoAufgabe> eigene = kundenaufgaben::fuerKunde(d.aufgaben->aufgaben(), k.id);
    if (eigene.isEmpty())
        reiterLeer(s, u"Keine Aufgaben für diesen Kunden."_s, w);
    const QDateTime jetzt = d.uhr.jetzt();
    for (const TodoAufgabe &a : eigene) {
        const bool ueberfaellig = kundenaufgaben::istUeberfaellig(a, jetzt);
        QStringList unter;
        if (a.faelligAm)
            unter << a.faelligAm->toString(u"dd.MM.yyyy"_s);
        if (a.erledigt)
            unter << u"erledigt"_s;
        else if (ueberfaellig)
            unter << u"überfällig"_s;
        auto *z = new ListenZeile({a.erledigt ? u"check_circle"_s : u"radio_button_unchecked"_s,
                                   a.titel,
                                   unter.join(u" · "_s),
                                   a.erledigt         ? Ton::erfolg
                                       : ueberfaellig ? Ton::fehler
                                                      : Ton::warnung,
                                   true},
                                  w);
        z->setObjectName(u"kundeAufgabe_"_s + a.id);
        if (d.oeffneAufgabe)
            QObject::connect(z, &ListenZeile::geklickt, w, [d, id = a.id] { d.oeffneAufgabe(id); });
        s->addWidget(z);
    }
    s->addStretch();
    return w;
}

QWidget *belege(const KundenSeitenDienste &d, const KundeModel &k)
{
    auto *w = new QWidget;
    w->setObjectName(u"kundeBelege"_s);
    auto *s = reiterSpalte(w);
    int anzahl = 0;
    if (d.belege)
        for (const DsgvoBeleg &b : d.belege()) {
            if (!datenpflege::belegGehoertZu(b, k))
                continue;
            ++anzahl;
            const QString nummer = json::textOder(b.zeile, "nummer", QString());
            const QString status = reiterStatus(b);
            const QString datum =
                QDateTime::fromString(json::textOder(b.zeile, "erstelltAm", QString()),
                                      Qt::ISODateWithMs)
                    .toString(u"dd.MM.yyyy"_s);
            auto *z = new ListenZeile({u"description"_s,
                                       reiterName(b),
                                       QStringList {datum, status}.join(u" · "_s),
                                       Ton::akzent,
                                       true},
                                      w);
            z->setObjectName(u"kundeBeleg_"_s + nummer);
            s->addWidget(z);
        }
    if (anzahl == 0)
        reiterLeer(s, u"Keine Angebote, Aufträge oder Rechnungen für diesen Kunden."_s, w);
    s->addStretch();
    return w;
}

void folgeAktivitaeten(QWidget *reiter,
                       const KundenSeitenDienste &d,
                       const QString &kundeId,
                       std::function<void()> laden)
{
    QObject::connect(&d.kunden,
                     &KundenListeNotifier::aktivitaetenGeaendert,
                     reiter,
                     [kundeId, laden = std::move(laden)](const QString &geaendert) {
                         if (geaendert == kundeId)
                             laden();
                     });
}

QVBoxLayout *aktivitaetenZeilen(QWidget *reiter,
                                QVBoxLayout *spalte,
                                int abstand,
                                const KundenSeitenDienste &d,
                                const QString &kundeId,
                                std::function<void()> laden)
{
    auto *zeilen = new QVBoxLayout;
    zeilen->setSpacing(abstand);
    spalte->addLayout(zeilen);
    spalte->addStretch();
    folgeAktivitaeten(reiter, d, kundeId, std::move(laden));
    return zeilen;
}

} // namespace kundenreiter

KundeAngeboteReiter::KundeAngeboteReiter(const KundenSeitenDienste &dienste,
                                         const KundeModel &kunde,
                                         bool darfBearbeiten,
                                         QWidget *parent)
    : QWidget(parent)
    , m_dienste(dienste)
    , m_kundeId(kunde.id)
{
    setObjectName(u"kundeAngebote"_s);
    auto *s = reiterSpalte(this);
    if (darfBearbeiten && m_dienste.dateiWahl) {
        m_knopf = design::konturKnopf(u"PDF-Angebot hinzufügen"_s, this, u"upload"_s);
        m_knopf->setObjectName(u"angebotHinzufuegen"_s);
        connect(m_knopf, &QPushButton::clicked, this, &KundeAngeboteReiter::hinzufuegen);
        s->addWidget(m_knopf);
    }
    m_zeilen = kundenreiter::aktivitaetenZeilen(
        this, s, abstaende::normal, m_dienste, m_kundeId, [this] { laden(); });
    laden();
}

void KundeAngeboteReiter::laden()
{
    while (QLayoutItem *item = m_zeilen->takeAt(0)) {
        if (QWidget *w = item->widget())
            w->deleteLater();
        delete item;
    }
    QList<AktivitaetModel> angebote;
    for (const auto &a : m_dienste.kunden.aktivitaetenFuerKunde(m_kundeId))
        if (a.typ == AktivitaetTyp::angebot)
            angebote << a;
    std::stable_sort(angebote.begin(), angebote.end(), [](const auto &a, const auto &b) {
        return a.datum > b.datum;
    });
    if (angebote.isEmpty())
        reiterLeer(m_zeilen, u"Noch keine Angebote."_s, this);
    for (const auto &a : angebote) {
        QString unter = a.datum.toString(u"dd.MM.yyyy"_s);
        if (a.beschreibung.startsWith(u"Nr. "_s))
            unter += u"  ·  "_s + a.beschreibung;
        if (!a.anhaenge.isEmpty() && a.anhaenge.first().wertCent)
            unter += u"  ·  "_s + geld::formatiere(*a.anhaenge.first().wertCent);
        auto *z =
            new ListenZeile({u"request_quote"_s,
                             a.ergebnis && !a.ergebnis->isEmpty() ? *a.ergebnis : a.beschreibung,
                             unter,
                             Ton::akzent,
                             true},
                            this);
        z->setObjectName(u"kundeAngebot_"_s + a.id);
        m_zeilen->addWidget(z);
    }
}

void KundeAngeboteReiter::hinzufuegen()
{
    if (!m_dienste.dateiWahl)
        return;
    QPointer<KundeAngeboteReiter> selbst(this);
    m_dienste.dateiWahl->oeffnen(this,
                                 u"PDF-Angebot einlesen"_s,
                                 u"PDF-Dateien (*.pdf *.PDF)"_s,
                                 [selbst](const std::optional<QString> &pfad) {
                                     if (selbst && pfad)
                                         selbst->einlesen(*pfad);
                                 });
}

void KundeAngeboteReiter::setzeBeschaeftigt(bool beschaeftigt)
{
    m_beschaeftigt = beschaeftigt;
    if (!m_knopf)
        return;
    m_knopf->setEnabled(!beschaeftigt);
    m_knopf->setText(beschaeftigt ? u"KI liest aus …"_s : u"PDF-Angebot hinzufügen"_s);
}

void KundeAngeboteReiter::einlesen(const QString &pfad)
{
    const QFileInfo info(pfad);
    if (m_beschaeftigt || !info.isFile() || info.size() == 0)
        return;
    QByteArray bytes;
    // a file the reader refuses for its size is not loaded into memory for the service either
    if (info.size() <= scan::hoechsteDateiBytes) {
        QFile datei(pfad);
        if (datei.open(QIODevice::ReadOnly))
            bytes = datei.readAll();
    }
    setzeBeschaeftigt(true);
    const auto fehler = [this](const QString &text) {
        setzeBeschaeftigt(false);
        Hinweisleiste::zeigeIn(this, text, Hinweisleiste::Art::fehler);
    };
    fortsetzung::wennFertig(scan::KiScanService::instanz().analysierePdfAngebot(bytes),
                            this,
                            [this, pfad, fehler](QFuture<scan::PdfAngebotsErgebnis> f) {
                                try {
                                    f.waitForFinished();
                                    setzeBeschaeftigt(false);
                                    ablegen(pfad, f.result());
                                } catch (const scan::KiScanFehler &e) {
                                    if (!scan::offlineWeiter(e))
                                        fehler(e.meldung());
                                    else
                                        liesOffline(pfad);
                                } catch (const std::exception &e) {
                                    fehler(u"Fehler beim Einlesen: "_s + fehlerText(e));
                                }
                            });
}

void KundeAngeboteReiter::liesOffline(const QString &pfad)
{
    using Antwort = std::variant<PdfAnalyseErgebnis, QString>;
    fortsetzung::wennFertig(
        scan::analysiereImHintergrund(pfad), this, [this, pfad](QFuture<Antwort> f) {
            setzeBeschaeftigt(false);
            if (f.isCanceled() || f.resultCount() == 0)
                return;
            const Antwort a = f.result();
            if (const auto *fehler = std::get_if<QString>(&a)) {
                Hinweisleiste::zeigeIn(
                    this, u"Fehler beim Einlesen: "_s + *fehler, Hinweisleiste::Art::fehler);
                return;
            }
            ablegen(pfad, scan::ausAnalyse(std::get<PdfAnalyseErgebnis>(a)));
        });
}

void KundeAngeboteReiter::ablegen(const QString &pfad, const scan::PdfAngebotsErgebnis &ergebnis)
{
    auto *d = new AngebotAblegenDialog(ergebnis, m_dienste.uhr.jetzt(), window());
    d->setAttribute(Qt::WA_DeleteOnClose);
    const KundenSeitenDienste dienste = m_dienste;
    const QString kundeId = m_kundeId;
    QPointer<QWidget> fenster(window());
    connect(d, &QDialog::accepted, d, [d, dienste, kundeId, pfad, ergebnis, fenster] {
        const auto w = d->m_formular->werte();
        const QDateTime jetzt = dienste.uhr.jetzt();
        const QString ziel =
            QDir(dienste.dokumentenOrdner).filePath(u"angebot_"_s + ids::uuid() + u".pdf"_s);
        QDir().mkpath(dienste.dokumentenOrdner);
        if (!QFile::copy(pfad, ziel)) {
            if (fenster)
                Hinweisleiste::zeigeIn(fenster,
                                       u"Das PDF konnte nicht abgelegt werden: "_s + ziel,
                                       Hinweisleiste::Art::fehler);
            return;
        }
        AktivitaetModel a;
        a.id = ids::uuid();
        a.kundeId = kundeId;
        a.typ = AktivitaetTyp::angebot;
        a.datum = w.value(u"datum"_s).toDate().startOfDay();
        const QString nummer = w.value(u"nummer"_s).toString().trimmed();
        a.beschreibung = nummer.isEmpty() ? scan::beschreibungsText(ergebnis) : u"Nr. "_s + nummer;
        const QString titel = w.value(u"titel"_s).toString().trimmed();
        a.ergebnis = titel.isEmpty() ? scan::titelText(ergebnis) : titel;
        AktivitaetAnhang an;
        an.id = ids::uuid();
        an.dateiname = QFileInfo(pfad).fileName();
        an.dateipfad = ziel;
        an.dateityp = u"application/pdf"_s;
        if (w.contains(u"betrag"_s))
            an.wertCent = w.value(u"betrag"_s).toLongLong();
        an.angebotsDate = a.datum;
        an.hinzugefuegtAm = jetzt;
        a.anhaenge = {an};
        (void)fortsetzung::wennFertig(
            dienste.kunden.aktivitaetHinzufuegen(a),
            &dienste.kunden,
            [fenster, ziel](QFuture<void> f) {
                try {
                    f.waitForFinished();
                    if (fenster)
                        Hinweisleiste::zeigeIn(
                            fenster, u"Angebot gespeichert"_s, Hinweisleiste::Art::erfolg);
                } catch (const std::exception &e) {
                    QFile::remove(ziel);
                    if (fenster)
                        Hinweisleiste::zeigeIn(fenster,
                                               u"Angebot nicht gespeichert: "_s + fehlerText(e),
                                               Hinweisleiste::Art::fehler);
                }
            });
    });
    d->open();
}

void KundenVerlaufModell::setze(QList<KundeAenderungModel> aenderungen,
                                QList<AktivitaetModel> aktivitaeten,
                                std::optional<kundenverlauf::Art> filter,
                                const QDate &heute)
{
    beginResetModel();
    m_aenderungen = std::move(aenderungen);
    m_aktivitaeten = std::move(aktivitaeten);
    m_eintraege = kundenverlauf::eintraege(m_aenderungen, m_aktivitaeten, filter);
    m_zeilen = kundenverlauf::zeilen(m_eintraege);
    m_heute = heute;
    endResetModel();
}

int KundenVerlaufModell::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : int(m_zeilen.size());
}

QString KundenVerlaufModell::text(int zeile) const
{
    const auto &z = m_zeilen.at(zeile);
    if (z.eintrag < 0)
        return kundenverlauf::tagesKopf(z.tag, m_heute);
    return kundenverlauf::text(m_eintraege.at(z.eintrag), m_aenderungen, m_aktivitaeten);
}

QVariant KundenVerlaufModell::data(const QModelIndex &index, int rolle) const
{
    if (!index.isValid() || index.row() >= m_zeilen.size())
        return {};
    const auto &z = m_zeilen.at(index.row());
    if (rolle == Qt::DisplayRole || rolle == Qt::ToolTipRole)
        return z.eintrag < 0 ? text(index.row()) : u"    "_s + text(index.row());
    if (rolle == Qt::FontRole && z.eintrag < 0) {
        QFont f;
        f.setBold(true);
        return f;
    }
    return {};
}

KundeVerlaufReiter::KundeVerlaufReiter(const KundenSeitenDienste &dienste,
                                       const QString &kundeId,
                                       QWidget *parent)
    : QWidget(parent)
    , m_dienste(dienste)
    , m_kundeId(kundeId)
    , m_modell(new KundenVerlaufModell(this))
{
    setObjectName(u"kundeVerlauf"_s);
    auto *s = reiterSpalte(this);
    auto *chips = new QWidget(this);
    auto *reihe = new design::UmbruchReihe(8, chips);
    const std::pair<QString, std::optional<kundenverlauf::Art>> arten[] = {
        {u"Alle"_s, std::nullopt},
        {u"Stammdaten"_s, kundenverlauf::Art::stammdaten},
        {u"Aktivitäten"_s, kundenverlauf::Art::aktivitaet}};
    for (const auto &[name, art] : arten) {
        auto *chip = design::segmentKnopf(name, chips);
        chip->setObjectName(u"verlaufFilter"_s + name);
        connect(chip, &QPushButton::clicked, this, [this, art] { filtere(art); });
        reihe->addWidget(chip);
        m_chips << chip;
    }
    s->addWidget(chips);
    m_liste = new QListView(this);
    m_liste->setObjectName(u"verlaufListe"_s);
    m_liste->setModel(m_modell);
    m_liste->setUniformItemSizes(true);
    m_liste->setWordWrap(false);
    m_liste->setTextElideMode(Qt::ElideRight);
    m_liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_liste->setMinimumHeight(240);
    s->addWidget(m_liste, 1);
    m_leer = design::text(u"Noch keine Einträge."_s, TextStil::hinweis, this);
    m_leer->setObjectName(u"verlaufLeer"_s);
    s->addWidget(m_leer);
    kundenreiter::folgeAktivitaeten(this, m_dienste, m_kundeId, [this] { filtere(m_filter); });
    filtere(std::nullopt);
}

void KundeVerlaufReiter::filtere(std::optional<kundenverlauf::Art> art)
{
    m_filter = art;
    m_modell->setze(m_dienste.kunden.aenderungenFuerKunde(m_kundeId),
                    m_dienste.kunden.aktivitaetenFuerKunde(m_kundeId),
                    art,
                    m_dienste.uhr.jetzt().date());
    for (int i = 0; i < m_chips.size(); ++i)
        design::setzeGewaehlt(m_chips[i],
                              (i == 0 && !art) || (i == 1 && art == kundenverlauf::Art::stammdaten)
                                  || (i == 2 && art == kundenverlauf::Art::aktivitaet));
    m_leer->setVisible(m_modell->rowCount() == 0);
}
