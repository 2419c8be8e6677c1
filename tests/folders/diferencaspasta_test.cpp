// The folder screens' installation differences read from their table.
#include "folders/rules/diferencaspasta.h"

#include <gtest/gtest.h>

using namespace lavrix;
using folders::DiferencaPasta;

// The installations each difference reaches.
TEST(DiferencasPasta, CadaDiferencaSoNasInstalacoesDaTabela)
{
    // One row is one question to the table: does this profile have this difference. Most
    // differences appear with a profile that has it and one that does not, so a pattern that is
    // too narrow fails on the first and one that is too wide fails on the second.
    struct Caso {
        DiferencaPasta diferenca;
        const char* perfil;
        bool tem;
    };
    using D = DiferencaPasta;
    // Some negative rows use a near miss of a profile name. The same name with a 2 at the end must
    // not get OutraParteMemoDesligado, so that pattern has to match the whole name, and branches
    // sharing a prefix differ for ClienteQualquerNaInsercao, PastaLeveContaOutraParte and
    // ComplementoSetorAtivoNaEdicao. The empty profile is tested both ways: it lacks
    // OutraParteMemoDesligado but has FichaPastaSetorDoUsuario, which is on except for certain
    // profiles.
    for (const Caso& c : {Caso{D::OutraParteStatus, "Merrow", true}, Caso{D::OutraParteStatus, "Erlum", true},
                          Caso{D::OutraParteStatus, "Tobrin", true}, Caso{D::OutraParteStatus, "Marvik", false},
                          Caso{D::OutraParteListaTipos1e10, "Orvane", true},
                          Caso{D::OutraParteListaTipos1e10, "Marvik", false},
                          Caso{D::OutraParteListaTipo7, "Marvik", true}, Caso{D::OutraParteListaTipo7, "Orvane", false},
                          Caso{D::OutraParteMemoDesligado, "Marvik", true},
                          Caso{D::OutraParteMemoDesligado, "Marvik2", false},
                          Caso{D::OutraParteMemoDesligado, "", false},
                          Caso{D::ArvoreSelecaoComCoresStatus, "Merrow", true},
                          Caso{D::ArvoreSelecaoComCoresStatus, "Erlum", false},
                          Caso{D::ArvoreCoresProcesso, "Erlum", true}, Caso{D::ArvoreCoresProcesso, "Abrell", false},
                          Caso{D::ArvoreInativaVerde, "Merrow", true}, Caso{D::ArvoreInativaVerde, "Erlum", false},
                          Caso{D::ArvoreDevolvidaPrata, "Lumor", true}, Caso{D::ArvoreDevolvidaPrata, "Merrow", false},
                          Caso{D::PesquisaSetorDoAdvogado, "Erlum", true},
                          Caso{D::PesquisaSetorDoAdvogado, "Merrow", false},
                          Caso{D::PesquisaTodasAsPastasComUnidade, "Mervot", true},
                          Caso{D::PesquisaRelacionamento, "Helmqor", true},
                          Caso{D::PesquisaRelacionamento, "Mervot", false},
                          Caso{D::StatusIncineradaVirtual, "Zeph", true},
                          Caso{D::StatusPrincipal, "Dravik", true}, Caso{D::StatusPrincipal, "Zeph", false},
                          Caso{D::ComplementoSetorAtivoNaEdicao, "QuillonBH", true},
                          Caso{D::ComplementoSetorAtivoNaEdicao, "QuillonPR", false},
                          Caso{D::ProcessoNovoInstanciaZero, "Corlan", true},
                          Caso{D::CorrespondentesPeloGrupo05, "Merrow", true},
                          Caso{D::CorrespondentesPeloGrupo05, "Erlum", false},
                          Caso{D::ValorTributosHonorariosObjetos, "Merrow", true},
                          Caso{D::ValorTributosHonorariosObjetos, "Erlum", false},
                          Caso{D::ValorTributosCorrigidoSempre, "Merrow", true},
                          Caso{D::ValorTributosCorrigidoSempre, "Mervot", false},
                          Caso{D::ContaSomenteAtivas, "Mervot", true}, Caso{D::ContaSomenteAtivas, "Merrow", false},
                          Caso{D::ContaAjustaCliente, "Tobrin", true}, Caso{D::ContaAjustaCliente, "Tessar", false},
                          Caso{D::ClienteQualquerNaInsercao, "Ulmo-BSB", true},
                          Caso{D::ClienteQualquerNaInsercao, "Ulmo-PR", false},
                          Caso{D::LancamentoDadosSeguradora, "Ulmo-PR", true},
                          Caso{D::LancamentoDadosSeguradora, "Merrow", false},
                          Caso{D::FichaPastaSetorDoUsuario, "Lumor", true},
                          Caso{D::FichaPastaSetorDoUsuario, "", true},
                          Caso{D::FichaPastaSetorDoUsuario, "QuillonSP", false},
                          Caso{D::FichaPastaSetorDoUsuario, "Pellor", false},
                          Caso{D::ObjetosPorProcesso, "Marvik", true}, Caso{D::ObjetosPorProcesso, "Sarvek", false},
                          Caso{D::SoAdvogadosAtivos, "Tessar", true}, Caso{D::SoAdvogadosAtivos, "Merrow", false},
                          Caso{D::PastaUnidadeObrigatoria, "Lumor", true},
                          Caso{D::PastaUnidadeObrigatoria, "Merrow", false},
                          Caso{D::PastaContaComoCaso, "Elbrin", true}, Caso{D::PastaContaComoCaso, "Erlum", false},
                          Caso{D::PastaExclusaoAvisoCurto, "Sarvek", true},
                          Caso{D::PastaExclusaoAvisoCurto, "Marvik", false},
                          Caso{D::PastaLeveContaOutraParte, "Ulmo-RIO", true},
                          Caso{D::PastaLeveContaOutraParte, "Ulmo-RC", false},
                          Caso{D::ListagemAtivoPassivo, "Ulmo-RC", true},
                          Caso{D::ListagemAtivoPassivo, "Merrow", false},
                          Caso{D::PastaInativaDataSaida, "Norvik", true},
                          Caso{D::PastaInativaDataSaida, "Erlum", false}}) {
        // EXPECT rather than ASSERT lets the loop go on, so one run reports every row that
        // disagrees. All rows share this line, so the message adds the number of the difference
        // and the profile; without them a failure could not be traced to its row.
        EXPECT_EQ(folders::TemDiferenca(QString::fromLatin1(c.perfil), c.diferenca), c.tem)
            << static_cast<int>(c.diferenca) << " " << c.perfil;
    }
}

// The differences that carry a value: which form an installation gets (0: the common one).
TEST(DiferencasPasta, ValorDaLinha)
{
    struct Caso {
        DiferencaPasta diferenca;
        const char* perfil;
        // The number chooses between variants of one behaviour, so it has a meaning only together
        // with its difference: a 1 for FichaPastaTexto and a 1 for PastaExclusaoAcesso have
        // nothing in common.
        int valor;
    };
    using D = DiferencaPasta;
    // A profile may hold different numbers for different differences: the one that gets 1 for
    // FichaPastaTexto gets 2 for DebiteAdvogadoLogado and 1 again for PastaExclusaoAcesso. The
    // lookup therefore has to match profile and difference together. PastaExclusaoAcesso covers
    // the full span, with 1, 2 and 3 for three profiles and 0 for one that has no special form.
    // Renumbering a variant in the table means changing the expected number here too.
    for (const Caso& c : {Caso{D::DebiteTextoInicio, "Zorvic", 1}, Caso{D::DebiteTextoInicio, "Erlum", 2},
                          Caso{D::DebiteTextoInicio, "Merrow", 0}, Caso{D::FichaPastaTexto, "Pirk", 1},
                          Caso{D::FichaPastaTexto, "Velden", 2}, Caso{D::FichaPastaTexto, "Pellor", 3},
                          Caso{D::DebiteAdvogadoLogado, "Ardeq", 1}, Caso{D::DebiteAdvogadoLogado, "Pirk", 2},
                          Caso{D::DebiteAdvogadoLogado, "Zeph", 0}, Caso{D::PastaDescricaoAutomatica, "Erlum", 1},
                          Caso{D::PastaDescricaoAutomatica, "Merrow", 2}, Caso{D::PastaExclusaoAcesso, "Pirk", 1},
                          Caso{D::PastaExclusaoAcesso, "Erlum", 2}, Caso{D::PastaExclusaoAcesso, "Sarvek", 3},
                          Caso{D::PastaExclusaoAcesso, "Merrow", 0}})
        EXPECT_EQ(folders::ValorDiferenca(QString::fromLatin1(c.perfil), c.diferenca), c.valor)
            << static_cast<int>(c.diferenca) << " " << c.perfil;
}

// A row's profile pattern decides: exclusions and prefixes as in the layout table.
TEST(DiferencasPasta, PadraoDaLinhaDecide)
{
    // Passed as the third argument, this small table is searched in place of the installed one, so
    // the matching rules are tested apart from the real rows and stay tested when those change.
    // The first row covers exclusion with a leading exclamation mark, the second a prefix with a
    // trailing star.
    const std::vector<folders::DiferencaInstalacao> tabela{{"!Merrow", DiferencaPasta::OutraParteStatus},
                                                           {"Ulmo*", DiferencaPasta::OutraParteListaTipo7}};
    // The excluded profile is refused here although the first test expects it to have
    // OutraParteStatus in the installed table, so this line also shows that the table passed in is
    // the one consulted.
    EXPECT_FALSE(folders::TemDiferenca(QStringLiteral("Merrow"), DiferencaPasta::OutraParteStatus, tabela));
    // This profile is named in neither row; an exclusion row alone is enough to grant the
    // difference to a profile it does not exclude.
    EXPECT_TRUE(folders::TemDiferenca(QStringLiteral("Corlan"), DiferencaPasta::OutraParteStatus, tabela));
    EXPECT_TRUE(folders::TemDiferenca(QStringLiteral("Ulmo-RIO"), DiferencaPasta::OutraParteListaTipo7, tabela));
    // The profile matches the prefix row, but that row belongs to OutraParteListaTipo7. A
    // difference without a row of its own is absent, whatever patterns the other rows hold.
    EXPECT_FALSE(folders::TemDiferenca(QStringLiteral("Ulmo-RIO"), DiferencaPasta::OutraParteMemoDesligado, tabela));
}
