// The object value library: the routines' vectors as one table (the same
// cents on both engines), the recompute of the stored entries, the
// configuration row and the folder-level sums.
#include "core/serviceregistry.h"
#include "core/services/correcaomonetaria.h"
#include "core/services/recalculovalorobjetos.h"
#include "folders/objects/calculovalorobjeto.h"
#include "platform/db/query.h"
#include "support/dbtest.h"

#include <functional>

namespace lavrix::test {
namespace {

using namespace folders;

// Takes day, month, year, the order in which the comments and case names write dates; QDate wants
// the reverse.
QDate d(int dia, int mes, int ano) { return QDate(ano, mes, dia); }

// Fixture with a small index table and helpers that insert objects and their value entries and
// read stored amounts back as text with two decimals. The tests combine these with direct calls to
// the calculation routines, so stored and calculated values can be compared.
class CalculoValorObjetoTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The inserts below need a working database, and a skip in the base does not end this
        // function.
        if (IsSkipped() || HasFatalFailure()) return;
        // Clears any monetary correction service left installed, so each test starts from the same
        // state.
        core::installService<core::CorrecaoMonetaria>(nullptr);
        // IDX: an index worth 100, 110 and 121 over 2020; IPCA: no values.
        db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Moeda_Indice, Correcao, Periodo_correcao, "
                  "tipo_correcao_taxa) VALUES (1, 'Índice', 'IDX', 1, 2, 1, 0), (2, 'IPCA', 'IPCA', 1, 1, 3, 0)");
        // Each step raises the index by 10 %, which keeps the results easy to follow: 1000 from
        // January becomes 1100 with the June value and 1210 with the December value.
        db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:a, 'IDX', 100), (:b, 'IDX', 110), "
                  "(:c, 'IDX', 121)",
                  {{"a", QDateTime(d(1, 1, 2020), {})}, {"b", QDateTime(d(1, 6, 2020), {})},
                   {"c", QDateTime(d(1, 12, 2020), {})}});
    }

    void parametro(const char* nome, bool ligado)
    {
        // The old row goes first so that setting the same parameter twice in a test leaves one row
        // and not two conflicting ones. Booleans are stored as the letters V and F.
        db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = :n", {{"n", nome}});
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:n, :b)",
                  {{"n", nome}, {"b", ligado ? "V" : "F"}});
    }

    int objeto(const QString& pasta, const char* valorObj, const QString& indice = QString(), const QDate& ref = {},
               const QDate& termino = {})
    {
        // An empty index and invalid dates are stored as NULL, so an object made with only a
        // folder and a value has no correction data at all. The new row's id comes back from the
        // insert itself.
        return db().scalar("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, ValorObj, moeda_correcao, Dt_RefValor, "
                           "dt_termino_correcao) VALUES (:p, :v, :m, :r, :t) RETURNING Id_ObjetoMov",
                           {{"p", pasta},
                            {"v", QString::fromUtf8(valorObj)},
                            {"m", indice.isEmpty() ? QVariant() : indice},
                            {"r", ref.isValid() ? QVariant(QDateTime(ref, {})) : QVariant()},
                            {"t", termino.isValid() ? QVariant(QDateTime(termino, {})) : QVariant()}})
            .toInt();
    }

    // An entry with manual 1 % a month from 15/01/2020, a 2 % fine without
    // date and 1 % a month on the fine from 15/01/2020.
    int entrada(int idObjeto, const char* campo, const char* valor, const char* indice)
    {
        // The amount passed here is only what the entry holds at first: a recompute replaces it
        // when the field names a column of the object. The 10 % fee does not enter the corrected
        // total and matters only to the sum with fees.
        return db().scalar("INSERT INTO Rirod_Objetos_Valores (ObjetoMov_Id, objeto_campo, valor, moeda_correcao, "
                           "dt_correcao, dt_juros, perc_mes_juros, juros_manual, perc_multa, PercMesJurosMulta, "
                           "DtJurosMulta, perc_honorario) VALUES (:o, :c, :v, :m, :dc, :dj, 1, 1, 2, 1, :dj, 10) "
                           "RETURNING OV_Id",
                           {{"o", idObjeto},
                            {"c", campo},
                            {"v", QString::fromUtf8(valor)},
                            {"m", indice},
                            {"dc", QDateTime(d(1, 1, 2020), {})},
                            {"dj", QDateTime(d(15, 1, 2020), {})}})
            .toInt();
    }

    QString dinheiro(int ov, const char* coluna)
    {
        // The column name is placed into the SQL text because a name cannot be bound as a
        // parameter; the callers pass fixed names only. The id is bound.
        db::Query q = db().select(QStringLiteral("SELECT %1 AS v FROM Rirod_Objetos_Valores WHERE OV_Id = :id")
                                      .arg(QString::fromUtf8(coluna)),
                                  {{QStringLiteral("id"), ov}});
        // A missing row gives "?", which no expected amount equals.
        return q.next() ? q.money(QStringLiteral("v")).toString(2) : QStringLiteral("?");
    }
};

TEST_P(CalculoValorObjetoTest, RoutinesGiveTheListedCents)
{
    FonteIndicesBanco indices(db());
    // The entry every vector varies: 1000 by IPCA (no values: kept as is)
    // from 01/01/2020, calculated on 10/03/2020.
    DadosValorObjeto base;
    base.principal = Currency(1000);
    base.indice = QStringLiteral("IPCA");
    base.dtCorrecao = d(1, 1, 2020);
    base.dataCalculo = d(10, 3, 2020);
    // Each case changes its own copy of the base entry, so the cases are independent of each other
    // and of their order.
    const auto com = [&base](const std::function<void(DadosValorObjeto&)>& muda) {
        DadosValorObjeto x = base;
        muda(x);
        return x;
    };
    const auto moeda = [](Currency c) { return c.toString(2); };
    // Percentages and month counts are compared to four decimals because two would hide the
    // difference between 1.8387 months and a rounded 1.84.
    const auto numero = [](double v) { return QString::number(v, 'f', 4); };

    // Interest type 0 is simple and 1 is compound; periods 0, 1 and 2 count turns of day, month
    // and year, and 3 is pro rata. From 31/01 to 01/02 is thus one full month, while 01/01 to
    // 31/01 is none. Pro rata from 15/01 to 10/03 gives one month plus 26/31, or 1.8387, hence
    // 18.39 on 1000. Compound for 12 months gives 1000 x (1.01^12 - 1) = 126.83.
    const struct {
        const char* caso;
        std::function<QString()> calcula;
        const char* esperado;
    } casos[] = {
        {"composto 1% ao mês, 12 meses",
         [&] { return moeda(CalculaJurosTipoPeriodo(d(15, 1, 2020), d(15, 1, 2021), 1, 1, 1.0, 1000)); }, "126.83"},
        {"simples 1% ao mês, 12 meses",
         [&] { return moeda(CalculaJurosTipoPeriodo(d(15, 1, 2020), d(15, 1, 2021), 0, 1, 1.0, 1000)); }, "120.00"},
        {"% nulo vale 1",
         [&] { return moeda(CalculaJurosTipoPeriodo(d(15, 1, 2020), d(15, 1, 2021), 0, 1, std::nullopt, 1000)); },
         "120.00"},
        {"outro tipo dá 0", [&] { return moeda(CalculaJurosTipoPeriodo(d(1, 1, 2020), d(1, 1, 2021), 2, 1, 1.0, 1000)); },
         "0.00"},
        {"sem regra (Correcao 0) dá 0",
         [&] { return moeda(CalculaJurosTipoPeriodo(d(1, 1, 2020), d(1, 1, 2021), -1, 1, 1.0, 1000)); }, "0.00"},
        {"virada de dia", [&] { return moeda(CalculaJurosTipoPeriodo(d(31, 12, 2020), d(1, 1, 2021), 0, 0, 1.0, 1000)); },
         "10.00"},
        {"virada de mês", [&] { return moeda(CalculaJurosTipoPeriodo(d(31, 1, 2020), d(1, 2, 2020), 0, 1, 1.0, 1000)); },
         "10.00"},
        {"virada de ano", [&] { return moeda(CalculaJurosTipoPeriodo(d(31, 12, 2020), d(1, 1, 2021), 0, 2, 1.0, 1000)); },
         "10.00"},
        {"mesmo mês, sem virada",
         [&] { return moeda(CalculaJurosTipoPeriodo(d(1, 1, 2020), d(31, 1, 2020), 0, 1, 1.0, 1000)); }, "0.00"},
        {"pró-rata", [&] { return moeda(CalculaJurosTipoPeriodo(d(15, 1, 2020), d(10, 3, 2020), 0, 3, 1.0, 1000)); },
         "18.39"},
        {"meses manuais", [&] { return numero(ContaMesesJuros(d(15, 1, 2020), d(10, 3, 2020), "INPX", true)); }, "1.8387"},
        {"meses manuais, IPCA com IGPMCalcCid",
         [&] { return numero(ContaMesesJuros(d(15, 1, 2020), d(10, 3, 2020), "IPCA", true)); }, "3.0000"},
        {"meses manuais, IPCA sem IGPMCalcCid",
         [&] { return numero(ContaMesesJuros(d(15, 1, 2020), d(10, 3, 2020), "IPCA", false)); }, "1.8387"},
        {"início depois do fim", [&] { return numero(ContaMesesJuros(d(20, 3, 2020), d(10, 3, 2020), "X", false)); },
         "0.0000"},
        {"multa 2% sem data",
         [&] { return moeda(ApuraVlrMultaObj(com([](auto& x) { x.percMulta = 2; }), indices)); }, "20.00"},
        {"multa com data corrigida pelo índice",
         [&] {
             // The fine is 2 % of 1000, or 20, and having a date it is corrected from that date:
             // the index goes from 100 to 121, so 20 x 1.21 = 24.20. Without a date it would stay
             // at 20.
             return moeda(ApuraVlrMultaObj(com([](auto& x) {
                                               x.indice = "IDX";
                                               x.percMulta = 2;
                                               x.dtMulta = d(1, 1, 2020);
                                               x.dataCalculo = d(15, 12, 2020);
                                           }),
                                           indices));
         },
         "24.20"},
        {"índice sem valores: o principal",
         [&] { return moeda(ApuraVlrCorrecaoObj(base, indices)); }, "1000.00"},
        {"sem índice: 0", [&] { return moeda(ApuraVlrCorrecaoObj(com([](auto& x) { x.indice.clear(); }), indices)); },
         "0.00"},
        {"término no futuro: até hoje",
         [&] {
             return moeda(ApuraVlrCorrecaoObj(com([](auto& x) {
                                                  x.indice = "IDX";
                                                  x.dataCalculo = d(15, 12, 2020);
                                                  // The end of correction lies after the calculation
                                                  // date, so the calculation date is the limit: the
                                                  // December value 121 applies and 1000 becomes 1210.
                                                  x.terminoCorrecao = d(1, 6, 2021);
                                              }),
                                              indices));
         },
         "1210.00"},
        {"término no passado: congelado",
         [&] {
             return moeda(ApuraVlrCorrecaoObj(com([](auto& x) {
                                                  x.indice = "IDX";
                                                  x.dataCalculo = d(15, 12, 2020);
                                                  // Correction stops on this date, when the June value
                                                  // 110 is still the latest, so the result stays at
                                                  // 1100 although the calculation date is in December.
                                                  x.terminoCorrecao = d(1, 7, 2020);
                                              }),
                                              indices));
         },
         "1100.00"},
        {"juros pela regra do índice (composto mensal)",
         [&] {
             return moeda(ApuraVlrJurosObj(com([](auto& x) {
                                               x.indice = "IDX";
                                               // The first number is the index's Correcao, one
                                               // above the interest type: 2 leads to type 1,
                                               // compound, and 0 leads to -1, which yields nothing.
                                               // The second is the period, here months.
                                               x.regra = {2, 1};
                                               x.percMesJuros = 1;
                                               x.dtJuros = d(1, 6, 2020);
                                               // Twelve months at 1 % compound are 12.6825 %, taken
                                               // on the corrected 1210 and not on the original
                                               // 1000: 153.46.
                                               x.dataCalculo = d(1, 6, 2021);
                                           }),
                                           indices));
         },
         "153.46"},
        {"juros manuais",
         [&] {
             return moeda(ApuraVlrJurosObj(com([](auto& x) {
                                               // Manual interest does not need the index's rule,
                                               // which this case leaves unset; it uses the
                                               // proportional month count, 1.8387 % of 1000.
                                               x.jurosManual = true;
                                               x.percMesJuros = 1;
                                               x.dtJuros = d(15, 1, 2020);
                                           }),
                                           indices));
         },
         "18.39"},
        {"juros sobre a multa",
         [&] {
             // The fine is 20 and its interest 1.8387 % of that, 0.3677. The amount is converted
             // to a number to show four decimals, since two would leave only 0.37.
             return numero(double(ApuraVlrJurosMultaObj(com([](auto& x) {
                                                             x.percMulta = 2;
                                                             x.percMesJurosMulta = 1;
                                                             x.dtJurosMulta = d(15, 1, 2020);
                                                         }),
                                                         indices)));
         },
         "0.3677"},
        {"% de juros sobre multa 0 sem multa",
         [&] {
             return numero(ApuraPercJurosMultaObj(com([](auto& x) {
                                                      // A percentage and a start date for interest on the
                                                      // fine are both present, yet without a fine the
                                                      // percentage itself is zero, not just the amount.
                                                      x.percMulta = 0;
                                                      x.percMesJurosMulta = 1;
                                                      x.dtJurosMulta = d(15, 1, 2020);
                                                  }),
                                                  indices));
         },
         "0.0000"},
        {"total armazenado",
         [&] {
             // All parts together: 1000 + 18.39 + 20 + 0.37 = 1038.76. The total adds parts
             // already rounded to cents; adding 18.3871 and 0.3677 unrounded would end in 1038.75.
             const ValoresCalculadosObjeto v = CalculaValoresObjeto(com([](auto& x) {
                                                                        x.jurosManual = true;
                                                                        x.percMesJuros = 1;
                                                                        x.dtJuros = d(15, 1, 2020);
                                                                        x.percMulta = 2;
                                                                        x.percMesJurosMulta = 1;
                                                                        x.dtJurosMulta = d(15, 1, 2020);
                                                                    }),
                                                                    indices);
             // The percentages are the exact ones rounded to two decimals, 1.8387 to 1.84, and are
             // not derived from the rounded amounts: 0.37 over 20 would give 1.85.
             return QStringList{moeda(v.correcao), moeda(v.juros), numero(v.percJuros), moeda(v.multa),
                                moeda(v.jurosMulta), numero(v.percJurosMulta), moeda(v.total)}
                 .join(' ');
         },
         "1000.00 18.39 1.8400 20.00 0.37 1.8400 1038.76"},
        {"% de juros 0 sem correção",
         [&] {
             const ValoresCalculadosObjeto v = CalculaValoresObjeto(com([](auto& x) {
                                                                        // Without an index the correction is zero, and since
                                                                        // interest is taken on the corrected value, both its
                                                                        // amount and its percentage become zero despite the
                                                                        // manual settings.
                                                                        x.indice.clear();
                                                                        x.jurosManual = true;
                                                                        x.percMesJuros = 1;
                                                                        x.dtJuros = d(15, 1, 2020);
                                                                    }),
                                                                    indices);
             return numero(v.percJuros) + ' ' + moeda(v.juros);
         },
         "0.0000 0.00"},
    };
    // The routines run only here, one after another, and a mismatch is reported with the case name
    // without stopping the rest.
    for (const auto& c : casos) EXPECT_EQ(c.calcula(), QString::fromUtf8(c.esperado)) << c.caso;
}

TEST_P(CalculoValorObjetoTest, RecomputeStoresWhatTheRoutinesGiveForOneFolderOrOneObject)
{
    const int obj = objeto("P-1", "1000", "IDX", d(1, 1, 2020));
    // This object has a ValorObj of 50 but no ValorSetencaObj, the column its entry below refers
    // to.
    const int outroObj = objeto("P-1", "50");
    const int daOutraPasta = objeto("P-2", "700");
    const int principal = entrada(obj, "ValorObj", "5", "IPCA");      // principal from the object: 1000
    const int livre = entrada(obj, "#outro", "300", "IPCA");           // not a column: its own 300
    const int semValor = entrada(outroObj, "ValorSetencaObj", "9", "IPCA"); // the object's NULL column: 0
    // Belongs to another folder and holds 1 while its object holds 700, so a recompute that
    // reached too far would be visible.
    const int fora = entrada(daOutraPasta, "ValorObj", "1", "IPCA");

    FonteIndicesBanco indices(db());
    // The inputs are read before the recompute, while the entries still hold the old 5 and 9, so
    // the principals 1000 and 0 can only come from the object. Object id 0 together with a folder
    // code selects all entries of the folder.
    std::vector<EntradaCalculoObjeto> previas = DadosParaCalculoValoresObjetos(db(), 0, "P-1", indices, d(10, 3, 2020));
    // Three entries belong to P-1. A wrong count ends the test here, because the loop below would
    // otherwise check too little and still pass.
    ASSERT_EQ(previas.size(), 3u);

    // The return value is the number of entries recomputed, for the same folder and calculation
    // date as the inputs read above.
    EXPECT_EQ(AjustaValorObjetosComFuncoes(db(), 0, "P-1", d(10, 3, 2020)), 3);
    for (const EntradaCalculoObjeto& e : previas) {
        // The expected values are calculated from the inputs read earlier, so this checks that
        // each result lands in its proper column; the fixed amounts after the loop check the
        // figures themselves.
        const ValoresCalculadosObjeto v = CalculaValoresObjeto(e.dados, indices);
        db::Query q = db().select("SELECT * FROM Rirod_Objetos_Valores WHERE OV_Id = :id", {{"id", e.idEntrada}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.money("valor"), v.principal) << e.idEntrada;
        EXPECT_EQ(q.money("valor_correcao"), v.correcao) << e.idEntrada;
        EXPECT_EQ(q.money("valor_juros"), v.juros) << e.idEntrada;
        EXPECT_EQ(q.money("valor_multa"), v.multa) << e.idEntrada;
        EXPECT_EQ(q.money("ValorJurosMulta"), v.jurosMulta) << e.idEntrada;
        EXPECT_EQ(q.money("valor_corrigido"), v.total) << e.idEntrada;
        EXPECT_DOUBLE_EQ(q.toDouble("perc_juros"), v.percJuros) << e.idEntrada;
        EXPECT_DOUBLE_EQ(q.toDouble("PercJurosMulta"), v.percJurosMulta) << e.idEntrada;
        // The percentage of the fine is an input. It stays at 2 even for the entry whose amounts
        // all become zero.
        EXPECT_DOUBLE_EQ(q.toDouble("perc_multa"), 2) << "kept as stored";
    }
    EXPECT_EQ(dinheiro(principal, "valor"), "1000.00");
    EXPECT_EQ(dinheiro(principal, "valor_correcao"), "1000.00"); // IPCA has no values: kept
    // 1000 + 18.39 interest + 20 fine + 0.37 interest on the fine.
    EXPECT_EQ(dinheiro(principal, "valor_corrigido"), "1038.76");
    EXPECT_EQ(dinheiro(livre, "valor"), "300.00");
    EXPECT_EQ(dinheiro(semValor, "valor"), "0.00");
    EXPECT_EQ(dinheiro(semValor, "valor_corrigido"), "0.00");
    EXPECT_EQ(dinheiro(fora, "valor"), "1.00") << "another folder is not touched";

    // One object: only its entries.
    db().exec("UPDATE Rirod_ObjetosMov SET ValorObj = 2000 WHERE Id_ObjetoMov = :o", {{"o", obj}});
    // The second object now has a value in the column its entry refers to. Its entry must still
    // read zero below, because the next call recomputes the first object only.
    db().exec("UPDATE Rirod_ObjetosMov SET ValorSetencaObj = 80 WHERE Id_ObjetoMov = :o", {{"o", outroObj}});
    // With an object id and no folder, the selection is by object: its ValorObj entry and its free
    // entry, two in all.
    EXPECT_EQ(AjustaValorObjetosComFuncoes(db(), obj, QString(), d(10, 3, 2020)), 2);
    EXPECT_EQ(dinheiro(principal, "valor"), "2000.00");
    EXPECT_EQ(dinheiro(semValor, "valor"), "0.00");

    // Installed as the service of the index values screen.
    InstalaRecalculoValorObjetos();
    ASSERT_NE(core::service<core::RecalculoValorObjetos>(), nullptr);
    // The service registry outlives the test, so the service is removed again.
    core::installService<core::RecalculoValorObjetos>(nullptr);
}

TEST_P(CalculoValorObjetoTest, ConfigurationIsReplacedWholeAndEmptyFormulasAreSeenInAnyRow)
{
    // The table has no row yet, so this reads the defaults: INSS is based on the corrected value
    // and formula 1 counts as empty.
    ConfigValoresObjeto padrao = LeConfigValoresObjeto(db());
    EXPECT_EQ(padrao.campoCalcInss, "valor_corrigido");
    EXPECT_TRUE(padrao.formulaVazia[0]);

    ConfigValoresObjeto c;
    c.campoCalcInss = "valor_juros";
    c.campoCalcHonorario = "perc_inss; DROP"; // not a base column: the default
    c.formulas[0] = " $valor_corrigido * 0.1 ";
    GravaConfigValoresObjeto(db(), c);
    // Saving twice must still leave one row, which the count below proves: a save replaces the
    // stored configuration and does not add to it.
    GravaConfigValoresObjeto(db(), c);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Objetos_Valores_Config").toInt(), 1);
    ConfigValoresObjeto lida = LeConfigValoresObjeto(db());
    EXPECT_EQ(lida.campoCalcInss, "valor_juros");
    EXPECT_EQ(lida.campoCalcHonorario, "valor_corrigido");
    // The formula comes back with its outer spaces, exactly as it was given.
    EXPECT_EQ(lida.formulas[0], " $valor_corrigido * 0.1 ");
    EXPECT_FALSE(lida.formulaVazia[0]);
    EXPECT_TRUE(lida.formulaVazia[1]);

    // Adds a second row next to the saved one. The configuration already read into lida is not
    // affected and is used again further down.
    db().exec("INSERT INTO Rirod_Objetos_Valores_Config (formula_calc_1) VALUES ('')");
    EXPECT_TRUE(LeConfigValoresObjeto(db()).formulaVazia[0]) << "another row's empty formula 1";

    // INSS and fees on the configured bases.
    const QVariantHash linha = LinhaFormulaObjeto({{"VALOR_JUROS", 200.0}, {"valor_corrigido", 1000.0},
                                                   {"perc_inss", 10.0}, {"perc_honorario", QVariant()}},
                                                  lida);
    // The INSS base was configured as valor_juros, so 10 % is taken of 200 and not of the
    // corrected 1000. The field is found although the row spells it in capitals.
    EXPECT_DOUBLE_EQ(linha.value("valor_inss").toDouble(), 20.0);
    // A NULL fee percentage counts as zero and gives an amount of zero, not a missing value.
    EXPECT_DOUBLE_EQ(linha.value("valor_honorario").toDouble(), 0.0);

    // The formulas over a row; one written straight into the table with an
    // unknown token is never evaluated.
    db().exec("DELETE FROM Rirod_Objetos_Valores_Config");
    // One formula of each kind: valid, empty, with text that is not allowed, and valid in form but
    // dividing by a field that may be zero.
    db().exec("INSERT INTO Rirod_Objetos_Valores_Config (formula_calc_1, formula_calc_2, formula_calc_3, formula_calc_4) "
              "VALUES (' $valor_corrigido * 0.1 ', '', '$valor_corrigido; DELETE FROM Rirod_Pastas', "
              "'$valor_inss / $valor')");
    // The formulas come from the row just inserted, while lida still supplies the base columns for
    // the calculated fields.
    const FormulasObjeto formulas(LeConfigValoresObjeto(db()));
    const QVariantHash entradaRow = LinhaFormulaObjeto({{"valor_corrigido", 1000.0}, {"valor", 0.0}, {"perc_inss", 5.0}}, lida);
    // 1000 x 0.1 = 100. The fallback of -1 turns a missing result into a failed comparison.
    EXPECT_DOUBLE_EQ(formulas.avalia(1, entradaRow).value_or(-1), 100.0);
    // An empty formula yields zero, unlike a refused one, which yields no value.
    EXPECT_DOUBLE_EQ(formulas.avalia(2, entradaRow).value_or(-1), 0.0);
    EXPECT_FALSE(formulas.avalia(3, entradaRow).has_value());
    EXPECT_FALSE(formulas.avalia(4, entradaRow).has_value()) << "a divisor of 0";
    // Only formula 3 is refused, because that judgement concerns the text. Formula 4 is accepted
    // and merely has no result for this row, where valor is zero; another row could give one.
    EXPECT_EQ(formulas.recusadas(), QList<int>{3});
    // The message starts with the formula's number and puts the reason on the next line.
    EXPECT_TRUE(TextoErroFormula(3, formulas.motivo(3)).startsWith("Erro ao executar a fórmula de número 3\n"));
}

TEST_P(CalculoValorObjetoTest, FolderLevelFunctions)
{
    // A percentage object of 10 % over two origins.
    const int origem1 = objeto("P-1", "1000", "IDX", d(1, 1, 2020));
    // Without an index, this origin enters the sums below at its plain 500.
    const int origem2 = objeto("P-1", "500");
    const int percentual = objeto("P-1", "0");
    // The object's own value is 0; its worth comes from its percentage of the linked origins.
    db().exec("UPDATE Rirod_ObjetosMov SET ValorPercent = 1, Percentual = 10 WHERE Id_ObjetoMov = :o",
              {{"o", percentual}});
    // The percentage object is the destination of both links. An object that is no destination has
    // no percentage value, which the last check of this part shows with the first origin.
    db().exec("INSERT INTO Rirod_VinculoObj (Id_ObjetoMovDestino, Id_ObjetoMovOrigem) VALUES (:d, :a), (:d, :b)",
              {{"d", percentual}, {"a", origem1}, {"b", origem2}});
    // On 15/07/2020 the latest index value is June's 110, so the first origin counts as 1100.
    EXPECT_EQ(ValorCorrigidoObjPercent(db(), percentual, d(15, 7, 2020))->toString(2), "160.00"); // (1100 + 500) x 10 %
    // With the parameter on, the calculation date no longer limits the index: December's 121 is
    // used although the date is in July, and the origin counts as 1210.
    parametro("CorrecaoAutomatica", true); // up to the index's last value
    EXPECT_EQ(ValorCorrigidoObjPercent(db(), percentual, d(15, 7, 2020))->toString(2), "171.00"); // (1210 + 500) x 10 %
    EXPECT_FALSE(ValorCorrigidoObjPercent(db(), origem1, d(15, 7, 2020)).has_value()) << "no link";

    // Corrected sums with fees (10 % on the corrected total).
    parametro("CorrecaoAutomatica", false);
    // The entries start at 0, yet the sums expect 1000 and 500 as principals, so those come from
    // the objects' ValorObj. They use IPCA, which has no values, and therefore stay uncorrected.
    entrada(origem1, "ValorObj", "0", "IPCA");
    entrada(origem2, "ValorObj", "0", "IPCA");
    // The second origin has no value in this column, and the entry adds nothing to the expected
    // sum.
    entrada(origem2, "ValorPObj", "0", "IPCA");
    // The entries exist, but while the parameter is off the function gives zero without regard to
    // them.
    EXPECT_EQ(ApuraValorCorrigidoMaisHonorariosObjetos(db(), "P-1", 1, d(10, 3, 2020)).toString(2), "0.00")
        << "UsaValoresObjetoDet off";
    // Each total is again a sum of rounded parts, for the second origin 500 + 9.19 + 10 + 0.18 =
    // 519.37. The fees are added without rounding to cents, which is why the sum is compared to
    // four decimals.
    parametro("UsaValoresObjetoDet", true);
    // 1000: 1038.76 + 103.876; 500: 519.37 + 51.937 (10 % fees)
    EXPECT_EQ(ApuraValorCorrigidoMaisHonorariosObjetos(db(), "P-1", 1, d(10, 3, 2020)).toString(4), "1713.9430");
    // The same folder and date with 8 in place of 1 give zero, so this number decides which
    // amounts enter the sum.
    EXPECT_EQ(ApuraValorCorrigidoMaisHonorariosObjetos(db(), "P-1", 8, d(10, 3, 2020)).toString(2), "0.00");
}

LAVRIX_INSTANTIATE_DB_TEST(CalculoValorObjetoTest);

} // namespace
} // namespace lavrix::test
