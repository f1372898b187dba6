#pragma once

#include "FensterDruck.h"
#include "oberflaeche/seiten/projekte/BaumKnoepfe.h"

#include <QPoint>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

// The building tree's buttons by name: a head line's are drawn by the row's `BaumKnoepfe`, a
// room's are tool buttons of their own. Either is pressed where it shows, through the window.
namespace baumknopf {

[[nodiscard]] inline BaumKnoepfe *leiste(const QWidget *in, const QString &name)
{
    for (BaumKnoepfe *k : in->findChildren<BaumKnoepfe *>())
        if (k->hat(name))
            return k;
    return nullptr;
}

[[nodiscard]] inline bool da(const QWidget *in, const QString &name)
{
    return leiste(in, name) || in->findChild<QToolButton *>(name);
}

[[nodiscard]] inline QString tipp(const QWidget *in, const QString &name)
{
    if (const BaumKnoepfe *k = leiste(in, name))
        for (const BaumKnoepfe::Knopf &knopf : k->knoepfe())
            if (knopf.name == name)
                return knopf.tipp;
    const auto *k = in->findChild<QToolButton *>(name);
    return k ? k->toolTip() : QString();
}

inline void druecke(const QWidget *in, const QString &name)
{
    if (BaumKnoepfe *k = leiste(in, name)) {
        fensterdruck::druecke(k, fensterdruck::Verdeckt::nein, [name](QWidget *w) {
            return static_cast<BaumKnoepfe *>(w)->ort(name).center();
        });
        return;
    }
    auto *k = in->findChild<QToolButton *>(name);
    ASSERT_TRUE(k) << name.toStdString();
    fensterdruck::druecke(k);
}

} // namespace baumknopf
