/*
 * Decides whether a payable/receivable may be saved, completes it, and writes it with what follows
 * from it. GravaCPRVerificada runs both halves: TcprBeforePost goes through numbered steps, stops
 * at the first refusal and completes the record as it goes; EscreveCPRVerificada then writes in
 * one transaction. What the second half must do beyond the row, such as recalculating or deleting
 * apportionment lines, travels between them in the decision object. The context carries the
 * columns as read, the settings and optional callbacks.
 */
#include "payables/rules/verificagravacaocpr.h"

#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/fechamento.h"
#include "core/datamodule/prazoscontratos.h"
#include "core/routines/ajusteperfil.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/routines/verificacoes.h"
#include "core/routines/verificaregistros.h"
#include "payables/data/datamfin.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/pesquisacprdados.h"
#include "payables/data/rateioscusteio.h"
#include "payables/rules/rateiovalor.h"
#include "payables/rules/rotinasrateio.h"
#include "platform/db/query.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

namespace verificagravacaocpr {

using ui::PromptKind;

// The step number identifies the rule that refused. The text is empty where the user has just
// answered no to a question, so the presence of the failure, not its message, is what stops the
// save.
FalhaGravacaoCPR recusa(int passo, const QString& mensagem, PromptKind tipo = PromptKind::Warning,
                        AbaCPR aba = AbaCPR::Nenhuma, const QString& campo = {})
{
    return {passo, mensagem, tipo, aba, campo};
}

bool vazio(const QString& t) { return t.trimmed().isEmpty(); }

// The entry type's kind, from the finance lookups when they are open.
std::optional<QString> tipoDoLancamento(db::Database& db, const QString& codigo)
{
    // Open lookups are final: a code they lack gives nullopt without a query to Rirod_Tipolan.
    if (DatamFin* fin = datamFin(); fin && fin->aberto()) {
        if (const auto t = fin->localizaTipo(codigo)) return t->tipo;
        return std::nullopt;
    }
    db::Query q = db.select(s("SELECT Tipo FROM Rirod_Tipolan WHERE Codigo = :c"), {{s("c"), codigo}});
    if (!q.next()) return std::nullopt;
    return q.text(s("Tipo"));
}

bool mesmaData(const QDateTime& a, const QDateTime& b) { return a.isValid() == b.isValid() && a == b; }

// The columns another user's save may have changed, compared as the
// optimistic update's condition compares them.
bool alteradaPorOutro(db::Database& db, int ident, const db::Params& lidos)
{
    if (lidos.isEmpty()) return false;
    const db::Params agora = LeCPR(db, ident);
    // A row that comes back empty counts as changed, which refuses the save instead of going on
    // with a record that is gone.
    if (agora.isEmpty()) return true;
    for (auto it = lidos.cbegin(); it != lidos.cend(); ++it) {
        // Names are compared in lower case, and the texts historico and obs are left out, so a
        // difference in them alone does not refuse the save.
        const QString nome = it.key().toLower();
        if (nome == s("historico") || nome == s("obs")) continue;
        const QVariant atual = agora.value(it.key());
        // Nullness is compared first, so that a null against a stored 0 or an empty text counts as
        // a change.
        if (atual.isNull() != it.value().isNull() || (!atual.isNull() && atual != it.value())) return true;
    }
    return false;
}

QString muitasAlteracoes(const RegistroCPR& antes, const RegistroCPR& r)
{
    // The six values go into a single arg call, which replaces the placeholders in one pass; with
    // chained calls a client name containing %3 could itself be filled in.
    return s("Atenção! Foi identificado muitas alterações na CPR.\rCliente:%1 => %2\rNº Doc:%3 => %4\rValor:%5 => %6\r"
             "Favor cancelar a alteração e atualizar seus registros na tela.")
        .arg(antes.cliente, r.cliente, antes.numdoc, r.numdoc, antes.valor.toString(2), r.valor.toString(2));
}

QString duplicada(const RegistroCPR& r)
{
    const QString crlf = s("\r\n");
    return s("Já existe uma CPR com mesmo Número, Cliente, Tipo, Centro, Número de Origem, Lançamento e Unidade na "
             "base de dados.\r\nImpossível continuar. \r\n  Dados       :       \r\n    - Número  : ")
           + r.numdoc + crlf + s("    - Cliente : ") + r.cliente + crlf + s("    - Tipo    : ") + r.tipodoc + crlf
           + s("    - Centro  : ") + r.centro + crlf + s("    - Nº Orig.: ") + r.numDocOr + crlf
           + s("    - Lanç.   : ") + r.tipolan + crlf + s("    - Unidade : ") + r.unidade;
}

// Step 8: the required values, in their order.
std::optional<FalhaGravacaoCPR> valoresObrigatorios(const RegistroCPR& r)
{
    struct Exigido {
        bool falta;
        const char* mensagem;
        const char* campo;
    };
    const Exigido exigidos[] = {
        {vazio(r.tipodoc), "Favor selecionar o tipo de documento !", "Tipodoc"},
        {vazio(r.numdoc), "Favor preencher o número do documento !", "Numdoc"},
        {!r.dtDigit.isValid(), "Favor digitar a data de digitação !", "Dt_Digit"},
        {!r.dtAceite.isValid(), "Favor digitar a data de competência !", "Dt_aceite"},
        {!r.dtVencim.isValid(), "Favor digitar a data de vencimento !", "Dt_Vencim"},
        {!r.dtProgr.isValid(), "Favor digitar a data de programação !", "Dt_Progr"},
        {vazio(r.tipolan), "Favor selecionar o tipo de lançamento !", "Tipolan"},
        {vazio(r.centro), "Favor selecionar o centro de custo !", "Centro"},
        {vazio(r.cliente), "Favor selecionar o cliente\\fornecedor !", "Cliente"},
    };
    // Only the first missing value is reported. The tab goes with each refusal, the field name
    // only while status is 0.
    for (const Exigido& e : exigidos)
        if (e.falta)
            return recusa(8, s(e.mensagem), PromptKind::Warning, AbaCPR::Conta,
                          r.status == 0 ? s(e.campo) : QString());
    return std::nullopt;
}

// Step 21: transfers between accounts.
std::optional<FalhaGravacaoCPR> transferencia(db::Database& db, const RegistroCPR& r, bool multiplasMoedas)
{
    if (r.tipolan.trimmed().compare(s("TRANSF"), Qt::CaseInsensitive) != 0) return std::nullopt;
    if (vazio(r.portador))
        return recusa(21, s("Para lançamentos de transferência, é necessário o preenchimento do portador !"),
                      PromptKind::Error, AbaCPR::Complemento, s("Portador"));
    // In a transfer cliente holds the destination account and portador the source, so equal codes
    // would move money from an account to itself.
    if (r.portador == r.cliente)
        return recusa(21, s("Banco de destino e o portador (origem) não podem ser o mesmo para transferência !"),
                      PromptKind::Error);
    if (multiplasMoedas) {
        const QString destino = MoedaDaConta(db, r.cliente), origem = MoedaDaConta(db, r.portador);
        if (destino != origem)
            return recusa(21,
                          s("Banco de destino (%1) e o portador (%2) não podem ter moedas diferentes ! ")
                              .arg(destino, origem),
                          PromptKind::Error);
    }
    return std::nullopt;
}

} // namespace verificagravacaocpr

using namespace verificagravacaocpr;

PerfilGravacaoCPR PerfilGravacao(const QString& perfil)
{
    static const core::ChavePerfil<PerfilGravacaoCPR> linhas[] = {
        {"Pirk", &PerfilGravacaoCPR::servicoPrestadoObrigatorio},
        {"Orvane", &PerfilGravacaoCPR::documentoUnicoReceber},
        {"Ulmo-BH|Ulmo-SP", &PerfilGravacaoCPR::nossoNumeroBanco},
        {"Zeph", &PerfilGravacaoCPR::descricaoContratoObs},
        {"Velden", &PerfilGravacaoCPR::valorOrSegueValor},
        {"Rilk8", &PerfilGravacaoCPR::renumeraFichasRateadas},
    };
    PerfilGravacaoCPR p = core::ChavesDoPerfil(linhas, perfil);
    // Runs after the key table because it reads nossoNumeroBanco. The two flags are never both
    // set: profiles with this prefix that did not get the bank's number take the one the caller
    // supplies.
    p.nossoNumeroProprio = !p.nossoNumeroBanco && perfil.startsWith(s("Ulmo"));
    return p;
}

ConfiguracaoGravacaoCPR LeConfiguracaoGravacaoCPR(db::Database& db)
{
    ConfiguracaoGravacaoCPR c;
    // The values are read by position, so the column order here and the indexes 0 to 5 below must
    // change together.
    db::Query q = db.select(s("SELECT obriga_unidade, RECALCULA_RATEIO, Dt_Competencia, UsaDtBaixaRetencao, "
                              "RetemCPDtVencim, RetemCRDtEmissao FROM Rirod_Default_"));
    if (!q.next()) return c;
    c.obrigaUnidade = q.value(0).toInt() != 0;
    c.recalculaRateio = q.value(1).toInt() != 0;
    // An empty Dt_Competencia gives an invalid date, which switches off the competence lock of
    // step 20.
    c.dtCompetencia = q.value(2).toDate();
    c.retencao = {q.value(3).toInt() != 0, q.value(4).toInt() != 0, q.value(5).toInt() != 0};
    return c;
}

Currency ValorLiberadoDoBruto(Currency bruto, Currency desconto)
{
    // 200 at 10 percent gives 180. A percent of 0 or less, or of 100 or more, returns the gross
    // unchanged.
    if (desconto <= Currency() || desconto >= Currency(100)) return bruto;
    return bruto - mulDiv(bruto, desconto, Currency(100), Rounding::HalfAwayFromZero);
}

bool DatasEmAnosDiferentesCPR(const RegistroCPR& r)
{
    // 0 stands for no date seen yet. A competence in December with a due date in the next January
    // returns true; a single filled date has nothing to differ from and gives false.
    int ano = 0;
    for (const QDateTime* d : {&r.dtAceite, &r.dtVencim, &r.dtProgr}) {
        if (!d->isValid()) continue;
        if (ano && d->date().year() != ano) return true;
        ano = d->date().year();
    }
    return false;
}

// Later steps may rely on earlier ones: step 19 reads dtProgr after step 8 has required it. r is
// changed in place from step 15 on, and a refusal does not undo those changes. The questions
// appear while the steps run, so reordering steps also changes what the user is asked and when.
VerificacaoCPR TcprBeforePost(db::Database& db, RegistroCPR& r, const ContextoGravacaoCPR& ctx)
{
    VerificacaoCPR v;
    auto& d = v.decisao;
    const auto refuse = [&v](FalhaGravacaoCPR f) {
        v.falha = std::move(f);
        return v;
    };
    const bool inserindo = ctx.inserindo;
    // The earlier state comes from the columns the caller read, not from a new query, so a change
    // in the steps below means a change made in this edit. A new record is compared with an empty
    // one.
    const RegistroCPR antes = inserindo ? RegistroCPR{} : RegistroDeColunas(ctx.lidos);
    const bool receber = r.tipo == s("R");

    // 1. Another user's change.
    if (!inserindo && alteradaPorOutro(db, r.ident, ctx.lidos)) return refuse(recusa(1, s(MsgCPRAlteradaPorOutro)));
    // 3. The document number already used.
    if (ctx.bloqueioLanNumDocDupl && inserindo && !core::NumDocDisponivel(db, r.numdoc, r.tipo, false))
        return refuse(recusa(3, s("O Nº documento %1 já foi lançado no sistema.\rFavor digitar outro número.").arg(r.numdoc)));
    // 4. The form's own mandatory fields.
    if (!ctx.faltasFormulario.isEmpty()) return refuse(recusa(4, ctx.faltasFormulario));
    // 5. The discount.
    if (r.desconto > Currency(100)
        && !ui::confirm(s("O percentual de desconto está superior a 100%. Deseja gravar dessa forma?")))
        return refuse(recusa(5, {}));
    if (ctx.mostraDesconto && ctx.descontoDivergente
        && !ui::confirm(s("Detectada divergência entre os valores. Deseja prosseguir dessa forma?")))
        return refuse(recusa(5, {}));
    // Taken from the row as read; step 25 compares it with the total after step 22 has had the
    // chance to recompute the retentions.
    const Currency retidoAntes = antes.retencoes.total();
    // 6 and 7. Dates, except while a settlement dialog holds the record.
    if (!ctx.emBaixa) {
        const struct {
            const char* rotulo;
            QDateTime RegistroCPR::*membro;
        } datas[] = {{"Digitação", &RegistroCPR::dtDigit},
                     {"Competência", &RegistroCPR::dtAceite},
                     {"Vencimento", &RegistroCPR::dtVencim},
                     {"Programação", &RegistroCPR::dtProgr}};
        for (const auto& c : datas) {
            // An edited record's unchanged dates are not tested again, so an old record can be
            // saved for another reason without its old dates being checked.
            if (!inserindo && mesmaData(r.*c.membro, antes.*c.membro)) continue;
            const core::CampoData campo{s(c.rotulo), r.*c.membro, inserindo ? QVariant() : QVariant(antes.*c.membro),
                                        inserindo};
            if (!core::VerificaDataPassadaCampo(campo, true, true, true)) return refuse(recusa(6, {}));
        }
        // The document's own dates (competence, due, programmed) in more than
        // one year; the entry date is when it was typed, not of the document.
        // An empty date is not of another year: step 8 asks for it.
        if (inserindo && DatasEmAnosDiferentesCPR(r)
            && !ui::confirm(s("As datas deste documento apresentam anos diferentes. Confirma o documento?")))
            return refuse(recusa(7, {}));
    }
    // 8. Required values.
    if (auto f = valoresObrigatorios(r)) return refuse(*f);
    // 9. The number of an issued service invoice.
    if (!inserindo && !vazio(antes.numNf) && r.numNf != antes.numNf && ctx.notaFiscalAtiva
        && ctx.notaFiscalAtiva(r.ident))
        return refuse(recusa(9, s("Não é possível alterar o número da Nota Fiscal !\r\nEsta NF já está emitida, favor "
                                  "cancelar ou excluir a NF antes de realizar esta alteração !")));
    // 10. Blocked or inactive clients of receivables.
    if (receber) {
        // The blocked test also covers an edited record moved to another client, while the
        // inactive test covers new records only.
        const bool clienteNovo = inserindo || r.cliente != antes.cliente;
        if (clienteNovo && core::ClienteBloqueado(db, r.cliente))
            return refuse(recusa(10, s("Cliente está bloqueado, não será possível inserir a CPR.")));
        if (inserindo && core::ClienteInativo(db, r.cliente))
            return refuse(recusa(10, s("Cliente está inativo, não será possível inserir a CPR.")));
    }
    // 11. The service's beneficiary.
    if (ctx.perfil.servicoPrestadoObrigatorio
        && (r.tipolan == s("2.01.01.09") || r.tipolan == s("2.01.01.10")) && vazio(r.clienteServico))
        return refuse(recusa(11, s("Para contas do tipo 2.01.01.09 ou 2.01.01.10 é necessário informar para quem o "
                                   "serviço foi prestado."),
                             PromptKind::Information));
    // 12. One receivable per invoice type and number.
    if (ctx.perfil.documentoUnicoReceber && receber && (r.tipodoc == s("FAT") || r.tipodoc == s("DOC"))
        && (inserindo || r.numdoc != antes.numdoc) && ExisteReceberMesmoDocumento(db, r.tipodoc, r.numdoc, r.ident))
        return refuse(recusa(12,
                             s("Já existe uma conta do tipo %1, número %2 na base de dados.\rImpossível continuar.")
                                 .arg(r.tipodoc, r.numdoc),
                             PromptKind::Information));
    // 13. Duplicates.
    if (ctx.verificarDuplicidade && ExisteCPRDuplicada(db, r))
        return refuse(recusa(13, duplicada(r), PromptKind::Information));
    // 14. The identifier account.
    if ((inserindo || r.prConta != antes.prConta) && !core::ContaProjetoAtiva(db, r.cliente, r.prConta))
        return refuse(recusa(14, s("Conta identificadora inválida ou inativa. Favor verificar."), PromptKind::Error));
    // 15. The entry type gives the kind.
    const auto tipo = tipoDoLancamento(db, r.tipolan);
    if (!tipo) {
        core::ErroContateAdministrador(s("Tcpr"), s("13"), s("Erro ao localizar o codigo do tipolan"));
        return refuse(recusa(15, {}));
    }
    // The access check of step 16, the retention conditions of step 22 and the commissions of a
    // new receivable read this kind, so it has to be set before them.
    r.tipo = *tipo;
    // 16. Completions of a new record; the closed month.
    if (inserindo) {
        // A context without an access callback skips the check. The right asked for depends on the
        // kind step 15 has just set.
        if (ctx.acesso && !ctx.acesso(r.tipo == s("R") ? core::access::CprInserirReceber : core::access::CprInserirPagar))
            return refuse(recusa(16, {}));
        if (ctx.perfil.nossoNumeroBanco) r.nossoNumero = core::GeraNossoNumero(db);
        else if (ctx.perfil.nossoNumeroProprio && ctx.nossoNumeroProprio) r.nossoNumero = ctx.nossoNumeroProprio();
        // Only the gross value typed: the released value is the gross less
        // the commercial discount (the retentions below take theirs from it).
        if (r.valor.isZero() && !r.valorOr.isZero()) r.valor = ValorLiberadoDoBruto(r.valorOr, r.desconto);
        // The line above has already filled valor from the gross value where there was one, so the
        // question comes up when neither amount was given.
        if (r.valor.isZero() && r.valorOr.isZero()
            && !ui::confirm(s("O valor da conta está zerado. Deseja gravar dessa forma?"), {}, PromptKind::Warning))
            return refuse(recusa(16, {}));
        // A discount of 100 % or more has no gross value: it stays the value.
        if (!ctx.mostraDesconto)
            r.valorOr = r.desconto > Currency() && r.desconto < Currency(100)
                            ? r.valor / (Currency(1) - r.desconto / Currency(100))
                            : r.valor;
        r.historico = s("Conta posta em %1 por: %2").arg(ctx.agora.toString(s("dd/MM/yyyy hh:mm:ss")), ctx.usuario);
        // The description goes into obs only along with a contract filled in here, so a second
        // pass over the same r, with contrato now set, does not add it twice.
        if (vazio(r.contrato)) {
            r.contrato = core::Get_Contrato_Default(r.cliente, r.prConta, receber ? s("Cliente") : s("Fornecedor"), {});
            if (ctx.perfil.descricaoContratoObs && !r.contrato.isEmpty()) {
                const QString descricao = DescricaoContratoCPR(db, r.contrato);
                r.obs += s("\r\nDescrição do contrato: ") + (vazio(descricao) ? s("Não informada") : descricao);
            }
        }
        // A new record's month is always checked, an edited one's only when dtAceite changed, so
        // this step does not stop other edits once the month is closed.
        if (!core::VerificaMesFechadoFin(r.dtAceite)) return refuse(recusa(16, {}));
    } else if (!mesmaData(r.dtAceite, antes.dtAceite) && !core::VerificaMesFechadoFin(r.dtAceite)) {
        return refuse(recusa(16, {}));
    }
    // 17 to 19: only while the record is open.
    if (r.status == 0) {
        if (ctx.configuracao.obrigaUnidade && vazio(r.unidade))
            return refuse(recusa(17, s("\"Unidade\" é obrigatória."), PromptKind::Information));
        // Only a cost centre known to be inactive raises the question; an empty answer from
        // SetorAtivo lets the record through.
        if (const auto ativo = SetorAtivo(db, r.centro); ativo && !*ativo
            && !ui::confirm(s("O Setor de Custo está inativo, deseja continuar?")))
            return refuse(recusa(18, {}));
        if (!core::DiaUtil(r.dtProgr.date()))
            return refuse(recusa(19, s("A data de programação só é valida quando trata-se de dia útil."),
                                 PromptKind::Error));
    }
    // 20. The competence lock.
    if (ctx.verificaDataBloqueio && ctx.configuracao.dtCompetencia.isValid()
        && core::DataBloqueada(r.dtAceite.date(), ctx.configuracao.dtCompetencia))
        return refuse(recusa(20, {}));
    // 21. Transfers.
    if (auto f = transferencia(db, r, ctx.multiplasMoedas)) return refuse(*f);
    // 22. Retentions and the bar code.
    d.valorDigitado = r.valor;
    // valorDigitado is taken before Calcula_retencao receives r, so the typed amount stays
    // available for step 29 and the audit row. A missing valorInicioEdicao counts as a changed
    // value, which lets an edited record compute its retentions even when the amount is the same.
    const bool valorMudou = inserindo || !ctx.valorInicioEdicao || r.valor != *ctx.valorInicioEdicao;
    const bool retem = r.status == 0 && !ctx.digitacaoRetencaoAberta
                       && core::Condicoes_de_retencao(r.tipolan, r.tipo, r.moeda, r.cliente);
    if (retem && valorMudou) {
        // For an edit the discount comes from the gross and percent as read: 200 at 10 percent
        // gives 20. A new record passes 0. The bar code check in the else branch runs only when
        // the retentions are not computed here.
        const Currency descontoComercial = inserindo ? Currency() : antes.valorOr * antes.desconto / Currency(100);
        if (auto msg = Calcula_retencao(r, inserindo, descontoComercial, {}, ctx.configuracao.retencao,
                                        ctx.calculaRetencao))
            return refuse(recusa(22, *msg));
    } else if (auto msg = ConfereCodigoBarras(r)) {
        return refuse(recusa(22, *msg));
    }
    // 23. Accounting accounts of a new record; the audit row.
    if (inserindo) PreencheContasImpostos(r, core::ContasContabeisImpostos(ClienteOrgaoPublico(db, r.cliente)));
    d.operacaoAuditoria = inserindo ? s("Inserir") : s("Gravar");
    // 24. The gross value follows the value.
    if (!inserindo && ctx.perfil.valorOrSegueValor && r.valor != antes.valor) r.valorOr = r.valor;
    // 25. The apportionment of a changed value or total retained.
    if (!inserindo && r.identRate == 1
        && ((ctx.valorInicioEdicao && r.valor != *ctx.valorInicioEdicao) || !ctx.valorInicioEdicao
            || r.retencoes.total() != retidoAntes)) {
        // Only the choice is made here; the lines themselves change in EscreveCPRVerificada,
        // inside its transaction, so a refusal in a later step leaves them as they were.
        if (ctx.configuracao.recalculaRateio) {
            d.rateio = AcaoRateioCPR::Recalcula;
        } else {
            // The invoiced entries are tested before the question, so the user is not asked to
            // confirm a deletion that would be refused anyway.
            if (OrigemTemDebiteFaturado(db, 0, r.ident)) return refuse(recusa(25, s(MsgDebitesFaturados)));
            if (!ui::confirm(perguntaFichasTodos(), {}, PromptKind::Warning)) return refuse(recusa(25, {}));
            d.rateio = AcaoRateioCPR::ApagaTodos;
            r.identRate = 0;
        }
    }
    // 26. The time sheets of a renumbered invoice.
    if (!inserindo && ctx.perfil.renumeraFichasRateadas && !vazio(antes.numdoc) && antes.numdoc != r.numdoc)
        d.numeroAntigoFichas = antes.numdoc;
    // 28. The sub-status.
    if (ctx.subStatusCPR) {
        // idSubstatus is kept only with status 6 and reset to 0 otherwise. Its change is noted in
        // historico for edited records only, appended to the text already there.
        if (r.status != 6) {
            r.idSubstatus = 0;
        } else if (!inserindo && r.idSubstatus != antes.idSubstatus) {
            r.historico += s("\r- Alterado o sub status para: %1  em: %2 por: %3")
                               .arg(TextoSubstatus(db, r.idSubstatus),
                                    ctx.agora.toString(s("dd/MM/yyyy hh:mm:ss")), ctx.usuario);
        }
    }
    // 29. Too many changes at once.
    if (!inserindo && r.cliente != antes.cliente && r.numdoc != antes.numdoc && d.valorDigitado != antes.valor)
        return refuse(recusa(29, muitasAlteracoes(antes, r)));
    // With falha unset the caller may write; r now holds the completed values and v.decisao the
    // follow-up work for EscreveCPRVerificada.
    return v;
}

// Call it only with the r and the decision of a TcprBeforePost that set no failure: of those
// checks, only the comparison with the columns read is made again here. A failure found here rolls
// back before returning.
GravacaoCPR EscreveCPRVerificada(db::Database& db, RegistroCPR& r, const ContextoGravacaoCPR& ctx,
                                 const DecisaoGravacaoCPR& d)
{
    GravacaoCPR g;
    db::Transaction t(db);
    if (ctx.inserindo) r.ident = InsereCPR(db, ColunasDoRegistro(r));
    g.ident = r.ident;
    // The lines follow the value as the installation's apportionment screen
    // keeps them: the multiple one, or the one by value.
    if (d.rateio == AcaoRateioCPR::Recalcula) {
        if (ctx.usaRateioUCusteio) RecalculaRateio(db, r.ident, 0, r.valor);
        else RecalculaRateioValor(db, r.ident, 0, r.valor);
    } else if (d.rateio == AcaoRateioCPR::ApagaTodos) {
        // A missing origin counts as a failed deletion, so the record is not saved as free of
        // apportionment while its lines may remain.
        const auto origem = LeOrigemRateio(db, 0, r.ident);
        const bool apagado =
            origem && (ctx.usaRateioUCusteio ? ApagaTodosRateios(db, *origem, false, false) == ResultadoApagaTodos::Apagado
                                             : ApagaTodasValor(db, *origem, ctx.usuario, ctx.agora));
        if (!apagado) {
            t.rollback();
            g.falha = recusa(25, {});
            return g;
        }
    }
    if (!d.numeroAntigoFichas.isEmpty() && ExisteFTRateadaNaFatura(db, r.cliente, r.contrato, d.numeroAntigoFichas))
        AtualizaHistoricoFTRateada(db, r.cliente, r.contrato, d.numeroAntigoFichas, r.numdoc);
    // A renumbered record: what it billed follows the new number.
    if (!ctx.inserindo) {
        // The old number comes from the columns read, since r already holds the new one; an empty
        // old number has nothing to pass on.
        const QString antigo = ColunaCPR(ctx.lidos, "Numdoc").toString();
        if (!antigo.isEmpty() && antigo != r.numdoc) PropagaNumeroFatura(db, r.ident, antigo, r.numdoc);
    }
    // A new receivable: the commissions of its invoice.
    if (ctx.inserindo && r.tipo == s("R") && ctx.geraComissoes) {
        core::PedidoComissoesFatura c;
        c.tipodoc = r.tipodoc;
        c.numdoc = r.numdoc;
        c.cprIdent = r.ident;
        c.contrato = r.contrato;
        c.setor = r.centro;
        c.tipolan = r.tipolan;
        c.unidade = r.unidade;
        c.conta = r.prConta;
        c.cliente = r.cliente;
        ctx.geraComissoes(c);
    }
    // For a new record the audit gets the amount as typed, before the retentions; for an edited
    // one, the amount being saved.
    core::GravaSegNaConexao(db, ctx.usuario, s("TCpr"), d.operacaoAuditoria, r.tipodoc, r.numdoc, r.cliente,
                            ctx.inserindo ? d.valorDigitado : r.valor);
    if (ctx.retencaoZerada)
        core::GravaSegNaConexao(db, ctx.usuario, s("TCpr"), s("Editar"), QString::number(r.ident),
                                s("Zerou retenção CPR"), r.cliente);
    // The row last: a row another user changed meanwhile takes the lines back with it.
    if (!ctx.inserindo
        && AtualizaCPR(db, r.ident, ctx.lidos, ColunasDoRegistro(r)) == ResultadoAtualizacao::AlteradoPorOutro) {
        // The check of step 1 ran before this transaction began, so another save can land in
        // between. AtualizaCPR reports that, and the failure carries the same step and message as
        // step 1.
        t.rollback();
        g.falha = recusa(1, s(MsgCPRAlteradaPorOutro));
        return g;
    }
    t.commit();
    return g;
}

GravacaoCPR GravaCPRVerificada(db::Database& db, RegistroCPR& r, const ContextoGravacaoCPR& ctx)
{
    const VerificacaoCPR v = TcprBeforePost(db, r, ctx);
    // After a refusal the writer is not called, and the ident returned is the one r came in with.
    if (v.falha) return {v.falha, r.ident};
    return EscreveCPRVerificada(db, r, ctx, v.decisao);
}

} // namespace lavrix::payables
