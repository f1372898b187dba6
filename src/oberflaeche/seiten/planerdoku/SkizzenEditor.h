#pragma once

#include "logik/planblatt/SkizzenBearbeitung.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QToolButton;
class QWidget;

// Drawing over a photo or a blank sheet: pen, line, label and eraser in a chosen colour and
// width, with undo and redo. The image file is never changed; saving hands the drawing back as
// sketch text (none when nothing is drawn), and closing with changes asks first.
class SkizzenEditor final : public QDialog
{
public:
    using Gespeichert = std::function<void(const std::optional<QString> &skizzeJson)>;

    SkizzenEditor(const QString &bildPfad,
                  const std::optional<QString> &skizzeJson,
                  bool istSkizze,
                  Gespeichert gespeichert,
                  QWidget *parent = nullptr);

    [[nodiscard]] const planblatt::SkizzenBearbeitung &bearbeitung() const { return m_b; }
    [[nodiscard]] bool bildFehler() const { return m_bild.isNull(); }

    // The preset colours of the toolbar, in their order.
    [[nodiscard]] static const QList<QColor> &vorgaben();

    void reject() override;

private:
    void werkzeugeZeigen();
    void speichern();
    void textAbfragen(const QPointF &position);

    planblatt::SkizzenBearbeitung m_b;
    QImage m_bild;
    // the finished objects drawn once, until they or the area's size change
    QImage m_ebene;
    QList<planblatt::SkizzenObjekt> m_ebenenObjekte;
    bool m_istSkizze;
    Gespeichert m_gespeichert;
    QWidget *m_flaeche = nullptr;
    QLabel *m_fehler = nullptr;
    QToolButton *m_undo = nullptr;
    QToolButton *m_redo = nullptr;
    QToolButton *m_breite = nullptr;
    QList<QToolButton *> m_werkzeuge;
    QList<QToolButton *> m_farben;
};
