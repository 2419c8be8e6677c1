// The report generator's criteria as folder sets on one small base, on both
// engines: the fixed criteria of both assemblers, the relationship step, the
// direct filters inside the folder security, and the page conditions.
#include "platform/db/query.h"
#include "reports/rules/montasql.h"
#include "support/dbtest.h"

#include <functional>

namespace lavrix::test {
namespace {

using namespace reports;
using core::LinhaFiltroDireto;

// Builds one condition row of a filter page, leaving its type at the struct's default. The value
// is decoded as UTF-8 so accented text survives, while field and connector are read as Latin-1 and
// should stay plain ASCII here.
LinhaFiltroDireto condicaoLinha(const char* campo, const char* valor, const char* conector = "", int operador = 0)
{
    LinhaFiltroDireto l;
    l.campo = QString::fromLatin1(campo);
    l.valor1 = QString::fromUtf8(valor);
    l.conector = QString::fromLatin1(conector);
    l.operador = operador;
    return l;
}
// An opening bracket carries a connector because it has to be joined to whatever stands before it;
// a closing bracket, built by fechaLinha, needs none.
LinhaFiltroDireto abreLinha(const char* conector = "")
{
    LinhaFiltroDireto l;
    l.tipo = LinhaFiltroDireto::Tipo::Abre;
    l.conector = QString::fromLatin1(conector);
    return l;
}
LinhaFiltroDireto fechaLinha()
{
    LinhaFiltroDireto l;
    l.tipo = LinhaFiltroDireto::Tipo::Fecha;
    return l;
}

class MontaSQLTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns from that function alone, so it
        // has to be checked again here before the connection is used.
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status) VALUES ('C1', 'Um', 'C', 'Ativo'), "
                  "('C2', 'Dois', 'C', 'Ativo'), ('C3', 'Tres', 'C', 'Ativo')");
        // F1 confidential of ADV1; F4's client has no client row.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, Config3, ValorCausa, Unidade, "
                  "Advogado, TipoP, pasta_confidencial, DataPrazo, Tribunal) VALUES "
                  "('F1', 'C1', '1', 'C1', 'Ação trabalhista', 'grupo ALFA', 100, 'U1', 'ADV1', 'T1', 1, :prazo, NULL), "
                  "('F2', 'C2', '2', 'C2', 'Cobrança', NULL, 500, NULL, 'ADV2', 'T2', 0, NULL, NULL), "
                  "('F3', 'C1', '3', 'C1', 'Despejo', NULL, 0, 'U2', 'ADV2', NULL, NULL, NULL, NULL), "
                  "('F4', 'ZZ', '4', 'ZZ', 'Sem cliente', NULL, 10, NULL, 'ADV2', NULL, 0, NULL, NULL), "
                  "('F5', 'C3', '5', 'C3', 'Inventário', NULL, NULL, '', 'ADV2', NULL, 0, NULL, 'TJSP')",
                  {{"prazo", QDateTime(QDate(2026, 3, 10), QTime(15, 0))}});
        // F2 belongs to client C2 and reaches the "cliente e co-parte" case through this row
        // alone. The criterion there is "C1" and the co-party is "C1X", so the co-party comparison
        // has to accept a longer code.
        db().exec("INSERT INTO Rirod_Litis (Codigo_Comp, Cliente, Percentual) VALUES ('F2', 'C1X', 10)");
        db().exec("INSERT INTO rirod_pastas_adv (Codigo_Comp, Codigo) VALUES ('F2', 'ASS')");
        // F1 has a current and a former process, F2 one process, F3 and F5 none. The cases with
        // the new distribution depend on exactly this: an inner join drops F3 and F5, and a plain
        // join would list F1 twice.
        db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_NumPrc, D_Atual, D_Tribunal, D_Vara) VALUES "
                  "('F1', '111', 1, 'TJSP', 'V1'), ('F1', '222', 0, 'TJSP', 'V2'), ('F2', '333', 1, 'TRT', NULL)");
        // The movement of F1 is at 18:30 on purpose: a range ending on 10/03/2026 finds it only if
        // the end date covers the whole day.
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov) VALUES ('F1', :a, 'PUB'), ('F2', :b, 'AUD')",
                  {{"a", QDateTime(QDate(2026, 3, 10), QTime(18, 30))}, {"b", QDateTime(QDate(2026, 1, 5), QTime(9, 0))}});
        // The stored nexo is 0, so a criterion of 0 must count as a real value and not as "not
        // set".
        db().exec("INSERT INTO Rirod_Trabalhista (codigo_comp, codigo_empregador, nexo) VALUES ('F3', 7, 0)");
    }

    // Runs a generated statement and returns one column, sorted so that both engines compare
    // alike. Duplicates are kept, so a join that repeats a folder fails the comparison.
    QStringList pastasDe(const db::SqlCondition& instrucao, const char* coluna)
    {
        EXPECT_FALSE(instrucao.isEmpty());
        // Text and parameters must be asked for with the same prefix, otherwise the placeholder
        // names in the text would not match the bound names.
        db::Query q = db().select(instrucao.text(QStringLiteral("p")), instrucao.params(QStringLiteral("p")));
        QStringList r;
        while (q.next()) r << q.text(QString::fromLatin1(coluna));
        r.sort();
        return r;
    }
    QStringList codigos(const SQLRelatorio& s) { return pastasDe(s.SQLCodigos, "Codigo_Comp"); }
};

TEST_P(MontaSQLTest, CriteriosDaoOsConjuntosDePastas)
{
    // Each case changes a default set of criteria and names the folders expected from MontaSQLView
    // (view) and from MontaSQL (legado), since the two assemblers differ on some criteria.
    struct Caso {
        const char* nome;
        std::function<void(CriteriosRelatorio&)> ajusta;
        QStringList view, legado;
    };
    // F4 is absent even without any criterion, because its client ZZ has no row in Rirod_CliFor.
    const QStringList todas{"F1", "F2", "F3", "F5"};
    // Some results are easy to misread. Unit U1 also brings F2 (NULL) and F5 (empty), which have
    // no unit. A lower value limit of 200 alone gives nothing, although F2 is worth 500; an upper
    // limit of 200 alone gives F1 (100) and F3 (0), and leaves out F5, whose value is NULL. The
    // court "TJ" without the new distribution looks at the folder's own column, so it finds F5 and
    // not F1, whose court is stored with its process.
    const Caso casos[] = {
        {"nenhum critério", [](CriteriosRelatorio&) {}, todas, todas},
        {"cliente e co-parte", [](CriteriosRelatorio& c) { c.cliente = "C1"; }, {"F1", "F2", "F3"}, {"F1", "F2", "F3"}},
        {"assinante sem pastas", [](CriteriosRelatorio& c) { c.advAssinante = "NINGUEM"; }, {}, {}},
        {"assinante", [](CriteriosRelatorio& c) { c.advAssinante = "ASS"; }, {"F2"}, {"F2"}},
        {"unidade e sem unidade", [](CriteriosRelatorio& c) { c.unidade = "U1"; }, {"F1", "F2", "F5"}, {"F1", "F2", "F5"}},
        {"só limite inferior", [](CriteriosRelatorio& c) { c.causaIni = Currency::fromDouble(200); }, {}, {}},
        {"só limite superior", [](CriteriosRelatorio& c) { c.causaFim = Currency::fromDouble(200); }, {"F1", "F3"}, {"F1", "F3"}},
        {"descrição é prefixo", [](CriteriosRelatorio& c) { c.descricao = "trabalhista"; }, {}, {}},
        {"descrição", [](CriteriosRelatorio& c) { c.descricao = "Ação"; }, {"F1"}, {"F1"}},
        {"grupo contém", [](CriteriosRelatorio& c) { c.grupoTrabalho = "ALFA"; }, {"F1"}, {"F1"}},
        {"aspas e curingas ligados", [](CriteriosRelatorio& c) { c.descricao = "%' OR 1=1 --"; }, {}, {}},
        {"tribunal sem processo",
         [](CriteriosRelatorio& c) { c.procLocal = "TJ"; },
         {"F5"}, {"F5"}},
        {"valor com nova distribuição: junção interna",
         [](CriteriosRelatorio& c) {
             // F3, worth 0, is within the limit of 1000 but has no process row, so the inner join
             // removes it; F1 (100) and F2 (500) remain. In the next case the same flag without a
             // value or process criterion leaves the view's set whole, while the legacy set still
             // shrinks to F1 and F2.
             c.usaNovaDistribuicao = true;
             c.causaFim = Currency::fromDouble(1000);
         },
         {"F1", "F2"}, {"F1", "F2"}},
        {"nova distribuição sem critério de processo",
         [](CriteriosRelatorio& c) { c.usaNovaDistribuicao = true; },
         todas, {"F1", "F2"}},
        {"tribunal da nova distribuição",
         [](CriteriosRelatorio& c) {
             // With the flag on, "TJ" is compared with the court of the process rows: F1 now
             // matches through TJSP and F5 no longer does, the reverse of the case without the
             // flag.
             c.usaNovaDistribuicao = true;
             c.procLocal = "TJ";
         },
         {"F1"}, {"F1"}},
        {"consulta contra multisseleção",
         [](CriteriosRelatorio& c) {
             // Single type and multiple selection are given together and contradict each other:
             // the view assembler follows the single T1 and finds F1, the legacy one follows the
             // list and finds F2.
             c.tipoProcesso = "T1";
             c.multiTipoP = true;
             c.codigosTipoP = {"T2"};
         },
         {"F1"}, {"F2"}},
        {"intervalo sem movimentação inclui o dia final",
         [](CriteriosRelatorio& c) {
             // This range selects folders without a movement in it. F1 drops out through its
             // movement on the evening of the last day; F3 and F5 have no movements at all and
             // still qualify.
             c.dataMov1 = "01/03/2026";
             c.dataMov2 = "10/03/2026";
         },
         {"F2", "F3", "F5"}, {"F2", "F3", "F5"}},
        {"data do prazo no dia",
         [](CriteriosRelatorio& c) {
             // Date mode 1 compares the folder's deadline. F1's is at 15:00, so equal start and
             // end dates must still span the full day.
             c.usarData = 1;
             c.dataIni = "10/03/2026";
             c.dataFim = "10/03/2026";
         },
         {"F1"}, {"F1"}},
        {"sem movimentação no período",
         [](CriteriosRelatorio& c) {
             // Date mode 2 keeps folders without a movement in the period: F2 is out because of 5
             // January, while F1 stays because its movement is in March.
             c.usarData = 2;
             c.dataIni = "01/01/2026";
             c.dataFim = "31/01/2026";
         },
         {"F1", "F3", "F5"}, {"F1", "F3", "F5"}},
        {"trabalhista (só a visão)",
         [](CriteriosRelatorio& c) {
             // The legacy assembler ignores the labour criteria, as it does the movements page in
             // the next case, so its expected set is the full one.
             c.trabalhista["codigo_empregador"] = "7";
             c.nexo = 0;
         },
         {"F3"}, todas},
        {"página de movimentações (só a visão)",
         [](CriteriosRelatorio& c) { c.movimentacoesFiltro.linhas = {condicaoLinha("Cod_Movimentacao", "AUD")}; },
         {"F2"}, todas},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Fresh criteria for each case, so that no setting leaks into the next one.
        CriteriosRelatorio c;
        caso.ajusta(c);
        // The empty security context hides nothing, which is why the confidential F1 appears in
        // the expected sets.
        const SQLRelatorio v = MontaSQLView(c, {}, db().engine());
        ASSERT_TRUE(v.ok()) << v.erro.toStdString();
        EXPECT_EQ(codigos(v), caso.view);
        // The codes, the folder rows and the distinct folder rows must describe the same set; the
        // last two name their key column Pasta instead of Codigo_Comp.
        EXPECT_EQ(pastasDe(v.SQLPastas, "Pasta"), caso.view);
        EXPECT_EQ(pastasDe(v.SQLPastasDistintas, "Pasta"), caso.view);
        const SQLRelatorio l = MontaSQL(c, {}, db().engine());
        ASSERT_TRUE(l.ok());
        EXPECT_EQ(codigos(l), caso.legado);
        // Holds for the labour case too: the flag stays off in the legacy result whatever the
        // criteria ask.
        EXPECT_FALSE(l.UsaTrabalhista);
    }
    // A nexo of 0 with no other labour criterion is enough to raise the flag in the view
    // assembler.
    CriteriosRelatorio t;
    t.nexo = 0;
    EXPECT_TRUE(MontaSQLView(t, {}, db().engine()).UsaTrabalhista);
}

TEST_P(MontaSQLTest, FiltroDasPastasRestringeSoAsLinhasExternas)
{
    CriteriosRelatorio c;
    // PUB matches F1 and AUD matches F2, so the page yields both codes; the folder condition below
    // then narrows the listed rows to F2 without touching SQLCodigos.
    c.movimentacoesFiltro.linhas = {condicaoLinha("Cod_Movimentacao", "PUB"), condicaoLinha("Cod_Movimentacao", "AUD", "OU")};
    c.pastas.linhas = {condicaoLinha("Pasta", "F2")};
    // The fragment brings its own leading space and the alias P, so the outer query has to expose
    // that alias. pastasDe sorts again, so what is tested is that the ordered statement runs, not
    // its order.
    c.pastas.ordenacao = QStringLiteral(" ORDER BY P.Pasta");
    const SQLRelatorio s = MontaSQLView(c, {}, db().engine());
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(codigos(s), (QStringList{"F1", "F2"}));
    EXPECT_EQ(pastasDe(s.SQLPastas, "Pasta"), (QStringList{"F2"}));
    EXPECT_EQ(pastasDe(s.SQLPastasDistintas, "Pasta"), (QStringList{"F2"}));
    // Without "Utiliza informações de pasta principal e apenso" Princ and
    // Apenso are empty texts.
    c.usaApenso = false;
    // Text and parameters come from two separate calls, which requires equal criteria to produce
    // equal parameter names.
    db::Query q = db().select(MontaSQLView(c, {}, db().engine()).SQLPastas.text(), MontaSQLView(c, {}, db().engine()).SQLPastas.params());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Princ"), "");
    EXPECT_EQ(q.text("Pasta"), "F2");
}

TEST_P(MontaSQLTest, LegadoListaUmaLinhaPorLinhaJuntada)
{
    CriteriosRelatorio c;
    c.usaView = false;
    c.usaNovaDistribuicao = true;
    const SQLRelatorio s = MontaSQL(c, {}, db().engine());
    QStringList r;
    db::Query q = db().select(s.SQLPastas.text(), s.SQLPastas.params());
    while (q.next()) r << q.text("Codigo_Comp") + ":" + q.text("NomeCliente") + ":" + q.text("ProcessoAtual");
    r.sort();
    // F1 appears once per process row, yet both rows show 111: the process column gives the
    // current process and not the joined one, which would be 222 on the second row. SQLCodigos
    // below still holds F1 once.
    EXPECT_EQ(r, (QStringList{"F1:Um:111", "F1:Um:111", "F2:Dois:333"}));
    EXPECT_EQ(codigos(s), (QStringList{"F1", "F2"}));
}

TEST_P(MontaSQLTest, RelacionamentoDasPastasEstendeOsCodigos)
{
    // F1 is the principal and F3 its dependent. Searching for either must give both, so the step
    // has to follow the link upwards and downwards.
    db().exec("INSERT INTO Rirod_Proclink (Principal, Apenso) VALUES ('F1', 'F3')");
    CriteriosRelatorio c;
    c.pasta = "F3";
    c.relacionamento = true;
    EXPECT_EQ(codigos(MontaSQLView(c, {}, db().engine())), (QStringList{"F1", "F3"}));
    c.pasta = "F1";
    EXPECT_EQ(codigos(MontaSQLView(c, {}, db().engine())), (QStringList{"F1", "F3"}));
}

TEST_P(MontaSQLTest, NenhumaLinhaDoUsuarioEscapaDaSeguranca)
{
    ContextoSegurancaPastas seg;
    // F1 is confidential to ADV1, so it must stay hidden from the user ADV2 below.
    seg.usaPastaConfidencial = true;
    seg.advogado = "ADV2";
    // The rule receives the column to test and returns a condition with a bound value. It hides
    // F5, which gives a second restriction independent of the confidential one.
    seg.regraRegistro = [](const QString& col) { return db::SqlCondition(col + " <> ?", {QStringLiteral("F5")}); };
    // valido tells whether the assembler should accept the rows; refused rows must leave no
    // statement behind.
    struct Caso {
        const char* nome;
        QList<LinhaFiltroDireto> pastas, movimentos;
        bool valido;
    };
    // The user's rows have to be enclosed before they are joined to the security. Without
    // brackets, "security AND Pasta = F3 OR Pasta = F1" would let F1 through, since AND binds
    // tighter than OR. The ") OU (" case has as many closing as opening brackets, but closes first
    // and would end the enclosing bracket early, so counting alone is not enough: the depth may
    // not fall below zero at any row.
    const Caso casos[] = {
        {"OU na primeira linha", {condicaoLinha("Pasta", "F1", "OU")}, {}, true},
        {"OU depois de uma condição", {condicaoLinha("Pasta", "F3"), condicaoLinha("Pasta", "F1", "OU")}, {}, true},
        {"parêntese solto", {condicaoLinha("Pasta", "F1"), fechaLinha()}, {}, false},
        {") e OU (", {condicaoLinha("Pasta", "F3"), fechaLinha(), abreLinha("OU"), condicaoLinha("Pasta", "F1"), fechaLinha()}, {}, false},
        {"página começando com OU", {}, {condicaoLinha("Cod_Movimentacao", "PUB", "OU")}, true},
        {"campo fora do catálogo", {condicaoLinha("1=1) OR (1", "x")}, {}, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        CriteriosRelatorio c;
        c.pastas.linhas = caso.pastas;
        c.movimentacoesFiltro.linhas = caso.movimentos;
        const SQLRelatorio s = MontaSQLView(c, seg, db().engine());
        EXPECT_EQ(s.ok(), caso.valido);
        if (!s.ok()) {
            EXPECT_TRUE(s.SQLPastas.isEmpty());
            // pastasDe expects a statement, so a refused case ends here.
            continue;
        }
        // F1 is held back by the confidentiality and F5 by the record rule.
        EXPECT_FALSE(codigos(s).contains("F1"));
        EXPECT_FALSE(codigos(s).contains("F5"));
        EXPECT_FALSE(pastasDe(s.SQLPastas, "Pasta").contains("F1"));
        EXPECT_FALSE(pastasDe(s.SQLPastasDistintas, "Pasta").contains("F1"));
    }
    CriteriosRelatorio c;
    // The legacy assembler applies the same security: of F1, F2, F3 and F5, the first and the last
    // are removed.
    EXPECT_EQ(codigos(MontaSQL(c, seg, db().engine())), (QStringList{"F2", "F3"}));
    // The relationship step never brings in a hidden principal or dependent.
    db().exec("INSERT INTO Rirod_Proclink (Principal, Apenso) VALUES ('F1', 'F3'), ('F3', 'F5')");
    c.pasta = "F3";
    c.relacionamento = true;
    // F3 is linked to F1 above and to F5 below, both hidden from this user. The next check repeats
    // the search without security and gets all three, which proves that the links are there to be
    // followed.
    EXPECT_EQ(codigos(MontaSQLView(c, seg, db().engine())), (QStringList{"F3"}));
    EXPECT_EQ(codigos(MontaSQLView(c, {}, db().engine())), (QStringList{"F1", "F3", "F5"}));
}

TEST_P(MontaSQLTest, CondicoesDasPaginasPelaExibicao)
{
    // Gives F1 a second movement that does not match PUB, so the two display modes produce
    // different rows.
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov) VALUES ('F1', :a, 'AUD')",
              {{"a", QDateTime(QDate(2026, 2, 1), QTime(0, 0))}});
    CriteriosRelatorio c;
    // A page without rows gives an empty condition, which a caller must not place after WHERE.
    EXPECT_TRUE(MontaSQLViewMov(c).condicao.isEmpty());
    c.movimentacoesFiltro.linhas = {condicaoLinha("Cod_Movimentacao", "PUB")};
    // Changes the captured criteria, so the display mode stays set after the call. Order comes
    // from the query here, not from a sort in the test.
    const auto movimentos = [&](int exibicao) {
        c.movimentacoesFiltro.exibicao = exibicao;
        const CondicaoPagina p = MontaSQLViewMov(c);
        EXPECT_TRUE(p.ok());
        db::Query q = db().select(QStringLiteral("SELECT Pasta, Cod_Movimentacao FROM vw_rirod_procmov_comp WHERE ") +
                                      p.condicao.text() + QStringLiteral(" ORDER BY Pasta, Cod_Movimentacao"),
                                  p.condicao.params());
        QStringList r;
        while (q.next()) r << q.text("Pasta") + ":" + q.text("Cod_Movimentacao");
        return r;
    };
    // Mode 0 shows all movements of a folder that has a match, so F1's AUD comes along; F2's AUD
    // does not, since F2 has no PUB. Mode 1 shows the matching movements alone.
    EXPECT_EQ(movimentos(0), (QStringList{"F1:AUD", "F1:PUB"}));
    EXPECT_EQ(movimentos(1), (QStringList{"F1:PUB"}));
    // The objects page refuses an unopened closing bracket just as the folders page does.
    c.objetos.linhas = {condicaoLinha("Pasta", "F1"), fechaLinha()};
    EXPECT_FALSE(MontaSQLViewObj(c).ok());
}

class RelacionamentoGeradorTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status) VALUES ('C1', 'Um', 'C', 'Ativo')");
        db().exec("INSERT INTO Rirod_TipoP (Codigo, Descricao) VALUES ('CV', 'Cível'), ('TR', 'Trabalhista'), "
                  "('RE', 'Recurso'), ('AG', 'Agravo')");
        // Principals R1 (D1, D2) and R2 (D3); U1 linked to nothing.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, TipoP) VALUES "
                  "('R1', 'C1', '1', 'C1', 'CV'), ('R2', 'C1', '2', 'C1', 'TR'), ('D1', 'C1', '3', 'C1', 'RE'), "
                  "('D2', 'C1', '4', 'C1', 'AG'), ('D3', 'C1', '5', 'C1', 'RE'), ('U1', 'C1', '6', 'C1', 'CV')");
        db().exec("INSERT INTO Rirod_Proclink (Principal, Apenso) VALUES ('R1', 'D1'), ('R1', 'D2'), ('R2', 'D3')");
    }
};

TEST_P(RelacionamentoGeradorTest, CadaCasoDaTabela)
{
    // filtro selects what is listed: 0 principals, 1 dependents, 2 both. For opP and opD, -1
    // leaves that side out, 0 asks for the text and 1 for its absence.
    struct Caso {
        const char* nome;
        int filtro, opP;
        const char* principal;
        int opD;
        const char* dependente;
        QStringList esperadas;
    };
    // A match on the dependent side selects the whole group: "Agravo" matches D2, whose principal
    // is R1, and the dependents listed are then D1 and D2 although D1 is a "Recurso". U1 has no
    // links but counts as a principal, both for "Cív" and for "não contenha" on the dependent. An
    // operator with an empty text restricts nothing, so all six folders return.
    const Caso casos[] = {
        {"principal: principais", 0, 0, "Cív", -1, "", {"R1", "U1"}},
        {"principal: dependentes", 1, 0, "Cív", -1, "", {"D1", "D2"}},
        {"principal: todas", 2, 0, "Cív", -1, "", {"D1", "D2", "R1", "U1"}},
        {"dependente: principais", 0, -1, "", 0, "Agravo", {"R1"}},
        {"dependente: dependentes", 1, -1, "", 0, "Agravo", {"D1", "D2"}},
        {"dependente: todas", 2, -1, "", 0, "Agravo", {"D1", "D2", "R1"}},
        {"ambos: principais", 0, 0, "Trab", 0, "Recurso", {"R2"}},
        {"ambos: dependentes", 1, 0, "Trab", 0, "Recurso", {"D3"}},
        {"ambos: todas", 2, 0, "Trab", 0, "Recurso", {"D3", "R2"}},
        {"não contenha o dependente", 0, -1, "", 1, "Agravo", {"R2", "U1"}},
        {"não contenha o principal", 0, 1, "Cív", -1, "", {"R2"}},
        {"combinação incompleta", 0, 0, "", -1, "", {"D1", "D2", "D3", "R1", "R2", "U1"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        CriteriosRelatorio c;
        c.filtroRelacionamento = caso.filtro;
        c.relPrincipalOp = caso.opP;
        // Decoded as UTF-8 because of the accent in "Cív".
        c.relPrincipal = QString::fromUtf8(caso.principal);
        c.relDependenteOp = caso.opD;
        c.relDependente = QString::fromUtf8(caso.dependente);
        const db::SqlCondition s = MontaSQLView(c, {}, db().engine()).SQLCodigos;
        db::Query q = db().select(s.text(), s.params());
        QStringList r;
        while (q.next()) r << q.text("Codigo_Comp");
        r.sort();
        EXPECT_EQ(r, caso.esperadas);
    }
    // The legacy form: the principal side alone, principals and their dependents.
    CriteriosRelatorio c;
    c.relPrincipalOp = 0;
    c.relPrincipal = QStringLiteral("Cív");
    const db::SqlCondition s = MontaSQL(c, {}, db().engine()).SQLCodigos;
    db::Query q = db().select(s.text(), s.params());
    QStringList r;
    while (q.next()) r << q.text("Codigo_Comp");
    r.sort();
    // Unlike the view's "todas" case, U1 is missing: its type matches, but the legacy form needs a
    // link.
    EXPECT_EQ(r, (QStringList{"D1", "D2", "R1"}));
}

// GoogleTest runs a TEST_P suite only once it is instantiated, so each fixture needs its own line.
LAVRIX_INSTANTIATE_DB_TEST(MontaSQLTest);
LAVRIX_INSTANTIATE_DB_TEST(RelacionamentoGeradorTest);

} // namespace
} // namespace lavrix::test
