#include "models/arbeitszeit/Bewerber.h"
#include "models/arbeitszeit/MitarbeiterDokument.h"
#include "models/arbeitszeit/Mitarbeitergespraech.h"
#include "models/arbeitszeit/Notfallkontakt.h"
#include "models/arbeitszeit/Schulung.h"
#include "models/arbeitszeit/UrlaubsAntrag.h"
#include "models/arbeitszeit/Zielvereinbarung.h"

#include <QList>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

template <typename E>
void pruefeTypen(const QList<E> &alle,
                 QString (*name)(E),
                 QString (*label)(E),
                 E (*von)(const QString &),
                 E ersatz)
{
    QSet<QString> namen;
    for (const E e : alle) {
        EXPECT_EQ(von(name(e)), e) << name(e).toStdString();
        EXPECT_FALSE(label(e).isEmpty()) << name(e).toStdString();
        namen.insert(name(e));
    }
    EXPECT_EQ(namen.size(), alle.size());
    // names are read exactly as written
    EXPECT_EQ(von(u"gibtEsNicht"_s), ersatz);
    EXPECT_EQ(von({}), ersatz);
    EXPECT_EQ(von(name(alle.front()).toUpper()), ersatz);
}

} // namespace

// Every kind's choice lists all its values in their order, and each value's stored name reads
// back as it; anything else reads as the kind's fallback.
TEST(PersonalZeilen, AuswahlUndGespeicherteNamen)
{
    pruefeTypen(schulung::typen(),
                &schulung::name,
                &schulung::label,
                &schulung::typVon,
                SchulungsTyp::sonstiges);
    EXPECT_EQ(schulung::typen().size(), 9);
    EXPECT_EQ(schulung::typen().front(), SchulungsTyp::brandschutz);
    EXPECT_EQ(schulung::label(SchulungsTyp::hubsteiger), u"Hubsteiger / Hubarbeitsbühne"_s);
    EXPECT_EQ(schulung::standardMonate(SchulungsTyp::ladungssicherung), 60);
    EXPECT_EQ(schulung::standardMonate(SchulungsTyp::sonstiges), std::nullopt);

    pruefeTypen(notfall::beziehungen(),
                &notfall::name,
                &notfall::label,
                &notfall::beziehungVon,
                NotfallBeziehung::sonstiges);
    EXPECT_EQ(notfall::beziehungen().size(), 9);
    EXPECT_EQ(notfall::label(NotfallBeziehung::verwandter), u"Verwandte/r"_s);

    pruefeTypen(bewerber::stati(),
                &bewerber::name,
                &bewerber::label,
                &bewerber::statusVon,
                BewerberStatus::eingegangen);
    EXPECT_EQ(bewerber::stati().size(), 8);
    EXPECT_EQ(bewerber::label(BewerberStatus::zurueckgezogen), u"Zurückgezogen"_s);
    EXPECT_EQ(bewerber::listeVon(BewerberStatus::zusage), BewerberListe::eingestellt);
    EXPECT_EQ(bewerber::listeVon(BewerberStatus::zurueckgezogen), BewerberListe::abgesagt);
    EXPECT_EQ(bewerber::listeVon(BewerberStatus::probearbeit), BewerberListe::aktiv);

    pruefeTypen(ziel::status(), &ziel::name, &ziel::label, &ziel::statusVon, ZielStatus::offen);
    EXPECT_EQ(ziel::status().size(), 5);
    EXPECT_EQ(ziel::label(ZielStatus::teilweiseErreicht), u"Teilweise erreicht"_s);

    pruefeTypen(gespraech::typen(),
                &gespraech::name,
                &gespraech::label,
                &gespraech::typVon,
                GespraechsTyp::sonstiges);
    EXPECT_EQ(gespraech::typen().size(), 7);
    EXPECT_EQ(gespraech::label(GespraechsTyp::probezeit), u"Probezeit-Gespräch"_s);

    pruefeTypen(dokument::typen(),
                &dokument::name,
                &dokument::label,
                &dokument::typVon,
                DokumentTyp::sonstiges);
    EXPECT_EQ(dokument::typen().size(), 7);
    EXPECT_EQ(dokument::label(DokumentTyp::dienstwagenvereinbarung), u"Dienstwagen-Vereinbarung"_s);
    EXPECT_EQ(dokument::symbol(DokumentTyp::dienstwagenvereinbarung), u"directions_car"_s);
    EXPECT_EQ(dokument::symbol(DokumentTyp::sonstiges), u"description"_s);

    pruefeTypen(
        urlaub::alleArten(), &urlaub::name, &urlaub::label, &urlaub::artVon, UrlaubsArt::erholung);
    EXPECT_EQ(urlaub::alleArten().size(), 6);
    EXPECT_EQ(urlaub::name(UrlaubsArt::freizeitausgleich), u"freizeitausgleich"_s);
    EXPECT_EQ(urlaub::label(UrlaubsArt::bildungsurlaub), u"Bildungsurlaub"_s);
    const QList<UrlaubsStatus> stati {UrlaubsStatus::eingereicht,
                                      UrlaubsStatus::genehmigt,
                                      UrlaubsStatus::abgelehnt,
                                      UrlaubsStatus::zurueckgezogen};
    pruefeTypen(
        stati, &urlaub::name, &urlaub::label, &urlaub::statusVon, UrlaubsStatus::eingereicht);
    EXPECT_EQ(urlaub::name(UrlaubsStatus::zurueckgezogen), u"zurueckgezogen"_s);
    EXPECT_EQ(urlaub::label(UrlaubsStatus::zurueckgezogen), u"Zurückgezogen"_s);
}
