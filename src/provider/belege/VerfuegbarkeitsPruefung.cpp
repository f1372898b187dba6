#include "provider/belege/VerfuegbarkeitsPruefung.h"

#include "kern/Fehler.h"
#include "plattform/Fortsetzung.h"

using namespace Qt::StringLiterals;

VerfuegbarkeitsPruefung::VerfuegbarkeitsPruefung(VerfuegbarkeitsQuelle &quelle,
                                                 VerfuegbarkeitsArtikel artikel,
                                                 QObject *parent)
    : QObject(parent)
    , m_quelle(quelle)
    , m_artikel(std::move(artikel))
{}

void VerfuegbarkeitsPruefung::suchen()
{
    using Liste = QList<verfuegbarkeit::KatalogTreffer>;
    m_laedt = true;
    m_meldung.reset();
    emit geaendert();
    // An article with an EAN is looked up by it alone, even when it finds nothing.
    QFuture<Liste> anfrage;
    try {
        if (!m_artikel.ean.isEmpty())
            anfrage = m_quelle.artikelMitEan(m_artikel.ean);
        else if (!m_artikel.herstellerArtNr.isEmpty())
            anfrage = m_quelle.sucheArtikel(m_artikel.herstellerArtNr, trefferGrenze);
    } catch (const std::exception &e) {
        m_meldung = u"Abfrage fehlgeschlagen: "_s + fehlerText(e);
        uebernimm({});
        return;
    }
    if (m_artikel.ean.isEmpty() && m_artikel.herstellerArtNr.isEmpty()) {
        m_meldung =
            u"Kein EAN/Hersteller-Artnr. am Artikel — keine automatische Abfrage möglich."_s;
        uebernimm({});
        return;
    }
    (void)fortsetzung::wennFertig(anfrage, this, [this](const QFuture<Liste> &f) {
        Liste katalog;
        try {
            katalog = QFuture<Liste>(f).result();
        } catch (const std::exception &e) {
            m_meldung = u"Abfrage fehlgeschlagen: "_s + fehlerText(e);
        }
        uebernimm(katalog);
    });
}

void VerfuegbarkeitsPruefung::uebernimm(const QList<verfuegbarkeit::KatalogTreffer> &katalog)
{
    m_treffer = verfuegbarkeit::treffer(
        katalog, m_artikel.quellen, m_quelle.zugaenge(), m_quelle.lieferanten());
    if (m_treffer.isEmpty() && !m_meldung)
        m_meldung = u"Bei keinem deiner Großhändler-Kataloge gefunden. Importiere "
                    u"DATANORM-Kataloge oder pflege einen Lieferanten manuell."_s;
    m_laedt = false;
    emit geaendert();
}

QFuture<void> VerfuegbarkeitsPruefung::alsStandard(const verfuegbarkeit::Treffer &treffer)
{
    if (treffer.lieferantId.isEmpty())
        return QtFuture::makeReadyFuture();
    const QString lieferant = treffer.lieferantId;
    return fortsetzung::wennFertig(
        m_quelle.standardSetzen(m_artikel.id, verfuegbarkeit::alsStandard(treffer)),
        this,
        [this, lieferant](const QFuture<void> &f) {
            QFuture<void>(f).waitForFinished();
            m_artikel.standardLieferantId = lieferant;
            emit geaendert();
        });
}
