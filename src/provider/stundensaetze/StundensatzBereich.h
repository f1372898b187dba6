#pragma once

#include <QObject>

#include <memory>

struct AppDienste;
class FirmaBereich;
class StundensatzStore;

// The company's hourly rates as an area: the store on the company database, loaded anew when
// the company changes, and its full sync. The rates are no `BereichsModul`: they live in the
// company's database beside its other tables, not in a file of their own, are mirrored below
// the company's document rather than to a collection with a company mirror, and are scoped by
// the company key alone, not by user and key.
class StundensatzBereich final : public QObject
{
    Q_OBJECT

public:
    StundensatzBereich(const AppDienste &dienste, FirmaBereich &firma, QObject *parent = nullptr);
    ~StundensatzBereich() override;

    [[nodiscard]] StundensatzStore &store() const { return *m_store; }

private:
    std::unique_ptr<StundensatzStore> m_store;
};
