#include "finance_reports/rules/valoresgerador.h"

#include "platform/money/currency.h"

#include <functional>

namespace lavrix::finance_reports {

namespace {


QVariant emMoedaGerador(const QVariant& origem, const std::function<Currency(Currency)>& converte)
{
    if (origem.isNull()) return {};
    return QVariant::fromValue(converte(origem.value<Currency>()));
}

} // namespace

QDate dataCotacaoGerador(const OpcoesValoresGerador& o, const QDateTime& dtBaixa)
{
    if (o.rgTipoCotacao == 1 && dtBaixa.isValid()) return dtBaixa.date();
    return o.hoje;
}

void CalculaValoresCpr(TabelaGerador& t, const OpcoesValoresGerador& o, ConversorMoedas& conversor,
                       const QHash<int, QString>& moedasBaixas)
{
    const bool converte = o.multiplasMoedas && !o.moedaConversao.trimmed().isEmpty();
    static const std::pair<const char*, const char*> pares[] = {
        {"VALOR", "DBValor"}, {"VALOR_PG", "DBValor_Pg"}, {"VALOR_OR", "DBValor_OR"}, {"ValorAtual", "DBValorAtual"}};
    for (int r = 0; r < t.rowCount(); ++r) {
        if (!converte) {
            for (const auto& [destino, origem] : pares) t.define(r, QString::fromUtf8(destino), t.valor(r, QString::fromUtf8(origem)));
            t.define(r, QStringLiteral("Valor_Baixa"), t.valor(r, QStringLiteral("DBValor_Baixa")));
            continue;
        }
        const QDate data = dataCotacaoGerador(o, t.valor(r, QStringLiteral("DT_BAIXA")).toDateTime());
        const QString moeda = moedaFin(t.valor(r, QStringLiteral("MOEDA")).toString());
        const auto de = [&](const QString& m) {
            return [&, m](Currency v) { return conversor.converte(m, o.moedaConversao, v, data); };
        };
        for (const auto& [destino, origem] : pares)
            t.define(r, QString::fromUtf8(destino), emMoedaGerador(t.valor(r, QString::fromUtf8(origem)), de(moeda)));
        QString moedaBaixa = moeda;
        const int status = t.valor(r, QStringLiteral("STATUS")).toInt();
        const QVariant idBx = t.valor(r, QStringLiteral("IdBx"));
        if ((status == 3 || status == 4) && o.cbBaixaParcial && !idBx.isNull() && idBx.toInt() >= 1)
            moedaBaixa = moedaFin(moedasBaixas.value(idBx.toInt()));
        t.define(r, QStringLiteral("Valor_Baixa"), emMoedaGerador(t.valor(r, QStringLiteral("DBValor_Baixa")), de(moedaBaixa)));
    }
}

void CalculaValoresBx(TabelaGerador& t, const OpcoesValoresGerador& o, ConversorMoedas& conversor)
{
    const QString destino = o.moedaConversao.trimmed();
    for (int r = 0; r < t.rowCount(); ++r) {
        const QString moeda = t.valor(r, QStringLiteral("moeda")).toString().trimmed();
        const QVariant valor = t.valor(r, QStringLiteral("VALOR"));
        if (!destino.isEmpty() && !mesmaMoeda(destino, moeda)) {
            const QDate data = t.valor(r, QStringLiteral("dataCambioBX")).toDateTime().date();
            t.define(r, QStringLiteral("VALOR_CONVERTIDO"),
                     QVariant::fromValue(conversor.converte(moedaFin(moeda), destino, valor.value<Currency>(), data, {}, {}, 0)));
            t.define(r, QStringLiteral("MoedaConverter"), destino);
        } else {
            t.define(r, QStringLiteral("VALOR_CONVERTIDO"), valor);
            t.define(r, QStringLiteral("MoedaConverter"), moeda);
        }
    }
}

} // namespace lavrix::finance_reports
