#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <dlfcn.h>
#include <link.h>

// What a module brings into the process, read from the loader's own list.
namespace geladen {

// The objects of the process in the order they were loaded: those the program needs at its
// start first, then whatever was opened later, each after the object that asked for it.
inline QStringList objekte()
{
    QStringList namen;
    void *programm = dlopen(nullptr, RTLD_NOW);
    link_map *karte = nullptr;
    if (programm && dlinfo(programm, RTLD_DI_LINKMAP, &karte) == 0)
        for (; karte; karte = karte->l_next)
            namen << QFile::decodeName(karte->l_name);
    if (programm)
        dlclose(programm);
    return namen;
}

// Where the first object whose file name starts with `anfang` stands in `namen`; -1 for none.
inline qsizetype stelle(const QStringList &namen, const QString &anfang)
{
    for (qsizetype i = 0; i < namen.size(); ++i)
        if (namen[i].section(u'/', -1).startsWith(anfang))
            return i;
    return -1;
}

} // namespace geladen
