// The Merrow variant of the report generator on one small base, both
// engines: "existe" lines over the movement page, the status items, the
// economic group with and without the co-parties, the detail records kept
// to the folders of the folder direct filters, the ordering without the
// principal-and-dependent rule, and the texts of the variant's print.
#include "platform/db/query.h"
#include "reports/data/catalogos.h"
#include "reports/rules/expressaofiltrodireto.h"
#include "reports/rules/filtrodireto.h"
#include "reports/rules/impressaogerador.h"
#include "reports/rules/montasql.h"
#include "reports/rules/ordenacaorelatorio.h"
#include "reports/rules/perfisgerador.h"
#include "support/dbtest.h"

#include <functional>

namespace lavrix::test {
namespace {

using namespace reports;
using core::LinhaFiltroDireto;

// Builds report criteria in memory, lets MontaSQLView and MontaSQLViewMov turn them into SQL, runs
// that SQL on a four-folder base and compares the folders or movements that come back. Most cases
// start from criteriosVariante(), which sets no condition, and change only what they test, often
// with the "existe" lines made here. codigos() runs both the code statement and the folder
// statement, so each case also proves that the two agree. The last two tests need no database:
// they check the direct filter builder, the ordering rules and the texts of the print.
LinhaFiltroDireto existeLinha(const char* campo, const char* valor, const char* conector = "", bool nao = false)
{
    LinhaFiltroDireto l;
    l.campo = QString::fromLatin1(campo);
    l.valor1 = QString::fromUtf8(valor);
    l.conector = QString::fromLatin1(conector);
    l.operador = int(OperadorFiltro::Existe);
    l.nao = nao;
    return l;
}

CriteriosRelatorio criteriosVariante()
{
    CriteriosRelatorio c;
    c.variante = true;
    c.status = kStatusTodosVariante;
    c.statusTexto = statusVarianteGerador()[kStatusTodosVariante];
    return c;
}

class VarianteGeradorTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // C3 has no economic group, so its folder F3 can enter group G only through a co-party.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status, GrupoCli) VALUES ('C1', 'Um', 'C', 'Ativo', 'G'), "
                  "('C2', 'Dois', 'C', 'Ativo', 'H'), ('C3', 'Tres', 'C', 'Ativo', NULL)");
        // F3's co-party C1 belongs to the group G.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Status) VALUES "
                  "('F1', 'C1', '1', 'C1', 'Ativa'), ('F2', 'C2', '2', 'C2', 'Especial'), ('F3', 'C3', '3', 'C3', 'Ativa'), "
                  "('F4', 'C2', '4', 'C2', 'Ativa')");
        db().exec("INSERT INTO Rirod_Litis (Codigo_Comp, Cliente, Percentual) VALUES ('F3', 'C1', 10)");
        // F1: a movement A and another B; F2: A; F3: none; F4: B.
        const auto mov = [&](const char* pasta, const char* cod, const QDate& d) {
            db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov) VALUES (:p, :d, :c)",
                      {{"p", QString::fromLatin1(pasta)}, {"d", QDateTime(d, QTime(0, 0))}, {"c", QString::fromLatin1(cod)}});
        };
        // Each movement has a day of its own, so a date picks exactly one of them; 11 March is
        // F1's movement B.
        mov("F1", "A", QDate(2026, 3, 10));
        mov("F1", "B", QDate(2026, 3, 11));
        mov("F2", "A", QDate(2026, 3, 12));
        mov("F4", "B", QDate(2026, 3, 13));
    }

    // Returns the sorted folder codes the criteria select. A statement that cannot be built is
    // recorded as a failure and gives an empty list.
    QStringList codigos(const CriteriosRelatorio& c)
    {
        const SQLRelatorio s = MontaSQLView(c, {}, db().engine());
        EXPECT_TRUE(s.ok()) << s.erro.toStdString();
        if (!s.ok()) return {};
        QStringList r;
        // The text and the parameters are asked for with the same prefix "p"; with different ones
        // the placeholders in the SQL would not match the bound names.
        db::Query q = db().select(s.SQLCodigos.text(QStringLiteral("p")), s.SQLCodigos.params(QStringLiteral("p")));
        while (q.next()) r << q.text(QStringLiteral("Codigo_Comp"));
        // Sorted because the cases compare sets of folders; the order of the rows is not what they
        // test.
        r.sort();
        // The folder statement holds the same folders.
        QStringList pastas;
        db::Query f = db().select(s.SQLPastas.text(QStringLiteral("p")), s.SQLPastas.params(QStringLiteral("p")));
        while (f.next()) pastas << f.text(QStringLiteral("Pasta"));
        pastas.sort();
        EXPECT_EQ(pastas, r);
        return r;
    }
};

TEST_P(VarianteGeradorTest, ConjuntosDePastasDaVariante)
{
    // ajusta changes a fresh copy of the neutral criteria, and pastas lists the codes expected in
    // sorted order.
    struct Caso {
        const char* nome;
        std::function<void(CriteriosRelatorio&)> ajusta;
        QStringList pastas;
    };
    const QStringList todas{"F1", "F2", "F3", "F4"};
    const Caso casos[] = {
        {"Todos ao abrir: sem condição de status", [](CriteriosRelatorio&) {}, todas},
        {"Especial",
         [](CriteriosRelatorio& c) {
             // Only F2 has this status; the other three folders are "Ativa".
             c.status = 4;
             c.statusTexto = "Especial";
         },
         {"F2"}},
        {"status salvo que a lista não tem", [](CriteriosRelatorio& c) { c.status = -1, c.statusTexto.clear(); }, todas},
        {"existe A E existe B", [](CriteriosRelatorio& c) {
             // "existe" is judged for the folder and not for one movement. No movement has both
             // codes, yet F1 passes because it has an A and a B. F2 has only A and F4 only B.
             c.movimentacoesFiltro.linhas = {existeLinha("Cod_Movimentacao", "A"), existeLinha("Cod_Movimentacao", "B", "E")};
         }, {"F1"}},
        {"existe A OU existe B", [](CriteriosRelatorio& c) {
             // The same two lines with "OU" take F1, F2 and F4. F3 has no movement at all and
             // stays out.
             c.movimentacoesFiltro.linhas = {existeLinha("Cod_Movimentacao", "A"), existeLinha("Cod_Movimentacao", "B", "OU")};
         }, {"F1", "F2", "F4"}},
        {"não existe A: as pastas sem movimentação saem",
         [](CriteriosRelatorio& c) { c.movimentacoesFiltro.linhas = {existeLinha("Cod_Movimentacao", "A", "", true)}; }, {"F4"}},
        {"existe numa data", [](CriteriosRelatorio& c) { c.movimentacoesFiltro.linhas = {existeLinha("Data", "11/03/2026")}; },
         {"F1"}},
        {"grupo econômico sem o litisconsórcio", [](CriteriosRelatorio& c) { c.grupoEconomico = "G"; }, {"F1"}},
        {"grupo econômico com o litisconsórcio",
         [](CriteriosRelatorio& c) {
             c.grupoEconomico = "G";
             // F1 belongs to C1 of group G. F3 belongs to C3, without a group, and comes in
             // because its co-party is C1.
             c.checaLitis = true;
         },
         {"F1", "F3"}},
        {"litisconsórcio com relacionamento",
         [](CriteriosRelatorio& c) {
             c.grupoEconomico = "G";
             c.checaLitis = true;
             // Relationship switched on as well must not change the result of the co-party check.
             c.relacionamento = true;
         },
         {"F1", "F3"}},
        {"litisconsórcio fora da variante",
         [](CriteriosRelatorio& c) {
             // The same mark outside the variant has no effect: F3 stays out although its co-party
             // is in the group.
             c.variante = false;
             c.grupoEconomico = "G";
             c.checaLitis = true;
         },
         {"F1"}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Made anew in each turn, so no case inherits the filters of the one before.
        CriteriosRelatorio c = criteriosVariante();
        k.ajusta(c);
        EXPECT_EQ(codigos(c), k.pastas);
    }
}

TEST_P(VarianteGeradorTest, DetalhesSoDasPastasDoFiltroDireto)
{
    CriteriosRelatorio c = criteriosVariante();
    LinhaFiltroDireto status;
    status.campo = "Status_Pasta";
    status.valor1 = "Especial";
    // A direct filter on the folder page, not the status combo. The statement's SQLDiretoPasta has
    // to be filled from it, and the detail pages below have to follow it.
    c.pastas.linhas = {status};
    const SQLRelatorio s = MontaSQLView(c, {}, db().engine());
    ASSERT_TRUE(s.ok());
    EXPECT_FALSE(s.SQLDiretoPasta.isEmpty());
    // Reads the movement view under the condition MontaSQLViewMov gives for the criteria. WHERE is
    // added only when there is a condition, as in the standard screen's case below, where an empty
    // one would break the SQL.
    const auto movimentos = [&](const CriteriosRelatorio& k) {
        const CondicaoPagina p = MontaSQLViewMov(k);
        EXPECT_TRUE(p.ok());
        QString sql = QStringLiteral("SELECT Pasta, Cod_Movimentacao FROM vw_rirod_procmov_comp");
        if (!p.condicao.isEmpty()) sql += QStringLiteral(" WHERE ") + p.condicao.text();
        db::Query q = db().select(sql + QStringLiteral(" ORDER BY Pasta, Cod_Movimentacao"), p.condicao.params());
        QStringList r;
        while (q.next()) r << q.text("Pasta") + ":" + q.text("Cod_Movimentacao");
        return r;
    };
    EXPECT_EQ(movimentos(c), (QStringList{"F2:A"}));
    // With a page line of its own, both hold.
    c.movimentacoesFiltro.linhas = {existeLinha("Cod_Movimentacao", "B")};
    // Movement B exists in F1 and F4 but not in F2, the only folder the status filter lets
    // through, so nothing is left.
    EXPECT_TRUE(movimentos(c).isEmpty());
    // The standard screen keeps every folder's movements.
    CriteriosRelatorio padrao = c;
    padrao.variante = false;
    // The copy still carries the line for B. Without it the folder filter is the only one left,
    // and all four movements must come back in spite of it.
    padrao.movimentacoesFiltro.linhas.clear();
    EXPECT_EQ(movimentos(padrao).size(), 4);
}

TEST(VarianteGerador, ExisteNoConstrutorDeFiltro)
{
    // A request names its column by position in this list: 0 is the code and 1 is the date.
    const QList<TFiltro> campos{{"Cod_Movimentacao", "Código", TipoCampo::Texto, true}, {"Data", "Data", TipoCampo::Data, true}};
    // A builder refuses "existe" until setPermiteExiste(true) is called, and its answer is the one
    // for an operator not chosen.
    ConstrutorFiltroDireto padrao;
    PedidoCondicao p;
    p.campo = 0;
    p.operador = int(OperadorFiltro::Existe);
    p.valor1 = "A";
    EXPECT_EQ(padrao.adiciona(campos, p).mensagem, "Favor selecionar um operador.") << "only the variant's detail pages";

    ConstrutorFiltroDireto b;
    b.setPermiteExiste(true);
    EXPECT_TRUE(b.adiciona(campos, p).ok());
    p.nao = true;
    p.ou = true;
    EXPECT_TRUE(b.adiciona(campos, p).ok());
    // Opened with "E". The next request still has ou set, but as the first line inside the
    // parenthesis it is described without a connective.
    b.abreParentese(false);
    p.nao = false;
    p.campo = 1;
    p.valor1 = "10/03/2026";
    EXPECT_TRUE(b.adiciona(campos, p).ok());
    b.fechaParentese();
    p.valor1 = "";
    EXPECT_EQ(b.adiciona(campos, p).mensagem, "Favor informar um valor.");
    // A date that does not exist is refused with the same text as an empty value.
    p.valor1 = "31/02/2026";
    EXPECT_EQ(b.adiciona(campos, p).mensagem, "Favor informar um valor.");
    // Five entries, the parentheses among them; the two refused requests left nothing behind.
    EXPECT_EQ(b.descricoes(), (QStringList{"E  existe Código igual a 'A' na pasta.", "OU não existe Código igual a 'A' na pasta.",
                                           "E (", " existe Data igual a '10/03/2026' na pasta.", ")"}));
    // The folder page never takes it.
    const ExpressaoFiltro e = ExpressaoFiltroDireto(b.linhas(), catalogoPadrao(VisaoRelatorio::Pastas), "P");
    EXPECT_FALSE(e.ok());
}

TEST(VarianteGerador, OrdenacaoETextosDaImpressao)
{
    const QList<TFiltro> campos{{"Cliente", "Cliente", TipoCampo::Texto, true}, {"Pasta", "Pasta", TipoCampo::Texto, true}};
    // The variant orders as the standard screen without relationship.
    EXPECT_EQ(AjustaOrdenacao(campos, {}, {}, " ORDER BY ", "P.", false), " ORDER BY P.Pasta");
    // The folder closes the ordering here too, after the chosen column, so rows of the same client
    // still come in a fixed order.
    EXPECT_EQ(AjustaOrdenacao(campos, {"Cliente"}, {}, " ORDER BY ", "P.", false), " ORDER BY Cliente, P.Pasta");

    CriteriosRelatorio c = criteriosVariante();
    EXPECT_FALSE(OrdenacaoRepetida(c));
    // Two different columns on one page and another on a second page are no repetition.
    c.movimentacoesFiltro.ordem = {"Data", "Descricao"};
    c.pastas.ordem = {"Cliente"};
    EXPECT_FALSE(OrdenacaoRepetida(c));
    // The comparison ignores the table prefix and the letter case, so "P.cliente" repeats
    // "Cliente".
    c.pastas.ordem = {"Cliente", "P.cliente"};
    EXPECT_TRUE(OrdenacaoRepetida(c));
    EXPECT_EQ(TextoOrdenacaoRepetida(),
              "Não foi possível criar o relatório.\rFavor verificar se há um campo informado mais de uma vez na Ordenação.");
    EXPECT_EQ(TextoFalhaImpressaoVariante("sem coluna"),
              "O banco de dados retornou o seguinte erro: \r\rsem coluna\r\rPor favor entre em contato com o suporte.");
    EXPECT_EQ(statusVarianteGerador().size(), 6);
    // kStatusTodosVariante is used as an index into this list, so a change in the order of the
    // items has to move the constant too.
    EXPECT_EQ(statusVarianteGerador()[kStatusTodosVariante], "Todos");
}

LAVRIX_INSTANTIATE_DB_TEST(VarianteGeradorTest);

} // namespace
} // namespace lavrix::test
