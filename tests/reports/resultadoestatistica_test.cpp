// The statistics result on both engines over one small firm: counts by
// folders, objects and movements (every folder of a group once in its sums),
// listings with and without the movement limit, movements as rows limited
// per folder in both date orders, a count with a limit, grouping by a memo
// field and by the co-litigant list, and the limit that is not a number.
#include "platform/db/query.h"
#include "platform/money/currency.h"
#include "reports/data/catalogoestatistica.h"
#include "reports/data/resultadoestatistica.h"
#include "reports/data/selecaoestatistica.h"
#include "reports/rules/agrupamentoestatistica.h"
#include "support/dbtest.h"

#include <QDateTime>

namespace lavrix::test {
namespace resultado_estatistica_teste {

using namespace reports;

// Reads the statistics of four folders as counts and as listings, and compares chosen columns of
// the rows as joined texts. A test takes the basic request from pedido(), changes what it needs,
// passes it to the reader and turns the result into texts with linhas(). The folders have equal
// amounts, repeated object descriptions and several movements each in some cases, so counting a
// folder twice, or merging two folders of equal value, gives a visibly wrong sum. The last test
// needs no database and works on the list of grouping fields.
class ResultadoEstatisticaTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Returning from the base set-up does not stop this method, so a skipped or failed
        // connection has to be caught before the inserts.
        if (IsSkipped() || HasFatalFailure()) return;
        // F1 (S1, 100, two objects "Dano" and one "Lucro"), F2 (S1, 100), F3 (S2, 300, memo "x"),
        // F4 (S2, no value, memo "x").
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status) VALUES ('C1', 'Um', 'C', 'Ativo')");
        // F1 and F2 share the value 100 on purpose of the sums: adding distinct amounts would give
        // 100 for S1 where 200 is expected. F4 has no value but still counts as a folder.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, ValorCausa, ValorPCausa, Obs, Descricao) VALUES "
                  "('F1', 'C1', '1', 'C1', 'S1', 100, 10, 'a', 'Primeira'), ('F2', 'C1', '2', 'C1', 'S1', 100, 20, 'b', 'Segunda'), "
                  "('F3', 'C1', '3', 'C1', 'S2', 300, NULL, 'x', 'Terceira'), ('F4', 'C1', '4', 'C1', 'S2', NULL, NULL, 'x', 'Quarta')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'S1'), ('S2', 'S2')");
        // O1 and O2 are different codes with the same description, and the count by objects groups
        // by the description. F1 has both, yet it must count once under "Dano".
        db().exec("INSERT INTO Rirod_Objetos (Codigo, Descricao) VALUES ('O1', 'Dano'), ('O2', 'Dano'), ('O3', 'Lucro')");
        db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto) VALUES ('F1', 'O1'), ('F1', 'O2'), ('F1', 'O3'), ('F3', 'O3')");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('AUD', 'Audiência'), ('SEN', 'Sentença')");
        // F1 gets five movements of the same type, on 1 to 5 January, so a limit of 3 really cuts
        // something off. F2 gets two of different types, and F3 and F4 get none.
        for (int d = 1; d <= 5; ++d)
            db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao, MCliente) VALUES ('F1', :d, 'AUD', 'M', 1)",
                      {{"d", QDateTime(QDate(2026, 1, d), QTime(0, 0))}});
        db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao, MCliente) VALUES ('F2', :d, 'AUD', 'M', 1), "
                  "('F2', :e, 'SEN', 'M', 1)",
                  {{"d", QDateTime(QDate(2026, 2, 1), QTime(0, 0))}, {"e", QDateTime(QDate(2026, 2, 2), QTime(0, 0))}});
        // C9 has no row among the clients, and the grouping by co-litigants still expects it to
        // appear, under its code.
        db().exec("INSERT INTO Rirod_Litis (Codigo_Comp, Cliente, Percentual) VALUES ('F3', 'C9', 10)");
    }

    // A request over all four folders with no filter. It is returned by value, so the changes made
    // in one case do not reach the next.
    PedidoResultadoEstatistica pedido() const
    {
        PedidoResultadoEstatistica p;
        p.selecao = MontaSQLView({}, {}, std::nullopt);
        return p;
    }
    // The second argument marks a memo field, which the grouping has to treat differently from a
    // plain one.
    static CampoAgrupamento campo(const char* nome, bool memo = false) { return {QString::fromLatin1(nome), memo}; }
    // Rows as "a|b|c" texts of the named columns.
    static QStringList linhas(const ResultadoEstatistica& r, const QStringList& colunas)
    {
        QStringList out;
        for (const QVariantList& l : r.linhas) {
            QStringList t;
            for (const QString& c : colunas) {
                const int i = r.coluna(c);
                const QVariant v = i < 0 ? QVariant() : l.value(i);
                // A null amount does not hold a Currency, so it takes the other branch and becomes
                // an empty text.
                t << (v.metaType() == QMetaType::fromType<Currency>() ? v.value<Currency>().toString(2) : v.toString());
            }
            out << t.join('|');
        }
        return out;
    }
};

TEST_P(ResultadoEstatisticaTest, ContagensSomamCadaPastaUmaVez)
{
    struct Caso {
        const char* nome;
        std::function<void(PedidoResultadoEstatistica&)> ajusta;
        QStringList colunas;
        QStringList esperadas;
    };
    // The total is 100 + 100 + 300 = 500, and the probable value 10 + 20 = 30. "Audiência" has six
    // movements in two folders, so its sum is 200 and not 600. "Lucro" is F1 and F3, 100 + 300 =
    // 400. The rows come with the largest quantity first and equal quantities in the order of
    // their text, which is why "Lucro" precedes "Dano" and "x" precedes "a".
    const Caso casos[] = {
        {"por pastas sem agrupamento", [](PedidoResultadoEstatistica&) {}, {"quantidade", "ValorCausa", "ValorCausaCorrigido", "ValorProvavel"},
         {"4|500.00|500.00|30.00"}},
        {"por pastas por setor",
         [](PedidoResultadoEstatistica& p) { p.agrupamento = {campo("Setor")}; },
         {"Setor", "quantidade", "ValorCausa"}, {"S1|2|200.00", "S2|2|300.00"}},
        {"por objetos, duas descrições iguais uma vez",
         [](PedidoResultadoEstatistica& p) { p.contagem = ContagemEstatistica::Objetos; },
         {"Objeto", "Quantidade", "ValorCausa"}, {"Lucro|2|400.00", "Dano|1|100.00"}},
        {"por movimentações, duas pastas de valor igual",
         [](PedidoResultadoEstatistica& p) { p.contagem = ContagemEstatistica::Movimentacoes; },
         {"Tipo_movimentacao", "quantidade", "ValorCausa"}, {"Audiência|2|200.00", "Sentença|1|100.00"}},
        {"por movimentações com pastas sem movimentações",
         [](PedidoResultadoEstatistica& p) {
             p.contagem = ContagemEstatistica::Movimentacoes;
             // F3 and F4 have no movement, so they form a group of two with an empty type. It
             // comes before "Audiência", which also counts two.
             p.pastasSemMovContagem = true;
         },
         {"Tipo_movimentacao", "quantidade"}, {"|2", "Audiência|2", "Sentença|1"}},
        {"com limite, no máximo N linhas",
         [](PedidoResultadoEstatistica& p) {
             p.agrupamento = {campo("Pasta")};
             // The limit is given as text. In a count it caps the whole result: three of the four
             // groups are returned, numbered in Linha.
             p.limite = "3";
         },
         {"Linha", "Pasta"}, {"1|F1", "2|F2", "3|F3"}},
        {"por memorando", [](PedidoResultadoEstatistica& p) { p.agrupamento = {campo("Obs", true)}; },
         {"Obs", "quantidade"}, {"x|2", "a|1", "b|1"}},
        {"por litisconsortes", [](PedidoResultadoEstatistica& p) { p.agrupamento = {campo("Litisconsorcio", true)}; },
         {"Litisconsorcio", "quantidade"}, {"|3", "C9|1"}},
    };
    for (const Caso& c : casos) {
        PedidoResultadoEstatistica p = pedido();
        c.ajusta(p);
        const ResultadoEstatistica r = LeResultadoEstatistica(db(), p);
        EXPECT_EQ(linhas(r, c.colunas), c.esperadas) << c.nome;
        // The folders column has to be there in every kind of count, although none of the expected
        // texts include it.
        EXPECT_GE(r.coluna("pastas"), 0) << c.nome;
    }
}

TEST_P(ResultadoEstatisticaTest, ValorCorrigidoPeloIndiceUmaVezPorPasta)
{
    // The index values and the folders below refer to the index by its symbol IGPM, not by its
    // numeric code or its description.
    db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Moeda_Indice, Correcao, Periodo_correcao, tipo_correcao_taxa) "
              "VALUES (1, 'IGP-M', 'IGPM', 1, 0, 1, 0)");
    // The index rises from 100 to 110 between the two dates, so an amount from 1 January is
    // multiplied by 1.1 on 1 February.
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:a, 'IGPM', 100), (:b, 'IGPM', 110)",
              {{"a", QDateTime(QDate(2026, 1, 1), QTime(0, 0))}, {"b", QDateTime(QDate(2026, 2, 1), QTime(0, 0))}});
    // F2 keeps no index and so enters the corrected total with its plain 100.
    db().exec("UPDATE Rirod_Pastas SET Moeda_Correcao = 'IGPM', Dt_RefValor = :a WHERE Codigo_Comp IN ('F1', 'F3')",
              {{"a", QDateTime(QDate(2026, 1, 1), QTime(0, 0))}});
    PedidoResultadoEstatistica p = pedido();
    p.dataCorrecao = QDate(2026, 2, 1);
    p.contagem = ContagemEstatistica::Objetos;  // F1 has three object rows: corrected once per group
    // ValorCausa stays uncorrected even though a correction date is set: "Lucro" is 100 + 300, and
    // "Dano" is the 100 of F1 once, despite its two objects.
    EXPECT_EQ(linhas(LeResultadoEstatistica(db(), p), {"Objeto", "ValorCausa"}), QStringList({"Lucro|400.00", "Dano|100.00"}));
    p.contagem = ContagemEstatistica::Processos;
    // The corrected total is 110 for F1, 100 for F2 and 330 for F3, together 540. F4 adds nothing.
    EXPECT_EQ(linhas(LeResultadoEstatistica(db(), p), {"ValorCausa", "ValorCausaCorrigido"}), QStringList({"500.00|540.00"}));
}

TEST_P(ResultadoEstatisticaTest, ListagensComESemLimite)
{
    PedidoResultadoEstatistica p = pedido();
    // From here on the result has rows of folders instead of counted groups.
    p.mostrar = MostrarEstatistica::Processos;
    ResultadoEstatistica r = LeResultadoEstatistica(db(), p);
    EXPECT_EQ(linhas(r, {"Pastas", "Descricao", "quantidade"}),
              QStringList({"F1|Primeira|1", "F2|Segunda|1", "F3|Terceira|1", "F4|Quarta|1"}));
    // In a listing the limit works inside each folder, unlike in a count. All four folders still
    // come back although the limit is 2.
    p.limite = "2";
    r = LeResultadoEstatistica(db(), p);
    EXPECT_LT(r.coluna("Descricao"), 0) << "no description with a limit";
    // Linha starts again at 1 for each folder, and each folder has a single row here.
    EXPECT_EQ(linhas(r, {"Linha", "Pastas"}), QStringList({"1|F1", "1|F2", "1|F3", "1|F4"}));

    p.limite = "2,5";
    // The inner handler checks the message, and the outer macro checks that an exception of this
    // type gets out.
    EXPECT_THROW(
        {
            try {
                LeResultadoEstatistica(db(), p);
            } catch (const std::runtime_error& e) {
                // The message is a plain character pointer, so it needs a comparison of the text
                // and not of the address.
                EXPECT_STREQ(e.what(), "Qtd. de movimentações inválida.");
                // Without passing the exception on, the macro around it would see no exception and
                // fail.
                throw;
            }
        },
        std::runtime_error);
}

TEST_P(ResultadoEstatisticaTest, MovimentacoesComoLinhasLimitadasPorPasta)
{
    // The limit is taken after ordering, so the direction decides which movements remain. Of F1's
    // five days, the descending order keeps 5, 4, 3 and the ascending one 1, 2, 3. F2 has two
    // movements and keeps both. F3 and F4 do not appear, since folders without movements were not
    // asked for.
    for (const bool decrescente : {true, false}) {
        PedidoResultadoEstatistica p = pedido();
        p.mostrar = MostrarEstatistica::Processos;
        p.comoLinhas = {AbaEstatistica::Movimentacoes};
        p.movimentacoesSegundoItem = true;
        p.autorizacao = OpcoesAbaEstatistica::Autorizacao::Todas;
        p.datasDecrescentes = decrescente;
        p.limite = "3";
        const ResultadoEstatistica r = LeResultadoEstatistica(db(), p);
        QStringList dias;
        for (const QVariantList& l : r.linhas)
            dias << l[r.coluna("Pastas")].toString() + ":" + QString::number(l[r.coluna("Data_Mov")].toDateTime().date().day());
        EXPECT_EQ(dias, decrescente ? QStringList({"F1:5", "F1:4", "F1:3", "F2:2", "F2:1"})
                                    : QStringList({"F1:1", "F1:2", "F1:3", "F2:1", "F2:2"}));
    }
    // With folders without movements, those come too.
    PedidoResultadoEstatistica p = pedido();
    p.mostrar = MostrarEstatistica::Processos;
    p.comoLinhas = {AbaEstatistica::Movimentacoes};
    p.pastasSemMovimentacoes = true;
    p.limite = "1";
    p.movimentacoesSegundoItem = true;
    // One movement each for F1 and F2, plus one row each for F3 and F4, which have none. The
    // number is unsigned to match the size of the vector.
    EXPECT_EQ(LeResultadoEstatistica(db(), p).linhas.size(), 4u);
}

// A listing read a page of folders at a time: each folder's rows whole
// (ordered and limited within it), the pages together the whole listing.
TEST_P(ResultadoEstatisticaTest, ListagemLidaPorPaginasDePastas)
{
    // The column positions come from a result, while the rows are passed separately, because the
    // pages after the first arrive as rows without their columns. The day is added when the
    // listing has a movement date.
    const auto textos = [](const ResultadoEstatistica& r, const std::vector<QVariantList>& ls) {
        QStringList out;
        for (const QVariantList& l : ls)
            out << l[r.coluna("Pastas")].toString() +
                       (r.coluna("Data_Mov") < 0 ? QString() : ":" + QString::number(l[r.coluna("Data_Mov")].toDateTime().date().day()));
        return out;
    };
    // The page size counts folders, not rows: with one folder per page, the first page of
    // movements has three rows, all from F1.
    struct Caso {
        const char* nome;
        bool movimentos;
        int porPagina;
        QList<QStringList> paginas;
    } casos[] = {
        {"pastas, 3 por página", false, 3, {{"F1", "F2", "F3"}, {"F4"}}},
        {"movimentações, 1 pasta por página", true, 1, {{"F1:5", "F1:4", "F1:3"}, {"F2:2", "F2:1"}}},
    };
    for (const Caso& c : casos) {
        PedidoResultadoEstatistica p = pedido();
        p.mostrar = MostrarEstatistica::Processos;
        // The order of the dates is left at its default, and the expected pages show that this is
        // the descending one.
        if (c.movimentos) {
            p.comoLinhas = {AbaEstatistica::Movimentacoes};
            p.autorizacao = OpcoesAbaEstatistica::Autorizacao::Todas;
            p.limite = "3";
        }
        ListagemEstatistica l(db(), p, c.porPagina);
        // This is the number of folders in the whole listing, known before the later pages are
        // read. With movements it is 2, as F3 and F4 have none.
        EXPECT_EQ(l.pastas(), c.movimentos ? 2 : 4) << c.nome;
        // The first page is already there after construction, so it is taken from inicio() and the
        // loop fetches the rest.
        QList<QStringList> paginas = {textos(l.inicio(), l.inicio().linhas)};
        while (l.temMais()) paginas << textos(l.inicio(), l.proximaPagina(db()));
        EXPECT_EQ(paginas, c.paginas) << c.nome;
        // Asking again after the last page is allowed and gives no rows.
        EXPECT_TRUE(l.proximaPagina(db()).empty());
        QStringList todas;
        for (const QStringList& pg : c.paginas) todas += pg;
        const ResultadoEstatistica r = LeResultadoEstatistica(db(), p);
        // The same request read in one go must give the same rows in the same order, so dividing
        // it into pages neither loses nor repeats a folder at a page boundary.
        EXPECT_EQ(textos(r, r.linhas), todas) << c.nome;
        EXPECT_EQ(r.colunas, l.inicio().colunas) << c.nome;
    }
}

// The values the views leave to the program, in the rows listed: a
// movement's corrected value and an object's, by the index from their dates.
TEST_P(ResultadoEstatisticaTest, ValoresCorrigidosDasLinhasListadas)
{
    const QDateTime jan(QDate(2026, 1, 1), QTime(0, 0)), fev(QDate(2026, 2, 1), QTime(0, 0));
    db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Moeda_Indice, Correcao, Periodo_correcao, tipo_correcao_taxa) "
              "VALUES (1, 'IGP-M', 'IGPM', 1, 0, 1, 0)");
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:a, 'IGPM', 100), (:b, 'IGPM', 110)", {{"a", jan}, {"b", fev}});
    // This movement's 50 dates from 1 January, so on 1 February it is worth 50 x 1.1 = 55.
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao, MCliente, Valor, moeda_correcao) "
              "VALUES ('F3', :a, 'AUD', 'Depósito', 1, 50, 'IGPM')", {{"a", jan}});
    // The object's 200 becomes 220 and its probable 20 becomes 22. The expected difference of 20
    // is 220 - 200, the increase in the object's value.
    db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto, ValorObj, ValorPObj, Dt_RefValor, moeda_correcao, ValorPercent) "
              "VALUES ('F4', 'O1', 200, 20, :a, 'IGPM', 0)", {{"a", jan}});
    PedidoResultadoEstatistica p = pedido();
    p.mostrar = MostrarEstatistica::Processos;
    p.dataCorrecao = QDate(2026, 2, 1);
    p.autorizacao = OpcoesAbaEstatistica::Autorizacao::Todas;
    p.comoLinhas = {AbaEstatistica::Movimentacoes};
    ResultadoEstatistica r = LeResultadoEstatistica(db(), p);
    // The listing has rows for other movements too, so the test looks for this one and leaves the
    // rest and their order open.
    EXPECT_TRUE(linhas(r, {"Pastas", "Valor_mov", "Valor_corrigido_Mov"}).contains("F3|50.00|55.00"));
    // The same request is used again with another kind of row; the correction date stays in force.
    p.comoLinhas = {AbaEstatistica::Objetos};
    r = LeResultadoEstatistica(db(), p);
    EXPECT_TRUE(linhas(r, {"Pastas", "ValorObjet", "ValorObjetoCorrigido", "ValorProvavelCorrigido", "Diferenca"})
                    .contains("F4|200.00|220.00|22.00|20.00"));
    EXPECT_LT(r.coluna("m_objeto_listado"), 0) << "the object key is not shown";
}

TEST_P(ResultadoEstatisticaTest, ResultadoVazioTemAsColunas)
{
    PedidoResultadoEstatistica p = pedido();
    p.mostrar = MostrarEstatistica::Processos;
    // The query still runs, with a condition that is never true, so the columns are known although
    // no row comes back.
    p.resultadoVazio = true;
    const ResultadoEstatistica r = LeResultadoEstatistica(db(), p);
    EXPECT_TRUE(r.linhas.empty());
    EXPECT_GE(r.coluna("Pastas"), 0);
    EXPECT_TRUE(r.instrucao.contains("1=0"));
}

TEST(AgrupamentoEstatistica, ItensVirgulasEDuplicados)
{
    // The grouping functions take positions in this catalogue, so 0 is the plain text field and 1
    // the memo field.
    const CatalogoFiltros cat = {{"Setor", "Setor (24)", TipoFiltro::Texto, false}, {"Obs", "Observação (06)", TipoFiltro::Memo, false}};
    QStringList l;
    // With no position chosen the answer is a warning, and the list is still empty for the next
    // step.
    EXPECT_EQ(AdicionaAgrupamento(l, cat, {}).aviso, "Favor selecionar um campo.");
    EXPECT_TRUE(AdicionaAgrupamento(l, cat, {0, 1}).alterado);
    // The first item has no comma and the later ones begin with one, so the items can be joined as
    // they are. The memo field is wrapped in a cast with its name as alias; the two spaces before
    // the alias are part of the stored text.
    EXPECT_EQ(l, QStringList({"VW_Rirod_Pastas_Comp_Estatisticas.Setor",
                              ",CAST(VW_Rirod_Pastas_Comp_Estatisticas.Obs AS VARCHAR(MAX)) AS  Obs"}));
    // The duplicate is recognised by its plain field name, although the list holds it with a comma
    // and a cast.
    EXPECT_EQ(AdicionaAgrupamento(l, cat, {1}).aviso, "O agrupamento VW_Rirod_Pastas_Comp_Estatisticas.Obs já existe na seleção.");
    EXPECT_EQ(l.size(), 2);
    // Moving up returns the new position. The commas have to be set again, because the item that
    // was first now needs one and the new first item must lose its own.
    EXPECT_EQ(MoveAgrupamento(l, 1, true), 0);
    EXPECT_EQ(l, QStringList({"CAST(VW_Rirod_Pastas_Comp_Estatisticas.Obs AS VARCHAR(MAX)) AS  Obs",
                              ",VW_Rirod_Pastas_Comp_Estatisticas.Setor"}));
    EXPECT_EQ(MoveAgrupamento(l, 1, false), 1) << "the last does not go down";
    // Both stored forms lead back to the catalogue field: here the cast with its alias, and
    // further down an item with a leading comma.
    EXPECT_EQ(campoDoAgrupamento(l[0], cat)->campo, "Obs");
    EXPECT_TRUE(campoDoAgrupamento(l[0], cat)->memo);
    EXPECT_EQ(campoDoAgrupamento(l[1], cat)->campo, "Setor");
    // A stored item that is not a field of the catalogue never reaches a statement.
    EXPECT_FALSE(campoDoAgrupamento("VW_Rirod_Pastas_Comp_Estatisticas.Setor; DROP TABLE X", cat));
    // An expression that does not name a catalogue field gives no field back, even when its
    // brackets are balanced and it has no separator.
    EXPECT_FALSE(campoDoAgrupamento("(SELECT 1)", cat));
}

// This covers the tests that use the database; the grouping test above is a plain one and runs
// without it.
LAVRIX_INSTANTIATE_DB_TEST(ResultadoEstatisticaTest);

} // namespace resultado_estatistica_teste
} // namespace lavrix::test
