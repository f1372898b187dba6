#include "models/firma/Recht.h"

using namespace Qt::StringLiterals;

const NamensTabelle<Recht> &namensTabelle(Recht)
{
    static const NamensTabelle<Recht> tabelle {
        {Recht::ansehen, u"ansehen"_s},
        {Recht::anlegen, u"anlegen"_s},
        {Recht::bearbeiten, u"bearbeiten"_s},
        {Recht::loeschen, u"loeschen"_s},
        {Recht::freigeben, u"freigeben"_s},
    };
    return tabelle;
}

namespace firma {

const QList<Recht> &alleRechte()
{
    static const QList<Recht> rechte {
        Recht::ansehen, Recht::anlegen, Recht::bearbeiten, Recht::loeschen, Recht::freigeben};
    return rechte;
}

QString anzeige(Recht recht)
{
    switch (recht) {
    case Recht::ansehen:
        return u"Ansehen"_s;
    case Recht::anlegen:
        return u"Anlegen"_s;
    case Recht::bearbeiten:
        return u"Bearbeiten"_s;
    case Recht::loeschen:
        return u"Löschen"_s;
    case Recht::freigeben:
        return u"Freigeben"_s;
    }
    return {};
}

QString textForm(Recht recht)
{
    return u"Recht."_s + namensTabelle(recht).name(recht);
}

} // namespace firma
