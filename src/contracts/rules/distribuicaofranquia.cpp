/*
 * Spreads a contract's allowance of hours over months and charges time sheets against it. Each
 * month row holds a running balance, not that month's share, so a charge lowers its own month and
 * the later ones; this is why row lists must be in month order. Saving a period rewrites that
 * period's rows, while RevisaSaldosFranquia rebuilds all the contract's rows from its periods and
 * time sheets. With accumulation on, a closing balance passes into the next period.
 * RolaFranquiaPorMeses works on the contract's own hour fields instead of the month rows.
 */
#include "contracts/rules/distribuicaofranquia.h"

#include "platform/text/texthelpers.h"

#include <algorithm>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace mensagensfranquia {
QString periodoComFichas()
{
    return s("Já existem Fichas Tempo lançadas nesse período, portanto a alteração não pode ser efetuada.");
}
QString semInicio() { return s("O período inicial deve ser informado."); }
QString semFim() { return s("O período final deve ser informado."); }
QString inicioAposFim() { return s("O período inicial deve ser anterior ao período final."); }
QString semHoras() { return s("Deve ser informada uma quantidade de horas de franquia maior que zero."); }
QString gravarContratoAntes() { return s("É necessário gravar o contrato antes de inserir períodos de franquia."); }
QString confirmaRevisao()
{
    return s("Confirma o recálculo dos saldos de franquia desse contrato? \nObs: as fichas tempo não serão revaloradas "
             "nesse processo. Apenas os saldos de franquia serão recalculados.");
}
QString terminoProcesso() { return s("Término do processo!"); }
QString apagarPeriodo() { return s("Deseja apagar este período de franquia?"); }
} // namespace mensagensfranquia

namespace {

// Numbers the months without gaps, so that they can be subtracted and compared: December 2023 is
// 24287 and January 2024 is 24288. Taking 1 from the month keeps December in its own year when the
// key is divided by 12 again.
int chaveMesFranquia(int ano, int mes) { return ano * 12 + mes - 1; }

void ordenaMesesFranquia(QList<MesFranquia>& l)
{
    // Stable, so when two periods touch the same month their rows stay in the order they were
    // added.
    std::stable_sort(l.begin(), l.end(), [](const MesFranquia& a, const MesFranquia& b) {
        return chaveMesFranquia(a.ano, a.mes) < chaveMesFranquia(b.ano, b.mes);
    });
}

void insereMesesFranquia(db::Database& db, const QList<MesFranquia>& l)
{
    for (const MesFranquia& m : l) dados::insereMesFranquia(db, m);
}

QString numeroFranquiaBr(double v)
{
    QString t = QString::number(v, 'f', 2);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

int mesesDoPeriodo(const QDate& inicio, const QDate& fim)
{
    if (!inicio.isValid() || !fim.isValid()) return 0;
    // Days are ignored and both end months count whole: 20 January to 3 March is 3 months.
    const int n = chaveMesFranquia(fim.year(), fim.month()) - chaveMesFranquia(inicio.year(), inicio.month()) + 1;
    return std::max(n, 0);
}

QList<MesFranquia> geraMesesFranquia(const PeriodoFranquia& p, double transporte)
{
    QList<MesFranquia> l;
    const int n = mesesDoPeriodo(p.dataI, p.dataF);
    // Also keeps the division below from a zero count.
    if (n == 0) return l;
    // With 30 hours over 3 months and a carry of 5, each month adds 10 and the balances are 15, 25
    // and 35.
    const double parte = p.horas / n;
    int ano = p.dataI.year();
    int mes = p.dataI.month();
    for (int k = 1; k <= n; ++k) {
        MesFranquia m;
        m.idPeriodo = p.id;
        m.ano = ano;
        m.mes = mes;
        m.ultimoMes = k == n;
        // The last month holds exactly carry + hours.
        m.saldo = k == n ? transporte + p.horas : transporte + k * parte;
        l << m;
        if (++mes > 12) {
            mes = 1;
            ++ano;
        }
    }
    return l;
}

// The last matching row wins, so the rows must be in month order. Balances are not added up, since
// a closing row already includes what was carried into it: closing rows of 4 and then 9 give 9,
// not 13.
double transporteFranquia(const QList<MesFranquia>& linhasContrato, const QDate& inicio)
{
    const int primeiro = chaveMesFranquia(inicio.year(), inicio.month());
    double transporte = 0;
    for (const MesFranquia& m : linhasContrato)
        if (chaveMesFranquia(m.ano, m.mes) < primeiro && m.ultimoMes && m.saldo > 0) transporte = m.saldo;
    return transporte;
}

void cobraMesFranquia(QList<MesFranquia>& linhas, int ano, int mes, double horas, bool acumula)
{
    const auto inicio = std::find_if(linhas.begin(), linhas.end(),
                                     [&](const MesFranquia& m) { return m.ano == ano && m.mes == mes; });
    // When the month has no row the search ends at the end of the list and nothing is charged.
    // With balances 10, 20, 30 in one period, 4 hours in the second month leave 10, 16, 26, and
    // only the second row records the consumption.
    for (auto it = inicio; it != linhas.end(); ++it) {
        if (it->ano == ano && it->mes == mes) it->consumo += horas;
        it->saldo -= horas;
        // Tested after the deduction, so the closing row is charged too before the walk stops at
        // the period's end.
        if (!acumula && it->ultimoMes) break;
    }
}

QMap<int, qint64> minutosPorMes(const QList<FichaFranquia>& fichas)
{
    // Minutes are summed as whole numbers and become hours only when charged, so rounding does not
    // build up sheet by sheet. A sheet without a valid date is left out.
    QMap<int, qint64> m;
    for (const FichaFranquia& f : fichas)
        if (f.data.isValid()) m[chaveMesFranquia(f.data.year(), f.data.month())] += f.minutos;
    return m;
}

void cobraFichasFranquia(QList<MesFranquia>& linhas, const QList<FichaFranquia>& fichas, bool acumula)
{
    // Each key is turned back into year and month, the reverse of chaveMesFranquia. A month with
    // 90 minutes is charged 1.5 hours.
    const QMap<int, qint64> porMes = minutosPorMes(fichas);
    for (auto it = porMes.cbegin(); it != porMes.cend(); ++it)
        cobraMesFranquia(linhas, it.key() / 12, it.key() % 12 + 1, double(it.value()) / 60.0, acumula);
}

QString DistribuiFranquiaPeriodo(db::Database& db, const PeriodoFranquia& p)
{
    QString aviso;
    // Read before the deletion, because the consumption on the old rows decides the warning and
    // the regenerated rows do not take it over.
    const QList<MesFranquia> atuais = dados::mesesFranquiaPeriodo(db, p.id);
    if (std::any_of(atuais.begin(), atuais.end(), [](const MesFranquia& m) { return m.consumo > 0; }))
        aviso = s("Já havia Fichas Tempo lançadas nessa franquia. Após esta mudança, seus valores deverão ser revisados.");
    dados::apagaMesesPeriodo(db, p.id);
    insereMesesFranquia(db, geraMesesFranquia(p, 0));
    return aviso;
}

QString DistribuiFranquiaAcumulada(db::Database& db, const PeriodoFranquia& p)
{
    QString aviso;
    // The whole contract is read, since the carry comes from the rows of other periods. Only the
    // rows of this period are rewritten here.
    QList<MesFranquia> contrato = dados::mesesFranquiaContrato(db, p.contrato);
    const bool temProprias =
        std::any_of(contrato.begin(), contrato.end(), [&](const MesFranquia& m) { return m.idPeriodo == p.id; });
    if (temProprias) {
        if (std::any_of(contrato.begin(), contrato.end(), [](const MesFranquia& m) { return m.consumo > 0; }))
            aviso = s("Já havia Fichas Tempo lançadas referentes a este contrato, usando estas franquias. Após esta "
                      "mudança, seus valores deverão ser revisados.");
        dados::apagaMesesPeriodo(db, p.id);
        // The period's old rows must also leave the list in memory; otherwise, after its start
        // moved later, its own former closing row could be taken as the carry.
        contrato.removeIf([&](const MesFranquia& m) { return m.idPeriodo == p.id; });
    }
    if (p.id > 0) insereMesesFranquia(db, geraMesesFranquia(p, transporteFranquia(contrato, p.dataI)));
    return aviso;
}

ResultadoPeriodoFranquia GravaPeriodoFranquia(db::Database& db, const PeriodoFranquia& p, bool acumulaSaldo)
{
    ResultadoPeriodoFranquia r;
    db::Transaction t(db);
    // An id that is not found is handled like a new period: it counts as changed and gets its
    // months.
    const std::optional<PeriodoFranquia> antigo = p.id > 0 ? dados::periodoFranquia(db, p.id) : std::nullopt;
    const bool mudou = !antigo || antigo->dataI != p.dataI || antigo->dataF != p.dataF ||
                       qAbs(antigo->horas - p.horas) > 1e-9;
    // Comes before the field checks, so a changed period with consumption gets this refusal even
    // if its new dates are wrong too. Every refusal returns before the commit.
    if (antigo && mudou) {
        const QList<MesFranquia> meses = dados::mesesFranquiaPeriodo(db, p.id);
        if (std::any_of(meses.begin(), meses.end(), [](const MesFranquia& m) { return m.consumo > 0; })) {
            r.recusa = mensagensfranquia::periodoComFichas();
            return r;
        }
    }
    // Both dates are known to be valid before they are compared. The negated test on the hours
    // also refuses a value that is not a number.
    if (!p.dataI.isValid()) r.recusa = mensagensfranquia::semInicio();
    else if (!p.dataF.isValid()) r.recusa = mensagensfranquia::semFim();
    else if (p.dataF < p.dataI) r.recusa = mensagensfranquia::inicioAposFim();
    else if (!(p.horas > 0)) r.recusa = mensagensfranquia::semHoras();
    if (r.recusa) return r;
    // The month rows need the key under which the period was stored, which for a new one is known
    // only after the save.
    PeriodoFranquia gravado = p;
    gravado.id = dados::gravaPeriodoFranquia(db, p);
    r.id = gravado.id;
    // An unchanged period keeps its rows and their consumption.
    if (mudou) {
        const QString aviso =
            acumulaSaldo ? DistribuiFranquiaAcumulada(db, gravado) : DistribuiFranquiaPeriodo(db, gravado);
        if (!aviso.isEmpty()) r.avisos << aviso;
    }
    t.commit();
    return r;
}

void RevisaSaldosFranquia(db::Database& db, const QString& contrato, bool acumulaSaldo)
{
    db::Transaction t(db);
    dados::apagaMesesContrato(db, contrato);
    QList<MesFranquia> linhas;
    for (const PeriodoFranquia& p : dados::periodosFranquia(db, contrato)) {
        // Sees only the periods already handled, so the order in which they are read decides what
        // each can receive. The carry is taken before any charge.
        const double transporte = acumulaSaldo ? transporteFranquia(linhas, p.dataI) : 0.0;
        linhas << geraMesesFranquia(p, transporte);
        // Both the carry of the next period and the charging below depend on month order.
        ordenaMesesFranquia(linhas);
    }
    // Waits until all rows exist: with accumulation, hours spent in one period must also lower the
    // later rows that received its full balance as carry.
    cobraFichasFranquia(linhas, dados::fichasFranquia(db, contrato), acumulaSaldo);
    insereMesesFranquia(db, linhas);
    t.commit();
}

QString RolaFranquiaPorMeses(db::Database& db, Contrato& c, const Contrato& mostrado)
{
    // `mostrado` holds the dates of the period being closed; without both, or when `c` has the
    // same dates, there is nothing to roll.
    if (!mostrado.dtFranquiaIni.isValid() || !mostrado.dtFranquiaFim.isValid()) return {};
    if (c.dtFranquiaIni == mostrado.dtFranquiaIni && c.dtFranquiaFim == mostrado.dtFranquiaFim) return {};
    // Must run before the fields of `c` change below, as the history keeps the hours and minutes
    // of the closing period.
    dados::insereHistoricoFranquia(db, c.numero, mostrado.dtFranquiaIni, mostrado.dtFranquiaFim, c.horasFranquiaPeriodo,
                                   c.horasLancadas);
    // horasLancadas is in minutes. With 40 hours allowed and 2250 minutes posted, 37.5 hours are
    // used and 2.5 are left, shown as "2,5".
    const double sobra = mostrado.horasFranquiaPeriodo - c.horasLancadas / 60.0;
    QString mensagem;
    if (sobra > 0) {
        mensagem = s("Sobraram ") + numeroFranquiaBr(sobra) +
                   s(" horas de franquia do período anterior que serão somadas à franquia do novo período.");
        c.horasFranquiaPeriodo += sobra;
    } else {
        // With nothing left over, the allowance is taken from the history, read after the insert
        // above.
        c.horasFranquiaPeriodo = dados::horasPrimeiroHistorico(db, c.numero);
    }
    // The new period starts with no posted time. `c` is changed only in memory, so the caller must
    // save it, and the history row is written without a transaction opened here.
    c.horasLancadas = 0;
    return mensagem;
}

} // namespace lavrix::contracts
