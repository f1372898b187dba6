#include "plattform/audio/AudioModul.h"

#include "kern/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

using namespace Qt::StringLiterals;

namespace {
constexpr auto audioModulTag = u"Audio";
} // namespace

QString audio::modulPfad()
{
    const QString programm = QFile::symLinkTarget(u"/proc/self/exe"_s);
    return QDir(QFileInfo(programm).absolutePath()).filePath(QString::fromUtf16(modulDatei));
}

const audio::Modul *audio::ladeModul(const QString &pfad)
{
    const QString tag = QString::fromUtf16(audioModulTag);
    // A bare name would send the loader down its search path.
    if (!QFileInfo(pfad).isAbsolute()) {
        logbuch::eintrag(tag, u"Audiomodul nicht geladen: kein absoluter Pfad: "_s + pfad);
        return nullptr;
    }
    void *griff = dlopen(QFile::encodeName(pfad).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!griff) {
        logbuch::eintrag(tag,
                         u"Audiomodul nicht geladen: "_s + pfad + u" ("_s
                             + QString::fromLocal8Bit(dlerror()) + u")"_s);
        return nullptr;
    }
    const auto eintritt = reinterpret_cast<ModulEintritt>(dlsym(griff, modulEintritt));
    const Modul *modul = eintritt ? eintritt() : nullptr;
    if (!modul || modul->version != modulVersion || !modul->hatGeraet || !modul->kannAac
        || !modul->neueAufnahme) {
        logbuch::eintrag(tag, u"Audiomodul passt nicht zu diesem Programm: "_s + pfad);
        dlclose(griff);
        return nullptr;
    }
    // Never unloaded: the media backend's plugins and threads outlive any one recorder.
    return modul;
}
