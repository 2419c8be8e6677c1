/*
 * Decides what may happen when a settlement is reversed, a record is reopened, unblocked or
 * cancelled, or its value changes. Refusals come back as a message, with nullopt meaning that the
 * action may go on; the other functions give the new status and amounts or the text to record. The
 * history lines share one timestamp format and begin with a carriage return, so they can be
 * appended to existing history. Nothing is stored here: the caller applies the results.
 */
#include "payables/rules/estornobaixacpr.h"

#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {
QString momentoEstornoCpr(const QDateTime& quando) { return quando.toString(s("dd/MM/yyyy hh:mm:ss")); }
} // namespace

// The first failing check decides the message, so missing selections are reported before the state
// of the settlement itself.
std::optional<QString> RecusaEstornoBaixaCPR(const EntradaEstornoBaixa& e)
{
    if (!e.temBaixa) return s("Favor selecionar uma baixa.");
    if (e.tipolan.trimmed().isEmpty()) return s("Favor selecionar um tipo de lançamento.");
    // The reversal's entry type must be of the other kind than the record: for a record of kind
    // "R", a type of kind "R" is refused. An entry type that wasn't found is left to the next
    // check.
    if (e.tipoLancamento && e.tipoLancamento->trimmed() == e.tipoCpr.trimmed())
        return s("Tipo de lançamento do estorno incoerente com o tipo de lançamento da CPR.");
    if (!e.tipoLancamento) return s("Tipo de lançamento inexistente.");
    if (!e.dataPreenchida) return s("Favor selecionar uma data.");
    if (e.baixaEhEstorno) return s("Não é possível estornar um estorno.");
    if (e.baixaJaEstornada) return s("Esta baixa já foi estornada.");
    return std::nullopt;
}

// With 100.00 paid, reversing 40.00 leaves 60.00 and status 3; reversing all 100.00 leaves zero,
// status 2 and zeraEnvioEBaixado set. A remainder under one cent also counts as fully reversed for
// the status.
StatusAposEstorno DecideStatusAposEstorno(Currency valorPg, Currency v)
{
    StatusAposEstorno r;
    const Currency centavo = Currency::fromRaw(Currency::Scale / 100);
    if (valorPg != v && valorPg - v >= centavo && v > Currency{}) {
        r.status = 3;
    } else {
        r.status = 2;
        r.zeraEnvioEBaixado = true;
    }
    r.valorPg = valorPg - v;
    // Reversing more than was paid gives zero, never a negative paid amount.
    if (r.valorPg < Currency{}) r.valorPg = Currency{};
    return r;
}

// Returns zero when conversion is off. A blank currency counts as R$, which keeps its value unless
// multiplasMoedas is on; then even R$ goes through converte.
Currency ValorRealBaixa(bool converteValores, bool multiplasMoedas, const QString& moeda, Currency valor,
                        const QDate& dataCambio, Currency cambio, const ConversorReaisBaixa& converte)
{
    if (!converteValores) return Currency{};
    const QString m = moeda.trimmed().isEmpty() ? s("R$") : moeda.trimmed();
    if (multiplasMoedas || m != QLatin1String("R$")) return converte(m, valor, dataCambio, cambio);
    return valor;
}

QString LinhaHistoricoEstorno(const QDateTime& quando, const QString& usuario, const QString& tipolan)
{
    return s("\r- Baixa estornada em ") + momentoEstornoCpr(quando) + s(" por ") + usuario + s(". Tipo lanc.:") +
           tipolan;
}

QString ObservacaoEstorno(const QString& obs) { return s("Estorno de baixa ") + obs; }

bool VoltaAoDepartamento(int status) { return status == 1 || status == 2; }

QString LinhaHistoricoVoltaDepartamento(bool faixa, const QDateTime& quando, const QString& usuario)
{
    // The flag changes only the opening words; timestamp and user follow in both cases.
    return (faixa ? s("\r- Reaberto para o Departamento por faixa em ") : s("\r- Reaberto para o Departamento em  ")) +
           momentoEstornoCpr(quando) + s(" por: ") + usuario;
}

bool DesbloqueioRemessaPermitido(int status, int statusEnvioPagFor)
{
    return (status == 2 || status == 7) && statusEnvioPagFor == 1;
}

QString LinhaHistoricoDesbloqueio(const QDateTime& quando, const QString& usuario)
{
    return s("\r- Conta Desbloqueada de envio de remessa em ") + momentoEstornoCpr(quando) + s(" por: ") + usuario;
}

std::optional<QString> RecusaCancelamentoCPR(bool emEdicao, int status)
{
    if (emEdicao) return s("Grave a CPR antes de prosseguir com o cancelamento.");
    if (status == 5) return s("Esta CPR já está cancelada.");
    return std::nullopt;
}

QString LinhaHistoricoCancelamento(const QDateTime& quando, const QString& usuario)
{
    return s("\r- CPR cancelada em: ") + momentoEstornoCpr(quando) + s(" por: ") + usuario;
}

// Scales the parts in proportion to the new value, keeping their order and an exact sum. Three
// parts of 1.00 rescaled to 100.00 become 33.33 each, and the missing 0.01 makes the last one
// 33.34.
std::optional<QList<Currency>> ReescalaRateio(const QList<Currency>& partes, Currency novoValor)
{
    // No parts is a valid result, distinct from the nullopt below.
    if (partes.isEmpty()) return partes;
    Currency total;
    for (Currency p : partes) total += p;
    // Parts such as 50.00 and -50.00 add up to zero and give no proportion to scale by; this also
    // prevents a division by zero.
    if (total.isZero()) return std::nullopt;
    QList<Currency> novas;
    Currency soma;
    for (Currency p : partes) {
        const Currency n = mulDiv(novoValor, p, total, Rounding::HalfAwayFromZero).rounded(2);
        novas << n;
        soma += n;
    }
    // The last part absorbs the whole rounding difference, which may be negative.
    novas.last() += novoValor - soma;
    return novas;
}

QString PerguntaAlteraValor()
{
    return s("Esta operação trocará o valor de TODOS os documentos em aberto que contenham \r"
             "Fornecedor, Dia de Vencimento, Tipo de Lançamento, Unidade, Tipo de Documento e Centro de Custo "
             "iguais aos do documento atual.\r"
             "Tem certeza que deseja continuar? Esta operação é irreversível.");
}

QString MensagemRateioSomaZero(const QString& numdoc)
{
    return s("A CPR ") + numdoc + s(" possui rateio com soma zero. Nenhum valor foi alterado.");
}

} // namespace lavrix::payables
