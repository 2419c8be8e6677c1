// The NFS-e send queue on both engines against the test city hall (Belo
// Horizonte): the taker checks of a list, lots sent and consulted in one
// run, a refused lot that leaves the run with its notes, the duplicate
// question, and the waits on another workstation's marker and on a lot the
// city hall is still processing (through the test pause).
#include "invoices/data/filaenvionfse.h"
#include "invoices/nfse/envialotenfse.h"
#include "invoices/nfse/transmissaolotenfse.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "unidadenfsebh.h"

namespace lavrix::test {
namespace {

using namespace lavrix::invoices;
using ::lavrix::text::s;

QByteArray soapFila(const QByteArray& documento, const char* operacao) { return RespostaSoapBHISS(documento, s(operacao)); }

// The lot number is 1 in each such answer, so the protocol is what tells the lots of a run apart.
QByteArray loteRecebidoFila(const char* protocolo)
{
    return soapFila(QByteArray("<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><NumeroLote>1</NumeroLote>"
                               "<DataRecebimento>2026-03-10T10:00:00</DataRecebimento><Protocolo>") +
                        protocolo + "</Protocolo></EnviarLoteRpsResposta>",
                    "RecepcionarLoteRps");
}

// A refusal carries no protocol, only messages. The test of the refused lot looks for E10 in the
// prompts.
QByteArray loteRecusadoFila()
{
    return soapFila("<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaMensagemRetorno><MensagemRetorno>"
                    "<Codigo>E10</Codigo><Mensagem>RPS recusado</Mensagem><Correcao>Corrija</Correcao></MensagemRetorno>"
                    "</ListaMensagemRetorno></EnviarLoteRpsResposta>",
                    "RecepcionarLoteRps");
}

// The lot's answer with one NFS-e per RPS number.
QByteArray loteProcessadoFila(const QStringList& rps)
{
    QByteArray x = "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaNfse>";
    // The verification code keeps the whole RPS number, so a test can trace each note's answer:
    // RPS 101 gives NFS-e 2026000101 and code cv101. The NFS-e number takes only the last six
    // digits, so that a long RPS number starting with the year stays short: 202600000000103 gives
    // 2026000000103.
    for (const QString& r : rps)
        x += "<CompNfse><Nfse versao=\"1.00\"><InfNfse Id=\"nfse" + r.toUtf8() + "\"><Numero>2026000" + r.right(6).toUtf8() +
             "</Numero><CodigoVerificacao>cv" + r.toUtf8() + "</CodigoVerificacao><DataEmissao>2026-03-10T10:02:00</DataEmissao>"
             "<IdentificacaoRps><Numero>" + r.toUtf8() + "</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps>"
             "</InfNfse></Nfse></CompNfse>";
    return soapFila(x + "</ListaNfse></ConsultarLoteRpsResposta>", "ConsultarLoteRps");
}

// The test server picks its answers by these SOAP actions. acoes() cuts them down to the part
// after the last slash.
const char* const kRecepcao = "http://ws.bhiss.pbh.gov.br/RecepcionarLoteRps";
const char* const kConsultaLote = "http://ws.bhiss.pbh.gov.br/ConsultarLoteRps";

// Holds a unit with a complete taker and three notes ready to send. Tests that need something
// broken or already sent change these rows or add their own.
class FilaEnvioNFSeTest : public UnidadeBHNFSeTest {
protected:
    void SetUp() override
    {
        UnidadeBHNFSeTest::SetUp();
        // A skip or a fatal failure in the base only returns from its own SetUp, so this one has
        // to stop by itself before it uses the database.
        if (IsSkipped() || HasFatalFailure()) return;
        ui::setCloseDelay(0);
        // Pauses are written down instead of waited, which keeps the tests quick and lets them
        // check the exact waits. The function holds a pointer to this fixture, so TearDown has to
        // replace it before the fixture is gone.
        ui::setAguarda([this](int ms) { pausas << ms; });
        db().exec(s("UPDATE Rirod_Unidade SET nfse_Serie = 'A', Razao = 'Escritorio'"));
        // This taker has name, address, phone and municipality, so notes 10 to 12 pass the checks
        // that the first test makes fail one by one.
        db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Endereco, Numero, Bairro, Cidade, UF, Cep, Fone1, "
                    "codigo_municipio, email_nfse) VALUES ('11222333000181', 'Tomador', 'Tomador SA', 'Av. Afonso Pena', "
                    "'1000', 'Centro', 'Belo Horizonte', 'MG', '30130-003', '(31) 3333-4444', '3106200', 'fin@tomador.com.br')"));
        for (const char* n : {"10", "11", "12"}) insereNota(n);
    }
    // The pause function and the close delay belong to the ui namespace and not to the fixture, so
    // they are put back here for whatever test runs next.
    void TearDown() override
    {
        ui::setAguarda({});
        ui::setCloseDelay(1000);
        UnidadeBHNFSeTest::TearDown();
    }

    void insereNota(const char* numero)
    {
        const QString n = s(numero);
        // The RPS number follows from the note's: 91 + 10 = 101, then 102 and 103 for notes 11 and
        // 12. The prepared city hall answers rely on these numbers.
        db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, Valor, rps_NumRPS, rps_tipo, rps_natureza_operacao, "
                    "rps_lista_servico, tributacaom, codigo_municipio_IBGE, Data, OBS) VALUES (:n, '11222333000181', 'BH', "
                    "1500.5, :r, 1, 1, '17.14', '171400188', '3106200', :d, 'Honorários')"),
                  {{s("n"), n}, {s("r"), QString::number(91 + n.toInt())}, {s("d"), QDateTime(QDate(2026, 3, 1), QTime())}});
        // One item carries the note's whole value at 5 % ISS: 1500.5 x 0.05 = 75.025, which leaves
        // in the lot as 75.03.
        db().exec(s("INSERT INTO Rirod_NotaFDet (Numero, Descricao, Quantidade, Valor_Unit, Valor, A_ISS) "
                    "VALUES (:n, 'Consultoria', 1, 1500.5, 1500.5, 5)"),
                  {{s("n"), n}});
    }

    // Points the city hall's production address at the local server. It has to run before the
    // sending, which reads the address when it configures the unit.
    void configura(const CityHallTestServer& servidor)
    {
        core::InstallationSettings::setValue(s("NFSe/BHISS_Producao"), servidor.url(s("/bhiss-ws/nfse")));
    }
    QStringList acoes(const CityHallTestServer& servidor) const
    {
        // Keeps the order in which the requests arrived, so a test can check the sequence as well
        // as the number of calls.
        QStringList a;
        for (const auto& r : servidor.requests()) a << r.action.section(QLatin1Char('/'), -1);
        return a;
    }
    // The notes linked to the lot row holding the note.
    QString notasDoLote(const char* nota)
    {
        QStringList r;
        // Goes from the note to its lot and back to all notes of that lot: with 10 and 11 sent
        // together, asking for either gives "10,11". A note linked to several lots would bring the
        // notes of all of them.
        db::Query q = db().select(s("SELECT numero_nota FROM Rirod_NFSe_Lote_NF WHERE codigo_nfse_lote IN (SELECT "
                                    "codigo_nfse_lote FROM Rirod_NFSe_Lote_NF WHERE numero_nota = :n) ORDER BY numero_nota"),
                                  {{s("n"), s(nota)}});
        while (q.next()) r << q.text(s("numero_nota")).trimmed();
        return r.join(QLatin1Char(','));
    }

    // The waits asked for, in milliseconds and in order.
    QList<int> pausas;
};

TEST_P(FilaEnvioNFSeTest, AListWithAnUnusableTakerIsRefusedWhole)
{
    // Each client breaks one rule or tests one exemption, and the first letter of the names fixes
    // the order of the messages. A0 has no name at all and so sorts first.
    db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Endereco, Numero, Bairro, Fone1, codigo_municipio, Ing, "
                "UF) VALUES ('A0', '', '', 'R', '1', 'B', '', '3106200', 0, 'MG'), "
                "('B0', 'B Sem Municipio', 'B', 'R', '1', 'B', '', '', 0, 'MG'), "
                "('C0', 'C Emissor', 'C', 'R', '1', 'B', '', '3106200', 0, 'MG'), "
                "('D0', 'D Endereco', 'D', 'R', '', 'B', '', '3106200', 0, 'MG'), "
                "('E0', 'E Fone', 'E', 'R', '1', 'B', '3133334444', '3106200', 0, 'MG'), "
                "('G0', 'G Fone', 'G', 'R', '1', 'B', '333-4444', '3106200', 0, 'MG'), "
                "('H0', 'H Sem Texto', 'H', 'R', '1', 'B', '', '3106200', 0, 'MG'), "
                "('I0', 'I Sem Valor', 'I', 'R', '1', 'B', '', '3106200', 0, 'MG'), "
                "('J0', 'J Exterior', 'J', 'R', '1', 'B', '', '9999999', 1, 'EX'), "
                "('K0', 'K Conta', '', '', '1', '', '', '3106200', 0, 'MG')"));
    // Rows 2 and 5 break more than one rule on purpose. Row 2 lacks both municipalities and the
    // text but reports only the client's municipality; row 5 has neither value nor text and still
    // passes, because of its phone number. The order of the checks is thus part of what is tested.
    const struct {
        const char* nota;
        const char* cliente;
        const char* municipioNota;
        int valor;
        const char* obs;
        const char* erro;  // empty: passes
    } casos[] = {
        {"1", "A0", "3106200", 10, "x", "Nome\\Razão do cliente em branco no cadastro."},
        {"2", "B0", "", 10, "", "Código do Município no cadastro de cliente inválido."},  // the first rule wins
        {"3", "C0", "", 10, "x", "Código do Município no cadastro do emissor inválido."},
        {"4", "D0", "3106200", 10, "x", "O Endereço do cliente (D) está incompleto, favor corrigir."},
        {"5", "E0", "3106200", 0, "", ""},  // ten digits: no further rule
        {"6", "G0", "3106200", 10, "x", "Telefone do cliente (G) inválido (333-4444)"},
        {"7", "H0", "3106200", 10, "", "NF sem discriminação dos serviços."},
        {"8", "I0", "3106200", 0, "x", "NF sem valor dos serviços."},
        {"9", "J0", "3106200", 10, "x", ""},  // abroad: no CPF or CNPJ needed
    };
    QStringList notas, esperadas;
    for (const auto& c : casos) {
        db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, Valor, OBS, codigo_municipio_IBGE) "
                    "VALUES (:n, :c, 'BH', :v, :o, :m)"),
                  {{s("n"), s(c.nota)}, {s("c"), s(c.cliente)}, {s("v"), c.valor}, {s("o"), s(c.obs)},
                   {s("m"), s(c.municipioNota)}});
        notas << s(c.nota);
        // The expected lines come from the same table, one for each note that should fail. They
        // are in table order, which is also the order of the clients' names.
        if (*c.erro) esperadas << s(" Nota Fiscal ") + s(c.nota) + s(": ") + s(c.erro);
    }
    // The responsible person of the note's account is the taker, in the client's municipality.
    db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, Valor, OBS, codigo_municipio_IBGE, UsaPRConta, "
                "NomeRespPRConta, CPFRespPRConta, EnderecoPRConta, BairroPRConta) VALUES ('20', 'K0', 'BH', 10, 'x', "
                "'3106200', 1, 'Responsavel', '52998224725', 'Rua R', 'Bairro R')"));
    // Client K0 has no address or district of its own. The note supplies the responsible person's
    // data, while the municipality still comes from the client. The numbers are asked for as 20, 9
    // and come back as 9, 20, since "J Exterior" sorts before "K Conta".
    const std::vector<NotaEnvioNFSe> lidas = LeNotasValidacaoNFSe(db(), {s("20"), s("9")});
    ASSERT_EQ(lidas.size(), 2u);
    EXPECT_EQ(lidas[0].numero, s("9"));  // by the client's name
    EXPECT_TRUE(lidas[0].tomador.cpfCnpj.isEmpty());
    EXPECT_EQ(lidas[1].tomador.nome, s("Responsavel"));
    EXPECT_EQ(lidas[1].tomador.cpfCnpj, s("52998224725"));
    EXPECT_EQ(lidas[1].tomador.municipio, s("3106200"));
    // The notes that pass are checked without the bad ones, so the exception below can come only
    // from the others.
    EXPECT_TRUE(ValidaCadastroNFSe(db(), {s("20"), s("9"), s("5")}));

    // Ordered by the client's name; nothing written.
    EXPECT_THROW(ValidaCadastroNFSe(db(), notas), ui::Abort);
    EXPECT_EQ(prompts.lastText(), s("Existe(m) erro(s) no cadastro(s) que impede(m) a transmissão da(a) nota(s) : \n") +
                                      esperadas.join(QLatin1Char('\n')));
    // Note 10 is good and still does not leave: one bad taker stops the whole list. That no lot
    // exists and the RPS counter is untouched shows that the checks come before any number is
    // taken.
    EXPECT_THROW(EnviaLoteNFSe(db(), m_motor, notas + QStringList{s("10")}, nullptr, false, 5), ui::Abort);
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_NFSe_Lote")).toInt(), 0);
    EXPECT_EQ(scalar(s("SELECT nfse_ult_rps FROM Rirod_Unidade")).toString(), QString());
}

TEST_P(FilaEnvioNFSeTest, ThreeInvoicesGoInTwoLotsAndComeBackIssued)
{
    CityHallTestServer servidor;
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    configura(servidor);
    servidor.answer(s(kRecepcao), {loteRecebidoFila("P-1"), loteRecebidoFila("P-2")});
    // A note without RPS number takes the unit's next one at once (Belo Horizonte's: the year first).
    db().exec(s("UPDATE Rirod_NotaF SET rps_NumRPS = NULL WHERE Numero = '12'"));
    db().exec(s("UPDATE Rirod_Unidade SET nfse_ult_rps = '102'"));
    // The counter stands at 102, so the next number is 103, with the current year in front: in
    // 2026 that makes 202600000000103. The server's answer below has to name this number, so it is
    // worked out before the run.
    const QString rpsNovo = NumeroRPSNFSe(103, s("3106200"), QDate::currentDate().year());
    servidor.answer(s(kConsultaLote), {loteProcessadoFila({s("101"), s("102")}), loteProcessadoFila({rpsNovo})});

    // The last argument is the largest number of notes in a lot. Three notes at two per lot make
    // 10 and 11 the first lot and 12 the second.
    EXPECT_TRUE(EnviaLoteNFSe(db(), m_motor, {s("10"), s("11"), s("12")}, nullptr, false, 2))
        << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(scalar(s("SELECT rps_NumRPS FROM Rirod_NotaF WHERE Numero = '12'")).toString(), rpsNovo);
    EXPECT_EQ(notasDoLote("10"), s("10,11"));
    EXPECT_EQ(notasDoLote("12"), s("12"));
    // Both lots leave before the first one is consulted. Only the first three calls are compared,
    // so the number of later consultations stays open.
    EXPECT_EQ(acoes(servidor).mid(0, 3), (QStringList{s("RecepcionarLoteRps"), s("RecepcionarLoteRps"), s("ConsultarLoteRps")}));
    // The first lot carried the note's values, item and taker as the city hall's schema takes them.
    const QString lote1 = QString::fromUtf8(servidor.requests().at(0).body);
    // The lot travels as escaped text inside the SOAP envelope, which is why the tag ends in
    // "&gt;" here.
    EXPECT_TRUE(lote1.contains(s("ValorIss&gt;75.03"))) << lote1.toStdString();
    // The note's text is stored as "Honorários" and leaves without its accent.
    EXPECT_TRUE(lote1.contains(s(" - Consultoria")) && lote1.contains(s("Honorarios"))) << lote1.toStdString();
    EXPECT_TRUE(lote1.contains(s("11222333000181")));
    // Both lots were ready at the first consultation, so the run had no reason to wait.
    EXPECT_TRUE(pausas.isEmpty());
    for (const char* n : {"10", "11", "12"}) {
        SCOPED_TRACE(n);
        // Each note must get the code of its own RPS: cv101 for note 10, cv102 for note 11 and,
        // for note 12, cv followed by the number drawn during the run. A mix-up between the two
        // lots would show here.
        const QString rps = s(n) == s("12") ? rpsNovo : QString::number(91 + s(n).toInt());
        EXPECT_EQ(scalar(s("SELECT rps_CodVerificacao FROM Rirod_NotaF WHERE Numero = :n"), {{s("n"), s(n)}}).toString(),
                  s("cv") + rps);
        EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_NFSe_XML WHERE codigo_nfse = :n"), {{s("n"), s(n)}}).toInt(), 1);
    }
}

TEST_P(FilaEnvioNFSeTest, ARefusedLotLeavesTheRunWithItsNotes)
{
    CityHallTestServer servidor;
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    configura(servidor);
    // With one note per lot, the first run uses up the refusal and P-2, which leaves P-3 for the
    // second run. The consultation answers follow the same plan: RPS 102 is issued first, then
    // 101.
    servidor.answer(s(kRecepcao), {loteRecusadoFila(), loteRecebidoFila("P-2"), loteRecebidoFila("P-3")});
    servidor.answer(s(kConsultaLote), {loteProcessadoFila({s("102")}), loteProcessadoFila({s("101")})});

    // A refused lot does not make the run fail: it returns true and tells the user through the
    // prompts.
    EXPECT_TRUE(EnviaLoteNFSe(db(), m_motor, {s("10"), s("11")}, nullptr, false, 1));
    EXPECT_TRUE(prompts.texts().join(QLatin1Char('|')).contains(s("Código    :E10")));
    // The good lot names only its own note; the refused one waits with its RPS number.
    EXPECT_EQ(notasDoLote("11"), s("11"));
    EXPECT_EQ(notasDoLote("10"), s("10"));
    EXPECT_EQ(scalar(s("SELECT rps_CodVerificacao FROM Rirod_NotaF WHERE Numero = '11'")).toString(), s("cv102"));
    EXPECT_EQ(scalar(s("SELECT COALESCE(rps_CodVerificacao, '') FROM Rirod_NotaF WHERE Numero = '10'")).toString(), QString());
    // The refused lot keeps its row beside the good one.
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_NFSe_Lote")).toInt(), 2);

    // The next run sends it again with the same RPS number.
    prompts.clear();
    // Both notes are passed again, but note 11 already has its code and is left out. Hence three
    // sendings in all, not four.
    EXPECT_TRUE(EnviaLoteNFSe(db(), m_motor, {s("10"), s("11")}, nullptr, false, 1));
    EXPECT_EQ(scalar(s("SELECT rps_CodVerificacao FROM Rirod_NotaF WHERE Numero = '10'")).toString(), s("cv101"));
    EXPECT_EQ(scalar(s("SELECT rps_NumRPS FROM Rirod_NotaF WHERE Numero = '10'")).toString(), s("101"));
    EXPECT_EQ(acoes(servidor).count(s("RecepcionarLoteRps")), 3);
}

TEST_P(FilaEnvioNFSeTest, AUnitOfTwoMunicipalitiesSendsEachNoteOnce)
{
    CityHallTestServer servidor;
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    configura(servidor);
    servidor.answer(s(kRecepcao), {loteRecebidoFila("P-1"), loteRecebidoFila("P-2")});
    servidor.answer(s(kConsultaLote), {loteProcessadoFila({s("101"), s("102"), s("103")})});
    // All three notes stay with unit BH, but note 12 now names another municipality, which makes
    // two pairs of unit and municipality to go through.
    db().exec(s("UPDATE Rirod_NotaF SET codigo_municipio_IBGE = '3106201' WHERE Numero = '12'"));
    // Configured for each pair; the first pass takes every note of the unit, the second none again.
    EXPECT_TRUE(EnviaLoteNFSe(db(), m_motor, {s("10"), s("11"), s("12")}, nullptr, false, 5));
    // A second pass that took the notes again would add another RecepcionarLoteRps and use up the
    // answer P-2.
    EXPECT_EQ(acoes(servidor), (QStringList{s("RecepcionarLoteRps"), s("ConsultarLoteRps")}));
    EXPECT_EQ(notasDoLote("12"), s("10,11,12"));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QLatin1Char('|')).toStdString();
}

TEST_P(FilaEnvioNFSeTest, ANoteSentWithoutProtocolAsksBeforeItIsSentAgain)
{
    CityHallTestServer servidor;
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    configura(servidor);
    servidor.answer(s(kRecepcao), {loteRecebidoFila("P-1")});
    servidor.answer(s(kConsultaLote), {loteProcessadoFila({s("101")})});
    // This is the trace of a sending whose answer never came: a lot with a situation but without
    // protocol.
    db().exec(s("INSERT INTO Rirod_NFSe_Lote (numero_lote, cnpj, codigo_situacao_lote, ambiente) VALUES ('9', "
                "'12345678000195', 1, 1)"));
    // The lot's code is generated, so the link is filled from the table itself. This works because
    // the lot above is its only row.
    db().exec(s("INSERT INTO Rirod_NFSe_Lote_NF (codigo_nfse_lote, numero_nota) SELECT codigo, '10' FROM Rirod_NFSe_Lote"));
    const QString pergunta =
        s("ATENÇÃO, a NFSe com o código 10 já consta no sistema que foi enviada mas não tem protocolo associado ao lote.\n"
          "Favor consultar o lote da mesma antes de enviar novamente.\n"
          "Um novo envio agora pode gerar duplicidade de informações na Prefeitura.\n\nA NFSe já existe na Prefeitura ?");
    // Yes: the city hall has it, nothing is sent.
    prompts.answer(ui::Answer::Yes);
    // Yes also ends in true: leaving out a note that the city hall already has is not a failure.
    EXPECT_TRUE(EnviaLoteNFSe(db(), m_motor, {s("10")}, nullptr, false, 5));
    // Has to stop the test when nothing was asked, since front() on an empty list is undefined.
    ASSERT_FALSE(prompts.records().isEmpty());
    EXPECT_EQ(prompts.records().front().text, pergunta);
    EXPECT_EQ(prompts.records().front().caption, s("** ATENÇÃO **"));
    EXPECT_TRUE(servidor.requests().isEmpty());
    // No: built and sent again.
    prompts.clear();
    prompts.answer(ui::Answer::No);
    EXPECT_TRUE(EnviaLoteNFSe(db(), m_motor, {s("10")}, nullptr, false, 5));
    EXPECT_EQ(acoes(servidor), (QStringList{s("RecepcionarLoteRps"), s("ConsultarLoteRps")}));
    EXPECT_EQ(scalar(s("SELECT rps_CodVerificacao FROM Rirod_NotaF WHERE Numero = '10'")).toString(), s("cv101"));
}

TEST_P(FilaEnvioNFSeTest, TheRunWaitsOnAnotherWorkstationsRecentMarker)
{
    // Issued notes are not built: only the waits are left.
    db().exec(s("UPDATE Rirod_NotaF SET rps_CodVerificacao = 'x'"));
    // The marker's age is set from the database's own clock, so a difference between its time and
    // this machine's cannot change the result.
    db::Query q = db().select(s("SELECT ") + db().dialect().now() + s(" AS agora"));
    ASSERT_TRUE(q.next());
    const QDateTime agora = q.dateTime(s("agora"));
    // A marker 60 seconds old holds the run back for six pauses of one second, after which it goes
    // on and still returns true. One 240 seconds old counts as left behind and costs no wait.
    const struct {
        int segundos;
        int pausas;
    } casos[] = {{60, 6}, {240, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.segundos);
        pausas.clear();
        db().exec(s("UPDATE Rirod_Unidade SET nfse_lote_em_envio = :m"), {{s("m"), agora.addSecs(-c.segundos)}});
        EXPECT_TRUE(EnviaLoteNFSe(db(), m_motor, {s("10")}, nullptr, false, 5));
        // With parentheses QList takes a count and a value: six entries of 1000, or none. Braces
        // would make a list of the two numbers.
        EXPECT_EQ(pausas, QList<int>(c.pausas, 1000));
    }
}

TEST_P(FilaEnvioNFSeTest, ALotStillProcessingIsConsultedTenTimes)
{
    CityHallTestServer servidor;
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    configura(servidor);
    // E180 says that the lot is still being processed. It is the only answer prepared, so the lot
    // never gets ready during the run.
    servidor.answer(s(kConsultaLote),
                    {soapFila("<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaMensagemRetorno>"
                              "<MensagemRetorno><Codigo>E180</Codigo><Mensagem>Em processamento</Mensagem></MensagemRetorno>"
                              "</ListaMensagemRetorno></ConsultarLoteRpsResposta>",
                              "ConsultarLoteRps")});
    // The note is already marked as sent and carries lot number 5, so the run has nothing to build
    // for it, only a lot to consult.
    db().exec(s("UPDATE Rirod_NotaF SET rps_numero = '5', rps_Enviada = 1 WHERE Numero = '12'"));
    // The protocol and situation 4 make this a lot that can be consulted and is still open.
    db().exec(s("INSERT INTO Rirod_NFSe_Lote (numero_lote, cnpj, inscricao, num_protocolo, codigo_situacao_lote, "
                "codigo_prefeitura, ambiente) VALUES ('5', '12345678000195', '0123456001', 'P-5', 4, 3106200, 1)"));
    db().exec(s("INSERT INTO Rirod_NFSe_Lote_NF (codigo_nfse_lote, numero_nota) SELECT codigo, '12' FROM Rirod_NFSe_Lote"));

    EXPECT_TRUE(EnviaLoteNFSe(db(), m_motor, {s("12")}, nullptr, false, 5));
    // The pending lots, the lots of waiting notes, then ten passes three seconds apart.
    EXPECT_EQ(acoes(servidor).count(s("ConsultarLoteRps")), 12);
    // Ten passes have nine gaps of 3000 ms between them.
    EXPECT_EQ(pausas, QList<int>(9, 3000));
    // Running out of passes does not turn the lot into a failed one: it stays at 4, still being
    // processed.
    EXPECT_EQ(scalar(s("SELECT codigo_situacao_lote FROM Rirod_NFSe_Lote")).toInt(), 4);
}

LAVRIX_INSTANTIATE_DB_TEST(FilaEnvioNFSeTest);

} // namespace
} // namespace lavrix::test
