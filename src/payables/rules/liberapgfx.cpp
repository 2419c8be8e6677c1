/*
 * Supplies the rules for settling many records in one run. The mode picks the wording, with every
 * value other than Selecao treated as Faixa. Separate checks tell whether the exchange data is
 * usable, whether a record is complete and whether it is a transfer into the chosen account.
 * BaixaLiberapgFX then combines the record, the shared typed data and an already computed value
 * into one payment row. The cheque total applies the same open-and-unsent test as the completeness
 * check, so the two agree on which statuses count.
 */
#include "payables/rules/liberapgfx.h"

namespace lavrix::payables {

namespace {

QString tfx(const char* t) { return QString::fromUtf8(t); }

// Released (2) or partly paid (3) and never sent in a supplier-payment bank file.
bool abertaSemEnvioFX(int status, int statusEnvioPagfor)
{
    return (status == 2 || status == 3) && statusEnvioPagfor == 0;
}

} // namespace

QString TituloLiberapgFX(int modo)
{
    return modo == modofx::Selecao ? tfx("Baixa de Conta por Seleção") : tfx("Baixa de Conta por Faixa");
}

QString PerguntaLiberapgFX(int modo)
{
    return modo == modofx::Selecao
               ? tfx("** ATENÇÃO ***  Esta operação vai baixar todas as contas que estiverem SELECIONADAS na tela , "
                     "deseja continuar ? ")
               : tfx("** ATENÇÃO ***  Esta operação vai baixar todas as contas que estão na sua tela , se você não tem "
                     "certeza NÃO prossiga. Continuar?");
}

QString TextoHistoricoLiberapgFX(int modo)
{
    return modo == modofx::Selecao ? tfx("- Conta Baixada por Seleção em ") : tfx("- Conta Baixada por Faixa em ");
}

QString AvisoChequeLiberapgFX(int modo)
{
    return modo == modofx::Selecao
               ? tfx("Você escolheu baixa por seleção, somente as CPR(s) selecionadas serão calculadas na impressão do "
                     "cheque.")
               : tfx("Você escolheu baixa por faixa, todas as CPR(s) na tela serão calculadas na impressão do cheque.");
}

bool CPRLiberapgFX::transferenciaParaConta(const QString& conta) const
{
    // Both sides are trimmed but case still counts. Such a record would have the same account as
    // source and destination, which is what MensagemTransferenciaLiberapgFX reports.
    return cpr.tipolan.trimmed() == QLatin1String("TRANSF") && cpr.cliente.trimmed() == conta.trimmed();
}

bool CPRLiberapgFX::completa() const
{
    // Fields holding nothing but spaces count as empty.
    return !cpr.cliente.trimmed().isEmpty() && !cpr.centro.trimmed().isEmpty() && !cpr.tipolan.trimmed().isEmpty() &&
           abertaSemEnvioFX(cpr.status, statusEnvioPagfor);
}

std::optional<RecusaLiberapgFX> RecusaCambioLiberapgFX(const CambioLiberapgFX& c)
{
    if (c.porValor) {
        const QString t = c.valorTexto.trimmed();
        // The text and the parsed amount are both tested: an empty field or "0" is caught by its
        // text, and "0,00" by its zero amount.
        if (t.isEmpty() || t == QLatin1String("0") || c.valor.isZero())
            return RecusaLiberapgFX{tfx("Não foi informado o valor de câmbio."), tfx("Falta Vlr.Cambio")};
    } else if (!c.data.isValid()) {
        return RecusaLiberapgFX{tfx("Não foi informada a data de câmbio."), tfx("Falta Dt.Cambio")};
    }
    return std::nullopt;
}

Baixa BaixaLiberapgFX(const CPRLiberapgFX& r, const DigitadoLiberapgFX& d, const ValorBaixaLiberapgFX& v,
                      const QString& usuario)
{
    // The record's common fields sit in the nested cpr, while codigoComp and origemCpr belong to
    // the batch record itself.
    const CPRLiberapg& c = r.cpr;
    Baixa b;
    b.tipodoc = d.tipodoc;
    b.numdoc = d.numdoc;
    b.cliente = c.cliente;
    b.tipo = c.tipo;
    b.tipolan = c.tipolan;
    b.centro = c.centro;
    b.numNf = c.numNf;
    b.codigoComp = r.codigoComp;
    b.unidade = c.unidade;
    b.prConta = c.prConta;
    b.contrato = c.contrato;
    b.origemCpr = r.origemCpr;
    b.identRate = c.identRate;
    // Every row of the batch carries the same typed document, so the record's own document kept
    // here and its ident are what tie a payment to its record.
    b.tipodocOr = c.tipodoc;
    b.numDocOr = c.numdoc;
    b.identCpr = c.ident;
    b.dtBaixa = d.dtBaixa;
    b.dtConcil = d.dtConcil;
    // The two observations are joined with no separator, so any space or line break between them
    // has to be part of the texts.
    b.obs = c.obs + d.obs;
    b.juros = Currency();
    b.desconto = Currency();
    b.dtCompet = c.dtAceite;
    b.portador = d.portador;
    b.histUsuario = usuario;
    // The value arrives already computed and is not checked here against saldo().
    b.valor = v.valor;
    b.moeda = v.moeda;
    b.dataCambio = v.dataCambio;
    b.valorCambio = v.valorCambio;
    return b;
}

QString MensagemDuplicidadeLiberapgFX(const CPRLiberapg& r)
{
    return MensagemDuplicidadeLiberapg(r, QStringLiteral("[Baixa por faixa]"));
}

QString MensagemTransferenciaLiberapgFX(const QString& numdoc)
{
    return tfx("O banco da baixa não pode ser o mesmo cliente da CPR por se tratar de transferência.\rCPR ") + numdoc;
}

QString MensagemErroLiberapgFX(const QString& numdoc, const QString& erro)
{
    return tfx("Erro ao realizar a baixa da CPR ") + numdoc + QLatin1Char('\r') + erro;
}

TotalChequeLiberapgFX SomaChequeLiberapgFX(const QList<LinhaChequeLiberapgFX>& linhas, bool selecao)
{
    TotalChequeLiberapgFX t;
    for (const LinhaChequeLiberapgFX& l : linhas) {
        // The type is tested before the status, so even a receivable that would add nothing to the
        // total refuses the cheque.
        if (l.tipo.trimmed() == QLatin1String("R")) {
            t.recusa = selecao ? tfx("A CPR ") + l.numdoc + tfx(" não é do tipo a pagar ! \rImpossível imprimir cheque.")
                               : tfx("Existem contas a receber na seleção. Impossível imprimir cheque.");
            // The sum gathered so far is cleared, so a refusal never comes with a partial total.
            t.total = Currency();
            return t;
        }
        // A record of 100,00 with 30,00 paid, in status 3 and not sent, adds 70,00; one in status
        // 1 or already sent is skipped without a message.
        if (abertaSemEnvioFX(l.status, l.statusEnvioPagfor)) t.total += l.valor - l.valorPg;
    }
    return t;
}

} // namespace lavrix::payables
