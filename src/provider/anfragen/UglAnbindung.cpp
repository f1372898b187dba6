#include "provider/anfragen/UglAnbindung.h"

#include "kern/Fehler.h"
#include "logik/anfragen/UglDatei.h"
#include "plattform/Hintergrund.h"
#include "provider/lieferanten/GrosshandelZugaenge.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

UglAnbindung::UglAnbindung(const GrosshandelZugaenge &zugaenge, QString dokumente)
    : m_zugaenge(zugaenge)
    , m_dokumente(std::move(dokumente))
{}

std::optional<GrosshandelKanaele> UglAnbindung::kanaele(const LieferantModel &l) const
{
    return kanaeleVon(m_zugaenge, l);
}

std::optional<GrosshandelKanaele> UglAnbindung::kanaeleVon(const GrosshandelZugaenge &zugaenge,
                                                           const LieferantModel &l)
{
    const auto z = zugaenge.finde(l.grosshandelZugangId);
    if (!z)
        return std::nullopt;
    anfragen::KanalZugang k {z->uglAktiv, z->ociAktiv, z->idsAktiv, std::nullopt};
    switch (z->bevorzugterKanal) {
    case BestellKanal::manuell:
        k.bevorzugt = anfragen::Kanal::manuell;
        break;
    case BestellKanal::ugl:
        k.bevorzugt = anfragen::Kanal::ugl;
        break;
    case BestellKanal::oci:
        k.bevorzugt = anfragen::Kanal::oci;
        break;
    case BestellKanal::ids:
        k.bevorzugt = anfragen::Kanal::ids;
        break;
    }
    return GrosshandelKanaele {k, z->ociUrlVorlage, z->idsConnectUrl};
}

QFuture<QString> UglAnbindung::uglSchreiben(const AnfrageModel &anfrage,
                                            const LieferantModel &lieferant,
                                            const std::optional<NutzerprofilModel> &profil)
{
    const QByteArray datei = ugl::anfrageDatei(
        anfrage, lieferant, profil, m_zugaenge.finde(lieferant.grosshandelZugangId));
    return legeAb(datei,
                  QDir(m_dokumente).filePath(u"anfragen-ugl"_s),
                  ugl::dateiname(u"Anfrage_"_s, anfrage.nummer));
}

QFuture<QString> UglAnbindung::legeAb(QByteArray datei, const QString &ordner, const QString &name)
{
    const QString pfad = QDir(ordner).filePath(name);
    return hintergrund::lauf([datei = std::move(datei), ordner, pfad] {
        if (!QDir().mkpath(ordner))
            throw Fehler(u"Ordner „%1“ lässt sich nicht anlegen."_s.arg(ordner));
        QSaveFile f(pfad);
        if (!f.open(QIODevice::WriteOnly) || f.write(datei) != datei.size() || !f.commit())
            throw Fehler(u"„%1“ lässt sich nicht schreiben: %2"_s.arg(pfad, f.errorString()));
        return pfad;
    });
}

QFuture<UglImportErgebnis> UglAnbindung::uglLesen(const QString &pfad, const AnfrageModel &anfrage)
{
    return hintergrund::lauf([pfad, anfrage] {
        QFile f(pfad);
        if (!f.exists()) {
            UglImportErgebnis e;
            e.anfrage = anfrage;
            e.warnungen << u"Datei nicht gefunden: "_s + pfad;
            return e;
        }
        if (f.size() > ugl::hoechsteBytes)
            throw Fehler(u"Die UGL-Datei ist zu groß für eine Antwort auf eine Anfrage."_s);
        if (!f.open(QIODevice::ReadOnly))
            throw Fehler(u"„%1“ lässt sich nicht lesen: %2"_s.arg(pfad, f.errorString()));
        return ugl::leseAntwort(anfrage, f.read(ugl::hoechsteBytes + 1));
    });
}
