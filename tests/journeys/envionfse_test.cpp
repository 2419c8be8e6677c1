// Sending the listed invoices to the city hall from the program as
// apps/lavrix assembles it: the invoice register opened from the menu lists
// three invoices of a Belo Horizonte unit, "Nota Fiscal  - NFSe" (the
// per-unit parameter on) opens the per-unit wizard on them, whose "Envio de
// NFSe" lists and sends them in lots through the send queue the program
// installs, and the same run consults the test city hall until every
// invoice is issued with its stored document.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/routines/localsettings.h"
#include "invoices/nfse/nfseengine.h"
#include "invoices/screens/painelpesquisanotaf.h"
#include "invoices/screens/tform_notaf.h"
#include "nfse_transmission/screens/painelnotasnfse.h"
#include "nfse_transmission/screens/tfrm_nfse_envio.h"
#include "platform/crypto/secretbox.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "support/cityhallserver.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace lavrix::test {
namespace {

// Both answers below go through here, so they share one service namespace; only the operation and
// the inner document vary.
QByteArray soapEnvioJornada(const QByteArray& documento, const char* operacao)
{
    return cityHallAnswer(QString::fromLatin1(operacao), QStringLiteral("http://ws.bhiss.pbh.gov.br"), documento);
}

// The reply to a sent lot: it issues nothing yet and only returns the protocol under which the lot
// is consulted afterwards. The lot number is fixed at 1, which suits a run that sends a single
// lot.
QByteArray protocoloJornada(const char* protocolo)
{
    return soapEnvioJornada(QByteArray("<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><NumeroLote>1"
                                       "</NumeroLote><DataRecebimento>2026-03-10T10:00:00</DataRecebimento><Protocolo>") +
                                protocolo + "</Protocolo></EnviarLoteRpsResposta>",
                            "RecepcionarLoteRps");
}

// The reply to a consultation, with one issued invoice for each RPS number given. The other values
// are derived from that number: 101 becomes invoice 20260000101 with verification code cv101.
// Serie A and Tipo 1 repeat what the test stores in the unit's nfse_Serie and in each invoice's
// rps_tipo, so the three together identify the RPS. An empty list would give a reply with no
// invoices in it.
QByteArray loteJornada(const QStringList& rps)
{
    QByteArray x = "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaNfse>";
    for (const QString& r : rps)
        x += "<CompNfse><Nfse versao=\"1.00\"><InfNfse Id=\"n" + r.toUtf8() + "\"><Numero>20260000" + r.toUtf8() +
             "</Numero><CodigoVerificacao>cv" + r.toUtf8() + "</CodigoVerificacao><DataEmissao>2026-03-10T10:02:00"
             "</DataEmissao><IdentificacaoRps><Numero>" + r.toUtf8() + "</Numero><Serie>A</Serie><Tipo>1</Tipo>"
             "</IdentificacaoRps></InfNfse></Nfse></CompNfse>";
    return soapEnvioJornada(x + "</ListaNfse></ConsultarLoteRpsResposta>", "ConsultarLoteRps");
}

// Unlike a plain Journey, this fixture has to put back the wait hook and the closing delay, which
// the test changes through free functions and which therefore outlive the test object.
class EnvioNFSeRegistro : public Journey {
protected:
    // GoogleTest calls this even when an ASSERT has left the test early. The wait hook must go
    // because it holds a reference to the test's local list pausas, which no longer exists by now;
    // a later wait would write into it.
    void TearDown() override
    {
        ui::setAguarda({});
        ui::setCloseDelay(1000);
        Journey::TearDown();
    }
};

TEST_P(EnvioNFSeRegistro, TheListedInvoicesAreSentAndComeBackIssued)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    CityHallTestServer servidor;
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    // The certificate's serial number, password and file are used further down, so the test stops
    // here if it could not be made.
    ASSERT_TRUE(testA1Certificate().ok);
    servidor.answer(QStringLiteral("http://ws.bhiss.pbh.gov.br/RecepcionarLoteRps"),
                    {protocoloJornada("P-1")});
    // 101 to 103 are the RPS numbers given to invoices 10 to 12 below; the two places must be
    // changed together.
    servidor.answer(QStringLiteral("http://ws.bhiss.pbh.gov.br/ConsultarLoteRps"),
                    {loteJornada({QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103")})});
    ui::setCloseDelay(0);
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true);  // the run's wait window
    QList<int> pausas;
    // Pauses are recorded instead of waited for, which keeps the run quick and lets the end of the
    // test check that none was asked for.
    ui::setAguarda([&pausas](int ms) { pausas << ms; });

    // The unit with its certificate, the city hall's address and published schemas beside the program.
    crypto::setKeyFile(dir.filePath(QStringLiteral("lavrix.key")));
    // The production address is pointed at the local test server, so the run that announces
    // "Produção" to the user sends its requests there.
    core::InstallationSettings::setValue(QStringLiteral("NFSe/BHISS_Producao"), servidor.url(QStringLiteral("/bhiss-ws/nfse")));
    const QString schemas = QStringLiteral(LAVRIX_SOURCE_DIR "/Schemas/BHISS/");
    QDir().mkpath(dir.filePath(QStringLiteral("Schemas/BHISS")));
    for (const QString& f : QDir(schemas).entryList(QDir::Files))
        QFile::copy(schemas + f, dir.filePath(QStringLiteral("Schemas/BHISS/")) + f);
    // The engine is handed the test server's own CA file before the first request is made.
    invoices::motorNFSe().arquivoCA = CityHallTestServer::caFile();
    const auto& a1 = testA1Certificate();
    // The password is stored sealed, so the key file has to be set before this insert, as it is
    // above. The serial number in this row is the same one written to the local settings next.
    db().exec(QStringLiteral("INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao, CNPJ, inscricaom, codigo_municipio, nfse_Serie, "
                             "nfse_num_certificado, nfse_num_certificado_senha, nfse_path_xml) VALUES ('BH', 'Unidade BH', "
                             "'Escritorio', '12345678000195', '0123456001', '3106200', 'A', :s, :p, :x)"),
              {{QStringLiteral("s"), a1.serialNumber}, {QStringLiteral("p"), crypto::seal(a1.password)},
               {QStringLiteral("x"), dir.path()}});
    // Two local settings belong to the unit: its code alone keeps the certificate's serial number,
    // and the code with "_Arquivo" keeps the path of the PFX file.
    core::GravaConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("BH"), a1.serialNumber);
    core::GravaConfigLocal(QStringLiteral("CertificadoLocal"), QStringLiteral("BH_Arquivo"), a1.pfxFile);
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UsaNFSePorUnidade', 'V');"
        "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Endereco, Numero, Bairro, Cidade, UF, Cep, Fone1, codigo_municipio, "
        "Status, TipoCF) VALUES ('11222333000181', 'Tomador', 'Tomador SA', 'Av. Afonso Pena', '1000', 'Centro', "
        "'Belo Horizonte', 'MG', '30130-003', '(31) 3333-4444', '3106200', 'Ativo', 'C');"));
    // The RPS number is the invoice number plus 91, so 10, 11 and 12 get 101, 102 and 103. As the
    // two numbers differ, a check that mixed them up would fail. The null QTime makes Data today
    // at midnight.
    for (int n = 10; n <= 12; ++n) {
        const QString numero = QString::number(n);
        db().exec(QStringLiteral("INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Unidade, Valor, Status, rps_NumRPS, rps_tipo, "
                                 "rps_natureza_operacao, rps_lista_servico, tributacaom, codigo_municipio_IBGE, Data, OBS) "
                                 "VALUES (:n, '11222333000181', 'Tomador SA', 'BH', 800, 0, :r, 1, 1, '17.14', '171400188', "
                                 "'3106200', :d, 'Honorários')"),
                  {{QStringLiteral("n"), numero}, {QStringLiteral("r"), QString::number(n + 91)},
                   {QStringLiteral("d"), QDateTime(QDate::currentDate(), QTime())}});
        // One item per invoice, 1 x 800, which agrees with the 800 in the invoice row.
        db().exec(QStringLiteral("INSERT INTO Rirod_NotaFDet (Numero, Descricao, Quantidade, Valor_Unit, Valor, A_ISS) "
                                 "VALUES (:n, 'Consultoria', 1, 800, 800, 5)"),
                  {{QStringLiteral("n"), numero}});
    }
    // The parameter row was inserted directly and after the login, so the data module is told to
    // read the parameters again before the register opens.
    core::datamGer().AtualizarParametros();

    runCommand(QStringLiteral("NotasFiscais1"));
    auto* w = screen<invoices::TForm_Notaf>();
    ASSERT_TRUE(w);
    w->pesquisa->udata->setChecked(false);
    ASSERT_TRUE(click(w, "SpeedButton3"));
    ASSERT_EQ(w->lblContagem->text(), QStringLiteral("3"));

    // The wizard lists the three invoices never sent; marked and executed,
    // they go to production in one lot (four per lot), which the same run
    // consults.
    int listadas = -1;
    // Filled inside the handler and checked after it. If the wizard never opened, listadas would
    // still be -1 and this list empty, and the checks below would fail.
    QStringList depois;
    // Drives the wizard while the click on BtNFSe is still waiting for it, which is why it is
    // registered first and must end by closing the window. Capturing locals by reference works
    // because that click returns before they go out of scope.
    modals.on(QStringLiteral("TFrm_NFSe_Envio"), [&](QWidget* t) {
        auto* envio = static_cast<nfse_transmission::TFrm_NFSe_Envio*>(t);
        EXPECT_EQ(envio->windowTitle(), QStringLiteral("Envio e Consultas de NFSe"));
        EXPECT_TRUE(click(t, "Btn_Proximo"));
        listadas = envio->notas->Lst_NF->topLevelItemCount();
        EXPECT_TRUE(click(t, "Sb_MarcaTodos"));
        // Queued just before the run, since the question about transmitting is asked within the
        // next click.
        prompts.answer(ui::Answer::Yes);
        EXPECT_TRUE(click(t, "Btn_Executar"));
        // Copied while the wizard is still open, so messages raised after it closes cannot become
        // the last text.
        depois = prompts.texts();
        t->close();
    });
    // Drops earlier texts, so that the first one copied by the handler is the wizard's own
    // question.
    prompts.clear();
    ASSERT_TRUE(click(w, "BtNFSe"));
    EXPECT_EQ(listadas, 3);
    // An ASSERT because front() and back() must not be called on an empty list.
    ASSERT_GE(depois.size(), 2);
    EXPECT_EQ(depois.front(), QStringLiteral("Deseja realmente transmitir as NFSe para Prefeitura?\rAmbiente de envio : Produção"));
    EXPECT_EQ(depois.back(), QStringLiteral("Notas fiscais processadas !\rFavor verificar o retorno das mesmas."));
    QStringList acoes;
    // Keeps what follows the last slash of the action, for example ConsultarLoteRps.
    for (const auto& r : servidor.requests()) acoes << r.action.section(QLatin1Char('/'), -1);
    // The whole list is compared, in order: a second lot, a repeated consultation or a
    // consultation before the sending would fail.
    EXPECT_EQ(acoes, (QStringList{QStringLiteral("RecepcionarLoteRps"), QStringLiteral("ConsultarLoteRps")}))
        << prompts.texts().join('|').toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NFSe_Lote_NF").toInt(), 3);
    for (int n = 10; n <= 12; ++n) {
        SCOPED_TRACE(n);
        // The code must come from the invoice's own RPS: invoice 10 holds cv101, invoice 12 holds
        // cv103.
        EXPECT_EQ(scalar(QStringLiteral("SELECT rps_CodVerificacao FROM Rirod_NotaF WHERE Numero = '%1'").arg(n)).toString(),
                  QStringLiteral("cv%1").arg(n + 91));
        // The document is stored under the register's number, such as 10, not under the city
        // hall's 20260000101, and exactly once.
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NFSe_XML WHERE codigo_nfse = '%1'").arg(n)).toInt(), 1);
    }
    // The first consultation already brings all three invoices, so the run has no reason to pause
    // and ask again.
    EXPECT_TRUE(pausas.isEmpty());
    // The register was searched again: the current invoice shows its NFS-e.
    EXPECT_FALSE(w->notas().value(QStringLiteral("Numero_NFSE")).toString().isEmpty());
}

LAVRIX_INSTANTIATE_DB_TEST(EnvioNFSeRegistro);

} // namespace
} // namespace lavrix::test
