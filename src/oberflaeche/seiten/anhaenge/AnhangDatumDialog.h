#pragma once

#include <QDate>
#include <QDialog>

// A calendar from a year before to two years after today; a picked day is handed over.
class AnhangDatumDialog final : public QDialog
{
    Q_OBJECT

public:
    AnhangDatumDialog(const QDate &heute, const QDate &start, QWidget *parent = nullptr);

    // Opens it and calls `gewaehlt` with the picked day; a cancelled dialog calls nothing.
    template <typename F>
    static void frage(QWidget *eltern, const QDate &heute, const QDate &start, F gewaehlt)
    {
        auto *d = new AnhangDatumDialog(heute, start, eltern);
        connect(d, &AnhangDatumDialog::datumGewaehlt, eltern, gewaehlt);
        d->open();
    }

signals:
    void datumGewaehlt(const QDate &tag);
};
