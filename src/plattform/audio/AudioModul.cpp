#include "plattform/audio/AudioModul.h"

#include "plattform/Modullader.h"

using namespace Qt::StringLiterals;

QString audio::modulPfad()
{
    return modullader::daneben(modulDatei);
}

const audio::Modul *audio::ladeModul(const QString &pfad)
{
    static constexpr modullader::Angabe angabe {
        u"Audio", u"Audiomodul", modulEintritt, modulVersion};
    return modullader::lade<Modul>(pfad, angabe, [](const Modul &m) {
        return m.hatGeraet && m.kannAac && m.neueAufnahme && m.hatAusgang && m.neueWiedergabe;
    });
}
