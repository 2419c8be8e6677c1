/*
 * Searches the contact book with a single SQL statement built from several registries.
 * ProcuraAgenda turns the filter into a condition for each registry, appends it to that registry's
 * SELECT, joins the pieces with UNION ALL and sorts the whole by the name shown. Typed text
 * travels only as bound values, while the column expressions come from a fixed table. Column order
 * is the shared contract: the outer column list, the select lists of the parts and the positions
 * read into LinhaAgenda must change together.
 */
#include "case_utilities/data/agendafonedados.h"

#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/db/sqltext.h"

#include <QStringList>

namespace lavrix::case_utilities {

namespace {

using db::SqlCondition;

// The columns each part gives, in this order.
const char* const colunasAgenda =
    "UniqueI, TipoC, tipo, Descricao, Cliente, UniqueM, fone, fone2, Fone3, Fone4, fax, E_mail, Endereco, "
    "Numero, Complemento, Bairro, Cidade, UF, CEP, FormaTratamento, SenhaFone";

// One registry's share of the search: its select list, its source and the
// expressions the filters look at.
struct ParteAgenda {
    // Must give the same 21 columns in the same order as the other parts, with '' where the
    // registry has no such column, because UNION ALL matches columns by position.
    const char* select;
    // Has to end inside a WHERE, if need be "WHERE 1 = 1", since the filter is appended directly
    // after it as a further AND.
    const char* origem; // FROM ... [WHERE ...]
    // This and the next expressions go into the WHERE, so they use the part's own table aliases
    // and not the output names of the select.
    const char* nome;
    const char* cliente;
    // May be a quoted literal such as 'Advogado' or a whole CASE, so that the type filter also
    // works where no column holds the type.
    const char* tipo;
    const char* cidade;
    const char* uf;
    QStringList telefones;
};

// expr contains the typed text anywhere, accents and case ignored; "%",
// "_" and "\" of the text are taken literally.
SqlCondition contemAgenda(const QString& expr, const QString& texto)
{
    // The empty condition adds nothing when combined, which is how a blank search field drops out.
    if (texto.isEmpty()) return {};
    return SqlCondition(QStringLiteral("fold(%1) LIKE fold(?) ESCAPE '\\'").arg(expr),
                        {QStringLiteral("%") + db::escapeLike(texto) + QStringLiteral("%")});
}

// Joins the text filters with AND; the phone filter is one more AND whose inside is an OR over the
// part's phone columns.
SqlCondition filtroDaParte(const ParteAgenda& p, const FiltroAgenda& f)
{
    SqlCondition c = contemAgenda(QString::fromLatin1(p.nome), f.nome) &&
                     contemAgenda(QString::fromLatin1(p.cliente), f.cliente) &&
                     contemAgenda(QString::fromLatin1(p.tipo), f.tipo) &&
                     contemAgenda(QString::fromLatin1(p.cidade), f.cidade) &&
                     contemAgenda(QString::fromLatin1(p.uf), f.uf);
    // The typed side keeps its digits; the stored side loses punctuation
    // and blanks.
    const QString digitos = db::soNumeros(f.telefone);
    // Text without a digit, such as "abc", leaves this empty and so does not filter by phone.
    if (!digitos.isEmpty()) {
        // Typing "(21) 55-10" searches for %215510%, and a row passes when one of its columns
        // holds that run of digits. Digits contain no LIKE wildcard, so no escaping is needed
        // here.
        QList<SqlCondition> fones;
        for (const QString& coluna : p.telefones)
            fones << SqlCondition(
                QStringLiteral("REPLACE(RetiraCaracteresEspeciais(%1), ' ', '') LIKE ?").arg(coluna),
                {QStringLiteral("%") + digitos + QStringLiteral("%")});
        c &= SqlCondition::anyOf(fones);
    }
    return c;
}

// The first part must stay first: its aliases name the columns of the union, and the outer SELECT
// and the ORDER BY use those names.
const QList<ParteAgenda>& partesAgenda()
{
    // Built once, on the first call, and then shared. TipoC carries the TipoAgenda number: a
    // contact gets 4 when its owner's TipoCF is 'F' and 2 otherwise, and a registry row gets 3 for
    // 'C' and 4 for the other values. Contacts are listed only with Status 0.
    static const QList<ParteAgenda> partes{
        {"SELECT CAST(O.I_Cod AS VARCHAR(20)) AS UniqueI, 1 AS TipoC, T.Descricao AS tipo, O.Descricao AS Descricao, "
         "O.GrupoContato AS Cliente, '' AS UniqueM, O.Fone AS fone, '' AS fone2, O.Celular AS Fone3, '' AS Fone4, "
         "O.Fax AS fax, O.E_Mail AS E_mail, O.Endereco AS Endereco, '' AS Numero, '' AS Complemento, "
         "O.Bairro AS Bairro, O.Cidade AS Cidade, O.UF AS UF, O.Cep AS CEP, '' AS FormaTratamento, '' AS SenhaFone",
         "FROM Rirod_Outra_Parte O LEFT JOIN Rirod_Tipo_OutraParte T ON T.Tipo = O.TipoOutraParte WHERE 1 = 1",
         "O.Descricao", "O.GrupoContato", "T.Descricao", "O.Cidade", "O.UF",
         {QStringLiteral("O.Fone"), QStringLiteral("O.Celular"), QStringLiteral("O.Fax")}},
        {"SELECT CAST(K.I_Cod AS VARCHAR(20)), CASE WHEN C.TipoCF = 'F' THEN 4 ELSE 2 END, 'Contato', "
         "COALESCE(K.Nome, '') || ' - ' || COALESCE(K.Descricao, ''), C.Razao, C.Codigo, K.Fone1, K.Fone2, K.Fone3, "
         "K.Fone4, K.Fax, K.E_mail, K.Logradouro, K.Numero, K.Complemento, K.Bairro, K.Cidade, K.UF, K.CEP, "
         "K.FormaTratamento, K.SenhaFone",
         "FROM Rirod_Contato_Cli K JOIN Rirod_CliFor C ON C.Codigo = K.Cliente WHERE K.Status = 0",
         "K.Nome", "C.Razao", "'Contato'", "K.Cidade", "K.UF",
         {QStringLiteral("K.Fone1"), QStringLiteral("K.Fone2"), QStringLiteral("K.Fone3"), QStringLiteral("K.Fone4"),
          QStringLiteral("K.Fax")}},
        {"SELECT C.Codigo, CASE WHEN C.TipoCF = 'C' THEN 3 ELSE 4 END, "
         "CASE C.TipoCF WHEN 'C' THEN 'Cliente' WHEN 'F' THEN 'Fornecedor' ELSE 'Cliente/Fornecedor' END, C.Nome, "
         "C.Razao, C.Codigo, C.Fone1, C.Fone2, '', '', C.Fax, C.E_mail, C.Endereco, C.Numero, C.Complemento, "
         "C.Bairro, C.Cidade, C.UF, C.CEP, '', ''",
         "FROM Rirod_CliFor C WHERE 1 = 1", "C.Nome", "C.Razao",
         "CASE WHEN C.TipoCF <> 'F' AND C.Status IN ('Prospect', 'Suspect') THEN 'Prospect' "
         "WHEN C.TipoCF = 'C' THEN 'Cliente' WHEN C.TipoCF = 'F' THEN 'Fornecedor' ELSE 'Cliente/Fornecedor' END",
         "C.Cidade", "C.UF", {QStringLiteral("C.Fone1"), QStringLiteral("C.Fone2"), QStringLiteral("C.Fax")}},
        {"SELECT A.Codigo, 5, 'Advogado', A.Nome, A.Razao, A.Codigo, A.Fone1, A.Fone2, A.Fone3, '', A.Fax, A.E_mail, "
         "A.Endereco, A.Numero_End, A.Complemento, A.Bairro, A.Cidade, A.UF, A.Cep, '', ''",
         "FROM Rirod_Advogado A WHERE 1 = 1", "A.Nome", "A.Razao", "'Advogado'", "A.Cidade", "A.UF",
         {QStringLiteral("A.Fone1"), QStringLiteral("A.Fone2"), QStringLiteral("A.Fax")}},
    };
    return partes;
}

// A NULL column becomes an empty text.
QString textoAgenda(const db::Query& q, int i)
{
    const QVariant v = q.value(i);
    return v.isNull() ? QString() : v.toString();
}

} // namespace

QList<LinhaAgenda> ProcuraAgenda(db::Database& db, const FiltroAgenda& filtro)
{
    QStringList selects;
    db::Params valores;
    int n = 0;
    for (const ParteAgenda& p : partesAgenda()) {
        const SqlCondition c = filtroDaParte(p, filtro);
        // Gives each part its own parameter names (ag1_, ag2_ and so on), so the values of one
        // part do not replace those of another in the shared map. The clause and its values must
        // use the same prefix.
        const QString prefixo = QStringLiteral("ag%1_").arg(++n);
        selects << QString::fromLatin1(p.select) + QLatin1Char(' ') + QString::fromLatin1(p.origem) + c.andClause(prefixo);
        valores.insert(c.params(prefixo));
    }
    // The union is wrapped as U so that the sort covers all parts together. UNION ALL keeps equal
    // rows. Both texts go in through one arg call, so the inserted SQL is not searched again for
    // place markers.
    const QString sql = QStringLiteral("SELECT %1 FROM (%2) U ORDER BY Descricao")
                            .arg(QString::fromLatin1(colunasAgenda), selects.join(QStringLiteral(" UNION ALL ")));
    QList<LinhaAgenda> linhas;
    db::Query q = db.select(sql, valores);
    while (q.next()) {
        // Read by position, 0 to 20, in the order of colunasAgenda; a column added in the middle
        // shifts the ones after it.
        LinhaAgenda l;
        l.uniqueI = textoAgenda(q, 0);
        l.tipoC = q.value(1).toInt();
        l.tipo = textoAgenda(q, 2);
        l.descricao = textoAgenda(q, 3);
        l.cliente = textoAgenda(q, 4);
        l.uniqueM = textoAgenda(q, 5);
        l.fone = textoAgenda(q, 6);
        l.fone2 = textoAgenda(q, 7);
        l.fone3 = textoAgenda(q, 8);
        l.fone4 = textoAgenda(q, 9);
        l.fax = textoAgenda(q, 10);
        l.email = textoAgenda(q, 11);
        l.endereco = textoAgenda(q, 12);
        l.numero = textoAgenda(q, 13);
        l.complemento = textoAgenda(q, 14);
        l.bairro = textoAgenda(q, 15);
        l.cidade = textoAgenda(q, 16);
        l.uf = textoAgenda(q, 17);
        l.cep = textoAgenda(q, 18);
        l.formaTratamento = textoAgenda(q, 19);
        l.senhaFone = textoAgenda(q, 20);
        linhas << l;
    }
    return linhas;
}

} // namespace lavrix::case_utilities
