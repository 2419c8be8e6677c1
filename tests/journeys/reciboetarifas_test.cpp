// The fee receipt and the bank fees through the program as apps/lavrix
// assembles it: "Relatórios" › "6 Emissão de Recibo" previews a receipt with
// the client's withheld taxes; "Financeiro" › "Gerar Tarifas Bancárias"
// posts a fee that the day's list then shows, settled on its account.
#include "jornada.h"

#include "platform/report/page.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>

namespace lavrix::test {
namespace {

class ReceiptAndBankFees : public Journey {};

TEST_P(ReceiptAndBankFees, AReceiptWithItsTaxesAndAFeePostedOnItsAccount)
{
    db().exec("UPDATE Rirod_Default_ SET R_IRRF = 1.5, R_CSLL = 0, R_COFINS = 0, R_PIS = 0, R_ISS = 2, R_INSS = 0, "
              "Numdoc = 7");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, TipoCF, Retem, Ing, Cidade, UF) VALUES "
              "('11222333000181', 'Empresa Cliente SA', 'C', 1, 0, 'Campinas', 'SP'), "
              "('60701190000104', 'Banco Um SA', 'F', 0, 0, NULL, NULL)");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Custo) VALUES ('B.', 'Bancos', 'P', 'F'), "
              "('B.TAR', 'Tarifa bancária', 'P', 'F')");
    db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, daempresa) VALUES ('B1', 'Banco Um', 0)");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    prompts.clear();

    QStringList recibo;
    QString tituloRecibo;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        tituloRecibo = t;
        recibo = r.prepare().lines();
    });
    bool viuRecibo = false;
    modals.on(QStringLiteral("TForm_recibo"), [&](QWidget* w) {
        viuRecibo = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Recibo de Faturas"));
        type(w, "Edit1", "11222333000181");
        type(w, "Edit2", "2.000,00");
        type(w, "Edit3", "F-9");
        ASSERT_TRUE(click(w, "Button1"));
        ASSERT_TRUE(click(w, "Button2"));
    });
    runCommand(QStringLiteral("N61"));
    ui_common::setExibeRelatorio({});
    ASSERT_TRUE(viuRecibo);
    EXPECT_EQ(tituloRecibo, QStringLiteral("RECIBO"));
    const QString texto = recibo.join(QLatin1Char('\n'));
    // 2.000,00 less 1,5 % IRRF (30,00) and 2 % ISS (40,00).
    EXPECT_TRUE(texto.contains(QStringLiteral("Recebemos de : Empresa Cliente SA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("70,00"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("1.930,00"))) << texto.toStdString();

    bool viuTarifas = false;
    modals.on(QStringLiteral("TForm_tarifas"), [&](QWidget* w) {
        viuTarifas = true;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Gera Tarifas Bancárias"));
        find<QComboBox>(w, "TipoBox")->setCurrentIndex(0);
        type(w, "EditBanco", "B1");
        type(w, "Edit2", "60701190000104");
        type(w, "Edit1", "9,90");
        ASSERT_TRUE(click(w, "Button1"));
        ASSERT_TRUE(click(w, "Button2"));
        auto* lista = find<QTableWidget>(w, "DBGrid1");
        ASSERT_EQ(lista->rowCount(), 1);
        EXPECT_EQ(lista->item(0, 1)->text(), QStringLiteral("7"));
        w->close();
    });
    runCommand(QStringLiteral("GerarTarifasBancrias1"));
    ASSERT_TRUE(viuTarifas);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(scalar("SELECT Portador || '|' || Numdoc || '|' || Tipo FROM Rirod_ContPrBx WHERE Tipodoc = 'TR.BAN'").toString(),
              QStringLiteral("B1|7|P"));
    EXPECT_EQ(scalar("SELECT Numdoc FROM Rirod_Default_").toInt(), 8);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(ReceiptAndBankFees);

} // namespace
} // namespace lavrix::test
