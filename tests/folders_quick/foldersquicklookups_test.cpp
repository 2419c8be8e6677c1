// The opposing-party lookups, registered with the data module as at the
// program's start.
#include "core/coretest.h"
#include "folders_quick/data/foldersquicklookups.h"

#include <gtest/gtest.h>

using namespace lavrix;

namespace {

// The tests are parameterised, so their bodies run only through the instantiation at the end of
// the file.
class FoldersQuickLookupsTest : public test::CoreDbTest {};

TEST_P(FoldersQuickLookupsTest, TypesOpenWithTheModuleAndTheOtherListOnRequest)
{
    // Inserted before Abre, because the type list is filled when the module opens.
    db().exec("INSERT INTO Rirod_Tipo_OutraParte (Descricao) VALUES ('Réu')");
    core::TDatam_Ger module;
    folders_quick::registerFoldersQuickLookups(module);
    module.Abre();
    db::RecordSet* tipos = module.lookup("qryTipoOutraParte");
    ASSERT_NE(tipos, nullptr);
    ASSERT_TRUE(tipos->isActive());
    EXPECT_EQ(tipos->valueAt(0, "Descricao").toString(), "Réu");
    db::RecordSet* outra = module.lookup("qryAdvOutraParte");
    ASSERT_NE(outra, nullptr);
    EXPECT_FALSE(outra->isActive());
    // The second type arrives while the other list is still closed. The refresh must open that
    // same record set, as the pointer taken earlier is read again and has to show both rows.
    db().exec("INSERT INTO Rirod_Tipo_OutraParte (Descricao) VALUES ('Autor')");
    module.RefreshAdvOutraParte();
    EXPECT_EQ(outra->recordCount(), 2);
    EXPECT_EQ(module.lookupOwner("qryAdvOutraParte"), "folders_quick");
}

LAVRIX_INSTANTIATE_DB_TEST(FoldersQuickLookupsTest);

} // namespace
