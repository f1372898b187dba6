#include "models/elemente/DachData.h"

#include "models/elemente/ElementJson.h"

using namespace Qt::StringLiterals;

const NamensTabelle<DachForm> &namensTabelle(DachForm)
{
    static const NamensTabelle<DachForm> t {
        {DachForm::flachdach, u"flachdach"_s},
        {DachForm::pultdach, u"pultdach"_s},
        {DachForm::satteldach, u"satteldach"_s},
        {DachForm::walmdach, u"walmdach"_s},
        {DachForm::zeltdach, u"zeltdach"_s},
    };
    return t;
}

const json::Schema<DachData> &jsonSchema(const DachData *)
{
    static const json::Schema<DachData> s = [] {
        using D = DachData;
        json::Schema<D> s;
        s.feld("form", &D::form).unbekannt(DachForm::satteldach);
        s.feld("traufhoeheM", &D::traufhoeheM);
        s.feld("firsthoeheM", &D::firsthoeheM);
        s.feld("firstWinkelGrad", &D::firstWinkelGrad);
        s.feld("ueberstandM", &D::ueberstandM);
        s.feld("materialIdDach", &D::materialIdDach).nurWennVorhanden();
        s.feld("materialIdGiebel", &D::materialIdGiebel).nurWennVorhanden();
        s.extras(&D::extras);
        return s;
    }();
    return s;
}

namespace elemente {

QString anzeige(DachForm form)
{
    switch (form) {
    case DachForm::flachdach:
        return u"Flachdach"_s;
    case DachForm::pultdach:
        return u"Pultdach"_s;
    case DachForm::satteldach:
        return u"Satteldach"_s;
    case DachForm::walmdach:
        return u"Walmdach"_s;
    case DachForm::zeltdach:
        return u"Zeltdach"_s;
    }
    return {};
}

} // namespace elemente
