#include "provider/material/MoebelEinreichung.h"

#include "logik/material/EinreichungsRegeln.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Hintergrund.h"
#include "plattform/archiv/ZipArchiv.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWert.h"
#include "provider/material/EinreichungsLauf.h"

#include <QStringList>

using namespace Qt::StringLiterals;

MoebelEinreichung::MoebelEinreichung(Dienste dienste, QObject *parent)
    : EinreichungsVorgang(dienste, parent)
{}

QFuture<void> MoebelEinreichung::waehle(const QList<GewaehlteDatei> &gewaehlt)
{
    if (gewaehlt.isEmpty() || beschaeftigt())
        return sofortFertig();
    if (gewaehlt.size() == 1 && einreichung::endung(gewaehlt[0].name) == u"zip"_s) {
        if (!gewaehlt[0].daten) {
            emit hinweis(u"ZIP konnte nicht gelesen werden."_s);
            return sofortFertig();
        }
        const QByteArray zip = *gewaehlt[0].daten;
        // unpacked off the interface thread: a large bundle must not freeze the window
        return fortsetzung::wennFertig(
            hintergrund::lauf([zip] {
                return archiv::entpackePaket(
                    zip, [](const QString &n) { return einreichung::istErlaubt(n); });
            }),
            this,
            [this](QFuture<QList<archiv::PaketEintrag>> f) {
                QList<archiv::PaketEintrag> paket;
                try {
                    paket = f.result();
                } catch (...) {
                    emit hinweis(u"ZIP-Entpacken fehlgeschlagen: "_s
                                 + fortsetzung::fehlerTextVon(std::current_exception()));
                }
                if (paket.isEmpty()) {
                    emit hinweis(u"ZIP enthält keine gültigen Dateien."_s);
                    return;
                }
                setzeAuswahl(std::move(paket), true);
            });
    }
    QList<archiv::PaketEintrag> dateien;
    for (const GewaehlteDatei &g : gewaehlt)
        if (g.daten)
            dateien.append({g.name, *g.daten});
    if (dateien.isEmpty())
        emit hinweis(u"Keine Datei konnte gelesen werden."_s);
    else
        setzeAuswahl(std::move(dateien), false);
    return sofortFertig();
}

void MoebelEinreichung::setzeAuswahl(QList<archiv::PaketEintrag> dateien, bool ausZip)
{
    QStringList namen;
    for (const auto &d : dateien)
        namen.append(d.name);
    m_haupt = einreichung::hauptDatei(namen);
    m_dateien = std::move(dateien);
    m_ausZip = ausZip;
    emit geaendert();
    if (m_haupt < 0)
        emit hinweis(u"Keine 3D-Modelldatei gefunden (glb/gltf/obj/3ds/fbx/dae)."_s);
}

QFuture<void> MoebelEinreichung::einreichen(const Formular &formular)
{
    if (beschaeftigt())
        return sofortFertig();
    if (m_dateien.isEmpty() || m_haupt < 0)
        return verweigere(u"Bitte mindestens eine 3D-Modelldatei auswählen."_s);
    const auto nutzer = m_d.anmeldung.nutzer();
    if (!nutzer)
        return verweigere(u"Bitte zuerst einloggen."_s);
    einreichung::Lauf lauf;
    lauf.sammlung = u"community_moebel"_s;
    for (const archiv::PaketEintrag &d : std::as_const(m_dateien))
        lauf.dateien.append({d.name, d.daten, einreichung::inhaltstyp(d.name)});
    lauf.status = [](int nummer, int anzahl, const QString &name) {
        return u"Lade hoch ("_s + QString::number(nummer) + u" / "_s + QString::number(anzahl)
            + u") — "_s + name;
    };
    const QString format = m_ausZip ? u"zip"_s : einreichung::endung(m_dateien[m_haupt].name);
    lauf.felder = [formular, format, haupt = m_haupt](const QStringList &pfade) {
        const auto h = einreichung::parseMeter(formular.hoehe);
        const auto b = einreichung::parseMeter(formular.breite);
        const auto t = einreichung::parseMeter(formular.tiefe);
        const QString notiz = formular.notiz.trimmed();
        CloudListe alle;
        for (const QString &p : pfade)
            alle.append(p);
        return CloudMap {
            {u"bezeichnung"_s, formular.bezeichnung.trimmed()},
            {u"kategorie"_s, einreichung::kategorieText(formular.kategorie)},
            {u"geschaetztMase"_s,
             h && b && t
                 ? CloudWert(CloudMap {{u"hoeheM"_s, *h}, {u"breiteM"_s, *b}, {u"tiefeM"_s, *t}})
                 : CloudWert(nullptr)},
            {u"format"_s, format},
            {u"hauptDatei"_s, pfade.value(haupt)},
            {u"alleDateien"_s, alle},
            {u"notiz"_s, notiz.isEmpty() ? CloudWert(nullptr) : CloudWert(notiz)},
            {u"verwendungenAnzahl"_s, 0},
        };
    };
    return starte(*nutzer,
                  std::move(lauf),
                  u"Lade hoch (0 / "_s + QString::number(m_dateien.size()) + u") …"_s);
}
