// The service-order invoice through the program as apps/lavrix assembles
// it: with the unit footer on and orders of two units, the print asks the
// billing subsystem's unit picker and carries the chosen unit's CNPJ and
// footer; the expense of a billed order is written under the contract rules
// the fee-contract subsystem installs, linked to the run's payable. From
// the menu, the billing screen finds a correspondent's complied orders,
// previews their sector totals and bills them: one payable, the orders
// marked, their expenses and links, the invoice printed and written as a PDF
// that the document store keeps under the payable; on the second tab the invoice is found by its number,
// reprinted and cancelled.
#include "jornada.h"
#include "support/textopdf.h"

#include "billing/screens/tfrmselecionaunidade.h"
#include "core/datamodule/tdatam_ger.h"
#include "expenses/rules/gravadebiteos.h"
#include "expenses/screens/impressaofaturaos.h"
#include "expenses/screens/painelfiltrosfaturaos.h"
#include "expenses/screens/tform_faturaos.h"
#include "shell/menu/mainmenu.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include "ui_common/listarestrita.h"
#include "ui_common/reports/relatorios.h"

namespace lavrix::test {
namespace {

class ServiceOrderInvoice : public Journey {
protected:
    void TearDown() override
    {
        ui_common::setExibeRelatorio(nullptr);
        billing::liberaSelecionaUnidade();
        Journey::TearDown();
    }
    // Logged in; a correspondent with two complied orders of today, the
    // counter at 900, the billing run's expenses and PDF asked for, and the
    // prints and stored PDFs caught.
    bool entraComOrdens()
    {
        if (!logIn(QStringLiteral("norvik"), QStringLiteral("63571"))) return false;
        modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true); // the store's wait window
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status, Correspondente) VALUES "
                  "('CORR', 'Correspondente', 'Corr Advogados', 'Ativo', 1)");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('AUD', 'Audiência')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C1', 'Cliente Um', 'Ativo')");
        db().exec("INSERT INTO Rirod_Pastas (Numero, Codigo, Codigo_Comp, Cliente) VALUES (1, 'P1', 'P1', 'C1')");
        const QDateTime fechada(QDate::currentDate(), QTime(10, 0));
        for (const int valor : {40, 60})
            db().exec("INSERT INTO Rirod_Agenda_table (Pasta, Ag_EOS, Status, Advogado, CodMov, AG_Setor, valor_agenda, "
                      "Ag_StatusExecucao, Data_Fech) VALUES ('P1', 1, 1, 'CORR', 'AUD', 'S1', :v, 'Cumprida', :d)",
                      {{"v", valor}, {"d", fechada}});
        db().exec("UPDATE Rirod_Default_ SET Numcpr = 900, LanDiligencia = 'DIL', Centro = 'CG', obriga_unidade = 0, "
                  "Gerar_Fat_Com_Rateio = 0");
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('GravarFaturaNoGed', 'V')");
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroStr) VALUES ('TipoDebiteFaturamentoOS', '1.05')");
        db().exec("UPDATE Rirod_Default_ SET GED_usar = 2, GED_prefixo = 'GED', GED_PathVault = :v", {{"v", cofre.path()}});
        core::datamGer().AtualizarParametros();
        core::datamGer().RefreshSistema();
        ui_common::setExibeRelatorio([this](report::Report& r, const QString& t) {
            titulos << t;
            impresso = r.prepare().lines().join('\n');
        });
        return true;
    }
    QTemporaryDir cofre;
    QStringList titulos;
    QString impresso;
    void preencheFiltros(expenses::TForm_FaturaOS* t)
    {
        const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
        t->filtros->cbCorrespondente->setCurrentIndex(t->filtros->cbCorrespondente->findData("CORR"));
        t->filtros->edInicio->setText(hoje);
        t->filtros->edFim->setText(hoje);
        t->filtros->edVencimento->setText(hoje);
        t->filtros->edCompetencia->setText(hoje);
    }
};

TEST_P(ServiceOrderInvoice, ThePrintAsksTheUnitAndTheBilledOrderBecomesAnExpense)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao, inativo, CNPJ, Endereco) VALUES "
              "('U1', 'Matriz', 0, '11222333000181', 'Rua Um'), ('U2', 'Santos', 0, '44555666000199', 'Av. Dois')");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UtilizaRodapeUnidade', 'V')");
    core::datamGer().AtualizarParametros();

    expenses::DadosImpressaoOS d;
    for (const char* u : {"U1", "U2"}) {
        expenses::OrdemFaturaOS o;
        o.pasta = QStringLiteral("P1");
        o.numero = QString::fromLatin1(u);
        o.valor = Currency(50);
        o.unidade = QString::fromLatin1(u);
        d.ordens.push_back(o);
    }
    d.valores.total = Currency(100);
    QString impresso, titulo;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& t) {
        titulo = t;
        impresso = r.prepare().lines().join('\n');
    });
    modals.on(QStringLiteral("TFrmSelecionaUnidade"), [this](QWidget* janela) {
        auto* p = static_cast<billing::TFrmSelecionaUnidade*>(janela);
        p->DblUnidade->setCurrentIndex(p->DblUnidade->findData("U2"));
        click(p, "BtnOk");
    });
    QString unidade;
    ASSERT_TRUE(expenses::ImprimeFaturaOS(expenses::AcaoImpressaoOS::Fatura, d, unidade));
    EXPECT_EQ(modals.seen(QStringLiteral("TFrmSelecionaUnidade")), 1);
    EXPECT_EQ(unidade, "U2");
    EXPECT_EQ(titulo, "Faturamento de Providência/OS");
    EXPECT_TRUE(impresso.contains("CNPJ - 44.555.666/0001-99")) << impresso.toStdString();
    EXPECT_TRUE(impresso.contains("Av. Dois")) << impresso.toStdString();
    EXPECT_TRUE(impresso.contains("Total a pagar 100,00")) << impresso.toStdString();

    // The expense of one billed order, inside the run's transaction, with
    // the contract check on (no contract governs the client).
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C1', 'Cliente Um', 'Ativo')");
    db().exec("INSERT INTO Rirod_Pastas (Numero, Codigo, Codigo_Comp, Cliente, OutraParte) VALUES (1, 'P1', 'P1', 'C1', 'Banco X')");
    const int ordem = db().scalar("INSERT INTO Rirod_Agenda_table (Pasta, Ag_EOS, Status) VALUES ('P1', 1, 1) RETURNING Ident").toInt();
    const int cpr = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Status) VALUES "
                                "('FAT', '120', 'CORR', 'P', 100, 2) RETURNING Cpr_Ident")
                        .toInt();
    expenses::OrdemDebiteOS o;
    o.ident = QString::number(ordem);
    o.pasta = QStringLiteral("P1");
    o.advogado = QStringLiteral("CORR");
    o.setor = QStringLiteral("S1");
    o.valor = Currency(50);
    expenses::RunDebiteOS r;
    r.tipoDebite = QStringLiteral("1.05");
    r.fatura = QStringLiteral("120");
    r.competencia = QDate(2026, 3, 31);
    r.vencimento = QDate(2026, 4, 10);
    r.forcaContrato = true;
    r.setores = {{cpr, QStringLiteral("S1")}};
    r.usuario = QStringLiteral("norvik");
    r.agora = QDateTime::currentDateTime();
    db::Transaction t(db());
    const expenses::ResultadoDebiteOS x = expenses::GravaDebiteOS(db(), o, r);
    ASSERT_TRUE(x.gravado) << x.mensagem.toStdString();
    t.commit();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Debite d JOIN Rirod_Debite_Assoc a ON a.Cod_Debite = d.Numero "
                          "WHERE d.AGT_Id = :o AND d.DebPago = 'S' AND d.NumDocPag = '120' AND a.Cpr_Ident = :c",
                          {{"o", ordem}, {"c", cpr}})
                  .toInt(),
              1);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

TEST_P(ServiceOrderInvoice, TheMenuBillsACorrespondentsOrdersAndWritesTheInvoice)
{
    ASSERT_TRUE(entraComOrdens());
    prompts.answer(ui::Answer::Yes)  // Confirma o Lançamento ...
        .answer(ui::Answer::Yes)     // Deseja Imprimir a Fatura?
        .answer(ui::Answer::No);     // Imprimir Recibo?
    int listadas = -1;
    QString bruto;
    modals.on(QStringLiteral("TForm_FaturaOS"), [&](QWidget* w) {
        auto* t = static_cast<expenses::TForm_FaturaOS*>(w);
        preencheFiltros(t);
        click(w, "SpeedButton3");
        listadas = int(t->ordens().size());
        click(w, "BitBtn1");
        bruto = t->filtros->edTotalBruto->text();
        EXPECT_TRUE(t->BitBtn2->isEnabled());
        click(w, "BitBtn2");
        t->reject();
    });
    runCommand(QStringLiteral("N5FaturasdeProvidnciasOS1"));
    EXPECT_EQ(modals.seen(QStringLiteral("TForm_FaturaOS")), 1);
    EXPECT_EQ(listadas, 2);
    EXPECT_EQ(bruto, "100,00");
    EXPECT_TRUE(prompts.texts().contains("Fatura Numero 901 gerada com sucesso")) << prompts.texts().join('|').toStdString();
    const int cpr = db().scalar("SELECT Cpr_ident FROM Rirod_ContaPR WHERE Tipodoc = 'FAT' AND Numdoc = '901' AND Tipo = 'P' "
                                "AND Cliente = 'CORR' AND Valor = 100").toInt();
    ASSERT_GT(cpr, 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE Fatura = '901' AND Ag_StatusExecucao = 'Faturada'").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Debite d JOIN Rirod_Debite_Assoc a ON a.Cod_Debite = d.Numero "
                          "WHERE d.NumDocPag = '901' AND a.Cpr_Ident = :c", {{"c", cpr}}).toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Faturamento_Assoc WHERE Cpr_Ident = :c AND Num_OS IS NOT NULL",
                          {{"c", cpr}}).toInt(), 2);
    EXPECT_EQ(titulos, QStringList{"Faturamento de Providência/OS"});
    EXPECT_TRUE(impresso.contains("Total a pagar 100,00")) << impresso.toStdString();
    // The PDF the firm asks to keep is stored as version 1 of the payable's document.
    EXPECT_FALSE(prompts.texts().join('|').contains("Erro ao exportar para PDF e gravar no GED."))
        << prompts.texts().join('|').toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE Tabela_OR = 'CPR' AND Codigo_OR = :c AND Nome = 'Fatura_901.PDF' "
                          "AND Arq_Status = 'Guardado' AND Arq_Versao = 1",
                          {{"c", QString::number(cpr)}})
                  .toInt(),
              1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'SalvaGED/FatOS'").toInt(), 1);
    const QString pdf = TextoPdf(QDir(ui_common::pastaRelPDF()).filePath("Fatura_901.PDF"));
    EXPECT_TRUE(pdf.contains("Total a pagar")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("40,00") && pdf.contains("60,00")) << pdf.toStdString();
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
    // The menu item comes back when the screen is gone.
    EXPECT_TRUE(program.menu->action(QStringLiteral("N5FaturasdeProvidnciasOS1"))->isEnabled());
}

// The invoice billed from the menu is found by its number on the second
// tab, reprinted and cancelled: the payable cancelled, the links, the
// expenses, and the orders billable again.
TEST_P(ServiceOrderInvoice, TheSecondTabFindsReprintsAndCancelsTheInvoice)
{
    ASSERT_TRUE(entraComOrdens());
    prompts.answer(ui::Answer::Yes)  // Confirma o Lançamento ...
        .answer(ui::Answer::No)      // Deseja Imprimir a Fatura?
        .answer(ui::Answer::No)      // Imprimir Recibo?
        .answer(ui::Answer::Yes)     // Confirma Cancelamento da Fatura?
        .answer(ui::Answer::Yes);    // ... Esses debites serão CANCELADOS ...
    bool antesDaBusca = true, depoisDaBusca = false;
    int achadas = -1, deNovo = -1;
    modals.on(QStringLiteral("TForm_FaturaOS"), [&](QWidget* w) {
        auto* t = static_cast<expenses::TForm_FaturaOS*>(w);
        preencheFiltros(t);
        click(w, "SpeedButton3");
        click(w, "BitBtn1");
        click(w, "BitBtn2");
        t->PageControl1->setCurrentIndex(1);
        antesDaBusca = w->findChild<QPushButton*>("BitBtn3")->isEnabled();
        w->findChild<QLineEdit*>("Edit2")->setText("901");
        click(w, "SpeedButton2");
        achadas = int(t->ordens().size());
        depoisDaBusca = w->findChild<QPushButton*>("BitBtn3")->isEnabled();
        click(w, "SpeedButton12");
        click(w, "BitBtn3");
        t->PageControl1->setCurrentIndex(0);
        preencheFiltros(t);
        click(w, "SpeedButton3");
        deNovo = int(t->ordens().size());
        t->reject();
    });
    runCommand(QStringLiteral("N5FaturasdeProvidnciasOS1"));
    EXPECT_EQ(modals.seen(QStringLiteral("TForm_FaturaOS")), 1);
    EXPECT_FALSE(antesDaBusca);
    EXPECT_TRUE(depoisDaBusca);
    EXPECT_EQ(achadas, 2);
    EXPECT_EQ(titulos, QStringList{"Faturamento de Providência/OS"});
    EXPECT_TRUE(impresso.contains("Total a pagar 100,00")) << impresso.toStdString();
    EXPECT_TRUE(prompts.texts().contains("Fatura número 901 cancelada com sucesso.")) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(db().scalar("SELECT Status FROM Rirod_ContaPR WHERE Tipodoc = 'FAT' AND Numdoc = '901' AND Tipo = 'P'").toInt(), 5);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE Fatura IS NULL").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Faturamento_Assoc WHERE Status_Fatura = 'Cancelada' AND "
                          "Usuario_Cancelamento = Usuario AND Data_Cancelamento IS NOT NULL").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE Status = 3 AND DebPago = 'N'").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Debite_Assoc").toInt(), 0);
    EXPECT_EQ(deNovo, 2);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(ServiceOrderInvoice);

} // namespace lavrix::test
