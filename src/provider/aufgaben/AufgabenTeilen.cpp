#include "models/firma/MitgliedsEintrag.h"
#include "models/firma/Rolle.h"
#include "provider/aufgaben/AufgabenStore.h"

#include <QList>
#include <QString>

#include <optional>

using namespace Qt::StringLiterals;

namespace aufgabenteilen {

QString normalisiert(const QString &email)
{
    return email.trimmed().toLower();
}

std::optional<QString> gesperrtFuer(const QList<MitgliedsEintrag> &mitglieder,
                                    const QString &adresse)
{
    const QString gesucht = normalisiert(adresse);
    for (const MitgliedsEintrag &m : mitglieder)
        if (normalisiert(m.email) == gesucht && m.rolle == Rolle::monteur)
            return u"„"_s + adresse.trimmed() + u"“ ist in der Firma als "_s
                + firma::anzeige(m.rolle)
                + u" eingetragen; diese Rolle öffnet keine Aufgaben. Die Aufgabe ist nicht "
                  "geteilt."_s;
    return std::nullopt;
}

} // namespace aufgabenteilen
