/*
 * Reads receivables together with the contacts made with clients about them, for lists, histories
 * and a report source. The filter is turned into SqlCondition pieces that are joined and appended
 * to fixed SELECT texts already ending in a WHERE, with the values bound separately. The pieces
 * name the tables by alias (C the receivable, V the client view, K the contact), so a query can
 * only use a piece whose aliases it declares. The rest are small lookups, most of them code and
 * name pairs that share one reader. Nothing here writes to the database.
 */
#include "case_utilities/data/contatoscrmdados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"

namespace lavrix::case_utilities {

namespace {

using db::SqlCondition;

QDateTime meiaNoite(const QDate& d) { return QDateTime(d, QTime(0, 0)); }
// Upper limit for ranges that leave out their end: for 10 March it is 11 March 00:00, so a contact
// at 23:59 on 10 March still counts.
QDateTime diaSeguinte(const QDate& d) { return QDateTime(d.addDays(1), QTime(0, 0)); }
// The filter may fix the reference day; without a valid one the system date is used.
QDate hojeDe(const FiltroContatos& f) { return f.hoje.isValid() ? f.hoje : QDate::currentDate(); }

// Does not test for empty text, which would become "%%" and drop just the rows with NULL, so
// callers check first. Unlike the contact book's search it does not fold accents.
SqlCondition contemCrm(const QString& coluna, const QString& texto)
{
    return SqlCondition(coluna + QStringLiteral(" LIKE ? ESCAPE '\\'"),
                        {QStringLiteral("%") + db::escapeLike(texto) + QStringLiteral("%")});
}

// The unit prefix, or a client without a unit.
SqlCondition unidadeCrm(const QString& unidade)
{
    // A unit of blanks only counts as not filled.
    if (unidade.trimmed().isEmpty()) return {};
    // The unit is the client's, not the receivable's. Typing "01" finds clients of "01" and
    // "01.02", and also those with no unit.
    return SqlCondition::anyOf({SqlCondition::startsWith(QStringLiteral("V.Unidade"), unidade.trimmed()),
                                SqlCondition(QStringLiteral("V.Unidade IS NULL OR V.Unidade = ''"))});
}

// Without todas only status 2 and 3 pass; with it the lower ones come in too. Higher values stay
// out either way.
SqlCondition statusCrm(const FiltroContatos& f)
{
    return f.todas ? SqlCondition(QStringLiteral("C.Status <= 3")) : SqlCondition(QStringLiteral("C.Status IN (2, 3)"));
}

// The text in antes must end with a comma and a blank, as the sort columns follow directly.
// Cpr_ident comes last so that equal documents and dates keep a fixed order.
QString ordemCrm(const FiltroContatos& f, const QString& antes)
{
    return QStringLiteral(" ORDER BY ") + antes +
           (f.indiceB == 1 ? QStringLiteral("C.Dt_Vencim, C.Numdoc, C.Cpr_ident") : QStringLiteral("C.Numdoc, C.Dt_Vencim, C.Cpr_ident"));
}

// TextoContato is the start, up to 100 characters, of the receivable's oldest contact, not its
// latest. The inner join drops receivables whose client is not in the view, while the left join
// keeps those without a matching Tipolan. The text ends in a WHERE so that conditions can be
// appended.
const QString kSelectCrm = QStringLiteral(
    "SELECT C.Cpr_ident, C.Cliente, C.Numdoc, C.Tipo, C.Dt_Vencim, C.Valor, C.Valor_pg, C.Tipolan, C.Status, "
    "C.Tipodoc, V.Razao AS contato_ext, C.Moeda, TL.Descricao AS desclan, "
    "(SELECT substr(K.Texto, 1, 100) FROM Rirod_Contato K WHERE K.Cpr_Ident = C.Cpr_ident "
    "ORDER BY K.Data, K.Id_Cont LIMIT 1) AS TextoContato "
    "FROM Rirod_ContaPR C JOIN VW_Rirod_Clientes V ON V.Codigo = C.Cliente "
    "LEFT JOIN Rirod_Tipolan TL ON TL.Codigo = C.Tipolan WHERE C.Tipo = 'R'");

// The condition must be the one whose andClause() is already in the SQL: the values are bound here
// under the same default names.
QList<LinhaContatoCR> leLinhasCrm(db::Database& db, const QString& sql, const SqlCondition& c)
{
    QList<LinhaContatoCR> r;
    db::Query q = db.select(sql, c.params());
    while (q.next()) {
        LinhaContatoCR l;
        l.cprIdent = q.toInt(QStringLiteral("Cpr_ident"));
        l.cliente = q.text(QStringLiteral("Cliente"));
        l.numdoc = q.text(QStringLiteral("Numdoc"));
        l.tipo = q.text(QStringLiteral("Tipo"));
        l.dtVencim = q.dateTime(QStringLiteral("Dt_Vencim"));
        l.valor = q.money(QStringLiteral("Valor"));
        l.valorPg = q.money(QStringLiteral("Valor_pg"));
        l.tipolan = q.text(QStringLiteral("Tipolan"));
        l.status = q.toInt(QStringLiteral("Status"));
        l.tipodoc = q.text(QStringLiteral("Tipodoc"));
        l.contatoExt = q.text(QStringLiteral("contato_ext"));
        l.moeda = q.text(QStringLiteral("Moeda"));
        l.desclan = q.text(QStringLiteral("desclan"));
        l.textoContato = q.text(QStringLiteral("TextoContato"));
        r << l;
    }
    return r;
}

// The conditions of the contacts of model 2 (alias K) on the receivable C.
SqlCondition contatoModelo2(const FiltroContatos& f)
{
    // LeContatosModelo2 and LeHistoricoCliente share this, so both pick contacts by the same
    // rules. With no contact filter set it stays empty, and callers must allow for that.
    SqlCondition c;
    if (f.dataUse == DataContatos::Contato)
        c &= SqlCondition::halfOpen(QStringLiteral("K.Data"), meiaNoite(f.dataI), diaSeguinte(f.dataF));
    if (!f.usuario.isEmpty()) c &= SqlCondition::equals(QStringLiteral("K.Usuario"), f.usuario);
    if (!f.tipoContato.isEmpty()) c &= SqlCondition::equals(QStringLiteral("K.Tipo"), f.tipoContato);
    if (f.contatoAtivo) c &= SqlCondition(QStringLiteral("K.Ativo = 1"));
    return c;
}

// The receivable conditions of model 2 other than its contacts.
SqlCondition receberModelo2(const FiltroContatos& f)
{
    // Needs both C and V in the query, because the unit, the financial group and the
    // empreendimento are columns of the client view.
    SqlCondition c;
    if (!f.cliente.isEmpty()) c &= SqlCondition::startsWith(QStringLiteral("C.Cliente"), f.cliente);
    if (f.dataUse == DataContatos::ContasReceber)
        c &= SqlCondition::halfOpen(QStringLiteral("C.Dt_Vencim"), meiaNoite(f.dataI), diaSeguinte(f.dataF));
    c &= statusCrm(f);
    if (!f.tipoLan.trimmed().isEmpty()) c &= SqlCondition::startsWith(QStringLiteral("C.Tipolan"), f.tipoLan.trimmed());
    if (!f.texto.isEmpty()) c &= contemCrm(QStringLiteral("C.Historico"), f.texto);
    c &= unidadeCrm(f.unidade);
    // Zero means that no group was chosen; the same holds for the next filter.
    if (f.grupoFinanceiro != 0) c &= SqlCondition::equals(QStringLiteral("V.codigo_grupofinanceiro"), f.grupoFinanceiro);
    if (f.empreendimento != 0) c &= SqlCondition::equals(QStringLiteral("V.codigo_empreendimento"), f.empreendimento);
    if (!f.moedaFiltro.isEmpty()) c &= SqlCondition::equals(QStringLiteral("C.Moeda"), f.moedaFiltro);
    return c;
}

// Takes the first two columns as code and label and trims both, so padded codes compare equal to
// plain ones.
ListaContatos leListaCrm(db::Database& db, const QString& sql)
{
    ListaContatos r;
    db::Query q = db.select(sql);
    while (q.next()) r << qMakePair(q.value(0).toString().trimmed(), q.value(1).toString().trimmed());
    return r;
}

} // namespace

// Lists receivables by client name. Contact filters are tested against the client's contacts as a
// whole, not against those of the single receivable, which is the main difference from
// LeContatosModelo2.
QList<LinhaContatoCR> LeContatosAbre(db::Database& db, const FiltroContatos& f)
{
    SqlCondition c;
    if (!f.cliente.isEmpty()) c &= SqlCondition::startsWith(QStringLiteral("C.Cliente"), f.cliente);
    // Group and empreendimento are checked through a list of client codes. The inner condition is
    // inserted with its "?" marks and its values handed on in the same order, so the outer
    // condition numbers them along with its own.
    if (f.grupoFinanceiro != 0 || f.empreendimento != 0) {
        SqlCondition g;
        if (f.grupoFinanceiro != 0) g &= SqlCondition::equals(QStringLiteral("G.codigo_grupofinanceiro"), f.grupoFinanceiro);
        if (f.empreendimento != 0) g &= SqlCondition::equals(QStringLiteral("G.codigo_empreendimento"), f.empreendimento);
        c &= SqlCondition(QStringLiteral("C.Cliente IN (SELECT G.Codigo FROM Rirod_CliFor G WHERE ") + g.positionalSql() +
                              QStringLiteral(")"),
                          g.values());
    }
    if (f.dataUse == DataContatos::Contato) {
        // One EXISTS holds the client, date and user tests, so the same contact has to meet them
        // all.
        SqlCondition k(QStringLiteral("K.Cliente = C.Cliente AND K.Data >= ? AND K.Data <= ?"),
                       {meiaNoite(f.dataI), meiaNoite(f.dataF)});
        // The user applies only with the contact dates.
        if (!f.usuario.isEmpty()) k &= SqlCondition::equals(QStringLiteral("K.Usuario"), f.usuario);
        c &= SqlCondition(QStringLiteral("EXISTS (SELECT 1 FROM Rirod_Contato K WHERE ") + k.positionalSql() + QStringLiteral(")"),
                          k.values());
    } else if (f.dataUse == DataContatos::ContasReceber) {
        // Only the lower limit is set here; the upper one comes from the cut-off below, which
        // applies in each date mode.
        c &= SqlCondition(QStringLiteral("C.Dt_Vencim >= ?"), {meiaNoite(f.dataI)});
    }
    c &= statusCrm(f);
    // Without dates, only what fell due more than two days ago is listed: with today at 10 March
    // the limit is 8 March 00:00, so 7 March is the last due day shown. With dates, the limit is
    // the start of dataF, and that day itself is left out.
    const QDateTime corte = f.dataUse == DataContatos::NaoUsar ? meiaNoite(hojeDe(f).addDays(-2)) : meiaNoite(f.dataF);
    c &= SqlCondition(QStringLiteral("C.Dt_Vencim < ?"), {corte});
    // A separate EXISTS, so the contact of this type may be another one than the contact that met
    // the date and user tests.
    if (!f.tipoContato.isEmpty())
        c &= SqlCondition(QStringLiteral("EXISTS (SELECT 1 FROM Rirod_Contato K2 WHERE K2.Cliente = C.Cliente AND K2.Tipo = ?)"),
                          {f.tipoContato});
    if (!f.tipoLan.isEmpty()) c &= SqlCondition::startsWith(QStringLiteral("C.Tipolan"), f.tipoLan);
    c &= unidadeCrm(f.unidade);
    if (!f.texto.isEmpty()) c &= contemCrm(QStringLiteral("C.Historico"), f.texto);
    if (!f.moedaFiltro.isEmpty()) c &= SqlCondition::equals(QStringLiteral("C.Moeda"), f.moedaFiltro);
    // andClause() and the params() call in leLinhasCrm both use the default prefix; changing one
    // alone would break the binding.
    return leLinhasCrm(db, kSelectCrm + c.andClause() + ordemCrm(f, QStringLiteral("V.Razao, C.Cliente, ")), c);
}

// Lists receivables that have at least one contact of their own passing the contact filters.
QList<LinhaContatoCR> LeContatosModelo2(db::Database& db, const FiltroContatos& f)
{
    const SqlCondition k = contatoModelo2(f);
    SqlCondition c = receberModelo2(f);
    // The EXISTS is added even when no contact filter is set, so a receivable without contacts
    // never appears in this model.
    c &= SqlCondition(QStringLiteral("EXISTS (SELECT 1 FROM Rirod_Contato K WHERE K.Cpr_Ident = C.Cpr_ident") +
                          (k.isEmpty() ? QString() : QStringLiteral(" AND ") + k.positionalSql()) + QStringLiteral(")"),
                      k.values());
    return leLinhasCrm(db, kSelectCrm + c.andClause() + ordemCrm(f, QStringLiteral("V.Razao, C.Cliente, ")), c);
}

// Gives the client's contacts from oldest to newest. The modelo2 flag should match the list the
// history belongs to, since it decides which filters are applied.
QList<ContatoHistorico> LeHistoricoCliente(db::Database& db, const QString& cliente, const FiltroContatos& f, bool modelo2)
{
    QString sql;
    SqlCondition c = SqlCondition::equals(QStringLiteral("K.Cliente"), cliente);
    if (modelo2) {
        // Both conditions of model 2 are reused, which is why this query joins C and V and keeps K
        // for the contact.
        c &= contatoModelo2(f);
        c &= receberModelo2(f);
        sql = QStringLiteral("SELECT K.Cliente, K.Data, K.Usuario, K.Texto FROM Rirod_Contato K "
                             "JOIN Rirod_ContaPR C ON C.Cpr_ident = K.Cpr_Ident "
                             "JOIN VW_Rirod_Clientes V ON V.Codigo = C.Cliente WHERE C.Tipo = 'R'");
    } else {
        // Here the flag chooses between two sets: true reads the active contacts and false the
        // inactive ones. In model 2 false leaves the filter off. The other filters are not used on
        // this path.
        c &= SqlCondition::equals(QStringLiteral("K.Ativo"), f.contatoAtivo ? 1 : 0);
        sql = QStringLiteral("SELECT K.Cliente, K.Data, K.Usuario, K.Texto FROM Rirod_Contato K WHERE 1 = 1");
    }
    QList<ContatoHistorico> r;
    db::Query q = db.select(sql + c.andClause() + QStringLiteral(" ORDER BY K.Data, K.Id_Cont"), c.params());
    while (q.next())
        r << ContatoHistorico{q.text(QStringLiteral("Cliente")), q.dateTime(QStringLiteral("Data")),
                              q.text(QStringLiteral("Usuario")), q.text(QStringLiteral("Texto"))};
    return r;
}

// Builds one row for each receivable with its latest matching contact date. The contact condition
// is used twice, once to find that date and once to keep only receivables that have such a
// contact.
QList<LinhaUlmo> LeFonteUlmo(db::Database& db, const FiltroContatos& f)
{
    // The contact condition, on the receivable's contacts.
    SqlCondition k;
    if (f.dataUse == DataContatos::Contato)
        k &= SqlCondition::halfOpen(QStringLiteral("K.Data"), meiaNoite(f.dataI), diaSeguinte(f.dataF));
    if (!f.usuario.isEmpty()) k &= SqlCondition::equals(QStringLiteral("K.Usuario"), f.usuario);
    if (!f.tipoContato.isEmpty()) k &= SqlCondition::equals(QStringLiteral("K.Tipo"), f.tipoContato);
    if (!f.texto.isEmpty()) k &= contemCrm(QStringLiteral("K.Texto"), f.texto);
    // Shared tail of both subqueries. It is tied to the outer row through C.Cpr_ident, and its
    // parameters carry the prefix "ka".
    const QString contatos = QStringLiteral("FROM Rirod_Contato K WHERE K.Cpr_Ident = C.Cpr_ident") +
                             (k.isEmpty() ? QString() : QStringLiteral(" AND ") + k.text(QStringLiteral("ka")));

    SqlCondition c;
    if (!f.cliente.isEmpty()) c &= SqlCondition::startsWith(QStringLiteral("C.Cliente"), f.cliente);
    if (!f.grupoEco.isEmpty()) c &= SqlCondition::equals(QStringLiteral("V.GrupoCli"), f.grupoEco);
    if (!f.setor.isEmpty()) c &= SqlCondition::equals(QStringLiteral("C.Centro"), f.setor);
    // A value outside 0 to 6, such as -1, means any status.
    if (f.status >= 0 && f.status <= 6) c &= SqlCondition::equals(QStringLiteral("C.Status"), f.status);
    // An invalid dataF is passed on as a null end, not as a date calculated from it.
    if (f.dataUse == DataContatos::ContasReceber)
        c &= SqlCondition::halfOpen(QStringLiteral("C.Dt_Vencim"), meiaNoite(f.dataI),
                                    f.dataF.isValid() ? diaSeguinte(f.dataF) : QVariant());
    if (!f.tipoLan.isEmpty()) c &= SqlCondition::startsWith(QStringLiteral("C.Tipolan"), f.tipoLan);
    c &= unidadeCrm(f.unidade);
    if (!f.moedaFiltro.isEmpty()) c &= SqlCondition::equals(QStringLiteral("C.Moeda"), f.moedaFiltro);

    // Valor_Or adds the withheld taxes back to the value: 1000 with Irrf 15 and ISS 50 gives 1065.
    // COALESCE counts a missing tax as 0, as a single NULL would make the whole sum NULL. The
    // three place markers are filled in one arg call, so inserted text is not scanned again.
    QString sql = QStringLiteral(
        "SELECT C.Cliente, V.Nome, C.Tipolan, TL.Descricao AS TipoLan_Ext, %1 AS Centro, %2 AS Centro_Ext, C.Numdoc, "
        "C.Dt_aceite, C.Dt_Vencim, C.Moeda, C.Valor, C.Valor + COALESCE(C.Irrf, 0) + COALESCE(C.INSS, 0) + "
        "COALESCE(C.ISS, 0) + COALESCE(C.CSLL, 0) + COALESCE(C.COFINS, 0) + COALESCE(C.PIS, 0) AS Valor_Or, "
        "(SELECT MAX(K.Data) %3) AS UltimoContato, C.Cpr_ident, C.Status "
        "FROM Rirod_ContaPR C JOIN VW_Rirod_Clientes V ON V.Codigo = C.Cliente "
        "LEFT JOIN Rirod_Tipolan TL ON TL.Codigo = C.Tipolan "
        "LEFT JOIN Rirod_Setor S ON S.Codigo = C.Centro WHERE C.Tipo = 'R'")
                      .arg(f.consolidado ? QStringLiteral("''") : QStringLiteral("C.Centro"),
                           f.consolidado ? QStringLiteral("''") : QStringLiteral("S.Descricao"), contatos);
    // Without contact filters this is left out, and receivables with no contact stay in the list
    // with an empty contact date.
    if (!k.isEmpty())
        sql += QStringLiteral(" AND EXISTS (SELECT 1 ") + QString(contatos).replace(QStringLiteral(":ka"), QStringLiteral(":kb")) +
               QStringLiteral(")");
    sql += c.andClause() + ordemCrm(f, QStringLiteral("V.Nome, C.Cliente, C.Tipolan, "));
    db::Params p = c.params();
    // The same values are bound under both prefixes, matching the two copies of the condition in
    // the SQL.
    if (!k.isEmpty()) {
        p.insert(k.params(QStringLiteral("ka")));
        p.insert(k.params(QStringLiteral("kb")));
    }
    QList<LinhaUlmo> r;
    db::Query q = db.select(sql, p);
    while (q.next()) {
        LinhaUlmo l;
        l.cliente = q.text(QStringLiteral("Cliente"));
        l.nome = q.text(QStringLiteral("Nome"));
        l.tipoLan = q.text(QStringLiteral("Tipolan"));
        l.tipoLanExt = q.text(QStringLiteral("TipoLan_Ext"));
        l.centro = q.text(QStringLiteral("Centro"));
        l.centroExt = q.text(QStringLiteral("Centro_Ext"));
        l.numDoc = q.text(QStringLiteral("Numdoc"));
        l.dtAceite = q.dateTime(QStringLiteral("Dt_aceite"));
        l.dtVencim = q.dateTime(QStringLiteral("Dt_Vencim"));
        l.moeda = q.text(QStringLiteral("Moeda"));
        l.valor = q.money(QStringLiteral("Valor"));
        l.valorOr = q.money(QStringLiteral("Valor_Or"));
        // Together with cliente and cprIdent this date is what LeTextoUltimoContato needs to fetch
        // the contact's text.
        l.data = q.dateTime(QStringLiteral("UltimoContato"));
        l.cprIdent = q.toInt(QStringLiteral("Cpr_ident"));
        l.status = q.toInt(QStringLiteral("Status"));
        r << l;
    }
    return r;
}

QString LeTextoUltimoContato(db::Database& db, const QString& cliente, const QDateTime& data, int cprIdent)
{
    // A receivable without a contact has no date, so the answer is empty and no query runs.
    if (!data.isValid()) return {};
    // The date must match exactly, time included. If several contacts share it, the one with the
    // lowest Id_Cont is taken.
    const QVariant v = db.scalar(QStringLiteral("SELECT Texto FROM Rirod_Contato WHERE Cliente = :c AND Data = :d "
                                                "AND Cpr_Ident = :i ORDER BY Id_Cont LIMIT 1"),
                                 {{QStringLiteral("c"), cliente}, {QStringLiteral("d"), data}, {QStringLiteral("i"), cprIdent}});
    // At most the first 5000 characters are returned; a missing contact gives an empty text.
    return v.toString().left(5000);
}

// Reads the entries of one receivable in B_Ident order. The values in braces follow the field
// order of BaixaCambio, so a change there must be repeated here.
QList<BaixaCambio> LeBaixasCambio(db::Database& db, int cprIdent)
{
    QList<BaixaCambio> r;
    db::Query q = db.select(QStringLiteral("SELECT Valor, dataCambioBX, valorCambioBX FROM Rirod_ContPrBx WHERE Ident_Cpr = :i "
                                           "ORDER BY B_Ident"),
                            {{QStringLiteral("i"), cprIdent}});
    while (q.next())
        r << BaixaCambio{q.money(QStringLiteral("Valor")), q.dateTime(QStringLiteral("dataCambioBX")),
                         q.money(QStringLiteral("valorCambioBX"))};
    return r;
}

ListaContatos LeUsuariosContato(db::Database& db)
{
    return leListaCrm(db, QStringLiteral("SELECT Codigo, Nome FROM Rirod_Sistema ORDER BY Nome"));
}

// The description serves as both code and label, because the contact type has no separate code in
// this query.
ListaContatos LeTiposContato(db::Database& db)
{
    return leListaCrm(db, QStringLiteral("SELECT Descricao, Descricao FROM Rirod_Tipo_contato ORDER BY Descricao"));
}

// These codes are the ones LeFonteUlmo joins to C.Centro, so a chosen one can be used as its setor
// filter.
ListaContatos LeSetoresCusto(db::Database& db)
{
    return leListaCrm(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Setor ORDER BY Descricao"));
}

ListaContatos LeGruposEconomicos(db::Database& db)
{
    return leListaCrm(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_GrupoCliente ORDER BY Descricao"));
}

// An unknown code gives an empty text.
QString LeDescricaoUnidade(db::Database& db, const QString& codigo)
{
    return db.scalar(QStringLiteral("SELECT Descricao FROM Rirod_Unidade WHERE Codigo = :c"), {{QStringLiteral("c"), codigo}})
        .toString();
}

} // namespace lavrix::case_utilities

namespace lavrix::case_utilities {

ListaContatos LeUnidadesCrm(db::Database& db)
{
    return leListaCrm(db, QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"));
}

// The numeric code comes back as text in the pair, while the filters compare it as a number with 0
// meaning none.
ListaContatos LeGruposFinanceirosCrm(db::Database& db)
{
    return leListaCrm(db, QStringLiteral("SELECT codigo_grupofinanceiro, nome_grupofinanceiro FROM rirod_grupofinanceiro "
                                         "ORDER BY nome_grupofinanceiro"));
}

ListaContatos LeEmpreendimentosCrm(db::Database& db)
{
    return leListaCrm(db, QStringLiteral("SELECT codigo_empreendimento, nome_empreendimento FROM rirod_empreendimento "
                                         "ORDER BY nome_empreendimento"));
}

// Labels read like "US$ - Dollar". When the description is NULL the label is "US$ - ", which the
// trimming in leListaCrm shortens to "US$ -". With somenteMoedas set, rows whose Moeda_Indice is 0
// or NULL remain.
ListaContatos LeMoedasCrm(db::Database& db, bool somenteMoedas)
{
    return leListaCrm(db, QStringLiteral("SELECT Simbolo, COALESCE(Simbolo, '') || ' - ' || COALESCE(Descricao, '') "
                                         "FROM Rirod_Moeda WHERE Simbolo IS NOT NULL") +
                              (somenteMoedas ? QStringLiteral(" AND COALESCE(Moeda_Indice, 0) = 0") : QString()) +
                              QStringLiteral(" ORDER BY Simbolo"));
}

} // namespace lavrix::case_utilities
