#include "billing/rules/pesquisacentralfat.h"

#include "billing/rules/datascentralfat.h"
#include "billing/rules/planilhafaturamento.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"

#include <QDebug>
#include <QSet>
#include <algorithm>

namespace lavrix::billing {

using ::lavrix::text::s;

namespace pesquisacentral {

bool semDigitos(const QString& texto)
{
    for (const QChar ch : texto)
        if (ch.isDigit()) return false;
    return true;
}

QDate leData(const QString& texto) { return QDate::fromString(texto.trimmed(), s("dd/MM/yyyy")); }

QString juntaDias(const QList<int>& dias, int largura)
{
    QStringList partes;
    for (int d : dias) partes << QString::number(d).rightJustified(largura, QLatin1Char('0'));
    return partes.join(s(", "));
}

// The working rows of a search: gathered, then written in one bulk
// insert; a row written at once (a balance that decides the next one) and
// the rows of a batch that failed go one by one, where a failing row is
// logged and left out.
struct EscritaCentral {
    db::Database& db;
    const PedidoPesquisaCentral& pedido;
    QDate inicio;
    QSet<QString> projetosFaturados; // read once per search
    std::vector<dados::LinhaCentralFat> pendentes;
    int gravadas = 0;

    // The row of a contract, or nullopt when its day makes none.
    std::optional<dados::LinhaCentralFat> monta(const QString& tipo, const QString& contrato, const QString& cliente,
                                                const dados::DiaFaturamentoContrato& dia, const QString& conta,
                                                const dados::SaldoDebite& saldo)
    {
        const std::optional<QPair<int, int>> efetivo = DiaEfetivo(dia);
        if (!efetivo) return std::nullopt;
        dados::LinhaCentralFat l;
        l.data = MontaDataDia(efetivo->first, inicio.month(), inicio.year());
        if (!l.data.isValid()) return std::nullopt;
        if (tipo == QLatin1String("P") && projetosFaturados.contains(dados::chaveProjeto(l.data, contrato, cliente)))
            return std::nullopt;
        l.tipo = tipo;
        l.contrato = contrato;
        l.cliente = cliente;
        l.diaUtil = efetivo->second == 0;
        if (!conta.isEmpty()) {
            const dados::ContaBanco b = dados::contaBanco(db, conta);
            l.conta = conta;
            l.descConta = b.descricao;
            l.moeda = b.moeda;
        }
        l.valorSaldoDebite = saldo.valor;
        l.valorSaldoFaturaDebiteAberto = saldo.valorAberto;
        l.saldo = saldo.valor - saldo.valorAberto;
        l.usuario = pedido.usuario;
        return l;
    }

    // Gathers the row; false when the day makes none.
    bool InsereCentralFat(const QString& tipo, const QString& contrato, const QString& cliente,
                          const dados::DiaFaturamentoContrato& dia, const QString& conta = {},
                          const dados::SaldoDebite& saldo = {})
    {
        std::optional<dados::LinhaCentralFat> l = monta(tipo, contrato, cliente, dia, conta, saldo);
        if (!l) return false;
        pendentes.push_back(std::move(*l));
        return true;
    }

    // Writes the row now; false when nothing was written.
    bool gravaAgora(const QString& tipo, const QString& contrato, const QString& cliente,
                    const dados::DiaFaturamentoContrato& dia, const QString& conta, const dados::SaldoDebite& saldo)
    {
        const std::optional<dados::LinhaCentralFat> l = monta(tipo, contrato, cliente, dia, conta, saldo);
        return l && gravaUma(*l);
    }

    bool gravaUma(const dados::LinhaCentralFat& l)
    {
        try {
            db::Transaction linha(db); // a failed row leaves the others
            dados::insereLinhaCentral(db, l);
            linha.commit();
        } catch (const db::DbError& e) {
            // A contract removed meanwhile, for instance: logged, the search goes on.
            qWarning().noquote() << s("Central de Faturamento: linha não gravada (%1 %2 %3): %4")
                                        .arg(l.tipo, l.contrato, l.cliente, QString::fromUtf8(e.what()));
            return false;
        }
        ++gravadas;
        return true;
    }

    void gravaPendentes()
    {
        if (pendentes.empty()) return;
        try {
            db::Transaction lote(db);
            dados::insereLinhasCentral(db, pendentes);
            lote.commit();
            gravadas += int(pendentes.size());
        } catch (const db::DbError&) {
            for (const dados::LinhaCentralFat& l : pendentes) gravaUma(l);
        }
        pendentes.clear();
    }
};

} // namespace pesquisacentral

AmbientePesquisaCentral LeAmbienteCentral(db::Database& db)
{
    core::TDatam_Ger& dm = core::datamGer();
    AmbientePesquisaCentral a;
    a.transConta = dm.sistemaLogico(s("TransConta"));
    a.debitesPagos = dm.sistemaLogico(s("Fat_Deb_Pg_cx"));
    a.multiplasMoedas = dm.LeParametroLogico(s("MultiplasMoedas"));
    a.dataFatMov = db.scalar(s("SELECT DataFatMov FROM Rirod_Default_")).toDate();
    a.feriados = core::Feriados::carrega(db);
    CriteriosFatCont& c = a.criteriosProjetos;
    c.perfil = dm.instalacao();
    c.clienteVinculado = core::session().clientCode;
    c.projetoProcessoMesesAnteriores = dm.LeParametroLogico(s("ProjetoProcessoMesesAnteriores"));
    c.multiplasMoedas = a.multiplasMoedas;
    return a;
}

DiasPeriodoCentral DiasDoPeriodo(const QDate& inicio, const QDate& fim, const core::Feriados& feriados)
{
    DiasPeriodoCentral d;
    if (EhUltimoDiaMes(fim)) {
        d.uteis = fim.month() == 2 ? QList<int>{29, 30, 31} : QList<int>{31};
        d.corridos = d.uteis;
    }
    int k = 0;
    for (QDate dia(fim.year(), fim.month(), 1); dia <= fim; dia = dia.addDays(1)) {
        const bool dentro = dia >= inicio;
        if (core::DiaUtil(dia, feriados)) {
            ++k;
            if (dentro) d.uteis << k;
        }
        if (dentro) d.corridos << dia.day();
    }
    return d;
}

QString TextoDiasUteis(const DiasPeriodoCentral& d) { return pesquisacentral::juntaDias(d.uteis, 1); }
QString TextoDiasCorridos(const DiasPeriodoCentral& d) { return pesquisacentral::juntaDias(d.corridos, 2); }

std::optional<QPair<int, int>> DiaEfetivo(const dados::DiaFaturamentoContrato& d)
{
    if (d.proprio) return QPair<int, int>(d.diaProprio, d.tipoProprio);
    if (d.usaGeral) return QPair<int, int>(d.diaGeral, d.tipoGeral);
    return std::nullopt;
}

ResultadoPesquisaCentral ValidaPeriodoCentral(const QString& dataInicial, const QString& dataFinal)
{
    using S = ResultadoPesquisaCentral::Situacao;
    const bool semInicio = pesquisacentral::semDigitos(dataInicial);
    const bool semFim = pesquisacentral::semDigitos(dataFinal);
    const QDate inicio = pesquisacentral::leData(dataInicial);
    const QDate fim = pesquisacentral::leData(dataFinal);
    if (semInicio != semFim) return {S::PeriodoIncompleto, s("É necessário informar o período inicial e final")};
    if (!inicio.isValid()) return {S::InicioInvalido, s("Período inicial inválido")};
    if (!fim.isValid()) return {S::FimInvalido, s("Período final inválido")};
    if (inicio.month() != fim.month() || inicio.year() != fim.year())
        return {S::MesesDiferentes,
                s("O período inicial e final devem estar dentro de um mesmo mês. O período informado engloba mais de um mês.")};
    return {};
}

namespace pesquisacentral {

// The worksheet criteria of a candidate's option set.
CriteriosFatCont criteriosProjetos(const CriteriosFatCont& base, bool porCondicoes, const QDate& inicio,
                                   const QDate& fim, const QString& unidade)
{
    CriteriosFatCont k = base;
    k.fatCond = porCondicoes;
    k.fatAtivos = k.fatEncerrados = k.fatNovos = !porCondicoes;
    k.statusProcesso = false; // "Usar Status :" on "Pasta"
    k.somenteClientesAtivos = true;
    k.clienteIgual = true;
    k.unidade = unidade;
    k.inicio = inicio.toString(s("dd/MM/yyyy"));
    k.fim = fim.toString(s("dd/MM/yyyy"));
    return k;
}

} // namespace pesquisacentral

namespace pesquisacentral {

// ProjetosComPlanilha with its worksheet's progress; nullopt when cancelled.
std::optional<std::vector<dados::CandidatoProjeto>> projetosComPlanilha(
    db::Database& db, const std::vector<dados::CandidatoProjeto>& candidatos, const QDate& inicio, const QDate& fim,
    const QString& unidade, const CriteriosFatCont& base, const ui::Avanco& avanco)
{
    std::vector<dados::CandidatoProjeto> out;
    if (candidatos.empty()) return out;
    // One worksheet with the kinds of every set in use ("A": the project
    // groups, "M": the conditions; they share every other criterion and no
    // kind of one reads the other's lines), its (contract, client) pairs read
    // by set. A worksheet the whole-firm search refuses (several currencies
    // need a contract) is searched contract by contract.
    bool usado[2] = {false, false};
    for (const dados::CandidatoProjeto& c : candidatos) usado[c.porCondicoes] = true;
    CriteriosFatCont k = pesquisacentral::criteriosProjetos(base, usado[1], inicio, fim, unidade);
    k.fatAtivos = k.fatEncerrados = k.fatNovos = usado[0];
    PlanilhaFaturamento::ContratosComLinhas comLinhas;
    bool porContrato = false;
    {
        PlanilhaFaturamento planilha(db, s("fatcentral"));
        planilha.setSoContratosComLinhas(true);
        const ResultadoPesquisa r = planilha.pesquisa(k, avanco);
        if (r.situacao == ResultadoPesquisa::Situacao::Cancelada) return std::nullopt;
        if (r.pronta()) comLinhas = planilha.contratosComLinhas();
        else porContrato = true;
        planilha.fecha();
    }
    if (porContrato) return ProjetosComPlanilhaPorContrato(db, candidatos, inicio, fim, unidade, base);
    for (const dados::CandidatoProjeto& c : candidatos) {
        const QString chave = PlanilhaFaturamento::chaveContrato(c.contrato, c.cliente);
        if ((c.porCondicoes ? comLinhas.condicoes : comLinhas.grupos).contains(chave)) out.push_back(c);
    }
    return out;
}

} // namespace pesquisacentral

std::vector<dados::CandidatoProjeto> ProjetosComPlanilha(db::Database& db,
                                                         const std::vector<dados::CandidatoProjeto>& candidatos,
                                                         const QDate& inicio, const QDate& fim,
                                                         const QString& unidade, const CriteriosFatCont& base)
{
    return *pesquisacentral::projetosComPlanilha(db, candidatos, inicio, fim, unidade, base, {});
}

std::vector<dados::CandidatoProjeto> ProjetosComPlanilhaPorContrato(
    db::Database& db, const std::vector<dados::CandidatoProjeto>& candidatos, const QDate& inicio, const QDate& fim,
    const QString& unidade, const CriteriosFatCont& base)
{
    std::vector<dados::CandidatoProjeto> out;
    if (candidatos.empty()) return out;
    PlanilhaFaturamento planilha(db, s("fatcentral"));
    for (const dados::CandidatoProjeto& c : candidatos) {
        CriteriosFatCont k = pesquisacentral::criteriosProjetos(base, c.porCondicoes, inicio, fim, unidade);
        k.cliente = c.cliente;
        k.contrato = c.contrato;
        if (planilha.pesquisa(k).pronta() && !planilha.linhas().empty()) out.push_back(c);
    }
    planilha.fecha();
    return out;
}

ResultadoPesquisaCentral PesquisaCentralFat(db::Database& db, const PedidoPesquisaCentral& p,
                                            const AmbientePesquisaCentral& a, const ui::Avanco& avanco)
{
    using S = ResultadoPesquisaCentral::Situacao;
    ResultadoPesquisaCentral r = ValidaPeriodoCentral(p.dataInicial, p.dataFinal);
    if (!r.pronta()) return r;
    const QDate inicio = pesquisacentral::leData(p.dataInicial);
    const QDate fim = pesquisacentral::leData(p.dataFinal);
    const DiasPeriodoCentral dias = DiasDoPeriodo(inicio, fim, a.feriados);
    if (dias.uteis.isEmpty()) return {S::SemDiaUtil, s("Não foi selecionado um dia útil. Não é possível prosseguir.")};

    // The user's working set is replaced as a whole; a cancelled search
    // rolls it back untouched.
    db::Transaction transacao(db);
    dados::apagaLinhasPendentes(db, p.usuario);

    dados::FiltroContratosCentral filtro{p.cliente, p.contrato, p.unidade, dias.uteis, dias.corridos};
    pesquisacentral::EscritaCentral escrita{db, p, inicio, dados::projetosFaturados(db), {}, 0};
    const QDate mesAnterior = UltimoDiaMesAnterior(fim);
    const QDate p1Mes(mesAnterior.year(), mesAnterior.month(), 1);
    const QDate p1 = a.dataFatMov.isValid() && a.dataFatMov < p1Mes ? a.dataFatMov : p1Mes;
    const std::vector<dados::CandidatoProjeto> candidatos = dados::candidatosProjetos(db, filtro, p1, mesAnterior);

    // The steps: time sheets, expenses, the worksheet's kinds (both sets at
    // most), fixed fees, the writing.
    CriteriosFatCont ambos = pesquisacentral::criteriosProjetos(a.criteriosProjetos, true, p1Mes, mesAnterior, {});
    ambos.fatAtivos = ambos.fatEncerrados = ambos.fatNovos = true;
    const int passosPlanilha = candidatos.empty() ? 0 : int(PlanilhaFaturamento::passos(ambos).size()) + 1;
    const int total = 4 + passosPlanilha;
    int feitos = 0;
    const auto cancelada = [&] { return avanco && !avanco(feitos++, total); };
    const ResultadoPesquisaCentral cancelamento{S::Cancelada, s("Pesquisa cancelada.")};

    // Time sheets up to the previous month's end.
    if (cancelada()) return cancelamento;
    const QSet<QString> comFichas = dados::contratosComItens(db, filtro, {s("T"), mesAnterior, p.unidadeUsuario, false});
    for (const dados::ContratoDevido& c : dados::contratosDevidos(db, s("T"), filtro))
        if (comFichas.contains(c.numero)) escrita.InsereCentralFat(s("T"), c.numero, c.cliente, c.dia);

    // Expenses up to the final date; in balance mode the account's balance.
    if (cancelada()) return cancelamento;
    const QSet<QString> comDebites = dados::contratosComItens(db, filtro, {s("D"), fim, p.unidadeUsuario, a.debitesPagos});
    QString clienteAnterior;
    bool clienteComSaldo = false;
    for (const dados::ContratoDevido& c : dados::contratosDevidos(db, s("D"), filtro)) {
        if (c.cliente != clienteAnterior) clienteComSaldo = false;
        clienteAnterior = c.cliente;
        if (!comDebites.contains(c.numero)) continue;
        if (!a.transConta) {
            escrita.InsereCentralFat(s("D"), c.numero, c.cliente, c.dia);
        } else if (a.multiplasMoedas) {
            for (const dados::ContaBanco& conta : dados::contasCliente(db, c.cliente, p.conta)) {
                const dados::SaldoDebite saldo = dados::saldoDebite(
                    db, {c.cliente, conta.codigo, conta.codigo, mesAnterior, p.unidade, c.numero, conta.moeda});
                if (saldo.valor - saldo.valorAberto > Currency())
                    escrita.InsereCentralFat(s("D"), c.numero, c.cliente, c.dia, conta.codigo, saldo);
            }
        } else if (!clienteComSaldo) {
            const QString conta = p.conta.isEmpty() ? dados::contaBancariaCliente(db, c.cliente) : p.conta;
            const dados::SaldoDebite saldo =
                dados::saldoDebite(db, {c.cliente, conta, p.conta, mesAnterior, p.unidade, {}, {}});
            // Whether the row was written decides the client's next contract.
            if (saldo.valor - saldo.valorAberto > Currency()) {
                escrita.gravaPendentes();
                if (escrita.gravaAgora(s("D"), c.numero, c.cliente, c.dia, conta, saldo)) clienteComSaldo = true;
            }
        }
    }

    // Projects and processes: the previous month (from DataFatMov when earlier).
    const int antesDaPlanilha = feitos;
    const std::optional<std::vector<dados::CandidatoProjeto>> devidos = pesquisacentral::projetosComPlanilha(
        db, candidatos, p1Mes, mesAnterior, p.unidadeUsuario, a.criteriosProjetos,
        [&](int passo, int) { return !avanco || avanco(antesDaPlanilha + passo, total); });
    if (!devidos) return cancelamento;
    feitos = antesDaPlanilha + passosPlanilha;
    for (const dados::CandidatoProjeto& c : *devidos) escrita.InsereCentralFat(s("P"), c.contrato, c.cliente, c.dia);

    // Fixed fees with open receivables accepted up to the previous month's end.
    if (cancelada()) return cancelamento;
    for (const dados::ContratoDevido& c : dados::fixosAbertos(db, filtro, mesAnterior, p.unidadeUsuario))
        escrita.InsereCentralFat(s("X"), c.numero, c.cliente, c.dia);

    if (cancelada()) return cancelamento;
    escrita.gravaPendentes();
    if (avanco && !avanco(total, total)) return cancelamento;
    transacao.commit();
    r.linhasGravadas = escrita.gravadas;
    return r;
}

QString TextoDiaCentral(const dados::LinhaCentralFat& l)
{
    const QString dia = l.data.toString(s("dd"));
    return l.diaUtil ? dia + s("º dia útil") : s("Dia ") + dia;
}

QString TextoTipoCentral(const QString& tipo)
{
    if (tipo == QLatin1String("T")) return s("Ficha Tempo");
    if (tipo == QLatin1String("D")) return s("Debite");
    if (tipo == QLatin1String("P")) return s("Processos");
    if (tipo == QLatin1String("X")) return s("Fixo");
    return tipo;
}

QString TextoFaturadoCentral(const dados::LinhaCentralFat& l)
{
    if (!l.faturado) return s("NÃO");
    if (l.parcial) return s("PARCIAL ") + l.data.toString(s("MM/yyyy"));
    return s("SIM");
}

} // namespace lavrix::billing
