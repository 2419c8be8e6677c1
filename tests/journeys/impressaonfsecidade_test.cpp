// The city NFS-e prints in the program as apps/lavrix assembles it: the
// invoice register opened from the menu finds the issued invoices; Belo
// Horizonte's "Imprimir várias NFS-e" and Nova Lima's print, run as the city
// wizard runs them, show their city's layout in the report runner; Yelvar's
// mail, ticked, writes the PDF into the report folder and goes to the
// program's mail dialog.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "invoices/screens/painelpesquisanotaf.h"
#include "invoices/screens/tform_notaf.h"
#include "nfse_transmission/novalima/tform_impnfsenl.h"
#include "nfse_transmission/rules/tform_nfse.h"
#include "nfse_transmission/screens/tform_nfse_wizard.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/reports/relatorios.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace lavrix::test {
namespace {

class ImpressaoNFSeCidadeJornada : public Journey {
protected:
    void TearDown() override
    {
        ui_common::setExibeRelatorio(nullptr);
        core::datamGer().setInstalacao({});
        Journey::TearDown();
    }
};

TEST_P(ImpressaoNFSeCidadeJornada, TheCityPrintsOfTheRegistersInvoices)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().execBatch(QStringLiteral(
        "INSERT INTO Rirod_Municipio_ibge (codigo, nome) VALUES ('3106200', 'Belo Horizonte'), ('3144805', 'Nova Lima');"
        "INSERT INTO Rirod_Unidade (Codigo, Razao, CNPJ, codigo_municipio) VALUES ('U1', 'Escritório Centro', '12345678000195', "
        "'3106200');"
        "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, email_nfse) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', "
        "'Ativo', 'C', 'um@cliente.test');"
        "INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Unidade, Valor, Numero_NFSE, rps_numero, rps_CodVerificacao, "
        "rps_DataEmissao, codigo_municipio_IBGE, Cidade_NFSe, rps_lista_servico, Data) VALUES "
        "('42', 'C1', 'Cliente Um SA', 'U1', 1500, '201500000000042', 9, 'X1Y2', '2015-03-10T14:05:09', '3106200', 1, '1714', "
        "'2015-03-10'), "
        "('43', 'C1', 'Cliente Um SA', 'U1', 900, '77', 10, 'Z9', '2015-03-11', '3144805', 2, '1714', '2015-03-11');"));
    QStringList exibidos;
    ui_common::setExibeRelatorio([&exibidos](report::Report& r, const QString& titulo) {
        exibidos << titulo << r.prepare().lines().join(QLatin1Char(' '));
    });

    // The register lists both cities' invoices, ordered by "Data".
    runCommand(QStringLiteral("NotasFiscais1"));
    auto* w = screen<invoices::TForm_Notaf>();
    ASSERT_TRUE(w);
    w->pesquisa->edtProc->setText(QStringLiteral("4"));
    w->pesquisa->udata->setChecked(false);
    w->pesquisa->rgOrdem->setCurrentIndex(2);
    ASSERT_TRUE(click(w, "SpeedButton3"));
    ASSERT_EQ(w->notas().recordCount(), 2);

    // Both marked in the register. "Nota Fiscal  - NFSe" opens the city
    // wizard on the register's rows and marks; a click in the wizard's grid
    // is the register's selection and current invoice too. "Impressão: ":
    // Nova Lima's 43 is refused in Belo Horizonte's wizard; 42's "Confirma"
    // prints Belo Horizonte's layout in the register's order and narrows the
    // register to the city.
    ui_common::selecionaLinhas(w->DBGrid1, {0, 1});
    QString titulo;
    int ordem = -1, linhasApos = -1;
    modals.on(QStringLiteral("TForm_NFSe_Wizard"), [&](QWidget* t) {
        auto* wiz = static_cast<nfse_transmission::TForm_NFSe_Wizard*>(t);
        titulo = wiz->windowTitle();
        wiz->FormShow();
        EXPECT_TRUE(wiz->radios.value(nfse_transmission::OperacaoWizardNFSe::GerarNfse)->isEnabled());
        wiz->radios.value(nfse_transmission::OperacaoWizardNFSe::Impressao)->setChecked(true);
        EXPECT_TRUE(click(t, "btnProximoPasso1"));
        ASSERT_EQ(wiz->gridNotas->gridModel()->recordCount(), 2);
        EXPECT_EQ(wiz->btnProximoPasso2->text(), QStringLiteral("Confirma"));
        EXPECT_EQ(wiz->tabPasso2->selecao().size(), 2);
        EXPECT_FALSE(wiz->btnProximoPasso2->isEnabled());
        const auto clica = [&](int linha) { wiz->gridNotas->view()->setCurrentIndex(wiz->gridNotas->gridModel()->index(linha, 0)); };
        clica(1);
        EXPECT_EQ(ui_common::linhasSelecionadas(w->DBGrid1), QList<int>{1});
        EXPECT_EQ(w->notas().value(QStringLiteral("Numero")).toString(), QStringLiteral("43"));
        prompts.clear();
        EXPECT_TRUE(click(t, "btnProximoPasso2"));
        EXPECT_EQ(prompts.lastText(),
                  QStringLiteral("Foi identificado notas com municípios diferentes, não é possível emitir o relatório !"));
        EXPECT_TRUE(exibidos.isEmpty());
        clica(0);
        EXPECT_EQ(ui_common::linhasSelecionadas(w->DBGrid1), QList<int>{0});
        ASSERT_EQ(wiz->tabPasso2->selecao().size(), 1);
        EXPECT_EQ(wiz->tabPasso2->selecao().first().numero, QStringLiteral("42"));
        EXPECT_TRUE(click(t, "btnProximoPasso2"));
        EXPECT_EQ(wiz->paginas->currentWidget(), wiz->tabPasso2);
        ordem = wiz->OrdemImpressao;
        linhasApos = wiz->gridNotas->gridModel()->recordCount();
        t->close();
    });
    ASSERT_TRUE(click(w, "BtNFSe"));
    EXPECT_EQ(titulo, QStringLiteral("Nota Fiscal de Serviços Eletrônica"));
    ASSERT_EQ(exibidos.size(), 2);
    EXPECT_EQ(exibidos[0], QStringLiteral("NOTAS FISCAIS DE BELO HORIZONTE-MG"));
    EXPECT_EQ(ordem, 2);
    EXPECT_EQ(linhasApos, 1);
    // The narrowing stays after the wizard, until the user searches again.
    EXPECT_EQ(w->notas().recordCount(), 1);
    EXPECT_EQ(w->lblContagem->text(), QStringLiteral("1"));
    ASSERT_TRUE(click(w, "SpeedButton3"));
    EXPECT_EQ(w->notas().recordCount(), 2);

    exibidos.clear();
    nfse_transmission::TForm_NFSe bh(db());
    bh.edtNF = {QStringLiteral("42")};
    ASSERT_TRUE(bh.btnImprimirVariasClick());
    ASSERT_EQ(exibidos.size(), 2);
    EXPECT_EQ(exibidos[0], QStringLiteral("NOTAS FISCAIS DE BELO HORIZONTE-MG"));
    EXPECT_TRUE(exibidos[1].contains(QStringLiteral("2015/42"))) << exibidos[1].toStdString();
    EXPECT_TRUE(exibidos[1].contains(QStringLiteral("10/03/2015 às 14:05:09")));

    exibidos.clear();
    nfse_transmission::TForm_ImpNFSeNL nl(db());
    nl.edtNF = {QStringLiteral("43")};
    ASSERT_TRUE(nl.btnImprimirVariasClick());
    ASSERT_EQ(exibidos.size(), 2);
    EXPECT_EQ(exibidos[0], QStringLiteral("NOTAS FISCAIS DE NOVA LIMA-MG"));
    EXPECT_TRUE(exibidos[1].contains(QStringLiteral("Prefeitura Municipal de Nova Lima / MG"))) << exibidos[1].toStdString();

    // Yelvar, ticked: no print shown, the mail goes to the program's mail dialog.
    exibidos.clear();
    core::datamGer().setInstalacao(QStringLiteral("Yelvar"));
    bh.chkEnviaEmail = true;
    prompts.clear();
    QString assuntoEmail;
    modals.on(QStringLiteral("TFrm_EnviarEmail"), [&assuntoEmail](QWidget* m) {
        assuntoEmail = m->findChild<QLineEdit*>(QStringLiteral("Edt_Assunto"))->text();
        m->findChild<QPushButton*>(QStringLiteral("Btn_Fechar"))->click();
    });
    ASSERT_TRUE(bh.btnImprimirVariasClick());
    EXPECT_TRUE(exibidos.isEmpty());
    EXPECT_EQ(modals.seen(QStringLiteral("TFrm_EnviarEmail")), 1);
    EXPECT_TRUE(assuntoEmail.startsWith(QStringLiteral("NFS-e - "))) << assuntoEmail.toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(ImpressaoNFSeCidadeJornada);

} // namespace
} // namespace lavrix::test
