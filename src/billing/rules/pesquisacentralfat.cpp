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

// Writes one working row of a contract; false when nothing was
// written.
struct EscritaCentral {
    db::Database& db;
    const PedidoPesquisaCentral& pedido;
    QDate inicio;
    int gravadas = 0;

    bool InsereCentralFat(const QString& tipo, const QString& contrato, const QString& cliente,
                const dados::DiaFaturamentoContrato& dia, const QString& conta = {}, const dados::SaldoDebite& saldo = {})
    {
        const std::optional<QPair<int, int>> efetivo = DiaEfetivo(dia);
        if (!efetivo) return false;
        dados::LinhaCentralFat l;
        l.data = MontaDataDia(efetivo->first, inicio.month(), inicio.year());
        if (!l.data.isValid()) return false;
        if (tipo == QLatin1String("P") && dados::projetoJaFaturado(db, l.data, contrato, cliente)) return false;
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
        try {
            db::Transaction linha(db); // a failed row leaves the others
            dados::insereLinhaCentral(db, l);
            linha.commit();
        } catch (const db::DbError& e) {
            // A contract removed meanwhile, for instance: logged, the search goes on.
            qWarning().noquote() << s("Central de Faturamento: linha não gravada (%1 %2 %3): %4")
                                        .arg(tipo, contrato, cliente, QString::fromUtf8(e.what()));
            return false;
        }
        ++gravadas;
        return true;
    }
};

bool temItens(db::Database& db, const dados::ItensAbertos& itens, bool master)
{
    if (master) {
        if (dados::contaItensAbertos(db, itens, dados::EstagioItens::SemPasta) > 0) return true;
        if (dados::contaItensAbertos(db, itens, dados::EstagioItens::PastasSemContrato) > 0) return true;
    }
    return dados::contaItensAbertos(db, itens, dados::EstagioItens::DoContrato) > 0;
}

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

std::vector<dados::CandidatoProjeto> ProjetosComPlanilha(db::Database& db,
                                                         const std::vector<dados::CandidatoProjeto>& candidatos,
                                                         const QDate& inicio, const QDate& fim,
                                                         const QString& unidade, const CriteriosFatCont& base)
{
    std::vector<dados::CandidatoProjeto> out;
    if (candidatos.empty()) return out;
    // contract + client of the worksheet's lines, by set ("A", "M"); a set
    // the whole-firm search refuses (several currencies need a contract) is
    // searched contract by contract.
    QSet<QString> comLinhas[2];
    bool porContrato[2] = {false, false};
    {
        PlanilhaFaturamento planilha(db, s("fatcentral"));
        for (const bool porCondicoes : {false, true}) {
            const bool usado = std::any_of(candidatos.begin(), candidatos.end(), [&](const dados::CandidatoProjeto& c) {
                return c.porCondicoes == porCondicoes;
            });
            if (!usado) continue;
            if (!planilha.pesquisa(pesquisacentral::criteriosProjetos(base, porCondicoes, inicio, fim, unidade)).pronta()) {
                porContrato[porCondicoes] = true;
                continue;
            }
            for (const LinhaPlanilha& l : planilha.linhas()) comLinhas[porCondicoes] << l.contrato + QChar(0) + l.cliente;
        }
        planilha.fecha();
    }
    std::vector<dados::CandidatoProjeto> sozinhos;
    for (const dados::CandidatoProjeto& c : candidatos)
        if (porContrato[c.porCondicoes]) sozinhos.push_back(c);
    const std::vector<dados::CandidatoProjeto> devidosSozinhos =
        ProjetosComPlanilhaPorContrato(db, sozinhos, inicio, fim, unidade, base);
    QSet<QString> devidos;
    const auto chave = [](const dados::CandidatoProjeto& c) {
        return c.contrato + QChar(0) + c.cliente + QChar(0) + QChar(c.porCondicoes ? u'M' : u'A');
    };
    for (const dados::CandidatoProjeto& c : devidosSozinhos) devidos << chave(c);
    for (const dados::CandidatoProjeto& c : candidatos) {
        const bool comLinha = porContrato[c.porCondicoes] ? devidos.contains(chave(c))
                                                          : comLinhas[c.porCondicoes].contains(c.contrato + QChar(0) + c.cliente);
        if (comLinha) out.push_back(c);
    }
    return out;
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
                                            const AmbientePesquisaCentral& a)
{
    using S = ResultadoPesquisaCentral::Situacao;
    ResultadoPesquisaCentral r = ValidaPeriodoCentral(p.dataInicial, p.dataFinal);
    if (!r.pronta()) return r;
    const QDate inicio = pesquisacentral::leData(p.dataInicial);
    const QDate fim = pesquisacentral::leData(p.dataFinal);
    const DiasPeriodoCentral dias = DiasDoPeriodo(inicio, fim, a.feriados);
    if (dias.uteis.isEmpty()) return {S::SemDiaUtil, s("Não foi selecionado um dia útil. Não é possível prosseguir.")};

    // The user's working set is replaced as a whole.
    db::Transaction transacao(db);
    dados::apagaLinhasPendentes(db, p.usuario);

    dados::FiltroContratosCentral filtro{p.cliente, p.contrato, p.unidade, dias.uteis, dias.corridos};
    pesquisacentral::EscritaCentral escrita{db, p, inicio};
    const QDate mesAnterior = UltimoDiaMesAnterior(fim);

    // Time sheets up to the previous month's end.
    for (const dados::ContratoDevido& c : dados::contratosDevidos(db, s("T"), filtro)) {
        const dados::ItensAbertos itens{s("T"), c.cliente, c.numero, mesAnterior, p.unidadeUsuario, false};
        if (pesquisacentral::temItens(db, itens, c.master)) escrita.InsereCentralFat(s("T"), c.numero, c.cliente, c.dia);
    }

    // Expenses up to the final date; in balance mode the account's balance.
    QString clienteAnterior;
    bool clienteComSaldo = false;
    for (const dados::ContratoDevido& c : dados::contratosDevidos(db, s("D"), filtro)) {
        if (c.cliente != clienteAnterior) clienteComSaldo = false;
        clienteAnterior = c.cliente;
        const dados::ItensAbertos itens{s("D"), c.cliente, c.numero, fim, p.unidadeUsuario, a.debitesPagos};
        if (!pesquisacentral::temItens(db, itens, c.master)) continue;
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
            if (saldo.valor - saldo.valorAberto > Currency() &&
                escrita.InsereCentralFat(s("D"), c.numero, c.cliente, c.dia, conta, saldo))
                clienteComSaldo = true;
        }
    }

    // Projects and processes: the previous month (from DataFatMov when earlier).
    const QDate p1Mes(mesAnterior.year(), mesAnterior.month(), 1);
    const QDate p1 = a.dataFatMov.isValid() && a.dataFatMov < p1Mes ? a.dataFatMov : p1Mes;
    const std::vector<dados::CandidatoProjeto> devidos = ProjetosComPlanilha(
        db, dados::candidatosProjetos(db, filtro, p1, mesAnterior), p1Mes, mesAnterior, p.unidadeUsuario,
        a.criteriosProjetos);
    for (const dados::CandidatoProjeto& c : devidos) escrita.InsereCentralFat(s("P"), c.contrato, c.cliente, c.dia);

    // Fixed fees with open receivables accepted up to the previous month's end.
    for (const dados::ContratoDevido& c : dados::fixosAbertos(db, filtro, mesAnterior, p.unidadeUsuario))
        escrita.InsereCentralFat(s("X"), c.numero, c.cliente, c.dia);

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
