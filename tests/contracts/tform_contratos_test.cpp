// The contract screen driven through its controls: the entries, insert and
// save with a refused number, the deadlines of a changed end date, the lazy
// tabs, the delete and the summary report read back.
#include "telacontratostest.h"
#include "contracts/registercontracts.h"
#include "contracts/reports/resumocontratos.h"
#include "contracts/screens/tform_contratos.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/programflags.h"
#include "core/serviceregistry.h"
#include "core/services/telacontratos.h"
#include "platform/dataset/recordset.h"
#include "platform/report/previewdialog.h"
#include "platform/report/render.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/listarestrita.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telacontrato.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

class AbaTeste : public AbaContrato {
public:
    QString titulo() const override { return "Teste"; }
    void abre(const QString& numero) override { abertas << numero; }
    void fecha() override { ++fechamentos; }
    QStringList abertas;
    int fechamentos = 0;
};

class AbaDocumentosTeste : public AbaTeste {
public:
    bool ehDocumentos() const override { return true; }
};

QStringList nomes(const QList<dados::ItemLista>& itens)
{
    QStringList l;
    for (const dados::ItemLista& i : itens) l << i.descricao;
    return l;
}

class TFormContratosTest : public test::TelaContratosTest {
protected:
    void TearDown() override
    {
        core::ModoEdicaoPermissoes = false;
        removeAbaContrato("zz_teste");
        removeSecaoFaturamento("Preços");
        TelaContratosTest::TearDown();
    }
    TForm_Contratos* abre(const QString& entrada)
    {
        auto* w = qobject_cast<TForm_Contratos*>(ui_common::createScreen("TForm_Contratos", nullptr, entrada));
        return w ? show(w) : nullptr;
    }
    // Another screen's opening on the contract of exactly that number.
    TForm_Contratos* abreContrato(const QString& numero)
    {
        ui_common::TelaContratoNumero* tela = nullptr;
        auto* w = qobject_cast<TForm_Contratos*>(ui_common::createScreenWith("TForm_Contratos", nullptr, tela));
        if (!w) return nullptr;
        tela->Abrecpr(numero);
        return show(w);
    }
    // Another screen's opening on the contracts whose number is LIKE the text.
    TForm_Contratos* abreNumero(const QString& texto)
    {
        ui_common::TelaContrato* tela = nullptr;
        auto* w = qobject_cast<TForm_Contratos*>(ui_common::createScreenWith("TForm_Contratos", nullptr, tela));
        if (!w) return nullptr;
        tela->abreext(texto);
        return show(w);
    }
    int conta(const QString& sql) { return scalar(sql).toInt(); }
};

TEST_P(TFormContratosTest, EntriesListTheContracts)
{
    auto* w = abreContrato("K-2");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lista()->recordCount(), 1);
    EXPECT_EQ(w->numeroAtual(), "K-2");
    EXPECT_EQ(find<QLabel>(w, "lblClienteExt")->text(), "Cliente Dois SA");
    EXPECT_EQ(find<QLabel>(w, "StatusBar1Panel2")->text(), "1 Contratos");

    auto* x = abreNumero("K-%");
    ASSERT_TRUE(x);
    EXPECT_EQ(x->lista()->recordCount(), 2);

    // The folder screen's service finds a contract by number.
    auto* servico = core::service<core::TelaContratos>();
    ASSERT_TRUE(servico);
    std::unique_ptr<QWidget> tela(servico->cria());
    EXPECT_TRUE(servico->Abrecpr(tela.get(), "K-1"));
    EXPECT_FALSE(servico->Abrecpr(tela.get(), "NAO-HA"));
    EXPECT_TRUE(servico->insereContrato(tela.get(), core::NovoContrato{"F-77", "C1", "", "Da pasta", "F-77"}));
    EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_Contratos WHERE Numero = 'F-77'").toString(), "Da pasta");
}

TEST_P(TFormContratosTest, InsertSavesAndARepeatedNumberIsRefused)
{
    auto* w = abre("Inicia");
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "BtInsere"));
    EXPECT_EQ(w->estado(), TForm_Contratos::Estado::Inserindo);
    EXPECT_FALSE(isEnabled(w, "BtApaga"));
    type(w, "edtNumero", "N-1");
    type(w, "edtCliente", "C1");
    ASSERT_TRUE(click(w, "BtGrava"));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(w->estado(), TForm_Contratos::Estado::Navegando);
    EXPECT_EQ(scalar("SELECT Moeda FROM Rirod_Contratos WHERE Numero = 'N-1'").toString(), "R$");
    EXPECT_EQ(w->numeroAtual(), "N-1");

    ASSERT_TRUE(click(w, "BtInsere"));
    type(w, "edtNumero", "K-1");
    db().exec("UPDATE Rirod_CliFor SET Ing = 0 WHERE Codigo = 'C2'");
    type(w, "edtCliente", "C2");
    click(w, "BtGrava");
    // Leaving the code of a party that is not foreign checks it as CPF/CNPJ.
    EXPECT_TRUE(prompts.texts().contains("CPF/CGC Invalido")) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Número de contrato já cadastrado!"));
    EXPECT_EQ(w->estado(), TForm_Contratos::Estado::Inserindo);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtCancela"));
    EXPECT_EQ(w->estado(), TForm_Contratos::Estado::Navegando);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Contratos WHERE Cliente = 'C2'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Alt.Cancel'"), 1);
}

TEST_P(TFormContratosTest, APunctuatedCnpjIsTakenAsItsDigits)
{
    db().exec("UPDATE Rirod_Default_ SET CliCNPJ = 0");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Ing) VALUES ('11222333000181', 'Empresa', 'Empresa SA', 0)");
    auto* w = abre("Inicia");
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "BtInsere"));
    type(w, "edtNumero", "N-2");
    type(w, "edtCliente", "11.222.333/0001-81");
    EXPECT_EQ(find<QLineEdit>(w, "edtCliente")->text(), "11222333000181");
    ASSERT_TRUE(click(w, "BtGrava"));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_Contratos WHERE Numero = 'N-2'").toString(), "11222333000181");
}

TEST_P(TFormContratosTest, AChangedEndReplacesTheOpenDeadline)
{
    db().exec("INSERT INTO Rirod_Agenda_table (Pasta, CodMov, Obs, Status, Aviso_dias, Data_Prazo) "
              "VALUES ('K-1', '999', 'antigo', 0, 3, :d)",
              {{"d", QDateTime(QDate(2030, 1, 1), QTime(9, 0))}});
    db().exec("UPDATE Rirod_Contratos SET Responsavel = 'A', Ren_Prazo = 30 WHERE Numero = 'K-1'");
    auto* w = abreContrato("K-1");
    ASSERT_TRUE(w);
    type(w, "edtDtFim", "31032031");
    EXPECT_EQ(w->estado(), TForm_Contratos::Estado::Editando);
    ASSERT_TRUE(click(w, "BtGrava"));
    EXPECT_EQ(w->estado(), TForm_Contratos::Estado::Navegando);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE Pasta = 'K-1' AND Obs = 'antigo'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE Pasta = 'K-1' AND CodMov = '999' AND Advogado = 'A'"), 2);
    EXPECT_EQ(db().scalar("SELECT Data_Prazo FROM Rirod_Agenda_table WHERE Pasta = 'K-1' AND Obs LIKE 'ATENCAO%'")
                  .toDateTime()
                  .date(),
              QDate(2031, 3, 1));

    // Only the observation changed: no deadline.
    type(w, "DBMemo1", "nova");
    ASSERT_TRUE(click(w, "BtGrava"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE Pasta = 'K-1'"), 2);
    EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_Contratos WHERE Numero = 'K-1'").toString(), "nova");
}

TEST_P(TFormContratosTest, TabsOpenOncePerContractAndNothingInEditingMode)
{
    AbaTeste* aba = nullptr;
    registraAbaContrato("zz_teste", [&aba](TForm_Contratos&) { return aba = new AbaTeste; });
    auto* w = abreNumero("K-%");
    ASSERT_TRUE(w && aba);
    auto* paginas = find<QTabWidget>(w, "PageControl1");
    paginas->setCurrentWidget(aba);
    paginas->setCurrentIndex(0);
    paginas->setCurrentWidget(aba);
    EXPECT_EQ(aba->abertas, QStringList({"K-1"}));
    paginas->setCurrentIndex(0);
    w->lista()->next();
    EXPECT_EQ(w->numeroAtual(), "K-2");
    core::ModoEdicaoPermissoes = true;
    paginas->setCurrentWidget(aba);
    EXPECT_EQ(aba->abertas, QStringList({"K-1"}));
    core::ModoEdicaoPermissoes = false;
    ASSERT_TRUE(click(w, "BtInsere"));
    EXPECT_FALSE(paginas->isTabVisible(paginas->indexOf(aba)));
    click(w, "BtCancela");
    EXPECT_TRUE(paginas->isTabVisible(paginas->indexOf(aba)));
}

TEST_P(TFormContratosTest, DeleteFromTheScreen)
{
    auto* w = abreContrato("K-1");
    ASSERT_TRUE(w);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtApaga"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Contratos WHERE Numero = 'K-1'"), 0);
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Contrato e seus registros associados excluídos com sucesso.\n"
                                                    "Eventuais movimentações financeiras já geradas NÃO foram apagadas."));
}

TEST_P(TFormContratosTest, SummaryReportHoldsTheContractsAndARegisteredSection)
{
    registraSecaoFaturamento("Preços", [](db::Database&, const Contrato& c) {
        return c.numero == "K-1" ? QStringList{"Sócio 350,00"} : QStringList{};
    });
    db().exec("UPDATE Rirod_Contratos SET Tipo = 'Mensal', Limite_Ft = 1 WHERE Numero = 'K-1'");
    auto* w = abreNumero("K-%");
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "BtRelatorio"));
    auto* preview = w->findChild<report::PreviewDialog*>();
    ASSERT_TRUE(preview);
    const report::Document& doc = preview->document();
    EXPECT_EQ(doc.orientation, QPageLayout::Landscape);
    const QString texto = doc.lines().join("\n");
    for (const char* t : {"Resumo de Contratos", "K-1", "K-2", "Cliente Dois SA", "Mensal", "Teto (mensal)", "Preços:",
                          "Sócio 350,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    preview->close();

    // The PDF read back by an independent reader.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("resumo.pdf");
    report::writePdf(doc, pdf);
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) GTEST_SKIP() << "pdftotext not available";
    const QString lido = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(lido.contains("Resumo de Contratos"));
    EXPECT_TRUE(lido.contains(QString::fromUtf8("Sócio 350,00")));
    EXPECT_TRUE(lido.contains("K-2"));
}

TEST_P(TFormContratosTest, ShowingReadsTheFormatsTheConditionAndTheWorkflowLists)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('MultiplasMoedas', 'V')");
    db().exec("INSERT INTO Rirod_GrupoAdvogado (Codigo, Descricao, Socio) VALUES ('S', 'Sócios', 1), ('E', 'Equipe', 0)");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, GrupoAdv, VisualizarCorrespPasta) "
              "VALUES ('C', 'Carla', 'Inativo', 'S', 1), ('D', 'Davi', 'Ativo', 'S', 0)");
    db().exec("UPDATE Rirod_Advogado SET GrupoAdv = 'E', VisualizarCorrespPasta = 1 WHERE Codigo IN ('A', 'B')");
    db().exec("INSERT INTO Rirod_Sec_Grupos (SecG_descricao, ParticipaRoleta, Inativo) "
              "VALUES ('Roleta', 1, 0), ('Velho', 1, 1), ('Comum', 0, 0)");
    core::datamGer().setInstalacao("Erlum");
    auto* w = abreContrato("K-1");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->configuracao().polo.entradas, QStringList({"Ativo", "Passivo", "Parte Interessada", "Denunciado"}));
    EXPECT_EQ(w->lista()->fieldByName("Valor_cap").displayFormat(), "###,###,##0.00");
    const ListasWorkflow& l = w->listasWorkflow();
    EXPECT_TRUE(nomes(l.advogados).contains("Davi"));
    EXPECT_FALSE(nomes(l.advogados).contains("Carla"));
    EXPECT_EQ(nomes(l.advogadosSocios), QStringList({"Davi"}));
    EXPECT_TRUE(nomes(l.correspondentes).contains("Ana"));
    EXPECT_FALSE(nomes(l.correspondentes).contains("Davi"));
    EXPECT_TRUE(nomes(l.gruposRoleta).contains("Roleta"));
    EXPECT_FALSE(nomes(l.gruposRoleta).contains("Velho"));
    EXPECT_FALSE(nomes(l.gruposRoleta).contains("Comum"));
    EXPECT_TRUE(nomes(l.gruposSeguranca).contains("Comum"));
    EXPECT_FALSE(nomes(l.gruposSeguranca).contains("Velho"));
}

TEST_P(TFormContratosTest, LookupsOfferActiveEntriesAndDeleteWaitsForAContract)
{
    db().exec("UPDATE Rirod_Advogado SET Status = 'Inativo' WHERE Codigo = 'B'");
    db().exec("UPDATE Rirod_Contratos SET Captacao = 'B' WHERE Numero = 'K-1'");
    db().exec("INSERT INTO Rirod_GrupoCliente (Codigo, Descricao, Inativo) VALUES ('G1', 'Vigente', 0), ('G2', 'Antigo', 1)");
    db().exec("INSERT INTO Rirod_Empreendimento (nome_empreendimento) VALUES ('Torre')");
    auto* w = abre("Inicia");
    ASSERT_TRUE(w);
    EXPECT_FALSE(isEnabled(w, "BtApaga"));
    auto* grupos = find<ui_common::ListaRestrita>(w, "cbGrupoEconomico");
    ASSERT_TRUE(grupos);
    EXPECT_TRUE(grupos->textosOferecidos().contains("Vigente"));
    EXPECT_FALSE(grupos->textosOferecidos().contains("Antigo"));
    EXPECT_GE(find<QComboBox>(w, "cbEmpreendimento")->findText("Torre"), 0);
    // The party's code is wide enough for a CNPJ.
    auto* parte = find<QLineEdit>(w, "edtPesqCliente");
    EXPECT_GE(parte->width(), parte->fontMetrics().horizontalAdvance("00.000.000/0000-00"));

    ASSERT_TRUE(w->Abrecpr("K-1"));
    EXPECT_TRUE(isEnabled(w, "BtApaga"));
    auto* captacao = find<ui_common::ListaRestrita>(w, "DBLookupComboBox18");
    ASSERT_TRUE(captacao);
    EXPECT_EQ(captacao->currentText(), "Bruno");
    EXPECT_FALSE(captacao->chavesOferecidas().contains("B"));
    EXPECT_TRUE(captacao->chavesOferecidas().contains("A"));
    EXPECT_TRUE(find<ui_common::ListaRestrita>(w, "cbResponsavel")->chavesOferecidas().contains("A"));
    // Nothing listed: delete is off again.
    EXPECT_FALSE(w->Abrecpr("NAO-HA"));
    EXPECT_FALSE(isEnabled(w, "BtApaga"));
}

TEST_P(TFormContratosTest, MandatoryControlsBlockTheSave)
{
    auto* w = abreContrato("K-1");
    ASSERT_TRUE(w);
    ui_common::pintaControle(find<QLineEdit>(w, "edtContato"), ui_common::corObrigatoria());
    type(w, "DBMemo1", "obs");
    ASSERT_EQ(w->estado(), TForm_Contratos::Estado::Editando);
    click(w, "BtGrava");
    EXPECT_EQ(w->estado(), TForm_Contratos::Estado::Editando);
    EXPECT_TRUE(prompts.lastText().contains("\"Contato\"")) << prompts.lastText().toStdString();
    type(w, "edtContato", "Maria");
    ASSERT_TRUE(click(w, "BtGrava"));
    EXPECT_EQ(w->estado(), TForm_Contratos::Estado::Navegando);
    EXPECT_EQ(scalar("SELECT Contato FROM Rirod_Contratos WHERE Numero = 'K-1'").toString(), "Maria");
}

TEST_P(TFormContratosTest, DocumentsTabHiddenWithoutTheDocumentStore)
{
    db().exec("UPDATE Rirod_Default_ SET GED_usar = 2");
    AbaTeste* aba = nullptr;
    registraAbaContrato("zz_teste", [&aba](TForm_Contratos&) { return aba = new AbaDocumentosTeste; });
    auto* w = abreContrato("K-1");
    ASSERT_TRUE(w && aba);
    auto* paginas = find<QTabWidget>(w, "PageControl1");
    EXPECT_FALSE(paginas->isTabVisible(paginas->indexOf(aba)));
    click(w, "BtInsere");
    click(w, "BtCancela");
    EXPECT_FALSE(paginas->isTabVisible(paginas->indexOf(aba)));
}

TEST_P(TFormContratosTest, HiddenRequesterFilterAndField)
{
    db().exec("UPDATE Rirod_Contratos SET Solicitante = 'Maria Souza' WHERE Numero = 'K-2'");
    auto* w = abre("Inicia");
    ASSERT_TRUE(w);
    EXPECT_FALSE(find<QWidget>(w, "pnlPesqSolicitante")->isVisibleTo(w));
    find<QLineEdit>(w, "edtPesqSolicitante")->setText("Maria");
    ASSERT_TRUE(w->Abrecpr());
    EXPECT_EQ(w->lista()->recordCount(), 1);
    EXPECT_EQ(w->numeroAtual(), "K-2");
    EXPECT_EQ(find<QLineEdit>(w, "edtSolicitante")->text(), "Maria Souza");
    // The record's requester survives a save of another change.
    type(w, "DBMemo1", "obs");
    ASSERT_TRUE(click(w, "BtGrava"));
    EXPECT_EQ(scalar("SELECT Solicitante FROM Rirod_Contratos WHERE Numero = 'K-2'").toString(), "Maria Souza");
}

TEST_P(TFormContratosTest, InstallationAndSessionShapeTheControls)
{
    // A session bound to its unit chooses no other.
    auto* w = abre("Inicia");
    ASSERT_TRUE(w);
    for (const char* nome : {"dbUnidade", "SpeedButtonUnidade", "DblUnidade", "SpeedButton21"})
        EXPECT_FALSE(find<QWidget>(w, nome)->isEnabled()) << nome;
    EXPECT_TRUE(find<QWidget>(w, "SB_Fornecedor")->isVisibleTo(w));
    EXPECT_TRUE(find<QWidget>(w, "chkNaoAgrupaSetor")->isHidden());
    w->close();

    core::datamGer().setInstalacao("Corlan");
    w = abre("Inicia");
    ASSERT_TRUE(w);
    EXPECT_EQ(find<QLabel>(w, "lblPesqCliente")->text(), "Outra Parte (CPF/CNPJ)");
    EXPECT_FALSE(find<QWidget>(w, "SB_Fornecedor")->isVisibleTo(w));
    w->close();

    core::datamGer().setInstalacao("QuillonSP");
    w = abre("Inicia");
    ASSERT_TRUE(w);
    EXPECT_EQ(find<QLabel>(w, "lblEmpreendimento")->text(), QString::fromUtf8("Classificação"));
    w->close();

    core::datamGer().setInstalacao("Kesh");
    w = abre("Inicia");
    ASSERT_TRUE(w);
    EXPECT_FALSE(find<QWidget>(w, "chkNaoAgrupaSetor")->isHidden());
}

// Inserting and editing ask the installation's own access codes: Norvik's
// for Norvik and Tessar, the common ones for every other.
TEST_P(TFormContratosTest, InsertAndEditAskTheInstallationsAccessCodes)
{
    struct Caso {
        const char* instalacao;
        const char *inserir, *editar;
    };
    const Caso casos[] = {
        {"", "D3T3", "D4T4"},
        {"Dravik", "D3T3", "D4T4"},
        {"NORVIK", "D3T3", "D4T4"},
        {"Norvik", "C6D3T3", "C6D4T4"},
        {"Tessar", "C6D3T3", "C6D4T4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.instalacao);
        core::datamGer().setInstalacao(c.instalacao);
        auto* w = abreContrato("K-1");
        ASSERT_TRUE(w);
        QStringList pedidos;
        ui_common::setAccessCheck([&pedidos](const QString& codigo, bool) {
            pedidos << codigo;
            return false;
        });
        ASSERT_TRUE(click(w, "BtInsere"));
        w->pedeEdicao();
        ui_common::setAccessCheck([](const QString&, bool) { return true; });
        EXPECT_EQ(pedidos, (QStringList{c.inserir, c.editar}));
        w->close();
    }
}

LAVRIX_INSTANTIATE_DB_TEST(TFormContratosTest);

} // namespace
