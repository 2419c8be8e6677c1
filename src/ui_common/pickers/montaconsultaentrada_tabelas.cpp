// The picker lists of codes and places: movement codes, expense types,
// the code tables, the lists without search boxes, places and products.
#include "ui_common/pickers/montaconsultaentrada_comum.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/filtroslista.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/db/sqltext.h"
#include "ui_common/ajusteuicomum.h"

namespace lavrix::ui_common::consultaentrada {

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

} // namespace lavrix::ui_common::consultaentrada
