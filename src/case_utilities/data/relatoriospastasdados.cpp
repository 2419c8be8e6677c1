/*
 * Builds and runs the SELECT statements behind three folder reports and the pick lists for their
 * filters. A filled filter field adds a bound condition to a SqlCondition; its andClause() is
 * appended to the statement, its params() go to db.select, and the rows are copied by column name
 * into plain structs. The conditions name table aliases (P, K, M, C, PC), so they only work in a
 * statement whose FROM uses the same ones. LeListasAcompanhamento complements LeAcompanhamento: it
 * takes folder codes and returns four flat lists to be matched back by folder. Nothing is kept
 * between calls.
 */
#include "case_utilities/data/relatoriospastasdados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::case_utilities {

namespace {

using db::SqlCondition;

// Condition for "contains". The typed text goes through escapeLike before the wildcards are put
// around it, and the ESCAPE clause names the backslash as the escape character. Typing "50%" gives
// the pattern %50\%%, which finds a literal "50%" and not just anything after "50".
SqlCondition contemRelPastas(const QString& coluna, const QString& texto)
{
    return SqlCondition(coluna + QStringLiteral(" LIKE ? ESCAPE '\\'"),
                        {QStringLiteral("%") + db::escapeLike(texto) + QStringLiteral("%")});
}

// The unit prefix, or a folder without a unit.
SqlCondition unidadeRelPastas(const QString& unidade)
{
    // A blank unit gives an empty condition, which adds nothing when the caller joins it with &=.
    // That is why the callers need no test of their own.
    if (unidade.trimmed().isEmpty()) return {};
    // The unit "01" keeps folders of "01" and "0102", and also those whose unit is NULL or an
    // empty text. The two alternatives are joined by OR inside one condition, so the filters added
    // later still apply to both.
    return SqlCondition::anyOf({SqlCondition::startsWith(QStringLiteral("P.Unidade"), unidade.trimmed()),
                                SqlCondition(QStringLiteral("P.Unidade IS NULL OR P.Unidade = ''"))});
}

// The folder's client among those of a financial group and/or development.
SqlCondition grupoRelPastas(int grupoFinanceiro, int empreendimento)
{
    // Zero means no choice in both fields. Without this exit the subselect below would be left
    // with an empty WHERE.
    if (grupoFinanceiro == 0 && empreendimento == 0) return {};
    // The inner condition is built on alias G, which exists only inside the subselect. When both
    // numbers are given the client must satisfy both.
    SqlCondition g;
    if (grupoFinanceiro != 0) g &= SqlCondition::equals(QStringLiteral("G.codigo_grupofinanceiro"), grupoFinanceiro);
    if (empreendimento != 0) g &= SqlCondition::equals(QStringLiteral("G.codigo_empreendimento"), empreendimento);
    // The inner condition is taken in its positional form, with its values handed over separately,
    // because this constructor takes a text with question marks and the values in the same order.
    // The outer condition then owns the values and binds them along with those of the other
    // filters.
    return SqlCondition(QStringLiteral("P.Cliente IN (SELECT G.Codigo FROM Rirod_CliFor G WHERE ") + g.positionalSql() +
                            QStringLiteral(")"),
                        g.values());
}

// Start of the day, so that a QDate filter can be compared with columns that are read as date and
// time.
QDateTime meiaNoiteRelPastas(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// Runs a two-column statement without parameters and returns key and shown text, both trimmed.
// With comCodigo the key follows the text: key "12" and text "Acordo" show "Acordo - 12". The
// statement must select the key first and the text second, since the columns are read by position.
ListaRelPastas leListaRelPastas(db::Database& db, const QString& sql, bool comCodigo)
{
    ListaRelPastas r;
    db::Query q = db.select(sql);
    while (q.next()) {
        // The trimmed code is what a caller gets back as the key, so padding from fixed-width
        // columns doesn't reach the filters.
        const QString chave = q.value(0).toString().trimmed();
        const QString texto = q.value(1).toString().trimmed();
        r << qMakePair(chave, comCodigo ? texto + QStringLiteral(" - ") + chave : texto);
    }
    return r;
}

} // namespace

// Returns the folders with their client and contract, one line per distinct row. Empty filter
// fields add no condition, so an empty filter lists all folders. Client and contract are outer
// joined: a folder without them is still listed, with those columns empty, unless a filter on the
// contract's dates is in force, as a NULL date meets no range.
QList<LinhaAcompanhamento> LeAcompanhamento(db::Database& db, const FiltroAcompanhamento& f)
{
    SqlCondition c;
    if (!f.cliente.isEmpty()) c &= SqlCondition::startsWith(QStringLiteral("P.Cliente"), f.cliente);
    if (!f.setor.isEmpty()) c &= contemRelPastas(QStringLiteral("P.Setor"), f.setor);
    c &= unidadeRelPastas(f.unidade);
    if (!f.conta.isEmpty()) c &= SqlCondition::equals(QStringLiteral("P.PRConta"), f.conta);
    if (!f.advOutraParte.isEmpty()) c &= contemRelPastas(QStringLiteral("P.ADV_OUTRAPARTE"), f.advOutraParte);
    if (!f.pasta.isEmpty()) c &= SqlCondition::equals(QStringLiteral("P.Codigo_Comp"), f.pasta);
    if (!f.statusPrc.isEmpty()) c &= SqlCondition::equals(QStringLiteral("P.StatusPrc"), f.statusPrc);
    // The contract dates apply to the plain listing only.
    if (!f.relacionamento && f.dataUse != DataAcompanhamento::NaoUsar)
        c &= SqlCondition::halfOpen(f.dataUse == DataAcompanhamento::InicioContrato ? QStringLiteral("K.Dt_Inicio")
                                                                                     : QStringLiteral("K.Dt_Fim"),
                                    meiaNoiteRelPastas(f.dataI), meiaNoiteRelPastas(f.dataF.addDays(1)));
    // Applies with and without relations, unlike the contract dates above.
    c &= grupoRelPastas(f.grupoFinanceiro, f.empreendimento);

    // With relations a folder linked to an existing principal folder carries
    // that folder as CodigoM (o = 1); any other folder carries itself (o = 0).
    const QString principal = f.relacionamento
                                  ? QStringLiteral("LEFT JOIN (SELECT PL.Apenso, MIN(PL.Principal) AS Principal FROM "
                                                   "Rirod_ProcLink PL JOIN Rirod_Pastas PP ON PP.Codigo_Comp = PL.Principal "
                                                   "GROUP BY PL.Apenso) L ON L.Apenso = P.Codigo_Comp ")
                                  : QString();
    // The joined subselect holds one row per linked folder, with the smallest principal code, so a
    // folder linked to two principals isn't listed twice. With B2 and B3 linked to A1, the rows
    // are A1 (CodigoM A1, o 0), B2 and B3 (CodigoM A1, o 1). Sorting by CodigoM and then o puts A1
    // first within the same Empresa.
    const QString codigoM = f.relacionamento ? QStringLiteral("COALESCE(L.Principal, P.Codigo_Comp) AS CodigoM, "
                                                              "CASE WHEN L.Principal IS NULL THEN 0 ELSE 1 END AS o")
                                             : QStringLiteral("P.Codigo_Comp AS CodigoM, 0 AS o");
    // The contract is matched by number and client together, so a number reused by another client
    // isn't picked up. CodigoM and o are selected in both modes: the reading loop expects them,
    // and a DISTINCT statement can sort only by selected columns. "WHERE 1 = 1" lets andClause()
    // follow whether or not there are filters.
    const QString sql =
        QStringLiteral("SELECT DISTINCT P.Codigo_Comp, A.Nome AS Administrador, COALESCE(C.Razao, '') AS Empresa, "
                       "K.Contato, C.Endereco, C.Bairro, C.Cidade, C.Cep, C.UF, K.Dt_Inicio, K.Dt_Fim, P.ValorCausa, "
                       "P.ValorPCausa, K.Numero AS NumeroContrato, K.Status, ") +
        codigoM +
        QStringLiteral(" FROM Rirod_Pastas P LEFT JOIN Rirod_CliFor C ON C.Codigo = P.Cliente "
                       "LEFT JOIN Rirod_Contratos K ON K.Numero = P.Contrato AND K.Cliente = P.Cliente "
                       "LEFT JOIN Rirod_Advogado A ON A.Codigo = K.Responsavel ") +
        principal + QStringLiteral("WHERE 1 = 1") + c.andClause() +
        (f.relacionamento ? QStringLiteral(" ORDER BY Empresa, CodigoM, o, Codigo_Comp")
                          : QStringLiteral(" ORDER BY Codigo_Comp"));
    QList<LinhaAcompanhamento> r;
    db::Query q = db.select(sql, c.params());
    while (q.next()) {
        LinhaAcompanhamento l;
        l.numeroContrato = q.text(QStringLiteral("Codigo_Comp"));
        l.administrador = q.text(QStringLiteral("Administrador"));
        l.empresa = q.text(QStringLiteral("Empresa"));
        l.contato = q.text(QStringLiteral("Contato"));
        l.endereco = q.text(QStringLiteral("Endereco"));
        l.bairro = q.text(QStringLiteral("Bairro"));
        l.cidade = q.text(QStringLiteral("Cidade"));
        l.cep = q.text(QStringLiteral("Cep"));
        l.uf = q.text(QStringLiteral("UF"));
        l.dtInicio = q.dateTime(QStringLiteral("Dt_Inicio"));
        l.dtFim = q.dateTime(QStringLiteral("Dt_Fim"));
        l.valor = q.money(QStringLiteral("ValorCausa"));
        l.valorP = q.money(QStringLiteral("ValorPCausa"));
        // The contract's number is NULL only when the outer join found no contract. Testing it,
        // and the status itself, keeps a missing status (-1) apart from a real status 0, which a
        // plain conversion to int would mix up.
        const bool temContrato = !q.value(QStringLiteral("NumeroContrato")).isNull();
        const QVariant st = q.value(QStringLiteral("Status"));
        l.status = temContrato && !st.isNull() ? st.toInt() : -1;
        l.codigoM = q.text(QStringLiteral("CodigoM"));
        l.o = q.value(QStringLiteral("o")).toInt();
        r << l;
    }
    return r;
}

// Reads the four lists for the given folders. Rows are sorted by folder only within a slice, and
// the slices follow the order of `pastas`, so a reader should match on ItemListaPasta::pasta and
// not count on one overall order. A code repeated in two slices would bring its items twice; an
// empty list runs no statement.
ListasAcompanhamento LeListasAcompanhamento(db::Database& db, const QStringList& pastas)
{
    ListasAcompanhamento r;
    // In slices, within every engine's limit of bound values.
    constexpr int kFatia = 500;
    // For 1200 folders the loop runs with i = 0, 500 and 1000 and reads 500, 500 and 200 codes;
    // mid() stops at the end of the list by itself.
    for (int i = 0; i < pastas.size(); i += kFatia) {
        QVariantList fatia;
        for (const QString& p : pastas.mid(i, kFatia)) fatia << p;
        // Runs one statement for the current slice and appends its rows to `destino`, so the
        // results of earlier slices stay. The statement must carry %1 where the IN condition goes
        // and select the folder first, the text second and, when comData is set, the date third.
        // Otherwise the item's date stays invalid.
        const auto le = [&](const QString& coluna, const QString& sql, QList<ItemListaPasta>& destino, bool comData) {
            const SqlCondition c = SqlCondition::in(coluna, fatia);
            db::Query q = db.select(sql.arg(c.text()), c.params());
            while (q.next()) {
                ItemListaPasta it;
                it.pasta = q.value(0).toString();
                it.texto = q.value(1).toString();
                if (comData) it.data = q.dateTime(2);
                destino << it;
            }
        };
        // An object whose code has no entry in Rirod_Objetos still gives an item, with an empty
        // text, because of the outer join.
        le(QStringLiteral("OM.Codigo_Comp"),
           QStringLiteral("SELECT OM.Codigo_Comp, O.Descricao FROM Rirod_ObjetosMov OM LEFT JOIN Rirod_Objetos O "
                          "ON O.Codigo = OM.Objeto WHERE %1 ORDER BY OM.Codigo_Comp, OM.Id_ObjetoMov"),
           r.objetos, false);
        // Same table as above, but the text written on the object itself. Objects without one are
        // left out here, so the two lists can differ in length and can't be paired by position.
        le(QStringLiteral("OM.Codigo_Comp"),
           QStringLiteral("SELECT OM.Codigo_Comp, OM.DescricaoObj FROM Rirod_ObjetosMov OM WHERE %1 AND OM.DescricaoObj IS "
                          "NOT NULL ORDER BY OM.Codigo_Comp, OM.Id_ObjetoMov"),
           r.observacoes, false);
        // COALESCE is needed because joining a NULL with || makes the whole text NULL. A lawsuit
        // without a state shows as "Santos - ".
        le(QStringLiteral("D.Codigo_Comp"),
           QStringLiteral("SELECT D.Codigo_Comp, COALESCE(D.D_Comarca, '') || ' - ' || COALESCE(D.D_UF, '') FROM "
                          "Rirod_Distribuicao D WHERE %1 ORDER BY D.Codigo_Comp, D.D_Codigo"),
           r.locais, false);
        // EXISTS only tests that the movement's code is registered. A join would repeat the
        // movement if the code had several entries.
        le(QStringLiteral("M.Codigo_Comp"),
           QStringLiteral("SELECT M.Codigo_Comp, M.Descricao, M.Data FROM Rirod_ProcMov M WHERE %1 AND EXISTS (SELECT 1 FROM "
                          "Rirod_CodMov CM WHERE CM.Codigo = M.CodMov) ORDER BY M.Codigo_Comp, M.Data, M.Ident"),
           r.movimentacoes, true);
    }
    return r;
}

// Shows the code before the description ("12 - Geral"), the reverse of the order leListaRelPastas
// uses, and binds the client, which that helper can't do. The client is compared as given, without
// trimming.
ListaRelPastas LeContasCliente(db::Database& db, const QString& cliente)
{
    ListaRelPastas r;
    db::Query q = db.select(QStringLiteral("SELECT Codigo, Descricao FROM Rirod_ProjetoConta WHERE Cliente = :c ORDER BY Codigo"),
                            {{QStringLiteral("c"), cliente}});
    while (q.next()) {
        const QString codigo = q.value(0).toString().trimmed();
        r << qMakePair(codigo, codigo + QStringLiteral(" - ") + q.value(1).toString().trimmed());
    }
    return r;
}

// Returns the movements that meet all filled filters, with the names of their lawyers, decision
// and court. The join with the folder is an inner one, so a movement whose folder doesn't exist is
// not listed; the other names come from outer joins and stay empty when their code isn't
// registered.
QList<LinhaMovimento> LeMovimentosRelatorio(db::Database& db, const FiltroMovimentos& f)
{
    SqlCondition c;
    if (!f.advogado.isEmpty()) c &= SqlCondition::equals(QStringLiteral("M.Advogado"), f.advogado);
    if (!f.advPasta.isEmpty()) c &= SqlCondition::equals(QStringLiteral("P.Advogado"), f.advPasta);
    if (!f.pasta.isEmpty()) c &= SqlCondition::equals(QStringLiteral("P.Codigo_Comp"), f.pasta);
    // "1.2." finds "1.2.1" and "1.2.30", while "1.2" finds that one code only.
    if (!f.codMov.isEmpty())
        c &= f.codMov.endsWith(QLatin1Char('.')) ? SqlCondition::startsWith(QStringLiteral("M.CodMov"), f.codMov)
                                                 : SqlCondition::equals(QStringLiteral("M.CodMov"), f.codMov);
    if (!f.decisao.isEmpty()) c &= SqlCondition::startsWith(QStringLiteral("M.Descisao"), f.decisao);
    if (!f.cliente.isEmpty()) c &= SqlCondition::startsWith(QStringLiteral("P.Cliente"), f.cliente);
    c &= grupoRelPastas(f.grupoFinanceiro, f.empreendimento);
    if (!f.conta.isEmpty()) c &= SqlCondition::startsWith(QStringLiteral("P.PRConta"), f.conta);
    c &= unidadeRelPastas(f.unidade);
    if (!f.setor.isEmpty()) c &= SqlCondition::startsWith(QStringLiteral("P.Setor"), f.setor);
    // MostraMovimentos::Todas adds neither condition. A movement whose MCliente is NULL appears
    // only then, since NULL equals neither 1 nor 0.
    if (f.mostra == MostraMovimentos::Autorizadas) c &= SqlCondition(QStringLiteral("M.MCliente = 1"));
    if (f.mostra == MostraMovimentos::NaoAutorizadas) c &= SqlCondition(QStringLiteral("M.MCliente = 0"));
    if (f.usaData)
        c &= SqlCondition(QStringLiteral("M.Data >= ? AND M.Data <= ?"),
                          {meiaNoiteRelPastas(f.dataI), meiaNoiteRelPastas(f.dataF)});
    // The movement and the folder share column names, so the folder's lawyer and description get
    // the aliases AdvPastas and descricao_1, which the loop below reads. MIN in the subselect
    // yields a single description even when a code is registered more than once, and so keeps the
    // movement on one row. When grouping by the folder's lawyer, COALESCE sorts folders with a
    // NULL lawyer together with those holding an empty one.
    const QString sql =
        QStringLiteral("SELECT M.Ident, M.Codigo_Comp, M.Data, M.Advogado, M.CodMov, M.Valor, M.MCliente, M.Descricao, "
                       "M.Descisao, P.Advogado AS AdvPastas, P.NumPrc1, P.NumPrc2, P.NumPrc3, P.Descricao AS descricao_1, "
                       "P.Psucesso, P.Varas, A.Razao AS descadv, "
                       "(SELECT MIN(CM.Descricao) FROM Rirod_CodMov CM WHERE CM.Codigo = M.CodMov) AS descodmov, "
                       "D.Descricao AS descdecide, AP.Razao AS NomeAdvPasta, V.Descricao AS NomeVara "
                       "FROM Rirod_ProcMov M JOIN Rirod_Pastas P ON P.Codigo_Comp = M.Codigo_Comp "
                       "LEFT JOIN Rirod_Advogado A ON A.Codigo = M.Advogado "
                       "LEFT JOIN Rirod_decisoes D ON D.Codigo = M.Descisao "
                       "LEFT JOIN Rirod_Advogado AP ON AP.Codigo = P.Advogado "
                       "LEFT JOIN rirod_varas V ON V.Codigo = P.Varas WHERE 1 = 1") +
        c.andClause() +
        (f.agrupaAdvPasta ? QStringLiteral(" ORDER BY COALESCE(P.Advogado, ''), M.Data, M.Codigo_Comp, M.Ident")
                          : QStringLiteral(" ORDER BY M.Codigo_Comp, M.Data, M.Ident"));
    QList<LinhaMovimento> r;
    db::Query q = db.select(sql, c.params());
    while (q.next()) {
        LinhaMovimento l;
        l.ident = q.toInt(QStringLiteral("Ident"));
        l.codigoComp = q.text(QStringLiteral("Codigo_Comp"));
        l.data = q.dateTime(QStringLiteral("Data"));
        l.advogado = q.text(QStringLiteral("Advogado"));
        l.codMov = q.text(QStringLiteral("CodMov"));
        l.valor = q.money(QStringLiteral("Valor"));
        l.mcliente = q.toInt(QStringLiteral("MCliente"));
        l.descricao = q.text(QStringLiteral("Descricao"));
        l.descisao = q.text(QStringLiteral("Descisao"));
        l.advPastas = q.text(QStringLiteral("AdvPastas"));
        l.numprc1 = q.text(QStringLiteral("NumPrc1"));
        l.numprc2 = q.text(QStringLiteral("NumPrc2"));
        l.numprc3 = q.text(QStringLiteral("NumPrc3"));
        l.descricaoPasta = q.text(QStringLiteral("descricao_1"));
        l.psucesso = q.text(QStringLiteral("Psucesso"));
        l.varas = q.text(QStringLiteral("Varas"));
        l.descadv = q.text(QStringLiteral("descadv"));
        l.descodmov = q.text(QStringLiteral("descodmov"));
        l.descdecide = q.text(QStringLiteral("descdecide"));
        l.nomeAdvPasta = q.text(QStringLiteral("NomeAdvPasta"));
        l.nomeVara = q.text(QStringLiteral("NomeVara"));
        r << l;
    }
    return r;
}

// Shows Razao but sorts by Nome, so the list may not look alphabetical where the two differ.
ListaRelPastas LeAdvogadosRelMov(db::Database& db)
{
    return leListaRelPastas(db, QStringLiteral("SELECT Codigo, Razao FROM Rirod_Advogado ORDER BY Nome, Codigo"), false);
}

ListaRelPastas LeCodigosMovRel(db::Database& db)
{
    return leListaRelPastas(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_CodMov ORDER BY Descricao, Codigo"), true);
}

ListaRelPastas LeDecisoesRelMov(db::Database& db)
{
    return leListaRelPastas(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_decisoes ORDER BY Descricao, Codigo"), true);
}

// Lists accounts with the partner and the coordinator found on their folders. An account takes one
// row per distinct combination: three folders with the same pair give one row, and a fourth with
// another partner adds a second. An account without a matching folder doesn't appear.
QList<LinhaRelCasos> LeRelCasos(db::Database& db, const FiltroRelCasos& f)
{
    SqlCondition c;
    if (!f.cliente.trimmed().isEmpty()) c &= SqlCondition::equals(QStringLiteral("C.Codigo"), f.cliente);
    // This filters on the folder's sector, while the Setor shown in the row is the description of
    // the account's own Setor_Custo. The two can differ.
    if (!f.setor.trimmed().isEmpty()) c &= SqlCondition::equals(QStringLiteral("P.Setor"), f.setor);
    if (f.somenteAtivos) c &= SqlCondition(QStringLiteral("PC.Ativo = 'S'"));
    if (!f.coordenador.trimmed().isEmpty())
        c &= SqlCondition::equals(QStringLiteral("P.Escritorio"), f.coordenador.trimmed());
    if (!f.socio.trimmed().isEmpty()) c &= SqlCondition::equals(QStringLiteral("P.AdvogadoSocio"), f.socio.trimmed());
    // Only the leading sort columns are chosen here. They come from these fixed texts and are
    // aliases of the SELECT below, so a renamed alias must be changed here too.
    QString ordem;
    switch (f.ordem) {
    case OrdemRelCasos::Alfabetica: ordem = QStringLiteral("NomeCli, Projeto"); break;
    case OrdemRelCasos::Codigo: ordem = QStringLiteral("CodCli, Projeto"); break;
    case OrdemRelCasos::Nome: ordem = QStringLiteral("NomeCli"); break;
    case OrdemRelCasos::Razao: ordem = QStringLiteral("RazaoCli"); break;
    case OrdemRelCasos::Socio: ordem = QStringLiteral("socio"); break;
    case OrdemRelCasos::Coordenador: ordem = QStringLiteral("escritorio"); break;
    case OrdemRelCasos::Setor: ordem = QStringLiteral("SetorConta"); break;
    }
    // The optional PRConta test extends the ON clause of the folder join, so it has to stay right
    // behind it and before the next LEFT JOIN. Without it, all folders of the account's client
    // count. The WHERE keeps rows with a registered partner or coordinator, at least one of them.
    // The long tail of the ORDER BY names all selected columns, which makes the order the same on
    // each run.
    const QString sql =
        QStringLiteral("SELECT DISTINCT C.Codigo AS CodCli, COALESCE(C.Nome, '') AS NomeCli, COALESCE(C.Razao, '') AS RazaoCli, "
                       "PC.Codigo AS Projeto, PC.Descricao AS DescConta, COALESCE(S.Descricao, '') AS SetorConta, "
                       "PC.Ativo AS AtivoConta, COALESCE(AS1.Nome, '') AS socio, COALESCE(AE.Nome, '') AS escritorio "
                       "FROM Rirod_ProjetoConta PC JOIN Rirod_CliFor C ON C.Codigo = PC.Cliente "
                       "LEFT JOIN Rirod_Setor S ON S.Codigo = PC.Setor_Custo "
                       "JOIN Rirod_Pastas P ON P.Cliente = PC.Cliente") +
        (f.todosClientes ? QString() : QStringLiteral(" AND P.PRConta = PC.Codigo")) +
        QStringLiteral(" LEFT JOIN Rirod_Advogado AS1 ON AS1.Codigo = P.AdvogadoSocio "
                       "LEFT JOIN Rirod_Advogado AE ON AE.Codigo = P.Escritorio "
                       "WHERE (AS1.Codigo IS NOT NULL OR AE.Codigo IS NOT NULL)") +
        c.andClause() + QStringLiteral(" ORDER BY ") + ordem +
        QStringLiteral(", CodCli, Projeto, socio, escritorio, SetorConta, DescConta, AtivoConta, NomeCli, RazaoCli");
    QList<LinhaRelCasos> r;
    db::Query q = db.select(sql, c.params());
    while (q.next()) {
        LinhaRelCasos l;
        l.codigo = q.text(QStringLiteral("CodCli"));
        l.nome = q.text(QStringLiteral("NomeCli"));
        l.razao = q.text(QStringLiteral("RazaoCli"));
        l.projeto = q.text(QStringLiteral("Projeto"));
        l.descricao = q.text(QStringLiteral("DescConta"));
        l.setor = q.text(QStringLiteral("SetorConta"));
        l.ativo = q.text(QStringLiteral("AtivoConta"));
        l.socio = q.text(QStringLiteral("socio"));
        l.escritorio = q.text(QStringLiteral("escritorio"));
        r << l;
    }
    return r;
}

} // namespace lavrix::case_utilities
