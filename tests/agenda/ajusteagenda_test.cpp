// The agenda's installation table: each difference holds for the
// installations of its row only, and a row's value is read with it.
#include "agenda/rules/ajusteagenda.h"

#include <gtest/gtest.h>

using namespace lavrix::agenda;

// Checks the two lookups of the installation table with fixed codes, without database or screen. A
// list of cases goes through TemAjusteAgenda, which tells whether a difference holds for an
// installation. AjusteDaAgenda then returns the row itself, whose valor is read, or nullptr where
// the installation has no such row.
TEST(AjusteAgenda, EachDifferenceCoversOnlyItsInstallations)
{
    struct Caso {
        const char* instalacao;
        DiferencaAgenda diferenca;
        bool tem;
    } casos[] = {
        {"Gorsk", DiferencaAgenda::AdvogadoNaoBloqueado, true},
        {"Merrow", DiferencaAgenda::AdvogadoNaoBloqueado, false},
        {"Merrow", DiferencaAgenda::MovimentacaoAdvogadoNaoBloqueado, true},
        {"Gorsk", DiferencaAgenda::MovimentacaoAdvogadoNaoBloqueado, true},
        {"Mervot", DiferencaAgenda::SomenteSetorUnidade, true},
        {"mervot", DiferencaAgenda::SomenteSetorUnidade, false}, // codes are matched whole and exactly
        {"Mervot2", DiferencaAgenda::SomenteSetorUnidade, false},
        {"Ulmo-SP", DiferencaAgenda::ConfirmaCumprimento, true},
        {"Ulmo", DiferencaAgenda::ConfirmaCumprimento, false},
        {"", DiferencaAgenda::CumpreDeOutroAdvogado, false},
        {"Dravik", DiferencaAgenda::CumpreDeOutroAdvogado, true},
        {"Brisco", DiferencaAgenda::InseridoPeloUsuario, true},
        {"Brisco", DiferencaAgenda::InseridoPorFixo, true},
        {"Dravik", DiferencaAgenda::InseridoPorFixo, false},
        {"Pirk", DiferencaAgenda::PendentesSemInseridoPor, true},
        {"Pirk", DiferencaAgenda::DelegaPeloCodigoProprio, true},
        {"Mervot", DiferencaAgenda::DelegaPeloCodigoProprio, false},
        {"Brisco", DiferencaAgenda::ColunasPeloPrazoDoDia, true},
        {"Brisco", DiferencaAgenda::ColunasPeloPrazo, false},
        {"Zeph", DiferencaAgenda::ColunasPeloPrazo, true},
        {"Crandel", DiferencaAgenda::OrdemPorCliente, true},
        {"Pirk", DiferencaAgenda::SemCoresDoFlag, true},
        {"Yelvar", DiferencaAgenda::SemCoresDoFlag, false},
    };
    // The trace names just the installation, and codes repeat: Brisco stands in four cases, so a
    // failure there must be told apart by its expected value and its difference.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.instalacao);
        EXPECT_EQ(TemAjusteAgenda(QString::fromUtf8(c.instalacao), c.diferenca), c.tem);
    }
    const AjusteAgenda* aviso = AjusteDaAgenda("Brisco", DiferencaAgenda::AvisoDiasPadrao);
    // The pointer is checked with ASSERT because the next line dereferences it; a lost row then
    // ends the test instead of crashing it.
    ASSERT_NE(aviso, nullptr);
    EXPECT_EQ(aviso->valor, 30);
    // Absence is a null pointer, not a row with valor 0, so a caller has to test the pointer
    // before reading the value.
    EXPECT_EQ(AjusteDaAgenda("Gorsk", DiferencaAgenda::AvisoDiasPadrao), nullptr);
    const AjusteAgenda* grupo = AjusteDaAgenda("Merrow", DiferencaAgenda::GrupoApagaPrazo);
    ASSERT_NE(grupo, nullptr);
    EXPECT_EQ(grupo->valor, 4);
}
