// The firm's value formulas per value kind of each object, over the report
// objects set: to a correction date from the index table, without one over
// the stored amounts, and a formula that does not parse.
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/correcaomonetaria.h"
#include "folders/objects/calculovalorobjeto.h"
#include "reports/data/tdmrelatorios.h"
#include "reports/rules/valorescorrigidos.h"
#include "support/dbtest.h"

namespace lavrix::test {
namespace {

using namespace reports;

class FormulasGeradorTest : public DbTest {
protected:
    // The database is set only after the base set-up succeeded. Installing a null correction
    // service keeps one left by an earlier test from being used.
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::setDatabase(db());
        core::installService<core::CorrecaoMonetaria>(nullptr);
    }
    void TearDown() override
    {
        // The data module is closed while the database is still set, and only then is the database
        // taken away.
        dmRelatorios().Encerra();
        core::setDatabase({});
        DbTest::TearDown();
    }
    // Takes day, month, year, the reverse of QDate's order, and gives midnight.
    static QDateTime dia(int d, int m, int a) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }
};

// Seven value kinds each go through four formulas, once with a correction date and once without.
// Every kind has its own amount, so a value taken from the wrong column shows up.
TEST_P(FormulasGeradorTest, CadaTipoDeValorPelasQuatroFormulas)
{
    // IDX: 100 in January, 121 in December 2020.
    db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Moeda_Indice, Correcao, Periodo_correcao, "
              "tipo_correcao_taxa) VALUES (1, 'Índice', 'IDX', 1, 0, 1, 0)");
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:a, 'IDX', 100), (:c, 'IDX', 121)",
              {{"a", dia(1, 1, 2020)}, {"c", dia(1, 12, 2020)}});
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero) VALUES ('F1', 'C', '1')");
    const int obj = db().scalar("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, ValorObj, ValorPObj, ValorCond_O, ValorFinal_O, "
                                "ValorPObj_Atual, ValorSetencaObj, ValorAcordaoObj, Dt_RefValor, moeda_correcao, ValorPercent) "
                                "VALUES ('F1', 1000, 200, 300, 400, 500, 600, 700, :a, 'IDX', 0) RETURNING Id_ObjetoMov",
                                {{"a", dia(1, 1, 2020)}})
                        .toInt();
    // campo is both the object's column and the key of its stored entry; prefixo begins the result
    // columns. ValorCond_O, for example, is read back as Arbitrado_Formula1.
    struct Tipo {
        const char* campo;
        const char* prefixo;
        int valor;
    };
    const Tipo tipos[] = {{"ValorObj", "Valor", 1000},          {"ValorPObj", "Provavel", 200},
                          {"ValorPObj_Atual", "Provavel_Atual", 500}, {"ValorCond_O", "Arbitrado", 300},
                          {"ValorFinal_O", "Final", 400},       {"ValorSetencaObj", "Sentenca", 600},
                          {"ValorAcordaoObj", "Acordao", 700}};
    // Each entry as stored by an earlier recompute: corrected 1 more than
    // the principal, free value 5.
    for (const Tipo& t : tipos)
        db().exec("INSERT INTO Rirod_Objetos_Valores (ObjetoMov_Id, objeto_campo, valor, valor_corrigido, moeda_correcao, "
                  "dt_correcao, valor_livre_1) VALUES (:o, :c, :v, :vc, 'IDX', :a, 5)",
                  {{"o", obj}, {"c", QString::fromLatin1(t.campo)}, {"v", t.valor}, {"vc", t.valor + 1}, {"a", dia(1, 1, 2020)}});
    folders::ConfigValoresObjeto cfg;
    cfg.formulas[0] = "$valor_corrigido - $valor";
    // The same variable in two letter cases: both must resolve, or the sum would not be twice the
    // corrected value.
    cfg.formulas[1] = "$valor_corrigido + $VALOR_CORRIGIDO";
    cfg.formulas[2] = "$valor_livre_1 + $Valor";
    // The parenthesis is left open on purpose: this is the formula that must be refused without
    // disturbing the other three.
    cfg.formulas[3] = "($valor * 2";
    // Stored before the module starts and the sets are opened, so the formulas are in place
    // whenever they are read.
    folders::GravaConfigValoresObjeto(db(), cfg);

    dmRelatorios().Inicia();
    // A null date asks for the stored amounts instead of a correction.
    const auto objetos = [&](const QDate& ate) {
        return dmRelatorios().AbreConjunto(ConjuntoGeral::Objetos, "SELECT * FROM VW_Rirod_ObjetosMov_Comp", {}, ate);
    };
    const auto m = [](const ConjuntoRelatorio& c, const QString& col) { return Currency::fromVariant(c.valor(0, col)).toString(); };
    const ConjuntoRelatorio ate = objetos(QDate(2020, 12, 1));
    const ConjuntoRelatorio gravados = objetos({});
    ASSERT_EQ(ate.tamanho(), 1);
    for (const Tipo& t : tipos) {
        const QString p = QString::fromLatin1(t.prefixo) + "_";
        SCOPED_TRACE(p.toStdString());
        // Corrected by the index: the principal x 121 / 100, computed here.
        const Currency corrigido = Currency::fromDouble(t.valor * 121.0 / 100.0);
        const Currency principal = Currency::fromDouble(t.valor);
        // For ValorObj: 1000 x 1.21 = 1210, less 1000 gives 210.00. The second formula gives
        // 2420.00 and the third 5 + 1000 = 1005.00.
        EXPECT_EQ(m(ate, p + "Formula1"), (corrigido - principal).toString());
        EXPECT_EQ(m(ate, p + "Formula2"), (corrigido + corrigido).toString());
        EXPECT_EQ(m(ate, p + "Formula3"), (principal + Currency::fromDouble(5)).toString());
        // The refused formula yields zero. The column is asked for in another letter case, so the
        // lookup must ignore case.
        EXPECT_EQ(m(ate, p + "FORMULA4"), "0.00");
        // Checked on the raw value, because a null converted to Currency could also read as zero.
        EXPECT_FALSE(ate.valor(0, p + "Formula4").isNull());
        // Without a correction date: the stored amounts.
        EXPECT_EQ(m(gravados, p + "Formula1"), "1.00");
        // For ValorObj this is 2 x 1001 = 2002.00.
        EXPECT_EQ(m(gravados, p + "Formula2"), Currency::fromDouble(2 * (t.valor + 1)).toString());
    }
    // The settings are read back from the database, so the warning covers what was stored. It
    // counts from 1: number 4 is formulas[3].
    const QString aviso = AvisoFormulasRecusadas(folders::FormulasObjeto(folders::LeConfigValoresObjeto(db())));
    EXPECT_TRUE(aviso.startsWith("Erro ao executar a fórmula de número 4")) << aviso.toStdString();
    // Default settings must produce no warning at all.
    EXPECT_TRUE(AvisoFormulasRecusadas(folders::FormulasObjeto(folders::ConfigValoresObjeto{})).isEmpty());
}

LAVRIX_INSTANTIATE_DB_TEST(FormulasGeradorTest);

} // namespace
} // namespace lavrix::test
