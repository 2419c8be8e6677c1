// The statistics screen's statements on both engines over one small firm:
// its folder view against its catalogue, the folder selection by the fixed
// filters, each tab's condition with and without "apply", and the user's
// rights, which no line of any tab reaches past.
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "reports/data/catalogoestatistica.h"
#include "reports/data/condicoesestatistica.h"
#include "reports/data/selecaoestatistica.h"
#include "support/dbtest.h"

#include <QDateTime>

namespace lavrix::test {
namespace selecao_estatistica_teste {

using namespace reports;
using Crit = CriteriosPastasEstatistica;

// Four folders chosen so that each filter has something to find and something to leave out.
// pastas() runs a condition on the statistics view and returns the folder codes; selecao() first
// builds that condition from the fixed filters and the user's rights.
class SelecaoEstatisticaTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // F1 (C1, confidential of ADV1, principal of F2), F2 (C2, signed by
        // ASS), F3 (C2, co-litigant C1X), F4 (C3, inestimable value).
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status) VALUES ('C1', 'Um', 'C', 'Ativo'), "
                  "('C2', 'Dois', 'C', 'Ativo'), ('C3', 'Três', 'C', 'Ativo')");
        // The relation filters below search these descriptions by part of the text: "Trab" finds
        // T1, the type of F1 and F4, and "Cív" finds T2, the type of F2.
        db().exec("INSERT INTO Rirod_TipoP (Codigo, Descricao) VALUES ('T1', 'Trabalhista'), ('T2', 'Cível'), "
                  "('T3', 'Tributário')");
        // The gaps matter as much as the values. F2 has a NULL unit and F4 an empty one, F3 and F4
        // have no value, and F4 has no entry date. F3 enters at 15:00 on 28 February, so an end
        // date read as midnight would lose it.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Unidade, Advogado, TipoP, ValorCausa, "
                  "pasta_confidencial, ValorInestimavel, Dt_Cad) VALUES "
                  "('F1', 'C1', '1', 'C1', 'U1', 'ADV1', 'T1', 100, 1, 0, :d1), "
                  "('F2', 'C2', '2', 'C2', NULL, 'ADV2', 'T2', 2000, 0, 0, :d2), "
                  "('F3', 'C2', '3', 'C2', 'U2', 'ADV2', 'T3', NULL, 0, 0, :d3), "
                  "('F4', 'C3', '4', 'C3', '', 'ADV2', 'T1', NULL, NULL, 1, NULL)",
                  {{"d1", QDateTime(QDate(2026, 1, 10), QTime(0, 0))},
                   {"d2", QDateTime(QDate(2026, 2, 1), QTime(0, 0))},
                   {"d3", QDateTime(QDate(2026, 2, 28), QTime(15, 0))}});
        // C1X begins with C1, so a client search by prefix must find F3 through its co-litigant
        // although its own client is C2.
        db().exec("INSERT INTO Rirod_Litis (Codigo_Comp, Cliente, Percentual) VALUES ('F3', 'C1X', 10)");
        db().exec("INSERT INTO rirod_pastas_adv (Codigo_Comp, Codigo) VALUES ('F2', 'ASS')");
        db().exec("INSERT INTO Rirod_Proclink (Principal, Apenso) VALUES ('F1', 'F2')");
        // F2 has two AUD movements in February, one with MCliente 1 and one with 0, which tests
        // both repeated rows and authorisation. F3 has a single SEN in March, and F1 and F4 have
        // no movement.
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao, MCliente) VALUES "
                  "('F2', :a, 'AUD', 'Audiência', 1), ('F2', :b, 'AUD', 'Audiência', 0), ('F3', :c, 'SEN', 'Sentença', 1)",
                  {{"a", QDateTime(QDate(2026, 2, 5), QTime(0, 0))},
                   {"b", QDateTime(QDate(2026, 2, 20), QTime(0, 0))},
                   {"c", QDateTime(QDate(2026, 3, 2), QTime(0, 0))}});
    }

    // Runs the condition on the view under its full name, without an alias, because the conditions
    // qualify their columns with that name. An empty condition becomes 1 = 1. A join passed in
    // juntas may repeat a folder once for each joined row, and the repeats are kept.
    QStringList pastas(const db::SqlCondition& c, const QString& juntas = {})
    {
        db::Query q = db().select("SELECT " + QString::fromLatin1(kVisaoPastasEstatistica) + ".Pasta AS P FROM " +
                                      QString::fromLatin1(kVisaoPastasEstatistica) + juntas + " WHERE " +
                                      (c.isEmpty() ? QStringLiteral("1 = 1") : c.text()) + " ORDER BY 1",
                                  c.params());
        QStringList r;
        while (q.next()) r << q.text("P");
        return r;
    }
    // Passing nullopt means that no workflow status is locked for the user.
    QStringList selecao(const Crit& c, const ContextoSegurancaPastas& s = {})
    {
        return pastas(MontaSQLView(c, s, std::nullopt).condicao());
    }
};

TEST_P(SelecaoEstatisticaTest, VisaoTemOsCamposDoCatalogo)
{
    const QList<CampoCatalogo> campos = camposCatalogoPastasEstatistica();
    // These sizes are asserted, not just expected, because the loop below indexes both lists up to
    // 208 and would read past the end of a shorter one.
    ASSERT_EQ(campos.size(), 209);
    // A condition that is never true returns the column names without reading a row.
    db::Query q = db().select("SELECT * FROM VW_Rirod_Pastas_Comp_Estatisticas WHERE 0 = 1");
    ASSERT_EQ(q.columnCount(), 209);
    // Names are compared position by position, so a column moved in the view fails even if its
    // name is still there. Letter case is ignored.
    for (int i = 0; i < 209; ++i) EXPECT_EQ(q.columnName(i).toLower(), campos[i].nome.toLower()) << i;

    db::Query v = db().select("SELECT WEEK_DT_ENTRADA, MES_DT_ENTRADA, Nome_Raiz_Tribunal, Litis, Linha "
                              "FROM VW_Rirod_Pastas_Comp_Estatisticas WHERE Pasta = 'F3'");
    ASSERT_TRUE(v.next());
    // Traced: 1 January 2026 is a Thursday, so week 1 ends on Saturday the 3rd. 28 February is day
    // 59 of the year, 56 days or eight whole weeks after that Saturday, which gives week 9.
    EXPECT_EQ(v.value(0).toInt(), 9);  // 28/02/2026, a Saturday: week 9 counted from Sunday weeks with 1 January in week 1
    EXPECT_EQ(v.text("MES_DT_ENTRADA"), "02/2026");
    // F3 has the one row in Rirod_Litis.
    EXPECT_EQ(v.value(3).toInt(), 1);
    EXPECT_EQ(v.value(4).toInt(), 0);

    // The deadlines catalogue is held against the table itself. Only presence is required, so the
    // table may have further columns and another order.
    db::Query a = db().select("SELECT * FROM Rirod_Agenda WHERE 0 = 1");
    QStringList colunas;
    for (int i = 0; i < a.columnCount(); ++i) colunas << a.columnName(i).toLower();
    for (const CampoCatalogo& f : camposCatalogoPrazosEstatistica()) EXPECT_TRUE(colunas.contains(f.nome.toLower())) << f.nome.toStdString();
}

TEST_P(SelecaoEstatisticaTest, ObjetosRefeitosSobreAVisaoDasEstatisticas)
{
    // The replay drops and makes again the report views the statistics view reads.
    EXPECT_NO_THROW(db::schema::applyObjects(db()));
    // One row for each seeded folder: the view can still be read after the replay, and F2's two
    // movements must not double its row.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM VW_Rirod_Pastas_Comp_Estatisticas").toInt(), 4);
}

TEST_P(SelecaoEstatisticaTest, SelecaoDasPastasPelosFiltrosFixos)
{
    // ajusta receives criteria with their default values, so a case states only the filter it is
    // about.
    struct Caso {
        const char* nome;
        std::function<void(Crit&)> ajusta;
        QStringList esperadas;
    };
    // Points easily broken here: the unit filter also brings F2 and F4, which have no unit, unless
    // pastasSemUnidade is switched off. A search type and a list of types add up, T3 with T2
    // giving F3 and F2. A lower value bound with the upper one left at its default finds nothing,
    // not even F2's 2000. In the period without movements F3 stays, because its only movement is
    // on 2 March.
    const Caso casos[] = {
        {"nenhum filtro", [](Crit&) {}, {"F1", "F2", "F3", "F4"}},
        {"cliente e litisconsorte pelo início", [](Crit& c) { c.cliente = "C1"; }, {"F1", "F3"}},
        {"assinante sem pastas", [](Crit& c) { c.advAssinante = QString("NINGUEM"); }, {}},
        {"assinante", [](Crit& c) { c.advAssinante = QString("ASS"); }, {"F2"}},
        {"unidade com pastas sem unidade", [](Crit& c) { c.unidade = "U1"; }, {"F1", "F2", "F4"}},
        {"unidade só", [](Crit& c) { c.unidade = "U1"; c.pastasSemUnidade = false; }, {"F1"}},
        {"três tipos do diálogo", [](Crit& c) { c.listaTipoP = {"T1", "T2", "T3"}; }, {"F1", "F2", "F3", "F4"}},
        {"tipo pela busca ou pela lista", [](Crit& c) { c.tipoProcesso = QString("T3"); c.listaTipoP = {"T2"}; }, {"F2", "F3"}},
        {"tipo pela busca", [](Crit& c) { c.tipoProcesso = QString("T1"); }, {"F1", "F4"}},
        {"data de movimentação uma vez",
         [](Crit& c) { c.usarData = Crit::UsarData::Movimentacao; c.dataIni = {2026, 2, 1}; c.dataFim = {2026, 2, 28}; },
         {"F2"}},
        {"entrada até o fim do último dia",
         [](Crit& c) { c.usarData = Crit::UsarData::Entrada; c.dataIni = {2026, 2, 1}; c.dataFim = {2026, 2, 28}; },
         {"F2", "F3"}},
        {"faixa de valor", [](Crit& c) { c.valorCausa = {Currency(50), Currency(150)}; }, {"F1"}},
        {"só o limite inferior", [](Crit& c) { c.valorCausa = {Currency(50), Currency()}; }, {}},
        {"valor inestimável", [](Crit& c) { c.valorInestimavel = true; }, {"F4"}},
        {"sem movimentações no período", [](Crit& c) { c.semMovIni = {2026, 2, 1}; c.semMovFim = {2026, 2, 28}; },
         {"F1", "F3", "F4"}},
        {"somente principais sem textos", [](Crit& c) { c.relCapturar = 0; }, {"F1", "F3", "F4"}},
        {"somente dependentes sem textos", [](Crit& c) { c.relCapturar = 1; }, {"F2"}},
        {"combo sem texto nada faz", [](Crit& c) { c.relCapturar = 0; c.relPrincipalOp = 0; }, {"F1", "F2", "F3", "F4"}},
        {"principais cujo tipo contém", [](Crit& c) { c.relCapturar = 0; c.relPrincipalOp = 0; c.relPrincipal = "Trab"; },
         {"F1", "F4"}},
        {"dependentes cujo tipo contém", [](Crit& c) { c.relCapturar = 1; c.relDependenteOp = 0; c.relDependente = "Cív"; },
         {"F2"}},
        {"todas de tipo principal e dependente",
         [](Crit& c) { c.relPrincipalOp = 0; c.relPrincipal = "Trab"; c.relDependenteOp = 0; c.relDependente = "Cív"; },
         {"F1", "F2"}},
        {"relacionamento de pastas", [](Crit& c) { c.pasta = "F2"; c.usaRelacionamento = true; }, {"F1", "F2"}},
        {"texto com aspas", [](Crit& c) { c.descricao = "x' OR '1' = '1"; }, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // New criteria for each case, so no filter carries over to the next one.
        Crit crit;
        c.ajusta(crit);
        // The lists are in code order and hold each folder once, so F2 must come a single time
        // although two of its movements fall in the period. In the relation cases F2 is the only
        // dependent folder; F3 and F4, which have no link, count as principal. An operator chosen
        // without a text cancels the relation filter and brings the four folders back.
        EXPECT_EQ(selecao(crit), c.esperadas);
    }
}

TEST_P(SelecaoEstatisticaTest, WorkflowTravadoVemDoUsuario)
{
    // Only F3 gets status 7. The lock is found from user to group to status: ANA belongs to group
    // 70, whose Codigo_Workflow is 7.
    db().exec("UPDATE Rirod_Pastas SET PA_Workflowstatus = 7 WHERE Codigo_Comp = 'F3'");
    db().exec("INSERT INTO Rirod_Sec_Grupos (SecG_id, Codigo_Workflow) VALUES (70, 7)");
    db().exec("INSERT INTO Rirod_SecUsers (SecGU_SecG_id, JS_Codigo) VALUES (70, 'ANA')");
    // BIA has no row among the users, so there is no lock and the screen's own value would count.
    EXPECT_EQ(WorkflowTravadoDoUsuario(db(), "BIA"), std::nullopt);
    const auto travado = WorkflowTravadoDoUsuario(db(), "ANA");
    ASSERT_EQ(travado, 7);
    Crit c;
    c.statusWorkflow = 1;  // the locked control's value does not count
    // The criteria ask for status 1 but the lock says 7, so finding F3 shows that the lock
    // replaces the chosen value instead of being added to it.
    EXPECT_EQ(pastas(MontaSQLView(c, {}, travado).condicao()), QStringList{"F3"});
}

// Adds the entries in the order given, which matters because connectors and parentheses take their
// meaning from their place in the list.
ListaCondicoes linhas(AbaEstatistica, const CatalogoFiltros& cat, const QList<EntradaCondicao>& entradas)
{
    ListaCondicoes l;
    for (const EntradaCondicao& e : entradas) AdicionaCondicao(e, cat, l);
    return l;
}

// Finds a field's position in the catalogue, which is what an entry's campo holds. Letter case is
// ignored, and a missing field gives -1, so a caller should check the result before building a
// line from it.
int indiceDe(const CatalogoFiltros& cat, const char* nome)
{
    for (int i = 0; i < cat.size(); ++i)
        if (cat[i].NomeCampo.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Builds one condition line. As the cases below show, operator 0 is equal, 1 greater, 2 less, 3
// between, 4 contains and 5 empty; connector 1 is OU. nao negates the operator, so 5 with nao
// means not empty.
EntradaCondicao cond(int campo, int op, const QString& v1 = {}, int conector = 0, bool nao = false)
{
    EntradaCondicao e;
    e.campo = campo;
    e.operador = op;
    e.valor1 = v1;
    e.conector = conector;
    e.nao = nao;
    return e;
}
// A line that holds only a parenthesis, with no field chosen.
EntradaCondicao par(const char* p)
{
    EntradaCondicao e;
    e.tipo = QString::fromLatin1(p);
    return e;
}

TEST_P(SelecaoEstatisticaTest, MovimentacoesNosCincoCasos)
{
    const CatalogoFiltros cat = CarregaCamposAgrupamento(camposDaAba(AbaEstatistica::Movimentacoes), {}).catalogo;
    // The field is accepted under either name; the assertion below stops the test if neither is in
    // the catalogue.
    const int codmov = indiceDe(cat, "Cod_Movimentacao") >= 0 ? indiceDe(cat, "Cod_Movimentacao") : indiceDe(cat, "CodMov");
    ASSERT_GE(codmov, 0);
    // The line asks for AUD, which only F2 has, twice.
    const ListaCondicoes l = linhas(AbaEstatistica::Movimentacoes, cat, {cond(codmov, 0, "AUD")});
    using O = OpcoesAbaEstatistica;
    // Joined only for the cases applied to the listed rows, whose conditions act on the movement
    // rows under the alias MV.
    const QString juntaMov = " JOIN vw_rirod_procmov_comp MV ON VW_Rirod_Pastas_Comp_Estatisticas.Pasta = MV.Pasta";
    struct Caso {
        const char* nome;
        O opcoes;
        bool junta;
        QStringList esperadas;
    };
    // Inverting looks for folders that have a movement other than AUD, so it gives F3 alone; F1
    // and F4 have no movement at all and come in only when folders without movements are asked
    // for. Without the inversion, that same option adds F1 and F4 to F2.
    const Caso casos[] = {
        {"pastas com a movimentação", O{}, false, {"F2"}},
        {"aplicada às movimentações autorizadas", O{true, true, O::Autorizacao::Autorizadas}, true, {"F2"}},
        {"aplicada às não autorizadas", O{true, true, O::Autorizacao::NaoAutorizadas}, true, {"F2"}},
        {"invertida", O{false, false, O::Autorizacao::Todas, true}, false, {"F3"}},
        {"invertida e pastas sem movimentações", O{false, false, O::Autorizacao::Todas, true, true}, false, {"F1", "F3", "F4"}},
        {"pastas sem movimentações", O{false, false, O::Autorizacao::Todas, false, true}, false, {"F1", "F2", "F4"}},
        {"pastas sem movimentações da contagem", O{false, false, O::Autorizacao::Todas, false, false, true}, false,
         {"F1", "F2", "F4"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const CondicaoAbaEstatistica r = MontaSQLViewAba(db(), AbaEstatistica::Movimentacoes, l, cat, c.opcoes);
        ASSERT_TRUE(r.ok);
        QStringList p = pastas(r.condicao, c.junta ? juntaMov : QString());
        // With the join a folder comes once for each matching movement, and this comparison is
        // only about which folders come.
        p.removeDuplicates();
        EXPECT_EQ(p, c.esperadas);
    }
    // Authorised rows only, when applied to the listed rows.
    const CondicaoAbaEstatistica a =
        MontaSQLViewAba(db(), AbaEstatistica::Movimentacoes, l, cat, O{true, true, O::Autorizacao::Autorizadas});
    // Repeats are kept this time, so the size counts movements: of F2's two AUD rows only the one
    // with MCliente 1 may remain.
    EXPECT_EQ(pastas(a.condicao, juntaMov).size(), 1);
}

TEST_P(SelecaoEstatisticaTest, CadaAbaComESemAplicar)
{
    const struct {
        AbaEstatistica aba;
        // The aliases are part of the agreement with the conditions, which name the joined view by
        // them. Products use a LEFT JOIN so that folders without a product stay in the result,
        // where PD.Produto is NULL.
        const char* juncao;
    } abas[] = {
        {AbaEstatistica::Movimentacoes, " JOIN vw_rirod_procmov_comp MV ON V.Pasta = MV.Pasta"},
        {AbaEstatistica::Objetos, " JOIN VW_Rirod_ObjetosMov_Comp Ob ON V.Pasta = Ob.Pasta"},
        {AbaEstatistica::Distribuicoes, " JOIN vw_rirod_distribuicoes_comp Di ON V.Pasta = Di.Pasta"},
        {AbaEstatistica::Litisconsortes, " JOIN vw_rirod_litis_comp Li ON V.Pasta = Li.Pasta"},
        {AbaEstatistica::NaoClientes, " JOIN vw_rirod_naocli_comp NC ON V.Pasta = NC.Pasta"},
        {AbaEstatistica::Prazos, " JOIN Rirod_Agenda AG ON V.Pasta = AG.Pasta"},
        {AbaEstatistica::Produtos, " LEFT JOIN VW_Rirod_Pasta_Produto_Comp PD ON V.Pasta = PD.Pasta"},
        {AbaEstatistica::Trabalhista, " JOIN VW_Rirod_Trabalhista_Comp TR ON V.Pasta = TR.Pasta"},
        {AbaEstatistica::Pareceres, " JOIN VW_Rirod_Pareceres_Comp PA ON V.Pasta = PA.Pasta"},
    };
    for (const auto& a : abas) {
        SCOPED_TRACE(dadosAba(a.aba).nome.toStdString());
        QList<CampoCatalogo> campos = camposDaAba(a.aba);
        const CatalogoFiltros cat = CarregaCampos(campos, visaoDaAba(a.aba), {}).catalogo;
        const int pasta = indiceDe(cat, "Pasta");
        ASSERT_GE(pasta, 0);
        // A first "OU" stays inside the tab's expression.
        const ListaCondicoes l = linhas(a.aba, cat, {cond(pasta, 0, "F3", 1), cond(pasta, 5, {}, 0, true)});
        for (const bool aplica : {false, true}) {
            OpcoesAbaEstatistica o;
            o.aplicar = aplica;
            o.mostraLinhas = true;
            const CondicaoAbaEstatistica r = MontaSQLViewAba(db(), a.aba, l, cat, o);
            ASSERT_TRUE(r.ok);
            // Product lines count only when applied to the listed products.
            EXPECT_EQ(r.condicao.isEmpty(), a.aba == AbaEstatistica::Produtos && !aplica);
            // With no condition there is no statement to try.
            if (r.condicao.isEmpty()) continue;
            QString sql = "SELECT COUNT(*) FROM VW_Rirod_Pastas_Comp_Estatisticas V";
            if (aplica) sql += QString::fromLatin1(a.juncao);
            QString texto = r.condicao.text();
            // The condition names the view in full, but here the view has the alias V, and a table
            // with an alias can no longer be addressed by its own name.
            texto.replace("VW_Rirod_Pastas_Comp_Estatisticas.Pasta", "V.Pasta");
            // Only checks that the engine accepts the statement with its columns and parameters;
            // the count itself is not compared.
            EXPECT_NO_THROW(db().scalar(sql + " WHERE " + texto, r.condicao.params())) << texto.toStdString();
        }
        // A stray parenthesis stops the search with the tab's message.
        const ListaCondicoes errada = linhas(a.aba, cat, {par(")"), cond(pasta, 0, "F3", 1)});
        const CondicaoAbaEstatistica e = MontaSQLViewAba(db(), a.aba, errada, cat, {});
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.erro, "Ocorreu um erro ao executar o filtro direto de " + dadosAba(a.aba).nome + ". \nFavor validar o filtro");
    }
}

TEST_P(SelecaoEstatisticaTest, ProdutoVazioSozinho)
{
    const CatalogoFiltros cat = CarregaCamposAgrupamento(camposDaAba(AbaEstatistica::Produtos), {}).catalogo;
    const int produto = indiceDe(cat, "Produto");
    ASSERT_GE(produto, 0);
    ASSERT_EQ(cat[produto].Rotulo.toUpper(), "PRODUTO");
    // Operator 5 on the product asks for folders without a product.
    const ListaCondicoes l = linhas(AbaEstatistica::Produtos, cat, {cond(produto, 5)});
    OpcoesAbaEstatistica o;
    o.aplicar = true;
    o.mostraLinhas = true;
    // Alone, the line becomes a plain NULL test on the joined row, with no subquery around it.
    EXPECT_EQ(MontaSQLViewAba(db(), AbaEstatistica::Produtos, l, cat, o).condicao.text(), "PD.Produto IS NULL");
    o.aplicar = false;
    // Without "apply" there is no joined product row to test, so the line yields no condition.
    EXPECT_TRUE(MontaSQLViewAba(db(), AbaEstatistica::Produtos, l, cat, o).condicao.isEmpty());
    // With another line, the other line is tested inside and "no product" kept beside it.
    const int pasta = indiceDe(cat, "Pasta");
    const ListaCondicoes l2 = linhas(AbaEstatistica::Produtos, cat, {cond(produto, 5), cond(pasta, 0, "F1")});
    o.aplicar = true;
    const QString t = MontaSQLViewAba(db(), AbaEstatistica::Produtos, l2, cat, o).condicao.text();
    // The NULL test has to stay outside the IN: in SQL a NULL is never found by IN, so folders
    // without a product would vanish if it were moved inside. The text is compared only up to the
    // value, which is followed by the end checked below.
    EXPECT_TRUE(t.startsWith("(PD.Produto IN (SELECT PD.Produto FROM VW_Rirod_Pasta_Produto_Comp PD WHERE (1 = 1 AND PD.Pasta = "))
        << t.toStdString();
    EXPECT_TRUE(t.endsWith(" OR PD.Produto IS NULL)"));
    // Checked but hidden (counting): the other lines act on the result statement's own columns.
    o.mostraLinhas = false;
    const db::SqlCondition contagem = MontaSQLViewAba(db(), AbaEstatistica::Produtos, l2, cat, o).condicao;
    EXPECT_TRUE(contagem.text().startsWith("(1 = 1 AND VW_Rirod_Pastas_Comp_Estatisticas.Pasta = ")) << contagem.text().toStdString();
    // This text refers only to the statistics view, so it runs here without the products join.
    EXPECT_EQ(pastas(contagem), QStringList{"F1"});
}

TEST_P(SelecaoEstatisticaTest, DireitosQueNenhumaLinhaUltrapassa)
{
    // ADV2 without P6: F1 is confidential of ADV1; a record rule hides F4;
    // the profile allows C1 and C2 only.
    ContextoSegurancaPastas s;
    s.usaPastaConfidencial = true;
    s.advogado = "ADV2";
    // F4 is kept out twice, by this rule and because its client C3 is not in the profile.
    s.regraRegistro = [](const QString& col) { return db::SqlCondition(col + " <> ?", {QStringLiteral("F4")}); };
    s.clientesPerfil = QStringList{"C1", "C2"};
    // What is left for this user: F1 falls as confidential and F4 by the record rule and the
    // profile, while F2 and F3 are open folders of C2.
    const QStringList permitidas = {"F2", "F3"};

    const CatalogoFiltros catPasta = CarregaCamposAgrupamento(camposDaAba(AbaEstatistica::Pastas), {}).catalogo;
    const int pasta = indiceDe(catPasta, "Pasta");
    // Each case tries to widen the selection: by naming the hidden F1 after an OU, by putting the
    // hidden F4 in a group that starts with OU, and by a condition true for any folder with a
    // code.
    const struct {
        const char* nome;
        QList<EntradaCondicao> entradas;
    } casos[] = {
        {"OU primeiro", {cond(pasta, 0, "F1", 1)}},
        {"OU ( ... )", {[] { EntradaCondicao e = par("("); e.conector = 1; return e; }(), cond(pasta, 0, "F4"), par(")")}},
        {"OU vazio negado", {cond(pasta, 5, {}, 1, true)}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const ListaCondicoes l = linhas(AbaEstatistica::Pastas, catPasta, c.entradas);
        ASSERT_TRUE(ValidaCondicoes(db(), AbaEstatistica::Pastas, l, catPasta));
        // The user's lines must join the rights as one closed expression. AND binds tighter than
        // OR in SQL, so rights AND x OR Pasta = 'F1' without parentheses would return F1 whatever
        // the rights say.
        const db::SqlCondition tudo = MontaSQLView(Crit{}, s, std::nullopt).condicao() &&
                                      ExpressaoCondicoes(l, QString::fromLatin1(kVisaoPastasEstatistica));
        // The check is that nothing outside the permitted folders appears; a case may well return
        // fewer of them.
        for (const QString& p : pastas(tudo)) EXPECT_TRUE(permitidas.contains(p)) << p.toStdString();
        // The client filter with its co-litigants stays inside the rights too.
        Crit cli;
        // "C" is the start of each seeded client code, so this filter alone would reach the four
        // folders. Its alternative, client or co-litigant, must also be closed before the rights
        // are added.
        cli.cliente = "C";
        for (const QString& p : pastas(MontaSQLView(cli, s, std::nullopt).condicao())) EXPECT_TRUE(permitidas.contains(p));
    }
    // Every other tab with a first "OU" on the rights' selection.
    for (const AbaEstatistica aba : abasEstatistica()) {
        // The folders tab was tested above, and the products tab gives no condition when it is not
        // applied.
        if (aba == AbaEstatistica::Pastas || aba == AbaEstatistica::Produtos) continue;
        SCOPED_TRACE(dadosAba(aba).nome.toStdString());
        const CatalogoFiltros cat = CarregaCamposAgrupamento(camposDaAba(aba), {}).catalogo;
        // "Folder not empty" after an OU is the widest line a tab can offer, as it holds for any
        // row that belongs to a folder.
        const ListaCondicoes l = linhas(aba, cat, {cond(indiceDe(cat, "Pasta"), 5, {}, 1, true)});
        const CondicaoAbaEstatistica r = MontaSQLViewAba(db(), aba, l, cat, {});
        ASSERT_TRUE(r.ok);
        for (const QString& p : pastas(MontaSQLView(Crit{}, s, std::nullopt).condicao() && r.condicao))
            EXPECT_TRUE(permitidas.contains(p)) << p.toStdString();
    }
}

TEST_P(SelecaoEstatisticaTest, LinhasDaAbaDePastasPorTipo)
{
    // Gives one folder a long text field to compare in full.
    db().exec("UPDATE Rirod_Pastas SET Obs = 'Assunto inteiro' WHERE Codigo_Comp = 'F2'");
    const CatalogoFiltros cat = CarregaCamposAgrupamento(camposDaAba(AbaEstatistica::Pastas), {}).catalogo;
    const int valor = indiceDe(cat, "ValorCausa"), entrada = indiceDe(cat, "Dt_Entrada"), obs = indiceDe(cat, "Obs"),
              cliente = indiceDe(cat, "Cod_Cliente");
    // Operator 3 needs a second value, which cond() does not take, so it is filled in here.
    const auto entre = [&](const char* a, const char* b) {
        EntradaCondicao e = cond(entrada, 3, QString::fromLatin1(a));
        e.valor2 = QString::fromLatin1(b);
        return e;
    };
    // Values are typed the Brazilian way: "1.000,00" is one thousand, so F2 with 2000 passes and
    // F1 with 100 does not. Dates compare by day: "equal to 28/02/2026" finds F3 at 15:00, while
    // "greater than 01/02/2026" leaves out F2, which entered on that very day. F4 has no date and
    // matches only the test for empty. In the group, OU joins C1 and C3 and so gives F1 and F4.
    const struct {
        const char* nome;
        QList<EntradaCondicao> entradas;
        QStringList esperadas;
    } casos[] = {
        {"número com milhar", {cond(valor, 1, "1.000,00")}, {"F2"}},
        {"número vazio", {cond(valor, 5)}, {"F3", "F4"}},
        {"número não vazio", {cond(valor, 5, {}, 0, true)}, {"F1", "F2"}},
        {"número contém", {cond(valor, 4, "100")}, {"F1"}},
        {"data entre até o fim do dia", {entre("01/02/2026", "28/02/2026")}, {"F2", "F3"}},
        {"data igual ao dia", {cond(entrada, 0, "28/02/2026")}, {"F3"}},
        {"data maior", {cond(entrada, 1, "01/02/2026")}, {"F3"}},
        {"data menor", {cond(entrada, 2, "01/02/2026")}, {"F1"}},
        {"data vazia", {cond(entrada, 5)}, {"F4"}},
        {"memo inteiro", {cond(obs, 0, "Assunto inteiro")}, {"F2"}},
        {"texto contém", {cond(cliente, 4, "2")}, {"F2", "F3"}},
        {"texto não contém", {cond(cliente, 4, "2", 0, true)}, {"F1", "F4"}},
        {"texto vazio", {cond(cliente, 5)}, {}},
        {"grupo com OU", {par("("), cond(cliente, 0, "C1"), cond(cliente, 0, "C3", 1), par(")")}, {"F1", "F4"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const ListaCondicoes l = linhas(AbaEstatistica::Pastas, cat, c.entradas);
        // Stops the case if the lines do not form a valid expression, before they are run below.
        ASSERT_TRUE(ValidaCondicoes(db(), AbaEstatistica::Pastas, l, cat));
        EXPECT_EQ(pastas(ExpressaoCondicoes(l, QString::fromLatin1(kVisaoPastasEstatistica))), c.esperadas);
    }
}

TEST_P(SelecaoEstatisticaTest, CadaFiltroECadaDataRodam)
{
    // Every fixed filter at once, and each date kind: the columns exist on both engines.
    Crit c;
    // The values need not match anything; each filter only has to be filled in so that its part of
    // the statement is written and its columns are looked up.
    c.cliente = "C";
    c.identificacao = c.setor = c.pasta = c.descricao = c.outraParte = c.advOutraParte = "x";
    c.status = "Ativa";
    c.responsavel = c.advSocio = c.unidade = c.contaCliente = c.escritorio = "x";
    c.advAssinante = QString("x");
    c.statusWorkflow = 3;
    c.subStatusWorkflow = QString("x");
    c.formato = 2;
    // Fills each of the format's value fields, so that none is left out of the statement.
    for (QString& v : c.valoresFormato) v = "x";
    c.contrato = c.faseProcesso = c.rito = c.demanda = c.esfera = c.grupoEconomico = c.grupoTrabalho = "x";
    c.tipoProcesso = QString("x");
    c.listaTipoP = {"a", "b"};
    c.local = QString("x");
    c.listaTribunal = {"c"};
    c.instancia = c.numeroProcesso = c.comarca = c.uf = c.possibPerda = c.varas = "x";
    c.statusProcesso = "Ativo";
    c.valorCausa = c.valorProvavel = c.valorArbitrado = c.valorFinal = {Currency(1), Currency(2)};
    c.valorInestimavel = true;
    c.objeto = c.objetoLocal = c.objetoDecisao = c.movResponsavel = c.movDescricao = c.movDecisao = "x";
    c.semMovIni = {2026, 1, 1};
    c.semMovFim = {2026, 1, 31};
    c.relPrincipalOp = 1;
    c.relPrincipal = "x";
    c.relDependenteOp = 1;
    c.relDependente = "y";
    c.usaRelacionamento = true;
    for (int r = 0; r < 3; ++r) {
        c.relCapturar = r;
        // The three relation modes build different conditions. An empty list is expected because
        // no folder holds these values; a column unknown to the engine would instead make the
        // query throw and fail the test.
        EXPECT_EQ(selecao(c), QStringList{}) << r;
    }
    // The date kinds are run by number, each with the same period covering the year 2026. Only one
    // can be chosen at a time, so each needs a statement of its own.
    for (int k = 1; k <= 7; ++k) {
        Crit d;
        d.usarData = Crit::UsarData(k);
        d.dataIni = {2026, 1, 1};
        d.dataFim = {2026, 12, 31};
        EXPECT_NO_THROW(selecao(d)) << k;
    }
    Crit entrada;
    entrada.usarData = Crit::UsarData::Entrada;
    entrada.dataFim = {2026, 1, 31};  // the start left empty: no bound on that side
    // F1 entered on 10 January. F2 and F3 came in February, and F4, having no entry date, does not
    // pass a date filter even when it is open on one side.
    EXPECT_EQ(selecao(entrada), QStringList{"F1"});
}

LAVRIX_INSTANTIATE_DB_TEST(SelecaoEstatisticaTest);

} // namespace selecao_estatistica_teste
} // namespace lavrix::test
