#pragma once
// The figures of a time-sheet invoice before it is written: the discount
// (the client's percent or an amount typed by hand, kept exact), the taxes
// the paying client withholds, and the gross, discount, retention and net
// the preview shows.
#include "billing/record/figurafatura.h"
#include "core/money/retencoes.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace lavrix::billing {

// " Retenção Impostos ".
enum class ModoRetencaoFatura {
    Automatico = 0,
    NaoReter = 1,
    ForcaRetencao = 2,
};

// The invoice discount. A typed amount stays an amount: x × typed / total
// wherever the figures take a share of a percent, so the amount typed is
// the amount discounted.
class DescontoFatura {
public:
    DescontoFatura() = default;
    static DescontoFatura percentual(Currency perc);
    // The amount typed against the total it discounts (no discount when
    // either is not positive).
    static DescontoFatura manual(Currency valor, Currency total);

    bool ehManual() const { return m_total > Currency(); }
    // PercDesconto as shown and stored (four decimals).
    Currency perc() const;
    // x × PercDesconto / 100, exact to four decimals (a share of the discount).
    Currency de(Currency x) const;
    // The discount amount of an invoice of x: x × PercDesconto / 100 to the
    // cent (what the preview shows and the receivables carry).
    Currency valorSobre(Currency x) const;
    // x less its discount amount.
    Currency semDesconto(Currency x) const { return x - valorSobre(x); }

private:
    Currency m_perc;
    Currency m_valor;
    Currency m_total;
};

// The typed manual discount: nullopt when the text is not a positive amount.
std::optional<Currency> DescontoManualDigitado(const QString& texto);

// Retentions exist only for invoices in "R$": under several currencies an
// invoice that ends in another currency is not withheld.
ModoRetencaoFatura ModoRetencaoPelaMoeda(ModoRetencaoFatura modo, bool multiplasMoedas, bool converte,
                                         const QString& moedaFatura, const QString& moedaDestino);

struct EntradaRetencaoFatura {
    Currency valor;            // the amount to invoice
    QString unidade;           // business unit (empty: none)
    QDate data;                // competence date
    QString cliente;           // the invoice group's client
    bool clienteIngles = false;
    ModoRetencaoFatura modo = ModoRetencaoFatura::Automatico;
    bool sobreBruto = false;      // "Fazer retenção " "No valor bruto"
    bool percRetSemDesc = false;  // parameter PercRetSemDesc
    bool retemDataEmissao = false; // settings row RetemCRDtEmissao
    QDate hoje;
    int arredondamento = 0;    // parameter TruncRetencoesImpostos
    DescontoFatura desconto;
};

using CalculoRetencao = std::function<core::ResultadoRetencao(const core::PedidoRetencao&)>;

void Zera_retencao(FiguraFatura& f);
// Fills BaseRetencao, the six taxes and TotalRetencao (all zero first, so a
// second run leaves nothing stale). The taxes come from the money rules.
void Calcula_retencao(FiguraFatura& f, const EntradaRetencaoFatura& e,
                      const CalculoRetencao& calcula = &core::Calcula_retencao_master);

// What the preview shows and keeps.
struct EntradaFiguras {
    Currency totalBanco;       // the database total of the time sheets
    std::optional<Currency> totalConvertido; // the total to invoice in the target currency, when converting
    DescontoFatura desconto;
    bool ingles = false;       // the invoice client is English
    bool multiplasMoedas = false;
    QString moedaFatura;
    // The retention converted back into the invoice currency (a client
    // discount converted from another currency into "R$").
    std::optional<Currency> retencaoDevolvida;
    int arredondamento = 0;
};

struct FigurasTela {
    Currency bruto, desconto, retencao, liquido;
    bool convertido = false;
    Currency brutoConv, descontoConv, retencaoConv, liquidoConv;
};

// The four fields (and the converted four), and TotalBruto, PercDesconto,
// ValorDesconto and ValorLiquido of the figure, whose retentions are
// already computed.
FigurasTela CalculaFiguras(FiguraFatura& f, const EntradaFiguras& e);

} // namespace lavrix::billing
