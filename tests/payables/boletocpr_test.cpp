// The decisions of "B" over the listed receivables: its guards in order, the
// statuses each profile lets through, the checks of the rows of a slip for
// several, the amount and due date of one slip for all, the call of each
// laser road and one slip per client and contract.
#include "payables/rules/boletocpr.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

LinhaBoletoCPR linhaBoleto(int id, const char* cliente, int status, int valor, int pago, QDate venc,
                           const char* contrato = "", int boleto = 0)
{
    LinhaBoletoCPR l;
    l.ident = id;
    l.cliente = QString::fromLatin1(cliente);
    l.numdoc = QStringLiteral("D%1").arg(id);
    l.nossoNumero = QStringLiteral("N%1").arg(id);
    l.contrato = QString::fromLatin1(contrato);
    l.status = status;
    l.valor = Currency(valor);
    l.valorPg = Currency(pago);
    l.vencimento = venc.startOfDay();
    l.boleto = boleto;
    return l;
}

TEST(BoletoCprRules, TheGuardsRefuseInTheirOrder)
{
    const QString emEdicao = QStringLiteral("A CPR deve ser gravada antes de imprimir o boleto.");
    const QString comBoleto = QStringLiteral("Esta CPR já esta associada a um boleto !");
    const QString filtro = QStringLiteral("Não é possível emitir boleto enquanto o Grid estiver com algum filtro !");
    struct Caso {
        bool editando, possui, filtrada;
        int status;
        QString esperado;
    };
    for (const Caso& c : {Caso{true, true, true, 4, emEdicao}, Caso{false, true, true, 4, comBoleto},
                          Caso{false, false, true, 4, filtro}, Caso{false, false, false, 3, MensagemStatusSemBoleto()},
                          Caso{false, false, false, 6, MensagemStatusSemBoleto()}, Caso{false, false, false, 7, {}},
                          Caso{false, false, false, 2, {}}}) {
        const auto r = RecusaBoletoCPR(c.editando, c.possui, c.filtrada, c.status);
        EXPECT_EQ(r.value_or(QString()), c.esperado) << c.status;
    }
}

TEST(BoletoCprRules, StatusSevenPassesOnlyForUlmoProfiles)
{
    struct Caso {
        int status;
        const char* perfil;
        int aberto;
        bool passa;
    };
    for (const Caso& c : {Caso{7, "Ulmo-SP", 10, true}, Caso{7, "Ulmo", 10, true}, Caso{7, "Norvik", 10, false},
                          Caso{2, "Norvik", 10, true}, Caso{3, "Norvik", 10, true}, Caso{4, "Ulmo-SP", 10, false},
                          Caso{5, "Ulmo-SP", 10, false}, Caso{2, "Norvik", 0, false}})
        EXPECT_EQ(BoletoPermitidoCPR(c.status, Currency(c.aberto), QString::fromLatin1(c.perfil)), c.passa)
            << c.status << c.perfil << c.aberto;
}

TEST(BoletoCprRules, RowsOfTwoClientsOrSettledOnesAreRefused)
{
    const QDate d(2026, 3, 10);
    EXPECT_EQ(ConfereClientesBoleto({linhaBoleto(1, "C1", 2, 10, 0, d), linhaBoleto(2, "C2", 2, 10, 0, d)}).value_or(QString()),
              QStringLiteral("Não é possível gerar boleto para clientes diferentes !\rFavor filtrar as contas de um só "
                             "cliente antes de gerar o boleto."));
    EXPECT_EQ(ConfereClientesBoleto({linhaBoleto(1, "C1", 2, 10, 0, d), linhaBoleto(2, "C1", 4, 10, 10, d)}),
              MensagemStatusSemBoleto());
    EXPECT_FALSE(ConfereClientesBoleto({linhaBoleto(1, "C1", 2, 10, 0, d), linhaBoleto(2, "C1", 7, 10, 0, d)}));
    EXPECT_EQ(ConfereLinhasBoleto({linhaBoleto(1, "C1", 2, 10, 0, d), linhaBoleto(2, "C1", 2, 10, 0, d, "", 9)})
                  .value_or(QString()),
              QStringLiteral("A CPR D2 já esta associada a um boleto !"));
}

TEST(BoletoCprRules, TheThreeLaserRoadsHandTheirCall)
{
    // A status-7 row passes but adds nothing; its due date is the latest.
    const QList<LinhaBoletoCPR> linhas{linhaBoleto(1, "C1", 2, 100, 30, QDate(2026, 3, 10)),
                                       linhaBoleto(2, "C1", 7, 50, 0, QDate(2026, 4, 20)),
                                       linhaBoleto(3, "C1", 3, 80, 20, QDate(2026, 3, 15))};
    const ContaPastaCPR pasta{QStringLiteral("PR1"), QStringLiteral("CT1")};
    const ChamadaBoletoCPR todas = DadosBoletoLaser(RoteiroBoletoLaser::UmParaTodas, linhas, linhas[0], QStringLiteral("B1"), pasta);
    EXPECT_EQ(todas.valor, Currency(130));
    EXPECT_EQ(todas.vencimento, QDate(2026, 4, 20));
    EXPECT_EQ(todas.numeroTitulo, QStringLiteral("D3"));
    EXPECT_EQ(todas.nossoNumero, QStringLiteral("N3"));
    EXPECT_FALSE(todas.todos);
    EXPECT_EQ(todas.cprs, (QList<int>{1, 3}));
    EXPECT_EQ(todas.conta, QStringLiteral("B1"));
    EXPECT_EQ(todas.pasta.prConta, QStringLiteral("PR1"));

    const ChamadaBoletoCPR cada = DadosBoletoLaser(RoteiroBoletoLaser::UmPorConta, linhas, linhas[1], QStringLiteral("B1"), pasta);
    EXPECT_TRUE(cada.todos);
    EXPECT_EQ(cada.valor, Currency(70));
    EXPECT_EQ(cada.vencimento, QDate(2026, 3, 10));
    EXPECT_EQ(cada.numeroTitulo, QStringLiteral("D3"));
    EXPECT_EQ(cada.cprs, (QList<int>{1, 2, 3}));

    // The current row: never below 0.
    const ChamadaBoletoCPR atual =
        DadosBoletoLaser(RoteiroBoletoLaser::Atual, {}, linhaBoleto(4, "C1", 2, 10, 15, QDate(2026, 5, 1)), QStringLiteral("B1"), pasta);
    EXPECT_FALSE(atual.todos);
    EXPECT_EQ(atual.valor, Currency());
    EXPECT_EQ(atual.vencimento, QDate(2026, 5, 1));
    EXPECT_EQ(atual.cprs, (QList<int>{4}));
}

TEST(BoletoCprRules, OneClientWithTwoContractsMakesTwoSlipsEachWithItsOwnReceivables)
{
    const QList<LinhaBoletoCPR> linhas{linhaBoleto(1, "C1", 2, 100, 0, QDate(2026, 3, 10), "K1"),
                                       linhaBoleto(2, "C1", 2, 40, 10, QDate(2026, 3, 12), "K2"),
                                       linhaBoleto(3, "C1", 2, 60, 0, QDate(2026, 3, 14), "K1")};
    const QList<GrupoBoletoCPR> grupos = GruposBoletoContrato(linhas);
    ASSERT_EQ(grupos.size(), 2);
    const ChamadaBoletoCPR k1 = DadosBoletoGrupo(grupos[0], QStringLiteral("B1"), {});
    const ChamadaBoletoCPR k2 = DadosBoletoGrupo(grupos[1], QStringLiteral("B1"), {});
    EXPECT_EQ(k1.cprs, (QList<int>{1, 3}));
    EXPECT_EQ(k1.valor, Currency(160));
    EXPECT_EQ(k1.numeroTitulo, QStringLiteral("D3"));
    EXPECT_EQ(k1.vencimento, QDate(2026, 3, 14));
    EXPECT_FALSE(k1.todos);
    EXPECT_EQ(k2.cprs, (QList<int>{2}));
    EXPECT_EQ(k2.valor, Currency(30));
}

TEST(BoletoCprRules, TheDepositSlipCountsDaysFromItsEpoch)
{
    EXPECT_EQ(DiaDaBoleta(QDate(1900, 1, 1).startOfDay()), Currency(2));
    EXPECT_EQ(DiaDaBoleta(QDateTime()), Currency());
    EXPECT_EQ(ContaBoletoCPR(QStringLiteral(" "), QStringLiteral("B9")), QStringLiteral("B9"));
    EXPECT_EQ(ContaBoletoCPR(QStringLiteral("B2"), QStringLiteral("B9")), QStringLiteral("B2"));
}

} // namespace
