/*
 * Builds and runs the SELECTs behind the contingency report and fills the choice lists of its
 * filter screen; nothing here writes to the database. criaWhereCtg turns the filter into one
 * condition over the aliases of kFromCtg, and the header, folder and movement reads all reuse it,
 * so the same filter picks the same folders in each of them. Header and folder rows carry the same
 * client, name and contencioso expressions, while movements carry the folder code, which ties them
 * to their folder. User-typed values travel as bound parameters, and the SQL pieces joined as text
 * are fixed strings of this code. The functions share no state and can be called in any order.
 */
#include "case_utilities/data/contingenciadados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::case_utilities {

namespace {

using db::SqlCondition;

// Reads the literal as UTF-8, which keeps accented text such as "Não informado" intact.
QString sCtg(const char* t) { return QString::fromUtf8(t); }

// Matches the text anywhere in the column, since the pattern puts a % on both sides. The ESCAPE
// character must stay the one db::escapeLike writes, otherwise a % or _ typed by the user would
// act as a wildcard.
SqlCondition contemCtg(const QString& coluna, const QString& texto)
{
    return SqlCondition(coluna + QStringLiteral(" LIKE ? ESCAPE '\\'"),
                        {QStringLiteral("%") + db::escapeLike(texto) + QStringLiteral("%")});
}

// Adds an exact comparison only when the value holds something besides blanks, so an empty filter
// field puts no limit on the report. The value is trimmed before it is bound.
void igualCtg(QList<SqlCondition>& c, const QString& coluna, const QString& valor)
{
    if (!valor.trimmed().isEmpty()) c << SqlCondition::equals(coluna, valor.trimmed());
}

// The folders of the report: the current lawsuit, the phase and the client
// required; account, court, division and type when they exist.
const QString kFromCtg = QStringLiteral(
    " FROM Rirod_Pastas P"
    " JOIN Rirod_Distribuicao D ON D.Codigo_Comp = P.Codigo_Comp AND D.D_Atual = 1"
    " JOIN Rirod_FaseP F ON F.Codigo = P.FaseP"
    " JOIN Rirod_CliFor C ON C.Codigo = P.Cliente"
    " LEFT JOIN Rirod_ProjetoConta PC ON PC.Codigo = P.PRConta AND PC.Cliente = P.Cliente"
    " LEFT JOIN Rirod_Tribunais T ON T.Codigo = D.D_Tribunal"
    " LEFT JOIN rirod_varas V ON V.Codigo = D.D_Vara"
    " LEFT JOIN Rirod_TipoP TP ON TP.Codigo = P.TipoP");

// The folder condition, shared by the four reads.
SqlCondition criaWhereCtg(const FiltroContingencia& f)
{
    // With no filter filled in, the list stays empty and the result is an empty condition, which
    // is why the callers test isEmpty() before they write WHERE. An alias used here must exist in
    // kFromCtg.
    QList<SqlCondition> c;
    igualCtg(c, QStringLiteral("P.Cliente"), f.cliente);
    igualCtg(c, QStringLiteral("P.FaseP"), f.fase);
    // TP comes from a LEFT JOIN, so its description is NULL for a folder without a type. LIKE is
    // not true for NULL, so filling in this filter also drops those folders.
    if (!f.acao.trimmed().isEmpty()) c << contemCtg(QStringLiteral("TP.Descricao"), f.acao.trimmed());
    if (!f.numero.trimmed().isEmpty()) c << contemCtg(QStringLiteral("D.D_NumPrc"), f.numero.trimmed());
    igualCtg(c, QStringLiteral("D.D_Tribunal"), f.tribunal);
    igualCtg(c, QStringLiteral("D.D_Vara"), f.vara);
    if (!f.assunto.trimmed().isEmpty()) c << contemCtg(QStringLiteral("P.Obs"), f.assunto.trimmed());
    const QVariant v1 = QVariant::fromValue(f.valor1), v2 = QVariant::fromValue(f.valor2);
    // A folder whose ValorCausa is NULL fails each of these comparisons, Diferente included, and
    // appears only under Nenhuma. Entre includes both ends: 100 to 200 takes in 100 and 200, while
    // 200 to 100 matches nothing. valor2 counts only for Entre.
    switch (f.compara) {
    case ComparaValor::Nenhuma: break;
    case ComparaValor::Igual: c << SqlCondition(QStringLiteral("P.ValorCausa = ?"), {v1}); break;
    case ComparaValor::Diferente: c << SqlCondition(QStringLiteral("P.ValorCausa <> ?"), {v1}); break;
    case ComparaValor::Maior: c << SqlCondition(QStringLiteral("P.ValorCausa > ?"), {v1}); break;
    case ComparaValor::Menor: c << SqlCondition(QStringLiteral("P.ValorCausa < ?"), {v1}); break;
    case ComparaValor::Entre: c << SqlCondition(QStringLiteral("P.ValorCausa BETWEEN ? AND ?"), {v1, v2}); break;
    }
    igualCtg(c, QStringLiteral("P.Psucesso"), f.pSucesso);
    // Covers the whole day whatever time Dt_Cad holds: for the 10th, the bounds are midnight of
    // the 10th and midnight of the 11th. An invalid date means no date filter.
    if (f.data.isValid())
        c << SqlCondition::halfOpen(QStringLiteral("P.Dt_Cad"), QDateTime(f.data, QTime(0, 0)),
                                    QDateTime(f.data.addDays(1), QTime(0, 0)));
    igualCtg(c, QStringLiteral("D.D_Comarca"), f.comarca);
    igualCtg(c, QStringLiteral("P.PRConta"), f.conta);
    if (!f.pasta.trimmed().isEmpty()) c << contemCtg(QStringLiteral("P.Codigo_Comp"), f.pasta.trimmed());
    igualCtg(c, QStringLiteral("P.Setor"), f.setor);
    igualCtg(c, QStringLiteral("C.GrupoCli"), f.grupoEconomico);
    return SqlCondition::allOf(c);
}

// The shown name: the account's description (the client's name without an
// account) when the account goes into the header, else the client's name.
QString nomeCtg(const FiltroContingencia& f)
{
    // Gives an SQL expression, not a name. With the account in the header, a client with two
    // accounts of different description yields two header rows; without it, the client's name
    // yields one per contencioso.
    return f.contaNoCabecalho ? QStringLiteral("COALESCE(PC.Descricao, C.Nome)") : QStringLiteral("C.Nome");
}

// The replacement happens in SQL so that DISTINCT and ORDER BY work on the text that is shown.
// COALESCE replaces NULL only; a blank description stays blank.
QString contenciosoCtg() { return sCtg("COALESCE(F.Descricao, 'Não informado')"); }

// Puts the fallback in place of text that is empty or only blanks; other text comes back as read,
// untrimmed. The caller picks the fallback to agree in gender with the field: "Não informada" for
// Acao, "Não informado" for Vara.
QString texto(const db::Query& q, const char* coluna, const char* vazio)
{
    const QString t = q.text(QString::fromLatin1(coluna));
    return t.trimmed().isEmpty() ? sCtg(vazio) : t;
}

// Reads the movements of the filtered folders that also meet extra, which may use the aliases M
// and CM but not those of the folder query. ordem goes into the SQL as plain text, so it must be a
// fixed string, never user input.
QList<MovimentoContingencia> leMovimentosCtg(db::Database& db, const FiltroContingencia& f, const SqlCondition& extra,
                                             const QString& ordem)
{
    const SqlCondition pastas = criaWhereCtg(f);
    // The folder query is rendered first, with prefix "p", and enters the outer condition as
    // finished text without values. Testing with IN, instead of joining, keeps the folder joins
    // from repeating a movement.
    const SqlCondition todas = SqlCondition::allOf(
        {SqlCondition(QStringLiteral("M.Codigo_Comp IN (SELECT P.Codigo_Comp") + kFromCtg +
                          (pastas.isEmpty() ? QString() : QStringLiteral(" WHERE ") + pastas.text(QStringLiteral("p"))) +
                          QStringLiteral(")")),
         extra});
    // Both sets of values go into a single map. The separate prefixes "p" and "m" keep the names
    // apart; with one prefix, an outer value could replace a folder value. Each prefix must match
    // the one given to text().
    db::Params params = pastas.params(QStringLiteral("p"));
    const db::Params resto = todas.params(QStringLiteral("m"));
    for (auto it = resto.begin(); it != resto.end(); ++it) params.insert(it.key(), it.value());
    db::Query q = db.select(QStringLiteral("SELECT M.Codigo_Comp, M.Data, M.Descricao, CM.Descricao AS Movimentacao "
                                           "FROM Rirod_ProcMov M LEFT JOIN Rirod_CodMov CM ON CM.Codigo = M.CodMov WHERE ") +
                                todas.text(QStringLiteral("m")) + QStringLiteral(" ORDER BY ") + ordem,
                            params);
    QList<MovimentoContingencia> r;
    // The values are read by column name because the struct's field order (folder, movement,
    // description, date) differs from the SELECT's.
    while (q.next())
        r.append({q.text(QStringLiteral("Codigo_Comp")), q.text(QStringLiteral("Movimentacao")),
                  q.text(QStringLiteral("Descricao")), q.dateTime(QStringLiteral("Data"))});
    return r;
}

// Takes the columns by position: the first is the key, the second the shown text. A query passed
// here must select them in that order.
ListaContingencia lista(db::Database& db, const QString& sql, const db::Params& p = {})
{
    ListaContingencia r;
    db::Query q = db.select(sql, p);
    while (q.next()) r.append({q.value(0).toString(), q.value(1).toString()});
    return r;
}

} // namespace

QList<CabecalhoContingencia> LeCabecalhosContingencia(db::Database& db, const FiltroContingencia& f)
{
    const SqlCondition c = criaWhereCtg(f);
    // The ORDER BY numbers are positions in the SELECT list: name, contencioso, then client code.
    // A column added in front of them would change the sort without an error.
    db::Query q = db.select(QStringLiteral("SELECT DISTINCT P.Cliente, ") + nomeCtg(f) + QStringLiteral(" AS Nome, ") +
                                contenciosoCtg() + QStringLiteral(" AS Contencioso") + kFromCtg +
                                (c.isEmpty() ? QString() : QStringLiteral(" WHERE ") + c.text()) +
                                QStringLiteral(" ORDER BY 2, 3, 1"),
                            c.params());
    QList<CabecalhoContingencia> r;
    while (q.next())
        r.append({q.text(QStringLiteral("Cliente")), q.text(QStringLiteral("Nome")), q.text(QStringLiteral("Contencioso"))});
    return r;
}

QList<ProcessoContingencia> LeProcessosContingencia(db::Database& db, const FiltroContingencia& f)
{
    const SqlCondition c = criaWhereCtg(f);
    // Position 5 of the ORDER BY is NumPasta, so folders are sorted by code within a name and
    // contencioso. ContaIdentificadora always prefers the account's description, even when
    // contaNoCabecalho is off and Nome is the client's.
    db::Query q = db.select(
        QStringLiteral("SELECT P.Cliente, ") + nomeCtg(f) + QStringLiteral(" AS Nome, ") + contenciosoCtg() +
            QStringLiteral(" AS Contencioso, COALESCE(PC.Descricao, C.Nome) AS ContaIdentificadora, P.Codigo_Comp AS NumPasta, "
                           "TP.Descricao AS Acao, D.D_NumPrc AS NumProcesso, V.Descricao AS Vara, T.Descricao AS Tribunal, "
                           "D.D_Comarca AS Comarca, P.Psucesso AS ProbPerda, P.StatusPrc AS SituaProcesso, P.OutraParte, "
                           "P.Dt_Cad AS DataPasta, P.ValorCausa, P.Obs AS Assunto") +
            kFromCtg + (c.isEmpty() ? QString() : QStringLiteral(" WHERE ") + c.text()) +
            QStringLiteral(" ORDER BY 2, 3, 5"),
        c.params());
    QList<ProcessoContingencia> r;
    while (q.next()) {
        ProcessoContingencia p;
        p.cliente = q.text(QStringLiteral("Cliente"));
        p.nome = q.text(QStringLiteral("Nome"));
        p.contencioso = q.text(QStringLiteral("Contencioso"));
        p.contaIdentificadora = q.text(QStringLiteral("ContaIdentificadora"));
        p.numPasta = q.text(QStringLiteral("NumPasta"));
        p.acao = texto(q, "Acao", "Não informada");
        p.numProcesso = q.text(QStringLiteral("NumProcesso"));
        p.vara = texto(q, "Vara", "Não informado");
        p.tribunal = texto(q, "Tribunal", "Não informado");
        p.comarca = texto(q, "Comarca", "Não informado");
        p.probPerda = texto(q, "ProbPerda", "Não informado");
        p.situacao = texto(q, "SituaProcesso", "Não informada");
        p.outraParte = texto(q, "OutraParte", "Não informada");
        p.assunto = texto(q, "Assunto", "Não informado");
        p.dataPasta = q.date(QStringLiteral("DataPasta"));
        // A NULL leaves the optional empty, so a folder without a value stays distinct from one
        // worth zero.
        if (!q.isNull(QStringLiteral("ValorCausa"))) p.valorCausa = q.money(QStringLiteral("ValorCausa"));
        r.append(p);
    }
    return r;
}

QList<MovimentoContingencia> LeGarantiasContingencia(db::Database& db, const FiltroContingencia& f)
{
    // Ident settles the order of movements in one folder with the same date.
    return leMovimentosCtg(db, f, SqlCondition(QStringLiteral("M.CodMov = 'GARANTIAPROC'")),
                           QStringLiteral("M.Codigo_Comp, M.Data, M.Ident"));
}

QList<MovimentoContingencia> LeMovimentacoesContingencia(db::Database& db, const FiltroContingencia& f)
{
    // In SQL, NULL <> 'x' is not true, so without the IS NULL test movements that have no code
    // would vanish. The same holds below for TIPOMOV, which is NULL when the LEFT JOIN finds no
    // code.
    QList<SqlCondition> c{SqlCondition(QStringLiteral("(M.CodMov IS NULL OR M.CodMov <> 'GARANTIAPROC')"))};
    if (!f.financeiras)
        c << SqlCondition(QStringLiteral("(CM.TIPOMOV IS NULL OR CM.TIPOMOV <> 'Financeiro')"));
    // The flag widens the list: when it is off, only rows with MCliente equal to 1 remain, so a
    // NULL there counts as internal.
    if (!f.internas) c << SqlCondition(QStringLiteral("M.MCliente = 1"));
    return leMovimentosCtg(db, f, SqlCondition::allOf(c), QStringLiteral("M.Codigo_Comp, M.Data, M.Ident"));
}

ListaContingencia LeFasesContingencia(db::Database& db)
{
    return lista(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_FaseP ORDER BY Descricao"));
}

ListaContingencia LeTribunaisContingencia(db::Database& db)
{
    // Leaves out the courts whose code ends in a dot.
    return lista(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Tribunais WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
}

ListaContingencia LeVarasContingencia(db::Database& db)
{
    return lista(db, QStringLiteral("SELECT Codigo, Descricao FROM rirod_varas ORDER BY Descricao"));
}

ListaContingencia LeRiscosContingencia(db::Database& db)
{
    // The code stands in for a NULL description. The sort uses the raw column, so those rows stay
    // together instead of being placed by their code.
    return lista(db, QStringLiteral("SELECT Codigo, COALESCE(Descricao, Codigo) FROM Rirod_P_Sucesso ORDER BY Descricao"));
}

ListaContingencia LeComarcasContingencia(db::Database& db)
{
    ListaContingencia r;
    db::Query q = db.select(QStringLiteral("SELECT Cidade, UF FROM Rirod_Capitais ORDER BY Cidade"));
    while (q.next()) {
        const QString uf = q.value(1).toString().trimmed();
        // The state goes only into the shown text: Santos with SP gives the key "Santos" and the
        // text "Santos - SP". A blank state adds no dash.
        r.append({q.value(0).toString(), uf.isEmpty() ? q.value(0).toString() : q.value(0).toString() + QStringLiteral(" - ") + uf});
    }
    return r;
}

ListaContingencia LeGruposContingencia(db::Database& db)
{
    return lista(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_GrupoCliente ORDER BY Descricao"));
}

ListaContingencia LeContasContingencia(db::Database& db, const QString& cliente)
{
    // A blank client means the accounts of all clients.
    if (cliente.trimmed().isEmpty())
        return lista(db, QStringLiteral("SELECT Codigo, COALESCE(Descricao, Codigo) FROM Rirod_ProjetoConta ORDER BY Descricao"));
    return lista(db,
                 QStringLiteral("SELECT Codigo, COALESCE(Descricao, Codigo) FROM Rirod_ProjetoConta WHERE Cliente = :c "
                                "ORDER BY Descricao"),
                 {{QStringLiteral("c"), cliente.trimmed()}});
}

QString LeNomeClienteContingencia(db::Database& db, const QString& codigo)
{
    // A blank code gives an empty name without a trip to the database.
    if (codigo.trimmed().isEmpty()) return {};
    return db.scalar(QStringLiteral("SELECT Nome FROM Rirod_CliFor WHERE Codigo = :c"), {{QStringLiteral("c"), codigo.trimmed()}})
        .toString();
}

QString LeNomeSetorContingencia(db::Database& db, const QString& codigo)
{
    if (codigo.trimmed().isEmpty()) return {};
    return db.scalar(QStringLiteral("SELECT Descricao FROM Rirod_Setor WHERE Codigo = :c"), {{QStringLiteral("c"), codigo.trimmed()}})
        .toString();
}

} // namespace lavrix::case_utilities
