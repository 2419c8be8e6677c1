/*
 * Reads contracts for two reports, a flat listing and an analytic one, and fills the pick lists
 * for their filter. CondicaoRelContrato turns the filter into one condition on alias C, and both
 * reports use it, so they select the same contracts. LeListagemContratos runs one statement and
 * then adds the parties contract by contract. LeRelAnalitico reads contracts, folders, the
 * folders' details and payments into separate flat lists, tied together by contract number or
 * folder code. Missing values are replaced by display texts while reading, so most analytic fields
 * are ready to print.
 */
#include "case_utilities/data/relcontratodados.h"

#include "case_utilities/rules/relcontrato.h"
#include "platform/db/query.h"

namespace lavrix::case_utilities {

namespace {

using db::SqlCondition;

// Drops any time part. A NULL column gives an invalid QDate, which dataRelCt tests for.
QDate diaRelCt(const db::Query& q, const QString& campo) { return q.value(campo).toDate(); }

// Date as shown text. Without a date the result is `semData`, which is empty unless the caller
// passes a text such as "Não informada".
QString dataRelCt(const db::Query& q, const QString& campo, const QString& semData = {})
{
    const QDate d = diaRelCt(q, campo);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : semData;
}

// The trimmed text, or `seVazio` when it is NULL, empty or only spaces. The replacement is decoded
// as UTF-8 because the texts carry accents, so this source file must stay in that encoding.
QString ouRelCt(const db::Query& q, const QString& campo, const char* seVazio)
{
    const QString t = q.text(campo).trimmed();
    return t.isEmpty() ? QString::fromUtf8(seVazio) : t;
}

// Feminine and masculine forms, chosen at each use to agree with the field's label.
const char* const kNaoInformada = "Não informada";
const char* const kNaoInformado = "Não informado";

// The contracts the analytic reads cover, on the column given.
QString contratosDoFiltro(const QString& coluna, const SqlCondition& c)
{
    // Even an empty filter leaves a real restriction: only rows whose contract number exists in
    // Rirod_Contratos pass, and a NULL number never does. The subselect names its table C because
    // the filter's condition is written for that alias.
    return coluna + QStringLiteral(" IN (SELECT C.Numero FROM Rirod_Contratos C WHERE 1 = 1") + c.andClause() +
           QStringLiteral(")");
}

// Reads key and text by position, so a statement must select them in that order.
ListaRelContrato leListaRelCt(db::Database& db, const QString& sql)
{
    ListaRelContrato r;
    db::Query q = db.select(sql);
    while (q.next()) r << qMakePair(q.value(0).toString().trimmed(), q.value(1).toString().trimmed());
    return r;
}

} // namespace

// Turns the filter into one condition in which all parts must hold. Each column is written with
// alias C, so a statement that uses the result must name Rirod_Contratos that way. Fields that are
// blank, zero or out of range add nothing, and a filter with none filled selects all contracts.
SqlCondition CondicaoRelContrato(const FiltroRelContrato& f)
{
    SqlCondition c;
    if (!f.clifor.trimmed().isEmpty()) c &= SqlCondition::startsWith(QStringLiteral("C.Cliente"), f.clifor.trimmed());
    // 1 keeps clients, 2 keeps suppliers; any other value leaves both in.
    if (f.contratoCom == 1) c &= SqlCondition::equals(QStringLiteral("C.Tipo_Cli"), QStringLiteral("Cliente"));
    if (f.contratoCom == 2) c &= SqlCondition::equals(QStringLiteral("C.Tipo_Cli"), QStringLiteral("Fornecedor"));
    if (!f.numero.trimmed().isEmpty()) c &= SqlCondition::startsWith(QStringLiteral("C.Numero"), f.numero.trimmed());
    // Status 0 is a real choice here, so "all" must be given as a number outside 0 to 4, such as
    // -1.
    if (f.status >= 0 && f.status <= 4) c &= SqlCondition::equals(QStringLiteral("C.Status"), f.status);
    // The subselect is written only when at least one of the two numbers is filled; otherwise its
    // WHERE would be empty.
    if (f.grupoFinanceiro != 0 || f.empreendimento != 0) {
        SqlCondition g;
        if (f.grupoFinanceiro != 0) g &= SqlCondition::equals(QStringLiteral("G.codigo_grupofinanceiro"), f.grupoFinanceiro);
        if (f.empreendimento != 0) g &= SqlCondition::equals(QStringLiteral("G.codigo_empreendimento"), f.empreendimento);
        // The inner condition is passed on in positional form with its values, which the outer
        // condition then binds together with its own.
        c &= SqlCondition(QStringLiteral("C.Cliente IN (SELECT G.Codigo FROM Rirod_CliFor G WHERE ") + g.positionalSql() +
                              QStringLiteral(")"),
                          g.values());
    }
    if (!f.responsavel.isEmpty()) c &= SqlCondition::equals(QStringLiteral("C.Responsavel"), f.responsavel);
    // A unit prefix also lets in contracts that have no unit. With "02", contracts of "02", "0201"
    // and those with a NULL or empty unit are kept.
    if (!f.unidade.trimmed().isEmpty())
        c &= SqlCondition::anyOf({SqlCondition::startsWith(QStringLiteral("C.Unidade"), f.unidade.trimmed()),
                                  SqlCondition(QStringLiteral("C.Unidade IS NULL OR C.Unidade = ''"))});
    if (!f.tipo.isEmpty()) c &= SqlCondition::equals(QStringLiteral("C.Tipo"), f.tipo);
    if (f.usarDatas) {
        // The enum's number is the index, so its values must stay in the order start, end,
        // signature and within 0 to 2. A new date field needs an entry here as well, or the read
        // goes past the array.
        static const char* const colunas[] = {"C.Dt_Inicio", "C.Dt_Fim", "C.Dt_Assinatura"};
        // The upper limit is the day after the last one and isn't included. For 1 to 31 March the
        // range runs from 1 March up to, but without, 1 April, so a signature at 15:00 on the 31st
        // still counts.
        c &= SqlCondition::halfOpen(QString::fromLatin1(colunas[int(f.campoData)]), f.dataI, f.dataF.addDays(1));
    }
    return c;
}

// The parties in the order of their id. A party whose code has no entry in Rirod_CliFor is
// returned with an empty name and its `parte` number, not dropped.
QList<ParteContrato> LePartesContrato(db::Database& db, const QString& numero)
{
    QList<ParteContrato> r;
    db::Query q = db.select(QStringLiteral("SELECT F.Nome, P.parte FROM Rirod_Contratos_Partes P "
                                           "LEFT JOIN Rirod_CliFor F ON F.Codigo = P.codigo_clifor "
                                           "WHERE P.codigo_contrato = :n ORDER BY P.id"),
                            {{QStringLiteral("n"), numero}});
    while (q.next()) r << ParteContrato{q.text(QStringLiteral("Nome")).trimmed(), q.toInt(QStringLiteral("parte"))};
    return r;
}

// One line per contract of the filter. The first statement brings the contract's own columns and
// the looked-up names; the parties need a statement of their own for each contract, so a listing
// of 300 contracts runs 301 statements.
QList<LinhaRelContrato> LeListagemContratos(db::Database& db, const FiltroRelContrato& f)
{
    // Sort columns by the filter's number: 0 is the contract number, 6 the status. The text put
    // into the statement comes from this table and not from the filter.
    static const char* const ordens[] = {"C.Numero", "CL.Razao", "C.Dt_Fim", "C.Dt_Inicio", "A.Nome", "C.Tipo", "C.Status"};
    const SqlCondition c = CondicaoRelContrato(f);
    // The lookups are outer joins, so a contract with an unregistered client, lawyer or type is
    // still listed. The names from the two views come from subselects with MIN, which give one
    // value at most and can't repeat the contract if a view returns the same code more than once.
    QString sql = QStringLiteral(
        "SELECT C.Numero, C.Cliente, C.Descricao, C.Tipo, C.Status, C.Dt_Inicio, C.Dt_Fim, C.Dt_Assinatura, C.Vig_Prazo, "
        "C.Vig_Tipo, C.Ren_Tipo, C.Tipo_Cli, C.PRConta, C.Responsavel, C.Unidade, CL.Razao, A.Nome AS NomeAdv, "
        "T1.descricao AS TipoParte1, T2.descricao AS TipoParte2, "
        "(SELECT MIN(X.Razao) FROM VW_Rirod_Clientes X WHERE X.Codigo = C.Cliente) AS Cliente_Ext, "
        "(SELECT MIN(Y.Razao) FROM VW_Rirod_Fornec Y WHERE Y.Codigo = C.Cliente) AS fornec_ext "
        "FROM Rirod_Contratos C LEFT JOIN Rirod_CliFor CL ON CL.Codigo = C.Cliente "
        "LEFT JOIN Rirod_Advogado A ON A.Codigo = C.Responsavel "
        "LEFT JOIN Rirod_Contratos_Tipo T1 ON T1.id = C.contrato_parte_1 "
        "LEFT JOIN Rirod_Contratos_Tipo T2 ON T2.id = C.contrato_parte_2 WHERE 1 = 1") +
                  c.andClause();
    // A number outside 0 to 6 adds no ORDER BY and leaves the order to the database. The limit 7
    // is the size of `ordens` and must change with it.
    if (f.ordem >= 0 && f.ordem < 7) sql += QStringLiteral(" ORDER BY ") + QString::fromLatin1(ordens[f.ordem]);
    QList<LinhaRelContrato> r;
    db::Query q = db.select(sql, c.params());
    while (q.next()) {
        LinhaRelContrato l;
        l.numero = q.text(QStringLiteral("Numero")).trimmed();
        l.cliente = q.text(QStringLiteral("Cliente")).trimmed();
        l.descricao = q.text(QStringLiteral("Descricao"));
        l.tipo = q.text(QStringLiteral("Tipo")).trimmed();
        l.status = q.toInt(QStringLiteral("Status"));
        l.dtInicio = diaRelCt(q, QStringLiteral("Dt_Inicio"));
        l.dtFim = diaRelCt(q, QStringLiteral("Dt_Fim"));
        l.dtAssinatura = diaRelCt(q, QStringLiteral("Dt_Assinatura"));
        l.vigPrazo = q.toInt(QStringLiteral("Vig_Prazo"));
        l.vigTipo = q.toInt(QStringLiteral("Vig_Tipo"));
        l.renTipo = q.toInt(QStringLiteral("Ren_Tipo"));
        l.tipoCli = q.text(QStringLiteral("Tipo_Cli")).trimmed();
        l.prConta = q.text(QStringLiteral("PRConta")).trimmed();
        l.responsavel = q.text(QStringLiteral("Responsavel")).trimmed();
        l.unidade = q.text(QStringLiteral("Unidade")).trimmed();
        l.razao = q.text(QStringLiteral("Razao")).trimmed();
        l.nomeAdv = q.text(QStringLiteral("NomeAdv")).trimmed();
        l.tipoParte1 = q.text(QStringLiteral("TipoParte1")).trimmed();
        l.tipoParte2 = q.text(QStringLiteral("TipoParte2")).trimmed();
        l.clienteExt = q.text(QStringLiteral("Cliente_Ext")).trimmed();
        l.fornecExt = q.text(QStringLiteral("fornec_ext")).trimmed();
        r << l;
    }
    // Runs after the listing has been read to its end. MontaPartesContrato receives the parties
    // and the two type descriptions and returns the texts for the two sides, in this order: p1 for
    // part 1, p2 for part 2.
    for (LinhaRelContrato& l : r) {
        const auto [p1, p2] = MontaPartesContrato(LePartesContrato(db, l.numero), l.tipoParte1, l.tipoParte2);
        l.clientesParte1 = p1;
        l.fornecedoresParte2 = p2;
    }
    return r;
}

// Reads the whole analytic report in seven kinds of steps: contracts, folders, then the folders'
// lawsuits, objects, movements and deadlines, and last the contracts' payments. The result isn't
// nested: folders and payments carry `contrato`, the other details carry `pasta`, and the reader
// joins them by these trimmed keys. The statements run one after another, each in its own block,
// so a query object is gone before the next block begins.
RelAnalitico LeRelAnalitico(db::Database& db, const FiltroRelContrato& f)
{
    const SqlCondition c = CondicaoRelContrato(f);
    // One set of values serves all the filtered statements below, because each embeds the filter's
    // clause exactly once, directly or through a subselect. A statement that used it twice, or
    // added a value of its own, would need other parameters.
    const db::Params p = c.params();
    RelAnalitico r;
    {
        // The names of client, lawyer, requester and unit come from outer joins, so a contract
        // with an unknown code stays in the report.
        db::Query q = db.select(
            QStringLiteral("SELECT C.Numero, C.Descricao, C.Tipo, C.Tipo_Cli, C.Status, CL.Razao, C.Dt_Inicio, C.Dt_Fim, "
                           "C.Dt_Assinatura, A.Nome AS NomeAdv, C.Vig_Prazo, C.Vig_Tipo, C.Ren_Tipo, C.Moeda, C.Contato, "
                           "S.Razao AS NomeSolicitante, U.Descricao AS NomeUnidade, C.Master "
                           "FROM Rirod_Contratos C LEFT JOIN Rirod_CliFor CL ON CL.Codigo = C.Cliente "
                           "LEFT JOIN Rirod_Advogado A ON A.Codigo = C.Responsavel "
                           "LEFT JOIN Rirod_CliFor S ON S.Codigo = C.Solicitante "
                           "LEFT JOIN Rirod_Unidade U ON U.Codigo = C.Unidade WHERE 1 = 1") +
                c.andClause() + QStringLiteral(" ORDER BY C.Numero"),
            p);
        while (q.next()) {
            ContratoAnalitico x;
            x.numero = q.text(QStringLiteral("Numero")).trimmed();
            x.descricao = ouRelCt(q, QStringLiteral("Descricao"), kNaoInformada);
            x.tipo = q.text(QStringLiteral("Tipo")).trimmed();
            x.tipoCliente = q.text(QStringLiteral("Tipo_Cli")).trimmed();
            x.status = TextoStatusContrato(q.toInt(QStringLiteral("Status")));
            x.cliente = q.text(QStringLiteral("Razao")).trimmed();
            x.dtInicio = dataRelCt(q, QStringLiteral("Dt_Inicio"), QString::fromUtf8(kNaoInformada));
            x.dtFim = dataRelCt(q, QStringLiteral("Dt_Fim"), QString::fromUtf8(kNaoInformada));
            x.dtAssinatura = dataRelCt(q, QStringLiteral("Dt_Assinatura"), QString::fromUtf8(kNaoInformada));
            x.responsavel = ouRelCt(q, QStringLiteral("NomeAdv"), kNaoInformado);
            // The type of term goes first and the length second; both are plain numbers, so
            // swapping them would still compile.
            x.prazo = TextoPrazoAnalitico(q.toInt(QStringLiteral("Vig_Tipo")), q.toInt(QStringLiteral("Vig_Prazo")));
            x.renovacao = TextoRenovacaoAnalitico(q.toInt(QStringLiteral("Ren_Tipo")));
            x.moeda = q.text(QStringLiteral("Moeda")).trimmed();
            x.contato = ouRelCt(q, QStringLiteral("Contato"), kNaoInformado);
            x.solicitante = ouRelCt(q, QStringLiteral("NomeSolicitante"), kNaoInformado);
            x.unidade = ouRelCt(q, QStringLiteral("NomeUnidade"), kNaoInformada);
            x.master = q.toInt(QStringLiteral("Master")) != 0;
            r.contratos << x;
        }
    }
    // Condition for the folders that belong to the selected contracts. It is used directly for the
    // folder list and again inside `daPasta`, which keeps the details tied to the same contracts.
    const QString pastasDoFiltro = contratosDoFiltro(QStringLiteral("P.Contrato"), c);
    {
        // The client is an inner join here, so a folder is listed only if its client is
        // registered. The other lookups are outer joins and give the "not informed" texts when
        // nothing is found.
        db::Query q = db.select(
            QStringLiteral("SELECT P.Contrato, P.Dt_Cad, P.Moeda_Correcao, P.Codigo_Comp, CL.Razao, P.TipoDemanda, "
                           "P.RefCliente, P.VolumePasta, P.Descricao, P.PRConta, A.Nome AS NomeAdv, P.Status, "
                           "S.Nome AS NomeSocio, TP.Descricao AS DescTipo, FP.Descricao AS DescFase, P.Obs, P.Moeda, "
                           "P.ValorCausa, P.ValorPCausa, P.ValorCond, P.ValorFinal, P.Comarca, P.UF, P.Psucesso, "
                           "P.StatusPrc, V.Descricao AS DescVara "
                           "FROM Rirod_Pastas P JOIN Rirod_CliFor CL ON CL.Codigo = P.Cliente "
                           "LEFT JOIN Rirod_Advogado A ON A.Codigo = P.Advogado "
                           "LEFT JOIN Rirod_Advogado S ON S.Codigo = P.AdvogadoSocio "
                           "LEFT JOIN Rirod_TipoP TP ON TP.Codigo = P.TipoP LEFT JOIN Rirod_FaseP FP ON FP.Codigo = P.FaseP "
                           "LEFT JOIN Rirod_Varas V ON V.Codigo = P.Varas WHERE ") +
                pastasDoFiltro + QStringLiteral(" ORDER BY P.Contrato, P.Codigo_Comp"),
            p);
        while (q.next()) {
            PastaAnalitica x;
            x.contrato = q.text(QStringLiteral("Contrato")).trimmed();
            x.dtCad = diaRelCt(q, QStringLiteral("Dt_Cad"));
            x.indice = q.text(QStringLiteral("Moeda_Correcao")).trimmed();
            x.codigo = q.text(QStringLiteral("Codigo_Comp")).trimmed();
            x.cliente = q.text(QStringLiteral("Razao")).trimmed();
            x.tipoDemanda = ouRelCt(q, QStringLiteral("TipoDemanda"), kNaoInformado);
            x.refCliente = ouRelCt(q, QStringLiteral("RefCliente"), kNaoInformada);
            x.volume = ouRelCt(q, QStringLiteral("VolumePasta"), kNaoInformado);
            x.descricao = q.text(QStringLiteral("Descricao")).trimmed();
            x.conta = q.text(QStringLiteral("PRConta")).trimmed();
            x.responsavel = ouRelCt(q, QStringLiteral("NomeAdv"), kNaoInformado);
            x.status = q.text(QStringLiteral("Status")).trimmed();
            x.socio = ouRelCt(q, QStringLiteral("NomeSocio"), kNaoInformado);
            x.tipoP = ouRelCt(q, QStringLiteral("DescTipo"), kNaoInformado);
            x.faseP = ouRelCt(q, QStringLiteral("DescFase"), kNaoInformado);
            x.obs = q.text(QStringLiteral("Obs")).trimmed();
            x.moeda = q.text(QStringLiteral("Moeda")).trimmed();
            // The amounts stay as numbers, with the currency in a field of its own; formatting is
            // left to the reader of the list.
            x.valorCausa = q.money(QStringLiteral("ValorCausa"));
            x.valorPCausa = q.money(QStringLiteral("ValorPCausa"));
            x.valorCond = q.money(QStringLiteral("ValorCond"));
            x.valorFinal = q.money(QStringLiteral("ValorFinal"));
            x.comarca = ouRelCt(q, QStringLiteral("Comarca"), kNaoInformada);
            x.uf = ouRelCt(q, QStringLiteral("UF"), "N.I.");
            x.psucesso = ouRelCt(q, QStringLiteral("Psucesso"), kNaoInformada);
            x.statusPrc = ouRelCt(q, QStringLiteral("StatusPrc"), kNaoInformado);
            x.vara = ouRelCt(q, QStringLiteral("DescVara"), kNaoInformada);
            r.pastas << x;
        }
    }
    // Two subselects inside each other: details of the folders whose contract is among the
    // selected ones. It starts with " IN", so the statements below must end right after the column
    // that holds the folder code.
    const QString daPasta = QStringLiteral(" IN (SELECT P.Codigo_Comp FROM Rirod_Pastas P WHERE ") + pastasDoFiltro +
                            QStringLiteral(")");
    {
        // The lawsuits of a folder, in the order of D_Codigo, with D_Atual carried along to tell
        // which are marked as current.
        db::Query q = db.select(
            QStringLiteral("SELECT D.Codigo_Comp, D.D_NumPrc, I.Descicao AS DescInst, D.D_Comarca, D.D_UF, D.hectares, "
                           "T.Descricao AS DescTrib, D.D_Atual FROM Rirod_Distribuicao D "
                           "LEFT JOIN Rirod_Instancia I ON I.Codigo = D.D_Codigo_Inst "
                           "LEFT JOIN Rirod_Tribunais T ON T.Codigo = D.D_Tribunal WHERE D.Codigo_Comp") +
                daPasta + QStringLiteral(" ORDER BY D.Codigo_Comp, D.D_Codigo"),
            p);
        while (q.next()) {
            DistribuicaoAnalitica x;
            x.pasta = q.text(QStringLiteral("Codigo_Comp")).trimmed();
            x.processo = q.text(QStringLiteral("D_NumPrc")).trimmed();
            x.instancia = ouRelCt(q, QStringLiteral("DescInst"), kNaoInformada);
            x.comarca = ouRelCt(q, QStringLiteral("D_Comarca"), kNaoInformada);
            x.uf = ouRelCt(q, QStringLiteral("D_UF"), "N.I.");
            // NULL is tested apart so that an area of 0 prints as "0" and only a missing one as
            // "Não informado". The format keeps up to 15 significant digits without trailing
            // zeros: 12.50 becomes "12.5".
            x.hectares = q.isNull(QStringLiteral("hectares"))
                             ? QString::fromUtf8(kNaoInformado)
                             : QString::number(q.toDouble(QStringLiteral("hectares")), 'g', 15);
            x.tribunal = ouRelCt(q, QStringLiteral("DescTrib"), kNaoInformado);
            x.atual = q.toInt(QStringLiteral("D_Atual")) != 0;
            r.distribuicoes << x;
        }
    }
    {
        // Keeps objects whose code isn't registered; their name then reads "Não informado".
        // Id_ObjetoMov fixes the order within a folder.
        db::Query q = db.select(QStringLiteral("SELECT M.Codigo_Comp, O.Descricao AS DescObj, M.ValorObj, M.DescricaoObj, "
                                               "M.parte_objeto FROM Rirod_ObjetosMov M "
                                               "LEFT JOIN Rirod_Objetos O ON O.Codigo = M.Objeto WHERE M.Codigo_Comp") +
                                    daPasta + QStringLiteral(" ORDER BY M.Codigo_Comp, M.Id_ObjetoMov"),
                                p);
        while (q.next()) {
            ObjetoAnalitico x;
            x.pasta = q.text(QStringLiteral("Codigo_Comp")).trimmed();
            x.objeto = ouRelCt(q, QStringLiteral("DescObj"), kNaoInformado);
            x.valor = q.money(QStringLiteral("ValorObj"));
            x.descricao = ouRelCt(q, QStringLiteral("DescricaoObj"), kNaoInformada);
            x.parte = ouRelCt(q, QStringLiteral("parte_objeto"), kNaoInformada);
            r.objetos << x;
        }
    }
    {
        // Newest movement first within a folder; Ident decides between movements with the same
        // date, the higher number coming first.
        db::Query q = db.select(QStringLiteral("SELECT M.Codigo_Comp, M.Data, M.Ident, A.Nome AS NomeAdv, M.Valor, "
                                               "M.Descricao, CM.Descricao AS DescMov FROM Rirod_ProcMov M "
                                               "LEFT JOIN Rirod_Advogado A ON A.Codigo = M.Advogado "
                                               "LEFT JOIN Rirod_CodMov CM ON CM.Codigo = M.CodMov WHERE M.Codigo_Comp") +
                                    daPasta + QStringLiteral(" ORDER BY M.Codigo_Comp, M.Data DESC, M.Ident DESC"),
                                p);
        while (q.next()) {
            MovimentoAnalitico x;
            x.pasta = q.text(QStringLiteral("Codigo_Comp")).trimmed();
            // No replacement text is given here, so a movement without a date prints as blank.
            x.data = dataRelCt(q, QStringLiteral("Data"));
            x.id = q.toInt(QStringLiteral("Ident"));
            x.advogado = q.text(QStringLiteral("NomeAdv")).trimmed();
            x.valor = q.money(QStringLiteral("Valor"));
            x.texto = ouRelCt(q, QStringLiteral("Descricao"), kNaoInformada);
            x.codMov = ouRelCt(q, QStringLiteral("DescMov"), kNaoInformada);
            r.movimentos << x;
        }
    }
    {
        // Deadlines run the other way from the movements, earliest first. Rirod_Advogado is joined
        // twice: A is the lawyer the deadline is for, B the one who created it.
        db::Query q = db.select(QStringLiteral("SELECT G.Pasta, G.Data_Prazo, G.Data_Fech, G.Status, A.Nome AS NomePara, "
                                               "B.Nome AS NomeOr, G.Obs, CM.Descricao AS DescMov FROM Rirod_Agenda G "
                                               "LEFT JOIN Rirod_Advogado A ON A.Codigo = G.Advogado "
                                               "LEFT JOIN Rirod_Advogado B ON B.Codigo = G.Advogado_or "
                                               "LEFT JOIN Rirod_CodMov CM ON CM.Codigo = G.CodMov WHERE G.Pasta") +
                                    daPasta + QStringLiteral(" ORDER BY G.Pasta, G.Data_Prazo, G.Ident"),
                                p);
        while (q.next()) {
            PrazoAnalitico x;
            x.pasta = q.text(QStringLiteral("Pasta")).trimmed();
            x.data = dataRelCt(q, QStringLiteral("Data_Prazo"));
            x.fechamento = dataRelCt(q, QStringLiteral("Data_Fech"), QString::fromUtf8(kNaoInformada));
            // Only 0 counts as active; any other number is shown as "Inativo".
            x.status = q.toInt(QStringLiteral("Status")) == 0 ? QStringLiteral("Ativo") : QStringLiteral("Inativo");
            x.para = q.text(QStringLiteral("NomePara")).trimmed();
            x.criadoPor = q.text(QStringLiteral("NomeOr")).trimmed();
            x.obs = ouRelCt(q, QStringLiteral("Obs"), kNaoInformada);
            x.codMov = ouRelCt(q, QStringLiteral("DescMov"), kNaoInformada);
            r.prazos << x;
        }
    }
    {
        // The paid value and date come from the payment equal to the paid
        // value; with none (or several parts) neither is shown.
        db::Query q = db.select(
            QStringLiteral("SELECT R.Contrato, R.Tipodoc, R.Numdoc, R.Moeda, R.Valor, R.Dt_Vencim, R.Status, R.Obs, "
                           "(SELECT MIN(B.B_Ident) FROM Rirod_ContPrBx B WHERE B.Tipodoc = R.Tipodoc AND B.Numdoc = R.Numdoc "
                           "AND B.Cliente = R.Cliente AND B.Tipo = R.Tipo AND B.Valor = R.Valor_pg) AS Baixa "
                           "FROM Rirod_ContaPR R WHERE ") +
                contratosDoFiltro(QStringLiteral("R.Contrato"), c) +
                QStringLiteral(" ORDER BY R.Contrato, R.Dt_Vencim, R.Numdoc, R.Cpr_ident"),
            p);
        // Runs parallel to r.pagamentos: both get one entry per row in the loop below, so index i
        // means the same payment in each. An entry skipped in one of them would put paid values on
        // the wrong document.
        QList<int> baixas;
        while (q.next()) {
            PagamentoAnalitico x;
            x.contrato = q.text(QStringLiteral("Contrato")).trimmed();
            x.tipodoc = q.text(QStringLiteral("Tipodoc")).trimmed();
            x.numdoc = q.text(QStringLiteral("Numdoc")).trimmed();
            x.moeda = q.text(QStringLiteral("Moeda")).trimmed();
            x.valor = q.money(QStringLiteral("Valor"));
            x.vencimento = dataRelCt(q, QStringLiteral("Dt_Vencim"));
            x.status = TextoStatusCprContrato(q.toInt(QStringLiteral("Status")));
            x.obs = ouRelCt(q, QStringLiteral("Obs"), "Não Informada");
            // 0 stands for "no matching payment". The subselect gives NULL in that case, and also
            // when Valor_pg is NULL, since nothing equals NULL.
            baixas << (q.isNull(QStringLiteral("Baixa")) ? 0 : q.toInt(QStringLiteral("Baixa")));
            r.pagamentos << x;
        }
        for (int i = 0; i < r.pagamentos.size(); ++i) {
            // A document paid 300 in one payment of 300 has a match and goes on. One paid in two
            // parts of 150 has none, as neither equals 300, and keeps the default valorPago and an
            // empty date.
            if (baixas.at(i) == 0) continue;
            db::Query b = db.select(QStringLiteral("SELECT Valor, Dt_baixa FROM Rirod_ContPrBx WHERE B_Ident = :b"),
                                    {{QStringLiteral("b"), baixas.at(i)}});
            // If the payment can't be read again by its number, the document stays in the list,
            // shown as without a payment.
            if (!b.next()) continue;
            r.pagamentos[i].valorPago = b.money(QStringLiteral("Valor"));
            r.pagamentos[i].pagamento = dataRelCt(b, QStringLiteral("Dt_baixa"));
        }
    }
    return r;
}

// The description serves as both key and shown text, so a choice from this list yields the
// description and not a numeric id.
ListaRelContrato LeTiposContratoRel(db::Database& db)
{
    return leListaRelCt(db, QStringLiteral("SELECT Descricao, Descricao FROM Rirod_Tipo_Contrato ORDER BY descricao"));
}

// Only lawyers with the status "Ativo" can be chosen; contracts of the others still appear when no
// responsible lawyer is set in the filter.
ListaRelContrato LeAdvogadosAtivosRel(db::Database& db)
{
    return leListaRelCt(db, QStringLiteral("SELECT Codigo, Nome FROM Rirod_Advogado WHERE Status = 'Ativo' ORDER BY Nome"));
}

} // namespace lavrix::case_utilities
