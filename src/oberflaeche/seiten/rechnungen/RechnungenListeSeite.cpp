#include "oberflaeche/seiten/rechnungen/RechnungenListeSeite.h"

#include "kern/Datum.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/belege/DatevExport.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/ListenAnsicht.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegKachelZeile.h"
#include "oberflaeche/seiten/belege/BelegListenModell.h"
#include "plattform/BelegAblage.h"
#include "plattform/Teilen.h"
#include "plattform/Uhr.h"
#include "plattform/UrlOeffner.h"
#include "provider/bereich/BereichsStore.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/rechnungen/RechnungListeNotifier.h"

#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

Ton rlTon(RechnungStatus s)
{
    switch (s) {
    case RechnungStatus::bezahlt:
        return Ton::erfolg;
    case RechnungStatus::ueberfaellig:
    case RechnungStatus::storniert:
        return Ton::fehler;
    case RechnungStatus::teilbezahlt:
        return Ton::warnung;
    case RechnungStatus::entwurf:
        return Ton::neutral;
    case RechnungStatus::erstellt:
    case RechnungStatus::versendet:
        break;
    }
    return Ton::primaer;
}

} // namespace

// The invoices of the list page in the store's order.
class RechnungsListenModell final : public BelegListenModell
{
public:
    RechnungsListenModell(RechnungListeNotifier &rechnungen, Uhr &uhr, QObject *parent)
        : BelegListenModell(parent)
        , m_rechnungen(rechnungen)
        , m_uhr(uhr)
    {
        connect(&m_rechnungen, &RechnungListeNotifier::geaendert, this, [this] {
            beginResetModel();
            endResetModel();
        });
    }

    int rowCount(const QModelIndex &eltern = {}) const override
    {
        return eltern.isValid() ? 0 : int(m_rechnungen.liste().size());
    }

    QVariant data(const QModelIndex &index, int rolle) const override
    {
        const RechnungModel *r = rechnung(index.row());
        if (!r || rolle != Qt::AccessibleTextRole)
            return {};
        return (r->nummer.isEmpty() ? u"Entwurf"_s : r->nummer) + u", "_s + r->kundenname;
    }

    const RechnungModel *rechnung(int zeile) const
    {
        const auto &l = m_rechnungen.liste();
        return zeile >= 0 && zeile < l.size() ? &l[zeile] : nullptr;
    }

    Kachel kachel(int zeile) const override
    {
        const RechnungModel &r = m_rechnungen.liste()[zeile];
        const RechnungStatus status = rechnungsbetrag::effektiverStatus(r, m_uhr.jetzt());
        Kachel k;
        k.nummer = r.nummer.isEmpty() ? u"Entwurf"_s : r.nummer;
        if (r.belegArt != RechnungBelegart::rechnung)
            k.nummer = bezeichnung(r.belegArt) + u' ' + k.nummer;
        k.status = bezeichnung(status);
        k.ton = rlTon(status);
        k.partner = r.kundenname.isEmpty() ? u"— ohne Kunde —"_s : r.kundenname;
        k.betrag = geld::formatiere(rechnungsbetrag::brutto(r));
        const qint64 offen = rechnungsbetrag::offen(r);
        if (offen > 0 && status != RechnungStatus::entwurf && status != RechnungStatus::storniert
            && r.belegArt == RechnungBelegart::rechnung)
            k.betragZusatz = u"offen "_s + geld::formatiere(offen);
        k.datum = u"vom "_s + datum::anzeige(r.erstelltAm.date());
        if (r.faelligAm && r.belegArt == RechnungBelegart::rechnung)
            k.angaben << u"fällig "_s + datum::anzeige(r.faelligAm->date());
        if (r.mahnstufe > 0)
            k.angaben << u"Mahnstufe "_s + QString::number(r.mahnstufe);
        k.randImTon = true;
        return k;
    }

private:
    RechnungListeNotifier &m_rechnungen;
    Uhr &m_uhr;
};

RechnungenListeSeite::RechnungenListeSeite(const RechnungsSeitenDienste &dienste,
                                           Router *router,
                                           QWidget *parent)
    : SeitenRahmen({u"Rechnungen"_s,
                    1200,
                    [router] {
                        if (router)
                            router->pop();
                    },
                    false},
                   parent)
    , m_dienste(dienste)
    , m_router(router)
    , m_modell(new RechnungsListenModell(dienste.rechnungen, dienste.uhr, this))
{
    setObjectName(u"rechnungenListeSeite"_s);
    setzeSymbol(u"receipt_long"_s, Ton::primaer);
    auto *mahnwesen = new QPushButton(u"Mahnwesen"_s, this);
    mahnwesen->setObjectName(u"zumMahnwesen"_s);
    mahnwesen->setIcon(symbol::icon(u"gavel"_s, QColor(farbe::textAufDunkel)));
    connect(mahnwesen, &QPushButton::clicked, this, [this] {
        if (m_router)
            m_router->push(u"/mahnwesen"_s);
    });
    fuegeAktionHinzu(mahnwesen);
    // a symbol only: the bar keeps room for the dunning overview on a narrow window
    auto *datev = new QPushButton(this);
    datev->setObjectName(u"datevExport"_s);
    datev->setToolTip(u"DATEV-Export (CSV)"_s);
    datev->setAccessibleName(u"DATEV-Export (CSV)"_s);
    datev->setIcon(symbol::icon(u"download"_s, QColor(farbe::textAufDunkel)));
    connect(datev, &QPushButton::clicked, this, [this] { datevExport(); });
    fuegeAktionHinzu(datev);
    m_untertitel = design::text(QString(), TextStil::hinweis, this);
    m_untertitel->setObjectName(u"rechnungenUntertitel"_s);
    inhalt()->addWidget(m_untertitel);

    m_ansicht = new ListenAnsicht(
        {u"rechnungs"_s,
         {u"receipt_long"_s,
          u"Noch keine Rechnungen."_s,
          u"Rechnungen entstehen aus Aufträgen und fälligen Wartungsverträgen."_s},
         u"Rechnungen werden geladen …"_s,
         {},
         {}},
        m_modell,
        new BelegKachelZeile(this),
        this);
    connect(m_ansicht, &ListenAnsicht::aktiviert, this, [this](int zeile) {
        if (const RechnungModel *r = m_modell->rechnung(zeile); r && m_router)
            m_router->push(u"/rechnung/"_s + r->id);
    });
    inhalt()->addWidget(m_ansicht, 1);

    connect(
        &m_dienste.rechnungen, &RechnungListeNotifier::geaendert, this, [this] { aktualisiere(); });
    aktualisiere();
}

void RechnungenListeSeite::datevExport()
{
    const auto &liste = m_dienste.rechnungen.liste();
    if (liste.isEmpty()) {
        Hinweisleiste::zeigeIn(this, u"Keine Rechnungen vorhanden"_s, Hinweisleiste::Art::info);
        return;
    }
    const QDate heute = m_dienste.uhr.jetzt().date();
    // from the first day of the running quarter to today
    const QDate quartal(heute.year(), (heute.month() - 1) / 3 * 3 + 1, 1);
    DialogRahmen dialog({u"Zeitraum für DATEV-Export"_s, u"Exportieren"_s, 380}, this);
    dialog.setObjectName(u"datevZeitraum"_s);
    const auto datumsfeld = [&](const QString &name, const QDate &wert) {
        auto *feld = new QDateEdit(wert, &dialog);
        feld->setObjectName(name);
        feld->setCalendarPopup(true);
        feld->setDisplayFormat(u"dd.MM.yyyy"_s);
        feld->setDateRange(QDate(2020, 1, 1), heute.addYears(1));
        return feld;
    };
    auto *von = datumsfeld(u"datevVon"_s, quartal);
    auto *bis = datumsfeld(u"datevBis"_s, heute);
    auto *form = new QFormLayout;
    form->addRow(u"Von"_s, von);
    form->addRow(u"Bis"_s, bis);
    dialog.koerper()->addLayout(form);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QDate anfang = std::min(von->date(), bis->date());
    const QDate ende = std::max(von->date(), bis->date());
    if (const auto problem = datev::zeitraumProblem(anfang, ende)) {
        Hinweisleiste::zeigeIn(this, *problem, Hinweisleiste::Art::warnung);
        return;
    }
    const NutzerprofilModel *profil =
        m_dienste.profil && m_dienste.profil->profil() ? &*m_dienste.profil->profil() : nullptr;
    const QByteArray csv = datev::ausgangsJournal(liste,
                                                  anfang,
                                                  ende,
                                                  datev::kontenAus(profil),
                                                  datev::stapelAus(profil, m_dienste.uhr.jetzt()));
    const QString pfad = QDir(m_dienste.dokumentenOrdner).filePath(datev::dateiname(anfang, ende));
    // owner-only: the journal names customers and amounts
    const QString fehler = !QDir().mkpath(m_dienste.dokumentenOrdner)
        ? u"Ordner „"_s + m_dienste.dokumentenOrdner + u"\" kann nicht angelegt werden."_s
        : belegablage::schreibe(pfad, csv).fehler;
    if (!fehler.isEmpty()) {
        Hinweisleiste::zeigeIn(this, u"Export-Fehler: "_s + fehler, Hinweisleiste::Art::fehler);
        return;
    }
    const QString betreff =
        u"DATEV-Export "_s + anfang.toString(u"dd.MM.yy"_s) + u"–"_s + ende.toString(u"dd.MM.yy"_s);
    const bool gereicht = m_dienste.teilen
        ? m_dienste.teilen->teile(pfad, betreff, {}) != Teilen::Ausgang::abgelehnt
        : m_dienste.oeffner.oeffne(QUrl::fromLocalFile(pfad));
    Hinweisleiste::zeigeIn(this,
                           gereicht ? betreff + u" erstellt"_s
                                    : u"DATEV-Export gespeichert: "_s + pfad,
                           Hinweisleiste::Art::erfolg);
}

void RechnungenListeSeite::aktualisiere()
{
    const auto &liste = m_dienste.rechnungen.liste();
    qint64 offen = 0;
    int ueberfaellig = 0;
    const QDateTime jetzt = m_dienste.uhr.jetzt();
    for (const RechnungModel &r : liste) {
        const RechnungStatus s = rechnungsbetrag::effektiverStatus(r, jetzt);
        if (r.belegArt == RechnungBelegart::rechnung && s != RechnungStatus::entwurf
            && s != RechnungStatus::storniert)
            offen += std::max<qint64>(0, rechnungsbetrag::offen(r));
        ueberfaellig += s == RechnungStatus::ueberfaellig;
    }
    m_untertitel->setText(u"%1  ·  offen %2  ·  %3 überfällig"_s
                              .arg(zahl::anzahl(liste.size(), u"Beleg"_s, u"Belege"_s))
                              .arg(geld::formatiere(offen))
                              .arg(ueberfaellig));
    m_ansicht->setzeZustand(m_dienste.rechnungen.laedt(),
                            m_dienste.rechnungen.store().ladeFehler());
}
