#include "provider/projekte/ProjektListeSpeicher.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "kern/Stapel.h"
#include "plattform/Einstellungen.h"
#include "plattform/Hintergrund.h"
#include "plattform/Uhr.h"

using namespace Qt::StringLiterals;

namespace {

// Long enough to gather the edits of one drag or one typed word into one write.
constexpr int speicherVerzoegerungMs = 300;

} // namespace

ProjektListeSpeicher::ProjektListeSpeicher(Einstellungen &einstellungen, Uhr &uhr)
    : m_einstellungen(einstellungen)
    , m_uhr(uhr)
{}

ProjektListeSpeicher::~ProjektListeSpeicher()
{
    ausstehendesSchreiben();
}

void ProjektListeSpeicher::nutzerSetzen(const QString &uid)
{
    ausstehendesSchreiben();
    m_uid = uid;
    m_unlesbar.clear();
}

QList<ProjektModel> ProjektListeSpeicher::laden()
{
    m_unlesbar.clear();
    if (!m_uid.isEmpty())
        migriereLegacyDaten(m_uid);
    projekte::GeleseneListe gelesen =
        projekte::lesen(m_einstellungen.text(projekte::projektListeKey(m_uid)).value_or(u"[]"_s));
    m_unlesbar = std::move(gelesen.unlesbar);
    for (const UnlesbaresProjekt &u : std::as_const(m_unlesbar))
        logbuch::eintrag(u"ProjektListe"_s,
                         u"Unlesbares Projekt behalten ("_s + u.id + u"): "_s + u.fehler);
    return std::move(gelesen.projekte);
}

void ProjektListeSpeicher::migriereLegacyDaten(const QString &uid)
{
    const auto alt = m_einstellungen.text(projekte::legacyKey());
    if (!alt)
        return;
    const QString schluessel = projekte::projektListeKey(uid);
    if (!m_einstellungen.enthaelt(schluessel))
        m_einstellungen.setzeText(schluessel, *alt);
    m_einstellungen.entferne(projekte::legacyKey());
}

void ProjektListeSpeicher::schreiben(const Ausstehend &eintrag)
{
    m_einstellungen.setzeText(projekte::projektListeKey(eintrag.uid),
                              projekte::schreiben(eintrag.liste, eintrag.unlesbar));
}

void ProjektListeSpeicher::spaeterSpeichern(const QList<ProjektModel> &liste)
{
    m_wecker.reset();
    m_ausstehend = Ausstehend {liste, m_uid, m_unlesbar};
    m_wecker = m_uhr.einmal(speicherVerzoegerungMs, [this] { ausstehendesSchreiben(); });
}

void ProjektListeSpeicher::sofortSpeichern(const QList<ProjektModel> &liste)
{
    m_wecker.reset();
    try {
        schreiben({liste, m_uid, m_unlesbar});
    } catch (...) {
        if (m_ausstehend)
            m_wecker = m_uhr.einmal(speicherVerzoegerungMs, [this] { ausstehendesSchreiben(); });
        throw;
    }
    m_ausstehend.reset();
}

void ProjektListeSpeicher::ausstehendesSchreiben()
{
    // The timer stays: this may run inside its call, and a one-shot timer with nothing pending
    // does nothing.
    if (!m_ausstehend)
        return;
    const Ausstehend eintrag = std::move(*m_ausstehend);
    m_ausstehend.reset();
    try {
        schreiben(eintrag);
    } catch (const Fehler &f) {
        hintergrund::meldeAsyncFehler(f.meldung(), f.stapel());
    } catch (const std::exception &e) {
        hintergrund::meldeAsyncFehler(fehlerText(e), aktuellerStapel());
    }
}
