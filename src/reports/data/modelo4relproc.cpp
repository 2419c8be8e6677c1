/*
 * Reads folders or processes for three report models and hands back filled structures of rows with
 * their details. Each report turns the filter into bound SQL conditions, runs a main query for the
 * list, and gets the details from further queries, kept in maps by folder code or process key. The
 * first report needs a selection table that must be filled before its queries and stay until the
 * last of them has run. The second checks its value ranges before touching the database and reads
 * its details in bulk. The third reads details folder by folder while it walks the main rows, so
 * its maps also serve as a record of what has been loaded.
 */
#include "reports/data/modelo4relproc.h"

#include "core/money/valormoeda.h"
#include "platform/db/query.h"
#include "reports/rules/comportamentorelproc.h"

#include <stdexcept>

namespace lavrix::reports {

namespace {

using db::SqlCondition;

// The literals here hold accented text such as 'Não Informado', so they are decoded as UTF-8; a
// Latin-1 conversion would garble what the SQL returns and compares.
QString tM4(const char* t) { return QString::fromUtf8(t); }

// Runs the query to its end and stores each value under the column name the query reports. The
// aliases in the SELECT texts are therefore the keys later passed to texto() and valor(), and
// renaming one means changing its readers too.
QList<LinhaRelProc> linhasM4(db::Query& q)
{
    QList<LinhaRelProc> r;
    while (q.next()) {
        LinhaRelProc l;
        for (int i = 0; i < q.columnCount(); ++i) l.poe(q.columnName(i), q.value(i));
        r << l;
    }
    return r;
}

// Groups rows by key and keeps their incoming order, so the ORDER BY of the query decides which
// rows a limit retains. A negative limit keeps everything; with limit 3 and five rows for one
// folder, the first three stay and the other two are dropped. A key without rows gets no entry.
DetalhesPorChaveRelProc porChaveM4(const QList<LinhaRelProc>& linhas, const std::function<QString(const LinhaRelProc&)>& chave,
                                   int limite = -1)
{
    DetalhesPorChaveRelProc r;
    for (const LinhaRelProc& l : linhas) {
        QList<LinhaRelProc>& lista = r[chave(l)];
        if (limite < 0 || lista.size() < limite) lista << l;
    }
    return r;
}

// Works for queries that select Codigo_Comp under that name, as the object and movement queries of
// AbreZeph do.
QString codigoM4(const LinhaRelProc& l) { return l.texto(QStringLiteral("Codigo_Comp")); }

// Contains-match. The typed text is escaped before the wildcards are put round it, so a % or _
// typed by the user is meant literally. The ESCAPE clause names the backslash and has to agree
// with the character escapeLike uses.
SqlCondition contemM4(const QString& coluna, const QString& texto)
{
    return SqlCondition(coluna + tM4(" LIKE ? ESCAPE '\\'"), {QLatin1Char('%') + db::escapeLike(texto) + QLatin1Char('%')});
}
// A date column within whole days (the end day included).
SqlCondition diasM4(const QString& coluna, const QDate& de, const QDate& ate)
{
    // The end is exclusive at the start of the following day: 1 to 31 March becomes from 1 March
    // 00:00 up to, but not including, 1 April 00:00, so a row stamped 31 March 18:30 is found. An
    // invalid date is handed on as a null bound.
    return SqlCondition::halfOpen(coluna, de.isValid() ? QVariant(de.startOfDay()) : QVariant(),
                                  ate.isValid() ? QVariant(ate.addDays(1).startOfDay()) : QVariant());
}
// Gives an empty condition when the range does not apply, so callers can add the result without
// testing it first. BETWEEN takes in both ends.
SqlCondition faixaM4(const QString& coluna, const FaixaValorRelProc& faixa)
{
    if (!faixa.aplica()) return {};
    return SqlCondition(coluna + tM4(" BETWEEN ? AND ?"), {faixa.de.toVariant(), faixa.ate.toVariant()});
}
// The client code with the folders where clients of that code are
// co-litigants.
SqlCondition clienteComLitisM4(const QString& coluna, const QString& colunaPasta, const QString& codigo, bool contem)
{
    // The co-litigant side matches by prefix whatever contem says; the flag changes just the
    // comparison on the client column itself, prefix when true and equality when false.
    const SqlCondition litis = SqlCondition::startsWith(tM4("LT.Cliente"), codigo);
    // The sub-select carries its placeholders as text and their values beside it. Both must come
    // from the same condition, or the positional values would no longer line up with the question
    // marks.
    return SqlCondition::anyOf({contem ? SqlCondition::startsWith(coluna, codigo) : SqlCondition::equals(coluna, codigo),
                                SqlCondition(colunaPasta + tM4(" IN (SELECT LT.Codigo_Comp FROM Rirod_Litis LT WHERE %1)").arg(litis.positionalSql()),
                                             litis.values())});
}
// Maps the three-way choice to a 1/0 column. Todas yields an empty condition, which is why callers
// add it unguarded; the column differs by report (MCliente or Realizada).
SqlCondition autorizacaoM4(const QString& coluna, AutorizacaoMovRelProc a)
{
    switch (a) {
    case AutorizacaoMovRelProc::SomenteAutorizadas: return SqlCondition(coluna + tM4(" = 1"));
    case AutorizacaoMovRelProc::SomenteNaoAutorizadas: return SqlCondition(coluna + tM4(" = 0"));
    case AutorizacaoMovRelProc::Todas: break;
    }
    return {};
}

} // namespace

// ---- Zeph ---------------------------------------------------------------

int LimiteMovimentosZeph(int qtd) { return qtd > 0 ? qtd : 100000; }

// Builds the folder list from two sources: AbreRelProc computes the derived values, and the SQL
// below supplies the order and the descriptive texts. AbreRelProc has to run first, because the
// three queries join the selection table.
RelatorioZephRelProc AbreZeph(db::Database& db, const FiltroRelProc& f, const ContextoRelProc& c, folders::FonteIndices* indices)
{
    // The selection (step 3 to 5) and the folder's derived values.
    const QList<PastaRelProc> calculadas = AbreRelProc(db, f, c, indices);
    // Index by folder code, so that the rows of the ordered query can pick up their calculated
    // folder without a search through the list.
    QHash<QString, PastaRelProc> porCodigo;
    for (const PastaRelProc& p : calculadas) porCodigo.insert(p.codigo(), p);
    const QString t = QString::fromLatin1(TabelaSelecaoRelProc);
    // One condition for the three queries. Each asks for its SQL and its parameters with the same
    // prefix (zp, zo, zm); a mismatch between the two would leave placeholders unbound.
    const SqlCondition seguranca = CondicaoSegurancaPastas(c.seguranca, ReferenciaPasta::tabela(tM4("P")));
    // Shared by the three queries. As the folder code comes before the extra sort keys of the
    // details, the rows of one folder stay together and those extra keys decide the order inside
    // it.
    const QString ordem = tM4("COALESCE(Cl.Nome, ''), COALESCE(Pr.Descricao, ''), COALESCE(SUBSTR(P.OutraParte, 1, 50), ''), P.Codigo_Comp");
    // The inner joins limit the result to selected folders that have a client record. The account
    // is matched on code and client together, since the code alone is not taken as enough to
    // identify it, and a folder without an account still stays.
    const QString origem =
        tM4(" FROM Rirod_Pastas P INNER JOIN %1 T ON P.Codigo_Comp = T.CodigoC INNER JOIN Rirod_CliFor Cl ON P.Cliente = Cl.Codigo "
            "LEFT OUTER JOIN Rirod_ProjetoConta Pr ON P.PRConta = Pr.Codigo AND P.Cliente = Pr.Cliente ")
            .arg(t);
    RelatorioZephRelProc r;
    {
        // Blank accounts fall back to the client: a folder with PRConta '' and client Silva gets
        // DemandaCliente 'Silva', while ContaCliente stays blank. Ordem1 to Ordem4 repeat the sort
        // keys as columns of the row.
        db::Query q = db.select(
            tM4("SELECT P.Codigo_Comp, Cl.Nome, COALESCE(P.PRConta, '') AS ContaCliente, COALESCE(NULLIF(P.PRConta, ''), Cl.Nome) AS DemandaCliente, "
                "COALESCE(TP.Descricao, 'Não Informado') AS TipoP_Desc, P.ValorCausa, P.ValorPCausa, P.OutraParte, P.Obs, "
                "COALESCE(NULLIF(P.Psucesso, ''), 'Não Informada') AS PSucesso_Desc, COALESCE(FP.Descricao, 'Não Informada') AS FaseP_Desc, "
                "COALESCE(TD.Codigo, 'Não Informada') AS Demanda, Cl.Nome AS Ordem1, COALESCE(Pr.Descricao, '') AS Ordem2, "
                "SUBSTR(P.OutraParte, 1, 50) AS Ordem3, P.Codigo_Comp AS Ordem4") +
                origem +
                tM4("LEFT OUTER JOIN Rirod_TipoP TP ON P.TipoP = TP.Codigo LEFT OUTER JOIN Rirod_FaseP FP ON P.FaseP = FP.Codigo "
                    "LEFT OUTER JOIN Rirod_TipoDema TD ON P.TipoDemanda = TD.Codigo WHERE 1 = 1") +
                seguranca.andClause(tM4("zp")) + tM4(" ORDER BY ") + ordem,
            seguranca.params(tM4("zp")));
        for (const LinhaRelProc& l : linhasM4(q)) {
            PastaRelProc p = porCodigo.value(codigoM4(l));
            // value() returns a default folder when the code is unknown, recognised by its blank
            // code; such a row is left out instead of being listed without calculated values.
            if (p.codigo().isEmpty()) continue;
            // Copies just these texts onto the calculated folder. ValorCausa, ValorPCausa,
            // OutraParte and Obs are also selected but not copied, so the folder keeps what
            // AbreRelProc gave it for them.
            for (const char* col : {"Nome", "ContaCliente", "DemandaCliente", "TipoP_Desc", "PSucesso_Desc", "FaseP_Desc", "Demanda",
                                    "Ordem1", "Ordem2", "Ordem3", "Ordem4"})
                p.linha.poe(QString::fromLatin1(col), l.valor(QString::fromLatin1(col)));
            r.pastas << p;
        }
    }
    // The objects (qryRelObjeto), with the objects tab's filters.
    {
        // Starts from a copy of the folder rights and narrows it. These filters thin out the
        // detail rows alone: a folder whose objects are all filtered away stays in r.pastas and
        // has no entry in r.objetos.
        SqlCondition w = seguranca;
        if (!f.objeto.isEmpty()) w &= SqlCondition::equals(tM4("M.Objeto"), f.objeto);
        if (!f.objetoLocal.isEmpty()) w &= SqlCondition::equals(tM4("M.Tribunal"), f.objetoLocal);
        if (!f.objetoDecisao.isEmpty()) w &= SqlCondition::equals(tM4("M.Decisao"), f.objetoDecisao);
        db::Query q = db.select(tM4("SELECT M.Codigo_Comp, O.Descricao, M.ValorObj, M.ValorPObj, M.Psucesso_O") + origem +
                                    tM4("INNER JOIN Rirod_ObjetosMov M ON M.Codigo_Comp = P.Codigo_Comp "
                                        "INNER JOIN Rirod_Objetos O ON M.Objeto = O.Codigo WHERE 1 = 1") +
                                    w.andClause(tM4("zo")) + tM4(" ORDER BY ") + ordem + tM4(", O.Descricao"),
                                w.params(tM4("zo")));
        r.objetos = porChaveM4(linhasM4(q), codigoM4);
    }
    // The movements (qryRelMov), newest first, up to the count per folder.
    {
        SqlCondition w = seguranca;
        if (!f.movResponsavel.isEmpty()) w &= SqlCondition::equals(tM4("M.Advogado"), f.movResponsavel);
        if (!f.movCodigo.isEmpty()) w &= SqlCondition::equals(tM4("M.CodMov"), f.movCodigo);
        if (!f.movDecisao.isEmpty()) w &= SqlCondition::equals(tM4("M.Descisao"), f.movDecisao);
        // For Todas this adds an empty condition and leaves the rows as they are.
        w &= autorizacaoM4(tM4("M.MCliente"), f.autorizacao);
        if (f.usaDatasDetalhe) w &= diasM4(tM4("M.Data"), f.detalheInicio, f.detalheFim);
        db::Query q = db.select(tM4("SELECT M.Codigo_Comp, M.Data, C.Descricao AS Movimentacao, M.Descricao") + origem +
                                    tM4("INNER JOIN Rirod_ProcMov M ON M.Codigo_Comp = P.Codigo_Comp "
                                        "INNER JOIN Rirod_CodMov C ON C.Codigo = M.CodMov WHERE 1 = 1") +
                                    w.andClause(tM4("zm")) + tM4(" ORDER BY ") + ordem + tM4(", M.Data DESC"),
                                w.params(tM4("zm")));
        // The limit is applied in memory, after the filters, and relies on the M.Data DESC order:
        // with a count of 2, the two newest matching movements of a folder remain. A count of zero
        // or less becomes 100000.
        r.movimentos = porChaveM4(linhasM4(q), codigoM4, LimiteMovimentosZeph(f.qtdMovimentos));
    }
    // No working table is left behind, unless a Word file reads it later.
    if (f.tipo != TipoRelProc::ArquivoWord) db.exec(tM4("DROP TABLE IF EXISTS %1").arg(t));
    return r;
}

// ---- Orvane -------------------------------------------------------------

std::optional<std::pair<qlonglong, qlonglong>> FaixaInteiraTarvon(const FaixaValorRelProc& faixa)
{
    // The cast cuts off the fraction, so comparing it with the original reveals one: 1500.00
    // passes as 1500, while 1500.50 differs from 1500 and throws, with the amount shown to two
    // decimals.
    const auto inteiro = [](const Currency& v) {
        const double d = v.toDouble();
        if (d != double(qlonglong(d)))
            throw std::invalid_argument(QStringLiteral("'%1' não é um valor inteiro válido.").arg(d, 0, 'f', 2).toStdString());
        return qlonglong(d);
    };
    // Both bounds are converted before the zero test, so 0 to 10.50 throws and is not treated as
    // an unused range.
    const qlonglong de = inteiro(faixa.de), ate = inteiro(faixa.ate);
    // A zero at either end means no filter: 0 to 5000 gives nullopt, and 100 to 5000 gives the
    // pair (100, 5000).
    if (de == 0 || ate == 0) return std::nullopt;
    return std::make_pair(de, ate);
}

// Translates the status text of the filter to the numeric code compared with CodSitProc. A text
// that is none of these, a blank one included, gives nullopt, and the caller then adds no
// condition.
std::optional<int> SituacaoProcessoTarvon(const QString& status)
{
    if (status == QLatin1String("ND")) return 1;
    if (status == QLatin1String("Ativo")) return 0;
    if (status == QLatin1String("Suspenso")) return 2;
    if (status == QLatin1String("Encerrado")) return 3;
    return std::nullopt;
}

std::optional<int> SituacaoPastaTarvon(const QString& status)
{
    // The position in the list is the stored code: "Ativa" is 0 and "Devolvida Cli." is 5.
    // Reordering or inserting items would silently change what CodSitPastaProc is compared with.
    const QStringList itens = {tM4("Ativa"), tM4("Inativa"), tM4("Desaparecida"), tM4("Emprestada"),
                               tM4("Especial"), tM4("Devolvida Cli."), tM4("Documentos")};
    const int i = itens.indexOf(status);
    return i < 0 ? std::nullopt : std::optional<int>(i);
}

// Joins the four columns that identify a process. The separator keeps neighbouring numbers apart,
// so 1 and 23 give "1|23" and 12 and 3 give "12|3". The process query and the three detail queries
// select these columns under the same names, which lets a process row find its details.
QString ChaveTarvonRelProc(const LinhaRelProc& l)
{
    return l.texto(QStringLiteral("CodClienteBrelta")) + QLatin1Char('|') + l.texto(QStringLiteral("CodPessoaCliente")) + QLatin1Char('|') +
           l.texto(QStringLiteral("CodTipoPessoaCliente")) + QLatin1Char('|') + l.texto(QStringLiteral("CodSeqProc"));
}

// Returns the finished SQL together with its parameters and runs nothing itself. Conditions gather
// in a list and are joined by AND at the end; a blank filter adds none. The texts in x are matched
// against joined description columns, the fields of f mostly against columns of the process.
ConsultaRelProc MontaWhereTarvon(const FiltroRelProc& f, const ContextoRelProc& c, const TextosTarvonRelProc& x)
{
    // The ranges are checked first: a bound that is no whole number stops
    // the run before any query.
    const auto causa = FaixaInteiraTarvon(f.valorCausa);
    const auto provavel = FaixaInteiraTarvon(f.valorProvavel);
    // The text ends in a WHERE that already holds one condition, so the filters can be appended as
    // an AND clause. Outer joins keep a process whose lawyer, currency, phase or similar entry is
    // missing; a process without its client row is dropped by the inner join.
    QString sql = tM4(
        "SELECT A.CodClienteBrelta, A.CodPessoaCliente, A.CodTipoPessoaCliente, A.CodSeqProc, A.CodPessoaAdvCorresp AS AdvogadoCorresp, "
        "A.NumProcUsuario, A.DescResumidaProc, A.CodCentroCusto, A.OutrasPartesProc, A.ValorInicialProc, A.ValorProvProc, "
        "RetornaDataHora(A.DataInicioProc, 2) AS DataInicioProc, RetornaDataHora(A.DataEncProc, 2) AS DataEncProc, "
        "RetornaDescSitPastaProcesso(A.CodSitPastaProc) AS SituacaoPasta, RetornaDescSitProcesso(A.CodSitProc) AS SituacaoProcesso, "
        "B.NomePessoa AS NomeCli, B.IDCliente AS CliIDCliente, C.NomePessoa AS NomeAdv, F.NomePessoa AS NomeAdvCorrespondente, "
        "D.DescProbPerdaProc, E.SimboloMoeda, G.DescCentroCusto, H.DescFaseProjeto, I.DescQualifCliente, J.DescTipoProjeto, "
        "K.ArqLogomarca AS Logo, L.Texto01 || K.ArqLogomarca AS Arq "
        "FROM Tarvon_Processos A "
        "INNER JOIN VW_Tarvon_PessoasClientes B ON A.CodClienteBrelta = B.CodClienteBrelta AND A.CodPessoaCliente = B.CodPessoa "
        "LEFT OUTER JOIN VW_Tarvon_PessoasAdvogados C ON A.CodClienteBrelta = C.CodClienteBrelta AND A.CodPessoaAdvogado = C.CodPessoa "
        "LEFT OUTER JOIN VW_Tarvon_PessoasAdvogados F ON A.CodClienteBrelta = F.CodClienteBrelta AND A.CodPessoaAdvCorresp = F.CodPessoa "
        "LEFT OUTER JOIN Tarvon_ProbPerdasProcessos D ON A.CodClienteBrelta = D.CodClienteBrelta AND A.CodProbPerdaProc = D.CodProbPerdaProc "
        "LEFT OUTER JOIN Geral_Moedas E ON A.CodMoedaValorProc = E.CodMoeda "
        "LEFT OUTER JOIN Tarvon_CentrosCustos G ON A.CodClienteBrelta = G.CodClienteBrelta AND A.CodCentroCusto = G.CodCentroCusto "
        "LEFT OUTER JOIN Tarvon_FasesProjetos H ON A.CodClienteBrelta = H.CodClienteBrelta AND A.CodFaseProjeto = H.CodFaseProjeto "
        "LEFT OUTER JOIN Tarvon_QualificacoesClientes I ON A.CodClienteBrelta = I.CodClienteBrelta AND A.CodQualifCliente = I.CodQualifCliente "
        // The project type is matched on the phase code until the column
        // that carries it in the Tarvon tables is known.
        "LEFT OUTER JOIN Tarvon_TiposProjetos J ON A.CodClienteBrelta = J.CodClienteBrelta AND A.CodFaseProjeto = J.CodTipoProjeto "
        "LEFT OUTER JOIN Brelta_ParametrosClienteBrelta K ON A.CodClienteBrelta = K.CodClienteBrelta "
        "LEFT OUTER JOIN Brelta_ParametrosGlobais L ON L.CodSistemaBrelta = 3 AND L.Sequencia = 2 "
        "WHERE A.CodClienteBrelta = 1");
    QList<SqlCondition> w;
    // The profile rule is an optional callable, so it is tested before being called.
    if (c.perfilCliente) w << c.perfilCliente(f.cliente);
    // The code is numeric and is cast to text for a contains-match: "12" finds 12, 120 and 3124.
    if (!f.cliente.isEmpty()) w << contemM4(tM4("CAST(A.CodPessoaCliente AS VARCHAR(20))"), f.cliente);
    if (!f.identificacaoCliente.isEmpty()) w << contemM4(tM4("A.DescReferenciaCliente"), f.identificacaoCliente);
    if (!f.setor.isEmpty()) w << contemM4(tM4("CAST(A.CodCentroCusto AS VARCHAR(20))"), f.setor);
    if (f.usoData == UsoDataRelProc::Entrada) w << diasM4(tM4("A.DataInicioProc"), f.dataInicio, f.dataFim);
    if (f.usoData == UsoDataRelProc::Saida) w << diasM4(tM4("A.DataEncProc"), f.dataInicio, f.dataFim);
    if (!f.numero.isEmpty()) w << contemM4(tM4("CAST(A.CodSeqProc AS VARCHAR(20))"), f.numero);
    // The test is on whether a code exists, not on its value, so "Ativa" with code 0 does filter.
    if (const auto s = SituacaoPastaTarvon(f.status)) w << SqlCondition::equals(tM4("A.CodSitPastaProc"), *s);
    if (!f.descricao.isEmpty()) w << contemM4(tM4("A.DescResumidaProc"), f.descricao);
    if (!f.outraParteContem.isEmpty()) w << contemM4(tM4("A.OutrasPartesProc"), f.outraParteContem);
    if (!f.outraParteComeca.isEmpty()) w << SqlCondition::startsWith(tM4("A.OutrasPartesProc"), f.outraParteComeca);
    // From here the columns come from outer joins. Once such a filter is set, a process lacking
    // the joined row has NULL there and drops out, although the join alone would have kept it.
    if (!x.responsavel.isEmpty()) w << contemM4(tM4("C.NomePessoa"), x.responsavel);
    if (!x.tipoProcesso.isEmpty()) w << contemM4(tM4("J.DescTipoProjeto"), x.tipoProcesso);
    if (!x.fase.isEmpty()) w << contemM4(tM4("H.DescFaseProjeto"), x.fase);
    if (!x.demanda.isEmpty()) w << contemM4(tM4("I.DescQualifCliente"), x.demanda);
    if (!x.possibPerda.isEmpty()) w << contemM4(tM4("D.DescProbPerdaProc"), x.possibPerda);
    if (const auto s = SituacaoProcessoTarvon(f.statusProcesso)) w << SqlCondition::equals(tM4("A.CodSitProc"), *s);
    // The distributions: city and state only inside the sub-select that one
    // of the five lawsuit filters opens.
    if (!f.instancia.isEmpty() || !f.localContem.isEmpty() || !f.localIgual.isEmpty() || !x.vara.isEmpty() || !f.numeroProcesso.isEmpty()) {
        // These conditions go into a single EXISTS, so one and the same distribution row has to
        // meet them together: a court on one row and a process number on another do not make a
        // match.
        QList<SqlCondition> d;
        if (!f.localContem.isEmpty()) d << contemM4(tM4("PD.CodTribunal"), f.localContem);
        if (!f.localIgual.isEmpty()) d << SqlCondition::equals(tM4("PD.CodTribunal"), f.localIgual);
        if (!f.instancia.isEmpty()) d << contemM4(tM4("PD.CodInstancia"), f.instancia);
        if (!f.numeroProcesso.isEmpty()) d << contemM4(tM4("PD.NumProcInstancia"), f.numeroProcesso);
        if (!x.vara.isEmpty()) d << contemM4(tM4("PD.DescResumidaVara"), x.vara);
        if (!x.comarca.isEmpty() || !f.uf.isEmpty()) {
            // Filled with at least one condition, thanks to the enclosing test, so the "AND %1" of
            // the sub-select cannot end up without an operand.
            QList<SqlCondition> t;
            if (!x.comarca.isEmpty()) t << contemM4(tM4("WT.CodComarca"), x.comarca);
            if (!f.uf.isEmpty()) t << contemM4(tM4("WC.UFComarca"), f.uf);
            const SqlCondition tt = SqlCondition::allOf(t);
            d << SqlCondition(tM4("PD.CodTribunal IN (SELECT DISTINCT WT.CodTribunal FROM Tarvon_Tribunais WT, Tarvon_Comarcas WC "
                                  "WHERE WT.CodClienteBrelta = 1 AND WT.CodClienteBrelta = WC.CodClienteBrelta "
                                  "AND WT.CodComarca = WC.CodComarca AND %1)")
                                  .arg(tt.positionalSql()),
                              tt.values());
        }
        // The values of the nested court sub-select are already inside d at the place of its text,
        // so the order of values still follows the order of the question marks after this second
        // nesting.
        const SqlCondition dd = SqlCondition::allOf(d);
        w << SqlCondition(tM4("EXISTS (SELECT 1 FROM Tarvon_ProcessosDistribuicoes PD WHERE PD.CodClienteBrelta = 1 "
                              "AND PD.CodPessoaCliente = A.CodPessoaCliente AND PD.CodSeqProc = A.CodSeqProc AND %1)")
                              .arg(dd.positionalSql()),
                          dd.values());
    }
    // Both ends are included and bound as whole numbers; without a pair from FaixaInteiraTarvon
    // there is no condition.
    if (causa) w << SqlCondition(tM4("A.ValorInicialProc BETWEEN ? AND ?"), {causa->first, causa->second});
    if (provavel) w << SqlCondition(tM4("A.ValorProvProc BETWEEN ? AND ?"), {provavel->first, provavel->second});
    if (!x.movimento.isEmpty() || f.autorizacao != AutorizacaoMovRelProc::Todas || f.usaDatasDetalhe) {
        QList<SqlCondition> m;
        // Keeps the text after "AND" valid when the other parts are empty, for instance when
        // autorizacaoM4 returns nothing for Todas.
        m << SqlCondition(tM4("1 = 1"));
        if (!x.movimento.isEmpty()) m << SqlCondition::equals(tM4("PM.CodTipoMoviment"), x.movimento);
        m << autorizacaoM4(tM4("PM.Realizada"), f.autorizacao);
        if (f.usaDatasDetalhe) m << diasM4(tM4("PM.DataMovimentProc"), f.detalheInicio, f.detalheFim);
        const SqlCondition mm = SqlCondition::allOf(m);
        w << SqlCondition(tM4("EXISTS (SELECT 1 FROM Tarvon_ProcessosMovimentacoes PM WHERE PM.CodClienteBrelta = 1 "
                              "AND PM.CodPessoaCliente = A.CodPessoaCliente AND PM.CodSeqProc = A.CodSeqProc AND %1)")
                              .arg(mm.positionalSql()),
                          mm.values());
    }
    const SqlCondition tudo = SqlCondition::allOf(w);
    // The report groups by the client's name, then the process.
    sql += tudo.andClause(tM4("tv")) + tM4(" ORDER BY B.NomePessoa, A.CodSeqProc");
    return {sql, tudo.params(tM4("tv"))};
}

// One query for the processes and one for each kind of detail, so the number of queries does not
// grow with the number of processes. The report filters are applied to the process query; the maps
// are meant to be read from a process row through ChaveTarvonRelProc and can hold keys that
// r.processos lacks.
RelatorioOrvaneRelProc LeOrvaneRelProc(db::Database& db, const FiltroRelProc& f, const ContextoRelProc& c, const TextosTarvonRelProc& textos)
{
    const ConsultaRelProc consulta = MontaWhereTarvon(f, c, textos);
    RelatorioOrvaneRelProc r;
    {
        db::Query q = db.select(consulta.sql, consulta.params);
        r.processos = linhasM4(q);
    }
    // Selected first in each detail query and also its leading sort key. ChaveTarvonRelProc reads
    // these names, so dropping one here would change the keys of the maps.
    const QString chaves = tM4("A.CodClienteBrelta, A.CodPessoaCliente, A.CodTipoPessoaCliente, A.CodSeqProc");
    const QString junta = tM4("A.CodClienteBrelta = B.CodClienteBrelta AND A.CodPessoaCliente = B.CodPessoaCliente "
                              "AND A.CodTipoPessoaCliente = B.CodTipoPessoaCliente AND A.CodSeqProc = B.CodSeqProc");
    // Only the detail rows of the listed processes.
    const QString dos = tM4(" WHERE A.CodClienteBrelta = 1 AND B.CodSeqProc IS NOT NULL ORDER BY ") + chaves;
    {
        // The place text is put together from the court, the court division and its kind; the kind
        // is looked up by the first two characters of DescResumidaVara. Rows of one process come
        // by ascending distribution date.
        db::Query q = db.select(
            tM4("SELECT ") + chaves +
            tM4(", B.CodInstancia, B.NumProcInstancia, B.DataDistribProc, B.DataSaidaProc, B.NumProtocoloProc, B.LocalAtualProc, "
                "C.DescInstancia, D.DescTribunal || ' - ' || E.DescVara || ' ' || F.DescNomencVara AS DescLocalDistrib "
                "FROM Tarvon_Processos A LEFT OUTER JOIN Tarvon_ProcessosDistribuicoes B ON ") +
            junta +
            tM4(" LEFT OUTER JOIN Tarvon_Instancias C ON C.CodClienteBrelta = B.CodClienteBrelta AND C.CodInstancia = B.CodInstancia "
                "LEFT OUTER JOIN Tarvon_Tribunais D ON D.CodClienteBrelta = B.CodClienteBrelta AND D.CodTribunal = B.CodTribunal "
                "LEFT OUTER JOIN Tarvon_Varas E ON E.CodClienteBrelta = B.CodClienteBrelta AND E.CodTribunal = B.CodTribunal "
                "AND E.DescResumidaVara = B.DescResumidaVara "
                "LEFT OUTER JOIN Tarvon_NomenclaturasVaras F ON SUBSTR(E.DescResumidaVara, 1, 2) = F.CodNomencVara") +
            dos + tM4(", B.DataDistribProc"));
        r.distribuicoes = porChaveM4(linhasM4(q), ChaveTarvonRelProc);
    }
    {
        db::Query q = db.select(
            tM4("SELECT ") + chaves +
            tM4(", B.CodMateriaPedido, B.CodInstancia, B.CodProbPerdaObj, B.ValorInicialObj, B.ValorProvavelObj, B.ValorArbitradoObj, "
                "B.ValorFinalObj, B.CodDecisaoJudic, C.DescInstancia, D.DescMateriaPedido, E.DescProbPerdaProc, F.DescDecisaoJudic "
                "FROM Tarvon_Processos A LEFT OUTER JOIN Tarvon_ProcessosObjetos B ON ") +
            junta +
            tM4(" LEFT OUTER JOIN Tarvon_Instancias C ON C.CodClienteBrelta = B.CodClienteBrelta AND C.CodInstancia = B.CodInstancia "
                "LEFT OUTER JOIN Tarvon_MateriasPedidos D ON D.CodClienteBrelta = B.CodClienteBrelta AND D.CodMateriaPedido = B.CodMateriaPedido "
                "LEFT OUTER JOIN Tarvon_ProbPerdasProcessos E ON E.CodClienteBrelta = B.CodClienteBrelta AND B.CodProbPerdaObj = E.CodProbPerdaProc "
                "LEFT OUTER JOIN Tarvon_DecisoesJudiciais F ON F.CodClienteBrelta = B.CodClienteBrelta AND F.CodDecisaoJudic = B.CodDecisaoJudic") +
            dos + tM4(", B.CodMateriaPedido"));
        r.objetos = porChaveM4(linhasM4(q), ChaveTarvonRelProc);
    }
    {
        // The date is selected twice: once through RetornaDataHora and once raw as
        // DataParaOrdenacao. Sorting uses the raw column, oldest first, unlike the other two
        // reports. NomeAdv comes from the process's AdvCorresp code, not from the movement.
        db::Query q = db.select(
            tM4("SELECT ") + chaves +
            tM4(", RetornaDataHora(B.DataMovimentProc, 2) AS DataMovimentProc, B.DataMovimentProc AS DataParaOrdenacao, B.ValorMovimentProc, "
                "B.ObsMovimentProc, C.DescInstancia, D.DescTipoMoviment, E.DescDecisaoJudic, G.NomePessoa AS NomeAdv "
                "FROM Tarvon_Processos A LEFT OUTER JOIN Tarvon_ProcessosMovimentacoes B ON ") +
            junta +
            tM4(" LEFT OUTER JOIN Tarvon_Instancias C ON C.CodClienteBrelta = B.CodClienteBrelta AND C.CodInstancia = B.CodInstancia "
                "LEFT OUTER JOIN Tarvon_TiposMovimentacoes D ON D.CodClienteBrelta = B.CodClienteBrelta AND D.CodTipoMoviment = B.CodTipoMoviment "
                "LEFT OUTER JOIN Tarvon_DecisoesJudiciais E ON E.CodClienteBrelta = B.CodClienteBrelta AND E.CodDecisaoJudic = B.CodDecisaoJudic "
                "LEFT OUTER JOIN VW_Tarvon_PessoasAdvogados G ON G.CodClienteBrelta = A.CodClienteBrelta AND G.CodPessoa = A.CodPessoaAdvCorresp") +
            dos + tM4(", B.DataMovimentProc"));
        r.movimentos = porChaveM4(linhasM4(q), ChaveTarvonRelProc);
    }
    return r;
}

// ---- Velden -------------------------------------------------------------

QString OrdemVeldenRelProc(const FiltroRelProc& f)
{
    // Relationship mode overrides the chosen order, since related folders have to stand together.
    // CodigoM and OrdemRelacao exist only when the main query was built with the same flag. With
    // folder 11 attached to 10, both get CodigoM 10, and 10 ('A') precedes 11 ('B').
    if (f.usaRelacionamento) return tM4("CodigoM, OrdemRelacao, P.Numero, P.Codigo_Comp");
    switch (f.ordem) {
    // Leaves the switch to reach the fallback below. Like the other orders, it ends in the folder
    // code, which keeps the several rows of one folder together when the first key is equal.
    case OrdemRelProc::Numero: break;
    case OrdemRelProc::Descricao: return tM4("P.Descricao, P.Codigo_Comp");
    case OrdemRelProc::Cliente: return tM4("Cl.Nome, P.Codigo_Comp");
    case OrdemRelProc::StatusProcesso: return tM4("P.StatusPrc, P.Codigo_Comp");
    case OrdemRelProc::Responsavel: return tM4("ADV.Nome, P.Codigo_Comp");
    case OrdemRelProc::PossibPerda: return tM4("P.Psucesso, P.Codigo_Comp");
    case OrdemRelProc::OutraParte: return tM4("SUBSTR(P.OutraParte, 1, 100), P.Codigo_Comp");
    case OrdemRelProc::Comarca: return tM4("P.Comarca, P.Codigo_Comp");
    case OrdemRelProc::Instancia: return tM4("P.Instancia, P.Codigo_Comp");
    }
    // "Número", and any value that is none of the items.
    return tM4("P.Numero, P.Codigo_Comp");
}

// At least one movement: 0 and -5 both give 1, whereas LimiteMovimentosZeph reads such values as
// practically unlimited. The result goes into a LIMIT clause.
int LimiteMovimentosVelden(int qtd) { return qtd >= 1 ? qtd : 1; }

// Runs the main query first, then completes its rows in place with the first object, the corrected
// value and the client caption, and fills the movement and related-folder maps on the way. The
// result is one row per combination of joined records, not one per folder.
RelatorioVeldenRelProc MontaRelatorioModelo4(db::Database& db, const FiltroRelProc& f, const ContextoRelProc& c, folders::FonteIndices* indices)
{
    // Joining signers and objects multiplies rows: a folder with 2 signers and 3 objects gives 6.
    // CODMOV is 'Sim' when the folder has a movement with the lowest code of type 'Garantia';
    // movements with a higher code of that type do not count.
    QString sql = tM4(
        "SELECT P.Codigo_Comp AS CODIGO_COMP, P.Numero AS NUMERO, P.Litis, Cl.Nome AS CLIENTE, ADV.Nome AS ADVOGADO, "
        "P.StatusPrc AS STATUSPROCESSO, ST.Descricao AS SETOR, D.D_NumPrc AS NUMEROPROCESSO, D.D_NumPrc, D.D_Data_Ent AS DATAENTRADA, "
        "D.D_UF, D.D_Atual, P.ValorCausa AS VALORCAUSA, P.Moeda AS MOEDA, P.Obs AS D_OBS, O.Descricao AS DESCRICAOOBJ, "
        "OM.ValorPObj AS VALORPOBJ, P.TipoDemanda AS TIPODEMANDA, P.AdvCorresp AS ADVCORRESP, P.Escritorio AS ESCRITORIO, "
        "P.DataPrazo AS DATAPRAZO, D.D_Comarca, T.Descricao AS TRIBUNAL, D.Cod_Vara AS COD_VARA, D.Num_Vara AS NUM_VARA, TV.Descricao AS VARA, "
        "CASE WHEN EXISTS (SELECT 1 FROM Rirod_ProcMov MG WHERE MG.Codigo_Comp = P.Codigo_Comp AND MG.CodMov = "
        "(SELECT MIN(CG.Codigo) FROM Rirod_CodMov CG WHERE CG.TipoMov = 'Garantia')) THEN 'Sim' ELSE 'Não' END AS CODMOV, "
        "P.Obs AS OBS, P.OutraParte AS OUTRAPARTE, TP.Descricao AS TIPO_PROCESSO, PA.Codigo AS ASSINANTE, "
        "ESC.Nome AS NomeEscritorio, COR.Nome AS NomeAdvCorresp");
    // These two columns, the PL join below and the order from OrdemVeldenRelProc hang on the same
    // flag and must change together. A folder with no principal acts as its own: CodigoM is its
    // own code and OrdemRelacao is 'A'.
    if (f.usaRelacionamento)
        sql += tM4(", COALESCE(NULLIF(PL.Principal, ''), P.Codigo_Comp) AS CodigoM, "
                   "CASE WHEN COALESCE(PL.Principal, '') <> '' THEN 'B' ELSE 'A' END AS OrdemRelacao");
    sql += tM4(" FROM Rirod_Pastas P");
    if (f.usaRelacionamento) sql += tM4(" LEFT OUTER JOIN Rirod_ProcLink PL ON P.Codigo_Comp = PL.Apenso");
    // The current-distribution test sits in the join, so a folder without one stays, with NULL in
    // the D columns. A later filter on a D column removes it.
    sql += tM4(" LEFT OUTER JOIN Rirod_CliFor Cl ON Cl.Codigo = P.Cliente "
               "LEFT OUTER JOIN Rirod_GrupoCliente GC ON GC.Codigo = Cl.GrupoCli "
               "LEFT OUTER JOIN Rirod_Advogado ADV ON ADV.Codigo = P.Advogado "
               "LEFT OUTER JOIN Rirod_Setor ST ON ST.Codigo = P.Setor "
               "LEFT OUTER JOIN Rirod_Distribuicao D ON D.Codigo_Comp = P.Codigo_Comp AND D.D_Atual = 1 "
               "LEFT OUTER JOIN Rirod_Tribunais T ON T.Codigo = P.Tribunal "
               "LEFT OUTER JOIN Rirod_TipoVara TV ON TV.Codigo = D.Cod_Vara "
               "LEFT OUTER JOIN Rirod_TipoP TP ON TP.Codigo = P.TipoP "
               "LEFT OUTER JOIN Rirod_Pastas_Adv PA ON PA.Codigo_Comp = P.Codigo_Comp "
               "LEFT OUTER JOIN Rirod_ObjetosMov OM ON OM.Codigo_Comp = P.Codigo_Comp "
               "LEFT OUTER JOIN Rirod_Objetos O ON O.Codigo = OM.Objeto "
               "LEFT OUTER JOIN Rirod_Advogado ESC ON ESC.Codigo = P.Escritorio "
               "LEFT OUTER JOIN Rirod_Advogado COR ON COR.Codigo = P.AdvCorresp WHERE 1 = 1");
    QList<SqlCondition> w;
    if (c.perfilCliente) w << c.perfilCliente(f.cliente);
    // The last argument asks for the exact client code; folders found through a co-litigant are
    // included as well.
    if (!f.cliente.isEmpty()) w << clienteComLitisM4(tM4("Cl.Codigo"), tM4("P.Codigo_Comp"), f.cliente, false);
    if (!f.identificacaoCliente.isEmpty()) w << contemM4(tM4("Cl.Nome"), f.identificacaoCliente);
    if (!f.setor.isEmpty()) w << SqlCondition::equals(tM4("P.Setor"), f.setor);
    if (f.usoData == UsoDataRelProc::Movimentacao) w << diasM4(tM4("P.DataPrazo"), f.dataInicio, f.dataFim);
    // Adding a day makes the end date inclusive: with 31 March as the end, the bound is before 1
    // April.
    if (f.usoData == UsoDataRelProc::Entrada) w << SqlCondition::halfOpen(tM4("D.D_Data_Ent"), f.dataInicio, f.dataFim.addDays(1));
    if (f.usoData == UsoDataRelProc::Saida) w << SqlCondition::halfOpen(tM4("D.D_Data_Sai"), f.dataInicio, f.dataFim.addDays(1));
    // Trimming serves the test alone: text made of blanks counts as no filter, and other text is
    // compared as typed.
    if (!f.numero.trimmed().isEmpty()) w << SqlCondition::equals(tM4("P.Codigo_Comp"), f.numero);
    if (!f.descricao.trimmed().isEmpty()) w << contemM4(tM4("P.Descricao"), f.descricao);
    if (!f.outraParteContem.trimmed().isEmpty()) w << contemM4(tM4("P.OutraParte"), f.outraParteContem);
    // "Outra Parte que comece com...": a prefix.
    if (!f.outraParteComeca.trimmed().isEmpty()) w << SqlCondition::startsWith(tM4("P.OutraParte"), f.outraParteComeca);
    if (!f.advogadoOutraParte.trimmed().isEmpty()) w << contemM4(tM4("P.Adv_OutraParte"), f.advogadoOutraParte);
    if (!f.advogadoCooperador.isEmpty()) w << SqlCondition::equals(tM4("P.AdvCorresp"), f.advogadoCooperador);
    // A lawyer counts as responsible in either role, as the folder's own lawyer or as the
    // corresponding one.
    if (!f.responsavel.isEmpty())
        w << SqlCondition::anyOf({SqlCondition::equals(tM4("P.Advogado"), f.responsavel), SqlCondition::equals(tM4("P.AdvCorresp"), f.responsavel)});
    // Besides choosing folders, this removes the joined rows of other signers, so a folder signed
    // by two lawyers shows just the chosen one.
    if (!f.assinante.isEmpty()) w << SqlCondition::equals(tM4("PA.Codigo"), f.assinante);
    if (!f.socio.isEmpty()) w << SqlCondition::equals(tM4("P.AdvogadoSocio"), f.socio);
    if (!f.unidade.isEmpty()) {
        const SqlCondition u = SqlCondition::equals(tM4("P.Unidade"), f.unidade);
        // semUnidade widens the unit filter to folders whose unit is NULL or blank. It has no
        // effect unless a unit was chosen.
        w << (f.semUnidade ? SqlCondition::anyOf({u, SqlCondition(tM4("COALESCE(P.Unidade, '') = ''"))}) : u);
    }
    if (!f.contaCliente.isEmpty()) w << SqlCondition::equals(tM4("P.PRConta"), f.contaCliente);
    if (!f.escritorio.isEmpty()) w << SqlCondition::equals(tM4("P.Escritorio"), f.escritorio);
    // From here on several codes match by prefix, so choosing an upper-level code takes in those
    // below it: "1.2." also finds "1.2.3".
    if (!f.contrato.isEmpty()) w << SqlCondition::startsWith(tM4("P.Contrato"), f.contrato);
    if (!f.tipoProcesso.isEmpty()) w << SqlCondition::startsWith(tM4("P.TipoP"), f.tipoProcesso);
    if (!f.fase.isEmpty()) w << SqlCondition::startsWith(tM4("P.FaseP"), f.fase);
    if (!f.demanda.isEmpty()) w << SqlCondition::startsWith(tM4("P.TipoDemanda"), f.demanda);
    if (!f.esfera.isEmpty()) w << SqlCondition::startsWith(tM4("P.Esfera"), f.esfera);
    if (!f.grupoEconomico.isEmpty()) w << SqlCondition::equals(tM4("Cl.GrupoCli"), f.grupoEconomico);
    if (!f.ativoPassivo.isEmpty()) w << SqlCondition::equals(tM4("P.AtivoPassivo"), f.ativoPassivo);
    if (!f.localContem.isEmpty()) w << SqlCondition::startsWith(tM4("D.D_Tribunal"), f.localContem);
    if (!f.localIgual.isEmpty()) w << SqlCondition::equals(tM4("D.D_Tribunal"), f.localIgual);
    if (!f.rito.isEmpty()) w << SqlCondition::startsWith(tM4("P.Rito"), f.rito);
    if (!f.numeroProcesso.isEmpty()) w << contemM4(tM4("D.D_NumPrc"), f.numeroProcesso);
    if (!f.comarca.isEmpty()) w << SqlCondition::equals(tM4("D.D_Comarca"), f.comarca);
    if (!f.uf.isEmpty()) w << SqlCondition::equals(tM4("D.D_UF"), f.uf);
    // The join already limits D to the current distribution; what this adds is that folders
    // without one are left out.
    if (f.somenteDistribuicaoAtual) w << SqlCondition(tM4("D.D_Atual = 1"));
    // Added without tests, because faixaM4 returns an empty condition for a range that does not
    // apply.
    w << faixaM4(tM4("P.ValorCausa"), f.valorCausa) << faixaM4(tM4("P.ValorPCausa"), f.valorProvavel)
      << faixaM4(tM4("P.ValorCond"), f.valorArbitrado) << faixaM4(tM4("P.ValorFinal"), f.valorFinal);
    if (!f.statusProcesso.isEmpty()) w << SqlCondition::equals(tM4("P.StatusPrc"), f.statusProcesso);
    if (!f.possibPerda.isEmpty()) w << SqlCondition::equals(tM4("P.Psucesso"), f.possibPerda);
    if (!f.status.isEmpty()) w << SqlCondition::equals(tM4("P.Status"), f.status);
    if (!f.vara.isEmpty()) w << SqlCondition::startsWith(tM4("D.D_Vara"), f.vara);
    // The folder rights of every report (confidential folders, record rules,
    // a client-bound or unit-restricted user).
    w << CondicaoSegurancaPastas(c.seguranca, ReferenciaPasta::tabela(tM4("P")));
    const SqlCondition tudo = SqlCondition::allOf(w);
    // Signer and object description come after the folder order, so the multiplied rows of a
    // folder follow one another in a stable sequence.
    sql += tudo.andClause(tM4("vd")) + tM4(" ORDER BY ") + OrdemVeldenRelProc(f) + tM4(", PA.Codigo, O.Descricao");

    RelatorioVeldenRelProc r;
    {
        db::Query q = db.select(sql, tudo.params(tM4("vd")));
        r.linhas = linhasM4(q);
    }
    // One calculator serves the whole run, created after the main query and used for each row with
    // an index and a reference date.
    CalculoRelProc calculo(db, f, c, indices);
    const int limite = LimiteMovimentosVelden(f.qtdMovimentos);
    const SqlCondition aut = autorizacaoM4(tM4("M.MCliente"), f.autorizacao);
    // Taken by reference, as the columns are added to the rows already in r.linhas.
    for (LinhaRelProc& l : r.linhas) {
        const QString pasta = l.texto(tM4("CODIGO_COMP"));
        // The folder's first object row (SQryProcMov).
        {
            // Chosen by lowest Id_ObjetoMov and independent of the object joined on the main row,
            // so the repeated rows of a folder all carry the same values here.
            db::Query q = db.select(tM4("SELECT ValorObj, Dt_RefValor, Psucesso_O, Moeda_Correcao FROM Rirod_ObjetosMov "
                                        "WHERE Codigo_Comp = :p ORDER BY Id_ObjetoMov LIMIT 1"),
                                    {{tM4("p"), pasta}});
            // Without an object the columns are still set, with a default amount, a blank index
            // and null values, so the row has the same shape either way.
            const bool tem = q.next();
            const Currency valor = tem ? Currency::fromVariant(q.value(tM4("ValorObj"))) : Currency();
            const QString indice = tem ? q.text(tM4("Moeda_Correcao")).trimmed() : QString();
            const QVariant ref = tem ? q.value(tM4("Dt_RefValor")) : QVariant();
            QDate dref = ref.toDate();
            // Second attempt for a value that does not convert directly to a date. If this fails
            // too, dref stays invalid and no correction is made.
            if (!dref.isValid()) dref = ref.toDateTime().date();
            l.poe(tM4("Dt_RefValor"), dref);
            l.poe(tM4("ValorObj"), valor.toVariant());
            l.poe(tM4("Moeda_Correcao"), indice);
            l.poe(tM4("PSucesso_O"), tem ? q.value(tM4("Psucesso_O")) : QVariant());
            Currency corrigido;
            // Needs both an index and a valid reference date; the amount is then corrected from
            // that date to the one DataCorrecao gives for the index. Otherwise ValorCalculado
            // keeps the default amount.
            if (!indice.isEmpty() && dref.isValid()) corrigido = calculo.corrige(indice, valor, dref, calculo.DataCorrecao(indice));
            l.poe(tM4("ValorCalculado"), corrigido.toVariant());
        }
        const QString nome = l.texto(tM4("CLIENTE"));
        // A non-zero Litis marks several co-parties: client Silva becomes "Litisconsorcio:Silva e
        // outros"; with zero the name stands alone.
        l.poe(tM4("Cliente_Calc"), l.valor(tM4("Litis")).toInt() != 0 ? tM4("Litisconsorcio:") + nome + tM4(" e outros") : nome);
        // Loaded once per folder, although a folder may fill several rows. An empty result is
        // inserted too, so a folder without movements is not queried again.
        if (!r.movimentos.contains(pasta)) {
            // The inner joins leave out movements with no distribution or no instance. The newest
            // come first, so LIMIT retains the latest ones.
            db::Query q = db.select(tM4("SELECT M.Data, I.Descicao AS INSTANCIA, M.Descricao FROM Rirod_ProcMov M "
                                        "INNER JOIN Rirod_Distribuicao D ON D.D_Codigo = M.M_Distribuicao "
                                        "INNER JOIN Rirod_Instancia I ON I.Codigo = D.D_Codigo_Inst WHERE M.Codigo_Comp = :vm0") +
                                        aut.andClause(tM4("vm")) + tM4(" ORDER BY M.Data DESC LIMIT ") + QString::number(limite),
                                    [&] {
                                        // The authorisation condition holds fixed text and binds
                                        // no value, so vm0 is the one parameter here. A bound
                                        // value added to autorizacaoM4 would have to keep clear of
                                        // that name.
                                        db::Params p = aut.params(tM4("vm"));
                                        p.insert(tM4("vm0"), pasta);
                                        return p;
                                    }());
            r.movimentos.insert(pasta, linhasM4(q));
        }
        if (f.usaRelacionamento && !r.relacionados.contains(pasta)) {
            // Lists the folders attached to this one as principal. An attached folder shown as a
            // row is looked up as a principal as well and gets an empty list if nothing hangs from
            // it.
            db::Query q = db.select(tM4("SELECT TP.Descricao, D.D_NumPrc AS NumPrc FROM Rirod_ProcLink PL "
                                        "INNER JOIN Rirod_Pastas P ON P.Codigo_Comp = PL.Apenso "
                                        "LEFT OUTER JOIN Rirod_TipoP TP ON TP.Codigo = P.TipoP "
                                        "LEFT OUTER JOIN Rirod_Distribuicao D ON D.Codigo_Comp = P.Codigo_Comp AND D.D_Atual = 1 "
                                        "WHERE PL.Principal = :principal ORDER BY PL.Apenso"),
                                    {{tM4("principal"), pasta}});
            r.relacionados.insert(pasta, linhasM4(q));
        }
    }
    // The typed code is resolved to a name on its own, so the name does not depend on the rows
    // found, which may belong to other clients through a co-litigant.
    if (!f.cliente.isEmpty())
        r.nomeClienteDigitado = db.scalar(tM4("SELECT Nome FROM Rirod_CliFor WHERE Codigo = :Codigo"), {{tM4("Codigo"), f.cliente}}).toString();
    return r;
}

} // namespace lavrix::reports
