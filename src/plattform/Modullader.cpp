#include "plattform/Modullader.h"

#include "kern/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

using namespace Qt::StringLiterals;

QString modullader::daneben(QStringView datei)
{
    const QString programm = QFile::symLinkTarget(u"/proc/self/exe"_s);
    return QDir(QFileInfo(programm).absolutePath()).filePath(datei.toString());
}

modullader::detail::Geoeffnet modullader::detail::oeffne(const QString &pfad, const Angabe &angabe)
{
    const QString tag = angabe.tag.toString();
    // A bare name would send the loader down its search path.
    if (!QFileInfo(pfad).isAbsolute()) {
        logbuch::eintrag(
            tag, angabe.name.toString() + u" nicht geladen: kein absoluter Pfad: "_s + pfad);
        return {};
    }
    void *griff = dlopen(QFile::encodeName(pfad).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!griff) {
        logbuch::eintrag(tag,
                         angabe.name.toString() + u" nicht geladen: "_s + pfad + u" ("_s
                             + QString::fromLocal8Bit(dlerror()) + u")"_s);
        return {};
    }
    using Eintritt = const void *(*)();
    const auto eintritt = reinterpret_cast<Eintritt>(dlsym(griff, angabe.eintritt));
    return {griff, eintritt ? eintritt() : nullptr};
}

void modullader::detail::verwirf(const Geoeffnet &geoeffnet,
                                 const QString &pfad,
                                 const Angabe &angabe)
{
    logbuch::eintrag(angabe.tag.toString(),
                     angabe.name.toString() + u" passt nicht zu diesem Programm: "_s + pfad);
    dlclose(geoeffnet.griff);
}
