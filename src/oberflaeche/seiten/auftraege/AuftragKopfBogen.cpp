#include "oberflaeche/seiten/auftraege/AuftragKopfBogen.h"

#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Formular.h"
#include "oberflaeche/design/Karte.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int akbJahreSpanne = 10;

constexpr std::array akbTypen {AuftragBestelltyp::standard,
                               AuftragBestelltyp::nurLieferung,
                               AuftragBestelltyp::nurDienstleistung,
                               AuftragBestelltyp::bauleistung};

QStringList akbTypNamen()
{
    QStringList namen;
    for (const AuftragBestelltyp t : akbTypen)
        namen << bezeichnung(t);
    return namen;
}

AuftragBestelltyp akbTypAus(const QString &name, AuftragBestelltyp bisher)
{
    for (const AuftragBestelltyp t : akbTypen)
        if (bezeichnung(t) == name)
            return t;
    return bisher;
}

// Whole days, halves away from zero; a number that cannot be read keeps the stored one.
void akbTage(const QHash<QString, QVariant> &w, const QString &name, qint64 &feld)
{
    if (w.contains(name))
        feld = static_cast<qint64>(std::llround(w.value(name).toDouble()));
}

void akbZahl(const QHash<QString, QVariant> &w, const QString &name, double &feld)
{
    if (w.contains(name))
        feld = w.value(name).toDouble();
}

} // namespace

namespace auftragkopf {

std::pair<QDate, QDate> datumsSpanne(const QDate &heute)
{
    return {QDate(heute.year() - akbJahreSpanne, 1, 1),
            QDate(heute.year() + akbJahreSpanne, 12, 31)};
}

} // namespace auftragkopf

AuftragDatumFeld::AuftragDatumFeld(const QString &label,
                                   const std::optional<QDateTime> &wert,
                                   QWidget *parent)
    : QWidget(parent)
    , m_wert(wert)
{
    auto *spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(abstaende::eng);
    spalte->addWidget(design::text(label, TextStil::hinweis, this));
    auto *zeile = new QHBoxLayout;
    m_text = design::text({}, TextStil::koerper, this);
    m_text->setObjectName(u"datumText"_s);
    zeile->addWidget(m_text, 1);
    m_knopf = new QToolButton(this);
    m_knopf->setObjectName(u"datumKnopf"_s);
    m_knopf->setAutoRaise(true);
    zeile->addWidget(m_knopf);
    spalte->addLayout(zeile);

    auto *menue = new QMenu(this);
    m_kalender = new QCalendarWidget(menue);
    m_kalender->setObjectName(u"datumKalender"_s);
    auto *eintrag = new QWidgetAction(menue);
    eintrag->setDefaultWidget(m_kalender);
    menue->addAction(eintrag);
    connect(m_kalender, &QCalendarWidget::clicked, this, [this, menue](const QDate &tag) {
        menue->close();
        waehle(tag);
    });
    connect(m_kalender, &QCalendarWidget::activated, this, [this, menue](const QDate &tag) {
        menue->close();
        waehle(tag);
    });
    connect(m_knopf, &QToolButton::clicked, this, [this, menue] {
        if (m_wert) {
            m_wert.reset();
            zeige();
            emit geaendert();
            return;
        }
        // set when opened, so a sheet left open over the new year still offers today
        const QDate heute = QDate::currentDate();
        const auto [von, bis] = auftragkopf::datumsSpanne(heute);
        m_kalender->setDateRange(von, bis);
        m_kalender->setSelectedDate(heute);
        menue->popup(m_knopf->mapToGlobal(QPoint(0, m_knopf->height())));
    });
    zeige();
}

void AuftragDatumFeld::waehle(const QDate &tag)
{
    m_wert = QDateTime(tag, QTime(0, 0));
    zeige();
    emit geaendert();
}

void AuftragDatumFeld::zeige()
{
    m_text->setText(m_wert ? m_wert->date().toString(u"dd.MM.yyyy"_s) : u"— nicht gesetzt —"_s);
    // greyed while unset, as a placeholder reads
    m_text->setEnabled(m_wert.has_value());
    m_knopf->setText(m_wert ? u"✕"_s : u"📅"_s);
    m_knopf->setToolTip(m_wert ? u"Datum entfernen"_s : u"Datum wählen"_s);
    m_knopf->setAccessibleName(m_knopf->toolTip());
}

AuftragKopfBogen::AuftragKopfBogen(const AuftragModel &auftrag,
                                   std::function<void(const AuftragModel &)> aendern,
                                   QWidget *parent)
    : KopfBogenRahmen({u"auftragKopfBogen"_s,
                       u"Auftragskopf bearbeiten"_s,
                       u"auftragKopfSchliessen"_s,
                       u"work"_s},
                      parent)
    , m_kopie(auftrag)
    , m_aendern(std::move(aendern))
{
    const AuftragModel &a = m_kopie;
    auto *geschaeft = karte(u"Geschäftsdaten"_s, u"work"_s);
    m_geschaeft = new Formular(
        {
            {u"Bestell-Nr. Kunde"_s,
             u"kundenBestellnummer"_s,
             FeldArt::text,
             a.kundenBestellnummer},
            {u"Kommission / BV"_s, u"kommission"_s, FeldArt::text, a.kommission},
            {u"Unsere Referenz"_s, u"unsereReferenz"_s, FeldArt::text, a.unsereReferenz},
            {u"Verkäufer intern"_s, u"verkaeuferIntern"_s, FeldArt::text, a.verkaeuferIntern},
            {u"Auftragsart"_s, u"auftragsart"_s, FeldArt::text, a.auftragsart},
            {u"Geschäftsvorfall"_s,
             u"bestelltyp"_s,
             FeldArt::auswahl,
             bezeichnung(a.bestelltyp),
             {},
             akbTypNamen()},
        },
        geschaeft);
    geschaeft->fuegeHinzu(m_geschaeft);
    m_termine.insert(u"kundenBestelldatum"_s,
                     new AuftragDatumFeld(u"Bestelldatum"_s, a.kundenBestelldatum, geschaeft));
    geschaeft->fuegeHinzu(m_termine.value(u"kundenBestelldatum"_s));

    auto *termine = karte(u"Termine"_s, u"event"_s);
    m_termine.insert(u"wunschtermin"_s,
                     new AuftragDatumFeld(u"Wunschtermin Kunde"_s, a.wunschtermin, termine));
    m_termine.insert(u"liefertermin"_s,
                     new AuftragDatumFeld(u"Bestätigter Liefertermin"_s, a.liefertermin, termine));
    m_termine.insert(u"geliefertAm"_s,
                     new AuftragDatumFeld(u"Tatsächlich geliefert am"_s, a.geliefertAm, termine));
    for (const QString &name : {u"wunschtermin"_s, u"liefertermin"_s, u"geliefertAm"_s})
        termine->fuegeHinzu(m_termine.value(name));
    for (auto it = m_termine.cbegin(); it != m_termine.cend(); ++it) {
        it.value()->setObjectName(it.key());
        connect(it.value(), &AuftragDatumFeld::geaendert, this, [this] { uebernimm(); });
    }

    auto *konditionen = karte(u"Konditionen"_s, u"payments"_s);
    m_konditionen = new Formular(
        {
            {u"Zahlungsziel (Tage)"_s,
             u"zahlungszielTage"_s,
             FeldArt::zahl,
             static_cast<double>(a.zahlungszielTage)},
            {u"Skonto (%)"_s, u"skontoProzent"_s, FeldArt::zahl, a.skontoProzent},
            {u"Skonto-Tage"_s, u"skontoTage"_s, FeldArt::zahl, static_cast<double>(a.skontoTage)},
            {u"MwSt (%)"_s, u"mehrwertsteuerProzent"_s, FeldArt::zahl, a.mehrwertsteuerProzent},
            {u"Kleinunternehmer (§19 UStG)"_s,
             u"kleinunternehmer"_s,
             FeldArt::schalter,
             a.kleinunternehmer,
             u"Keine MwSt im Beleg"_s},
            {u"Reverse-Charge (§13b UStG)"_s,
             u"reverseCharge"_s,
             FeldArt::schalter,
             a.reverseCharge,
             u"Steuerschuld beim Empfänger"_s},
            {u"Versandart"_s, u"versandArt"_s, FeldArt::text, a.versandArt},
            {u"Incoterms"_s, u"incoterms"_s, FeldArt::text, a.incoterms},
        },
        konditionen);
    konditionen->fuegeHinzu(m_konditionen);

    auto *rollen = karte(u"Adress-Rollen"_s, u"location_on"_s);
    const auto rolle = [&](const QString &schalter,
                           const QString &label,
                           bool an,
                           const QList<FormularZeile> &felder) {
        auto *f = new Formular({{label, schalter, FeldArt::schalter, an}}, rollen);
        rollen->fuegeHinzu(f);
        auto *details = new Formular(felder, rollen);
        details->setObjectName(schalter + u"Felder"_s);
        rollen->fuegeHinzu(details);
        m_rollenFelder.insert(schalter, details);
        connect(f, &Formular::geaendert, this, [this] { uebernimm(); });
        connect(details, &Formular::geaendert, this, [this] { uebernimm(); });
        return f;
    };
    m_rollenSchalter = {
        rolle(u"rechnungsempfaengerAbweichend"_s,
              u"Rechnungsempfänger abweichend"_s,
              a.rechnungsempfaengerAbweichend,
              {{u"Name"_s, u"rechnungsempfaengerName"_s, FeldArt::text, a.rechnungsempfaengerName},
               {u"Adresse"_s,
                u"rechnungsempfaengerAdresse"_s,
                FeldArt::mehrzeilig,
                a.rechnungsempfaengerAdresse},
               {u"Ansprechpartner"_s,
                u"rechnungsempfaengerAnsprechpartner"_s,
                FeldArt::text,
                a.rechnungsempfaengerAnsprechpartner},
               {u"E-Mail"_s,
                u"rechnungsempfaengerEmail"_s,
                FeldArt::text,
                a.rechnungsempfaengerEmail}}),
        rolle(u"leistungsempfaengerAbweichend"_s,
              u"Leistungsempfänger abweichend (§13b)"_s,
              a.leistungsempfaengerAbweichend,
              {{u"Name"_s, u"leistungsempfaengerName"_s, FeldArt::text, a.leistungsempfaengerName},
               {u"Adresse"_s,
                u"leistungsempfaengerAdresse"_s,
                FeldArt::mehrzeilig,
                a.leistungsempfaengerAdresse}}),
        rolle(
            u"lieferadresseAbweichend"_s,
            u"Lieferadresse abweichend"_s,
            a.lieferadresseAbweichend,
            {{u"Name"_s, u"lieferadresseName"_s, FeldArt::text, a.lieferadresseName},
             {u"Adresse"_s, u"lieferadresseAdresse"_s, FeldArt::mehrzeilig, a.lieferadresseAdresse},
             {u"Ansprechpartner"_s,
              u"lieferadresseAnsprechpartner"_s,
              FeldArt::text,
              a.lieferadresseAnsprechpartner},
             {u"Hinweis (Zugangscode, Hausmeister …)"_s,
              u"lieferadresseHinweis"_s,
              FeldArt::text,
              a.lieferadresseHinweis}}),
    };

    auto *notizen = karte(u"Notizen"_s, u"notes"_s);
    m_notizen = new Formular(
        {
            {u"Interne Notiz"_s, u"interneNotiz"_s, FeldArt::mehrzeilig, a.interneNotiz},
            {u"Einleitungstext (für Beleg)"_s,
             u"einleitungsText"_s,
             FeldArt::mehrzeilig,
             a.einleitungsText},
            {u"Schlusstext (für Beleg)"_s, u"schlussText"_s, FeldArt::mehrzeilig, a.schlussText},
        },
        notizen);
    notizen->fuegeHinzu(m_notizen);

    for (Formular *f : {m_geschaeft, m_konditionen, m_notizen})
        connect(f, &Formular::geaendert, this, [this] { uebernimm(); });
    zeigeRollen();
    fertig(parent);
}

// Only a role that is switched on shows its fields; switched off they keep what was typed.
void AuftragKopfBogen::zeigeRollen()
{
    const QHash<QString, bool> an {
        {u"rechnungsempfaengerAbweichend"_s, m_kopie.rechnungsempfaengerAbweichend},
        {u"leistungsempfaengerAbweichend"_s, m_kopie.leistungsempfaengerAbweichend},
        {u"lieferadresseAbweichend"_s, m_kopie.lieferadresseAbweichend},
    };
    for (auto it = m_rollenFelder.cbegin(); it != m_rollenFelder.cend(); ++it)
        it.value()->setVisible(an.value(it.key()));
}

void AuftragKopfBogen::uebernimm()
{
    if (m_setzt)
        return;
    AuftragModel &k = m_kopie;
    const auto g = m_geschaeft->werte();
    kopfbogen::text(g, u"kundenBestellnummer"_s, k.kundenBestellnummer);
    kopfbogen::text(g, u"kommission"_s, k.kommission);
    kopfbogen::text(g, u"unsereReferenz"_s, k.unsereReferenz);
    kopfbogen::text(g, u"verkaeuferIntern"_s, k.verkaeuferIntern);
    kopfbogen::text(g, u"auftragsart"_s, k.auftragsart);
    const AuftragBestelltyp typ = akbTypAus(g.value(u"bestelltyp"_s).toString(), k.bestelltyp);
    const auto c = m_konditionen->werte();
    akbTage(c, u"zahlungszielTage"_s, k.zahlungszielTage);
    akbZahl(c, u"skontoProzent"_s, k.skontoProzent);
    akbTage(c, u"skontoTage"_s, k.skontoTage);
    akbZahl(c, u"mehrwertsteuerProzent"_s, k.mehrwertsteuerProzent);
    kopfbogen::schalter(c, u"kleinunternehmer"_s, k.kleinunternehmer);
    kopfbogen::schalter(c, u"reverseCharge"_s, k.reverseCharge);
    kopfbogen::text(c, u"versandArt"_s, k.versandArt);
    kopfbogen::text(c, u"incoterms"_s, k.incoterms);
    // The business case decides who owes the tax: construction work the recipient, every
    // other case the seller. A switch set by hand stands until the case is chosen again.
    if (typ != k.bestelltyp) {
        k.bestelltyp = typ;
        k.reverseCharge = typ == AuftragBestelltyp::bauleistung;
        m_setzt = true;
        m_konditionen->setzeWert(u"reverseCharge"_s, k.reverseCharge);
        m_setzt = false;
    }
    QHash<QString, QVariant> r;
    for (Formular *f : std::as_const(m_rollenSchalter))
        r.insert(f->werte());
    for (Formular *f : std::as_const(m_rollenFelder))
        r.insert(f->werte());
    kopfbogen::schalter(r, u"rechnungsempfaengerAbweichend"_s, k.rechnungsempfaengerAbweichend);
    kopfbogen::text(r, u"rechnungsempfaengerName"_s, k.rechnungsempfaengerName);
    kopfbogen::text(r, u"rechnungsempfaengerAdresse"_s, k.rechnungsempfaengerAdresse);
    kopfbogen::text(
        r, u"rechnungsempfaengerAnsprechpartner"_s, k.rechnungsempfaengerAnsprechpartner);
    kopfbogen::text(r, u"rechnungsempfaengerEmail"_s, k.rechnungsempfaengerEmail);
    kopfbogen::schalter(r, u"leistungsempfaengerAbweichend"_s, k.leistungsempfaengerAbweichend);
    kopfbogen::text(r, u"leistungsempfaengerName"_s, k.leistungsempfaengerName);
    kopfbogen::text(r, u"leistungsempfaengerAdresse"_s, k.leistungsempfaengerAdresse);
    kopfbogen::schalter(r, u"lieferadresseAbweichend"_s, k.lieferadresseAbweichend);
    kopfbogen::text(r, u"lieferadresseName"_s, k.lieferadresseName);
    kopfbogen::text(r, u"lieferadresseAdresse"_s, k.lieferadresseAdresse);
    kopfbogen::text(r, u"lieferadresseAnsprechpartner"_s, k.lieferadresseAnsprechpartner);
    kopfbogen::text(r, u"lieferadresseHinweis"_s, k.lieferadresseHinweis);
    const auto n = m_notizen->werte();
    kopfbogen::text(n, u"interneNotiz"_s, k.interneNotiz);
    kopfbogen::text(n, u"einleitungsText"_s, k.einleitungsText);
    kopfbogen::text(n, u"schlussText"_s, k.schlussText);
    k.kundenBestelldatum = m_termine.value(u"kundenBestelldatum"_s)->wert();
    k.wunschtermin = m_termine.value(u"wunschtermin"_s)->wert();
    k.liefertermin = m_termine.value(u"liefertermin"_s)->wert();
    k.geliefertAm = m_termine.value(u"geliefertAm"_s)->wert();
    zeigeRollen();
    if (m_aendern)
        m_aendern(m_kopie);
}
