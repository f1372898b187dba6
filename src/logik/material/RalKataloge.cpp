#include "logik/material/RalKataloge.h"

#include "logik/material/FarbReflexion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

struct RalZeile
{
    int code;
    const char8_t *name;
    qint64 farbe;
};

// clang-format off
constexpr RalZeile ralClassicZeilen[] = {
    {1000, u8"Grünbeige", 0xCDBA88},
    {1001, u8"Beige", 0xD0B084},
    {1002, u8"Sandgelb", 0xD2AA6D},
    {1003, u8"Signalgelb", 0xF9A800},
    {1004, u8"Goldgelb", 0xE49E00},
    {1005, u8"Honiggelb", 0xCB8E00},
    {1006, u8"Maisgelb", 0xE29000},
    {1007, u8"Narzissengelb", 0xE88C00},
    {1011, u8"Braunbeige", 0x8A6642},
    {1012, u8"Zitronengelb", 0xD7B037},
    {1013, u8"Perlweiß", 0xEAE6CA},
    {1014, u8"Elfenbein", 0xE1CC4F},
    {1015, u8"Hellelfenbein", 0xE6D690},
    {1016, u8"Schwefelgelb", 0xF1DD38},
    {1017, u8"Safrangelb", 0xF6A950},
    {1018, u8"Zinkgelb", 0xFACA30},
    {1019, u8"Graubeige", 0x9E8B6F},
    {1020, u8"Olivgelb", 0x999950},
    {1021, u8"Rapsgelb", 0xF6B600},
    {1023, u8"Verkehrsgelb", 0xF7B500},
    {1024, u8"Ockergelb", 0xBA8F4C},
    {1026, u8"Leuchtgelb", 0xFFFF00},
    {1027, u8"Currygelb", 0xA77F0E},
    {1028, u8"Melonengelb", 0xFF9B00},
    {1032, u8"Ginstergelb", 0xE2A300},
    {1033, u8"Dahliengelb", 0xF99A1C},
    {1034, u8"Pastellgelb", 0xEB9C52},
    {1035, u8"Perlbeige", 0x908370},
    {1036, u8"Perlgold", 0x80643F},
    {1037, u8"Sonnengelb", 0xF09200},
    {2000, u8"Gelborange", 0xDD7907},
    {2001, u8"Rotorange", 0xBE4E20},
    {2002, u8"Blutorange", 0xC23B22},
    {2003, u8"Pastellorange", 0xE85E10},
    {2004, u8"Reinorange", 0xF44611},
    {2005, u8"Leuchtorange", 0xFF2300},
    {2007, u8"Leuchthellorange", 0xFFA421},
    {2008, u8"Hellrotorange", 0xF3752C},
    {2009, u8"Verkehrsorange", 0xE15501},
    {2010, u8"Signalorange", 0xD4652F},
    {2011, u8"Tieforange", 0xEC7C26},
    {2012, u8"Lachsorange", 0xDB6A50},
    {2013, u8"Perlorange", 0x923E25},
    {3000, u8"Feuerrot", 0xAB2524},
    {3001, u8"Signalrot", 0xA02128},
    {3002, u8"Karminrot", 0xA1232B},
    {3003, u8"Rubinrot", 0x8D1D2C},
    {3004, u8"Purpurrot", 0x701F29},
    {3005, u8"Weinrot", 0x5E2028},
    {3007, u8"Schwarzrot", 0x402225},
    {3009, u8"Oxidrot", 0x703731},
    {3011, u8"Braunrot", 0x7E292C},
    {3012, u8"Beigerot", 0xCB8D73},
    {3013, u8"Tomatenrot", 0x9C322E},
    {3014, u8"Altrosa", 0xD47479},
    {3015, u8"Hellrosa", 0xE1A6AD},
    {3016, u8"Korallenrot", 0xAC4034},
    {3017, u8"Rosé", 0xD3545F},
    {3018, u8"Erdbeerrot", 0xD14152},
    {3020, u8"Verkehrsrot", 0xC1121C},
    {3022, u8"Lachsrot", 0xD56D56},
    {3024, u8"Leuchtrot", 0xF70000},
    {3026, u8"Leuchthellrot", 0xFF0000},
    {3027, u8"Himbeerrot", 0xB42041},
    {3028, u8"Reinrot", 0xCC0605},
    {3031, u8"Orientrot", 0xB44C43},
    {3032, u8"Perlrubinrot", 0x691616},
    {3033, u8"Perlrosa", 0xB44A48},
    {4001, u8"Rotlila", 0x6D3F5B},
    {4002, u8"Rotviolett", 0x922B3E},
    {4003, u8"Erikaviolett", 0xDE4C8A},
    {4004, u8"Bordeauxviolett", 0x641C34},
    {4005, u8"Blaulila", 0x6C4675},
    {4006, u8"Verkehrspurpur", 0xA03472},
    {4007, u8"Purpurviolett", 0x4A192C},
    {4008, u8"Signalviolett", 0x924E7D},
    {4009, u8"Pastellviolett", 0xA18594},
    {4010, u8"Telemagenta", 0xCF3476},
    {4011, u8"Perlviolett", 0x8673A1},
    {4012, u8"Perlbrombeer", 0x6C6874},
    {5000, u8"Violettblau", 0x354D73},
    {5001, u8"Grünblau", 0x1F3438},
    {5002, u8"Ultramarinblau", 0x20214F},
    {5003, u8"Saphirblau", 0x1D1E33},
    {5004, u8"Schwarzblau", 0x18171C},
    {5005, u8"Signalblau", 0x1E2460},
    {5007, u8"Brillantblau", 0x3E5F8A},
    {5008, u8"Graublau", 0x26252D},
    {5009, u8"Azurblau", 0x025669},
    {5010, u8"Enzianblau", 0x0E294B},
    {5011, u8"Stahlblau", 0x231A24},
    {5012, u8"Lichtblau", 0x3B83BD},
    {5013, u8"Kobaltblau", 0x232C3F},
    {5014, u8"Taubenblau", 0x637D96},
    {5015, u8"Himmelblau", 0x2874A6},
    {5017, u8"Verkehrsblau", 0x063971},
    {5018, u8"Türkisblau", 0x3F888F},
    {5019, u8"Capriblau", 0x1B5583},
    {5020, u8"Ozeanblau", 0x1D334A},
    {5021, u8"Wasserblau", 0x256D7B},
    {5022, u8"Nachtblau", 0x252850},
    {5023, u8"Fernblau", 0x49678D},
    {5024, u8"Pastellblau", 0x5D9B9B},
    {5025, u8"Perlenzian", 0x2A6478},
    {5026, u8"Perlnachtblau", 0x102C54},
    {6000, u8"Patinagrün", 0x316650},
    {6001, u8"Smaragdgrün", 0x287233},
    {6002, u8"Laubgrün", 0x2D572C},
    {6003, u8"Olivgrün", 0x424632},
    {6004, u8"Blaugrün", 0x1F3A3D},
    {6005, u8"Moosgrün", 0x2F4538},
    {6006, u8"Grauoliv", 0x3E3B32},
    {6007, u8"Flaschengrün", 0x343B29},
    {6008, u8"Braungrün", 0x39352A},
    {6009, u8"Tannengrün", 0x31372B},
    {6010, u8"Grasgrün", 0x35682D},
    {6011, u8"Resedagrün", 0x587246},
    {6012, u8"Schwarzgrün", 0x343E40},
    {6013, u8"Schilfgrün", 0x6C7156},
    {6014, u8"Gelboliv", 0x47402E},
    {6015, u8"Schwarzoliv", 0x3B3A36},
    {6016, u8"Türkisgrün", 0x1E5945},
    {6017, u8"Maigrün", 0x4C9141},
    {6018, u8"Gelbgrün", 0x57A639},
    {6019, u8"Weißgrün", 0xBDECB6},
    {6020, u8"Chromoxidgrün", 0x2E3A23},
    {6021, u8"Blassgrün", 0x89AC76},
    {6022, u8"Braunoliv", 0x25221B},
    {6024, u8"Verkehrsgrün", 0x308446},
    {6025, u8"Farngrün", 0x3D642D},
    {6026, u8"Opalgrün", 0x015D52},
    {6027, u8"Lichtgrün", 0x84C3BE},
    {6028, u8"Kieferngrün", 0x2C5545},
    {6029, u8"Minzgrün", 0x20603D},
    {6032, u8"Signalgrün", 0x317F43},
    {6033, u8"Minttürkis", 0x497E76},
    {6034, u8"Pastelltürkis", 0x7FB5B5},
    {6035, u8"Perlgrün", 0x1C542D},
    {6036, u8"Perlopalgrün", 0x193737},
    {6037, u8"Reingrün", 0x008F39},
    {6038, u8"Leuchtgrün", 0x00BB2D},
    {7000, u8"Fehgrau", 0x78858B},
    {7001, u8"Silbergrau", 0x8A9597},
    {7002, u8"Olivgrau", 0x7E7B52},
    {7003, u8"Moosgrau", 0x6C7059},
    {7004, u8"Signalgrau", 0x969992},
    {7005, u8"Mausgrau", 0x646B63},
    {7006, u8"Beigegrau", 0x6D6552},
    {7008, u8"Khakigrau", 0x6A5F31},
    {7009, u8"Grüngrau", 0x4D5645},
    {7010, u8"Zeltgrau", 0x4C514A},
    {7011, u8"Eisengrau", 0x434B4D},
    {7012, u8"Basaltgrau", 0x4E5754},
    {7013, u8"Braungrau", 0x464531},
    {7015, u8"Schiefergrau", 0x434750},
    {7016, u8"Anthrazitgrau", 0x293133},
    {7021, u8"Schwarzgrau", 0x23282B},
    {7022, u8"Umbragrau", 0x332F2C},
    {7023, u8"Betongrau", 0x686C5E},
    {7024, u8"Graphitgrau", 0x474A51},
    {7026, u8"Granitgrau", 0x2F353B},
    {7030, u8"Steingrau", 0x8B8C7A},
    {7031, u8"Blaugrau", 0x474B4E},
    {7032, u8"Kieselgrau", 0xB8B799},
    {7033, u8"Zementgrau", 0x7D8471},
    {7034, u8"Gelbgrau", 0x8F8B66},
    {7035, u8"Lichtgrau", 0xD7D7D7},
    {7036, u8"Platingrau", 0x7F7679},
    {7037, u8"Staubgrau", 0x7D7F7D},
    {7038, u8"Achatgrau", 0xB5B8B1},
    {7039, u8"Quarzgrau", 0x6C6960},
    {7040, u8"Fenstergrau", 0x9DA1AA},
    {7042, u8"Verkehrsgrau A", 0x8D948D},
    {7043, u8"Verkehrsgrau B", 0x4E5452},
    {7044, u8"Seidengrau", 0xCAC4B0},
    {7045, u8"Telegrau 1", 0x909090},
    {7046, u8"Telegrau 2", 0x82898F},
    {7047, u8"Telegrau 4", 0xD0D0D0},
    {7048, u8"Perlmausgrau", 0x898176},
    {8000, u8"Grünbraun", 0x826C34},
    {8001, u8"Ockerbraun", 0x955F20},
    {8002, u8"Signalbraun", 0x6C3B2A},
    {8003, u8"Lehmbraun", 0x734222},
    {8004, u8"Kupferbraun", 0x8E402A},
    {8007, u8"Rehbraun", 0x59351F},
    {8008, u8"Olivbraun", 0x6F4F28},
    {8011, u8"Nussbraun", 0x5B3A29},
    {8012, u8"Rotbraun", 0x592321},
    {8014, u8"Sepiabraun", 0x382C1E},
    {8015, u8"Kastanienbraun", 0x633A34},
    {8016, u8"Mahagonibraun", 0x4C2F27},
    {8017, u8"Schokoladenbraun", 0x45322E},
    {8019, u8"Graubraun", 0x403A3A},
    {8022, u8"Schwarzbraun", 0x212121},
    {8023, u8"Orangebraun", 0xA65E2E},
    {8024, u8"Beigebraun", 0x79553D},
    {8025, u8"Blassbraun", 0x755C48},
    {8028, u8"Terrabraun", 0x4E3B31},
    {8029, u8"Perlkupfer", 0x763C28},
    {9001, u8"Cremeweiß", 0xFDF4E3},
    {9002, u8"Grauweiß", 0xE7EBDA},
    {9003, u8"Signalweiß", 0xF4F4F4},
    {9004, u8"Signalschwarz", 0x282828},
    {9005, u8"Tiefschwarz", 0x0A0A0A},
    {9006, u8"Weißaluminium", 0xA5A5A5},
    {9007, u8"Graualuminium", 0x8F8F8F},
    {9010, u8"Reinweiß", 0xFFFFFF},
    {9011, u8"Graphitschwarz", 0x1C1C1C},
    {9016, u8"Verkehrsweiß", 0xF6F6F6},
    {9017, u8"Verkehrsschwarz", 0x2A2A2A},
    {9018, u8"Papyrusweiß", 0xCFD3CD},
    {9022, u8"Perlhellgrau", 0x9C9C9C},
    {9023, u8"Perldunkelgrau", 0x828282},
};
// clang-format on

constexpr int ralHueSchritte = 36;
constexpr int ralHueWeiteGrad = 10;
constexpr int ralLichtheiten[] = {20, 30, 40, 50, 60, 70, 80, 85};
constexpr int ralChromas[] = {0, 10, 20, 30, 40, 50, 60, 70};
constexpr double ralGlanzgrad = 0.05;
constexpr double ralPreisProQM = 4.5;
constexpr double ralNaeheLuminanz = 0.05;

Material ralMaterial(QString id, QString bezeichnung, QString quelle, qint64 farbe, double rho)
{
    Material m;
    m.id = std::move(id);
    m.bezeichnung = std::move(bezeichnung);
    m.quelle = std::move(quelle);
    MaterialOptik optik;
    optik.rgbHex = farbe;
    optik.glanzgrad = ralGlanzgrad;
    m.optik = optik;
    m.licht = MaterialLicht {material::aufDreiStellen(rho)};
    m.brandschutz =
        MaterialBrandschutz {EuroBrandklasse::b, RauchKlasse::s1, BrennAbtropfKlasse::d0, {}};
    MaterialKosten kosten;
    kosten.preisProQM = ralPreisProQM;
    kosten.preisQuelle = u"BBSR-Kennwerte"_s;
    m.kosten = kosten;
    return m;
}

QString ralNullen(int wert, int stellen)
{
    return QStringLiteral("%1").arg(wert, stellen, 10, QLatin1Char('0'));
}

} // namespace

namespace ralkatalog {

QList<Material> baueClassic()
{
    QList<Material> liste;
    liste.reserve(static_cast<qsizetype>(std::size(ralClassicZeilen)));
    for (const RalZeile &z : ralClassicZeilen) {
        const QString code = QString::number(z.code);
        liste.append(ralMaterial(u"ral-"_s + code,
                                 u"RAL "_s + code + u' ' + QString::fromUtf8(z.name),
                                 u"RAL Classic"_s,
                                 z.farbe,
                                 material::reflexionsgradAusRgb(z.farbe)));
    }
    return liste;
}

QList<Material> baueDesign()
{
    QList<Material> liste;
    liste.reserve(
        static_cast<qsizetype>(ralHueSchritte * std::size(ralLichtheiten) * std::size(ralChromas)));
    for (int schritt = 0; schritt < ralHueSchritte; ++schritt) {
        const int hue = schritt * ralHueWeiteGrad;
        const double winkel = hue * std::numbers::pi / 180.0;
        for (const int l : ralLichtheiten) {
            for (const int c : ralChromas) {
                const auto farbe =
                    material::labZuSrgbHex(l, c * std::cos(winkel), c * std::sin(winkel));
                if (!farbe)
                    continue;
                const QString h = ralNullen(hue, 3);
                const QString ll = ralNullen(l, 2);
                const QString cc = ralNullen(c, 2);
                liste.append(ralMaterial(u"ral-d-h"_s + h + u"-l"_s + ll + u"-c"_s + cc,
                                         u"RAL D H"_s + h + u" L"_s + ll + u" C"_s + cc,
                                         u"RAL Design Plus"_s,
                                         *farbe,
                                         ralkatalog::designReflexion(l, *farbe)));
            }
        }
    }
    return liste;
}

double designReflexion(double lichtheit, qint64 farbe)
{
    const double f = (lichtheit + 16.0) / 116.0;
    const double yL = std::clamp(f * f * f, 0.0, 1.0);
    const double rhoRgb = material::reflexionsgradAusRgb(farbe);
    return std::abs(yL - rhoRgb) < ralNaeheLuminanz ? yL : rhoRgb;
}

const QList<Material> &classic()
{
    static const QList<Material> liste = baueClassic();
    return liste;
}

const QList<Material> &design()
{
    static const QList<Material> liste = baueDesign();
    return liste;
}

} // namespace ralkatalog
