// Issuing service invoices through the Notazz gateway from the program as
// apps/lavrix assembles it: the invoice register opened from the menu lists
// two invoices of a unit that uses the gateway, "NFSe integrada Notazz"
// opens the gateway's wizard on them, whose "Envio de NFSe" sends both to
// the local HTTPS gateway and whose "Consulta / Retorno de NFSe" brings one
// back authorised with its NFS-e number and stored XML.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "invoices/screens/painelpesquisanotaf.h"
#include "invoices/screens/tform_notaf.h"
#include "nfse_transmission/screens/tfrmintegracaonotazz.h"
#include "platform/crypto/secretbox.h"
#include "support/httpserver.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace lavrix::test {
namespace {

using NotazzRegistro = Journey;

// Both visits to the wizard share one database and one scripted gateway, so their order matters:
// sending uses up the first two answers and the consultation gets the third. What each visit shows
// is copied out of its window and compared once the click on BtNotazz has returned.
TEST_P(NotazzRegistro, TheListedInvoicesAreSentToTheGatewayAndComeBackAuthorised)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    HttpTestServer gateway(true);
    ASSERT_TRUE(gateway.isRunning()) << gateway.error().toStdString();
    // Successive posts to /api get these answers in order: sending 20, sending 21, then the status
    // of 20. The last carries a link built from the server's own address, so the XML download
    // comes back to this same server.
    gateway.route(QStringLiteral("POST"), QStringLiteral("/api"),
                  {HttpTestServer::Answer(200, "{\"statusProcessamento\":\"sucesso\",\"id\":\"doc-20\"}"),
                   HttpTestServer::Answer(200, "{\"statusProcessamento\":\"sucesso\",\"id\":\"doc-21\"}"),
                   HttpTestServer::Answer(200, QByteArray("{\"statusNota\":\"AUTORIZADA\",\"numero\":\"2026020\",\"xml\":\"") +
                                                   gateway.baseUrl().toUtf8() + "/xml/20\"}")});
    gateway.route(QStringLiteral("GET"), QStringLiteral("/xml/20"), HttpTestServer::Answer(200, "<CompNfse><Numero>2026020</Numero></CompNfse>"));
    core::InstallationSettings::setValue(QStringLiteral("Notazz/Endereco"), gateway.baseUrl());
    core::InstallationSettings::setValue(QStringLiteral("Notazz/CaFile"), HttpTestServer::caFile());
    crypto::setKeyFile(dir.filePath(QStringLiteral("lavrix.key")));
    // The unit's key is stored sealed, so the key file has to be set first. The program must open
    // it again with that file, since the request header is later expected to hold the plain text.
    db().exec(QStringLiteral("INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao, CNPJ, UsaNotazz, API_Key_Notazz) VALUES "
                             "('UZ', 'Unidade Notazz', 'Escritorio', '12345678000195', 1, :k)"),
              {{QStringLiteral("k"), crypto::seal(QStringLiteral("chave-da-unidade"))}});
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UsaNFSePorUnidade', 'V');"
        "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Endereco, Numero, Bairro, Cidade, UF, Cep, Status, TipoCF) VALUES "
        "('11222333000181', 'Tomador', 'Tomador SA', 'Av. Afonso Pena', '1000', 'Centro', 'Belo Horizonte', 'MG', "
        "'30130-003', 'Ativo', 'C');"));
    // Both invoices belong to unit UZ and start with Status 0. QTime() is a null time, which
    // QDateTime turns into midnight of today.
    for (const char* numero : {"20", "21"})
        db().exec(QStringLiteral("INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Unidade, Valor, Status, OBS, Data) VALUES "
                                 "(:n, '11222333000181', 'Tomador SA', 'UZ', 800, 0, 'Honorários', :d)"),
                  {{QStringLiteral("n"), QString::fromLatin1(numero)}, {QStringLiteral("d"), QDateTime(QDate::currentDate(), QTime())}});
    // The parameter row went in by SQL after the login, so the parameters are reloaded before the
    // register opens.
    core::datamGer().AtualizarParametros();

    runCommand(QStringLiteral("NotasFiscais1"));
    auto* w = screen<invoices::TForm_Notaf>();
    ASSERT_TRUE(w);
    w->pesquisa->udata->setChecked(false);
    ASSERT_TRUE(click(w, "SpeedButton3"));
    // The wizard works on what the register lists, so a wrong count ends the test here.
    ASSERT_EQ(w->lblContagem->text(), QStringLiteral("2"));

    // -1 cannot be a real count, so if the wizard never opens, the later check for 2 fails.
    int listadas = -1;
    QString memoEnvio, memoConsulta;
    // This runs while the click on BtNotazz is still waiting on the window, so it has to close the
    // window itself. The checks are EXPECT because a failed ASSERT would leave the lambda before
    // close().
    modals.on(QStringLiteral("TfrmIntegracaoNotaZZ"), [&](QWidget* t) {
        auto* z = static_cast<nfse_transmission::TfrmIntegracaoNotaZZ*>(t);
        EXPECT_EQ(z->windowTitle(), QStringLiteral("NFS-e integrada com Notazz"));
        // No radio button is touched on this visit, so the wizard goes on with its preset choice,
        // the sending.
        EXPECT_TRUE(click(t, "btnProximo"));
        listadas = z->Lst_NF->topLevelItemCount();
        EXPECT_TRUE(click(t, "btnMarcarTodos"));
        prompts.answer(ui::Answer::Yes);
        EXPECT_TRUE(click(t, "btnExecutar"));
        memoEnvio = z->memoRetorno->toPlainText();
        t->close();
    });
    prompts.clear();
    ASSERT_TRUE(click(w, "BtNotazz"));
    EXPECT_EQ(listadas, 2);
    EXPECT_EQ(memoEnvio, QStringLiteral("============== NOTAS ENVIADAS COM SUCESSO ==============\n20\n21"));
    EXPECT_EQ(gateway.requests().first().header(QStringLiteral("API_KEY")), QStringLiteral("chave-da-unidade"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NotaF WHERE StatusNotazz = 1").toInt(), 2);

    // A second visit consults invoice 20 alone.
    modals.on(QStringLiteral("TfrmIntegracaoNotaZZ"), [&](QWidget* t) {
        auto* z = static_cast<nfse_transmission::TfrmIntegracaoNotaZZ*>(t);
        z->rbConsulta->click();
        EXPECT_TRUE(click(t, "btnProximo"));
        // Only the first row, invoice 20, is ticked, because the gateway has a single status
        // answer prepared.
        z->Lst_NF->topLevelItem(0)->setCheckState(0, Qt::Checked);
        prompts.answer(ui::Answer::Yes);
        EXPECT_TRUE(click(t, "btnExecutar"));
        memoConsulta = z->memoRetorno->toPlainText();
        t->close();
    });
    ASSERT_TRUE(click(w, "BtNotazz"));
    EXPECT_EQ(memoConsulta, QStringLiteral("============== NOTAS CONSULTADAS ==============\n20 => AUTORIZADA"))
        << prompts.texts().join('|').toStdString();
    // The number comes from "numero" in the status answer, not from the downloaded XML's link;
    // Status moves from 0 to 1 with it.
    EXPECT_EQ(scalar("SELECT Numero_NFSE FROM Rirod_NotaF WHERE Numero = '20'").toString(), QStringLiteral("2026020"));
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_NotaF WHERE Numero = '20'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT XML FROM Rirod_NFSe_XML WHERE codigo_nfse = '20'").toString(),
              QStringLiteral("<CompNfse><Numero>2026020</Numero></CompNfse>"));
    // Two sends and one consultation give three audit rows; the XML download adds none.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NotaFAuditNotazz").toInt(), 3);
}

LAVRIX_INSTANTIATE_DB_TEST(NotazzRegistro);

} // namespace
} // namespace lavrix::test
