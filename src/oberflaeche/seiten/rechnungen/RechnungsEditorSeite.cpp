/*
 * Builds the page on which an order is turned into an invoice, or an existing draft is brought up
 * to date, and the small dialog for service dates and cash discount. aktualisiere() is the hub:
 * the connected stores' change signals lead to it, and it looks up order, project and invoice
 * afresh, fills in starting values through initialisiere() and repaints the sections. The user's
 * choices live in members; wahl() gathers them into one value that feeds the header, the totals
 * preview and the save alike. The widgets must therefore all exist before the first repaint, which
 * closes the constructor.
 */
#include "oberflaeche/seiten/rechnungen/RechnungsEditorSeite.h"

#include "kern/Datum.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/belege/AngebotZuAuftrag.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "models/belege/AuftragModel.h"
#include "models/kunden/KundeModel.h"
#include "models/profil/NutzerprofilModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/belege/BelegStatusKopf.h"
#include "plattform/Uhr.h"
#include "provider/auftraege/AuftragListeNotifier.h"
#include "provider/belege/BelegStore.h"
#include "provider/firma/RechteStore.h"
#include "provider/kollaboration/Sperren.h"
#include "provider/kunden/KundenListeNotifier.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/rechnungen/Firmenstandort.h"
#include "provider/rechnungen/LieferscheinQuelle.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/Routenplaner.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// "2" for 2 %, "2.5" for 2.5 %: the card's short form
QString reProzentKurz(double p)
{
    // A whole number is recognised by being equal to its own floor: 3.0 prints as "3", while 2.5
    // has floor 2 and takes the branch with one decimal.
    return p == std::floor(p) ? QString::number(qint64(p)) : zahl::anzeige(p, 1);
}

// Takes an amount in euros as a double, as the surcharge sums deliver it, and turns it into the
// money type first, so it is printed by the same formatter as the cent amounts.
QString reEuro(double euro)
{
    return geld::formatiere(geld::ausEuro(euro));
}

// The service date fields: a date, or "—" for none (the invoice date counts then).
class reDatumFeld final : public QWidget
{
public:
    reDatumFeld(const QString &name, const std::optional<QDate> &wert, QWidget *parent)
        : QWidget(parent)
    {
        auto *zeile = design::reihe(this, {});
        m_datum = new QDateEdit(this);
        m_datum->setObjectName(name);
        // Has to come before calendarWidget() is asked for at the end of the constructor: Qt hands
        // out a calendar only while the popup is switched on, and the event filter is installed on
        // that calendar.
        m_datum->setCalendarPopup(true);
        m_datum->setDisplayFormat(u"dd.MM.yyyy"_s);
        m_datum->setDateRange(leer(), QDate(2099, 1, 1));
        m_datum->setSpecialValueText(u"—"_s);
        m_datum->setDate(wert.value_or(leer()));
        auto *leeren = design::textKnopf(u"Leeren"_s, this, design::TextKnopfArt::leise);
        leeren->setObjectName(name + u"Leeren"_s);
        zeile->addWidget(m_datum, 1);
        zeile->addWidget(leeren);
        connect(leeren, &QPushButton::clicked, this, [this] { m_datum->setDate(leer()); });
        // an empty field's calendar opens on this month, not on the day that stands for "none"
        m_datum->calendarWidget()->installEventFilter(this);
    }
    [[nodiscard]] std::optional<QDate> wert() const
    {
        return m_datum->date() == leer() ? std::nullopt : std::optional(m_datum->date());
    }

protected:
    // Watches the popup calendar being shown. The event is passed on to the base class rather than
    // swallowed, so the calendar still handles its own show event.
    bool eventFilter(QObject *ziel, QEvent *ereignis) override
    {
        if (ereignis->type() == QEvent::Show && ziel == m_datum->calendarWidget()
            && m_datum->date() == leer()) {
            const QDate heute = QDate::currentDate();
            // Turns the visible page only and leaves the date alone: closing the calendar without
            // picking a day keeps the field empty.
            m_datum->calendarWidget()->setCurrentPage(heute.year(), heute.month());
        }
        return QWidget::eventFilter(ziel, ereignis);
    }

private:
    // the day before the first one the sheet offers stands for "no date"
    static QDate leer() { return {2019, 12, 31}; }
    // Holds the whole state of the field. There is no separate "is set" flag, since emptiness is
    // encoded in the date itself.
    QDateEdit *m_datum;
};

// "Konditionen & Leistungsdatum": the service date or period the invoice must state and its
// cash discount, with the discount's preview on the gross total.
class reKonditionenDialog final : public DialogRahmen
{
public:
    // Works on a copy of the conditions in its input fields and changes nothing on the page; the
    // caller reads werte() after the dialog was accepted. The gross total is passed in once and
    // stays fixed while the dialog is open.
    reKonditionenDialog(const RechnungsEditorSeite::Konditionen &k,
                        qint64 bruttoCent,
                        QWidget *parent)
        : DialogRahmen({u"Konditionen & Leistungsdatum"_s, u"Fertig"_s, 460}, parent)
        , m_bruttoCent(bruttoCent)
    {
        setObjectName(u"konditionenDialog"_s);
        auto *datumKarte =
            new Karte(Karte::Optionen {u"Leistungsdatum / -zeitraum"_s, u"event"_s}, this);
        datumKarte->fuegeHinzu(
            design::text(u"Pflichtangabe §14 Abs.4 Nr.6 UStG. Leer = entspricht Rechnungsdatum."_s,
                         TextStil::hinweis,
                         datumKarte));
        m_von = new reDatumFeld(u"leistungVon"_s, k.leistungVon, datumKarte);
        m_bis = new reDatumFeld(u"leistungBis"_s, k.leistungBis, datumKarte);
        for (const auto &[titel, feld] :
             {std::pair {u"Von:"_s, m_von}, std::pair {u"Bis:"_s, m_bis}}) {
            auto *zeile = new QHBoxLayout;
            auto *beschriftung = design::text(titel, TextStil::koerper, datumKarte);
            beschriftung->setMinimumWidth(40);
            zeile->addWidget(beschriftung);
            zeile->addWidget(feld, 1);
            datumKarte->spalte()->addLayout(zeile);
        }
        koerper()->addWidget(datumKarte);

        auto *skontoKarte = new Karte(Karte::Optionen {u"Skonto"_s, u"percent"_s}, this);
        const QLocale de(QLocale::German);
        // The field starts empty for 0 or less so that the placeholder shows. A whole percentage
        // is written without decimals, 2.0 as "2", and any other with two decimals and a German
        // comma, 2.5 as "2,50", which prozent() reads back.
        m_prozent = new QLineEdit(k.skontoProzent <= 0 ? QString()
                                      : k.skontoProzent == std::floor(k.skontoProzent)
                                      ? QString::number(qint64(k.skontoProzent))
                                      : de.toString(k.skontoProzent, 'f', 2),
                                  skontoKarte);
        m_prozent->setObjectName(u"skontoProzent"_s);
        m_prozent->setPlaceholderText(u"z.B. 2"_s);
        m_tage = new QLineEdit(k.skontoTage > 0 ? QString::number(k.skontoTage) : QString(),
                               skontoKarte);
        m_tage->setObjectName(u"skontoTage"_s);
        m_tage->setPlaceholderText(u"z.B. 14"_s);
        auto *felder = new QHBoxLayout;
        auto *links = new QVBoxLayout;
        links->addWidget(design::text(u"Skonto (%)"_s, TextStil::hinweis, skontoKarte));
        links->addWidget(m_prozent);
        auto *rechts = new QVBoxLayout;
        rechts->addWidget(design::text(u"innerhalb (Tage)"_s, TextStil::hinweis, skontoKarte));
        rechts->addWidget(m_tage);
        felder->addLayout(links);
        felder->addLayout(rechts);
        skontoKarte->spalte()->addLayout(felder);
        m_vorschau = design::text(QString(), TextStil::koerper, skontoKarte);
        m_vorschau->setObjectName(u"skontoVorschau"_s);
        skontoKarte->fuegeHinzu(m_vorschau);
        koerper()->addWidget(skontoKarte);
        connect(m_prozent, &QLineEdit::textChanged, this, [this] { zeigeVorschau(); });
        connect(m_tage, &QLineEdit::textChanged, this, [this] { zeigeVorschau(); });
        // Needed once by hand: the texts were handed to the constructors of the fields, before the
        // textChanged connections existed, so no signal has filled the preview yet.
        zeigeVorschau();
    }

    // The values are assigned by position, so their order here must match the member order of
    // Konditionen. Percentage and days are returned independently: "2" with an empty days field
    // gives 2 and 0, and konditionenZeile() then leaves the discount out.
    [[nodiscard]] RechnungsEditorSeite::Konditionen werte() const
    {
        return {prozent(), tage(), m_von->wert(), m_bis->wert()};
    }

private:
    // letters or an empty field count as 0, as a typed decimal comma counts as a point
    [[nodiscard]] double prozent() const
    {
        // The comparison also turns a negative entry into 0, so the preview and werte() see either
        // a positive percentage or none.
        const double p = zahl::lese(m_prozent->text()).value_or(0.0);
        return p > 0 ? p : 0.0;
    }
    [[nodiscard]] qint64 tage() const
    {
        // The whole trimmed text must be a number: " 14 " gives 14, while "14 Tage", "-3" and an
        // empty field all give 0.
        bool ok = false;
        const qint64 t = m_tage->text().trimmed().toLongLong(&ok);
        return ok && t > 0 ? t : 0;
    }
    // Reads the fields through prozent() and tage(), the same functions werte() uses, so what the
    // preview calls active is what the dialog hands back. With either value at 0 it falls back to
    // the hint and the neutral tone.
    void zeigeVorschau()
    {
        if (prozent() > 0 && tage() > 0) {
            m_vorschau->setText(
                u"−"_s
                + geld::formatiere(rechnungseditor::skontoVorschauCent(m_bruttoCent, prozent()))
                + u" vom Bruttobetrag bei Zahlung in "_s + QString::number(tage()) + u" Tagen"_s);
            design::setzeTon(m_vorschau, Ton::erfolg);
        } else {
            m_vorschau->setText(
                u"Kein Skonto aktiv. Beide Felder ausfüllen für \"X% bei Zahlung in "
                u"Y Tagen\"."_s);
            design::setzeTon(m_vorschau, Ton::neutral);
        }
    }

    // In cents; the base amount for the preview, not edited here.
    qint64 m_bruttoCent;
    reDatumFeld *m_von;
    reDatumFeld *m_bis;
    QLineEdit *m_prozent;
    QLineEdit *m_tage;
    QLabel *m_vorschau;
};

} // namespace

namespace rechnungseditor {

// Builds the one-line summary under the recipient. The payment term leads and is shown in every
// case; the other facts follow if they apply. A term of 30 days, order number 17, 2 % within 14
// days and reverse charge give "Zahlungsziel 30 Tage · Auftrag 17 · 2% Skonto/14T · §13b RC".
QString konditionenZeile(const AuftragModel &a,
                         const RechnungsEditorSeite::Konditionen &k,
                         bool kleinunternehmer,
                         bool reverseCharge)
{
    QStringList fakten;
    if (!a.nummer.isEmpty())
        fakten << u"Auftrag "_s + a.nummer;
    // The end date is looked at only inside this branch: with both dates a period is shown, with a
    // start alone a single day, and without a start no service date at all.
    if (k.leistungVon) {
        QString leistung = u"Leistung "_s + datum::anzeige(*k.leistungVon);
        if (k.leistungBis)
            leistung += u"–"_s + datum::anzeige(*k.leistungBis);
        fakten << leistung;
    }
    // Both halves are required, as in the dialog's preview, since a percentage without a deadline
    // is no usable term.
    if (k.skontoProzent > 0 && k.skontoTage > 0)
        fakten << reProzentKurz(k.skontoProzent) + u"% Skonto/"_s + QString::number(k.skontoTage)
                + u"T"_s;
    if (reverseCharge)
        fakten << u"§13b RC"_s;
    if (kleinunternehmer)
        fakten << u"§19 KU"_s;
    // A term of 0 or a negative one counts as not agreed and prints a dash, so the line is not
    // empty even when no other fact applies.
    QString zeile = a.zahlungszielTage >= 1
        ? u"Zahlungsziel "_s + QString::number(a.zahlungszielTage) + u" Tage"_s
        : u"Zahlungsziel —"_s;
    if (!fakten.isEmpty())
        zeile += u" · "_s + fakten.join(u" · "_s);
    return zeile;
}

// Leaves calculation and rounding to the shared invoice arithmetic, so the dialog carries no
// formula of its own. Input and result are in cents.
qint64 skontoVorschauCent(qint64 bruttoCent, double prozent)
{
    return rechnungsbetrag::skontoAuf(bruttoCent, prozent);
}

} // namespace rechnungseditor

// Builds the widgets first, then collects the parts to show or hide, then connects the signals and
// finally paints once. New sections belong before the collecting loop, and new widgets that
// aktualisiere() touches must be created before the connections are made.
RechnungsEditorSeite::RechnungsEditorSeite(const RechnungsSeitenDienste &dienste,
                                           Ziel ziel,
                                           Router *router,
                                           QWidget *parent)
    : BelegEditor({u"Rechnung"_s,
                   u"receipt_long"_s,
                   Ton::erfolg,
                   1500,
                   router,
                   u"editor"_s,
                   u"Die Rechnung wird gerade von jemand anderem bearbeitet."_s},
                  parent)
    , m_dienste(dienste)
    , m_ziel(std::move(ziel))
    , m_router(router)
{
    setObjectName(u"rechnungsEditorSeite"_s);
    setzeFolgebelege(m_dienste.folgebelege);
    statusKopf()->setObjectName(u"editorStatus"_s);

    m_belegfluss = design::textKnopf(u"Belegfluss"_s, this);
    m_belegfluss->setObjectName(u"editorBelegfluss"_s);
    m_oeffnen = design::konturKnopf(u"Rechnung öffnen"_s, this, u"open_in_new"_s);
    m_oeffnen->setObjectName(u"editorOeffnen"_s);
    m_speichern = design::primaerKnopf(u"Rechnung erstellen"_s, this, u"save"_s);
    m_speichern->setObjectName(u"editorSpeichern"_s);
    fuegeAktionHinzu(m_belegfluss);
    fuegeAktionHinzu(m_oeffnen);
    fuegeAktionHinzu(m_speichern);

    // The gate is the text shown in place of the editor when there is no order or the project
    // can't be found. It sits directly in the page content, outside the body made by
    // baueSperrInhalt(), and is left out of m_editorTeile so that it can be visible when the
    // others are not.
    m_tor = design::text(QString(), TextStil::titel, this);
    m_tor->setObjectName(u"editorTor"_s);
    m_tor->setAlignment(Qt::AlignCenter);
    inhalt()->addWidget(m_tor);

    // A new invoice has no lock yet: its body goes into the invoice's lock once it is stored.
    QVBoxLayout *koerper = baueSperrInhalt(m_dienste.kollaboration, DokumentArt::rechnung, {});
    m_kopfKarte = baueEmpfaenger(u"Rechnungsempfänger"_s);
    // The result of findChild() is used without a check, so baueEmpfaenger() must have created a
    // label named "editorKunde" inside the card. After the renaming it can be found only under the
    // new name.
    m_kopfKarte->findChild<QLabel *>(u"editorKunde"_s)->setObjectName(u"editorEmpfaenger"_s);
    m_kopfKarte->fuegeHinzu(design::trenner(m_kopfKarte));
    auto *konditionen = new QHBoxLayout;
    m_konditionenZeile = design::text(QString(), TextStil::hinweis, m_kopfKarte);
    m_konditionenZeile->setObjectName(u"editorKonditionen"_s);
    auto *bearbeiten = design::textKnopf(u"Bearbeiten"_s, m_kopfKarte);
    bearbeiten->setObjectName(u"editorKonditionenBearbeiten"_s);
    konditionen->addWidget(m_konditionenZeile, 1);
    konditionen->addWidget(bearbeiten);
    m_kopfKarte->spalte()->addLayout(konditionen);

    m_banner = new Karte(
        Karte::Optionen {
            u"Vorhandene Rechnung"_s, u"receipt"_s, Ton::erfolg, Karte::Grund::getoent},
        this);
    m_banner->setObjectName(u"editorBanner"_s);
    m_bannerText = design::text(QString(), TextStil::koerper, m_banner);
    m_bannerText->setObjectName(u"editorBannerText"_s);
    m_banner->fuegeHinzu(m_bannerText);
    koerper->addWidget(m_banner);

    Karte *auftragKarte = abschnitt(u"Auftrag (eingefroren)"_s, u"lock"_s);
    m_auftragText = design::text(QString(), TextStil::koerper, auftragKarte);
    m_auftragText->setObjectName(u"editorAuftrag"_s);
    auftragKarte->fuegeHinzu(m_auftragText);

    Karte *lieferscheinKarte =
        abschnitt(u"Lieferscheine zu dieser Rechnung"_s, u"local_shipping"_s, Ton::akzent);
    // The rows get a container of their own, so they can be replaced without disturbing the link
    // button, which sits in a separate line below them.
    auto *lieferscheinZeilen = new QWidget(lieferscheinKarte);
    lieferscheinZeilen->setObjectName(u"editorLieferscheine"_s);
    m_lieferscheinZeilen = design::spalte(lieferscheinZeilen, {});
    lieferscheinKarte->fuegeHinzu(lieferscheinZeilen);
    m_lieferscheinVerknuepfen =
        design::konturKnopf(u"Lieferschein verknüpfen"_s, lieferscheinKarte, u"add_link"_s);
    m_lieferscheinVerknuepfen->setObjectName(u"editorLieferscheinVerknuepfen"_s);
    auto *verknuepfenZeile = new QHBoxLayout;
    verknuepfenZeile->addStretch();
    verknuepfenZeile->addWidget(m_lieferscheinVerknuepfen);
    lieferscheinKarte->spalte()->addLayout(verknuepfenZeile);

    Karte *regieKarte = abschnitt(u"Regie (Stunden + Material)"_s, u"engineering"_s, Ton::warnung);
    // Its state is read directly by regie(); there is no member mirroring it.
    m_inklAbgerechnet =
        new QCheckBox(u"Auch bereits abgerechnete Stempel/Material einblenden"_s, regieKarte);
    m_inklAbgerechnet->setObjectName(u"editorInklAbgerechnet"_s);
    regieKarte->fuegeHinzu(m_inklAbgerechnet);
    m_inklWarnung = design::text(u"Achtung: Positionen aus Vorrechnungen sind hier mit drin — beim "
                                 u"Aktivieren werden sie ein zweites Mal abgerechnet."_s,
                                 TextStil::hinweis,
                                 regieKarte);
    design::setzeTon(m_inklWarnung, Ton::fehler);
    regieKarte->fuegeHinzu(m_inklWarnung);
    auto *regieZeilen = new QWidget(regieKarte);
    m_regieZeilen = design::spalte(regieZeilen, {});
    regieKarte->fuegeHinzu(regieZeilen);

    Karte *zuschlagKarte = abschnitt(u"Zuschläge"_s, u"percent"_s, Ton::fehler);
    auto *zuschlagZeilen = new QWidget(zuschlagKarte);
    m_zuschlagZeilen = design::spalte(zuschlagZeilen, {});
    zuschlagKarte->fuegeHinzu(zuschlagZeilen);
    m_zuschlagSummen = design::text(QString(), TextStil::hinweis, zuschlagKarte);
    m_zuschlagSummen->setObjectName(u"editorZuschlagSummen"_s);
    zuschlagKarte->fuegeHinzu(m_zuschlagSummen);

    Karte *anfahrtKarte = abschnitt(u"Anfahrt"_s, u"directions_car"_s, Ton::erfolg);
    auto *anfahrtZeile = new QHBoxLayout;
    m_anfahrtText = design::text(QString(), TextStil::koerper, anfahrtKarte);
    m_anfahrtText->setObjectName(u"editorAnfahrt"_s);
    m_anfahrtText->setWordWrap(true);
    // Fixed to rich text rather than left to Qt's detection, so whatever is put into this label is
    // parsed as HTML.
    m_anfahrtText->setTextFormat(Qt::RichText);
    m_anfahrtBetrag = design::text(QString(), TextStil::abschnitt, anfahrtKarte);
    m_anfahrtBetrag->setObjectName(u"editorAnfahrtBetrag"_s);
    design::setzeTon(m_anfahrtBetrag, Ton::erfolg);
    anfahrtZeile->addWidget(m_anfahrtText, 1);
    anfahrtZeile->addWidget(m_anfahrtBetrag, 0, Qt::AlignTop);
    anfahrtKarte->spalte()->addLayout(anfahrtZeile);
    m_anfahrtMeldung = design::text(QString(), TextStil::hinweis, anfahrtKarte);
    m_anfahrtMeldung->setObjectName(u"editorAnfahrtMeldung"_s);
    m_anfahrtMeldung->setWordWrap(true);
    design::setzeTon(m_anfahrtMeldung, Ton::fehler);
    anfahrtKarte->fuegeHinzu(m_anfahrtMeldung);
    m_anfahrtKnopf = design::konturKnopf(u"Anfahrt berechnen"_s, anfahrtKarte, u"directions"_s);
    m_anfahrtKnopf->setObjectName(u"editorAnfahrtBerechnen"_s);
    auto *anfahrtKnopfZeile = new QHBoxLayout;
    anfahrtKnopfZeile->addStretch();
    anfahrtKnopfZeile->addWidget(m_anfahrtKnopf);
    anfahrtKarte->spalte()->addLayout(anfahrtKnopfZeile);

    baueSummen(abschnitt(u"Summen"_s, u"functions"_s));
    // The loop after this takes the direct children of the content once, so it has to run after
    // the last section is added. Nested widgets are left out on purpose: they follow their parent,
    // and switching them on one by one would also reveal labels that are hidden for a reason, such
    // as m_inklWarnung.
    inhalt()->addStretch();
    // everything but the gate is the invoice, shown or hidden as one
    for (QWidget *teil : inhaltsWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (teil != m_tor)
            m_editorTeile << teil;

    connect(m_speichern, &QPushButton::clicked, this, [this] { speichern(); });
    connect(bearbeiten, &QPushButton::clicked, this, [this] { konditionenBearbeiten(); });
    connect(m_anfahrtKnopf, &QPushButton::clicked, this, [this] { anfahrtBerechnen(); });
    connect(
        m_lieferscheinVerknuepfen, &QPushButton::clicked, this, [this] { lieferscheinWaehlen(); });
    // Services held as pointers are optional and are connected only when present, whereas the
    // invoice list is taken by address from m_dienste and so must exist.
    if (m_dienste.lieferscheine)
        connect(m_dienste.lieferscheine, &LieferscheinQuelle::geaendert, this, [this] {
            aktualisiere();
        });
    // The connection is made before neuLaden(), so a change reported during that call already
    // reaches the page. This is possible here because all widgets and m_editorTeile are complete
    // by now.
    if (m_dienste.regie) {
        connect(m_dienste.regie, &rechnungausauftrag::RegieQuelle::geaendert, this, [this] {
            aktualisiere();
        });
        // stamps synced since the last look are offered too
        m_dienste.regie->neuLaden();
    }
    // Order and invoice are looked up at the moment of the click instead of being captured, so the
    // button follows an invoice that was created after the page opened.
    connect(m_oeffnen, &QPushButton::clicked, this, [this] {
        const auto a = auftrag();
        const auto r = a ? bestehende(*a) : std::nullopt;
        if (r && m_router)
            m_router->push(u"/rechnung/"_s + r->id);
    });
    connect(m_belegfluss, &QPushButton::clicked, this, [this] {
        const auto a = auftrag();
        if (a && a->projektId && m_router)
            m_router->push(u"/belegfluss/projekt/"_s + *a->projektId);
    });
    // Besides showing the warning this must repaint, because the tick changes which entries
    // regie() asks the source for, and with them the totals.
    connect(m_inklAbgerechnet, &QCheckBox::toggled, this, [this] {
        m_inklWarnung->setVisible(m_inklAbgerechnet->isChecked());
        aktualisiere();
    });
    connect(
        &m_dienste.rechnungen, &RechnungListeNotifier::geaendert, this, [this] { aktualisiere(); });
    if (m_dienste.auftraege)
        connect(m_dienste.auftraege, &AuftragListeNotifier::geaendert, this, [this] {
            aktualisiere();
        });
    if (m_dienste.projekte)
        connect(
            m_dienste.projekte, &ProjektListeNotifier::geaendert, this, [this] { aktualisiere(); });
    if (m_dienste.profil)
        connect(
            m_dienste.profil, &NutzerprofilNotifier::geaendert, this, [this] { aktualisiere(); });
    if (m_dienste.rechte)
        connect(m_dienste.rechte, &RechteStore::geaendert, this, [this] { aktualisiere(); });
    // toggled fires on a change only, and the box starts unticked, so the warning has to be hidden
    // once explicitly.
    m_inklWarnung->setVisible(false);
    aktualisiere();
}

// An order id in the target takes precedence; if no order has that id, the project's orders are
// not tried instead. The result is a copy fetched anew on each call, which is why callers keep it
// in a local variable while they work. Empty without an order list.
std::optional<AuftragModel> RechnungsEditorSeite::auftrag() const
{
    if (!m_dienste.auftraege)
        return std::nullopt;
    if (!m_ziel.auftragId.isEmpty())
        return m_dienste.auftraege->auftrag(m_ziel.auftragId);
    // the newest order of the project, whatever its state
    const QList<AuftragModel> auftraege = m_dienste.auftraege->fuerProjekt(m_ziel.projektId);
    return auftraege.isEmpty() ? std::nullopt : std::optional(auftraege.first());
}

// The target's project id comes first; a page opened by order id alone gets the project through
// the order. Empty if neither names a project, the project list is absent or the id isn't in it,
// so callers have to check.
std::optional<ProjektModel> RechnungsEditorSeite::projekt() const
{
    QString id = m_ziel.projektId;
    if (id.isEmpty())
        if (const auto a = auftrag(); a && a->projektId)
            id = *a->projektId;
    if (id.isEmpty() || !m_dienste.projekte)
        return std::nullopt;
    for (const ProjektModel &p : m_dienste.projekte->liste())
        if (p.id == id)
            return p;
    return std::nullopt;
}

// Searches the invoice list by order id first, so an invoice made elsewhere for the same order is
// found too. The id remembered from this page's own save serves only when that search has no hit.
std::optional<RechnungModel> RechnungsEditorSeite::bestehende(const AuftragModel &a) const
{
    if (auto r = rechnungausauftrag::bestehende(m_dienste.rechnungen.liste(), a.id))
        return r;
    // the first save's invoice, before the store has listed it
    if (!m_rechnungId.isEmpty())
        return m_dienste.rechnungen.rechnung(m_rechnungId);
    return std::nullopt;
}

// Builds the list in three layers whose order matters: what the source offers, then the state of
// the stored draft, then the user's own changes, which must come last to win. Without a project or
// a source there is nothing to offer.
QList<rechnungausauftrag::RegieEintrag> RechnungsEditorSeite::regie(const AuftragModel &a) const
{
    const auto p = projekt();
    if (!m_dienste.regie || !p)
        return {};
    const auto r = bestehende(a);
    const QString rechnungId = r ? r->id : QString();
    QList<rechnungausauftrag::RegieEintrag> liste = m_dienste.regie->fuerRechnung(
        {p->id,
         p->name,
         rechnungId,
         rechnungausauftrag::abgerechnet(m_dienste.rechnungen.liste(), rechnungId),
         m_inklAbgerechnet->isChecked()});
    // a stored draft bills what it bills until the user ticks otherwise
    if (m_gespeicherteZeilen)
        liste = rechnungausauftrag::wieGespeichert(std::move(liste), *m_gespeicherteZeilen);
    // A changed entry replaces the loaded one as a whole, matched by id. Changes whose id the
    // source no longer offers have no effect, as only loaded entries are walked through.
    for (auto &e : liste)
        if (const auto it = m_regieAenderungen.constFind(e.id); it != m_regieAenderungen.cend())
            e = *it;
    return liste;
}

// Drops the switched-off surcharges of the profile. The list is independent of what the user has
// ticked; wahl() makes that selection.
QList<zuschlaege::Zuschlag> RechnungsEditorSeite::aktiveZuschlaege() const
{
    if (!m_dienste.profil)
        return {};
    QList<zuschlaege::Zuschlag> liste = zuschlaege::liste(*m_dienste.profil);
    liste.removeIf([](const zuschlaege::Zuschlag &z) { return !z.aktiv; });
    return liste;
}

// What the editor adds to the order, as the invoice's operation takes it.
rechnungausauftrag::Wahl RechnungsEditorSeite::wahl(const AuftragModel &a) const
{
    // Collected afresh from the members on each call, so header, totals and save see the same
    // choices as long as nothing changes between them.
    rechnungausauftrag::Wahl w;
    w.regie = regie(a);
    w.anfahrt = m_anfahrt;
    // Walks through the active surcharges, not the ticked ids. With ids a and b ticked and only b
    // still active, b alone is passed on, while a stays remembered in m_zuschlagIds.
    for (const zuschlaege::Zuschlag &z : aktiveZuschlaege())
        if (m_zuschlagIds.contains(z.id))
            w.zuschlaege << z;
    w.skontoProzent = m_werte.skontoProzent;
    w.skontoTage = m_werte.skontoTage;
    w.leistungVon = m_werte.leistungVon;
    w.leistungBis = m_werte.leistungBis;
    // Empty until a save from this page has reported an id.
    w.rechnungId = m_rechnungId;
    return w;
}

rechnungausauftrag::Quellen RechnungsEditorSeite::quellen(const AuftragModel &a) const
{
    // Must be a named local because its address is passed on; the pointer is valid for the
    // duration of this call only.
    const rechnungausauftrag::Wahl w = wahl(a);
    return rechnungausauftrag::quellenFuer(a, &w);
}

// Combines order, project, existing invoice and customers with the current choices. The pointer to
// the local choices again serves this one call.
rechnungausauftrag::Kopf RechnungsEditorSeite::kopf(const AuftragModel &a) const
{
    const rechnungausauftrag::Wahl w = wahl(a);
    return rechnungausauftrag::kopfFuer(a, projekt(), bestehende(a), m_dienste.kunden, &w);
}

// Sets the starting values of the editor. It is called on each repaint but takes effect until
// m_konditionenGesetzt is set; from then on the members belong to the user, and a repaint must not
// overwrite them. A first save from this page therefore doesn't reload the choices from the stored
// invoice either.
void RechnungsEditorSeite::initialisiere(const AuftragModel &a,
                                         const std::optional<RechnungModel> &bestehend)
{
    if (m_konditionenGesetzt)
        return;
    if (bestehend) {
        // the draft's surcharges and travel are the editor's choices until changed
        const QStringList zuschlaege = rechnungausauftrag::zuschlaegeDer(bestehend->positionen);
        m_zuschlagIds = QSet<QString>(zuschlaege.cbegin(), zuschlaege.cend());
        const bool hinUndZurueck = m_dienste.profil && m_dienste.profil->profil()
            && m_dienste.profil->profil()->anfahrtHinUndZurueck;
        // A travel charge that is already there is kept. Otherwise it is recovered from the stored
        // lines, with 2 passed for profiles that count the way there and back and 1 for the rest,
        // including when no profile is loaded.
        if (!m_anfahrt)
            m_anfahrt =
                rechnungausauftrag::anfahrtDer(bestehend->positionen, hinUndZurueck ? 2 : 1);
        m_gespeicherteZeilen = bestehend->positionen;
        m_werte.skontoProzent = bestehend->skontoProzent;
        m_werte.skontoTage = bestehend->skontoTage;
        m_werte.leistungVon = bestehend->leistungsdatumVon
            ? std::optional(bestehend->leistungsdatumVon->date())
            : std::nullopt;
        m_werte.leistungBis = bestehend->leistungsdatumBis
            ? std::optional(bestehend->leistungsdatumBis->date())
            : std::nullopt;
        m_konditionenGesetzt = true;
        return;
    }
    // The actual delivery beats the planned one. Only the start is prefilled; the end stays empty,
    // which makes it a single service date.
    const auto lieferung = a.geliefertAm ? a.geliefertAm : a.liefertermin;
    m_werte.leistungVon = lieferung ? std::optional(lieferung->date()) : std::nullopt;
    // the customer's terms first, then the order's, then the profile's defaults
    std::optional<KundeModel> kunde;
    // The link by customer id is tried first; the project's customer number is only a fallback,
    // compared after trimming and skipped when blank.
    if (m_dienste.kunden && a.kundeId)
        for (const KundeModel &c : m_dienste.kunden->liste())
            if (c.id == *a.kundeId)
                kunde = c;
    if (const auto p = projekt();
        !kunde && m_dienste.kunden && p && !p->kundennummer.trimmed().isEmpty())
        kunde = m_dienste.kunden->findeNachKundennummer(p->kundennummer.trimmed());
    // Percentage and deadline are taken from the same source as a pair, not mixed. A percentage of
    // 0 means "no statement" and passes on to the next source: a customer with 0 and an order with
    // 2 % in 10 days give 2 % in 10 days. The profile comes last and is accepted even with 0.
    if (kunde && kunde->skontoProzent > 0) {
        m_werte.skontoProzent = kunde->skontoProzent;
        m_werte.skontoTage = kunde->skontoFristTage;
    } else if (a.skontoProzent > 0) {
        m_werte.skontoProzent = a.skontoProzent;
        m_werte.skontoTage = a.skontoTage;
    } else if (m_dienste.profil && m_dienste.profil->profil()) {
        m_werte.skontoProzent = m_dienste.profil->profil()->skontoProzentStandard;
        m_werte.skontoTage = m_dienste.profil->profil()->skontoTageStandard;
    } else {
        // nothing known yet: the next repaint tries again
        return;
    }
    // Closes the initial phase; later calls return at the top.
    m_konditionenGesetzt = true;
}

// Repaints the whole page from the current data and may be called at any time and repeatedly. The
// order is fixed: gate first, then the starting values, then the sections and totals that read
// them.
void RechnungsEditorSeite::aktualisiere()
{
    const auto a = auftrag();
    // A project counts as missing only when the target names one and there is a project list to
    // look in; without that list the order alone decides.
    const bool projektFehlt = !m_ziel.projektId.isEmpty() && m_dienste.projekte && !projekt();
    for (QWidget *teil : std::as_const(m_editorTeile))
        teil->setVisible(a.has_value() && !projektFehlt);
    m_tor->setVisible(!a || projektFehlt);
    // All three start hidden, so both early returns leave no button behind. Further down each one
    // is shown by its own condition.
    for (QPushButton *k : {m_speichern, m_oeffnen, m_belegfluss})
        k->setVisible(false);
    if (projektFehlt) {
        m_tor->setText(u"Projekt nicht gefunden"_s);
        return;
    }
    if (!a) {
        m_tor->setText(
            m_ziel.auftragId.isEmpty()
                ? u"Projekt noch nicht beauftragt\n\nVor dem Erstellen der Rechnung muss "
                  u"das Projekt beauftragt werden — der Auftragsstand wird dabei "
                  u"eingefroren."_s
                : u"Auftrag nicht gefunden"_s);
        return;
    }
    const auto bestehend = bestehende(*a);
    // The lock can be set up only once the invoice has an id. A widget returned here came too late
    // for the constructor's collection, so it is appended, and the gate hides it together with the
    // other parts from the next repaint on.
    if (bestehend)
        if (QWidget *gesperrt =
                sperreNachtragen(m_dienste.kollaboration, DokumentArt::rechnung, bestehend->id))
            m_editorTeile << gesperrt;
    // Must run before the sections are filled, since header, surcharges and totals read the
    // members it sets.
    initialisiere(*a, bestehend);
    m_belegfluss->setVisible(a->projektId.has_value());
    m_oeffnen->setVisible(bestehend.has_value());

    // A draft is brought up to date from the order; an issued invoice is a business record.
    const bool entwurf = !bestehend || bestehend->status == RechnungStatus::entwurf;
    // A new invoice needs the right to create, an existing one the right to edit. With no rights
    // store the check is skipped and the state alone decides.
    const bool darf = !m_dienste.rechte
        || m_dienste.rechte->darf(Modul::rechnungen,
                                  bestehend ? Recht::bearbeiten : Recht::anlegen);
    // Three conditions together: no invoice yet or still a draft, the right to do it, and an order
    // that isn't cancelled.
    m_speichern->setVisible(entwurf && darf && a->status != AuftragStatus::storniert);
    m_speichern->setText(bestehend ? u"Rechnung aktualisieren"_s : u"Rechnung erstellen"_s);
    // A signal can trigger a repaint while a save is running; asking speichert() here keeps the
    // button disabled until it is done.
    m_speichern->setEnabled(!speichert());

    fuelleKopf(*a, bestehend);
    fuelleBanner(bestehend);
    fuelleLieferscheine(bestehend);
    const qint64 positionen = a->positionen.size();
    m_auftragText->setText(u"Nr. "_s + (a->nummer.isEmpty() ? u"(ohne Nummer)"_s : a->nummer)
                           + u"  ·  "_s + geld::formatiere(a->bruttoSummeInCent()) + u" brutto\n"_s
                           + (positionen == 0
                                  ? u"Keine Positionen — Snapshot wurde leer angelegt."_s
                                  : zahl::anzahl(positionen, u"Position"_s, u"Positionen"_s)));
    fuelleRegie(*a);
    fuelleZuschlaege(*a);
    fuelleAnfahrt();
    aktualisiereSummen();
}

// Fills recipient, conditions line and status header. Small-business status applies if either the
// order or the profile says so, the same rule as in summenVorschau(), and the two should stay in
// step.
void RechnungsEditorSeite::fuelleKopf(const AuftragModel &a,
                                      const std::optional<RechnungModel> &bestehend)
{
    const rechnungausauftrag::Kopf k = kopf(a);
    const bool kleinunternehmer = a.kleinunternehmer
        || (m_dienste.profil && m_dienste.profil->profil()
            && m_dienste.profil->profil()->kleinunternehmer);
    // the card shows no phone number: the recipient as the printed address block names it
    belegkopf::BelegPartner empfaenger = k.empfaenger;
    // Cleared in a copy, so the header data in k, which is used again for the tax treatment below,
    // keeps the number.
    empfaenger.telefon.clear();
    zeigeEmpfaenger(belegkopf::nurPartner(empfaenger),
                    u"Kein Rechnungsempfänger — am Projekt/Auftrag hinterlegen"_s,
                    {});
    // a stored invoice keeps the tax treatment it was written with
    const bool rc = bestehend ? bestehend->reverseCharge : rechnungausauftrag::reverseCharge(k);
    m_konditionenZeile->setText(
        rechnungseditor::konditionenZeile(a, m_werte, kleinunternehmer, rc));

    BelegStatusKopf::Angaben angaben;
    angaben.art = u"Rechnung"_s;
    if (!bestehend) {
        angaben.status = u"Neu"_s;
        angaben.ton = Ton::primaer;
        angaben.fakten = {u"aus Auftrag "_s + a.nummer, u"Noch nicht gespeichert"_s};
    } else {
        // Read once and used for both status and status text, so the two can't fall on different
        // sides of a due time.
        const QDateTime jetzt = m_dienste.uhr.jetzt();
        // The effective status can differ from the stored one, because it also depends on the
        // time. Tone and due text follow the effective status, while the hint about issued
        // invoices below checks the stored one.
        const RechnungStatus status = rechnungsbetrag::effektiverStatus(*bestehend, jetzt);
        angaben.nummer = bestehend->nummer;
        angaben.status = rechnungsbetrag::statusText(*bestehend, jetzt);
        angaben.ton = status == RechnungStatus::ueberfaellig || status == RechnungStatus::storniert
            ? Ton::fehler
            : status == RechnungStatus::bezahlt     ? Ton::erfolg
            : status == RechnungStatus::teilbezahlt ? Ton::warnung
            : status == RechnungStatus::entwurf     ? Ton::neutral
                                                    : Ton::primaer;
        // Without a due date the fact is left out; the number of lines follows in either case.
        if (bestehend->faelligAm)
            angaben.fakten << (status == RechnungStatus::ueberfaellig
                                   ? u"Fällig war "_s + datum::anzeige(bestehend->faelligAm->date())
                                       + u" — überfällig"_s
                                   : u"Fällig "_s + datum::anzeige(bestehend->faelligAm->date()));
        angaben.fakten << zahl::anzahl(
            bestehend->positionen.size(), u"Position"_s, u"Positionen"_s);
        angaben.betrag = geld::formatiere(rechnungsbetrag::brutto(*bestehend)) + u" brutto"_s;
        if (bestehend->status != RechnungStatus::entwurf)
            angaben.hinweis = u"Ausgestellt: die Positionen werden nicht mehr aus dem Auftrag "
                              u"neu geschrieben."_s;
    }
    statusKopf()->setze(angaben);
}

// Recalculates the totals without repainting the sections. The surcharge sums come from the
// sources and are in euros, whereas net and VAT come from the preview invoice and are in cents,
// hence the two ways of formatting.
void RechnungsEditorSeite::aktualisiereSummen()
{
    const auto a = auftrag();
    if (!a)
        return;
    const rechnungausauftrag::Quellen q = quellen(*a);
    const rechnungausauftrag::Summen s = rechnungausauftrag::summen(q);
    m_zuschlagSummen->setVisible(!q.zuschlaege.isEmpty());
    m_zuschlagSummen->setText(u"Stunden-Zuschläge: "_s + reEuro(s.zuschlagStunden)
                              + u"\nMaterial-Zuschläge: "_s + reEuro(s.zuschlagMaterial)
                              + u"\nGesamt-Zuschläge: "_s + reEuro(s.zuschlagGesamt));
    const RechnungModel vorschau = summenVorschau(*a);
    const bool kleinunternehmer = vorschau.kleinunternehmer;
    const bool rc = vorschau.reverseCharge;
    const qint64 netto = rechnungsbetrag::netto(vorschau);
    const qint64 mwst = rechnungsbetrag::mwst(vorschau);
    QStringList z {u"Zwischensumme (netto): "_s + geld::formatiere(netto)};
    // The small-business case is checked first and so wins if both flags are set. In both special
    // cases the total equals the net amount. In the normal case VAT is added: 100000 cents net and
    // 19000 cents VAT give a total of 119000 cents.
    if (kleinunternehmer)
        z << u"Umsatzsteuer (§19 UStG): —"_s << u"Gesamt (§19 UStG): "_s + geld::formatiere(netto);
    else if (rc)
        z << u"Steuerschuld §13b (Reverse-Charge): —"_s
          << u"Gesamt (netto, §13b): "_s + geld::formatiere(netto);
    else
        z << u"MwSt "_s + QString::number(qRound(a->mehrwertsteuerProzent)) + u" %: "_s
                + geld::formatiere(mwst)
          << u"Gesamt brutto: "_s + geld::formatiere(netto + mwst);
    zeigeSummen(z);
}

// Fills a temporary invoice with just the fields the amounts depend on: lines, VAT rate and the
// two tax flags. It has no id or number and is not stored. The totals and the base for the
// discount dialog both come from here, so they agree.
RechnungModel RechnungsEditorSeite::summenVorschau(const AuftragModel &a) const
{
    const auto bestehend = bestehende(a);
    RechnungModel vorschau;
    // the lines the save will write, by the same rule
    vorschau.positionen = bestehend && bestehend->status == RechnungStatus::entwurf
        ? rechnungausauftrag::fortschreiben(bestehend->positionen,
                                            quellen(a),
                                            true,
                                            m_dienste.profil ? zuschlaege::liste(*m_dienste.profil)
                                                             : QList<zuschlaege::Zuschlag> {})
        : rechnungausauftrag::zeilen(quellen(a));
    vorschau.mehrwertsteuerProzent = a.mehrwertsteuerProzent;
    vorschau.kleinunternehmer = a.kleinunternehmer
        || (m_dienste.profil && m_dienste.profil->profil()
            && m_dienste.profil->profil()->kleinunternehmer);
    // The same choice as in fuelleKopf(): the stored flag if there is an invoice, otherwise
    // derived from the current header.
    vorschau.reverseCharge =
        bestehend ? bestehend->reverseCharge : rechnungausauftrag::reverseCharge(kopf(a));
    return vorschau;
}

// The gross total is calculated just before the dialog opens, so it includes the current choices.
// Cancelling leaves m_werte as it was.
void RechnungsEditorSeite::konditionenBearbeiten()
{
    const auto a = auftrag();
    if (!a)
        return;
    reKonditionenDialog dialog(m_werte, rechnungsbetrag::brutto(summenVorschau(*a)), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_werte = dialog.werte();
    // Also set when initialisiere() has found no source yet; otherwise its next attempt would
    // overwrite what the user has just entered.
    m_konditionenGesetzt = true;
    aktualisiere();
}

// Disables at once, without waiting for a repaint; aktualisiere() switches the button back on when
// speichert() no longer reports a running save.
void RechnungsEditorSeite::zeigeSpeichert()
{
    m_speichern->setEnabled(false);
}

// Checks again what the button's visibility already implies, because the data may have changed
// since the last repaint. It stops without an order, during a running save, when someone else
// holds the lock, or when the invoice is no longer a draft.
void RechnungsEditorSeite::speichern()
{
    const auto a = auftrag();
    if (!a || speichert() || meldeFremdGesperrt())
        return;
    const auto bestehend = bestehende(*a);
    if (bestehend && bestehend->status != RechnungStatus::entwurf)
        return;
    // The choices are handed over as a shared, constant snapshot, so edits made on the page while
    // the step runs don't reach it. A null result skips the id and the message but still repaints.
    // The id has to be stored before aktualisiere(), because bestehende() may need it to find the
    // new invoice.
    folgeschritt(u"auftragZuRechnung"_s,
                 {a->id, {}, std::make_shared<const rechnungausauftrag::Wahl>(wahl(*a))},
                 u"Fehler beim Speichern: "_s,
                 [this](const Folgebeleg *b) {
                     if (b) {
                         m_rechnungId = b->id;
                         if (!b->meldung.isEmpty())
                             erfolg(b->meldung);
                     }
                     // Reset before the repaint and after every outcome, so fuelleRegie() starts
                     // from an empty key.
                     m_regieSchluessel.clear();
                     aktualisiere();
                 });
}
