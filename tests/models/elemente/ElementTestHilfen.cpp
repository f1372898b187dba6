#include "ElementTestHilfen.h"

#include "hilfen/TestHilfen.h"

namespace elementtest {

json::Json datei(const QString &relativ)
{
    QFile f(testDatei(relativ));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "Testdatei fehlt: " << relativ.toStdString();
        return {};
    }
    return json::lies(f.readAll());
}

} // namespace elementtest
