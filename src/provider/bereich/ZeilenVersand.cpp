#include "provider/bereich/ZeilenVersand.h"

#include "kern/Fehler.h"
#include "kern/Log.h"
#include "plattform/Datenbank.h"
#include "plattform/Fortsetzung.h"
#include "plattform/cloud/CloudFehler.h"
#include "plattform/cloud/Dokumente.h"

#include <QFuture>
#include <QHash>
#include <QStringList>
#include <QVariant>

#include <exception>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// How a write ended: taken, refused by the cloud's rules, or failed otherwise (no connection),
// which the next sync tries again.
enum class Ausgang { genommen, abgelehnt, fehlgeschlagen };

Ausgang ausgangVon(const QFuture<void> &zukunft,
                   const QString &was,
                   const QString &pfad,
                   const QString &tag)
{
    try {
        QFuture<void>(zukunft).waitForFinished();
        return zukunft.isCanceled() ? Ausgang::fehlgeschlagen : Ausgang::genommen;
    } catch (const std::exception &e) {
        firestoreFehlerLoggen(e, was, pfad, tag);
        const auto *f = dynamic_cast<const CloudFehler *>(&e);
        return f && f->code() == u"permission-denied"_s ? Ausgang::abgelehnt
                                                        : Ausgang::fehlgeschlagen;
    } catch (...) {
        firestoreFehlerLoggen(std::current_exception(), was, pfad, tag);
        return Ausgang::fehlgeschlagen;
    }
}

} // namespace

ZeilenVersand::ZeilenVersand(
    Datenbank &datenbank, Dokumente &dokumente, QString tag, QString was, QObject *parent)
    : QObject(parent)
    , m_datenbank(datenbank)
    , m_dokumente(dokumente)
    , m_tag(std::move(tag))
    , m_was(std::move(was))
{}

QString ZeilenVersand::schluessel(const Zeile &zeile)
{
    QStringList teile {zeile.markierung};
    for (const QVariant &w : zeile.werte)
        teile << w.toString();
    return teile.join(QChar(0x1f));
}

bool ZeilenVersand::abgelehnt(const Zeile &zeile) const
{
    return m_abgelehnt.contains(schluessel(zeile));
}

void ZeilenVersand::vergiss()
{
    m_abgelehnt.clear();
}

void ZeilenVersand::sende(const Zeile &zeile)
{
    if (zeile.dokumente.isEmpty() || abgelehnt(zeile))
        return;
    struct Lauf
    {
        qsizetype offen = 0;
        Ausgang ausgang = Ausgang::genommen;
    };
    auto lauf = std::make_shared<Lauf>();
    lauf->offen = zeile.dokumente.size();
    for (const Dokument &d : zeile.dokumente) {
        (void)fortsetzung::wennFertig(
            m_dokumente.setze(d.pfad, d.daten, d.art),
            this,
            [this, lauf, zeile, pfad = d.pfad](const QFuture<void> &f) {
                const Ausgang a = ausgangVon(f, m_was, pfad, m_tag);
                // a refusal outweighs a lost connection: trying again would not help
                if (a == Ausgang::abgelehnt
                    || (a == Ausgang::fehlgeschlagen && lauf->ausgang == Ausgang::genommen))
                    lauf->ausgang = a;
                if (--lauf->offen > 0)
                    return;
                if (lauf->ausgang == Ausgang::genommen)
                    markiere({zeile});
                else if (lauf->ausgang == Ausgang::abgelehnt)
                    m_abgelehnt.insert(schluessel(zeile));
            });
    }
}

void ZeilenVersand::sende(const QList<Zeile> &zeilen, qsizetype jeStapel)
{
    QList<Zeile> offen;
    for (const Zeile &z : zeilen)
        if (!z.dokumente.isEmpty() && !abgelehnt(z))
            offen.append(z);
    for (qsizetype anfang = 0; anfang < offen.size(); anfang += jeStapel) {
        const QList<Zeile> teil = offen.mid(anfang, jeStapel);
        SchreibStapel stapel;
        for (const Zeile &z : teil)
            for (const Dokument &d : z.dokumente)
                stapel.setze(d.pfad, d.daten, d.art);
        (void)fortsetzung::wennFertig(
            m_dokumente.schreibe(stapel), this, [this, teil](const QFuture<void> &f) {
                switch (ausgangVon(f, m_was, u"Stapel"_s, m_tag)) {
                case Ausgang::genommen:
                    markiere(teil);
                    break;
                case Ausgang::abgelehnt:
                    // all or nothing: which of the rows the cloud refuses, each alone tells
                    for (const Zeile &z : teil)
                        sende(z);
                    break;
                case Ausgang::fehlgeschlagen:
                    break;
                }
            });
    }
}

void ZeilenVersand::markiere(const QList<Zeile> &zeilen)
{
    QHash<QString, QList<QVariantList>> jeAnweisung;
    for (const Zeile &z : zeilen)
        jeAnweisung[z.markierung].append(z.werte);
    try {
        m_datenbank.transaktion([&] {
            for (auto it = jeAnweisung.cbegin(); it != jeAnweisung.cend(); ++it)
                m_datenbank.stapel(it.key(), it.value());
        });
    } catch (const std::exception &e) {
        // unmarked, the rows go once more with the next sync
        logbuch::eintrag(m_tag,
                         u"✗ "_s + m_was + u" nicht als gesendet vermerkt: "_s + fehlerText(e));
    }
}
