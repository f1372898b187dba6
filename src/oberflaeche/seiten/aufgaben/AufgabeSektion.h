#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace aufgabenseiten {

// One section of the task page: its heading in small grey text, a narrow gap, then the
// parts, all at the left edge. The heading is named "aufgabeSektionTitel".
class Abschnitt final : public QWidget
{
public:
    Abschnitt(const QString &titel, QWidget *parent);

    void fuegeHinzu(QWidget *teil);

private:
    QVBoxLayout *m_spalte;
};

[[nodiscard]] QWidget *
sektion(const QString &titel, const QList<QWidget *> &teile, QWidget *parent);

} // namespace aufgabenseiten
