/*
 * Keeps the commissions born of a sale account in step with it: releases, blocks, cancels or
 * deletes their payable rows in Rirod_ContaPR, and works out their due dates from a configured
 * list of days. In a batch, LeComissoesDaExecucao first reads the commissions of many accounts and
 * stores them per account; AlteraComissao then releases from those rows, and reads the table
 * itself when there are none or one has changed since. Both routes compute a release in
 * liberacaoComissao, so they write the same values. Invoice commissions and the apportionment
 * dialogs are passed on to registered services.
 */
#include "core/money/comissoes.h"

#include "core/audit/audit.h"
#include "core/money/moneycommon.h"
#include "core/routines/datas.h"
#include "core/routines/leiturasdaexecucao.h"
#include "core/routines/numeros.h"
#include "core/routines/safesave.h"
#include "core/session.h"
#include "core/serviceregistry.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <QRegularExpression>
#include <cmath>

namespace lavrix::core {

namespace {

const QString kQuebra = QStringLiteral("\r\n");
constexpr int kMaximoDias = 13;

// Appends a line to a memo field.
void acrescenta(db::RecordSet& rs, const char* campo, const QString& linha)
{
    // The record set must already be in edit. An empty or Null memo also gets the line break, so
    // its text then starts with a blank line.
    const QString nome = QLatin1String(campo);
    rs.setValue(nome, rs.value(nome).toString() + kQuebra + linha);
}

QDateTime diaInteiro(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// A day of the list in the given month: above 30 becomes 30 in the 30-day
// months, above 28 becomes 28 in February (leap years too), and never
// beyond the month's end or below 1.
QDate diaNoMes(int ano, int mes, int dia)
{
    if (dia > 30 && (mes == 4 || mes == 6 || mes == 9 || mes == 11)) dia = 30;
    // This has to come before the clamp below, which alone would let 29 through in a leap year.
    if (mes == 2 && dia > 28) dia = 28;
    const QDate primeiro(ano, mes, 1);
    return QDate(ano, mes, std::clamp(dia, 1, primeiro.daysInMonth()));
}

// The same day one month on, clipped to the month's end (February at 28).
QDate mesSeguinte(const QDate& d)
{
    // Only the year and month are taken from addMonths; the original day goes through diaNoMes
    // again. From 31/01/2024 addMonths gives 29/02, but the result is 28/02/2024.
    const QDate n = d.addMonths(1);
    return diaNoMes(n.year(), n.month(), d.day());
}

// The share of a commission that a payment releases: amount / divisor (a
// divisor of 0 counts as 1), at four decimals.
Currency parcela(Currency valor, double divisor)
{
    // A divisor that is not finite also releases the whole amount. Otherwise the raw value,
    // counted in ten-thousandths, is divided and rounded: 100.0000 is 1000000, and by 3 gives
    // 333333, or 33.3333.
    if (divisor == 0 || !std::isfinite(divisor)) return valor;
    return Currency::fromRaw(std::llround(double(valor.raw()) / divisor));
}

// A release's new values of one commission row, from the values it holds.
struct LiberacaoComissao {
    // The amount now payable, at most the original value.
    Currency valor;
    QString historico;
    std::optional<QString> obs; // set only for a part release
    QDateTime vencimento;
    // The due date itself when it is a working day by ProximoDiaUtil, else the day that function
    // moves it to.
    QDateTime programada;
};

// Only computes and touches no row, so that the batch update and the record set in AlteraComissao
// can share it. The history comes in by value and is extended here; the caller must write it back.
LiberacaoComissao liberacaoComissao(Currency valor, Currency original, Currency pago, QString historico,
                                    const QString& obs, const QDateTime& anterior, double divisor,
                                    const QDateTime& agora, const QString& quando, const QString& usuario)
{
    LiberacaoComissao r;
    // What was already paid counts towards the release. With an original of 300, 200 paid, a value
    // of 200 and a divisor of 2, it is 200 + 100 = 300, a full release; with nothing paid it is
    // 100, a part release.
    const Currency liberado = pago + parcela(valor, divisor);
    if (liberado >= original) {
        // The original value is the ceiling, even when payments plus share add up to more.
        r.valor = original;
        historico += kQuebra + QStringLiteral("- Comissão liberada em ") + quando + QStringLiteral(" por: ") + usuario +
                     QStringLiteral(" devido a baixa da Conta que a originou.");
    } else {
        r.valor = liberado;
        historico += kQuebra + QStringLiteral("- Comissao liberada Parcialmente em ") + quando + QStringLiteral(" por: ") +
                     usuario + QStringLiteral(" devido a baixa parcial da Conta que a originou.");
        r.obs = obs + kQuebra + QStringLiteral(" -> ATENÇÃO <-   Somente R$ ") + FormataValor(6, 2, liberado.toDouble()) +
                QStringLiteral(" poderá ser pago do valor desta comissão");
    }
    // The due date counts from the day of the release, not from the old due date. A malformed day
    // list makes diacom throw, and the exception passes through to the caller of the release.
    const QDate vencimento = diacom(agora.date());
    r.vencimento = diaInteiro(vencimento);
    r.programada = diaInteiro(ProximoDiaUtil(vencimento));
    // Only the programmed date is compared, time of day included, and the new one is at midnight.
    // A row that had no date gets the history line too.
    if (anterior != r.programada)
        historico += kQuebra + QStringLiteral("- Data de Programação e Vencimento recalculada  em ") + quando +
                     QStringLiteral(" por: ") + usuario +
                     QStringLiteral(" devido baixa da conta que origiou esta comissao ");
    r.historico = historico;
    return r;
}

// A commission row as LeComissoesDaExecucao read it.
struct ComissaoDaExecucao {
    int ident = 0;
    QString numdoc, cliente;
    QVariant status; // as read (Null counts 0)
    // These converted values serve the calculation. The variants below keep what was read, Null
    // included, for the comparison in the update's condition.
    Currency valor, original, pago;
    QDateTime programada;
    QVariant valorLido, originalLido, pagoLido, historicoLido, obsLido, programadaLida;
};
// Names the stored rows; storing and fetching must use the same name and the account's ident as
// key.
const char* const kComissoesDaExecucao = "ComissoesDaExecucao";

// The release over the rows read for the run, each written only if it is
// still as read. Answers false when one was not (the rows after it are left
// to the caller's own read; those before it stay released).
bool liberaComissoesLidas(db::Database& db, const QList<ComissaoDaExecucao>& lidas, double divisor,
                          const QDateTime& agora, const QString& quando, const QString& usuario, bool& pagaEncontrada)
{
    // A plain "=" does not match Null with Null, so an untouched row with an empty Obs would pass
    // for a changed one. Each engine gets its own Null-aware comparison.
    const QString igual = db.engine() == db::Engine::SQLite ? QStringLiteral("IS") : QStringLiteral("IS NOT DISTINCT FROM");
    // Filled in two steps: the operator replaces every %1 here, while %2 stays open until each row
    // shows whether Obs is written as well.
    const QString sql = QStringLiteral("UPDATE Rirod_ContaPR SET Status = :status, Historico = :historico, Valor = :valor, "
                                       "Dt_Vencim = :vencim, Dt_Progr = :progr%2 WHERE Cpr_ident = :k AND Status %1 :o_status "
                                       "AND Valor %1 :o_valor AND Valor_Or %1 :o_original AND Valor_pg %1 :o_pago "
                                       "AND Historico %1 :o_historico AND Obs %1 :o_obs AND Dt_Progr %1 :o_progr")
                            .arg(igual);
    db::Transaction transacao(db);
    for (const ComissaoDaExecucao& c : lidas) {
        const int status = c.status.toInt();
        // Settled commissions are left alone and only reported through the flag, so that the
        // caller can tell the user.
        if (status == 3 || status == 4) {
            pagaEncontrada = true;
            continue;
        }
        // Status 0 is the one a release starts from. A Null status also arrives here as 0, while
        // the update still compares it as Null.
        if (status != 0) continue;
        const LiberacaoComissao l =
            liberacaoComissao(c.valor, c.original, c.pago, c.historicoLido.toString(), c.obsLido.toString(),
                              c.programada, divisor, agora, quando, usuario);
        db::Params p{{QStringLiteral("status"), alteracaocomissao::Libera},
                     {QStringLiteral("historico"), l.historico},
                     {QStringLiteral("valor"), l.valor.toVariant()},
                     {QStringLiteral("vencim"), l.vencimento},
                     {QStringLiteral("progr"), l.programada},
                     {QStringLiteral("k"), c.ident},
                     {QStringLiteral("o_status"), c.status},
                     {QStringLiteral("o_valor"), c.valorLido},
                     {QStringLiteral("o_original"), c.originalLido},
                     {QStringLiteral("o_pago"), c.pagoLido},
                     {QStringLiteral("o_historico"), c.historicoLido},
                     {QStringLiteral("o_obs"), c.obsLido},
                     {QStringLiteral("o_progr"), c.programadaLida}};
        if (l.obs) p.insert(QStringLiteral("obs"), *l.obs);
        // No row updated means that it was changed or deleted after the batch read. The commit
        // keeps the rows released before it together with their audit entries, and false sends
        // AlteraComissao to read the rest afresh. The refused row has no audit entry yet.
        if (db.exec(sql.arg(l.obs ? QStringLiteral(", Obs = :obs") : QString()), p) == 0) {
            transacao.commit();
            return false;
        }
        // The audit rows the record set's edit and post write: before, then after.
        GravaSeg(QStringLiteral("TCpr"), QStringLiteral("Alterar"), QStringLiteral("COM"), c.numdoc, c.cliente, c.valor);
        GravaSeg(QStringLiteral("TCpr"), QStringLiteral("Gravar"), QStringLiteral("COM"), c.numdoc, c.cliente, l.valor);
    }
    transacao.commit();
    return true;
}

} // namespace

// Meant to run before a series of AlteraComissao calls on the same connection. It does nothing for
// an empty list or when leiturasDaConexao yields nothing for the connection; each call then does
// its own read.
void LeComissoesDaExecucao(db::Database& db, const QList<int>& cprIdents)
{
    if (cprIdents.isEmpty() || !detail::leiturasDaConexao(db)) return;
    QVariantList valores;
    for (int k : cprIdents) valores << k;
    const db::SqlCondition c = db::SqlCondition::in(QStringLiteral("Origem_cpr"), valores);
    db::Params p = c.params();
    p.insert(QStringLiteral("tipolan"), money::modulo().sistemaTexto(QStringLiteral("LanComissao")));
    QHash<int, QList<ComissaoDaExecucao>> porOrigem;
    // Each account starts with an empty list, so one without commissions is stored as known to
    // have none. If 7 and 9 are asked for and only 7 has rows, the release of 9 finds its empty
    // list and skips the query.
    for (int k : cprIdents) porOrigem.insert(k, {});
    db::Query q = db.select(QStringLiteral("SELECT Origem_cpr, Cpr_ident, Numdoc, Cliente, Status, Valor, Valor_Or, Valor_pg, "
                                           "Historico, Obs, Dt_Progr FROM Rirod_ContaPR WHERE Tipodoc = 'COM' AND Tipo = 'P' "
                                           "AND Tipolan = :tipolan AND ") +
                                c.text() + QStringLiteral(" ORDER BY Origem_cpr, Cpr_ident"),
                            p);
    // Null stays an empty variant instead of becoming an amount, because the update later compares
    // it with the column. Other amounts pass through Currency, the form in which the new ones are
    // written too.
    auto exato = [&q](const char* coluna) {
        const QString nome = QLatin1String(coluna);
        return q.isNull(nome) ? QVariant() : q.money(nome).toVariant();
    };
    while (q.next()) {
        ComissaoDaExecucao l;
        l.ident = q.toInt(QStringLiteral("Cpr_ident"));
        l.numdoc = q.value(QStringLiteral("Numdoc")).toString();
        l.cliente = q.value(QStringLiteral("Cliente")).toString();
        l.status = q.value(QStringLiteral("Status"));
        l.valorLido = exato("Valor");
        l.originalLido = exato("Valor_Or");
        l.pagoLido = exato("Valor_pg");
        l.valor = Currency::fromVariant(l.valorLido);
        l.original = Currency::fromVariant(l.originalLido);
        l.pago = Currency::fromVariant(l.pagoLido);
        l.historicoLido = q.value(QStringLiteral("Historico"));
        l.obsLido = q.value(QStringLiteral("Obs"));
        l.programadaLida = q.value(QStringLiteral("Dt_Progr"));
        l.programada = q.dateTime(QStringLiteral("Dt_Progr"));
        porOrigem[q.toInt(QStringLiteral("Origem_cpr"))] << l;
    }
    // Stored only after the cursor has run to its end, so each account's list is complete.
    for (auto it = porOrigem.cbegin(); it != porOrigem.cend(); ++it)
        guardaNaExecucao(db, kComissoesDaExecucao, QString::number(it.key()), it.value());
}

DiacomInvalido::DiacomInvalido(const QString& token)
    : std::runtime_error(("'" + token + "' não é um valor inteiro válido").toStdString())
{
}

// Compares with three configured entry types: two must match exactly, the third is a group whose
// prefix is enough, so a group "10" accepts "1001". CondicaoLancamentoVenda states the same rule
// in SQL, and the two must change together.
bool EhLancamentoVenda(const QString& tipolan)
{
    const TDatam_Ger& dm = money::modulo();
    const QString venda = dm.sistemaTexto(QStringLiteral("LanVenda")).trimmed();
    const QString externa = dm.sistemaTexto(QStringLiteral("lanvendaExt")).trimmed();
    const QString grupo = dm.sistemaTexto(QStringLiteral("Lan_G_Venda")).trimmed();
    const QString t = tipolan.trimmed();
    if (t.isEmpty()) return false;
    // The empty tests matter most for the group: any text starts with an empty string, so an unset
    // group would make every entry a sale.
    return (!venda.isEmpty() && t == venda) || (!externa.isEmpty() && t == externa) ||
           (!grupo.isEmpty() && t.startsWith(grupo));
}

// With semGrupo the group prefix is left out and only the two exact types count.
db::SqlCondition CondicaoLancamentoVenda(const QString& coluna, bool semGrupo)
{
    const TDatam_Ger& dm = money::modulo();
    const QString venda = dm.sistemaTexto(QStringLiteral("LanVenda")).trimmed();
    const QString externa = dm.sistemaTexto(QStringLiteral("lanvendaExt")).trimmed();
    const QString grupo = dm.sistemaTexto(QStringLiteral("Lan_G_Venda")).trimmed();
    db::SqlCondition c;
    if (!venda.isEmpty()) c = c || db::SqlCondition::equals(coluna, venda);
    if (!externa.isEmpty()) c = c || db::SqlCondition::equals(coluna, externa);
    if (!semGrupo && !grupo.isEmpty()) c = c || db::SqlCondition::startsWith(coluna, grupo);
    // With no type configured the condition matches no row. An empty one would leave the caller's
    // query unfiltered.
    return c.isEmpty() ? db::SqlCondition(QStringLiteral("1 = 0")) : c;
}

QDate diacom(const QDate& data) { return diacom(data, money::modulo().sistemaTexto(QStringLiteral("Diacom"))); }

// Picks the next due day after a date from a list such as "5,15,25". The days are expected in
// ascending order, as they are compared in the order written. An empty list or an invalid date
// returns the date unchanged.
QDate diacom(const QDate& data, const QString& lista)
{
    static const QRegularExpression separador(QStringLiteral("[,;]"));
    // One semicolon anywhere in the list pushes each result a month further, whichever separators
    // stand between the other days.
    const bool proximoSempre = lista.contains(QLatin1Char(';'));
    QList<int> dias;
    for (const QString& parte : lista.split(separador)) {
        const QString token = parte.trimmed();
        if (token.isEmpty()) continue;
        bool ok = false;
        const int dia = token.toInt(&ok);
        // Every token is checked, even those past the thirteenth, so a bad one at the end of a
        // long list still throws.
        if (!ok) throw DiacomInvalido(token);
        // The rule holds 13 days; a longer list keeps its first 13.
        if (dias.size() < kMaximoDias) dias << dia;
    }
    if (dias.isEmpty() || !data.isValid()) return data;
    const int ano = data.year();
    const int mes = data.month();
    const int d = data.day();
    const int n = int(dias.size());

    // With the single day 10, 7 March and 10 March both give 10 March, and 11 March gives 10
    // April. The day itself still counts for the current month, unlike in longer lists.
    if (n == 1) {
        const QDate r = diaNoMes(ano, mes, dias[0]);
        return d > dias[0] || proximoSempre ? mesSeguinte(r) : r;
    }
    // Each interval includes its first day and excludes its last: with 5,15,25 the 5th and the
    // 14th give the 15th, and the 15th gives the 25th. The comparison uses the days as listed;
    // clipping to the month comes only with the result.
    for (int j = 0; j + 1 < n; ++j) {
        if (dias[j] <= d && d <= dias[j + 1] - 1) {
            const QDate r = diaNoMes(ano, mes, dias[j + 1]);
            return proximoSempre ? mesSeguinte(r) : r;
        }
    }
    // Outside the intervals the first day is next: with 5,15,25 the 3rd gives the 5th of this
    // month and the 25th gives the 5th of the next. The choice of the second day applies only when
    // it is not greater than the first, since otherwise the loop has already handled that date.
    if (d <= dias[0] || d >= dias[n - 1]) {
        const QDate r = diaNoMes(ano, mes, d == dias[0] ? dias[1] : dias[0]);
        return d >= dias[n - 1] || proximoSempre ? mesSeguinte(r) : r;
    }
    // No rule applies: the date as it is.
    return data;
}

// The change code is both the action and the value written to Status. The divisor matters only for
// a release. Calls for another account type or for an entry that is not a sale return before the
// database is touched.
void AlteraComissao(int alteracao, int cprIdent, double divisor, const QString& tipolan, const QString& tipo,
                    const QDateTime& agoraDado)
{
    if (tipo.trimmed().toUpper() != QLatin1String("R")) return;
    TDatam_Ger& dm = money::modulo();
    if (!EhLancamentoVenda(tipolan)) return;

    // One instant serves the whole call, so all rows carry the same time in their history and the
    // same base for the due date.
    const QDateTime agora = agoraDado.isValid() ? agoraDado : QDateTime::currentDateTime();
    const QString quando = money::dataHoraTexto(agora);
    const QString usuario = session().userCode;
    db::Database db = database();
    // The caller's transaction, not the one this routine opens below.
    const bool transacaoDoChamador = db.transactionDepth() > 0;

    // The columns the changes below read, write and audit (the update and
    // the delete go by the key and write only the columns set).
    db::RecordSet rs(db, QStringLiteral("SELECT Cpr_ident, Numdoc, Cliente, Status, Valor, Valor_Or, Valor_pg, Historico, "
                                        "Obs, Dt_Vencim, Dt_Progr FROM Rirod_ContaPR WHERE Tipodoc = 'COM' AND Tipo = 'P' "
                                        "AND Tipolan = :tipolan AND Origem_cpr = :origem ORDER BY Cpr_ident"));
    rs.setObjectName(QStringLiteral("TcomissaoAltera"));
    rs.setUpdateTable(QStringLiteral("Rirod_ContaPR"), {QStringLiteral("Cpr_ident")});
    rs.addField(QStringLiteral("Cpr_ident"), db::ColumnType::Integer).setAutoIncrement();
    rs.setParam(QStringLiteral("tipolan"), dm.sistemaTexto(QStringLiteral("LanComissao")));
    rs.setParam(QStringLiteral("origem"), cprIdent);
    // The same audit entry serves three events, and the moment decides which amount it records:
    // after the edit begins Valor is still the old one, before the post it is the new one.
    // liberaComissoesLidas has to write its entries by hand because it bypasses the record set.
    auto audita = [](const char* operacao) {
        return [operacao](db::RecordSet& r) {
            GravaSeg(QStringLiteral("TCpr"), QLatin1String(operacao), QStringLiteral("COM"),
                     r.value(QStringLiteral("Numdoc")).toString(), r.value(QStringLiteral("Cliente")).toString(),
                     Currency::fromVariant(r.value(QStringLiteral("Valor"))));
        };
    };
    rs.afterEdit = audita("Alterar");
    rs.beforePost = audita("Gravar");
    rs.beforeDelete = audita("Apagar");

    bool pagaEncontrada = false;
    // In a batch, the rows read for the run; a row changed since leaves the
    // rest to the read below (the released ones are no longer in status 0).
    if (alteracao == alteracaocomissao::Libera) {
        // An empty list is still a value here: it means that the account has no commissions, and
        // the call ends without a query.
        if (const std::optional<QList<ComissaoDaExecucao>> lidas =
                tomaDaExecucao<QList<ComissaoDaExecucao>>(db, kComissoesDaExecucao, QString::number(cprIdent))) {
            if (liberaComissoesLidas(db, *lidas, divisor, agora, quando, usuario, pagaEncontrada)) {
                // Inside a caller's transaction no message is shown, so that transaction does not
                // stay open while a dialog waits for the user.
                if (pagaEncontrada && !transacaoDoChamador)
                    ui::information(
                        QStringLiteral("Uma ou mais Comissões associadas a esta Conta estão baixadas. Nada foi feito a elas"));
                return;
            }
            // The read below meets the settled rows again and sets the flag from their current
            // state.
            pagaEncontrada = false;
        }
    }
    {
        db::Transaction transacao(db);
        rs.open();
        int linha = 0;
        // The count is asked for on each pass because a deletion shortens the list.
        while (linha < rs.recordCount()) {
            rs.setRow(linha);
            const int status = rs.value(QStringLiteral("Status")).toInt();
            // Settled rows are skipped whatever the change, deletion included.
            if (status == 3 || status == 4) {
                pagaEncontrada = true;
                ++linha;
                continue;
            }
            // Blocking takes rows in status 1 or 2, a release those in status 0. Cancelling and
            // deleting take whatever passed the settled test above.
            const bool elegivel = alteracao == alteracaocomissao::Bloqueia ? status == 1 || status == 2
                                  : alteracao == alteracaocomissao::Libera ? status == 0
                                                                           : true;
            if (!elegivel) {
                ++linha;
                continue;
            }
            // A refused deletion throws before the commit, so the call does not end with only some
            // of the rows confirmed as deleted.
            if (alteracao == alteracaocomissao::Apaga) {
                // The row leaves the list; the next one takes its place.
                if (!ApagaDataSet(rs, false)) throw ui::Abort();
                continue;
            }
            rs.edit();
            rs.setValue(QStringLiteral("Status"), alteracao);
            if (alteracao == alteracaocomissao::Bloqueia) {
                acrescenta(rs, "Historico",
                           QStringLiteral("Comissao bloqueada em ") + quando + QStringLiteral(" por ") + usuario +
                               QStringLiteral(" devido a reabertura da Conta que a originou."));
                // Takes back a part release: a commission of 300 reduced to 100 is 300 again, so
                // that the next release starts from the full value.
                rs.setValue(QStringLiteral("Valor"), rs.value(QStringLiteral("Valor_Or")));
            } else if (alteracao == alteracaocomissao::Cancela) {
                acrescenta(rs, "Historico",
                           QStringLiteral("Comissao Cancelada em ") + quando + QStringLiteral(" por ") + usuario +
                               QStringLiteral(" devido ao Cancelamento da Conta que a originou."));
            } else if (alteracao == alteracaocomissao::Libera) {
                const LiberacaoComissao l = liberacaoComissao(
                    Currency::fromVariant(rs.value(QStringLiteral("Valor"))),
                    Currency::fromVariant(rs.value(QStringLiteral("Valor_Or"))),
                    Currency::fromVariant(rs.value(QStringLiteral("Valor_pg"))), rs.value(QStringLiteral("Historico")).toString(),
                    rs.value(QStringLiteral("Obs")).toString(), rs.value(QStringLiteral("Dt_Progr")).toDateTime(), divisor,
                    agora, quando, usuario);
                rs.setValue(QStringLiteral("Valor"), l.valor.toVariant());
                rs.setValue(QStringLiteral("Historico"), l.historico);
                // A full release leaves the existing note as it is.
                if (l.obs) rs.setValue(QStringLiteral("Obs"), *l.obs);
                rs.setValue(QStringLiteral("Dt_Vencim"), l.vencimento);
                rs.setValue(QStringLiteral("Dt_Progr"), l.programada);
            }
            GravaDataSet(rs, QStringLiteral("Rirod_ContaPR"), false);
            // An edited row keeps its place in the open list even though its status changed, so
            // the index must advance here, unlike after a deletion.
            ++linha;
        }
        // The only commit of this route: an exception on any row leaves all of them unconfirmed.
        transacao.commit();
    }
    // Stands outside the block above, so this routine's own transaction has ended before the
    // dialog opens.
    if (pagaEncontrada && !transacaoDoChamador)
        ui::information(QStringLiteral("Uma ou mais Comissões associadas a esta Conta estão baixadas. Nada foi feito a elas"));
}

void Gera_Comissoes_Fatura(const PedidoComissoesFatura& pedido)
{
    // Called after the receivable is saved: a missing generator only tells.
    if (GeradorComissoesFatura* gerador = service<GeradorComissoesFatura>())
        gerador->Gera_Comissoes_Fatura(pedido);
    else
        ui::information(notAvailableMessage());
}

// False can mean that no dialog service is installed, in which case the user has already been
// told; otherwise the answer is the dialog's own.
bool F_Inicia_Rateio(const PedidoRateio& pedido)
{
    DialogosRateio* dialogos = service<DialogosRateio>();
    if (!dialogos) {
        ui::information(notAvailableMessage());
        return false;
    }
    // The parameter only selects which of the two dialogs opens; both get the same request.
    const bool multiplo = datamGer().LeParametroLogico(QStringLiteral("UsaRateioUCusteio"));
    return dialogos->inicia(multiplo ? DialogoRateio::RateioCusteio : DialogoRateio::RateioValor, pedido);
}

} // namespace lavrix::core
