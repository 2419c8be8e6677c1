// The collection agreements through the program as apps/lavrix assembles
// it: "G Banco Cobrança" is hidden until a component rule shows it; the
// item opens the registry, an agreement of bank 001 is saved with two slip
// message lines and found again by its name.
#include "jornada.h"

#include "bankslips/data/conveniocobrancadados.h"
#include "bankslips/screens/tform_bancocob.h"
#include "platform/dataset/recordset.h"
#include "shell/main/tmain_form.h"

#include <QAction>
#include <QLineEdit>
#include <QTabWidget>

namespace lavrix::test {
namespace {

class BancoCobranca : public Journey {};

TEST_P(BancoCobranca, AComponentRuleShowsTheItemThatKeepsTheAgreements)
{
    QAction* item = nullptr;
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    item = window->findChild<QAction*>(QStringLiteral("BancoCobrana1"));
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->isVisible());

    // The rule an administrator sets on the item: visible and usable for all.
    const int id = db().scalar(QStringLiteral("INSERT INTO Rirod_secComponente (Sec_Form, Sec_componente, IDForm) "
                                              "VALUES ('Main_Form', 'BancoCobrana1', 0) RETURNING Sec_id"))
                       .toInt();
    db().exec(QStringLiteral("INSERT INTO Rirod_secAcesso (Seca_Sec_id, Seca_tipo, Seca_conteudo, Seca_Visible, Seca_edit, "
                             "Seca_obrigatorio) VALUES (:s, 99, '', 1, 1, 0)"),
              {{QStringLiteral("s"), id}});
    ASSERT_TRUE(restart(QStringLiteral("norvik"), QStringLiteral("63571")));
    item = window->findChild<QAction*>(QStringLiteral("BancoCobrana1"));
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->isEnabled());

    runCommand(QStringLiteral("BancoCobrana1"));
    auto* w = screen<bankslips::Tform_bancoCob>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Banco Cobrança"));
    ASSERT_TRUE(click(w, "btnInserir"));
    type(w, "edtCodigo", "BB-COB");
    type(w, "edtNumero", "001");
    type(w, "edtNome", "BANCO DO BRASIL");
    type(w, "edtAgencia", "1234");
    type(w, "edtDVAgencia", "5");
    type(w, "edtConta", "98765");
    type(w, "edtDVConta", "0");
    type(w, "edtMora", "3");
    ASSERT_TRUE(click(w, "btnGravar"));
    expectNoMessages();

    w->pgcPadrao->setCurrentWidget(w->tbsMensagem);
    for (const char* linha : {"Não receber após o vencimento", "Juros de 3% ao mês"}) {
        type(w, "edtMensagem", linha);
        ASSERT_TRUE(click(w, "btnNovaMensagem"));
    }
    db::Database d = db();
    EXPECT_EQ(bankslips::MensagensConvenio(d, QStringLiteral("BB-COB")),
              (QStringList{QStringLiteral("Não receber após o vencimento"), QStringLiteral("Juros de 3% ao mês")}));

    w->pgcPadrao->setCurrentWidget(w->tbsPesquisa);
    type(w, "edtPesqNome", "brasil");
    ASSERT_TRUE(click(w, "btnProcura"));
    ASSERT_EQ(w->qryPadrao->recordCount(), 1);
    EXPECT_EQ(w->qryPadrao->value(QStringLiteral("Codigo")).toString(), QStringLiteral("BB-COB"));
    EXPECT_EQ(scalar("SELECT Mora FROM RIROD_COBRANCA WHERE Codigo = 'BB-COB'").toDouble(), 3.0);
    expectNoMessages();
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(BancoCobranca);

} // namespace lavrix::test
