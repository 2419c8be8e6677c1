/*
 * Builds and runs the statistics query in two forms. A listing first reads the codes of the
 * folders that pass, then fetches rows page by page, a page being a number of folders; the pages
 * share one state, which holds the statement's parts and the next folder to read. A count reads
 * every matching row first and groups in memory, by distinct folder. Both forms share the WHERE
 * clause and the grouping expressions, and both compute corrected values only after their rows are
 * read, since that needs further queries on the same connection.
 */
#include "reports/data/resultadoestatistica.h"

#include "folders/objects/calculovalorobjeto.h"
#include "platform/db/query.h"
#include "platform/money/currency.h"
#include "reports/data/catalogoestatistica.h"
#include "reports/data/conjuntosrelatorio.h"
#include "reports/data/indicesrelatorio.h"
#include "reports/rules/valorescorrigidos.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

namespace lavrix::reports {

namespace resultado_estatistica {

// The folder view is used without an alias, so its own name qualifies its columns throughout the
// statements.
const QString kV = QString::fromLatin1(kVisaoPastasEstatistica);
// The object rows' key column, read for their corrected values and dropped.
constexpr const char* kColunaObjetoOculta = "m_objeto_listado";

// A statement being written: positional SQL and its values.
struct Instrucao {
    // The values stand in the order of the placeholders in sql. Text and conditions must therefore
    // be appended in reading order, and a plain text piece must hold no placeholder, as it brings
    // no value.
    QString sql;
    QVariantList valores;
    Instrucao& operator<<(const QString& t) { sql += t; return *this; }
    Instrucao& operator<<(const db::SqlCondition& c)
    {
        sql += c.positionalSql();
        valores += c.values();
        return *this;
    }
    Instrucao& operator<<(const Instrucao& i)
    {
        sql += i.sql;
        valores += i.valores;
        return *this;
    }
};

struct ColunaLinha {
    QString coluna;  // the view's column
    QString nome;    // as the grid shows it (empty: the column's own)
};

// The view each kind shown as rows reads, with its alias.
struct FonteLinhas {
    QString visao, alias;
};
// The aliases are fixed names that other pieces of SQL here rely on, such as MV.MCliente, MV.Data,
// AG.CodMov and Ob.Identificador; a change here must be made there too. The folder kind falls
// through to the folder view with no alias.
FonteLinhas fonteLinhas(AbaEstatistica aba)
{
    switch (aba) {
    case AbaEstatistica::Prazos: return {QStringLiteral("Rirod_Agenda"), QStringLiteral("AG")};
    case AbaEstatistica::Movimentacoes: return {QStringLiteral("vw_rirod_procmov_comp"), QStringLiteral("MV")};
    case AbaEstatistica::Objetos: return {QStringLiteral("VW_Rirod_ObjetosMov_Comp"), QStringLiteral("Ob")};
    case AbaEstatistica::Distribuicoes: return {QStringLiteral("vw_rirod_distribuicoes_comp"), QStringLiteral("Di")};
    case AbaEstatistica::Litisconsortes: return {QStringLiteral("vw_rirod_litis_comp"), QStringLiteral("Li")};
    case AbaEstatistica::NaoClientes: return {QStringLiteral("vw_rirod_naocli_comp"), QStringLiteral("NC")};
    case AbaEstatistica::Trabalhista: return {QStringLiteral("VW_Rirod_Trabalhista_Comp"), QStringLiteral("TR")};
    case AbaEstatistica::Produtos: return {QStringLiteral("VW_Rirod_Pasta_Produto_Comp"), QStringLiteral("PD")};
    case AbaEstatistica::Pareceres: return {QStringLiteral("VW_Rirod_Pareceres_Comp"), QStringLiteral("PA")};
    case AbaEstatistica::Pastas: break;
    }
    return {kV, QString()};
}

QList<ColunaLinha> colunasDe(std::initializer_list<const char*> nomes)
{
    QList<ColunaLinha> r;
    for (const char* n : nomes) r << ColunaLinha{QString::fromLatin1(n), {}};
    return r;
}

// The order of this list is the order of the columns in the grid. ValorObjet comes twice, once
// under its own name and once as VAlorObjeto, which works because the names given differ.
QList<ColunaLinha> colunasObjetos()
{
    QList<ColunaLinha> r = {{"Objeto", {}}, {"Descisao", "DecisaoObjeto"}, {"Tribunal", {}}, {"ValorObjet", {}},
                            {"ValorObjet", "VAlorObjeto"}, {"ValorProvavelObjeto", {}}, {"ValorCondenadoObjeto", {}},
                            {"ValorFinalObjeto", {}}, {"Psucesso", "ProbPerdaobjeto"}, {"DescricaoObj", {}},
                            {"Instancia", "InstanciaObjeto"}, {"ValorObjetoCorrigido", {}}, {"ValorProvavelCorrigido", {}},
                            {"ValorCondenadoCorrigido", {}}, {"ValorFinalCorrigido", {}}};
    const QStringList conjuntos = {"Valor", "Provavel", "Provavel_Atual", "Arbitrado", "Final", "Sentenca", "Acordao"};
    const QStringList sufixos = {"valor", "moeda_correcao", "dt_correcao", "dt_juros", "perc_juros", "valor_juros",
                                 "valor_correcao", "valor_corrigido", "descricao", "perc_inss", "perc_honorario",
                                 "valor_inss", "valor_honorario", "valor_livre_1", "valor_livre_2", "perc_multa",
                                 "valor_multa"};
    // Seven sets by seventeen suffixes give 119 columns, from Valor_valor to Acordao_valor_multa,
    // all suffixes of one set before the next set.
    for (const QString& c : conjuntos)
        for (const QString& s : sufixos) r << ColunaLinha{c + QLatin1Char('_') + s, {}};
    r += colunasDe({"Tipo_Objeto", "DataReferencia", "TipoObjeto", "CausaReal", "CausaPedir", "PesquisaMotivo", "Motivo",
                    "Responsavel", "ResponsavelNome", "ValorObjCorrigidoIndiceObj", "Diferenca"});
    for (const QString& c : {QStringLiteral("Valor"), QStringLiteral("Provavel")})
        for (const char* s : {"_Perc_Mes_Juros_Multa", "_Dt_Juros_Multa", "_Perc_Juros_Multa", "_Juros_Multa"})
            r << ColunaLinha{c + QLatin1String(s), {}};
    // This set stands outside the loops because two of its names are shortened: _Perc_Mes_Multa
    // and _Perc_Jur_Multa where the others have _Perc_Mes_Juros_Multa and _Perc_Juros_Multa.
    r += colunasDe({"Provavel_Atual_Perc_Mes_Multa", "Provavel_Atual_Dt_Juros_Multa", "Provavel_Atual_Perc_Jur_Multa",
                    "Provavel_Atual_Juros_Multa"});
    for (const QString& c : {QStringLiteral("Arbitrado"), QStringLiteral("Final"), QStringLiteral("Sentenca"), QStringLiteral("Acordao")})
        for (const char* s : {"_Perc_Mes_Juros_Multa", "_Dt_Juros_Multa", "_Perc_Juros_Multa", "_Juros_Multa"})
            r << ColunaLinha{c + QLatin1String(s), {}};
    return r;
}

// The columns of a kind shown as rows, in grid order; the folder kind has none, as its columns are
// written by the listing itself.
QList<ColunaLinha> colunasLinhas(AbaEstatistica aba)
{
    switch (aba) {
    case AbaEstatistica::Prazos:
        return {{"Data_Prazo", {}}, {"Obs", "Observacoes"}, {"Status", "Status_prazo"}, {"Ident", "Numero_Prazo"},
                {"prazo_lido", {}}, {"prazo_fatal", {}}, {"Ag_Prioridade", "Prioridade"}, {"Data_delegacao", {}},
                {"Data_correspondente", {}}, {"Data_cumprimento", {}}, {"Data_criacao", {}}, {"Data_backoffice", {}},
                {"Data_confirmacao", {}}};
    case AbaEstatistica::Movimentacoes:
        // Data_Mov, Valor_mov, Moeda_Correcao_Mov and Valor_corrigido_Mov are looked up by name
        // after the read. If one is renamed only here, the date sort or the correction is skipped
        // without an error.
        return {{"Data", "Data_Mov"}, {"Advogado", "Advogado_Mov"}, {"Tipo_Movimentacao", "Tipo_Mov"},
                {"Destaque", "Destaque_Mov"}, {"Valor", "Valor_mov"}, {"Valor_corrigido", "Valor_corrigido_Mov"},
                {"Descricao", "Descricao_mov"}, {"Numero", "Numero_Mov"}, {"Descisao", "Decisao_Mov"},
                {"Instancia", "Instancia_Mov"}, {"Dt_Inserida", "Dt_Inserida_Mov"}, {"Explicacao", "Explicacao_Mov"},
                {"MostrarCliente", "MostrarCliente_Mov"}, {"Moeda_Correcao", "Moeda_Correcao_Mov"},
                {"Garantia", "Garantia_Mov"}};
    case AbaEstatistica::Objetos: return colunasObjetos();
    case AbaEstatistica::Distribuicoes:
        return colunasDe({"D_UF", "D_Comarca", "Cod_instacia", "Tribunal", "D_Protocolo", "vara", "Cod_vara",
                          "NumeroProcesso", "Atual", "D_Data_Ent", "D_Data_Sai", "d_data_ult_evento", "CodMov",
                          "D_Ultimo_Evento", "D_Obs", "D_Origem", "Situacao"});
    case AbaEstatistica::Litisconsortes: return colunasDe({"Cliente", "Percentual", "Status"});
    case AbaEstatistica::NaoClientes: return colunasDe({"Nome", "Status"});
    case AbaEstatistica::Trabalhista:
        return colunasDe({"Usuario", "Data_Cad", "Numero_Matricula", "Data_Admissao", "Data_Demissao", "TipoContrato",
                          "Empregador", "ContratoAtivo", "Perito", "PeritoMedico", "PeritoEngenheiro",
                          "JuizPrimeiraInstancia", "RelatorSegundaInstancia", "RelatorTS", "RelatorSTF", "Laudo",
                          "LaudoMedico", "LaudoEngenheiro", "Caracterizacao", "Nexo", "Responsabilidade",
                          "CapacidadeLaboral"});
    case AbaEstatistica::Produtos:
        return colunasDe({"Produto", "Marca", "Ano_Fab", "Modelo", "Serie", "Cod_Msn", "Cor", "Garantia", "Data_Compra",
                          "Valor_Prod"});
    case AbaEstatistica::Pareceres:
        return colunasDe({"Legislacao", "Numero", "Art_Numero", "Art_Letra", "Par_Numero", "Par_Letra", "Inc_Numero",
                          "Inc_Letra", "Alinea_Letra", "Alinea_Numero", "PalavrasChaves"});
    case AbaEstatistica::Pastas: break;
    }
    return {};
}

// The kinds in the order the listing looks for the one shown as rows.
const QList<AbaEstatistica>& ordemLinhas()
{
    // The order is a priority: with both Movimentacoes and Objetos asked for as rows, the
    // movements are the rows and supply the columns.
    static const QList<AbaEstatistica> r = {AbaEstatistica::Prazos, AbaEstatistica::Movimentacoes, AbaEstatistica::Objetos,
                                            AbaEstatistica::Distribuicoes, AbaEstatistica::Litisconsortes,
                                            AbaEstatistica::NaoClientes, AbaEstatistica::Trabalhista,
                                            AbaEstatistica::Produtos, AbaEstatistica::Pareceres};
    return r;
}
// The joins of the tabs whose filters act on listed rows, in their order.
const QList<AbaEstatistica>& ordemJuncoes()
{
    static const QList<AbaEstatistica> r = {AbaEstatistica::Movimentacoes, AbaEstatistica::Objetos,
                                            AbaEstatistica::Distribuicoes, AbaEstatistica::Litisconsortes,
                                            AbaEstatistica::NaoClientes, AbaEstatistica::Prazos,
                                            AbaEstatistica::Produtos, AbaEstatistica::Trabalhista,
                                            AbaEstatistica::Pareceres};
    return r;
}

// The products are joined by LEFT JOIN whatever the caller passes, so a folder without products is
// not lost by the join itself. For the other kinds a plain JOIN drops folders that have no row in
// the view, unless esquerda is set.
QString juncao(AbaEstatistica aba, bool esquerda = false)
{
    const FonteLinhas f = fonteLinhas(aba);
    const bool left = esquerda || aba == AbaEstatistica::Produtos;
    return (left ? QStringLiteral(" LEFT JOIN ") : QStringLiteral(" JOIN ")) + f.visao + QLatin1Char(' ') + f.alias +
           QStringLiteral(" ON ") + kV + QStringLiteral(".Pasta = ") + f.alias + QStringLiteral(".Pasta");
}

// The columns a view really has (the catalogues and the views are kept apart).
QSet<QString> colunasDaVisao(db::Database& db, const QString& visao)
{
    // The cache lives as long as the process, with one entry per connection name and view, so the
    // probe below runs once for each pair. A column added to a view later is not seen under the
    // same connection name.
    static QHash<QString, QSet<QString>> cache;
    const QString chave = db.connectionName() + QLatin1Char('|') + visao;
    if (const auto it = cache.constFind(chave); it != cache.cend()) return *it;
    QSet<QString> r;
    // The condition is false for all rows: the result carries the column names and no data.
    db::Query q = db.select(QStringLiteral("SELECT * FROM ") + visao + QStringLiteral(" WHERE 0 = 1"));
    for (int i = 0; i < q.columnCount(); ++i) r.insert(q.columnName(i).toLower());
    cache.insert(chave, r);
    return r;
}

// The text starts with a comma, so it can only follow a select list that already has an item. An
// empty set of existing columns means that nothing is known about the view, and the whole list is
// kept. Example: column Data named Data_Mov with alias MV gives ", MV.Data AS Data_Mov".
QString selecionaColunas(const QList<ColunaLinha>& colunas, const QString& alias, const QSet<QString>& existentes)
{
    QString r;
    QSet<QString> nomes;
    for (const ColunaLinha& c : colunas) {
        if (!existentes.isEmpty() && !existentes.contains(c.coluna.toLower())) continue;
        const QString nome = c.nome.isEmpty() ? c.coluna : c.nome;
        // Of two entries with the same result name, compared without case, the first stays;
        // look-ups by name would otherwise find only one of them.
        if (nomes.contains(nome.toLower())) continue;
        nomes.insert(nome.toLower());
        r += QStringLiteral(", ") + alias + QLatin1Char('.') + c.coluna + QStringLiteral(" AS ") + nome;
    }
    return r;
}

// A grouping field's expression and the name the result gives it.
QPair<QString, QString> expressaoAgrupamento(const CampoAgrupamento& c, db::Engine motor)
{
    // The co-litigants of the folder, as one text.
    if (c.campo.compare(QLatin1String("Litisconsorcio"), Qt::CaseInsensitive) == 0)
        return {motor == db::Engine::PostgreSQL
                    ? QStringLiteral("(SELECT string_agg(LX.Cliente, ', ' ORDER BY LX.Cliente) FROM Rirod_Litis LX WHERE LX.Codigo_Comp = ") +
                          kV + QStringLiteral(".Pasta)")
                    : QStringLiteral("(SELECT group_concat(LY.Cliente, ', ') FROM (SELECT LX.Cliente FROM Rirod_Litis LX WHERE "
                                     "LX.Codigo_Comp = ") + kV + QStringLiteral(".Pasta ORDER BY LX.Cliente) LY)"),
                QStringLiteral("Litisconsorcio")};
    if (c.campo.compare(QLatin1String("Cod_ParteEnvolvida"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("(SELECT OP.Descricao FROM Rirod_Outra_Parte OP WHERE OP.Codigo = ") + kV +
                    QStringLiteral(".Cod_ParteEnvolvida)"),
                QStringLiteral("ParteEnvolvida")};
    // The contact list is the view's own column.
    return {kV + QLatin1Char('.') + c.campo, c.campo};
}

// W: the folder selection, each tab's condition, the folder tab's lines
// and CondicaoExtra.
Instrucao condicaoGeral(const PedidoResultadoEstatistica& p)
{
    Instrucao w;
    w << QStringLiteral(" WHERE ") << p.selecao.condicao();
    for (const db::SqlCondition& c : p.condicoesAbas)
        if (!c.isEmpty()) w << QStringLiteral(" AND ") << c;
    if (!p.condicaoPastas.isEmpty()) w << QStringLiteral(" AND ") << p.condicaoPastas;
    // An empty result is still a query that runs, so the grid gets its columns without rows.
    if (p.resultadoVazio) w << QStringLiteral(" AND 1=0 ");
    return w;
}

// The texts name the alias MV, so they are valid only where the movements are joined under it.
// Another choice adds no condition.
QString condicaoAutorizacao(OpcoesAbaEstatistica::Autorizacao a)
{
    if (a == OpcoesAbaEstatistica::Autorizacao::Autorizadas) return QStringLiteral(" AND MV.MCliente = 1");
    if (a == OpcoesAbaEstatistica::Autorizacao::NaoAutorizadas) return QStringLiteral(" AND MV.MCliente = 0");
    return {};
}

// A listing's statement in its parts: the select list, the sources with
// every condition (a page's folders are added after them) and the order.
struct PartesListagem {
    // The parts stay apart because the source is used twice: with a select of codes alone to find
    // the folders, and with the full select and one page's codes to read the rows. Joined together
    // they give the text kept as the result's instruction.
    Instrucao selecao, fonte;
    QString ordem;
    bool juncoes = false;  // other views joined: a folder may come in several rows
    Instrucao completa() const
    {
        Instrucao i;
        i << selecao << fonte << ordem;
        return i;
    }
};

// Chooses the one kind shown as rows, adds its columns and join, then the joins needed by filters
// alone. Columns come only from the chosen kind; other joined views just restrict or repeat rows.
// The column lookup is passed in so that the statement can also be written without a database.
PartesListagem instrucaoListagem(const PedidoResultadoEstatistica& p, const std::optional<int>& limite,
                                 const std::function<QSet<QString>(const QString&)>& colunas, db::Engine motor)
{
    const int n = limite.value_or(0);
    Instrucao s;
    s << QStringLiteral("SELECT 1 AS quantidade, ") + kV + QStringLiteral(".Pasta AS Pastas, ") + kV +
             QStringLiteral(".NumPrc1 AS Processo");
    // The folder's description is listed only when there is no per-folder limit; zero and negative
    // numbers count as none.
    if (n < 1) s << QStringLiteral(", ") + kV + QStringLiteral(".Descricao");
    for (const CampoAgrupamento& c : p.agrupamento) {
        const auto [expr, nome] = expressaoAgrupamento(c, motor);
        s << QStringLiteral(", ") + expr + QStringLiteral(" AS ") + nome;
    }
    // The folder kind stands here for "nothing shown as rows"; the first match in priority order
    // replaces it.
    AbaEstatistica linhas = AbaEstatistica::Pastas;
    for (AbaEstatistica a : ordemLinhas())
        if (p.comoLinhas.contains(a)) {
            linhas = a;
            break;
        }
    QSet<AbaEstatistica> juntas;
    QString fonte = QStringLiteral(" FROM ") + kV;
    QString autorizacao;
    if (linhas != AbaEstatistica::Pastas) {
        const FonteLinhas f = fonteLinhas(linhas);
        s << selecionaColunas(colunasLinhas(linhas), f.alias, colunas(f.visao));
        // The alias M exists only through the join to Rirod_CodMov added further down for this
        // same kind; the two must stay together.
        if (linhas == AbaEstatistica::Prazos) s << QStringLiteral(", M.Descricao AS Tipo_prazo");
        // The object's key, for its corrected values (not shown).
        if (linhas == AbaEstatistica::Objetos) s << QStringLiteral(", Ob.Identificador AS ") + QLatin1String(kColunaObjetoOculta);
        juntas.insert(linhas);
        if (linhas == AbaEstatistica::Movimentacoes) {
            autorizacao = condicaoAutorizacao(p.autorizacao);
            if (p.pastasSemMovimentacoes) {
                // The authorisation restricts the movements joined, so that
                // folders without any still come.
                fonte += juncao(linhas, true) + autorizacao;
                // Were the condition left for the WHERE clause, a folder without movements, whose
                // MV.MCliente is null, would fail it and the LEFT JOIN would be in vain.
                autorizacao.clear();
            } else {
                fonte += juncao(linhas);
            }
            // These two are joined although their columns are not selected. A folder with three
            // movements and two objects comes as six rows, and one without any object is left out.
            for (AbaEstatistica a : {AbaEstatistica::Objetos, AbaEstatistica::Distribuicoes})
                if (p.comoLinhas.contains(a)) {
                    fonte += juncao(a);
                    juntas.insert(a);
                }
        } else {
            fonte += juncao(linhas);
            if (linhas == AbaEstatistica::Prazos) fonte += QStringLiteral(" JOIN Rirod_CodMov M ON M.Codigo = AG.CodMov");
        }
    }
    // The views of the tabs that filter the listed rows.
    for (AbaEstatistica a : ordemJuncoes())
        if (p.abasAplicadas.contains(a) && !juntas.contains(a)) {
            fonte += juncao(a);
            // Recording the join keeps a view from being joined twice under one alias, which the
            // database would refuse as ambiguous.
            juntas.insert(a);
        }
    PartesListagem r;
    r.selecao = s;
    r.juncoes = !juntas.isEmpty();
    // The authorisation text must come last, as it starts with AND and relies on the WHERE just
    // written. It is empty when the movements are not the rows or when it already went into their
    // join.
    r.fonte << fonte << condicaoGeral(p) << autorizacao;
    // Ordered by the columns themselves: SQLite reads an alias of the
    // select list in a longer ORDER BY as an input column when one has
    // that name.
    r.ordem = QStringLiteral(" ORDER BY ") + kV + QStringLiteral(".Pasta");
    if (linhas == AbaEstatistica::Movimentacoes)
        r.ordem += p.datasDecrescentes ? QStringLiteral(", MV.Data DESC") : QStringLiteral(", MV.Data");
    return r;
}

// A count's rows: every folder of each group with its values.
Instrucao instrucaoContagem(const PedidoResultadoEstatistica& p, db::Engine motor)
{
    Instrucao s;
    s << QStringLiteral("SELECT ") + kV + QStringLiteral(".Pasta AS m_pasta, ");
    switch (p.contagem) {
    case ContagemEstatistica::Objetos: s << QStringLiteral("JOB.Descricao AS m_tipo, "); break;
    case ContagemEstatistica::Movimentacoes: s << QStringLiteral("M.Tipo_Movimentacao AS m_tipo, "); break;
    // The null keeps the shape of the row the same in the three kinds of count.
    case ContagemEstatistica::Processos: s << QStringLiteral("NULL AS m_tipo, "); break;
    }
    s << kV + QStringLiteral(".ValorCausa AS m_causa, ") + kV + QStringLiteral(".ValorProvavel AS m_provavel, ") + kV +
             QStringLiteral(".Dt_RefValor AS m_referencia, ") + kV + QStringLiteral(".Moeda_Correcao AS m_indice");
    // Numbered names keep the grouping columns apart and let them be read in order, whatever the
    // fields are called.
    for (int i = 0; i < p.agrupamento.size(); ++i)
        s << QStringLiteral(", ") + expressaoAgrupamento(p.agrupamento[i], motor).first + QStringLiteral(" AS g") + QString::number(i);
    s << QStringLiteral(" FROM ") + kV;
    // Folders without an object have no type to be counted under, and the plain joins leave them
    // out.
    if (p.contagem == ContagemEstatistica::Objetos)
        s << QStringLiteral(" JOIN Rirod_ObjetosMov OB ON OB.Codigo_Comp = ") + kV +
                 QStringLiteral(".Pasta JOIN Rirod_Objetos JOB ON JOB.Codigo = OB.Objeto");
    else if (p.contagem == ContagemEstatistica::Movimentacoes)
        s << (p.pastasSemMovContagem ? QStringLiteral(" LEFT JOIN ") : QStringLiteral(" JOIN ")) +
                 QStringLiteral("vw_rirod_procmov_comp M ON ") + kV + QStringLiteral(".Pasta = M.Pasta");
    s << condicaoGeral(p);
    return s;
}

// The leading character keeps unlike values from falling into one group: null is a lone \x01, an
// empty text is "=", the text 10 is "=10", and an amount starts with "$".
QString chaveDoValor(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return QStringLiteral("\x01");
    if (v.metaType() == QMetaType::fromType<Currency>()) return QStringLiteral("$") + v.value<Currency>().toString(4);
    return QStringLiteral("=") + v.toString();
}

bool nulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

} // namespace resultado_estatistica
using namespace resultado_estatistica;

// Names are compared without case because PostgreSQL returns unquoted names in lower case. The
// first match counts; -1 means no such column.
int ResultadoEstatistica::coluna(const QString& nome) const
{
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// An empty text is no number and gives nullopt, which the callers turn into an exception. " 5 "
// gives 5; 0 and -3 are accepted and act as no limit, since the limit is applied only above zero.
std::optional<int> limiteMovimentacoes(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return n;
}

// Writes the statement without running it. With no database to ask, the lookup returns an empty
// set and the full column list is kept, so the text may name columns that the listing itself would
// leave out.
db::SqlCondition InstrucaoResultadoEstatistica(const PedidoResultadoEstatistica& p, db::Engine motor)
{
    const std::optional<int> limite = limiteMovimentacoes(p.limite);
    if (!limite) throw std::runtime_error("Qtd. de movimentações inválida.");
    const Instrucao i = p.mostrar == MostrarEstatistica::Processos
                            ? instrucaoListagem(p, limite, [](const QString&) { return QSet<QString>(); }, motor).completa()
                            : instrucaoContagem(p, motor);
    return db::SqlCondition(i.sql, i.valores);
}

// The placeholders stay in place and the values follow as SQL comment lines numbered from 1, for
// instance "-- ?1 = 7". The result is meant to be read; the queries run from the condition, with
// bound values.
QString textoComValores(const db::SqlCondition& instrucao)
{
    QString r = instrucao.positionalSql();
    const QVariantList& v = instrucao.values();
    for (int i = 0; i < v.size(); ++i)
        r += QStringLiteral("\n-- ?") + QString::number(i + 1) + QStringLiteral(" = ") +
             (nulo(v[i]) ? QStringLiteral("NULL")
                         : v[i].metaType() == QMetaType::fromType<Currency>() ? v[i].value<Currency>().toString(2)
                                                                              : v[i].toString());
    return r;
}

// --- the listing, read folder page by folder page ------------------------

struct ListagemEstatistica::Estado {
    PedidoResultadoEstatistica pedido;
    int limite = 0;
    int porPagina = ListagemEstatistica::kPastasPorPagina;
    // Written once by the constructor and reused for the pages, so that they share the same
    // filters, columns and order.
    PartesListagem partes;
    QStringList pastas;  // every folder listed, in the listing's order
    int proxima = 0;     // the first folder not read yet
    ResultadoEstatistica inicio;
    int colunaOculta = -1;  // the object key
    // Kept across pages because LeConjunto is given the same catalogues for each page of objects.
    CatalogosRelatorio catalogos;
};

namespace {

// The rows of a page as the grid shows them: amounts as Currency.
std::vector<QVariantList> leLinhasDaListagemEstatistica(db::Query& q, const QStringList& colunas)
{
    // Whether a column may hold amounts is judged by its name alone: "valor" anywhere in it, in
    // either case.
    QList<bool> valor;
    for (const QString& nome : colunas) valor << nome.contains(QLatin1String("valor"), Qt::CaseInsensitive);
    std::vector<QVariantList> lidas;
    while (q.next()) {
        QVariantList l;
        l.reserve(colunas.size());
        for (int k = 0; k < colunas.size(); ++k) {
            const QVariant v = q.value(k);
            const int tipo = v.metaType().id();
            // Engines may deliver an amount as a double, an integer or a text, so these types are
            // tried; nulls and other types pass unchanged.
            if (valor[k] && !nulo(v) &&
                (tipo == QMetaType::Double || tipo == QMetaType::QString || tipo == QMetaType::LongLong || tipo == QMetaType::Int)) {
                bool ok = false;
                // The name test also catches text columns such as Valor_descricao, so the content
                // must parse as a number. "1500.50" becomes an amount; "1.500,50" or a word stays
                // as it came.
                v.toString().toDouble(&ok);
                l << (ok ? q.money(k).toVariant() : v);
            } else {
                l << v;
            }
        }
        lidas.push_back(std::move(l));
    }
    return lidas;
}

int colunaDaListagemEstatistica(const QStringList& colunas, const QString& nome)
{
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

} // namespace

// The limit is checked before any query. The folder codes are then read in full and the first page
// at once, so a new object already has its columns and first rows, or has thrown.
ListagemEstatistica::ListagemEstatistica(db::Database& db, const PedidoResultadoEstatistica& pedido, int pastasPorPagina)
    : d(std::make_shared<Estado>())
{
    // A page must hold at least one folder: with zero, the position would not advance and a loop
    // on temMais would not end.
    d->porPagina = std::max(1, pastasPorPagina);
    const std::optional<int> limite = limiteMovimentacoes(pedido.limite);
    if (!limite) throw std::runtime_error("Qtd. de movimentações inválida.");
    d->pedido = pedido;
    d->limite = *limite;
    // The lambda holds db by reference, which is enough because it is called only while the
    // statement is written.
    d->partes = instrucaoListagem(pedido, limite, [&db](const QString& v) { return colunasDaVisao(db, v); }, db.engine());
    const Instrucao completa = d->partes.completa();
    d->inicio.instrucao = textoComValores(db::SqlCondition(completa.sql, completa.valores));
    // The folders that pass, in the listing's order.
    Instrucao pastas;
    // A folder with three movements comes three times from a joined source; DISTINCT makes it
    // count once in the page size and in the number of folders. The order must match the
    // listing's, or the pages would come out of sequence.
    pastas << (d->partes.juncoes ? QStringLiteral("SELECT DISTINCT ") : QStringLiteral("SELECT ")) + kV +
                  QStringLiteral(".Pasta AS m_pasta")
           << d->partes.fonte
           << QStringLiteral(" ORDER BY ") + kV + QStringLiteral(".Pasta");
    {
        // The block ends this query before the first page is read on the same connection.
        const db::SqlCondition c(pastas.sql, pastas.valores);
        db::Query q = db.select(c.text(), c.params());
        while (q.next()) d->pastas << q.value(0).toString();
    }
    // The columns (an empty page gives them) and the first page.
    std::vector<QVariantList> primeira = leia(db, d->pastas.isEmpty() ? 0 : d->porPagina);
    // Only the rows are stored here: leia has already put the column names into inicio.
    d->inicio.linhas = std::move(primeira);
}

ListagemEstatistica::~ListagemEstatistica() = default;

const ResultadoEstatistica& ListagemEstatistica::inicio() const { return d->inicio; }

bool ListagemEstatistica::temMais() const { return d->proxima < d->pastas.size(); }

int ListagemEstatistica::pastas() const { return int(d->pastas.size()); }

// Past the last folder this returns an empty list without a query. A page can also be empty before
// that, if its folders have since changed, so temMais is what tells the end.
std::vector<QVariantList> ListagemEstatistica::proximaPagina(db::Database& db)
{
    if (!temMais()) return {};
    return leia(db, d->porPagina);
}

// Reads the next folders whole, then sorts, limits, corrects and finally hides the key column. The
// order counts: the limit must see the sorted rows, the correction is spared the rows cut off, and
// the key must last until the corrections have used it.
std::vector<QVariantList> ListagemEstatistica::leia(db::Database& db, int quantas)
{
    const int de = d->proxima;
    const int ate = std::min<int>(de + quantas, int(d->pastas.size()));
    QVariantList codigos;
    for (int i = de; i < ate; ++i) codigos << d->pastas[i];
    Instrucao i;
    // The folder list goes between the source and the order, so it extends the WHERE clause and
    // its values follow those of the source.
    i << d->partes.selecao << d->partes.fonte << QStringLiteral(" AND ")
      << db::SqlCondition::in(kV + QStringLiteral(".Pasta"), codigos) << d->partes.ordem;
    const db::SqlCondition c(i.sql, i.valores);
    db::Query q = db.select(c.text(), c.params());
    QStringList colunas;
    for (int k = 0; k < q.columnCount(); ++k) colunas << q.columnName(k);
    // The rows are taken out completely here, before the corrections send queries of their own.
    std::vector<QVariantList> lidas = leLinhasDaListagemEstatistica(q, colunas);
    // The position moves only after the rows are read; if the select or the read throws, the same
    // folders are still next.
    d->proxima = ate;

    const int colPastas = colunaDaListagemEstatistica(colunas, QStringLiteral("Pastas"));
    // Movement rows by date within each folder (the folders come in the
    // statement's order; the dates are put in order here, alike on both
    // engines).
    const int colData = colunaDaListagemEstatistica(colunas, QStringLiteral("Data_Mov"));
    if (colData >= 0 && d->pedido.comoLinhas.contains(AbaEstatistica::Movimentacoes)) {
        auto inicio = lidas.begin();
        while (inicio != lidas.end()) {
            // The rows arrive ordered by folder, so a folder's rows are adjacent and the run ends
            // at the first different code.
            auto fim = std::find_if(inicio, lidas.end(), [&](const QVariantList& l) { return l[colPastas] != (*inicio)[colPastas]; });
            std::stable_sort(inicio, fim, [&](const QVariantList& x, const QVariantList& y) {
                const QDateTime a = x[colData].toDateTime(), b = y[colData].toDateTime();
                // Rows without a valid date go to the end of their folder in both directions; two
                // such rows count as equal and keep their order through the stable sort.
                if (!a.isValid() || !b.isValid()) return a.isValid() && !b.isValid();
                return d->pedido.datasDecrescentes ? b < a : a < b;
            });
            inicio = fim;
        }
    }
    // The per-folder limit: the first N rows of each folder.
    if (d->limite > 0) {
        std::vector<QVariantList> limitadas;
        QString pastaAnterior;
        int naPasta = 0;
        for (QVariantList& l : lidas) {
            const QString pasta = l[colPastas].toString();
            // With a limit of 2, a folder's three rows are numbered 1, 2 and 3 and the third is
            // dropped. Counting within the page is enough, because a folder is not split between
            // pages.
            naPasta = pasta == pastaAnterior ? naPasta + 1 : 1;
            pastaAnterior = pasta;
            if (naPasta > d->limite) continue;
            // The number in front shifts the row's other values by one, so the column positions
            // found earlier no longer fit. The folder code is therefore read before this, and
            // later steps look their columns up again.
            l.prepend(naPasta);
            limitadas.push_back(std::move(l));
        }
        lidas = std::move(limitadas);
        // Done outside the loop, so that the heading is there even when no row was read.
        colunas.prepend(QStringLiteral("Linha"));
    }
    corrigeLinhas(db, colunas, lidas);
    // The object key is not shown.
    const int oculta = colunaDaListagemEstatistica(colunas, QString::fromLatin1(kColunaObjetoOculta));
    if (oculta >= 0) {
        // The name and the value in each row must go together, or the later columns would stand
        // under the wrong headings.
        colunas.removeAt(oculta);
        for (QVariantList& l : lidas) l.removeAt(oculta);
    }
    // The first read sets the column names, with or without rows; the later pages use the same
    // statement and leave them alone.
    if (d->inicio.colunas.isEmpty()) d->inicio.colunas = colunas;
    return lidas;
}

// Fills in corrected values in place, for movement rows or object rows, according to the columns
// present. It must run while the object key is still a column, and colunas must describe the rows
// exactly, including the row number if there is one.
void ListagemEstatistica::corrigeLinhas(db::Database& db, const QStringList& colunas, std::vector<QVariantList>& linhas)
{
    if (linhas.empty()) return;
    // A movement row's corrected value, as the movement prints compute it.
    const int cValor = colunaDaListagemEstatistica(colunas, QStringLiteral("Valor_mov")), cData = colunaDaListagemEstatistica(colunas, QStringLiteral("Data_Mov")),
              cIndice = colunaDaListagemEstatistica(colunas, QStringLiteral("Moeda_Correcao_Mov")),
              cCorrigido = colunaDaListagemEstatistica(colunas, QStringLiteral("Valor_corrigido_Mov"));
    // The four columns are needed together; if the view lacks one of them, the movement values
    // stay as read.
    if (cValor >= 0 && cData >= 0 && cIndice >= 0 && cCorrigido >= 0) {
        ConjuntoRelatorio m;
        m.conjunto = ConjuntoGeral::Movimentacoes;
        // The shared calculation expects a report set, so a small one is made with just the
        // columns it needs. The order here fixes the positions used below: 0 value, 1 date, 2
        // index, 3 result.
        m.colunas = {{QStringLiteral("Valor"), {}, 'N', false},
                     {QStringLiteral("Data"), {}, 'D', false},
                     {QStringLiteral("Moeda_Correcao"), {}, 'T', false},
                     {QStringLiteral("Valor_corrigido"), {}, 'N', true}};
        for (const QVariantList& l : linhas) m.linhas.push_back({l[cValor], l[cData], l[cIndice], QVariant()});
        FonteIndicesRelatorio indices(db);
        ContextoCorrecao ctx;
        ctx.data = d->pedido.dataCorrecao;
        ctx.ajustes = folders::LeAjustesCalculoObjeto(db);
        ctx.indices = &indices;
        CalculaCorrigidosMovimentacoes(m, ctx);
        // Rows are matched by position, and the result replaces what the view gave in that column.
        for (std::size_t k = 0; k < linhas.size(); ++k) linhas[k][cCorrigido] = m.linhas[k][3];
    }
    // An object row's corrected values, as the object prints compute them:
    // the objects' set read by their keys, its computed columns copied.
    const int cObjeto = colunaDaListagemEstatistica(colunas, QString::fromLatin1(kColunaObjetoOculta));
    if (cObjeto < 0) return;
    QVariantList ids;
    QSet<int> vistos;
    for (const QVariantList& l : linhas)
        if (!nulo(l[cObjeto]) && !vistos.contains(l[cObjeto].toInt())) {
            vistos.insert(l[cObjeto].toInt());
            ids << l[cObjeto].toInt();
        }
    if (ids.isEmpty()) return;
    const db::SqlCondition em = db::SqlCondition::in(QStringLiteral("Identificador"), ids);
    // One query serves all the objects of the page, and the set's computed columns are worked out
    // with the request's correction date.
    const ConjuntoRelatorio o = LeConjunto(db, ConjuntoGeral::Objetos,
                                           QStringLiteral("SELECT * FROM VW_Rirod_ObjetosMov_Comp WHERE ") + em.text(), em.params(),
                                           d->catalogos, d->pedido.dataCorrecao);
    QHash<int, int> linhaDoObjeto;
    const int oId = o.coluna(QStringLiteral("Identificador"));
    // The map leads from an object's key to its row in the set, since the set's order need not be
    // that of the listing.
    for (int k = 0; k < o.tamanho(); ++k) linhaDoObjeto.insert(o.linhas[std::size_t(k)][oId].toInt(), k);
    // The listing's object columns that the set computes.
    QList<QPair<int, int>> copias;  // listing column, set column
    QSet<QString> nomesObjetos;
    // The names compared are those shown in the grid, so an entry that was renamed is looked up by
    // its new name.
    for (const ColunaLinha& c : colunasLinhas(AbaEstatistica::Objetos)) nomesObjetos.insert((c.nome.isEmpty() ? c.coluna : c.nome).toLower());
    for (int k = 0; k < colunas.size(); ++k) {
        if (!nomesObjetos.contains(colunas[k].toLower())) continue;
        const int j = o.coluna(colunas[k]);
        // A column is copied only if the set has it under the same name and computes it; the
        // others keep the value read with the listing.
        if (j >= 0 && o.colunas[j].calculado) copias << qMakePair(k, j);
    }
    for (QVariantList& l : linhas) {
        const auto it = linhaDoObjeto.constFind(l[cObjeto].toInt());
        // A null key reads as 0 through toInt, so it is tested separately. An object that the set
        // does not hold keeps its values as read.
        if (nulo(l[cObjeto]) || it == linhaDoObjeto.cend()) continue;
        for (const auto& [k, j] : copias) l[k] = o.linhas[std::size_t(*it)][j];
    }
}

// Gives the whole result at once. A listing is drained page by page into one list; a count is
// grouped, sorted and cut here. The limit means rows per folder in the first case and the number
// of groups in the second.
ResultadoEstatistica LeResultadoEstatistica(db::Database& db, const PedidoResultadoEstatistica& p)
{
    const std::optional<int> limite = limiteMovimentacoes(p.limite);
    if (!limite) throw std::runtime_error("Qtd. de movimentações inválida.");
    ResultadoEstatistica r;
    if (p.mostrar == MostrarEstatistica::Processos) {
        ListagemEstatistica l(db, p);
        // The copy brings the statement, the columns and the first page; the loop adds rows only.
        r = l.inicio();
        while (l.temMais()) {
            std::vector<QVariantList> pagina = l.proximaPagina(db);
            for (QVariantList& linha : pagina) r.linhas.push_back(std::move(linha));
        }
        return r;
    }

    const Instrucao i = instrucaoContagem(p, db.engine());
    const db::SqlCondition c(i.sql, i.valores);
    r.instrucao = textoComValores(c);
    const int nGrupos = int(p.agrupamento.size());

    FonteIndicesRelatorio indices(db);
    ContextoCorrecao ctx;
    ctx.data = p.dataCorrecao;
    ctx.ajustes = folders::LeAjustesCalculoObjeto(db);
    ctx.indices = &indices;

    struct Grupo {
        QVariant tipo;
        QVariantList valores;
        // The size of this set is the count shown, so it counts folders and not the objects or
        // movements that led to them.
        QSet<QString> pastas;
        Currency causa, corrigido, provavel;
    };
    std::map<QString, Grupo> grupos;  // by key, so ties keep one order on both engines
    // A folder may belong to several groups; its corrected claim is computed once and reused.
    QHash<QString, Currency> corrigidos;
    // Every row read before any correction (the index values are read on
    // the same connection).
    struct LinhaContagem {
        QString pasta;
        QVariant tipo;
        QVariantList valores;
        // An empty optional keeps a null amount apart from zero: nothing is added, and a null
        // claim is not sent to be corrected.
        std::optional<Currency> causa, provavel;
        QDate referencia;
        QString indice;
    };
    std::vector<LinhaContagem> lidas;
    {
        db::Query q = db.select(c.text(), c.params());
        while (q.next()) {
            LinhaContagem l;
            l.pasta = q.text(QStringLiteral("m_pasta"));
            if (p.contagem != ContagemEstatistica::Processos) l.tipo = q.value(QStringLiteral("m_tipo"));
            for (int g = 0; g < nGrupos; ++g) l.valores << q.value(QStringLiteral("g") + QString::number(g));
            if (!q.isNull(QStringLiteral("m_causa"))) l.causa = q.money(QStringLiteral("m_causa"));
            if (!q.isNull(QStringLiteral("m_provavel"))) l.provavel = q.money(QStringLiteral("m_provavel"));
            l.referencia = q.value(QStringLiteral("m_referencia")).toDate();
            l.indice = q.text(QStringLiteral("m_indice")).trimmed();
            lidas.push_back(std::move(l));
        }
    }
    for (const LinhaContagem& l : lidas) {
        // The key joins the type and the grouping values with \x02. Type "A" with values "RJ" and
        // null gives "=A", \x02, "=RJ", \x02, \x01, so neighbouring values cannot run together.
        QString chave = chaveDoValor(l.tipo);
        for (const QVariant& v : l.valores) chave += QLatin1Char('\x02') + chaveDoValor(v);
        Grupo& gr = grupos[chave];
        // An empty set means the group has just been made, as a folder is put in right after; the
        // first row supplies the values shown for the group.
        if (gr.pastas.isEmpty()) {
            gr.tipo = l.tipo;
            gr.valores = l.valores;
        }
        // A folder with a claim of 100 and three objects of one type adds 100 once to that type.
        // With objects of two types it adds 100 to both groups, so the groups' sums can exceed the
        // total over the folders.
        if (gr.pastas.contains(l.pasta)) continue;
        gr.pastas.insert(l.pasta);
        // The probable value is added before the test on the claim, so a folder without a claim
        // still contributes it.
        if (l.provavel) gr.provavel += *l.provavel;
        if (!l.causa) continue;
        gr.causa += *l.causa;
        auto it = corrigidos.find(l.pasta);
        if (it == corrigidos.end()) it = corrigidos.insert(l.pasta, ctx.corrige(*l.causa, l.referencia, l.indice));
        gr.corrigido += *it;
    }
    // An ungrouped count that finds no folder still shows one row, with a count of 0; with
    // grouping fields the result has no rows.
    if (p.contagem == ContagemEstatistica::Processos && nGrupos == 0 && grupos.empty()) grupos[QString()] = Grupo{};

    std::vector<const Grupo*> ordem;
    // The pointers stay valid because the map is not changed after this point.
    for (const auto& [chave, g] : grupos) ordem.push_back(&g);
    // Groups with more folders come first; the stable sort leaves equal counts in the order of the
    // map's keys.
    std::stable_sort(ordem.begin(), ordem.end(), [](const Grupo* a, const Grupo* b) { return a->pastas.size() > b->pastas.size(); });
    // The cut comes after the sort, so a limit of 10 keeps the ten groups with the most folders.
    if (*limite > 0 && int(ordem.size()) > *limite) ordem.resize(std::size_t(*limite));

    // The headings written from here must match, place by place, the values put into the rows
    // below: optional number, marker, the fields of the kind of count, then the grouping values.
    if (*limite > 0) r.colunas << QStringLiteral("Linha");
    r.colunas << QStringLiteral("pastas");
    switch (p.contagem) {
    case ContagemEstatistica::Processos:
        r.colunas << QStringLiteral("quantidade") << QStringLiteral("ValorCausa") << QStringLiteral("ValorCausaCorrigido")
                  << QStringLiteral("ValorProvavel");
        break;
    case ContagemEstatistica::Objetos:
        r.colunas << QStringLiteral("Objeto") << QStringLiteral("Quantidade") << QStringLiteral("ValorCausa");
        break;
    case ContagemEstatistica::Movimentacoes:
        r.colunas << QStringLiteral("Tipo_movimentacao") << QStringLiteral("quantidade") << QStringLiteral("ValorCausa");
        break;
    }
    // The heading is the name that expressaoAgrupamento gives, so a count and a listing call the
    // same field alike.
    for (const CampoAgrupamento& g : p.agrupamento) r.colunas << expressaoAgrupamento(g, db.engine()).second;
    int linha = 0;
    for (const Grupo* g : ordem) {
        QVariantList l;
        if (*limite > 0) l << ++linha;
        l << QStringLiteral("x");
        if (p.contagem == ContagemEstatistica::Processos)
            l << int(g->pastas.size()) << g->causa.toVariant() << g->corrigido.toVariant() << g->provavel.toVariant();
        else
            l << g->tipo << int(g->pastas.size()) << g->causa.toVariant();
        // These were read as g0, g1 and so on, in the order of the grouping fields, which is also
        // the order of their headings.
        l += g->valores;
        r.linhas.push_back(std::move(l));
    }
    return r;
}

} // namespace lavrix::reports
