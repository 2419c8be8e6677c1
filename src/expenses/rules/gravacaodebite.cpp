/*
 * Decides whether an expense may be saved and settles its final values on the way, in numbered
 * steps from 1 to 32. VerificaGravacaoDebite drives them and calls helpers that return nothing to
 * go on or a FalhaGravacaoDebite to stop; the first failure ends the run. They share one
 * DebiteEmGravacao, changed in place, so steps depend on what earlier ones corrected, and after a
 * refusal it may already hold some changes. The expense itself is not stored here:
 * AuditaGravacaoDebite is a separate call that writes the audit row for the save.
 */
#include "expenses/rules/gravacaodebite.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/fechamento.h"
#include "core/routines/bloqueiolancamento.h"
#include "core/routines/datas.h"
#include "core/routines/texto.h"
#include "core/routines/verificacoes.h"
#include "core/routines/verificaregistros.h"
#include "core/serviceregistry.h"
#include "core/services/regrascontrato.h"
#include "expenses/data/contratodebite.h"
#include "expenses/data/verificacaodebite.h"
#include "expenses/rules/debite.h"
#include "expenses/rules/novodebite.h"
#include "expenses/rules/perfisdebite.h"

namespace lavrix::expenses {

namespace {

using Kind = ui::PromptKind;

const QString kSemPermissaoNaoCobrar = QStringLiteral(
    "Usuário não tem permissão para alterar o campo \"Não Cobrar\" deste debite. Campo \"Não Cobrar\" segue regra de contrato.");
const QString kNaoCobradaContrato = QStringLiteral("Despesa não cobrada por regra de contrato.");

// Shows nothing itself: the text, the kind of box and the control to focus go back in the result,
// with the step's number. Compare contadaDebite, whose empty message means that nothing is left to
// tell.
FalhaGravacaoDebite recusaDebite(int passo, const QString& mensagem, Kind tipo,
                                 FocoGravacaoDebite foco = FocoGravacaoDebite::Nenhum)
{
    return FalhaGravacaoDebite{passo, mensagem, tipo, foco, false};
}

// The step already told the user (a question answered No, a routine's own box).
FalhaGravacaoDebite contadaDebite(int passo) { return FalhaGravacaoDebite{passo, {}, Kind::Warning, {}, false}; }

bool vazioDebite(const QString& v) { return v.trimmed().isEmpty(); }

// Without an access callback each code counts as denied.
bool temAcessoDebite(const AmbienteGravacaoDebite& a, const char* codigo) { return a.acesso && a.acesso(codigo); }

// Ticking or clearing "Não Cobrar" writes its history line, as the box does.
void marcaNaoCobrarDebite(DebiteEmGravacao& d, bool marcado, const AmbienteGravacaoDebite& a)
{
    // No change of the box means no new history line. A box already ticked still forces the status
    // to 2, while one already clear leaves the status alone.
    if (d.naoCobrar == marcado) {
        if (marcado) d.status = 2;
        return;
    }
    d.naoCobrar = marcado;
    const ReacaoNaoCobrar r = ReageNaoCobrar(marcado, d.hist, a.agora, a.login);
    d.status = r.status;
    d.hist = r.hist;
}

// What the contract rule hands to step 28. The defaults, -1 and zero, stand when the rule was not
// consulted, and step 28 then works as if the contract had no value.
struct RegraContratoDebite {
    int regra = -1;
    Currency valorCliente;
};

// The contract rule: false after its refusal was told or declined.
std::optional<FalhaGravacaoDebite> aplicaContratoDebite(db::Database& db, DebiteEmGravacao& d,
                                                        const AmbienteGravacaoDebite& a, RegraContratoDebite& saida)
{
    core::RegrasContrato* regras = core::service<core::RegrasContrato>();
    // With no contract service registered the expense goes on unchecked and `saida` keeps its
    // defaults.
    if (!regras) return std::nullopt;
    core::PedidoDespesa p;
    p.chaves = core::ChavesContrato{d.pasta.trimmed(), d.cliente.trimmed(), d.prConta.trimmed(), d.setor.trimmed()};
    p.advogado = d.advogado.trimmed();
    p.tipoDespesa = d.tipoDeb.trimmed();
    p.uf = d.uf.trimmed();
    p.cidade = d.cidade;
    p.data = d.data;
    p.valorTotal = d.valorAdv;
    p.valorUnitario = d.unitarioAdv;
    p.quantidade = d.quantidade.toDouble();
    // An edit's own stored row counts once in the period's totals.
    if (!d.inserindo && d.numero > 0) p.despesaEmEdicao = d.numero;
    // Needs valorAdv and unitarioAdv already recalculated with their final sign, which is why
    // steps 25 and 26 come before this call.
    const core::ResultadoDespesa r = regras->Get_Despesa_Autorizada(db, p);
    if (!r.autorizada) return recusaDebite(27, r.mensagem, Kind::Error);
    // Filled before the return below, because rules outside 1 to 3, such as 60 and 70, are still
    // needed by step 28.
    saida.regra = r.regra;
    saida.valorCliente = r.valorCliente.value_or(Currency());
    // Just rules 1 to 3 decide the "Não Cobrar" box; for the others the box and the status stay as
    // they are.
    if (r.regra < 1 || r.regra > 3) return std::nullopt;
    // A new expense takes the contract's answer without a question; the user is merely informed.
    if (r.naoCobrar && d.inserindo) {
        marcaNaoCobrarDebite(d, true, a);
        ui::information(kNaoCobradaContrato);
    } else if (r.naoCobrar) {
        const bool podeMudar = temAcessoDebite(a, core::access::DebiteNaoCobrarContrato);
        // Without the access code an edit may not move the status away from the one read. If the
        // status was not touched, the save goes on with no question and no change.
        if (!podeMudar && d.status != d.statusLido) return recusaDebite(27, kSemPermissaoNaoCobrar, Kind::Information);
        // Asked just when the user has the access code, left the status as read and it is not 2
        // yet. Answering No keeps the expense as it is and does not stop the save; a status
        // changed by hand is accepted without asking.
        if (podeMudar && d.status == d.statusLido && d.status != 2
            && ui::confirm(QStringLiteral("Por regra de contrato, este debite NÃO deve ser cobrado. Deseja seguir esta regra?"))) {
            marcaNaoCobrarDebite(d, true, a);
            ui::information(kNaoCobradaContrato);
        }
    } else if (d.inserindo) {
        marcaNaoCobrarDebite(d, false, a);
        // Set here as well because marcaNaoCobrarDebite returns early, without touching the
        // status, when the box was already clear. Edits do not reach this branch, so a rule that
        // allows charging leaves them alone.
        d.status = 0;
    }
    return std::nullopt;
}

// Steps 5 to 11: integration rules, locks, client, currency, Erlum, account.
std::optional<FalhaGravacaoDebite> verificaRegistroDebite(db::Database& db, DebiteEmGravacao& d,
                                                          const AmbienteGravacaoDebite& a)
{
    if (a.integracao) {
        if (d.unitarioAdv < Currency() || d.valorAdv < Currency())
            return recusaDebite(5, QStringLiteral("Não é permitido valor negativo para debite !"), Kind::Warning);
        // An account that was not picked is dropped before steps 10 and 21 look at it, so they see
        // it as empty.
        if (!a.contaEscolhida) d.prConta.clear();
        if (!vazioDebite(d.pasta)) {
            const QString lista = DebitesMesmoValorPasta(db, d.numero, d.pasta, d.valorAdv);
            if (!lista.isEmpty()) {
                const bool sim = ui::confirm(QStringLiteral("Já existe um debite de mesmo valor e identificação para a pasta.\n"
                                                            "Confirma o cadastro ? \n") + lista,
                                             QStringLiteral("Atenção"), Kind::Warning);
                // Both answers are recorded, before the No ends the save. valorT is still the
                // value that came in, since step 28 recalculates it later.
                core::GravaSegNaConexao(db, a.login, QStringLiteral("TDebite"), QStringLiteral("Gravar"),
                                        QString::number(d.numero), d.advogado,
                                        sim ? QStringLiteral("Msg-Ident-Sim") : QStringLiteral("Msg-Ident-Nao"), d.valorT);
                if (!sim) return contadaDebite(5);
            }
        }
    }
    // 6: the contract, folder and lawsuit locks.
    if (!vazioDebite(d.pasta)) {
        // A folder without a contract skips this lock but not the two after it.
        if (const std::optional<QString> contrato = ContratoDaPasta(db, d.pasta))
            if (!core::VerificaBloqueioLancamento(db, QStringLiteral("contrato"), *contrato, d.cliente.trimmed()))
                return contadaDebite(6);
    }
    if (!core::VerificaBloqueioLancamento(db, QStringLiteral("pastas"), d.pasta.trimmed()))
        return contadaDebite(6);
    if (!core::VerificaBloqueioLancamento(db, QStringLiteral("processo"), d.pasta.trimmed()))
        return contadaDebite(6);
    // 7
    if (d.inserindo) {
        if (!core::ExisteCliente(db, d.cliente.trimmed()))
            return recusaDebite(7,
                                a.integracao ? QStringLiteral("Cadastro de ") + a.legendaCliente +
                                                   QStringLiteral(" não encontrado no banco de dados ! ")
                                             : QStringLiteral("Cadastro de cliente não encontrado no banco de dados ! "),
                                Kind::Warning, FocoGravacaoDebite::Cliente);
        if (core::ClienteBloqueado(db, d.cliente.trimmed()))
            return recusaDebite(7,
                                a.integracao ? a.legendaCliente + QStringLiteral(" está bloqueado, não será possível lançar o Debite.")
                                             : QStringLiteral("Cliente está bloqueado, não será possível lançar o Debite."),
                                Kind::Warning);
    }
    // 8
    if (!a.integracao && a.moedaVisivel && vazioDebite(d.moeda))
        return recusaDebite(8, QStringLiteral("Favor selecionar a Moeda !"), Kind::Warning, FocoGravacaoDebite::Moeda);
    // 9
    if (!d.inserindo && ComportamentoDebiteDaInstalacao(a.instalacao).confirmaAlteracao
        && !ui::confirm(QStringLiteral("Você está ALTERANDO o registro atual. Tem certeza que deseja continuar?"))) {
        FalhaGravacaoDebite f = contadaDebite(9);
        // Answering No also asks the caller to cancel the edit, which the other refusals do not
        // do.
        f.cancelaEdicao = true;
        return f;
    }
    // 10
    if ((d.inserindo || d.prConta.trimmed() != d.prContaLido.trimmed())
        && !core::ContaProjetoAtiva(db, d.cliente.trimmed(), d.prConta.trimmed()))
        return recusaDebite(10,
                            a.integracao ? a.legendaConta + QStringLiteral(" inválida ou inativa. Favor verificar.")
                                         : QStringLiteral("Conta identificadora inválida ou inativa. Favor verificar."),
                            Kind::Error);
    // 11
    if (d.quantidade.isZero()) d.quantidade = Currency(1);
    return std::nullopt;
}

// Steps 13 to 24: client change, sector, folder, unit, lawyer, requester, type.
std::optional<FalhaGravacaoDebite> verificaCamposDebite(db::Database& db, DebiteEmGravacao& d,
                                                        const AmbienteGravacaoDebite& a)
{
    const ComportamentoDebite& perfil = ComportamentoDebiteDaInstalacao(a.instalacao);
    // 13
    if (!d.inserindo && d.cliente.trimmed() != a.clienteAoEditar.trimmed()) {
        const bool abrell = perfil.trocaClienteAbrell;
        const char* codigo = abrell ? core::access::DebiteTrocaClienteAbrell : core::access::DebiteTrocaCliente;
        if (!temAcessoDebite(a, codigo)) {
            const QString sobre = abrell ? QStringLiteral("sobre") : QStringLiteral("Sobre");
            const QString texto =
                a.integracao ? a.legendaCliente + QStringLiteral(" diferente do debite alterado. Verifique se você não está gravando ") +
                                   sobre + QStringLiteral(" um outro debite acidentalmente.")
                             : QStringLiteral("Cliente diferente do debite alterado. Verifique se você não está gravando ") + sobre +
                                   QStringLiteral(" um outro debite acidentalmente.");
            return recusaDebite(13, texto, Kind::Error);
        }
    }
    // 14
    if (core::EhGrupo(d.setor.trimmed()))
        return recusaDebite(14, QStringLiteral("Não é permitido Grupo nos Setores de Custo"), Kind::Error);
    // 15
    if (!vazioDebite(d.pasta) && !ExistePastaDebite(db, d.pasta))
        return recusaDebite(15, QStringLiteral("Pasta \"") + d.pasta.trimmed() + QStringLiteral("\" não Cadastrada."), Kind::Error);
    // 16
    if (!a.integracao && a.obrigaUnidade && vazioDebite(d.unidade))
        return recusaDebite(16, QStringLiteral("\"Unidade\" é obrigatória."), Kind::Information);
    // 17
    if (vazioDebite(d.advogado))
        return recusaDebite(17, QStringLiteral("É obrigatório o preenchimento do campo Advogado a creditar."), Kind::Information);
    // 18
    if (vazioDebite(d.pasta) && !a.permiteSemPasta)
        return recusaDebite(18, QStringLiteral("É Necessário que se preencha a pasta que Originou este debite."), Kind::Error);
    // 19
    if (!perfil.setorFixoNovo.isEmpty() && (d.inserindo || vazioDebite(d.setor))) d.setor = perfil.setorFixoNovo;
    // 20
    int contasDoSetor = 0;
    if (!a.integracao) {
        if (vazioDebite(d.setor)) return recusaDebite(20, QStringLiteral("Setor de Custo tem que ser Preenchido."), Kind::Error);
        // A sector with no answer from the database counts as active, so the question appears for
        // one known to be inactive.
        if (!SetorAtivoDebite(db, d.setor).value_or(true)
            && !ui::confirm(QStringLiteral("O Setor de Custo esta inativo, deseja continuar?")))
            return contadaDebite(20);
        contasDoSetor = ContasDoSetorDebite(db, d.cliente, d.setor);
    }
    // 21, 22
    if (const std::optional<RegrasClienteDebite> c = LeRegrasClienteDebite(db, d.cliente)) {
        if (c->contaObrigatoria && vazioDebite(d.prConta)) {
            // With prContaSetor on, the account is demanded just when the client has accounts in
            // that sector: a count of 0 lets the empty field through, 1 or more refuses it. With
            // it off, an empty account is always refused.
            const bool recusa = a.prContaSetor ? contasDoSetor > 0 : true;
            if (recusa) {
                const QString texto = a.integracao ? QStringLiteral("E necessário preencher ") + a.legendaConta
                                      : a.prContaSetor ? QStringLiteral("E necessário preencher a conta identificadora do cliente")
                                                       : QStringLiteral("E necessario preencher a conta identificadora do cliente");
                return recusaDebite(21, texto, Kind::Error);
            }
        }
        if (!a.integracao && c->solicitanteDebite && vazioDebite(d.solicitante))
            return recusaDebite(21, QStringLiteral("E necessário preencher o solicitante."), Kind::Error);
        // Yes replaces the typed requester with the one of the account; No stops the save, it does
        // not keep the typed name.
        if (perfil.perguntaSolicitanteConta && c->solicitanteFicha && !vazioDebite(d.prConta)) {
            const QString daConta = SolicitanteContaDebite(db, d.cliente, d.prConta);
            if (daConta != d.solicitante.trimmed()) {
                if (!ui::confirm(QStringLiteral("O solicitante difere daquele informado no cadastro de Clientes.\nDeseja alterá-lo?")))
                    return contadaDebite(22);
                d.solicitante = daConta;
            }
        }
    }
    // 23
    if (vazioDebite(d.tipoDeb))
        return recusaDebite(23,
                            a.integracao ? QStringLiteral("E necessário preencher o ") + a.legendaTipo
                                         : QStringLiteral("E necessário preencher o tipo de debite."),
                            Kind::Error);
    // 24
    if (!a.faltasFormulario.isEmpty()) return recusaDebite(24, a.faltasFormulario, Kind::Warning);
    return std::nullopt;
}

} // namespace

// Tells whether the closed-period checks apply to this save. Without `ulmo`, a general block
// applies them whatever the access; otherwise the standard layout does, unless acessoP6R5D5 is
// held. With `ulmo`, nothing applies without the general block; then a new expense is exempted by
// acessoR5D5 alone, and an edit by either acessoR5D5 or acessoP6.
bool AplicaPeriodoFechadoDebite(const PeriodoFechadoDebite& p)
{
    if (!p.ulmo) return p.bloqueioGeral || (p.layoutPadrao && !p.acessoP6R5D5);
    if (!p.bloqueioGeral) return false;
    return p.inserindo ? !p.acessoR5D5 : !p.acessoR5D5 && !p.acessoP6;
}

// True lets the save go on. The date is taken at the start of its day, and the second check is not
// run once the first has refused.
bool Checa_antes_gravacao(const PeriodoFechadoDebite& p, const QDate& data)
{
    if (!AplicaPeriodoFechadoDebite(p)) return true;
    const QDateTime dia = data.startOfDay();
    return core::VerificaMesFechado(dia) && core::VerificaDataBloqueioDebite(dia);
}

// Returns nothing when the expense may be saved, with `d` then holding the values to store. The
// order of the steps is part of the result: access and field checks come first, then the prices,
// which feed the contract rule, which in turn feeds the client's price and the status.
std::optional<FalhaGravacaoDebite> VerificaGravacaoDebite(db::Database& db, DebiteEmGravacao& d,
                                                          const AmbienteGravacaoDebite& a)
{
    // 1
    if (!d.inserindo && !a.alteracaoConcorrente.isEmpty()) return recusaDebite(1, a.alteracaoConcorrente, Kind::Warning);
    // 2
    d.uf = a.ufEscolhida.value_or(QString());
    // 3
    if (d.inserindo && a.naoPermitirDataRetro && core::DataAnteriorHoje(d.data))
        return recusaDebite(3, QStringLiteral("A data ") + d.data.toString(QStringLiteral("dd/MM/yyyy")) +
                                   QStringLiteral(" informada, não pode ser menor do que a data atual!"),
                            Kind::Warning);
    // 4
    if (vazioDebite(d.cliente))
        return recusaDebite(4, QStringLiteral("O campo ") + a.legendaCliente + QStringLiteral(" em branco !"), Kind::Warning,
                            FocoGravacaoDebite::Cliente);
    // Comes before the period and field checks because it may clear the account and correct the
    // quantity that they and the later products use.
    if (auto f = verificaRegistroDebite(db, d, a)) return f;
    // 12
    PeriodoFechadoDebite periodo;
    periodo.ulmo = ComportamentoDebiteDaInstalacao(a.instalacao).reabreDataRetroativa;
    periodo.bloqueioGeral = a.bloqueioGeral;
    periodo.layoutPadrao = !a.integracao;
    periodo.inserindo = d.inserindo;
    periodo.acessoP6R5D5 = temAcessoDebite(a, core::access::DebitePeriodoFechado);
    periodo.acessoR5D5 = temAcessoDebite(a, core::access::DebiteDataRetroativa);
    periodo.acessoP6 = temAcessoDebite(a, core::access::DebitePeriodoFechadoUlmo);
    if (!Checa_antes_gravacao(periodo, d.data)) return contadaDebite(12);
    if (auto f = verificaCamposDebite(db, d, a)) return f;
    // 25, 26
    if (!a.integracao && d.tipo == QLatin1String("A") && d.valorAdv > Currency()) d.unitarioAdv = -d.unitarioAdv;
    d.valorAdv = d.quantidade * d.unitarioAdv;
    // 27
    RegraContratoDebite contrato;
    // Type "A" does not go through the contract rule, so for it step 28 sees no rule and no
    // contract value.
    if (d.tipo != QLatin1String("A") && a.forcaContrato)
        if (auto f = aplicaContratoDebite(db, d, a, contrato)) return f;
    // 28
    const bool porCidade = contrato.regra == 60 || contrato.regra == 70;
    // For these two rules the contract's price replaces the client's unit price on edits too, even
    // when it is zero.
    if (porCidade) {
        d.unitarioCliente = contrato.valorCliente;
    } else if (d.inserindo && d.unitarioCliente.isZero()) {
        // Fills a price that was left empty, and just on a new expense. With a lawyer's price of
        // 50, a contract value of 80 gives 80 and a contract value of zero gives 50; a client
        // price typed as 70 is kept.
        d.unitarioCliente = contrato.valorCliente.isZero() ? d.unitarioAdv : contrato.valorCliente;
    }
    d.valorT = d.quantidade * d.unitarioCliente;
    // 29
    d.valorAdv = d.quantidade * d.unitarioAdv;
    // 30
    if (d.inserindo) {
        if (const std::optional<QString> inativo = core::RecusaClienteInativo(db, d.cliente.trimmed()))
            return recusaDebite(30, *inativo, Kind::Error);
    } else {
        // For users without this access code, a client price that is empty or matched the lawyer's
        // price as read follows the new one. If both were 50 and the lawyer's becomes 60, the
        // client's becomes 60 as well; a client price of 80 is left alone.
        if (!temAcessoDebite(a, core::access::DebiteFiltroValorCliente)
            && (d.unitarioCliente.isZero() || d.unitarioCliente == d.unitarioAdvLido)) {
            d.unitarioCliente = d.unitarioAdv;
            d.valorT = d.valorAdv;
        }
        // Compared with the state at the start of the edit, so saving again without touching the
        // mark adds no history line.
        if (d.revisado != a.revisadoAoEditar)
            d.hist = AcrescentaHistoricoDebite(d.hist, d.revisado ? EventoHistorico::Revisado : EventoHistorico::RevisaoCancelada,
                                               a.agora, a.login);
    }
    // 31
    const TotaisDebite t = CalculaTotaisDebite(d.quantidade, d.unitarioAdv, d.unitarioCliente);
    d.quantidade = t.quantidade;
    d.valorAdv = t.valorAdv;
    d.valorT = t.valorT;
    // 32
    if (a.aguardandoVisivel) d.status = StatusAguardandoDocumento(d.status, a.aguardando);
    return std::nullopt;
}

// Reads `d` as it stands, so it belongs after the values are settled and after an insert's number
// is known. The `inserindo` flag chooses the recorded operation and must still say what the save
// was.
void AuditaGravacaoDebite(db::Database& db, const QString& login, const DebiteEmGravacao& d)
{
    core::GravaSegNaConexao(db, login, QStringLiteral("TDebite"), d.inserindo ? QStringLiteral("Inserir") : QStringLiteral("Gravar"),
                            QString::number(d.numero), d.advogado, d.cliente, d.valorT);
}

} // namespace lavrix::expenses
