// The minimise button some firms turn off, by the parameter
// DesabilitaBotaoMinimizar, while the program is connected.
#include "support/screentest.h"

#include "core/datamodule/tdatam_ger.h"
#include "ui_common/comunicaerro.h"

#include <QDialog>

using namespace lavrix;

namespace {

class DesabilitaMinimizarTest : public test::ScreenTest {
protected:
    // The data module is shared between tests, so it is closed and its cached parameters dropped
    // before the base class tears down.
    void TearDown() override
    {
        core::datamGer().Fecha();
        core::datamGer().parametros() = core::ParameterCache();
        ScreenTest::TearDown();
    }
    // Deletes the old row first, so one test can call this repeatedly and still have a single
    // value. Closing and reopening the data module makes the next check see the new value.
    void parametro(const char* valor)
    {
        db().exec(QStringLiteral("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'DesabilitaBotaoMinimizar'"));
        db().exec(QStringLiteral("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) "
                                 "VALUES ('DesabilitaBotaoMinimizar', :b)"),
                  {{QStringLiteral("b"), QString::fromLatin1(valor)}});
        core::datamGer().Fecha();
        core::datamGer().Abre();
    }
};

TEST_P(DesabilitaMinimizarTest, OnlyTheMinimiseButtonGoesAndOnlyWhenAsked)
{
    QWidget janela;
    QDialog dialogo;
    const Qt::WindowFlags antes = janela.windowFlags();

    // "F" is tried first, while janela still has its original flags to compare with.
    parametro("F");
    ui_common::DesabilitaMinimizar(&janela);
    EXPECT_EQ(janela.windowFlags(), antes);

    parametro("V");
    ui_common::DesabilitaMinimizar(&janela);
    ui_common::DesabilitaMinimizar(&dialogo);
    // The cast gives both list entries the same pointer type, which the loop needs to deduce its
    // list.
    for (QWidget* w : {&janela, static_cast<QWidget*>(&dialogo)}) {
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }
    EXPECT_TRUE(janela.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    // Not connected: nothing changes.
    QWidget outra;
    const Qt::WindowFlags semConexao = outra.windowFlags();
    // The parameter is still "V" here, so the unchanged flags come from the closed connection
    // alone.
    db().close();
    ui_common::DesabilitaMinimizar(&outra);
    EXPECT_EQ(outra.windowFlags(), semConexao);
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(DesabilitaMinimizarTest);
