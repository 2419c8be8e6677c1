// The register's NFS-e tabs in the program as apps/lavrix assembles it: the
// register opened from the menu loads the unit's NFS-e settings on its tab
// "NFSe- Nota fiscal eletrônica", opens the program's mail screen to e-mail
// the stored NFS-e to the taker, eliminates the
// invoice's lot on "Lote \ Retorno Prefeitura", and the store service
// installed at start keeps a city hall's returned file.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/services/documentosnfse.h"
#include "invoices/screens/painellotenotaf.h"
#include "invoices/screens/painelnfsenotaf.h"
#include "invoices/screens/painelpesquisanotaf.h"
#include "invoices/screens/tform_notaf.h"
#include "mail/mailhelpers.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>

namespace lavrix::test {
namespace {

class NFSeAbasRegistro : public Journey {};

TEST_P(NFSeAbasRegistro, TheNFSeTabsLoadAndStore)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_Unidade (Codigo, Razao, CNPJ, codigo_municipio, nfse_tipo_rps, nfse_tipo_servico, nfse_tributacao) "
        "VALUES ('U1', 'Escritório Centro', '12345678000195', '3550308', 2, '17.14', '321');"
        "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, email_nfse) VALUES "
        "('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C', 'nfse@um.test');"
        "INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Unidade, Valor, Numero_NFSE, rps_CodVerificacao, rps_numero, "
        "protocolo_numero) VALUES ('42', 'C1', 'Cliente Um SA', 'U1', 1500, '42042', 'AB12', '7', 'P7'), "
        "('43', 'C1', 'Cliente Um SA', 'U1', 900, NULL, NULL, NULL, NULL);"
        "INSERT INTO Rirod_NFSe_XML (codigo_nfse, numero_nfse, usuario, XML) VALUES ('42', '42042', 'norvik', "
        "'<CompNfse><Nfse><Numero>42042</Numero></Nfse></CompNfse>');"));
    core::datamGer().AtualizarParametros();

    runCommand(QStringLiteral("NotasFiscais1"));
    auto* w = screen<invoices::TForm_Notaf>();
    ASSERT_TRUE(w);
    w->pesquisa->udata->setChecked(false);
    ASSERT_TRUE(click(w, "SpeedButton3"));
    ASSERT_EQ(w->notas().recordCount(), 2);

    // The unit's settings into the invoice not yet sent.
    ASSERT_TRUE(w->notas().locate(QStringLiteral("Numero"), QStringLiteral("43")));
    w->PageControl1->setCurrentWidget(find(w, "tbsNFSe"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnInfoUnidade"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Deseja realmente carregar as informações da NFSe do cadastro de unidade ?"));
    EXPECT_EQ(w->notas().value(QStringLiteral("rps_tipo")).toInt(), 2);
    EXPECT_EQ(w->notas().value(QStringLiteral("Cidade_NFSe")).toInt(), 4);
    EXPECT_EQ(w->notas().value(QStringLiteral("tributacaom")).toString(), QStringLiteral("321"));
    ASSERT_TRUE(click(w, "BtCancela"));

    // The issued one e-mailed to its taker: the program's mail screen opens.
    ASSERT_TRUE(w->notas().locate(QStringLiteral("Numero"), QStringLiteral("42")));
    w->PageControl1->setCurrentWidget(find(w, "tbsXML"));
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true);  // the PDF's wait window
    prompts.answer(ui::Answer::Yes);
    modals.on(QStringLiteral("TFrm_EnviarEmail"), [](QWidget* m) {
        m->findChild<QPushButton*>(QStringLiteral("Btn_Fechar"))->click();
    });
    ASSERT_TRUE(click(w, "btnEnviarEmail"));
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Deseja enviar a NFSe pelo Outlook ?")));
    EXPECT_EQ(modals.seen(QStringLiteral("TFrm_EnviarEmail")), 1);

    // The lot eliminated from its tab.
    w->PageControl1->setCurrentWidget(find(w, "tbsLote"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnEliminarLote"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Lote eliminado com sucesso."));
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT rps_numero FROM Rirod_NotaF WHERE Numero = '42'")).isNull());

    // A returned file through the store service installed at start.
    core::DocumentosNFSe* documentos = core::service<core::DocumentosNFSe>();
    ASSERT_NE(documentos, nullptr);
    const QString arquivo = dir.filePath(QStringLiteral("retorno.xml"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<ListaNfse><CompNfse><Nfse><InfNfse><Numero>42042</Numero><CodigoVerificacao>AB12</CodigoVerificacao>"
            "<ValoresNfse/></InfNfse></Nfse></CompNfse></ListaNfse>");
    f.close();
    EXPECT_EQ(documentos->GravaRetornoXMLNFSe(QStringLiteral("1"), arquivo), 1);
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT XML FROM Rirod_NFSe_XML WHERE codigo_nfse = '42'"))
                    .toString()
                    .contains(QStringLiteral("<CodigoVerificacao>AB12</CodigoVerificacao>")));
}

LAVRIX_INSTANTIATE_DB_TEST(NFSeAbasRegistro);

} // namespace
} // namespace lavrix::test
