#include "oberflaeche/seiten/eingangsrechnungen/EingangsRechnungBogen.h"

#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Karte.h"

#include <QComboBox>
#include <QPushButton>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// what a supplier's invoice is usually due in
constexpr int erbFaelligTage = 30;

} // namespace

EingangsRechnungBogen::EingangsRechnungBogen(Anbindung anbindung, QWidget *parent)
    : KopfBogenRahmen({u"eingangBogen"_s,
                       u"Eingangsrechnung bearbeiten"_s,
                       u"eingangBogenSchliessen"_s,
                       u"receipt_long"_s},
                      parent)
    , m_an(std::move(anbindung))
{
    EingangsRechnungModel &r = m_an.kopie;
    // the time of day stays, so the deadline keeps its distance from the invoice
    Feld reDatum = datum(u"eingangReDatum"_s, u"Rechnungsdatum"_s, r.rechnungsdatum);
    reDatum.setzeDatum = [this, &r](const QDate &tag) {
        r.rechnungsdatum = QDateTime(tag, r.rechnungsdatum.time());
        eingangsbetrag::skontoIn(m_an.betraege, r);
    };
    Feld leistung =
        datum(u"eingangLeistung"_s, u"Leistungsdatum (§14 UStG)"_s, r.leistungsdatum, [&r] {
            return r.rechnungsdatum.date();
        });
    leistung.notiz = u"Leer = entspricht Rechnungsdatum"_s;
    felder(karte(u"Rechnungsdaten"_s, u"receipt_long"_s),
           {zeile(u"eingangReNr"_s,
                  u"Rechnungsnummer (Lieferant)"_s,
                  &r.lieferantenRechnungsnummer,
                  u"z.B. RE-2026-12345"_s),
            reDatum,
            datum(u"eingangEingangsdatum"_s, u"Eingangsdatum"_s, r.eingangsdatum).daneben(),
            leistung,
            datum(u"eingangFaellig"_s, u"Fällig am"_s, r.faelligAm, [&r] {
                return r.rechnungsdatum.date().addDays(erbFaelligTage);
            })});

    (void)betragsKarte(u"eingang"_s, betraegeVon(m_an.betraege, r));
    auto *skontoKarte = karte(u"Skonto"_s, u"savings"_s);
    felder(skontoKarte, skontoFelder());
    skontoHinweis(skontoKarte, u"eingangSkontoHinweis"_s);

    auto *anhang = karte(u"Status & Anhang"_s, u"attach_file"_s);
    m_status = new QComboBox;
    m_status->setObjectName(u"eingangStatusWahl"_s);
    design::radNurMitFokus(m_status);
    anhang->fuegeHinzu(kopfbogen::mitLabel(u"Status"_s, m_status, anhang));
    m_datei = design::primaerKnopf(QString(), anhang, u"attach_file"_s);
    m_datei->setObjectName(u"eingangDatei"_s);
    m_datei->setToolTip(u"PDF/XML wählen"_s);
    m_datei->setAccessibleName(u"PDF/XML wählen"_s);
    Feld pfad = zeile(u"eingangPdfPfad"_s,
                      u"PDF-Pfad (GoBD)"_s,
                      &r.pdfPfad,
                      u"Datei wählen oder Pfad eintippen"_s);
    pfad.knopf = m_datei;
    felder(anhang, {pfad, absatz(u"eingangNotiz"_s, u"Interne Notiz"_s, &r.interneNotiz, {}, 3)});

    auto *fertigKnopf = design::primaerKnopf(u"Fertig"_s, anhang, u"check"_s, Ton::warnung);
    fertigKnopf->setObjectName(u"eingangFertig"_s);
    anhang->fuegeHinzu(fertigKnopf);

    connect(fertigKnopf, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_datei, &QPushButton::clicked, this, [this] {
        if (m_an.dateiWaehlen)
            m_an.dateiWaehlen();
    });
    connect(m_status, &QComboBox::activated, this, [this](int i) {
        if (m_fuellt)
            return;
        m_an.kopie.status = static_cast<EingangsRechnungStatus>(m_status->itemData(i).toInt());
        m_an.seiteNeu();
    });

    zeigeEingaben();
    zeige();
    fertig(parent);
}

void EingangsRechnungBogen::feldGeaendert(const QString &name)
{
    (void)name;
    m_an.seiteNeu();
}

void EingangsRechnungBogen::zeige()
{
    const EingangsRechnungModel &r = m_an.kopie;
    zeigeFelder(false);
    zeigeSkontoHinweis(r.skontoFristAm, r.skontoBetragInCent);

    const bool storniert = r.status == EingangsRechnungStatus::storniert;
    m_fuellt = true;
    m_status->clear();
    // "Storniert" is reached through the cancellation with its reason only
    for (EingangsRechnungStatus s : eingangsrechnung::alleStatus())
        if (s != EingangsRechnungStatus::storniert || r.status == s)
            m_status->addItem(bezeichnung(s), static_cast<int>(s));
    m_status->setCurrentIndex(m_status->findData(static_cast<int>(r.status)));
    m_fuellt = false;
    // a cancelled invoice is kept as it was booked: only its note may grow
    for (const char *name : {"eingangReNr",
                             "eingangNetto",
                             "eingangSatz",
                             "eingangBrutto",
                             "eingangSkonto",
                             "eingangFrist",
                             "eingangStatusWahl",
                             "eingangPdfPfad",
                             "eingangDatei",
                             "eingangReDatum",
                             "eingangEingangsdatum",
                             "eingangLeistung",
                             "eingangFaellig"})
        findChild<QWidget *>(QString::fromLatin1(name))->setEnabled(!storniert);
}
