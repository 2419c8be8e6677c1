/*
 * Builds the parameterised SQL that finds documents in Rirod_Ged_Main, which carries the alias GED
 * throughout. Small helpers return one condition with its text and its bound values in matching
 * order, or an empty condition where a field sets no limit. CondicaoPesquisaGed joins them with
 * AND, and ComandoPesquisaGed hangs the result on its base SELECT. A condition nested in another
 * is flattened through positionalSql and values, so text and values must be taken from the same
 * object. The prefix is applied last, when the finished statement is assembled.
 */
#include "documents/rules/pesquisaged.h"

#include "documents/rules/nomesged.h"

#include <QTime>

namespace lavrix::documents {

using db::SqlCondition;

namespace {

// Both sides go through the SQL function fold, so the match is made on folded text. The typed text
// is escaped before the wildcards are added, so 50% is bound as %50\%% and its own percent sign
// matches literally. The column name is written into the SQL, so it has to be a fixed name and not
// user input.
SqlCondition contendoGed(const QString& coluna, const QString& texto)
{
    return SqlCondition(QStringLiteral("fold(%1) LIKE fold(?) ESCAPE '\\'").arg(coluna),
                        {QLatin1Char('%') + db::escapeLike(texto) + QLatin1Char('%')});
}

// Without a wildcard after the text the column must end with it: 02 finds A.02 but not 02.A.
SqlCondition terminandoGed(const QString& coluna, const QString& texto)
{
    return SqlCondition(QStringLiteral("fold(%1) LIKE fold(?) ESCAPE '\\'").arg(coluna),
                        {QLatin1Char('%') + db::escapeLike(texto)});
}

// Equality gives % and _ no special meaning, so the text is bound without escaping.
SqlCondition igualFoldGed(const QString& coluna, const QString& texto)
{
    return SqlCondition(QStringLiteral("fold(%1) = fold(?)").arg(coluna), {texto});
}

// A correlated sub-select: it can stand only where the alias GED is in scope, and it yields NULL
// when no folder has the document's code. It holds no marker, so it may be repeated in a statement
// without adding values.
const QString& clientePastaGed()
{
    static const QString s = QStringLiteral("(SELECT P.Cliente FROM Rirod_Pastas P WHERE P.Codigo_Comp = GED.Codigo_OR)");
    return s;
}

// The documents satisfying one tag entry.
SqlCondition selecaoMetaGed(const CondicaoMetaGed& m)
{
    // Both forms return the column MD_IDDOC, which parteMetaGed reads by that name.
    SqlCondition tem = m.grupo ? SqlCondition(QStringLiteral("SELECT M.MD_IDDOC FROM Rirod_ged_Meta M JOIN Rirod_ged_MetaCod MC "
                                                             "ON MC.MDC_ID = M.MD_IDMETA WHERE MC.MDC_Categoria = ?"),
                                              {m.categoria})
                               : SqlCondition(QStringLiteral("SELECT M.MD_IDDOC FROM Rirod_ged_Meta M WHERE M.MD_IDMETA = ?"),
                                              {m.idMeta});
    if (m.contem) return tem;
    // The negation starts from the document table and not from the tag rows, so a document with no
    // tags at all also qualifies. The alias keeps the column name, and the inner values stay valid
    // because no marker is added.
    return SqlCondition(QStringLiteral("SELECT D.ID_doc AS MD_IDDOC FROM Rirod_Ged_Main D WHERE D.ID_doc NOT IN (") + tem.positionalSql()
                            + QLatin1Char(')'),
                        tem.values());
}

// Documents satisfying at least `limiar` of the entries (each counted once).
SqlCondition parteMetaGed(const QList<CondicaoMetaGed>& entradas, bool ou)
{
    // An empty list must set no limit; going on would leave an empty FROM () in the SQL.
    if (entradas.isEmpty()) return {};
    QStringList selects;
    QVariantList valores;
    for (int i = 0; i < entradas.size(); ++i) {
        const SqlCondition s = selecaoMetaGed(entradas[i]);
        // The position i is both the alias suffix and a constant column telling which entry found
        // the document. The first arg fills both %1 marks, the second the remaining %2.
        selects << QStringLiteral("SELECT X%1.MD_IDDOC AS doc_meta, %1 AS entrada_meta FROM (%2) X%1")
                       .arg(i)
                       .arg(s.positionalSql());
        // Markers are positional, so values are appended in the order of the selects.
        valores << s.values();
    }
    // With three entries the threshold is 3 for E and 1 for OU. A document found by entries 0 and
    // 2 counts 2, so it passes under OU and fails under E. The choice comes from the ou argument;
    // the flag of the same name inside an entry is not read here.
    const int limiar = ou ? 1 : int(entradas.size());
    return SqlCondition(QStringLiteral("GED.ID_doc IN (SELECT T.doc_meta FROM (") + selects.join(QStringLiteral(" UNION "))
                            + QStringLiteral(") T GROUP BY T.doc_meta HAVING COUNT(DISTINCT T.entrada_meta) >= %1)").arg(limiar),
                        valores);
}

SqlCondition dadosDonoGed(const DadosDonoGed& d)
{
    // With no field filled there would be nothing to put after WHERE.
    if (d.vazio()) return {};
    QList<SqlCondition> l;
    if (!d.cliente.isEmpty()) l << igualFoldGed(QStringLiteral("V.Meta_cliente"), d.cliente);
    if (!d.conta.isEmpty()) l << igualFoldGed(QStringLiteral("V.Meta_Prconta"), d.conta);
    if (!d.setor.isEmpty()) l << terminandoGed(QStringLiteral("V.Meta_setor"), d.setor);
    if (!d.descricao.isEmpty()) l << contendoGed(QStringLiteral("V.Meta_descricao"), d.descricao);
    if (!d.processo.isEmpty()) l << contendoGed(QStringLiteral("V.Meta_processo"), d.processo);
    if (!d.tipo.isEmpty()) l << contendoGed(QStringLiteral("V.Meta_tipo"), d.tipo);
    if (!d.par1.isEmpty()) l << contendoGed(QStringLiteral("V.Meta_par1"), d.par1);
    if (!d.pasta.isEmpty()) l << contendoGed(QStringLiteral("V.meta_pasta"), d.pasta);
    // The fields are joined inside one sub-select, so a single row of the view has to meet all the
    // filled ones; matches spread over two rows of the same document do not count.
    const SqlCondition todas = SqlCondition::allOf(l);
    return SqlCondition(QStringLiteral("GED.ID_doc IN (SELECT V.meta_id_doc FROM VW_Rirod_Meta_dados V WHERE ")
                            + todas.positionalSql() + QLatin1Char(')'),
                        todas.values());
}

} // namespace

bool DadosDonoGed::vazio() const
{
    return cliente.isEmpty() && conta.isEmpty() && setor.isEmpty() && descricao.isEmpty() && processo.isEmpty()
           && tipo.isEmpty() && par1.isEmpty() && pasta.isEmpty();
}

SqlCondition CondicaoDonoGed(const DonoGed& dono)
{
    // A link id settles the owner alone; kind, code and sub-id are then ignored.
    if (dono.idLigacao > 0)
        return SqlCondition(QStringLiteral("GED.ID_doc IN (SELECT L.Id_id_doc FROM Rirod_GEDlig L WHERE L.ID_lig = ?)"),
                            {dono.idLigacao});
    QList<SqlCondition> l;
    if (!dono.tabela.isEmpty()) {
        // A kind such as A\B, with single backslashes, is compared as given. One holding two
        // backslashes in a row, or none, is also looked up in the form BarrasSimplesGed returns.
        const bool ambas = dono.tabela.contains(QStringLiteral("\\\\")) || !dono.tabela.contains(QLatin1Char('\\'));
        if (ambas)
            l << SqlCondition(QStringLiteral("(L.Id_tabela_or = ? OR L.Id_tabela_or = ?)"),
                              {dono.tabela, BarrasSimplesGed(dono.tabela)});
        else
            l << SqlCondition(QStringLiteral("L.Id_tabela_or = ?"), {dono.tabela});
    }
    if (!dono.codigo.isEmpty()) l << SqlCondition(QStringLiteral("L.Id_codigo_or = ?"), {dono.codigo});
    if (dono.idDono > 0) l << SqlCondition(QStringLiteral("L.Id_id_or = ?"), {dono.idDono});
    // No owner data means no restriction, which is what search mode relies on.
    if (l.isEmpty()) return {};
    const SqlCondition todas = SqlCondition::allOf(l);
    return SqlCondition(QStringLiteral("GED.ID_doc IN (SELECT L.Id_id_doc FROM Rirod_GEDlig L WHERE ")
                            + todas.positionalSql() + QLatin1Char(')'),
                        todas.values());
}

QString LegendaCondicaoMetaGed(const CondicaoMetaGed& c)
{
    // A group X gives "E Contém o Grupo X"; a tag Y of group X added as OU gives "OU Contém X Y".
    const QString tipo = c.ou ? QStringLiteral("OU") : QStringLiteral("E");
    if (c.grupo)
        return tipo + (c.contem ? QStringLiteral(" Contém") : QStringLiteral(" Não Contém ")) + QStringLiteral(" o Grupo ")
               + c.categoria;
    return tipo + (c.contem ? QStringLiteral(" Contém ") : QStringLiteral(" Não Contém ")) + c.categoria + QLatin1Char(' ')
           + c.descricao;
}

SqlCondition CondicaoClientePerfilGed(const QStringList& codigos, bool negados)
{
    QVariantList v;
    QStringList marcas;
    for (const QString& c : codigos) {
        v << c;
        marcas << QStringLiteral("?");
    }
    const QString cliente = clientePastaGed();
    // IN () is not valid SQL, so an empty list becomes a false test. Not negated, it leaves just
    // the rows kept by the other alternatives; negated, it is true for all rows.
    QString dentro = codigos.isEmpty() ? QStringLiteral("1 = 0")
                                       : cliente + QStringLiteral(" IN (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (negados) dentro = QStringLiteral("NOT (") + dentro + QLatin1Char(')');
    // COALESCE is needed because a NULL client would make IN and NOT IN yield NULL, and the row
    // would be dropped. The codes are the only bound values, in the order of their markers.
    return SqlCondition(QStringLiteral("(GED.Tabela_OR IS NULL OR GED.Tabela_OR <> 'Pastas' OR COALESCE(") + cliente
                            + QStringLiteral(", '') = '' OR ") + dentro + QLatin1Char(')'),
                        v);
}

SqlCondition CondicaoPesquisaGed(const FiltroPesquisaGed& f, const ContextoPesquisaGed& c)
{
    QList<SqlCondition> l;
    // Empty conditions enter the list too, here and for the tag and owner-data parts, so allOf has
    // to leave them out.
    l << CondicaoDonoGed(c.dono);
    if (!f.numero.isEmpty()) l << SqlCondition(QStringLiteral("GED.Arq_nick = ?"), {f.numero});
    if (!f.nome.isEmpty()) l << contendoGed(QStringLiteral("GED.Nome"), f.nome);
    if (!f.descricao.isEmpty()) l << contendoGed(QStringLiteral("GED.Descricao"), f.descricao);
    // BETWEEN includes both ends, so the last day runs to 23:59:59.999; stopping at midnight would
    // lose that day's documents.
    if (f.usarDatas)
        l << SqlCondition(QStringLiteral("GED.Data BETWEEN ? AND ?"),
                          {QDateTime(f.inicio, QTime(0, 0, 0)), QDateTime(f.fim, QTime(23, 59, 59, 999))});
    if (!f.unidade.isEmpty())
        l << SqlCondition(QStringLiteral("(fold(GED.Unidade) LIKE fold(?) ESCAPE '\\' OR COALESCE(GED.Unidade, '') = '')"),
                          {db::escapeLike(f.unidade) + QLatin1Char('%')});
    if (!f.responsavel.isEmpty()) l << SqlCondition(QStringLiteral("GED.Responsavel = ?"), {f.responsavel});
    if (!f.conteudo.isEmpty()) l << contendoGed(QStringLiteral("GED.Texto"), f.conteudo);
    if (!f.status.isEmpty() && f.status != QLatin1String("Todos"))
        l << SqlCondition(QStringLiteral("GED.Arq_Status = ?"), {f.status});
    QList<CondicaoMetaGed> tags, grupos;
    // Tags and groups are tested apart and then joined with AND. Under OU, with tags a and b and
    // group g, a document needs a or b, and also g.
    for (const CondicaoMetaGed& m : f.metas) (m.grupo ? grupos : tags) << m;
    l << parteMetaGed(tags, f.metasOu) << parteMetaGed(grupos, f.metasOu) << dadosDonoGed(f.dadosDono);
    if (!f.tiposDono.isEmpty()) {
        QVariantList v;
        for (const QString& t : f.tiposDono) v << t;
        l << SqlCondition::in(QStringLiteral("GED.Tabela_OR"), v);
    }
    if (!c.seguranca.isEmpty()) l << c.seguranca;
    else if (c.controleSeguranca) l << c.exclusaoTipos;
    // An unset optional means no client rule, while a set but empty list is a rule that names no
    // client.
    if (c.clientesPerfil) l << CondicaoClientePerfilGed(*c.clientesPerfil, c.clientesNegados);
    return SqlCondition::allOf(l);
}

ComandoGed ComandoPesquisaGed(const FiltroPesquisaGed& f, const ContextoPesquisaGed& c)
{
    const SqlCondition cond = CondicaoPesquisaGed(f, c);
    const QString prefixo = QStringLiteral("ged");
    ComandoGed r;
    // WHERE 1 = 1 lets the condition be appended as a further AND, or be absent. EProtocolo is 0
    // for Pastas, looked up for Agenda and NULL for other kinds; the CAST is there because
    // Codigo_OR is compared as text. ID_doc breaks ties between equal dates, which keeps the order
    // stable.
    r.sql = QStringLiteral("SELECT GED.*, CASE WHEN GED.Tabela_OR = 'Pastas' THEN COALESCE(") + clientePastaGed()
            + QStringLiteral(", '') ELSE '' END AS ClientePasta, "
                             "CASE WHEN GED.Tabela_OR = 'Pastas' THEN 0 WHEN GED.Tabela_OR = 'Agenda' THEN "
                             "(SELECT A.EProtocolo FROM Rirod_Agenda_Table A WHERE CAST(A.Ident AS VARCHAR(20)) = GED.Codigo_OR) "
                             "END AS EProtocolo FROM Rirod_Ged_Main GED WHERE 1 = 1")
            + cond.andClause(prefixo)
            + (f.dataDecrescente ? QStringLiteral(" ORDER BY GED.Data DESC, GED.ID_doc DESC")
                                 : QStringLiteral(" ORDER BY GED.Data, GED.ID_doc"));
    // The prefix must be the one given to andClause, or text and parameters would not match.
    r.params = cond.params(prefixo);
    return r;
}

ComandoGed ComandoTiposDonoGed(const ContextoPesquisaGed& c)
{
    // Follows the same precedence as the search: the security condition first, the kind exclusion
    // when that is empty and control is on, otherwise no limit.
    SqlCondition cond;
    if (!c.seguranca.isEmpty()) cond = c.seguranca;
    else if (c.controleSeguranca) cond = c.exclusaoTipos;
    const QString prefixo = QStringLiteral("ged");
    ComandoGed r;
    r.sql = QStringLiteral("SELECT DISTINCT GED.Tabela_OR FROM Rirod_Ged_Main GED WHERE GED.Tabela_OR IS NOT NULL")
            + cond.andClause(prefixo) + QStringLiteral(" ORDER BY GED.Tabela_OR");
    r.params = cond.params(prefixo);
    return r;
}

} // namespace lavrix::documents
