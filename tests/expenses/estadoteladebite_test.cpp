// The expense screen's tables: buttons by record state, the record tab's
// enabling and the layout by rights and installation.
#include "expenses/rules/estadoteladebite.h"
#include "expenses/rules/listasdebite.h"

#include <gtest/gtest.h>

using namespace lavrix::expenses;

namespace {

// One table drives nine checks, because several buttons move together: gravar also stands for
// cancelar, and apagar for inserir, editar and aguardDocumento. A button that leaves its group
// needs a column of its own.
TEST(EstadoTelaDebite, BotoesPorEstado)
{
    struct Caso {
        bool editando, canceladoVisivel, confirma;
        bool gravar, apagar, cancelarDebite, grade, painel;
    };
    // The first two rows differ only in canceladoVisivel, and cancelarDebite follows it. The third
    // row sets it while editing and still expects false, so editing outranks it. The last two rows
    // share confirma: it takes painelRegistro away outside editing, but not during it.
    const Caso casos[] = {
        {false, true, false, false, true, true, true, true},
        {false, false, false, false, true, false, true, true},
        {true, true, false, true, false, false, false, true},
        {false, true, true, false, true, true, true, false},
        {true, false, true, true, false, false, false, true},
    };
    for (const Caso& c : casos) {
        const BotoesDebite b = BotoesDoEstadoDebite(c.editando, c.canceladoVisivel, c.confirma);
        EXPECT_TRUE(b.ok);
        EXPECT_EQ(b.gravar, c.gravar);
        EXPECT_EQ(b.cancelar, c.gravar);
        EXPECT_EQ(b.apagar, c.apagar);
        EXPECT_EQ(b.inserir, c.apagar);
        EXPECT_EQ(b.editar, c.apagar);
        EXPECT_EQ(b.aguardDocumento, c.apagar);
        EXPECT_EQ(b.cancelarDebite, c.cancelarDebite);
        EXPECT_EQ(b.gradeEPainel, c.grade);
        EXPECT_EQ(b.painelRegistro, c.painel);
    }
}

// The rows fill AbaRegistroDebite by position, so a field added or moved in that struct changes
// what these rows mean.
TEST(EstadoTelaDebite, AbaDoRegistro)
{
    struct Caso {
        const char* nome;
        AbaRegistroDebite a;
        bool habilitada;
    };
    // Inserting wins over the rest: the first row carries the same 1 as the "em cobranca" row,
    // which is refused with its rights set. The two rows paid under high security differ only in
    // the last flag, so that right alone turns refusal into access.
    const Caso casos[] = {
        {"inserindo", {true, 1, "S", false, false, true, false}, true},
        {"em cobranca com todos os direitos", {false, 1, "N", true, true, false, true}, false},
        {"outro usuario sem direito", {false, 0, "N", false, false, false, false}, false},
        {"criador", {false, 0, "N", false, true, false, false}, true},
        {"pago sob seguranca alta", {false, 0, "S", true, false, true, false}, false},
        {"pago com direito aos pagos", {false, 0, "S", true, false, true, true}, true},
        {"pago sem seguranca alta", {false, 2, "S", true, false, false, false}, true},
    };
    // The row's name is printed on failure, since the values alone would not tell which rule
    // broke.
    for (const Caso& c : casos) EXPECT_EQ(AbaRegistroHabilitada(c.a), c.habilitada) << c.nome;
}

TEST(EstadoTelaDebite, LayoutPorDireitosEInstalacao)
{
    // Rights left at their defaults give the narrowest layout: the user's own lawyer instead of a
    // filter, and none of the optional lists or columns.
    DireitosTelaDebite semDireitos;
    LayoutTelaDebite l = LayoutDaTelaDebite(semDireitos);
    EXPECT_FALSE(l.filtroAdvogado);
    EXPECT_TRUE(l.advogadoProprio);
    EXPECT_FALSE(l.listaStatus);
    EXPECT_FALSE(l.escolhaTipo);
    EXPECT_FALSE(l.valoresCliente);
    EXPECT_FALSE(l.colunaStatusFatura);
    EXPECT_FALSE(l.unidades);

    // advogadoProprio turns false here although filtroAdvogado stays false too, so the two are not
    // simply opposites.
    DireitosTelaDebite mervot;
    mervot.instalacao = "Mervot";
    mervot.statusRestrito = true;
    l = LayoutDaTelaDebite(mervot);
    EXPECT_TRUE(l.listaStatus);
    EXPECT_FALSE(l.filtroAdvogado);
    EXPECT_FALSE(l.advogadoProprio);
    EXPECT_FALSE(l.escolhaTipo);

    DireitosTelaDebite integracao;
    integracao.layoutIntegracao = true;
    // statusFatura is granted here, yet colunaStatusFatura is expected false below: the
    // integration layout with this installation outweighs the right.
    integracao.todosStatus = integracao.valoresCliente = integracao.statusFatura = true;
    integracao.instalacao = "Merrow";
    l = LayoutDaTelaDebite(integracao);
    EXPECT_EQ(l.legendaCliente, "Coligada");
    EXPECT_EQ(l.legendaConta, "Cliente");
    EXPECT_EQ(l.legendaTipo, "Tipo de Pagamento");
    EXPECT_EQ(l.legendaAdvogadoCreditar, "Responsável a creditar");
    EXPECT_TRUE(l.colunasIntegracaoOcultas);
    EXPECT_FALSE(l.colunaStatusFatura);
    EXPECT_TRUE(l.filtroAdvogado && l.listaStatus && l.escolhaTipo);

    struct Caso {
        const char* instalacao;
        bool p5e5;
        bool setor, simples, numeroProprio;
    };
    // The sector shows unless an installation takes it away. Velden and Zeph keep it with p5e5
    // false, QUILLONSP loses it with the same flag, QuillonRJ gets it with the flag true, and
    // Orvane goes without even then. The capitals in QUILLONSP also check that letter case does
    // not hide the installation.
    const Caso casos[] = {
        {"Orvane", true, false, false, false},
        {"QUILLONSP", false, false, false, false},
        {"QuillonRJ", true, true, false, false},
        {"Velden", false, true, true, false},
        {"Zeph", false, true, false, true},
    };
    for (const Caso& c : casos) {
        DireitosTelaDebite d;
        d.instalacao = c.instalacao;
        d.setorQuillon = c.p5e5;
        l = LayoutDaTelaDebite(d);
        EXPECT_EQ(l.setor, c.setor) << c.instalacao;
        EXPECT_EQ(l.listagemSimples, c.simples) << c.instalacao;
        // Subtotals are the exact opposite of the simple listing, so they have no column in the
        // table.
        EXPECT_EQ(l.comSubTotais, !c.simples) << c.instalacao;
        EXPECT_EQ(l.comNumeroProprio, c.numeroProprio) << c.instalacao;
    }
}

} // namespace

// Ulmo's retroactive lock: the date field only for an expense after both
// block dates; an absent block date locks nothing.
TEST(EstadoTelaDebite, DataLiberadaSoDepoisDosDoisBloqueios)
{
    const QDate fecha(2026, 3, 31), bloqueio(2026, 4, 10);
    struct Caso {
        QDate data, fechamento, bloqueioDebite;
        bool liberada;
    };
    // Both limits are strict: 11 April passes a block of 10 April, while 10 April itself does not.
    // With one date absent the other still decides, so 1 April is free after a closing of 31 March
    // but refused under the block of 10 April.
    const Caso casos[] = {
        {QDate(2026, 4, 11), fecha, bloqueio, true},  {QDate(2026, 4, 10), fecha, bloqueio, false},
        {QDate(2026, 3, 31), fecha, QDate(), false},  {QDate(2026, 4, 1), fecha, QDate(), true},
        {QDate(2026, 4, 1), QDate(), bloqueio, false}, {QDate(2020, 1, 1), QDate(), QDate(), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.data.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(lavrix::expenses::DataDebiteLiberada(c.data, c.fechamento, c.bloqueioDebite), c.liberada);
    }
}

// The types a contract allows, by its regime and authorisations.
TEST(ListasDebite, TiposPermitidosPeloContrato)
{
    using namespace lavrix::expenses;
    const QList<TipoDespesaContrato> tipos{{"T1", "Livre"}, {"T2", "Bloqueada"}};
    struct Caso {
        int regime;
        std::optional<QStringList> esperado;
    };
    // Regimes 1 and 3 let through the type marked Livre, regime 2 also the one marked Bloqueada.
    // Regime 0 yields no list at all, which differs from an empty one.
    const Caso casos[] = {{0, std::nullopt}, {1, QStringList{"T1"}}, {2, QStringList{"T1", "T2"}}, {3, QStringList{"T1"}}};
    for (const Caso& c : casos) EXPECT_EQ(TiposPermitidosContrato({c.regime, tipos}), c.esperado) << c.regime;
    // When no type survives, the result is nullopt and not an empty list, the same answer as
    // regime 0.
    EXPECT_EQ(TiposPermitidosContrato({1, {{"T2", "Bloqueada"}}}), std::nullopt);
    EXPECT_FALSE(TipoOferecidoContrato({"T2", "", true}, QStringList{"T1"}));
    // A false third value refuses the type even where no list restricts it.
    EXPECT_FALSE(TipoOferecidoContrato({"T1", "", false}, std::nullopt));
    EXPECT_TRUE(TipoOferecidoContrato({"T1", "", true}, QStringList{"T1"}));
}

// Sectors: the profile rule, Merrow's two codes while inserting, active
// ones for Quillon and SetorCustoInativo, no group codes for Lodrim.
TEST(ListasDebite, SetoresOferecidos)
{
    using namespace lavrix::expenses;
    const SetorDebite ativo{"01.9", "", true}, inativo{"02", "", false};
    // 01.9 is refused to Merrow with the third argument true and accepted with it false, so the
    // limit on codes ends with the insertion.
    EXPECT_FALSE(SetorOferecidoDebite(ativo, "Merrow", true, false, std::nullopt));
    EXPECT_TRUE(SetorOferecidoDebite(ativo, "Merrow", false, false, std::nullopt));
    EXPECT_FALSE(SetorOferecidoDebite(inativo, "QuillonSP", false, false, std::nullopt));
    // The same inactive sector passes in the next check, where the fourth argument is false: being
    // inactive does not exclude it by itself.
    EXPECT_FALSE(SetorOferecidoDebite(inativo, "", false, true, std::nullopt));
    EXPECT_TRUE(SetorOferecidoDebite(inativo, "", false, false, std::nullopt));
    EXPECT_FALSE(SetorOferecidoDebite(ativo, "", false, false, QStringList{"02"}));
    const SetorDebite grupo{"01.", "", true};
    EXPECT_FALSE(SetorOferecidoDebite(grupo, "Lodrim", false, false, std::nullopt));
    // 01.9 has a dot inside and is still offered to Lodrim, so what marks a group code is the dot
    // at the end.
    EXPECT_TRUE(SetorOferecidoDebite(ativo, "Lodrim", false, false, std::nullopt));
    EXPECT_TRUE(SetorOferecidoDebite(grupo, "", false, false, std::nullopt));
    EXPECT_TRUE(CidadeOferecidaDebite({1, "Santos", "SP"}, "SP"));
    // A city without a state is kept under a state filter; only one with a different state drops
    // out.
    EXPECT_TRUE(CidadeOferecidaDebite({2, "Sem UF", ""}, "SP"));
    EXPECT_FALSE(CidadeOferecidaDebite({3, "Niterói", "RJ"}, "SP"));
}
