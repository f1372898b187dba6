#include "oberflaeche/seiten/leinwand/InstallationsBanner.h"

#include "logik/plan/InstallationsAbschluss.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/Symbol.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/leinwand/OverlayInhalte.h"
#include "oberflaeche/seiten/planung/InstallationsDialoge.h"
#include "plattform/Einstellungen.h"
#include "provider/projekte/ProjektListeNotifier.h"
#include "provider/zeichnen/CadFormen.h"
#include "provider/zeichnen/InstallationsOperationen.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kabelCyan = 0xFF00ACC1;

// A question with a quiet and a highlighted answer; `antwort` hears true for the highlighted
// one and false for every other way of closing.
void installationsFrage(QWidget *eltern,
                        const QString &name,
                        const QString &titel,
                        const QString &text,
                        const QStringList &zeilen,
                        const QString &nein,
                        const QString &ja,
                        std::function<void(bool)> antwort)
{
    auto *dialog = new QDialog(eltern);
    dialog->setObjectName(name);
    dialog->setWindowTitle(titel);
    dialog->setModal(true);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setMinimumWidth(440);
    auto *spalte = new QVBoxLayout(dialog);
    spalte->setContentsMargins(24, 20, 16, 12);
    spalte->setSpacing(12);
    spalte->addWidget(design::text(titel, TextStil::untertitel, dialog));
    spalte->addWidget(design::text(text, TextStil::koerper, dialog));
    if (!zeilen.isEmpty()) {
        auto *rollen = new QScrollArea(dialog);
        rollen->setFrameShape(QFrame::NoFrame);
        rollen->setWidgetResizable(true);
        auto *liste = new QWidget(rollen);
        auto *zeilenSpalte = new QVBoxLayout(liste);
        zeilenSpalte->setContentsMargins(0, 0, 0, 0);
        for (const QString &z : zeilen) {
            auto *zeile = new QHBoxLayout;
            auto *punkt = design::text(u"•"_s, TextStil::koerper, liste);
            design::setzeTon(punkt, Ton::fehler);
            zeile->addWidget(punkt);
            zeile->addWidget(design::text(z, TextStil::koerper, liste), 1);
            zeilenSpalte->addLayout(zeile);
        }
        rollen->setWidget(liste);
        spalte->addWidget(rollen, 1);
    }
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto *neinKnopf = design::textKnopf(nein, dialog, design::TextKnopfArt::leise);
    neinKnopf->setObjectName(name + u"Nein"_s);
    auto *jaKnopf = design::primaerKnopf(ja, dialog, {}, Ton::warnung);
    jaKnopf->setObjectName(name + u"Ja"_s);
    knoepfe->addWidget(neinKnopf);
    knoepfe->addWidget(jaKnopf);
    spalte->addLayout(knoepfe);
    QObject::connect(neinKnopf, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(jaKnopf, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(dialog, &QDialog::finished, dialog, [antwort = std::move(antwort)](int r) {
        antwort(r == QDialog::Accepted);
    });
    dialog->open();
}

QString installationsSchrittText(int schritt)
{
    switch (schritt) {
    case 0:
    case 1:
        return u"Schritt 1 von 3 · Unterverteilung platzieren"_s;
    case 2:
        return u"Schritt 2 von 3 · Wandauslässe und Sensoren setzen"_s;
    case 3:
        return u"Schritt 3 von 3 · Kabel zur Unterverteilung zeichnen"_s;
    default:
        return u"Elektroplanung"_s;
    }
}

} // namespace

InstallationsBanner::InstallationsBanner(ZeichenZustandNotifier &notifier,
                                         const ProjektListeNotifier &projekte,
                                         projekte::KnotenPfad etage,
                                         Router *router,
                                         Einstellungen *einstellungen,
                                         QWidget *parent)
    : QWidget(parent)
    , m_n(&notifier)
    , m_projekte(projekte)
    , m_etage(std::move(etage))
    , m_router(router)
    , m_einstellungen(einstellungen)
{
    setObjectName(u"installationsBanner"_s);
    auto *aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    auto *karte = new Karte({{}, {}, Ton::warnung, Karte::Grund::getoent}, this);
    aussen->addWidget(karte);
    auto *zeile = new QHBoxLayout;
    zeile->addWidget(design::symbolBild(u"electrical_services"_s, Ton::warnung, 22, karte));
    auto *texte = new QVBoxLayout;
    // while cables are drawn: the cable planning's own header and step
    m_kabelKopf = new QWidget(karte);
    auto *kopf = new QHBoxLayout(m_kabelKopf);
    kopf->setContentsMargins(0, 0, 0, 0);
    kopf->setSpacing(6);
    kopf->addWidget(symbol::label(u"cable"_s, QColor::fromRgba(kabelCyan), 14, m_kabelKopf));
    auto *kabelTitel = new QLabel(u"E-Plan Kabelführung"_s, m_kabelKopf);
    kabelTitel->setStyleSheet(u"color: #00ACC1; font-size: 11px; font-weight: 600;"_s);
    kopf->addWidget(kabelTitel);
    m_kabelSchritt = new QLabel(m_kabelKopf);
    m_kabelSchritt->setObjectName(u"kabelBannerSchritt"_s);
    m_kabelSchritt->setStyleSheet(u"color: #00ACC1; background: rgba(0, 172, 193, 40); "
                                  u"border-radius: 6px; padding: 1px 6px; font-size: 10px;"_s);
    kopf->addWidget(m_kabelSchritt);
    kopf->addStretch();
    texte->addWidget(m_kabelKopf);
    m_titel = design::text({}, TextStil::abschnitt, karte);
    m_titel->setObjectName(u"installationsSchritt"_s);
    m_info = design::text({}, TextStil::klein, karte);
    m_info->setObjectName(u"installationsInfo"_s);
    texte->addWidget(m_titel);
    texte->addWidget(m_info);
    m_kabelInfo = new QLabel(karte);
    m_kabelInfo->setObjectName(u"kabelBannerInfo"_s);
    m_kabelInfo->setWordWrap(true);
    m_kabelInfo->setStyleSheet(u"color: #F39C12; background: rgba(243, 156, 18, 30); border: 1px "
                               u"solid rgba(243, 156, 18, 90); border-radius: 6px; padding: 4px "
                               u"8px; font-size: 11px;"_s);
    texte->addWidget(m_kabelInfo);
    zeile->addLayout(texte, 1);
    m_zurueck = design::konturKnopf(u"Zurück"_s, karte, u"arrow_back"_s);
    m_zurueck->setObjectName(u"installationsZurueck"_s);
    m_weiter = design::primaerKnopf(u"Weiter"_s, karte, u"arrow_forward"_s, Ton::warnung);
    m_weiter->setObjectName(u"installationsWeiter"_s);
    zeile->addWidget(m_zurueck);
    zeile->addWidget(m_weiter);
    karte->spalte()->addLayout(zeile);
    connect(m_zurueck, &QPushButton::clicked, this, &InstallationsBanner::zurueck);
    connect(m_weiter, &QPushButton::clicked, this, &InstallationsBanner::weiter);
    connect(
        &notifier, &ZeichenZustandNotifier::geaendert, this, &InstallationsBanner::aktualisieren);
    aktualisieren();
}

void InstallationsBanner::aktualisieren()
{
    if (!m_n) {
        hide();
        return;
    }
    const ZeichenZustand &z = m_n->zustand();
    m_kabelKopf->setVisible(z.kabelmodusAktiv);
    if (z.kabelmodusAktiv) {
        setVisible(true);
        QString ziel;
        for (const CadPolygon &r : z.raumPolygone)
            if (z.kabelZielraumId && r.id == *z.kabelZielraumId) {
                ziel = r.bezeichnung.value_or(QString());
                break;
            }
        const overlay::KabelBannerText text = overlay::kabelBanner(z, ziel);
        m_kabelSchritt->setText(text.schritt);
        m_titel->setText(text.titel);
        m_info->setText(text.hinweis);
        m_kabelInfo->setText(text.info);
        m_kabelInfo->setVisible(!text.info.isEmpty());
        m_zurueck->setVisible(true);
        m_weiter->setVisible(true);
        const bool zeichnen = z.kabelSchritt >= 1;
        m_weiter->setText(zeichnen ? u"Fertig"_s : u"Weiter"_s);
        m_weiter->setIcon(symbol::icon(zeichnen ? u"check"_s : u"arrow_forward"_s, Qt::white, 18));
        return;
    }
    m_kabelInfo->hide();
    setVisible(z.installationsModus);
    if (!z.installationsModus)
        return;
    const int s = z.installationsSchritt;
    m_titel->setText(installationsSchrittText(s));
    m_info->setText(s == 3 ? u"Weiter prüft, ob alle Geräte ein Kabel haben."_s
                           : u"Die Räume mit Leuchten werden nacheinander geplant."_s);
    m_zurueck->setVisible(s == 2 || s == 3);
    m_weiter->setVisible(s >= 0 && s <= 3);
    m_weiter->setText(s == 3 ? u"Abschließen"_s : u"Weiter"_s);
    m_weiter->setIcon(symbol::icon(u"arrow_forward"_s, Qt::white, 18));
}

void InstallationsBanner::zurueck()
{
    if (!m_n)
        return;
    const ZeichenZustand &z = m_n->zustand();
    InstallationsOperationen &op = m_n->installation();
    if (z.kabelmodusAktiv) {
        op.kabelmodusBeenden();
        op.installationsWaPhaseAktivieren();
    } else if (z.installationsSchritt == 2) {
        op.installationsModusStarten(z.installationsRaumIds);
    } else if (z.installationsSchritt == 3) {
        op.installationsWaPhaseAktivieren();
    }
}

void InstallationsBanner::zielraumWaehlen()
{
    const QList<CadPolygon> raeume = m_n->zustand().raumPolygone;
    panel::AuswahlFrage frage {u"Zielraum wählen"_s, {}, std::nullopt, {}};
    for (const CadPolygon &r : raeume)
        frage.optionen.append(r.bezeichnung.value_or(QString()));
    auto *dialog = new AuswahlDialog(frage, window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<ZeichenZustandNotifier> n(m_n);
    // closing the list without a choice still starts drawing, only without a target room
    connect(dialog, &QDialog::finished, this, [dialog, n, raeume](int) {
        if (!n)
            return;
        std::optional<QString> ziel;
        if (const std::optional<int> i = dialog->gewaehlt(); i && *i < raeume.size())
            ziel = raeume[*i].id;
        n->installation().kabelmodusKabelzeichnenAktivieren(ziel);
    });
    dialog->open();
}

void InstallationsBanner::weiter()
{
    if (!m_n)
        return;
    const ZeichenZustand &z = m_n->zustand();
    InstallationsOperationen &op = m_n->installation();
    if (z.kabelmodusAktiv) {
        if (z.kabelSchritt != 0) {
            abschliessen();
            return;
        }
        // with one room there is nothing to choose, with none there is no target
        std::optional<QString> ziel = z.kabelZielraumId;
        if (!ziel && z.raumPolygone.size() == 1)
            ziel = z.raumPolygone.first().id;
        if (ziel || z.raumPolygone.size() < 2) {
            op.kabelmodusKabelzeichnenAktivieren(ziel);
            return;
        }
        zielraumWaehlen();
        return;
    }
    switch (z.installationsSchritt) {
    case 0:
    case 1:
        op.installationsWaPhaseAktivieren();
        break;
    case 2:
        op.installationsKabelPfadAktivieren();
        break;
    case 3:
        abschliessen();
        break;
    default:
        break;
    }
}

void InstallationsBanner::abschliessen()
{
    const EtageModel *etage = projekte::findeEtage(m_projekte.liste(), m_etage);
    if (!etage) {
        // without the floor nothing was checked: the planning must not end as if it had been
        Hinweisleiste::zeigeIn(this,
                               u"Die Etage ist nicht geladen – die Verkabelung kann nicht "
                               u"geprüft werden."_s,
                               Hinweisleiste::Art::fehler);
        return;
    }
    const QStringList offen = installation::unverkabelteGeraete(*etage);
    if (offen.isEmpty()) {
        etageErledigt();
        return;
    }
    installationsFrage(
        this,
        u"nichtVerkabeltDialog"_s,
        u"Nicht alle Objekte verkabelt"_s,
        u"Folgende Geräte haben noch keinen Kabelanschluss an der UV (Kabel muss auf dem "
        u"Gerät einsnappen):"_s,
        offen,
        u"Zurück zum Zeichnen"_s,
        u"Trotzdem beenden"_s,
        [ziel = QPointer(this)](bool beenden) {
            if (beenden && ziel)
                ziel->etageErledigt();
        });
}

QString InstallationsBanner::fortschrittSchluessel(const QString &projektId)
{
    return u"wizard_fortschritt_"_s + projektId;
}

void InstallationsBanner::etageErledigt()
{
    if (!m_n)
        return;
    // the floor was checked and finished: where the planning was left no longer matters
    if (m_einstellungen) {
        try {
            m_einstellungen->entferne(fortschrittSchluessel(m_etage.projektId));
        } catch (const std::exception &) {
            Hinweisleiste::zeigeIn(this,
                                   u"Der Fortschritt der E-Planung konnte nicht gelöscht werden."_s,
                                   Hinweisleiste::Art::fehler);
        }
    }
    InstallationsOperationen &op = m_n->installation();
    op.etageAlsErledigt(m_etage.etageId.value_or(QString()));
    const ProjektModel *projekt = projekte::findeProjekt(m_projekte.liste(), m_etage.projektId);
    const auto naechste = projekt
        ? installation::naechsteOffeneEtage(*projekt, m_n->zustand().erledigteEtageIds)
        : std::nullopt;
    const QString projektId = m_etage.projektId;
    if (naechste) {
        op.installationsModusStarten(naechste->raumIds);
        // the page is replaced, so the router runs the change after this call returned
        if (m_router)
            QTimer::singleShot(0, m_router, [r = m_router, projektId, e = naechste->etageId] {
                if (r->kannZurueck())
                    r->pop();
                r->push(u"/projekt/%1?etage=%2"_s.arg(projektId, e));
            });
        return;
    }
    op.installationsModusBeenden();
    installationsFrage(this,
                       u"planungFertigDialog"_s,
                       u"E-Planung abgeschlossen"_s,
                       u"Möchten Sie jetzt den Zählerschrank konfigurieren?"_s,
                       {},
                       u"Nein, zurück"_s,
                       u"Zählerschrank konfigurieren"_s,
                       [r = m_router, projektId](bool zaehler) {
                           if (!r)
                               return;
                           QTimer::singleShot(0, r, [r, projektId, zaehler] {
                               if (zaehler) {
                                   r->push(u"/projekt/%1/hak"_s.arg(projektId));
                                   return;
                               }
                               // the canvas gives way to the project page it usually came from
                               const QString projektSeite = u"/projekt/"_s + projektId;
                               if (r->kannZurueck())
                                   r->pop();
                               if (r->ort() != projektSeite)
                                   r->push(projektSeite);
                           });
                       });
}
