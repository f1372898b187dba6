#include "oberflaeche/seiten/leuchten/LdtImportDialog.h"

#include "logik/leuchten/LeuchtenBeschriftung.h"
#include "oberflaeche/design/Abschnitt.h"
#include "oberflaeche/design/Abstaende.h"
#include "oberflaeche/design/AppDesign.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/FormularTextfeld.h"
#include "oberflaeche/design/InfoKarte.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/seiten/daten/DateiWahl.h"
#include "oberflaeche/seiten/leuchten/LvkPolarBild.h"
#include "plattform/Fortsetzung.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int importDialogBreite = 560;
constexpr int importDialogHoehe = 760;
constexpr int importFotoGroesse = 52;

// The photo cut to a square with rounded corners.
QPixmap ldtFotoVorschau(const QByteArray &bytes)
{
    QPixmap bild;
    bild.loadFromData(bytes);
    QPixmap vorschau(importFotoGroesse, importFotoGroesse);
    vorschau.fill(Qt::transparent);
    if (bild.isNull())
        return vorschau;
    const QPixmap gefuellt =
        bild.scaled(vorschau.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QPainter p(&vorschau);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath rand;
    rand.addRoundedRect(QRectF(vorschau.rect()), 8, 8);
    p.setClipPath(rand);
    p.drawPixmap((vorschau.width() - gefuellt.width()) / 2,
                 (vorschau.height() - gefuellt.height()) / 2,
                 gefuellt);
    return vorschau;
}

QWidget *ldtFeldZeile(const QList<QWidget *> &teile, QWidget *eltern)
{
    auto *zeile = new QWidget(eltern);
    auto *l = design::reihe(zeile, {});
    for (QWidget *t : teile)
        l->addWidget(t, 1);
    return zeile;
}

} // namespace

LdtImportDialog::LdtImportDialog(const LdtParseErgebnis &ergebnis,
                                 const QString &dateiname,
                                 QWidget *parent)
    : QDialog(parent)
    , m_gelesen(ergebnis.leuchte.value_or(LeuchteModel {}))
    , m_warnungen(ergebnis.warnungen)
    , m_auswahl(ldtimport::ausgangswerte(m_gelesen))
{
    setObjectName(u"ldtImportDialog"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"LDT-Import prüfen"_s);
    setModal(true);
    setMinimumWidth(importDialogBreite);
    resize(importDialogBreite, importDialogHoehe);

    auto *aussen = new QVBoxLayout(this);
    aussen->addWidget(baueKopf(dateiname));
    auto *flaeche = design::rollFlaeche(this);
    flaeche->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *koerper = new QWidget(flaeche);
    koerper->setObjectName(u"ldtImportKoerper"_s);
    auto *spalte = new QVBoxLayout(koerper);
    spalte->setSpacing(abstaende::abschnitt);

    if (!m_warnungen.isEmpty()) {
        auto *banner = new Karte({u"Heuristik-Treffer – bitte prüfen"_s,
                                  u"warning_amber"_s,
                                  Ton::warnung,
                                  Karte::Grund::getoent},
                                 koerper);
        banner->setObjectName(u"ldtWarnungen"_s);
        for (const QString &w : std::as_const(m_warnungen))
            banner->fuegeHinzu(design::text(u"• "_s + w, TextStil::klein, banner));
        spalte->addWidget(banner);
    }
    spalte->addWidget(baueKlassifikation());
    spalte->addWidget(baueMetadaten());
    spalte->addWidget(baueElektro());
    spalte->addWidget(baueLichttechnik());
    spalte->addWidget(baueLebensdauer());
    spalte->addWidget(baueMatrix());
    spalte->addWidget(new LvkPolarBild(m_gelesen, false, koerper));
    spalte->addStretch();
    flaeche->setWidget(koerper);
    aussen->addWidget(flaeche, 1);

    auto *knoepfe = new QDialogButtonBox(this);
    auto *abbrechen = design::konturKnopf(u"Abbrechen"_s, this);
    abbrechen->setObjectName(u"ldtAbbrechen"_s);
    knoepfe->addButton(abbrechen, QDialogButtonBox::RejectRole);
    auto *importieren = design::primaerKnopf(u"Importieren"_s, this, u"check"_s);
    importieren->setObjectName(u"ldtImportieren"_s);
    knoepfe->addButton(importieren, QDialogButtonBox::AcceptRole);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(importieren, &QPushButton::clicked, this, &LdtImportDialog::bestaetigen);
    aussen->addWidget(knoepfe);
}

QWidget *LdtImportDialog::baueKopf(const QString &dateiname)
{
    auto *kopf = new QWidget(this);
    auto *zeile = design::reihe(kopf, {});
    zeile->addWidget(design::symbolBild(u"upload_file"_s, Ton::akzent, 28, kopf));
    auto *texte = new QVBoxLayout;
    texte->addWidget(design::text(u"LDT-Import prüfen"_s, TextStil::titel, kopf));
    auto *name = design::text({}, TextStil::hinweis, kopf);
    name->setObjectName(u"ldtDateiname"_s);
    name->setWordWrap(false);
    name->setText(
        name->fontMetrics().elidedText(dateiname, Qt::ElideRight, importDialogBreite - 80));
    name->setToolTip(dateiname);
    texte->addWidget(name);
    zeile->addLayout(texte, 1);
    return kopf;
}

QWidget *LdtImportDialog::segmente(const QString &name,
                                   const QList<std::pair<QString, int>> &werte,
                                   int gewaehlt,
                                   const std::function<void(int)> &setze)
{
    auto *zeile = new QWidget(this);
    zeile->setObjectName(name);
    auto *l = design::reihe(zeile, {});
    auto *gruppe = new QButtonGroup(zeile);
    for (const auto &[text, wert] : werte) {
        auto *knopf = new QRadioButton(design::ohneKuerzel(text), zeile);
        knopf->setObjectName(name + u'_' + QString::number(wert));
        knopf->setChecked(wert == gewaehlt);
        gruppe->addButton(knopf, wert);
        l->addWidget(knopf);
    }
    l->addStretch();
    connect(gruppe, &QButtonGroup::idClicked, this, setze);
    return zeile;
}

QWidget *LdtImportDialog::baueKlassifikation()
{
    auto *abschnitt = new Abschnitt(u"KLASSIFIKATION"_s, this);
    abschnitt->fuegeHinzu(design::text(u"Leuchtentyp"_s, TextStil::klein, abschnitt));
    abschnitt->fuegeHinzu(
        segmente(u"ldtLeuchtentyp"_s,
                 {{u"Normal"_s, static_cast<int>(LeuchteTyp::normal)},
                  {u"Notleuchte"_s, static_cast<int>(LeuchteTyp::notleuchte)},
                  {u"Rettungszeichen"_s, static_cast<int>(LeuchteTyp::rettungszeichenleuchte)}},
                 static_cast<int>(m_auswahl.leuchteTyp),
                 [this](int wert) { m_auswahl.leuchteTyp = static_cast<LeuchteTyp>(wert); }));
    abschnitt->fuegeHinzu(design::text(u"Anwendungsbereich"_s, TextStil::klein, abschnitt));
    abschnitt->fuegeHinzu(
        segmente(u"ldtBereich"_s,
                 {{u"Innen"_s, static_cast<int>(LeuchtenBereich::innen)},
                  {u"Außen"_s, static_cast<int>(LeuchtenBereich::aussen)}},
                 static_cast<int>(m_auswahl.bereich),
                 [this](int wert) { m_auswahl.bereich = static_cast<LeuchtenBereich>(wert); }));
    return abschnitt;
}

QWidget *LdtImportDialog::baueMetadaten()
{
    using T = FormularTextfeld::Tastatur;
    const auto feld = [this](const QString &schluessel,
                             const QString &label,
                             const QString &wert,
                             T tastatur,
                             const QString &hinweis = {}) {
        auto *f = FormularTextfeld::benannt(this, schluessel, label, hinweis, tastatur);
        f->setzeText(wert);
        m_felder.insert(schluessel, f);
        return f;
    };
    feld(u"ldtHersteller"_s, u"Hersteller"_s, m_auswahl.hersteller, T::text);
    feld(u"ldtModell"_s, u"Modellbezeichnung"_s, m_auswahl.modell, T::text);
    feld(u"ldtArtikelnummer"_s, u"Artikelnummer"_s, m_auswahl.artikelNummer, T::text);
    feld(u"ldtLeistung"_s, u"Systemleistung (W)"_s, m_auswahl.leistung, T::zahl);
    feld(u"ldtLichtstrom"_s, u"Lichtstrom (lm)"_s, m_auswahl.lichtstrom, T::zahl);
    feld(u"ldtCct"_s, u"Farbtemperatur (K)"_s, m_auswahl.cct, T::zahl);
    feld(u"ldtCri"_s, u"Farbwiedergabe Ra"_s, m_auswahl.cri, T::zahl);
    feld(u"ldtLxx"_s, u"Lichtstromerhalt Lxx (%)"_s, m_auswahl.lebensdauerLxx, T::zahl);
    feld(u"ldtStunden"_s, u"Nennlebensdauer (h)"_s, m_auswahl.lebensdauerStunden, T::zahl);
    feld(u"ldtUgr"_s,
         u"UGR laut Datenblatt (optional)"_s,
         m_auswahl.manuellUgr,
         T::zahl,
         u"z. B. 16"_s);

    auto *abschnitt = new Abschnitt(u"METADATEN"_s, this);
    m_fotoZeile = new QWidget(abschnitt);
    m_fotoZeile->setObjectName(u"ldtFotoZeile"_s);
    design::reihe(m_fotoZeile, {});
    m_fotoZeile->hide();
    abschnitt->fuegeHinzu(m_fotoZeile);
    for (const QString &s : {u"ldtHersteller"_s, u"ldtModell"_s, u"ldtArtikelnummer"_s})
        abschnitt->fuegeHinzu(m_felder.value(s));
    return abschnitt;
}

QWidget *LdtImportDialog::baueElektro()
{
    auto *abschnitt = new Abschnitt(u"ELEKTROTECHNIK"_s, this);
    abschnitt->fuegeHinzu(ldtFeldZeile(
        {m_felder.value(u"ldtLeistung"_s), m_felder.value(u"ldtLichtstrom"_s)}, abschnitt));

    auto *dimm = new QComboBox(abschnitt);
    dimm->setObjectName(u"ldtDimmprofil"_s);
    for (const DimmTyp t : leuchtentext::alleDimmTypen())
        dimm->addItem(leuchtentext::dimmTyp(t), static_cast<int>(t));
    dimm->setCurrentIndex(dimm->findData(static_cast<int>(m_auswahl.dimmTyp)));
    connect(dimm, &QComboBox::currentIndexChanged, this, [this, dimm] {
        m_auswahl.dimmTyp = static_cast<DimmTyp>(dimm->currentData().toInt());
    });
    abschnitt->fuegeHinzu(design::beschriftet(u"Dimmprofil"_s, dimm, abschnitt));

    auto *montage = new QWidget(abschnitt);
    auto *montageZeile = design::reihe(montage, {});
    for (const MontageArt art : {MontageArt::anbau,
                                 MontageArt::einbau,
                                 MontageArt::pendel,
                                 MontageArt::wand,
                                 MontageArt::mastaufsatz}) {
        auto *chip = new QCheckBox(design::ohneKuerzel(bezeichnung(art)), montage);
        chip->setObjectName(u"ldtMontage_"_s + namensTabelle(art).name(art));
        chip->setChecked(m_auswahl.montageArten.contains(art));
        connect(chip, &QCheckBox::toggled, this, [this, art](bool an) {
            m_auswahl.montageArten.removeAll(art);
            if (an)
                m_auswahl.montageArten.append(art);
        });
        montageZeile->addWidget(chip);
    }
    montageZeile->addStretch();
    abschnitt->fuegeHinzu(
        design::beschriftet(u"Montageart (Mehrfachauswahl)"_s, montage, abschnitt));

    m_bauart = new QComboBox(abschnitt);
    m_bauart->setObjectName(u"ldtBauart"_s);
    for (const Bauart b : leuchtentext::alleBauarten())
        m_bauart->addItem(leuchtentext::bauart(b, leuchtentext::BauartForm::import),
                          static_cast<int>(b));
    m_bauart->setCurrentIndex(m_bauart->findData(static_cast<int>(m_auswahl.bauart)));
    abschnitt->fuegeHinzu(design::beschriftet(u"Bauart"_s, m_bauart, abschnitt));

    m_schiene = new QComboBox(abschnitt);
    m_schiene->setObjectName(u"ldtSchienensystem"_s);
    m_schiene->addItem(u"– keines / unbekannt –"_s, -1);
    for (const Schienensystem s : leuchtentext::alleSchienensysteme())
        m_schiene->addItem(leuchtentext::schienensystem(s), static_cast<int>(s));
    m_schiene->setCurrentIndex(
        m_auswahl.schienensystem ? m_schiene->findData(static_cast<int>(*m_auswahl.schienensystem))
                                 : 0);
    m_schieneZeile = design::beschriftet(u"Schienensystem (optional)"_s, m_schiene, abschnitt);
    abschnitt->fuegeHinzu(m_schieneZeile);
    m_schieneZeile->setVisible(m_auswahl.bauart == Bauart::lichtbandeinsatz);

    connect(m_schiene, &QComboBox::currentIndexChanged, this, [this] {
        const int wert = m_schiene->currentData().toInt();
        m_auswahl.schienensystem =
            wert < 0 ? std::nullopt : std::optional(static_cast<Schienensystem>(wert));
    });
    connect(m_bauart, &QComboBox::currentIndexChanged, this, [this] {
        m_auswahl.bauart = static_cast<Bauart>(m_bauart->currentData().toInt());
        const bool band = m_auswahl.bauart == Bauart::lichtbandeinsatz;
        if (!band)
            m_schiene->setCurrentIndex(0);
        m_schieneZeile->setVisible(band);
    });
    return abschnitt;
}

QWidget *LdtImportDialog::baueLichttechnik()
{
    auto *abschnitt = new Abschnitt(u"LICHTTECHNIK"_s, this);
    abschnitt->fuegeHinzu(
        ldtFeldZeile({m_felder.value(u"ldtCct"_s), m_felder.value(u"ldtCri"_s)}, abschnitt));
    return abschnitt;
}

QWidget *LdtImportDialog::baueLebensdauer()
{
    auto *abschnitt = new Abschnitt(u"LEBENSDAUER (DATENBLATT, FÜR WARTUNGSFAKTOR)"_s, this);
    abschnitt->fuegeHinzu(
        ldtFeldZeile({m_felder.value(u"ldtLxx"_s), m_felder.value(u"ldtStunden"_s)}, abschnitt));
    abschnitt->fuegeHinzu(design::text(
        u"Aus dem Hersteller-Datenblatt nach IEC 62717 / LM-80, z.B. „L80/B10 bei 50.000 h\". "
        u"Default L80 / 50.000 h falls nicht angegeben."_s,
        TextStil::klein,
        abschnitt));
    return abschnitt;
}

QWidget *LdtImportDialog::baueMatrix()
{
    const LeuchteModel &l = m_gelesen;
    auto *karte =
        new InfoKarte(u"LVK-Matrix (schreibgeschützt)"_s, u"grid_on"_s, Ton::akzent, this);
    karte->setObjectName(u"ldtMatrix"_s);
    karte->fuegeInfoZeileHinzu(u"C-Ebenen"_s,
                               QString::number(l.cAngles.size()) + u" (isym "_s
                                   + QString::number(l.isym) + u')');
    karte->fuegeInfoZeileHinzu(u"Gamma-Winkel"_s, QString::number(l.gAngles.size()));
    karte->fuegeInfoZeileHinzu(
        u"Matrix-Größe"_s,
        QString::number(l.candelaMatrix.size()) + u" × "_s
            + QString::number(l.candelaMatrix.isEmpty() ? 0 : l.candelaMatrix.first().size()));
    karte->fuegeHinzu(m_felder.value(u"ldtUgr"_s));
    karte->fuegeTextHinzu(
        u"Der UGR aus der LVK-Berechnung ist eine Näherung nach CIE 190 und kann vom "
        u"Herstellerwert abweichen. Trage den UGR aus dem Datenblatt ein – dieser wird dann "
        u"direkt für die Normprüfung verwendet."_s);
    return karte;
}

LeuchteModel LdtImportDialog::entwurf() const
{
    ldtimport::Auswahl a = m_auswahl;
    const auto text = [this](const QString &s) { return m_felder.value(s)->text(); };
    a.hersteller = text(u"ldtHersteller"_s);
    a.modell = text(u"ldtModell"_s);
    a.artikelNummer = text(u"ldtArtikelnummer"_s);
    a.leistung = text(u"ldtLeistung"_s);
    a.lichtstrom = text(u"ldtLichtstrom"_s);
    a.cct = text(u"ldtCct"_s);
    a.cri = text(u"ldtCri"_s);
    a.manuellUgr = text(u"ldtUgr"_s);
    a.lebensdauerLxx = text(u"ldtLxx"_s);
    a.lebensdauerStunden = text(u"ldtStunden"_s);
    return ldtimport::bestaetige(m_gelesen, a);
}

void LdtImportDialog::setzeFoto(DateiWahl *wahl, FotoHochladen hochladen)
{
    m_fotoWahl = wahl;
    m_fotoHochladen = std::move(hochladen);
    // A photo that could go nowhere is not offered.
    m_fotoZeile->setVisible(m_fotoWahl && m_fotoHochladen);
    fuelleFotoZeile();
}

void LdtImportDialog::nimmFoto(const QString &pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = datei.readAll();
    if (bytes.isEmpty())
        return;
    m_fotoBytes = bytes;
    const QString name = QFileInfo(pfad).fileName();
    m_fotoName = name.isEmpty() ? std::nullopt : std::optional(name);
    fuelleFotoZeile();
}

void LdtImportDialog::fuelleFotoZeile()
{
    auto *zeile = static_cast<QHBoxLayout *>(m_fotoZeile->layout());
    design::leere(zeile);
    QPushButton *waehlen = nullptr;
    if (m_fotoBytes.isEmpty()) {
        waehlen = design::konturKnopf(
            u"Artikelbild hinzufügen (optional)"_s, m_fotoZeile, u"add_a_photo"_s);
    } else {
        auto *vorschau = new QLabel(m_fotoZeile);
        vorschau->setObjectName(u"ldtFotoVorschau"_s);
        vorschau->setFixedSize(importFotoGroesse, importFotoGroesse);
        vorschau->setPixmap(ldtFotoVorschau(m_fotoBytes));
        zeile->addWidget(vorschau);
        waehlen =
            design::konturKnopf(m_fotoName.value_or(u"Bild gewählt"_s), m_fotoZeile, u"edit"_s);
    }
    waehlen->setObjectName(u"ldtFotoWaehlen"_s);
    connect(waehlen, &QPushButton::clicked, this, [this] {
        if (!m_fotoWahl)
            return;
        m_fotoWahl->oeffnen(
            this,
            u"Artikelbild wählen"_s,
            u"Bilder (*.png *.jpg *.jpeg *.webp *.PNG *.JPG *.JPEG *.WEBP)"_s,
            [dialog = QPointer<LdtImportDialog>(this)](const std::optional<QString> &pfad) {
                if (dialog && pfad && !pfad->isEmpty())
                    dialog->nimmFoto(*pfad);
            });
    });
    zeile->addWidget(waehlen, 1);
    if (!m_fotoBytes.isEmpty()) {
        auto *entfernen = new QToolButton(m_fotoZeile);
        entfernen->setObjectName(u"ldtFotoEntfernen"_s);
        entfernen->setToolTip(u"Bild entfernen"_s);
        entfernen->setAccessibleName(u"Bild entfernen"_s);
        entfernen->setAutoRaise(true);
        entfernen->setIcon(symbol::icon(u"close"_s, AppDesign::textSekundaer(this)));
        connect(entfernen, &QToolButton::clicked, this, [this] {
            m_fotoBytes.clear();
            m_fotoName.reset();
            fuelleFotoZeile();
        });
        zeile->addWidget(entfernen);
    }
}

void LdtImportDialog::abschliessen(const LeuchteModel &leuchte)
{
    emit importiert(leuchte);
    accept();
}

void LdtImportDialog::bestaetigen()
{
    const LeuchteModel leuchte = entwurf();
    if (!ldtimport::communityFrage(leuchte)) {
        m_fertig = true;
        emit importiert(leuchte);
        accept();
        return;
    }
    fragCommunity(leuchte);
}

void LdtImportDialog::fragCommunity(LeuchteModel leuchte)
{
    auto *frage = new QMessageBox(this);
    frage->setObjectName(u"communityFrage"_s);
    frage->setAttribute(Qt::WA_DeleteOnClose);
    frage->setWindowTitle(u"Community-Datenbank"_s);
    frage->setText(u"Möchten Sie diese Leuchte der Community-Datenbank beitragen?\n\n"_s
                   + leuchte.hersteller + u" – "_s + leuchte.modellName
                   + u"\n\nDie Leuchte wird zur Prüfung eingereicht und nach Freigabe anderen "
                     u"Nutzern zur Verfügung gestellt."_s);
    auto *nein = frage->addButton(u"Nein"_s, QMessageBox::RejectRole);
    nein->setObjectName(u"communityNein"_s);
    auto *ja = frage->addButton(u"Ja, einreichen"_s, QMessageBox::AcceptRole);
    ja->setObjectName(u"communityJa"_s);
    // Any way of closing the question other than "Ja" counts as no.
    connect(frage, &QMessageBox::finished, this, [this, frage, ja, leuchte]() mutable {
        if (m_fertig)
            return;
        m_fertig = true;
        leuchte.gemeinschaftGeteilt = frage->clickedButton() == ja;
        // On "Nein" a chosen photo is dropped; on "Ja" it goes up before the dialog closes.
        if (!leuchte.gemeinschaftGeteilt || m_fotoBytes.isEmpty() || !m_fotoHochladen) {
            abschliessen(leuchte);
            return;
        }
        (void)fortsetzung::wennFertig(
            m_fotoHochladen(leuchte.id, m_fotoBytes, m_fotoName),
            this,
            [this, leuchte](const QFuture<void> &) { abschliessen(leuchte); });
    });
    frage->open();
}
