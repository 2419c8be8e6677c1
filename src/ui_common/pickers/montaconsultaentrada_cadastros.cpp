// The picker lists of registries: clients and suppliers, case folders,
// client accounts, contracts, people and other parties.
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

} // namespace lavrix::ui_common::consultaentrada
