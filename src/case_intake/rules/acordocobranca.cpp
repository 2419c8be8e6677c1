/*
 * Checks a debt agreement before it is saved, fills in a new one, and turns a saved one into
 * receivable and payable rows. VerificaGravacaoAcordo returns the first refusal with the field to
 * focus, and NovoAcordo builds the agreement from the folder, the student and the client's
 * configuration. GeraParcelasAcordo needs an agreement that already has its code, because rows and
 * document numbers carry it. It refuses before opening its transaction, then writes the down
 * payment's rows followed by the installments, all through one local function that collects the
 * new row numbers.
 */
#include "case_intake/rules/acordocobranca.h"

#include "case_intake/rules/calculoacordo.h"
#include "payables/data/gravacaocpr.h"

namespace lavrix::case_intake {

namespace {

QString ac(const char* t) { return QString::fromUtf8(t); }
// Absent, zero and negative all count as not filled in, so a value of 0,00 is refused just like a
// blank one. The overload for counts follows the same rule.
bool vazio(const ValorOpcional& v) { return !v || *v <= Currency(); }
bool vazio(const std::optional<int>& v) { return !v || *v <= 0; }

// One row of the table of mandatory entry types: the agreement's member to read, its label for
// messages, the kind it must have ("R" receivable, "P" payable), the text shown when it is blank,
// and the field to focus.
struct TipoExigido {
    QString AcordoWendal::*membro;
    const char* rotulo;
    const char* tipo;
    const char* vazio;
    CampoAcordo campo;
};

} // namespace

std::optional<RecusaAcordo> VerificaGravacaoAcordo(db::Database& db, const AcordoWendal& a, const QString& prconta,
                                                   bool pastaEmEdicao)
{
    if (vazio(a.Parcelas)) return RecusaAcordo{ac("Favor preencher o número de parcelas."), CampoAcordo::Parcelas};
    if (vazio(a.Valor)) return RecusaAcordo{ac("Favor preencher o valor."), CampoAcordo::Valor};
    if (!a.DataParcela1.isValid())
        return RecusaAcordo{ac("Favor preencher a data de vencimento da primeira parcela."), CampoAcordo::DataParcela1};
    if (!a.DataCompetencia.isValid())
        return RecusaAcordo{ac("Favor preencher a data de competência."), CampoAcordo::DataCompetencia};
    if (vazio(a.QuantData))
        return RecusaAcordo{ac("Favor preencher a quantidade (Periodicidade das Parcelas)."), CampoAcordo::QuantData};
    if (a.Setor.trimmed().isEmpty()) return RecusaAcordo{ac("Favor preencher o Setor."), CampoAcordo::Setor};
    if (a.fornecedor.trimmed().isEmpty())
        return RecusaAcordo{ac("Favor selecionar o Banco\\Fornecedor."), CampoAcordo::Banco};
    if (prconta.trimmed().isEmpty())
        return RecusaAcordo{ac("Favor selecionar o aluno na conta identificadora.(Aba Complemento)"),
                            CampoAcordo::ContaIdentificadora};
    // There is no field to focus here: the user has to save the folder itself, so the refusal
    // carries Nenhum.
    if (pastaEmEdicao) return RecusaAcordo{ac("Favor gravar os dados da pasta primeiro."), CampoAcordo::Nenhum};
    // The order of the rows decides which type is reported first. These checks query the database
    // and come last, so an incomplete agreement is refused without a query.
    static const TipoExigido tipos[] = {
        {&AcordoWendal::TipoLancamento, "Tipo Lanc. Fatura Aluno", "R", "Favor preencher o Tipo Lanc. Fatura Aluno.",
         CampoAcordo::TipoLancamento},
        {&AcordoWendal::TipoLancamentoCom, "Tipo Lanc. Repasse", "P", "Favor preencher o Tipo Lanc. Repasse.",
         CampoAcordo::TipoLancamentoCom},
        {&AcordoWendal::TipoLancamentoHonorarios, "Tipo Lanc. Fat. Honorários", "R",
         "Favor preencher o Tipo Lanc. Fat. Honorários", CampoAcordo::TipoLancamentoHonorarios},
        {&AcordoWendal::TipoLancamentoBoletos, "Tipo Lanc. Boletos (receber)", "R",
         "Favor preencher o Tipo Lanc. Boletos (receber).", CampoAcordo::TipoLancamentoBoletos},
        {&AcordoWendal::TipoLancamentoBoletosPagar, "Tipo Lanc. Boletos (pagar)", "P",
         "Favor preencher o Tipo Lanc. Boletos (pagar)", CampoAcordo::TipoLancamentoBoletosPagar},
    };
    for (const TipoExigido& t : tipos) {
        const QString codigo = (a.*(t.membro)).trimmed();
        if (codigo.isEmpty()) return RecusaAcordo{ac(t.vazio), t.campo};
        const std::optional<QString> tipo = TipoDoLancamento(db, codigo);
        // A code for which no kind comes back is refused with the same message as one of the wrong
        // kind. For example, a repasse type whose kind is "R" fails because its row asks for "P".
        if (!tipo || *tipo != ac(t.tipo)) {
            const bool receber = ac(t.tipo) == QStringLiteral("R");
            return RecusaAcordo{ac("O ") + ac(t.rotulo) + ac(" deve ser cadastrado com um tipo de lançamento do tipo ") +
                                    (receber ? ac("R (receber)") : ac("P (pagar)")) + ac(".\rFavor verificar."),
                                t.campo};
        }
    }
    return std::nullopt;
}

// The order matters: IniciaAcordo sets the defaults first, and the later assignments overwrite
// them. aluno may be null, in which case the debt, fee and agreement values keep those defaults.
AcordoWendal NovoAcordo(db::Database& db, const PastaCobranca& pasta, const AlunoWendal* aluno)
{
    AcordoWendal a;
    IniciaAcordo(a);
    a.codigo_comp = pasta.codigoComp;
    if (aluno) {
        a.ValorDebitoInformado = aluno->ValorDebitoInformado;
        a.PercentualHonorarios = aluno->PercentualHonorarios;
        a.Honorarios = aluno->ValorHonorarios;
        a.ValorAcordo = aluno->ValorAcordo;
    }
    // Without a configuration for the client, the five entry types and the supplier stay as
    // IniciaAcordo left them, and the user has to fill them in before VerificaGravacaoAcordo
    // accepts the agreement.
    if (const auto c = LeConfigCobrancaCliente(db, pasta.cliente)) {
        a.TipoLancamento = c->tipoLanFatAluno;
        a.TipoLancamentoHonorarios = c->tipoLanFatHono;
        a.TipoLancamentoBoletos = c->tipoLanFatBolRec;
        a.TipoLancamentoBoletosPagar = c->tipoLanFatBolPag;
        a.TipoLancamentoCom = c->tipoLanRepasse;
        a.fornecedor = c->banco;
    }
    a.Setor = pasta.setor;
    a.Texto = pasta.outraParte;
    return a;
}

// Agreement 57 gives "AC57-0" for the down payment and "AC57-3" for the third installment.
QString NumeroDocumentoParcela(qint64 codAcordo, int n)
{
    return QStringLiteral("AC%1-%2").arg(codAcordo).arg(n);
}

// Only the agreement code, the identifying account and the entry types can cause a refusal here.
// The remaining fields are expected to have passed VerificaGravacaoAcordo; absent amounts are read
// as zero and absent counts as one.
ResultadoParcelas GeraParcelasAcordo(db::Database& db, const AcordoWendal& a, const PedidoParcelas& pedido)
{
    ResultadoParcelas r;
    if (a.codAcordo == 0) {
        r.recusa = ac("Não há acordos cadastrados para gerar as parcelas.");
        return r;
    }
    if (pedido.pasta.prconta.trimmed().isEmpty()) {
        r.recusa = ac("A conta identificadora da pasta está vazia: ela deve conter o CPF do aluno.");
        return r;
    }
    const ParametrosCobranca param = LeParametrosCobranca(db);
    const QStringList tipos = {a.TipoLancamento, a.TipoLancamentoCom, a.TipoLancamentoHonorarios,
                               a.TipoLancamentoBoletos, a.TipoLancamentoBoletosPagar};
    for (int i = 0; i < tipos.size(); ++i) {
        // indexOf gives the first position holding the value, so a different position means an
        // earlier duplicate. With the types 10, 20, 10 the third finds position 0 instead of 2 and
        // is refused. Two blank types count as duplicates too.
        const bool repetido = tipos.indexOf(tipos[i]) != i;
        // A blank IPI type in the parameters switches this comparison off; otherwise blank
        // agreement types would match it.
        const bool ipi = !param.lanIpi.isEmpty() && tipos[i] == param.lanIpi;
        if (repetido || ipi) {
            r.recusa = ac("Os cinco tipos de lançamento do acordo devem ser diferentes entre si e do tipo de "
                          "lançamento de IPI dos parâmetros.");
            return r;
        }
    }
    // The group is compared as a prefix: group "12" accepts the type "1203" and warns about
    // "1303". A blank group gives no warning.
    if (!param.grupoRetencao.isEmpty() && !a.TipoLancamentoHonorarios.startsWith(param.grupoRetencao))
        r.aviso = ac("O Tipo Lanc. Fat. Honorários não pertence ao grupo de retenção (") + param.grupoRetencao +
                  ac(") dos parâmetros: as retenções não serão calculadas.");

    // Taken once, so the history text, the entry timestamp and the fallback acceptance date agree
    // on every row of this run.
    const QDateTime agora = pedido.agora.isValid() ? pedido.agora : QDateTime::currentDateTime();
    // The last three values go in with a single arg call, so a percent sign inside the folder code
    // or the user name is not taken for a placeholder.
    const QString historico = ac("Gerado automaticamente pelo acordo %1 da pasta %2, usuário %3, em %4.")
                                  .arg(a.codAcordo)
                                  .arg(pedido.pasta.codigoComp, pedido.usuario,
                                       agora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    const int parcelas = std::max(1, a.Parcelas.value_or(1));

    // Inserts one row and appends its number to r.cprs, so the list follows the order of writing.
    // Each row starts unpaid: the value is stored both as current and as original, the paid value
    // is zero and the status is 0. It must be called only while the transaction below is open.
    auto linha = [&](const QString& tipo, const QString& tipolan, const QString& cliente, Currency valor,
                     const QDate& venc, const QDate& compet, const QString& numdoc, const QString& obs) {
        db::Params c{{ac("Tipodoc"), ac("COM")},
                     {ac("Numdoc"), numdoc},
                     {ac("Cliente"), cliente},
                     {ac("Tipo"), tipo},
                     {ac("Centro"), a.Setor},
                     {ac("TipodocOr"), ac("COM")},
                     {ac("NumDocOr"), pedido.contratoAluno},
                     {ac("Valor"), valor.toVariant()},
                     {ac("Valor_Or"), valor.toVariant()},
                     {ac("Valor_pg"), Currency().toVariant()},
                     {ac("Dt_aceite"), (compet.isValid() ? compet : agora.date()).startOfDay()},
                     {ac("Dt_Vencim"), venc.startOfDay()},
                     {ac("Dt_Progr"), venc.startOfDay()},
                     {ac("Dt_Digit"), agora},
                     {ac("Tipolan"), tipolan},
                     {ac("Status"), 0},
                     {ac("Historico"), historico},
                     {ac("Obs"), obs},
                     {ac("Codigo_Comp"), pedido.pasta.codigoComp},
                     {ac("PRConta"), pedido.pasta.prconta},
                     {ac("Contrato"), pedido.pasta.contrato},
                     {ac("CodAcordo"), a.codAcordo}};
        r.cprs << payables::InsereCPR(db, c);
    };

    // Opened after the last refusal and before the first insert, so a refusal leaves nothing to
    // undo and all rows share one commit.
    db::Transaction t(db);
    // The down payment's parts.
    const Currency entrada = a.ValorEntrada.value_or(Currency());
    if (entrada > Currency()) {
        // A down payment without a due date of its own falls due with the first installment.
        const QDate venc = a.VencimentoEntrada.isValid() ? a.VencimentoEntrada : a.DataParcela1;
        const QString numdoc = NumeroDocumentoParcela(a.codAcordo, 0);
        const QString obs = ac("Entrada do acordo %1").arg(a.codAcordo);
        // The shares are calculated on a copy because the caller's agreement is constant and must
        // keep its stored values.
        AcordoWendal cotas = a;
        CalculaCotasEntrada(cotas);
        auto vz = [](const ValorOpcional& v) { return v.value_or(Currency()); };
        const Currency escola = vz(cotas.DebitoPercEntrada) + vz(cotas.JurosPercEntrada) + vz(cotas.MultaPercEntrada) +
                                vz(cotas.DescPercEntrada);
        // The unit value times the quantity, with a missing or zero quantity counted as one: 3,50
        // for 3 slips gives 10,50.
        const Currency boleto = (vz(a.ValorBoletoEntrada) * std::int64_t(std::max(1, a.QuantBoletoEntrada.value_or(1))))
                                    .rounded(2);
        const QString cliente = pedido.pasta.cliente;
        // Parts that are not above zero get no row. With a school part of 800, fees of 100, costs
        // of 50 and slips of 10, six rows result: receivables of 800, 100, 50 and 10, then
        // payables of 10 to the supplier and 800 under the repasse type. All six share the
        // document number ending in "-0".
        if (escola > Currency()) linha(ac("R"), a.TipoLancamento, cliente, escola, venc, venc, numdoc, obs);
        if (vz(cotas.HonorPercEntrada) > Currency())
            linha(ac("R"), a.TipoLancamentoHonorarios, cliente, vz(cotas.HonorPercEntrada), venc, venc, numdoc, obs);
        if (vz(cotas.CustasPercEntrada) > Currency())
            linha(ac("R"), a.TipoLancamento, cliente, vz(cotas.CustasPercEntrada), venc, venc, numdoc, obs);
        if (boleto > Currency()) {
            linha(ac("R"), a.TipoLancamentoBoletos, cliente, boleto, venc, venc, numdoc, obs);
            linha(ac("P"), a.TipoLancamentoBoletosPagar, a.fornecedor, boleto, venc, venc, numdoc, obs);
        }
        if (escola > Currency()) linha(ac("P"), a.TipoLancamentoCom, cliente, escola, venc, venc, numdoc, obs);
    }
    // The installments.
    const QList<Currency> valores = ValoresParcelas(a.ValorTotal.value_or(Currency()), parcelas);
    // The stored number is clamped to 0..2 before the conversion, so an out-of-range value cannot
    // produce an undefined periodicity. An absent one becomes 1.
    const auto periodicidade = Periodicidade(std::clamp(a.TipoData.value_or(1), 0, 2));
    const int quant = a.QuantData.value_or(1);
    for (int n = 0; n < parcelas; ++n) {
        // The due date is worked out from the first date and the index, not from the previous
        // installment, so a skipped installment does not shift the later ones.
        const QDate venc = VencimentoParcela(a.DataParcela1, periodicidade, quant, n);
        // The first installment keeps the accrual date exactly as entered; the following ones
        // advance it with the same periodicity as the due dates.
        const QDate compet = n == 0 ? a.DataCompetencia : VencimentoParcela(a.DataCompetencia, periodicidade, quant, n);
        // Without a callback the repeated receivable is written with no question asked. A "no"
        // skips this installment alone and does not renumber the others: refusing the second of
        // three leaves "-1" and "-3", with notes "(1/3)" and "(3/3)".
        if (ExisteReceitaRepetida(db, valores[n], pedido.pasta.codigoComp, venc) && pedido.confirmaRepetida) {
            const QString pergunta = ac("Já existe fatura cadastrada com estes valores. \rValor : ") +
                                     valores[n].toBr(2) + ac("\rVencimento : ") +
                                     venc.toString(QStringLiteral("dd/MM/yyyy")) + ac("\rDeseja continuar ?");
            if (!pedido.confirmaRepetida(pergunta)) continue;
        }
        // ParcelaDaObs reads the installment and the count back from this "(3/12)" prefix, so its
        // form must not change on one side only. The agreement's text is appended after the
        // substitutions, which keeps percent signs in it untouched.
        const QString obs = ac("(%1/%2) ").arg(n + 1).arg(parcelas) + a.Texto;
        linha(ac("R"), a.TipoLancamento, pedido.pasta.cliente, valores[n], venc, compet,
              NumeroDocumentoParcela(a.codAcordo, n + 1), obs);
    }
    t.commit();
    // Set only after the commit. It can be true with an empty cprs when there is no down payment
    // and the user declined every installment.
    r.gerado = true;
    return r;
}

} // namespace lavrix::case_intake
