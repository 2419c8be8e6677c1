/*
 * Builds the SELECT for a list of back-office agenda entries of one movement code and loads it,
 * with its bound values, into a closed record set. The caller gets the form id from
 * formularioDoCodMov and passes it to preparaListaFormularioWeb, which decides from it whether
 * answer columns are joined. LfdSelecao gathers select items, shown columns and parameters side by
 * side so they stay in step. Values that SQL does not work out are calculated fields, which read
 * other columns of the same row by alias, some of them selected but not shown.
 */
#include "integrations/data/listaformulariowebdados.h"

#include "integrations/data/tabelarespostas.h"
#include "integrations/rules/formulariodinamico.h"
#include "integrations/rules/listaformularioweb.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"


namespace lavrix::integrations {

namespace {

QString lfdU8(const char* t) { return QString::fromUtf8(t); }

// The value may arrive as a date-time, a plain date or text, and each ends as a QDateTime. Null
// gives an invalid one.
QDateTime lfdMomento(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    QString t = v.toString().trimmed();
    // Text such as "2024-03-05 14:30:00.250" gets a T at position 10 and is cut to 19 characters,
    // so ISODate reads 2024-03-05T14:30:00 and the fraction is dropped. Text that does not parse
    // gives an invalid moment.
    if (t.size() > 10 && t.at(10) == QLatin1Char(' ')) t[10] = QLatin1Char('T');
    return QDateTime::fromString(t.left(19), Qt::ISODate);
}

// Builds the select list and the columns shown together.
struct LfdSelecao {
    db::Database& db;
    QStringList itens;
    QList<ColunaLista> colunas;
    db::Params params;
    int n = 0;

    // A caption as the column's name: quoted whole (the driver would take
    // its points for a schema), inner quotes doubled.
    static QString alias(const QString& nome)
    {
        return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    }
    // With mostra false the column is selected but left out of the shown list. The alias is also
    // the field's name in the record set, so renaming one means renaming it in the calculated
    // fields that read it.
    void coluna(const QString& expr, const QString& nome, int largura = 100, bool mostra = true)
    {
        itens << expr + QStringLiteral(" AS ") + alias(nome);
        if (mostra) colunas << ColunaLista{nome, nome, largura};
    }
    // Adds a shown column without a select item: its value comes from a calculated field of the
    // same name, which must be declared on the record set. The place of the call sets its place in
    // the grid.
    void calculada(const QString& nome, int largura = 100) { colunas << ColunaLista{nome, nome, largura}; }
    // Stores a value and answers its placeholder: the first call inserts lfw1 and returns ":lfw1".
    // The lfw prefix keeps these names apart from the filter's flt ones, since both sets go to the
    // same record set.
    QString valor(const QVariant& v)
    {
        const QString p = QStringLiteral("lfw%1").arg(++n);
        params.insert(p, v);
        return QLatin1Char(':') + p;
    }
};

QString lfdTexto8000(const QString& expr) { return QStringLiteral("CAST(%1 AS VARCHAR(8000))").arg(expr); }

} // namespace

QString formularioDoCodMov(db::Database& db, const QString& codMov)
{
    // The inner join drops a formulario_id that matches no form, so such an id answers empty just
    // like a missing one.
    return db.scalar(QStringLiteral("SELECT F.id FROM Rirod_CodMov C JOIN Rirod_Forms_Formulario F ON F.id = C.formulario_id "
                                    "WHERE C.Codigo = :c"),
                     {{QStringLiteral("c"), codMov.trimmed()}})
        .toString();
}

QList<ColunaLista> preparaListaFormularioWeb(db::RecordSet& rs, db::Database& db,
                                             const FiltroListaFormularioWeb& filtro, const QString& formularioId)
{
    LfdSelecao s{db, {}, {}, {}};
    s.coluna(QStringLiteral("A.Pasta"), QStringLiteral("Pasta"), 110);
    s.coluna(QStringLiteral("CL.Nome"), QStringLiteral("Cliente_ext"), 200);
    s.coluna(QStringLiteral("ST.Descricao"), QStringLiteral("Setor_ext"), 150);
    s.coluna(QStringLiteral("P.Unidade"), QStringLiteral("Unidade"), 80);
    s.coluna(QStringLiteral("AC.Nome"), QStringLiteral("AdvCorresp_Nome"), 180);
    s.coluna(QStringLiteral("A.Data_Prazo"), QStringLiteral("Data_Prazo"), 110);
    s.coluna(QStringLiteral("A.Data_Fech"), QStringLiteral("Data_Cumprimento"), 110);
    s.coluna(QStringLiteral("D.D_NumPrc"), QStringLiteral("NumProcesso"), 150);
    s.coluna(QStringLiteral("TV.Descricao"), QStringLiteral("Vara_ext"), 150);
    s.coluna(lfdTexto8000(QStringLiteral("P.OutraParte")), QStringLiteral("OutraParte"), 200);
    s.coluna(QStringLiteral("TR.Descricao"), QStringLiteral("Tribunal_ext"), 150);
    s.coluna(QStringLiteral("P.PRConta"), QStringLiteral("ContaIdentificadora"), 120);
    s.coluna(QStringLiteral("P.RefCliente"), QStringLiteral("RefCliente"), 120);
    // Selected only as input for the calculated Polo column; prcdigital_pasta and status_corresp
    // below serve their calculated columns in the same way.
    s.coluna(QStringLiteral("P.polo"), QStringLiteral("polo_pasta"), 0, false);
    s.calculada(QStringLiteral("Polo"), 100);
    s.coluna(QStringLiteral("D.D_Comarca"), QStringLiteral("D_Comarca"), 120);
    s.coluna(QStringLiteral("D.D_UF"), QStringLiteral("D_UF"), 40);
    s.coluna(QStringLiteral("D.D_Obs"), QStringLiteral("obs_processo"), 200);
    s.coluna(QStringLiteral("AR.Nome"), QStringLiteral("AdvResponsavel"), 180);
    s.coluna(lfdTexto8000(QStringLiteral("A.Obs")), QStringLiteral("obs_prazo"), 200);
    s.coluna(QStringLiteral("A.prazo_fatal"), QStringLiteral("Prazo_Fatal"), 110);
    s.coluna(QStringLiteral("A.Ident"), lfdU8("Ag. Nº/OS Nº"), 80);
    s.coluna(QStringLiteral("P.PrcDigital"), QStringLiteral("prcdigital_pasta"), 0, false);
    s.calculada(QStringLiteral("ProcessoDigital"), 110);
    s.coluna(QStringLiteral("P.ValorCausa"), QStringLiteral("ValorCausa"), 100);
    s.coluna(QStringLiteral("P.StatusPrc"), QStringLiteral("StatusPrc"), 100);
    s.coluna(QStringLiteral("C.Descricao"), QStringLiteral("codmov_ext"), 180);
    s.coluna(QStringLiteral("C.Prazo_Aceitar_Corresp"), QStringLiteral("Prazo_Aceitar_Corresp"), 90);
    s.coluna(QStringLiteral("A.Data_Prazo"), QStringLiteral("Data Prazo"), 110);
    s.coluna(QStringLiteral("A.Data_correspondente"), QStringLiteral("Dt. Aceite/Recusa Corresp."), 130);
    s.coluna(QStringLiteral("A.status_correspondente"), QStringLiteral("status_corresp"), 0, false);
    s.calculada(lfdU8("Diligência Aceita?"), 100);
    s.calculada(QStringLiteral("Aceito dentro do Prazo?"), 110);
    s.calculada(QStringLiteral("Tempo de Aceite (horas)"), 110);
    s.coluna(QStringLiteral("C.Prazo_Cumprir_Corresp"), lfdU8("Prazo p/ Cumprir (dias úteis)"), 110);
    // Repeats the date already selected under a caption, because the calculated acceptance columns
    // ask for it by this exact name.
    s.coluna(QStringLiteral("A.Data_correspondente"), QStringLiteral("Data_correspondente"), 110);
    s.coluna(QStringLiteral("A.Data_Fech"), QStringLiteral("data_fech"), 110);

    // The answers: the fixed sets decoded, any other form's columns as they are.
    QString juncaoRespostas;
    const QString tabela = nomeTabelaRespostas(formularioId);
    // The form id becomes part of a table name, which cannot be bound, so it must pass
    // identificadorValido first. A form without an answer table still gives the list, only without
    // answer columns.
    if (!formularioId.isEmpty() && identificadorValido(formularioId) && db.tableExists(tabela)) {
        // A left join, so an agenda entry that nobody has answered yet stays in the list with
        // empty answers.
        juncaoRespostas = QStringLiteral("LEFT JOIN %1 R ON R.agenda_id = A.Ident ").arg(nomeSql(db, tabela));
        if (const QList<ColunaRespostaFixa>* fixas = colunasFixasFormulario(formularioId)) {
            for (const ColunaRespostaFixa& c : *fixas) {
                const QString col = QStringLiteral("R.") + nomeSql(db, c.coluna);
                QString expr;
                // Codes and texts are bound, giving for two codes a CASE with four placeholders.
                // C++ does not fix which of the two valor calls in arg runs first, but each
                // placeholder carries its own value, so the numbering does not matter. A null or
                // unlisted code shows as ''.
                if (!c.codigos.isEmpty()) {
                    expr = QStringLiteral("CASE ") + col;
                    for (const auto& [codigo, texto] : c.codigos)
                        expr += QStringLiteral(" WHEN %1 THEN %2").arg(s.valor(codigo), s.valor(texto));
                    expr += QStringLiteral(" ELSE '' END");
                } else {
                    expr = c.textoLongo ? lfdTexto8000(col) : col;
                }
                s.coluna(expr, c.titulo, 150);
            }
        } else {
            QStringList nomes;
            // Names are compared in lower case, so an answer column named like a shown column, say
            // "pasta", is left out instead of producing a second field with that name.
            for (const ColunaLista& c : s.colunas) nomes << c.campo.toLower();
            for (const QString& n : db.columnNames(tabela)) {
                if (nomes.contains(n.toLower())) continue;
                nomes << n.toLower();
                s.coluna(QStringLiteral("R.") + nomeSql(db, n), n, 150);
            }
        }
    }

    db::SqlCondition cond = db::SqlCondition::equals(QStringLiteral("A.CodMov"), filtro.codMov.trimmed());
    // A missing pair adds no condition. The column name goes into the SQL text as it is, so pass
    // only literals from this function; the two moments are bound.
    const auto periodo = [&](const char* coluna, const std::optional<std::pair<QDate, QDate>>& par) {
        if (!par) return;
        cond &= db::SqlCondition(QStringLiteral("%1 >= ? AND %1 <= ?").arg(QLatin1String(coluna)),
                                 {QDateTime(par->first, QTime(0, 0, 0)), QDateTime(par->second, QTime(23, 59, 59))});
    };
    periodo("A.Data_Prazo", filtro.dataPrazo);
    periodo("A.Data_Fech", filtro.dataCumprimento);
    // Blank text adds no condition. Otherwise the trimmed text passes through db::escapeLike
    // before the outer % signs are added, so those two stay the wildcards; the ESCAPE character
    // here must be the one escapeLike uses.
    const auto contem = [&](const char* coluna, const QString& texto) {
        if (texto.trimmed().isEmpty()) return;
        cond &= db::SqlCondition(QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(QLatin1String(coluna)),
                                 {QLatin1Char('%') + db::escapeLike(texto.trimmed()) + QLatin1Char('%')});
    };
    contem("P.Cliente", filtro.cliente);
    if (!filtro.setor.trimmed().isEmpty()) cond &= db::SqlCondition::equals(QStringLiteral("P.Setor"), filtro.setor.trimmed());
    contem("P.Unidade", filtro.unidade);
    contem("P.Escritorio", filtro.escritorio);

    // AV and M supply no columns: their inner joins only keep entries also found in Rirod_Agenda
    // and having their movement in Rirod_ProcMov. Rirod_Distribuicao is joined by folder, so a
    // folder with several instances gives one row for each, and D.D_Codigo orders them.
    const QString sql =
        QStringLiteral("SELECT ") + s.itens.join(QStringLiteral(",\n  "))
        + QStringLiteral("\nFROM Rirod_Agenda_table A "
                         "JOIN Rirod_Agenda AV ON AV.Ident = A.Ident "
                         "JOIN Rirod_Pastas P ON P.Codigo_Comp = A.Pasta "
                         "JOIN Rirod_ProcMov M ON M.Codigo_Comp = A.Pasta AND M.Ident = A.Mov "
                         "JOIN Rirod_CodMov C ON C.Codigo = A.CodMov "
                         "JOIN Rirod_CliFor CL ON CL.Codigo = P.Cliente "
                         "LEFT JOIN Rirod_Setor ST ON ST.Codigo = P.Setor "
                         "LEFT JOIN Rirod_Advogado AC ON AC.Codigo = A.Advogado "
                         "LEFT JOIN Rirod_Forms_Formulario F ON F.id = C.formulario_id "
                         "LEFT JOIN Rirod_Distribuicao D ON D.Codigo_Comp = P.Codigo_Comp "
                         "LEFT JOIN rirod_varas V ON V.Codigo = D.D_Vara "
                         "LEFT JOIN Rirod_TipoVara TV ON TV.Codigo = V.Tipo "
                         "LEFT JOIN Rirod_Tribunais TR ON TR.Codigo = D.D_Tribunal "
                         "LEFT JOIN Rirod_Advogado AR ON AR.Codigo = P.Advogado ")
        + juncaoRespostas + QStringLiteral("\nWHERE A.BackOffice = 1 AND ") + cond.text(QStringLiteral("flt"))
        + QStringLiteral("\nORDER BY A.Data_Prazo, A.Ident, D.D_Codigo");

    rs.close();
    rs.setDatabase(db);
    rs.setReadOnly(true);
    rs.setSql(sql);
    // The statement changes with the form and the filter, so values of an earlier call must go
    // before the new ones are set.
    rs.clearParams();
    for (auto it = s.params.cbegin(); it != s.params.cend(); ++it) rs.setParam(it.key(), it.value());
    // The prefix must be the one given to cond.text above, or the placeholders in the SQL and the
    // bound names no longer match.
    const db::Params p = cond.params(QStringLiteral("flt"));
    for (auto it = p.cbegin(); it != p.cend(); ++it) rs.setParam(it.key(), it.value());

    // The computed columns, declared once per record set.
    if (!rs.findField(QStringLiteral("Polo"))) {
        // Polo stands for the whole group: when the record set already has it, none of the five is
        // declared again. The functions capture nothing and look values up by alias for each row,
        // so they also work after the SQL is replaced.
        rs.addCalculatedField(QStringLiteral("Polo"), db::ColumnType::Text, [](const db::RecordView& r) {
            return QVariant(textoPolo(r.value(QStringLiteral("polo_pasta"))));
        });
        rs.addCalculatedField(QStringLiteral("ProcessoDigital"), db::ColumnType::Text, [](const db::RecordView& r) {
            return QVariant(textoProcessoDigital(r.value(QStringLiteral("prcdigital_pasta"))));
        });
        rs.addCalculatedField(lfdU8("Diligência Aceita?"), db::ColumnType::Text, [](const db::RecordView& r) {
            return QVariant(diligenciaAceita(r.value(QStringLiteral("status_corresp"))));
        });
        // Dates pass through lfdMomento first, so the rule gets QDateTime values whatever type the
        // driver returned.
        rs.addCalculatedField(QStringLiteral("Aceito dentro do Prazo?"), db::ColumnType::Text, [](const db::RecordView& r) {
            return QVariant(aceitoDentroDoPrazo(r.value(QStringLiteral("status_corresp")),
                                                lfdMomento(r.value(QStringLiteral("Data_Prazo"))),
                                                lfdMomento(r.value(QStringLiteral("Data_correspondente"))),
                                                r.value(QStringLiteral("Prazo_Aceitar_Corresp"))));
        });
        rs.addCalculatedField(QStringLiteral("Tempo de Aceite (horas)"), db::ColumnType::Integer, [](const db::RecordView& r) {
            return tempoDeAceite(r.value(QStringLiteral("status_corresp")), lfdMomento(r.value(QStringLiteral("Data_Prazo"))),
                                 lfdMomento(r.value(QStringLiteral("Data_correspondente"))));
        });
    }
    // The record set is left closed; opening it is up to the caller.
    return s.colunas;
}

} // namespace lavrix::integrations
