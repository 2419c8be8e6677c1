/*
 * Decides whether a folder meets the checklist of a workflow status and supplies the labels,
 * lookup types and filter check that the designer shows for the same conditions. VerificaCondicoes
 * walks the items by group and hands each to ChecaItem, which loads the row and asks the
 * fixed-table check and, when a field is named, the catalogue-table check. Both build a condition
 * with MontaCondicao and end in a query that only asks whether a row exists. User values travel as
 * bound parameters, while table and column names come from the fixed list or are checked against
 * the real schema first. The fixed list serves evaluation and designer alike, so a change there
 * affects both.
 */
#include "workflow/rules/tworkflow_regras.h"

#include "core/routines/safesave.h"
#include "core/routines/verificacoes.h"
#include "platform/db/query.h"
#include "workflow/rules/filtroavancado.h"

#include <QRegularExpression>

namespace lavrix::workflow {

namespace {

// rotulo is the text stored in the item and may hold accents, so it is read as UTF-8. tipo selects
// the branch of MontaCondicao. An empty coluna marks a label that is listed but builds no
// condition in the fixed check.
struct Campo {
    const char* rotulo;
    const char* coluna;
    const char* tipo;
};

struct TabelaFixa {
    const char* nome;
    const char* tabela;  // the real table, for the further filter's columns
    // Must equal the alias written in the SQL of checaFixo, because field conditions and advanced
    // filters are prefixed with it.
    const char* alias;
    QList<Campo> campos;
};

// Built once and kept for the whole run, so the pointers that tabelaFixa and campoDe return stay
// valid.
const QList<TabelaFixa>& tabelasFixas()
{
    static const QList<TabelaFixa> t{
        {"GED", "Rirod_Ged_Main", "g", {{"Descrição", "Descricao", "texto"}}},
        {"Movimentacao",
         "Rirod_ProcMov",
         "PM",
         {{"Data", "Data", "data"}, {"Movimentação", "CodMov", "consultaTexto"}, {"Decisão", "Descisao", "consultaTexto"}}},
        {"Distribuicao",
         "Rirod_Distribuicao",
         "dist",
         {{"UF", "D_UF", "texto"}, {"Comarca", "D_Comarca", "texto"}, {"Tribunal/Local", "D_Tribunal", "consultaTexto"}}},
        {"Objetos",
         "Rirod_ObjetosMov",
         "OM",
         {{"Objeto", "Objeto", "consultaTexto"},
          {"Valor provável", "ValorPObj", "consultaInteiro"},
          {"Valor arbitrado", "ValorCond_O", "consultaInteiro"},
          {"Possib. de Perda", "Psucesso_O", "consultaTexto"}}},
        {"Produtos", "Rirod_Pasta_Produto", "PR", {{"Produto", "", ""}}},
        {"Prazos",
         "Rirod_Agenda_table",
         "AG",
         {{"Movimentação", "CodMov", "consultaTexto"}, {"Status", "Status", "consultaInteiro"}, {"Prazo", "Data_Prazo", "data"}}},
        {"Fichas Tempo",
         "Rirod_FichaT",
         "FT",
         {{"Data", "Data", "data"}, {"Tipo de Serviço", "Tipo", "consultaTexto"}, {"Status", "Status", "consultaInteiro"}}},
        {"Contrato na pasta", "Rirod_Pastas", "P", {}},
        {"Pasta", "", "", {{"Advogado", "", ""}, {"Cliente", "", ""}, {"Setor", "", ""}, {"Unidade", "", ""}}},
    };
    return t;
}

const TabelaFixa* tabelaFixa(const QString& nome)
{
    // Names are compared exactly, case included, and as Latin-1; the names in the list are plain
    // ASCII.
    for (const TabelaFixa& t : tabelasFixas())
        if (nome == QLatin1String(t.nome)) return &t;
    return nullptr;
}

const Campo* campoDe(const TabelaFixa& t, const QString& rotulo)
{
    if (rotulo.isEmpty()) return nullptr;
    // The test on coluna skips fields such as "Produto" that have no column, so no condition is
    // made for them.
    for (const Campo& c : t.campos)
        if (rotulo == QString::fromUtf8(c.rotulo) && *c.coluna) return &c;
    return nullptr;
}

// The order is part of the logic: MontaCondicao uses the position plus one as the operator number.
// 1 to 6 are comparisons, 7 and 8 list membership, 9 and 10 text search, 11 and 12 empty or not.
// Inserting or moving an entry changes the meaning of the others.
const QStringList& operadores()
{
    static const QStringList o{"é igual a",   "é diferente de", "é maior que", "é maior ou igual a",
                               "é menor que", "é menor ou igual a", "está entre", "não está entre",
                               "contém",      "não contém",     "vazio",       "não vazio"};
    return o;
}

// Nine digits at most keep the value within an int, as 999999999 is below 2147483647, so later
// conversions cannot overflow. A minus sign and outer spaces pass; a plus sign, decimals and blank
// text do not.
bool inteiroRegras(const QString& v)
{
    static const QRegularExpression re(QStringLiteral("^\\s*-?\\d{1,9}\\s*$"));
    return re.match(v).hasMatch();
}

// Stands in for a condition that cannot be built, so that it matches no row instead of being left
// out and widening the search.
db::SqlCondition nunca() { return db::SqlCondition(QStringLiteral("( 1 = 0 )")); }

QStringList colunas(db::Database& db, const QString& tabela)
{
    QStringList r;
    for (const core::ColunaInfo& c : core::colunasDaTabela(db, tabela)) r << c.coluna;
    return r;
}

} // namespace

// One checklist row in memory. texto is the value of campo1 when a field is used and a general
// search text otherwise; valor2 belongs to campo2. The sinal fields matter only for dates, and
// ultHist asks for the cut-off date.
struct TWorkflow_Regras::Item {
    int id = 0;
    QString tabela;
    int operacao = 0;
    QString texto;
    QString campo1, oper1, campo2, oper2, valor2;
    int sinal1 = 0, sinal2 = 0;
    QString filtros;
    bool ultHist = false;
};

TWorkflow_Regras::TWorkflow_Regras(db::Database& db, const core::Clock& relogio) : m_db(db), m_relogio(relogio) {}

// Items of one group are alternatives, and every group must be met. The result lists the ids that
// failed in unmet groups, so empty text means all is met. With group 1 holding 4 and 5 and group 2
// holding 7 and 8, if only 5 is met the answer is "7,8".
QString TWorkflow_Regras::VerificaCondicoes(const QString& pasta, int workflow, int tipo)
{
    QDateTime corte;
    db::Query h = m_db.select(QStringLiteral("SELECT data_entrada FROM Rirod_Pastas_workflow_Hist WHERE pasta = :p AND "
                                            "atual = 1 ORDER BY data_entrada DESC LIMIT 1"),
                             {{"p", pasta}});
    // Without a current history row corte stays invalid, and checaFixo then applies no date limit.
    if (h.next()) corte = h.dateTime("data_entrada");

    QList<std::pair<int, int>> itens;  // (group, id)
    // Sorting by group is required: the loop below closes a group as soon as the number changes,
    // so scattered items would be judged as separate groups.
    db::Query q = m_db.select(QStringLiteral("SELECT WC_id, Wc_grupo FROM Rirod_pastas_workflow_Checklist WHERE "
                                            "WC_PW_ID = :w AND COALESCE(WC_tipo_grupo, 0) = :t ORDER BY Wc_grupo, WC_id"),
                             {{"w", workflow}, {"t", tipo}});
    while (q.next()) itens.append({q.toInt("Wc_grupo"), q.toInt("WC_id")});

    QStringList resultado, falhasGrupo;
    bool atendido = false;
    std::optional<int> grupo;
    for (const auto& [g, id] : itens) {
        // The optional tells "no group yet" from any real number, zero included. On a change, the
        // finished group's failures are kept only if none of its items was met.
        if (!grupo || *grupo != g) {
            if (grupo && !atendido) resultado << falhasGrupo;
            falhasGrupo.clear();
            atendido = false;
            grupo = g;
        }
        // One met item settles the group, so the rest of it is not queried.
        if (atendido) continue;
        if (ChecaItem(id, pasta, corte))
            atendido = true;
        else
            falhasGrupo << QString::number(id);
    }
    // The last group has no following change to close it, so it is settled here; with no items at
    // all nothing is added.
    if (grupo && !atendido) resultado << falhasGrupo;
    return resultado.join(u',');
}

// Order matters here: the fixed check always runs, but when a field is named and the table is in
// the catalogue, the catalogue's answer replaces it. "Pasta" has no fixed check, so such an item
// can be met only through the catalogue. A row that no longer exists counts as not met.
bool TWorkflow_Regras::ChecaItem(int wcId, const QString& pasta, const QDateTime& dataCorte)
{
    db::Query q = m_db.select(QStringLiteral("SELECT * FROM Rirod_pastas_workflow_Checklist WHERE WC_id = :id"), {{"id", wcId}});
    if (!q.next()) return false;
    Item i;
    i.id = wcId;
    i.tabela = q.text("Wc_table").trimmed();
    i.operacao = q.toInt("Wc_operacao");
    i.texto = q.text("Wc_Textoprocura");
    i.campo1 = q.text("WC_campo").trimmed();
    i.oper1 = q.text("WC_oper_campo").trimmed();
    i.sinal1 = q.toInt("WC_oper_negativo");
    i.campo2 = q.text("WC_campo_2").trimmed();
    i.oper2 = q.text("WC_oper_campo_2").trimmed();
    i.valor2 = q.text("Wc_Textoprocura_2");
    i.sinal2 = q.toInt("WC_oper_negativo_2");
    i.filtros = q.text("WC_filtros_plus");
    i.ultHist = q.toInt("WC_check_ult_hist") != 0;

    bool temFixo = false;
    // An invalid date means no cut-off, so one call serves both kinds of item.
    const bool fixo = checaFixo(i, pasta, i.ultHist ? dataCorte : QDateTime(), temFixo);
    if (!i.campo1.isEmpty() || !i.campo2.isEmpty()) {
        if (const std::optional<bool> cadastrada = ChecaTabelaCadastrada(i, pasta)) return *cadastrada;
    }
    // An item that cannot be checked is not met.
    return temFixo && fixo;
}

// The SQL must already contain its WHERE, since the condition is appended as an AND clause. The
// prefix "c" has to be the same for names and values, and must not produce the name Pasta, which
// carries the folder code.
bool TWorkflow_Regras::roda(const QString& sql, const db::SqlCondition& condicao, const QString& pasta)
{
    db::Params p = condicao.params(QStringLiteral("c"));
    p.insert(QStringLiteral("Pasta"), pasta);
    db::Query q = m_db.select(sql + condicao.andClause(QStringLiteral("c")) + QStringLiteral(" LIMIT 1"), p);
    return q.next();
}

bool TWorkflow_Regras::checaFixo(const Item& i, const QString& pasta, const QDateTime& corte, bool& temFixo)
{
    const TabelaFixa* t = tabelaFixa(i.tabela);
    // "Pasta" is in the list for its labels only. temFixo lets ChecaItem tell "no fixed check"
    // from "checked and not met".
    temFixo = t && QLatin1String(t->nome) != QLatin1String("Pasta");
    if (!temFixo) return false;
    const QString nome = QLatin1String(t->nome);
    const QString alias = QLatin1String(t->alias);
    const db::Dialect& d = m_db.dialect();

    if (nome == QLatin1String("Contrato na pasta")) {
        // Operation 1 asks for an empty contract, any other for a filled one. COALESCE makes NULL
        // and empty text equal, and a folder that does not exist meets neither.
        const QString cond = i.operacao == 1 ? QStringLiteral(" AND COALESCE(Contrato, '') = ''")
                                             : QStringLiteral(" AND COALESCE(Contrato, '') <> ''");
        return roda(QStringLiteral("SELECT Codigo_Comp FROM Rirod_Pastas WHERE Codigo_Comp = :Pasta") + cond, {}, pasta);
    }

    QString sql;
    QString colunaCorte;
    if (nome == QLatin1String("GED")) {
        sql = QStringLiteral("SELECT g.ID_doc FROM Rirod_Ged_Main g JOIN Rirod_GEDlig lig ON lig.Id_id_doc = g.ID_doc "
                             "WHERE lig.Id_tabela_or = 'Pastas' AND lig.Id_codigo_or = :Pasta "
                             "AND COALESCE(g.Arq_Status, '') <> 'N_Processado'");
        // The tables that set colunaCorte can be limited to rows since the current status began;
        // Objetos and Produtos set none and look at all rows.
        colunaCorte = QStringLiteral("g.Data");
    } else if (nome == QLatin1String("Movimentacao")) {
        sql = QStringLiteral("SELECT PM.Codigo_Comp FROM Rirod_ProcMov PM WHERE PM.Codigo_Comp = :Pasta");
        colunaCorte = QStringLiteral("PM.Data_Mov");
    } else if (nome == QLatin1String("Distribuicao")) {
        sql = QStringLiteral("SELECT dist.Codigo_Comp FROM Rirod_Distribuicao dist WHERE dist.Codigo_Comp = :Pasta");
        colunaCorte = QStringLiteral("dist.D_Data_Ent");
    } else if (nome == QLatin1String("Objetos")) {
        sql = QStringLiteral("SELECT OM.Codigo_Comp FROM Rirod_ObjetosMov OM WHERE OM.Codigo_Comp = :Pasta");
    } else if (nome == QLatin1String("Produtos")) {
        sql = QStringLiteral("SELECT PR.id_pasta_produto FROM Rirod_Pasta_Produto PR INNER JOIN Rirod_Pastas P ON "
                             "(P.id_pasta = PR.id_pasta) WHERE P.Codigo_Comp = :Pasta");
    } else if (nome == QLatin1String("Prazos")) {
        sql = QStringLiteral("SELECT AG.Pasta FROM Rirod_Agenda_table AG WHERE AG.Pasta = :Pasta");
        // Operations 2 and 3 narrow the deadlines by status and then ask for existence, as
        // operation 0 does.
        if (i.operacao == 2) sql += QStringLiteral(" AND AG.Status = 0");
        if (i.operacao == 3) sql += QStringLiteral(" AND AG.Status = 1");
        colunaCorte = QStringLiteral("AG.Data");
    } else {  // Fichas Tempo
        sql = QStringLiteral("SELECT FT.Numero FROM Rirod_FichaT FT WHERE FT.Pasta = :Pasta");
        colunaCorte = QStringLiteral("FT.Data");
    }

    db::SqlCondition c;
    // Products are checked for presence alone; fields, text and advanced filter are not read for
    // them.
    const bool produtos = nome == QLatin1String("Produtos");
    if (!produtos) {
        // Compares whole days, so a row from 09:00 still counts when the status was entered at
        // 15:00 on the same day.
        if (!colunaCorte.isEmpty() && corte.isValid())
            c &= db::SqlCondition(d.dateOf(colunaCorte) + QStringLiteral(" >= ?"), {corte.date()});
        // Kept apart from c so that the next test can see whether a field condition was built; the
        // cut-off in c would hide that.
        db::SqlCondition campos;
        if (const Campo* f = campoDe(*t, i.campo1))
            campos &= MontaCondicao(i.oper1, alias + u'.' + QLatin1String(f->coluna), i.texto, QLatin1String(f->tipo), i.sinal1);
        if (const Campo* f = campoDe(*t, i.campo2))
            campos &= MontaCondicao(i.oper2, alias + u'.' + QLatin1String(f->coluna), i.valor2, QLatin1String(f->tipo), i.sinal2);
        const bool objetos = nome == QLatin1String("Objetos");
        // Without a field condition the text is a general search: GED looks for it anywhere in the
        // description, while the tables with codes match the beginning, so "12." finds "12.3".
        // Objetos applies it along with its fields too.
        if (!i.texto.isEmpty() && (campos.isEmpty() || objetos)) {
            if (nome == QLatin1String("GED"))
                c &= db::SqlCondition(QStringLiteral("g.Descricao LIKE ?"), {QStringLiteral("%") + i.texto + QStringLiteral("%")});
            else if (nome == QLatin1String("Movimentacao"))
                c &= db::SqlCondition(QStringLiteral("PM.CodMov LIKE ?"), {i.texto + QStringLiteral("%")});
            else if (nome == QLatin1String("Distribuicao"))
                c &= db::SqlCondition(QStringLiteral("dist.D_Tribunal LIKE ?"), {i.texto + QStringLiteral("%")});
            else if (objetos)
                c &= db::SqlCondition(QStringLiteral("OM.Objeto LIKE ?"), {i.texto + QStringLiteral("%")});
            else if (nome == QLatin1String("Prazos"))
                c &= db::SqlCondition(QStringLiteral("AG.CodMov LIKE ?"), {i.texto + QStringLiteral("%")});
        }
        c &= campos;
        if (!objetos && !i.filtros.trimmed().isEmpty()) {
            const std::optional<db::SqlCondition> filtro =
                LeFiltroAvancado(i.filtros, alias, colunas(m_db, QLatin1String(t->tabela)));
            // A filter that cannot be read fails the item before the operation is looked at;
            // otherwise "must not exist" could pass on a condition that was never applied.
            if (!filtro) return false;
            c &= *filtro;
        }
    }
    const bool existe = roda(sql, c, pasta);
    switch (i.operacao) {
    case 0: return existe;
    case 1: return !existe;
    case 2:
    // For the other tables these two operation numbers have no meaning and the item is not met.
    case 3: return nome == QLatin1String("Prazos") && existe;
    default: return false;
    }
}

// Has three answers: nullopt when the table is not in the active catalogue, which leaves the
// decision to the fixed check; false when it is there but cannot be used; otherwise the result of
// the search.
std::optional<bool> TWorkflow_Regras::ChecaTabelaCadastrada(const Item& i, const QString& pasta)
{
    db::Query q = m_db.select(QStringLiteral("SELECT id, nome_tabela FROM Rirod_pastas_workflow_tabelas WHERE "
                                            "descricao_tabela = :d AND COALESCE(ativo, 1) <> 0"),
                             {{"d", i.tabela}});
    if (!q.next()) return std::nullopt;
    const int idTabela = q.toInt("id");
    const QString tabela = q.text("nome_tabela").trimmed();
    // Stored names become identifiers: only real tables and columns pass.
    if (!db::SqlCondition::isColumnReference(tabela) || tabela.contains(u'.') || !m_db.tableExists(tabela)) return false;
    // Lower case on both sides makes the comparison independent of how the database or the
    // catalogue writes the names.
    QStringList reais;
    for (const QString& c : colunas(m_db, tabela)) reais << c.toLower();
    // The search below ties rows to the folder by this column, so a table without it cannot be
    // checked.
    if (!reais.contains(QStringLiteral("codigo_comp"))) return false;

    db::SqlCondition c;
    // Adds one field's condition to c, or returns false when the name may not be used. An empty
    // name adds nothing and passes, so either of the two fields may be missing.
    const auto campo = [&](const QString& nome, const QString& oper, const QString& valor, int sinal) -> bool {
        if (nome.isEmpty()) return true;
        const bool catalogado =
            m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_pastas_workflow_campos WHERE id_workflow_tabelas = :t "
                                       "AND nome_campo = :c AND COALESCE(ativo, 1) <> 0"),
                        {{"t", idTabela}, {"c", nome}})
                .toInt() > 0;
        // The name goes into SQL as an identifier, so it must be in the active catalogue, have the
        // form of a plain column and exist in the table. This must come before the SELECT that
        // finds its type.
        if (!catalogado || !db::SqlCondition::isColumnReference(nome) || nome.contains(u'.') ||
            !reais.contains(nome.toLower()))
            return false;
        const QString tipo = core::TipoConsultaSQL(m_db, QStringLiteral("SELECT ") + nome + QStringLiteral(" FROM ") + tabela);
        c &= MontaCondicao(oper, nome, valor, tipo, sinal);
        return true;
    };
    // One refused field ends the check as not met, whatever the operation.
    if (!campo(i.campo1, i.oper1, i.texto, i.sinal1) || !campo(i.campo2, i.oper2, i.valor2, i.sinal2)) return false;
    const bool existe =
        roda(QStringLiteral("SELECT 1 FROM ") + tabela + QStringLiteral(" WHERE Codigo_Comp = :Pasta"), c, pasta);
    if (i.operacao == 0) return existe;
    if (i.operacao == 1) return !existe;
    return false;
}

// Turns one field, operator and value into a condition, with the value bound. tipo decides how the
// value is read: as text, as whole numbers or as a distance in days. Anything it cannot interpret
// becomes nunca().
db::SqlCondition TWorkflow_Regras::MontaCondicao(const QString& operador, const QString& coluna, const QString& valor,
                                                 const QString& tipo, int sinal) const
{
    // indexOf gives -1 for an unknown operator, so 0 after the addition means "not found". The
    // empty first entry of sqlOps lines its index up with this number.
    const int op = operadores().indexOf(operador.trimmed()) + 1;
    if (op == 0 || !db::SqlCondition::isColumnReference(coluna)) return nunca();
    static const char* const sqlOps[] = {"", "=", "<>", ">", ">=", "<", "<="};
    const QString c = coluna;
    const auto negar = [](const db::SqlCondition& x, bool nega) { return nega ? x.negated() : x; };
    const db::SqlCondition nulo(c + QStringLiteral(" IS NULL"));
    if (tipo == QLatin1String("texto") || tipo == QLatin1String("consultaTexto")) {
        const bool codificado = tipo == QLatin1String("consultaTexto");
        if (op <= 6) return db::SqlCondition(c + u' ' + QLatin1String(sqlOps[op]) + QStringLiteral(" ?"), {valor});
        if (op == 11) return nulo;
        // Here "está entre" means membership of a comma list, not a range. For coded text "10,20"
        // is searched as ",10,20,": a column holding 10 looks for ",10," and is found, while 1 is
        // not. Plain text has no commas in its pattern, so 1 would be found inside 10.
        if (op == 7 || op == 8)
            return negar(codificado ? db::SqlCondition(QStringLiteral("? LIKE '%,' || ") + c + QStringLiteral(" || ',%'"),
                                                       {u',' + valor + u','})
                                    : db::SqlCondition(QStringLiteral("? LIKE '%' || ") + c + QStringLiteral(" || '%'"),
                                                       {u',' + valor + u','}),
                         op == 8);
        // The column is wrapped in commas, so a column "10,20" is searched as ",10,20,". The value
        // "10" finds any text containing it, and ",10," finds only a whole entry.
        if (op == 9 || op == 10)
            return negar(db::SqlCondition(QStringLiteral("',' || ") + c + QStringLiteral(" || ',' LIKE ?"), {u'%' + valor + u'%'}),
                         op == 10);
        // For coded fields an empty string also counts as not filled; toText allows the comparison
        // with '' when the column is not of a text type.
        return codificado ? db::SqlCondition(QStringLiteral("COALESCE(") + m_db.dialect().toText(c) + QStringLiteral(", '') <> ''"))
                          : db::SqlCondition(c + QStringLiteral(" IS NOT NULL"));
    }
    if (tipo == QLatin1String("consultaInteiro")) {
        if (op <= 6)
            return inteiroRegras(valor) ? db::SqlCondition(c + u' ' + QLatin1String(sqlOps[op]) + QStringLiteral(" ?"),
                                                     {valor.trimmed().toLongLong()})
                                  : nunca();
        if (op == 7 || op == 8) {
            QVariantList numeros;
            // One bad part refuses the whole list, so "3,,7" matches nothing. Empty text splits
            // into one empty part and is refused too, so in() never receives an empty list. "3,7"
            // matches 3 and 7, not 5.
            for (const QString& parte : valor.split(u',')) {
                if (!inteiroRegras(parte)) return nunca();
                numeros << parte.trimmed().toLongLong();
            }
            return negar(db::SqlCondition::in(c, numeros), op == 8);
        }
        if (op == 11) return nulo;
        if (op == 12) return db::SqlCondition(c + QStringLiteral(" IS NOT NULL"));
        return nunca();
    }
    if (tipo == QLatin1String("data")) {
        if (op <= 6) {
            if (!inteiroRegras(valor)) return nunca();
            const int dias = valor.trimmed().toInt();
            // The value is a number of days from now, backwards when sinal is 1. At 14:00 on the
            // 20th, 5 with sinal 1 gives 14:00 on the 15th; -5 with sinal 1 turns forward again.
            // The time of day stays in the bound value.
            const QDateTime referencia = m_relogio.now().addDays(sinal == 1 ? -dias : dias);
            return db::SqlCondition(c + u' ' + QLatin1String(sqlOps[op]) + QStringLiteral(" ?"), {referencia});
        }
        // Empty and not empty need no value, but leftover text that is not a whole number still
        // refuses the condition.
        if ((op == 11 || op == 12) && (valor.trimmed().isEmpty() || inteiroRegras(valor)))
            return op == 11 ? nulo : db::SqlCondition(c + QStringLiteral(" IS NOT NULL"));
        // Lists and text search have no meaning for dates.
        return nunca();
    }
    // Reached for a column type none of the branches handles.
    return nunca();
}

// The blank first entry lets the user choose no field. A table outside the fixed list gets just
// that entry, so its catalogue fields must be added elsewhere.
void TWorkflow_Regras::ListaCamposTabela(const QString& tabela, QStringList& lista)
{
    lista.clear();
    lista << QString();
    if (const TabelaFixa* t = tabelaFixa(tabela))
        for (const Campo& c : t->campos) lista << QString::fromUtf8(c.rotulo);
}

QString TWorkflow_Regras::RotuloTextoProcura(const QString& tabela)
{
    static const QHash<QString, QString> r{{"GED", "Descrição"},          {"Movimentacao", "Movimentação"},
                                           {"Prazos", "Movimentação"},    {"Distribuicao", "Tribunal/Local"},
                                           {"Objetos", "Objeto"},         {"Produtos", "Produto"},
                                           {"Pasta", "Pasta"}};
    return r.value(tabela, QStringLiteral("Texto/Código"));
}

// Handles the fields whose label differs from the table's general one and otherwise falls back to
// RotuloTextoProcura. For "Pasta", a field that is not one of its four own is labelled "Pasta".
QString TWorkflow_Regras::RotuloTextoProcuraCampo(const QString& tabela, const QString& campo)
{
    if (tabela == QLatin1String("Movimentacao") && campo == QStringLiteral("Decisão")) return QStringLiteral("Decisão");
    if (tabela == QLatin1String("Distribuicao") && (campo == QLatin1String("UF") || campo == QLatin1String("Comarca")))
        return campo;
    if (tabela == QLatin1String("Objetos") && campo == QLatin1String("Possib. de Perda")) return QStringLiteral("Possibilidade de Perda");
    if (tabela == QLatin1String("Prazos") && campo == QLatin1String("Status")) return QStringLiteral("Status Prazo");
    if (tabela == QLatin1String("Pasta")) {
        static const QStringList proprios{"Advogado", "Cliente", "Setor", "Unidade"};
        return proprios.contains(campo) ? campo : QStringLiteral("Pasta");
    }
    if (tabela == QLatin1String("Fichas Tempo") || tabela == QLatin1String("Contrato na pasta") || !tabelaFixa(tabela))
        return QStringLiteral("Texto/Código");
    return RotuloTextoProcura(tabela);
}

// These keys tell the designer which lookup to use and are not the types MontaCondicao reads; only
// "data" appears in both. A pair that is not listed gives "textoComum", so an unknown table or
// field is treated as free text.
QString TWorkflow_Regras::TipoConsultaCampo(const QString& tabela, const QString& campo)
{
    static const QHash<QString, QHash<QString, QString>> m{
        {"Movimentacao", {{"Movimentação", "consultaMovimentacao"}, {"Decisão", "consultaDecisao"}, {"Data", "data"}}},
        {"Objetos",
         {{"Objeto", "consultaObjeto"}, {"Valor provável", "ValorPObj"}, {"Valor arbitrado", "ValorCond_O"},
          {"Possib. de Perda", "Psucesso_O"}}},
        {"Prazos", {{"Movimentação", "consultaMovimentacao"}, {"Status", "statusPrazo"}, {"Prazo", "data"}}},
        {"Fichas Tempo", {{"Tipo de Serviço", "consultaTipoServico"}, {"Status", "statusFicha"}}},
        {"Pasta",
         {{"Advogado", "AdvogadoPst"}, {"Cliente", "ClientePst"}, {"Setor", "SetorPst"}, {"Unidade", "UnidadePst"},
          {"P_ID_CLP_ID", "P_ID_CLP_IDPst"}, {"Id_PrioridadeProc", "Id_PrioridadeProcPst"},
          {"Cod_ParteEnvolvida", "Cod_ParteEnvolvidaPst"}, {"Id_Hierarquia", "Id_HierarquiaPst"}}},
    };
    // These two tables are settled before the map: for Distribuicao every field but UF, the blank
    // one included, uses the court lookup, and for Produtos the field is not looked at.
    if (tabela == QLatin1String("Distribuicao")) return campo == QLatin1String("UF") ? QStringLiteral("UF") : QStringLiteral("consultaTribunal");
    if (tabela == QLatin1String("Produtos")) return QStringLiteral("Consulta");
    return m.value(tabela).value(campo, QStringLiteral("textoComum"));
}

bool TWorkflow_Regras::MostraBotaoConsulta(const QString& tabela, const QString& campo)
{
    // The lookup button stands beside the fields whose values are codes of a
    // registry the designer can search.
    static const QStringList campos{"Objetos|Objeto", "Pasta|Advogado", "Pasta|Cliente", "Pasta|Setor", "Pasta|Unidade",
                                    "Movimentacao|Movimentação", "Movimentacao|Decisão", "Prazos|Movimentação",
                                    "Distribuicao|Tribunal/Local", "Fichas Tempo|Tipo de Serviço"};
    // The pair is matched as one exact text: "Distribuicao|UF" is not in the list, so that field
    // has no button.
    return campos.contains(tabela + u'|' + campo);
}

// Finds the real table and alias for the name and runs the same LeFiltroAvancado that checaFixo
// uses, so the designer and the check judge a filter for a fixed table by the same columns and
// alias.
bool TWorkflow_Regras::FiltroAvancadoAceito(db::Database& db, const QString& tabela, const QString& texto)
{
    if (texto.trimmed().isEmpty()) return true;
    QString real;
    QString alias;
    if (const TabelaFixa* t = tabelaFixa(tabela)) {
        real = QLatin1String(t->tabela);
        alias = QLatin1String(t->alias);
        // The fixed entry for "Pasta" names no table, so the folder table supplies the columns;
        // its alias stays empty.
        if (real.isEmpty()) real = QStringLiteral("Rirod_Pastas");
    } else {
        real = db.scalar(QStringLiteral("SELECT nome_tabela FROM Rirod_pastas_workflow_tabelas WHERE descricao_tabela = :d"),
                         {{"d", tabela}})
                   .toString()
                   .trimmed();
    }
    // A name read from the catalogue must be a plain, existing table before its columns are
    // listed; an unknown description leaves real empty and is refused here.
    if (real.isEmpty() || !db::SqlCondition::isColumnReference(real) || real.contains(u'.') || !db.tableExists(real))
        return false;
    return LeFiltroAvancado(texto, alias, colunas(db, real)).has_value();
}

} // namespace lavrix::workflow
