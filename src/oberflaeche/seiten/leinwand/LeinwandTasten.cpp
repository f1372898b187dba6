#include "oberflaeche/seiten/leinwand/LeinwandTasten.h"

#include "logik/plan/ElementArten.h"
#include "oberflaeche/seiten/leinwand/BestaetigungsDialog.h"
#include "oberflaeche/seiten/leinwand/LeuchtenZwischenablage.h"
#include "plattform/Fortsetzung.h"
#include "provider/projekte/ProjektOperationen.h"
#include "provider/zeichnen/ElementSchritte.h"
#include "provider/zeichnen/LeuchtenOperationen.h"
#include "provider/zeichnen/OeffnungsOperationen.h"
#include "provider/zeichnen/PolygonOperationen.h"
#include "provider/zeichnen/WerkzeugOperationen.h"
#include "provider/zeichnen/ZeichenZustand.h"
#include "provider/zeichnen/ZeichenZustandNotifier.h"

#include <QFuture>
#include <QPointF>
#include <QPointer>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr double nudgeSchrittM = 0.02;
constexpr double shiftFaktor = 10;

} // namespace

LeinwandTasten::LeinwandTasten(ZeichenZustandNotifier &notifier,
                               LeuchtenZwischenablage &ablage,
                               Melden melden,
                               std::function<qint64()> jetztUs,
                               Fragen fragen,
                               std::function<void(const QString &text)> loeschHinweis)
    : m_n(notifier)
    , m_ablage(ablage)
    , m_melden(std::move(melden))
    , m_jetztUs(std::move(jetztUs))
    , m_fragen(std::move(fragen))
    , m_loeschHinweis(std::move(loeschHinweis))
{}

bool LeinwandTasten::taste(int taste, Qt::KeyboardModifiers modifier)
{
    const double s = nudgeSchrittM * ((modifier & Qt::ShiftModifier) ? shiftFaktor : 1);
    switch (taste) {
    case Qt::Key_Escape:
        if (!m_n.zustand().aktivePunkte.isEmpty())
            PolygonOperationen {m_n}.aktivesPolygonVerwerfen();
        else if (m_n.zustand().aktivesWerkzeug == ZeichenWerkzeug::auswaehlen)
            WerkzeugOperationen {m_n}.allesAbwaehlen();
        else
            WerkzeugOperationen {m_n}.werkzeugWaehlen(ZeichenWerkzeug::auswaehlen);
        return true;
    case Qt::Key_Delete:
        loeschen();
        return true;
    case Qt::Key_Left:
        verschieben({-s, 0});
        return true;
    case Qt::Key_Right:
        verschieben({s, 0});
        return true;
    case Qt::Key_Up:
        verschieben({0, -s});
        return true;
    case Qt::Key_Down:
        verschieben({0, s});
        return true;
    default:
        break;
    }
    const bool strg = modifier & (Qt::ControlModifier | Qt::MetaModifier);
    if (!strg)
        return false;
    if (taste == Qt::Key_C && kopieren())
        return true;
    const bool umschalt = modifier & Qt::ShiftModifier;
    if ((taste == Qt::Key_Z && umschalt) || taste == Qt::Key_Y) {
        m_n.redo();
        return true;
    }
    if (taste == Qt::Key_Z) {
        m_n.undo();
        return true;
    }
    if (taste == Qt::Key_V)
        return einfuegen();
    return false;
}

bool LeinwandTasten::kopieren()
{
    if (!m_ablage.kopieren(m_n.projektId(), m_n.zustand()))
        return false;
    // the toolbar's paste tool puts the same luminaires wherever the user taps next
    LeuchtenOperationen {m_n}.leuchtenKopieren();
    const qsizetype n = m_ablage.inhalt()->leuchten.size();
    m_melden(n == 1 ? u"1 Leuchte kopiert (Strg+V zum Einfügen)"_s
                    : u"%1 Leuchten kopiert (Strg+V zum Einfügen)"_s.arg(n),
             false);
    return true;
}

bool LeinwandTasten::einfuegen()
{
    const auto &inhalt = m_ablage.inhalt();
    if (!inhalt || inhalt->leuchten.isEmpty())
        return false;
    // handled all the same when refused: the user pasted and must hear why nothing came
    const std::optional<QString> ziel = m_ablage.zielraum(m_n.projektId());
    if (!ziel) {
        m_melden(u"Die Leuchten wurden in einem anderen Projekt kopiert – keine Leuchten "
                 u"eingefügt."_s,
                 true);
        return true;
    }
    if (!m_n.raumPfad(*ziel)) {
        m_melden(u"Der Raum der kopierten Leuchten ist nicht gespeichert – keine Leuchten "
                 u"eingefügt."_s,
                 true);
        return true;
    }
    const QList<LeuchtenInstanz> kopien =
        LeuchtenZwischenablage::kopien(inhalt->leuchten, m_jetztUs());
    // one undo step for all copies, added to what the room holds, also on another floor
    LeuchtenOperationen {m_n}.leuchtenAnRaumAnhaengen(*ziel, kopien);
    m_melden(kopien.size() == 1 ? u"✓ 1 Leuchte eingefügt"_s
                                : u"✓ %1 Leuchten eingefügt"_s.arg(kopien.size()),
             false);
    return true;
}

void LeinwandTasten::verschieben(QPointF deltaM)
{
    const auto ziel = plan::pfeilZiel(m_n.zustand().auswahl);
    if (!ziel)
        return;
    if (ziel->art == ElementArt::leuchte) {
        for (const LeuchtenInstanz &l : m_n.zustand().leuchtenProRaum.value(ziel->ortId))
            if (l.id == ziel->id) {
                LeuchtenOperationen {m_n}.leuchteVerschieben(
                    l.id, l.position + deltaM, ziel->ortId);
                return;
            }
        return;
    }
    (void)zeichnen::elementVerschieben(m_n, *ziel, deltaM);
}

void LeinwandTasten::loeschen()
{
    const auto ziel = plan::entfZiel(m_n.zustand().auswahl);
    if (!ziel)
        return;
    if (ziel->art == ElementArt::oeffnung) {
        // the notifier outlives a dialog only as long as its project is open
        QPointer<ZeichenZustandNotifier> n(&m_n);
        m_fragen(LoeschBestaetigung::oeffnungMitKopplung, [this, n, o = *ziel](bool ja) {
            if (ja && n)
                oeffnungLoeschen(o.ortId, o.id);
        });
        return;
    }
    const plan::ElementArtZeile &zeile = plan::elementArt(ziel->art);
    const QString text = zeile.loeschHinweis ? QString::fromUtf8(zeile.loeschHinweis) : QString();
    if (ziel->art == ElementArt::leuchte) {
        const bool da =
            std::ranges::any_of(m_n.zustand().leuchtenProRaum.value(ziel->ortId),
                                [&](const LeuchtenInstanz &l) { return l.id == ziel->id; });
        if (!da)
            return;
        // Told only once stored: a refused or failed write has its own notice and puts the
        // luminaire back.
        const QFuture<Aenderung> gespeichert =
            LeuchtenOperationen {m_n}.leuchteEntfernen(ziel->ortId, ziel->id);
        const auto melden = [this, wache = std::weak_ptr<int>(m_wache), text](const Aenderung &a) {
            if (a.ausgang == Ausgang::angewendet && !wache.expired())
                hinweisNachLoeschen(text, true);
        };
        if (gespeichert.isFinished()) {
            melden(gespeichert.result());
            return;
        }
        (void)fortsetzung::wennFertig(
            gespeichert, &m_n, [melden](const QFuture<Aenderung> &f) { melden(f.result()); });
        return;
    }
    // a selection whose element is gone deletes nothing and says nothing
    const std::optional<QFuture<Aenderung>> gespeichert = zeichnen::elementEntfernen(m_n, *ziel);
    if (!gespeichert || text.isEmpty())
        return;
    // as for a luminaire: told only once stored, a refused write has its own notice
    const auto melden = [this, wache = std::weak_ptr<int>(m_wache), text](const Aenderung &a) {
        if (a.ausgang == Ausgang::angewendet && !wache.expired())
            hinweisNachLoeschen(text, true);
    };
    if (gespeichert->isFinished()) {
        melden(gespeichert->result());
        return;
    }
    (void)fortsetzung::wennFertig(
        *gespeichert, &m_n, [melden](const QFuture<Aenderung> &f) { melden(f.result()); });
}

void LeinwandTasten::hinweisNachLoeschen(const QString &text, bool rueckgaengig)
{
    if (rueckgaengig && m_loeschHinweis)
        m_loeschHinweis(text);
    else
        m_melden(text, true);
}

void LeinwandTasten::oeffnungLoeschen(const QString &raumId, const QString &oeffnungId)
{
    (void)OeffnungsOperationen {m_n}.oeffnungEntfernen(raumId, oeffnungId);
}
