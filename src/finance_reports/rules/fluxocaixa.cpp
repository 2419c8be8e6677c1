/*
 * Rebuilds, recalculates or clears the daily cash flow of one unit. Each entry point opens a
 * transaction and takes the table lock before it touches the rows. TransfereFluxo works on a copy
 * of the stored days: ZeraSel clears it, the open amounts and the opening balance go in, and
 * Recalc runs the balance last. GravaObra then compares the copy with the rows first read and
 * writes the differences. The one state that outlives a call is the installed function in
 * atualFluxDet.
 */
#include "finance_reports/rules/fluxocaixa.h"

#include "finance_reports/rules/conversaomoedas.h"
#include "finance_reports/rules/detalhefluxo.h"

#include <QHash>
#include <algorithm>

namespace lavrix::finance_reports {

namespace {

// The holder is built on the first call, so installing during start-up works whatever the order of
// static initialisation.
AtualizacaoFluxDet& atualFluxDet()
{
    static AtualizacaoFluxDet f;
    return f;
}

bool emReaisFluxo(const QString& moeda)
{
    const QString m = moeda.trimmed();
    return m.isEmpty() || m == QLatin1String("R$");
}

void ordenaDiasFluxo(std::vector<DiaFluxo>& dias)
{
    // New rows (Id 0) after the stored ones of their day.
    std::stable_sort(dias.begin(), dias.end(), [](const DiaFluxo& a, const DiaFluxo& b) {
        if (a.Data != b.Data) return a.Data < b.Data;
        // On one day Id 7 sorts before Id 0, though 0 is the smaller number; two new rows compare
        // equal and keep the order in which they were added.
        if ((a.Id == 0) != (b.Id == 0)) return b.Id == 0;
        return a.Id < b.Id;
    });
}

} // namespace

void instalaAtualFluxDet(AtualizacaoFluxDet f) { atualFluxDet() = std::move(f); }

void ZeraSel(DiasEmObra& obra, const QDate& inicio)
{
    auto& dias = obra.dias;
    if (dias.empty()) return;
    ordenaDiasFluxo(dias);
    QDate d = inicio;
    std::size_t carry = 0;
    if (dias.front().Data < inicio) {
        // The latest stored day on or before the start.
        for (std::size_t i = 0; i < dias.size(); ++i)
            if (dias[i].Data <= inicio) d = dias[i].Data;
        while (carry < dias.size() && dias[carry].Data != d) ++carry;
    }
    DiaFluxo& c = dias[carry];
    // The balance goes on one side as an amount of zero or more: -50 becomes Pagar 50 and Receber
    // 0.
    if (c.Saldo >= Currency()) {
        c.Pagar = Currency();
        c.Receber = c.Saldo;
    } else {
        c.Pagar = -c.Saldo;
        c.Receber = Currency();
    }
    std::vector<DiaFluxo> ficam;
    for (DiaFluxo& r : dias) {
        if ((r.Data > d && !r.temAjuste()) || r.Data < d) {
            if (r.Id) obra.apagados.push_back(r.Id);
            continue;
        }
        // The amounts go back to the manual ones because the open amounts are added again after
        // this; what the last rebuild put there would otherwise count twice.
        if (r.temAjuste()) {
            r.Pagar = r.ModPag;
            r.Receber = r.ModRec;
        }
        ficam.push_back(r);
    }
    dias = std::move(ficam);
}

void PoeValorNoDia(DiasEmObra& obra, const QDate& dia, const QString& tipo, Currency valor)
{
    auto it = std::find_if(obra.dias.begin(), obra.dias.end(), [&](const DiaFluxo& r) { return r.Data == dia; });
    if (it == obra.dias.end()) {
        DiaFluxo n;
        n.Data = dia;
        n.Unidade = obra.unidade;
        obra.dias.push_back(n);
        // push_back can move the whole vector, which ends the old iterator, so it is taken again.
        it = obra.dias.end() - 1;
    }
    (tipo == QLatin1String("P") ? it->Pagar : it->Receber) += valor;
}

QString rotuloSaldoAnterior(bool banco, bool contas)
{
    QString r = banco ? QStringLiteral("Banco ") : QString();
    if (contas) r = r.isEmpty() ? QStringLiteral("CPR") : r + QStringLiteral("e CPR");
    return r;
}

void PoeSaldoAnterior(DiasEmObra& obra, const QDate& inicio, Currency receber, Currency pagar, const QString& rotulo)
{
    const QDate vespera = inicio.addDays(-1);
    auto it = std::find_if(obra.dias.begin(), obra.dias.end(), [&](const DiaFluxo& r) { return r.Data == vespera; });
    const QString texto = QStringLiteral("Saldo Ant de ") + rotulo;
    if (it != obra.dias.end()) {
        // The net goes into Receber even when negative: 100 to receive and 130 to pay add -30, and
        // Pagar stays as it was.
        it->Receber += receber - pagar;
        it->OBS += texto;
        return;
    }
    DiaFluxo n;
    n.Data = vespera;
    n.Receber = receber - pagar;
    n.OBS = texto;
    n.Unidade = obra.unidade;
    obra.dias.push_back(n);
}

void Recalc(std::vector<DiaFluxo>& dias, const QString& moeda)
{
    ordenaDiasFluxo(dias);
    Currency saldo;
    for (DiaFluxo& r : dias) {
        // Day results of 100, -30 and 50 give balances of 100, 70 and 120; this holds only in date
        // order, hence the sort.
        saldo += r.SaldoDia();
        r.Saldo = saldo;
        r.Moeda = moeda;
    }
}

void GravaObra(db::Database& db, const std::vector<DiaFluxo>& antes, DiasEmObra& obra)
{
    for (qint64 id : obra.apagados) ApagaDiaFluxo(db, id);
    QHash<qint64, const DiaFluxo*> porId;
    for (const DiaFluxo& a : antes) porId.insert(a.Id, &a);
    for (DiaFluxo& r : obra.dias) {
        if (r.Id == 0) {
            InsereDiaFluxo(db, r);
            continue;
        }
        const DiaFluxo* a = porId.value(r.Id);
        // An unchanged row is not written; this relies on antes being the rows as read, untouched
        // by the rebuild.
        if (!a || !(*a == r)) AtualizaDiaFluxo(db, r);
    }
}

void TransfereFluxo(db::Database& db, const ParametrosFluxo& p, const AmbienteFluxo& amb)
{
    db::Transaction t(db);
    TravaFluxo(db);
    const std::vector<DiaFluxo> antes = LeDiasFluxo(db, p.unidade);
    DiasEmObra obra{antes, {}, p.unidade.trimmed()};
    if (!obra.dias.empty()) ZeraSel(obra, p.inicio);

    const QDate hoje = amb.hoje.isValid() ? amb.hoje : QDate::currentDate();
    if (amb.multiplasMoedas && !p.moedaDestino.trimmed().isEmpty()) {
        // Each record converted into the chosen currency.
        ConversorMoedas conv(db);
        const std::vector<RegistroAbertoFluxo> regs = LeRegistrosAbertosFluxo(db, p);
        int feitos = 0;
        for (const RegistroAbertoFluxo& r : regs) {
            const Currency valor = valorConvertidoFluxo(db, conv, r.cprIdent, r.status, r.moeda, p.moedaDestino, r.valor, hoje);
            const Currency pago = conv.RetornaBaixaConvertidaMoeda(p.moedaDestino, r.cprIdent, false);
            PoeValorNoDia(obra, r.dia, r.tipo, valor - pago);
            // The callback runs at every 200th record, and throwing here leaves before t.commit().
            if (amb.progresso && ++feitos % 200 == 0 && !amb.progresso(feitos, int(regs.size())))
                throw TransferenciaCancelada();
        }
    } else {
        QHash<QString, Currency> taxas;
        for (const AbertoFluxo& a : LeAbertosFluxo(db, p)) {
            Currency valor = a.aberto;
            if (!amb.multiplasMoedas && !emReaisFluxo(a.moeda) && amb.taxaDoDia) {
                auto it = taxas.find(a.moeda);
                if (it == taxas.end()) it = taxas.insert(a.moeda, amb.taxaDoDia(a.moeda, hoje));
                // Open 20 at a rate of 5 goes in as 100; without a positive rate it goes in as 20.
                // The rate is asked once per currency text.
                if (*it > Currency()) valor = *it * a.aberto;
            }
            PoeValorNoDia(obra, a.dia, a.tipo, valor);
        }
    }
    if (amb.progresso && !amb.progresso(1, 1)) throw TransferenciaCancelada();

    const bool contas = p.atraso != ContasEmAtraso::NaoUsar;
    if (contas || p.saldoBancario) {
        Currency receber, pagar;
        if (contas) std::tie(receber, pagar) = SomaAtrasoFluxo(db, p);
        if (p.saldoBancario) {
            const auto [r, pg] = SaldoBancarioFluxo(db, p, amb.porDataConciliacao);
            receber += r;
            pagar += pg;
        }
        PoeSaldoAnterior(obra, p.inicio, receber, pagar, rotuloSaldoAnterior(p.saldoBancario, contas));
    }
    Recalc(obra.dias, p.moedaDestino.trimmed());
    GravaObra(db, antes, obra);
    // Runs before the commit, so an exception from it also undoes the day rows.
    if (atualFluxDet()) atualFluxDet()(db, p);
    t.commit();
}

void RecalculaFluxo(db::Database& db, const QString& unidade, const QString& moeda)
{
    db::Transaction t(db);
    TravaFluxo(db);
    const std::vector<DiaFluxo> antes = LeDiasFluxo(db, unidade);
    DiasEmObra obra{antes, {}, unidade};
    // apagados stays empty here, so no row is deleted, and a stored row is written only if its
    // balance or currency changed.
    Recalc(obra.dias, moeda.trimmed());
    GravaObra(db, antes, obra);
    t.commit();
}

void ZeraFluxo(db::Database& db, const QString& unidade)
{
    db::Transaction t(db);
    TravaFluxo(db);
    ApagaDiasFluxo(db, unidade);
    t.commit();
}

} // namespace lavrix::finance_reports
