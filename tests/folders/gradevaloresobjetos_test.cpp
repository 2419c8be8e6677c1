// The object grid's value columns: each kind's entry detail, INSS and fees
// on the configured bases, the four formulas (zeroed while a configuration
// row holds one empty; a stored formula that does not parse is never
// evaluated), the corrected value and its difference, the Marvik lawsuit
// filter, the recompute before each opening, the footers, the corrected-
// value calculator and the value-or-percentage mode; on both engines.
#include "pastatest.h"

#include "contextofalso.h"
#include "folders/objects/abaobjetos.h"
#include "folders/objects/tfrm_objeto_valores.h"
#include "ui_common/grids/grid.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace lavrix;
using lavrix::test::ContextoFalso;
using lavrix::test::PastaTest;

namespace {

const char* const kPasta = "00042-000001";

class GradeValoresObjetosTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Objetos (Codigo, Descricao, Status) VALUES ('A', 'Horas extras', 1)");
        // An index without interest of its own: 100 on 01/01/2020, 110 on 01/06/2020.
        db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Moeda_Indice, Correcao, Periodo_correcao, "
                  "tipo_correcao_taxa) VALUES (1, 'IPCA', 'IPCA', 1, 0, 1, 0)");
        db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:a, 'IPCA', 100), (:b, 'IPCA', 110)",
                  {{"a", QDateTime(QDate(2020, 1, 1), QTime(0, 0))}, {"b", QDateTime(QDate(2020, 6, 1), QTime(0, 0))}});
        existente(kPasta);
    }
    void TearDown() override
    {
        folders::TFrm_Objeto_Valores::defineAbertura({});
        aba.reset();
        ctx.reset();
        PastaTest::TearDown();
    }
    folders::AbaObjetos& abre()
    {
        ctx = std::make_unique<ContextoFalso>(*pastas);
        aba = std::make_unique<folders::AbaObjetos>(*ctx);
        ctx->carrega("Objetos");
        return *aba;
    }
    qlonglong objeto(double valor, const QDate& referencia = QDate(2020, 1, 1), const QVariant& processo = {})
    {
        return scalar("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto, ValorObj, ValorSetencaObj, Dt_RefValor, "
                      "moeda_correcao, ValorPercent, D_Codigo) VALUES (:p, 'A', :v, :v, :d, 'IPCA', 0, :dc) "
                      "RETURNING Id_ObjetoMov",
                      {{"p", kPasta}, {"v", valor}, {"d", QDateTime(referencia, QTime(0, 0))}, {"dc", processo}})
            .toLongLong();
    }
    // A value entry corrected from 01/01/2020 (its stored amounts are left
    // for the recompute to fill).
    void entrada(qlonglong id, const char* tipo, double inss = 0, double livre1 = 0)
    {
        db().exec("INSERT INTO Rirod_Objetos_Valores (ObjetoMov_Id, objeto_campo, valor, dt_correcao, dt_juros, "
                  "moeda_correcao, perc_juros, valor_juros, valor_correcao, valor_corrigido, perc_multa, valor_multa, "
                  "perc_inss, perc_honorario, valor_livre_1, valor_livre_2, perc_mes_juros, juros_manual, usuario) "
                  "VALUES (:o, :t, 0, :d, :d, 'IPCA', 0, 0, 0, 0, 0, 0, :i, :i, :l, 0, 0, 0, 'ana')",
                  {{"o", id}, {"t", tipo}, {"d", QDateTime(QDate(2020, 1, 1), QTime(0, 0))}, {"i", inss}, {"l", livre1}});
    }
    void config(const QVariant& f1, const QVariant& f2 = {}, const QVariant& inss = {}, const QVariant& honorario = {})
    {
        db().exec("INSERT INTO Rirod_Objetos_Valores_Config (campo_calc_inss, campo_calc_honorario, formula_calc_1, "
                  "formula_calc_2, formula_calc_3, formula_calc_4) VALUES (:i, :h, :f1, :f2, '', '')",
                  {{"i", inss}, {"h", honorario}, {"f1", f1}, {"f2", f2}});
    }
    QVariant valor(int linha, const char* campo) { return aba->qryObjMov().valueAt(linha, QString::fromLatin1(campo)); }
    double numero(int linha, const char* campo) { return Currency::fromVariant(valor(linha, campo)).toDouble(); }

    std::unique_ptr<ContextoFalso> ctx;
    std::unique_ptr<folders::AbaObjetos> aba;
};

} // namespace

TEST_P(GradeValoresObjetosTest, TheFormulaColumnsByTheConfiguration)
{
    const qlonglong id = objeto(1000);
    entrada(id, "ValorObj");
    entrada(id, "ValorSetencaObj");
    const QVariant nulo;
    const struct {
        const char* caso;
        QList<QVariantList> linhas; // formula 1 and 2 of each configuration row
        QVariant valor1, sentenca1, provavel1, valor2;
        int avisos;
    } casos[] = {
        // The corrected entry is 1 100: a tenth of it; formula 2 empty.
        {"decimo", {{"$valor_corrigido * 0.1", ""}}, 110.0, 110.0, nulo, 0.0, 0},
        {"so o token", {{" $valor_corrigido ", "($valor + 100) / 2"}}, 1100.0, 1100.0, nulo, 550.0, 0},
        // Another row holding formula 1 empty zeroes it.
        {"outra linha vazia", {{"$valor_corrigido", "2"}, {"", "3"}}, 0.0, 0.0, 0.0, 2.0, 0},
        // Written straight into the table: never evaluated, told once.
        {"recusada", {{"$valor_corrigido; DELETE FROM Rirod_Pastas", "1"}}, nulo, nulo, nulo, 1.0, 1},
        {"funcao", {{"abs($valor)", "1"}}, nulo, nulo, nulo, 1.0, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        db().exec("DELETE FROM Rirod_Objetos_Valores_Config");
        for (const QVariantList& l : c.linhas) config(l.value(0), l.value(1));
        prompts.clear();
        abre();
        ASSERT_EQ(aba->qryObjMov().recordCount(), 1);
        const auto confere = [&](const char* campo, const QVariant& esperado) {
            SCOPED_TRACE(campo);
            const QVariant v = valor(0, campo);
            if (esperado.isNull()) {
                EXPECT_TRUE(v.isNull()) << v.toString().toStdString();
            } else {
                EXPECT_DOUBLE_EQ(Currency::fromVariant(v).toDouble(), esperado.toDouble());
            }
        };
        confere("formula_cal_1_Valor", c.valor1);
        confere("formula_cal_1_Setenca", c.sentenca1);
        confere("formula_cal_1_Provavel", c.provavel1);
        confere("formula_cal_2_Valor", c.valor2);
        confere("formula_cal_3_Acordao", 0.0);
        ASSERT_EQ(prompts.records().size(), c.avisos);
        if (c.avisos) {
            EXPECT_TRUE(prompts.texts().first().startsWith("Erro ao executar a fórmula de número 1\n"));
        }
        // The next opening keeps quiet: the refusal was told once.
        aba->carrega(kPasta);
        EXPECT_EQ(prompts.records().size(), c.avisos);
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas"), 1);
}

TEST_P(GradeValoresObjetosTest, InssAndFeesOnTheConfiguredBases)
{
    const qlonglong id = objeto(1000);
    entrada(id, "ValorObj", 10, 50);
    const struct {
        QVariant inss, honorario;
        double valorInss, valorHonorario;
    } casos[] = {
        // No base: the corrected total (1 100).
        {QVariant(), QVariant(), 110, 110},
        {"valor_livre_1", "valor", 5, 100},
        // A base outside the fixed list counts as none.
        {"valor_corrigido; DROP TABLE Rirod_Pastas", "perc_inss", 110, 110},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.inss.toString().toStdString());
        db().exec("DELETE FROM Rirod_Objetos_Valores_Config");
        config("", "", c.inss, c.honorario);
        abre();
        EXPECT_DOUBLE_EQ(numero(0, "Valor_valor_inss"), c.valorInss);
        EXPECT_DOUBLE_EQ(numero(0, "Valor_valor_honorario"), c.valorHonorario);
        // A kind without an entry: empty details, no INSS nor fees.
        EXPECT_TRUE(valor(0, "Arbitrado_valor_corrigido").isNull());
        EXPECT_TRUE(valor(0, "Arbitrado_perc_inss").isNull());
        EXPECT_DOUBLE_EQ(numero(0, "Arbitrado_valor_inss"), 0.0);
        EXPECT_DOUBLE_EQ(numero(0, "Arbitrado_valor_honorario"), 0.0);
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas"), 1);
}

TEST_P(GradeValoresObjetosTest, TheCorrectedValueFromTheReferenceDate)
{
    // A value announced for 2030 is the index's latest.
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'IPCA', 121)",
              {{"d", QDateTime(QDate(2030, 1, 1), QTime(0, 0))}});
    objeto(1000);
    objeto(1000, QDate(2020, 6, 1));
    const qlonglong semIndice = objeto(500);
    db().exec("UPDATE Rirod_ObjetosMov SET moeda_correcao = NULL WHERE Id_ObjetoMov = :i", {{"i", semIndice}});
    const struct {
        bool automatica;
        double primeiro, segundo;
        const char* caixa;
    } casos[] = {
        {false, 1100, 1000, "1.100,00"},
        // Up to the index's latest value.
        {true, 1210, 1100, "1.210,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.automatica);
        db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'CorrecaoAutomatica'");
        parametro("CorrecaoAutomatica", c.automatica);
        abre();
        auto& o = aba->qryObjMov();
        ASSERT_EQ(o.recordCount(), 3);
        EXPECT_DOUBLE_EQ(numero(0, "ValorObjCorrigido"), c.primeiro);
        EXPECT_DOUBLE_EQ(numero(0, "Diferenca"), c.primeiro - 1000);
        EXPECT_DOUBLE_EQ(numero(1, "ValorObjCorrigido"), c.segundo);
        EXPECT_DOUBLE_EQ(numero(2, "ValorObjCorrigido"), 500.0);
        EXPECT_DOUBLE_EQ(numero(2, "Diferenca"), 0.0);
        // The calculator beside "Valor corrigido", emptied when the row changes.
        o.first();
        ASSERT_TRUE(click(ctx->pagina, "SpeedButton68"));
        EXPECT_EQ(find<QLineEdit>(ctx->pagina, "edtValorCorrigidoObj")->text(), c.caixa);
        o.next();
        EXPECT_TRUE(find<QLineEdit>(ctx->pagina, "edtValorCorrigidoObj")->text().isEmpty());
    }
}

TEST_P(GradeValoresObjetosTest, APercentageObjectIsCorrectedThroughItsLinks)
{
    const qlonglong origem = objeto(1000);
    const qlonglong destino = objeto(100);
    db().exec("UPDATE Rirod_ObjetosMov SET ValorPercent = 1, Percentual = 10 WHERE Id_ObjetoMov = :d", {{"d", destino}});
    db().exec("INSERT INTO Rirod_VinculoObj (Id_ObjetoMovDestino, Id_ObjetoMovOrigem, ValorOrigem, ValorDestino) "
              "VALUES (:d, :o, 1000, 100)",
              {{"d", destino}, {"o", origem}});
    abre();
    EXPECT_DOUBLE_EQ(numero(1, "ValorObjCorrigido"), 110.0);
    EXPECT_DOUBLE_EQ(numero(1, "Diferenca"), 10.0);
}

TEST_P(GradeValoresObjetosTest, MarvikListsTheObjectsOfTheCurrentLawsuit)
{
    instalacao("Marvik");
    const int antigo = scalar("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual) VALUES (:p, 0) RETURNING D_Codigo",
                              {{"p", kPasta}})
                           .toInt();
    const int atual = scalar("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual) VALUES (:p, 1) RETURNING D_Codigo",
                             {{"p", kPasta}})
                          .toInt();
    objeto(100, QDate(2020, 1, 1), antigo);
    const qlonglong doAtual = objeto(200, QDate(2020, 1, 1), atual);
    abre();
    auto& o = aba->qryObjMov();
    ASSERT_EQ(o.recordCount(), 1);
    EXPECT_EQ(o.value("Id_ObjetoMov").toLongLong(), doAtual);
}

TEST_P(GradeValoresObjetosTest, EachOpeningAndSaveRecomputesTheEntriesAndTheFootersSum)
{
    const qlonglong a = objeto(1000);
    objeto(500, QDate(2020, 6, 1));
    entrada(a, "ValorObj");
    abre();
    auto& o = aba->qryObjMov();
    EXPECT_DOUBLE_EQ(numero(0, "Valor_valor_corrigido"), 1100.0);
    EXPECT_DOUBLE_EQ(scalar("SELECT valor_corrigido FROM Rirod_Objetos_Valores").toDouble(), 1100.0);
    auto* grade = find<ui_common::Grid>(ctx->pagina, "Cx_Grid_ObjetosDBTableView");
    grade->refreshFooter();
    EXPECT_EQ(grade->footerText(grade->columnByField("ValorObjCorrigido")), "1.600,00");
    EXPECT_EQ(grade->footerText(grade->columnByField("ValorObj")), "1.500,00");
    // The object's value changed meanwhile: the next opening follows it.
    db().exec("UPDATE Rirod_ObjetosMov SET ValorObj = 2000 WHERE Id_ObjetoMov = :a", {{"a", a}});
    aba->carrega(kPasta);
    ASSERT_EQ(o.recordCount(), 2);
    EXPECT_DOUBLE_EQ(numero(0, "Valor_valor_corrigido"), 2200.0);
    grade->refreshFooter();
    EXPECT_EQ(grade->footerText(grade->columnByField("ValorObjCorrigido")), "2.700,00");
    // Saving the object brings its entry along.
    o.first();
    aba->BtnEditarObjClick();
    type(ctx->pagina, "edtValorObj", "3000");
    aba->BtnGravaObjClick();
    ASSERT_FALSE(o.isEditing());
    EXPECT_DOUBLE_EQ(numero(0, "Valor_valor_corrigido"), 3300.0);
    EXPECT_DOUBLE_EQ(scalar("SELECT valor_corrigido FROM Rirod_Objetos_Valores").toDouble(), 3300.0);
}

TEST_P(GradeValoresObjetosTest, ValueOrPercentageAndTheDetailButtonsFollowTheState)
{
    parametro("CorrecaoAutomaticaObj", true);
    objeto(1000);
    abre();
    auto& o = aba->qryObjMov();
    EXPECT_TRUE(find<QRadioButton>(ctx->pagina, "rgValorPercent_Valor")->isChecked());
    EXPECT_TRUE(isEnabled(ctx->pagina, "edtValorObj"));
    EXPECT_FALSE(isEnabled(ctx->pagina, "edtPercentual"));
    EXPECT_TRUE(isEnabled(ctx->pagina, "SB_Det_Valor"));
    EXPECT_TRUE(isEnabled(ctx->pagina, "Btn_Detalhe_Valores"));
    ASSERT_TRUE(click(ctx->pagina, "rgValorPercent_Percentual"));
    EXPECT_EQ(o.state(), db::DataSetState::Edit);
    EXPECT_EQ(o.value("ValorPercent").toInt(), 1);
    EXPECT_TRUE(isEnabled(ctx->pagina, "edtPercentual"));
    EXPECT_FALSE(isEnabled(ctx->pagina, "edtValorObj"));
    EXPECT_FALSE(isEnabled(ctx->pagina, "edtValorCorrigidoObj"));
    EXPECT_FALSE(isEnabled(ctx->pagina, "btnVinculaObjetos"));
    // No detail while the object is edited.
    EXPECT_FALSE(isEnabled(ctx->pagina, "SB_Det_Valor"));
    EXPECT_FALSE(isEnabled(ctx->pagina, "btnValorAcordao"));
    aba->BtnCancelarObjClick();
    EXPECT_TRUE(find<QRadioButton>(ctx->pagina, "rgValorPercent_Valor")->isChecked());
    EXPECT_TRUE(isEnabled(ctx->pagina, "edtValorObj"));
    EXPECT_TRUE(isEnabled(ctx->pagina, "SB_Det_Valor"));
}

TEST_P(GradeValoresObjetosTest, TheDetailButtonsOpenTheEntriesOfTheirKind)
{
    const qlonglong id = objeto(1000);
    abre();
    QStringList abertos;
    // The dialog stands for a user who changes the object's value meanwhile.
    folders::TFrm_Objeto_Valores::defineAbertura(
        [&](QWidget*, int objeto, const QString& descricao, const QString& campo) {
            abertos << QString::number(objeto) + "/" + descricao + "/" + campo;
            db().exec("UPDATE Rirod_ObjetosMov SET ValorObj = ValorObj + 1");
        });
    const struct {
        const char* botao;
        const char* campo;
        double valorDepois; // a kind's dialog refreshes the grid, "Detalhes Valores" does not
    } casos[] = {
        {"SB_Det_Valor", "ValorObj", 1001},
        {"SB_Det_ValorProvavel", "ValorPObj", 1002},
        {"SB_Det_ValorProvavel_Atual", "ValorPObj_Atual", 1003},
        {"SB_Det_ValorArbitrado", "ValorCond_O", 1004},
        {"SB_Det_ValorFinal", "ValorFinal_O", 1005},
        {"btnValorSentenca", "ValorSetencaObj", 1006},
        {"btnValorAcordao", "ValorAcordaoObj", 1007},
        {"Btn_Detalhe_Valores", "", 1007},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao);
        abertos.clear();
        ASSERT_TRUE(click(ctx->pagina, c.botao));
        EXPECT_EQ(abertos, QStringList{QString::number(id) + "/Horas extras/" + c.campo});
        EXPECT_DOUBLE_EQ(numero(0, "ValorObj"), c.valorDepois);
    }
}

LAVRIX_INSTANTIATE_DB_TEST(GradeValoresObjetosTest);
