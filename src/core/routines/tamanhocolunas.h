#pragma once
// Values from files and answers checked against the columns they go into,
// before the save: PostgreSQL refuses a text longer than its column or an
// amount beyond its decimal column's digits (stopping an import half way),
// SQLite would keep either whole.
#include "platform/db/database.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace lavrix::core {

struct ValorColuna {
    QString coluna;
    QVariant valor; // a text, or a Currency for a decimal column
};

// The refusal of the first value that does not fit its column of the table,
// named as given: "O campo Tempo (\"100:00\") tem 6 caracteres; o máximo é
// 5." or "O campo ValorT (900.000.000.000.000,00) passa do maior valor que a
// coluna aceita.". nullopt when every value fits (columns without a limit,
// or unknown, always fit).
std::optional<QString> ValorForaDaColuna(db::Database& db, const QString& tabela, const QList<ValorColuna>& valores);

// The same check for a run over many rows of one table: its columns' limits
// read once, each name found by a hash.
class LimitesColunas {
public:
    LimitesColunas(db::Database& db, const QString& tabela);
    std::optional<QString> foraDaColuna(const QList<ValorColuna>& valores) const;

private:
    struct Limite {
        int tamanho = 0;
        int precisao = 0;
        int escala = 0;
    };
    QHash<QString, Limite> m_limites; // by the column's name in lower case (the first of each name)
};

} // namespace lavrix::core
