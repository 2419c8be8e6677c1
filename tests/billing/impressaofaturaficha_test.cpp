// The time-sheet invoice printouts on both engines: what the layouts read
// (the period franchise, the cover's expenses of the invoice's own client)
// and the buttons "F", "R" and "RI" of the invoicing screen with their
// layouts, audit rows and refusals.
#include "faturafixture.h"

#include "billing/data/layoutfaturafichadados.h"
#include "billing/reports/capafatura.h"
#include "billing/screens/acoesfaturaficha.h"
#include "billing/screens/previafatura.h"
#include "billing/screens/registrofaturaficha.h"
#include "billing/screens/tform_fatura.h"
#include "core/serviceregistry.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"

#include <QToolButton>

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

class ImpressaoFaturaFicha : public FaturaFixture {
protected:
    void SetUp() override
    {
        FaturaFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The audit rows go through the data module's record sets: opened on this test's database.
        core::datamGer().Fecha();
        registraFaturaFicha();
        core::installService<AcoesFaturaFicha>(std::make_shared<PreviaFaturaFicha>());
        ui_common::setExibeRelatorio([this](report::Report& r, const QString& titulo) {
            titulos << titulo;
            QStringList linhas;
            for (const QString& l : r.prepare().lines()) linhas << l.simplified();
            texto = linhas.join('\n');
        });
    }
    void TearDown() override
    {
        ui_common::setExibeRelatorio(nullptr);
        core::installService<AcoesFaturaFicha>(nullptr);
        core::datamGer().Fecha();
        FaturaFixture::TearDown();
    }
    TForm_Fatura* previa(const char* cliente)
    {
        auto* w = show(dynamic_cast<TForm_Fatura*>(ui_common::createScreen(QStringLiteral("TForm_Fatura"), nullptr, "inicia(1)")));
        type(w, "Editraz", cliente);
        type(w, "MaskEdit1", "01032026");
        type(w, "MaskEdit2", "31032026");
        type(w, "MaskEdit3", "10042026");
        type(w, "MaskEdit4", "10042026");
        click(w, "SpeedButton3");
        click(w, "BitBtn1");
        return w;
    }
    int auditoria(const char* arquivo, const char* cliente)
    {
        return db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = :a AND Operacao = 'Imprimir' AND Cliente = :c",
                           {{"a", arquivo}, {"c", cliente}})
            .toInt();
    }
    QStringList titulos;
    QString texto;
};

TEST_P(ImpressaoFaturaFicha, TheFranchiseOfThePeriodOrOfItsHistory)
{
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Limite_Ft, Horas_Franquia_Periodo, HorasLancadas, Dt_FranquiaIni, "
              "Dt_FranquiaFim) VALUES ('K1', 'C1', 8, 10.5, 480, :i, :f), ('K2', 'C2', 1, 4, 60, :i, :f)",
              {{"i", QDate(2026, 3, 1)}, {"f", QDate(2026, 3, 31)}});
    db().exec("INSERT INTO Rirod_Hist_Franquia (Num_Contrato, Data_Ini, Data_Fim, Horas_Franquia_Periodo, Horas_Lancadas) "
              "VALUES ('K1', :i, :f, 5, 120)",
              {{"i", QDate(2026, 2, 1)}, {"f", QDate(2026, 2, 28)}});
    EXPECT_TRUE(ClienteComFranquia(db(), "C1"));
    EXPECT_FALSE(ClienteComFranquia(db(), "C2"));
    struct Caso {
        bool usarDatas;
        QDate inicio, fim;
        std::optional<double> horas, usados;
    };
    const Caso casos[] = {
        {true, QDate(2026, 3, 1), QDate(2026, 3, 31), 10.5, 480},
        {true, QDate(2026, 2, 1), QDate(2026, 2, 28), 5, 120},
        {true, QDate(2026, 4, 1), QDate(2026, 4, 30), std::nullopt, std::nullopt},
        {false, QDate(2026, 4, 1), QDate(2026, 4, 30), 10.5, 480},
    };
    for (const Caso& c : casos) {
        const auto f = LeFranquiaFatura(db(), "K1", c.usarDatas, c.inicio, c.fim);
        ASSERT_EQ(f.has_value(), c.horas.has_value()) << c.inicio.toString().toStdString();
        if (!f) continue;
        EXPECT_DOUBLE_EQ(f->horas, *c.horas);
        EXPECT_DOUBLE_EQ(f->minutosUsados, *c.usados);
    }
    EXPECT_FALSE(LeFranquiaFatura(db(), "K2", false, {}, {}));
}

TEST_P(ImpressaoFaturaFicha, TheCoverListsOnlyTheInvoiceClientsOpenPaidExpenses)
{
    db().exec("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Descricao) VALUES ('C1', 'A1', 'Trabalhista'), "
              "('C1', 'A2', 'Cível'), ('C2', 'A1', 'Outra conta')");
    db().exec("INSERT INTO Rirod_Debite (Cliente, PRConta, ValorT, Status, DebPago) VALUES "
              "('C1', 'A1', 10.5, 0, 'S'), ('C1', 'A1', 4.5, 0, 'S'), ('C1', 'A2', 7, 0, 'S'), ('C1', 'A2', 100, 1, 'S'), "
              "('C1', 'A2', 200, 0, 'N'), ('C2', 'A1', 999, 0, 'S')");
    db().exec("INSERT INTO rirod_banco (Codigo, Descricao, Agencia, Conta) VALUES ('B1', 'Banco Azul', '0001', '123-4')");
    db().exec("UPDATE Rirod_Default_ SET Banco = 'B1'");
    timesheet::CapaFatura c = timesheet::LeCapaFatura(db(), "C1", {});
    c.numero = "F-77";
    c.emissao = QDate(2026, 4, 10);
    c.vencimento = "20/04/2026";
    QStringList linhas;
    for (const QString& l : timesheet::repCapa(c)->prepare().lines()) linhas << l.simplified();
    const QString capa = linhas.join('\n');
    for (const char* t : {"FATURA DE HONORÁRIOS ADVOCATÍCIOS Nº F-77", "EMISSÃO: 10/04/2026 VENCIMENTO: 20/04/2026",
                          "BANCO Banco Azul - AG. 0001 - C/C 123-4", "Cliente Um SA", "Cível 7,00", "Trabalhista 15,00",
                          "Total 22,00"})
        EXPECT_TRUE(capa.contains(QString::fromUtf8(t))) << t << "\n" << capa.toStdString();
    EXPECT_FALSE(capa.contains("Outra conta"));
    EXPECT_TRUE(timesheet::LeCapaFatura(db(), "NAO", {}).despesas.empty());
}

TEST_P(ImpressaoFaturaFicha, TheButtonsPrintTheirLayoutsAndAuditThem)
{
    ficha("C1");
    ficha("C1", {}, {}, 1, QDate(2026, 3, 12), 0, 50);
    auto* w = previa("C1");
    ASSERT_TRUE(isEnabled(w, "SpeedButton4"));
    ASSERT_TRUE(click(w, "SpeedButton4"));
    EXPECT_EQ(titulos.value(0), "FATURA");
    EXPECT_TRUE(texto.contains("Fatura de Honorários Advocatícios\n")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Cliente : Cliente Um SA"));
    EXPECT_TRUE(texto.contains("Total a pagar R$ 150,00")) << texto.toStdString();
    EXPECT_EQ(auditoria("ImpFatura2/Fatura", "C1"), 1);

    ASSERT_TRUE(click(w, "SpeedButton5"));
    EXPECT_EQ(titulos.value(1), "RECIBO");
    EXPECT_TRUE(texto.contains("Recibo de Honorários")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Total a pagar...... 150,00")) << texto.toStdString();
    EXPECT_EQ(auditoria("ImpRecibo3/Fatura", "C1"), 1);

    // Straight to the printer: audited, no preview.
    ASSERT_TRUE(click(w, "SpeedButton6"));
    ASSERT_TRUE(click(w, "SpeedButton7"));
    EXPECT_EQ(auditoria("ImpFicha/Fatura", "C1"), 1);
    EXPECT_EQ(auditoria("ImpRecibo3/Fatura", "C1"), 2);
    EXPECT_EQ(titulos.size(), 2);

    // An English client previews the English invoice.
    ficha("C10");
    auto* e = previa("C10");
    ASSERT_TRUE(click(e, "SpeedButton4"));
    EXPECT_TRUE(texto.contains("Invoice")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Attorney"));
}

TEST_P(ImpressaoFaturaFicha, TheGroupingOptionsPrintTheGroupedInvoices)
{
    ficha("C1");
    auto* w = show(dynamic_cast<TForm_Fatura*>(ui_common::createScreen(QStringLiteral("TForm_Fatura"), nullptr, "inicia(1)")));
    ASSERT_TRUE(click(w, "cbAgrupaVarios"));
    type(w, "Editraz", "C1");
    type(w, "MaskEdit1", "01032026");
    type(w, "MaskEdit2", "31032026");
    type(w, "MaskEdit3", "10042026");
    type(w, "MaskEdit4", "10042026");
    click(w, "SpeedButton3");
    click(w, "BitBtn1");
    ASSERT_TRUE(click(w, "SpeedButton4"));
    EXPECT_EQ(titulos.value(0), "FATURA");
    EXPECT_TRUE(texto.contains("Processo:")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Pasta principal:"));
    EXPECT_EQ(auditoria("ImpFatura1/Fatura", "C1"), 1);
    EXPECT_EQ(auditoria("ImpFatura2/Fatura", "C1"), 0);

    // The linked folders' chains, when that option is also ticked.
    ASSERT_TRUE(isEnabled(w, "cbPastaRelacionada"));
    ASSERT_TRUE(click(w, "cbPastaRelacionada"));
    click(w, "SpeedButton3");
    click(w, "BitBtn1");
    ASSERT_TRUE(click(w, "SpeedButton4"));
    EXPECT_TRUE(texto.contains("Pasta principal:")) << texto.toStdString();
    EXPECT_EQ(auditoria("ImpFatura1/Fatura", "C1"), 2);
}

TEST_P(ImpressaoFaturaFicha, UnreviewedTimeSheetsAreRefusedWhereOnlyReviewedOnesAreInvoiced)
{
    core::datamGer().setInstalacao("Marvik");
    core::session().access = QStringLiteral("D9R9D6R6");
    ficha("C1", {}, {}, 0);
    auto* w = previa("C1");
    ASSERT_EQ(w->fichas().size(), 1u);
    w->FichasRevisadas = false;
    for (const char* b : {"SpeedButton5", "SpeedButton7", "SpeedButton6"}) {
        w->findChild<QWidget*>(b)->setEnabled(true);
        ASSERT_TRUE(click(w, b));
        EXPECT_EQ(prompts.lastText(), "Só é possível faturar fichas tempo revisadas. Foram selecionadas fichas tempo que ainda não "
                                      "foram revisadas. Impossível prosseguir.")
            << b;
    }
    EXPECT_TRUE(titulos.isEmpty());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Imprimir'").toInt(), 0);
}

TEST_P(ImpressaoFaturaFicha, TheReceiptNeedsAFooterUnitUnlessTheInvoiceUnitIsCompulsory)
{
    parametro("UtilizaRodapeUnidade");
    ficha("C1", {}, "U1");
    ficha("C1", {}, "U2");
    auto* w = previa("C1");
    const QString mensagem = "O parâmetro que seleciona uma unidade para exibir no rodapé do relatório está ativado.\r"
                             "Nesse caso, é obrigatória a seleção de uma unidade para prosseguir com a impressão.";
    // Two units and none picked: no receipt.
    w->SpeedButton5->setEnabled(true);
    prompts.clear();
    ASSERT_TRUE(click(w, "SpeedButton5"));
    EXPECT_EQ(prompts.lastText(), mensagem);
    EXPECT_TRUE(titulos.isEmpty());
    // With the invoice unit compulsory the receipt does not ask.
    db().exec("UPDATE Rirod_Default_ SET obriga_unidade = 1");
    core::datamGer().RefreshSistema();
    prompts.clear();
    ASSERT_TRUE(click(w, "SpeedButton5"));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(titulos.value(0), "RECIBO");
}

LAVRIX_INSTANTIATE_DB_TEST(ImpressaoFaturaFicha);

} // namespace
} // namespace lavrix::test
