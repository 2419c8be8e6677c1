/*
 * Computes bank account balances in memory and prepares the statement that goes with them.
 * CalculaSaldosBancarios reads the accounts first, gives each a slot, and then posts grouped sums
 * and single foreign settlements into those slots. SaldoInicialSaldoBan reuses that calculation
 * for the day before the run and adds up the accounts it returns. AbreDetalhes reads the statement
 * lines on their own path, and AtualizaSaldoCorrente fills their Saldo from an opening value
 * supplied by its caller. The checks, symbol and mask depend on the filter alone and need no
 * database.
 */
#include "finance_reports/rules/saldobancario.h"

#include "finance_reports/data/saldobancario.h"
#include "finance_reports/rules/conversaomoedas.h"
#include "platform/db/sqltext.h"

#include <QHash>
#include <algorithm>

namespace lavrix::finance_reports {

namespace {

bool ehTransfSaldo(const QString& tipolan) { return db::fold(tipolan.trimmed()) == QLatin1String("transf"); }

// The flag is separate from the amounts, so an account whose movements add up to zero is still
// returned while one that nothing touched is left out.
struct ContaCalculada {
    SaldoConta saldo;
    bool listada = false;
};

} // namespace

QList<SaldoConta> CalculaSaldosBancarios(db::Database& db, const FiltroSaldoBan& f, const QDate& ate)
{
    const QList<ContaSaldoLida> contas = LeContasSaldo(db, f);
    QList<ContaCalculada> calc;
    QHash<QString, qsizetype> indice;
    for (const ContaSaldoLida& a : contas) {
        ContaCalculada c;
        c.saldo.Codigo = a.Codigo;
        c.saldo.Descricao = a.Descricao;
        c.saldo.Agencia = a.Agencia;
        c.saldo.Conta = a.Conta;
        c.saldo.DaEmpresa = a.DaEmpresa;
        if (!f.converte && a.dataSdAnt.isValid() && a.dataSdAnt.date() <= ate) {
            // The stored opening balance: a debit when negative.
            const Currency v = f.arredonda ? a.valorSdAnt.rounded(2) : a.valorSdAnt;
            // Both columns hold positive amounts here: a stored -150,00 becomes Pagar 150,00, and
            // receber - pagar gives the sign back.
            if (v < Currency()) c.saldo.Pagar += -v;
            else c.saldo.Receber += v;
            c.listada = true;
        }
        // The size before the append is the position this account is about to take, so the insert
        // must stay ahead of it.
        indice.insert(a.Codigo, calc.size());
        calc << c;
    }
    ConversorMoedas conversor(db);
    const QString alvo = f.moedaDestino.trimmed();
    // A settlement or a sum into the account's columns (a type that is
    // neither leaves the account untouched).
    QHash<QString, bool> transferencias; // per launch type, folded once
    // In the first pass a transfer is a debit whatever its tipo; in the second (recebida) nothing
    // but transfers count, and they go to Transf. A transfer of 100,00 thus adds 100,00 to the
    // payer's Pagar and 100,00 to the receiver's Transf.
    const auto lanca = [&transferencias](ContaCalculada& c, const QString& tipo, const QString& tipolan, Currency v, bool recebida) {
        auto t = transferencias.constFind(tipolan);
        if (t == transferencias.constEnd()) t = transferencias.insert(tipolan, ehTransfSaldo(tipolan));
        const bool transf = *t;
        if (recebida) {
            if (!transf) return;
            c.saldo.Transf += v;
        } else if (tipo == QLatin1String("P") || transf) {
            c.saldo.Pagar += v;
        } else if (tipo == QLatin1String("R")) {
            c.saldo.Receber += v;
        } else {
            return;
        }
        c.listada = true;
    };
    // calc no longer grows from here on, so the positions in indice stay valid through both
    // passes.
    for (const bool recebidas : {false, true}) {
        for (const GrupoMovimentoSaldo& g : LeMovimentosSaldo(db, f, contas, ate, recebidas)) {
            const auto it = indice.constFind(g.conta);
            if (it != indice.constEnd()) lanca(calc[*it], g.tipo, g.tipolan, g.soma, recebidas);
        }
        if (!f.converte) continue;
        // Each settlement in another currency at its own exchange date and rate.
        for (const MovimentoEstrangeiroSaldo& e : LeMovimentosEstrangeirosSaldo(db, f, contas, ate, recebidas)) {
            const auto it = indice.constFind(e.conta);
            if (it == indice.constEnd()) continue;
            Currency v = conversor.converte(e.moeda, alvo, e.valor, e.dataCambio, e.taxa, Currency(), 1);
            // Rounding comes before the sum: two amounts of 10,004 add up to 20,00, where rounding
            // their sum would give 20,01.
            if (f.arredonda) v = v.rounded(2);
            lanca(calc[*it], e.tipo, e.tipolan, v, recebidas);
        }
    }
    QList<SaldoConta> r;
    for (const ContaCalculada& c : calc)
        if (c.listada) r << c.saldo;
    return r;
}

Currency SaldoInicialSaldoBan(db::Database& db, const FiltroSaldoBan& f)
{
    const bool comExtrato = f.extrato != ModoExtratoSaldo::Nenhum;
    // A start on the 10th takes balances up to the 9th. The start must be valid, which
    // VerificaSaldoBan checks for statement runs.
    const QDate ate = (comExtrato ? f.inicio : f.base).addDays(-1);
    Currency pagar, receber, transf;
    for (const SaldoConta& s : CalculaSaldosBancarios(db, f, ate)) {
        pagar += s.Pagar;
        receber += s.Receber;
        transf += s.Transf;
    }
    // Receber 500,00, Pagar 200,00 and Transf 50,00 give 350,00.
    return (receber - pagar + transf).rounded(2);
}

LinhaSaldoExtrato MarcadorSaldoExtrato(const QDate& hoje)
{
    LinhaSaldoExtrato l;
    l.descricao = QStringLiteral("XXX");
    l.Data = hoje;
    l.marcador = true;
    return l;
}

QList<LinhaSaldoExtrato> AbreDetalhes(db::Database& db, const FiltroSaldoBan& f, const QString& conta, const QDate& hoje)
{
    QList<LinhaSaldoExtrato> r = LeLinhasSaldoExtrato(db, f, conta);
    const bool comTransf = f.extrato == ModoExtratoSaldo::PorBanco && f.transferencias && !conta.isEmpty();
    if (comTransf) {
        r += LeTransferenciasSaldoExtrato(db, f, conta);
        // The sort is stable and the transfers were appended last, so with equal description and
        // date a transfer follows the ordinary line.
        std::stable_sort(r.begin(), r.end(), [](const LinhaSaldoExtrato& a, const LinhaSaldoExtrato& b) {
            const int d = QString::compare(a.descricao, b.descricao);
            if (d != 0) return d < 0;
            return a.Data < b.Data;
        });
        return r;
    }
    if (r.isEmpty()) r << MarcadorSaldoExtrato(hoje);
    return r;
}

// Each line builds on the one before, so the list must already be in its final order. From 100,00,
// a credit of 50,00 and then a debit of 30,00 leave 150,00 and 120,00.
void AtualizaSaldoCorrente(QList<LinhaSaldoExtrato>& linhas, Currency saldoInicial)
{
    Currency saldo = saldoInicial;
    for (LinhaSaldoExtrato& l : linhas) {
        saldo += l.creditos() - l.debitos();
        l.Saldo = saldo;
    }
}

PassoSaldoBan VerificaSaldoBan(const FiltroSaldoBan& f, bool converterMarcado)
{
    if (f.multiplasMoedas) {
        if (f.moeda.trimmed().isEmpty()) return PassoSaldoBan::FaltaMoeda;
        // The conversion box is ticked but the filter does not convert yet, so the target currency
        // still has to be asked for.
        if (converterMarcado && !f.converte) return PassoSaldoBan::PedeMoedaDestino;
    }
    if (f.extrato != ModoExtratoSaldo::Nenhum && !f.inicio.isValid()) return PassoSaldoBan::FaltaInicio;
    return PassoSaldoBan::Segue;
}

QString SimboloSaldoBan(const FiltroSaldoBan& f)
{
    if (!f.multiplasMoedas) return {};
    return f.converte ? f.moedaDestino.trimmed() : f.moeda.trimmed();
}

QString MascaraSaldoBan(const FiltroSaldoBan& f)
{
    if (!f.multiplasMoedas) return QStringLiteral("R$ ###0.00");
    return SimboloSaldoBan(f) + QStringLiteral(" ###0.00");
}

} // namespace lavrix::finance_reports
