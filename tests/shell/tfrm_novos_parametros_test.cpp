// The named-parameter editor: its search, the confirmation and audit of
// PermiteVariosPrazos, the colour of CorProcessoEstrategico and the unique
// apportionment indexes that UsaRateioUCusteio switches, on both engines.
#include "support/screentest.h"

#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/db/dberror.h"
#include "shell/parameters/painelparametros.h"
#include "shell/parameters/tfrm_novos_parametros.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "platform/text/texthelpers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace lavrix;
using lavrix::shell::TFrm_Novos_Parametros;

namespace {

using ::lavrix::text::s;

class NovosParametrosTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        core::session().clear();
        core::session().userCode = s("ANA");
        ui_common::setAccessCheck([](const QString&, bool) { return true; });
        core::datamGer().Abre();
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        core::datamGer().Fecha();
        core::datamGer().parametros() = core::ParameterCache();
        ui_common::setAccessCheck({});
        core::session().clear();
    }
    void parametro(const QString& sigla, const char* logico, const QString& texto = {},
                   const QString& tipo = s("Geral"), const QString& descricao = {})
    {
        db().exec(s("DELETE FROM Rirod_Parametros WHERE SiglaParametro = :s"), {{s("s"), sigla}});
        db().exec(s("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool, ParametroStr, TipoParametro, "
                    "DescParametro) VALUES (:s, :b, :t, :tp, :d)"),
                  {{s("s"), sigla},
                   {s("b"), QLatin1String(logico)},
                   {s("t"), texto.isNull() ? QVariant() : QVariant(texto)},
                   {s("tp"), tipo},
                   {s("d"), descricao.isEmpty() ? sigla : descricao}});
    }
    QVariant coluna(const QString& sigla, const char* col)
    {
        return scalar(s("SELECT %1 FROM Rirod_Parametros WHERE SiglaParametro = :s").arg(QLatin1String(col)),
                      {{s("s"), sigla}});
    }
    db::RecordSet& qry() { return core::datamGer().qryParametros(); }
    TFrm_Novos_Parametros* abre(const QString& sigla = {})
    {
        auto* w = show(new TFrm_Novos_Parametros);
        if (!sigla.isEmpty()) EXPECT_TRUE(qry().locate(s("SiglaParametro"), sigla));
        return w;
    }
    int auditoriasVariosPrazos()
    {
        return scalar(s("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TParam' AND Operacao = 'PermiteVariosPrazos' "
                        "AND par1 = 'V'"))
            .toInt();
    }
    void insereRateio(const char* tabela, int origem, const char* setor)
    {
        db().exec(s("INSERT INTO %1 (Setor, Rateio_Or) VALUES (:s, :o)").arg(QLatin1String(tabela)),
                  {{s("s"), QLatin1String(setor)}, {s("o"), origem}});
    }
};

// The user's layout of the parameter grid is saved on closing and comes
// back the next time.
TEST_P(NovosParametrosTest, ParameterGridKeepsTheUsersLayout)
{
    auto* primeira = show(new TFrm_Novos_Parametros);
    ui_common::Grid* grade = primeira->painel()->grade();
    const int col = grade->columnByField(s("TipoParametro"));
    ASSERT_GE(col, 0);
    grade->setColumnWidth(col, 222);
    primeira->reject();
    auto* segunda = show(new TFrm_Novos_Parametros);
    ui_common::Grid* outra = segunda->painel()->grade();
    EXPECT_EQ(outra->column(outra->columnByField(s("TipoParametro"))).width, 222);
}

TEST_P(NovosParametrosTest, TheSearchIgnoresQuotesAndAccents)
{
    parametro(s("PermiteVariosPrazos"), "F", {}, s("Prazos"), s("Permite várias telas de prazos"));
    parametro(s("CorProcessoEstrategico"), "F", {}, s("Customização"), s("Cor do processo estratégico"));
    auto* w = abre();
    const int todos = qry().recordCount();
    ASSERT_GE(todos, 2);
    struct Caso {
        const char* texto;
        int linhas; // -1: every row
    };
    const Caso casos[] = {{"\"'", -1}, {"VARIAS", 1}, {"'customizacao\"", 1}, {"processo estrat", 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        find<QLineEdit>(w, s("edtPesquisa"))->clear();
        type(w, s("edtPesquisa"), s(c.texto));
        EXPECT_EQ(qry().recordCount(), c.linhas < 0 ? todos : c.linhas);
    }
}

TEST_P(NovosParametrosTest, PermiteVariosPrazosAsksAndAuditsOnlyASavedYes)
{
    parametro(s("PermiteVariosPrazos"), "F");
    auto* w = abre(s("PermiteVariosPrazos"));
    // No: the choice goes back to "Falso".
    ASSERT_TRUE(click(w, s("btnEditarParametro")));
    prompts.answer(ui::Answer::No);
    find<QRadioButton>(w, s("rbVerdadeiro"))->click();
    EXPECT_TRUE(find<QRadioButton>(w, s("rbFalso"))->isChecked());
    ASSERT_TRUE(click(w, s("btnSalvarParametro")));
    EXPECT_EQ(coluna(s("PermiteVariosPrazos"), "ParametroBool").toString(), s("F"));
    EXPECT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().kind, ui::PromptKind::Warning);

    // Yes, then cancel: nothing written.
    ASSERT_TRUE(click(w, s("btnEditarParametro")));
    prompts.answer(ui::Answer::Yes);
    find<QRadioButton>(w, s("rbVerdadeiro"))->click();
    ASSERT_TRUE(click(w, s("btnCancelarParametro")));
    EXPECT_EQ(auditoriasVariosPrazos(), 0);

    // Yes, then save: the value and the audit row.
    ASSERT_TRUE(click(w, s("btnEditarParametro")));
    prompts.answer(ui::Answer::Yes);
    find<QRadioButton>(w, s("rbVerdadeiro"))->click();
    ASSERT_TRUE(click(w, s("btnSalvarParametro")));
    EXPECT_EQ(coluna(s("PermiteVariosPrazos"), "ParametroBool").toString(), s("V"));
    EXPECT_EQ(auditoriasVariosPrazos(), 1);
}

// A saved parameter is what the program reads from then on: the screens
// opened after the save (the receivables' "Gerar NF") follow it at once.
TEST_P(NovosParametrosTest, ASavedParameterIsReadAtOnce)
{
    parametro(s("UsaNFSePorUnidade"), "F");
    core::datamGer().AtualizarParametros();
    ASSERT_FALSE(core::datamGer().LeParametroLogico(s("UsaNFSePorUnidade")));
    auto* w = abre(s("UsaNFSePorUnidade"));
    ASSERT_TRUE(click(w, s("btnEditarParametro")));
    find<QRadioButton>(w, s("rbVerdadeiro"))->click();
    ASSERT_TRUE(click(w, s("btnSalvarParametro")));
    EXPECT_EQ(coluna(s("UsaNFSePorUnidade"), "ParametroBool").toString(), s("V"));
    EXPECT_TRUE(core::datamGer().LeParametroLogico(s("UsaNFSePorUnidade")));
}

TEST_P(NovosParametrosTest, FalseEmptiesTheTextOnlyOfTheColour)
{
    struct Caso {
        const char* sigla;
        bool esvazia;
    };
    const Caso casos[] = {{"CorProcessoEstrategico", true}, {"OutroParametro", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sigla);
        parametro(QLatin1String(c.sigla), "V", s("#800080"));
        auto* w = abre(QLatin1String(c.sigla));
        ASSERT_TRUE(click(w, s("btnEditarParametro")));
        find<QRadioButton>(w, s("rbFalso"))->click();
        ASSERT_TRUE(click(w, s("btnSalvarParametro")));
        EXPECT_EQ(coluna(QLatin1String(c.sigla), "ParametroBool").toString(), s("F"));
        EXPECT_EQ(coluna(QLatin1String(c.sigla), "ParametroStr").toString().isEmpty(), c.esvazia);
        w->close();
    }
}

TEST_P(NovosParametrosTest, TheSwatchesChooseTheColourOnlyWhenTheHighlightIsOn)
{
    parametro(s("CorProcessoEstrategico"), "F", s(""));
    auto* w = abre(s("CorProcessoEstrategico"));
    ASSERT_TRUE(find<QWidget>(w, s("gbCores"))->isVisible());
    ASSERT_TRUE(click(w, s("shpVerde")));
    EXPECT_FALSE(qry().isEditing());
    EXPECT_TRUE(find<QPushButton>(w, s("shpVerde"))->text().isEmpty());

    // "Verdadeiro" without a colour is refused; a swatch then saves its code.
    ASSERT_TRUE(click(w, s("btnEditarParametro")));
    find<QRadioButton>(w, s("rbVerdadeiro"))->click();
    ASSERT_TRUE(click(w, s("btnSalvarParametro")));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, s("Selecione uma cor antes da gravação do registro!"));
    EXPECT_EQ(coluna(s("CorProcessoEstrategico"), "ParametroBool").toString(), s("F"));
    ASSERT_TRUE(click(w, s("shpCinzaVerde")));
    EXPECT_EQ(find<QPushButton>(w, s("shpCinzaVerde"))->text(), s("X"));
    ASSERT_TRUE(click(w, s("btnSalvarParametro")));
    EXPECT_EQ(coluna(s("CorProcessoEstrategico"), "ParametroStr").toString(), s("$7C9C83"));
    EXPECT_EQ(coluna(s("CorProcessoEstrategico"), "ParametroBool").toString(), s("V"));

    // Another parameter hides the swatches.
    parametro(s("OutroParametro"), "V");
    qry().close();
    w->painel()->reabre();
    ASSERT_TRUE(qry().locate(s("SiglaParametro"), s("OutroParametro")));
    EXPECT_FALSE(find<QWidget>(w, s("gbCores"))->isVisible());
}

TEST_P(NovosParametrosTest, UsaRateioUCusteioSwitchesTheUniqueIndexes)
{
    parametro(s("UsaRateioUCusteio"), "V");
    const int origem =
        db().scalar(s("INSERT INTO Rirod_ContaPR (Numdoc) VALUES ('1') RETURNING Cpr_ident")).toInt();
    insereRateio("Rirod_Rateio_CPR_Setor", origem, "JUR");
    insereRateio("Rirod_Rateio_CPR_Setor", origem, "JUR");
    insereRateio("Rirod_Rateio_CPR_Setor", origem, "ADM");
    auto* w = abre(s("UsaRateioUCusteio"));

    // Off while a sector repeats for one origin: refused with the pairs.
    ASSERT_TRUE(click(w, s("btnEditarParametro")));
    find<QRadioButton>(w, s("rbFalso"))->click();
    ASSERT_TRUE(click(w, s("btnSalvarParametro")));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(prompts.records().first().text.contains(s("setor JUR, origem %1 (2 linhas)").arg(origem)));
    EXPECT_FALSE(prompts.records().first().text.contains(s("ADM")));
    EXPECT_EQ(coluna(s("UsaRateioUCusteio"), "ParametroBool").toString(), s("V"));
    ASSERT_TRUE(click(w, s("btnCancelarParametro")));

    // Without them: saved, and the index refuses a later repeat.
    db().exec(s("DELETE FROM Rirod_Rateio_CPR_Setor WHERE Ident_Rat = (SELECT MAX(Ident_Rat) FROM "
                "Rirod_Rateio_CPR_Setor WHERE Setor = 'JUR')"));
    ASSERT_TRUE(click(w, s("btnEditarParametro")));
    find<QRadioButton>(w, s("rbFalso"))->click();
    ASSERT_TRUE(click(w, s("btnSalvarParametro")));
    EXPECT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(coluna(s("UsaRateioUCusteio"), "ParametroBool").toString(), s("F"));
    EXPECT_THROW(insereRateio("Rirod_Rateio_CPR_Setor", origem, "JUR"), db::DbError);

    // On again: the index goes, and a sector may repeat.
    ASSERT_TRUE(click(w, s("btnEditarParametro")));
    find<QRadioButton>(w, s("rbVerdadeiro"))->click();
    ASSERT_TRUE(click(w, s("btnSalvarParametro")));
    EXPECT_EQ(coluna(s("UsaRateioUCusteio"), "ParametroBool").toString(), s("V"));
    EXPECT_NO_THROW(insereRateio("Rirod_Rateio_CPR_Setor", origem, "JUR"));
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(NovosParametrosTest);
