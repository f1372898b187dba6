#include "oberflaeche/seiten/lieferantangebote/LieferantAngebotKopfBogen.h"

#include "kern/Zahl.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/seiten/projekte/ProjektPicker.h"
#include "provider/projekte/ProjektListeNotifier.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

LieferantAngebotKopfBogen::LieferantAngebotKopfBogen(Anbindung anbindung, QWidget *parent)
    : KopfBogenRahmen(
        {u"laKopfBogen"_s, u"Kopfdaten bearbeiten"_s, u"laKopfSchliessen"_s, u"work"_s}, parent)
    , m_an(std::move(anbindung))
{
    auto *projekt = karte(u"Projekt verknüpfen (optional)"_s, u"folder"_s);
    m_projekt = design::konturKnopf(QString(), projekt, u"folder"_s);
    m_projekt->setObjectName(u"laProjekt"_s);
    projekt->fuegeHinzu(m_projekt);
    connect(m_projekt, &QPushButton::clicked, this, [this] {
        if (!m_an.projekte)
            return;
        const QPointer<LieferantAngebotKopfBogen> bogen(this);
        zeigeProjektPicker(this, *m_an.projekte, [bogen](const std::optional<ProjektModel> &p) {
            if (!bogen || !p)
                return;
            bogen->m_an.kopie.projektId = p->id;
            bogen->m_an.seiteNeu();
            bogen->zeige();
        });
    });

    auto *anfrage = karte(u"Anfrage verknüpfen (optional)"_s, u"link"_s);
    m_anfrage = design::konturKnopf(QString(), anfrage, u"link"_s);
    m_anfrage->setObjectName(u"laAnfrage"_s);
    anfrage->fuegeHinzu(m_anfrage);
    connect(m_anfrage, &QPushButton::clicked, this, [this] {
        if (m_an.anfrageWaehlen)
            m_an.anfrageWaehlen();
    });

    LieferantAngebotModel &a = m_an.kopie;
    // a quote usually holds for 30 days; its delivery is usually proposed two weeks after it
    const auto nach = [&a](int tage) {
        return [&a, tage] { return a.angebotsdatum.date().addDays(tage); };
    };
    felder(
        karte(u"Angebotsdaten"_s, u"description"_s),
        {zeile(u"laNummer"_s,
               u"Angebotsnummer (Lieferant)"_s,
               &a.lieferantenAngebotsnummer,
               u"z.B. ANG-2026-12345"_s),
         datum(u"laAngebotsdatum"_s, u"Angebotsdatum"_s, a.angebotsdatum),
         datum(u"laEingangsdatum"_s, u"Eingangsdatum"_s, a.eingangsdatum).daneben(),
         datum(u"laGueltigBis"_s, u"Gültig bis"_s, a.gueltigBis, nach(30)),
         datum(u"laLiefertermin"_s, u"Liefertermin-Vorschlag"_s, a.lieferterminVorschlag, nach(14))
             .daneben()});
    (void)betragsKarte(u"la"_s, betraegeVon(m_an.betraege, a));
    felder(karte(u"Skonto & Konditionen"_s, u"sell"_s),
           skontoFelder() << zeile(
               u"laIncoterms"_s, u"Incoterms"_s, &a.incoterms, u"z.B. EXW, FCA, DAP …"_s)
                          << zeile(u"laVersand"_s,
                                   u"Versandart"_s,
                                   &a.versandArt,
                                   u"z.B. Spedition, Paket, Selbstabholung"_s)
                          << absatz(u"laZahlung"_s,
                                    u"Zahlungsbedingungen"_s,
                                    &a.zahlungsbedingungen,
                                    u"z.B. Netto 30 Tage"_s));

    auto *status = karte(u"Status & Anhang"_s, u"flag"_s);
    m_status = new QComboBox;
    m_status->setObjectName(u"laStatusWahl"_s);
    status->fuegeHinzu(kopfbogen::mitLabel(u"Status"_s, m_status, status));
    auto *datei = design::primaerKnopf(QString(), status, u"attach_file"_s);
    datei->setObjectName(u"laDatei"_s);
    datei->setToolTip(u"PDF/XML wählen"_s);
    datei->setAccessibleName(u"PDF/XML wählen"_s);
    Feld pfad =
        zeile(u"laPdfPfad"_s, u"PDF/XML-Pfad"_s, &a.pdfPfad, u"Datei wählen oder Pfad eintippen"_s);
    pfad.knopf = datei;
    felder(status, {pfad, absatz(u"laNotiz"_s, u"Interne Notiz"_s, &a.interneNotiz, {}, 3)});

    connect(datei, &QPushButton::clicked, this, [this] {
        if (m_an.dateiWaehlen)
            m_an.dateiWaehlen();
    });
    connect(m_status, &QComboBox::activated, this, [this](int i) {
        if (m_fuellt)
            return;
        m_an.kopie.status = static_cast<LieferantAngebotStatus>(m_status->itemData(i).toInt());
        m_an.seiteNeu();
        zeige();
    });

    zeigeEingaben();
    zeige();
    fertig(parent);
}

void LieferantAngebotKopfBogen::feldGeaendert(const QString &name)
{
    m_an.seiteNeu();
    if (findChild<QPushButton *>(name))
        zeige();
}

void LieferantAngebotKopfBogen::zeige()
{
    LieferantAngebotModel &a = m_an.kopie;
    const ProjektModel *projekt = nullptr;
    if (m_an.projekte && !a.projektId.isEmpty())
        for (const ProjektModel &p : m_an.projekte->liste())
            if (p.id == a.projektId)
                projekt = &p;
    QString titel = projekt ? projekt->name : u"— kein Projekt verknüpft —"_s;
    if (projekt && !projekt->kundenname.isEmpty())
        titel += u"\n"_s + projekt->kundenname;
    m_projekt->setText(titel);
    m_projekt->setEnabled(m_an.projekte != nullptr);

    QString anfrage = a.anfrageNummer.isEmpty() ? u"— keine Anfrage verknüpft —"_s
                                                : u"Anfrage "_s + a.anfrageNummer;
    if (!a.positionen.isEmpty())
        anfrage += u"\n"_s + zahl::anzahl(a.positionen.size(), u"Position"_s, u"Positionen"_s)
            + u" übernommen"_s;
    m_anfrage->setText(anfrage);

    zeigeFelder(false);
    m_fuellt = true;
    m_status->clear();
    // "Abgelehnt" is reached through the rejection with its reason only
    for (LieferantAngebotStatus s : lieferantangebot::alleStatus())
        if (s != LieferantAngebotStatus::abgelehnt || a.status == s)
            m_status->addItem(bezeichnung(s), static_cast<int>(s));
    m_status->setCurrentIndex(m_status->findData(static_cast<int>(a.status)));
    m_fuellt = false;
}
