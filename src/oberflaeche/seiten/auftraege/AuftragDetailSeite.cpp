#include "oberflaeche/seiten/auftraege/AuftragDetailSeite.h"

#include "kern/Datum.h"
#include "kern/Geld.h"
#include "logik/belege/AngebotZuAuftrag.h"
#include "models/belege/AuftragModel.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/router/Router.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/belege/BelegStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/rechnungen/RechnungAusAuftrag.h"
#include "provider/rechnungen/RechnungListeNotifier.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString adTitel(const AuftragModel &a)
{
    return u"Auftrag "_s + (a.nummer.isEmpty() ? u"(Entwurf ohne Nummer)"_s : a.nummer);
}

QString adSummen(const AuftragModel &a)
{
    QStringList z {u"Netto: "_s + geld::formatiere(a.nettoSummeInCent())};
    if (a.kleinunternehmer)
        z << u"Kein Ausweis der Umsatzsteuer (§19 UStG)"_s;
    else if (a.reverseCharge)
        z << u"Steuerschuldnerschaft des Leistungsempfängers (§13b UStG)"_s;
    else
        z << u"MwSt %1 %: %2"_s.arg(QLocale(QLocale::German).toString(a.mehrwertsteuerProzent),
                                    geld::formatiere(a.mwstInCent()));
    z << u"Brutto: "_s + geld::formatiere(a.bruttoSummeInCent());
    return z.join(u'\n');
}

// The frozen price, or why the line carries none.
QString adPreis(const AuftragPosition &p)
{
    if (!p.traegtBetrag())
        return {};
    if (p.storniert)
        return u"storniert"_s;
    if (p.istNaturalrabatt)
        return u"Naturalrabatt"_s;
    return geld::formatiere(p.vkProEinheitInCent);
}

} // namespace

AuftragDetailSeite::AuftragDetailSeite(const AuftragSeitenDienste &dienste,
                                       QString id,
                                       Router *router,
                                       QWidget *parent)
    : SeitenRahmen({u"Auftrag"_s,
                    1100,
                    [router] {
                        if (router)
                            router->pop();
                    }},
                   parent)
    , m_dienste(dienste)
    , m_id(std::move(id))
    , m_router(router)
{
    setObjectName(u"auftragDetailSeite"_s);
    setzeSymbol(u"assignment_turned_in"_s, Ton::primaer);

    auto *kopfKarte = new Karte(this);
    m_kopf = design::text(QString(), TextStil::titel, kopfKarte);
    m_kopf->setObjectName(u"auftragKopf"_s);
    m_kunde = design::text(QString(), TextStil::koerper, kopfKarte);
    m_kunde->setObjectName(u"auftragKunde"_s);
    m_kunde->setWordWrap(true);
    kopfKarte->fuegeHinzu(m_kopf);
    kopfKarte->fuegeHinzu(m_kunde);
    inhalt()->addWidget(kopfKarte);

    auto *aktionen = new QHBoxLayout;
    m_rechnung = design::primaerKnopf(u"Rechnung erstellen"_s, this, u"receipt_long"_s);
    m_rechnung->setObjectName(u"auftragRechnung"_s);
    // the editor adds time and material, surcharges, discount and service dates
    m_editor = design::konturKnopf(u"Rechnungseditor"_s, this, u"edit_note"_s);
    m_editor->setObjectName(u"auftragRechnungseditor"_s);
    m_angebot = design::konturKnopf(u"Angebot"_s, this, u"description"_s);
    m_angebot->setObjectName(u"auftragAngebot"_s);
    aktionen->addWidget(m_rechnung);
    aktionen->addWidget(m_editor);
    aktionen->addWidget(m_angebot);
    aktionen->addStretch();
    inhalt()->addLayout(aktionen);

    auto *zeilenKarte = new Karte(Karte::Optionen {u"Auftrag (eingefroren)"_s, u"lock"_s}, this);
    m_zeilenKarte = zeilenKarte;
    m_zeilen = new QTableWidget(0, 6, zeilenKarte);
    m_zeilen->setObjectName(u"auftragPositionen"_s);
    m_zeilen->setHorizontalHeaderLabels(
        {u"Pos."_s, u"Bezeichnung"_s, u"Menge"_s, u"Einheit"_s, u"Einzelpreis"_s, u"Gesamt"_s});
    m_zeilen->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_zeilen->verticalHeader()->setVisible(false);
    m_zeilen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_zeilen->setSelectionMode(QAbstractItemView::NoSelection);
    m_zeilen->setFrameShape(QFrame::NoFrame);
    m_zeilen->setMinimumHeight(160);
    zeilenKarte->fuegeHinzu(m_zeilen);
    m_summen = design::text(QString(), TextStil::koerper, zeilenKarte);
    m_summen->setObjectName(u"auftragSummen"_s);
    m_summen->setAlignment(Qt::AlignRight);
    zeilenKarte->fuegeHinzu(m_summen);
    inhalt()->addWidget(zeilenKarte);
    inhalt()->addStretch();

    connect(m_rechnung, &QPushButton::clicked, this, [this] { rechnungSchreiben(); });
    connect(m_editor, &QPushButton::clicked, this, [this] {
        if (m_router)
            m_router->push(u"/auftrag/"_s + m_id + u"/rechnung"_s);
    });
    connect(m_angebot, &QPushButton::clicked, this, [this] {
        const auto a = m_dienste.auftraege.auftrag(m_id);
        if (a && m_router && !a->referenzAngebotId.isEmpty())
            m_router->push(u"/angebot/"_s + a->referenzAngebotId);
    });
    connect(
        &m_dienste.auftraege, &AuftragListeNotifier::geaendert, this, [this] { aktualisiere(); });
    connect(
        &m_dienste.rechnungen, &RechnungListeNotifier::geaendert, this, [this] { aktualisiere(); });
    if (m_dienste.rechte)
        connect(m_dienste.rechte, &RechteStore::geaendert, this, [this] { aktualisiere(); });
    aktualisiere();
}

void AuftragDetailSeite::aktualisiere()
{
    const auto a = m_dienste.auftraege.auftrag(m_id);
    m_zeilenKarte->setVisible(a.has_value());
    m_angebot->setVisible(a && !a->referenzAngebotId.isEmpty());
    if (!a) {
        m_kopf->setText(u"Auftrag nicht gefunden"_s);
        m_kunde->clear();
        m_rechnung->setVisible(false);
        m_editor->setVisible(false);
        return;
    }
    m_kopf->setText(adTitel(*a) + u"  ·  "_s + bezeichnung(a->status));
    QStringList kunde {a->kundenname, a->kundenAdresse};
    QString daten = u"Bestätigt "_s + datum::anzeige(a->stand().date());
    if (!a->referenzAngebotsnummer.isEmpty())
        daten += u"  ·  aus Angebot "_s + a->referenzAngebotsnummer;
    if (!a->kundenBestellnummer.isEmpty())
        daten += u"  ·  Bestellnummer "_s + a->kundenBestellnummer;
    kunde << daten;
    kunde.removeAll(QString());
    m_kunde->setText(kunde.join(u'\n'));

    m_zeilen->setRowCount(int(a->positionen.size()));
    const QLocale de(QLocale::German);
    for (int i = 0; i < a->positionen.size(); ++i) {
        const AuftragPosition &p = a->positionen[i];
        const bool betrag = p.traegtBetrag();
        const QStringList werte {QString::number(p.positionsNummer),
                                 p.bezeichnung,
                                 betrag ? de.toString(p.menge, 'g', 10) : QString(),
                                 betrag ? p.einheit : QString(),
                                 adPreis(p),
                                 betrag && !p.storniert && !p.istNaturalrabatt
                                     ? geld::formatiere(p.gesamtSummeInCent())
                                     : QString()};
        for (int s = 0; s < werte.size(); ++s) {
            auto *zelle = new QTableWidgetItem(werte[s]);
            if (s != 1 && s != 3)
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (!betrag) {
                QFont f = zelle->font();
                f.setBold(true);
                zelle->setFont(f);
            }
            if (p.storniert) {
                QFont f = zelle->font();
                f.setStrikeOut(true);
                zelle->setFont(f);
            }
            m_zeilen->setItem(i, s, zelle);
        }
    }
    m_summen->setText(adSummen(*a));

    // A cancelled order is billed no more; the invoice of an order is written by whoever may
    // create invoices, and brought up to date while it is a draft.
    const auto bestehend = rechnungausauftrag::bestehende(m_dienste.rechnungen.liste(), a->id);
    const bool darf = !m_dienste.rechte
        || m_dienste.rechte->darf(Modul::rechnungen,
                                  bestehend ? Recht::bearbeiten : Recht::anlegen);
    m_rechnung->setText(!bestehend ? u"Rechnung erstellen"_s
                            : bestehend->status == RechnungStatus::entwurf
                            ? u"Rechnung aktualisieren"_s
                            : u"Rechnung öffnen"_s);
    m_rechnung->setVisible(a->status != AuftragStatus::storniert && (darf || bestehend));
    m_rechnung->setEnabled(!m_speichert);
    m_editor->setVisible(a->status != AuftragStatus::storniert && darf
                         && (!bestehend || bestehend->status == RechnungStatus::entwurf));
}

void AuftragDetailSeite::rechnungSchreiben()
{
    const auto a = m_dienste.auftraege.auftrag(m_id);
    if (!a || m_speichert)
        return;
    const auto bestehend = rechnungausauftrag::bestehende(m_dienste.rechnungen.liste(), a->id);
    // An issued invoice is a business record: it is opened, never rewritten from the order.
    if (bestehend && bestehend->status != RechnungStatus::entwurf) {
        if (m_router)
            m_router->push(u"/rechnung/"_s + bestehend->id);
        return;
    }
    rechnungausauftrag::Quellen q;
    q.auftrag = auftrag::alsEntwurf(*a);
    q.mwstProzent = a->mehrwertsteuerProzent;
    rechnungausauftrag::Kopf kopf = rechnungausauftrag::kopfAus(*a);
    if (m_dienste.kunden)
        if (const auto kunde = rechnungausauftrag::kundeDes(*a, QString(), *m_dienste.kunden))
            rechnungausauftrag::uebernimmKunde(kopf, *kunde);
    RechnungModel rechnung = rechnungausauftrag::zuSpeichern(
        kopf, rechnungausauftrag::zeilen(q), bestehend, m_dienste.uhr.jetzt());
    m_speichert = true;
    m_rechnung->setEnabled(false);
    fortsetzung::wennFertig(m_dienste.rechnungen.speichern(std::move(rechnung)),
                            this,
                            [this](const QFuture<BelegGespeichert<RechnungModel>> &f) {
                                m_speichert = false;
                                try {
                                    const auto g = f.result();
                                    if (m_router)
                                        m_router->push(u"/rechnung/"_s + g.beleg.id);
                                } catch (...) {
                                    Hinweisleiste::zeigeIn(
                                        this,
                                        u"Rechnung nicht gespeichert: "_s
                                            + fortsetzung::fehlerTextVon(std::current_exception()),
                                        Hinweisleiste::Art::fehler);
                                }
                                aktualisiere();
                            });
}
