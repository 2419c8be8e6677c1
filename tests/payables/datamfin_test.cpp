// The finance lookup module: the three lists opened in code order with the
// entry types' display columns, the active-sector filter, closing.
#include "core/datamodule/modulofinanceiro.h"
#include "core/services/rateiopadrao.h"
#include "payables/data/datamfin.h"
#include "payables/registerpayables.h"
#include "payablesfixture.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

class DatamFinTest : public test::PayablesTest {};

TEST_P(DatamFinTest, OpensTheListsAndClosesThem)
{
    db().exec("INSERT INTO rirod_banco (Codigo, Descricao, Saldo, Daempresa) VALUES ('B2', 'Banco', 10.5, 1), "
              "('A1', 'Caixa', 0, 0)");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S2', 'Dois', 0), ('S1', 'Um', 1)");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('1.', 'Receitas', 'R'), "
              "('1.01', 'Honorários', 'R'), ('1.01.001', 'Êxito', ''), ('2.', 'Despesas', 'P')");
    registerPayables();
    DatamFin* fin = datamFin();
    ASSERT_NE(fin, nullptr);
    core::IniciaModuloFinanceiro();
    ASSERT_TRUE(fin->aberto());

    ASSERT_EQ(fin->Tbanco().size(), 2);
    EXPECT_EQ(fin->Tbanco().at(0).codigo, "A1");
    EXPECT_EQ(fin->Tbanco().at(1).saldo, *Currency::parse(u"10.5"));
    EXPECT_TRUE(fin->Tbanco().at(1).daEmpresa);

    ASSERT_EQ(fin->Tsetor().size(), 2);
    EXPECT_EQ(fin->Tsetor().at(0).codigo, "S1");
    fin->filtraSetoresAtivos(true);
    ASSERT_EQ(fin->Tsetor().size(), 1);
    EXPECT_EQ(fin->Tsetor().at(0).codigo, "S1");
    fin->filtraSetoresAtivos(false);

    const auto exito = fin->localizaTipo("1.01.001");
    ASSERT_TRUE(exito);
    EXPECT_EQ(exito->descExt, "      Êxito");
    EXPECT_EQ(exito->tipol, "Crédito");
    EXPECT_EQ(fin->localizaTipo("2.")->tipol, "Débito");
    EXPECT_EQ(fin->localizaTipo("1.")->descExt, "Receitas");
    EXPECT_FALSE(fin->localizaTipo("9"));

    core::FechaModuloFinanceiro();
    EXPECT_FALSE(fin->aberto());
    EXPECT_TRUE(fin->Tbanco().isEmpty());
    EXPECT_TRUE(fin->Ttipo().isEmpty());
    core::installService<core::ModuloFinanceiro>(nullptr);
    core::installService<core::RateioPadrao>(nullptr);
}

LAVRIX_INSTANTIATE_DB_TEST(DatamFinTest);

} // namespace
