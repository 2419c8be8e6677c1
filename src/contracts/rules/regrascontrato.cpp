/*
 * Finds the contract that governs an entry and reads from it the terms for time sheets, tasks and
 * expenses. Get_Contrato_Num is the root: the task price and the expense check call it first and
 * work on the number it gives, while Get_OK_Contrato_Operacao is handed a number and reads its
 * terms. The expense check joins both and turns the contract's expense row into a numeric outcome,
 * from which authorisation, rule code and message are derived. Valuation and workflows are passed
 * on to free functions that receive this object. Between calls it keeps the option sources and the
 * clock, never a result.
 */
#include "contracts/rules/regrascontrato.h"

#include "contracts/data/consultasregras.h"
#include "contracts/data/contrato.h"
#include "contracts/rules/ajustecontratos.h"
#include "core/datamodule/parametros.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/serviceregistry.h"
#include "platform/text/texthelpers.h"

#include <QCoreApplication>
#include <QThread>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// The master contract of the client; two in force is a data fault: the
// first by number governs and the log names both.
QString contratoMasterDoCliente(db::Database& db, const QString& cliente)
{
    const QStringList l = dados::contratosMaster(db, cliente);
    if (l.isEmpty()) return {};
    if (l.size() > 1)
        core::GravaLog({}, {},
                       s("Cliente ") + cliente + s(" com mais de um contrato Master em vigência (") + l.join(s(", ")) +
                           s("); vale o contrato ") + l.first() + s("."));
    return l.first();
}

// The bounds [de, ate) of the day, month or year of a date (Desp_Tipo 1-3).
std::pair<QDate, QDate> periodoLimiteDespesa(int tipo, const QDate& d)
{
    // The end is exclusive, so neighbouring periods never share a day: 15 February gives 15 to 16
    // February for type 1 and 1 February to 1 March for type 2. Whatever is neither 1 nor 2 falls
    // through to the whole year.
    if (tipo == 1) return {d, d.addDays(1)};
    if (tipo == 2) {
        const QDate ini(d.year(), d.month(), 1);
        return {ini, ini.addMonths(1)};
    }
    const QDate ini(d.year(), 1, 1);
    return {ini, ini.addYears(1)};
}

} // namespace

// The clock is kept as a pointer to the caller's object, so it must outlive these rules; a
// temporary passed here would dangle.
RegrasContratoHonorarios::RegrasContratoHonorarios(std::function<OpcoesRegrasContrato(db::Database&)> opcoes,
                                                   std::function<OpcoesValorFT()> opcoesValor, const core::Clock& relogio)
    : m_opcoes(std::move(opcoes)), m_opcoesValor(std::move(opcoesValor)), m_relogio(&relogio)
{
}

// The namespace qualifier is needed: inside the class the bare name finds this method, which hides
// the free function. The current time is taken once here and goes along in the options.
bool RegrasContratoHonorarios::Multi_Contrato_WorkFlow(db::Database& db, const core::MovimentacaoWorkflow& movimento)
{
    const OpcoesWorkflowContrato o{m_relogio->now(), core::Calendario::doBanco(db, *m_relogio)};
    return contracts::Multi_Contrato_WorkFlow(db, *this, movimento, o);
}

core::ResultadoValorFT RegrasContratoHonorarios::Get_Valor_FT(db::Database& db, const core::PedidoValorFT& pedido)
{
    return valorFichaTempo(db, *this, m_opcoesValor ? m_opcoesValor() : opcoesValorFTDoSistema(), pedido);
}

// Candidates are tried in order: the folder's contract, the account's, then the client's master.
// The forced-master option moves the master to the front, but only when the folder names no
// contract. An empty answer means none was found.
QString RegrasContratoHonorarios::Get_Contrato_Num(db::Database& db, const core::ChavesContrato& c)
{
    const OpcoesRegrasContrato o = m_opcoes ? m_opcoes(db) : OpcoesRegrasContrato{};
    const QString daPasta = c.pasta.isEmpty() ? QString() : dados::contratoDaPasta(db, c.pasta).trimmed();
    if (o.forcaContratoMaster && daPasta.isEmpty()) {
        const QString master = contratoMasterDoCliente(db, c.cliente);
        // A client without a master still goes on to the account's contract, even with the option
        // set.
        if (!master.isEmpty()) return master;
    }
    // A folder's contract counts only while in force for this client. One that is not falls
    // through to the account and then the master, and the forced-master step above stays skipped
    // because the folder did name a contract.
    if (!daPasta.isEmpty() && dados::contratoVigenteDoCliente(db, daPasta, c.cliente)) return daPasta;
    if (!c.conta.isEmpty()) {
        const bool daConta = TemAjusteContratos(o.instalacao, DiferencaContratos::ContratoPelaConta);
        const QString k = dados::contratoDaConta(db, c.cliente, c.conta, daConta).trimmed();
        if (!k.isEmpty()) return k;
    }
    return contratoMasterDoCliente(db, c.cliente);
}

core::TermosContrato RegrasContratoHonorarios::Get_OK_Contrato_Operacao(db::Database& db, const QString& contrato,
                                                                        const QString& operacao, const QString& setor,
                                                                        const QDate& data)
{
    core::TermosContrato t;
    const std::optional<Contrato> k = dados::leContrato(db, contrato);
    // An unknown contract answers the default terms; the caller gets no separate sign that nothing
    // was read.
    if (!k) return t;
    // Limit type 4 keeps its quantity per sector, so the contract's own figure is used for the
    // other types only.
    t.quantidadeLimite = k->limiteFt == 4 ? dados::carenciaSetor(db, contrato, setor) : k->quantLimFt;
    if (operacao == s("Despesa"))
        t.regime = k->despesas;
    else if (operacao == s("FT"))
        t.regime = k->fichat > 1 && k->fichat != 5 ? k->fichat + 10 * k->limiteFt : k->fichat;
    if (k->limiteFt == 10) {
        // The window is looked up by the entry's date; when none covers it, the flexible fields
        // keep their defaults.
        if (const auto j = dados::janelaCarencia(db, contrato, data)) {
            t.horasFlexivel = j->horas;
            t.inicioFlexivel = j->inicio;
            t.fimFlexivel = j->fim;
        }
    }
    t.tipoLimite = k->limiteFt;
    t.dtInicio = k->dtInicio;
    t.adicionalFSemana = int(k->adicionalFSemana);
    t.tipoCap = k->horasCap;
    t.valorCap = k->valorCap;
    return t;
}

// The first source that answers wins: a contract with free tasks, its own price table, then the
// general list. The contract number stays in the result even when the price comes from the list.
core::PrecoServico RegrasContratoHonorarios::Get_Servico_Autorizada(db::Database& db, const core::ChavesContrato& chaves,
                                                                    const QString& tipoServico, double quantidade)
{
    core::PrecoServico r;
    r.contrato = Get_Contrato_Num(db, chaves);
    if (!r.contrato.isEmpty()) {
        const std::optional<Contrato> k = dados::leContrato(db, r.contrato);
        if (k && k->tarefaLivre) {
            r.resultado = core::PrecoServico::Livre;
            return r;
        }
        if (const auto p = dados::precoServicoContrato(db, r.contrato, tipoServico, quantidade)) {
            r.resultado = core::PrecoServico::TabelaContrato;
            r.preco = *p;
            return r;
        }
    }
    r.resultado = core::PrecoServico::PrecoLista;
    r.preco = dados::precoServicoLista(db, tipoServico);
    return r;
}

core::ResultadoDespesa RegrasContratoHonorarios::Get_Despesa_Autorizada(db::Database& db,
                                                                       const core::PedidoDespesa& p)
{
    core::ResultadoDespesa r;
    r.contrato = Get_Contrato_Num(db, p.chaves);
    if (r.contrato.isEmpty()) return r;
    const int regime = Get_OK_Contrato_Operacao(db, r.contrato, s("Despesa"), QString(), p.data).regime;
    r.regra = regime;
    // Outcomes 1 to 9 refuse the expense; 0 and those from 10 up let it through. A regime outside
    // 1 to 3 consults no row and so stays at 0.
    int desfecho = 0;
    Currency limite;
    if (regime >= 1 && regime <= 3) {
        const std::optional<dados::DespesaAutorizada> d = dados::despesaAutorizada(db, r.contrato, p.tipoDespesa);
        if (!d) {
            // With no row for this expense type the regime decides: 1 allows it, 2 refuses it, and
            // 3 lets it through marked as not to be charged.
            desfecho = regime == 1 ? 0 : regime == 2 ? 1 : 10;
        } else {
            limite = d->valor;
            if (d->autorizacao != s("Permitida")) {
                desfecho = d->autorizacao == s("Nao Cobrar") ? 10 : 2;
            } else if (d->tipo != 0 && (d->valor > Currency{} || d->quantidade > 0)) {
                switch (d->tipo) {
                case 1:
                case 2:
                case 3: {
                    const auto [de, ate] = periodoLimiteDespesa(d->tipo, p.data);
                    const dados::TotalDespesas u =
                        dados::despesasPeriodo(db, p.chaves.cliente, p.advogado, p.tipoDespesa, de, ate, p.despesaEmEdicao);
                    // A row without a value limit limits the count only.
                    if (d->valor > Currency{} && u.valor + p.valorTotal > d->valor) desfecho += 4;
                    if (d->quantidade > 0 && u.quantidade + 1 > d->quantidade) desfecho += 5;
                    break;
                }
                case 4:
                    desfecho = d->valor < p.valorTotal ? 3 : 0;
                    break;
                case 5:
                    desfecho = d->valor < p.valorUnitario ? 6 : 0;
                    break;
                case 6:
                case 7: {
                    const Currency v = dados::valorDespesaLocal(db, d->id, p.uf, p.cidade).value_or(d->valorCliente);
                    // The row's quantity is a ceiling for type 6 and a floor for type 7, and both
                    // include the bound: with 10, type 6 accepts up to 10 and type 7 from 10
                    // upwards. Outside it the client value becomes zero but the expense is still
                    // authorised.
                    const bool dentro = d->tipo == 6 ? d->quantidade >= p.quantidade : !(d->quantidade > p.quantidade);
                    r.valorCliente = dentro ? v : Currency{};
                    desfecho = dentro ? 13 : (d->tipo == 6 ? 11 : 12);
                    break;
                }
                default:
                    break;
                }
            }
            // Types 6 and 7 are left out because their client value was settled in the switch;
            // copying the row's value here would undo the zero given outside the quantity.
            if (d->tipo != 6 && d->tipo != 7 && d->valorCliente > Currency{}) r.valorCliente = d->valorCliente;
            if (desfecho == 13) r.regra = d->tipo == 6 ? 60 : 70;
        }
    }
    r.desfecho = desfecho;
    r.autorizada = desfecho == 0 || desfecho >= 10;
    if (desfecho == 10) r.naoCobrar = true;
    if (desfecho == 11) r.regra = 60;
    if (desfecho == 12) r.regra = 70;
    r.mensagem = mensagemDesfechoDespesa(desfecho, limite);
    return r;
}

QString mensagemDesfechoDespesa(int desfecho, const Currency& limite)
{
    switch (desfecho) {
    case 1:
        return s("Despesa não Autorizada pelo Cliente");
    case 2:
        return s("Despesa Bloqueada pelo Cliente");
    case 3:
        return s("Valor Acima do permitido (R$") + limite.toBr(2) + s(") para a despesa.");
    case 4:
        return s("Valor Acima do Total Autorizado pelo Cliente para o Periodo.");
    case 5:
        return s("Quantidade de despesas Acima do Total Autorizado pelo Cliente para o Periodo.");
    case 6:
        return s("Valor unitário Acima do permitido (R$") + limite.toBr(2) + s(") para a despesa.");
    case 9:
        return s("Valor e Quantidade de despesas Acima do Total Autorizado pelo Cliente para o Periodo.");
    case 11:
        return s("Quantidade do debite extrapola a quantidade permitida para cobrança no contrato.\n"
                 "Debite será gerado com valor do cliente zerado.");
    case 12:
        return s("Quantidade do debite é inferior à quantidade permitida para cobrança no contrato.\n"
                 "Debite será gerado com valor do cliente zerado.");
    // Outcomes 0, 10 and 13 end here and carry no text.
    default:
        return {};
    }
}

void instalaRegrasContrato()
{
    // No valuation options are passed, so Get_Valor_FT falls back to the system's. The lambda runs
    // at each Get_Contrato_Num, not once at installation.
    core::installService<core::RegrasContrato>(std::make_shared<RegrasContratoHonorarios>([](db::Database& db) {
        OpcoesRegrasContrato o;
        // The data module's cache serves the program's thread; a worker's
        // import (its own connection) reads the parameter afresh.
        const QCoreApplication* app = QCoreApplication::instance();
        const bool principal = !app || QThread::currentThread() == app->thread();
        o.forcaContratoMaster = principal ? core::datamGer().parametros().logico(db, s("ForcaContratoMaster"))
                                          : core::ParameterCache().logico(db, s("ForcaContratoMaster"));
        o.instalacao = core::datamGer().instalacao();
        return o;
    }));
}

} // namespace lavrix::contracts
