// The invoice register through its controls: the NFS-e situation of the
// current invoice, the unit picker and São Paulo's invoice without taker,
// the form print confirmed as printed, and the slips (deposit slip, one
// invoice, several selected) reaching screens registered by name.
#include "invoices/screens/painelacoesnotaf.h"
#include "invoices/screens/painelnotaf.h"
#include "invoices/screens/painelpesquisanotaf.h"
#include "invoices/screens/painelsituacaonotaf.h"
#include "invoices/screens/tform_notaf.h"

#include "boletosnotaduble.h"
#include "telaboletosduble.h"
#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/routines/localsettings.h"
#include "core/services/transmissaonfse.h"
#include "core/session.h"
#include "shell/onmodal.h"
#include "support/screentest.h"
#include "ui_common/boleto.h"
#include "core/routines/verificacoes.h"
#include "platform/report/page.h"
#include "ui_common/grids/grid.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telasnfse.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

using namespace lavrix;
using namespace lavrix::invoices;

namespace {

QStringList& abertosNotaF()
{
    static QStringList a;
    return a;
}

class BoletaTelaNotaF : public QDialog, public ui_common::TelaBoletaBancaria {
public:
    void inicia(const QString& t1, const QString& t2, const QString& t3, const Currency& v1, const Currency&,
                const Currency&) override
    {
        abertosNotaF() << QString("boleta %1 %2 %3 %4").arg(t1, t2, t3, v1.toString());
    }
};

class UnidadeEscolhidaNotaF : public core::SelecaoUnidade {
public:
    QVariant escolha;
    mutable int pedidos = 0;
    QVariant unidadeEscolhida() const override
    {
        ++pedidos;
        return escolha;
    }
};

class SeletoresNotaF : public ui_common::Seletores {
public:
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p.operacao;
        if (p.operacao == QLatin1String("IniciaUnidadeAtiva")) return QStringLiteral("U9");
        if (p.operacao == QLatin1String("IniciaBan")) return QStringLiteral("001");
        return p.atual;
    }
    QStringList pedidos;
};

// The city hall's exchanges as the register asks for them.
class TransmissaoNotaF : public core::TransmissaoNFSe {
public:
    bool EnviaLoteNFSe(const QStringList& notas, QProgressBar*, bool homologacao, int tamanhoLote) override
    {
        envios << notas.join(QLatin1Char(',')) + QLatin1Char('|') + QString::number(homologacao) + QLatin1Char('|') +
                      QString::number(tamanhoLote);
        return true;
    }
    QStringList envios;
    bool ConsultaLotesPendentesNFSe(const QList<qint64>&) override { return false; }
    bool ConsultaLoteNFSe(const QString&, const QString&, bool, bool) override { return false; }
    bool ConsultaNFSe(const QStringList&, bool) override { return false; }
    bool CancelaNFSe(const QStringList& notas, const QString& motivo, bool silencioso) override
    {
        pedidos << notas.join(QLatin1Char(',')) + QLatin1Char('|') + motivo + QLatin1Char('|') + QString::number(silencioso);
        return true;
    }
    QStringList pedidos;
};

// The per-unit wizard as the register opens it: what it was handed.
class EnvioNFSeNotaF : public QDialog, public ui_common::TelaNotasNFSe {
public:
    using QDialog::QDialog;
    void defineNotas(const QStringList& notas, std::function<void()> atualizaRegistro) override
    {
        *recebidas = notas;
        *atualiza = std::move(atualizaRegistro);
        QTimer::singleShot(0, this, &QDialog::accept);
    }
    QStringList* recebidas = nullptr;
    std::function<void()>* atualiza = nullptr;
};

class TelaNotaF : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::setAccessCheck([](const QString&, bool) { return true; });
        seletores = std::make_shared<SeletoresNotaF>();
        core::installService<ui_common::Seletores>(seletores);
        abertosNotaF().clear();
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Cidade, UF, Status, TipoCF) VALUES "
                  "('C1', 'Cliente Um', 'Cliente Um SA', 'Belo Horizonte', 'MG', 'Ativo', 'C')");
        db().exec("INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Valor, Retencoes, Status, Fatura, Numero_NFSE, "
                  "rps_Homologacao, rps_status, usuario_cancelamento, codigo_cancelamento, motivo_cancelamento, "
                  "Erro_Conexao, rps_numero, codigo_municipio_IBGE) VALUES "
                  "('1', 'C1', 'Cliente Um SA', 100, 0, 1, 'F1', '12345', 1, 1, NULL, NULL, NULL, 0, '10', '3106200'), "
                  "('2', 'C1', 'Cliente Um SA', 100, 0, 1, 'F2', '12346', 0, 1, NULL, NULL, NULL, 0, '11', '3106200'), "
                  "('3', 'C1', 'Cliente Um SA', 100, 0, 3, 'F3', '12347', 0, 2, 'ANA', 'C9', 'Erro de digitação', 0, "
                  "'12', '3106200'), "
                  "('4', 'C1', 'Cliente Um SA', 100, 0, 0, 'F4', NULL, 0, NULL, NULL, NULL, NULL, 1, '13', '3106200'), "
                  "('5', 'C1', 'Cliente Um SA', 250, 50, 0, 'F5', NULL, 0, NULL, NULL, NULL, NULL, 0, NULL, '3550308'), "
                  "('6', 'C1', 'Cliente Um SA', 10, 10, 0, 'F6', NULL, 0, NULL, NULL, NULL, NULL, 0, NULL, NULL), "
                  "('7', 'C1', 'Cliente Um SA', 70, 0, 0, 'F7', NULL, 0, NULL, NULL, NULL, NULL, 0, NULL, NULL)");
    }
    void TearDown() override
    {
        ui_common::unregisterScreen("TfrmBoletos");
        ui_common::unregisterScreen("TForm_BoletaB");
        core::installService<ui_common::Seletores>(nullptr);
        core::installService<core::ServicoBoletos>(nullptr);
        core::installService<core::SelecaoUnidade>(nullptr);
        ui_common::setExibeRelatorio(nullptr);
        core::InstallationSettings::setFileName({});
        core::setAccessCheck({});
        ScreenTest::TearDown();
    }
    TForm_Notaf* abre()
    {
        auto* w = show(new TForm_Notaf);
        w->inicia();
        w->pesquisa->udata->setChecked(false);
        w->Abre();
        EXPECT_EQ(w->notas().recordCount(), 7);
        return w;
    }
    static void vaiPara(TForm_Notaf* w, const char* numero)
    {
        ASSERT_TRUE(w->notas().locate("Numero", QString::fromLatin1(numero))) << numero;
    }
    static void seleciona(TForm_Notaf* w, const QStringList& numeros)
    {
        QAbstractItemView* v = w->DBGrid1->view();
        v->clearSelection();
        for (int r = 0; r < w->notas().recordCount(); ++r)
            if (numeros.contains(w->notas().valueAt(r, "Numero").toString().trimmed()))
                v->selectionModel()->select(v->model()->index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    std::shared_ptr<SeletoresNotaF> seletores;
};

TEST_P(TelaNotaF, TheSituationOfTheCurrentInvoice)
{
    auto* w = abre();
    PainelSituacaoNotaF* p = w->situacao;
    const struct {
        const char* numero;
        bool homologacao, oficial, cancelada, erro, notaEditavel, cancelavel;
    } casos[] = {
        {"1", true, false, false, false, false, true},  {"2", false, true, false, false, false, true},
        {"3", false, true, true, false, false, false},  {"4", false, false, false, true, true, true},
        {"5", false, false, false, false, true, true},
    };
    for (const auto& c : casos) {
        vaiPara(w, c.numero);
        EXPECT_EQ(!p->lblHomologacao->isHidden() && !p->pnlAmbiente->isHidden(), c.homologacao) << c.numero;
        EXPECT_EQ(!p->lblOficial->isHidden() && !p->pnlAmbiente->isHidden(), c.oficial) << c.numero;
        EXPECT_EQ(!p->pnlCancelamento->isHidden(), c.cancelada) << c.numero;
        EXPECT_EQ(!p->pnlErroConexao->isHidden(), c.erro) << c.numero;
        EXPECT_EQ(p->edtLote->isEnabled(), c.erro) << c.numero;
        EXPECT_EQ(p->edtProtocolo->isEnabled(), c.erro) << c.numero;
        EXPECT_EQ(w->PageControl1->isTabEnabled(w->PageControl1->indexOf(w->nota)), c.notaEditavel) << c.numero;
        EXPECT_EQ(w->BtCancelaNF->isEnabled(), c.cancelavel) << c.numero;
        EXPECT_EQ(w->acoes->BtImprimir->isEnabled(), c.notaEditavel) << c.numero;
    }
    vaiPara(w, "3");
    EXPECT_EQ(p->lblUsuarioCancelamento->text(), "ANA");
    EXPECT_EQ(p->lblCodigoCancelamento->text(), "C9");
    QString motivo;
    test::OnModal<QDialog> janela([&](QDialog* d) {
        motivo = d->windowTitle() + ": " + d->findChild<QPlainTextEdit*>("memTexto")->toPlainText();
        d->accept();
    });
    ASSERT_TRUE(click(w, "btnMotivoCancelamento"));
    EXPECT_EQ(motivo, "Motivo Cancelamento: Erro de digitação");
}

TEST_P(TelaNotaF, AnIssuedNFSeIsCancelledAtTheCityHallWithItsReason)
{
    db().exec("UPDATE Rirod_NotaF SET rps_CodVerificacao = 'abc' WHERE Numero = '1'");
    // Per unit the register cancels through the exchange service (the city
    // path hands the action to the wizard).
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UsaNFSePorUnidade', 'V')");
    core::datamGer().parametros() = core::ParameterCache();
    auto* w = abre();
    // Without the exchange service: the not-available message.
    vaiPara(w, "1");
    prompts.answer(ui::Answer::Yes).answerInput(QStringLiteral("Erro de valor"));
    ASSERT_TRUE(click(w, "BtCancelaNF"));
    EXPECT_EQ(prompts.lastText(), core::notAvailableMessage());
    auto transmissao = std::make_shared<TransmissaoNotaF>();
    core::installService<core::TransmissaoNFSe>(transmissao);
    // The reason asked is sent; a cancelled input sends nothing.
    prompts.answer(ui::Answer::Yes).answerInput(std::nullopt);
    ASSERT_TRUE(click(w, "BtCancelaNF"));
    EXPECT_TRUE(transmissao->pedidos.isEmpty());
    prompts.answer(ui::Answer::Yes).answerInput(QStringLiteral("Erro de valor"));
    ASSERT_TRUE(click(w, "BtCancelaNF"));
    EXPECT_EQ(transmissao->pedidos, QStringList{QStringLiteral("1|Erro de valor|0")});
    EXPECT_EQ(w->notas().value("Numero").toString().trimmed(), "1");
    core::installService<core::TransmissaoNFSe>(nullptr);
}

TEST_P(TelaNotaF, TheNFSeButtonHandsOnEveryListedInvoice)
{
    auto* w = abre();
    auto transmissao = std::make_shared<TransmissaoNotaF>();
    core::installService<core::TransmissaoNFSe>(transmissao);
    // Without the per-unit parameter the city wizard is asked for (not in this version).
    ASSERT_TRUE(click(w, "BtNFSe"));
    EXPECT_EQ(prompts.lastText(), core::notAvailableMessage());
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UsaNFSePorUnidade', 'V')");
    core::datamGer().parametros() = core::ParameterCache();
    w->Abre();
    vaiPara(w, "4");
    QStringList listadas;
    for (int r = 0; r < w->notas().recordCount(); ++r) listadas << w->notas().valueAt(r, "Numero").toString().trimmed();
    // The per-unit wizard gets every listed invoice as values and the register's refresh.
    QStringList recebidas;
    std::function<void()> atualiza;
    ui_common::registerScreen("TFrm_NFSe_Envio", [&](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        auto* tela = new EnvioNFSeNotaF(pai);
        tela->recebidas = &recebidas;
        tela->atualiza = &atualiza;
        return tela;
    });
    prompts.clear();
    ASSERT_TRUE(click(w, "BtNFSe"));
    ui_common::unregisterScreen("TFrm_NFSe_Envio");
    EXPECT_EQ(recebidas, listadas);
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_TRUE(transmissao->envios.isEmpty());
    ASSERT_TRUE(atualiza);
    vaiPara(w, "1");
    atualiza();
    EXPECT_EQ(w->notas().value("Numero").toString().trimmed(), "1");
    // Without the wizard installed the function is not available.
    ASSERT_TRUE(click(w, "BtNFSe"));
    EXPECT_EQ(prompts.lastText(), core::notAvailableMessage());
    EXPECT_TRUE(transmissao->envios.isEmpty());
    // An empty register has nothing to send.
    w->pesquisa->edtProc->setText("NAOHA");
    w->Abre();
    ASSERT_TRUE(click(w, "BtNFSe"));
    EXPECT_EQ(prompts.lastText(), "Nenhuma nota para consultar !");
    core::installService<core::TransmissaoNFSe>(nullptr);
}

TEST_P(TelaNotaF, TheUnitPickerAndTheInvoiceWithoutTaker)
{
    {
        auto* fechada = show(new TForm_Notaf);
        fechada->unidadeClick();
        EXPECT_EQ(prompts.lastText(), "Tabela não está ativa para edição\\inserção !");
    }
    auto* w = abre();
    w->PageControl1->setCurrentWidget(w->nota);
    vaiPara(w, "4");  // an RPS number: the unit stays
    EXPECT_FALSE(w->nota->btnUnidade->isEnabled());
    EXPECT_TRUE(w->nota->chkSemTomador->isHidden());
    vaiPara(w, "5");
    EXPECT_FALSE(w->nota->chkSemTomador->isHidden());  // São Paulo
    ASSERT_TRUE(click(w, "btnUnidadeNota"));
    EXPECT_EQ(seletores->pedidos, QStringList{"IniciaUnidadeAtiva"});
    EXPECT_TRUE(w->notas().isEditing());
    EXPECT_EQ(w->notas().value("Unidade").toString(), "U9");
    w->cancelaClick();
}

TEST_P(TelaNotaF, AConfirmedPrintSavesTheInvoiceAsPrinted)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    core::InstallationSettings::setFileName(pasta.filePath("Lavrix.ini"));
    core::InstallationSettings::setValue("PATH", pasta.path());
    {
        QFile modelo(pasta.filePath("NotaF.txt"));
        ASSERT_TRUE(modelo.open(QIODevice::WriteOnly));
        modelo.write("Nota [NNOTA] [RAZAO        ]\r\n");
    }
    const QString saida = pasta.filePath("impressora.prn");
    ASSERT_TRUE(core::GravaConfigLocal("ImpressoraNotaF", "Arquivo", saida));
    auto* w = abre();
    vaiPara(w, "7");
    w->acoes->BtImprimir->setVisible(true);  // as the screen rules may show it
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtImprimir"));
    QFile f(saida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Nota 7     Cliente Um SA\r\n"));
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_NotaF WHERE Numero = '7'").toInt(), 1);
    EXPECT_EQ(w->notas().value("Numero").toString().trimmed(), "7");
    core::GravaConfigLocal("ImpressoraNotaF", "Arquivo", "");
}

TEST_P(TelaNotaF, SlipsReachTheSlipScreens)
{
    ui_common::registerScreen("TfrmBoletos",
                              [](QWidget* pai, const ui_common::ScreenRequest&) { return new test::TelaBoletosDuble(pai, &abertosNotaF()); });
    ui_common::registerScreen("TForm_BoletaB",
                              [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* { return new BoletaTelaNotaF; });
    auto boletos = std::make_shared<test::BoletosNotaDuble>(31);
    boletos->nota = "6";
    core::installService<core::ServicoBoletos>(boletos);
    db().exec("INSERT INTO rirod_banco (Codigo, Unidade) VALUES ('001', NULL)");
    db().exec("UPDATE Rirod_Default_ SET Banco = '341'");
    db().exec("UPDATE Rirod_NotaF SET Vencimento = :v WHERE Numero = '5'", {{"v", QDate(2026, 3, 10).startOfDay()}});
    test::OnModal<QDialog> fecha([](QDialog* d) { d->accept(); }, true);
    auto* w = abre();

    vaiPara(w, "5");
    w->acoes->cbTipoBoleto->setCurrentIndex(0);  // "Boleta - Matricial"
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtBoletos"));
    w->acoes->cbTipoBoleto->setCurrentIndex(1);  // "Boleta - Laser/Tinta"
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtBoletos"));
    EXPECT_EQ(abertosNotaF(), QStringList({"boleta C1 5 10/03/2026 200.00",
                                           "boleto F5 200,00 341 C1 |||5 0 4"}));

    // Several selected: one of net 0 and one charged are left out.
    abertosNotaF().clear();
    boletos->nota = "7";
    w->acoes->chkEmitirVarios->setChecked(true);
    EXPECT_EQ(w->DBGrid1->view()->selectionMode(), QAbstractItemView::ExtendedSelection);
    vaiPara(w, "5");
    seleciona(w, {"5", "6", "7"});
    prompts.clear();
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtBoletos"));
    EXPECT_EQ(abertosNotaF(), QStringList({"boleto F5 200,00 001 C1 |||5 0 41"}));
    EXPECT_TRUE(prompts.texts().contains("Deseja realmente emitir os boletos para as notas fiscais selecionadas ?\rPara o "
                                         "banco 001"));
    EXPECT_EQ(prompts.texts().count("Nota Fiscal já está associada ao boleto de ID ( 31 ) "), 1);  // 7; 6 is net 0
    EXPECT_EQ(core::LeConfigLocal("NFBoletos", "EmitirVarios"), "1");
    core::GravaConfigLocal("NFBoletos", "EmitirVarios", "0");
}

TEST_P(TelaNotaF, TheListingOfInvoicesOfTwoUnitsAsksForTheFootersUnit)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UtilizaRodapeUnidade', 'V')");
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Endereco, Bairro) VALUES ('U1', 'Rua Um', 'Centro'), "
              "('U2', 'Rua Dois', 'Savassi')");
    db().exec("UPDATE Rirod_NotaF SET Unidade = 'U1'");
    auto unidade = std::make_shared<UnidadeEscolhidaNotaF>();
    core::installService<core::SelecaoUnidade>(unidade);
    QStringList linhas;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { linhas = r.prepare().lines(); });
    auto* w = abre();
    vaiPara(w, "7");
    ASSERT_TRUE(click(w, "BtListagem"));  // one unit: the current invoice's, no question
    EXPECT_EQ(unidade->pedidos, 0);
    EXPECT_TRUE(linhas.join('\n').contains("Rua Um - Centro")) << linhas.join('\n').toStdString();

    db().exec("UPDATE Rirod_NotaF SET Unidade = 'U2' WHERE Numero = '3'");
    w->Abre();
    linhas.clear();
    ASSERT_TRUE(click(w, "BtListagem"));  // none chosen
    EXPECT_EQ(unidade->pedidos, 1);
    EXPECT_TRUE(linhas.isEmpty());
    EXPECT_EQ(prompts.lastText(), "O parâmetro que seleciona uma unidade para exibir no rodapé do relatório está "
                                  "ativado.\rNesse caso, é obrigatória a seleção de uma unidade para prosseguir com a "
                                  "impressão.");
    unidade->escolha = "U2";
    ASSERT_TRUE(click(w, "BtListagem"));
    EXPECT_TRUE(linhas.join('\n').contains("Rua Dois - Savassi"));
    EXPECT_TRUE(linhas.contains("Quantidade de notas neste relatório: 7"));
}

TEST_P(TelaNotaF, TheBankNumberOfTheInvoice)
{
    auto* w = abre();
    // The action bar's button saves at once while browsing.
    vaiPara(w, "7");
    w->acoes->BtNossoNumero->setVisible(true);
    ASSERT_TRUE(click(w, "BtNossoNumeroAcao"));
    const QString numero = scalar("SELECT nossonumero FROM Rirod_NotaF WHERE Numero = '7'").toString();
    EXPECT_EQ(numero.size(), 15);
    EXPECT_TRUE(numero.startsWith(QDate::currentDate().toString("ddMMyyyy"))) << numero.toStdString();
    EXPECT_FALSE(w->notas().isEditing());
    // The field's own button fills the field and leaves the save to the user.
    w->PageControl1->setCurrentWidget(w->nota);
    vaiPara(w, "5");
    ASSERT_TRUE(click(w, "btnNossoNumero"));
    EXPECT_TRUE(w->notas().isEditing());
    EXPECT_EQ(w->notas().value("nossonumero").toString().size(), 15);
    w->cancelaClick();
    EXPECT_TRUE(scalar("SELECT nossonumero FROM Rirod_NotaF WHERE Numero = '5'").isNull());
    // With no invoice listed.
    w->pesquisa->edtProc->setText("nenhuma");
    w->Abre();
    w->nossoNumeroClick();
    EXPECT_EQ(prompts.lastText(), "Nenhuma nota encontrada.");
}

LAVRIX_INSTANTIATE_DB_TEST(TelaNotaF);

} // namespace
