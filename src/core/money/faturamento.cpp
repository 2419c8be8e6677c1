/*
 * Issues the billing statements on the session's connection and turns time sheets and budgets into
 * a text of remaining hours. The marks and the franchise balance are single updates that put given
 * values in place, while the history snapshot builds its four INSERT ... SELECT statements with
 * copia and runs them in one transaction. For the budget, minutosPorPar reduces both the planned
 * and the used hours to minutes per instance and group, SaldoBudgetHoras subtracts one from the
 * other, and Transforma_Min_Hora_Brisco writes the result. No state is kept between calls, so each
 * one works from what the tables hold at that moment.
 */
#include "core/money/faturamento.h"

#include "core/session.h"
#include "platform/db/query.h"

#include <QHash>
#include <QMap>
#include <algorithm>
#include <stdexcept>

namespace lavrix::core {

using db::SqlCondition;

namespace {

// The columns each snapshot copies, in the history tables' order (the
// history date follows the key).
const char* const kColunasContaPR =
    "Tipodoc, Numdoc, Cliente, Tipo, Centro, TipodocOr, NumDocOr, Valor, Dt_aceite, Dt_Vencim, Dt_Progr, Valor_pg, "
    "Multa, Juros, Tipolan, Desconto, Baixado, Dt_baixa, Portador, Status, Historico, Obs, NumNf, Valor_Or, Bordero, "
    "Dt_envio, Repr, Irrf, Dt_Digit, Autoriz, Codigo_Comp, Unidade, Moeda, CSLL, COFINS, PIS, ISS, INSS, PRConta, "
    "Contrato, Origem_cpr, Ident_Rate, codRemessa, StatusCob, NumeroBanco, nossonumero, numprocesso, cliente_servico, "
    "DCSLL, CCSLL, DCOFINS, CCOFINS, DPIS, CPIS, DISS, CISS, DINSS, CINSS, DIR, CIR, EXPORTADO_MAQ, EXPORTADO, "
    "CustasProcessuais_Keltra, Desconto_Keltra, Juros_Keltra, Honorarios_Keltra, CodAcordo, codigo_boleto, cod_pasta, "
    "status_envio_pagfor, codigo_barras, JaRateouReceitas, id_substatus, Id_Projeto";
const char* const kColunasContPrBx =
    "Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, Dt_baixa, Portador, Obs, NumNf, "
    "Juros, Repr, Dt_Compet, DT_Concil, Codigo_Comp, Unidade, PRConta, Contrato, Ident_Cpr, origem_cpr, Ident_Rate, "
    "exportado, cliente_servico, hist_usuario, Exportado_Keltra, dataCambioBX, valorCambioBX, moeda, Desconto, "
    "BxGerBoleto, estorno, Historico";
// Both apportionment tables are copied with this one list, so a column added here must exist in
// the two tables and in their two history tables.
const char* const kColunasRateio = "Setor, Valor_R, Rateio_Or, Unidade, TipoLan, TipoCusteio, CodCusteio";

// The same column list is used for the target and the source, which keeps the values lined up
// whatever its order. With table Rirod_Rateio_CB_Setor and key Ident_Rat the statement reads
// INSERT INTO Rirod_Rateio_CB_Setor_Hist (Ident_Rat, DataHist, Setor, ...) SELECT Ident_Rat,
// :DataHist, Setor, ... The names are pasted into the SQL, so pass only constants of the program.
QString copia(const char* tabela, const char* chave, const char* colunas)
{
    const QString t = QLatin1String(tabela);
    const QString lista = QLatin1String(chave) + QStringLiteral(", ");
    return QStringLiteral("INSERT INTO ") + t + QStringLiteral("_Hist (") + lista + QStringLiteral("DataHist, ") +
           QLatin1String(colunas) + QStringLiteral(") SELECT ") + lista + QStringLiteral(":DataHist, ") +
           QLatin1String(colunas) + QStringLiteral(" FROM ") + t;
}

// "hh:mm" (a comma allowed as decimal mark) in minutes: the hours of the
// first two characters and the minutes of the fourth and fifth, each read as
// a whole number (0 when it does not read). A time kept as a moment counts
// its time of day.
int minutosDoTexto(const QVariant& valor)
{
    if (valor.metaType().id() == QMetaType::QDateTime || valor.metaType().id() == QMetaType::QTime) {
        const QTime hora = valor.metaType().id() == QMetaType::QTime ? valor.toTime() : valor.toDateTime().time();
        return hora.hour() * 60 + hora.minute();
    }
    const QString texto = valor.toString();
    auto inteiro = [](QString parte) {
        parte.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = parte.trimmed().toDouble(&ok);
        return ok ? int(v) : 0;
    };
    // The positions are fixed, so the hours need their leading zero: "08:30" gives 8 * 60 + 30 =
    // 510.
    return inteiro(texto.mid(0, 2)) * 60 + inteiro(texto.mid(3, 2));
}

// Null becomes the empty key and blanks around a code are dropped, so that codes from the budget,
// the time sheets and the description tables compare equal.
QString chave(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

bool ehTodas(const QString& s) { return s.compare(QLatin1String("Todas"), Qt::CaseInsensitive) == 0; }

using Par = std::pair<QString, QString>; // instância, grupo

// Minutes per (instance, group), summed over a grouped read whose columns
// are the instance, the group, the time text and the count of rows.
QMap<Par, int> minutosPorPar(db::Query q)
{
    // The read groups equal time texts, so the minutes are multiplied by the row count: three rows
    // of "01:30" add 90 * 3 = 270. A pair comes back once for each different time text, which is
    // why the value is added and not assigned.
    QMap<Par, int> r;
    while (q.next()) r[{chave(q.value(0)), chave(q.value(1))}] += minutosDoTexto(q.value(2)) * q.value(3).toInt();
    return r;
}

// Expects a statement whose first two columns are the code and its description. If a code comes
// twice, the later row replaces the earlier one.
QHash<QString, QString> descricoes(const QString& sql)
{
    QHash<QString, QString> r;
    db::Query q = database().select(sql);
    while (q.next()) r.insert(chave(q.value(0)), q.value(1).toString());
    return r;
}

} // namespace

void AtualizaCentralFat(const QString& contrato, const QString& cliente, const QDateTime& data, const QString& tipo,
                        const QString& numdoc, const QString& conta, bool parcial)
{
    // A blank account needs its own condition, because an equality never matches NULL.
    const SqlCondition daConta = conta.trimmed().isEmpty() ? SqlCondition(QStringLiteral("COALESCE(Conta, '') = ''"))
                                                 : SqlCondition::equals(QStringLiteral("Conta"), conta);
    // The account condition names its own parameters, so the map starts from them and the fixed
    // ones are added. Text and parameters must come from the same condition object.
    db::Params p = daConta.params();
    p.insert(QStringLiteral("NumDoc"), numdoc);
    p.insert(QStringLiteral("Parcial"), parcial ? 1 : 0);
    p.insert(QStringLiteral("Data"), data);
    p.insert(QStringLiteral("Contrato"), contrato);
    p.insert(QStringLiteral("Cliente"), cliente);
    p.insert(QStringLiteral("Tipo"), tipo);
    database().exec(QStringLiteral("UPDATE Rirod_CentralFat SET Faturado = 1, Parcial = :Parcial, NumDoc = :NumDoc "
                                   "WHERE Data = :Data AND Contrato = :Contrato AND Cliente = :Cliente AND Tipo = :Tipo") +
                        daConta.andClause(),
                    p);
}

// NumDoc stays on the rows, so they can still be found by the document after the cancellation, and
// a repeated call leaves them as they are.
void CancelaCentralFat(const QString& numdoc, const QString& tipo)
{
    database().exec(QStringLiteral("UPDATE Rirod_CentralFat SET Faturado = 0 WHERE NumDoc = :NumDoc AND Tipo = :Tipo"),
                    {{QStringLiteral("NumDoc"), numdoc}, {QStringLiteral("Tipo"), tipo}});
}

// Both figures replace the stored ones and are not added to them, so the caller passes the new
// totals. An ident without a row changes nothing.
void AtualizaSaldoFranquia(int ident, double consumo, double saldo)
{
    database().exec(
        QStringLiteral("UPDATE Rirod_Franquia_Distribuida SET Consumo = :Consumo, Saldo = :Saldo WHERE Ident = :Ident"),
        {{QStringLiteral("Consumo"), consumo}, {QStringLiteral("Saldo"), saldo}, {QStringLiteral("Ident"), ident}});
}

void GravaHistoricoCPR(const QDateTime& dataHist)
{
    db::Database& db = database();
    // One moment is bound to all four copies, so the rows of a snapshot can be matched across the
    // history tables by DataHist.
    const db::Params p{{QStringLiteral("DataHist"), dataHist}};
    db::Transaction t(db);
    // There is no WHERE: the whole table is copied on each call, settled and cancelled documents
    // included.
    db.exec(copia("Rirod_ContaPR", "Cpr_ident", kColunasContaPR), p);
    db.exec(copia("Rirod_ContPrBx", "B_Ident", kColunasContPrBx), p);
    db.exec(copia("Rirod_Rateio_CPR_Setor", "Ident_Rat", kColunasRateio), p);
    db.exec(copia("Rirod_Rateio_CB_Setor", "Ident_Rat", kColunasRateio), p);
    t.commit();
}

// 125 minutes give "02:05" and 6000 give "100:00". Division and remainder both carry the sign, so
// -65 gives -1 and -5; the "-5" turns into "05" and the text is "-1:05".
QString Transforma_Min_Hora_Brisco(int minutos)
{
    QString horas = QString::number(minutos / 60);
    if (horas.size() < 2) horas.prepend(QLatin1Char('0'));
    const QString resto = (QStringLiteral("0") + QString::number(minutos % 60)).right(2).replace(QLatin1Char('-'), QLatin1Char('0'));
    const QString texto = horas + QLatin1Char(':') + resto;
    return texto == QLatin1String("00:00") ? QString(5, QLatin1Char(' ')) : texto;
}

QString SaldoBudgetHoras(const QString& pasta)
{
    db::Database& db = database();
    const db::Params p{{QStringLiteral("p"), pasta}};
    // Several budget rows of one pair are summed here, so they end up as a single line of the
    // text.
    const QMap<Par, int> previsto = minutosPorPar(
        db.select(QStringLiteral("SELECT PB_Instancia, PB_Grupo_adv, PB_horas, COUNT(*) FROM RIROD_PASTAS_BUDGET "
                                 "WHERE PB_Codigo_Comp = :p GROUP BY PB_Instancia, PB_Grupo_adv, PB_horas"),
                  p));
    if (previsto.isEmpty()) return QStringLiteral("\rBudget de horas não utilizado");
    // The inner join supplies the group through the lawyer, so a time sheet whose lawyer has no
    // row in RIROD_ADVOGADO counts as no use.
    const QMap<Par, int> usado = minutosPorPar(
        db.select(QStringLiteral("SELECT F.Instancia, A.GrupoAdv, F.Tempo, COUNT(*) FROM RIROD_FICHAT F "
                                 "JOIN RIROD_ADVOGADO A ON A.Codigo = F.Advogado WHERE F.Pasta = :p "
                                 "GROUP BY F.Instancia, A.GrupoAdv, F.Tempo"),
                  p));
    const QHash<QString, QString> grupos = descricoes(QStringLiteral("SELECT Codigo, Descricao FROM Rirod_GrupoAdvogado"));
    const QHash<QString, QString> instancias = descricoes(QStringLiteral("SELECT Codigo, Descicao FROM Rirod_Instancia"));
    // Adds up the used minutes of the pairs the filter accepts; no match gives 0, which leaves the
    // budget whole.
    auto usoOnde = [&](auto filtro) {
        int total = 0;
        for (auto it = usado.cbegin(); it != usado.cend(); ++it)
            if (filtro(it.key())) total += it.value();
        return total;
    };

    struct Linha {
        QString instancia, grupo; // empty: all
        int minutos;
    };
    QList<Linha> linhas;
    // Each budget row is reduced on its own, so one time sheet can count against several rows, for
    // example a "Todas" row and the row of its exact pair. With 10:00 planned and 07:30 used, 600
    // - 450 = 150 minutes remain, shown as "02:30".
    for (auto it = previsto.cbegin(); it != previsto.cend(); ++it) {
        const auto& [instancia, grupo] = it.key();
        const bool todasInst = ehTodas(instancia);
        const bool todosGrupos = ehTodas(grupo);
        if (todasInst && todosGrupos) {
            linhas << Linha{{}, {}, it.value() - usoOnde([](const Par&) { return true; })};
        } else if (todosGrupos) {
            // A code without a description is shown as the code itself. The filter compares codes,
            // not descriptions.
            linhas << Linha{instancias.value(instancia, instancia), {},
                            it.value() - usoOnde([&](const Par& u) { return u.first == instancia; })};
        } else if (todasInst) {
            linhas << Linha{{}, grupos.value(grupo, grupo),
                            it.value() - usoOnde([&](const Par& u) { return u.second == grupo; })};
        } else {
            linhas << Linha{instancias.value(instancia, instancia), grupos.value(grupo, grupo),
                            it.value() - usado.value(it.key(), 0)};
        }
    }
    // Names standing for all are still empty at this point, so those lines come before the named
    // ones. "Todas" is put in only afterwards, as it would otherwise sort among the names.
    std::stable_sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
        const int i = a.instancia.compare(b.instancia, Qt::CaseInsensitive);
        return i != 0 ? i < 0 : a.grupo.compare(b.grupo, Qt::CaseInsensitive) < 0;
    });
    auto ouTodas = [](const QString& s) { return s.isEmpty() ? QStringLiteral("Todas") : s; };
    QString texto;
    for (const Linha& l : linhas)
        texto += QStringLiteral("\rRestante ") + ouTodas(l.instancia) + QStringLiteral(" - Grupo ") + ouTodas(l.grupo) +
                 QStringLiteral(" : ") + Transforma_Min_Hora_Brisco(l.minutos) + QStringLiteral(" hora(s)");
    return texto;
}

SqlCondition MultiplosGruposTipoLancto(const QStringList& grupos, const QString& prefixo, const QString& coluna)
{
    // Prefixes "C" and "C." both lead to "C.Tipolan" for the column Tipolan.
    QString alias = prefixo.trimmed();
    if (alias.endsWith(QLatin1Char('.'))) alias.chop(1);
    const QString referencia = alias.isEmpty() ? coluna.trimmed() : alias + QLatin1Char('.') + coluna.trimmed();
    // The reference becomes part of the SQL text and cannot be bound like a value, so it has to
    // pass this check before a condition is built on it.
    if (!SqlCondition::isColumnReference(referencia))
        throw std::invalid_argument("not a column reference: " + referencia.toStdString());
    QList<SqlCondition> termos;
    // An empty code is skipped because as a prefix it would match every launch type and defeat the
    // other terms.
    for (const QString& g : grupos)
        if (!g.isEmpty()) termos << SqlCondition::startsWith(referencia, g);
    return SqlCondition::anyOf(termos);
}

} // namespace lavrix::core
