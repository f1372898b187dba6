#include "provider/material/TexturEinreichung.h"

#include "logik/material/EinreichungsRegeln.h"
#include "plattform/cloud/Anmeldung.h"
#include "plattform/cloud/CloudWert.h"

#include <QStringList>

using namespace Qt::StringLiterals;

TexturEinreichung::TexturEinreichung(Dienste dienste, QObject *parent)
    : EinreichungsVorgang(dienste, parent)
{}

void TexturEinreichung::waehle(const GewaehlteDatei &gewaehlt)
{
    if (beschaeftigt())
        return;
    if (!gewaehlt.daten) {
        emit hinweis(u"Datei konnte nicht gelesen werden."_s);
        return;
    }
    m_datei = archiv::PaketEintrag {gewaehlt.name, *gewaehlt.daten};
    emit geaendert();
}

QFuture<void> TexturEinreichung::einreichen(const Formular &formular)
{
    if (beschaeftigt())
        return sofortFertig();
    if (!m_datei)
        return verweigere(u"Bitte eine Bilddatei auswählen."_s);
    const auto nutzer = m_d.anmeldung.nutzer();
    if (!nutzer)
        return verweigere(u"Bitte zuerst einloggen."_s);
    const QString name = m_datei->name;
    einreichung::Lauf lauf;
    lauf.sammlung = u"community_texturen"_s;
    lauf.dateien.append({name, m_datei->daten, einreichung::texturInhaltstyp(name)});
    lauf.status = [](int, int, const QString &n) { return u"Lade hoch — "_s + n; };
    lauf.felder = [formular, name](const QStringList &pfade) {
        CloudListe tags;
        for (const QString &t : einreichung::tagsAus(formular.tags))
            tags.append(t);
        const auto farbe = einreichung::normalisiereHex(formular.farbe);
        const QString notiz = formular.notiz.trimmed();
        return CloudMap {
            {u"bezeichnung"_s, formular.bezeichnung.trimmed()},
            {u"kategorie"_s, formular.kategorie},
            {u"tags"_s, tags},
            {u"format"_s, einreichung::endung(name)},
            {u"datei"_s, pfade.value(0)},
            {u"farbeHex"_s, farbe ? CloudWert(*farbe) : CloudWert(nullptr)},
            {u"notiz"_s, notiz.isEmpty() ? CloudWert(nullptr) : CloudWert(notiz)},
        };
    };
    return starte(*nutzer, std::move(lauf), u"Lade hoch — "_s + name);
}
