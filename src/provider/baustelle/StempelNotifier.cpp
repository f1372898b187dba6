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
#include "provider/firma/FirmaDatenbank.h"

#include <QPointer>
#include <QStringList>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

CloudMap stempelCloud(const QVariantMap &form)
{
    CloudMap m;
    for (auto it = form.cbegin(); it != form.cend(); ++it)
        m.insert(it.key(),
                 it.value().typeId() == QMetaType::Double ? CloudWert(it.value().toDouble())
                                                          : CloudWert(it.value().toString()));
    return m;
}

class StempelZeilen final : public AusstehendeZeilen
{
public:
    StempelZeilen(FirmaDatenbank &db, StempelNotifier *store)
        : m_db(db)
        , m_store(store)
    {}

    QString name() const override { return u"Stempel"_s; }
    QString sammlung() const override { return sammlungen::stempelzeiten; }

    // A running stamp is not sent: only finished ones are billed.
    QList<AusstehendeZeile> offene(int grenze, const QSet<QString> &ausser) override
    {
        QList<AusstehendeZeile> l;
        for (const QVariantMap &z : m_db.firmaDbOeffnen().abfrage(
                 u"SELECT * FROM stempel_eintraege WHERE sync_status = 'pending' "
                 "AND ende_iso IS NOT NULL ORDER BY start_iso LIMIT ?"_s,
                 {grenze + static_cast<int>(ausser.size())})) {
            const QString id = z.value(u"id"_s).toString();
            if (ausser.contains(id) || l.size() >= grenze)
                continue;
            AusstehendeZeile a;
            a.id = id;
            a.lizenzSchluessel = z.value(u"firmen_lizenz_schluessel"_s).toString();
            if (const auto s = stempeleintrag::ausZeile(z))
                a.daten = stempelCloud(stempeleintrag::cloudForm(*s));
            else
                a.lesefehler = u"Zeile nicht lesbar"_s;
            l.append(a);
        }
        return l;
    }

    void alsHochgeladen(const QString &id) override
    {
        m_db.firmaDbOeffnen().ausfuehren(
            u"UPDATE stempel_eintraege SET sync_status = 'synced' WHERE id = ?"_s, {id});
    }

    void neuLaden() override
    {
        if (m_store)
            m_store->laden();
    }

private:
    FirmaDatenbank &m_db;
    QPointer<StempelNotifier> m_store;
};

} // namespace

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
    return std::make_unique<StempelZeilen>(m_dienste.datenbank, this);
}
