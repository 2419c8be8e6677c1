#include "core/routines/tamanhocolunas.h"

#include "core/routines/safesave.h"
#include "platform/money/currency.h"

namespace lavrix::core {

namespace {

// Whether the amount fits a decimal column of that many digits and decimals.
bool cabeNoDecimal(Currency v, const ColunaInfo& c)
{
    const int inteiros = c.precisao - c.escala;
    if (c.precisao <= 0 || inteiros + Currency::Decimals > 18) return true;
    std::int64_t limite = Currency::Scale;
    for (int i = 0; i < inteiros; ++i) limite *= 10;
    return v.raw() > -limite && v.raw() < limite;
}

} // namespace

std::optional<QString> ValorForaDaColuna(db::Database& db, const QString& tabela, const QList<ValorColuna>& valores)
{
    const QList<ColunaInfo> colunas = colunasDaTabela(db, tabela);
    for (const ValorColuna& v : valores) {
        for (const ColunaInfo& c : colunas) {
            if (c.coluna.compare(v.coluna, Qt::CaseInsensitive) != 0) continue;
            if (v.valor.metaType() == QMetaType::fromType<Currency>()) {
                const Currency valor = v.valor.value<Currency>();
                if (!cabeNoDecimal(valor, c))
                    return QStringLiteral("O campo %1 (%2) passa do maior valor que a coluna aceita.").arg(v.coluna, valor.toBr(2));
                break;
            }
            const QString texto = v.valor.toString();
            if (c.tamanho <= 0 || texto.size() <= c.tamanho) break;
            // A hostile value may be megabytes long: the message shows its start.
            const QString mostrado = texto.size() > 40 ? texto.left(40) + QStringLiteral("...") : texto;
            return QStringLiteral("O campo %1 (\"%2\") tem %3 caracteres; o máximo é %4.")
                .arg(v.coluna, mostrado)
                .arg(texto.size())
                .arg(c.tamanho);
        }
    }
    return std::nullopt;
}

} // namespace lavrix::core
