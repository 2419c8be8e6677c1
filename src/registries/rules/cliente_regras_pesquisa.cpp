/*
 * Builds the client search in two steps: CondicaoPesquisaClientes joins the filters in use into
 * one SqlCondition with its bound values, and ComandoPesquisaClientes puts that condition into the
 * SELECT over the view. The condition starts from the status test of the mode, and each further
 * filter narrows it with AND. Unit codes and birthdays go through their own functions first,
 * because their typed form decides how they are compared. The command returns text alone, so the
 * caller must keep the condition to bind its values when the statement runs.
 */
#include "registries/rules/cliente_regras_pesquisa.h"

#include <QRegularExpression>

namespace lavrix::registries {

namespace {

using db::SqlCondition;

// A text of blanks counts as not filled, while the number 0 does count, since its text is "0".
bool filled(const QVariant& v) { return v.isValid() && !v.isNull() && !v.toString().trimmed().isEmpty(); }

SqlCondition comecaPesquisa(const QString& coluna, const QString& texto)
{
    // An empty text yields the empty condition, so callers can AND the result without testing the
    // filter first.
    return texto.isEmpty() ? SqlCondition() : SqlCondition::startsWith(coluna, texto);
}

SqlCondition semUnidade()
{
    // Null and '' both mean no unit; the parentheses keep the OR together when more conditions are
    // joined with AND.
    return SqlCondition(QStringLiteral("(Unidade IS NULL OR Unidade = '')"));
}

} // namespace

QString AniversarioParaFiltro(const QString& ddmm)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\s*/\\s*(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = re.match(ddmm);
    if (!m.hasMatch()) return {};
    const int dia = m.captured(1).toInt();
    const int mes = m.captured(2).toInt();
    // Day and month are checked separately, so "31/2" passes and becomes "0231", which as an upper
    // bound still takes in all of February.
    if (dia < 1 || dia > 31 || mes < 1 || mes > 12) return {};
    // "5/3" becomes "0305": with the month first and both parts padded, comparing the texts
    // follows the calendar.
    return QStringLiteral("%1%2").arg(mes, 2, 10, QLatin1Char('0')).arg(dia, 2, 10, QLatin1Char('0'));
}

SqlCondition CondicaoUnidade(const QString& unidade, bool semUnidadeTambem)
{
    // A leaf unit matches itself only ("1.1" is not "1.10"); a group code
    // (ending in ".") matches the units under it.
    SqlCondition u = unidade.endsWith(QLatin1Char('.')) ? SqlCondition::startsWith(QStringLiteral("Unidade"), unidade)
                                                        : SqlCondition::equals(QStringLiteral("Unidade"), unidade);
    if (semUnidadeTambem) u = u || semUnidade();
    return u;
}

SqlCondition CondicaoPesquisaClientes(const FiltroClientes& f)
{
    // ModoCRM falls on the NOT IN side along with ModoClientes. Under SQL's null rules a row with
    // a null Status meets neither test.
    SqlCondition c = f.modo == ModoProspects ? SqlCondition::in(QStringLiteral("Status"), {QStringLiteral("Prospect"), QStringLiteral("Suspect")})
                                             : SqlCondition(QStringLiteral("Status NOT IN ('Prospect', 'Suspect')"));
    c &= comecaPesquisa(QStringLiteral("Nome"), f.nome);
    c &= comecaPesquisa(QStringLiteral("Razao"), f.razao);
    c &= comecaPesquisa(QStringLiteral("UF"), f.uf);
    c &= comecaPesquisa(QStringLiteral("Cidade"), f.cidade);
    c &= comecaPesquisa(QStringLiteral("Codigo"), f.codigo);
    // The choice is one above the stored value, so 2 searches Filial = 1; 0 or a number outside
    // the list adds no condition. faturaEm works the same way on Ing.
    if (f.tipoCliente == 1 || f.tipoCliente == 2) c &= SqlCondition::equals(QStringLiteral("Filial"), f.tipoCliente - 1);
    if (f.faturaEm == 1 || f.faturaEm == 2) c &= SqlCondition::equals(QStringLiteral("Ing"), f.faturaEm - 1);
    // This is added to the mode's status test, so "Prospect" chosen in client mode finds nothing.
    if (!f.situacao.isEmpty() && f.situacao != QLatin1String("Todos")) c &= SqlCondition::equals(QStringLiteral("Status"), f.situacao);
    if (!f.contem.isEmpty()) {
        // The same pattern is bound twice, once for each placeholder; fold() on both sides
        // compares column and typed text in the same form.
        const QString t = QLatin1Char('%') + f.contem + QLatin1Char('%');
        c &= SqlCondition(QStringLiteral("(fold(Razao) LIKE fold(?) OR fold(Nome) LIKE fold(?))"), {t, t});
    }
    // Whole days: from the first day's start up to (not including) the day
    // after the second.
    if (f.usarDatas && f.cadastroDe.isValid() && f.cadastroAte.isValid())
        c &= SqlCondition::halfOpen(QStringLiteral("Dt_cad"), QDateTime(f.cadastroDe, QTime(0, 0)),
                                    QDateTime(f.cadastroAte.addDays(1), QTime(0, 0)));
    // semUnidade has an effect only when a unit is chosen; without one, rows are not filtered by
    // unit at all.
    if (!f.unidade.isEmpty()) c &= CondicaoUnidade(f.unidade, f.semUnidade);
    if (filled(f.advResp)) c &= SqlCondition::equals(QStringLiteral("AdvRespCli"), f.advResp);
    if (filled(f.classificacao)) c &= SqlCondition::equals(QStringLiteral("Classif_Cli"), f.classificacao);
    if (filled(f.grupoEconomico)) c &= SqlCondition::equals(QStringLiteral("GrupoCli"), f.grupoEconomico);
    if (filled(f.empreendimento)) c &= SqlCondition::equals(QStringLiteral("codigo_empreendimento"), f.empreendimento);
    if (!f.empreendimentos.isEmpty()) c &= SqlCondition::in(QStringLiteral("codigo_empreendimento"), f.empreendimentos);
    if (filled(f.grupoFinanceiro)) c &= SqlCondition::equals(QStringLiteral("codigo_grupofinanceiro"), f.grupoFinanceiro);
    const QString de = AniversarioParaFiltro(f.aniversarioDe);
    const QString ate = AniversarioParaFiltro(f.aniversarioAte);
    // Both ends must be readable dates; if one is not, the whole birthday filter is dropped.
    if (!de.isEmpty() && !ate.isEmpty()) {
        // From 20/12 to 10/01 gives "1220" and "0110", which takes the else branch; equal ends
        // stay here and match a single day.
        if (de <= ate) {
            c &= SqlCondition(QStringLiteral("DATA_NASC >= ?"), {de}) && SqlCondition(QStringLiteral("DATA_NASC <= ?"), {ate});
        } else {
            // A period across the new year: the end of one year or the start
            // of the next; a blank birthday ("0000") is none.
            c &= (SqlCondition(QStringLiteral("DATA_NASC >= ?"), {de}) || SqlCondition(QStringLiteral("DATA_NASC <= ?"), {ate}))
                 && SqlCondition(QStringLiteral("DATA_NASC > '0000'"));
        }
    }
    if (!f.propostaStatus.isEmpty() && f.propostaStatus != QLatin1String("Todos"))
        c &= SqlCondition(QStringLiteral("Codigo IN (SELECT Cliente FROM Rirod_Propostas WHERE P_Status = ?)"), {f.propostaStatus});
    // Status and number are separate subqueries, so two different proposals of one client can
    // satisfy them.
    if (!f.propostaNumero.isEmpty())
        c &= SqlCondition(QStringLiteral("Codigo IN (SELECT Cliente FROM Rirod_Propostas WHERE p_numero = ?)"), {f.propostaNumero});
    if (!f.senhaFone.isEmpty()) {
        const SqlCondition senha = SqlCondition::startsWith(QStringLiteral("SenhaFone"), f.senhaFone);
        // The inner condition's SQL and values are carried over together, which keeps placeholders
        // and bound values in step.
        c &= SqlCondition(QStringLiteral("Codigo IN (SELECT Cliente FROM Rirod_Contato_Cli WHERE ") + senha.positionalSql() +
                              QLatin1Char(')'),
                          senha.values());
    }
    return c;
}

QString ComandoPesquisaClientes(const FiltroClientes& f, const db::SqlCondition& condicao)
{
    // The order column is picked from fixed names and an unknown choice sorts by Nome, so the
    // filter's text never enters the SQL.
    QString ordem = QStringLiteral("Nome");
    if (f.ordem == QStringLiteral("Código")) ordem = QStringLiteral("Codigo");
    else if (f.ordem == QStringLiteral("Razão Social")) ordem = QStringLiteral("Razao");
    // "WHERE 1 = 1" gives the added AND clause something to follow.
    return QStringLiteral("-- Pesquisa de Clientes\nSELECT * FROM VW_Rirod_Clientes_GERAL WHERE 1 = 1") + condicao.andClause() +
           QStringLiteral(" ORDER BY ") + ordem;
}

} // namespace lavrix::registries
