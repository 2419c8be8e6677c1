// The fixed-layout workbook import through the program as apps/lavrix
// assembles it: "Movimentação" > "Importar Andamentos Processuais" >
// "Layout Fixo" opens the import window; the model workbook it produces is
// filled by an independent writer with one case; the run checks the
// layout, its worker writes the folder with its lawsuit, object, movement,
// deadline and product, and the window's timer shows the outcome once.
#include "jornada.h"

#include "case_intake/rules/layoutfixo.h"
#include "case_intake/screens/tfrm_importacao_planilha_fixo.h"
#include "core/routines/installation.h"
#include "core/routines/processos.h"
#include "monitoring/data/configuracaopluvostore.h"
#include "support/httpserver.h"
#include "support/sheetfixture.h"
#include "ui_common/grids/grid.h"
#include "ui_common/shellopen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTreeView>

namespace lavrix::test {
namespace {

// Drives one import window from two menu entries, first with a filled workbook and then with a
// lawsuit found by the monitoring. In both cases the handler of the modal window starts a worker
// and then keeps processing events until the success message has appeared, because the worker's
// outcome reaches the user through the window's own timer. The window is closed from inside the
// handler, which lets the menu command return. Only after that are the folder and its related rows
// checked in the tables.
class FixedLayoutImport : public Journey {};

TEST_P(FixedLayoutImport, AWorkbookOfOneCaseBecomesAFolderWithItsRows)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code, TipoCF) VALUES "
              "('BET', 'Beta Comércio', 'Beta Comércio Ltda', 'Ativo', 'BET', 'C')");
    // The workbook names the sector, the movement and the lawyer by description, while the tables
    // are checked by code. "Cível" therefore has to become 02, "Citação" CIT and "Bruno Lima"
    // ADV2.
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('02', 'Cível')");
    db().exec("INSERT INTO Rirod_Instancia (Codigo, Descicao) VALUES ('1', '1ª Instância')");
    db().exec("INSERT INTO Rirod_Objetos (Codigo, Descricao) VALUES ('COB', 'Cobrança')");
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('CIT', 'Citação')");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('ADV2', 'Bruno Lima')");
    db().exec("INSERT INTO rirod_produto (codigo_produto, descricao) VALUES ('GEL', 'Geladeira')");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));

    QString modelo;
    // Keeps the path of the model workbook the window wants to open, so that its existence can be
    // checked without opening it.
    ui_common::setAbreArquivoHook([&modelo](const QString& p) {
        modelo = p;
        return true;
    });
    const QString processo = QStringLiteral("0004321-15.2025.8.26.0100");
    QJsonArray cabecalho, linha;
    const QStringList& campos = case_intake::CabecalhoLayoutFixo();
    // Values are keyed by column heading, so their order here does not matter. The movement's date
    // is given as a date cell and the deadline as day/month/year text, which puts both forms
    // through the import.
    const QHash<QString, QJsonValue> valores{{"Pasta.Processo", processo},
                                             {"Pasta.Cliente", "BET"},
                                             {"Pasta.Setor", "Cível"},
                                             {"Pasta.Descricao", "Cobrança de duplicatas"},
                                             {"Distribuicao.Processo", processo},
                                             {"Distribuicao.Instancia", "1"},
                                             {"Objeto.Objeto", "COB"},
                                             {"Movimentacao.Movimentacao", "Citação"},
                                             {"Movimentacao.Data", QJsonObject{{"date", "2025-05-02"}}},
                                             {"Prazo.Prazo", "20/05/2025"},
                                             {"Prazo.PrazoPara", "Bruno Lima"},
                                             {"Produto.Nome", "Geladeira"}};
    // Walking the layout's own heading list keeps the columns in the order the import expects. A
    // heading without a value still adds a null cell, otherwise every later value would slide one
    // column to the left.
    for (const QString& c : campos) {
        cabecalho.append(c);
        linha.append(valores.value(c, QJsonValue()));
    }
    const QString planilha = dir.filePath(QStringLiteral("carteira.xlsx"));
    // The workbook has exactly two rows, the headings and the single case.
    escrevePlanilha(planilha, QString::fromUtf8(QJsonDocument(QJsonArray{cabecalho, linha}).toJson(QJsonDocument::Compact)));

    // Shows that the handler ran at all; without it, a window that never opened would be noticed
    // only through the missing rows.
    bool viu = false;
    modals.on(QStringLiteral("TFrm_Importacao_Planilha_Fixo"), [&](QWidget* m) {
        viu = true;
        auto* w = qobject_cast<case_intake::TFrm_Importacao_Planilha_Fixo*>(m);
        ASSERT_TRUE(w);
        QApplication::setActiveWindow(m);
        // The model workbook from "Configurações".
        auto* abas = m->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
        abas->setCurrentWidget(m->findChild<QWidget*>(QStringLiteral("Tbs_Configuracao")));
        // Queued before the click, since the question comes up while the click is being handled.
        prompts.answer(ui::Answer::Yes);
        EXPECT_TRUE(click(m, "Btn_GeraPlanilhaExemplo"));
        EXPECT_TRUE(QFileInfo::exists(modelo));
        abas->setCurrentWidget(m->findChild<QWidget*>(QStringLiteral("Tbs_Importador")));
        // The filled workbook, its run and the outcome.
        prompts.answerFile(planilha).answer(ui::Answer::No);
        // The queued answers are used in order: the file dialog receives the workbook, and the
        // next question gets a No.
        EXPECT_TRUE(click(m, "SB_Sel_Remessa"));
        EXPECT_TRUE(click(m, "Btn_Importacao"));
        QElapsedTimer relogio;
        relogio.start();
        // Both conditions are needed, because the worker can be finished before the timer has
        // shown the message. Processing events lets that timer fire, and the 30 second limit turns
        // a hang into a failed check.
        while ((w->emExecucao() || !prompts.texts().contains(QStringLiteral("Importação finalizada com sucesso ! "))) &&
               relogio.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // The log has to mention the lawsuit number; if it does not, the prompts and the whole log
        // are printed.
        EXPECT_TRUE(m->findChild<QPlainTextEdit*>(QStringLiteral("Mm_Erros_Info"))->toPlainText().contains(processo))
            << prompts.texts().join(QLatin1Char('|')).toStdString() << " / "
            << m->findChild<QPlainTextEdit*>(QStringLiteral("Mm_Erros_Info"))->toPlainText().toStdString();
        // Ends the modal window, without which runCommand would never return.
        static_cast<QDialog*>(m)->reject();
    });
    prompts.clear();
    runCommand(QStringLiteral("LayoutFixo1"));
    ui_common::setAbreArquivoHook({});
    EXPECT_TRUE(viu);
    // The timer can fire more than once, so the message is counted: exactly one is accepted.
    EXPECT_EQ(prompts.texts().count(QStringLiteral("Importação finalizada com sucesso ! ")), 1) << prompts.texts().join('|').toStdString();
    const QString pasta = scalar("SELECT Codigo_Comp FROM Rirod_Pastas WHERE NumPrc1 = :n", {{"n", processo}}).toString();
    // The folder code is the client code followed by a six-digit sequence. This is the client's
    // first folder, hence 000001.
    EXPECT_EQ(pasta, QStringLiteral("BET-000001"));
    EXPECT_EQ(scalar("SELECT Setor FROM Rirod_Pastas WHERE Codigo_Comp = :p", {{"p", pasta}}).toString(), QStringLiteral("02"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Distribuicao WHERE Codigo_Comp = :p", {{"p", pasta}}).toInt(), 1);
    EXPECT_EQ(scalar("SELECT CodMov FROM Rirod_ProcMov WHERE Codigo_Comp = :p", {{"p", pasta}}).toString(), QStringLiteral("CIT"));
    EXPECT_EQ(scalar("SELECT Advogado FROM Rirod_Agenda_table WHERE Pasta = :p", {{"p", pasta}}).toString(), QStringLiteral("ADV2"));
    // Six history rows match the six column groups filled in above: folder, lawsuit, object,
    // movement, deadline and product.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ImportPlan_Hist WHERE codigo_Comp = :p", {{"p", pasta}}).toInt(), 6);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

// "Movimentação" > "Importar Andamentos Processuais" > "Novas Distribuições":
// a lawsuit number sent to the robot server (a local TLS server) becomes a
// distribution waiting for the monitoring product; once it is back as new,
// the staff import it and it becomes a folder of the client.
TEST_P(FixedLayoutImport, ANewDistributionFoundByTheMonitoringBecomesAFolder)
{
    // The client's name matters as much as its code here, because the distribution is later bound
    // to the client by that name.
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code, TipoCF) VALUES "
              "('GAM', 'Gama Serviços', 'Gama Serviços Ltda', 'Ativo', 'GAM', 'C')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('03', 'Trabalhista')");
    db().exec("INSERT INTO Rirod_Instancia (Codigo, Descicao) VALUES ('NI', 'NÃO INFORMADA'), ('1', '1ª Instância')");
    // The account is stored before the window opens, and its user and password become part of the
    // address the robot server is asked for.
    monitoring::ConfiguracaoPluvo conta;
    conta.usuDistBot = QStringLiteral("robo");
    conta.senDistBot = QStringLiteral("segredo");
    monitoring::GravaConfiguracaoPluvo(db(), conta);
    // The tail of a CNJ lawsuit number without punctuation: year 2025, branch 5, court 02, origin
    // 0001.
    const QString resto = QStringLiteral("20255020001");
    // The check digits are computed from the seven-digit sequence followed by the tail, then
    // placed between the two. That gives 7 + 2 + 11 = 20 digits, the form used as the key of the
    // distribution.
    const QString digitos = QStringLiteral("0007654") + core::DigitosVerificadoresCNJ(QStringLiteral("0007654") + resto) + resto;
    HttpTestServer robo(true);
    ASSERT_TRUE(robo.isRunning()) << robo.error().toStdString();
    core::InstallationSettings::setValue(QStringLiteral("Vigilo/ServidorUrl"), robo.baseUrl());
    // The local server's certificate is not issued by a public authority, so the client is given
    // the authority file to verify it with.
    core::InstallationSettings::setValue(QStringLiteral("Vigilo/CaFile"), HttpTestServer::caFile());
    // The route ends in the bare 20 digits, while the window is given the punctuated number. A
    // request that kept the punctuation would not match this route.
    robo.route(QStringLiteral("GET"), QStringLiteral("/datasnap/rest/TServerMethods1/InfoCapaProcesso/robo/segredo/") + digitos,
               HttpTestServer::Answer(200, "{\"result\":[\"true\"]}"));
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));

    // The number sent for its process cover.
    modals.on(QStringLiteral("TFrm_Importacao_Planilha_Fixo"), [&](QWidget* m) {
        QApplication::setActiveWindow(m);
        EXPECT_TRUE(click(m, "Btn_CadastrarProcessos"));
        EXPECT_TRUE(click(m, "Btn_AddProcessoCapa"));
        // FormataNumeroCNJ adds the punctuation, so the number goes in as a user would paste it.
        m->findChild<QPlainTextEdit*>(QStringLiteral("Mm_Processos_Cadastrar"))->setPlainText(core::FormataNumeroCNJ(digitos));
        EXPECT_TRUE(click(m, "Btn_Cadastrar_Processos"));
        static_cast<QDialog*>(m)->reject();
    });
    prompts.clear();
    runCommand(QStringLiteral("NovasDistribuies1"));
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Rotina executada !\rAguarde o retorno do Vigilo.")))
        << prompts.texts().join('|').toStdString();
    // One number must cause exactly one request.
    EXPECT_EQ(robo.requests().size(), 1);
    // The status follows the distribution through the test: 3 while it waits for the monitoring, 0
    // once it is back as new, and 1 after the import.
    EXPECT_EQ(scalar("SELECT status FROM Rirod_Vigilo_Distribuicao WHERE chave = :c", {{"c", digitos}}).toInt(), 3);

    // The monitoring product returns it as new, bound to the client's name.
    db().exec("UPDATE Rirod_Vigilo_Distribuicao SET status = 0, id_termopesquisa = 'Gama Serviços', tipo_ocorrencia = '03', "
              "cidade = 'Campinas', uf = 'SP' WHERE chave = :c",
              {{"c", digitos}});
    bool importou = false;
    // The first handler, which registers a number, must not answer the second opening of the same
    // window class.
    modals.clear();
    modals.on(QStringLiteral("TFrm_Importacao_Planilha_Fixo"), [&](QWidget* m) {
        auto* w = qobject_cast<case_intake::TFrm_Importacao_Planilha_Fixo*>(m);
        ASSERT_TRUE(w);
        QApplication::setActiveWindow(m);
        QTreeView* grade = m->findChild<ui_common::Grid*>(QStringLiteral("cxGrid_Distribuicao"))->view();
        // Only the distribution returned as new may be listed; the row is addressed directly
        // below, so the test stops here if it is absent.
        ASSERT_EQ(grade->model()->rowCount(), 1);
        grade->setCurrentIndex(grade->model()->index(0, 1));
        // Qt keeps the current cell and the selection apart, so both are set. The Rows flag widens
        // the one cell to its whole row.
        grade->selectionModel()->select(grade->model()->index(0, 1), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // This test seeds no court or division to match against, so both are told to be ignored.
        m->findChild<QCheckBox*>(QStringLiteral("Chq_Ignorar_Tribunal"))->setChecked(true);
        m->findChild<QCheckBox*>(QStringLiteral("Chq_Ignorar_Vara"))->setChecked(true);
        m->findChild<QCheckBox*>(QStringLiteral("Chq_Associar_Rito"))->setChecked(false);
        EXPECT_TRUE(click(m, "Btn_Importar_Distribuicao"));
        QElapsedTimer relogio;
        relogio.start();
        // The same wait as in the workbook case: the worker has to end and the timer has to show
        // the message, within 30 seconds.
        while ((w->emExecucao() || !prompts.texts().contains(QStringLiteral("Importação finalizada com sucesso ! "))) &&
               relogio.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // The outcome is noted before the window is dismissed and is checked outside, because a
        // failed assertion in the handler would leave only the handler.
        importou = prompts.texts().contains(QStringLiteral("Importação finalizada com sucesso ! "));
        static_cast<QDialog*>(m)->reject();
    });
    prompts.clear();
    runCommand(QStringLiteral("NovasDistribuies1"));
    EXPECT_TRUE(importou) << prompts.texts().join('|').toStdString();
    // The import writes the new folder's code back to the distribution, and that code leads to the
    // folder checked below.
    const QString pasta = scalar("SELECT codigo_comp FROM Rirod_Vigilo_Distribuicao WHERE chave = :c", {{"c", digitos}}).toString();
    EXPECT_EQ(scalar("SELECT status FROM Rirod_Vigilo_Distribuicao WHERE chave = :c", {{"c", digitos}}).toInt(), 1);
    // The distribution held only the name "Gama Serviços", so GAM shows that the name was resolved
    // to the client's code.
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_Pastas WHERE Codigo_Comp = :p", {{"p", pasta}}).toString(), QStringLiteral("GAM"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Distribuicao WHERE Codigo_Comp = :p", {{"p", pasta}}).toInt(), 1);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

// Gives both cases their database parameters; without it neither would run.
LAVRIX_INSTANTIATE_DB_TEST(FixedLayoutImport);

} // namespace
} // namespace lavrix::test
