// The slip-issuing screen on both engines, opened through AbreBoleto: a
// managed account issues the slip into the manager, links it and prints it;
// another account hands out the nosso número; the series, the refusals and
// a failed link that leaves no slip behind.
#include "support/screentest.h"

#include "bankslips/registerbankslips.h"
#include "bankslips/rules/telaboletos.h"
#include "bankslips/screens/tfrmboletos.h"
#include "core/datamodule/parametros.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/report/previewdialog.h"
#include "shell/onmodal.h"
#include "ui_common/boleto.h"
#include "ui_common/shellopen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace lavrix::bankslips::tfrmboletos_test {

namespace {
// Decodes as UTF-8, which the accented messages compared below depend on.
QString tb(const char* x) { return QString::fromUtf8(x); }
} // namespace

// Fixture for the issuing screen. BRA is a managed account (ger_boleto 1), while ITA and CEF are
// not, and that difference decides most outcomes below. Invoice 77 and its receivable m_nf1 belong
// to the one client with a full address.
class TelaBoletosEmissao : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function. Without
        // this check the code below would go on without a usable fixture.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = tb("ADM");
        // The audit rows go straight to this test's database.
        core::datamGer().lookup(tb("TAudit"))->close();
        // Comes before any test calls AbreBoleto, which lives in ui_common and is what opens this
        // screen.
        registraTelaBoletos();
        // The bank numbers matter as much as the managed flag, since the length and form of the
        // nosso número follow them. BRA alone gets a unit, which supplies the issuer's name and
        // CNPJ. The %NOTA% and %NFSE% marks in the messages are replaced when the instructions are
        // filled in.
        db().execBatch(
            "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_agencia_dv, b_conta, b_conta_dv, "
            "b_carteira, b_especietitulo, b_aceite, ger_boleto, layoutImpressao, NossoNumeroGer, b_mensagem, percentual_multa, "
            "Juros_Dias) VALUES "
            "('BRA', 'Bradesco Centro', 'R$', '237', '1234', '5', '12345', '6', '09', 'DM', 'S', 1, '01 - Padrão', 1, "
            "'Nota %NOTA% / NFS-e %NFSE%', 0, 0), "
            "('ITA', 'Itaú Livre', 'R$', '341', '4321', '1', '54321', '2', '109', 'DM', 'N', 0, '01 - Padrão', 1, "
            "'Nota %NOTA% / NFS-e %NFSE%', 0, 0), "
            "('CEF', 'Caixa Livre', 'R$', '104', '1111', '1', '2222', '3', '14', 'DM', 'N', 0, '01 - Padrão', 1, '', 0, 0);"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Endereco, Numero, Complemento, Bairro, CEP, Cidade, UF) "
            "VALUES ('12345678000195', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C', 'Rua A', '10', 'sala 2', 'Centro', "
            "'30100-000', 'Belo Horizonte', 'MG'), ('C2', 'Sem Endereço', '', 'Ativo', 'C', NULL, NULL, NULL, NULL, NULL, NULL, NULL);"
            "INSERT INTO Rirod_NotaF (Numero, Cliente, Valor, Numero_NFSE, Status, Fatura) VALUES "
            "('77', '12345678000195', 150.25, '2027123', 1, 'F77');"
            "INSERT INTO Rirod_Unidade (Codigo, Razao, CNPJ) VALUES ('U1', 'Firma Modelo Advogados', '11222333000181');"
            "UPDATE Rirod_Banco SET Unidade = 'U1' WHERE Codigo = 'BRA';");
        // The open receivable of invoice 77, which most tests issue or link.
        m_nf1 = cpr("F77", "77", 0);
    }
    // Undoes what outlives a test: the file hook, whose lambdas refer to locals of the test body,
    // the cached parameters and the session user. The base class goes last.
    void TearDown() override
    {
        ui_common::setAbreArquivoHook({});
        core::datamGer().parametros() = core::ParameterCache();
        core::session().clear();
        ScreenTest::TearDown();
    }
    // Inserts a receivable of 150.25 due on 1 March 2027 and returns its Cpr_Ident. Status 0 is
    // open and 4 is settled. Without the last argument an invalid QVariant is bound, which stores
    // NULL: the receivable is on no slip.
    int cpr(const char* numdoc, const char* nota, int status, const QVariant& boleto = {})
    {
        return db().scalar(tb("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, NumNf, Cliente, Tipo, Valor, Dt_Vencim, "
                              "Status, codigo_boleto) VALUES ('FAT', :n, :nf, '12345678000195', 'R', 150.25, :v, :s, :b) "
                              "RETURNING Cpr_Ident"),
                           {{tb("n"), tb(numdoc)},
                            {tb("nf"), tb(nota)},
                            {tb("v"), QDate(2027, 3, 1).startOfDay()},
                            {tb("s"), status},
                            {tb("b"), boleto}})
            .toInt();
    }
    // The request another screen would hand to AbreBoleto. The origin decides where the slip is
    // linked: 1 works from the receivables in cprs, 4 from an invoice, 41 from an invoice in an
    // unattended batch.
    ui_common::DadosBoleto dados(const char* conta, int origem)
    {
        ui_common::DadosBoleto d;
        d.numeroTitulo = tb("F77");
        d.vencimento = QDate(2027, 3, 1);
        d.valor = *Currency::parse(u"150.25");
        d.contaBancaria = tb(conta);
        d.cliente = tb("12345678000195");
        d.tipoOrigem = origem;
        // The position carries the meaning: the third entry is the NFS-e number and the fourth the
        // invoice number, which yields "Nota 77 / NFS-e 2027123" in the instructions.
        d.referencias = {QString(), QString(), tb("2027123"), tb("77")};
        return d;
    }
    // Runs a query for a single number. A NULL reads as 0.
    int conta(const char* sql) { return scalar(tb(sql)).toInt(); }
    int m_nf1 = 0;
    QTemporaryDir m_pasta;
};

TEST_P(TelaBoletosEmissao, AManagedAccountIssuesTheInvoicesSlipIntoTheManagerAndCloses)
{
    QStringList abertos;
    ui_common::setAbreArquivoHook([&abertos](const QString& f) {
        abertos << f;
        return true;
    });
    bool fechou = false;
    // Must exist before AbreBoleto, which returns only when the modal screen has closed. The
    // checks in the lambda run inside that call.
    test::OnModal<TfrmBoletos> tela([&](TfrmBoletos* w) {
        EXPECT_EQ(w->windowTitle(), tb("Boletos"));
        // A managed account numbers the slip itself, so the number field and its button are
        // hidden.
        EXPECT_FALSE(w->edtNossoNumeroBco->isVisible());
        EXPECT_FALSE(w->btnNossoNumero->isVisible());
        EXPECT_FALSE(w->edtOutrosAcrescimos->isVisible());
        EXPECT_FALSE(w->cbxLayout->isVisible());
        EXPECT_EQ(w->edtNomeSacado->text(), tb("Cliente Um"));
        EXPECT_EQ(w->edtLogradouro->text(), tb("Rua A 10 sala 2"));
        EXPECT_EQ(w->memInstrucoes->toPlainText(), tb("Nota 77 / NFS-e 2027123"));
        EXPECT_EQ(w->edtLocalPagamento->text(), tb("Pagável em qualquer banco até a data do vencimento."));
        EXPECT_EQ(w->edtNomeCedente->text(), tb("Firma Modelo Advogados"));
        EXPECT_EQ(w->edtCNPJEmpresa->text(), tb("11.222.333/0001-81"));
        EXPECT_EQ(w->unidadeEmissora(), tb("U1"));
        w->bbtConfirmar->click();
        fechou = !w->isVisible();
        // If the confirmation was refused the screen is still open. Closing it here lets
        // AbreBoleto return and the test fail instead of hanging.
        if (!fechou) w->reject();
    });
    ui_common::AbreBoleto(dados("BRA", 4));
    ASSERT_EQ(tela.seen(), 1);
    EXPECT_TRUE(fechou) << prompts.texts().join(tb(" | ")).toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Boleto"), 1);
    const int b = conta("SELECT codigo_boleto FROM Rirod_Boleto");
    EXPECT_EQ(conta("SELECT tipo_boleto FROM Rirod_Boleto"), 1);
    // The code is trimmed because the column may pad it with blanks.
    EXPECT_EQ(scalar(tb("SELECT codigo_nf FROM Rirod_Boleto_Assoc")).toString().trimmed(), tb("77"));
    // The request named no receivable, so this link was found through the invoice.
    EXPECT_EQ(scalar(tb("SELECT codigo_boleto FROM Rirod_ContaPR WHERE Cpr_Ident = :i"), {{tb("i"), m_nf1}}).toInt(), b);
    // The invoice must carry the same nosso número as the slip.
    EXPECT_EQ(scalar(tb("SELECT nossonumero FROM Rirod_NotaF WHERE Numero = '77'")).toString(),
              scalar(tb("SELECT nosso_numero FROM Rirod_Boleto")).toString());
    EXPECT_EQ(scalar(tb("SELECT aceite FROM Rirod_Boleto")).toString(), tb("SIM"));  // "Aceite:" S
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos.first().endsWith(tb(".pdf"), Qt::CaseInsensitive));
}

TEST_P(TelaBoletosEmissao, AnotherAccountHandsOutTheNumberAndAsksWhenItWasTyped)
{
    // The slip of the typed values opens in the preview.
    test::OnModal<report::PreviewDialog> previa([](report::PreviewDialog* p) { p->reject(); });
    // Both watchers have to be in place before AbreBoleto. The preview opens inside the click on
    // bbtConfirmar, while this screen is still modal.
    test::OnModal<TfrmBoletos> tela([&](TfrmBoletos* w) {
        EXPECT_TRUE(w->edtNossoNumeroBco->isVisible());
        EXPECT_EQ(w->edtLocalPagamento->text(), tb("Pagável em qualquer banco até o vencimento. Após, somente no Itaú."));
        // ITA has no unit to take the issuer's name from, so it is typed.
        w->edtNomeCedente->setText(tb("Firma Modelo Advogados"));
        w->btnNossoNumero->click();
        EXPECT_EQ(w->edtNossoNumeroBco->text(), tb("00000001"));
        // Replaces the number the button handed out, which is what makes the screen ask. The
        // answer is queued before the click because the question comes up during it.
        w->edtNossoNumeroBco->setText(tb("00000050"));
        prompts.answer(ui::Answer::Yes);
        w->bbtConfirmar->click();
        w->reject();
    });
    ui_common::DadosBoleto d = dados("ITA", 1);
    // Origin 1 does not look the receivable up through the invoice, so it is named here.
    d.cprs = {m_nf1};
    ui_common::AbreBoleto(d);
    ASSERT_EQ(tela.seen(), 1);
    EXPECT_EQ(previa.seen(), 1);
    ASSERT_GE(prompts.records().size(), 1);
    EXPECT_FALSE(prompts.texts().contains(core::notAvailableMessage()));
    EXPECT_TRUE(prompts.records()[0].text.startsWith(tb("Atenção, o campo nosso número foi alterado manualmente ! ")));
    EXPECT_EQ(prompts.records()[0].caption, tb("** ATENÇÃO **"));
    // Accepting a typed number must leave exactly one audit row for the account.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Audit WHERE Arquivo = 'Rirod_Cobranca' AND Operacao = 'AlteraNossoNumero' "
                    "AND Par1 = 'Codigo Banco : ITA'"),
              1);
    EXPECT_EQ(scalar(tb("SELECT nossonumero FROM Rirod_ContaPR WHERE Cpr_Ident = :i"), {{tb("i"), m_nf1}}).toString(),
              tb("00000050"));
    // The typed number also becomes the bank's last one, kept under the bank number 341 and not
    // under the account code.
    EXPECT_EQ(scalar(tb("SELECT NossoNumero FROM RIROD_COBRANCA WHERE Numero = '341'")).toString(), tb("00000050"));
    // An account that is not managed prints its slip without storing it in the manager.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Boleto"), 0);
}

TEST_P(TelaBoletosEmissao, TheButtonsNumberFollowsTheBank)
{
    // The counter is padded to the bank's length: 8 digits for 341, 11 for 237.
    EXPECT_EQ(NossoNumeroDoBotao(db(), tb("341"), tb("109")), tb("00000001"));
    EXPECT_EQ(NossoNumeroDoBotao(db(), tb("237"), tb("09")), tb("00000000001"));
    // Holds the number handed out last, so it must be read before the next call for another bank.
    EXPECT_EQ(UltimoNossoNumero(), tb("00000000001"));
    // For bank 104 the 16 characters begin with the carteira, here 14.
    const QString caixa = NossoNumeroDoBotao(db(), tb("104"), tb("14"));
    EXPECT_EQ(caixa.size(), 16);
    EXPECT_TRUE(caixa.startsWith(tb("14")));
    // Bank 033: the short moment, never twice for the bank.
    const QString a = NossoNumeroDoBotao(db(), tb("033"), QString());
    const QString b = NossoNumeroDoBotao(db(), tb("033"), QString());
    // Twelve characters are day, month, year, hour, minute and second with two digits each. Two
    // calls in the same second would collide, yet the numbers must differ.
    EXPECT_EQ(a.size(), 12);
    EXPECT_NE(a, b);
}

TEST_P(TelaBoletosEmissao, Bank033HandsOutAMomentOnceAcrossConnections)
{
    // Two users on their own connections press the button in the same
    // second: the second one waits for the next moment.
    db::Database outra = secondConnection();
    // The calls alternate between the two connections, so a guard kept by one connection alone
    // would not be enough to pass.
    const QString a = NossoNumeroDoBotao(db(), tb("033"), QString());
    const QString b = NossoNumeroDoBotao(outra, tb("033"), QString());
    const QString c = NossoNumeroDoBotao(db(), tb("033"), QString());
    for (const QString& n : {a, b, c}) {
        EXPECT_EQ(n.size(), 12) << n.toStdString();
        // The number must read back as a real moment: 010227100000 is 1 February 2027, 10:00:00.
        EXPECT_TRUE(QDateTime::fromString(n, tb("ddMMyyhhmmss")).isValid()) << n.toStdString();
    }
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    // The last moment is stored in the bank's row, where every connection can see it.
    EXPECT_EQ(scalar(tb("SELECT NossoNumero FROM RIROD_COBRANCA WHERE Numero = '033'")).toString(), c);
}

TEST_P(TelaBoletosEmissao, TheCompanyNameOfTheClientWhenTheParameterAsksForIt)
{
    db().execBatch("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('C3', 'Só Espaços', '   ', "
                   "'Ativo', 'C'), ('C4', 'Sem Razão', NULL, 'Ativo', 'C');"
                   "INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UtilizaRazaoSocialBoleto', 'V');");
    // Drops the cached parameters, so that the row just inserted is read and not a value cached
    // earlier.
    core::datamGer().parametros() = core::ParameterCache();
    auto* w = show(new TfrmBoletos);
    struct Caso {
        const char* cliente;
        const char* nome;
    };
    // One client has a company name. The other three have it empty, blank or NULL, and each must
    // fall back to the plain name. All four go through the same window, so a name left over from
    // the previous client would show.
    for (const Caso& k : std::initializer_list<Caso>{{"12345678000195", "Cliente Um SA"},
                                                     {"C2", "Sem Endereço"},
                                                     {"C3", "Só Espaços"},
                                                     {"C4", "Sem Razão"}}) {
        w->DadosCliente(tb(k.cliente));
        EXPECT_EQ(w->edtNomeSacado->text(), tb(k.nome)) << k.cliente;
    }
}

TEST_P(TelaBoletosEmissao, ABatchOfInvoicesIssuesUnattendedWithoutAPdf)
{
    QStringList abertos;
    ui_common::setAbreArquivoHook([&abertos](const QString& f) {
        abertos << f;
        return true;
    });
    QStringList sair;
    // Watches the screen while it works alone; closes it should it stay.
    test::OnModal<TfrmBoletos> tela(
        [&](TfrmBoletos* w) {
            // Called again and again while the screen is open. The count of captions doubles as a
            // limit: after 500 calls the screen is closed by force, and the check after AbreBoleto
            // fails.
            sair << w->bbtSair->text();
            if (sair.size() > 500) w->reject();
        },
        true);
    ui_common::AbreBoleto(dados("BRA", 41));
    EXPECT_LT(sair.size(), 500) << "the screen closes by itself";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Boleto"), 1) << prompts.texts().join(tb(" | ")).toStdString();
    // The batch origin 41 must store the same type and invoice link as the single origin 4. Only
    // the PDF is left out.
    EXPECT_EQ(conta("SELECT tipo_boleto FROM Rirod_Boleto"), 1);
    EXPECT_EQ(scalar(tb("SELECT codigo_nf FROM Rirod_Boleto_Assoc")).toString().trimmed(), tb("77"));
    EXPECT_TRUE(abertos.isEmpty()) << abertos.join(tb(", ")).toStdString();
    // An account without managed rules (its number not handed out) stays
    // open after the refusal, shows "Próximo > " and closes a second later.
    sair.clear();
    test::OnModal<TfrmBoletos> outra(
        [&](TfrmBoletos* w) {
            sair << w->bbtSair->text();
            if (sair.size() > 500) w->reject();
        },
        true);
    ui_common::AbreBoleto(dados("ITA", 41));
    EXPECT_LT(sair.size(), 500) << "the screen closes by itself";
    EXPECT_TRUE(sair.contains(tb("Próximo > ")));
    // Still the one slip of the BRA run: the refused account added none.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Boleto"), 1);
}

TEST_P(TelaBoletosEmissao, TheSeriesSkipsAReceivableOnASlipAndLinksTheOthers)
{
    // Already on slip 12. No such slip exists in the table, so the code in the receivable is
    // enough for it to be skipped.
    const int noBoleto = cpr("F78", "", 0, 12);
    const int livre = cpr("F79", "", 0);
    // No title number, due date or amount is set: in a series they come from each receivable, as
    // the num_doc F79 below shows.
    CamposBoleto c;
    c.conta = tb("BRA");
    c.carteira = tb("09");
    c.aceite = tb("N");
    c.localPagamento = tb("Pagável em qualquer banco");
    c.unidade = tb("0");
    OrigemBoleto o;
    o.origem = 1;
    // Asks for one slip for each receivable in cprs, not a single slip.
    o.todos = true;
    o.cliente = tb("12345678000195");
    o.cprs = {noBoleto, m_nf1, livre};
    AmbienteEmissao amb;
    amb.pastaPrograma = m_pasta.path();
    // A fixed clock before the due date of 1 March keeps the result independent of the day the
    // test runs.
    amb.agora = QDateTime(QDate(2027, 2, 1), QTime(10, 0));
    const ResultadoEmissao r = InserirBoletoGerenciador(db(), c, o, amb);
    // A skipped receivable is a warning, not a refusal, so the rest of the series goes on.
    EXPECT_TRUE(r.recusa.isEmpty());
    EXPECT_EQ(r.avisos, QStringList{tb("Não foi possível gerar o boleto da CPR F78 pois a mesma já está associada a um boleto !")});
    // Three receivables less the skipped one. The slips keep the order of cprs, so index 1 belongs
    // to livre.
    ASSERT_EQ(r.boletos.size(), 2);
    EXPECT_TRUE(r.geraPdf);
    EXPECT_EQ(scalar(tb("SELECT codigo_boleto FROM Rirod_ContaPR WHERE Cpr_Ident = :i"), {{tb("i"), livre}}).toInt(),
              r.boletos[1]);
    EXPECT_EQ(scalar(tb("SELECT num_doc FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{tb("b"), r.boletos[1]}}).toString(),
              tb("F79"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Boleto_Assoc"), 2);
}

TEST_P(TelaBoletosEmissao, RefusalsLeaveNoSlipBehind)
{
    CamposBoleto c;
    c.conta = tb("BRA");
    c.carteira = tb("09");
    c.numeroTitulo = tb("F77");
    c.vencimento = QDate(2027, 3, 1);
    c.valor = 100;
    c.localPagamento = tb("Pagável");
    c.pagador.nome = tb("Cliente Um");
    c.pagador.codigo = tb("12345678000195");
    AmbienteEmissao amb;
    amb.pastaPrograma = m_pasta.path();
    amb.agora = QDateTime(QDate(2027, 2, 1), QTime(10, 0));
    OrigemBoleto o;
    // A settled receivable.
    o.origem = 1;
    // Status 4 stops the whole request, so the message comes in recusa.
    o.cprs = {cpr("F80", "", 4)};
    EXPECT_EQ(InserirBoletoGerenciador(db(), c, o, amb).recusa,
              tb("Conta está \"Baixada\" !\rNão é possível gerar um boleto de uma conta Baixada."));
    // A counter longer than the bank's eight digits (Itaú).
    db().exec(tb("UPDATE Rirod_Banco SET NossoNumeroGer = 123456789 WHERE Codigo = 'ITA'"));
    o.cprs = {m_nf1};
    CamposBoleto itau = c;
    itau.conta = tb("ITA");
    itau.carteira = tb("109");
    const ResultadoEmissao longo = InserirBoletoGerenciador(db(), itau, o, amb);
    // The nine digits of 123456789 do not fit into eight. Unlike the settled receivable, this is
    // reported in avisos.
    EXPECT_EQ(longo.avisos, QStringList{tb("Tamanho Máximo do Nosso Número é: 8")});
    EXPECT_EQ(scalar(tb("SELECT NossoNumeroGer FROM Rirod_Banco WHERE Codigo = 'ITA'")).toLongLong(), 123456789LL)
        << "the counter is rolled back with the refused slip";
    // A link that fails takes its slip with it.
    db().exec(tb("UPDATE Rirod_Banco SET NossoNumeroGer = 5 WHERE Codigo = 'BRA'"));
    // Without this table the slip can be inserted but not linked, which forces an error halfway
    // through the work.
    db().exec(tb("DROP TABLE Rirod_Boleto_Assoc"));
    o.origem = 4;
    o.numeroNota = tb("77");
    EXPECT_ANY_THROW(InserirBoletoGerenciador(db(), c, o, amb));
    // The slip and the step of the counter must vanish together. A counter left at 6 would mean
    // that a number was used up by a slip that does not exist.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Boleto"), 0);
    EXPECT_EQ(conta("SELECT NossoNumeroGer FROM Rirod_Banco WHERE Codigo = 'BRA'"), 5);
}

TEST_P(TelaBoletosEmissao, TheFieldRulesAndAClientWithoutAddress)
{
    auto* w = show(new TfrmBoletos);
    w->DadosCliente(tb("C2"));
    EXPECT_EQ(w->edtNomeSacado->text(), tb("Sem Endereço"));
    // A client code that is no CPF or CNPJ is shown as it is.
    EXPECT_EQ(w->edtCPFCNPJSacado->text(), tb("C2"));
    // Street, number and complement are joined with blanks. With all three missing, the two
    // separators remain.
    EXPECT_EQ(w->edtLogradouro->text(), tb("  "));
    ASSERT_TRUE(w->selecionaConta(tb("ITA")));
    EXPECT_FALSE(w->selecionaConta(tb("NENHUMA")));
    w->edtAceite->clear();
    // A real key press is needed, since setText would not pass through the key handling that
    // refuses the letter.
    QTest::keyClick(w->edtAceite, Qt::Key_X);
    EXPECT_EQ(prompts.lastText(), tb("Tipo de aceite inválido! Informe S ou N"));
    EXPECT_EQ(w->edtAceite->text(), QString());
    QTest::keyClicks(w->edtAceite, tb("S"));
    EXPECT_EQ(w->edtAceite->text(), tb("S"));
    // The second layout requires a title number of 7 digits, so 123 is refused and the field
    // emptied.
    w->cbxLayout->setCurrentIndex(1);
    w->edtNumeroTitulo->setText(tb("123"));
    // setText does not send editingFinished, so the test sends it to run the field's check.
    emit w->edtNumeroTitulo->editingFinished();
    EXPECT_EQ(prompts.lastText(), tb("Por favor, informe o Número do Título com 7 posições numéricas."));
    EXPECT_TRUE(w->edtNumeroTitulo->text().isEmpty());
    w->edtCPFCNPJSacado->setText(tb("12345678000195"));
    emit w->edtCPFCNPJSacado->editingFinished();
    EXPECT_EQ(w->edtCPFCNPJSacado->text(), tb("12.345.678/0001-95"));
}

// A plain TEST: these rules are functions of their arguments and need neither a database nor a
// screen.
TEST(TelaBoletosRegras, TextsOfThePlaceOfPaymentAndTheInstructions)
{
    // The fine is 2% of 1000 = 20,00. The daily interest is 0.033% of 1000 = 0,33, so the rate is
    // a percentage and not an amount.
    EXPECT_EQ(InstrucoesBanco422(2, *Currency::parse(u"0.033"), 1000),
              (QStringList{tb("Após o vencimento cobrar multa de 2,00%(20,00)"),
                           tb("Após o vencimento cobrar juros de R$0,33 ao dia.")}));
    struct Caso {
        const char* perfil;
        const char* banco;
        const char* atual;
        const char* esperado;
    };
    // The first profile replaces text already present and names the bank, dropping that ending
    // when the bank is empty. The other profile fills in only an empty field and leaves the bank
    // out.
    for (const Caso& k : std::initializer_list<Caso>{
             {"Ulmo-SP", "ITAU", "Já preenchido", "Pagável em qualquer banco até a data do vencimento. Após, somente no ITAU."},
             {"Ulmo-SP", "", "Já preenchido", "Pagável em qualquer banco até a data do vencimento."},
             {"Outro", "ITAU", "Já preenchido", "Já preenchido"},
             {"Outro", "ITAU", "", "Pagável em qualquer banco até a data do vencimento."}})
        EXPECT_EQ(AjustaLocalPagamento(tb(k.perfil), tb(k.banco), tb(k.atual)), tb(k.esperado)) << k.perfil << k.atual;
    // Marks without a value are replaced by nothing, both times %NOTA% occurs, and the blanks
    // around them stay.
    EXPECT_EQ(InstrucoesDaConta(tb("NF %NOTA% - %NFSE% %NOTA%"), QString(), QString()), tb("NF  -  "));
    EXPECT_EQ(CNPJDaUnidade(tb("12345678000195")), tb("12.345.678/0001-95"));
    // A CNPJ that is already formatted must come through unchanged.
    EXPECT_EQ(CNPJDaUnidade(tb("12.345.678/0001-95")), tb("12.345.678/0001-95"));
    EXPECT_TRUE(AceiteValido(tb("S")));
    EXPECT_FALSE(AceiteValido(tb("s")));
    // A date field holding only its mask counts as no valid date.
    EXPECT_EQ(VerificaCamposGerenciado(tb("  /  /    "), tb("1"), tb("x"))->mensagem, tb("Data de vencimento inválida !"));
    // A blank title number counts as missing. The result also names the field at fault.
    EXPECT_EQ(VerificaCamposGerenciado(tb("01/03/2027"), tb(" "), tb("x"))->campo, tb("edtNumeroTitulo"));
    EXPECT_EQ(VerificaCamposGerenciado(tb("01/03/2027"), tb("1"), tb(""))->mensagem, tb("Local do Pagamento Inválido !"));
    // An empty result means that every check passed, so callers must test it before reading
    // mensagem or campo.
    EXPECT_FALSE(VerificaCamposGerenciado(tb("01/03/2027"), tb("1"), tb("x")));
    EXPECT_EQ(VerificaSacadoCedente(tb(""), tb("1"), tb("c"), tb("d"))->mensagem, tb("Favor digitar o nome do sacado !"));
    EXPECT_EQ(VerificaSacadoCedente(tb("a"), tb("1"), tb("c"), tb(""))->mensagem, tb("Favor digitar o CNPJ/CPF do cedente !"));
}

LAVRIX_INSTANTIATE_DB_TEST(TelaBoletosEmissao);

} // namespace lavrix::bankslips::tfrmboletos_test
