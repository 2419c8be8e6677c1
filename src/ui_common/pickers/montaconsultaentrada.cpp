#include "ui_common/pickers/montaconsultaentrada.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/log.h"
#include "core/routines/filtroslista.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/db/sqltext.h"
#include "ui_common/ajusteuicomum.h"
#include "ui_common/pickers/filtrosentrada.h"

namespace lavrix::ui_common {

using db::SqlCondition;
using namespace entrada;

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

SqlCondition igual(const QString& coluna, const QVariant& valor) { return SqlCondition::equals(coluna, valor); }

SqlCondition texto(const char* sql) { return SqlCondition(QString::fromUtf8(sql)); }

// SQLite: the rows of a trigram table (of folded values, kept by triggers)
// holding the text, so that a "contains" or "begins with" on those columns
// reads the index instead of every row; the LIKE still decides. Empty on
// PostgreSQL (trigram indexes serve the LIKE itself), for a text under three
// characters (no trigram) and for a text with the user's wildcards.
//
// A list read in pages passes its database (amplo): a text so common that
// its matches are a good part of the table (kTrigramasAmplo or more) then
// builds no pre-filter, so that the page walks the list's order index and
// stops at its last row instead of reading and sorting every match first.
constexpr int kTrigramasAmplo = 5000;

SqlCondition trigramas(db::Engine motor, const QString& chave, const char* tabela, const char* colunas,
                       const QString& texto, db::Database* amplo = nullptr)
{
    if (motor != db::Engine::SQLite) return {};
    const QString t = db::fold(texto);
    if (t.toUcs4().size() < 3 || t.contains(QLatin1Char('%')) || t.contains(QLatin1Char('_'))) return {};
    QString frase = t;
    frase.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    const QString busca = QStringLiteral("{%1} : \"%2\"").arg(QLatin1String(colunas), frase);
    if (amplo) {
        db::Query q = amplo->query(QStringLiteral("SELECT count(*) FROM (SELECT rowid FROM %1 WHERE %1 MATCH :busca LIMIT %2)")
                                       .arg(QLatin1String(tabela))
                                       .arg(kTrigramasAmplo),
                                   {{QStringLiteral("busca"), busca}});
        q.exec();
        if (q.next() && q.value(0).toInt() >= kTrigramasAmplo) return {};
    }
    return SqlCondition(QStringLiteral("%1 IN (SELECT rowid FROM %2 WHERE %2 MATCH ?)").arg(chave, QLatin1String(tabela)),
                        {busca});
}

// A client's name or corporate name (of the client read under the alias)
// contains, or begins with, the text.
SqlCondition nomeCliente(db::Engine motor, const QString& alias, const QStringList& colunas, const QString& texto,
                         bool inicio, db::Database* amplo = nullptr)
{
    QList<SqlCondition> ou;
    for (const QString& c : colunas) {
        const QString col = alias.isEmpty() ? c : alias + QLatin1Char('.') + c;
        ou << (inicio ? prefixo(col, texto) : contem(col, texto));
    }
    const QString chave = alias.isEmpty() ? QStringLiteral("id_cliente") : alias + QStringLiteral(".id_cliente");
    return trigramas(motor, chave, "Rirod_CliFor_Nomes", colunas.join(QLatin1Char(' ')).toLatin1().constData(), texto,
                     amplo) &&
           SqlCondition::anyOf(ou);
}

// A numeric code argument as an integer where the column is numeric; text
// that is no number matches nothing.
SqlCondition igualNumero(const QString& coluna, const QString& valor)
{
    bool ok = false;
    const qlonglong n = valor.trimmed().toLongLong(&ok);
    return ok ? igual(coluna, n) : texto("1 = 0");
}

// Rows whose code is not a group (a group's code ends with "."; fixed-width
// codes are trimmed first).
SqlCondition semGrupos(const QString& coluna)
{
    return SqlCondition(QStringLiteral("rtrim(%1) NOT LIKE '%.'").arg(coluna));
}


// The list-by column of client and supplier lists (one of its three items).
QString colunaListaPor(const CaixasEntrada& c)
{
    for (const char* col : {"Codigo", "Nome", "Razao"})
        if (c.indiceBTexto.compare(QLatin1String(col), Qt::CaseInsensitive) == 0) return QString::fromLatin1(col);
    return {};
}

QString statusVisivel(const CaixasEntrada& c) { return c.statusVisivel ? c.Cbx_Status : QString(); }

// The name condition: box 1 always builds one, boxes 2 and 3 add theirs when
// not empty; the whole is used only when box 1 holds text. porCaixa builds
// one box's condition.
template<typename F>
SqlCondition condicaoNome(const CaixasEntrada& c, F porCaixa)
{
    if (c.Edit2.isEmpty()) return {};
    QList<SqlCondition> l{porCaixa(c.Edit2)};
    for (const QString* t : {&c.Edit3, &c.Edit4})
        if (!t->isEmpty()) l << porCaixa(*t);
    return SqlCondition::allOf(l);
}

// Each name box that holds text adds its own condition.
template<typename F>
SqlCondition cadaCaixaNome(const CaixasEntrada& c, F porCaixa)
{
    QList<SqlCondition> l;
    for (const QString* t : {&c.Edit2, &c.Edit3, &c.Edit4})
        if (!t->isEmpty()) l << porCaixa(*t);
    return SqlCondition::allOf(l);
}

// One begins-with test per code of the comma list and column, ORed.
SqlCondition filtroLike(const QStringList& colunas, const QString& lista)
{
    QList<SqlCondition> ou;
    for (const QString& col : colunas) ou << core::MontaFiltroLike(col, lista);
    return SqlCondition::anyOf(ou);
}

struct Montagem {
    QString select;          // SELECT ... FROM ...
    SqlCondition onde;
    QString ordem;           // ORDER BY list, empty: none
    int limite = 0;
    QStringList colunas;
    QString comentario;      // a first comment line
    // Read in pages in this order (PaginacaoEntrada); empty: read whole.
    QStringList ordemPagina, camposPagina;
};

QString sqlDe(const Montagem& m, const QString& prefixo, db::Params& params)
{
    QString sql;
    if (!m.comentario.isEmpty()) sql += QStringLiteral("-- ") + m.comentario + QLatin1Char('\n');
    sql += m.select + QStringLiteral(" WHERE 1 = 1") + m.onde.andClause(prefixo);
    if (!m.ordem.isEmpty()) sql += QStringLiteral(" ORDER BY ") + m.ordem;
    if (m.limite > 0) sql += QStringLiteral(" LIMIT ") + QString::number(m.limite);
    params = m.onde.params(prefixo);
    return sql;
}

// ---------------------------------------------------------------- clients

// The client lists read in pages in the order the picker's grid shows them
// (a single pick sorts by the name, comparing folded texts: "C" collation,
// nulls as empty), the list-by column next as it was, the unique code last.
void paginaClientes(Montagem& m, db::Engine motor, const QString& listaPor)
{
    m.ordemPagina << (motor == db::Engine::PostgreSQL ? S("COALESCE(fold(%1), '') COLLATE \"C\"")
                                                       : S("COALESCE(fold(%1), '')"));
    m.camposPagina << S("Nome");
    if (!listaPor.isEmpty() && listaPor != QLatin1String("Nome") && listaPor != QLatin1String("Codigo")) {
        m.ordemPagina << S("COALESCE(%1, '')");
        m.camposPagina << listaPor;
    }
    m.ordemPagina << S("%1");
    m.camposPagina << S("Codigo");
}

Montagem clientes(db::Database& db, const PedidoEntrada& p, const CaixasEntrada& c, const EstadoEntrada& e,
                  const ContextoEntrada& ctx)
{
    Montagem m;
    const db::Engine motor = db.engine();
    const QString listaPor = colunaListaPor(c);
    const bool fornecedores = p.Modo == 2;
    const bool exato = p.Modo != 42 && !p.Valor1.isEmpty();
    // A pick of several rows marks over the whole list: read whole.
    const bool paginada = !exato && !e.SelecaoMultipla;
    db::Database* amplo = paginada ? &db : nullptr;
    if (p.Modo == 42) {
        m.colunas = {S("Codigo"), S("Nome"), S("Razao"), S("Status")};
        m.select = S("SELECT Codigo, Nome, Razao, Status FROM VW_Rirod_Clientes");
        m.onde &= igual(S("Status"), S("Ativo"));
    } else {
        m.colunas = {S("Codigo"), S("Nome"), S("Razao"), S("Status"), S("Ing")};
        m.select = fornecedores ? S("SELECT Codigo, Nome, Razao, Status, Ing FROM VW_Rirod_Fornec")
                                : S("SELECT Codigo, Nome, Razao, Status, Ing FROM VW_Rirod_Clientes");
    }
    if (exato)
        m.onde &= igual(S("Codigo"), p.Valor1);
    else if (!listaPor.isEmpty())
        m.onde &= listaPor == QLatin1String("Codigo") || c.Edit1.isEmpty()
                      ? prefixo(listaPor, c.Edit1)
                      : nomeCliente(motor, {}, {listaPor}, c.Edit1, true, amplo);
    if (!fornecedores) m.onde &= regraCliente(S("Codigo"));
    if (p.Modo == 1 && ctx.pesquisaCliUnidade && !c.cmbUnidade.isEmpty()) m.onde &= igual(S("Unidade"), c.cmbUnidade);
    m.onde &= condicaoNome(c, [motor, amplo](const QString& t) {
        return nomeCliente(motor, {}, {S("Razao"), S("Nome")}, t, false, amplo);
    });
    if (!exato && !listaPor.isEmpty()) m.ordem = listaPor;
    if (paginada) paginaClientes(m, motor, listaPor);
    return m;
}

// ---------------------------------------------------------------- folders

// The folder code (of the folders read under the alias) contains the text.
SqlCondition codigoPastaContem(db::Engine motor, const QString& alias, const QString& texto)
{
    return trigramas(motor, alias + S(".id_pasta"), "Rirod_Pastas_Codigo", "Codigo_Comp", texto) &&
           contem(alias + S(".Codigo_Comp"), texto);
}

// The free search: the folder code contains the text, or a lawsuit of the
// folder has a digits-only number starting with it. One set of folder keys,
// so that each alternative reads its own index.
SqlCondition buscaLivre(db::Engine motor, const CaixasEntrada& c)
{
    const QString t = c.edt_consulta_livre.trimmed();
    if (t.isEmpty()) return {};
    const SqlCondition codigo = codigoPastaContem(motor, S("P2"), t);
    return SqlCondition(S("Pastas.id_pasta IN (SELECT P2.id_pasta FROM Rirod_Pastas P2 WHERE ") + codigo.positionalSql() +
                            S(" UNION SELECT P3.id_pasta FROM Rirod_Distribuicao D JOIN Rirod_Pastas P3 "
                              "ON P3.Codigo_Comp = D.Codigo_Comp WHERE D.D_NumPrc_Sonumeros LIKE ?)"),
                        codigo.values() + QVariantList{QString(t + QLatin1Char('%'))});
}

SqlCondition nomesPasta(const CaixasEntrada& c)
{
    return cadaCaixaNome(c, [](const QString& t) {
        return contem(S("Pastas.Descricao"), t) || contem(S("Pastas.OutraParte"), t);
    });
}

Montagem pastas(db::Engine motor, const PedidoEntrada& p, const CaixasEntrada& c, const EstadoEntrada& e,
                const ContextoEntrada& ctx)
{
    Montagem m;
    m.colunas = {S("Codigo"), S("Descricao"), S("Outra_Parte"), S("Processo"), S("Cliente")};
    if (p.Modo == 18) m.colunas << S("Nome");
    m.select = S("SELECT Pastas.Codigo_Comp AS Codigo, Pastas.Descricao, substr(Pastas.OutraParte, 1, 80) AS Outra_Parte, "
                 "CASE WHEN COALESCE(Pastas.NumPrc3, '') <> '' THEN Pastas.NumPrc3 "
                 "WHEN COALESCE(Pastas.NumPrc2, '') <> '' THEN Pastas.NumPrc2 ELSE Pastas.NumPrc1 END AS Processo, "
                 "Clientes.Razao AS Cliente") +
               (p.Modo == 18 ? S(", Clientes.Nome") : QString()) +
               S(" FROM Rirod_Pastas Pastas JOIN VW_Rirod_Clientes Clientes ON Pastas.Cliente = Clientes.Codigo");
    if (p.Modo == 18) {
        if (!p.Valor1.isEmpty()) m.onde &= igual(S("Pastas.Codigo_Comp"), p.Valor1);
        m.onde &= buscaLivre(motor, c);
        return m;
    }
    const SqlCondition seguranca = core::RetornaSegurancaSQL(S("Rirod_Pastas"), S("Codigo_Comp"), S("str"), ctx.usuario,
                                                             S("Pastas.Codigo_Comp"));
    if (p.Modo == 12) {
        m.onde &= regraCliente(S("Pastas.Cliente"));
        m.onde &= seguranca;
        if (!p.Texto1.isEmpty()) m.onde &= igual(S("Pastas.PRConta"), p.Texto1);
        if (!c.Edit1.isEmpty()) m.onde &= nomeCliente(motor, S("Clientes"), {S("Razao")}, c.Edit1, false);
        m.onde &= nomesPasta(c);
        m.onde &= buscaLivre(motor, c);
        m.onde &= core::WherePerfilPastas(S("Pastas"));
        return m;
    }
    // 3 and 54
    if (p.Modo == 54)
        m.onde &= igual(S("Pastas.Status"), S("Ativa"));
    else
        m.onde &= e.CondicaoStatusPasta;
    m.onde &= regraCliente(S("Pastas.Cliente"));
    m.onde &= seguranca;
    if (p.Modo == 3 && !p.Texto1.isEmpty()) m.onde &= codigoPastaContem(motor, S("Pastas"), p.Texto1);
    if (!c.Edit1.isEmpty()) {
        m.onde &= nomeCliente(motor, S("Clientes"), {S("Razao")}, c.Edit1, false);
        if (!p.Valor1.isEmpty()) m.onde &= igual(S("Clientes.Codigo"), p.Valor1);
    }
    m.onde &= nomesPasta(c);
    if (TemAjusteUiComum(ctx.instalacao, DiferencaUiComum::PastasPorSetor) && !c.cmbSetor.isEmpty()) m.onde &= igual(S("Pastas.Setor"), c.cmbSetor);
    m.onde &= buscaLivre(motor, c);
    if (p.Modo == 54 && p.TipoFormulario != 0) m.onde &= igual(S("Pastas.IDForm"), p.TipoFormulario);
    m.onde &= core::WherePerfilPastas(S("Pastas"));
    return m;
}

// ---------------------------------------------------------------- client accounts

SqlCondition setorConta(const QString& setor)
{
    return SqlCondition(S("(Setor_Custo = ? OR Setor_Custo IS NULL)"), {setor});
}

Montagem contas(const PedidoEntrada& p, const CaixasEntrada& c, const EstadoEntrada& e, const ContextoEntrada& ctx)
{
    Montagem m;
    m.colunas = {S("Codigo"), S("Descricao")};
    m.select = S("SELECT Codigo, Descricao FROM Rirod_ProjetoConta");
    const auto descricao = [](const QString& t) { return contem(S("Descricao"), t); };
    switch (p.Modo) {
    case 7: {
        if (p.Valor1.contains(QLatin1Char(',')))
            m.onde &= core::MontaFiltroLista(S("Cliente"), p.Valor1, false);
        else if (!p.Valor1.isEmpty())
            m.onde &= igual(S("Cliente"), p.Valor1);
        static const QStringList ativos{S("Tobrin"), S("Elbrin"), S("Ulmo-BH"), S("Ulmo-SP")};
        if (ativos.contains(ctx.instalacao)) m.onde &= igual(S("Ativo"), S("S"));
        if (c.indiceBIndice == 0)
            m.onde &= prefixo(S("Codigo"), c.Edit1);
        else if (c.indiceBIndice >= 1)
            m.onde &= prefixo(S("Descricao"), c.Edit1);
        m.onde &= condicaoNome(c, descricao);
        break;
    }
    case 19:
        if (!p.Valor1.isEmpty()) m.onde &= igual(S("Cliente"), p.Valor1);
        m.onde &= igual(S("Ativo"), S("S"));
        if (e.VinculaContaSetor) m.onde &= setorConta(e.SetorConta);
        m.onde &= prefixo(S("Descricao"), c.Edit1);
        m.onde &= condicaoNome(c, descricao);
        break;
    default: // 64
        if (!p.Valor1.isEmpty()) m.onde &= igual(S("Cliente"), p.Valor1);
        if (ctx.prcontaSetor)
            m.onde &= e.SetorConta.isEmpty() ? texto("Setor_Custo IS NULL") : setorConta(e.SetorConta);
        if (e.SomenteContasAtivas) m.onde &= igual(S("Ativo"), S("S"));
        m.onde &= prefixo(S("Descricao"), c.Edit1);
        m.onde &= cadaCaixaNome(c, descricao);
        break;
    }
    return m;
}

Montagem contasDeClientes(const PedidoEntrada& p, const CaixasEntrada& c)
{
    Montagem m;
    m.colunas = {S("Conta"), S("Descricao_Conta"), S("Nome_Cliente"), S("Codigo_Cliente"), S("Codigo")};
    m.select = S("SELECT A.Codigo AS Conta, A.Descricao AS Descricao_Conta, B.Nome AS Nome_Cliente, "
                 "B.Codigo AS Codigo_Cliente, B.Codigo || ';' || A.Codigo AS Codigo "
                 "FROM Rirod_ProjetoConta A JOIN Rirod_CliFor B ON A.Cliente = B.Codigo");
    m.onde &= prefixo(c.indiceBIndice == 0 ? S("A.Descricao") : S("A.Codigo"), c.Edit1);
    m.onde &= cadaCaixaNome(c, [](const QString& t) { return contem(S("A.Descricao"), t); });
    const QString cliente = p.Valor2.trimmed();
    if (!cliente.isEmpty()) {
        const bool lista = cliente.contains(QLatin1Char(','));
        if (p.Texto2 == QLatin1String("=")) {
            m.onde &= lista ? filtroLike({S("B.Codigo")}, cliente) : igual(S("B.Codigo"), cliente);
        } else if (p.Texto2.compare(QLatin1String("LIKE"), Qt::CaseInsensitive) == 0) {
            if (lista)
                m.onde &= filtroLike({S("B.Codigo"), S("B.Nome"), S("B.Razao")}, cliente);
            else
                m.onde &= prefixo(S("B.Codigo"), cliente) || prefixo(S("B.Nome"), cliente) || prefixo(S("B.Razao"), cliente);
        }
    }
    return m;
}

// ---------------------------------------------------------------- contracts

Montagem contratos(const PedidoEntrada& p, const CaixasEntrada& c, const ContextoEntrada& ctx)
{
    Montagem m;
    const bool conta = TemAjusteUiComum(ctx.instalacao, DiferencaUiComum::ContratosComConta);
    m.colunas = {S("Codigo")};
    if (conta) m.colunas << S("PRConta");
    m.colunas << S("Descricao") << S("cliente") << S("tipo") << S("Status");
    m.select = S("SELECT Co.Numero AS Codigo, ") + (conta ? S("Co.PRConta, ") : QString()) +
               S("substr(Co.Descricao, 1, 250) AS Descricao, Cl.Razao AS cliente, Co.tipo, "
                 "CASE Co.Status WHEN 0 THEN 'Aguard. Assinatura' WHEN 1 THEN 'Em Vigencia' WHEN 2 THEN 'Renovado' "
                 "WHEN 3 THEN 'Encerrado' WHEN 4 THEN 'Rescindido' END AS Status "
                 "FROM Rirod_Contratos Co JOIN Rirod_CliFor Cl ON Co.Cliente = Cl.Codigo");
    if (!c.Edit1.isEmpty()) m.onde &= prefixo(S("Cl.Razao"), c.Edit1) || igual(S("Cl.Codigo"), c.Edit1);
    if (!c.Edit2.isEmpty()) {
        m.onde &= contem(S("Co.Descricao"), c.Edit2);
        m.onde &= contemSe(S("Co.Descricao"), c.Edit4);
    }
    m.onde &= regraCliente(S("Cl.Codigo"));
    if (p.Modo == 20) m.onde &= igual(S("Co.Status"), 1);
    return m;
}

// ---------------------------------------------------------------- people

Montagem pessoas(const PedidoEntrada& p, const CaixasEntrada& c, const EstadoEntrada& e)
{
    Montagem m;
    switch (p.Modo) {
    case 9:
        m.colunas = {S("Nome"), S("Endereco"), S("Descricao"), S("E_Mail"), S("Fone1"), S("Fone2"), S("Fax"), S("Status")};
        m.select = S("SELECT Nome, Endereco, Descricao, E_Mail, Fone1, Fone2, Fax, Status FROM Rirod_Contato_Cli");
        m.onde &= igual(S("Status"), 0);
        if (!c.Edit1.isEmpty()) m.onde &= SqlCondition(S("fold(Nome) = ?"), {db::fold(c.Edit1)});
        if (!c.Edit2.isEmpty()) {
            m.onde &= contem(S("Descricao"), c.Edit2);
            m.onde &= contemSe(S("Fone1"), c.Edit4);
        }
        m.ordem = S("Nome");
        break;
    case 38:
        m.colunas = {S("Nome")};
        m.select = S("SELECT Nome FROM Rirod_Contato_Cli");
        m.onde &= igual(S("Status"), 0);
        m.onde &= igual(S("Cliente"), p.Valor2);
        m.onde &= prefixo(S("Nome"), c.Edit1);
        m.ordem = S("Nome");
        break;
    case 10:
    case 45: {
        m.colunas = {S("Codigo"), S("Nome")};
        m.select = S("SELECT Codigo, Nome FROM Rirod_Advogado");
        if (p.Modo == 10) m.onde &= e.CondicaoExtra;
        m.onde &= prefixo(S("Codigo"), c.Edit1);
        m.onde &= contemSe(S("Nome"), c.Edit2);
        if (!p.Texto1.isEmpty()) m.onde &= igual(S("Status"), S("Ativo"));
        if (p.Modo == 10) {
            const QString st = statusVisivel(c);
            if (st == QLatin1String("Ativo") || st == QLatin1String("Inativo")) m.onde &= igual(S("Status"), st);
        } else {
            m.comentario = S("Listar Advogados ativos e VisualizarAdvPasta ou VisualizarAdvPasta");
            if (p.Texto2 == QLatin1String("1")) m.onde &= igual(S("VisualizarAdvAgenda"), 1);
        }
        break;
    }
    case 17:
        m.colunas = {S("Codigo"), S("Nome")};
        m.select = S("SELECT Adv.Codigo, Adv.Nome FROM Rirod_Advogado Adv "
                     "JOIN Rirod_GrupoAdvogado Grp ON Adv.GrupoAdv = Grp.Codigo AND Grp.Socio <> 0");
        m.onde &= prefixo(S("Adv.Codigo"), c.Edit1);
        m.onde &= contemSe(S("Adv.Nome"), c.Edit2);
        break;
    default: // 65
        m.colunas = {S("Codigo"), S("Nome"), S("Razao")};
        m.select = S("SELECT Codigo, Nome, ' ' AS Razao FROM Rirod_Sistema");
        m.onde &= igual(S("Status"), 1);
        if (!c.Edit1.isEmpty()) m.onde &= prefixo(S("Codigo"), c.Edit1) || contem(S("Nome"), c.Edit1);
        m.ordem = S("Codigo");
        break;
    }
    return m;
}

// ---------------------------------------------------------------- other parties and movement codes

Montagem outrasPartes(const PedidoEntrada& p, const CaixasEntrada& c, const ContextoEntrada& ctx)
{
    Montagem m;
    m.select = S("SELECT * FROM Rirod_Outra_Parte");
    if (p.Modo == 11) {
        m.onde &= igual(S("TipoOutraParte"), ValorAjusteUiComum(ctx.instalacao, DiferencaUiComum::TipoOutraPartePicker, 1));
        m.ordem = S("Descricao");
        m.limite = 500;
    } else {
        m.onde &= texto("TipoOutraParte IN (SELECT T.Tipo FROM Rirod_Tipo_OutraParte T WHERE T.NaoCliente = 1)");
        m.limite = qMax(0, p.Limite);
    }
    m.onde &= prefixo(S("Codigo"), c.Edit1);
    m.onde &= contemSe(S("Descricao"), c.Edit2);
    return m;
}

Montagem codigosMovimento(db::Database& db, const PedidoEntrada& p, const CaixasEntrada& c, const EstadoEntrada& e,
                          const ContextoEntrada& ctx)
{
    Montagem m;
    if (p.Modo == 41) {
        m.colunas = {S("Codigo"), S("Descrição")};
        m.select = S("SELECT CM.Codigo, CM.Descricao AS \"Descrição\" FROM Rirod_Codmov CM");
    } else {
        m.colunas = {S("Codigo"), S("Descricao")};
        m.select = S("SELECT CM.Codigo, CM.Descricao FROM Rirod_Codmov CM");
    }
    const QString st = statusVisivel(c);
    if (st == QLatin1String("Ativo"))
        m.onde &= SqlCondition::in(S("CM.Status"), {S("Ativo"), S("A")});
    else if (st == QLatin1String("Inativo"))
        m.onde &= SqlCondition::in(S("CM.Status"), {S("Inativo"), S("I")});
    if (p.Modo == 14) m.onde &= e.CondicaoExtra;
    m.onde &= prefixo(S("CM.Descricao"), c.Edit1);
    m.onde &= condicaoNome(c, [](const QString& t) { return contem(S("CM.Descricao"), t); });
    if (p.Modo == 41) {
        if (!p.Texto1.isEmpty()) m.onde &= texto("CM.formulario_id IS NOT NULL");
        return m;
    }
    if (p.Texto2.isEmpty()) return m;
    const QString setor = db.scalar(S("SELECT Setor FROM Rirod_Pastas WHERE Codigo_Comp = :pCodigoPasta"),
                                    {{S("pCodigoPasta"), p.Texto2}})
                              .toString()
                              .trimmed();
    if (setor.isEmpty()) return m;
    if (ctx.vinculoMovimentacaoSetor) {
        m.onde &= SqlCondition(S("(EXISTS (SELECT 1 FROM Rirod_Mov_Setor MS WHERE MS.cod_movimentacao = CM.Codigo "
                                 "AND MS.cod_setor = ?) OR NOT EXISTS (SELECT 1 FROM Rirod_Mov_Setor MS "
                                 "WHERE MS.cod_movimentacao = CM.Codigo))"),
                               {setor});
    } else {
        const int ponto = setor.indexOf(QLatin1Char('.'));
        const QString grupo = ponto < 0 ? QString() : setor.left(ponto + 1);
        m.onde &= SqlCondition::startsWith(S("CM.CM_Setor"), setor) || texto("COALESCE(CM.CM_Setor, '') = ''") ||
                  igual(S("CM.CM_Setor"), grupo);
    }
    return m;
}

Montagem tiposDespesa(const CaixasEntrada& c)
{
    Montagem m;
    m.colunas = {S("Codigo"), S("Descricao"), S("DescricaoIng")};
    m.select = S("SELECT Codigo, Descricao, DescricaoIng FROM Rirod_TipoDebite");
    m.onde &= texto("COALESCE(Codigo, '') <> ''");
    if (!c.Edit1.isEmpty()) m.onde &= prefixo(S("Descricao"), c.Edit1) || prefixo(S("DescricaoIng"), c.Edit1);
    m.onde &= cadaCaixaNome(c, [](const QString& t) { return contem(S("Descricao"), t) || contem(S("DescricaoIng"), t); });
    m.ordem = S("Descricao");
    return m;
}

// ---------------------------------------------------------------- code tables

struct TabelaCodigo {
    int modo;
    const char* tabela;
    const char* codigo;     // key expression (shown as Codigo unless it is named so)
    const char* descricao;  // description expression; nullptr: none
    bool gruposOcultos;
    const char* ordem;      // nullptr: none
    const char* colunaCodigo;    // the column the code box searches
    const char* colunaDescricao; // the column the description box searches; nullptr: none
};

// Key and description as the list shows them.
const TabelaCodigo kTabelas[] = {
    {24, "Rirod_Tribunais", "Codigo", "Descricao", true, nullptr, "Codigo", "Descricao"},
    {25, "Rirod_Unidade", "Codigo", "Descricao", false, "Descricao", "Codigo", "Descricao"},
    {47, "Rirod_Unidade", "Codigo", "Descricao", false, "Descricao", "Codigo", "Descricao"},
    {26, "Rirod_Instancia", "Codigo", "Descicao", true, "Descicao", "Codigo", "Descicao"},
    {27, "Rirod_P_Sucesso", "Codigo", "Codigo AS Descricao", false, "Codigo", "Codigo", nullptr},
    {28, "Rirod_objetos", "Codigo", "Descricao", true, "Descricao", "Codigo", "Descricao"},
    {29, "Rirod_Rito", "Codigo", nullptr, false, "Codigo", "Codigo", nullptr},
    {30, "Rirod_Esfera", "Descricao", nullptr, false, "Descricao", "Descricao", "Descricao"},
    {31, "Rirod_FaseP", "Codigo", "Descricao", true, "Descricao", "Codigo", "Descricao"},
    {32, "Rirod_TipoP", "Codigo", "Descricao", true, "Descricao", "Codigo", "Descricao"},
    {59, "Rirod_TipoP", "Codigo", "Descricao", true, "Descricao", "Codigo", "Descricao"},
    {34, "Rirod_Setor", "Codigo", "Descricao", true, "Descricao", "Codigo", "Descricao"},
    {58, "Rirod_Setor", "Codigo", "Descricao", false, "Descricao", "Codigo", "Descricao"},
    {35, "Rirod_Codigo", "Codigo", "Descricao, CASE WHEN Ativo = 0 THEN 'Inativo' ELSE 'Ativo' END AS Status", true,
     "Descricao", "Codigo", "Descricao"},
    {37, "Rirod_decisoes", "codigo", "descricao", false, "Descricao", "codigo", "descricao"},
    {48, "Rirod_Plantas", "Descricao AS Codigo", "Descricao", false, "Descricao", "Descricao", "Descricao"},
    {49, "Rirod_TipoDema", "Codigo", "Codigo AS Descricao", false, "Codigo", "Codigo", "Codigo"},
    {50, "Rirod_PrioridadeProc", "Id AS Codigo", "Descricao", false, "Descricao", "CAST(Id AS VARCHAR(20))", "Descricao"},
    {51, "Rirod_Causa_Pedir", "Id_Causa_Pedir AS Codigo", "Descricao", false, "Descricao",
     "CAST(Id_Causa_Pedir AS VARCHAR(20))", "Descricao"},
    {52, "Rirod_Causa_Real", "Id_Causa_Real AS Codigo", "Descricao", false, "Descricao",
     "CAST(Id_Causa_Real AS VARCHAR(20))", "Descricao"},
    {56, "Rirod_Classificacao_Pasta", "CLP_ID AS Codigo", "Descricao", false, "Descricao", "CAST(CLP_ID AS VARCHAR(20))",
     "Descricao"},
    {57, "Rirod_Hierarquia", "Id AS Codigo", "Descricao", false, "Descricao", "CAST(Id AS VARCHAR(20))", "Descricao"},
    {60, "Rirod_Moeda", "Simbolo AS Codigo", "Descricao", false, "Descricao", "Simbolo", "Descricao"},
    {61, "Rirod_Tipodoc", "Codigo", "Descricao", false, "Descricao", "Codigo", "Descricao"},
    {62, "Rirod_Banco", "Codigo", "Descricao", false, "Descricao", "Codigo", "Descricao"},
};

const TabelaCodigo* tabelaCodigo(int modo)
{
    for (const TabelaCodigo& t : kTabelas)
        if (t.modo == modo) return &t;
    return nullptr;
}

// The alias a select expression is shown under ("X AS Codigo": Codigo).
QStringList nomesColunas(const QString& expressoes)
{
    QStringList out;
    int nivel = 0;
    QString atual;
    const auto fecha = [&] {
        const QString e = atual.trimmed();
        const int as = e.lastIndexOf(QLatin1String(" AS "), -1, Qt::CaseInsensitive);
        out << (as >= 0 ? e.mid(as + 4).trimmed() : e.section(QLatin1Char('.'), -1));
        atual.clear();
    };
    for (const QChar ch : expressoes) {
        if (ch == QLatin1Char('(')) ++nivel;
        if (ch == QLatin1Char(')')) --nivel;
        if (ch == QLatin1Char(',') && nivel == 0) {
            fecha();
            continue;
        }
        atual += ch;
    }
    if (!atual.trimmed().isEmpty()) fecha();
    return out;
}

Montagem tabelaDeCodigos(const TabelaCodigo& t, const CaixasEntrada& c, const EstadoEntrada& e)
{
    Montagem m;
    QString expr = QString::fromLatin1(t.codigo);
    if (t.descricao) expr += S(", ") + QString::fromLatin1(t.descricao);
    m.colunas = nomesColunas(expr);
    m.select = S("SELECT ") + expr + S(" FROM ") + QString::fromLatin1(t.tabela);
    const QString codigo = QString::fromLatin1(t.colunaCodigo);
    if (t.gruposOcultos) m.onde &= semGrupos(codigo);
    if (t.ordem) m.ordem = QString::fromLatin1(t.ordem);

    const bool decisaoEstatistica = t.modo == 37 && e.ContextoDecisao == QLatin1String("EstatisticaSaneamento") &&
                                    (!c.Edit1.isEmpty() || !c.Edit2.isEmpty());
    if (decisaoEstatistica) {
        m.onde &= parecido(S("codigo"), c.Edit1 + QLatin1Char('%')) || contem(S("descricao"), c.Edit1);
    } else if (!c.Edit1.isEmpty()) {
        m.onde &= prefixo(codigo, c.Edit1);
    } else if (t.colunaDescricao && !c.Edit2.isEmpty()) {
        m.onde &= contem(QString::fromLatin1(t.colunaDescricao), c.Edit2);
    }

    const QString st = statusVisivel(c);
    switch (t.modo) {
    case 47: m.onde &= igual(S("Inativo"), 0); break;
    case 31: m.onde &= e.CondicaoExtra; break;
    case 59: m.onde &= igual(S("RestringePasta"), 1); break;
    case 56:
        if (st == QLatin1String("Ativo")) m.onde &= igual(S("INATIVO"), 0);
        if (st == QLatin1String("Inativo")) m.onde &= igual(S("INATIVO"), 1);
        break;
    default: break;
    }
    return m;
}

Montagem semFiltro(int modo, const PedidoEntrada& p, const CaixasEntrada& c)
{
    Montagem m;
    switch (modo) {
    case 36:
        m.colunas = {S("Codigo"), S("Descricao")};
        m.select = S("SELECT numero_tipo AS Codigo, descricao_tipo AS Descricao FROM Rirod_TipoContaBanco");
        m.onde &= igual(S("numero_banco"), p.Valor2);
        break;
    case 39:
        m.colunas = {S("Codigo"), S("Descricao")};
        m.select = S("SELECT CAST(PW_ID AS VARCHAR(20)) AS Codigo, PW_Descricao AS Descricao FROM Rirod_Pastas_workflow");
        m.ordem = S("PW_Descricao");
        break;
    case 40:
        m.colunas = {S("codigo")};
        m.select = S("SELECT WSub_descricao AS codigo FROM Rirod_pastas_Workflow_subStatus");
        m.ordem = S("WSub_descricao");
        break;
    case 43:
        m.colunas = {S("Codigo"), S("contrato"), S("Descricao"), S("Cliente")};
        m.select = S("SELECT W.ident AS Codigo, W.contrato, W.observacao AS Descricao, CF.Nome AS Cliente "
                     "FROM rirod_workflow W LEFT JOIN Rirod_Contratos C ON CAST(C.Numero AS VARCHAR(30)) = W.contrato "
                     "LEFT JOIN Rirod_CliFor CF ON CF.Codigo = C.Cliente");
        m.ordem = S("W.contrato, W.ident");
        break;
    case 44:
        m.colunas = {S("Codigo"), S("Descricao"), S("Contrato"), S("Cliente"), S("ObsWorkFlow")};
        m.select = S("SELECT R.id AS Codigo, R.descricao AS Descricao, W.contrato AS Contrato, CF.Nome AS Cliente, "
                     "W.observacao AS ObsWorkFlow FROM Rirod_Workflow_Regras R "
                     "LEFT JOIN rirod_workflow W ON W.ident = R.id_workflow_contrato "
                     "LEFT JOIN Rirod_Contratos C ON CAST(C.Numero AS VARCHAR(30)) = W.contrato "
                     "LEFT JOIN Rirod_CliFor CF ON CF.Codigo = C.Cliente");
        m.ordem = S("R.descricao");
        break;
    default: // 55
        m.colunas = {S("Codigo"), S("Codigo_Motivo"), S("Descricao")};
        m.select = S("SELECT OM_Id AS Codigo, Codigo AS Codigo_Motivo, Descricao FROM Rirod_Objetos_Motivo");
        if (!p.Valor2.trimmed().isEmpty()) m.onde &= igualNumero(S("OTM_Id"), p.Valor2) || igual(S("OTM_Id"), 3);
        m.onde &= contemSe(S("Descricao"), c.Edit2);
        m.ordem = S("Descricao");
        break;
    }
    return m;
}

// ---------------------------------------------------------------- places and products

Montagem lugares(const PedidoEntrada& p, const CaixasEntrada& c, const EstadoEntrada& e)
{
    Montagem m;
    switch (p.Modo) {
    case 15:
        m.colunas = {S("placa"), S("Modelo"), S("Cliente")};
        m.select = S("SELECT v.placa, m.nome AS Modelo, c.nome AS Cliente FROM rirod_veiculo v "
                     "LEFT JOIN rirod_veiculo_modelo m ON m.codigo = v.codigo_modelo "
                     "LEFT JOIN rirod_clifor c ON c.codigo = v.cliente");
        m.onde &= contemSe(S("v.placa"), c.Edit1);
        m.ordem = S("v.placa");
        break;
    case 16:
        m.colunas = {S("codigo"), S("Municipio"), S("UF")};
        m.select = S("SELECT codigo, nome AS Municipio, UF FROM rirod_municipio_ibge");
        if (!c.Edit1.isEmpty()) m.onde &= contem(S("nome"), c.Edit1) || contem(S("codigo"), c.Edit1);
        m.ordem = S("nome, uf");
        break;
    case 23:
    case 66:
        m.colunas = {S("Codigo"), S("Cidade"), S("UF")};
        m.select = S("SELECT CAST(id AS VARCHAR(20)) AS Codigo, Cidade, UF FROM Rirod_Capitais");
        m.onde &= prefixo(S("Cidade"), c.Edit1);
        m.onde &= e.CondicaoExtra;
        m.ordem = S("Cidade, UF");
        break;
    case 53:
        m.colunas = {S("UF"), S("nome")};
        m.select = S("SELECT DISTINCT UF, ' ' AS nome FROM Rirod_Capitais");
        m.onde &= prefixo(S("UF"), c.Edit1);
        m.ordem = S("UF");
        break;
    case 21:
        m.colunas = {S("Codigo"), S("Codigo_Produto"), S("Descricao")};
        m.select = S("SELECT id_produto AS Codigo, codigo_produto AS Codigo_Produto, descricao AS Descricao "
                     "FROM Rirod_produto");
        m.onde &= semGrupos(S("codigo_produto"));
        if (!c.Edit1.isEmpty())
            m.onde &= prefixo(S("codigo_produto"), c.Edit1) || SqlCondition(S("CAST(id_produto AS VARCHAR(20)) = ?"), {c.Edit1}) ||
                      contem(S("descricao"), c.Edit1);
        break;
    default: // 22
        m.colunas = {S("Codigo_Produto"), S("Codigo"), S("Descricao")};
        m.select = S("SELECT P.codigo_produto AS Codigo_Produto, P.id_produto AS Codigo, P.descricao AS Descricao "
                     "FROM Rirod_Produto_Cliente C JOIN rirod_produto P ON P.id_produto = C.id_produto");
        m.onde &= igual(S("C.Codigo_Cliente"), p.Valor1);
        if (!c.Edit1.isEmpty())
            m.onde &= prefixo(S("P.codigo_produto"), c.Edit1) ||
                      SqlCondition(S("CAST(P.id_produto AS VARCHAR(20)) = ?"), {c.Edit1}) ||
                      contem(S("P.descricao"), c.Edit1);
        break;
    }
    return m;
}

bool modoValido(int modo) { return modo >= 1 && modo <= 66 && modo != 4 && modo != 5; }

} // namespace

ContextoEntrada contextoEntrada()
{
    ContextoEntrada c;
    core::TDatam_Ger& dm = core::datamGer();
    c.instalacao = dm.instalacao();
    c.usuario = core::session().userCode;
    if (dm.sistemaAberto()) {
        c.pesquisaCliUnidade = dm.sistemaLogico(QStringLiteral("PesquisaCliUnidade"));
        c.prcontaSetor = dm.sistemaLogico(QStringLiteral("PRCONTA_SETOR"));
    }
    if (core::database().isValid()) c.vinculoMovimentacaoSetor = dm.LeParametroLogico(QStringLiteral("VinculoMovimentacaoSetor"));
    return c;
}

QString ColunaChaveEntrada(int modo, bool selecaoMultipla, bool condicaoExtra)
{
    switch (modo) {
    case 53: return QStringLiteral("UF");
    case 23: return selecaoMultipla || condicaoExtra ? QStringLiteral("Cidade") : QStringLiteral("Codigo");
    case 9:
    case 38: return QStringLiteral("Nome");
    case 15: return QStringLiteral("placa");
    case 30: return QStringLiteral("Descricao");
    default: return QStringLiteral("Codigo");
    }
}

ConsultaEntrada MontaConsultaEntrada(db::Database& db, const PedidoEntrada& p, const CaixasEntrada& c,
                                     const EstadoEntrada& e, const ContextoEntrada& ctx)
{
    ConsultaEntrada out;
    out.modo = p.Modo;
    if (!modoValido(p.Modo)) return out;

    Montagem m;
    switch (p.Modo) {
    case 1:
    case 2:
    case 42: m = clientes(db, p, c, e, ctx); break;
    case 3:
    case 12:
    case 18:
    case 54: m = pastas(db.engine(), p, c, e, ctx); break;
    case 7:
    case 19:
    case 64: m = contas(p, c, e, ctx); break;
    case 63: m = contasDeClientes(p, c); break;
    case 8:
    case 20: m = contratos(p, c, ctx); break;
    case 9:
    case 38:
    case 10:
    case 45:
    case 17:
    case 65: m = pessoas(p, c, e); break;
    case 11:
    case 46: m = outrasPartes(p, c, ctx); break;
    case 14:
    case 41: m = codigosMovimento(db, p, c, e, ctx); break;
    case 6: m = tiposDespesa(c); break;
    case 36:
    case 39:
    case 40:
    case 43:
    case 44:
    case 55: m = semFiltro(p.Modo, p, c); break;
    case 15:
    case 16:
    case 23:
    case 66:
    case 53:
    case 21:
    case 22: m = lugares(p, c, e); break;
    default:
        if (const TabelaCodigo* t = tabelaCodigo(p.Modo)) {
            m = tabelaDeCodigos(*t, c, e);
            break;
        }
        return out; // a number no list answers to
    }

    out.construida = true;
    out.sql = sqlDe(m, QStringLiteral("p"), out.params);
    if (!m.camposPagina.isEmpty() && m.limite == 0)
        out.paginacao = {kLinhasPorPaginaEntrada, m.ordem.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + m.ordem,
                         m.ordemPagina, m.camposPagina};
    out.colunas = m.colunas;
    out.colunaChave = ColunaChaveEntrada(p.Modo, e.SelecaoMultipla, !e.CondicaoExtra.isEmpty());
    if (!out.colunas.contains(out.colunaChave, Qt::CaseInsensitive) &&
        out.colunas.contains(QStringLiteral("Descricao"), Qt::CaseInsensitive))
        out.colunaChave = QStringLiteral("Descricao");
    for (const QString& col : out.colunas)
        if (col.compare(QLatin1String("Nome"), Qt::CaseInsensitive) == 0) out.colunaNome = col;
    if (p.Modo == 65) out.indiceB = 0;
    if (p.Modo == 1) {
        Montagem f;
        f.select = QStringLiteral("SELECT Codigo, Nome, Razao, Status, Ing FROM VW_Rirod_Clientes");
        f.onde = regraCliente(QStringLiteral("Codigo"));
        out.sqlAlternativo = sqlDe(f, QStringLiteral("p"), out.paramsAlternativos);
    }
    return out;
}

ComandoEntrada PaginaEntrada(const ConsultaEntrada& consulta, const QVariantList& depoisDe, bool resto)
{
    const PaginacaoEntrada& pg = consulta.paginacao;
    ComandoEntrada out{consulta.sql, consulta.params};
    if (!pg.ordemLista.isEmpty() && out.sql.endsWith(pg.ordemLista)) out.sql.chop(pg.ordemLista.size());
    QStringList ordem, valores;
    for (qsizetype i = 0; i < pg.campos.size(); ++i) {
        ordem << pg.ordem.value(i).arg(pg.campos.at(i));
        valores << pg.ordem.value(i).arg(QLatin1Char('?'));
    }
    if (!depoisDe.isEmpty()) {
        const SqlCondition depois(QStringLiteral("(%1) > (%2)").arg(ordem.join(QStringLiteral(", ")),
                                                                     valores.join(QStringLiteral(", "))),
                                  depoisDe);
        out.sql += depois.andClause(QStringLiteral("pagina"));
        out.params.insert(depois.params(QStringLiteral("pagina")));
    }
    out.sql += QStringLiteral(" ORDER BY ") + ordem.join(QStringLiteral(", "));
    if (!resto) out.sql += QStringLiteral(" LIMIT ") + QString::number(pg.tamanho);
    return out;
}

namespace {

// After the first page: the next ones as the record set is asked for more.
void continuaPaginas(db::RecordSet& tabela, const ConsultaEntrada& consulta)
{
    if (consulta.paginacao.tamanho <= 0 || tabela.recordCount() < consulta.paginacao.tamanho) return;
    tabela.setNextPage([consulta](db::RecordSet& rs, bool resto) {
        QVariantList ultima;
        for (const QString& campo : consulta.paginacao.campos) ultima << rs.valueAt(rs.recordCount() - 1, campo);
        const ComandoEntrada pagina = PaginaEntrada(consulta, ultima, resto);
        return rs.appendRows(pagina.sql, pagina.params) >= consulta.paginacao.tamanho;
    });
}

} // namespace

void AbreConsultaEntrada(db::RecordSet& tabela, db::Database& db, const ConsultaEntrada& consulta)
{
    if (!consulta.construida) return;
    const auto abre = [&](const QString& sql, const db::Params& params) {
        tabela.close();
        tabela.setDatabase(db);
        tabela.setSql(sql);
        tabela.clearParams();
        for (auto it = params.cbegin(); it != params.cend(); ++it) tabela.setParam(it.key(), it.value());
        tabela.open();
    };
    // A paged list opens on its first page.
    const ComandoEntrada lista =
        consulta.paginacao.tamanho > 0 ? PaginaEntrada(consulta, {}) : ComandoEntrada{consulta.sql, consulta.params};
    if (consulta.modo != 1 || consulta.sqlAlternativo.isEmpty()) {
        abre(lista.sql, lista.params);
        continuaPaginas(tabela, consulta);
        return;
    }
    try {
        abre(lista.sql, lista.params);
        continuaPaginas(tabela, consulta);
    } catch (const db::DbError& erro) {
        core::GravaLog({}, {}, QStringLiteral("Lista de clientes do seletor: ") + erro.text());
        abre(consulta.sqlAlternativo, consulta.paramsAlternativos);
    } catch (const std::exception& erro) {
        core::GravaLog({}, {}, QStringLiteral("Lista de clientes do seletor: ") + QString::fromUtf8(erro.what()));
        abre(consulta.sqlAlternativo, consulta.paramsAlternativos);
    }
}

} // namespace lavrix::ui_common
