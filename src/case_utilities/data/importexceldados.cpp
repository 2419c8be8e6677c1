/*
 * Stores import layouts as a tree of tables: a layout has rules, a rule has workbook columns and
 * database columns, and a database column can have a computed value with parameters. Pairs have no
 * table of their own: each database column row carries the code of its workbook column in
 * codigo_import_campos, with 0 for unpaired. Writes that span several tables run in one
 * transaction, and dependent rows are deleted explicitly, children first. The labels in
 * Rirod_Rotulo stand apart from the tree and supply the tables that TabelasImportacao offers.
 */
#include "case_utilities/data/importexceldados.h"

#include "platform/db/catalog.h"
#include "platform/db/query.h"

namespace lavrix::case_utilities {

namespace {

QString ieS(const char* t) { return QString::fromUtf8(t); }
// Null becomes an empty string, so readers of these lists cannot tell a null column from a blank
// one.
QString ieTexto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The code of the rule's database column of that name (0 when none).
int campoBDImportacao(db::Database& db, int codigoRegra, const QString& campoBD)
{
    // MIN over no rows yields null, which toInt turns into the 0 that callers test for. If a rule
    // holds the same column name twice, the lowest code is used for both loading and saving
    // computed values.
    return db.scalar(ieS("SELECT MIN(codigo_import_campos_bd) FROM Rirod_Import_Excel_Reg_Campos_BD "
                         "WHERE codigo_regra = :r AND nome_campo = :c"),
                     {{ieS("r"), codigoRegra}, {ieS("c"), campoBD}})
        .toInt();
}

// filtroCampos is SQL text placed inside IN (...): either a subselect or a single parameter such
// as ":c". p has to bind exactly the names it uses, as both statements run with it. There is no
// transaction here; the callers hold one around it.
void apagaCalculadosImportacao(db::Database& db, const QString& filtroCampos, const db::Params& p)
{
    // Parameters go first because they are found through their Rirod_Import_Excel_Reg_Calculado
    // rows; with those gone the subselect would match nothing and the parameters would be left
    // behind.
    db.exec(ieS("DELETE FROM Rirod_Import_Excel_Reg_Calculado_Param WHERE codigo_calculado IN "
                "(SELECT codigo_calculado FROM Rirod_Import_Excel_Reg_Calculado WHERE codigo_import_campos_bd IN (") +
                filtroCampos + ieS("))"),
            p);
    db.exec(ieS("DELETE FROM Rirod_Import_Excel_Reg_Calculado WHERE codigo_import_campos_bd IN (") + filtroCampos +
                ieS(")"),
            p);
}

} // namespace

QList<LayoutImportacao> LayoutsImportacaoAtivos(db::Database& db)
{
    QList<LayoutImportacao> out;
    db::Query q = db.select(ieS("SELECT codigo_import, descricao, nome_planilha FROM Rirod_Import_Excel "
                                "WHERE inativo = 0 ORDER BY descricao, codigo_import"));
    while (q.next()) out.append({q.value(0).toInt(), ieTexto(q.value(1)), ieTexto(q.value(2))});
    return out;
}

// Only rows with inativo = 0 count, so the name of a deactivated layout can be used again.
bool ExisteLayoutAtivo(db::Database& db, const QString& descricao)
{
    return db.scalar(ieS("SELECT COUNT(*) FROM Rirod_Import_Excel WHERE descricao = :d AND inativo = 0"),
                     {{ieS("d"), descricao}})
               .toInt() > 0;
}

int CriaLayoutImportacao(db::Database& db, const NovoLayoutImportacao& l)
{
    // The name check and the insert share one transaction. A name already in use also ends with a
    // commit, though nothing was written, and returns 0 as the sign of refusal.
    db::Transaction t(db);
    if (ExisteLayoutAtivo(db, l.descricao)) {
        t.commit();
        return 0;
    }
    // Texts are cut to 100, 30 and 255 characters before they are stored, so a longer file name is
    // kept only in part. RETURNING hands back the generated code in the same statement, without a
    // second query.
    const int codigo = db.scalar(ieS("INSERT INTO Rirod_Import_Excel (descricao, usuario, nome_planilha, qtd_colunas, inativo) "
                                     "VALUES (:d, :u, :n, :q, 0) RETURNING codigo_import"),
                                 {{ieS("d"), l.descricao.left(100)},
                                  {ieS("u"), l.usuario.left(30)},
                                  {ieS("n"), l.nomePlanilha.left(255)},
                                  {ieS("q"), l.qtdColunas}})
                           .toInt();
    t.commit();
    return codigo;
}

// Only the flag changes; the layout's rules and columns stay in their tables. A code that matches
// no row changes nothing and is not reported.
void InativaLayoutImportacao(db::Database& db, int codigoImport)
{
    db.exec(ieS("UPDATE Rirod_Import_Excel SET inativo = 1 WHERE codigo_import = :c"), {{ieS("c"), codigoImport}});
}

QList<RegraImportacao> CarregaRegrasLayout(db::Database& db, int codigoImport)
{
    QList<RegraImportacao> out;
    db::Query q = db.select(ieS("SELECT codigo_regra, codigo_import, nome_tabela, desc_nome_tabela FROM Rirod_Import_Excel_Reg "
                                "WHERE codigo_import = :c ORDER BY codigo_regra"),
                            {{ieS("c"), codigoImport}});
    while (q.next()) out.append({q.value(0).toInt(), q.value(1).toInt(), ieTexto(q.value(2)), ieTexto(q.value(3))});
    return out;
}

// Opens no transaction of its own, which lets GravaRegraImportacao call it inside the one it
// already holds.
int CriaRegraImportacao(db::Database& db, int codigoImport, const QString& nomeTabela, const QString& descNomeTabela)
{
    return db.scalar(ieS("INSERT INTO Rirod_Import_Excel_Reg (codigo_import, nome_tabela, desc_nome_tabela) "
                         "VALUES (:c, :t, :d) RETURNING codigo_regra"),
                     {{ieS("c"), codigoImport}, {ieS("t"), nomeTabela.left(128)}, {ieS("d"), descNomeTabela.left(200)}})
        .toInt();
}

// Reads the catalogue as it is now, whereas ListaCamposBDRegra returns the copy stored when the
// rule was created. The two can differ once the table has been altered.
QList<CampoBDImportacao> ListaCamposTabela(db::Database& db, const QString& nomeTabela)
{
    QList<CampoBDImportacao> out;
    for (const db::CatalogColumn& c : db::tableColumnsByName(db, nomeTabela)) out.append({c.name, c.typeName, c.length});
    return out;
}

QList<CampoBDImportacao> ListaCamposBDRegra(db::Database& db, int codigoRegra)
{
    QList<CampoBDImportacao> out;
    db::Query q = db.select(ieS("SELECT nome_campo, tipo_campo, tamanho_campo FROM Rirod_Import_Excel_Reg_Campos_BD "
                                "WHERE codigo_regra = :r ORDER BY nome_campo, codigo_import_campos_bd"),
                            {{ieS("r"), codigoRegra}});
    while (q.next()) out.append({ieTexto(q.value(0)), ieTexto(q.value(1)), q.value(2).toInt()});
    return out;
}

// Sorted by code rather than name, which keeps the order in which GravaRegraImportacao inserted
// the columns as long as codes are handed out in rising order.
QStringList ListaCamposPlanilhaRegra(db::Database& db, int codigoRegra)
{
    QStringList out;
    db::Query q = db.select(ieS("SELECT nome_campo FROM Rirod_Import_Excel_Reg_Campos WHERE codigo_regra = :r "
                                "ORDER BY codigo_import_campos"),
                            {{ieS("r"), codigoRegra}});
    while (q.next()) out << ieTexto(q.value(0));
    return out;
}

// The inner join leaves out unpaired columns, whose link of 0 leads to no workbook column.
QList<AssociacaoImportacao> ListaAssociacoesRegra(db::Database& db, int codigoRegra)
{
    QList<AssociacaoImportacao> out;
    db::Query q = db.select(ieS("SELECT p.nome_campo, b.nome_campo FROM Rirod_Import_Excel_Reg_Campos_BD b "
                                "JOIN Rirod_Import_Excel_Reg_Campos p ON p.codigo_import_campos = b.codigo_import_campos "
                                "WHERE b.codigo_regra = :r ORDER BY b.nome_campo, b.codigo_import_campos_bd"),
                            {{ieS("r"), codigoRegra}});
    while (q.next()) out.append({ieTexto(q.value(0)), ieTexto(q.value(1))});
    return out;
}

// For an existing rule only associacoes is used: its table, names and both column lists are
// ignored and stay as first stored. The return value is the rule's code, new or given.
int GravaRegraImportacao(db::Database& db, const GravacaoRegraImportacao& r)
{
    db::Transaction t(db);
    int codigo = r.codigoRegra;
    if (codigo == 0) {
        codigo = CriaRegraImportacao(db, r.codigoImport, r.nomeTabela, r.descNomeTabela);
        const db::Params p{{ieS("r"), codigo}};
        db.exec(ieS("DELETE FROM Rirod_Import_Excel_Reg_Campos WHERE codigo_regra = :r"), p);
        for (const QString& campo : r.camposPlanilha)
            db.exec(ieS("INSERT INTO Rirod_Import_Excel_Reg_Campos (codigo_regra, nome_campo, tamanho_campo, tipo_campo) "
                        "VALUES (:r, :n, 0, '')"),
                    {{ieS("r"), codigo}, {ieS("n"), campo.left(200)}});
        db.exec(ieS("DELETE FROM Rirod_Import_Excel_Reg_Campos_BD WHERE codigo_regra = :r"), p);
        // Each database column starts with link 0, unpaired; the pairing step below needs these
        // rows in place because it only updates.
        for (const CampoBDImportacao& c : r.camposBD)
            db.exec(ieS("INSERT INTO Rirod_Import_Excel_Reg_Campos_BD (codigo_regra, codigo_import_campos, nome_campo, "
                        "tamanho_campo, tipo_campo, nome_tabela) VALUES (:r, 0, :n, :l, :t, :tb)"),
                    {{ieS("r"), codigo},
                     {ieS("n"), c.nome.left(200)},
                     {ieS("l"), c.tamanho},
                     {ieS("t"), c.tipo.left(60)},
                     {ieS("tb"), r.nomeTabela.left(128)}});
    }
    // Clearing every link first makes associacoes the complete set of pairs: a pair dropped from
    // the list is undone instead of lingering from the previous save.
    db.exec(ieS("UPDATE Rirod_Import_Excel_Reg_Campos_BD SET codigo_import_campos = 0 WHERE codigo_regra = :r"),
            {{ieS("r"), codigo}});
    // Names are resolved to codes within the same rule. If the workbook has the column Nome under
    // codes 11 and 13, MIN picks 11; a name that is not found gives 0 and leaves the column
    // unpaired. When two pairs name the same database column, the later one wins.
    for (const AssociacaoImportacao& a : r.associacoes)
        db.exec(ieS("UPDATE Rirod_Import_Excel_Reg_Campos_BD SET codigo_import_campos = COALESCE("
                    "(SELECT MIN(codigo_import_campos) FROM Rirod_Import_Excel_Reg_Campos WHERE codigo_regra = :r "
                    "AND nome_campo = :p), 0) WHERE codigo_regra = :r AND nome_campo = :b"),
                {{ieS("r"), codigo}, {ieS("p"), a.planilha}, {ieS("b"), a.bd.left(200)}});
    t.commit();
    return codigo;
}

void ExcluiRegraImportacao(db::Database& db, int codigoRegra)
{
    db::Transaction t(db);
    const db::Params p{{ieS("r"), codigoRegra}};
    db.exec(ieS("DELETE FROM Rirod_Import_Excel_Reg_Condicao WHERE codigo_regra = :r"), p);
    // Has to run while the rule's Rirod_Import_Excel_Reg_Campos_BD rows still exist, since the
    // subselect reads them to find the computed values.
    apagaCalculadosImportacao(db, ieS("SELECT codigo_import_campos_bd FROM Rirod_Import_Excel_Reg_Campos_BD WHERE codigo_regra = :r"), p);
    db.exec(ieS("DELETE FROM Rirod_Import_Excel_Reg_Campos_BD WHERE codigo_regra = :r"), p);
    db.exec(ieS("DELETE FROM Rirod_Import_Excel_Reg_Campos WHERE codigo_regra = :r"), p);
    db.exec(ieS("DELETE FROM Rirod_Import_Excel_Reg WHERE codigo_regra = :r"), p);
    t.commit();
}

// An empty result means either that the rule has no such column or that the column has no computed
// value; callers cannot tell the two apart from it.
CampoCalculado CarregaCampoCalculado(db::Database& db, int codigoRegra, const QString& campoBD)
{
    CampoCalculado out;
    const int campo = campoBDImportacao(db, codigoRegra, campoBD);
    if (campo == 0) return out;
    // MAX picks the highest code should several values exist for the column. Without any, the
    // aggregate still returns one row holding null, hence the null test that follows.
    const QVariant codigo = db.scalar(ieS("SELECT MAX(codigo_calculado) FROM Rirod_Import_Excel_Reg_Calculado "
                                          "WHERE codigo_import_campos_bd = :c"),
                                      {{ieS("c"), campo}});
    if (codigo.isNull()) return out;
    out.sql = ieTexto(db.scalar(ieS("SELECT SQL FROM Rirod_Import_Excel_Reg_Calculado WHERE codigo_calculado = :k"),
                                {{ieS("k"), codigo}}));
    // No order is requested, so the parameters may come back in a different sequence from the one
    // saved; match them by name, not by position.
    db::Query q = db.select(ieS("SELECT campo_planilha, nome_parametro FROM Rirod_Import_Excel_Reg_Calculado_Param "
                                "WHERE codigo_calculado = :k"),
                            {{ieS("k"), codigo}});
    while (q.next()) out.parametros.append({ieTexto(q.value(0)), ieTexto(q.value(1))});
    return out;
}

bool GravaCampoCalculado(db::Database& db, int codigoRegra, const QString& campoBD, const CampoCalculado& c)
{
    db::Transaction t(db);
    const int campo = campoBDImportacao(db, codigoRegra, campoBD);
    // Checked before anything is deleted, so an unknown column leaves the stored values untouched.
    if (campo == 0) {
        t.commit();
        return false;
    }
    // Removes all earlier values of the column, not just the latest, so one row remains after the
    // insert. Saving an empty CampoCalculado still stores a row, with empty SQL and no parameters.
    apagaCalculadosImportacao(db, ieS(":c"), {{ieS("c"), campo}});
    const int codigo = db.scalar(ieS("INSERT INTO Rirod_Import_Excel_Reg_Calculado (codigo_import_campos_bd, SQL) "
                                     "VALUES (:c, :s) RETURNING codigo_calculado"),
                                 {{ieS("c"), campo}, {ieS("s"), c.sql}})
                           .toInt();
    for (const ParametroCalculado& p : c.parametros)
        db.exec(ieS("INSERT INTO Rirod_Import_Excel_Reg_Calculado_Param (codigo_calculado, campo_planilha, nome_parametro) "
                    "VALUES (:k, :c, :n)"),
                {{ieS("k"), codigo}, {ieS("c"), p.campoPlanilha.left(200)}, {ieS("n"), p.nomeParametro.left(100)}});
    t.commit();
    return true;
}

// Fills only a completely empty table. Once a single label row exists, tables and views created
// later are not added by this call.
void PreencheRotulosVazios(db::Database& db)
{
    db::Transaction t(db);
    if (db.scalar(ieS("SELECT COUNT(*) FROM Rirod_Rotulo")).toInt() > 0) {
        t.commit();
        return;
    }
    for (const QString& nome : db::userTablesAndViews(db))
        db.exec(ieS("INSERT INTO Rirod_Rotulo (descricao_campo) VALUES (:n)"), {{ieS("n"), nome.left(128)}});
    t.commit();
}

// Although it reads, this call can also write, through PreencheRotulosVazios. A row is listed only
// when descricao_usuario holds more than spaces; COALESCE makes null count as blank.
QList<TabelaImportacao> TabelasImportacao(db::Database& db)
{
    PreencheRotulosVazios(db);
    QList<TabelaImportacao> out;
    db::Query q = db.select(ieS("SELECT descricao_campo, descricao_usuario FROM Rirod_Rotulo "
                                "WHERE COALESCE(TRIM(descricao_usuario), '') <> '' ORDER BY descricao_usuario, codigo"));
    while (q.next()) out.append({ieTexto(q.value(0)), ieTexto(q.value(1))});
    return out;
}

// The filter is applied here rather than in SQL, so it ignores case and treats % and _ as ordinary
// characters: "pasta" finds Rirod_Pastas. It does not fill an empty label table first.
QList<RotuloTabela> RotulosTabelas(db::Database& db, const QString& filtro)
{
    QList<RotuloTabela> out;
    db::Query q = db.select(ieS("SELECT codigo, descricao_campo, descricao_usuario FROM Rirod_Rotulo "
                                "ORDER BY descricao_campo, codigo"));
    while (q.next()) {
        const QString campo = ieTexto(q.value(1));
        if (filtro.isEmpty() || campo.contains(filtro, Qt::CaseInsensitive))
            out.append({q.value(0).toInt(), campo, ieTexto(q.value(2))});
    }
    return out;
}

// Saving a blank text takes the table out of the TabelasImportacao list while its row stays
// visible in RotulosTabelas.
void GravaRotuloTabela(db::Database& db, int codigo, const QString& usuario)
{
    db.exec(ieS("UPDATE Rirod_Rotulo SET descricao_usuario = :u WHERE codigo = :c"),
            {{ieS("u"), usuario.left(200)}, {ieS("c"), codigo}});
}

} // namespace lavrix::case_utilities
