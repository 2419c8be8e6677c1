// The report views against their catalogues on both engines, their rows on a
// small fixture, the second connection, and the caption rules by
// installation.
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/correcaomonetaria.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "reports/data/catalogos.h"
#include "reports/data/conjuntosrelatorio.h"
#include "reports/data/tdmrelatorios.h"
#include "reports/rules/legendascatalogos.h"
#include "support/dbtest.h"

#include <QSet>

namespace lavrix::test {
namespace {

using namespace reports;

// Which column kinds a reported type allows.
bool tipoConfere(db::ColumnType t, char k)
{
    // Database types are broader than the catalogue's letters, so several letters may share one
    // type: text covers T and M, whole numbers and booleans cover I, and exact and floating
    // numbers cover N and R. A type with no case of its own fails, so a column that starts to
    // report something new shows up as a mismatch.
    switch (t) {
    case db::ColumnType::Unknown: return true; // SQLite names no type for an expression
    case db::ColumnType::Text: return k == 'T' || k == 'M';
    case db::ColumnType::Date:
    case db::ColumnType::DateTime: return k == 'D';
    case db::ColumnType::Integer:
    case db::ColumnType::Boolean: return k == 'I';
    case db::ColumnType::Numeric:
    case db::ColumnType::Real: return k == 'N' || k == 'R';
    default: return false;
    }
}

// Checks the views directly with SQL and through dmRelatorios(), which reads them over a
// connection of its own and adds the corrected values. The session's database is set first because
// the module is used against it, and each test fills its own tables.
class VisoesRelatorioTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::setDatabase(db());
        core::installService<core::CorrecaoMonetaria>(nullptr);
    }
    void TearDown() override
    {
        // The module's second connection is closed before the session's database goes and the base
        // takes the test database down. Encerra() has to bear being called without Inicia(), and a
        // second time, since some tests never start the module and one closes it itself.
        dmRelatorios().Encerra();
        core::datamGer().setInstalacao({});
        core::setDatabase({});
        DbTest::TearDown();
    }
    // Takes day, month and year, the reverse of QDate's order, and gives midnight of that day.
    static QDateTime dia(int d, int m, int a) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }
};

TEST_P(VisoesRelatorioTest, CadaCatalogoTemExatamenteAsColunasDaSuaVisao)
{
    // colunas is the size of the whole catalogue and ordenaveis the number of its columns offered
    // for ordering.
    struct Caso {
        VisaoRelatorio visao;
        int colunas;
        int ordenaveis;
    };
    // Fixed counts on purpose: a column added to a view has to be added to its catalogue at the
    // same position, and the number here changed with it.
    const Caso casos[] = {{VisaoRelatorio::Pastas, 230, 106},       {VisaoRelatorio::Movimentacoes, 48, 6},
                          {VisaoRelatorio::Objetos, 287, 26},       {VisaoRelatorio::Distribuicoes, 31, 16},
                          {VisaoRelatorio::Litisconsortes, 7, 3},   {VisaoRelatorio::NaoClientes, 7, 2},
                          {VisaoRelatorio::Desdobramentos, 2, 0},   {VisaoRelatorio::Trabalhista, 27, 0},
                          {VisaoRelatorio::Produtos, 11, 0},        {VisaoRelatorio::Pareceres, 13, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(nomeVisao(c.visao).toStdString());
        const Catalogo cat = catalogoPadrao(c.visao);
        EXPECT_EQ(cat.tamanho(), c.colunas);
        EXPECT_EQ(cat.ordenaveis().size(), c.ordenaveis);
        // The condition is false for each row, so nothing is read, but the result still describes
        // the columns.
        db::Query q = db().select("SELECT * FROM " + nomeVisao(c.visao) + " WHERE 0 = 1");
        // Must stop the test when the counts differ, because the loop below uses the same position
        // in the query and in the catalogue.
        ASSERT_EQ(q.columnCount(), cat.tamanho());
        for (int i = 0; i < q.columnCount(); ++i) {
            const CampoCatalogo& f = cat.campos()[i];
            // PostgreSQL folds unquoted names to lower case, so both sides are lowered before the
            // comparison.
            EXPECT_EQ(q.columnName(i).toLower(), f.nome.toLower()) << i;
            EXPECT_TRUE(tipoConfere(q.columnType(i), f.tipoColuna))
                << f.nome.toStdString() << " " << int(q.columnType(i)) << " " << f.tipoColuna;
        }
    }
    // The objects' 28 formula columns are computed after reading, never direct filters.
    const Catalogo obj = catalogoPadrao(VisaoRelatorio::Objetos);
    int formulas = 0;
    for (const CampoCatalogo& f : obj.campos())
        if (f.nome.contains(QStringLiteral("_Formula"))) {
            ++formulas;
            EXPECT_FALSE(f.filtroDireto());
        }
    EXPECT_EQ(formulas, 28);
    // The corrected claim is computed after reading as well, while the plain claim is stored and
    // can be filtered in SQL.
    EXPECT_FALSE(catalogoPadrao(VisaoRelatorio::Pastas).campo("ValorCausaCorrigido")->filtroDireto());
    EXPECT_TRUE(catalogoPadrao(VisaoRelatorio::Pastas).campo("ValorCausa")->filtroDireto());
}

TEST_P(VisoesRelatorioTest, LinhasDasVisoesSobreUmaPequenaBase)
{
    // With this option on, the folder view takes the current lawsuit and its division from
    // Rirod_Distribuicao; with it off, from the numbered columns of the folder. Both ways are
    // checked below on the same rows.
    db().exec("UPDATE Rirod_Default_ SET usa_nova_distribuicao = 1");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status) VALUES ('C1', 'Cliente Um', 'C', 'Ativo'), "
              "('C2', 'Cliente Dois', 'C', 'Ativo')");
    db().exec("INSERT INTO Rirod_Varas (Codigo, Descricao) VALUES ('V1', 'Primeira Vara'), ('V2', 'Segunda Vara')");
    // F1 has two numbers filled, F2 has a second number that is empty but not NULL, and F3 has
    // none.
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, NumPrc1, NumPrc2, Varas_1, Varas_2) VALUES "
              "('F1', 'C1', '1', 'C1', '111', '222', 'V1', 'V2'), ('F2', 'C1', '2', 'C1', '333', '', 'V1', NULL), "
              "('F3', 'C2', '3', 'C2', NULL, NULL, NULL, NULL)");
    // The original and the current lawsuit are separate rows, told apart by D_Origem and D_Atual.
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_NumPrc, D_Atual, D_Origem, cod_vara) VALUES "
              "('F1', 'ANTIGO', 0, 1, 'V1'), ('F1', 'ATUAL', 1, 0, 'V2')");
    db().exec("INSERT INTO Rirod_Proclink (Principal, Apenso) VALUES ('F1', 'F3')");
    // For F1 the 'GADJ' movements give 100 + 50.25 = 150.25, and the 'AUD' movement brings the
    // total to 160.25.
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Valor) VALUES ('F1', :d, 'GADJ', 100), "
              "('F1', :d, 'GADJ', 50.25), ('F1', :d, 'AUD', 10)",
              {{"d", dia(1, 2, 2024)}});
    db().exec("INSERT INTO Rirod_Litis (Codigo_Comp, Cliente, Percentual) VALUES ('F1', 'C2', 40)");
    db().exec("INSERT INTO Rirod_Litis_NaoCliente (Codigo_Comp, Nome, CPF_CNPJ) VALUES ('F2', 'Fulano', '123')");

    // An invalid QVariant stands for SQL NULL in the text columns; the two amounts are compared as
    // money, where a folder without movements is expected to read as 0.
    struct Esperado {
        const char* pasta;
        QVariant processoAtual, varaAtual, principal, princ, apenso, origem;
        double gadj, totalMov;
    };
    // F2 shows no current lawsuit although its folder has the number 333, because it has no row in
    // Rirod_Distribuicao while the new distribution is on. F3 is attached to F1, so it is not a
    // principal and names F1 in Princ.
    const Esperado casos[] = {
        {"F1", "ATUAL", "Segunda Vara", 1, QVariant(), "F3", "ANTIGO", 150.25, 160.25},
        {"F2", QVariant(), QVariant(), 1, QVariant(), QVariant(), QVariant(), 0, 0},
        {"F3", QVariant(), QVariant(), 0, "F1", QVariant(), QVariant(), 0, 0},
    };
    for (const Esperado& e : casos) {
        SCOPED_TRACE(e.pasta);
        db::Query q = db().select("SELECT * FROM vw_rirod_pastas_comp WHERE Pasta = :p", {{"p", e.pasta}});
        ASSERT_TRUE(q.next());
        // Keeps NULL apart from an empty text; q.text() alone would hide the difference.
        const auto texto = [&](const char* c) { return q.isNull(c) ? QVariant() : QVariant(q.text(c)); };
        EXPECT_EQ(texto("ProcessoAtual"), e.processoAtual);
        EXPECT_EQ(texto("NomeVaraAtual"), e.varaAtual);
        EXPECT_EQ(q.toInt("Principal"), e.principal.toInt());
        EXPECT_EQ(texto("Princ"), e.princ);
        EXPECT_EQ(texto("Apenso"), e.apenso);
        EXPECT_EQ(texto("DORIG_D_NumPrc"), e.origem);
        EXPECT_EQ(q.money("ValorGADJTotal"), Currency::fromDouble(e.gadj));
        EXPECT_EQ(q.money("ValorTotalMov"), Currency::fromDouble(e.totalMov));
        // The view only holds the place of the corrected claim; the value is filled in later by
        // the report module.
        EXPECT_TRUE(q.isNull("ValorCausaCorrigido"));
        // One row for each folder. F1 has three movements and two distributions, and a join that
        // multiplied them would give a second row here and wrong sums above.
        EXPECT_FALSE(q.next());
    }
    // Without the new distribution: the last of the four numbers filled and its division.
    db().exec("UPDATE Rirod_Default_ SET usa_nova_distribuicao = 0");
    EXPECT_EQ(db().scalar("SELECT ProcessoAtual FROM vw_rirod_pastas_comp WHERE Pasta = 'F1'").toString(), "222");
    // F2's second number is empty, which counts as not filled, so the first number and its
    // division V1 are used.
    EXPECT_EQ(db().scalar("SELECT NomeVaraAtual FROM vw_rirod_pastas_comp WHERE Pasta = 'F2'").toString(), "Primeira Vara");

    // Two of F1's three movements, the 'GADJ' ones; 'AUD' is not marked.
    EXPECT_EQ(db().scalar("SELECT count(*) FROM vw_rirod_procmov_comp WHERE Pasta = 'F1' AND Garantia = 1").toInt(), 2);
    db::Query l = db().select("SELECT * FROM vw_rirod_litis_comp");
    ASSERT_TRUE(l.next());
    // The view's client column holds the name, although the co-party row stores the code C2.
    EXPECT_EQ(l.text("Cliente"), "Cliente Dois");
    EXPECT_EQ(l.money("Percentual"), Currency::fromDouble(40));
    db::Query n = db().select("SELECT * FROM vw_rirod_naocli_comp");
    ASSERT_TRUE(n.next());
    EXPECT_EQ(n.text("Pasta"), "F2");
    EXPECT_EQ(n.text("Nome"), "Fulano");
    // Of F1's two distributions only 'ATUAL' is the current one.
    EXPECT_EQ(db().scalar("SELECT count(*) FROM vw_rirod_distribuicoes_comp WHERE pasta = 'F1' AND Atual = 1").toInt(), 1);
}

// The folder view's sums, first object, links and current and original
// lawsuits (grouped joins on PostgreSQL) against the same values looked up
// folder by folder, on a fixture with the cases that tell them apart.
TEST_P(VisoesRelatorioTest, SomasEPrimeirosDaVisaoDePastasComoPastaAPasta)
{
    db().exec("INSERT INTO Rirod_Objetos (Codigo, Descricao) VALUES ('O1', 'Primeiro'), ('O2', 'Segundo')");
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero) VALUES ('F1', 'C', '1'), ('F2', 'C', '2'), "
              "('F3', 'C', '3'), ('F4', 'C', '4')");
    // F1's first object has a code the registry lacks; F2's objects have no sentence value.
    db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto, ValorSetencaObj) VALUES ('F1', 'XX', 10), "
              "('F1', 'O2', 5.5), ('F1', 'O1', NULL), ('F2', 'O1', NULL)");
    // A NULL amount beside 7 leaves F1's total at 7. F3 has only a NULL amount, so its sums stay
    // NULL, as do those of F4, which has no movement; a view that turned them into 0 would differ.
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov, Valor) VALUES ('F1', 'GADJ', 7), ('F1', 'AUD', NULL), "
              "('F2', 'AUD', 3), ('F3', 'GADJ', NULL)");
    // F1's attached folders go in as F3 and then F2, so the smallest code and the first row
    // differ. F2 hangs on two principals, F1 first, so a join without care would list it twice.
    db().exec("INSERT INTO Rirod_Proclink (Principal, Apenso) VALUES ('F1', 'F3'), ('F1', 'F2'), ('F4', 'F2')");
    // F1 has a separate original and current lawsuit and a third row that is neither. F2's only
    // row is neither, so both its columns are NULL, and F3's only row is both.
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_NumPrc, D_Atual, D_Origem) VALUES "
              "('F1', 'A', 0, 1), ('F1', 'B', 1, 0), ('F1', 'C', 0, 0), ('F2', 'D', 0, 0), ('F3', 'E', 1, 1)");
    db().exec("UPDATE Rirod_Default_ SET usa_nova_distribuicao = 1");
    // nome is the view's column; pastaAPasta is the same value written as a subquery run for each
    // folder.
    struct Coluna {
        const char* nome;
        const char* pastaAPasta; // over folder P
    };
    // Wherever one row out of several is taken, the subquery orders by the generated key, so the
    // choice is fixed and can be compared. The current and the original lawsuit take the latest
    // key, the first object and the principal the earliest.
    const Coluna colunas[] = {
        {"ValorTotalMov", "(SELECT SUM(X.Valor) FROM Rirod_ProcMov X WHERE X.Codigo_Comp = P.Codigo_Comp)"},
        {"ValorGADJTotal", "(SELECT SUM(X.Valor) FROM Rirod_ProcMov X WHERE X.Codigo_Comp = P.Codigo_Comp AND X.CodMov = 'GADJ')"},
        {"ObjetoPrincipal", "(SELECT B.Descricao FROM Rirod_ObjetosMov X JOIN Rirod_Objetos B ON B.Codigo = X.Objeto "
                            "WHERE X.Codigo_Comp = P.Codigo_Comp ORDER BY X.Id_ObjetoMov LIMIT 1)"},
        {"Sentenca", "(SELECT SUM(X.ValorSetencaObj) FROM Rirod_ObjetosMov X WHERE X.Codigo_Comp = P.Codigo_Comp)"},
        {"Apenso", "(SELECT MIN(X.Apenso) FROM Rirod_Proclink X WHERE X.Principal = P.Codigo_Comp)"},
        {"Princ", "(SELECT X.Principal FROM Rirod_Proclink X WHERE X.Apenso = P.Codigo_Comp ORDER BY X.id_proclink LIMIT 1)"},
        {"ProcessoAtual", "(SELECT X.D_NumPrc FROM Rirod_Distribuicao X WHERE X.Codigo_Comp = P.Codigo_Comp AND X.D_Atual = 1 "
                          "ORDER BY X.D_Codigo DESC LIMIT 1)"},
        {"DORIG_D_NumPrc", "(SELECT X.D_NumPrc FROM Rirod_Distribuicao X WHERE X.Codigo_Comp = P.Codigo_Comp AND X.D_Origem = 1 "
                           "ORDER BY X.D_Codigo DESC LIMIT 1)"},
    };
    // One statement at a time (PostgreSQL's connection streams one result).
    const auto linhas = [this](const QString& sql) {
        // Each row becomes "code|value", with NULL spelled out so that it cannot pass for an empty
        // text or a zero.
        QStringList r;
        db::Query q = db().select(sql);
        while (q.next()) r << q.qt().value(0).toString() + '|' + (q.qt().value(1).isNull() ? "NULL" : q.text("v"));
        return r;
    };
    for (const Coluna& c : colunas) {
        SCOPED_TRACE(c.nome);
        const QStringList esperado =
            linhas(QStringLiteral("SELECT P.Codigo_Comp, %1 AS v FROM Rirod_Pastas P ORDER BY 1").arg(QString::fromLatin1(c.pastaAPasta)));
        // Two empty lists would be equal as well; four rows, one for each folder, show that the
        // comparison has something to compare.
        EXPECT_EQ(esperado.size(), 4);
        EXPECT_EQ(linhas(QStringLiteral("SELECT Pasta, %1 AS v FROM vw_rirod_pastas_comp ORDER BY 1").arg(QString::fromLatin1(c.nome))),
                  esperado);
    }
    // The first object, 'XX', is not in the registry and drops out of the join. O2 was entered
    // before O1, so its description wins although O1 has the lower code.
    EXPECT_EQ(db().scalar("SELECT ObjetoPrincipal FROM vw_rirod_pastas_comp WHERE Pasta = 'F1'").toString(), "Segundo");
    // The smallest code and not the first link entered, which was F3.
    EXPECT_EQ(db().scalar("SELECT Apenso FROM vw_rirod_pastas_comp WHERE Pasta = 'F1'").toString(), "F2");
}

TEST_P(VisoesRelatorioTest, ValoresCorrigidosPeloIndiceDoCadastroDeMoedas)
{
    // IDX: 100 in January, 110 in June, 121 in December 2020.
    db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Moeda_Indice, Correcao, Periodo_correcao, "
              "tipo_correcao_taxa) VALUES (1, 'Índice', 'IDX', 1, 0, 1, 0)");
    // Each correction is value x index on the final date / index on the value's own date, so these
    // three points are enough to work the results out by hand.
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:a, 'IDX', 100), (:b, 'IDX', 110), (:c, 'IDX', 121)",
              {{"a", dia(1, 1, 2020)}, {"b", dia(1, 6, 2020)}, {"c", dia(1, 12, 2020)}});
    // The claim counts from January, at index 100, and the second amount from June, at index 110.
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, ValorCausa, Dt_RefValor, ValorPCausa, Dt_CalcPrevisto, "
              "Moeda_Correcao) VALUES ('F1', 'C', '1', 1000, :a, 333.33, :b, 'IDX')",
              {{"a", dia(1, 1, 2020)}, {"b", dia(1, 6, 2020)}});
    // The second movement has no index of its own, so its correction shows whether the folder's
    // 'IDX' is used in its place.
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Valor, moeda_correcao) VALUES "
              "('F1', :b, 'GADJ', 500, 'IDX'), ('F1', :a, 'AUD', 100, NULL)",
              {{"a", dia(1, 1, 2020)}, {"b", dia(1, 6, 2020)}});
    // RETURNING gives the generated key in the same statement; the value entry inserted below has
    // to point at this object.
    const int obj = db().scalar("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, ValorObj, Dt_RefValor, moeda_correcao, ValorPercent) "
                                "VALUES ('F1', 1000, :a, 'IDX', 0) RETURNING Id_ObjetoMov",
                                {{"a", dia(1, 1, 2020)}})
                        .toInt();
    // The entry: 1 % a month of manual interest and a 2 % fine without a date.
    db().exec("INSERT INTO Rirod_Objetos_Valores (ObjetoMov_Id, objeto_campo, valor, moeda_correcao, dt_correcao, dt_juros, "
              "perc_mes_juros, juros_manual, perc_multa) VALUES (:o, 'ValorObj', 1000, 'IDX', :a, :a, 1, 1, 2)",
              {{"o", obj}, {"a", dia(1, 1, 2020)}});

    // Opens the module's own connection, which AbreConjunto reads through.
    dmRelatorios().Inicia();
    // The final date of the corrections; the index is 121 on that day.
    const QDate ate(2020, 12, 1);
    // The condition names the view by the alias V, which instrucaoPastasGeral gives it.
    const ConjuntoRelatorio p =
        dmRelatorios().AbreConjunto(ConjuntoGeral::Pastas, instrucaoPastasGeral("V.Pasta = :p"), {{"p", "F1"}}, ate);
    ASSERT_EQ(p.tamanho(), 1);
    // Reads the first row only; the sets it is used on are asserted to have exactly one.
    const auto m = [&](const ConjuntoRelatorio& c, const char* col) { return Currency::fromVariant(c.valor(0, col)); };
    // 1000 x 121 / 100; 333.33 x 121 / 110; 500 x 121 / 110 + 100 (the folder's index from January).
    EXPECT_EQ(m(p, "ValorCausaCorrigido"), *Currency::parse(u"1210.00"));
    // 333.33 x 1.1 is 366.663, expected as 366.66.
    EXPECT_EQ(m(p, "ValorPCausaCorrigido"), *Currency::parse(u"366.66"));
    EXPECT_EQ(m(p, "ValorGADJCorrigidoTotal"), *Currency::parse(u"550.00"));
    // 500 x 121 / 110 = 550 and 100 x 121 / 100 = 121, together 671.
    EXPECT_EQ(m(p, "ValorTotalCorrigidoMov"), *Currency::parse(u"671.00"));
    EXPECT_EQ(m(p, "ValorCorrigidoObjeto"), *Currency::parse(u"1210.00"));
    // F1 is attached to no other folder, so the principal's claim is its own.
    EXPECT_EQ(m(p, "ValorCausaCorrigidoPrincipal"), *Currency::parse(u"1210.00"));
    // An attached folder with a date and an index of its own, and one
    // whose principal is gone: the principal's claim goes with the
    // principal's date and index, as the principal's own corrected claim.
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, ValorCausa, Dt_RefValor, Moeda_Correcao) VALUES "
              "('F2', 'C', '2', 50, :b, 'IDX'), ('F3', 'C', '3', 50, :b, 'IDX')",
              {{"b", dia(1, 6, 2020)}});
    // F2's principal is F1. F3's link names F9, which is not among the folders, so F3 falls back
    // on its own claim.
    db().exec("INSERT INTO Rirod_Proclink (Principal, Apenso) VALUES ('F1', 'F2'), ('F9', 'F3')");
    struct Apensada {
        const char* pasta;
        const char* principal;
        const char* corrigido;
    };
    // F2 must show 1000 x 121 / 100 = 1210, by the principal's January date; with F2's own June
    // date it would come to 1100. F3 has 50 x 121 / 110 = 55, the same as its own corrected claim.
    for (const Apensada& e : {Apensada{"F2", "1000.00", "1210.00"}, Apensada{"F3", "50.00", "55.00"}}) {
        SCOPED_TRACE(e.pasta);
        const ConjuntoRelatorio a =
            dmRelatorios().AbreConjunto(ConjuntoGeral::Pastas, instrucaoPastasGeral("V.Pasta = :p"), {{"p", e.pasta}}, ate);
        ASSERT_EQ(a.tamanho(), 1);
        EXPECT_EQ(m(a, "ValorCausaPrincipal"), *Currency::parse(QString::fromLatin1(e.principal)));
        EXPECT_EQ(m(a, "ValorCausaCorrigidoPrincipal"), *Currency::parse(QString::fromLatin1(e.corrigido)));
        EXPECT_EQ(m(a, "ValorCausaCorrigido"), *Currency::parse(u"55.00"));
    }
    EXPECT_EQ(p.colunas[p.coluna("ValorGADJTotal")].legenda, "Valor de Garantia - Depósito Judicial (Total)");
    // This column has no caption of its own, so its name serves as one.
    EXPECT_EQ(p.colunas[p.coluna("NomePRConta")].legenda, "NomePRConta");
    // The account's name by client and account; the statement's own
    // look-ups leave the view's names unqualified.
    db().exec("UPDATE Rirod_Pastas SET Cliente = 'C1', PRConta = 'A1', num_varas_1 = 4 WHERE Codigo_Comp = 'F1'");
    // The code A1 exists for two clients, so a look-up by code alone could return "Outra".
    db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente, Descricao) VALUES ('A1', 'C1', 'Conta Um'), ('A1', 'C2', 'Outra')");
    // The condition uses Pasta and Descricao without an alias. Rirod_ProjetoConta has a Descricao
    // too, so if the statement joined it openly the name would be ambiguous and the query would
    // fail.
    const ConjuntoRelatorio pc = dmRelatorios().AbreConjunto(
        ConjuntoGeral::Pastas, instrucaoPastasGeral("Pasta = :p AND Descricao IS NULL", "Pasta"), {{"p", "F1"}}, ate);
    ASSERT_EQ(pc.tamanho(), 1);
    EXPECT_EQ(pc.valor(0, "NomePRConta").toString(), "Conta Um");
    EXPECT_EQ(pc.valor(0, "Num_Varas_1").toInt(), 4);

    const ConjuntoRelatorio mv = dmRelatorios().AbreConjunto(
        ConjuntoGeral::Movimentacoes, "SELECT * FROM vw_rirod_procmov_comp WHERE Cod_Movimentacao = 'GADJ'", {}, ate);
    ASSERT_EQ(mv.tamanho(), 1);
    // 500 x 121 / 110, the same value as in the folder's sum, but worked out here for the
    // movement's own row.
    EXPECT_EQ(m(mv, "Valor_corrigido"), *Currency::parse(u"550.00"));
    const ConjuntoRelatorio g =
        dmRelatorios().AbreConjunto(ConjuntoGeral::Garantias, "SELECT * FROM vw_rirod_procmov_comp WHERE Garantia = 1", {}, ate);
    // The guarantee set keeps 22 columns of the movement view's 48, and the mark it is filtered by
    // comes last.
    EXPECT_EQ(g.colunas.size(), 22);
    EXPECT_EQ(g.colunas.last().nome, "Garantia");

    const ConjuntoRelatorio o = dmRelatorios().AbreConjunto(ConjuntoGeral::Objetos, "SELECT * FROM VW_Rirod_ObjetosMov_Comp", {}, ate);
    ASSERT_EQ(o.tamanho(), 1);
    EXPECT_EQ(m(o, "ValorObjetoCorrigido"), *Currency::parse(u"1210.00"));
    // The corrected value less the original: 1210 - 1000.
    EXPECT_EQ(m(o, "Diferenca"), *Currency::parse(u"210.00"));
    // 1210 corrected + 1210 / 100 x 1 % x 11 months (133.10) + 2 % of 1000 (20.00).
    EXPECT_EQ(m(o, "ValorObjCorrigidoIndiceObj"), *Currency::parse(u"1363.10"));
    EXPECT_EQ(o.valor(0, "Valor_Formula1"), Currency().toVariant());
}

// The folder sums' movements and objects, for a few folders (by lists of
// codes) and for most of the firm (one pass, the other folders skipped).
TEST_P(VisoesRelatorioTest, MovimentosEObjetosDasSomasSoDasPastasDoConjunto)
{
    // Folders P1 to P2400, enough for the largest round to take nearly all of them.
    db().exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2400) "
              "INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero) SELECT 'P' || i, 'P', '' || i FROM n");
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov, Valor) SELECT Codigo_Comp, 'GADJ', 2 FROM Rirod_Pastas");
    // A movement of value 0 in each folder. The reader is expected to leave these out, so the
    // counts below are n and not twice n.
    db().exec("INSERT INTO Rirod_ProcMov (Codigo_Comp, CodMov, Valor) SELECT Codigo_Comp, 'AUD', 0 FROM Rirod_Pastas");
    db().exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, ValorObj, ValorPercent) SELECT Codigo_Comp, 3, 0 FROM Rirod_Pastas");
    // Three folders are a small part of the 2400, 1300 are more than half, and 2399 are all but
    // one.
    for (const int n : {3, 1300, 2399}) {
        SCOPED_TRACE(n);
        QStringList pastas;
        // Starts at P2, so P1 is outside the set in each round and would be noticed if it came
        // back; for 3 the set is P2, P3 and P4.
        for (int i = 2; i <= n + 1; ++i) pastas << QStringLiteral("P%1").arg(i);
        const auto movimentos = LeMovimentosCorrecao(db(), pastas);
        const auto objetos = LeObjetosCorrecao(db(), pastas);
        ASSERT_EQ(int(movimentos.size()), n);
        ASSERT_EQ(int(objetos.size()), n);
        QSet<QString> vistas;
        for (const MovimentoCorrecao& m : movimentos) {
            EXPECT_TRUE(pastas.contains(m.pasta)) << m.pasta.toStdString();
            EXPECT_TRUE(m.garantia);
            EXPECT_EQ(m.valor, Currency::fromDouble(2));
            vistas.insert(m.pasta);
        }
        // n rows over n different folders means exactly one movement for each, with none repeated
        // and none missed.
        EXPECT_EQ(vistas.size(), n);
        for (const ObjetoCorrecao& o : objetos) EXPECT_TRUE(pastas.contains(o.pasta)) << o.pasta.toStdString();
    }
}

TEST_P(VisoesRelatorioTest, ConexaoDeRelatoriosESegundaEAbreComOsParametrosDaPrimeira)
{
    dmRelatorios().Inicia();
    db::Database& r = dmRelatorios().conexao();
    ASSERT_TRUE(r.isOpen());
    // Qt tells connections apart by name, so a different name with the same target means a second
    // connection to the same database.
    EXPECT_NE(r.connectionName(), db().connectionName());
    EXPECT_EQ(r.target().toString(), db().target().toString());
    EXPECT_EQ(r.userName(), db().userName());
    // The same options as the program's connection (the TLS settings among them).
    EXPECT_EQ(r.qt().connectOptions(), db().qt().connectOptions());
    EXPECT_EQ(r.qt().password(), db().qt().password());
    db().exec("INSERT INTO Rirod_Objetos (Codigo, Descricao) VALUES ('O1', 'Horas extras')");
    // Written through the first connection and read through the second, so both see the same
    // committed data.
    EXPECT_EQ(r.scalar("SELECT Descricao FROM Rirod_Objetos WHERE Codigo = 'O1'").toString(), "Horas extras");
    dmRelatorios().LeListas();
    ASSERT_EQ(dmRelatorios().lista(ListaRelatorio::Objetos).size(), 1);
    // The doubled quote stores the client as C'1. The look-up has to accept the quote in its
    // argument, and "C" finding nothing shows that it matches the whole code.
    db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente, Descricao) VALUES ('A1', 'C''1', 'Conta')");
    EXPECT_EQ(dmRelatorios().qryContaCliente("C'1").size(), 1);
    EXPECT_TRUE(dmRelatorios().qryContaCliente("C").isEmpty());
    dmRelatorios().Encerra();
    // After closing, conexao() can still be called and gives an invalid database. The reference
    // taken above is not used again.
    EXPECT_FALSE(dmRelatorios().conexao().isValid());
}

LAVRIX_INSTANTIATE_DB_TEST(VisoesRelatorioTest);

// ---------------------------------------------------------------- captions

TEST(LegendasCatalogos, LegendasPorInstalacao)
{
    // A null rotuloLista means that the field list shows the printed caption.
    struct Caso {
        const char* instalacao;
        VisaoRelatorio visao;
        const char* campo;
        const char* rotulo;      // printed caption
        const char* rotuloLista; // field-list caption
    };
    // An empty installation gives the standard captions. The same column may read differently by
    // view: "Psucesso" is "Possibilidade de Perda" for folders and "Probabilidade de Perda" for
    // objects. A renaming may also hold for one view only, as "Tribunal" becomes "Juízo" in the
    // distributions but not in the folders.
    const Caso casos[] = {
        {"", VisaoRelatorio::Pastas, "ValorProvavelTributoTotal", "Valor Provável dos Tributos (Total)", nullptr},
        {"", VisaoRelatorio::Pastas, "Psucesso", "Possibilidade de Perda", nullptr},
        {"", VisaoRelatorio::Objetos, "Psucesso", "Probabilidade de Perda", nullptr},
        {"", VisaoRelatorio::Pastas, "Rito", "Rito", nullptr},
        {"Orvane", VisaoRelatorio::Pastas, "ValorProvavel", "Valor Pedido", nullptr},
        {"Orvane", VisaoRelatorio::Pastas, "ValorPCausaCorrigido", "Valor Pedido Corrigido", nullptr},
        {"Orvane", VisaoRelatorio::Objetos, "ValorFinalCorrigido", "V. Condenação do Objeto (Corrigido)", nullptr},
        {"Nestol", VisaoRelatorio::Pastas, "ValorCond", "Valor envolvido", nullptr},
        {"Nestol", VisaoRelatorio::Pastas, "Psucesso", "Prognóstico", nullptr},
        {"Merrow", VisaoRelatorio::Objetos, "Objeto", "Tributo", nullptr},
        {"Merrow", VisaoRelatorio::Objetos, "ValorProvavelObjeto", "Valor Provável do Tributo", nullptr},
        {"Merrow", VisaoRelatorio::Objetos, "DescricaoObj", "Justificativa", nullptr},
        {"Merrow", VisaoRelatorio::Distribuicoes, "Tribunal", "Juízo", nullptr},
        {"Merrow", VisaoRelatorio::Pastas, "Tribunal", "Tribunal", nullptr},
        {"Merrow", VisaoRelatorio::Pastas, "OutraParte", "Parte Adversa", nullptr},
        {"Merrow", VisaoRelatorio::Pastas, "Polo", "Contingência", nullptr},
        {"Merrow", VisaoRelatorio::Pastas, "Rito", "Rito", "Situação do Processo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.instalacao) + " " + c.campo);
        AjustesLegendas a;
        a.instalacao = QString::fromLatin1(c.instalacao);
        // The captions depend on the installation as well, so they are taken for the same name; a
        // catalogue mixing two installations would match neither.
        a.legendas = core::legendasValor(a.instalacao);
        const Catalogo cat = montaCatalogo(c.visao, a);
        const CampoCatalogo* f = cat.campo(QString::fromLatin1(c.campo));
        // Stops this test on an unknown column, because the pointer is used right after.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->rotulo, QString::fromUtf8(c.rotulo));
        EXPECT_EQ(f->rotuloLista, QString::fromUtf8(c.rotuloLista ? c.rotuloLista : c.rotulo));
    }
}

TEST(LegendasCatalogos, CamposLivresPeloNomeConfigurado)
{
    AjustesLegendas a;
    a.legendas = core::legendasValor({});
    // Position 0 belongs to Config1, position 1 to Config2 and so on.
    a.camposConfig[0] = QStringLiteral("Grupo de Trabalho");
    // A name of spaces only counts as none, so Config2 falls back on the column's name just like
    // Config3, which was never set.
    a.camposConfig[1] = QStringLiteral("   ");
    const Catalogo cat = montaCatalogo(VisaoRelatorio::Pastas, a);
    EXPECT_EQ(cat.campo("Config1")->legendaLista(), "Grupo de Trabalho");
    EXPECT_EQ(cat.campo("Config2")->legendaLista(), "Config2");
    EXPECT_EQ(cat.campo("Config3")->legendaLista(), "Config3");
    // The printed caption stays the column's own.
    EXPECT_EQ(cat.campo("Config1")->legenda(), "Campo Livre 1");
    EXPECT_EQ(textoTipoCampo(cat.campo("Dt_Entrada")->tipo), "data");
    EXPECT_EQ(textoTipoCampo(cat.campo("Obs")->tipo), "texto");
    EXPECT_EQ(textoTipoCampo(cat.campo("Volumes")->tipo), "número");
}

} // namespace
} // namespace lavrix::test
