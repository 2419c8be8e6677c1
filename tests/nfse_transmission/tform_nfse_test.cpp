// Belo Horizonte's NFS-e screen object: the provider check (one case per
// message), the six documents from complete data through xmllint with the
// published schema and, signed, through xmlsec1; the layout's edge cases as
// text; the duplicate question; the stops of the builders.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "documentosbhteste.h"
#include "loterpsteste.h"
#include "nfse_transmission/rules/tform_nfse.h"

#include <QFile>

namespace lavrix::test {

using namespace nfse_transmission;

namespace {

// Given to each screen object by tela() and used again in the expected root elements, so the tests
// compare the configured namespace with the written one.
const QString kNsAbrasf = QStringLiteral("http://www.abrasf.org.br/nfse.xsd");

} // namespace

// Builds on the batch fixture's invoices and adds units and invoices that each carry one
// peculiarity. A test takes a screen object from tela(), or goes through lote() when it needs the
// unsigned batch text and nothing more.
class TFormNFSeTest : public LoteRpsFixture {
protected:
    // The units form groups. UA, UB and UC each lack one of CNPJ, registration and municipality.
    // UD, UE and UF each differ in exactly one of the three from the unit data expected for
    // invoice 201. UG equals the firm but is written with punctuation, and UH and UI differ from
    // the firm in one value. Invoices 401 to 409 point to UA to UI in that order, so changing one
    // unit changes the message of one case.
    void SetUp() override
    {
        LoteRpsFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns here like a normal call, so without
        // this test the inserts would run on a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure()) return;
        // Invoice 301 has a NULL unit and therefore falls to the firm's data; its client is marked
        // Ing = 1 and has no CEP. Invoice 501 sets UsaPRConta with a payer whose number and e-mail
        // are NULL, which the layout test uses to see a default and an omitted tag.
        db().execBatch(QStringLiteral(
            "UPDATE Rirod_Default_ SET Rps_Socios = ' Sócios: Ana e Bia ';"
            "UPDATE Rirod_NotaF SET rps_CNAE = '69.11-7/01' WHERE Numero = '101';"
            "INSERT INTO Rirod_Unidade (Codigo, Descricao, CNPJ, inscricaom, codigo_municipio, usar_rps_automatico) VALUES "
            "('UA', 'Sem CNPJ', NULL, '1', '3106200', 1), ('UB', 'Sem inscrição', '11444777000161', NULL, '3106200', 1), "
            "('UC', 'Sem município', '11444777000161', '1', '', 1), "
            "('UD', 'Outro CNPJ', '11444777000161', '5550001', '3106200', 1), "
            "('UE', 'Outra inscrição', '99888777000166', '5550002', '3106200', 1), "
            "('UF', 'Outro município', '99888777000166', '5550001', '3106201', 1), "
            "('UG', 'Igual à firma', '12.345.678/0001-95', '0123456001', '3106200', 1), "
            "('UH', 'Firma, outra inscrição', '12345678000195', '0123456002', '3106200', 1), "
            "('UI', 'Firma, outro município', '12345678000195', '0123456001', '3106201', 1);"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Ing, Endereco, Numero, Complemento, Bairro, codigo_municipio, UF, CEP) "
            "VALUES ('11444777000161', 'Abroad', 'Foreign & Co', 1, '5th Avenue', '7', 'Suite 2', 'Manhattan', '9999999', 'EX', "
            "NULL);"
            "INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Valor, Status, Unidade, Data, rps_tipo, rps_natureza_operacao, "
            "rps_regime_tributacao, rps_optante_simples, rps_incentivador_cultural, rps_lista_servico, Obs) VALUES "
            "('301', '11444777000161', 'Abroad', 10, 0, NULL, '2026-12-06', 1, 1, 0, 2, 2, '17.14', 'Parecer'), "
            "('401', '98765432000110', 'A', 1, 0, 'UA', '2026-12-06', 1, 1, 0, 2, 2, '17.14', 'x'), "
            "('402', '98765432000110', 'A', 1, 0, 'UB', '2026-12-06', 1, 1, 0, 2, 2, '17.14', 'x'), "
            "('403', '98765432000110', 'A', 1, 0, 'UC', '2026-12-06', 1, 1, 0, 2, 2, '17.14', 'x'), "
            "('404', '98765432000110', 'A', 1, 0, 'UD', '2026-12-06', 1, 1, 0, 2, 2, '17.14', 'x'), "
            "('405', '98765432000110', 'A', 1, 0, 'UE', '2026-12-06', 1, 1, 0, 2, 2, '17.14', 'x'), "
            "('406', '98765432000110', 'A', 1, 0, 'UF', '2026-12-06', 1, 1, 0, 2, 2, '17.14', 'x'), "
            "('407', '98765432000110', 'A', 1, 0, 'UG', '2026-12-06', 1, 1, 0, 2, 2, '17.14', 'x'), "
            "('408', '98765432000110', 'A', 1, 0, 'UH', '2026-12-06', 1, 1, 0, 2, 2, '17.14', 'x'), "
            "('409', '98765432000110', 'A', 1, 0, 'UI', '2026-12-06', 1, 1, 0, 2, 2, '17.14', 'x');"
            "INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Valor, Status, Unidade, Data, rps_tipo, rps_natureza_operacao, "
            "rps_regime_tributacao, rps_optante_simples, rps_incentivador_cultural, rps_lista_servico, Obs, UsaPRConta, "
            "CPFRespPRConta, NomeRespPRConta, EnderecoPRConta, NumeroPRConta, BairroPRConta, UFPRConta, CEPPRConta, "
            "Fone1RespPRConta, EmailRespPRConta) VALUES "
            "('501', '98765432000110', 'A', 1, 0, 'BH', '2026-12-06', 1, 1, 0, 2, 2, '17.14', 'Pago por outro', 1, "
            "'123.456.789-01', 'Pagador Silva', 'Rua P', NULL, 'Lourdes', 'MG', '30140000', '(31) 9999-8888', NULL);"));
    }

    // The data module is reached through a global accessor and outlives the test, so it is closed
    // before the base fixture is taken down.
    void TearDown() override
    {
        core::datamGer().Fecha(); // the audit rows GravaSeg reopened on this test's connection
        LoteRpsFixture::TearDown();
    }

    // A screen object of this installation: the firm's CNPJ, the ABRASF namespace, a file to write.
    std::unique_ptr<TForm_NFSe> tela(const QStringList& notas, const QString& perfil = {})
    {
        // No provider data is loaded here: CnpjPrestador stays empty until ValidaPrestadorNotas or
        // CarregaPrestadorUnidade fills it, and a test can use that gap to reach the builder's own
        // check.
        auto t = std::make_unique<TForm_NFSe>(db());
        t->edtNF = notas;
        t->perfil = perfil;
        // Punctuated on purpose. The provider check is expected to hand on the 14 digits,
        // 12345678000195.
        t->cnpjFirma = QStringLiteral("12.345.678/0001-95");
        t->namespaceAbrasf = kNsAbrasf;
        // The name is the same for every screen object of one test, so a second document replaces
        // the first, and a test for a missing file holds just while nothing in that test has
        // written one.
        t->edtArqXML = m_dir.filePath(QStringLiteral("envio.xml"));
        return t;
    }
    // The batch document of those invoices without signing it (provider checked, batch 5).
    QString lote(const QStringList& notas, const QString& perfil = {}, bool* ok = nullptr)
    {
        // The order matters: the provider check fills the issuer's fields, AbreDadosRps loads the
        // invoices, and the builder reads both. On refusal the builder is not called and the
        // returned XMLEnvio is empty.
        auto t = tela(notas, perfil);
        bool feito = t->ValidaPrestadorNotas(notas);
        t->AbreDadosRps();
        // Set by hand in place of a number taken from the counter, which gives a known value to
        // look for; the duplicate test finds this 5 in the audit row.
        t->NumeroLote = 5;
        // The short circuit keeps the builder from running after a refused provider, so the last
        // prompt remains the check's own.
        feito = feito && t->XMLEnviarLoteRps();
        if (ok) *ok = feito;
        return t->XMLEnvio;
    }
    // Queues one answer for the certificate selector double. A test that signs twice has to call
    // it twice, as the loop over batch and generation does.
    void escolheCertificado() { certificados.seletor->escolhas.enqueue(testA1Certificate().serialNumber); }
    // A file that cannot be opened gives empty bytes, so a missing document shows up as a failed
    // comparison in the caller.
    QByteArray arquivo(const TForm_NFSe& t)
    {
        QFile f(t.edtArqXML);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // GoogleTest makes a new fixture object for each test, so each test starts with an empty
    // directory, and QTemporaryDir removes it on destruction.
    QTemporaryDir m_dir;
};

// Runs the refusals first, one per message, and then the accepted combinations on a single screen
// object, where each new check or load must replace the provider fields left by the one before.
TEST_P(TFormNFSeTest, TheProviderCheckGivesEachMessage)
{
    const QString unidade = QStringLiteral(" está com a opção \"Usar os dados desta unidade automaticamente\" marcada, mas não foi ");
    // The wording for two units that both bring their own data and disagree, as 201 with 404.
    const QString diferentes = QStringLiteral("Foram selecionadas Notas de Unidades diferentes, portanto há mais ");
    const QString prosseguir = QStringLiteral(" de Prestador de Serviço, impossível prosseguir. Selecione apenas Notas de uma "
                                              "mesma Unidade a cada execução do processo.");
    // The wording for a clash between the firm's data and a unit's, as 101 with 201. The two texts
    // are close but not equal, so they are kept as separate pieces.
    const QString iguais = QStringLiteral(" para o Prestador de Serviços. Impossível prosseguir. Você deve selecionar notas com "
                                          "Unidades iguais a cada execução do processo.");
    // One refusal: the invoices passed in, an optional change to the data, the firm's CNPJ given
    // to the screen object and the single text expected.
    struct Caso {
        QStringList notas;
        QString antes; // SQL run first
        QString cnpjFirma;
        QString mensagem;
    };
    const QString firma = QStringLiteral("12345678000195");
    // Each pair differs in one value so that one message can apply. Example: 201 resolves to
    // 99888777000166 / 5550001 / 3106200 and 405 to the same CNPJ and municipality with 5550002,
    // which leaves the registration as the difference. Deleting the Rirod_Default_ row gives the
    // message naming all three values even though cnpjFirma is filled, while an empty cnpjFirma
    // alone gives the one about the CNPJ.
    const QList<Caso> casos{
        {{"401"}, {}, firma, "A unidade Sem CNPJ" + unidade + "preenchido o CNPJ desta unidade. Favor verificar. Processo cancelado."},
        {{"402"}, {}, firma,
         "A unidade Sem inscrição" + unidade + "preenchida a Inscrição Municipal desta unidade. Favor verificar. Processo cancelado."},
        {{"403"}, {}, firma,
         "A unidade Sem município" + unidade + "preenchido o Código do Município desta unidade. Favor verificar. Processo cancelado."},
        {{"201", "404"}, {}, firma, diferentes + "de um CNPJ" + prosseguir},
        {{"201", "405"}, {}, firma, diferentes + "de uma Inscrição Municipal" + prosseguir},
        {{"201", "406"}, {}, firma, diferentes + "de um Código de Município" + prosseguir},
        {{"101"}, "DELETE FROM Rirod_Default_", firma,
         "Não foi possível encontrar o CNPJ, Inscrição Municipal e Código do Município do Prestador de Serviços. Verifique o ID "
         "utilizado e os parâmetros gerais do sistema."},
        {{"101", "201"}, {}, firma, "Foi encontrado mais de um CNPJ" + iguais},
        {{"101", "408"}, {}, firma, "Foi encontrada mais de uma Inscrição Municipal" + iguais},
        {{"101", "409"}, {}, firma, "Foi encontrado mais de um Código do Município" + iguais},
        {{"101"}, {}, {}, "Não foi possível encontrar o CNPJ do Prestador de Serviços. Verifique o ID utilizado."},
        {{"101"}, "UPDATE Rirod_Default_ SET inscricaom = NULL", firma,
         "Não foi possível encontrar a Inscrição Municipal do Prestador de Serviços. Verifique os parâmetros gerais do sistema."},
        {{"101"}, "UPDATE Rirod_Default_ SET rps_codigo_municipio = ''", firma,
         "Não foi possível encontrar o Código do Município do Prestador de Serviços. Verifique os parâmetros gerais do sistema."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        // The transaction confines c.antes to its case; without the rollback below, the deleted
        // Rirod_Default_ row would be missing for the cases that follow.
        db().begin();
        if (!c.antes.isEmpty()) db().exec(c.antes);
        prompts.clear();
        auto t = tela(c.notas);
        t->cnpjFirma = c.cnpjFirma;
        EXPECT_FALSE(t->ValidaPrestadorNotas(c.notas));
        // Compares the whole list, so a second message after the first refusal fails the case as
        // well. That is why the prompts are cleared at each turn.
        EXPECT_EQ(prompts.texts(), QStringList{c.mensagem});
        // A refusal must leave no provider behind, since the builders take a filled CnpjPrestador
        // as their issuer.
        EXPECT_TRUE(t->CnpjPrestador.isEmpty());
        db().rollback();
    }
    // A unit equal to the firm mixed with invoices without own unit; the firm's partners' text.
    prompts.clear();
    // The check works on the list it is given, so the screen object can be made without invoices.
    auto t = tela({});
    // Invoice 407 belongs to UG, stored as 12.345.678/0001-95. It agrees with the firm only when
    // both sides are compared as digits, so a comparison of the raw text would refuse this mix.
    ASSERT_TRUE(t->ValidaPrestadorNotas({QStringLiteral("101"), QStringLiteral("301"), QStringLiteral("407")}));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(t->CnpjPrestador, firma);
    EXPECT_EQ(t->InscricaoPrestador, QStringLiteral("0123456001"));
    EXPECT_EQ(t->MunicipioPrestador, QStringLiteral("3106200"));
    // The partners' text is kept here exactly as stored, with accent and outer blanks; the
    // cleaning shows later, in the Discriminacao of the batch.
    EXPECT_EQ(t->SociosPrestador, QStringLiteral(" Sócios: Ana e Bia "));
    // A unit with its own data alone, digits of its CNPJ.
    ASSERT_TRUE(t->ValidaPrestadorNotas({QStringLiteral("201"), QStringLiteral("202")}));
    // The same object held the firm's data a moment ago, so this also proves that a successful
    // check overwrites the earlier provider.
    EXPECT_EQ(t->CnpjPrestador, QStringLiteral("99888777000166"));
    EXPECT_EQ(t->InscricaoPrestador, QStringLiteral("5550001"));
    // CarregaPrestadorUnidade: the unit using its own data, else the firm.
    t->CarregaPrestadorUnidade(QStringLiteral("U2"));
    EXPECT_EQ(t->CnpjPrestador, QStringLiteral("99888777000166"));
    // Going from U2 back to BH must bring the firm's values back and not keep those of the unit.
    t->CarregaPrestadorUnidade(QStringLiteral("BH"));
    EXPECT_EQ(t->CnpjPrestador, firma);
    EXPECT_EQ(t->InscricaoPrestador, QStringLiteral("0123456001"));
}

// Takes both documents through the whole chain of numbering, building, signing, writing and
// marking, using the same three invoices so that the second pass meets RPS numbers that are
// already stored.
TEST_P(TFormNFSeTest, TheBatchAndTheGenerationAreSignedAndTakenByTheSchemaAndTheVerifier)
{
    for (const bool geracao : {false, true}) {
        SCOPED_TRACE(geracao ? "GerarNfseEnvio" : "EnviarLoteRpsEnvio");
        auto t = tela({QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("501")});
        // Queued inside the loop because each of the two documents asks for its certificate.
        escolheCertificado();
        ASSERT_TRUE(t->GeraXMLLote(geracao)) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        const QByteArray gravado = arquivo(*t);
        // The file must hold the signed text byte for byte in UTF-8; any reformatting while
        // writing could change what the digests were computed over.
        EXPECT_EQ(gravado, t->XMLAssinado.toUtf8());
        EXPECT_FALSE(gravado.contains('\n'));
        // The blank before the closing of the declaration is part of the expected text. Two of the
        // consultations are written without it.
        EXPECT_TRUE(gravado.startsWith(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?><") +
                                       (geracao ? "GerarNfseEnvio" : "EnviarLoteRpsEnvio") + " xmlns=\"" + kNsAbrasf.toUtf8()));
        // The RPS signatures are named "Ass_rps_…" (an XML ID); the whole document passes the schema.
        EXPECT_TRUE(gravado.contains("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"Ass_rps_"));
        // Compared with an empty string, not tested for emptiness, so that a failure prints the
        // validator's text.
        EXPECT_EQ(validaSchemaBH(gravado).toStdString(), "");
        // Positions count from 1: three RPS signatures and the one of the batch make four, and a
        // result of 0 means verified.
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(verificaAssinaturaBH(gravado, n), 0) << n;
        EXPECT_EQ(t->QuantidadeRps, 3);
        EXPECT_EQ(t->ReferenciasAssinatura.size(), 4);
        // The batch comes last because its signature covers the RPS with their signatures; one
        // added to an RPS afterwards would change the content already digested.
        EXPECT_EQ(t->ReferenciasAssinatura.last(), QStringLiteral("lote"));
        ASSERT_EQ(t->ReferenciasRps.size(), 3);
        // A reference is a text separated by semicolons, with the invoice number in front and the
        // series and type at the end, here "101;" and ";ABCDZ;1".
        EXPECT_TRUE(t->ReferenciasRps.first().startsWith(QStringLiteral("101;")));
        EXPECT_TRUE(t->ReferenciasRps.first().endsWith(QStringLiteral(";ABCDZ;1")));
        EXPECT_TRUE(t->XMLAssinado.contains(QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"Ass_lote\">")));
        // The listed invoices are linked to the batch and marked sent (the next document would ask about a duplicate).
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_NotaF WHERE rps_Enviada = 1 AND rps_numero = :l AND "
                                        "rps_Homologacao = 0"),
                         {{QStringLiteral("l"), QString::number(t->NumeroLote)}})
                      .toInt(),
                  3);
        // Clears the mark left by the first document. Otherwise the second pass would stop at the
        // duplicate question, for which no answer is queued.
        db().exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_Enviada = 0"));
    }
    // The RPS numbers were stored on the invoices and kept by the second document.
    EXPECT_EQ(scalar(QStringLiteral("SELECT rps_ultimo_numero FROM Rirod_Default_")).toInt(), 793);
    EXPECT_EQ(scalar(QStringLiteral("SELECT rps_SerieRPS FROM Rirod_NotaF WHERE Numero = '101'")).toString(), QStringLiteral("ABCDZ"));
    // Read after two generations, so a change in how many batch numbers a run takes shows here.
    EXPECT_EQ(scalar(QStringLiteral("SELECT rps_ultimo_lote FROM Rirod_Default_")).toInt(), 18);
}

// Checks one signed request in full, then builds one request per listed invoice with the same
// object to follow the request numbers.
TEST_P(TFormNFSeTest, TheCancellationIsOneSignedRequestPerNFSe)
{
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET Numero_NFSE = CASE Numero WHEN '101' THEN '2026000000123' "
                             "ELSE '2026000000124' END WHERE Numero IN ('101', '102')"));
    // Listed in reverse on purpose: the request below carries 2026000000123, the NFS-e of invoice
    // 101, so the row order of the query decides and not the order typed.
    auto t = tela({QStringLiteral("102"), QStringLiteral("101")});
    t->edtCodigoCancelamento = QStringLiteral("2");
    escolheCertificado();
    ASSERT_TRUE(t->GeraXMLCancelamento()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
    const QByteArray gravado = arquivo(*t);
    EXPECT_EQ(validaSchemaBH(gravado).toStdString(), "");
    EXPECT_EQ(verificaAssinaturaBH(gravado, 1), 0);
    // The year is read from the database server, as the expected request number needs; the test
    // machine's clock may be in another year around midnight of December 31.
    const QString ano = QString::number(core::DataServidor(db()).date().year());
    // The Id joins the prefix, the 14 digits of the CNPJ, the registration 0123456001, the year
    // and a sequence padded to 11 digits.
    const QString id = QStringLiteral("pedidoCancelamento_123456780001950123456001") + ano + QStringLiteral("00000000001");
    // The only reference signed is the request's Id, so a cancellation has one signature where a
    // batch of three invoices has four.
    EXPECT_EQ(t->ReferenciasAssinatura, QStringList{id});
    // With several invoices, the request carries the first row's NFS-e.
    EXPECT_TRUE(t->XMLEnvio.contains(
        QStringLiteral("<CancelarNfseEnvio xmlns=\"") + kNsAbrasf + QStringLiteral("\"><Pedido><InfPedidoCancelamento Id=\"") +
        id +
        QStringLiteral("\"><IdentificacaoNfse><Numero>2026000000123</Numero><Cnpj>12345678000195</Cnpj>"
                       "<InscricaoMunicipal>0123456001</InscricaoMunicipal><CodigoMunicipio>3106200</CodigoMunicipio>"
                       "</IdentificacaoNfse><CodigoCancelamento>2</CodigoCancelamento></InfPedidoCancelamento>"
                       "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"Ass_Cancelamento\">")))
        << t->XMLEnvio.toStdString();
    // One request per invoice, each with its own request number.
    const QList<DadosCancelamentoNFSe> notas = t->AbreDadosCancelamento();
    // The loop below proves nothing on an empty list, so the size is asserted first.
    ASSERT_EQ(notas.size(), 2);
    QStringList pedidos;
    for (const DadosCancelamentoNFSe& n : notas) {
        // Calls the builder directly, without certificate or file, because just the contents and
        // the numbering matter here.
        ASSERT_TRUE(t->XMLCancelarNfse(n.NumeroNFSe));
        EXPECT_TRUE(t->XMLEnvio.contains(QStringLiteral("<Numero>") + n.NumeroNFSe + QStringLiteral("</Numero>")));
        pedidos << t->NumeroPedidoCancelamento;
    }
    // The signed request above took sequence 1, so these two continue with 2 and 3 on the same
    // year.
    EXPECT_EQ(pedidos, QStringList({ano + QStringLiteral("00000000002"), ano + QStringLiteral("00000000003")}));
    // No NFS-e number among the listed invoices.
    auto sem = tela({QStringLiteral("999")});
    // An invoice list that matches no row ends with a message and a false result, before any
    // certificate is needed.
    EXPECT_FALSE(sem->GeraXMLCancelamento());
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Não foram encontradas notas com o número de NFS-e informado."));
}

// Compares each document as a whole string, so a signature, a blank between tags or a change of
// element order would be noticed.
TEST_P(TFormNFSeTest, TheThreeConsultationsAreUnsignedAndTakenByTheSchema)
{
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_NumRPS = '202600000000777', rps_tipo = 1 WHERE Numero = '201'"));
    auto t = tela({});
    // No invoices are checked for a consultation, so the provider is loaded from the unit
    // directly.
    t->CarregaPrestadorUnidade(QStringLiteral("U2"));
    t->edtProtocolo = QStringLiteral("PROT-0001");
    // The screen object gets the RPS number and nothing about its type; the 1 expected in Tipo was
    // stored on invoice 201 above.
    t->edtNumRps = QStringLiteral("202600000000777");
    const QString prestador = QStringLiteral("<Prestador><Cnpj>99888777000166</Cnpj><InscricaoMunicipal>5550001</InscricaoMunicipal>"
                                             "</Prestador>");
    // Holds a pointer to the builder, which lets one loop run three methods with the same
    // signature.
    struct Caso {
        const char* raiz;
        bool (TForm_NFSe::*gera)();
        QString declaracao, corpo;
    };
    // Declaration without the blank before its end. The third case expects the one with the blank,
    // and both spellings are fixed by the exact comparison.
    const QString semBranco = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    const QList<Caso> casos{
        {"ConsultarSituacaoLoteRpsEnvio", &TForm_NFSe::XMLConsultarSituacaoLoteRps, semBranco,
         prestador + QStringLiteral("<Protocolo>PROT-0001</Protocolo>")},
        {"ConsultarLoteRpsEnvio", &TForm_NFSe::XMLConsultarLoteRps, semBranco,
         prestador + QStringLiteral("<Protocolo>PROT-0001</Protocolo>")},
        {"ConsultarNfseRpsEnvio", &TForm_NFSe::XMLConsultarNfseRps, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"),
         QStringLiteral("<IdentificacaoRps><Numero>202600000000777</Numero><Serie>ABCDZ</Serie><Tipo>1</Tipo></IdentificacaoRps>") +
             prestador},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.raiz);
        // The outer parentheses are required: a call binds tighter than the pointer-to-member
        // operator.
        ASSERT_TRUE(((*t).*c.gera)());
        const QString raiz = QString::fromUtf8(c.raiz);
        EXPECT_EQ(t->XMLEnvio, c.declaracao + QLatin1Char('<') + raiz + QStringLiteral(" xmlns=\"") + kNsAbrasf +
                                   QStringLiteral("\">") + c.corpo + QStringLiteral("</") + raiz + QLatin1Char('>'));
        EXPECT_EQ(validaSchemaBH(t->XMLEnvio.toUtf8()).toStdString(), "");
    }
    // An empty registration is left out of Prestador.
    db().exec(QStringLiteral("UPDATE Rirod_Unidade SET inscricaom = NULL WHERE Codigo = 'U2'"));
    // The provider's values are fields of the screen object, so the changed row has to be loaded
    // again before the next document can show it.
    t->CarregaPrestadorUnidade(QStringLiteral("U2"));
    ASSERT_TRUE(t->XMLConsultarLoteRps());
    EXPECT_TRUE(t->XMLEnvio.contains(QStringLiteral("<Prestador><Cnpj>99888777000166</Cnpj></Prestador>")));
}

// Looks for fragments in the unsigned batch, one layout rule per case, and for fragments that must
// be absent, which covers omitted tags.
TEST_P(TFormNFSeTest, TheLayoutsEdgeCasesAsText)
{
    // Gives invoice 102 an RPS number beforehand, so that the case on a stored number and the
    // check after the loop can tell a kept number from a new one.
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_NumRPS = '201500000000042' WHERE Numero = '102'"));
    struct Caso {
        const char* nome;
        QStringList notas;
        QString perfil;
        QStringList contem, naoContem;
    };
    // Worked values: CNAE 69.11-7/01 becomes 6911701; 617.28 at 0.0500 is 30.864, written 30.86.
    // For invoice 501 the payer's 123.456.789-01 has 11 digits and goes out as Cpf, the missing
    // house number becomes 0, (31) 9999-8888 becomes 3199998888, and the NULL e-mail leaves no
    // tag. "&" is written as "e" and accents are dropped, while "<" and quotes are escaped.
    const QList<Caso> casos{
        {"cliente no exterior", {"301"}, {}, {"<Tomador><RazaoSocial>Foreign e Co</RazaoSocial><Endereco><Endereco>5th Avenue"},
         {"IdentificacaoTomador"}},
        {"no exterior com código válido (Marvik)", {"301"}, "Marvik",
         {"<Tomador><IdentificacaoTomador><CpfCnpj><Cnpj>11444777000161</Cnpj></CpfCnpj></IdentificacaoTomador>"}, {}},
        {"endereço completo", {"301"}, {},
         {"<Endereco><Endereco>5th Avenue</Endereco><Numero>7</Numero><Complemento>Suite 2</Complemento><Bairro>Manhattan</Bairro>"
          "<CodigoMunicipio>9999999</CodigoMunicipio><Uf>EX</Uf></Endereco>"},
         {"<Cep>"}},
        {"RPS já da nota", {"102"}, {}, {"<InfRps Id=\"rps:201500000000042ABCDZ\"><IdentificacaoRps><Numero>201500000000042</Numero>"},
         {}},
        {"CNAE com pontos, traço e barra", {"101"}, {}, {"</ItemListaServico><CodigoCnae>6911701</CodigoCnae>"}, {}},
        {"nome com < e &", {"101"}, {}, {"<RazaoSocial>Cliente &lt;A&gt; e &quot;B&quot; Conceicao</RazaoSocial>"}, {"&amp;"}},
        {"descrição, observação e sócios", {"101"}, {},
         {"<Discriminacao> - Consultoria - Honorarios de dezembroSocios: Ana e Bia</Discriminacao>"}, {}},
        {"só a observação (Ulvest)", {"101"}, "Ulvest", {"<Discriminacao>Honorarios de dezembro</Discriminacao>"}, {}},
        {"valores", {"101"}, {},
         {"<Valores><ValorServicos>617.28</ValorServicos><ValorDeducoes>0.00</ValorDeducoes><ValorPis>4.01</ValorPis>"
          "<ValorCofins>18.52</ValorCofins><ValorInss>0.00</ValorInss><ValorIr>9.26</ValorIr><ValorCsll>6.17</ValorCsll>"
          "<IssRetido>2</IssRetido><ValorIss>30.86</ValorIss><OutrasRetencoes>0.00</OutrasRetencoes>"
          "<BaseCalculo>617.28</BaseCalculo><Aliquota>0.0500</Aliquota></Valores>"},
         {"DescontoCondicionado", "ValorIssRetido", "ValorLiquidoNfse"}},
        {"contato e inscrição do cliente", {"101"}, {},
         {"<CpfCnpj><Cnpj>98765432000110</Cnpj></CpfCnpj><InscricaoMunicipal>777</InscricaoMunicipal>",
          "<Contato><Telefone>3133334444</Telefone><Email>a@cliente.test</Email></Contato>"},
         {"RegimeEspecialTributacao", "IntermediarioServico"}},
        {"natureza 2: município do cliente, regime acima de 0", {"102"}, {},
         {"<RegimeEspecialTributacao>1</RegimeEspecialTributacao>", "<CodigoMunicipio>3106200</CodigoMunicipio></Servico>",
          "<CpfCnpj><Cpf>12345678901</Cpf></CpfCnpj>"},
         {"<Contato>"}},
        {"ISS retido", {"103"}, {}, {"<IssRetido>1</IssRetido>", "<Aliquota>0.0200</Aliquota>"}, {}},
        {"pagador no lugar do cliente", {"501"}, {},
         {"<IdentificacaoTomador><CpfCnpj><Cpf>12345678901</Cpf></CpfCnpj></IdentificacaoTomador><RazaoSocial>Pagador Silva"
          "</RazaoSocial><Endereco><Endereco>Rua P</Endereco><Numero>0</Numero><Bairro>Lourdes</Bairro><Uf>MG</Uf>"
          "<Cep>30140000</Cep></Endereco><Contato><Telefone>3199998888</Telefone></Contato>"},
         {"<InscricaoMunicipal>777</InscricaoMunicipal>"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        bool ok = false;
        // The cases share the database without a rollback, and invoice 101 is built several times.
        // That works because building alone does not raise the duplicate question; the invoices
        // are marked as sent in the full run by GeraXMLLote.
        const QString xml = lote(c.notas, c.perfil, &ok);
        EXPECT_TRUE(ok) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
        for (const QString& s : c.contem) EXPECT_TRUE(xml.contains(s)) << s.toStdString() << "\n" << xml.toStdString();
        for (const QString& s : c.naoContem) EXPECT_FALSE(xml.contains(s)) << s.toStdString();
        // Adjacent tags must touch: a blank between them would be part of the text that is signed.
        EXPECT_FALSE(xml.contains(QStringLiteral("> <")));
    }
    // The stored number survives both cases that built invoice 102.
    EXPECT_EQ(scalar(QStringLiteral("SELECT rps_NumRPS FROM Rirod_NotaF WHERE Numero = '102'")).toString(),
              QStringLiteral("201500000000042"));

    // An empty registration: out of Prestador, written empty in LoteRps (outside the schema).
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET inscricaom = NULL"));
    auto t = tela({QStringLiteral("101")});
    // The provider check refuses a missing registration with a message, so the unit is loaded
    // directly to reach the builder with an empty one.
    t->CarregaPrestadorUnidade(QStringLiteral("BH"));
    t->AbreDadosRps();
    ASSERT_TRUE(t->XMLEnviarLoteRps());
    EXPECT_TRUE(t->XMLEnvio.contains(QStringLiteral("<Cnpj>12345678000195</Cnpj><InscricaoMunicipal></InscricaoMunicipal>"
                                                    "<QuantidadeRps>1</QuantidadeRps>")))
        << t->XMLEnvio.toStdString();
    EXPECT_TRUE(t->XMLEnvio.contains(QStringLiteral("<Prestador><Cnpj>12345678000195</Cnpj></Prestador>")));
}

// The question asks whether the invoice already exists at the city hall, so Yes is the answer that
// stops and No the one that continues. Swapping the two would issue a duplicate.
TEST_P(TFormNFSeTest, TheDuplicateQuestionAbandonsOnYesAndGoesOnWithTheStoredNumberOnNo)
{
    // The question depends on the sent mark; the RPS number is stored as well, to see it reused
    // after No.
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_Enviada = 1, rps_NumRPS = '201500000000042' WHERE Numero = '101'"));
    const QString pergunta = QStringLiteral(
        "ATENÇÃO!!! Já houve um provável envio da nota fiscal número 101 para a prefeitura.\rCuidado para que essa NFS-e não seja "
        "gerada em duplicidade!\r\rNesse caso, você deve acessar o site da prefeitura e conferir se essa nota já foi enviada "
        "anteriormente.\rSe a nota já existir no site, este processo deve ser cancelado.\r\rA nota já existe no site?");
    prompts.answer(ui::Answer::Yes);
    // Starts as true so that the false expected below must have been written by lote().
    bool ok = true;
    EXPECT_TRUE(lote({QStringLiteral("101")}, {}, &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_EQ(prompts.lastText(), pergunta);
    // The audit row carries the invoice in par1 and the batch in par2, where the 5 is the number
    // lote() sets.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'NFSe WS' AND "
                                    "Operacao = 'Duplicidade de envio' AND par1 = '101' AND par2 = '5'"))
                  .toInt(),
              1);
    // Queued before the call, because the prompt is answered while the builder runs.
    prompts.answer(ui::Answer::No);
    const QString xml = lote({QStringLiteral("101")}, {}, &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(xml.contains(QStringLiteral("<Numero>201500000000042</Numero>")));
    // Still 790: continuing with the stored number takes nothing from the counter.
    EXPECT_EQ(scalar(QStringLiteral("SELECT rps_ultimo_numero FROM Rirod_Default_")).toInt(), 790);
}

// Each case spoils one field of invoice 101 and expects one message, with no document, no file and
// no certificate selection.
TEST_P(TFormNFSeTest, EachCheckStopsWithItsMessageAndTheTakenNumbersStayUsed)
{
    struct Caso {
        QString sql; // on invoice 101
        QString mensagem;
    };
    // Each text is the SET part of an UPDATE. The last one works with the change below: nature 2
    // takes the municipality from the client, as the layout test shows, and that client has none
    // here.
    const QList<Caso> casos{
        {"rps_natureza_operacao = NULL", "Nota fiscal sem Natureza de Operação informada."},
        {"rps_optante_simples = NULL", "Faltou informar se é optante pelo Simples Nacional."},
        {"rps_incentivador_cultural = NULL", "Faltou informar se é incentivador cultural"},
        {"rps_tipo = NULL", "Dados da nota fiscal incompletos: falta número, série ou tipo."},
        {"rps_lista_servico = ''", "Falta a informação de Tipo de Serviço na nota fiscal"},
        {"Obs = NULL", "Falta a discriminação dos dados do serviço."},
        {"rps_natureza_operacao = 2", "Falta o código do município."}, // the client's, emptied below
    };
    // Done outside the transactions of the loop, so the rollbacks do not bring the municipality
    // back before the last case.
    db().exec(QStringLiteral("UPDATE Rirod_CliFor SET codigo_municipio = NULL WHERE Codigo = '98765432000110'"));
    int rps = 790;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        db().begin();
        db().exec(QStringLiteral("UPDATE Rirod_NotaF SET ") + c.sql + QStringLiteral(" WHERE Numero = '101'"));
        prompts.clear();
        auto t = tela({QStringLiteral("101")});
        // Goes through the whole run, so that the test also sees what was done before the refusal,
        // namely the numbering.
        EXPECT_FALSE(t->GeraXMLLote(false));
        EXPECT_EQ(prompts.texts(), QStringList{c.mensagem});
        EXPECT_TRUE(t->XMLEnvio.isEmpty());
        EXPECT_FALSE(QFile::exists(t->edtArqXML));
        // The selector must not even be shown: the certificate is asked for after the document has
        // been built.
        EXPECT_TRUE(certificados.seletor->exibicoes.isEmpty());
        // The batch and RPS numbers taken stay used; the RPS stays on the invoice.
        EXPECT_EQ(scalar(QStringLiteral("SELECT rps_ultimo_numero FROM Rirod_Default_")).toInt(), rps + 1);
        EXPECT_FALSE(scalar(QStringLiteral("SELECT rps_NumRPS FROM Rirod_NotaF WHERE Numero = '101'")).toString().isEmpty());
        // Returns the counter and the invoice to their starting values for the next case.
        db().rollback();
    }
    // The provider's CNPJ missing when the document is built.
    auto t = tela({QStringLiteral("101")});
    // Leaves out the provider check. The firm's CNPJ is set by tela(), yet the builder stops,
    // which shows that it reads CnpjPrestador and does not fall back on cnpjFirma.
    t->AbreDadosRps();
    EXPECT_FALSE(t->XMLEnviarLoteRps());
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Falta o CNPJ do prestador"));
    // No invoice found.
    auto vazio = tela({QStringLiteral("999")});
    // An empty result is refused too, so no batch without RPS can be written.
    EXPECT_FALSE(vazio->GeraXMLLote(false));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Não foram selecionadas Notas Fiscais."));
}

// Supplies the database parameters. Without an instantiation GoogleTest has nothing to run the
// TEST_P cases with and reports the suite as uninstantiated.
LAVRIX_INSTANTIATE_DB_TEST(TFormNFSeTest);

} // namespace lavrix::test
