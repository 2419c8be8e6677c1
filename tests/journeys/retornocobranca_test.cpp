// The collection return viewer through the program as apps/lavrix assembles
// it: "Financeiro" › "A Retorno de Cobrança", hidden in the standard
// installation, shows through a component rule; the viewer reads a Bradesco
// CNAB 400 return written here, shows its report, saves it beside the file
// and settles nothing.
#include "jornada.h"

#include "bankslips/retornobradescoteste.h"
#include "bankslips/screens/tfrmretornobancario.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/shellopen.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace lavrix::test {
namespace {

// Enters the program twice around one component rule, comparing the menu item before and after,
// then opens the viewer on a return file holding a single title. That title and the seeded
// receivable share the number F77 and the amount 150.25, so the return has something it could
// settle. The text on screen and the saved report are both searched for it, and the receivable is
// read again at the end to prove that it stayed as it was.
QString rc(const char* t) { return QString::fromUtf8(t); }

class CollectionReturn : public Journey {};

TEST_P(CollectionReturn, AComponentRuleShowsTheItemAndTheViewerReadsAndSavesTheReport)
{
    ASSERT_TRUE(logIn(rc("norvik"), rc("63571")));
    QAction* item = program.menu->action(rc("RecebCob"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), rc("&A Retorno de Cobrança"));
    EXPECT_FALSE(item->isVisible());

    // The rule "Visível" and "Editável" for everyone, as the administrator
    // writes it from the menu; it holds from the next entry.
    const int regra = scalar(rc("INSERT INTO Rirod_secComponente (Sec_Form, Sec_componente, IDForm) "
                                "VALUES ('Main_Form', 'RecebCob', 0) RETURNING Sec_id"))
                          .toInt();
    // Seca_Visible and Seca_edit are the two flags behind the visible and enabled checks after the
    // restart; the row hangs on the component through the key just returned.
    db().exec(rc("INSERT INTO Rirod_secAcesso (Seca_Sec_id, Seca_tipo, Seca_conteudo, Seca_Visible, Seca_edit, "
                 "Seca_obrigatorio) VALUES (:s, 99, '', 1, 1, 0)"),
              {{rc("s"), regra}});
    ASSERT_TRUE(restart(rc("norvik"), rc("63571")));
    // Looked up again, since the earlier pointer belongs to the menu as it stood before the
    // restart.
    item = program.menu->action(rc("RecebCob"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(item->isEnabled());

    db().exec(rc("INSERT INTO Rirod_Banco (Codigo, Descricao, b_numerobanco, b_agencia, b_conta, ger_boleto) VALUES "
                 "('BRA', 'Bradesco Cobrança', '237', '5555', '11111', 0)"));
    const int cpr = scalar(rc("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Valor_pg, Status) VALUES "
                              "('FAT', 'F77', 'C1', 'R', 150.25, 0, 0) RETURNING Cpr_Ident"))
                        .toInt();
    const QString ret = dir.filePath(rc("CB1203.RET"));
    // Amounts are digits in cents, so 0000000015025 is the 150,25 looked for on screen, and dates
    // are day, month and year in six digits, so 100327 is 10 March 2027.
    bankslips::retornoteste::gravaTitulosRetornoBradesco(
        ret, {{"000000000770", "06", "100327", "0000000015025", "0000000015025", "130327", "120327", "F77"}});

    runCommand(rc("RecebCob"));
    auto* w = screen<bankslips::TFrmRetornoBancario>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), rc("Retorno Bancario"));
    expectFramesFit();
    // Chosen by the bank's code held as item data; an unknown code would give -1 and leave the box
    // with no selection.
    w->cbxBanco->setCurrentIndex(w->cbxBanco->findData(rc("BRA")));
    prompts.answerFile(ret);
    ASSERT_TRUE(click(w, "btnArquivo"));
    EXPECT_EQ(w->edtArquivo->text(), ret);
    // Cleared here so that the check after the click sees only messages raised by the reading
    // itself.
    prompts.clear();
    ASSERT_TRUE(click(w, "btnLerRetorno"));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join('|').toStdString();
    const QString texto = w->memDados->toPlainText();
    EXPECT_TRUE(texto.contains(rc("CNAB400")));
    EXPECT_TRUE(texto.contains(rc("F77")));
    EXPECT_TRUE(texto.contains(rc("150,25")));

    QStringList abertos;
    // Notes the path instead of opening the file. It holds a reference to the local list, hence
    // its removal right after the click.
    ui_common::setAbreArquivoHook([&abertos](const QString& f) {
        abertos << f;
        return true;
    });
    ASSERT_TRUE(click(w, "btnRelatorio"));
    ui_common::setAbreArquivoHook({});
    // The report's name is the whole return path, extension included, with a suffix and today's
    // date: on 12 March 2027 it would end in CB1203.RETRelatorioCNAB12032027.Txt.
    const QString relatorio = ret + rc("RelatorioCNAB") + QDate::currentDate().toString(rc("ddMMyyyy")) + rc(".Txt");
    EXPECT_EQ(abertos, QStringList({relatorio}));
    QFile f(relatorio);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(rc("F77")));
    // Nothing settled.
    EXPECT_EQ(scalar(rc("SELECT Status FROM Rirod_ContaPR WHERE Cpr_Ident = :c"), {{rc("c"), cpr}}).toInt(), 0);
    EXPECT_EQ(scalar(rc("SELECT COUNT(*) FROM Rirod_ContPrBx")).toInt(), 0);

    // A new viewer on each click.
    runCommand(rc("RecebCob"));
    int viewers = 0;
    // allWidgets also lists hidden windows. The first viewer was never closed, so a command that
    // reused it would leave the count at 1.
    for (QWidget* t : QApplication::allWidgets())
        if (qobject_cast<bankslips::TFrmRetornoBancario*>(t)) ++viewers;
    EXPECT_EQ(viewers, 2);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(CollectionReturn);

} // namespace
} // namespace lavrix::test
