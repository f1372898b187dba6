#include "provider/anfragen/LieferantAngebotListeNotifier.h"

#include "kern/Datum.h"
#include "kern/Fehler.h"
#include "provider/anfragen/LieferantAngebotDefinition.h"
#include "provider/belege/BelegListe.h"

using namespace Qt::StringLiterals;

namespace lieferantangebotliste {

QString ablehnenVerboten(const LieferantAngebotModel &a)
{
    return u"Lieferanten-Angebot "_s + a.nummer + u" kann im Status \""_s + bezeichnung(a.status)
        + u"\" nicht abgelehnt werden."_s;
}

QString mitAblehnung(const QString &notiz, const QDate &tag, const QString &grund)
{
    const QString zeile = u"ABGELEHNT am "_s + datum::anzeige(tag) + u": "_s + grund;
    return notiz.isEmpty() ? zeile : notiz + u'\n' + zeile;
}

} // namespace lieferantangebotliste

LieferantAngebotListeNotifier::LieferantAngebotListeNotifier(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_dienste(std::move(dienste))
    , m_liste(std::make_unique<Liste>(lieferantangebot::definition(),
                                      Liste::Dienste {m_dienste.datenbank,
                                                      m_dienste.dokumente,
                                                      m_dienste.uhr,
                                                      m_dienste.nutzer,
                                                      m_dienste.store}))
{
    connect(&m_liste->store(),
            &BereichsStoreBasis::geaendert,
            this,
            &LieferantAngebotListeNotifier::geaendert);
}

LieferantAngebotListeNotifier::~LieferantAngebotListeNotifier() = default;

const QList<LieferantAngebotModel> &LieferantAngebotListeNotifier::liste() const
{
    return m_liste->liste();
}

std::optional<LieferantAngebotModel> LieferantAngebotListeNotifier::finde(const QString &id) const
{
    return m_liste->finde(id);
}

bool LieferantAngebotListeNotifier::laedt() const
{
    return m_liste->laedt();
}

const QString &LieferantAngebotListeNotifier::ladeFehler() const
{
    return m_liste->ladeFehler();
}

BereichsStore<LieferantAngebotModel> &LieferantAngebotListeNotifier::store() const
{
    return m_liste->store();
}

QDateTime LieferantAngebotListeNotifier::jetzt() const
{
    return m_liste->store().jetzt();
}

std::optional<QString> LieferantAngebotListeNotifier::rechtFehlt(Recht recht) const
{
    try {
        if (m_dienste.verlange)
            m_dienste.verlange(Modul::anfragen, recht);
        return std::nullopt;
    } catch (const Fehler &f) {
        return f.meldung();
    }
}

QFuture<LieferantAngebotModel>
LieferantAngebotListeNotifier::angebotAnlegen(LieferantAngebotModel a)
{
    if (const auto fehlt = rechtFehlt(Recht::anlegen))
        return beleg::fehlschlag<LieferantAngebotModel>(*fehlt);
    if (m_liste->finde(a.id))
        return beleg::fehlschlag<LieferantAngebotModel>(
            u"Das Lieferanten-Angebot ist schon angelegt."_s);
    if (a.status == LieferantAngebotStatus::abgelehnt)
        a.status = LieferantAngebotStatus::empfangen;
    if (!a.erstelltAm.isValid())
        a.erstelltAm = jetzt();
    return m_liste->speichern(std::move(a))
        .then([](const BelegGespeichert<LieferantAngebotModel> &g) { return g.beleg; });
}

QFuture<LieferantAngebotModel>
LieferantAngebotListeNotifier::angebotAktualisieren(LieferantAngebotModel a)
{
    if (const auto fehlt = rechtFehlt(Recht::bearbeiten))
        return beleg::fehlschlag<LieferantAngebotModel>(*fehlt);
    if (!m_liste->finde(a.id))
        return beleg::fehlschlag<LieferantAngebotModel>(
            u"Das Lieferanten-Angebot ist nicht (mehr) gespeichert — Änderungen nicht "
            "übernommen."_s);
    return m_liste->speichern(std::move(a))
        .then([](const BelegGespeichert<LieferantAngebotModel> &g) { return g.beleg; });
}

QFuture<void> LieferantAngebotListeNotifier::angebotAblehnen(const QString &id,
                                                             const QString &grund)
{
    const QString g = grund.trimmed();
    if (g.isEmpty())
        return beleg::fehlschlag<void>(lieferantangebotliste::ablehnGrundPflicht);
    if (const auto fehlt = rechtFehlt(Recht::bearbeiten))
        return beleg::fehlschlag<void>(*fehlt);
    const auto a = m_liste->finde(id);
    // a quote never saved has nothing to reject: saying so beats a success notice
    if (!a)
        return beleg::fehlschlag<void>(
            u"Das Lieferanten-Angebot ist nicht gespeichert — bitte zuerst speichern."_s);
    if (!lieferantangebot::darfAbgelehntWerden(a->status))
        return beleg::fehlschlag<void>(lieferantangebotliste::ablehnenVerboten(*a));
    const QDate heute = jetzt().date();
    return m_liste->store().aendere(id, [heute, g](LieferantAngebotModel &x) {
        if (!lieferantangebot::darfAbgelehntWerden(x.status))
            throw Fehler(lieferantangebotliste::ablehnenVerboten(x));
        x.status = LieferantAngebotStatus::abgelehnt;
        x.interneNotiz = lieferantangebotliste::mitAblehnung(x.interneNotiz, heute, g);
    });
}

QFuture<QString> LieferantAngebotListeNotifier::angebotAnlegen(const LieferantAngebotEntwurf &e)
{
    LieferantAngebotModel a = LieferantAngebotModel::entwurf(e.lieferantId, jetzt());
    a.lieferantenname = e.lieferantenname;
    a.lieferantenAdresse = e.lieferantenAdresse;
    a.lieferantenKundennummer = e.lieferantenKundennummer;
    a.lieferantenAnsprechpartner = e.lieferantenAnsprechpartner;
    a.lieferantenEmail = e.lieferantenEmail;
    a.anfrageId = e.anfrageId;
    a.anfrageNummer = e.anfrageNummer;
    a.projektId = e.projektId;
    a.skontoProzent = e.skontoProzent;
    a.skontoFristTage = e.skontoFristTage;
    a.positionen = e.positionen;
    return angebotAnlegen(std::move(a)).then([](const LieferantAngebotModel &g) { return g.id; });
}

QFuture<void> LieferantAngebotListeNotifier::synchronisiere()
{
    return m_liste->store().synchronisiere();
}

void LieferantAngebotListeNotifier::leeren()
{
    m_liste->leeren();
}
