// Reimbursement invoicing through the program as apps/lavrix assembles it:
// the menu item opens one screen and stays disabled while it lives, the
// tool button brings the same screen forward, a search lists the client's
// billable expenses, "&Ver Fatura" shows their figures and "&Gerar CPR"
// turns them into a numbered invoice with one receivable per sector, the
// printouts offered after the commit; "Despesa 1" prints the synthetic
// invoice and the cover after the generation; "Agrupar por Pasta
// Relacionada" prints the invoice per principal and appended folder; under
// Merrow "Despesa 2" is the summary per type, stored for the receivable.
#include "jornada.h"
#include "support/textopdf.h"

#include "core/datamodule/tdatam_ger.h"
#include "expenses/screens/painelfiltrosfaturadeb.h"
#include "expenses/screens/panels/painelcancelafaturadeb.h"
#include "expenses/screens/tform_faturadeb.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"
#include "platform/report/bandedreport.h"
#include "platform/report/page.h"
#include "ui_common/reports/relatorios.h"
#include "mail/mailhelpers.h"
#include "platform/print/fileprinter.h"
#include "ui_common/grids/grid.h"
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QFileInfo>
#include <QToolButton>

#include <QCheckBox>
#include <QTest>
#include <QComboBox>
#include <QFile>
#include <QScopeGuard>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QTabWidget>

namespace lavrix::test {
namespace {

class ExpenseInvoicing : public Journey {
protected:
    void clienteETipoC1()
    {
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
        db().exec("INSERT INTO Rirod_TipoDebite (Codigo, Descricao) VALUES ('1.01', 'Custas judiciais')");
    }
    // The menu's screen with client C1's March search typed.
    expenses::TForm_FaturaDeb* abreFaturaC1()
    {
        runCommand(QStringLiteral("FaturasdeDebite1"));
        auto* w = screen<expenses::TForm_FaturaDeb>();
        if (!w) return nullptr;
        type(w, "Editraz", "C1");
        type(w, "MaskEdit1", "01032026");
        type(w, "MaskEdit2", "31032026");
        type(w, "MaskEdit3", "10042026");
        type(w, "MaskEdit4", "10042026");
        return w;
    }
};

TEST_P(ExpenseInvoicing, TheMenuOpensOneScreenThatListsAndTotalsTheBillableExpenses)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo')");
    db().exec("UPDATE Rirod_Default_ SET Notaf = 41, LanIpi = 'REEMB', Gerar_Fat_Com_Rateio = 0");
    core::datamGer().RefreshSistema();
    db().exec("INSERT INTO Rirod_Debite (Cliente, Advogado, Data, Status, Setor, ValorT, TipoDeb) VALUES "
              "('C1', 'ANA', :d, 0, 'S1', 150, '1.01'), ('C1', 'ANA', :d, 0, 'S2', 50, '1.01'), "
              "('C1', 'ANA', :d, 1, 'S1', 70, '1.01')",
              {{"d", QDate(2026, 3, 10).startOfDay()}});

    runCommand(QStringLiteral("FaturasdeDebite1"));
    auto* w = screen<expenses::TForm_FaturaDeb>();
    ASSERT_TRUE(w);
    QAction* item = program.menu->action(QStringLiteral("FaturasdeDebite1"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    runCommand(QStringLiteral("SpeedButton7"));
    EXPECT_EQ(screen<expenses::TForm_FaturaDeb>(), w);
    EXPECT_EQ(window->mdiArea->subWindowList().size(), 1);

    type(w, "Editraz", "C1");
    type(w, "MaskEdit1", "01032026");
    type(w, "MaskEdit2", "31032026");
    type(w, "MaskEdit3", "10042026");
    type(w, "MaskEdit4", "10042026");
    ASSERT_TRUE(click(w, "SpeedButton3"));
    EXPECT_EQ(w->StatusBar1Panel2->text(), "2");
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(w->grupos().size(), 2u);
    EXPECT_EQ(w->Edit5->text().trimmed(), "200,00");
    expectFramesFit();

    // Confirmed; no invoice, receipt, slip or cover printed.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No).answer(ui::Answer::No).answer(ui::Answer::No).answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BitBtn2"));
    EXPECT_TRUE(prompts.texts().contains("Fatura Numero 42 gerada com sucesso")) << prompts.texts().join("|").toStdString();
    EXPECT_TRUE(prompts.texts().contains("Imprimir capa?"));
    EXPECT_TRUE(prompts.texts().contains("Imprimir Boleto bancário ?"));
    db::Query q = db().select("SELECT Tipodoc, Numdoc, Centro, Valor FROM Rirod_ContaPR ORDER BY Centro");
    QStringList receitas;
    while (q.next()) receitas << q.text("Tipodoc") + " " + q.text("Numdoc") + " " + q.text("Centro") + " " + q.money("Valor").toString(2);
    EXPECT_EQ(receitas, (QStringList{"FAT 42 S1 150.00", "FAT 42 S2 50.00"}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE Status = 1 AND Fatura = '42'").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Faturamento_Assoc WHERE Status_Fatura = 'Ativo'").toInt(), 2);
    EXPECT_EQ(w->StatusBar1Panel2->text(), "0");
    EXPECT_FALSE(isEnabled(w, "BitBtn2"));

    // The page "Cancela/Reimprime Fatura" finds invoice 42 and cancels it.
    w->PageControl1->setCurrentIndex(1);
    // The wait window of the cancellation.
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true);
    type(w, "Edit2", "42");
    ASSERT_TRUE(click(w, "SpeedButton2"));
    EXPECT_EQ(w->StatusBar1Panel2->text(), "2");
    EXPECT_TRUE(isEnabled(w, "BitBtn3"));
    EXPECT_EQ(w->cancela->Le_valor_liquido->text(), "200,00");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BitBtn3"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Status = 5").toInt(), 2) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE Status = 0 AND Fatura IS NULL").toInt(), 2);

    ASSERT_TRUE(click(w, "BtOk"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<expenses::TForm_FaturaDeb>(), nullptr);
    EXPECT_TRUE(item->isEnabled());
}

// "Despesa 1" chosen on the screen: the generated invoice prints as the
// synthetic invoice per expense type and the cover follows with the totals
// per client account, both through the installed layouts.
TEST_P(ExpenseInvoicing, TheSyntheticInvoiceAndTheCoverPrintAfterTheGeneration)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    clienteETipoC1();
    db().exec("INSERT INTO rirod_banco (Codigo, Descricao, Agencia, Conta) VALUES ('B1', 'Banco Azul', '0001', '123-4')");
    db().exec("UPDATE Rirod_Default_ SET Notaf = 41, LanIpi = 'REEMB', Gerar_Fat_Com_Rateio = 0, Banco = 'B1'");
    core::datamGer().RefreshSistema();
    db().exec("INSERT INTO Rirod_Debite (Cliente, Advogado, Data, Status, Setor, ValorT, TipoDeb) VALUES "
              "('C1', 'ANA', :d, 0, 'S1', 150, '1.01'), ('C1', 'ANA', :d, 0, 'S1', 50, '1.01')",
              {{"d", QDate(2026, 3, 10).startOfDay()}});
    QStringList impressos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { impressos << r.prepare().lines().join(' '); });
    const auto guarda = qScopeGuard([] { ui_common::setExibeRelatorio(nullptr); });

    auto* w = abreFaturaC1();
    ASSERT_TRUE(w);
    w->CBTipoFatura->setCurrentText(QStringLiteral("Despesa 1"));
    ASSERT_TRUE(click(w, "SpeedButton3"));
    ASSERT_TRUE(click(w, "BitBtn1"));
    // Confirmed; the invoice printed, no receipt, then the cover.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes).answer(ui::Answer::No).answer(ui::Answer::No).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BitBtn2"));
    ASSERT_EQ(impressos.size(), 2) << prompts.texts().join("|").toStdString();
    for (const char* e : {"Fatura de Reembolso de Despesas 42", "Cliente: Cliente Um SA", "Custas judiciais", "Nº Processo",
                          "Total a pagar", "R$ 200,00"})
        EXPECT_TRUE(impressos[0].contains(QString::fromUtf8(e))) << e << "\n" << impressos[0].toStdString();
    for (const char* e : {"FATURA DE REEMBOLSO DE DESPESAS Nº 42", "VENCIMENTO: 10/04/2026",
                          "BANCO Banco Azul - AG. 0001 - C/C 123-4", "Cliente Um SA", "200,00"})
        EXPECT_TRUE(impressos[1].contains(QString::fromUtf8(e))) << e << "\n" << impressos[1].toStdString();
    ASSERT_TRUE(click(w, "BtOk"));
}

// "Agrupar por Pasta Relacionada" with the other party: the invoice lists
// the principal folder, then its appended one under it, and the expense
// without folder under "Não informada"; the lines add up to the total.
TEST_P(ExpenseInvoicing, TheRelatedFolderInvoicePrintsPrincipalAndAppendedFolders)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    clienteETipoC1();
    db().exec("INSERT INTO Rirod_Pastas (Numero, Codigo, Codigo_Comp, Cliente, OutraParte, NumPrc1) VALUES "
              "(1, 'P1', 'P1', 'C1', 'Banco Alfa', '0001'), (2, 'P2', 'P2', 'C1', 'Banco Beta', '0002')");
    db().exec("INSERT INTO Rirod_ProcLink (Principal, Apenso) VALUES ('P1', 'P2')");
    db().exec("UPDATE Rirod_Default_ SET Notaf = 41, LanIpi = 'REEMB', Gerar_Fat_Com_Rateio = 0");
    core::datamGer().RefreshSistema();
    db().exec("INSERT INTO Rirod_Debite (Cliente, Advogado, Data, Status, Setor, ValorT, TipoDeb, Pasta) VALUES "
              "('C1', 'ANA', :d, 0, 'S1', 150, '1.01', 'P2'), ('C1', 'ANA', :d, 0, 'S1', 50, '1.01', 'P1'), "
              "('C1', 'ANA', :d, 0, 'S1', 20, '1.01', NULL)",
              {{"d", QDate(2026, 3, 10).startOfDay()}});
    QStringList impressos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { impressos << r.prepare().lines().join(' '); });
    const auto guarda = qScopeGuard([] { ui_common::setExibeRelatorio(nullptr); });

    auto* w = abreFaturaC1();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->chkFrenteVerso->isVisibleTo(w));
    ASSERT_TRUE(click(w, "cbPastaRelacionada"));
    ASSERT_TRUE(w->filtros->cbPastaRelacionada->isChecked());
    // The description option opens with the grouping; a click on its box.
    QCheckBox* outraParte = w->filtros->cbOutraParte;
    ASSERT_TRUE(outraParte->isEnabled());
    QTest::mouseClick(outraParte, Qt::LeftButton, {}, QPoint(6, outraParte->height() / 2));
    ASSERT_TRUE(outraParte->isChecked());
    ASSERT_TRUE(click(w, "SpeedButton3"));
    ASSERT_TRUE(click(w, "BitBtn1"));
    // Confirmed; the invoice printed, no receipt or cover.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes).answer(ui::Answer::No).answer(ui::Answer::No).answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BitBtn2"));
    ASSERT_EQ(impressos.size(), 1) << prompts.texts().join("|").toStdString();
    EsperaEmOrdem(impressos[0], {"Fatura de Reembolso de Despesas 42", "Cliente: Cliente Um SA", "Período: de 01/03/2026 até 31/03/2026",
                          "Pasta principal: Não informada", "Pasta: Não informada", "20,00", "Pasta principal: P1",
                          "Pasta: P1", "Processo: 0001", "Outra Parte: Banco Alfa", "Descrição: Banco Alfa", "50,00",
                          "Pasta: P2", "Processo: 0002", "150,00", "Sub-total da pasta principal: P1", "200,00",
                          "Valor total:", "220,00", "Valor líquido:", "220,00"});
    ASSERT_TRUE(click(w, "BtOk"));
}

// The Merrow installation: "Despesa 2" is the summary per expense type,
// process and date; with GravarFaturaNoGed the generated invoice is written
// as "Fatura_" + its number and stored as the receivable's document.
TEST_P(ExpenseInvoicing, MerrowsSummaryIsWrittenForTheReceivable)
{
    {
        QFile f(dir.filePath(QStringLiteral("Instalacao.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Instalacao]\r\nCodigo=Merrow\r\n");
    }
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    clienteETipoC1();
    db().exec("INSERT INTO Rirod_Pastas (Numero, Codigo, Codigo_Comp, Cliente, NumPrc1) VALUES (1, 'P1', 'P1', 'C1', '0001')");
    db().exec("UPDATE Rirod_Default_ SET Notaf = 41, LanIpi = 'REEMB', Gerar_Fat_Com_Rateio = 0");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('GravarFaturaNoGed', 'V')");
    db().exec("UPDATE Rirod_Default_ SET GED_usar = 2, GED_prefixo = 'GED', GED_PathVault = :v", {{"v", dir.filePath("cofre")}});
    core::datamGer().AtualizarParametros();
    core::datamGer().RefreshSistema();
    db().exec("INSERT INTO Rirod_Debite (Cliente, Advogado, Data, Status, Setor, ValorT, TipoDeb, Pasta) VALUES "
              "('C1', 'ANA', :d, 0, 'S1', 150, '1.01', 'P1'), ('C1', 'ANA', :d, 0, 'S1', 50, '1.01', 'P1')",
              {{"d", QDate(2026, 3, 10).startOfDay()}});
    ui_common::setExibeRelatorio([](report::Report&, const QString&) {});
    const auto guarda = qScopeGuard([] { ui_common::setExibeRelatorio(nullptr); });
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true); // the store's wait window

    auto* w = abreFaturaC1();
    ASSERT_TRUE(w);
    w->CBTipoFatura->setCurrentText(QStringLiteral("Despesa 2"));
    ASSERT_TRUE(click(w, "chkFrenteVerso")); // shown for Merrow only
    ASSERT_TRUE(click(w, "SpeedButton3"));
    ASSERT_TRUE(click(w, "BitBtn1"));
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No).answer(ui::Answer::No).answer(ui::Answer::No).answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BitBtn2"));
    EXPECT_EQ(db().scalar("SELECT Numdoc FROM Rirod_ContaPR").toString(), "42");
    EXPECT_FALSE(prompts.texts().join("|").contains("Erro ao exportar para PDF e gravar no GED."))
        << prompts.texts().join("|").toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Tabela_OR = 'CPR' AND Codigo_OR = :c AND Nome = 'Fatura_42.PDF' "
                          "AND Arq_Status = 'Guardado' AND Arq_Versao = 1",
                          {{"c", db().scalar("SELECT Cpr_ident FROM Rirod_ContaPR").toString()}})
                  .toInt(),
              1);
    EsperaEmOrdem(TextoPdf(QDir(ui_common::pastaRelPDF()).filePath("Fatura_42.PDF")), {"Fatura de Reembolso de Despesas", "Cliente: Cliente Um", "Período: De 01/03/2026 até 31/03/2026",
                          "Custas judiciais", "0001 10/03/2026 R$ 200,00", "Subtotal: R$ 200,00", "Total a pagar: R$ 200,00"});
    ASSERT_TRUE(click(w, "BtOk"));
}

// The expenses' receipts travel with the invoice: with "Usar debites do
// GED" and "Unificar GEDs de PDF " the search merges the two PDF receipts,
// "GED" (print) sends the unified file to the default queue and names the
// spreadsheet it cannot print, "GED" (mail) opens the program's mail
// screen, and the grid's "GED " counts
// the current expense's documents.
TEST_P(ExpenseInvoicing, TheReceiptsArePrintedWithTheInvoice)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    clienteETipoC1();
    const QString trabalho = dir.filePath(QStringLiteral("ged"));
    db().exec("UPDATE Rirod_Default_ SET GED_PathWorkPlace = :p", {{"p", trabalho}});
    core::datamGer().RefreshSistema();
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('IncluirFaturaDebiteEmail', 'V')");
    core::datamGer().AtualizarParametros();
    db().exec("INSERT INTO Rirod_Debite (Cliente, Advogado, Data, Status, Setor, ValorT, TipoDeb) VALUES "
              "('C1', 'ANA', :d, 0, 'S1', 150, '1.01'), ('C1', 'ANA', :d, 0, 'S1', 50, '1.01')",
              {{"d", QDate(2026, 3, 10).startOfDay()}});
    const QString primeiro = db().scalar("SELECT MIN(Numero) FROM Rirod_Debite").toString();
    QStringList arquivos;
    for (const char* texto : {"Guia de custas", "Recibo do perito"}) {
        arquivos << dir.filePath(QString::number(arquivos.size()) + QStringLiteral(".pdf"));
        EscrevePdf(arquivos.back(), {QString::fromUtf8(texto)});
    }
    arquivos << dir.filePath(QStringLiteral("planilha.xlsx"));
    {
        QFile f(arquivos.back());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("planilha");
    }
    for (int i = 0; i < arquivos.size(); ++i)
        db().exec("INSERT INTO Rirod_Ged_Main (Tabela_OR, Codigo_OR, Link, Descricao, Arq_Status) VALUES ('Debite', :c, :l, :d, 'Guardado')",
                  {{"c", primeiro}, {"l", arquivos[i]}, {"d", QStringLiteral("Documento %1").arg(i + 1)}});
    db().exec("INSERT INTO Rirod_GEDlig (Id_id_doc, Id_tabela_or, Id_codigo_or, Id_id_or) "
              "SELECT ID_doc, 'Debite', Codigo_OR, 0 FROM Rirod_Ged_Main");
    QStringList impressos;
    print::setFilePrinter([&](const QString& caminho, QString*) {
        impressos << caminho;
        return true;
    });
    const auto guarda = qScopeGuard([] { print::setFilePrinter(nullptr); });
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true);

    auto* w = abreFaturaC1();
    ASSERT_TRUE(w);
    EXPECT_FALSE(isEnabled(w, "chkUnificaPDFs"));
    ASSERT_TRUE(click(w, "CkUsaged"));
    ASSERT_TRUE(click(w, "chkUnificaPDFs"));
    ASSERT_TRUE(click(w, "SpeedButton3"));
    const QString unificado = trabalho + QStringLiteral("/Faturas/ArquivoUnico.PDF");
    ASSERT_TRUE(QFile::exists(unificado)) << prompts.texts().join("|").toStdString();
    EsperaEmOrdem(TextoPdf(unificado), {"Guia de custas", "Recibo do perito"});
    EXPECT_EQ(w->BtGed->text(), QStringLiteral("GED ( 3 )"));

    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BTimpged"));
    EXPECT_EQ(impressos, QStringList{unificado});
    EXPECT_TRUE(prompts.lastText().endsWith(QStringLiteral("\rDocumento 3"))) << prompts.texts().join("|").toStdString();

    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    modals.on(QStringLiteral("TFrm_EnviarEmail"), [](QWidget* m) {
        m->findChild<QPushButton*>(QStringLiteral("Btn_Fechar"))->click();
    });
    ASSERT_TRUE(click(w, "Btemailged"));
    EXPECT_EQ(modals.seen(QStringLiteral("TFrm_EnviarEmail")), 1) << prompts.texts().join("|").toStdString();
    expectFramesFit();
    ASSERT_TRUE(click(w, "BtOk"));
}

LAVRIX_INSTANTIATE_DB_TEST(ExpenseInvoicing);

} // namespace
} // namespace lavrix::test
