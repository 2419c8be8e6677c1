// "Exportar Notas Fiscais" headless on both engines: locking an agreement,
// the search and the selection with its limit, a bank 001 run (the file read
// back by its positions, the borderô taken with Yes, the confirmation with
// "IMEDIAT"), "Confirma Envio" on an empty work table, the deletions and the
// printout, and unlocking.
#include "support/screentest.h"

#include "bankslips/screens/painelenviocob.h"
#include "bankslips/screens/tform_enviacob.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/report/bandedreport.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace lavrix::bankslips::tform_enviacob_test {

namespace {
QString u(const char* t) { return QString::fromUtf8(t); }

// Stands in for the selection windows, which would wait for a user. It answers the request for a
// unit with a fixed name and CNPJ parted by a tab, and gives back the current value for other
// requests, as if nothing had been chosen.
class UnidadeEscolhida : public ui_common::Seletores {
public:
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        return p.operacao == QLatin1String("IniciaUnidadeEndereco") ? u("Escritorio Modelo\t11222333000181") : p.atual;
    }
};

// The remittance as the bank reads it: records of 400 between CR LF.
QStringList registros(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Splitting at LF leaves an empty piece after the last record, which is dropped; the CR is cut
    // off so that the length checked later is that of the record itself. A file that cannot be
    // opened gives an empty list, which the count of records then catches.
    QStringList out;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (!l.isEmpty()) out << QString::fromLatin1(l.endsWith('\r') ? l.chopped(1) : l);
    return out;
}
} // namespace

class EnviaCob : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The base set-up may skip the engine or fail, and returning from it does not stop this
        // function.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = u("ANA");
        core::installService<ui_common::Seletores>(std::make_shared<UnidadeEscolhida>());
        // BB1 has what a bank 001 run needs, with borderô 7 as the next number and 17 as its
        // contract type; 237 is there for the differences on the screen. The holiday on 11 January
        // is there for the expected credit date.
        db().execBatch(u("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Cob_endereco, Cob_Bairro, "
                         "Cob_CEP, Cob_Cidade, Cob_UF) VALUES ('12345678000199', 'Um', 'Cliente Um SA', 'Ativo', 'C', "
                         "'Rua A, 10', 'Centro', '30130-010', 'Belo Horizonte', 'MG');"
                         "INSERT INTO RIROD_COBRANCA (Codigo, Numero, Nome, Agencia, DVAgencia, Conta, DVConta, Bordero, "
                         "TipoContrato, Instrucao1, Instrucao2, Mensagem) VALUES ('BB1', '001', 'Banco do Brasil', '1234', "
                         "'5', '12345678', '9', 7, '17', '06', '00', 'Nao receber');"
                         "INSERT INTO RIROD_COBRANCA (Codigo, Numero, Nome, Agencia, Conta, DVConta) VALUES "
                         "('237', '237', 'Bradesco', '1', '2', '3');"
                         "INSERT INTO rirod_banco (Codigo, Descricao, Saldo) VALUES ('BB1', 'Conta BB', 1);"
                         "INSERT INTO Rirod_Feriados (Dia, Mes, Descricao) VALUES (11, 1, 'Feriado local');"));
        // Three receivables of 600, total 1800, alike in client and due date. That makes the limit
        // easy to follow and lets the grouping put them all in one row.
        for (int i = 1; i <= 3; ++i)
            db().exec(u("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Valor_pg, Valor_Or, Desconto, "
                        "Dt_aceite, Dt_Vencim, Dt_Progr, Status, StatusCob) VALUES ('DM', :n, '12345678000199', 'R', 600, 0, 600, 0, "
                        ":a, :v, :v, 2, 0)"),
                      {{u("n"), QString::number(i)}, {u("a"), QDate(2026, 12, 1).startOfDay()},
                       {u("v"), QDate(2027, 1, 8).startOfDay()}});
    }
    void TearDown() override
    {
        // The selector and the report viewer are installed for the whole program. The viewer set
        // by a test holds a reference to one of its locals, so it must be gone before another test
        // prints.
        core::installService<ui_common::Seletores>(nullptr);
        ui_common::setExibeRelatorio(nullptr);
        core::session().clear();
        ScreenTest::TearDown();
    }
    TForm_EnviaCob* abre()
    {
        // The screen gets the fixture's clock, so its idea of today stays at 30 December 2026,
        // before the due date of the receivables.
        auto* w = show(new TForm_EnviaCob(nullptr, relogio));
        return w;
    }
    void trava(TForm_EnviaCob* w, const char* codigo)
    {
        QComboBox* cb = w->operacao->cbxBanco;
        // The agreement is chosen by the code kept as the item's data and not by the text shown.
        // An unknown code gives -1, which leaves nothing selected.
        cb->setCurrentIndex(cb->findData(u(codigo)));
        // A fatal failure here leaves the helper alone; the calling test goes on with its next
        // line.
        ASSERT_TRUE(click(w, u("btnTravado")));
    }
    int contagem(const char* sql) { return scalar(u(sql)).toInt(); }

    core::ManualClock relogio{QDateTime(QDate(2026, 12, 30), QTime(9, 30))};
    QTemporaryDir pasta;
};

TEST_P(EnviaCob, LockingShowsTheAgreementAndTheOtherTabs)
{
    auto* w = abre();
    EXPECT_EQ(w->windowTitle(), u("Exportar Notas Fiscais"));
    // The work tabs stay hidden until an agreement is locked.
    EXPECT_FALSE(w->pgcEnvio->isTabVisible(1));
    EXPECT_FALSE(isEnabled(w, u("edtCarteira")));
    ASSERT_TRUE(click(w, u("btnTravado")));
    EXPECT_EQ(prompts.lastText(), u("Nenhum Banco Foi Selecionado"));
    // The refusal must leave the lock button usable, so that a bank can be chosen and the lock
    // tried again.
    EXPECT_TRUE(w->operacao->btnTravado->isEnabled());

    // Bank 237 shows the kind of document and bank 001 does not. Locking them one after the other
    // in the same window also proves that the field is hidden again.
    trava(w, "237");
    EXPECT_TRUE(w->operacao->cbxEspecie->isVisibleTo(w));
    // An answer is queued before the click that raises the question, because the question is
    // answered while the click is still running.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, u("btnLivre")));
    trava(w, "BB1");
    EXPECT_FALSE(w->operacao->cbxEspecie->isVisibleTo(w));
    EXPECT_TRUE(w->pgcEnvio->isTabVisible(1));
    // Wallet, number and borderô come from the agreement's row: 17, 001 and 7.
    EXPECT_EQ(w->operacao->edtCarteira->text(), u("17"));
    EXPECT_EQ(w->operacao->edtNumero->text(), u("001"));
    EXPECT_EQ(w->operacao->edtBordero->text(), u("7"));
    EXPECT_FALSE(w->operacao->cbxBanco->isEnabled());
    EXPECT_EQ(w->operacao->edtOcorrencia->text(), u("01"));
    EXPECT_EQ(w->operacao->cbxPadrao->currentText(), u("CNAB 400"));

    // No to the question keeps it locked.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, u("btnLivre")));
    EXPECT_TRUE(w->pgcEnvio->isTabVisible(1));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, u("btnLivre")));
    EXPECT_FALSE(w->pgcEnvio->isTabVisible(1));
    // Unlocking clears what the agreement had filled in as well as freeing the bank list.
    EXPECT_TRUE(w->operacao->edtCarteira->text().isEmpty());
    EXPECT_TRUE(w->operacao->cbxBanco->isEnabled());
}

TEST_P(EnviaCob, ABank001RunWritesTheFileTakesTheBorderoAndConfirms)
{
    auto* w = abre();
    trava(w, "BB1");
    ASSERT_TRUE(click(w, u("btnBuscaUnidades")));
    EXPECT_EQ(w->operacao->edtRazao->text(), u("Escritorio Modelo"));
    // The selector gave the bare digits; the screen adds the punctuation.
    EXPECT_EQ(w->operacao->edtCNPJ->text(), u("11.222.333/0001-81"));
    type(w, u("edtConvenio"), u("1234567"));
    const QString caminho = pasta.filePath(u("cobranca.rem"));
    type(w, u("edtPath"), caminho);

    w->pgcEnvio->setCurrentIndex(1);
    ASSERT_TRUE(click(w, u("btnProcurar")));
    ASSERT_EQ(w->busca->grdContas->rowCount(), 3);
    EXPECT_EQ(w->busca->grdContas->item(0, 14)->text(), u("Não Cobrado"));
    EXPECT_EQ(w->busca->grdContas->item(0, 15)->text(), u("Liberado p/ Baixa"));
    EXPECT_EQ(w->busca->lblValor->text().trimmed(), u("1,800.00"));
    // The limit is the sum at which the selection stops, not a ceiling. After the first 600 it is
    // not yet reached, so the second goes in and makes 1200; the third is left out.
    type(w, u("edtValorEnviar"), u("1000"));
    ASSERT_TRUE(click(w, u("btnTodos")));
    EXPECT_EQ(prompts.lastText(), u("Um total de 1,200.00 foi enviado para seleção."));
    EXPECT_FALSE(w->busca->btnTodos->isEnabled());

    // The third, marked, goes in; the first, already there, only the summary.
    w->busca->grdContas->selectRow(2);
    // Adds the first row to the selection without dropping the third, so one click meets both a
    // new receivable and one already sent.
    w->busca->grdContas->selectionModel()->select(w->busca->grdContas->model()->index(0, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    prompts.clear();
    // The earlier limit is removed so that it has no say in what the marked rows do.
    type(w, u("edtValorEnviar"), u(""));
    ASSERT_TRUE(click(w, u("btnMarcados")));
    // Comparing the whole list proves that a single summary appears and no separate message for
    // the row that was left out.
    EXPECT_EQ(prompts.texts(), QStringList{u("Algumas duplicatas não foram enviadas para o arquivo. Provavelmente, porque "
                                             "elas ja foram selecionadas num envio anterior. Verifique !")});

    w->pgcEnvio->setCurrentIndex(2);
    // Two rows from the limited selection and one from the marked ones; a duplicate of the first
    // would make four rows and 2,400.00.
    EXPECT_EQ(w->envio->grdTitulos->rowCount(), 3);
    EXPECT_EQ(w->envio->lblValor->text().trimmed(), u("1,800.00"));
    EXPECT_EQ(w->envio->grdTitulos->item(0, 11)->text(), u("Cliente Um SA"));

    prompts.clear();
    // Three answers for four texts, because the end of the file's generation is only announced.
    // The others ask whether to generate the file, to take the borderô and to confirm the sending.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, u("btnGeraCnab")));
    const QStringList t = prompts.texts();
    // Fatal, as the lines below index the list; on failure the texts that did appear are printed.
    ASSERT_GE(t.size(), 4) << t.join(u("|")).toStdString();
    EXPECT_EQ(t[0], u("Deseja gerar o Arquivo CNAB?"));
    EXPECT_EQ(t[1], u("Geração do Arquivo Terminada."));
    EXPECT_TRUE(t[2].startsWith(u("O Bordero corrente é o número 7. Só confirme se tiver certeza")));
    EXPECT_TRUE(t[3].contains(u("IRREVERSÍVEL")));
    EXPECT_EQ(t.size(), 4);

    const QStringList r = registros(caminho);
    // A header, one record for each of the three receivables and a trailer, told apart by their
    // first character: 0, 7 and 9.
    ASSERT_EQ(r.size(), 5);
    for (const QString& l : r) EXPECT_EQ(l.size(), 400);
    EXPECT_EQ(r[0].mid(0, 19), u("01REMESSA01COBRANCA"));
    EXPECT_EQ(r[1].mid(0, 1), u("7"));
    EXPECT_EQ(r[4].mid(0, 1), u("9"));

    // The run used number 7 and moved the agreement on to 8.
    EXPECT_EQ(contagem("SELECT Bordero FROM RIROD_COBRANCA WHERE Codigo = 'BB1'"), 8);
    // The borderô is written here as the bank number and five digits, 001 and 00007. The audit row
    // and the receivables must carry the same text, since it ties them together.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TEnvio' AND Operacao = 'geraCNAB' AND "
                       "Cliente = '00100007'"),
              1);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM CobrTemp"), 0);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE StatusCob = 3 AND Bordero = '00100007' AND "
                       "Portador = 'BB1'"),
              3);
    // D+1 from Friday 8: Saturday, then on past Monday 11 (a holiday) to Tuesday 12.
    EXPECT_EQ(scalar(u("SELECT Dt_Progr FROM Rirod_ContaPR WHERE Numdoc = '1'")).toDate(), QDate(2027, 1, 12));
    // The bank's own number for the title is stored during the run; the receivable was inserted
    // without one.
    EXPECT_FALSE(scalar(u("SELECT NumeroBanco FROM Rirod_ContaPR WHERE Numdoc = '1'")).toString().isEmpty());
    EXPECT_EQ(w->envio->grdTitulos->rowCount(), 0);
    // The open screen has to follow the database, or the next run would show a number already
    // used.
    EXPECT_EQ(w->operacao->edtBordero->text(), u("8"));
}

TEST_P(EnviaCob, ConfirmaEnvioOnAnEmptyTableTakesNoNumber)
{
    auto* w = abre();
    trava(w, "BB1");
    w->pgcEnvio->setCurrentIndex(2);
    prompts.clear();
    ASSERT_TRUE(click(w, u("btnConfirmaEnvio")));
    EXPECT_EQ(prompts.texts(), QStringList{u("A confirmação só pode ser gerada se algum registro for encontrado.")});
    // The refusal has to come before the number is taken, so the agreement still has 7 and no
    // audit row exists.
    EXPECT_EQ(contagem("SELECT Bordero FROM RIROD_COBRANCA WHERE Codigo = 'BB1'"), 7);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TEnvio'"), 0);
}

TEST_P(EnviaCob, ConfirmaEnvioNumbersTheRowsWithNineCharacters)
{
    auto* w = abre();
    trava(w, "BB1");
    w->pgcEnvio->setCurrentIndex(1);
    ASSERT_TRUE(click(w, u("btnProcurar")));
    // With no limit typed, all three receivables go to the work table.
    ASSERT_TRUE(click(w, u("btnTodos")));
    w->pgcEnvio->setCurrentIndex(2);

    // The printout lists the rows with their sum.
    QStringList impresso;
    // Takes the place of the viewer and keeps the printed lines, so that no window opens and the
    // text can be searched.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { impresso = r.prepare().lines(); });
    ASSERT_TRUE(click(w, u("btnImprime")));
    const QString texto = impresso.join(u("\n"));
    EXPECT_TRUE(texto.contains(u("Exportar Notas Fiscais")));
    // Printed before the deletion, so the sum is still that of three rows. The printout uses the
    // comma for decimals, unlike the labels on the screen.
    EXPECT_TRUE(texto.contains(u("1.800,00"))) << texto.toStdString();

    // Row 1 is the second receivable, number 2. Its removal leaves two for the confirmation, which
    // shows that just the rows still in the table are updated.
    w->envio->grdTitulos->setCurrentCell(1, 0);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, u("btnApagarSel")));
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM CobrTemp WHERE Numdoc = '2'"), 0);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, u("btnConfirmaEnvio")));
    // On this path the number has six digits after the bank, 001 and 000007, nine characters
    // against the eight of the file run.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Bordero = '001000007' AND StatusCob = 3"), 2);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'geraBORDERO' AND Cliente = '001000007'"), 1);
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'ConfrmCOB' AND par1 = 'Depois'"), 1);

    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, u("btnApagarTodos")));
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM CobrTemp"), 0);
}

TEST_P(EnviaCob, TheGroupingSwitchEmptiesTheBanksWorkTable)
{
    auto* w = abre();
    trava(w, "BB1");
    w->pgcEnvio->setCurrentIndex(1);
    ASSERT_TRUE(click(w, u("btnProcurar")));
    ASSERT_TRUE(click(w, u("btnTodos")));
    // The table must hold something first, or the check that the switch empties it would prove
    // nothing.
    ASSERT_EQ(contagem("SELECT COUNT(*) FROM CobrTemp"), 3);
    prompts.clear();
    // A click and not setChecked, to go the way a user does.
    w->busca->chkAgrupar->click();
    EXPECT_EQ(prompts.texts(), QStringList{u("Aviso: Quando esta opção é alterada, TODOS os itens já selecionados para "
                                             "envio são apagados.")});
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM CobrTemp"), 0);

    // Grouped: one row for the client and due date, its three receivables kept.
    ASSERT_TRUE(click(w, u("btnProcurar")));
    // The earlier rows were separate receivables, so the search is run again to build the groups.
    ASSERT_EQ(w->busca->grdContas->rowCount(), 1);
    EXPECT_EQ(w->busca->grdContas->item(0, 0)->text(), u("FAT"));
    EXPECT_TRUE(w->busca->grdContas->item(0, 5)->text().isEmpty());
    ASSERT_TRUE(click(w, u("btnTodos")));
    // The group is one row on the screen, but its receivables are kept one by one, so that they
    // can still be found from it.
    EXPECT_EQ(contagem("SELECT COUNT(*) FROM CobrTemp_Titulos"), 3);
}

LAVRIX_INSTANTIATE_DB_TEST(EnviaCob);

} // namespace lavrix::bankslips::tform_enviacob_test
