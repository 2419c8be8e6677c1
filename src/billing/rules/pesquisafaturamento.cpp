/*
 * Turns the criteria of the invoicing screen into SQL with bound values, without running any of
 * it. Validation comes first, because the builders do not repeat its checks. The list, the total
 * and the groups share one condition builder, and a small variant struct marks where the sums
 * depart from the list, so a filter added there reaches all three. Issued invoices have a
 * condition of their own but reuse the list's SELECT, which gives both searches the same columns.
 */
#include "billing/rules/pesquisafaturamento.h"

#include "platform/db/sqlcondition.h"
#include "platform/text/texthelpers.h"

#include <QDateTime>
#include <QVariantList>

namespace lavrix::billing {

using ::lavrix::text::s;

std::optional<QDate> dataCompleta(const QString& texto)
{
    // Counting digits rejects a half-filled date before parsing: 1/02/2024 has seven and fails
    // here, while 31/02/2024 has eight and fails only as a calendar date.
    int digitos = 0;
    for (const QChar ch : texto)
        if (ch.isDigit()) ++digitos;
    if (digitos < 8) return std::nullopt;
    const QDate d = QDate::fromString(texto.trimmed(), s("dd/MM/yyyy"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

std::optional<FalhaPesquisa> ValidaPesquisaFaturamento(const CriteriosFaturamento& c, const AmbienteFaturamento& a)
{
    // Both ends of the period share one message and send the user to the start field; with
    // usarDatas off neither text is looked at.
    if (c.usarDatas && (!dataCompleta(c.inicio) || !dataCompleta(c.fim)))
        return FalhaPesquisa{s("Período inválido, favor verificar a data inicial e final !"), true, CampoFalha::Inicio};
    if (!dataCompleta(c.vencimento))
        return FalhaPesquisa{s("Data do vencimento inválida  !"), true, CampoFalha::Vencimento};
    if (!dataCompleta(c.competencia))
        return FalhaPesquisa{s("Data de competência inválida  !"), true, CampoFalha::Competencia};
    // A bound client counts as filled in, since it replaces the field in the condition.
    const bool semCliente = c.cliente.trimmed().isEmpty() && a.clienteVinculado.isEmpty();
    // With the lawyer filter on the form, either client or lawyer is enough.
    if (c.advogadoVisivel) {
        if (semCliente && c.advogado.trimmed().isEmpty())
            return FalhaPesquisa{s("Favor preencher o cliente ou o advogado."), false, CampoFalha::Cliente};
    } else if (semCliente) {
        return FalhaPesquisa{s("Favor preencher o cliente."), false, CampoFalha::Cliente};
    }
    if (c.porGrupo && c.grupo.isEmpty())
        return FalhaPesquisa{s("Favor selecionar um Grupo Econômico."), false, CampoFalha::Grupo};
    if (a.multiplasMoedas && c.contrato.trimmed().isEmpty())
        return FalhaPesquisa{s("Favor selecionar o contrato !"), true, CampoFalha::Contrato};
    return std::nullopt;
}

namespace {

// Order of precedence: bound client, then economic group, then the typed field. The bound client
// must stay first, or a group search would reach other clients' time sheets. A blank field gives
// an empty condition, which validation lets through when a lawyer is given.
db::SqlCondition condicaoClienteFatura(const CriteriosFaturamento& c, const AmbienteFaturamento& a)
{
    if (!a.clienteVinculado.isEmpty()) return db::SqlCondition::equals(s("F.Cliente"), a.clienteVinculado);
    if (c.porGrupo)
        return db::SqlCondition(s("F.Cliente IN (SELECT G.Codigo FROM Rirod_CliFor G WHERE G.GrupoCli = ?)"), {c.grupo});
    const QString cliente = c.cliente.trimmed();
    if (cliente.isEmpty()) return {};
    return c.casamento == CasamentoCliente::Igual ? db::SqlCondition::equals(s("F.Cliente"), cliente)
                                                  : db::SqlCondition::startsWith(s("F.Cliente"), cliente);
}

// How the preview's sums differ from the list.
struct VarianteFaturamento {
    bool total = false;
    // Read only when total is set; the list matches the sector by prefix in either case.
    bool likeSetor = false;
};

db::SqlCondition condicaoFaturamento(const CriteriosFaturamento& c, const AmbienteFaturamento& a, VarianteFaturamento v)
{
    // Status 0 keeps to open time sheets; the issued search uses 1.
    db::SqlCondition w = db::SqlCondition(s("F.Status = 0"));
    w &= condicaoClienteFatura(c, a);
    if (!v.total && c.advogadoVisivel && !c.advogado.trimmed().isEmpty())
        w &= db::SqlCondition::startsWith(s("F.Advogado"), c.advogado.trimmed());
    if (c.usarDatas) {
        const QDate inicio = dataCompleta(c.inicio).value_or(QDate());
        // The end moves to the start of the next day, so sheets with a time of day on the last day
        // still count: 01/03/2024 to 31/03/2024 runs from 1 March 00:00 up to, but not including,
        // 1 April 00:00.
        const QDate fim = dataCompleta(c.fim).value_or(QDate());
        w &= db::SqlCondition::halfOpen(s("F.Data"), inicio.isValid() ? QVariant(inicio.startOfDay()) : QVariant(),
                                        fim.isValid() ? QVariant(fim.addDays(1).startOfDay()) : QVariant());
    }
    // For a typed 10, the prefix also takes sector 101, while the plain LIKE takes 101 only if the
    // user types 10%.
    if (const QString setor = c.setor.trimmed(); !setor.isEmpty())
        w &= !v.total || v.likeSetor ? db::SqlCondition::startsWith(s("F.Setor"), setor)
                                     : db::SqlCondition(s("F.Setor LIKE ?"), {setor});
    if (a.filtroTipoContrato && !c.tipoContrato.isEmpty())
        w &= db::SqlCondition(s("F.contrato IN (SELECT K.Numero FROM Rirod_Contratos K WHERE K.Tipo = ?)"), {c.tipoContrato});
    if (!c.tipoServico.isEmpty()) w &= db::SqlCondition::equals(s("F.Tipo"), c.tipoServico);
    if (!c.selecaoPastas.isEmpty()) {
        // Empty codes in the selection are skipped, so they do not match sheets without a folder.
        QVariantList pastas;
        for (const QString& p : c.selecaoPastas)
            if (!p.isEmpty()) pastas << p;
        w &= db::SqlCondition::in(s("F.Pasta"), pastas);
    } else if (!c.pasta.trimmed().isEmpty()) {
        w &= db::SqlCondition(s("F.Pasta LIKE ?"), {c.pasta.trimmed()});
    }
    if (const QString contrato = c.contrato.trimmed(); !contrato.isEmpty())
        w &= v.total ? db::SqlCondition::equals(s("F.contrato"), contrato) : db::SqlCondition(s("F.contrato LIKE ?"), {contrato});
    if (c.tipo != TipoFichaFatura::Todos)
        w &= db::SqlCondition::equals(s("F.TipoF"), c.tipo == TipoFichaFatura::Tarefa ? 1 : 0);
    if (!c.conta.isEmpty()) w &= db::SqlCondition::equals(s("F.PRConta"), c.conta);
    // Sheets with no unit, null or empty, are listed under every unit. The three alternatives are
    // joined first and then added to w as one condition, so the OR does not loosen the other
    // filters.
    if (!c.unidade.isEmpty())
        w &= db::SqlCondition::startsWith(s("F.Unidade"), c.unidade) || db::SqlCondition(s("F.Unidade IS NULL"))
             || db::SqlCondition(s("F.Unidade = ''"));
    if (a.multiplasMoedas) w &= db::SqlCondition::equals(s("F.moeda"), c.moeda);
    // Either flag lifts the demand for reviewed sheets.
    if (!a.semRevisar && !a.listaNaoRevisadas) w &= db::SqlCondition(s("F.Revisado_FT = 1"));

    // Narrows the other filters instead of replacing them: a confirmed sheet that no longer meets
    // them, say one invoiced meanwhile, drops out.
    if (!c.selecaoFichas.isEmpty()) {
        QVariantList numeros;
        for (int n : c.selecaoFichas) numeros << n;
        w &= db::SqlCondition::in(s("F.Numero"), numeros);
    }
    return w;
}

} // namespace

namespace {

// The listed time sheets with the lookups each row shows, up to WHERE.
QString selectFichasFaturamento()
{
    // LEFT JOINs keep a time sheet whose client, lawyer or folder is not found, with nulls in
    // those columns. An account code is matched together with its client. The text ends in WHERE,
    // so callers must append a condition that is not empty; both start theirs with F.Status.
    return s("SELECT F.Numero, F.Advogado, F.Cliente, F.Data, F.Obs, F.Valor, F.ValorT, F.Status, F.Fatura, F.Hist, "
              "F.Setor, F.Usuario, F.Tempo, F.Quant, F.TipoF, F.Codigo_Comp, F.Pasta, F.Mov, F.PRConta, F.Unidade, "
              "F.Tipo, F.Solicitante, F.TempoSimplificado, F.Revisado_FT, F.moeda AS Moeda, "
              "C.Razao AS Cli_Ext, C.Nome AS NomeCli_Ext, C.Ing AS Ing_Ext, A.Nome AS Nome_Ext, "
              "T.Descricao AS Tipo_ext, T.DescricaoIng AS Type_ext, PC.Descricao AS DescPrConta, P.Descricao AS DescPasta "
              "FROM Rirod_FichaT F "
              "LEFT JOIN Rirod_CliFor C ON C.Codigo = F.Cliente "
              "LEFT JOIN Rirod_Advogado A ON A.Codigo = F.Advogado "
              "LEFT JOIN Rirod_Codigo T ON T.Codigo = F.Tipo "
              "LEFT JOIN Rirod_ProjetoConta PC ON PC.Cliente = F.Cliente AND PC.Codigo = F.PRConta "
              "LEFT JOIN Rirod_Pastas P ON P.Codigo_Comp = F.Pasta "
              "WHERE ");
}

} // namespace

ConsultaFaturamento MontaPesquisaFaturamento(const CriteriosFaturamento& c, const AmbienteFaturamento& a)
{
    const db::SqlCondition w = condicaoFaturamento(c, a, {});
    QString ordem;
    // Folder grouping wins when both options are set. The grouping column comes ahead of the date
    // so that a group's rows stay together, and F.Numero settles ties within a day.
    if (c.agrupaPasta) ordem = s("F.TipoF, F.Pasta, F.Data, F.Numero");
    else if (c.agrupaConta) ordem = s("F.PRConta, F.Data, F.Numero");
    else ordem = s("F.TipoF, F.Data, F.Numero");

    ConsultaFaturamento q;
    q.sql = selectFichasFaturamento() + w.text() + s(" ORDER BY ") + ordem;
    q.params = w.params();
    return q;
}

// No joins are needed, as the conditions name only F columns or their own subqueries. With no
// matching sheet, SUM still returns one row, holding null.
ConsultaFaturamento MontaTotalFaturamento(const CriteriosFaturamento& c, const AmbienteFaturamento& a, bool likeSetor)
{
    const db::SqlCondition w = condicaoFaturamento(c, a, {true, likeSetor});
    return {s("SELECT SUM(F.ValorT) FROM Rirod_FichaT F WHERE ") + w.text(), w.params()};
}

// Client A with sectors 1 and 2 and client B with sector 1 give three rows, or two with porSetor,
// where sector 1 adds up both clients. With no matching sheet there are no rows, unlike the total.
ConsultaFaturamento MontaGruposFaturamento(const CriteriosFaturamento& c, const AmbienteFaturamento& a, bool likeSetor,
                                           bool porSetor)
{
    const db::SqlCondition w = condicaoFaturamento(c, a, {true, likeSetor});
    if (porSetor)
        return {s("SELECT F.Setor, SUM(F.ValorT) FROM Rirod_FichaT F WHERE ") + w.text() + s(" GROUP BY F.Setor ORDER BY F.Setor"),
                w.params()};
    return {s("SELECT F.Cliente, F.Setor, SUM(F.ValorT) FROM Rirod_FichaT F WHERE ") + w.text() +
                s(" GROUP BY F.Cliente, F.Setor ORDER BY F.Cliente, F.Setor"),
            w.params()};
}

ConsultaFaturamento MontaPesquisaFaturaEmitida(const FiltroFaturaEmitida& f)
{
    db::SqlCondition w(s("F.Status = 1"));
    // A receivable list replaces the number altogether; f.numero is not used in this branch.
    if (!f.listaCpr.isEmpty()) {
        QVariantList ids;
        for (int id : f.listaCpr) ids << id;
        const db::SqlCondition ligadas = db::SqlCondition::in(s("L.Cpr_Ident"), ids);
        // The inner condition is embedded as text with positional marks, so its values must be
        // passed along in the same order. IN also lists a sheet once even if several active links
        // point to it.
        w &= db::SqlCondition(s("F.Numero IN (SELECT L.Num_FichaT FROM Rirod_Faturamento_Assoc L WHERE L.Status_Fatura = 'Ativo' AND ")
                                  + ligadas.positionalSql() + s(")"),
                              ligadas.values());
    } else {
        w &= db::SqlCondition::equals(s("F.Fatura"), f.numero);
    }
    // Applies to both branches, so links cannot bring in another client's sheets.
    if (!f.cliente.isEmpty()) w &= db::SqlCondition::equals(s("F.Cliente"), f.cliente);
    QString ordem;
    if (f.agrupaPasta) ordem = s("F.TipoF, F.Pasta, F.Data, F.Numero");
    else if (f.agrupaConta) ordem = s("F.PRConta, F.TipoF, F.Pasta, F.Data, F.Numero");
    else ordem = s("F.TipoF, F.Data, F.Numero");
    return {selectFichasFaturamento() + w.text() + s(" ORDER BY ") + ordem, w.params()};
}

} // namespace lavrix::billing
