#pragma once

#include "models/belege/BelegNotiz.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class KopfBogenRahmen;

namespace rueckgabekopf {

// The cards every complaint's and return's head sheet ends with: "Texte" (introduction and
// closing text, `<name>KopfTexte`), kept in `einleitung` and `schluss` as typed, and
// "Kopf-Notizen" (`<name>KopfNotizen`) with `notizen`, a new note printed on `tags`. Each edit
// is handed on at once; the sheet's page changes its copy.
struct Karten
{
    QString name;
    QString &einleitung;
    QString &schluss;
    QList<BelegNotiz> notizen;
    BelegNotizTags tags;
    std::function<void(const QString &einleitung, const QString &schluss)> texte;
    std::function<void(const QList<BelegNotiz> &)> notizenGeaendert;
};
void texteUndNotizen(KopfBogenRahmen &bogen, Karten karten);

// How a head sheet is bound to its page: the document a change starts from (the page's copy
// as it is now), the changed document back to the page, which marks itself changed, and the
// page's two texts, which keep what was typed between openings of the sheet.
template <typename A> struct Anbindung
{
    std::function<A()> aktuell;
    std::function<void(const A &)> aendern;
    QString &einleitung;
    QString &schluss;

    // one change of the sheet on the page's copy
    void aendere(const std::function<void(A &)> &aenderung) const
    {
        A k = aktuell();
        aenderung(k);
        if (aendern)
            aendern(k);
    }
};

// The same cards for a document of kind `A` as `an` binds it, their edits made on its texts
// and head notes through `aendere`.
template <typename A>
void texteUndNotizen(KopfBogenRahmen &bogen,
                     const QString &name,
                     const Anbindung<A> &an,
                     BelegNotizTags tags,
                     std::function<void(const std::function<void(A &)> &)> aendere)
{
    texteUndNotizen(
        bogen,
        {name,
         an.einleitung,
         an.schluss,
         an.aktuell().kopfNotizen,
         std::move(tags),
         [aendere](const QString &einleitung, const QString &schluss) {
             aendere([&](A &k) {
                 k.einleitungsText = einleitung;
                 k.schlussText = schluss;
             });
         },
         [aendere](const QList<BelegNotiz> &n) { aendere([&n](A &k) { k.kopfNotizen = n; }); }});
}

} // namespace rueckgabekopf
