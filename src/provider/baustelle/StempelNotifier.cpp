#include "provider/baustelle/StempelNotifier.h"

#include "kern/Fehler.h"
#include "kern/Geld.h"
#include "kern/Log.h"
#include "models/profil/NutzerprofilModel.h"
#include "plattform/Datenbank.h"
#include "plattform/Uhr.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Sammlungen.h"
#include "provider/arbeitszeit/Mitarbeiterkreis.h"
#include "provider/baustelle/FirmaTabellenZeilen.h"
#include "provider/firma/FirmaDatenbank.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>

using namespace Qt::StringLiterals;

StempelNotifier::StempelNotifier(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
{}

StempelNotifier::~StempelNotifier() = default;

void StempelNotifier::laden()
{
    m_uid = m_dienste.kreis.uid();
    m_schluessel = m_dienste.kreis.lizenzSchluessel();
    if (m_uid.isEmpty() || m_schluessel.isEmpty()) {
        m_liste.clear();
        m_ladeFehler.clear();
        emit geaendert();
        return;
    }
    try {
        QList<StempelEintrag> l;
        for (const QVariantMap &z : m_dienste.datenbank.firmaDbOeffnen().abfrage(
                 u"SELECT * FROM stempel_eintraege WHERE monteur_uid = ? "
                 "ORDER BY start_iso DESC"_s,
                 {m_uid})) {
            if (auto s = stempeleintrag::ausZeile(z))
                l.append(*s);
            else
                logbuch::eintrag(u"Stempel"_s,
                                 u"Zeile nicht lesbar: "_s + z.value(u"id"_s).toString());
        }
        m_liste = l;
        m_ladeFehler.clear();
    } catch (const std::exception &e) {
        m_ladeFehler = QString::fromUtf8(e.what());
    }
    emit geaendert();
}

void StempelNotifier::schreibe(const StempelEintrag &s, bool neu)
{
    const QVariantMap z = stempeleintrag::zeile(s);
    QStringList spalten;
    QStringList platz;
    QVariantList werte;
    for (auto it = z.cbegin(); it != z.cend(); ++it) {
        spalten.append(it.key());
        platz.append(u"?"_s);
        werte.append(it.value());
    }
    Datenbank &db = m_dienste.datenbank.firmaDbOeffnen();
    if (neu) {
        db.ausfuehren(u"INSERT INTO stempel_eintraege ("_s + spalten.join(u", "_s) + u") VALUES ("_s
                          + platz.join(u", "_s) + u")"_s,
                      werte);
        return;
    }
    QStringList setze;
    for (const QString &spalte : std::as_const(spalten))
        setze.append(spalte + u" = ?"_s);
    werte.append(s.id);
    db.ausfuehren(u"UPDATE stempel_eintraege SET "_s + setze.join(u", "_s) + u" WHERE id = ?"_s,
                  werte);
}

std::optional<StempelEintrag> StempelNotifier::einstempeln(const std::optional<QString> &projektId,
                                                           const QString &projektName)
{
    if (m_uid.isEmpty() || m_schluessel.isEmpty())
        return std::nullopt;
    // throws before anything new is written when the running stamp cannot be ended
    ausstempeln();
    const std::optional<NutzerprofilModel> profil =
        m_dienste.profil ? m_dienste.profil() : std::nullopt;
    std::optional<StundensatzModel> satz;
    if (profil && profil->stundensatzId && m_dienste.stundensatz)
        satz = m_dienste.stundensatz(*profil->stundensatzId);
    QString email = m_dienste.kreis.email();
    if (email.trimmed().isEmpty() && profil)
        email = profil->email;
    stempeleintrag::Beginn b;
    b.firmenLizenzSchluessel = m_schluessel;
    b.monteurEmail = email;
    b.monteurUid = m_uid;
    b.projektId = projektId;
    b.projektName = projektName;
    b.stundensatzVk = satz ? geld::inEuro(satz->verkaufspreisInCent) : 0;
    b.qualifikation = profil ? profil->qualifikation : std::nullopt;
    b.stundensatzArtikelNummer = satz ? satz->artikelNummer : QString();
    b.stundensatzId = satz ? std::optional(satz->id) : std::nullopt;
    const StempelEintrag s = stempeleintrag::starten(b, m_dienste.uhr.jetzt());
    schreibe(s, true);
    m_liste.prepend(s);
    emit geaendert();
    return s;
}

void StempelNotifier::ausstempeln()
{
    std::optional<StempelEintrag> laufend = aktiverEintrag();
    if (!laufend)
        return;
    laufend->ende = m_dienste.uhr.jetzt();
    schreibe(*laufend, false);
    for (StempelEintrag &s : m_liste)
        if (s.id == laufend->id)
            s = *laufend;
    emit geaendert();
    if (m_dienste.syncJetzt)
        m_dienste.syncJetzt();
}

std::optional<StempelEintrag> StempelNotifier::aktiverEintrag() const
{
    return stempeleintrag::aktiver(m_liste);
}

QStringList StempelNotifier::letzteProjektNamen() const
{
    return stempeleintrag::letzteProjektNamen(m_liste);
}

QList<StempelEintrag> StempelNotifier::heute() const
{
    return stempeleintrag::abStart(m_liste, QDateTime(m_dienste.uhr.jetzt().date(), QTime(0, 0)));
}

QList<StempelEintrag> StempelNotifier::woche() const
{
    return stempeleintrag::abStart(m_liste,
                                   stempeleintrag::wochenBeginn(m_dienste.uhr.jetzt().date()));
}

double StempelNotifier::gesamtHeute() const
{
    return stempeleintrag::stunden(heute(), m_dienste.uhr.jetzt());
}

double StempelNotifier::gesamtWoche() const
{
    return stempeleintrag::stunden(woche(), m_dienste.uhr.jetzt());
}

std::unique_ptr<AusstehendeZeilen> StempelNotifier::ausstehendeZeilen()
{
    return std::make_unique<FirmaTabellenZeilen>(
        m_dienste.datenbank,
        FirmaTabellenZeilen::Art {u"Stempel"_s,
                                  sammlungen::stempelzeiten,
                                  u"stempel_eintraege"_s,
                                  u"AND ende_iso IS NOT NULL"_s,
                                  u"start_iso"_s,
                                  [](const QVariantMap &z) -> std::optional<QVariantMap> {
                                      const auto s = stempeleintrag::ausZeile(z);
                                      if (!s)
                                          return std::nullopt;
                                      return stempeleintrag::cloudForm(*s);
                                  }},
        [self = QPointer<StempelNotifier>(this)] {
            if (self)
                self->laden();
        });
}
