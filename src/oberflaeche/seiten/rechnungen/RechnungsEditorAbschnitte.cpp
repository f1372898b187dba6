#include "kern/Datum.h"
#include "kern/Geld.h"
#include "kern/Zahl.h"
#include "logik/belege/Rechnungsbetraege.h"
#include "models/belege/AuftragModel.h"
#include "models/profil/NutzerprofilModel.h"
#include "models/projekt/ProjektModel.h"
#include "oberflaeche/design/Bausteine.h"
#include "oberflaeche/design/DialogRahmen.h"
#include "oberflaeche/design/Hinweise.h"
#include "oberflaeche/design/Karte.h"
#include "oberflaeche/design/ListenZeile.h"
#include "oberflaeche/router/Router.h"
#include "oberflaeche/seiten/rechnungen/RechnungsEditorSeite.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Uhr.h"
#include "provider/profil/NutzerprofilNotifier.h"
#include "provider/rechnungen/Firmenstandort.h"
#include "provider/rechnungen/LieferscheinQuelle.h"
#include "provider/rechnungen/RechnungListeNotifier.h"
#include "provider/rechnungen/Routenplaner.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <optional>

// The invoice editor's own sections: the existing invoice, time and material, surcharges,
// delivery notes and travel.

using namespace Qt::StringLiterals;

namespace {

QString reaEuro(double euro)
{
    return geld::formatiere(geld::ausEuro(euro));
}

} // namespace

void RechnungsEditorSeite::fuelleBanner(const std::optional<RechnungModel> &bestehend)
{
    m_banner->setVisible(bestehend.has_value());
    if (!bestehend)
        return;
    const QDateTime jetzt = m_dienste.uhr.jetzt();
    const bool ueberfaellig = rechnungsbetrag::istUeberfaellig(*bestehend, jetzt);
    const qint64 brutto = rechnungsbetrag::brutto(*bestehend);
    const qint64 bezahlt = rechnungsbetrag::bezahlt(*bestehend);
    const qint64 offen = rechnungsbetrag::offen(*bestehend);
    QStringList z {
        u"Rechnung "_s + (bestehend->nummer.isEmpty() ? u"(Entwurf)"_s : bestehend->nummer),
        u"Status: "_s + bezeichnung(rechnungsbetrag::effektiverStatus(*bestehend, jetzt)) + u" · "_s
            + geld::formatiere(brutto) + u" brutto · "_s
            + zahl::anzahl(
                rechnungsposition::anzahl(bestehend->positionen), u"Position"_s, u"Positionen"_s)};
    if (bezahlt > 0)
        z << (offen > 0
                  ? u"Bezahlt: "_s + geld::formatiere(bezahlt) + u"  ·  Offen: "_s
                      + geld::formatiere(offen)
                  : u"Bezahlt am "_s + datum::anzeige(bestehend->bezahltAm.value_or(jetzt).date()));
    if (bestehend->faelligAm)
        z << (ueberfaellig ? u"Fällig war "_s + datum::anzeige(bestehend->faelligAm->date())
                      + u" — überfällig"_s
                           : u"Fällig "_s + datum::anzeige(bestehend->faelligAm->date()));
    for (const MahnungModel &m : bestehend->mahnungen)
        z << (m.stufe <= 1 ? u"Zahlungserinnerung"_s
                           : QString::number(m.stufe - 1) + u". Mahnung"_s)
                + (m.nummer.isEmpty() ? QString() : u" ("_s + m.nummer + u')') + u" · "_s
                + datum::anzeige(m.datum.date())
                + (m.gebuehrInCent >= 1 ? u"  ·  +"_s + geld::formatiere(m.gebuehrInCent)
                                        : QString());
    if (bestehend->mahnSperre)
        z << u"Mahnsperre: "_s
                + (bestehend->mahnSperreGrund.isEmpty() ? u"kein Grund hinterlegt"_s
                                                        : bestehend->mahnSperreGrund);
    m_bannerText->setText(z.join(u'\n'));
    design::setzeTon(m_banner, ueberfaellig ? Ton::fehler : Ton::erfolg);
}

void RechnungsEditorSeite::fuelleRegie(const AuftragModel &a)
{
    const auto liste = regie(a);
    QStringList schluessel;
    // a fresh read may bring more hours to a group the page already shows
    for (const auto &e : liste)
        schluessel << e.id + (e.inRechnung ? u"+"_s : u"-"_s) + QString::number(e.menge) + u'/'
                + QString::number(e.quellIds.size());
    if (schluessel == m_regieSchluessel && m_regieZeilen->count() > 0)
        return;
    m_regieSchluessel = schluessel;
    design::leere(m_regieZeilen);
    if (liste.isEmpty()) {
        m_regieZeilen->addWidget(
            design::text(u"Noch keine Stempelzeiten oder Material-Nachträge synchronisiert."_s,
                         TextStil::hinweis));
        return;
    }
    for (const auto &e : liste) {
        auto *zeile = new QWidget;
        auto *reihe = design::reihe(zeile, {});
        auto *wahl =
            new QCheckBox(e.bezeichnung + (e.kurz.isEmpty() ? QString() : u"\n"_s + e.kurz), zeile);
        wahl->setObjectName(u"regie_"_s + e.id);
        wahl->setChecked(e.inRechnung);
        reihe->addWidget(wahl, 1);
        if (!e.stunden && e.inRechnung) {
            auto *preis =
                new QLineEdit(e.einzelpreisEuro > 0
                                  ? geld::formatiereOhneZeichen(geld::ausEuro(e.einzelpreisEuro))
                                  : QString(),
                              zeile);
            preis->setObjectName(u"preis_"_s + e.id);
            preis->setPlaceholderText(u"€/Stk"_s);
            preis->setAlignment(Qt::AlignRight);
            preis->setFixedWidth(96);
            reihe->addWidget(preis);
            connect(preis, &QLineEdit::textChanged, this, [this, e](const QString &text) {
                // typed as on the papers ("1.234,50"), read as cents
                rechnungausauftrag::RegieEintrag neu = m_regieAenderungen.value(e.id, e);
                neu.einzelpreisEuro = geld::inEuro(geld::lies(text).value_or(0));
                m_regieAenderungen.insert(e.id, neu);
                aktualisiereSummen();
            });
        } else {
            auto *betrag =
                design::text(reaEuro(e.menge * e.einzelpreisEuro), TextStil::koerper, zeile);
            design::setzeTon(betrag, e.inRechnung ? Ton::warnung : Ton::neutral);
            reihe->addWidget(betrag);
        }
        connect(wahl, &QCheckBox::toggled, this, [this, e](bool an) {
            rechnungausauftrag::RegieEintrag neu = m_regieAenderungen.value(e.id, e);
            neu.inRechnung = an;
            m_regieAenderungen.insert(e.id, neu);
            aktualisiere();
        });
        m_regieZeilen->addWidget(zeile);
    }
}

void RechnungsEditorSeite::fuelleZuschlaege(const AuftragModel &)
{
    const auto liste = aktiveZuschlaege();
    QStringList schluessel;
    for (const auto &z : liste)
        schluessel << z.id + zuschlaege::anzeigeKurz(z)
                + (m_zuschlagIds.contains(z.id) ? u"+"_s : u"-"_s);
    if (schluessel == m_zuschlagSchluessel && m_zuschlagZeilen->count() > 0)
        return;
    m_zuschlagSchluessel = schluessel;
    design::leere(m_zuschlagZeilen);
    if (liste.isEmpty()) {
        m_zuschlagZeilen->addWidget(
            design::text(u"Keine Zuschläge in den Einstellungen angelegt."_s, TextStil::hinweis));
        return;
    }
    for (const auto &z : liste) {
        auto *wahl = new QCheckBox(z.bezeichnung + u"\n"_s + zuschlaege::anzeigeKurz(z));
        wahl->setObjectName(u"zuschlag_"_s + z.id);
        wahl->setChecked(m_zuschlagIds.contains(z.id));
        connect(wahl, &QCheckBox::toggled, this, [this, id = z.id](bool an) {
            if (an)
                m_zuschlagIds.insert(id);
            else
                m_zuschlagIds.remove(id);
            aktualisiere();
        });
        m_zuschlagZeilen->addWidget(wahl);
    }
}

void RechnungsEditorSeite::fuelleLieferscheine(const std::optional<RechnungModel> &bestehend)
{
    const QString rechnungId = bestehend ? bestehend->id : QString();
    const QList<LieferscheinVerweis> verknuepft = lieferscheine::zuRechnung(
        m_dienste.lieferscheine ? m_dienste.lieferscheine->liste() : QList<LieferscheinVerweis> {},
        rechnungId);
    QStringList schluessel {rechnungId};
    for (const LieferscheinVerweis &l : verknuepft)
        schluessel << l.id + l.nummer + l.kundenname;
    m_lieferscheinVerknuepfen->setVisible(bestehend.has_value());
    if (schluessel == m_lieferscheinSchluessel && m_lieferscheinZeilen->count() > 0)
        return;
    m_lieferscheinSchluessel = schluessel;
    design::leere(m_lieferscheinZeilen);
    if (!bestehend) {
        m_lieferscheinZeilen->addWidget(design::text(u"Lieferscheine können erst nach dem ersten "
                                                     u"Speichern der Rechnung verknüpft werden."_s,
                                                     TextStil::hinweis));
        return;
    }
    if (verknuepft.isEmpty()) {
        m_lieferscheinZeilen->addWidget(
            design::text(u"Noch keine Lieferscheine verknüpft."_s, TextStil::hinweis));
        return;
    }
    for (const LieferscheinVerweis &l : verknuepft) {
        auto *zeile = new QWidget;
        zeile->setObjectName(u"lieferschein_"_s + l.id);
        auto *reihe = design::reihe(zeile, {});
        reihe->addWidget(design::symbolBild(u"receipt"_s, Ton::akzent, 20, zeile));
        reihe->addWidget(design::text(l.nummer + u" — "_s + l.kundenname, TextStil::koerper, zeile),
                         1);
        auto *oeffnen = design::textKnopf(u"Lieferschein öffnen"_s, zeile);
        auto *loesen = design::textKnopf(u"Verknüpfung entfernen"_s, zeile);
        loesen->setObjectName(u"lieferscheinLoesen_"_s + l.id);
        reihe->addWidget(oeffnen);
        reihe->addWidget(loesen);
        connect(oeffnen, &QPushButton::clicked, this, [this, id = l.id] {
            if (m_router)
                m_router->push(u"/ausgangslieferschein/"_s + id);
        });
        connect(loesen, &QPushButton::clicked, this, [this, id = l.id] {
            fortsetzung::frage(
                this,
                u"Lieferscheine"_s,
                [this, id] {
                    return fortsetzung::wennFertig(
                        m_dienste.lieferscheine->rechnungSetzen(id, QString()), this, [] {
                            return true;
                        });
                },
                [](bool) {},
                [this](const QString &fehler) {
                    Hinweisleiste::zeigeIn(this,
                                           u"Verknüpfung nicht entfernt: "_s + fehler,
                                           Hinweisleiste::Art::fehler);
                });
        });
        m_lieferscheinZeilen->addWidget(zeile);
    }
}

void RechnungsEditorSeite::lieferscheinWaehlen()
{
    const auto a = auftrag();
    const auto r = a ? bestehende(*a) : std::nullopt;
    if (!r)
        return;
    const QList<LieferscheinVerweis> angebot = lieferscheine::kandidaten(
        m_dienste.lieferscheine ? m_dienste.lieferscheine->liste() : QList<LieferscheinVerweis> {},
        r->id);
    if (angebot.isEmpty()) {
        Hinweisleiste::zeigeIn(
            this, u"Keine weiteren Lieferscheine verfügbar."_s, Hinweisleiste::Art::info, 4000);
        return;
    }
    DialogRahmen dialog({u"Lieferschein verknüpfen"_s, u"Verknüpfen"_s, 480}, this);
    dialog.setObjectName(u"lieferscheinPicker"_s);
    dialog.primaerKnopf()->hide();
    auto *flaeche = design::rollFlaeche(&dialog);
    flaeche->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    flaeche->setMinimumHeight(480);
    auto *liste = new QWidget(flaeche);
    auto *spalte = design::spalte(liste, {});
    std::optional<LieferscheinVerweis> gewaehlt;
    for (const LieferscheinVerweis &l : angebot) {
        QStringList unter;
        if (!l.rechnungId.isEmpty())
            unter << u"⚠ aktuell andere Rechnung"_s;
        unter << QString::number(l.positionen) + u" Pos."_s;
        auto *zeile = new ListenZeile(
            {u"local_shipping"_s, l.nummer + u" — "_s + l.kundenname, unter.join(u" · "_s)}, liste);
        zeile->setObjectName(u"lieferscheinWahl_"_s + l.id);
        connect(zeile, &ListenZeile::geklickt, &dialog, [&dialog, &gewaehlt, l] {
            gewaehlt = l;
            dialog.accept();
        });
        spalte->addWidget(zeile);
    }
    spalte->addStretch();
    flaeche->setWidget(liste);
    dialog.koerper()->addWidget(flaeche);
    if (dialog.exec() != QDialog::Accepted || !gewaehlt)
        return;
    const QString nummer = gewaehlt->nummer;
    const QString rechnung = r->nummer.isEmpty() ? u"(Entwurf)"_s : r->nummer;
    fortsetzung::frage(
        this,
        u"Lieferscheine"_s,
        [this, id = gewaehlt->id, rechnungId = r->id] {
            return fortsetzung::wennFertig(
                m_dienste.lieferscheine->rechnungSetzen(id, rechnungId), this, [] { return true; });
        },
        [this, nummer, rechnung](bool) {
            Hinweisleiste::zeigeIn(this,
                                   u"Lieferschein "_s + nummer + u" mit Rechnung "_s + rechnung
                                       + u" verknüpft."_s,
                                   Hinweisleiste::Art::erfolg);
        },
        [this](const QString &fehler) {
            Hinweisleiste::zeigeIn(
                this, u"Lieferschein nicht verknüpft: "_s + fehler, Hinweisleiste::Art::fehler);
        });
}

void RechnungsEditorSeite::fuelleAnfahrt()
{
    if (m_anfahrt) {
        const rechnungausauftrag::Anfahrt &f = *m_anfahrt;
        m_anfahrtText->setText(u"<b>"_s + zahl::anzeige(f.kilometerEinfach, 1) + u" km × "_s
                               + QString::number(f.anzahlFahrten) + u" = "_s
                               + zahl::anzeige(f.kilometerEinfach * f.anzahlFahrten, 1)
                               + u" km</b><br>"_s + f.berechnungsdetails.toHtmlEscaped());
        m_anfahrtBetrag->setText(reaEuro(f.gesamtEuro));
    } else {
        m_anfahrtText->setText(u"Noch nicht berechnet. Klicken Sie auf „Berechnen\" — die App "
                               u"ruft OpenRouteService auf (oder Luftlinie als Fallback)."_s);
        m_anfahrtBetrag->clear();
    }
    // a failed recalculation keeps the earlier travel and says nothing over it
    m_anfahrtMeldung->setText(m_anfahrtFehler);
    m_anfahrtMeldung->setVisible(!m_anfahrt && !m_anfahrtFehler.isEmpty());
    m_anfahrtKnopf->setText(m_anfahrt             ? u"Neu berechnen"_s
                                : m_anfahrtLaeuft ? u"Berechne …"_s
                                                  : u"Anfahrt berechnen"_s);
    m_anfahrtKnopf->setEnabled(m_anfahrt || !m_anfahrtLaeuft);
}

void RechnungsEditorSeite::anfahrtBerechnen()
{
    if (!m_dienste.profil || !m_dienste.profil->profil())
        return;
    const NutzerprofilModel profil = *m_dienste.profil->profil();
    const auto p = projekt();
    const auto fertig = [this](const QString &fehler) {
        m_anfahrtLaeuft = false;
        m_anfahrtFehler = fehler;
        fuelleAnfahrt();
        aktualisiereSummen();
    };
    if (!p || !p->breitengrad || !p->laengengrad) {
        fertig(u"Projekt hat keine GPS-Koordinaten. Bitte in Projektanlage hinterlegen."_s);
        return;
    }
    const QString adresse = anfahrt::firmenAdresse(profil);
    if (adresse.isEmpty()) {
        fertig(u"Firmenadresse fehlt. Bitte Straße, PLZ und Ort im Profil hinterlegen."_s);
        return;
    }
    if (!m_dienste.firmenstandort) {
        fertig(u"Firmenstandort kann nicht ermittelt werden: keine Adresssuche verfügbar."_s);
        return;
    }
    const anfahrt::Ort ziel {*p->breitengrad, *p->laengengrad};
    m_anfahrtLaeuft = true;
    m_anfahrtFehler.clear();
    fuelleAnfahrt();
    fortsetzung::frage(
        this,
        u"Anfahrt"_s,
        [this, adresse] { return m_dienste.firmenstandort->ort(adresse); },
        [this, adresse, ziel, profil, fertig](const std::optional<anfahrt::Ort> &start) {
            if (!start) {
                fertig(u"Firmenadresse nicht gefunden: "_s + adresse
                       + u". Bitte im Profil prüfen."_s);
                return;
            }
            fortsetzung::wennFertig(anfahrt::routeBerechnen(m_dienste.routen, *start, ziel, this),
                                    this,
                                    [this, profil, fertig](const anfahrt::RouteErgebnis &route) {
                                        m_anfahrt = rechnungausauftrag::anfahrtAus(route, profil);
                                        fertig({});
                                    });
        },
        [fertig](const QString &fehler) { fertig(u"Fehler: "_s + fehler); });
}
