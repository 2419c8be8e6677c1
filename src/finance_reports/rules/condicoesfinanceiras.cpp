/*
 * Translates the financial filter into SQL conditions whose typed values travel as bound
 * parameters. CondicoesFinanceiras collects one condition per filled field and joins them with
 * AND, so a blank field restricts nothing; the smaller functions supply the period, the allowed
 * accounts, blocked entry types and statuses for callers to combine. Column names are spliced into
 * the text, which is why the public functions that build raw SQL around one check it first.
 * Positional placeholders require the values to stay in the order of their question marks.
 */
#include "finance_reports/rules/condicoesfinanceiras.h"

#include "core/datamodule/consultasdados.h"

namespace lavrix::finance_reports {

namespace {

using db::SqlCondition;

QString colunaFin(const QString& alias, const char* coluna)
{
    return alias + QLatin1Char('.') + QLatin1String(coluna);
}

bool preenchidoFin(const QString& t) { return !t.trimmed().isEmpty(); }

// The statuses of each StatusBox item, in the items' order.
struct ItemStatusFin {
    const char* legenda;
    // nullopt means no status restriction, which is different from an empty list of statuses.
    std::optional<QList<int>> status;
};

// The row's position is the item's index, so rows cannot be reordered freely. Numbers in the
// captions are one above the stored status: "10 - Baixados (4 e 5)" selects 3 and 4, and status 7
// is caption 16.
const QList<ItemStatusFin>& tabelaStatusFin()
{
    static const QList<ItemStatusFin> t = {
        {"1 - Aguard. Departamento", QList<int>{0}},
        {"2 - Aguard. Diretoria", QList<int>{1}},
        {"3 - Liberado p/ Baixa", QList<int>{2}},
        {"4 - Baixado Parcialmente", QList<int>{3}},
        {"5 - Baixado", QList<int>{4}},
        {"6 - Cancelado", QList<int>{5}},
        {"7 - Não Aprovado", QList<int>{6}},
        {"8 - Pendentes de Lib (1 e 2)", QList<int>{0, 1}},
        {"9 - Liberados (3 e 4)", QList<int>{2, 3}},
        {"10 - Baixados (4 e 5)", QList<int>{3, 4}},
        {"11 - A pagar / receber (1,2,3,4)", QList<int>{0, 1, 2, 3}},
        {"12 - Todos Validos (1 a 5 e 16)", QList<int>{0, 1, 2, 3, 4, 7}},
        {"13 - Todas", std::nullopt},
        {"14 - Validas (3,4,5)", QList<int>{2, 3, 4}},
        {"15 - Todas, exceto Aguardando Câmbio", QList<int>{0, 1, 2, 3, 4, 5, 6}},
        {"16 - Somente Aguardando Câmbio", QList<int>{7}},
    };
    return t;
}

// Wraps a condition on the client's record in a subquery, so the outer query needs no join and its
// rows are not multiplied. The inner condition must name its columns through fc, and its values
// are passed on unchanged.
SqlCondition doClienteFin(const QString& alias, const SqlCondition& sobreCliente)
{
    return SqlCondition(colunaFin(alias, "Cliente") + QStringLiteral(" IN (SELECT fc.Codigo FROM Rirod_CliFor fc WHERE ") +
                            sobreCliente.positionalSql() + QLatin1Char(')'),
                        sobreCliente.values());
}

} // namespace

// An index outside the table, such as -1 for no selection, gives an empty list and not nullopt, so
// it is not confused with "13 - Todas" at index 12.
std::optional<QList<int>> statusDoItem(int indice)
{
    if (indice < 0 || indice >= tabelaStatusFin().size()) return QList<int>{};
    return tabelaStatusFin().at(indice).status;
}

QStringList itensStatusBox()
{
    QStringList r;
    for (const ItemStatusFin& i : tabelaStatusFin()) r << QString::fromUtf8(i.legenda);
    return r;
}

SqlCondition CondicoesFinanceiras(const FiltroFinanceiro& f, const QString& alias, FonteFinanceira fonte,
                                  const ContasPermitidas& contas)
{
    const bool registros = fonte == FonteFinanceira::Registros;
    QList<SqlCondition> l;
    if (preenchidoFin(f.FiltroTipoDoc)) l << SqlCondition::equals(colunaFin(alias, "Tipodoc"), f.FiltroTipoDoc.trimmed());
    if (preenchidoFin(f.FiltroExcluiDoc))
        l << SqlCondition(colunaFin(alias, "Tipodoc") + QStringLiteral(" <> ?"), {f.FiltroExcluiDoc.trimmed()});
    // 1 keeps type P and 2 keeps type R; other values leave both in.
    if (f.tipobox == 1) l << SqlCondition::equals(colunaFin(alias, "Tipo"), QStringLiteral("P"));
    if (f.tipobox == 2) l << SqlCondition::equals(colunaFin(alias, "Tipo"), QStringLiteral("R"));
    if (f.Custobox == 1 || f.Custobox == 2)
        l << SqlCondition(QStringLiteral("EXISTS (SELECT 1 FROM Rirod_Tipolan ft WHERE ft.Codigo = ") +
                              colunaFin(alias, "Tipolan") + QStringLiteral(" AND ft.Custo = ?)"),
                          {f.Custobox == 1 ? QStringLiteral("F") : QStringLiteral("V")});
    // Status, substatus and process number are applied only to Registros; for another source these
    // fields are ignored even when filled.
    if (registros) {
        if (const auto st = statusDoItem(f.StatusBox)) {
            QVariantList v;
            for (int s : *st) v << s;
            l << SqlCondition::in(colunaFin(alias, "Status"), v);
        }
        if (f.DBLookupSubStatus > 0) l << SqlCondition::equals(colunaFin(alias, "id_substatus"), f.DBLookupSubStatus);
        if (preenchidoFin(f.Edit4)) l << SqlCondition::startsWith(colunaFin(alias, "numprocesso"), f.Edit4.trimmed());
    }
    if (preenchidoFin(f.Editcli)) {
        const QString c = f.Editcli.trimmed();
        l << (f.Cb_Filtro_Cliente == 1 ? SqlCondition::equals(colunaFin(alias, "Cliente"), c)
                                       : SqlCondition::startsWith(colunaFin(alias, "Cliente"), c));
    }
    // A plain comparison with NULL is never true in SQL, so COALESCE is what keeps rows without a
    // client when one client is excluded.
    if (preenchidoFin(f.Edit3))
        l << SqlCondition(QStringLiteral("COALESCE(") + colunaFin(alias, "Cliente") + QStringLiteral(", '') <> ?"),
                          {f.Edit3.trimmed()});
    if (preenchidoFin(f.Edit11)) l << SqlCondition::equals(colunaFin(alias, "PRConta"), f.Edit11.trimmed());
    if (preenchidoFin(f.EditLan)) l << SqlCondition::startsWith(colunaFin(alias, "Tipolan"), f.EditLan.trimmed());
    if (preenchidoFin(f.Edit2))
        l << SqlCondition::startsWith(colunaFin(alias, "Tipolan"), f.Edit2.trimmed()).negated();
    if (preenchidoFin(f.EditCusto)) l << SqlCondition::startsWith(colunaFin(alias, "Centro"), f.EditCusto.trimmed());
    // Edit1 is an alternative second account prefix and counts only when EditBan is filled. The OR
    // is built first and added as one condition, so it stays grouped under the outer AND.
    if (preenchidoFin(f.EditBan)) {
        SqlCondition banco = SqlCondition::startsWith(colunaFin(alias, "Portador"), f.EditBan.trimmed());
        if (preenchidoFin(f.Edit1)) banco = banco || SqlCondition::startsWith(colunaFin(alias, "Portador"), f.Edit1.trimmed());
        l << banco;
    }
    // Applied whatever the filter says, so a typed account cannot widen the query beyond the
    // allowed ones.
    l << condicaoContasPermitidas(colunaFin(alias, "Portador"), contas);
    l << core::MultiWhere(f.ListaTipoLan, alias + QLatin1Char('.'), QStringLiteral("Tipolan"), false);
    l << core::MultiWhere(f.ListaClientes, alias + QLatin1Char('.'), QStringLiteral("cliente"), false);
    l << core::MultiWhere(f.ListaFornecedores, alias + QLatin1Char('.'), QStringLiteral("cliente"), false);
    if (preenchidoFin(f.FiltroGrupoCli)) l << doClienteFin(alias, SqlCondition::equals(QStringLiteral("fc.GrupoCli"), f.FiltroGrupoCli));
    if (f.FiltroGrupoFin > 0)
        l << doClienteFin(alias, SqlCondition::equals(QStringLiteral("fc.codigo_grupofinanceiro"), f.FiltroGrupoFin));
    if (f.FiltroEmpreendimento > 0)
        l << doClienteFin(alias, SqlCondition::equals(QStringLiteral("fc.codigo_empreendimento"), f.FiltroEmpreendimento));
    // Only 0 and 1 filter; other values mean both kinds. A client with a NULL Filial counts as 0.
    if (f.localgroup == 0 || f.localgroup == 1)
        l << doClienteFin(alias, SqlCondition(QStringLiteral("COALESCE(fc.Filial, 0) = ?"), {f.localgroup}));
    if (f.nacionalgroup == 0 || f.nacionalgroup == 1)
        l << doClienteFin(alias, SqlCondition(QStringLiteral("COALESCE(fc.Ing, 0) = ?"), {f.nacionalgroup}));
    // Rows with no unit, NULL or empty, are kept beside those matching the prefix.
    if (preenchidoFin(f.DblUnidade))
        l << (SqlCondition::startsWith(colunaFin(alias, "Unidade"), f.DblUnidade.trimmed()) ||
              SqlCondition(QStringLiteral("COALESCE(") + colunaFin(alias, "Unidade") + QStringLiteral(", '') = ''")));
    // Matches the text anywhere in Obs. escapeLike works with the ESCAPE clause so that a typed %
    // or _ stands for itself.
    if (preenchidoFin(f.edtObs))
        l << SqlCondition(colunaFin(alias, "Obs") + QStringLiteral(" LIKE ? ESCAPE '\\'"),
                          {QString(QLatin1Char('%') + db::escapeLike(f.edtObs.trimmed()) + QLatin1Char('%'))});
    // A NULL or blank currency counts as R$: "  " trims to '', NULLIF makes it NULL and COALESCE
    // gives 'R$'. Filtering by R$ therefore also finds rows with no currency stored.
    if (preenchidoFin(f.DBLookMoedaFiltro))
        l << SqlCondition(QStringLiteral("COALESCE(NULLIF(TRIM(") + colunaFin(alias, "Moeda") + QStringLiteral("), ''), 'R$') = ?"),
                          {f.DBLookMoedaFiltro.trimmed()});
    return SqlCondition::allOf(l);
}

// Keeps rows whose entry type is not blocked for the user. Pass the column with its table alias:
// inside the subquery a bare Tipolan would resolve to fbl's own column.
SqlCondition condicaoBloqueioTipoLan(const QString& colunaTipoLan, const QString& usuario)
{
    if (!SqlCondition::isColumnReference(colunaTipoLan)) throw std::invalid_argument("coluna inválida");
    return SqlCondition(QStringLiteral("NOT EXISTS (SELECT 1 FROM RIROD_BLOQUEIOTIPOLAN fbl WHERE fbl.USUARIO = ? AND fbl.TIPOLAN = ") +
                            colunaTipoLan + QLatin1Char(')'),
                        {usuario});
}

// Both ends are inclusive and independent, so an invalid date leaves that side open.
SqlCondition condicaoPeriodo(const FiltroFinanceiro& f, const QString& coluna)
{
    if (!SqlCondition::isColumnReference(coluna)) throw std::invalid_argument("coluna inválida");
    QList<SqlCondition> l;
    if (f.FiltroDataIni.isValid()) l << SqlCondition(coluna + QStringLiteral(" >= ?"), {f.FiltroDataIni});
    if (f.FiltroDataFim.isValid()) l << SqlCondition(coluna + QStringLiteral(" <= ?"), {f.FiltroDataFim});
    return SqlCondition::allOf(l);
}

// No list means no restriction, while a list that is present but empty still goes through the IN
// condition with no accounts.
SqlCondition condicaoContasPermitidas(const QString& colunaConta, const ContasPermitidas& contas)
{
    if (!contas) return {};
    QVariantList v;
    for (const QString& c : *contas) v << c;
    return SqlCondition::in(colunaConta, v);
}

// An empty result means the account is accepted. The code is trimmed before the lookup, but the
// entries in the list are compared as they are.
QString recusaConta(const QString& codigo, const ContasPermitidas& contas)
{
    if (!contas || contas->contains(codigo.trimmed())) return {};
    return QStringLiteral("Banco não Cadastrado.");
}

// The empty group is ruled out first because every text starts with an empty prefix. The closing
// dot matters: "1.2." takes "1.2.05" but not "1.20", which "1.2" would take.
bool somaNoGrupo(const QString& grupo, const QString& codigo)
{
    return !grupo.isEmpty() && codigo.startsWith(grupo);
}

bool ehGrupoTipoLan(const QString& codigo) { return codigo.endsWith(QLatin1Char('.')); }

// COALESCE turns a missing type into '', so the comparison yields false and not NULL, and negating
// the condition still keeps such rows.
SqlCondition condicaoTransferencia(const QString& colunaTipoLan)
{
    if (!SqlCondition::isColumnReference(colunaTipoLan)) throw std::invalid_argument("coluna inválida");
    return SqlCondition(QStringLiteral("fold(COALESCE(") + colunaTipoLan + QStringLiteral(", '')) = fold(?)"),
                        {QStringLiteral("TRANSF")});
}

SqlCondition condicaoStatusCpr(int item)
{
    const std::optional<QList<int>> grupo = statusDoItem(item);
    // Item 12, "13 - Todas", arrives here as nullopt and adds no condition.
    if (!grupo) return {};
    QVariantList v{item};
    // The item already opens the list, so a group that contains the same number does not repeat
    // it: item 0 gives just 0.
    for (int s : *grupo)
        if (s != item) v << s;
    return SqlCondition::in(QStringLiteral("CPR.Status"), v);
}

// dataUse picks the date column that the period applies to; 1 and unlisted values fall to the due
// date. Choices 3 and 5 also demand status 3 or 4, even when no dates are given.
SqlCondition periodoCpr(const FiltroFinanceiro& f)
{
    const SqlCondition baixados = SqlCondition(QStringLiteral("CPR.Status IN (3, 4)"));
    switch (f.dataUse) {
    case 0: return condicaoPeriodo(f, QStringLiteral("CPR.Dt_aceite"));
    case 2: return condicaoPeriodo(f, QStringLiteral("CPR.Dt_Progr"));
    case 3: return condicaoPeriodo(f, QStringLiteral("CPR.Dt_baixa")) && baixados;
    case 4: return condicaoPeriodo(f, QStringLiteral("CPR.Dt_Digit"));
    case 5: {
        const SqlCondition p = condicaoPeriodo(f, QStringLiteral("PB.Dt_baixa"));
        // Looks at the individual payments, so a title matches when at least one of them falls in
        // the period. WHERE is added only when there is a date, since an empty one would be
        // invalid SQL.
        return SqlCondition(QStringLiteral("CPR.Cpr_ident IN (SELECT PB.Ident_Cpr FROM Rirod_ContPrBx PB") +
                                (p.isEmpty() ? QString() : QStringLiteral(" WHERE ") + p.positionalSql()) + QLatin1Char(')'),
                            p.values()) &&
               baixados;
    }
    default: return condicaoPeriodo(f, QStringLiteral("CPR.Dt_Vencim"));
    }
}

} // namespace lavrix::finance_reports
