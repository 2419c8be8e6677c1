// The tuition-collection configuration on both engines: the one-time
// migration of the old parameters, a district stored by name loaded and
// saved as its Id, a combo without choice stored empty, the clone's columns,
// delete, and the remittance file's first line.
#include "case_intake/data/configwendaldados.h"
#include "case_intake/rules/configuracaowendal.h"
#include "case_intake/screens/tfrm_configura_wendal.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "support/screentest.h"
#include "ui_common/seletores.h"
#include "core/serviceregistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

using namespace lavrix;
using namespace lavrix::case_intake;

namespace {

// The remittance's first line is fixed-width: the word REMESSA must stand in columns 3 to 9, while
// columns 1 and 2 may hold anything. A match returns the three identifying fields; anything else
// returns an empty optional.
TEST(IdentificacaoRemessaTest, RemessaAtThreeToNineWhateverTheFirstTwoCharacters)
{
    auto linha = [](const char* inicio) {
        // Two free characters, then REMESSA padded to 23 columns, put the entity in columns 26 to
        // 30 and the associate in 31 to 38. Padding to 317 then places the business unit in 318 to
        // 320.
        QString l = QString::fromUtf8(inicio) + QString("REMESSA").leftJustified(23, ' ') + "ENTID" + "ASSOC123";
        l = l.leftJustified(317, ' ') + "045" + QString(80, ' ');
        return l;
    };
    for (const char* inicio : {"01", "XY"}) {
        // The leading line break and blanks must be skipped before columns are counted, and the
        // second line must not disturb the result.
        const auto id = LeIdentificacaoRemessa("\r\n  " + linha(inicio) + "\r\nsegunda linha\r\n");
        ASSERT_TRUE(id.has_value()) << inicio;
        EXPECT_EQ(id->entidade, "ENTID");
        EXPECT_EQ(id->associado, "ASSOC123");
        EXPECT_EQ(id->unidadeNegocio, "045");
    }
    EXPECT_FALSE(LeIdentificacaoRemessa("01RETORNO ...").has_value());
}

// Stands in for the selection service and answers every request with the second client inserted by
// SetUp, so cloning gets its target without a dialog.
class ClienteFixoConfig : public ui_common::Seletores {
public:
    QString escolhe(const ui_common::PedidoSeletor&) override { return QStringLiteral("NOVO"); }
};

class ConfigWendalTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be tested here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        TFrm_Configura_Wendal::defineEsperaMigracao([](int) {});
        ui::setCloseDelay(0);
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES "
                  "('UNI', 'Universidade', 'Universidade', 'C', 'Ativo'), ('NOVO', 'Nova Faculdade', 'Nova', 'C', 'Ativo')");
        // No Id is given for the cities; a test that needs one has to read it back from the table.
        db().exec("INSERT INTO Rirod_Capitais (Cidade, UF) VALUES ('Curitiba', 'PR'), ('Porto Alegre', 'RS')");
        db().exec("INSERT INTO Rirod_Rito (Codigo) VALUES ('ORD'), ('SUM')");
    }
    void parametro(const char* nome, const char* valor)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroStr) VALUES (:n, :v)", {{"n", nome}, {"v", valor}});
    }
};

// The screen is opened three times: without old parameters it creates no row, with them it creates
// one and warns, and on the third opening it finds that row and adds no second.
TEST_P(ConfigWendalTest, TheOldParametersAreMigratedOnceAndNeverWhenEmpty)
{
    delete show(new TFrm_Configura_Wendal);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ConfigWendal").toInt(), 0);
    parametro("ImportacaoWendalCliente", "UNI");
    parametro("ImpWendalAssociado", "12345678");
    parametro("ImportacaoWendalRetINSS", "INSS");
    // The parameters were inserted straight into the table, so the data module is told to refresh
    // them before the next screen opens.
    core::datamGer().AtualizarParametros();
    prompts.clear();
    delete show(new TFrm_Configura_Wendal);
    EXPECT_EQ(prompts.lastText(), "Favor alterar a configuração e selecionar o cliente referente !");
    delete show(new TFrm_Configura_Wendal);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ConfigWendal").toInt(), 1);
    EXPECT_EQ(scalar("SELECT associado FROM Rirod_ConfigWendal").toString(), "12345678");
    EXPECT_EQ(scalar("SELECT tipo_lan_INSS FROM Rirod_ConfigWendal").toString(), "INSS");
    // The client is not carried over although its old parameter held UNI, which is why the user is
    // asked to select one. COALESCE lets null and empty count alike.
    EXPECT_EQ(scalar("SELECT COALESCE(cliente, '') FROM Rirod_ConfigWendal").toString(), "");
    EXPECT_EQ(ParametrosMigracaoWendal().size(), 48u);
}

TEST_P(ConfigWendalTest, ADistrictByNameSavesAsItsIdAndAnUnchosenComboStoresEmpty)
{
    const QString curitiba = scalar("SELECT Id FROM Rirod_Capitais WHERE Cidade = 'Curitiba'").toString();
    // The district is stored by its name here, the form the screen must still be able to load.
    // Saving replaces it with the Id read above, although the user never touches that combo.
    db().exec("INSERT INTO Rirod_ConfigWendal (cliente, comarca, rito, uf, codigo_Keltra) "
              "VALUES ('UNI', 'Curitiba', 'ORD', 'PR', '123')");
    auto* tela = show(new TFrm_Configura_Wendal);
    click(tela, "Btn_EditarConfig");
    ASSERT_TRUE(tela->mostrandoDados());
    EXPECT_EQ(find<QComboBox>(tela, "Cb_Comarca")->currentText(), "Curitiba");
    EXPECT_EQ(find<QComboBox>(tela, "Cb_Rito")->currentText(), "ORD");
    click(tela, "SB_LimpaRito");
    click(tela, "Btn_Gravar");
    EXPECT_EQ(prompts.lastText(), "Registro alterado com sucesso !");
    EXPECT_FALSE(tela->mostrandoDados());
    EXPECT_EQ(scalar("SELECT comarca FROM Rirod_ConfigWendal").toString(), curitiba);
    EXPECT_EQ(scalar("SELECT rito FROM Rirod_ConfigWendal").toString(), "");
    EXPECT_EQ(scalar("SELECT uf FROM Rirod_ConfigWendal").toString(), "PR");
    EXPECT_EQ(scalar("SELECT codigo_Keltra FROM Rirod_ConfigWendal").toString(), "123");
    EXPECT_EQ(scalar("SELECT usuario FROM Rirod_ConfigWendal").toString(), core::session().userCode);
    EXPECT_FALSE(scalar("SELECT ult_alteracao FROM Rirod_ConfigWendal").isNull());
}

// A refused save leaves the data page open, so the same entry can be completed and saved. Changing
// the sub-page is what copies the client into the CPF/CNPJ field.
TEST_P(ConfigWendalTest, NewNeedsAClientAndTakesTheClientAsCpfCnpjOnASwitchOfSubPage)
{
    auto* tela = show(new TFrm_Configura_Wendal);
    click(tela, "Btn_NovaConfig");
    click(tela, "Btn_Gravar");
    EXPECT_EQ(prompts.lastText(), "Favor selecionar o cliente !");
    EXPECT_TRUE(tela->mostrandoDados());
    type(tela, "edtCliente", "UNI");
    find<QTabWidget>(tela, "pgcDados")->setCurrentIndex(1);
    EXPECT_EQ(find<QLineEdit>(tela, "edtCPFCNPJ")->text(), "UNI");
    click(tela, "Btn_Gravar");
    EXPECT_EQ(prompts.lastText(), "Registro incluido com sucesso !");
    EXPECT_EQ(scalar("SELECT cpfcnpj FROM Rirod_ConfigWendal WHERE cliente = 'UNI'").toString(), "UNI");
}

TEST_P(ConfigWendalTest, TheCloneTakesTheChosenClientKeepsTheTimeAndLeavesTheContractEmpty)
{
    const QDateTime quando(QDate(2025, 6, 1), QTime(8, 30));
    // The old time and the user OUTRO differ from what a fresh save would give, so the checks
    // below can tell a copied column from a newly stamped one.
    db().exec("INSERT INTO Rirod_ConfigWendal (cliente, contrato, cpfcnpj, associado, ult_alteracao, usuario) "
              "VALUES ('UNI', 'CT-9', '12345678000199', '12345678', :t, 'OUTRO')",
              {{"t", quando}});
    core::installService<ui_common::Seletores>(std::make_shared<ClienteFixoConfig>());
    auto* tela = show(new TFrm_Configura_Wendal);
    click(tela, "Btn_Clonar");
    EXPECT_EQ(prompts.lastText(), "Configuração criada com sucesso !");
    db::Query q = db().select("SELECT * FROM Rirod_ConfigWendal WHERE cliente = 'NOVO'");
    ASSERT_TRUE(q.next());
    // The client's code replaces the source's CPF/CNPJ, just as it does for a new configuration,
    // while the associate is copied unchanged.
    EXPECT_EQ(q.text("cpfcnpj"), "NOVO");
    EXPECT_EQ(q.text("contrato"), "");
    EXPECT_EQ(q.text("associado"), "12345678");
    EXPECT_EQ(q.dateTime("ult_alteracao"), quando);
    EXPECT_EQ(q.text("usuario"), core::session().userCode);

    // The answer is queued before the click because the question is raised while the click is
    // being handled. One of the two rows then remains.
    prompts.answer(ui::Answer::Yes);
    click(tela, "Btn_ApagarConfig");
    EXPECT_EQ(prompts.lastText(), "Registro excluido com sucesso !");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ConfigWendal").toInt(), 1);
}

// TEST_P bodies run only through an instantiation; this one supplies the database engines.
LAVRIX_INSTANTIATE_DB_TEST(ConfigWendalTest);

} // namespace
