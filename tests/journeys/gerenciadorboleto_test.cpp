// The slip manager through the program as apps/lavrix assembles it: a user
// whose only right is the payables side of the command ("D2M2") opens it
// from "Financeiro", finds a client's slip by its due range and reads what
// is attached to it on page "Dados"; then acts on a Bradesco account's
// slips: prints one (the PDF read back), settles one by hand, cancels one,
// moves a due date that falls on a Saturday, e-mails two and sends them in
// a remittance; and settles a paid one from the bank's return file.
#include "jornada.h"

#include "bankslips/bancosteste.h"
#include "bankslips/retornobradescoteste.h"
#include "bankslips/screens/acoesgerenciadorboleto.h"
#include "bankslips/screens/paineldadosboleto.h"
#include "bankslips/screens/panels/listaretornoboleto.h"
#include "bankslips/screens/tfrm_gerenciador_boleto_baixa.h"
#include "bankslips/screens/tfrm_gerenciador_boleto.h"
#include "platform/dataset/recordset.h"
#include "shell/main/tmain_form.h"
#include "shell/security/passwordhash.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/shellopen.h"
#include "agenda/emailteste.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace lavrix::test {
namespace {

// Each test seeds its own rows through the helpers here, then drives the manager as the clerk BIA
// and checks both the screen and the tables. preparaBoletos comes first, because the other helpers
// and the login refer to the account, clients and user it inserts. The screen helpers find a slip
// by its code, so a test keeps only the codes that the seeding returned.
class SlipManager : public Journey {
protected:
    // Seeds three slips of which just one, kept in m_boleto, is due in April 2027 for client C1.
    // The other two differ from it in one thing each, the month or the client, so a search that
    // ignored either filter would list more than one row. Only m_boleto gets receivables and a
    // remittance.
    void preparaBoletos()
    {
        const QDate venc(2027, 4, 10);
        db().execBatch(QStringLiteral(
            "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_conta, ger_boleto) VALUES "
            "('BRA', 'Bradesco Centro', 'R$', '237', '1234', '98765', 1);"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES "
            "('C1', 'Construtora Alfa', 'Construtora Alfa SA', 'Ativo', 'C'), ('C2', 'Beta', 'Beta SA', 'Ativo', 'C');"
            "INSERT INTO Rirod_NotaF (Numero, Cliente, Valor, Numero_NFSE, Status) VALUES ('501', 'C1', 300, '77', 1);"));
        // Inserts an open slip (situacao 0) and returns the code the database gave it. The
        // client's code also fills nome_sacado, and ++m_nosso gives each slip its own number: 1, 2
        // and 3 for the three calls below.
        const auto boleto = [&](const char* cliente, const QDate& d) {
            return scalar(QStringLiteral("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, codigo_cliente, data_vencimento, situacao, "
                                         "tipo_boleto, valor_liquido, nome_sacado, nosso_numero) VALUES ('BRA', :c, :v, 0, 0, 300, "
                                         ":c, :n) RETURNING codigo_boleto"),
                          {{QStringLiteral("c"), QString::fromLatin1(cliente)}, {QStringLiteral("v"), d.startOfDay()},
                           {QStringLiteral("n"), QString::number(++m_nosso)}})
                .toInt();
        };
        // This code ties the receivables and the remittance below to the slip, so it has to be
        // stored before they are inserted.
        m_boleto = boleto("C1", venc);
        boleto("C1", venc.addMonths(3));
        boleto("C2", venc);
        // Two receivables of 150 make up the slip's 300, and both carry note 501. That is why page
        // "Dados" is expected to show two receivables totalling 300,00 but a single note.
        for (const char* doc : {"R-1", "R-2"})
            db().exec(QStringLiteral("INSERT INTO Rirod_ContaPR (Numdoc, NumNf, Cliente, Tipo, Valor, Status, Dt_Vencim, codigo_boleto) "
                                     "VALUES (:d, '501', 'C1', 'R', 150, 2, :v, :b)"),
                      {{QStringLiteral("d"), QString::fromLatin1(doc)}, {QStringLiteral("v"), venc.startOfDay()},
                       {QStringLiteral("b"), m_boleto}});
        // Dated 20 days before the due date, 21/03/2027. The generated code is needed for the list
        // row that follows, which is what puts the slip in the remittance.
        const int remessa = scalar(QStringLiteral("INSERT INTO Rirod_Boleto_Remessa (usuario, data, qtd_arquivos, valor_total, "
                                                  "nome_arquivo, diretorio_arquivo, codigo_conta_bancaria) VALUES ('ANA', :d, 1, 300, "
                                                  "'CB0001.REM', '/remessas', 'BRA') RETURNING codigo"),
                                   {{QStringLiteral("d"), venc.addDays(-20).startOfDay()}})
                                .toInt();
        db().exec(QStringLiteral("INSERT INTO Rirod_Boleto_Remessa_Lista (codigo_remessa, codigo_boleto, vencimento, valor_boleto) "
                                 "VALUES (:r, :b, :v, 300)"),
                  {{QStringLiteral("r"), remessa}, {QStringLiteral("b"), m_boleto}, {QStringLiteral("v"), venc.startOfDay()}});
        // The finance clerk: payables at level 2, nothing else.
        const int id = scalar(QStringLiteral("INSERT INTO Rirod_Sistema (Codigo, Nome, Ac_area, Status, Acesso) VALUES "
                                             "('BIA', 'Bia Souza', 'M2', 1, 1) RETURNING id_usuario"))
                           .toInt();
        // The password row points to the user by the generated id_usuario, not by the code 'BIA',
        // and holds the hash of the same text that the tests type at login.
        db().exec(QStringLiteral("INSERT INTO Rirod_SenhaUsuario (IdUsuario, SenhaHash, DtCriacao) VALUES (:i, :h, :d)"),
                  {{QStringLiteral("i"), id}, {QStringLiteral("h"), shell::hashPassword(QStringLiteral("Boleto#1"))},
                   {QStringLiteral("d"), QDateTime::currentDateTime()}});
    }
    // The Bradesco account's printing set up, the defaults a settlement
    // posts with and the document type it is posted as.
    void preparaBradesco()
    {
        // The updates have no WHERE, so they change every account and slip present at this moment.
        // Run it after preparaBoletos, or there is nothing to update, and before boletoComReceber,
        // or the 200 slips would be given a valor_boleto of 300.
        db().execBatch(QStringLiteral(
            "UPDATE Rirod_Banco SET b_agencia_dv = '5', b_conta_dv = '6', b_carteira = '09', b_especietitulo = 'DM - Duplicata', "
            "layoutImpressao = '01 - Padrão', NossoNumeroGer = 1;"
            "UPDATE Rirod_Boleto SET carteira = '09', especie_doc = 'DM', num_doc = '701', valor_boleto = 300, "
            "cpfcnpj_sacado = '12345678000195', data_emissao = '2027-03-01 00:00:00';"
            "UPDATE Rirod_Default_ SET LanJuros = 'JUR', LanVenda = 'HON';"
            "INSERT INTO Rirod_TipoDoc (Codigo, Descricao) VALUES ('DEP', 'Depósito');"));
    }
    // A slip of 200,00 due 10/04/2027 on the Bradesco account with its one
    // receivable, open.
    int boletoComReceber(const char* doc)
    {
        const QDate venc(2027, 4, 10);
        // The number goes on from the slips already made: after preparaBoletos has used 1 to 3,
        // the first slip made here gets 4. m_nosso then holds the number of the newest slip until
        // the next call.
        const int b = scalar(QStringLiteral("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, codigo_cliente, data_vencimento, "
                                            "situacao, tipo_boleto, valor_boleto, valor_liquido, nome_sacado, nosso_numero, "
                                            "carteira, especie_doc) VALUES ('BRA', 'C1', :v, 0, 0, 200, 200, 'Construtora Alfa SA', "
                                            ":n, '09', 'DM') RETURNING codigo_boleto"),
                             {{QStringLiteral("v"), venc.startOfDay()}, {QStringLiteral("n"), QString::number(++m_nosso)}})
                          .toInt();
        // The receivable starts with Status 2 and nothing paid (Valor_pg 0). Its Numdoc is the doc
        // passed in, which the tests later use to look it up, so each call needs a different one.
        db().exec(QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_pg, "
                                 "Valor_Or, Moeda, Status, Dt_Vencim, Dt_Progr, codigo_boleto) VALUES ('FAT', :d, 'C1', 'R', "
                                 "'HON', 'ADM', 200, 0, 200, 'R$', 2, :v, :v, :b)"),
                  {{QStringLiteral("d"), QString::fromLatin1(doc)}, {QStringLiteral("v"), venc.startOfDay()},
                   {QStringLiteral("b"), b}});
        return b;
    }
    // BIA logged in, the manager opened from the menu and C1's slips due
    // in April 2027 listed.
    bankslips::TFrm_Gerenciador_Boleto* abreGerenciadorAbril()
    {
        // A failed login or a screen that did not open gives nullptr, which callers must check
        // before using the result. An ASSERT macro cannot be used here because it returns without
        // a value, and this method returns a pointer.
        if (!logIn(QStringLiteral("BIA"), QStringLiteral("Boleto#1"))) return nullptr;
        runCommand(QStringLiteral("BGerenciadordeBoleto1"));
        auto* w = screen<bankslips::TFrm_Gerenciador_Boleto>();
        if (!w) return nullptr;
        type(w, QStringLiteral("edtCliente"), QStringLiteral("C1"));
        type(w, QStringLiteral("edtVencimentoDe"), QStringLiteral("01/04/2027"));
        type(w, QStringLiteral("edtVencimentoAte"), QStringLiteral("30/04/2027"));
        EXPECT_TRUE(click(w, QStringLiteral("btnProcura")));
        return w;
    }
    // The slip made the current and only selected row of the list.
    void selecionaBoleto(bankslips::TFrm_Gerenciador_Boleto* w, int boleto)
    {
        // The row is searched for on each call instead of being remembered, since the list is read
        // again after some actions and a slip may then stand on another row.
        for (int i = 0; i < w->boletos()->recordCount(); ++i)
            if (w->boletos()->valueAt(i, QStringLiteral("codigo_boleto")).toInt() == boleto) {
                // The current row and the grid's selection are set separately. Both are moved to
                // the slip so that an action finds the same one whichever of the two it goes by.
                w->boletos()->setRow(i);
                ui_common::selecionaLinhas(w->cxGridBoletos, {i});
                return;
            }
        // This marks the test as failed but does not stop it, so the steps after it run with
        // whatever row was selected before.
        ADD_FAILURE() << "slip " << boleto << " not listed";
    }
    // Reads the state from the table, not from the list on screen. The tests expect 0 for an open
    // slip, 2 for a cancelled one and 3 for a settled one; a null would also read as 0.
    int situacao(int boleto)
    {
        return scalar(QStringLiteral("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{QStringLiteral("b"), boleto}})
            .toInt();
    }
    // Code of C1's April slip, 0 until preparaBoletos has run.
    int m_boleto = 0;
    // Last number given to a slip; both ways of seeding raise it, so numbers do not repeat within
    // a test.
    int m_nosso = 0;
};

TEST_P(SlipManager, APayablesClerkFindsAClientsSlipAndReadsItsDetails)
{
    // The clerk's user is part of this data, so the login below depends on it having run.
    preparaBoletos();
    ASSERT_TRUE(logIn(QStringLiteral("BIA"), QStringLiteral("Boleto#1")));
    // Drops what the login left, so that the exact comparison below sees only the messages of the
    // command.
    prompts.clear();
    runCommand(QStringLiteral("BGerenciadordeBoleto1"));
    auto* w = screen<bankslips::TFrm_Gerenciador_Boleto>();
    ASSERT_NE(w, nullptr) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
    // The receivables' code is asked first and its refusal told; the
    // payables' code then grants the command.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Nível de segurança insuficiente para acesso a esta função.")});
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gerenciador de Boleto"));
    // One manager: the command again brings it back.
    {
        LenientPrompts quiet(&prompts);
        runCommand(QStringLiteral("BGerenciadordeBoleto1"));
    }
    // The same pointer as before shows that the second command did not build another manager.
    EXPECT_EQ(screen<bankslips::TFrm_Gerenciador_Boleto>(), w);
    prompts.clear();
    EXPECT_EQ(w->boletos()->recordCount(), 0);  // nothing open falls due today

    type(w, QStringLiteral("edtCliente"), QStringLiteral("C1"));
    type(w, QStringLiteral("edtVencimentoDe"), QStringLiteral("01/04/2027"));
    type(w, QStringLiteral("edtVencimentoAte"), QStringLiteral("30/04/2027"));
    ASSERT_TRUE(click(w, QStringLiteral("btnProcura")));
    expectNoMessages();
    EXPECT_EQ(find<QLabel>(w, QStringLiteral("lblNomeCliente"))->text(), QStringLiteral("Construtora Alfa"));
    // Of the three slips seeded, the July one falls outside the dates and C2's belongs to another
    // client, which leaves one.
    ASSERT_EQ(w->boletos()->recordCount(), 1);
    EXPECT_EQ(w->boletos()->value(QStringLiteral("codigo_boleto")).toInt(), m_boleto);
    // The slip row itself holds no note number. The seeded rows lead to it through the
    // receivables: codigo_boleto to NumNf '501', and from that note to its Numero_NFSE '77'.
    EXPECT_EQ(w->boletos()->value(QStringLiteral("NumeroNFSe")).toString(), QStringLiteral("77"));

    w->pgcPrincipal->setCurrentIndex(1);
    EXPECT_EQ(w->pnlTopo->height(), 489);
    bankslips::PainelDadosBoleto* dados = w->pgcDados;
    EXPECT_EQ(dados->grdCPR->gridModel()->recordCount(), 2);
    EXPECT_EQ(dados->grdCPR->footerText(dados->grdCPR->columnByField(QStringLiteral("Valor"))), QStringLiteral("300,00"));
    EXPECT_EQ(dados->grdNF->gridModel()->recordCount(), 1);
    EXPECT_EQ(dados->grdRemessa->gridModel()->recordCount(), 1);
    EXPECT_EQ(find<QLineEdit>(w, QStringLiteral("edtRemArquivo"))->text(), QStringLiteral("CB0001.REM"));
    EXPECT_EQ(dados->grdEmails->gridModel()->recordCount(), 0);
    closeScreens();
}

// One long session in which every action gets a slip of its own, so that one step does not spoil
// the next: R-3 is settled, R-4 cancelled, R-5 and R-6 mailed and then remitted. m_boleto is
// printed first and edited later, because it is the one already in a remittance. The messages are
// cleared between steps, as several checks compare the whole list or its size.
TEST_P(SlipManager, TheClerkPrintsSettlesCancelsAndMovesTheDueDateOfSlips)
{
    preparaBoletos();
    preparaBradesco();
    const int aBaixar = boletoComReceber("R-3");
    const int aCancelar = boletoComReceber("R-4");
    // The order in the braces is the order of creation, so the first code belongs to R-5 and the
    // second to R-6.
    const QList<int> aEnviar{boletoComReceber("R-5"), boletoComReceber("R-6")};
    db().exec(QStringLiteral("UPDATE Rirod_Boleto SET email_sacado = 'financeiro@alfa.test' WHERE codigo_boleto IN (:a, :b)"),
              {{QStringLiteral("a"), aEnviar[0]}, {QStringLiteral("b"), aEnviar[1]}});
    // The remittance set up on the account, and the payers' data it sends.
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao, CNPJ, Endereco, num_endereco, Bairro, Cidade, Cep, UF) VALUES "
        "('U1', 'Matriz', 'Advocacia São João', '11222333000181', 'Rua Três', '10', 'Savassi', 'Belo Horizonte', "
        "'30110-000', 'MG');"
        "UPDATE Rirod_Banco SET arq_remessa = 1, layoutRemessa = 'C400', seq_remessa_boleto = 15, Unidade = 'U1', "
        "b_codigocedente = '4567', dias_baixa = 30;"
        "UPDATE Rirod_Boleto SET cpfcnpj_sacado = '12345678909', aceite = 'NAO', data_emissao = '2027-03-01 00:00:00', "
        "endereco_sacado = 'Rua Ébano', numero_sacado = '7', bairro_sacado = 'Centro', cidade_sacado = 'São Paulo', "
        "uf_sacado = 'SP', cep_sacado = '01310-100', local_pagto = 'Pagável em qualquer banco';"));
    // The firm's mail server, reached over STARTTLS.
    test::SmtpTestServer smtp;
    ASSERT_TRUE(smtp.isRunning()) << smtp.error().toStdString();
    // The port is taken from the running server, so the settings can only be built and saved after
    // it has started.
    mail::EmailConfig cfg = configEmailTeste(smtp.port());
    cfg.email = QStringLiteral("cobranca@escritorio.test");
    mail::gravaConfigEmail(db(), cfg);
    auto* w = abreGerenciadorAbril();
    ASSERT_NE(w, nullptr);
    // The April slips of C1 are m_boleto and R-3 to R-6, five in all; the July slip and C2's stay
    // out.
    ASSERT_EQ(w->boletos()->recordCount(), 5);
    const auto seleciona = [&](int boleto) { selecionaBoleto(w, boleto); };
    prompts.clear();

    // Print: the PDF the viewer would open carries the slip's value.
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true);  // the wait window
    QStringList abertos;
    ui_common::setAbreArquivoHook([&abertos](const QString& f) {
        abertos << f;
        return true;
    });
    seleciona(m_boleto);
    ASSERT_TRUE(click(w, QStringLiteral("btnImprimirBoleto")));
    // The hook holds a reference to the local list abertos, so it is removed before that list goes
    // out of scope.
    ui_common::setAbreArquivoHook({});
    expectNoMessages();
    ASSERT_EQ(abertos.size(), 1);
    QProcess pdf;
    // Needs the pdftotext program on the machine. The final "-" sends the text to standard output,
    // where it is read below; if the program cannot start, the wait returns false and the test
    // stops there.
    pdf.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), abertos.first(), QStringLiteral("-")});
    ASSERT_TRUE(pdf.waitForFinished(60000));
    const QString texto = QString::fromUtf8(pdf.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(QStringLiteral("300,00"))) << texto.toStdString();
    // 10/04/2027 is itself a Saturday. The seeding wrote it straight to the table, and the print
    // is expected to show it as stored.
    EXPECT_TRUE(texto.contains(QStringLiteral("10/04/2027"))) << texto.toStdString();

    // A manual settlement through its dialog.
    seleciona(aBaixar);
    // The answer is registered before the button is pressed, because the dialog opens during that
    // click. An ASSERT inside the lambda leaves only the lambda, not the test.
    modals.on(QStringLiteral("TFrm_Gerenciador_Boleto_Baixa"), [this](QWidget* m) {
        auto* d = qobject_cast<bankslips::TFrm_Gerenciador_Boleto_Baixa*>(m);
        ASSERT_NE(d, nullptr);
        d->cbTipoDocumento->setCurrentIndex(0);
        type(d, QStringLiteral("edtDataCredito"), QStringLiteral("12042027"));
        type(d, QStringLiteral("edtDataBaixa"), QStringLiteral("12042027"));
        d->Btn_Baixa->click();
        d->close();
    });
    ASSERT_TRUE(click(w, QStringLiteral("btnBaixaBoleto")));
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Baixa realizada com sucesso !")});
    EXPECT_EQ(situacao(aBaixar), 3);
    // par1 is compared as text, hence the slip's code turned into a string. Exactly one row is
    // expected, so a settlement audited twice would fail too.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'GerBoleto' AND Operacao = 'BaixaBoleto' "
                                    "AND par1 = :b"),
                     {{QStringLiteral("b"), QString::number(aBaixar)}})
                  .toInt(),
              1);
    EXPECT_EQ(w->boletos()->value(QStringLiteral("situacao")).toInt(), 3);  // the list was read again
    prompts.clear();

    // Cancelling a slip never sent asks once.
    seleciona(aCancelar);
    // The reply must be waiting before the click, since the question is put while the click is
    // being handled.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, QStringLiteral("btnCancelarBoleto")));
    EXPECT_EQ(prompts.texts().last(), QStringLiteral("Boleto cancelado com sucesso !"));
    // Two messages in total: the question answered with Yes and the success notice. A second
    // question would make it three.
    EXPECT_EQ(prompts.texts().size(), 2);
    EXPECT_EQ(situacao(aCancelar), 2);
    // The receivable must be released from the cancelled slip; either null or 0 counts as no slip.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT codigo_boleto FROM Rirod_ContaPR WHERE Numdoc = 'R-4'")).isNull() ||
                scalar(QStringLiteral("SELECT codigo_boleto FROM Rirod_ContaPR WHERE Numdoc = 'R-4'")).toInt() == 0);
    prompts.clear();

    // The slip that went in a remittance asks before it is edited; a due
    // date on a Saturday is stored on the Monday and the receivables follow.
    seleciona(m_boleto);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, QStringLiteral("btnEditar")));
    EXPECT_EQ(prompts.records().size(), 1);
    // 8 May 2027 is a Saturday, so two days are added and the table is expected to hold Monday the
    // 10th.
    type(w, QStringLiteral("edt_data_vencimento"), QStringLiteral("08/05/2027"));
    ASSERT_TRUE(click(w, QStringLiteral("btnGravar")));
    EXPECT_FALSE(w->acoes->editando());
    EXPECT_EQ(scalar(QStringLiteral("SELECT data_vencimento FROM Rirod_Boleto WHERE codigo_boleto = :b"),
                     {{QStringLiteral("b"), m_boleto}})
                  .toDate(),
              QDate(2027, 5, 10));
    // R-1 and R-2 were seeded without a Dt_Progr, so a count of 2 can only come from saving the
    // slip.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ContaPR WHERE codigo_boleto = :b AND Dt_Progr = :d"),
                     {{QStringLiteral("b"), m_boleto}, {QStringLiteral("d"), QDate(2027, 5, 10).startOfDay()}})
                  .toInt(),
              2);
    prompts.clear();

    // Two slips e-mailed together: sent in batch, each with its PDF, and
    // kept in the mail history of the manager.
    QList<int> linhas;
    // The rows are collected now, not earlier, because the settlement, the cancellation and the
    // edit may have changed what the list holds and in what order.
    for (int i = 0; i < w->boletos()->recordCount(); ++i)
        if (aEnviar.contains(w->boletos()->valueAt(i, QStringLiteral("codigo_boleto")).toInt())) linhas << i;
    ASSERT_EQ(linhas.size(), 2);
    w->boletos()->setRow(linhas.first());
    ui_common::selecionaLinhas(w->cxGridBoletos, linhas);
    modals.on(QStringLiteral("TFrm_Gerenciador_Boleto_Opc_Envio"), [this](QWidget* d) {
        d->findChild<QCheckBox*>(QStringLiteral("Chq_Boleto"))->setChecked(true);
        // The Yes is queued before the confirm button is pressed, for the question that follows
        // from it.
        prompts.answer(ui::Answer::Yes);
        d->findChild<QPushButton*>(QStringLiteral("Btn_Confimar"))->click();
    });
    ASSERT_TRUE(click(w, QStringLiteral("btnEnviarEmail")));
    // Waits until the server has received both messages, since the checks below read them from the
    // server and not from the screen.
    ASSERT_TRUE(smtp.waitForMessages(2)) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
    for (const QJsonObject& m : smtp.messages()) {
        EXPECT_EQ(m[QStringLiteral("to")].toArray().first().toString(), QStringLiteral("financeiro@alfa.test"));
        bool pdfAnexo = false;
        // The PDF may be any part of the message, so all parts are looked at and one match is
        // enough.
        for (const QJsonValue& parte : m[QStringLiteral("parts")].toArray())
            pdfAnexo = pdfAnexo || parte.toObject()[QStringLiteral("content_type")].toString() == QStringLiteral("application/pdf");
        EXPECT_TRUE(pdfAnexo);
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_EnvioEmail WHERE modulo = 'GerenciadorBoleto' AND "
                                    "identificacao IN (:a, :b)"),
                     {{QStringLiteral("a"), QString::number(aEnviar[0])}, {QStringLiteral("b"), QString::number(aEnviar[1])}})
                  .toInt(),
              2);
    prompts.clear();

    // Their remittance: the file written where the clerk chose, with one
    // detail record per slip, and the slips now carried by it.
    QTemporaryDir pasta;
    // The folder prompt is answered before the folder button is pressed, and the folder is chosen
    // before the file is generated. The temporary folder lives until the test ends, so the file
    // can still be read after the dialog closes.
    modals.on(QStringLiteral("TFrm_Gerenciador_Boleto_Remessa"), [this, &pasta](QWidget* d) {
        prompts.answerFile(pasta.path());
        d->findChild<QAbstractButton*>(QStringLiteral("btnPasta"))->click();
        d->findChild<QAbstractButton*>(QStringLiteral("Btn_Gerar"))->click();
    });
    ASSERT_TRUE(click(w, QStringLiteral("btnGerarRemessa")));
    const QStringList arquivos = QDir(pasta.path()).entryList(QDir::Files);
    ASSERT_EQ(arquivos.size(), 1) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
    QFile arquivo(pasta.filePath(arquivos.first()));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QList<QByteArray> registros = arquivo.readAll().split('\n');
    int detalhes = 0;
    // Detail records begin with 1 and the header with 0. The empty piece that split leaves after a
    // final line break begins with neither and is not counted.
    for (const QByteArray& r : registros)
        if (r.startsWith('1')) ++detalhes;
    EXPECT_EQ(detalhes, 2);
    EXPECT_TRUE(registros.first().startsWith("01REMESSA")) << registros.first().toStdString();
    // The seeding put only m_boleto in a remittance, so a row for these two slips must come from
    // the one just generated.
    for (int b : aEnviar)
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Boleto_Remessa_Lista WHERE codigo_boleto = :b"),
                         {{QStringLiteral("b"), b}})
                      .toInt(),
                  1);
    closeScreens();
}

// The bank's return file read from the manager: the paid record ticked and
// settled on the date the clerk confirms; the slip ends paid, the list is
// read again and the slip's reconciliation history shows the file's row.
TEST_P(SlipManager, TheClerkSettlesAPaidSlipFromTheBanksReturnFile)
{
    preparaBoletos();
    preparaBradesco();
    // The slip's number is read from m_nosso just below, before R-8 is created and raises it.
    // After the three seeded slips this one is number 4, padded to 00000000004.
    const int pago = boletoComReceber("R-7");
    // The nosso número as Bradesco writes it: 11 digits and the digit of
    // the wallet and number by modulo 11 (remainder 1 is "P").
    const QString numero = QString::number(m_nosso).rightJustified(11, QLatin1Char('0'));
    const int resto = bankslips::bancosteste::refResto11(QStringLiteral("09") + numero, 7);
    // The digit is 11 minus the remainder, so a remainder of 5 gives 6. Remainders 0 and 1 would
    // give 11 and 10, two characters, and are replaced by "0" and "P" to keep the whole at 12
    // characters.
    const QByteArray nossoNumero =
        (numero + (resto == 0 ? QStringLiteral("0") : resto == 1 ? QStringLiteral("P") : QString::number(11 - resto))).toLatin1();
    const int aberto = boletoComReceber("R-8");  // not in the file: stays open
    // The bank's file: the slip paid in full on 13/04/2027, and a payment
    // of a title the firm does not hold.
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("CB130401.RET"));
    // Amounts are in cents padded with zeros, so 0000000020000 is 200,00 and 0000000005000 is
    // 50,00; dates are day, month and two-digit year, so 130427 is 13/04/2027. The second number
    // matches no seeded slip.
    bankslips::retornoteste::gravaTitulosRetornoBradesco(
        caminho,
        {{nossoNumero.constData(), "06", "100427", "0000000020000", "0000000020000", "130427", "130427"},
         {"000000099917", "06", "100427", "0000000005000", "0000000005000", "130427", "130427"}},
        "130427");

    auto* w = abreGerenciadorAbril();
    ASSERT_NE(w, nullptr);
    selecionaBoleto(w, pago);
    prompts.clear();
    QStringList lidos;
    modals.on(QStringLiteral("TFrm_Gerenciador_Boleto_Retorno"), [&](QWidget* d) {
        find<QComboBox>(d, QStringLiteral("Cb_Conta"))->setCurrentIndex(0);
        prompts.answerFile(caminho);
        click(d, QStringLiteral("SpeedButton1"));
        auto* lista = find<bankslips::ListaRetornoBoleto>(d, QStringLiteral("Lst_Boletos"));
        using C = bankslips::ListaRetornoBoleto;
        // The rows are copied to text while the dialog is open and compared after it has closed.
        // The check on lista keeps the loop from running if the list was not found.
        for (int i = 0; lista && i < lista->topLevelItemCount(); ++i)
            lidos << lista->texto(i, C::ColStatus) + QLatin1Char(' ') + lista->texto(i, C::ColIdBoleto) + QLatin1Char(' ') +
                         lista->texto(i, C::ColValorPago);
        // Ticks just the first row, the slip the firm holds, so the totals below must read one
        // slip and 200,00 without the other title's 50,00.
        if (lista && lista->topLevelItemCount() > 0) lista->topLevelItem(0)->setCheckState(0, Qt::Checked);
        EXPECT_EQ(find<QLabel>(d, QStringLiteral("Lbl_QtdSel"))->text().toStdString(), "1");
        EXPECT_EQ(find<QLabel>(d, QStringLiteral("Lbl_ValorSel"))->text().toStdString(), "200,00");
        auto* tipo = find<QComboBox>(d, QStringLiteral("Cb_TipoDoc"));
        tipo->setCurrentIndex(tipo->findText(QStringLiteral("DEP - Depósito")));
        // Two days after the bank's 13/04/2027, so the checks can tell the clerk's date from the
        // one in the file.
        type(d, QStringLiteral("Edt_DataBaixa"), QStringLiteral("15042027"));
        prompts.answer(ui::Answer::Yes);
        EXPECT_TRUE(click(d, QStringLiteral("Btn_Baixa")));
        d->close();
    });
    ASSERT_TRUE(click(w, QStringLiteral("btnArquivoRetorno")));
    EXPECT_EQ(modals.seen(QStringLiteral("TFrm_Gerenciador_Boleto_Retorno")), 1);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QStringLiteral(", ")).toStdString();
    // Each row reads status, slip code, amount paid. The unknown title has no slip code, which
    // leaves two spaces in a row in "1  50,00".
    EXPECT_EQ(lidos.join(QStringLiteral(" | ")).toStdString(), QStringLiteral("0 %1 200,00 | 1  50,00").arg(pago).toStdString());
    EXPECT_EQ(prompts.texts().join(QStringLiteral(" | ")).toStdString(),
              QStringLiteral("Atenção, deseja realmente baixar as CPRs com a data de baixa 15/04/2027 ?  | "
                             "Baixa realizada com sucesso !")
                  .toStdString());

    EXPECT_EQ(situacao(pago), 3);
    EXPECT_EQ(situacao(aberto), 0);
    // The settled receivable goes from Status 2 to 4, while R-8, absent from the file, keeps its
    // 2.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM Rirod_ContaPR WHERE Numdoc = 'R-7'")).toInt(), 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM Rirod_ContaPR WHERE Numdoc = 'R-8'")).toInt(), 2);
    // Looks for the posting on the 15th, the date typed in the dialog; one posted with the file's
    // date would not be counted.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Dt_baixa = :d"),
                     {{QStringLiteral("d"), QDate(2027, 4, 15).startOfDay()}})
                  .toInt(),
              1);
    // The manager read its list again, on the same slip.
    EXPECT_EQ(w->boletos()->value(QStringLiteral("codigo_boleto")).toInt(), pago);
    EXPECT_EQ(w->boletos()->value(QStringLiteral("situacao")).toInt(), 3);

    w->pgcPrincipal->setCurrentIndex(1);
    bankslips::PainelDadosBoleto* dados = w->pgcDados;
    dados->setCurrentWidget(dados->tsConciliacao);
    EXPECT_EQ(dados->tabText(dados->currentIndex()), QStringLiteral("Hist.Conciliação Bancária"));
    ui_common::Grid* g = dados->grdConciliacao;
    ASSERT_EQ(g->gridModel()->recordCount(), 1);
    // Gives the text of a field in the first row, which is enough because one row was just
    // asserted. value(0) yields an empty value instead of failing when a column has none.
    const auto celula = [g](const char* campo) {
        return g->gridModel()->columnValues(g->columnByField(QString::fromLatin1(campo))).value(0).toString();
    };
    EXPECT_EQ(celula("seq_registro"), QStringLiteral("321"));
    EXPECT_EQ(celula("nome_arquivo"), QStringLiteral("CB130401.RET"));
    EXPECT_EQ(celula("Conciliado_Texto"), QStringLiteral("Sim"));
    // Compared as an amount and not as text, so the way the grid formats the value does not
    // matter.
    EXPECT_EQ(Currency::fromVariant(g->gridModel()->columnValues(g->columnByField(QStringLiteral("valor_recebido"))).value(0)),
              *Currency::parse(QStringLiteral("200")));
    closeScreens();
}

// The TEST_P bodies above run only through this instantiation, which supplies their parameter.
LAVRIX_INSTANTIATE_DB_TEST(SlipManager);

} // namespace
} // namespace lavrix::test
