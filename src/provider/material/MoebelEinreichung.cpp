#include "provider/material/MoebelEinreichung.h"

#include "kern/Id.h"
#include "logik/material/EinreichungsRegeln.h"
#include "plattform/Fortsetzung.h"
#include "plattform/Hintergrund.h"
#include "plattform/archiv/ZipArchiv.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWert.h"
#include "plattform/cloud/Dateien.h"
#include "plattform/cloud/Dokumente.h"

#include <QPromise>
#include <QStringList>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QFuture<void> einreichungFertig()
{
    QPromise<void> p;
    p.start();
    p.finish();
    return p.future();
}

struct EinreichungsZug
{
    QString id;
    QString uid;
    std::optional<QString> email;
    MoebelEinreichung::Formular formular;
    QList<archiv::PaketEintrag> dateien;
    int haupt = -1;
    bool ausZip = false;
    QStringList pfade;
    QString hauptPfad;
};

} // namespace

MoebelEinreichung::MoebelEinreichung(Dienste dienste, QObject *parent)
    : QObject(parent)
    , m_d(dienste)
{}

QFuture<void> MoebelEinreichung::waehle(const QList<GewaehlteDatei> &gewaehlt)
{
    if (gewaehlt.isEmpty() || m_beschaeftigt)
        return einreichungFertig();
    if (gewaehlt.size() == 1 && einreichung::endung(gewaehlt[0].name) == u"zip"_s) {
        if (!gewaehlt[0].daten) {
            emit hinweis(u"ZIP konnte nicht gelesen werden."_s);
            return einreichungFertig();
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
    return einreichungFertig();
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

void MoebelEinreichung::setzeStatus(const QString &status)
{
    m_status = status;
    emit geaendert();
}

void MoebelEinreichung::scheitern(const QString &meldung)
{
    m_beschaeftigt = false;
    m_status.clear();
    emit geaendert();
    emit fertig(false, meldung);
}

QFuture<void> MoebelEinreichung::einreichen(const Formular &formular)
{
    if (m_beschaeftigt)
        return einreichungFertig();
    if (m_dateien.isEmpty() || m_haupt < 0) {
        emit fertig(false, u"Bitte mindestens eine 3D-Modelldatei auswählen."_s);
        return einreichungFertig();
    }
    const auto nutzer = m_d.anmeldung.nutzer();
    if (!nutzer) {
        emit fertig(false, u"Bitte zuerst einloggen."_s);
        return einreichungFertig();
    }
    auto zug = std::make_shared<EinreichungsZug>();
    zug->id = ids::uuid();
    zug->uid = nutzer->uid;
    zug->email = nutzer->email;
    zug->formular = formular;
    zug->dateien = m_dateien;
    zug->haupt = m_haupt;
    zug->ausZip = m_ausZip;
    m_beschaeftigt = true;
    setzeStatus(u"Lade hoch (0 / "_s + QString::number(zug->dateien.size()) + u") …"_s);

    auto ende = std::make_shared<QPromise<void>>();
    ende->start();
    const QFuture<void> ergebnis = ende->future();
    auto schritt = std::make_shared<std::function<void(int)>>();
    *schritt = [this, zug, ende, schritt](int i) {
        const auto abschluss = [ende, schritt] {
            *schritt = nullptr;
            ende->finish();
        };
        if (i < zug->dateien.size()) {
            const archiv::PaketEintrag &datei = zug->dateien[i];
            const QString pfad = u"community_moebel/"_s + zug->id + u'/' + datei.name;
            setzeStatus(u"Lade hoch ("_s + QString::number(i + 1) + u" / "_s
                        + QString::number(zug->dateien.size()) + u") — "_s + datei.name);
            fortsetzung::wennFertig(
                m_d.dateien.hochladen(datei.daten, einreichung::inhaltstyp(datei.name), pfad),
                this,
                [this, zug, i, pfad, schritt, abschluss](QFuture<QString> f) {
                    QString adresse;
                    try {
                        adresse = f.result();
                    } catch (...) {}
                    if (adresse.isEmpty()) {
                        // no document for a half-stored package
                        scheitern(
                            u"Einreichung fehlgeschlagen: Exception: Upload fehlgeschlagen: "_s
                            + zug->dateien[i].name);
                        abschluss();
                        return;
                    }
                    zug->pfade.append(pfad);
                    if (i == zug->haupt)
                        zug->hauptPfad = pfad;
                    (*schritt)(i + 1);
                });
            return;
        }
        const Formular &f = zug->formular;
        const auto h = einreichung::parseMeter(f.hoehe);
        const auto b = einreichung::parseMeter(f.breite);
        const auto t = einreichung::parseMeter(f.tiefe);
        const QString notiz = f.notiz.trimmed();
        CloudListe alle;
        for (const QString &p : std::as_const(zug->pfade))
            alle.append(p);
        const CloudMap dokument {
            {u"bezeichnung"_s, f.bezeichnung.trimmed()},
            {u"kategorie"_s, einreichung::kategorieText(f.kategorie)},
            {u"geschaetztMase"_s,
             h && b && t
                 ? CloudWert(CloudMap {{u"hoeheM"_s, *h}, {u"breiteM"_s, *b}, {u"tiefeM"_s, *t}})
                 : CloudWert(nullptr)},
            // the owner field is what the cloud's rules check: only the submitter changes or
            // withdraws a submission, and only under his own id
            {u"eigentuemerId"_s, zug->uid},
            {u"eingereichtVon"_s, zug->uid},
            {u"eingereichtVonEmail"_s, zug->email ? CloudWert(*zug->email) : CloudWert(nullptr)},
            {u"eingereichtAm"_s, CloudWert::serverZeit()},
            {u"format"_s,
             zug->ausZip ? u"zip"_s : einreichung::endung(zug->dateien[zug->haupt].name)},
            {u"hauptDatei"_s, zug->hauptPfad},
            {u"alleDateien"_s, alle},
            {u"verifiziert"_s, false},
            {u"abgelehnt"_s, false},
            {u"notiz"_s, notiz.isEmpty() ? CloudWert(nullptr) : CloudWert(notiz)},
            {u"verwendungenAnzahl"_s, 0},
        };
        setzeStatus(u"Schreibe Eintrag …"_s);
        fortsetzung::wennFertig(
            m_d.dokumente.setze(u"community_moebel/"_s + zug->id, dokument, Schreibart::ersetzen),
            this,
            [this, abschluss](QFuture<void> w) {
                try {
                    w.waitForFinished();
                } catch (...) {
                    scheitern(u"Einreichung fehlgeschlagen: "_s
                              + fortsetzung::fehlerTextVon(std::current_exception()));
                    abschluss();
                    return;
                }
                m_beschaeftigt = false;
                m_status.clear();
                emit geaendert();
                emit fertig(true, u"Eingereicht — wir prüfen es."_s);
                abschluss();
            });
    };
    (*schritt)(0);
    return ergebnis;
}
