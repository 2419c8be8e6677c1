/*
 * Fills the calculated amount columns of the generator's tables in place, row by row. Column
 * positions are looked up once before each loop, and the rows are then indexed directly. The
 * records take one quotation date per row from dataCotacaoGerador, while the payments use the
 * exchange date stored in their own row. Both go through the caller's ConversorMoedas and copy the
 * source amount when no conversion applies.
 */
#include "finance_reports/rules/valoresgerador.h"

#include "platform/money/currency.h"

#include <functional>
#include <utility>
#include <vector>

namespace lavrix::finance_reports {

namespace {


// A null amount stays null instead of turning into a converted zero.
QVariant emMoedaGerador(const QVariant& origem, const std::function<Currency(Currency)>& converte)
{
    if (origem.isNull()) return {};
    return QVariant::fromValue(converte(origem.value<Currency>()));
}

} // namespace

QDate dataCotacaoGerador(const OpcoesValoresGerador& o, const QDateTime& dtBaixa)
{
    // A row without a valid payment date falls back to today even when the payment's day was
    // chosen.
    if (o.rgTipoCotacao == 1 && dtBaixa.isValid()) return dtBaixa.date();
    return o.hoje;
}

namespace {

// A dataset's fields by position, looked up once per table.
struct PosicoesGerador {
    explicit PosicoesGerador(DatasetGerador d) : dataset(d) {}
    int operator()(const char* nome) const { return indiceCampoGerador(dataset, QString::fromUtf8(nome)); }
    DatasetGerador dataset;
};

} // namespace

void CalculaValoresCpr(TabelaGerador& t, const OpcoesValoresGerador& o, ConversorMoedas& conversor,
                       const QHash<int, QString>& moedasBaixas)
{
    const bool converte = o.multiplasMoedas && !o.moedaConversao.trimmed().isEmpty();
    static const std::pair<const char*, const char*> nomes[] = {{"VALOR", "DBValor"},
                                                                {"VALOR_PG", "DBValor_Pg"},
                                                                {"VALOR_OR", "DBValor_OR"},
                                                                {"ValorAtual", "DBValorAtual"},
                                                                {"Valor_Baixa", "DBValor_Baixa"}};
    const PosicoesGerador pos(DatasetGerador::CPR);
    // The loop below treats the last pair on its own, so Valor_Baixa must stay at the end of
    // nomes.
    std::vector<std::pair<int, int>> pares; // destination, source; the payment's amount last
    for (const auto& [destino, origem] : nomes) pares.emplace_back(pos(destino), pos(origem));
    // Indexing does not extend a row, so every row must already be wide enough for these
    // positions.
    const int dtBaixa = pos("DT_BAIXA"), moedaCol = pos("MOEDA"), statusCol = pos("STATUS"), idBxCol = pos("IdBx");
    for (QVariantList& l : t.linhas) {
        if (!converte) {
            for (const auto& [destino, origem] : pares) l[destino] = l.at(origem);
            continue;
        }
        const QDate data = dataCotacaoGerador(o, l.at(dtBaixa).toDateTime());
        const QString moeda = moedaFin(l.at(moedaCol).toString());
        const auto de = [&](const QString& m) {
            // m is copied into the returned function because that function runs after de has
            // returned; the other captures live through the whole row.
            return [&, m](Currency v) { return conversor.converte(m, o.moedaConversao, v, data); };
        };
        // The bound stops before the last pair: with five pairs this converts indexes 0 to 3.
        for (size_t i = 0; i + 1 < pares.size(); ++i) l[pares[i].first] = emMoedaGerador(l.at(pares[i].second), de(moeda));
        QString moedaBaixa = moeda;
        const int status = l.at(statusCol).toInt();
        const QVariant idBx = l.at(idBxCol);
        // The payment's own currency applies just when status, option and a positive IdBx all
        // agree; otherwise the record's currency stands. An IdBx that is not in the map hands
        // moedaFin an empty symbol.
        if ((status == 3 || status == 4) && o.cbBaixaParcial && !idBx.isNull() && idBx.toInt() >= 1)
            moedaBaixa = moedaFin(moedasBaixas.value(idBx.toInt()));
        l[pares.back().first] = emMoedaGerador(l.at(pares.back().second), de(moedaBaixa));
    }
}

void CalculaValoresBx(TabelaGerador& t, const OpcoesValoresGerador& o, ConversorMoedas& conversor)
{
    const QString destino = o.moedaConversao.trimmed();
    const PosicoesGerador pos(DatasetGerador::Baixas);
    const int moedaCol = pos("moeda"), valorCol = pos("VALOR"), cambioCol = pos("dataCambioBX"), convertido = pos("VALOR_CONVERTIDO"),
              moedaConverter = pos("MoedaConverter");
    const QVariant textoDestino(destino);
    for (QVariantList& l : t.linhas) {
        const QString moeda = l.at(moedaCol).toString().trimmed();
        const QVariant valor = l.at(valorCol);
        // With US$ as the target, a row in R$ is converted and a row already in US$ is copied as
        // it is.
        if (!destino.isEmpty() && !mesmaMoeda(destino, moeda)) {
            const QDate data = l.at(cambioCol).toDateTime().date();
            l[convertido] = QVariant::fromValue(conversor.converte(moedaFin(moeda), destino, valor.value<Currency>(), data, {}, {}, 0));
            l[moedaConverter] = textoDestino;
        } else {
            l[convertido] = valor;
            // The label follows the amount: an unconverted row keeps its own currency's symbol.
            l[moedaConverter] = moeda;
        }
    }
}

} // namespace lavrix::finance_reports
