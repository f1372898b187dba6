#include "provider/zeichnen/AnsichtsEinstellungen.h"

template <typename T> void AnsichtsEinstellungen::setze(T &feld, const T &wert)
{
    if (feld == wert)
        return;
    feld = wert;
    emit geaendert();
}

void AnsichtsEinstellungen::zoomSetzen(double zoom)
{
    setze(m_zoom, zoom);
}

void AnsichtsEinstellungen::ansichtSetzen(int ansicht)
{
    setze(m_ansicht, ansicht);
}

void AnsichtsEinstellungen::zoomZielSetzen(const std::optional<QList<QPointF>> &ziel)
{
    setze(m_zoomZiel, ziel);
}

void AnsichtsEinstellungen::nordwinkelSetzen(double grad)
{
    setze(m_nordwinkelGrad, grad);
}

void AnsichtsEinstellungen::etageKopierenAktivSetzen(bool aktiv)
{
    setze(m_etageKopierenAktiv, aktiv);
}
