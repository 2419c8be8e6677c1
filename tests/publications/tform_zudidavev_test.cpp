// The publication import screen, headless, through its controls.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/crypt.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "platform/crypto/secretbox.h"
#include "platform/db/query.h"
#include "publications/screens/tform_zudidavev.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::publications;

namespace {

// Feeds small publication files to the import screen and follows them from the file through the
// work rows shown in the grid to the database tables. A test writes its file into the temporary
// folder, hands over the path through a queued file answer or the path field, and then presses the
// search button. SetUp provides the user, the key file and one folder, P1, with process number
// 12345, so a file line carrying that number finds a folder and one carrying 999 does not. Other
// tests cover stored settings, the audit text and the provider tabs.
class TelaImportacaoTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::log::setTempFolderForTesting(temp.path() + "/");
        crypto::setKeyFile(temp.path() + "/chave.key");
        core::session().clear();
        core::session().userCode = "ANA";
        core::session().access = "R8M8P8B8D8A8C8T8";
        // The data module outlives the test and one test below changes the installation name, so
        // each test starts by clearing it.
        core::datamGer().setInstalacao({});
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, NumPrc1_Sonumeros) VALUES ('P1', 'P1', '1', 'C1', '12345')");
    }
    void TearDown() override
    {
        crypto::setKeyFile({});
        core::log::setTempFolderForTesting({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    // Writes the bytes unchanged, since without the Text flag line ends are not translated, and
    // replaces a file of the same name. The QFile destructor flushes and closes, so the content is
    // complete when the caller gets the path.
    QString arquivo(const QString& nome, const QByteArray& conteudo)
    {
        const QString p = temp.path() + "/" + nome;
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        return p;
    }
    TForm_Zudidavev* tela() { return show(new TForm_Zudidavev); }
    QComboBox* combo(QWidget* w, const QString& nome) { return find<QComboBox>(w, nome); }

    QTemporaryDir temp;
};

TEST_P(TelaImportacaoTest, FileVersionSwitchesTheLayout)
{
    auto* w = tela();
    // Layout 2 is already the starting one, so the version 3 file below leaves it alone and sets
    // just the version box. The XML file is the one that moves the layout, from 2 to 5.
    EXPECT_EQ(combo(w, "Cb_Layout")->currentIndex(), 2);
    prompts.answerFile(arquivo("v3.txt", "03;;;x;;;y\r\n"));
    ASSERT_TRUE(click(w, "SB_Arquivo"));
    EXPECT_EQ(combo(w, "Cb_Layout")->currentIndex(), 2);
    EXPECT_EQ(combo(w, "Cb_LayoutRododu")->currentText(), "Versão 3");
    EXPECT_EQ(w->VersaoArquivo(), "03");
    prompts.answerFile(arquivo("info.xml", "<?xml version=\"1.0\"?>\n<Pub_OL xmlns=\"Publicacoes\"></Pub_OL>"));
    ASSERT_TRUE(click(w, "SB_Arquivo"));
    EXPECT_EQ(combo(w, "Cb_Layout")->currentIndex(), 5);
    EXPECT_EQ(w->VersaoArquivo(), "INFOCONS");
}

TEST_P(TelaImportacaoTest, VersionQuestionNoChangesNothing)
{
    auto* w = tela();
    prompts.answerFile(arquivo("v4.txt", "04;;;x\r\n"));
    ASSERT_TRUE(click(w, "SB_Arquivo"));
    // Has to follow the file choice, because choosing a file sets this box from the version found.
    // Version 04 against a box on "Versão 3" is the mismatch that raises the question.
    combo(w, "Cb_LayoutRododu")->setCurrentIndex(1);
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BtnBusca"));
    EXPECT_EQ(prompts.lastText(), "Atenção !\rA versão do arquivo é : \"04\" e a selecionada foi \"Versão 3\"\rDeseja continuar ? ");
    // Refusing must stop the import before its first write, so neither the audit nor the store may
    // have a row.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Publicação'").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Publicacoes").toInt(), 0);
}

TEST_P(TelaImportacaoTest, Version3FileGoesToTheStore)
{
    auto* w = tela();
    // Ten fields joined by three semicolons. Field 1 stays empty, so the line starts with 03, six
    // semicolons and then the process number. Field 4 is the date as year, month, day, here 31
    // January 2024, and field 9 is the text.
    QList<QByteArray> c(10);
    c[0] = "03";
    c[2] = "0001234-13.2020.8.26.0100";
    c[4] = "20240131";
    c[9] = "Intimem-se.";
    prompts.answerFile(arquivo("v3.txt", c.join(";;;") + "\n"));
    ASSERT_TRUE(click(w, "SB_Arquivo"));
    ASSERT_TRUE(click(w, "BtnBusca"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Publicacoes WHERE publicador = 'RodOdu-03'").toInt(), 1);
    // The store opens the treatment of what it stored: the "Ver" tab shows it.
    auto* abas = find<QTabWidget>(w, "PageControl1");
    EXPECT_TRUE(abas->isTabVisible(abas->indexOf(find<QWidget>(w, "TabVer"))));
    // Work rows point back to the stored publication through CodPub; the newest id is the row this
    // import has just added.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RovOzuz WHERE CodPub = (SELECT MAX(id) FROM Rirod_Publicacoes)").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Publicação' AND par1 = 'RodOdu /TXT Padrão'").toInt(), 1);
}

TEST_P(TelaImportacaoTest, AntigoFileSearchedAndInsertedThroughTheScreen)
{
    auto* w = tela();
    combo(w, "Cb_LayoutRododu")->setEnabled(true);
    combo(w, "Cb_LayoutRododu")->setCurrentIndex(0);
    // The old layout has no version in field 0. The number sits in field 2 and the date in field 4
    // as in version 3, but the text is in field 6.
    QStringList c(13);
    c[2] = "12345";
    c[4] = "20230115";
    c[6] = "Intimação do réu";
    c[10] = "XYZ";
    type(w, "Edt_Path", arquivo("antigo.txt", c.join(";;;").toUtf8()));
    ASSERT_TRUE(click(w, "BtnBusca"));
    EXPECT_EQ(find<QTabWidget>(w, "PageControl1")->currentWidget()->objectName(), "TabVer");
    ASSERT_EQ(w->trabalho()->recordCount(), 1);
    // 12345 equals the digits-only number of the folder inserted in SetUp, which is how the row
    // gets its folder code and legend.
    EXPECT_EQ(w->trabalho()->valueAt(0, "Codigo_Comp").toString(), "P1");
    EXPECT_EQ(w->trabalho()->valueAt(0, "Legenda").toString(), "Pasta cadastrada");
    EXPECT_EQ(scalar("SELECT par1 FROM Rirod_AUDIT WHERE Arquivo = 'Publicação'").toString(), "RodOdu /TXT Padrão");

    QTreeView* v = w->gridTrabalho()->view();
    v->setCurrentIndex(v->model()->index(0, 0));
    // Rows widens the selection to every column; Qt's selectedRows leaves out a row that is
    // selected in part.
    v->selectionModel()->select(v->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtnInserieMovm"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ProcMov WHERE Codigo_Comp = 'P1' AND CodMov = '999'").toInt(), 1);
    // The legend changes from "Pasta cadastrada" once the movement is written, so the grid shows
    // which rows are done.
    EXPECT_EQ(w->trabalho()->valueAt(0, "Legenda").toString(), "Importado");
}

TEST_P(TelaImportacaoTest, SettingsAuditRowNeverHoldsSecrets)
{
    auto* w = tela();
    // Each secret is a distinct text in its own field, so any leak into any layout's audit text
    // can be told apart.
    const QStringList segredos = {"senhaRodOdu", "chaveAASP", "hashPubOnline", "senhaAdvise", "senhaSnap", "senhaKurier"};
    type(w, "lblRodOduSenha", segredos[0]);
    find<QLineEdit>(w, "Le_Chave_AASP")->setText(segredos[1]);
    find<QLineEdit>(w, "Le_Chave_PubOnline")->setText(segredos[2]);
    find<QLineEdit>(w, "Le_senha_advise")->setText(segredos[3]);
    find<QLineEdit>(w, "Le_senha_snap")->setText(segredos[4]);
    find<QLineEdit>(w, "Le_senha_Kurier")->setText(segredos[5]);
    find<QRadioButton>(w, "Rdg_Advise_JaImportadas1")->setChecked(true);
    // The layout number is also passed as the second argument and comes back as par1, which lets
    // the loop below recognise the rows of layouts 6 and 9.
    for (int layout = 0; layout <= 10; ++layout) w->GravaLogConfiguracao(layout, QString::number(layout));
    db::Query q = db().select("SELECT par1, TextoAuditoria FROM Rirod_AUDIT WHERE Arquivo = 'Publicação' ORDER BY id_audit");
    int linhas = 0;
    while (q.next()) {
        ++linhas;
        const QString texto = q.value(1).toString();
        EXPECT_TRUE(texto.startsWith("Sistema: Lavrix - IPAcesso: ")) << texto.toStdString();
        for (const QString& s : segredos) EXPECT_FALSE(texto.contains(s)) << texto.toStdString();
        if (q.value(0).toString() == "9") EXPECT_TRUE(texto.contains("Buscar publicações: Já importadas")) << texto.toStdString();
        // The label stays while its value is left blank, hence the two spaces between the colon
        // and the dash.
        if (q.value(0).toString() == "6") EXPECT_TRUE(texto.contains(" - Chave:  - ")) << texto.toStdString();
    }
    // With no rows the loop would check nothing and still pass; layouts 0 to 10 must give eleven.
    EXPECT_EQ(linhas, 11);
}

TEST_P(TelaImportacaoTest, ScrambledProviderKeyIsRewrittenSealed)
{
    // Stored in the old scrambled form before the screen exists, because opening the screen is
    // what reads the key, shows it in plain form and writes it back sealed.
    core::GravaConfigLocal("PubOnlineIntegracaoPub", "Chave", core::CryptAvancada("C", "hash123"));
    auto* w = tela();
    EXPECT_EQ(find<QLineEdit>(w, "Le_Chave_PubOnline")->text(), "hash123");
    EXPECT_TRUE(crypto::isSealed(core::LeConfigLocal("PubOnlineIntegracaoPub", "Chave")));
}

TEST_P(TelaImportacaoTest, ClosingDropsTheWorkTables)
{
    auto* w = tela();
    QStringList c(13);
    c[2] = "12345";
    c[4] = "20230115";
    c[6] = "Texto";
    type(w, "Edt_Path", arquivo("antigo.txt", c.join(";;;").toUtf8()));
    combo(w, "Cb_LayoutRododu")->setEnabled(true);
    combo(w, "Cb_LayoutRododu")->setCurrentIndex(0);
    ASSERT_TRUE(click(w, "BtnBusca"));
    // Shows that the table exists and is filled while the screen is open, so the error after
    // close() can be put down to the closing.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RovOzuz").toInt(), 1);
    w->close();
    EXPECT_THROW(db().scalar("SELECT COUNT(*) FROM RovOzuz"), db::DbError);
}

TEST_P(TelaImportacaoTest, ProviderPanelShowsTheOldestUntreatedDate)
{
    // For RodOdu the date is the 10th: the row of the 5th is older but has status 1, and the row
    // of the 2nd belongs to AASP. Layout 6 then shows that 2nd.
    for (const auto& [publicador, dia, status] : {std::tuple{"RodOdu-03", 10, 0}, std::tuple{"RodOdu", 5, 1}, std::tuple{"AASP", 2, 0}})
        db().exec("INSERT INTO Rirod_Publicacoes (publicador, numero_processo, data_publicacao, status) VALUES (:p, '1', :d, :s)",
                  {{"p", QString(publicador)}, {"d", QDateTime(QDate(2023, 3, dia), QTime(0, 0))}, {"s", status}});
    auto* w = tela();
    auto* abas = find<QTabWidget>(w, "PageControl1");
    const int publicacoes = abas->indexOf(find<QWidget>(w, "TabPublicacoes"));
    EXPECT_EQ(abas->tabText(publicacoes), "Publicações (10/03/2023)");
    EXPECT_FALSE(find<QWidget>(w, "Pnl_Pendentes")->isHidden());
    // Both RodOdu names are listed, even though the plain one has just a treated row.
    EXPECT_EQ(w->PublicadoresMarcados(), "'RodOdu','RodOdu-03'");
    combo(w, "Cb_Layout")->setCurrentIndex(1);
    // None of the three rows belongs to layout 1, so its tab is hidden rather than shown without a
    // date.
    EXPECT_FALSE(abas->isTabVisible(publicacoes));
    combo(w, "Cb_Layout")->setCurrentIndex(6);
    EXPECT_EQ(abas->tabText(publicacoes), "Publicações (02/03/2023)");
    EXPECT_EQ(w->PublicadoresMarcados(), "'AASP'");
    EXPECT_FALSE(find<QWidget>(w, "BtnBusca")->isVisibleTo(w));
}

TEST_P(TelaImportacaoTest, NewDeadlineNeedsOneRowWithAFolder)
{
    auto* w = tela();
    QStringList c(13);
    // No folder has this number. The line is written twice below to get two work rows.
    c[2] = "999";
    c[4] = "20230115";
    c[6] = "Sem pasta";
    type(w, "Edt_Path", arquivo("antigo.txt", (c.join(";;;") + "\r\n" + c.join(";;;")).toUtf8()));
    combo(w, "Cb_LayoutRododu")->setEnabled(true);
    combo(w, "Cb_LayoutRododu")->setCurrentIndex(0);
    ASSERT_TRUE(click(w, "BtnBusca"));
    QTreeView* v = w->gridTrabalho()->view();
    v->setCurrentIndex(v->model()->index(0, 0));
    ASSERT_TRUE(click(w, "BtnNovoPrazo"));
    EXPECT_EQ(prompts.lastText(),
              "Nenhum andamento foi selecionado ou o processo do andamento selecionado não foi encontrado na base de dados.");
    // Select adds to the selection without clearing it, so both rows end up selected and the
    // complaint changes from a missing folder to too many rows.
    for (int linha : {0, 1})
        v->selectionModel()->select(v->model()->index(linha, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_TRUE(click(w, "BtnNovoPrazo"));
    EXPECT_EQ(prompts.lastText(), "Somente um andamento pode estar selecionado para a geração de prazo.");
}

TEST_P(TelaImportacaoTest, LeadingZerosOptionHiddenWhereTheInstallationAlwaysDropsThem)
{
    const struct {
        const char* instalacao;
        bool visivel;
    } casos[] = {{"", true}, {"Marvik", true}, {"Brisco", false}};
    for (const auto& c : casos) {
        // The name is set before each new screen is built, and the screen is closed at the end of
        // the pass so the next one starts afresh.
        core::datamGer().setInstalacao(QString::fromLatin1(c.instalacao));
        auto* w = tela();
        EXPECT_EQ(find<QCheckBox>(w, "Chk_RetiraZero")->isVisibleTo(w), c.visivel) << c.instalacao;
        w->close();
    }
    core::datamGer().setInstalacao({});
}

TEST_P(TelaImportacaoTest, KurierDistributionsShownInTheirTab)
{
    auto* w = tela();
    EXPECT_FALSE(w->CarregaDistribuicoesKurier());
    EXPECT_EQ(prompts.lastText(), "Não existem novas distribuições !");
    db().exec("INSERT INTO Rirod_Vigilo_Distribuicao (nr_processo, tipo_ocorrencia, tribunal) VALUES ('777', 'Nova ação', 'TJSP')");
    // Already imported, so it must stay out of the list; 777 is inserted without that mark and is
    // the one row expected.
    db().exec("INSERT INTO Rirod_Vigilo_Distribuicao (nr_processo, importado) VALUES ('888', 1)");
    ASSERT_TRUE(w->CarregaDistribuicoesKurier());
    EXPECT_EQ(find<QTabWidget>(w, "PageControl1")->currentWidget()->objectName(), "TabDistribuicao");
    ASSERT_EQ(w->distribuicoes()->recordCount(), 1);
    EXPECT_EQ(w->distribuicoes()->valueAt(0, "nr_processo").toString(), "777");
    // Without the folder-creation dialog installed the button says so.
    prompts.clear();
    ASSERT_TRUE(click(w, "BtnCadastrarPastasDistribuicao"));
    EXPECT_EQ(prompts.lastText(), "Esta função não está disponível nesta versão do Lavrix.");
}

// Supplies the parameter that these TEST_P bodies need in order to run.
LAVRIX_INSTANTIATE_DB_TEST(TelaImportacaoTest);

} // namespace

