#pragma once

#include "oberflaeche/seiten/projekte/ProjektBesprechungen.h"

class QVBoxLayout;

// The meeting notes of every project in one place, a block per project in the project list's
// order, each block newest first. Opens a note's minutes and deletes notes; recording stays on
// a project's own notes page. It keeps no state: every change of the projects redraws it.
class BesprechungsNotizenUebersicht final : public SeitenRahmen
{
public:
    BesprechungsNotizenUebersicht(const ProjektBesprechungsDienste &dienste,
                                  Router *router,
                                  QWidget *parent = nullptr);

private:
    void aktualisiere();
    void oeffne(const QString &projektId, const BesprechungsNotizenModel &n);
    void loesche(const QString &projektId, const BesprechungsNotizenModel &n);
    [[nodiscard]] bool darf() const;

    ProjektBesprechungsDienste m_dienste;
    QWidget *m_koerper = nullptr;
};

namespace projektbesprechungen {
void registriereUebersicht(Router &router, const ProjektBesprechungsDienste &dienste);
} // namespace projektbesprechungen
