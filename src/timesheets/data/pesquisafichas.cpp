/*
 * Turns the filter of the time-sheet search and the access rights of the user into one SELECT with
 * its bound values. MontaPesquisaFichas collects conditions in a list, joins them into one and
 * appends it to a fixed set of joins, so the condition texts depend on the aliases of that SELECT:
 * F for the sheet, C for the client, P for the folder. The statement is returned and not run here;
 * the database is asked only about the schema, and only when an invoice number is searched. The
 * remaining functions give the text of a receivable status and work out calendar periods and month
 * names without touching the database.
 */
#include "timesheets/data/pesquisafichas.h"

#include "platform/db/sqltext.h"

namespace lavrix::timesheets {

namespace {

using db::SqlCondition;

// SQL twin of TextoStatusReceber: the two must give the same text for the same status, so change
// them together. A NULL status matches no WHEN and comes out as 'Cancelada', as does 5.
QString textoStatusSql(const QString& coluna)
{
    return QStringLiteral("CASE WHEN %1 IN (0, 1) THEN 'Em Aberto' WHEN %1 = 2 THEN 'Em Cobranca' "
                          "WHEN %1 = 3 THEN 'Parc. Recebida' WHEN %1 = 4 THEN 'Recebida' WHEN %1 = 6 THEN 'Não Aprovado' "
                          "ELSE 'Cancelada' END")
        .arg(coluna);
}

// Both sides go through fold, the column in SQL and the typed text here, so they are compared in
// the same form. The text is escaped before the outer % signs are added; the other way round,
// those two would be escaped as well and stop being wildcards.
SqlCondition contem(const QString& expr, const QString& texto)
{
    return SqlCondition(QStringLiteral("fold(%1) LIKE ? ESCAPE '\\'").arg(expr),
                        {QStringLiteral("%") + db::escapeLike(db::fold(texto)) + QStringLiteral("%")});
}

QVariantList variantes(const QStringList& l)
{
    QVariantList v;
    for (const QString& s : l) v << s;
    return v;
}

// An empty condition stands for no restriction. Values without a case of their own are compared as
// they are, so 3 gives F.Status = 3, while 10 and 11 are never compared with the column.
SqlCondition condicaoStatus(int status)
{
    switch (status) {
    case StatusTodos: return {};
    case StatusOkBloqueado: return SqlCondition::in(QStringLiteral("F.Status"), {0, 2});
    case StatusOkEmCobranca: return SqlCondition::in(QStringLiteral("F.Status"), {0, 1});
    default: return SqlCondition::equals(QStringLiteral("F.Status"), status);
    }
}

// The invoice filter: entries linked to the receivables of that number,
// or those whose Fatura starts with it; plus the fixed-fee receivables.
SqlCondition condicaoFatura(db::Database& db, const FiltroFichas& f, const UsuarioPesquisa& u)
{
    // Matches by prefix: "12" finds the receivables 12 and 123. This branch is added to both
    // results below, because a fixed-fee sheet points at its receivable through Cpr_Ident_Fixa and
    // may match by that alone.
    const SqlCondition fixa(QStringLiteral("F.Cpr_Ident_Fixa IN (SELECT X.Cpr_ident FROM Rirod_ContaPR X WHERE X.Numdoc LIKE ? ESCAPE '\\')"),
                            {db::escapeLike(f.fatura) + QStringLiteral("%")});
    // The link table is used only if it exists with both columns; otherwise the filter relies on
    // F.Fatura and the fixed-fee receivables, and no statement names a table the database lacks.
    const bool temAssoc = db.tableExists(QStringLiteral("Rirod_Faturamento_Assoc"))
                          && db.columnExists(QStringLiteral("Rirod_Faturamento_Assoc"), QStringLiteral("Num_FichaT"))
                          && db.columnExists(QStringLiteral("Rirod_Faturamento_Assoc"), QStringLiteral("Cpr_Ident"));
    if (temAssoc) {
        SqlCondition receber = SqlCondition::equals(QStringLiteral("R.Tipo"), QStringLiteral("R"))
                               && SqlCondition::startsWith(QStringLiteral("R.Numdoc"), f.fatura);
        if (!f.cliente.isEmpty()) receber &= SqlCondition::equals(QStringLiteral("R.Cliente"), f.cliente.trimmed());
        if (!f.setor.isEmpty()) receber &= SqlCondition::equals(QStringLiteral("R.Centro"), f.setor);
        // The configured entry types are alternatives, so they are joined with OR apart from
        // receber and then added to it as one condition. With none of the three settings filled,
        // tipos stays empty and must leave receber unchanged.
        SqlCondition tipos;
        if (!u.lanVenda.isEmpty()) tipos = tipos || SqlCondition::equals(QStringLiteral("R.Tipolan"), u.lanVenda);
        if (!u.lanVendaExt.isEmpty()) tipos = tipos || SqlCondition::equals(QStringLiteral("R.Tipolan"), u.lanVendaExt);
        if (!u.lanGVenda.isEmpty()) tipos = tipos || SqlCondition::startsWith(QStringLiteral("R.Tipolan"), u.lanGVenda);
        receber &= tipos;
        if (!f.unidade.isEmpty())
            receber &= SqlCondition::equals(QStringLiteral("R.Unidade"), f.unidade)
                       || SqlCondition(QStringLiteral("R.Unidade IS NULL OR R.Unidade = ''"));
        // The subquery is used twice below, so its values have to be passed twice, in the order of
        // their question marks. Its aliases A and R are local to it; A hides the lawyer table of
        // the outer SELECT.
        const QString sub = QStringLiteral("SELECT A.Num_FichaT FROM Rirod_Faturamento_Assoc A JOIN Rirod_ContaPR R "
                                           "ON R.Cpr_ident = A.Cpr_Ident WHERE ")
                            + receber.positionalSql();
        const QString existe = QStringLiteral("EXISTS (") + sub + QStringLiteral(")");
        const SqlCondition ligadas(QStringLiteral("F.Numero IN (") + sub + QStringLiteral(")"), receber.values());
        // The EXISTS does not refer to F, so it is one answer for the whole search: the prefix on
        // F.Fatura counts only when no link at all was found for the number. Its own value comes
        // last because its question mark does.
        const SqlCondition semLigacao(QStringLiteral("(NOT ") + existe + QStringLiteral(") AND F.Fatura LIKE ? ESCAPE '\\'"),
                                      QVariantList(receber.values()) << db::escapeLike(f.fatura) + QStringLiteral("%"));
        return ligadas || semLigacao || fixa;
    }
    return SqlCondition::startsWith(QStringLiteral("F.Fatura"), f.fatura) || fixa;
}

} // namespace

// Keep in step with textoStatusSql, which produces the same texts inside the statement. Any status
// without a case, 5 included, reads as cancelled.
QString TextoStatusReceber(int status)
{
    switch (status) {
    case 0:
    case 1: return QStringLiteral("Em Aberto");
    case 2: return QStringLiteral("Em Cobranca");
    case 3: return QStringLiteral("Parc. Recebida");
    case 4: return QStringLiteral("Recebida");
    case 6: return QStringLiteral("Não Aprovado");
    default: return QStringLiteral("Cancelada");
    }
}

// The conditions are joined with AND, so their order in the list does not change which sheets are
// found. A filter left at its empty value adds nothing, but the limits that come from the user are
// added whatever the filter says.
ConsultaFichas MontaPesquisaFichas(db::Database& db, const FiltroFichas& f, const UsuarioPesquisa& u)
{
    QList<SqlCondition> c;
    // Lawyer.
    if (u.acessoTodas) {
        if (!f.advogado.isEmpty()) c << SqlCondition::startsWith(QStringLiteral("F.Advogado"), f.advogado);
    } else {
        // Without full access the lawyer typed in the filter is ignored: the user gets the sheets
        // in their own name and those entered under their login. The status choice is likewise
        // replaced by statuses 0 and 2 unless statusLivre is set.
        c << (SqlCondition::equals(QStringLiteral("F.Advogado"), u.advogado) || SqlCondition::equals(QStringLiteral("F.Usuario"), u.login));
    }
    // Status.
    c << condicaoStatus(u.acessoTodas || u.statusLivre ? f.status : int(StatusOkBloqueado));
    // NULL counts as 0. Sheets with FT_Externo = 1 stay out of this search until one of the
    // acceptance updates of the review sets the column to 0.
    c << SqlCondition(QStringLiteral("COALESCE(F.FT_Externo, 0) = 0"));
    // Confidential folders.
    if (u.usaPastaConfidencial && !u.veConfidenciais) {
        // P comes from a LEFT JOIN, so the NULL test on its key keeps sheets that have no folder.
        // The lawyer code is bound three times, once for each question mark.
        c << SqlCondition(QStringLiteral("(P.Codigo_Comp IS NULL OR COALESCE(P.pasta_confidencial, 0) = 0 OR P.Advogado = ? "
                                         "OR P.AdvogadoSocio = ? OR EXISTS (SELECT 1 FROM Rirod_PASTAS_ADV PA "
                                         "WHERE PA.Codigo_Comp = P.Codigo_Comp AND PA.Codigo = ?))"),
                          {u.advogado, u.advogado, u.advogado});
    }
    // Sector and unit, within the profile's lists.
    const bool listaSetores = u.setoresPerfil.has_value();
    // A missing profile list means no limit, which is not the same as a list that is present but
    // empty. With the group option the typed sector is a prefix and the list still applies on top
    // of it.
    if (!f.setor.isEmpty()) {
        if (f.todosSetoresGrupo) {
            c << SqlCondition::startsWith(QStringLiteral("F.Setor"), f.setor);
            if (listaSetores) c << SqlCondition::in(QStringLiteral("F.Setor"), variantes(*u.setoresPerfil));
        } else {
            // A sector outside the profile is not searched; the result narrows to sheets without a
            // sector. With the list {"01"} and "02" typed, permitido is false and only a NULL or
            // empty F.Setor passes.
            const bool permitido = !listaSetores || u.setoresPerfil->contains(f.setor);
            c << (permitido ? SqlCondition::equals(QStringLiteral("F.Setor"), f.setor)
                            : SqlCondition(QStringLiteral("(F.Setor IS NULL OR F.Setor = '')")));
        }
    } else if (listaSetores) {
        c << SqlCondition::in(QStringLiteral("F.Setor"), variantes(*u.setoresPerfil));
    }
    if (u.unidadesPerfil)
        c << (SqlCondition::in(QStringLiteral("F.Unidade"), variantes(*u.unidadesPerfil))
              || SqlCondition(QStringLiteral("F.Unidade IS NULL OR F.Unidade = ''")));
    // Folder, excluded folder, client.
    if (!f.pasta.isEmpty()) c << SqlCondition::equals(QStringLiteral("F.Pasta"), f.pasta);
    // In SQL, NULL <> 'x' is not true, so sheets without a folder would vanish from the result if
    // they were not let in explicitly.
    if (!f.excluirPasta.isEmpty())
        c << SqlCondition(QStringLiteral("(F.Pasta <> ? OR F.Pasta IS NULL OR F.Pasta = '')"), {f.excluirPasta});
    if (!f.cliente.trimmed().isEmpty())
        c << (f.clienteIgual ? SqlCondition::equals(QStringLiteral("F.Cliente"), f.cliente.trimmed())
                             : SqlCondition::startsWith(QStringLiteral("F.Cliente"), f.cliente.trimmed()));
    if (!f.fatura.isEmpty()) c << condicaoFatura(db, f, u);
    if (!f.contrato.isEmpty()) c << SqlCondition::equals(QStringLiteral("F.contrato"), f.contrato);
    // K.Numero is converted to text by the dialect because F.contrato is compared as text. K
    // inside the subquery is the contract and hides the K of the outer SELECT, which is a
    // receivable.
    if (!f.responsavelContrato.isEmpty())
        c << SqlCondition(QStringLiteral("F.contrato IN (SELECT " ) + db.dialect().toText(QStringLiteral("K.Numero"))
                              + QStringLiteral(" FROM Rirod_Contratos K WHERE K.Responsavel = ?)"),
                          {f.responsavelContrato});
    if (!f.responsavelPasta.isEmpty())
        c << SqlCondition(QStringLiteral("F.Pasta IN (SELECT Q.Codigo_Comp FROM Rirod_Pastas Q WHERE Q.Advogado = ?)"),
                          {f.responsavelPasta});
    if (!f.moeda.isEmpty()) c << SqlCondition::equals(QStringLiteral("F.moeda"), f.moeda);
    if (f.numero > 0) c << SqlCondition::equals(QStringLiteral("F.Numero"), f.numero);
    if (!f.conta.isEmpty()) c << SqlCondition::equals(QStringLiteral("F.PRConta"), f.conta);
    // A missing end becomes today. The upper bound is midnight after the last day, so times during
    // that day still count: 1 to 31 March runs from 1 March 00:00 up to, but not including, 1
    // April 00:00.
    if (f.usarDatas) {
        const QDate hoje = QDate::currentDate();
        const QDate ini = f.inicio.isValid() ? f.inicio : hoje;
        const QDate fim = f.fim.isValid() ? f.fim : hoje;
        c << SqlCondition::halfOpen(QStringLiteral("F.Data"), QDateTime(ini, QTime(0, 0)), QDateTime(fim.addDays(1), QTime(0, 0)));
    }
    if (f.tipoF >= 0) c << SqlCondition::equals(QStringLiteral("F.TipoF"), f.tipoF);
    if (f.somenteComObs) c << SqlCondition(QStringLiteral("F.possui_obs = 1"));
    if (!f.tipoServico.isEmpty()) c << SqlCondition::startsWith(QStringLiteral("F.Tipo"), f.tipoServico);
    if (!f.unidade.isEmpty())
        c << (SqlCondition::equals(QStringLiteral("F.Unidade"), f.unidade) || SqlCondition(QStringLiteral("F.Unidade IS NULL OR F.Unidade = ''")));
    if (!f.solicitante.isEmpty())
        c << (SqlCondition::startsWith(QStringLiteral("F.Solicitante"), f.solicitante)
              || SqlCondition(QStringLiteral("F.Solicitante IS NULL OR F.Solicitante = ''")));
    // These three columns belong to the client, which the statement always joins as C.
    if (!f.grupoEconomico.isEmpty()) c << SqlCondition::equals(QStringLiteral("C.GrupoCli"), f.grupoEconomico);
    if (!f.grupoFinanceiro.isEmpty()) c << SqlCondition::equals(QStringLiteral("C.codigo_grupofinanceiro"), f.grupoFinanceiro);
    if (!f.empreendimento.isEmpty()) c << SqlCondition::equals(QStringLiteral("C.codigo_empreendimento"), f.empreendimento);
    if (!f.descricao.isEmpty()) c << contem(QStringLiteral("F.Obs"), f.descricao);
    // Profile and record-level security.
    c << u.condicaoCliente << u.segurancaPastas;

    const SqlCondition todas = SqlCondition::allOf(c);
    // Several receivables can carry the same invoice number, and MAX picks one by comparing the
    // texts, not the codes: 'Em Aberto' and 'Recebida' give 'Recebida'. With no matching
    // receivable the result is NULL. Without statusFatura a constant takes the place of the
    // subquery, so the column FatCpr exists either way.
    const QString fatCpr =
        f.statusFatura
            ? QStringLiteral("CASE WHEN F.Fatura IS NOT NULL AND F.Fatura <> '' THEN (SELECT MAX(%1) FROM Rirod_ContaPR R "
                             "WHERE R.Tipo = 'R' %2 AND R.Numdoc = F.Fatura AND R.Cliente = F.Cliente) "
                             "WHEN F.Cpr_Ident_Fixa IS NOT NULL THEN %3 ELSE '' END")
                  .arg(textoStatusSql(QStringLiteral("R.Status")),
                       u.faturaQualquerTipoDoc ? QString() : QStringLiteral("AND R.Tipodoc = 'FAT'"),
                       textoStatusSql(QStringLiteral("K.Status")))
            : QStringLiteral("'não disponivel'");
    // The choice only selects among fixed texts and never enters the SQL itself. Anything unknown,
    // and the default "Cliente", sorts by client name and date; F.Numero is appended below to
    // settle ties.
    QString ordem;
    const QString o = f.ordenacao;
    if (o == QLatin1String("Numero")) ordem = QStringLiteral("F.Numero");
    else if (o == QLatin1String("Advogado")) ordem = QStringLiteral("A.Nome, F.Data");
    else if (o == QLatin1String("Data")) ordem = QStringLiteral("F.Data");
    else if (o == QLatin1String("Tipo")) ordem = QStringLiteral("F.TipoF, F.Data");
    else if (o == QStringLiteral("Tipo Serviço")) ordem = QStringLiteral("F.Tipo");
    else if (o == QLatin1String("C. Identif.")) ordem = QStringLiteral("C.Nome, F.PRConta, F.Data");
    else if (o == QLatin1String("Moeda")) ordem = QStringLiteral("C.Moeda");
    else ordem = QStringLiteral("C.Nome, F.Data");

    // A sheet whose client has no row is left out by the inner join, while the other lookups may
    // be missing. WHERE 1 = 1 lets the conditions follow with AND. They are appended after arg, so
    // it replaces markers in the fixed text only. NumProcesso takes the first filled number from
    // NumPrc4 down to NumPrc1.
    const QString sql =
        QStringLiteral(
            "SELECT F.Numero, F.Advogado, F.Cliente, F.Data, F.Tipo, F.TempoSimplificado, F.Tempo, F.Quant, F.TipoF, F.Valor, "
            "ROUND(F.ValorT, 2) AS ValorT, F.ValorT_Se_Faturavel, F.Status, F.Fatura, F.Obs, F.Setor, F.Unidade, F.PRConta, "
            "F.Pasta, F.Codigo_Comp, F.Mov, F.Usuario, F.Revisado_FT, F.possui_obs, F.Solicitante, F.contrato, F.Hora_inicio, "
            "F.HoraFim, F.moeda, F.Instancia, F.FT_Tornel, F.Id_Cont, F.FT_Externo, F.Cpr_Ident_Fixa, F.dt_inserido, F.mobile, "
            "F.Hash, P.Descricao AS DescPasta, P.OutraParte, "
            "COALESCE(NULLIF(P.NumPrc4, ''), NULLIF(P.NumPrc3, ''), NULLIF(P.NumPrc2, ''), P.NumPrc1) AS NumProcesso, "
            "K.Numdoc AS NumDocCPR_Fixa, %1 AS FatCpr, C.Nome AS Cli_ext, A.Nome AS Nome_Ext, T.Descricao AS Tipo_ext, "
            "S.Descricao AS Setor_ext, U.Descricao AS Unidade_ext, PC.Descricao AS PRconta_ext, C.Moeda AS Moeda_cli, "
            "A.Nome AS Advogado_Nome "
            "FROM Rirod_FichaT F "
            "JOIN Rirod_CliFor C ON C.Codigo = F.Cliente "
            "LEFT JOIN Rirod_Pastas P ON P.Codigo_Comp = F.Pasta "
            "LEFT JOIN Rirod_Advogado A ON A.Codigo = F.Advogado "
            "LEFT JOIN Rirod_Codigo T ON T.Codigo = F.Tipo "
            "LEFT JOIN Rirod_Setor S ON S.Codigo = F.Setor "
            "LEFT JOIN Rirod_Unidade U ON U.Codigo = F.Unidade "
            "LEFT JOIN Rirod_ProjetoConta PC ON PC.Codigo = F.PRConta AND PC.Cliente = F.Cliente "
            "LEFT JOIN Rirod_ContaPR K ON K.Cpr_ident = F.Cpr_Ident_Fixa "
            "WHERE 1 = 1")
            .arg(fatCpr)
        + todas.andClause() + QStringLiteral(" ORDER BY ") + ordem + QStringLiteral(", F.Numero");
    return {sql, todas.params()};
}

Periodo PeriodoCalendario(const QString& escolha, const QDate& d, bool paraTras)
{
    // Both ends are included, so a count of n spans n + 1 dates: "7 dias" on 10 March gives 10 to
    // 17 March, or 3 to 10 March going back.
    const auto dias = [&](int n) { return paraTras ? Periodo{d.addDays(-n), d} : Periodo{d, d.addDays(n)}; };
    if (escolha == QLatin1String("Dia")) return {d, d};
    if (escolha == QLatin1String("7 dias")) return dias(7);
    if (escolha == QLatin1String("15 dias")) return dias(15);
    if (escolha == QLatin1String("30 dias")) return dias(30);
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, and % 7 turns Sunday into 0. A Wednesday
    // goes back 3 days to its Sunday, and a Sunday starts its own week.
    if (escolha == QLatin1String("Semana")) {
        // Weeks run from Sunday to Saturday.
        const QDate inicio = d.addDays(-(d.dayOfWeek() % 7));
        return {inicio, inicio.addDays(6)};
    }
    // QStringLiteral is needed for the ê; QLatin1String would read its UTF-8 bytes as two
    // characters and never match.
    if (escolha == QStringLiteral("Mês")) return {QDate(d.year(), d.month(), 1), QDate(d.year(), d.month(), d.daysInMonth())};
    if (escolha == QLatin1String("Ano")) return {QDate(d.year(), 1, 1), QDate(d.year(), 12, 31)};
    return {};
}

QString NomeMesAno(const QDate& d)
{
    // The month, 1 to 12, picks the entry at month - 1, so d must be a valid date.
    static const char* const nomes[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                                        "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    return QString::fromUtf8(nomes[d.month() - 1]) + QStringLiteral(" de ") + QString::number(d.year());
}

} // namespace lavrix::timesheets
