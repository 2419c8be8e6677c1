#include "contracts/rules/valorfichatempo.h"
#include "contracts/rules/ajustecontratos.h"

#include "contracts/data/consumofichas.h"
#include "contracts/rules/distribuicaofranquia.h"
#include "contracts/data/contrato.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/money/valormoeda.h"
#include "core/routines/datas.h"
#include "core/routines/numeros.h"
#include "core/routines/texto.h"
#include "core/services/insercaoprazos.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"

#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

using core::ArredondaFracao;
using core::TotalMinutosEmHoras;

// A number in its shortest decimal form with a decimal comma ("0,5", "12").
QString numeroCurtoFT(double v)
{
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString inteiroFT(double v) { return QString::number(qint64(v)); }

QString valorNotaFT(const Currency& v) { return core::FormataValor(10, 2, v.toDouble()); }

// Everything one valuation works with.
struct ContextoValorFT {
    db::Database& db;
    const OpcoesValorFT& o;
    const core::PedidoValorFT& p;
    core::ResultadoValorFT& r;
    core::Feriados feriados;
    QString contrato;
    core::TermosContrato termos;
    int codigo = 0;
    int minutos = 0;                       // M
    double basico = 0;                     // B
    std::optional<dados::LinhaPrecoFT> linha;
    double lista = 0;                      // L
    double carencia = 0;                   // G
    bool erlum = false;

    // The entry's place among the stored sheets of its day: a new entry
    // comes after every stored one.
    int numeroOrdem() const { return p.numero > 0 ? p.numero : INT_MAX; }
    bool naoUtil(const QDate& d) const
    {
        return d.dayOfWeek() >= 6 || feriados.contem(d);
    }
    double peso(const QDate& d) const { return naoUtil(d) ? 1 + o.naoUtil / 100 : 1; }

    dados::SelecaoFichas selecao(bool comFiltro = true) const
    {
        dados::SelecaoFichas sel;
        sel.cliente = p.chaves.cliente;
        sel.contrato = contrato;
        if (comFiltro && !contrato.isEmpty())
            sel.filtro = o.faturaFTSemContrato ? dados::FiltroContrato::SoContrato
                                               : dados::FiltroContrato::ContratoOuSem;
        // The entry's own stored row never counts against itself.
        sel.exceto = p.numero;
        return sel;
    }
};

// What other sheets consumed under limit kinds 1 to 7, 10 and 11: minutes
// (weighted on non-working days unless said), or with `valor` the values
// summed, never weighted.
double consumo(ContextoValorFT& c, int tipo, bool valor = false)
{
    const QDate& d = c.p.data;
    const QDate inicioMes(d.year(), d.month(), 1);
    dados::SelecaoFichas sel = c.selecao();
    // Dated before the entry's date, or on it and stored before it.
    sel.numeroLimite = c.numeroOrdem();
    sel.diaLimite = d;
    bool pondera = true;
    std::function<bool(const dados::FichaConsumo&)> conta;
    Currency dados::FichaConsumo::*campoValor = &dados::FichaConsumo::valorTSeFaturavel;
    const auto statusZero = [](const dados::FichaConsumo& f) { return f.status == 0; };
    const auto statusZeroUm = [](const dados::FichaConsumo& f) { return f.status == 0 || f.status == 1; };
    switch (tipo) {
    case 1:
    case 2:
    case 4:
    case 7: {
        sel.de = inicioMes;
        sel.ate = d;
        pondera = tipo != 1;
        const QString setor = c.p.chaves.setor.trimmed();
        conta = [tipo, setor](const dados::FichaConsumo& f) {
            return f.status == 0 && (tipo != 4 || f.setor == setor);
        };
        if (tipo == 1) campoValor = &dados::FichaConsumo::valorT;
        break;
    }
    case 5:
    case 6:
        sel.ate = d;
        conta = statusZeroUm;
        if (tipo == 6) {
            campoValor = &dados::FichaConsumo::valorT;
            if (valor) sel.numeroLimite = 0;
        }
        break;
    case 3: {
        sel.de = inicioMes;
        sel.ate = d;
        const bool bloqueadas = c.o.ftBloqueadaUsaFranquia;
        conta = [bloqueadas](const dados::FichaConsumo& f) { return f.status == 0 || (bloqueadas && f.status == 2); };
        if (valor)
            sel.numeroLimite = 0;
        else if (c.termos.dtInicio.isValid() && c.termos.dtInicio > sel.de)
            sel.de = c.termos.dtInicio;
        break;
    }
    case 10:
        sel.filtro = dados::FiltroContrato::SoContrato;
        sel.de = c.termos.inicioFlexivel;
        sel.ate = c.termos.fimFlexivel;
        sel.diaLimite = QDate();
        conta = statusZero;
        break;
    case 11:
        sel.ate = d;
        sel.pastas = dados::grupoPastas(c.db, c.p.chaves.pasta);
        pondera = false;
        conta = statusZeroUm;
        break;
    default:
        return 0;
    }
    double total = 0;
    Currency soma;
    for (const dados::FichaConsumo& f : dados::fichasConsumo(c.db, sel)) {
        if (!conta(f)) continue;
        if (valor)
            soma += f.*campoValor;
        else
            total += double(f.minutos) * f.quantidade * (pondera ? c.peso(f.data) : 1.0);
    }
    return valor ? soma.toDouble() : std::floor(total + 1e-9);
}

// The franchise minutes available in the entry's month under kind 3: the
// months before it, from Dt_inicio on, each leaving its unused part.
double carenciaAcumulada(ContextoValorFT& c, double q)
{
    dados::SelecaoFichas sel = c.selecao(false);
    if (!c.contrato.isEmpty()) sel.filtro = dados::FiltroContrato::ContratoOuSem;
    sel.de = c.termos.dtInicio;
    const QDate inicioMes(c.p.data.year(), c.p.data.month(), 1);
    sel.ate = inicioMes.addDays(-1);
    QMap<int, double> porMes;
    for (const dados::FichaConsumo& f : dados::fichasConsumo(c.db, sel))
        if (f.status >= 0 && f.status <= 2) porMes[f.data.year() * 12 + f.data.month() - 1] += double(f.minutos) * f.quantidade * c.peso(f.data);
    double a = 60 * q;
    for (double soma : porMes) {
        soma = std::floor(soma + 1e-9);
        a = a < soma ? 60 * q : a + 60 * q - soma;
    }
    return a;
}

// value / (M / 60), 0 without billable minutes.
double porHora(double valor, int minutos) { return minutos > 0 ? valor / (minutos / 60.0) : 0; }

// The value cap of kinds 1, 2, 3, 5 and 6.
double tetoValor(ContextoValorFT& c, int tipo, double pv)
{
    const Currency v = c.termos.valorCap;
    if (tipo == 4 || tipo == 7 || v <= Currency{} || c.minutos <= 0) return pv;
    const int m = c.minutos;
    const double e = ArredondaFracao(2, m / 60.0 * pv);
    const double cv =
        core::ArredondaImposto(2, Currency::fromDouble(consumo(c, tipo, true)), c.o.modoRetencao).toDouble();
    const double vd = v.toDouble();
    const Currency resto = v - Currency::fromDouble(cv);
    if (tipo == 2 || tipo == 3 || tipo == 5) {
        if (e + cv <= vd) {
            c.r.observacao = s("Ficha dentro da franquia de ") + valorNotaFT(v);
            return c.carencia;
        }
        if (cv > vd) return pv;
        c.r.observacao = s("Ficha parcialmente dentro da franquia de ") + valorNotaFT(v);
        c.r.observacao2 = s("Valor descontado ") + valorNotaFT(resto);
        return std::max(0.0, ArredondaFracao(2, porHora(e - (vd - cv), m)));
    }
    if (e + cv <= vd) return pv;
    if (cv >= vd || vd - cv < 1) {
        c.r.observacao = s("Ficha fora do teto máximo de ") + valorNotaFT(v);
        return c.carencia;
    }
    c.r.observacao = s("Ficha parcialmente fora do teto máximo de ") + valorNotaFT(v);
    c.r.observacao2 = s("Valor cobrado sobre ") + valorNotaFT(resto);
    return core::ArredondaImposto(3, Currency::fromDouble(porHora(vd - cv, m)), c.o.modoRetencao).toDouble();
}

// Franchise and ceiling (kind 7); the value worked out is given per hour.
double carenciaETeto(ContextoValorFT& c, double pv, double cm)
{
    const double q = c.termos.quantidadeLimite;
    const std::optional<Contrato> k = dados::leContrato(c.db, c.contrato);
    const double t = k ? double(qint64(k->valorTeto.toDouble())) : 0;
    const double f = 60 * q;
    const int mTotal = c.minutos;
    const double m = c.p.status == 2 ? 0 : mTotal;
    const double g = c.carencia;
    double valor = 0;
    QString nota;
    if (cm + m <= 60 * t) {
        if (cm > f && 60 * t > cm) {
            c.r.observacao += s("\rFicha entre franquia e teto de ") + inteiroFT(q) + s(" horas.");
            return mTotal > 0 ? pv : 0;
        }
        const double x = cm + m - f;
        const double dentro = std::max(0.0, x >= 0 ? m - x : m);
        const double fora = std::max(x, 0.0);
        valor = dentro * g / 60 + fora * pv / 60;
        if (dentro == 0 && fora > 0)
            nota = s("\rFicha dentro do teto da franquia de ") + inteiroFT(t) + s(" horas.");
        else if (dentro > 0 && fora > 0)
            nota = s("\rFicha parcialmente dentro da franquia de ") + inteiroFT(q) + s(" horas.") +
                   s(" (Valor cobrado sobre ") + TotalMinutosEmHoras(int(fora)) + s(" hora(s).)");
        else
            nota = s("\rFicha dentro da franquia de ") + inteiroFT(q) + s(" horas.");
    } else if (cm > 0 && 60 * t >= cm) {
        const double w = cm + m - 60 * t;
        valor = w * g / 60 + (m - w) * pv / 60;
        nota = s("\rFicha parcialmente fora do máximo do teto de ") + inteiroFT(t) + s(" horas.");
    } else if (cm > 60 * t) {
        valor = m * g / 60;
        nota = s("\rFicha fora do máximo do teto de ") + inteiroFT(t) + s(" horas.");
    } else {
        if (f != 0) valor += f * g / 60;
        if (60 * t - f != 0) valor += (60 * t - f) * pv / 60;
        if (m - 60 * t != 0) valor += (m - 60 * t) * g / 60;
        nota = s("\rFicha fora do máximo do teto de ") + inteiroFT(t) + s(" horas.");
    }
    c.r.observacao = nota;
    return mTotal > 0 ? valor / mTotal * 60 : 0;
}

// The hours limit of kinds 1 to 7.
double limiteHoras(ContextoValorFT& c, int tipo, double pv)
{
    const double q = c.termos.quantidadeLimite;
    const int mTotal = c.minutos;
    const double m = c.p.status == 2 && tipo != 3 ? 0 : mTotal;
    // Without a quantity limit every kind charges the working value, the
    // franchise and ceiling of kind 7 included.
    if (q < 1) return pv;
    const double cm = consumo(c, tipo);
    if (tipo == 7) return carenciaETeto(c, pv, cm);
    const double lim = 60 * q;
    const double g = c.carencia;
    const QString qt = inteiroFT(q);
    if (tipo == 1 || tipo == 6) {
        if (cm + m <= lim) return pv;
        if (lim > cm) {
            const bool comCarencia = g > 0 && (c.codigo == 13 || c.codigo == 14);
            double v = ArredondaFracao(2, porHora((lim - cm) * pv / 60, mTotal));
            if (comCarencia || c.erlum) v += ArredondaFracao(2, porHora((mTotal - (lim - cm)) * g / 60, mTotal));
            c.r.observacao = s("Ficha parcialmente fora do máximo de ") + qt + s(" horas.");
            c.r.observacao2 = comCarencia ? s("Valor cobrado parcialmente com o valor da hora normal e parcialmente "
                                              "com o valor da hora de carência.")
                                          : s("Valor cobrado sobre ") + TotalMinutosEmHoras(int(lim - cm)) +
                                                s(" hora(s).");
            return v;
        }
        c.r.observacao = s("Ficha fora do máximo de ") + qt + s(" horas.");
        return g;
    }
    if (tipo == 3) {
        const double a = carenciaAcumulada(c, q);
        const bool desdeInicio = !c.termos.dtInicio.isValid() || c.p.data >= c.termos.dtInicio;
        if (cm + m <= a && desdeInicio) {
            c.r.observacao = s("Ficha dentro da franquia de ") + qt + s(" horas.");
            return g;
        }
        if (a > cm && desdeInicio) {
            c.r.observacao = s("Ficha parcialmente dentro da franquia de ") + qt + s(" horas.)");
            c.r.observacao2 = s("Valor cobrado sobre ") + TotalMinutosEmHoras(int(m - (a - cm))) + s(" hora(s).)");
            return ArredondaFracao(2, porHora((m - (a - cm)) * pv / 60, mTotal)) +
                   ArredondaFracao(2, porHora((a - cm) * g / 60, mTotal));
        }
        return pv;
    }
    // Kinds 2, 4 and 5.
    if (cm + m <= lim) {
        if (tipo == 4)
            c.r.observacao = s("Ficha dentro da franquia do Setor de ") + qt + s(" horas.");
        else if (tipo == 5 && c.p.status == 2)
            c.r.observacao = s("Ficha bloqueada, desconsiderada do consumo de franquia.");
        else
            c.r.observacao = s("Ficha dentro da franquia de ") + qt + s(" horas.");
        return c.erlum ? g : 0;
    }
    if (lim > cm) {
        double v = ArredondaFracao(2, porHora((m - (lim - cm)) * pv / 60, mTotal));
        if (c.erlum) v += ArredondaFracao(2, porHora((lim - cm) * g / 60, mTotal));
        c.r.observacao = (tipo == 4 ? s("Ficha parcialmente dentro da franquia do Setor de ")
                                    : s("Ficha parcialmente dentro da franquia de ")) +
                         qt + s(" horas.)");
        c.r.observacao2 = s("Valor cobrado sobre ") + TotalMinutosEmHoras(int(m - (lim - cm))) + s(" hora(s).)");
        return v;
    }
    return pv;
}

// The flexible franchise (kind 10).
double carenciaFlexivel(ContextoValorFT& c, double pv)
{
    const double h = c.termos.horasFlexivel;
    if (h <= 0) return pv;
    const double cm = consumo(c, 10);
    const int m = c.minutos;
    const QString ht = numeroCurtoFT(h);
    if (cm + m <= 60 * h) {
        c.r.observacao = s("Ficha dentro da franquia de ") + ht + s(" horas.");
        return 0;
    }
    if (60 * h >= cm) {
        c.r.observacao = s("Ficha parcialmente dentro da franquia de ") + ht + s(" horas.");
        c.r.observacao2 = s("Valor cobrado sobre ") + TotalMinutosEmHoras(int(m - (60 * h - cm))) + s(" hora(s).");
        return ArredondaFracao(2, porHora((m - (60 * h - cm)) * pv / 60, m));
    }
    return pv;
}

// The folder ceiling (kind 11): the folder and its linked folders.
double tetoPasta(ContextoValorFT& c, double pv)
{
    const double q = c.termos.quantidadeLimite;
    const double cm = consumo(c, 11);
    const int m = c.minutos;
    const double lim = 60 * q;
    if (cm + m <= lim) return pv;
    if (lim >= cm) {
        c.r.observacao = s("Ficha parcialmente fora do máximo de ") + inteiroFT(q) + s(" horas.");
        c.r.observacao2 = s("Valor cobrado sobre ") + TotalMinutosEmHoras(int(lim - cm)) + s(" hora(s).");
        return ArredondaFracao(2, porHora((lim - cm) * pv / 60, m)) +
               ArredondaFracao(2, porHora((m - (lim - cm)) * c.carencia / 60, m));
    }
    c.r.observacao = s("Ficha fora do máximo de ") + inteiroFT(q) + s(" horas.");
    return c.carencia;
}

const QString& notaNaoCobradaFT()
{
    static const QString t = s("Ficha não cobrada, portanto desconsiderada do cálculo de horas da franquia.");
    return t;
}

// Kind 8: the franchise hours of the contract's period (HorasLancadas).
void franquiaPorMeses(ContextoValorFT& c)
{
    if (!c.o.usaFranquiaPeriodo) return;
    const core::PedidoValorFT& p = c.p;
    std::optional<dados::ContadorPorMeses> k = dados::leContadorPorMeses(c.db, c.contrato);
    if (!k) return;
    const bool noPeriodo = k->inicio.isValid() && k->fim.isValid() && k->inicio <= p.data && p.data <= k->fim;
    if (p.recalculaFranquiaPeriodo && p.contratosDaExecucao && !p.contratosDaExecucao->contains(c.contrato)) {
        p.contratosDaExecucao->append(c.contrato);
        if (noPeriodo) k->horasLancadas = 0;
    }
    if (!noPeriodo) return;
    double h = k->horasLancadas;
    const double f = k->horasFranquia;
    const double m = core::HoraEmMinutos(p.tempo);
    const double m0 = core::HoraEmMinutos(p.tempoInicial);
    c.r.usaMinutos = true;
    bool notas = false;
    if (p.exclusao) {
        if (p.status != 2) h -= m;
    } else if (!p.editando || p.recalculaFranquiaPeriodo) {
        if (p.status == 2)
            c.r.observacao = notaNaoCobradaFT();
        else {
            h += m;
            notas = true;
        }
    } else if (p.status != p.statusInicial) {
        if (p.status == 2) {
            c.r.observacao = notaNaoCobradaFT();
            // What the entry had added comes off; nothing when it was not counted.
            if (p.statusInicial != 2) h -= m0;
        } else if (p.statusInicial == 2) {
            h += m;
            notas = true;
        } else {
            h = h - m0 + m;
            notas = true;
        }
    } else if (p.status == 2) {
        c.r.observacao = notaNaoCobradaFT();
    } else {
        if (m != m0) h = m0 > h ? m : h - m0 + m;
        notas = true;
    }
    const double cobraveis = h - 60 * f;
    c.r.minutosCobraveis = cobraveis;
    dados::gravaHorasLancadas(c.db, c.contrato, h);
    if (!notas) return;
    if (cobraveis > 0 && m > cobraveis) {
        c.r.observacao = s("Ficha parcialmente fora da franquia de ") + numeroCurtoFT(f) + s(" horas.");
        c.r.observacao2 = s("Valor cobrado sobre ") + numeroCurtoFT(cobraveis / 60) + s(" hora(s).");
    } else if (cobraveis > 0) {
        c.r.observacao = s("Ficha fora da franquia de ") + numeroCurtoFT(f) + s(" horas.");
    } else {
        c.r.observacao = s("Ficha dentro da franquia de ") + numeroCurtoFT(f) + s(" horas.");
    }
}

// Kind 9: the rows of the contract's distribution that count for a month:
// all rows when the contract accumulates, else those of the periods that
// hold the month; `noIntervalo` when the month lies between the first and
// the last row.
struct DistribuicaoFT {
    QList<MesFranquia> linhas;
    bool noIntervalo = false;
};

int chaveMesFT(int ano, int mes) { return ano * 12 + mes - 1; }
int chaveMesFT(const QDate& d) { return chaveMesFT(d.year(), d.month()); }

DistribuicaoFT distribuicaoFT(db::Database& db, const QString& contrato, bool acumula, const QDate& d)
{
    DistribuicaoFT r;
    const QList<MesFranquia> todas = dados::mesesDistribuidosTravados(db, contrato);
    const int k = chaveMesFT(d);
    QSet<int> periodos;
    for (const MesFranquia& m : todas)
        if (chaveMesFT(m.ano, m.mes) == k) periodos.insert(m.idPeriodo);
    for (const MesFranquia& m : todas)
        if (acumula || periodos.contains(m.idPeriodo)) r.linhas << m;
    r.noIntervalo = !r.linhas.isEmpty() && chaveMesFT(r.linhas.first().ano, r.linhas.first().mes) <= k &&
                    k <= chaveMesFT(r.linhas.last().ano, r.linhas.last().mes);
    return r;
}

bool acumulaSaldoFT(db::Database& db, const QString& contrato)
{
    const std::optional<Contrato> k = dados::leContrato(db, contrato);
    return k && k->acumulaSaldo;
}

// Gives `horas` back from the month of `d` on; answers the last balance written.
std::optional<double> devolveDistribuicaoFT(db::Database& db, QList<MesFranquia>& linhas, const QDate& d, double horas)
{
    std::optional<double> ultimo;
    const int k = chaveMesFT(d);
    for (MesFranquia& m : linhas) {
        const int km = chaveMesFT(m.ano, m.mes);
        if (km < k) continue;
        if (km == k) m.consumo -= horas;
        m.saldo += horas;
        dados::gravaSaldoMes(db, m.id, m.consumo, m.saldo);
        ultimo = m.saldo;
    }
    return ultimo;
}

// The overflow deadline of a period, once (GerouPrazo), in a savepoint: its
// failure leaves the period unmarked and its messages in the result.
void geraPrazoFT(ContextoValorFT& c, int idPeriodo)
{
    if (dados::prazoGerado(c.db, idPeriodo)) return;
    const std::optional<Contrato> k = dados::leContrato(c.db, c.contrato);
    core::NovoPrazo n;
    n.pasta = c.p.chaves.pasta;
    n.advogado = k ? k->responsavel : QString();
    n.advogadoOr = c.o.usuario;
    n.avisoDias = 3;
    n.obs = s("Prazo gerado automaticamente ao cadastrar uma Ficha Tempo que estourou a franquia de horas");
    try {
        core::AuditoriaDaExecucao::Trecho auditoria(c.db);
        db::Transaction t(c.db);
        n.data = c.db.scalar(s("SELECT ") + c.db.dialect().now()).toDateTime();
        n.dataPrazo = n.data.date().startOfDay();
        core::insereNovoPrazo(c.db, n);
        dados::marcaPrazoGerado(c.db, idPeriodo);
        t.commit();
        auditoria.confirma();
    } catch (const std::exception& e) {
        c.r.erroPrazo = s("Ocorreu algum erro ao inserir o prazo : ") + QString::fromUtf8(e.what()) +
                        s("\nContate o Administrador.");
        const QString sql = s("INSERT INTO Rirod_agenda_table (Pasta, Advogado, Data, Data_Prazo, CodMov, Obs, Status, "
                              "Advogado_or, Aviso_dias) VALUES (:Pasta, :Advogado, :Data, :Data_Prazo, '', :Obs, 0, "
                              ":Advogado_or, 3)");
        c.r.erroPrazoDetalhe =
            s("Erro ocorrido no formulário : Contratos na função  \"GeraPrazo\" \nInstrução SQL : ") +
            core::MontaSQLParametros(sql, {{s("Pasta"), n.pasta},
                                           {s("Advogado"), n.advogado},
                                           {s("Data"), n.data},
                                           {s("Data_Prazo"), n.dataPrazo},
                                           {s("Obs"), n.obs},
                                           {s("Advogado_or"), n.advogadoOr}});
    }
}

// Charges `horas` from the month of `d` on, with the notes at each last
// month of a period and the deadline of a period that ends below zero; the
// walk stops there when `para`. Answers the last balance written.
std::optional<double> cobraDistribuicaoFT(ContextoValorFT& c, QList<MesFranquia>& linhas, const QDate& d,
                                          double horas, bool para)
{
    std::optional<double> ultimo;
    const int k = chaveMesFT(d);
    for (MesFranquia& m : linhas) {
        const int km = chaveMesFT(m.ano, m.mes);
        if (km < k) continue;
        if (km == k) m.consumo += horas;
        m.saldo -= horas;
        dados::gravaSaldoMes(c.db, m.id, m.consumo, m.saldo);
        ultimo = m.saldo;
        if (!m.ultimoMes) continue;
        if (m.saldo >= 0) {
            c.r.observacao = s("Ficha dentro da franquia de horas.");
            continue;
        }
        if (horas <= -m.saldo) {
            c.r.observacao = s("Ficha fora da franquia de horas.");
        } else {
            c.r.observacao = s("Ficha parcialmente fora da franquia de horas.");
            c.r.observacao2 = s("Valor cobrado sobre ") + numeroCurtoFT(-m.saldo) + s(" hora(s).");
        }
        geraPrazoFT(c, m.idPeriodo);
        if (para) break;
    }
    return ultimo;
}

// Moves an edited entry's hours from the old contract and month to the new
// ones. A blocked entry (status 2) neither had nor takes franchise hours.
std::optional<double> moveDistribuicaoFT(ContextoValorFT& c, const QString& contratoAntigo, const QDate& dataAntiga)
{
    const core::PedidoValorFT& p = c.p;
    if (p.statusInicial != 2 && !contratoAntigo.isEmpty() && dataAntiga.isValid()) {
        DistribuicaoFT antiga = distribuicaoFT(c.db, contratoAntigo, acumulaSaldoFT(c.db, contratoAntigo), dataAntiga);
        if (antiga.noIntervalo)
            devolveDistribuicaoFT(c.db, antiga.linhas, dataAntiga, core::HoraEmMinutos(p.tempoInicial) / 60.0);
    }
    if (p.status == 2) {
        c.r.observacao = notaNaoCobradaFT();
        return std::nullopt;
    }
    DistribuicaoFT nova = distribuicaoFT(c.db, c.contrato, acumulaSaldoFT(c.db, c.contrato), p.data);
    if (!nova.noIntervalo) return std::nullopt;
    return cobraDistribuicaoFT(c, nova.linhas, p.data, c.minutos / 60.0, false);
}

// Rebuilds the contract's distribution from its periods, each month an
// even share, the balance carried between periods when it accumulates.
void reconstroiDistribuicaoFT(db::Database& db, const QString& contrato, bool acumula)
{
    dados::apagaMesesContrato(db, contrato);
    double transporte = 0;
    for (const PeriodoFranquia& per : dados::periodosFranquia(db, contrato)) {
        const QList<MesFranquia> meses = geraMesesFranquia(per, acumula ? transporte : 0);
        for (const MesFranquia& m : meses) dados::insereMesFranquia(db, m);
        if (!meses.isEmpty()) transporte = meses.last().saldo;
    }
}

void franquiaDistribuida(ContextoValorFT& c)
{
    const core::PedidoValorFT& p = c.p;
    const bool acumula = acumulaSaldoFT(c.db, c.contrato);
    // A recalculation run charges every entry again on a fresh distribution.
    const bool recalculo = p.recalculaFranquiaDistribuida;
    if (recalculo && p.contratosDaExecucao && !p.contratosDaExecucao->contains(c.contrato)) {
        p.contratosDaExecucao->append(c.contrato);
        reconstroiDistribuicaoFT(c.db, c.contrato, acumula);
    }
    DistribuicaoFT dist = distribuicaoFT(c.db, c.contrato, acumula, p.data);
    const bool move = p.editando && !p.exclusao && !recalculo;
    if (!dist.noIntervalo) {
        if (move)
            moveDistribuicaoFT(c, p.revisao ? c.contrato : p.contratoInicial, p.revisao ? p.data : p.dataInicial);
        return;
    }
    std::optional<double> ultimo;
    if (p.exclusao) {
        if (p.status != 2) ultimo = devolveDistribuicaoFT(c.db, dist.linhas, p.data, c.minutos / 60.0);
    } else if (move && !p.revisao) {
        ultimo = moveDistribuicaoFT(c, p.contratoInicial.isEmpty() ? c.contrato : p.contratoInicial,
                                    p.dataInicial.isValid() ? p.dataInicial : p.data);
    } else if (p.status == 2) {
        c.r.observacao = notaNaoCobradaFT();
    } else {
        ultimo = cobraDistribuicaoFT(c, dist.linhas, p.data, c.minutos / 60.0, true);
    }
    c.r.minutosCobraveis = -60 * (ultimo ? *ultimo : dist.linhas.first().saldo);
    c.r.usaMinutos = true;
}

// An edited entry that leaves a contract of kind 9 for one that is not
// gives its hours back to the old distribution.
void devolveContratoAnteriorFT(ContextoValorFT& c, core::RegrasContrato& regras)
{
    const core::PedidoValorFT& p = c.p;
    if (!p.editando || p.exclusao || p.contratoInicial.isEmpty() || p.contratoInicial == c.contrato) return;
    const auto distribuida = [](int k) { return k >= 90 && k <= 99; };
    if (distribuida(c.codigo) || p.statusInicial == 2) return;
    const QDate dataAntiga = p.dataInicial.isValid() ? p.dataInicial : p.data;
    if (!distribuida(regras.Get_OK_Contrato_Operacao(c.db, p.contratoInicial, s("FT"), p.chaves.setor, dataAntiga).regime))
        return;
    DistribuicaoFT antiga = distribuicaoFT(c.db, p.contratoInicial, acumulaSaldoFT(c.db, p.contratoInicial), dataAntiga);
    if (antiga.noIntervalo)
        devolveDistribuicaoFT(c.db, antiga.linhas, dataAntiga, core::HoraEmMinutos(p.tempoInicial) / 60.0);
}

} // namespace

core::ResultadoValorFT valorFichaTempo(db::Database& db, core::RegrasContrato& regras, const OpcoesValorFT& o,
                                       const core::PedidoValorFT& p)
{
    core::ResultadoValorFT r;
    ContextoValorFT c{db, o, p, r, core::Feriados::carrega(db)};
    c.erlum = TemAjusteContratos(o.instalacao, DiferencaContratos::FichaTempoComCarencia);
    c.minutos = core::HoraEmMinutos(p.tempo);
    const auto basico = [&](bool naoUtil) {
        return (o.valorBasico ? o.valorBasico : core::GetValorBasicoHora)(p.advogado, p.tipoServico, p.data, naoUtil)
            .toDouble();
    };
    const bool diaUtil = !c.naoUtil(p.data);
    c.contrato = regras.Get_Contrato_Num(db, p.chaves);
    r.contrato = c.contrato;
    double resultado = 0;
    if (c.contrato.isEmpty()) {
        c.basico = basico(true);
        r.valorHoraFaturavel = c.basico;
        resultado = c.erlum ? 0 : c.basico;
    } else {
        c.basico = basico(false);
        c.linha = dados::linhaPrecoFT(db, c.contrato, p.advogado, p.tipoServico, p.chaves.setor);
        if (c.linha) {
            c.lista = (diaUtil ? c.linha->valor : c.linha->valorFeri).toDouble();
            c.carencia = c.linha->carencia.toDouble();
        }
        c.termos = regras.Get_OK_Contrato_Operacao(db, c.contrato, s("FT"), p.chaves.setor, p.data);
        c.codigo = c.termos.regime;
        if (c.termos.adicionalFSemana > 0 && !diaUtil) c.basico *= 1 + c.termos.adicionalFSemana / 100.0;
        r.valorHoraFaturavel = c.basico;
        const int k = c.codigo;
        const double listaOuBasico = c.linha ? c.lista : c.basico;
        if (k == 0) {
            r.bloqueia = true;
        } else if (k == 2) {
            resultado = c.basico;
        } else if (k == 3 || k == 4) {
            if (c.linha)
                resultado = c.lista;
            else if (k == 3)
                resultado = c.basico;
            else
                r.bloqueia = true;
            r.valorHoraFaturavel = resultado;
        } else if (k == 5) {
            r.valorHoraFaturavel = listaOuBasico;
        } else if ((k >= 12 && k <= 74) || (k >= 100 && k <= 119)) {
            const int regime = k % 10;
            const int tipo = k / 10;
            if (regime >= 2 && regime <= 4) {
                double pv = regime == 2 ? c.basico : listaOuBasico;
                if (regime == 4 && !c.linha) {
                    r.bloqueia = true;
                    pv = core::ResultadoValorFT::NaoPermitido;
                }
                r.valorHoraFaturavel = pv;
                if (pv == core::ResultadoValorFT::NaoPermitido)
                    resultado = pv;
                else if (tipo == 10)
                    resultado = carenciaFlexivel(c, pv);
                else if (tipo == 11)
                    resultado = tetoPasta(c, pv);
                else if (c.termos.tipoCap == 1)
                    resultado = tetoValor(c, tipo, pv);
                else
                    resultado = limiteHoras(c, tipo, pv);
            }
        } else if (k >= 80 && k <= 89) {
            franquiaPorMeses(c);
            resultado = listaOuBasico;
        } else if (k >= 90 && k <= 99) {
            franquiaDistribuida(c);
            resultado = listaOuBasico;
        }
    }
    devolveContratoAnteriorFT(c, regras);
    if (!diaUtil && resultado != 0 && resultado != core::ResultadoValorFT::NaoPermitido && o.notificaDiaNaoComercial) {
        static const QString nota = s("Servico prestado fora de dia Util.");
        if (r.observacao.isEmpty())
            r.observacao = nota;
        else
            r.observacao2 += s("\n") + nota;
    }
    r.valorHora = resultado;
    return r;
}

OpcoesValorFT opcoesValorFTDoSistema()
{
    core::TDatam_Ger& dm = core::datamGer();
    OpcoesValorFT o;
    o.faturaFTSemContrato = dm.LeParametroLogico(s("FaturaFTSemContrato"));
    o.ftBloqueadaUsaFranquia = dm.LeParametroLogico(s("FTBloqueadaUsaFranquia"));
    o.naoUtil = dm.sistemaMoeda(s("Naoutil")).toDouble();
    o.notificaDiaNaoComercial = dm.sistemaLogico(s("notifica_dia_nao_comercial"));
    o.usaFranquiaPeriodo = dm.sistemaLogico(s("UsaFranquiaPeriodo"));
    o.modoRetencao = dm.LeParametroInteiro(s("TruncRetencoesImpostos"));
    o.instalacao = dm.instalacao();
    o.usuario = core::session().userCode;
    return o;
}

} // namespace lavrix::contracts
