// The detail rows of the case-folder report and the lookups its derived
// values read (declared in selecaorelproc.h).
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "reports/data/selecaorelproc.h"
#include "reports/data/ulmorelproc.h"
#include "reports/rules/ajusterelproc.h"

namespace lavrix::reports {

namespace {

// Literals are read as UTF-8 because some of the SQL compares accented text, such as 'Depósito'.
QString textoDetRelProc(const char* t) { return QString::fromUtf8(t); }

// Keeps whatever columns the statement returns under the names it gives them, so renaming an alias
// in the SQL below changes the name by which the value is found in the row. No rows give an empty
// list.
QList<LinhaRelProc> linhasDetalhe(db::Database& db, const QString& sql, const db::Params& p)
{
    db::Query q = db.select(sql, p);
    QList<LinhaRelProc> r;
    while (q.next()) {
        LinhaRelProc l;
        for (int i = 0; i < q.columnCount(); ++i) l.poe(q.columnName(i), q.value(i));
        r << l;
    }
    return r;
}

// " AND <col> within the days" of udata (MaskEdit1/MaskEdit2).
QString datasDetalhe(const FiltroRelProc& f, const QString& coluna, db::Params& p)
{
    // Without the option the text is empty and p is left alone, so the statement has no :ddi or
    // :ddf to bind.
    if (!f.usaDatasDetalhe) return {};
    p.insert(textoDetRelProc("ddi"), f.detalheInicio.startOfDay());
    // The end is exclusive at the start of the next day, so the last day counts whole: with an end
    // of 31 March the bound is 1 April 00:00, and a movement at 31 March 17:30 is still included.
    p.insert(textoDetRelProc("ddf"), f.detalheFim.addDays(1).startOfDay());
    return textoDetRelProc(" AND %1 >= :ddi AND %1 < :ddf").arg(coluna);
}

// The alias comes with its dot ("PM."), or empty when the statement reads a single table without
// one.
QString autorizacaoDetalhe(const FiltroRelProc& f, const QString& alias)
{
    switch (f.autorizacao) {
    case AutorizacaoMovRelProc::SomenteAutorizadas: return textoDetRelProc(" AND %1MCliente = 1").arg(alias);
    // A NULL mark counts as not authorised here, and the test for 1 above leaves it out as well,
    // so each movement falls under one of the two choices.
    case AutorizacaoMovRelProc::SomenteNaoAutorizadas: return textoDetRelProc(" AND COALESCE(%1MCliente, 0) = 0").arg(alias);
    case AutorizacaoMovRelProc::Todas: break;
    }
    return {};
}

// Movements of the folder whose code is of a kind (TIPOMOV).
QList<LinhaRelProc> movimentosDoTipo(db::Database& db, const QString& pasta, const FiltroRelProc& f, const char* tipo)
{
    // p starts with the folder and the kind; datasDetalhe adds the day bounds to it while the
    // statement is being put together, so the SQL must be complete before p is used.
    db::Params p{{textoDetRelProc("pasta"), pasta}, {textoDetRelProc("tipo"), QString::fromUtf8(tipo)}};
    const QString sql = textoDetRelProc("SELECT PM.* FROM Rirod_ProcMov PM INNER JOIN Rirod_CodMov CM ON CM.Codigo = PM.CodMov "
                           "WHERE PM.Codigo_Comp = :pasta AND CM.TIPOMOV = :tipo") +
                        datasDetalhe(f, textoDetRelProc("PM.Data"), p) + autorizacaoDetalhe(f, textoDetRelProc("PM.")) + textoDetRelProc(" ORDER BY PM.Data DESC, PM.Ident DESC");
    return linhasDetalhe(db, sql, p);
}

} // namespace

// Fills the parts of the report that the filter, the profile and the context ask for; the others
// stay as empty lists. The last movement and the co-litigants are read for every call, and the
// principal and attached folders for every non-empty code, whatever the options.
DetalhesRelProc LeDetalhesRelProc(db::Database& db, const QString& pasta, const FiltroRelProc& f, const ContextoRelProc& c,
                                  bool reconstruido)
{
    DetalhesRelProc d;
    const db::Params pp{{textoDetRelProc("pasta"), pasta}};
    const PerfilRelProc perfil = PerfilDoRelProc(c.perfil);
    // At most one row: the latest by Data_Mov, with the higher Ident winning a tie. The inner join
    // passes over a movement whose code is not in Rirod_CodMov.
    d.ultimoMovimento = linhasDetalhe(db,
                                      textoDetRelProc("SELECT CM.Descricao, PM.Valor FROM Rirod_ProcMov PM INNER JOIN Rirod_CodMov CM ON "
                                         "CM.Codigo = PM.CodMov WHERE PM.Codigo_Comp = :pasta ORDER BY PM.Data_Mov DESC, PM.Ident DESC LIMIT 1"),
                                      pp);
    // The co-litigants: the clients (code, name) and then the others
    // (document, name).
    d.litisconsortes = linhasDetalhe(
        db, textoDetRelProc("SELECT L.Codigo_Comp AS Codigo_Comp, L.Cliente AS Cliente, C.Razao AS Razao, C.Nome AS nome "
                            "FROM Rirod_Litis L INNER JOIN Rirod_CliFor C ON C.Codigo = L.Cliente WHERE L.Codigo_Comp = :pasta "
                            "ORDER BY L.L_Id"),
        pp);
    // The aliases repeat the column names of the client rows, with the document in Cliente and the
    // name in both Razao and nome, so the print can treat both kinds alike. Appending keeps the
    // clients first, each group in the order of its own id.
    d.litisconsortes += linhasDetalhe(
        db, textoDetRelProc("SELECT N.Codigo_Comp AS Codigo_Comp, COALESCE(N.CPF_CNPJ, '') AS Cliente, N.Nome AS Razao, N.Nome AS nome "
                            "FROM Rirod_Litis_NaoCliente N WHERE N.Codigo_Comp = :pasta ORDER BY N.LNC_Id"),
        pp);
    if (perfil.ulmoBhModelo4 && f.modelo == 4) {
        d.depositos = linhasDetalhe(db,
                                    textoDetRelProc("SELECT CM.TIPOMOV, COALESCE(PM.Valor, 0) AS ValorDeposito, PM.* FROM Rirod_CodMov CM "
                                       "INNER JOIN Rirod_ProcMov PM ON CM.Codigo = PM.CodMov WHERE PM.Codigo_Comp = :pasta "
                                       "AND CM.TIPOMOV = 'Depósito' ORDER BY PM.Data DESC, PM.Ident DESC"),
                                    pp);
    }
    // Everything from here on needs a folder code; without one the remaining parts stay empty.
    if (pasta.isEmpty()) return d;
    const bool detalhado = f.tipo == TipoRelProc::Relatorio;
    // The movement list prints every movement of its folders.
    if ((f.movimentacoes && (detalhado || f.tipo == TipoRelProc::Etiqueta)) || f.tipo == TipoRelProc::ListaMov) {
        // Works on a copy, since the day bounds are added to p while pp must keep only :pasta for
        // the statements that follow.
        db::Params p = pp;
        QString sql = textoDetRelProc("SELECT * FROM Rirod_ProcMov WHERE Codigo_Comp = :pasta") + datasDetalhe(f, textoDetRelProc("Data"), p) +
                      autorizacaoDetalhe(f, QString());
        // Leaves out the movements inside the chosen period, again with the last day whole: for 1
        // to 31 March, those from 1 March 00:00 up to but not including 1 April 00:00. A movement
        // with a NULL Data is left out too, because the negated comparison is not true for it.
        if (f.usoData == UsoDataRelProc::SemMovimentacao) {
            p.insert(textoDetRelProc("sdi"), f.dataInicio.startOfDay());
            p.insert(textoDetRelProc("sdf"), f.dataFim.addDays(1).startOfDay());
            sql += textoDetRelProc(" AND NOT (Data >= :sdi AND Data < :sdf)");
        }
        // Model 4 keeps the movements of one M_Distribuicao together and sorts by date inside it,
        // oldest first when reconstruido is set and newest first otherwise. Ident settles equal
        // dates in the same direction.
        if (perfil.ulmoBhModelo4 && f.modelo == 4)
            sql += reconstruido ? textoDetRelProc(" ORDER BY M_Distribuicao, Data, Ident") : textoDetRelProc(" ORDER BY M_Distribuicao, Data DESC, Ident DESC");
        else sql += textoDetRelProc(" ORDER BY Data DESC, Ident DESC");
        // The limit applies after the ordering, so with the usual order a quantity of 5 keeps the
        // five newest movements. Zero or a negative quantity means no limit.
        if (f.qtdMovimentos >= 1) sql += textoDetRelProc(" LIMIT %1").arg(f.qtdMovimentos);
        d.movimentos = linhasDetalhe(db, sql, p);
    }
    if (perfil.ulmoBhModelo4 && f.modelo == 4) {
        // The instances come keyed by the movement's Ident and are written into the rows read
        // above, so this must follow the reading of d.movimentos. A movement without an entry gets
        // an empty text.
        const QHash<QString, QString> instancias = LeInstanciasMovimentosUlmo(db, pasta);
        for (LinhaRelProc& m : d.movimentos) m.poe(textoDetRelProc("Instancia_Ulmo"), instancias.value(m.texto(textoDetRelProc("Ident"))));
        d.objetosUlmo = LeObjetosDistintosUlmo(db, pasta);
        // A missing folder or a NULL TipoDemanda is passed on as an empty text.
        const QVariant papel = db.scalar(textoDetRelProc("SELECT TipoDemanda FROM Rirod_Pastas WHERE Codigo_Comp = :pasta"), pp);
        d.opostoDemanda = LeOpostoDemandaUlmo(db, papel.isNull() ? QString() : papel.toString());
        d.valorUlmo = LeValorDetalhadoUlmo(db, pasta);
    }
    // The description comes from a sub-select rather than a join, so an object whose code has no
    // entry in Rirod_Objetos is still listed, with a NULL description.
    if (f.objetos && detalhado)
        d.objetos = linhasDetalhe(db, textoDetRelProc("SELECT (SELECT O.Descricao FROM Rirod_Objetos O WHERE O.Codigo = OB.Objeto) AS DescricaoObjeto, OB.* "
                                                   "FROM Rirod_ObjetosMov OB WHERE OB.Codigo_Comp = :pasta ORDER BY OB.Id_ObjetoMov"), pp);
    if (f.fichas && detalhado) {
        db::Params p = pp;
        // datasDetalhe adds its bounds to p while the arguments are being evaluated. That works in
        // any evaluation order because linhasDetalhe takes p by reference; passed by value, the
        // copy could be made before the bounds are in.
        d.fichas = linhasDetalhe(db, textoDetRelProc("SELECT * FROM Rirod_FichaT WHERE Pasta = :pasta") + datasDetalhe(f, textoDetRelProc("Data"), p) +
                                         textoDetRelProc(" ORDER BY TipoF, Status, Data"),
                                 p);
    }
    if (f.debites && detalhado) {
        db::Params p = pp;
        // As with the time sheets, p receives the day bounds inside the call and reaches
        // linhasDetalhe by reference.
        d.debites = linhasDetalhe(db, textoDetRelProc("SELECT * FROM Rirod_Debite WHERE Pasta = :pasta") + datasDetalhe(f, textoDetRelProc("Data"), p) +
                                          textoDetRelProc(" ORDER BY Data"),
                                  p);
    }
    // These two lists follow the day range and the authorisation, but not the quantity limit or
    // the period without movements. They do not take rows out of d.movimentos, so a movement can
    // appear in both.
    if (f.separaFinanceiras && detalhado) d.financeiras = movimentosDoTipo(db, pasta, f, "Financeiro");
    if (f.separaDecisao && detalhado) d.decisoes = movimentosDoTipo(db, pasta, f, "Decisao");
    // In Rirod_ProcLink the folder stands here as Apenso, which gives its principals; there may be
    // several. The linked code is returned as CodigoC and the client's name as NomeCli, which is
    // NULL when the client is not found.
    d.principais = linhasDetalhe(db,
                                 textoDetRelProc("SELECT PL.Principal AS CodigoC, (SELECT CF.Razao FROM Rirod_CliFor CF WHERE CF.Codigo = P.Cliente) AS NomeCli, P.* FROM Rirod_ProcLink PL INNER JOIN Rirod_Pastas P ON "
                                    "P.Codigo_Comp = PL.Principal WHERE PL.Apenso = :pasta ORDER BY PL.Principal"),
                                 pp);
    // The same link read the other way: the folder is the Principal and the rows are its attached
    // folders, under the same aliases.
    d.apensos = linhasDetalhe(db,
                              textoDetRelProc("SELECT PL.Apenso AS CodigoC, (SELECT CF.Razao FROM Rirod_CliFor CF WHERE CF.Codigo = P.Cliente) AS NomeCli, P.* FROM Rirod_ProcLink PL INNER JOIN Rirod_Pastas P ON "
                                 "P.Codigo_Comp = PL.Apenso WHERE PL.Principal = :pasta ORDER BY PL.Apenso"),
                              pp);
    // Left joins keep a distribution whose instance, court division or tribunal has no entry in
    // its table; only the description is then NULL.
    if (c.usaDistribuicao)
        d.distribuicoes = linhasDetalhe(
            db,
            textoDetRelProc("SELECT D.D_Codigo, D.D_NumPrc AS Processo, I.Descicao AS Instancia, V.Descricao AS Vara, T.Descricao AS Tribunal, "
               "D.D_Data_Ent, D.D_Data_Sai, D.D_UF, D.D_Comarca, D.D_Protocolo, D.D_Atual AS Atual, D.D_Codigo_Inst, D.D_Tribunal, "
               "D.D_Vara FROM Rirod_Distribuicao D LEFT JOIN Rirod_Instancia I ON I.Codigo = D.D_Codigo_Inst "
               "LEFT JOIN Rirod_Varas V ON V.Codigo = D.D_Vara LEFT JOIN Rirod_Tribunais T ON T.Codigo = D.D_Tribunal "
               "WHERE D.Codigo_Comp = :pasta ORDER BY D.D_Codigo"),
            pp);
    return d;
}

// Reads the whole lookup tables once, keyed by code, so that descriptions can be found in memory
// instead of by a query per folder. Each row of Rirod_Tribunais feeds three maps under the same
// code: description, city and state.
TabelasApoioRelProc LeTabelasApoioRelProc(db::Database& db)
{
    TabelasApoioRelProc t;
    db::Query q = db.select(textoDetRelProc("SELECT Codigo, Descricao, Comarca, UF FROM Rirod_Tribunais"));
    while (q.next()) {
        const QString c = q.text(textoDetRelProc("Codigo"));
        t.tribunais.insert(c, q.text(textoDetRelProc("Descricao")));
        t.cidadeTribunal.insert(c, q.text(textoDetRelProc("Comarca")));
        t.ufTribunal.insert(c, q.text(textoDetRelProc("UF")));
    }
    db::Query v = db.select(textoDetRelProc("SELECT Codigo, Descricao FROM Rirod_Varas"));
    while (v.next()) t.varas.insert(v.text(textoDetRelProc("Codigo")), v.text(textoDetRelProc("Descricao")));
    db::Query d = db.select(textoDetRelProc("SELECT Codigo, Descricao FROM Rirod_TipoDema"));
    while (d.next()) t.demandas.insert(d.text(textoDetRelProc("Codigo")), d.text(textoDetRelProc("Descricao")));
    return t;
}

// Gives the earliest entry date of each folder in the selection table, which must therefore be
// filled before this call. A folder with entries on 10 May and 3 February gets 3 February; one
// without a dated entry is missing from the result. The table name is put in as text because a
// name cannot be bound.
QHash<QString, QDate> LePrimeirasDistribuicoesRelProc(db::Database& db)
{
    QHash<QString, QDate> r;
    db::Query q = db.select(textoDetRelProc("SELECT D.Codigo_Comp, MIN(D.D_Data_Ent) AS Entrada FROM Rirod_Distribuicao D "
                               "INNER JOIN %1 T ON T.CodigoC = D.Codigo_Comp WHERE D.D_Data_Ent IS NOT NULL GROUP BY D.Codigo_Comp")
                                .arg(QString::fromLatin1(TabelaSelecaoRelProc)));
    while (q.next()) r.insert(q.text(textoDetRelProc("Codigo_Comp")), q.date(textoDetRelProc("Entrada")));
    return r;
}

QString LeDescricaoContaCliente(db::Database& db, const QString& cliente, const QString& conta)
{
    // The account is looked up within its client, so both codes are needed; a blank one answers
    // with an empty text and no query. Trimming serves this test only, and the codes are bound as
    // they came.
    if (cliente.trimmed().isEmpty() || conta.trimmed().isEmpty()) return {};
    const QVariant v = db.scalar(textoDetRelProc("SELECT Descricao FROM Rirod_ProjetoConta WHERE Cliente = :c AND Codigo = :k"),
                                 {{textoDetRelProc("c"), cliente}, {textoDetRelProc("k"), conta}});
    return v.isNull() ? QString() : v.toString();
}

// Finds the last value of the index dated on or before the given day, at any hour of it. With
// values on 1 February, 1 March and 1 April, a date of 15 March gives the one of 1 March.
std::optional<ValorIndiceRelProc> LeValorIndiceRelProc(db::Database& db, const QString& indice, const QDate& ate)
{
    db::Query q = db.select(textoDetRelProc("SELECT Data, Valor FROM Rirod_ValorMoeda WHERE fold(CodigoM) = fold(:i) AND Data < :d "
                               "ORDER BY Data DESC LIMIT 1"),
                            {{textoDetRelProc("i"), indice}, {textoDetRelProc("d"), ate.addDays(1).startOfDay()}});
    // No value that early is reported as nullopt, so callers can tell it apart from a value of
    // zero.
    if (!q.next()) return std::nullopt;
    return ValorIndiceRelProc{q.dateTime(textoDetRelProc("Data")), q.money(textoDetRelProc("Valor"))};
}

// Direct links only: the principals of a principal are not followed.
QStringList LePrincipaisDe(db::Database& db, const QString& pasta)
{
    db::Query q = db.select(textoDetRelProc("SELECT Principal FROM Rirod_ProcLink WHERE Apenso = :p ORDER BY Principal"), {{textoDetRelProc("p"), pasta}});
    QStringList r;
    while (q.next()) r << q.text(textoDetRelProc("Principal"));
    return r;
}

// The reverse of LePrincipaisDe, also one level deep.
QStringList LeApensosDe(db::Database& db, const QString& pasta)
{
    db::Query q = db.select(textoDetRelProc("SELECT Apenso FROM Rirod_ProcLink WHERE Principal = :p ORDER BY Apenso"), {{textoDetRelProc("p"), pasta}});
    QStringList r;
    while (q.next()) r << q.text(textoDetRelProc("Apenso"));
    return r;
}

} // namespace lavrix::reports

namespace lavrix::reports {

// Each list pairs a code with its name, sorted by name. Unit codes are kept as text and units with
// equal descriptions are ordered by code; the financial groups and developments have integer
// codes.
ListasRelProc LeListasRelProc(db::Database& db)
{
    ListasRelProc l;
    db::Query u = db.select(QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao, Codigo"));
    while (u.next()) l.unidades.append({u.text(QStringLiteral("Codigo")), u.text(QStringLiteral("Descricao"))});
    db::Query g = db.select(QStringLiteral("SELECT codigo_grupofinanceiro, nome_grupofinanceiro FROM rirod_grupofinanceiro "
                                           "ORDER BY nome_grupofinanceiro"));
    while (g.next()) l.gruposFinanceiros.append({g.toInt(QStringLiteral("codigo_grupofinanceiro")), g.text(QStringLiteral("nome_grupofinanceiro"))});
    db::Query e = db.select(QStringLiteral("SELECT codigo_empreendimento, nome_empreendimento FROM rirod_empreendimento "
                                           "ORDER BY nome_empreendimento"));
    while (e.next()) l.empreendimentos.append({e.toInt(QStringLiteral("codigo_empreendimento")), e.text(QStringLiteral("nome_empreendimento"))});
    return l;
}

} // namespace lavrix::reports
