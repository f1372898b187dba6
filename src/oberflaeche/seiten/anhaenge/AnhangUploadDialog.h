#pragma once

#include "models/anhaenge/BelegAnhangModel.h"

#include <QDate>
#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// A line of the document a file may belong to.
struct AnhangPosition
{
    QString id;
    QString label;
    bool operator==(const AnhangPosition &) const = default;
};

// What the upload dialog hands over.
struct AnhangKonfig
{
    AnhangKategorie kategorie = AnhangKategorie::auftragsbestaetigung;
    std::optional<QString> positionId;
    std::optional<QDate> datum;
    QString notiz;
    bool operator==(const AnhangKonfig &) const = default;
};

// Category, line, date and note of a file before it is uploaded.
class AnhangUploadDialog final : public QDialog
{
    Q_OBJECT

public:
    AnhangUploadDialog(const QString &dateiname,
                       const QList<AnhangPosition> &positionen,
                       const QDate &heute,
                       QWidget *parent = nullptr);

    void setzeKategorie(AnhangKategorie kategorie);
    void setzeDatum(const QDate &tag);
    [[nodiscard]] AnhangKonfig konfig() const;

signals:
    void gewaehlt(const AnhangKonfig &konfig);

private:
    void zeigeDatum();

    QDate m_heute;
    std::optional<QDate> m_datum;
    QComboBox *m_kategorie;
    QComboBox *m_position = nullptr;
    QWidget *m_datumZeile;
    QLabel *m_datumText;
    QLineEdit *m_notiz;
};
