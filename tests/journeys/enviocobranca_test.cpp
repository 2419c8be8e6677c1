// The collection remittance through the program as apps/lavrix assembles
// it: "0 Envio de Cobrança" is hidden until a component rule shows it; the
// item opens "Exportar Notas Fiscais", a bank 001 agreement is locked, the
// receivables are searched and selected, the file is written, the borderô
// taken and the sending confirmed into each receivable.
#include "jornada.h"

#include "bankslips/screens/painelenviocob.h"
#include "bankslips/screens/tform_enviacob.h"
#include "shell/main/tmain_form.h"
#include "ui_common/pickers/tform_entrcad.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace lavrix::test {
namespace {

// Adds nothing to Journey. It gives the TEST_P below, and the instantiation at the end, a suite
// name of their own.
class EnvioCobranca : public Journey {};

TEST_P(EnvioCobranca, AnAgreementsReceivablesAreWrittenNumberedAndMarkedAsSent)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    QAction* item = window->findChild<QAction*>(QStringLiteral("enviacob"));
    ASSERT_TRUE(item);
    // Checked before the rule is inserted, so that the visible item after the restart can be put
    // down to the two rows added next.
    EXPECT_FALSE(item->isVisible());
    // RETURNING hands back the generated Sec_id from the same statement, and the access row below
    // is tied to the component through it.
    const int id = db().scalar(QStringLiteral("INSERT INTO Rirod_secComponente (Sec_Form, Sec_componente, IDForm) "
                                              "VALUES ('Main_Form', 'enviacob', 0) RETURNING Sec_id"))
                       .toInt();
    db().exec(QStringLiteral("INSERT INTO Rirod_secAcesso (Seca_Sec_id, Seca_tipo, Seca_conteudo, Seca_Visible, Seca_edit, "
                             "Seca_obrigatorio) VALUES (:s, 99, '', 1, 1, 0)"),
              {{QStringLiteral("s"), id}});
    // The agreement starts with Bordero at 3. That number decides two later checks: the
    // receivables carry borderô 3 and the agreement moves on to 4.
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Cob_endereco, Cob_Bairro, Cob_CEP, Cob_Cidade, "
        "Cob_UF) VALUES ('12345678000199', 'Um', 'Cliente Um SA', 'Ativo', 'C', 'Rua A, 10', 'Centro', '30130-010', "
        "'Belo Horizonte', 'MG');"
        "INSERT INTO RIROD_COBRANCA (Codigo, Numero, Nome, Agencia, DVAgencia, Conta, DVConta, Bordero, TipoContrato) "
        "VALUES ('BB-COB', '001', 'BANCO DO BRASIL', '1234', '5', '12345678', '9', 3, '17');"
        "INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao, CNPJ) VALUES ('MATRIZ', 'Matriz', 'Escritorio Modelo', "
        "'11222333000181');"));
    // Two open receivables of 400 that differ only in Numdoc. The single :d value fills
    // acceptance, due and scheduled dates alike, and StatusCob starts at 0, so the 3 found at the
    // end comes from the sending.
    for (const char* n : {"501", "502"})
        db().exec(QStringLiteral("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Valor_pg, Valor_Or, "
                                 "Desconto, Dt_aceite, Dt_Vencim, Dt_Progr, Status, StatusCob) VALUES ('DM', :n, "
                                 "'12345678000199', 'R', 400, 0, 400, 0, :d, :d, :d, 2, 0)"),
                  {{QStringLiteral("n"), QString::fromLatin1(n)}, {QStringLiteral("d"), QDate(2027, 2, 10).startOfDay()}});
    // The rule was written while the first session was already open, so the program is started
    // again before the menu is checked. The item is then looked up afresh instead of reusing the
    // pointer from the earlier window.
    ASSERT_TRUE(restart(QStringLiteral("norvik"), QStringLiteral("63571")));
    item = window->findChild<QAction*>(QStringLiteral("enviacob"));
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isVisible());

    runCommand(QStringLiteral("enviacob"));
    auto* w = screen<bankslips::TForm_EnviaCob>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Exportar Notas Fiscais"));
    QComboBox* bancos = w->operacao->cbxBanco;
    bancos->setCurrentIndex(bancos->findData(QStringLiteral("BB-COB")));
    ASSERT_TRUE(click(w, "btnTravado"));
    // Registered before the click, because the picker opens and has to be answered while the click
    // is still running. The cast relies on the class name the handler is registered under.
    modals.on(QStringLiteral("TForm_entrcad"), [](QWidget* m) {
        auto* d = static_cast<ui_common::TForm_entrcad*>(m);
        d->BitBtn1->click();
    });
    ASSERT_TRUE(click(w, "btnBuscaUnidades"));
    EXPECT_EQ(w->operacao->edtRazao->text(), QStringLiteral("Escritorio Modelo"));
    // The unit row holds 14 bare digits, 11222333000181; the field shows them with the CNPJ mask.
    EXPECT_EQ(w->operacao->edtCNPJ->text(), QStringLiteral("11.222.333/0001-81"));
    type(w, "edtConvenio", "1234567");
    const QString caminho = dir.filePath(QStringLiteral("remessa001.rem"));
    type(w, "edtPath", caminho);

    w->pgcEnvio->setCurrentIndex(1);
    ASSERT_TRUE(click(w, "btnProcurar"));
    ASSERT_EQ(w->busca->grdContas->rowCount(), 2);
    ASSERT_TRUE(click(w, "btnTodos"));
    // Stands before any answer is queued, so a message raised by the search or the selection fails
    // here and is not taken for part of the sending.
    expectNoMessages();

    w->pgcEnvio->setCurrentIndex(2);
    ASSERT_EQ(w->envio->grdTitulos->rowCount(), 2);
    // The answers are queued first because the one click writes the file, takes the borderô and
    // confirms the sending before it returns.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnGeraCnab"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Trimming drops the final line break, which would otherwise give an empty fifth element.
    // Inner lines may still end in a carriage return, so the header is compared by its beginning
    // only.
    const QList<QByteArray> linhas = f.readAll().trimmed().split('\n');
    ASSERT_EQ(linhas.size(), 4);
    EXPECT_TRUE(linhas[0].startsWith("01REMESSA01COBRANCA"));
    // The stored number is the next one to use: 3 was taken by this remittance, leaving 4.
    EXPECT_EQ(scalar("SELECT Bordero FROM RIROD_COBRANCA WHERE Codigo = 'BB-COB'").toInt(), 4);
    // The receivable's borderô is the bank number followed by the agreement's number padded to
    // five digits: 001 and 3 give 00100003.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE StatusCob = 3 AND Bordero = '00100003' AND "
                     "Portador = 'BB-COB'")
                  .toInt(),
              2);
    // The run must leave no rows behind in CobrTemp.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CobrTemp").toInt(), 0);
    // The match ends at "por ", so whatever the history line says after it is left unchecked.
    EXPECT_TRUE(scalar("SELECT Historico FROM Rirod_ContaPR WHERE Numdoc = '501'")
                    .toString()
                    .contains(QStringLiteral("- Enviado por CNAB para o banco BANCO DO BRASIL na conta BB-COB por ")));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

} // namespace

// GoogleTest runs a TEST_P only for an instantiated suite; without this line the test above would
// not execute.
LAVRIX_INSTANTIATE_DB_TEST(EnvioCobranca);

} // namespace lavrix::test
