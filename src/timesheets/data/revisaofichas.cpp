/*
 * Builds and reads the list of time sheets under review and writes the results of the review back
 * to them. MontaListaRevisao turns the filter and the user's rights into a statement; ListaRevisao
 * runs it and completes each row with values worked out in memory, such as the main folder and the
 * time in decimal hours. The updates revolve around two columns of the sheet: Revisado_FT, whether
 * it was reviewed, and FT_Externo, which keeps a sheet out of the normal search until it is 0.
 * None of them opens a transaction.
 */
#include "timesheets/data/revisaofichas.h"

#include "core/routines/fichasdaexecucao.h"

#include "platform/db/sqlcondition.h"
#include "platform/db/sqltext.h"

namespace lavrix::timesheets {

namespace {

using db::SqlCondition;

// Separates the entries of Hist; the updates that use acrescimoHistorico bind it as :quebra.
const QString kQuebraRevisao = QStringLiteral("\n");

// Same mapping as condicaoStatus of the search: the combined choices 10 and 11 have to be
// expanded, since no sheet is meant to match them as plain statuses.
SqlCondition statusDaRevisao(int status)
{
    switch (status) {
    case StatusTodos: return {};
    case StatusOkBloqueado: return SqlCondition::in(QStringLiteral("F.Status"), {0, 2});
    case StatusOkEmCobranca: return SqlCondition::in(QStringLiteral("F.Status"), {0, 1});
    default: return SqlCondition::equals(QStringLiteral("F.Status"), status);
    }
}

// Each order contains F.Numero, so sheets with equal names or dates keep a fixed sequence between
// runs. An unknown choice falls back to client name and date.
QString ordemDaRevisao(const QString& o)
{
    if (o == QLatin1String("Numero")) return QStringLiteral("F.Numero");
    if (o == QLatin1String("Advogado")) return QStringLiteral("A.Nome, F.Data, F.Numero");
    if (o == QLatin1String("Data")) return QStringLiteral("F.Data, C.Nome, F.Numero");
    if (o == QLatin1String("Tipo")) return QStringLiteral("F.TipoF, F.Data, F.Numero");
    if (o == QStringLiteral("Tipo de Serviço")) return QStringLiteral("T.Descricao, F.Numero");
    return QStringLiteral("C.Nome, F.Data, F.Numero");
}

QVariantList numerosVariantes(const QList<int>& numeros)
{
    QVariantList v;
    for (int n : numeros) v << n;
    return v;
}

} // namespace

// Reuses the search filter, but the order comes from fr.listarPor and not from its ordenacao.
// Unlike the search, it does not exclude sheets with FT_Externo = 1, because accepting those is
// part of the review.
ConsultaFichas MontaListaRevisao(const FiltroRevisao& fr, const UsuarioRevisao& u)
{
    const FiltroFichas& f = fr.pesquisa;
    QList<SqlCondition> c;
    if (u.acessoTodas) {
        if (!f.advogado.isEmpty()) c << SqlCondition::startsWith(QStringLiteral("F.Advogado"), f.advogado);
        c << statusDaRevisao(f.status);
    } else {
        // Without full access both the lawyer and the status of the filter are ignored: the user
        // reviews sheets in their own name or entered under their login, in status 0 or 2.
        c << (SqlCondition::equals(QStringLiteral("F.Advogado"), u.advogado) || SqlCondition::equals(QStringLiteral("F.Usuario"), u.login));
        c << SqlCondition::in(QStringLiteral("F.Status"), {0, 2});
    }
    // A sheet whose flag was never set holds NULL, and COALESCE counts it as not reviewed.
    if (fr.somenteNaoRevisados) c << SqlCondition(QStringLiteral("COALESCE(F.Revisado_FT, 0) = 0"));
    if (!f.setor.isEmpty())
        c << (f.todosSetoresGrupo ? SqlCondition::startsWith(QStringLiteral("F.Setor"), f.setor)
                                  : SqlCondition::equals(QStringLiteral("F.Setor"), f.setor));
    if (!f.pasta.isEmpty()) c << SqlCondition::equals(QStringLiteral("F.Pasta"), f.pasta);
    if (!f.excluirPasta.isEmpty())
        c << SqlCondition(QStringLiteral("(F.Pasta <> ? OR F.Pasta IS NULL OR F.Pasta = '')"), {f.excluirPasta});
    if (!f.cliente.trimmed().isEmpty())
        c << (f.clienteIgual ? SqlCondition::equals(QStringLiteral("F.Cliente"), f.cliente.trimmed())
                             : SqlCondition::startsWith(QStringLiteral("F.Cliente"), f.cliente.trimmed()));
    if (!f.fatura.isEmpty()) c << SqlCondition::startsWith(QStringLiteral("F.Fatura"), f.fatura);
    if (!f.contrato.isEmpty()) c << SqlCondition::equals(QStringLiteral("F.contrato"), f.contrato);
    if (f.numero > 0) c << SqlCondition::equals(QStringLiteral("F.Numero"), f.numero);
    if (!f.conta.isEmpty()) c << SqlCondition::equals(QStringLiteral("F.PRConta"), f.conta);
    // Both dates must be valid or the period is dropped, whereas the search replaces a missing one
    // with today. Adding a day to the end keeps the sheets of the last day whatever their time.
    if (f.usarDatas && f.inicio.isValid() && f.fim.isValid())
        c << SqlCondition::halfOpen(QStringLiteral("F.Data"), QDateTime(f.inicio, QTime(0, 0)), QDateTime(f.fim.addDays(1), QTime(0, 0)));
    if (f.tipoF >= 0) c << SqlCondition::equals(QStringLiteral("F.TipoF"), f.tipoF);
    if (!f.tipoServico.isEmpty()) c << SqlCondition::startsWith(QStringLiteral("F.Tipo"), f.tipoServico);
    // The unit is a prefix here, while the search wants it equal; sheets without a unit are listed
    // in both.
    if (!f.unidade.isEmpty())
        c << (SqlCondition::startsWith(QStringLiteral("F.Unidade"), f.unidade) || SqlCondition(QStringLiteral("F.Unidade IS NULL OR F.Unidade = ''")));
    if (!f.solicitante.isEmpty())
        c << (SqlCondition::startsWith(QStringLiteral("F.Solicitante"), f.solicitante)
              || SqlCondition(QStringLiteral("F.Solicitante IS NULL OR F.Solicitante = ''")));
    if (!f.grupoEconomico.isEmpty()) c << SqlCondition::equals(QStringLiteral("C.GrupoCli"), f.grupoEconomico);
    if (!f.grupoFinanceiro.isEmpty()) c << SqlCondition::equals(QStringLiteral("C.codigo_grupofinanceiro"), f.grupoFinanceiro);
    if (!f.empreendimento.isEmpty()) c << SqlCondition::equals(QStringLiteral("C.codigo_empreendimento"), f.empreendimento);
    if (f.somenteComObs) c << SqlCondition(QStringLiteral("F.possui_obs = 1"));
    if (fr.somenteImportadas) c << SqlCondition(QStringLiteral("F.FT_Externo = 1"));
    // The contract number is cast because F.contrato is compared as text. K exists only inside the
    // subquery.
    if (!f.responsavelContrato.isEmpty())
        c << SqlCondition(QStringLiteral("EXISTS (SELECT 1 FROM Rirod_Contratos K WHERE K.Responsavel = ? AND %1 = F.contrato)")
                              .arg(QStringLiteral("CAST(K.Numero AS VARCHAR(30))")),
                          {f.responsavelContrato});
    if (!f.responsavelPasta.isEmpty())
        c << SqlCondition(QStringLiteral("F.Pasta IN (SELECT Q.Codigo_Comp FROM Rirod_Pastas Q WHERE Q.Advogado = ?)"),
                          {f.responsavelPasta});
    // The column and the typed text must both be folded to be comparable, and the text is escaped
    // before the % signs are put around it so that these remain wildcards.
    if (!f.descricao.isEmpty())
        c << SqlCondition(QStringLiteral("fold(F.Obs) LIKE ? ESCAPE '\\'"),
                          {QStringLiteral("%") + db::escapeLike(db::fold(f.descricao)) + QStringLiteral("%")});
    c << u.condicaoCliente;
    const SqlCondition todas = SqlCondition::allOf(c);
    const QString sql =
        QStringLiteral(
            "SELECT F.Numero, F.Advogado, F.Cliente, F.Data, F.Tipo, F.TempoSimplificado, F.Tempo, F.Tempoold, F.Quant, F.TipoF, "
            "F.Valor, F.ValorT, F.ValorT_Se_Faturavel, F.Status, F.Fatura, F.Hist, F.Obs, F.Setor, F.Unidade, F.PRConta, "
            "F.Pasta, F.Codigo_Comp, F.Mov, F.Usuario, F.Revisado_FT, F.possui_obs, F.Solicitante, F.contrato, F.Hora_inicio, "
            "F.HoraFim, F.moeda, F.Instancia, F.FT_Tornel, F.Id_Cont, F.FT_Externo, F.Cpr_Ident_Fixa, "
            "P.Descricao AS DescPasta, P.OutraParte, "
            "COALESCE(NULLIF(P.NumPrc4, ''), NULLIF(P.NumPrc3, ''), NULLIF(P.NumPrc2, ''), P.NumPrc1) AS NumProcesso, "
            "C.Nome AS Cli_Ext, C.Moeda AS Moeda_cli, A.Nome AS Nome_Ext, T.Descricao AS Tipo_ext, S.Descricao AS Setor_ext, "
            "U.Descricao AS Unidade_ext, PC.Descricao AS prconta_ext "
            "FROM Rirod_FichaT F "
            "JOIN Rirod_CliFor C ON C.Codigo = F.Cliente "
            "LEFT JOIN Rirod_Pastas P ON P.Codigo_Comp = F.Pasta "
            "LEFT JOIN Rirod_ProjetoConta PC ON PC.Cliente = F.Cliente AND PC.Codigo = F.PRConta "
            "LEFT JOIN Rirod_Unidade U ON U.Codigo = F.Unidade "
            "LEFT JOIN Rirod_Setor S ON S.Codigo = F.Setor "
            "LEFT JOIN Rirod_Codigo T ON T.Codigo = F.Tipo "
            "LEFT JOIN Rirod_Advogado A ON A.Codigo = F.Advogado "
            "WHERE 1 = 1")
        + todas.andClause() + QStringLiteral(" ORDER BY ") + ordemDaRevisao(fr.listarPor);
    return {sql, todas.params()};
}

// The folder links are loaded once before the loop, so finding the main folder of a row costs no
// further query. The column positions are likewise taken once from the open query and reused for
// each row.
std::vector<LinhaRevisao> ListaRevisao(db::Database& db, const FiltroRevisao& f, const UsuarioRevisao& u)
{
    const ConsultaFichas c = MontaListaRevisao(f, u);
    const QHash<QString, QString> ligacoes = LigacoesApensos(db);
    std::vector<LinhaRevisao> linhas;
    db::Query q = db.select(c.sql, c.params);
    const ColunasFicha colunas(q);
    while (q.next()) {
        LinhaRevisao l;
        l.ficha = FichaDaConsulta(q, colunas);
        // Start and end may carry different dates; afterwards those dated after 1899 share one
        // date and differ only in their time.
        l.ficha.horaInicio = HoraDoDia(l.ficha.horaInicio);
        l.ficha.horaFim = HoraDoDia(l.ficha.horaFim);
        l.descPasta = q.text(QStringLiteral("DescPasta"));
        l.outraParte = q.text(QStringLiteral("OutraParte"));
        l.numProcesso = q.text(QStringLiteral("NumProcesso"));
        l.cliExt = q.text(QStringLiteral("Cli_Ext"));
        l.moedaCli = q.text(QStringLiteral("Moeda_cli"));
        l.nomeExt = q.text(QStringLiteral("Nome_Ext"));
        l.tipoExt = q.text(QStringLiteral("Tipo_ext"));
        l.setorExt = q.text(QStringLiteral("Setor_ext"));
        l.unidadeExt = q.text(QStringLiteral("Unidade_ext"));
        l.prContaExt = q.text(QStringLiteral("prconta_ext"));
        // Level 0 follows the links to the top of the chain, level 1 stops at the direct parent.
        // With A under B and B under C, folder A gets C and B. Sheets without a folder keep both
        // fields as they were created.
        if (!l.ficha.pasta.isEmpty()) {
            l.pastaPrincipal = PastaPrincipalDe(ligacoes, l.ficha.pasta, 0);
            l.pastaPrincipalNivel = PastaPrincipalDe(ligacoes, l.ficha.pasta, 1);
        }
        l.tempoTime = TempoDecimal(l.ficha.tempo);
        linhas.push_back(std::move(l));
    }
    return linhas;
}

// Expects two digits, a separator and two digits: "02:30" gives 2 + 30 / 60 = 2.5. "2:30" gives
// nullopt, because its first two characters are "2:". The separator itself is not checked, nor is
// the range of the minutes.
std::optional<double> TempoDecimal(const QString& hhmm)
{
    bool okH = false, okM = false;
    const int h = hhmm.mid(0, 2).toInt(&okH);
    const int m = hhmm.mid(3, 2).toInt(&okM);
    if (!okH || !okM) return std::nullopt;
    return h + m / 60.0;
}

// A folder without a link is its own main folder. With A linked to B and B to A, the walk from A
// stops at B, since the next step would return to the start.
QString PastaPrincipalDe(const QHash<QString, QString>& principalDe, const QString& pasta, int nivel)
{
    QString atual = pasta;
    // A loop in the links stops where it would come back.
    for (int passos = 0; passos < 64; ++passos) {
        const auto it = principalDe.constFind(atual);
        if (it == principalDe.constEnd() || *it == pasta) break;
        atual = *it;
        if (nivel == 1) break;
    }
    return atual;
}

QHash<QString, QString> LigacoesApensos(db::Database& db)
{
    QHash<QString, QString> h;
    db::Query q = db.select(QStringLiteral("SELECT Apenso, Principal FROM Rirod_ProcLink ORDER BY id_proclink"));
    while (q.next()) {
        const QString apenso = q.text(QStringLiteral("Apenso"));
        // A folder linked more than once keeps its link with the lowest id_proclink; a plain
        // insert would overwrite it with the last one.
        if (!h.contains(apenso)) h.insert(apenso, q.text(QStringLiteral("Principal")));
    }
    return h;
}

// Moves a time onto 30 December 1899 and keeps the clock part: 5 March 2024 14:30 becomes 30
// December 1899 14:30. Invalid values and those dated 1899 or earlier are returned unchanged, so
// applying it twice does no harm.
QDateTime HoraDoDia(const QDateTime& t)
{
    if (!t.isValid() || t.date().year() <= 1899) return t;
    return QDateTime(QDate(1899, 12, 30), t.time());
}

namespace {

// Hist = Hist + break + line (no break on an empty history), whole.
QString acrescimoHistorico()
{
    // The NULL case needs its own branch, since NULL || text stays NULL and the line would be
    // lost. Whoever uses the fragment must bind both :linha and :quebra.
    return QStringLiteral("Hist = CASE WHEN Hist IS NULL OR Hist = '' THEN :linha ELSE Hist || :quebra || :linha END");
}

} // namespace

// Clearing FT_Externo in the same update means that reviewing an imported sheet also accepts it,
// and from then on the normal search can find it.
void MarcaFichaRevisada(db::Database& db, int numero, const QString& linha)
{
    db.exec(QStringLiteral("UPDATE Rirod_FichaT SET Revisado_FT = 1, FT_Externo = 0, %1 WHERE Numero = :n").arg(acrescimoHistorico()),
            {{QStringLiteral("linha"), linha}, {QStringLiteral("quebra"), kQuebraRevisao}, {QStringLiteral("n"), numero}});
}

void MudaStatusFicha(db::Database& db, int numero, int status, const QString& linha)
{
    // Called before the status is written, as in removeRateioFichaDados; the other updates here
    // leave Status alone and do not call it.
    core::esqueceFichasNaExecucao(db);
    db.exec(QStringLiteral("UPDATE Rirod_FichaT SET Status = :s, %1 WHERE Numero = :n").arg(acrescimoHistorico()),
            {{QStringLiteral("s"), status}, {QStringLiteral("linha"), linha}, {QStringLiteral("quebra"), kQuebraRevisao},
             {QStringLiteral("n"), numero}});
}

// The remark goes into Hist, not into Obs. The sheet loses its reviewed mark and so returns to the
// list of those still to be reviewed.
void AcrescentaObservacaoFicha(db::Database& db, int numero, const QString& linhas)
{
    db.exec(QStringLiteral("UPDATE Rirod_FichaT SET possui_obs = 1, Revisado_FT = 0, %1 WHERE Numero = :n").arg(acrescimoHistorico()),
            {{QStringLiteral("linha"), linhas}, {QStringLiteral("quebra"), kQuebraRevisao}, {QStringLiteral("n"), numero}});
}

void RemoveTextosDescricao(db::Database& db, const QList<int>& numeros, const QStringList& textos)
{
    if (numeros.isEmpty() || textos.isEmpty()) return;
    QString expr = QStringLiteral("Obs");
    db::Params p;
    // Nests one REPLACE per text, so two texts give REPLACE(REPLACE(Obs, :t0, ''), :t1, ''). They
    // are removed in list order, and a later text is looked for in what the earlier ones left. The
    // texts are bound and never become part of the SQL.
    for (int i = 0; i < textos.size(); ++i) {
        const QString nome = QStringLiteral("t%1").arg(i);
        expr = QStringLiteral("REPLACE(%1, :%2, '')").arg(expr, nome);
        p.insert(nome, textos[i]);
    }
    const SqlCondition c = SqlCondition::in(QStringLiteral("Numero"), numerosVariantes(numeros));
    // The statement needs both sets of values, so the names t0, t1 and so on must differ from
    // those the IN condition uses.
    p.insert(c.params());
    db.exec(QStringLiteral("UPDATE Rirod_FichaT SET Obs = %1 WHERE Obs IS NOT NULL").arg(expr) + c.andClause(), p);
}

// Accepts only the sheets of the list that are both reviewed and still marked as external, and
// returns how many changed; the rest are skipped silently.
int AceitaImportadasRevisadas(db::Database& db, const QList<int>& numeros)
{
    if (numeros.isEmpty()) return 0;
    const SqlCondition c = SqlCondition::in(QStringLiteral("Numero"), numerosVariantes(numeros));
    return db.exec(QStringLiteral("UPDATE Rirod_FichaT SET FT_Externo = 0 WHERE Revisado_FT = 1 AND FT_Externo = 1") + c.andClause(),
                   c.params());
}

void AceitaImportadas(db::Database& db, const QList<int>& numeros)
{
    // Runs once, before any sheet is updated, even when the list is empty.
    core::enviaFichasPendentes(db);
    // A thousand at a time, well under either engine's limit of bound values.
    for (qsizetype i = 0; i < numeros.size(); i += 1000) {
        QVariantList valores;
        for (int n : numeros.mid(i, 1000)) valores << n;
        const db::SqlCondition c = db::SqlCondition::in(QStringLiteral("Numero"), valores);
        // A row already accepted is left as it is (writing it again costs a
        // row version and its index entries for nothing).
        db.exec(QStringLiteral("UPDATE Rirod_FichaT SET FT_Externo = 0 WHERE (FT_Externo IS NULL OR FT_Externo <> 0) AND ") +
                    c.text(),
                c.params());
    }
}

QStringList SimbolosMoedaRevisao(db::Database& db)
{
    // R$ comes first and is offered even if the table is empty; the others follow in alphabetical
    // order.
    QStringList simbolos{QStringLiteral("R$")};
    db::Query q = db.select(QStringLiteral("SELECT DISTINCT Simbolo FROM Rirod_Moeda WHERE Simbolo IS NOT NULL ORDER BY Simbolo"));
    while (q.next()) {
        const QString simbolo = q.text(QStringLiteral("Simbolo")).trimmed();
        // DISTINCT works on the stored text, so "US$" and "US$ " are two rows that become equal
        // after trimming. The check drops the second, and a stored R$ as well.
        if (!simbolo.isEmpty() && !simbolos.contains(simbolo)) simbolos << simbolo;
    }
    return simbolos;
}

} // namespace lavrix::timesheets
