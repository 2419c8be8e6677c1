#pragma once
// The index source of the report sets: the folders' object value library's
// source over the report connection, with every value of an index read
// once and searched in memory, so that a set of 100 000 folders corrects
// its amounts without a statement per amount. The correction is the
// database's (the index's last value on or before each day, the amount
// times final / origin); an installed monetary correction still answers
// itself.
#include "folders/objects/calculovalorobjeto.h"

#include <QDateTime>
#include <QHash>
#include <optional>
#include <vector>

namespace lavrix::reports {

class FonteIndicesRelatorio final : public folders::FonteIndices {
public:
    explicit FonteIndicesRelatorio(db::Database db);
    std::optional<Currency> corrige(const QDate& de, const QDate& ate, const QString& indice, Currency valor) override;
    QDate ultimaData(const QString& indice) override { return m_banco.ultimaData(indice); }
    folders::RegraJurosIndice regra(const QString& indice) override { return m_banco.regra(indice); }

private:
    struct ValorIndice {
        qint64 momento; // the row's Data as milliseconds from a fixed origin, no time zone
        std::optional<Currency> valor;
    };
    // The index's value of a day (the last row before the next day); nullopt
    // when none or NULL.
    std::optional<Currency> valorDoDia(const QString& simbolo, const QDate& dia);

    db::Database m_db;
    folders::FonteIndicesBanco m_banco;
    QHash<QString, std::vector<ValorIndice>> m_valores; // by folded symbol
    QHash<QString, std::optional<Currency>> m_doDia;    // symbol + day
};

} // namespace lavrix::reports
