#include "logik/knx/SteuerungsAnalyse.h"

#include "KnxDaliWelt.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace knxwelt;

namespace steuerungsanalysetest {

TEST(SteuerungsAnalyse, ArtUndZweigEinesRaums)
{
    knx::LeuchtenTypen typen;
    const auto typ = [&](const QString &id, DimmTyp d) {
        LeuchteModel l;
        l.id = id;
        l.dimmTyp = d;
        typen.insert(id, l);
    };
    typ(u"dali"_s, DimmTyp::dali);
    typ(u"zehn"_s, DimmTyp::einsZehnV);
    typ(u"phase"_s, DimmTyp::phasenabschnitt);
    typ(u"nein"_s, DimmTyp::nein);
    using F = WandauslassFeldTyp;
    struct Fall
    {
        const char *name;
        QList<QString> leuchten;
        QList<WandauslassInstanz> auslaesse;
        std::optional<SteuerungsTyp> gespeichert;
        SteuerungsTyp analyse;
        SteuerungsTyp effektiv;
        knx::WizardZweig zweig;
    };
    const QList<Fall> faelle {
        {"leer",
         {},
         {},
         {},
         SteuerungsTyp::wippschalter,
         SteuerungsTyp::wippschalter,
         knx::WizardZweig::keineKonfig},
        {"unbekannter Typ",
         {u"fehlt"_s},
         {},
         {},
         SteuerungsTyp::wippschalter,
         SteuerungsTyp::wippschalter,
         knx::WizardZweig::keineKonfig},
        {"nur DALI-Leuchten",
         {u"dali"_s},
         {},
         {},
         SteuerungsTyp::dali,
         SteuerungsTyp::wippschalter,
         knx::WizardZweig::daliStandalone},
        {"DALI und KNX-Taster oben",
         {u"dali"_s},
         {auslass({F::knxTaster})},
         {},
         SteuerungsTyp::daliMitKnxGateway,
         SteuerungsTyp::knx,
         knx::WizardZweig::knxDali},
        {"KNX-Taster nur unten",
         {u"nein"_s},
         {auslass({F::steckdose230V}, {F::knxTaster})},
         {},
         SteuerungsTyp::wippschalter,
         SteuerungsTyp::wippschalter,
         knx::WizardZweig::knxSchalt},
        {"DALI-Taster nur unten",
         {u"nein"_s},
         {auslass({}, {F::daliTaster})},
         {},
         SteuerungsTyp::wippschalter,
         SteuerungsTyp::wippschalter,
         knx::WizardZweig::keineKonfig},
        {"1-10 V vor Phase",
         {u"zehn"_s},
         {auslass({F::drehdimmerPhasenanschnitt})},
         {},
         SteuerungsTyp::einZehnV,
         SteuerungsTyp::phasendimmer,
         knx::WizardZweig::keineKonfig},
        {"DALI vor 1-10 V",
         {u"dali"_s, u"zehn"_s},
         {},
         {},
         SteuerungsTyp::dali,
         SteuerungsTyp::wippschalter,
         knx::WizardZweig::daliStandalone},
        {"gespeichert gilt",
         {},
         {auslass({F::daliTaster})},
         SteuerungsTyp::knx,
         SteuerungsTyp::dali,
         SteuerungsTyp::knx,
         knx::WizardZweig::daliStandalone},
    };
    for (const auto &f : faelle) {
        auto r = raum(u"R"_s);
        for (const auto &id : f.leuchten)
            r.leuchten.append(leuchte(id, LeuchtenKontext::notbeleuchtung));
        r.wandauslaesse = f.auslaesse;
        r.steuerungsTyp = f.gespeichert;
        EXPECT_EQ(knx::analysiereRaum(r, typen), f.analyse) << f.name;
        EXPECT_EQ(knx::effektiv(r), f.effektiv) << f.name;
        EXPECT_EQ(knx::zweigFuerRaum(r, typen), f.zweig) << f.name;
    }
    EXPECT_EQ(knx::zweigTextZusammenfassung(knx::WizardZweig::knxDali), u"KNX + DALI-Gateway"_s);
    EXPECT_EQ(knx::zweigText(knx::WizardZweig::keineKonfig), u"Keine Konfig"_s);
}

} // namespace steuerungsanalysetest
