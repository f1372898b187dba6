#include "logik/kunden/AufnahmeAblauf.h"

#include "kern/Id.h"
#include "kern/Log.h"
#include "logik/kunden/Besprechungen.h"
#include "plattform/Uhr.h"
#include "plattform/audio/AufnahmeHinweise.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

AufnahmeAblauf::AufnahmeAblauf(Audiorekorder &rekorder,
                               Transkription &transkription,
                               Uhr &uhr,
                               Optionen optionen,
                               QObject *parent)
    : QObject(parent)
    , m_rekorder(&rekorder)
    , m_transkription(transkription)
    , m_uhr(uhr)
    , m_optionen(std::move(optionen))
{
    connect(&rekorder, &Audiorekorder::gestoppt, this, &AufnahmeAblauf::gestoppt);
}

AufnahmeAblauf::~AufnahmeAblauf()
{
    // Closing the dialog while it records is discarding.
    if (m_phase != Phase::fertig)
        verwerfen();
}

void AufnahmeAblauf::setzePhase(Phase p)
{
    m_phase = p;
    emit phaseGeaendert(p);
}

std::optional<QString> AufnahmeAblauf::starte()
{
    if (m_phase != Phase::vorbereitung || !m_rekorder)
        return std::nullopt;
    if (!m_rekorder->hatBerechtigung())
        return u"Mikrofon-Zugriff verweigert – bitte in den Einstellungen aktivieren."_s;
    // Without a device the start cannot succeed; its failure names the cause.
    if (!m_rekorder->hatGeraet())
        return u"Mikrofon-Fehler: "_s + audiohinweis::keinGeraet;
    const QString pfad =
        QDir(m_optionen.ordner).filePath(m_optionen.praefix + ids::uuid() + u".m4a"_s);
    if (!m_rekorder->starte(aufnahmeart::besprechung, pfad))
        return audiohinweis::startFehlgeschlagen;
    m_pfad = pfad;
    m_sekunden = 0;
    m_takt = m_uhr.periodisch(1000, [this] {
        if (m_phase == Phase::aufnahme)
            emit sekundenGeaendert(++m_sekunden);
    });
    setzePhase(Phase::aufnahme);
    return std::nullopt;
}

void AufnahmeAblauf::stoppe(const QStringList &teilnehmer)
{
    if (m_phase != Phase::aufnahme)
        return;
    m_takt.reset();
    m_teilnehmer = besprechungen::teilnehmerNamen(teilnehmer);
    setzePhase(Phase::beenden);
    // A recorder that never confirms leaves the dialog with a way on, not a dead button.
    m_frist = m_uhr.einmal(m_optionen.stoppFristMs, [this] {
        if (m_phase == Phase::beenden)
            gestoppt(std::nullopt);
    });
    if (m_rekorder)
        m_rekorder->stoppe();
}

void AufnahmeAblauf::gestoppt(const std::optional<QString> &pfad)
{
    if (m_phase != Phase::beenden)
        return;
    m_frist.reset();
    if (!pfad || !QFile::exists(*pfad)) {
        loescheDatei();
        m_pfad.reset();
        m_hinweis = u"Die Aufnahme konnte nicht beendet werden; es liegt keine Audiodatei vor."_s;
        setzePhase(Phase::zuordnung);
        return;
    }
    m_pfad = pfad;
    if (!m_transkription.verfuegbar()) {
        m_hinweis =
            KeineTranskription::meldung + u" Die Aufnahme wird ohne Transkript gespeichert."_s;
        setzePhase(Phase::zuordnung);
        return;
    }
    transkribiere();
}

void AufnahmeAblauf::transkribiere()
{
    const int lauf = ++m_lauf;
    setzePhase(Phase::transkription);
    m_frist = m_uhr.einmal(m_optionen.transkriptionFristMs, [this, lauf] {
        transkriptFertig(lauf, u"keine Antwort in der vorgesehenen Zeit"_s);
    });
    QPointer<AufnahmeAblauf> selbst(this);
    m_transkription.transkribiere(
        m_pfad.value_or(QString()),
        m_teilnehmer,
        [selbst, lauf](const std::variant<AudioTranskriptionsErgebnis, QString> &a) {
            if (selbst)
                selbst->transkriptFertig(lauf, a);
        });
}

void AufnahmeAblauf::transkriptFertig(int lauf,
                                      const std::variant<AudioTranskriptionsErgebnis, QString> &a)
{
    if (lauf != m_lauf || m_phase != Phase::transkription)
        return;
    m_frist.reset();
    if (const auto *e = std::get_if<AudioTranskriptionsErgebnis>(&a)) {
        m_ergebnis = *e;
        m_transkribiert = true;
        m_hinweis = e->sprecher.isEmpty() && e->segmente.isEmpty()
            ? u"Keine Sprecher erkannt – die Aufnahme wird ohne Transkript gespeichert."_s
            : QString();
    } else {
        logbuch::eintrag(u"Besprechung"_s, u"Transkriptions-Fehler: "_s + std::get<QString>(a));
        m_ergebnis = {};
        m_hinweis = u"Transkription fehlgeschlagen: "_s + std::get<QString>(a)
            + u" – die Aufnahme wird ohne Transkript gespeichert."_s;
    }
    setzePhase(Phase::zuordnung);
}

void AufnahmeAblauf::ohneTranskript()
{
    if (m_phase != Phase::transkription)
        return;
    ++m_lauf;
    m_frist.reset();
    m_ergebnis = {};
    m_hinweis = u"Transkription abgebrochen – die Aufnahme wird ohne Transkript gespeichert."_s;
    setzePhase(Phase::zuordnung);
}

void AufnahmeAblauf::loescheDatei()
{
    if (m_pfad && !m_uebergeben)
        QFile::remove(*m_pfad);
}

void AufnahmeAblauf::verwerfen()
{
    if (m_phase == Phase::fertig)
        return;
    m_takt.reset();
    m_frist.reset();
    ++m_lauf;
    const bool laeuft = m_phase == Phase::aufnahme || m_phase == Phase::beenden;
    m_phase = Phase::fertig;
    if (laeuft && m_rekorder) {
        // The recorder writes the file until it has stopped; remove it once it is complete.
        const std::optional<QString> pfad = m_pfad;
        auto *rekorder = m_rekorder.data();
        QObject::disconnect(rekorder, nullptr, this, nullptr);
        auto verbindung = std::make_shared<QMetaObject::Connection>();
        *verbindung = connect(rekorder,
                              &Audiorekorder::gestoppt,
                              rekorder,
                              [pfad, verbindung](const std::optional<QString> &fertig) {
                                  if (fertig)
                                      QFile::remove(*fertig);
                                  if (pfad)
                                      QFile::remove(*pfad);
                                  QObject::disconnect(*verbindung);
                              });
        rekorder->stoppe();
    }
    loescheDatei();
    emit phaseGeaendert(m_phase);
}

BesprechungsNotizenModel AufnahmeAblauf::notiz(const QString &titel,
                                               const QDateTime &datum,
                                               const QStringList &namensFelder,
                                               const QString &titelPraefix) const
{
    BesprechungsNotizenModel n = BesprechungsNotizenModel::neu(datum);
    n.titel = besprechungen::titelOder(titel, titelPraefix, datum);
    n.dauerSekunden = m_sekunden;
    n.audioPfad = m_pfad;
    const auto z = besprechungen::ordneZu(m_ergebnis, namensFelder);
    n.sprecher = z.sprecher;
    n.segmente = z.segmente;
    // Without a transcript the note stays a recording to be transcribed, not a finished one.
    n.status = m_transkribiert ? NotizenStatus::abgeschlossen : NotizenStatus::aufnahme;
    return n;
}

void AufnahmeAblauf::uebergeben()
{
    m_uebergeben = true;
    m_takt.reset();
    m_frist.reset();
    m_phase = Phase::fertig;
    emit phaseGeaendert(m_phase);
}
