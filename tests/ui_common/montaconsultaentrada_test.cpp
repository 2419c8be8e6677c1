// The universal picker's lists: the keys each mode lists for the search
// boxes, arguments and picker state of a call, under the user's profile
// rules and record-level security; the mode-1 fallback; the contact list.
#include "core/routines/log.h"
#include "core/serviceregistry.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "platform/dataset/recordset.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "support/dbtest.h"
#include "platform/dataset/columncaptions.h"
#include "ui_common/pickers/montaconsultacontatos.h"
#include "ui_common/pickers/montaconsultaentrada.h"
#include "ui_common/pickers/montaconsultaunidade.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::ui_common;
using db::SqlCondition;

namespace {

// A user with a client rule and folder rules of some keys.
class Regras : public core::RegrasPerfil {
public:
    std::optional<RegraCliente> cliente;
    QMap<QString, QStringList> pastas; // key -> values (rules restricting the folder search)
    bool PermitePerfilRegra(const QString&, const QString&) override { return true; }
    std::optional<QStringList> ValoresPerfilRegra(const QString& chave, bool somentePesquisa) override
    {
        if (!somentePesquisa || !pastas.contains(chave)) return std::nullopt;
        return pastas.value(chave);
    }
    std::optional<RegraCliente> RegraPerfilCliente() override { return cliente; }
};

// Record security that hides one folder from the user.
class EscondePasta : public core::SegurancaRegistro {
public:
    bool PodeMovimentarPasta(const QString&, bool) override { return true; }
    void LimpaRegistraSemEditar() override {}
    db::SqlCondition RetornaSegurancaSQL(const QString& tabela, const QString&, const QString&, const QString&,
                                         const QString& coluna, bool) override
    {
        if (tabela != QLatin1String("Rirod_Pastas")) return {};
        return SqlCondition(coluna + QStringLiteral(" <> ?"), {QStringLiteral("0001/2024")});
    }
};

// What a case sets; everything else keeps its default.
struct Caso {
    const char* nome;
    PedidoEntrada pedido;
    CaixasEntrada caixas = {};
    EstadoEntrada estado = {};
    ContextoEntrada contexto = {};
    std::optional<core::RegrasPerfil::RegraCliente> regraCliente = {};
    QMap<QString, QStringList> regrasPasta = {};
    bool seguranca = false;
    const char* esperado = ""; // keys, comma separated; sorted unless ordenado
    bool ordenado = false;
};

CaixasEntrada caixas(QString edit1 = {}, QString edit2 = {})
{
    CaixasEntrada c;
    c.Edit1 = std::move(edit1);
    c.Edit2 = std::move(edit2);
    return c;
}

PedidoEntrada pedido(int modo, QString valor1 = {}, QString valor2 = {}, QString texto1 = {}, QString texto2 = {})
{
    PedidoEntrada p;
    p.Modo = modo;
    p.Valor1 = std::move(valor1);
    p.Valor2 = std::move(valor2);
    p.Texto1 = std::move(texto1);
    p.Texto2 = std::move(texto2);
    return p;
}

template<typename F>
CaixasEntrada com(CaixasEntrada c, F f)
{
    f(c);
    return c;
}
template<typename F>
EstadoEntrada estado(F f)
{
    EstadoEntrada e;
    f(e);
    return e;
}

class MontaConsultaEntradaTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Tables and columns of the subsystems that own them, as the lists read them.
        db::schema::runStructureText(db(), QStringLiteral(
            "CREATE TABLE IF NOT EXISTS Rirod_P_Sucesso (Codigo VARCHAR(20));\n"
            "CREATE TABLE IF NOT EXISTS Rirod_objetos (Codigo VARCHAR(20), Descricao VARCHAR(100));\n"
            "CREATE TABLE IF NOT EXISTS Rirod_Esfera (Descricao VARCHAR(50));\n"
            "CREATE TABLE IF NOT EXISTS Rirod_Plantas (Cliente VARCHAR(20), Descricao VARCHAR(80));\n"
            "CREATE TABLE IF NOT EXISTS Rirod_PrioridadeProc (Id INTEGER, Descricao VARCHAR(50));\n"
            "CREATE TABLE IF NOT EXISTS Rirod_Causa_Pedir (Id_Causa_Pedir INTEGER, Descricao VARCHAR(50));\n"
            "CREATE TABLE IF NOT EXISTS Rirod_Causa_Real (Id_Causa_Real INTEGER, Descricao VARCHAR(50));\n"
            "CREATE TABLE IF NOT EXISTS Rirod_Hierarquia (Id INTEGER, Descricao VARCHAR(50));\n"
            "CREATE TABLE IF NOT EXISTS Rirod_TipoContaBanco (numero_tipo VARCHAR(5), descricao_tipo VARCHAR(50), "
            "numero_banco VARCHAR(5));\n"
            "CREATE TABLE IF NOT EXISTS Rirod_Objetos_Motivo (OM_Id INTEGER, Codigo VARCHAR(20), Descricao VARCHAR(100), "
            "OTM_Id INTEGER);\n"
            "CREATE TABLE IF NOT EXISTS rirod_veiculo (placa VARCHAR(10) NOT NULL, codigo_modelo INTEGER NOT NULL, ano INTEGER, cliente VARCHAR(20) NOT NULL, cor VARCHAR(30), chassis VARCHAR(100));\n"
            "CREATE TABLE IF NOT EXISTS rirod_veiculo_modelo (codigo INTEGER NOT NULL, codigo_montadora INTEGER NOT NULL, nome VARCHAR(40) NOT NULL);\n"
            "CREATE TABLE IF NOT EXISTS Rirod_Produto_Cliente (Codigo_Cliente VARCHAR(20), id_produto INTEGER);\n"
            "ALTER TABLE Rirod_ProjetoConta ADD COLUMN IF NOT EXISTS Setor_Custo VARCHAR(20);\n"
            "ALTER TABLE Rirod_Contratos ADD COLUMN IF NOT EXISTS tipo VARCHAR(10);\n"
            "ALTER TABLE Rirod_Capitais ADD COLUMN IF NOT EXISTS id INTEGER;\n"
            "ALTER TABLE rirod_municipio_ibge ADD COLUMN IF NOT EXISTS UF VARCHAR(2);\n"
            "ALTER TABLE rirod_produto ADD COLUMN IF NOT EXISTS id_produto INTEGER;\n"
            "ALTER TABLE rirod_produto ADD COLUMN IF NOT EXISTS descricao VARCHAR(100);\n"
            "ALTER TABLE Rirod_TipoP ADD COLUMN IF NOT EXISTS RestringePasta SMALLINT;\n"
            "ALTER TABLE Rirod_Unidade ADD COLUMN IF NOT EXISTS Inativo SMALLINT;\n"
            "ALTER TABLE Rirod_Codigo ADD COLUMN IF NOT EXISTS Ativo SMALLINT;\n"
            "ALTER TABLE Rirod_GrupoAdvogado ADD COLUMN IF NOT EXISTS Socio SMALLINT;\n"
            "ALTER TABLE Rirod_Sistema ADD COLUMN IF NOT EXISTS Status SMALLINT;\n"
            "ALTER TABLE Rirod_Advogado ADD COLUMN IF NOT EXISTS VisualizarAdvAgenda SMALLINT;\n"
            "ALTER TABLE rirod_workflow ADD COLUMN IF NOT EXISTS observacao VARCHAR(255);\n"));
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Unidade, GrupoCli) VALUES "
            "('C1', 'Ana Souza', 'Acme Ltda', 'Ativo', 'C', 'U1', 'G1'), "
            "('C2', 'Bruno Lima', 'Beta Comércio', 'Inativo', 'C', 'U2', NULL), "
            "('C3', 'Ângela Rocha', 'Acme Filial', 'Ativo', 'C', 'U2', 'G1'), "
            "('F1', 'Fornecedor X', 'Xis Fornecimentos', 'Ativo', 'F', NULL, NULL);"
            "INSERT INTO Rirod_GrupoCliente (Codigo, Descricao) VALUES ('G1', 'Grupo Acme');"
            "INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, OutraParte, Status, Setor, IDForm) "
            "VALUES ('0001/2024', '0001', '2024', 'C1', 'Ação trabalhista', 'João', 'Ativa', '01.1', 3), "
            "('0002/2024', '0002', '2024', 'C1', 'Cobrança', 'Maria', 'Inativa', '7', 1), "
            "('0003/2024', '0003', '2024', 'C3', 'Revisional', 'Banco', 'Ativa', '02.1', 1);"
            "INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_NumPrc_Sonumeros) VALUES ('0003/2024', '50012345');"
            "INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Descricao, Ativo, Setor_Custo) VALUES "
            "('C1', '01', 'Conta um', 'S', '01.1'), ('C1', '02', 'Conta dois', 'N', NULL), "
            "('C3', '01', 'Outra', 'S', '02.1'), ('C2', '09', 'Beta conta', 'S', NULL);"
            "INSERT INTO Rirod_CodMov (Codigo, Descricao, CM_Setor, Status) VALUES "
            "('M1', 'Audiência', '01.1', 'Ativo'), ('M2', 'Despacho', NULL, 'Ativo'), ('M3', 'Perícia', '02.1', 'A'), "
            "('M4', 'Recurso', '01.', 'Inativo'), ('M5', 'Sentença', '', 'I');"
            "INSERT INTO Rirod_Mov_Setor (cod_movimentacao, cod_setor) VALUES ('M1', '01.1'), ('M3', '02.1');"
            "INSERT INTO Rirod_Outra_Parte (Codigo, Descricao, TipoOutraParte) VALUES ('O1', 'Parte cliente', 1), "
            "('O2', 'Parte dois', 2), ('O3', 'Parte três', 2);"
            "INSERT INTO Rirod_Objetos_Motivo (OM_Id, Codigo, Descricao, OTM_Id) VALUES (1, 'A', 'Motivo A', 1), "
            "(2, 'B', 'Motivo B', 2), (3, 'C', 'Geral', 3);"
            "INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('A1', 'Carla', 'Ativo'), "
            "('A2', 'x'') OR (''1''=''1', 'Inativo');"
            "INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('01.', 'Contencioso'), ('01.1', 'Cível');"
            "INSERT INTO Rirod_Contato_Cli (Cliente, Nome, Status, E_mail) VALUES ('C1', 'Paulo', 0, 'p@acme'), "
            "('C1', 'Rita', 1, 'r@acme'), ('C3', 'Sara', 0, 's@acme');"));
        db().execBatch(QStringLiteral(
            "DELETE FROM Rirod_Tipo_OutraParte;"
            "INSERT INTO Rirod_Tipo_OutraParte (Tipo, Descricao, NaoCliente) VALUES (1, 'Cliente', 0), "
            "(2, 'Não cliente', 1);"));
    }
    void TearDown() override
    {
        core::installService<core::RegrasPerfil>(nullptr);
        core::installService<core::SegurancaRegistro>(nullptr);
        DbTest::TearDown();
    }

    QStringList chaves(const ConsultaEntrada& c)
    {
        QStringList out;
        db::Query q = db().query(c.sql, c.params);
        q.exec();
        while (q.next()) out << q.text(c.colunaChave);
        return out;
    }
};

TEST_P(MontaConsultaEntradaTest, ListaAsChavesDeCadaCaso)
{
    const auto setor = [](const QString& s) {
        return estado([&](EstadoEntrada& e) {
            e.VinculaContaSetor = true;
            e.SetorConta = s;
        });
    };
    const CaixasEntrada status = com(caixas(), [](CaixasEntrada& c) { c.statusVisivel = true; });
    const CaixasEntrada livre5001 = com(caixas(), [](CaixasEntrada& c) { c.edt_consulta_livre = QStringLiteral("5001"); });
    PedidoEntrada limite1 = pedido(46);
    limite1.Limite = 1;
    PedidoEntrada formulario3 = pedido(54);
    formulario3.TipoFormulario = 3;
    ContextoEntrada unidade;
    unidade.pesquisaCliUnidade = true;
    ContextoEntrada vinculo;
    vinculo.vinculoMovimentacaoSetor = true;
    const auto injecao = QStringLiteral("x') OR ('1'='1");

    const Caso casos[] = {
        // Clients and suppliers.
        {"clientes, caixas vazias", pedido(1), caixas(), {}, {}, {}, {}, false, "C3,C1,C2", true},
        {"clientes por prefixo da razão", pedido(1), caixas("acme"), {}, {}, {}, {}, false, "C3,C1", true},
        {"clientes por parte do nome, sem acento", pedido(1), caixas({}, "angela"), {}, {}, {}, {}, false, "C3"},
        {"clientes: nome e segunda caixa", pedido(1), com(caixas({}, "a"), [](CaixasEntrada& c) { c.Edit3 = "rocha"; }),
         {}, {}, {}, {}, false, "C3"},
        {"clientes: segunda caixa sem a primeira não filtra", pedido(1),
         com(caixas(), [](CaixasEntrada& c) { c.Edit3 = "rocha"; }), {}, {}, {}, {}, false, "C1,C2,C3"},
        {"cliente exato fora da regra de perfil", pedido(1, "C2"), caixas(), {}, {},
         core::RegrasPerfil::RegraCliente{{"C1", "C3"}, false}, {}, false, ""},
        {"cliente exato dentro da regra", pedido(1, "C3"), caixas(), {}, {},
         core::RegrasPerfil::RegraCliente{{"C1", "C3"}, false}, {}, false, "C3"},
        {"clientes fora de uma regra negada", pedido(1), caixas(), {}, {},
         core::RegrasPerfil::RegraCliente{{"C1"}, true}, {}, false, "C2,C3"},
        {"clientes da unidade escolhida", pedido(1), com(caixas(), [](CaixasEntrada& c) { c.cmbUnidade = "U2"; }), {},
         unidade, {}, {}, false, "C2,C3"},
        {"unidade ignorada sem PesquisaCliUnidade", pedido(1), com(caixas(), [](CaixasEntrada& c) { c.cmbUnidade = "U2"; }),
         {}, {}, {}, {}, false, "C1,C2,C3"},
        {"clientes ativos", pedido(42), caixas(), {}, {}, {}, {}, false, "C1,C3"},
        {"fornecedores", pedido(2), caixas(), {}, {}, {}, {}, false, "F1"},
        {"texto com aspas na caixa é literal", pedido(1), caixas(injecao), {}, {}, {}, {}, false, ""},
        // Folders.
        {"pastas do cliente pela razão", pedido(3, "C1"), caixas("acme"), {}, {}, {}, {}, false, "0001/2024,0002/2024"},
        {"pastas: caixa limpa descarta o cliente", pedido(3, "C1"), caixas(), {}, {}, {}, {}, false,
         "0001/2024,0002/2024,0003/2024"},
        {"pastas pelo número do processo", pedido(3), livre5001, {}, {}, {}, {}, false, "0003/2024"},
        {"pastas pelo código", pedido(3), com(caixas(), [](CaixasEntrada& c) { c.edt_consulta_livre = "0002"; }), {}, {},
         {}, {}, false, "0002/2024"},
        {"pastas com a condição de status", pedido(3), caixas(),
         estado([](EstadoEntrada& e) { e.CondicaoStatusPasta = SqlCondition("Pastas.Status <> ?", {"Inativa"}); }), {}, {},
         {}, false, "0001/2024,0003/2024"},
        {"pastas pela parte contrária", pedido(3), caixas({}, "maria"), {}, {}, {}, {}, false, "0002/2024"},
        {"pastas sob a segurança de registros", pedido(3), caixas(), {}, {}, {}, {}, true, "0002/2024,0003/2024"},
        {"pastas sob a regra de setor", pedido(3), caixas(), {}, {}, {}, {{"setor_custo", {"01.1", "7"}}}, false,
         "0001/2024,0002/2024"},
        {"pastas sob a regra de cliente", pedido(12), caixas(), {}, {}, core::RegrasPerfil::RegraCliente{{"C3"}, false}, {},
         false, "0003/2024"},
        {"pastas ativas de um formulário", formulario3, caixas(), {}, {}, {}, {}, false, "0001/2024"},
        {"uma pasta", pedido(18, "0002/2024"), caixas(), {}, {}, {}, {}, false, "0002/2024"},
        // Client accounts.
        {"contas de dois clientes", pedido(7, "C1,C3"), caixas(), {}, {}, {}, {}, false, "01,01,02"},
        {"contas ativas por perfil", pedido(7, "C1"), caixas(), {}, [] { ContextoEntrada c; c.instalacao = "Tobrin"; return c; }(),
         {}, {}, false, "01"},
        {"contas ativas do setor ou sem setor", pedido(19), caixas(), setor("01.1"), {}, {}, {}, false, "01,09"},
        {"contas de qualquer cliente, lista por código", pedido(63, {}, "C1,C3", {}, "="), caixas(), {}, {}, {}, {}, false,
         "C1;01,C1;02,C3;01"},
        {"contas de qualquer cliente pelo nome", pedido(63, {}, "ana", {}, "LIKE"), caixas(), {}, {}, {}, {}, false,
         "C1;01,C1;02"},
        // Movement codes.
        {"códigos do setor da pasta", pedido(14, {}, {}, {}, "0001/2024"), caixas(), {}, {}, {}, {}, false, "M1,M2,M4,M5"},
        {"códigos do setor pelo vínculo", pedido(14, {}, {}, {}, "0001/2024"), caixas(), {}, vinculo, {}, {}, false,
         "M1,M2,M4,M5"},
        {"vínculo exclui o código de outro setor", pedido(14, {}, {}, {}, "0003/2024"), caixas(), {}, vinculo, {}, {}, false,
         "M2,M3,M4,M5"},
        {"setor sem ponto", pedido(14, {}, {}, {}, "0002/2024"), caixas(), {}, {}, {}, {}, false, "M2,M5"},
        {"códigos ativos com o status visível", pedido(14), status, {}, {}, {}, {}, false, "M1,M2,M3"},
        {"status oculto não filtra", pedido(14), caixas(), {}, {}, {}, {}, false, "M1,M2,M3,M4,M5"},
        // Other parties and reasons.
        {"partes de tipos não cliente", pedido(46), caixas(), {}, {}, {}, {}, false, "O2,O3"},
        {"motivos do tipo e do tipo 3, caixa vazia", pedido(55, {}, "1"), caixas(), {}, {}, {}, {}, false, "3,1", true},
        // Code tables.
        {"setores sem grupos", pedido(34), caixas(), {}, {}, {}, {}, false, "01.1"},
        {"setores com grupos", pedido(58), caixas(), {}, {}, {}, {}, false, "01.,01.1"},
        // Caller conditions are bound.
        {"condição do chamador é literal", pedido(10), caixas(),
         estado([&](EstadoEntrada& e) { e.CondicaoExtra = SqlCondition::equals("Nome", injecao); }), {}, {}, {}, false, "A2"},
        {"advogados ativos", pedido(10), status, {}, {}, {}, {}, false, "A1"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto regras = std::make_shared<Regras>();
        regras->cliente = caso.regraCliente;
        regras->pastas = caso.regrasPasta;
        core::installService<core::RegrasPerfil>(regras);
        core::installService<core::SegurancaRegistro>(caso.seguranca ? std::make_shared<EscondePasta>() : nullptr);
        const ConsultaEntrada c = MontaConsultaEntrada(db(), caso.pedido, caso.caixas, caso.estado, caso.contexto);
        ASSERT_TRUE(c.construida);
        QStringList obtido = chaves(c);
        if (!caso.ordenado) obtido.sort();
        EXPECT_EQ(obtido.join(QLatin1Char(',')), QString::fromUtf8(caso.esperado));
    }
    // The limit of non-client parties (the list has no order: any one of them).
    core::installService<core::RegrasPerfil>(nullptr);
    EXPECT_EQ(chaves(MontaConsultaEntrada(db(), limite1, caixas(), {}, {})).size(), 1);
}

TEST_P(MontaConsultaEntradaTest, PlacasMostramONomeDoModeloEODoCliente)
{
    // The vehicle names its model by the model's integer code.
    db().execBatch(QStringLiteral(
        "INSERT INTO rirod_veiculo_modelo (codigo, codigo_montadora, nome) VALUES (7, 1, 'Sedan'), (8, 1, 'Hatch');"
        "INSERT INTO rirod_veiculo (placa, codigo_modelo, cliente) VALUES ('ABC1D23', 8, 'C1'), ('XYZ9K87', 7, 'C2');"));
    CaixasEntrada c = caixas();
    c.Edit1 = QStringLiteral("ABC1");
    const ConsultaEntrada q = MontaConsultaEntrada(db(), pedido(15), c, {}, {});
    db::Query r = db().query(q.sql, q.params);
    r.exec();
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(QStringLiteral("placa")), QStringLiteral("ABC1D23"));
    EXPECT_EQ(r.text(QStringLiteral("Modelo")), QStringLiteral("Hatch"));
    EXPECT_EQ(r.text(QStringLiteral("Cliente")), QStringLiteral("Ana Souza"));
    EXPECT_FALSE(r.next());
}

TEST_P(MontaConsultaEntradaTest, BuscasSeguemNomesECodigosAlterados)
{
    // The search indexes follow inserts, changes and deletions.
    db().execBatch(QStringLiteral(
        "UPDATE Rirod_CliFor SET Razao = 'Zeta Indústria' WHERE Codigo = 'C2';"
        "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF) VALUES ('C4', 'Novo', 'Zeta Nova', 'C');"
        "DELETE FROM Rirod_CliFor WHERE Codigo = 'C3';"
        "UPDATE Rirod_Pastas SET Codigo_Comp = '0009/2025' WHERE Codigo_Comp = '0002/2024';"));
    const auto lista = [&](int modo, const CaixasEntrada& c) {
        QStringList l = chaves(MontaConsultaEntrada(db(), pedido(modo), c, {}, {}));
        l.sort();
        return l.join(QLatin1Char(','));
    };
    EXPECT_EQ(lista(1, caixas({}, "industria")), QStringLiteral("C2"));
    EXPECT_EQ(lista(1, caixas({}, "comércio")), QString());
    EXPECT_EQ(lista(1, caixas("zeta")), QStringLiteral("C2,C4"));
    EXPECT_EQ(lista(1, caixas({}, "rocha")), QString());
    const auto livre = [](const char* t) {
        return com(caixas(), [t](CaixasEntrada& c) { c.edt_consulta_livre = QString::fromUtf8(t); });
    };
    EXPECT_EQ(lista(3, livre("0009/2")), QStringLiteral("0009/2025"));
    EXPECT_EQ(lista(3, livre("0002/2")), QString());
}

TEST_P(MontaConsultaEntradaTest, CadaModoLeSuaTabela)
{
    // Every list runs on both engines with all boxes filled; modes 0, 4, 5,
    // the unused numbers 13 and 33 and those above 66 build nothing.
    CaixasEntrada c = caixas("a", "b");
    c.Edit3 = "c";
    c.Edit4 = "d";
    c.edt_consulta_livre = "1";
    c.statusVisivel = true;
    c.indiceBIndice = 1;
    for (int modo = 0; modo <= 67; ++modo) {
        SCOPED_TRACE(modo);
        const ConsultaEntrada consulta =
            MontaConsultaEntrada(db(), pedido(modo, "C1", "1", "x", "0001/2024"), c, {}, {});
        const bool nada = modo == 0 || modo == 4 || modo == 5 || modo == 13 || modo == 33 || modo > 66;
        EXPECT_EQ(consulta.construida, !nada);
        if (nada) continue;
        EXPECT_NO_THROW(chaves(consulta));
    }
    EXPECT_NO_THROW(chaves(MontaConsultaUnidade(c)));
}

TEST_P(MontaConsultaEntradaTest, CadaListaMostraPalavrasSobreAsColunas)
{
    // The picker heads each column of a list with its name in words: no
    // list has a column that reads as a raw name.
    QStringList cruas;
    for (int modo = 1; modo <= 66; ++modo) {
        const ConsultaEntrada consulta = MontaConsultaEntrada(db(), pedido(modo, "C1", "1", "x", "0001/2024"), caixas(), {}, {});
        if (!consulta.construida) continue;
        db::RecordSet rs;
        AbreConsultaEntrada(rs, db(), consulta);
        for (const QString& campo : rs.fieldNames()) {
            QString nome = campo;
            for (const QString& c : consulta.colunas)
                if (c.compare(campo, Qt::CaseInsensitive) == 0) nome = c;
            const QString legenda = db::columnCaption(nome);
            if (db::looksLikeColumnName(legenda)) cruas << QStringLiteral("%1: %2 (%3)").arg(modo).arg(legenda, nome);
        }
    }
    EXPECT_TRUE(cruas.isEmpty()) << cruas.join(QStringLiteral("; ")).toStdString();
}

TEST_P(MontaConsultaEntradaTest, ListaDeClientesQueFalhaCaiNaListaSemFiltrosEFicaNoLog)
{
    QTemporaryDir pasta;
    core::log::setTempFolderForTesting(pasta.path() + QLatin1Char('/'));
    auto regras = std::make_shared<Regras>();
    regras->cliente = core::RegrasPerfil::RegraCliente{{"C1"}, true};
    core::installService<core::RegrasPerfil>(regras);
    ConsultaEntrada c = MontaConsultaEntrada(db(), pedido(1), caixas("acme"), {}, {});
    c.sql.replace(QStringLiteral("VW_Rirod_Clientes"), QStringLiteral("VW_Inexistente"));

    db::RecordSet tabela;
    AbreConsultaEntrada(tabela, db(), c);
    QStringList lidos;
    for (tabela.first(); !tabela.eof(); tabela.next()) lidos << tabela.fieldByName(QStringLiteral("Codigo")).asString();
    lidos.sort();
    EXPECT_EQ(lidos, QStringList({"C2", "C3"}));
    const QStringList logs = QDir(pasta.path() + QStringLiteral("/Lavrix")).entryList({QStringLiteral("*.log")});
    ASSERT_EQ(logs.size(), 1);
    QFile log(pasta.path() + QStringLiteral("/Lavrix/") + logs.first());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("VW_Inexistente"), Qt::CaseInsensitive));

    // Any other list lets the failure through.
    ConsultaEntrada outra = MontaConsultaEntrada(db(), pedido(2), caixas(), {}, {});
    outra.sql.replace(QStringLiteral("VW_Rirod_Fornec"), QStringLiteral("VW_Inexistente"));
    EXPECT_THROW(AbreConsultaEntrada(tabela, db(), outra), db::DbError);
    core::log::setTempFolderForTesting({});
}

// A single pick of clients reads its list in pages in the order the grid
// shows it (folded name, corporate name, code): the pages, however cut,
// give the whole list once, ties across page ends and the last page too.
TEST_P(MontaConsultaEntradaTest, PaginasDeClientesDaoAListaInteiraNaOrdemMostrada)
{
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES "
        "('P1', 'José Silva', 'Zeta', 'Ativo', 'C'), ('P2', 'JOSE SILVA', 'Alfa', 'Ativo', 'C'), "
        "('P3', 'jose silva', 'Alfa', 'Ativo', 'C'), ('P4', NULL, 'Nula', 'Ativo', 'C'), "
        "('P5', '', 'Vazia', 'Ativo', 'C'), ('P6', 'Ana Souza', 'Acme Ltda', 'Ativo', 'C'), "
        "('P7', 'Bia', 'B', 'Ativo', 'C'), ('P8', 'bia', 'B', 'Ativo', 'C');"));
    const QStringList todos{"P4", "P5", "C1", "P6", "C3", "P7", "P8", "C2", "P2", "P3", "P1"};
    struct Caso {
        const char* nome;
        CaixasEntrada caixas;
        int tamanho;
        bool deUmaVez; // the rest at once after the first page
        QStringList esperado;
        int paginas;   // reads, the first included, until nothing more is asked
    };
    const Caso casos[] = {
        {"pages of three", caixas(), 3, false, todos, 4},
        {"the rest at once", caixas(), 3, true, todos, 2},
        {"a full last page", caixas(), 11, false, todos, 2},
        {"one page", caixas(), kLinhasPorPaginaEntrada, false, todos, 1},
        {"a name", caixas({}, QStringLiteral("silva")), 2, false, {"P2", "P3", "P1"}, 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ConsultaEntrada c = MontaConsultaEntrada(db(), pedido(1), caso.caixas, {}, {});
        ASSERT_EQ(c.paginacao.tamanho, kLinhasPorPaginaEntrada);
        c.paginacao.tamanho = caso.tamanho;
        db::RecordSet tabela;
        AbreConsultaEntrada(tabela, db(), c);
        EXPECT_EQ(tabela.recordCount(), std::min<int>(caso.tamanho, caso.esperado.size()));
        int paginas = 1;
        if (caso.deUmaVez && tabela.canFetchMore()) {
            tabela.fetchAll();
            ++paginas;
        }
        for (; tabela.canFetchMore() && paginas < 20; ++paginas) {
            const int antes = tabela.recordCount();
            tabela.fetchMore();
            EXPECT_LE(tabela.recordCount() - antes, caso.tamanho);
        }
        EXPECT_FALSE(tabela.canFetchMore());
        EXPECT_EQ(paginas, caso.paginas);
        QStringList lidos;
        for (tabela.first(); !tabela.eof(); tabela.next()) lidos << tabela.fieldByName(QStringLiteral("Codigo")).asString();
        EXPECT_EQ(lidos, caso.esperado);
    }
    // A pick of several rows, and an exact code, read the list whole.
    EXPECT_EQ(MontaConsultaEntrada(db(), pedido(1), caixas(), estado([](EstadoEntrada& e) { e.SelecaoMultipla = true; }), {})
                  .paginacao.tamanho,
              0);
    EXPECT_EQ(MontaConsultaEntrada(db(), pedido(1, QStringLiteral("P1")), caixas(), {}, {}).paginacao.tamanho, 0);
}

TEST_P(MontaConsultaEntradaTest, ListaDeContatos)
{
    struct CasoContato {
        const char* nome;
        PedidoContatos pedido;
        std::optional<core::RegrasPerfil::RegraCliente> regra;
        const char* esperado; // client:contact, sorted
    };
    const auto p = [](bool comContato, QString listaPor, QString edit1, QString status = "Todos", QString grupo = {}) {
        PedidoContatos r;
        r.somenteComContato = comContato;
        r.indiceBTexto = std::move(listaPor);
        r.Edit1 = std::move(edit1);
        r.Cbx_Status = std::move(status);
        r.grupo = std::move(grupo);
        return r;
    };
    const CasoContato casos[] = {
        {"só clientes com contato", p(true, "Nome", {}), {}, "C1:Paulo,C1:Rita,C3:Sara"},
        {"cliente sem contato aparece uma vez", p(false, "Nome", {}), {}, "C1:Paulo,C1:Rita,C2:,C3:Sara,F1:"},
        {"nome exato", p(true, "Nome", "ana souza"), {}, "C1:Paulo,C1:Rita"},
        {"parte do nome só com curinga", p(true, "Nome", "souza"), {}, ""},
        {"parte do nome entre %", p(true, "Nome", "%souza%"), {}, "C1:Paulo,C1:Rita"},
        {"clientes ativos", p(false, "Codigo", {}, "Ativo"), {}, "C1:Paulo,C1:Rita,C3:Sara,F1:"},
        {"grupo econômico", p(false, "Codigo", {}, "Todos", "G1"), {}, "C1:Paulo,C1:Rita,C3:Sara"},
        {"regra de perfil do usuário", p(true, "Nome", {}), core::RegrasPerfil::RegraCliente{{"C3"}, false}, "C3:Sara"},
    };
    for (const CasoContato& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto regras = std::make_shared<Regras>();
        regras->cliente = caso.regra;
        core::installService<core::RegrasPerfil>(regras);
        const ConsultaEntrada c = MontaConsultaContatos(caso.pedido);
        QString sql = c.sql;
        db::Query q = db().query(sql.replace(QStringLiteral("SELECT "), QStringLiteral("SELECT C.Codigo AS Cli, ")),
                                 c.params);
        q.exec();
        QStringList obtido;
        while (q.next()) {
            obtido << q.text(QStringLiteral("Cli")) + QLatin1Char(':') + q.text(QStringLiteral("Contato"));
            // A client without contacts has no key to hand back.
            if (q.text(QStringLiteral("Contato")).isEmpty()) EXPECT_TRUE(q.text(QStringLiteral("Codigo")).isEmpty());
        }
        obtido.sort();
        EXPECT_EQ(obtido.join(QLatin1Char(',')), QString::fromUtf8(caso.esperado));
    }
}

LAVRIX_INSTANTIATE_DB_TEST(MontaConsultaEntradaTest);

} // namespace
