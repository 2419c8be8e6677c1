// The city NFS-e wizard driven through its controls on both engines, the
// city objects replaced by recording doubles: the offers by city and mode,
// the step-2 refusal, step 3's fields and default names, the cancel refused
// in "Oficial", and a Belo Horizonte send of 12 invoices to the end of
// processing.
#include "nfse_transmission/data/notaswizardnfse.h"
#include "nfse_transmission/rules/processamentowizardnfse.h"
#include "nfse_transmission/screens/tform_nfse_wizard.h"
#include "support/screentest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

using namespace lavrix;
using namespace lavrix::nfse_transmission;

namespace lavrix::test {
namespace {

class SessaoBHTela : public SessaoNFSeBH {
public:
    explicit SessaoBHTela(QStringList& c) : m_c(c) {}
    bool pressiona(BotaoNFSeBH b) override
    {
        if (b == BotaoNFSeBH::XMLRecepcionarLote) m_c << QStringLiteral("lote ") + notas.join(QLatin1Char(';'));
        if (b == BotaoNFSeBH::RecepcionarLoteRps) m_c << QStringLiteral("envia %1 %2").arg(homologacao).arg(url);
        respostaFormatada = {QStringLiteral("Lote recebido")};
        return true;
    }

private:
    QStringList& m_c;
};

class TelaWizardNFSe : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        QStringList valores;
        for (int i = 1; i <= 12; ++i)
            valores << QStringLiteral("('%1', 'C1', 'Cliente %1', 10, 0, %2, %3)")
                           .arg(i)
                           .arg(i == 3 ? QStringLiteral("'500'") : QStringLiteral("NULL"))
                           .arg(i == 4 ? QStringLiteral("1") : QStringLiteral("NULL"));
        db().exec(QStringLiteral("INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Valor, Status, Numero_NFSe, rps_Homologacao) VALUES ") +
                  valores.join(QLatin1Char(',')));
        for (int i = 1; i <= 12; ++i) numeros << QString::number(i);
    }

    TForm_NFSe_Wizard* abre(const QString& cidade, const QString& modo = {})
    {
        auto* w = new TForm_NFSe_Wizard;
        w->defineRegistro(numeros, QStringLiteral("1"), [this] { ++atualizacoes; });
        w->inicia(cidade, modo);
        w->processamento.criaBH = [this] { return std::make_unique<SessaoBHTela>(chamadas); };
        w->processamento.gravaRetorno = [](const QString&, const QString&) {};
        w->IntegridadeVerificada = true;
        return show(w);
    }

    void seleciona(TForm_NFSe_Wizard* w, const QList<int>& linhas)
    {
        w->gridNotas->clearSelection();
        for (int l : linhas) w->gridNotas->topLevelItem(l)->setSelected(true);
    }

    QStringList numeros, chamadas;
    int atualizacoes = 0;
};

TEST_P(TelaWizardNFSe, OffersFollowCityAndMode)
{
    struct Caso {
        QString cidade, modo;
        int habilitadas;
        OperacaoWizardNFSe escolhida;
    };
    for (const Caso& c : QList<Caso>{{"1", "", 7, OperacaoWizardNFSe::Nenhuma},
                                     {"2", "", 5, OperacaoWizardNFSe::Nenhuma},
                                     {"3", "", 0, OperacaoWizardNFSe::Nenhuma},
                                     {"1", "cancelar", 1, OperacaoWizardNFSe::Cancelamento},
                                     {"2", "imprimir", 1, OperacaoWizardNFSe::Impressao}}) {
        TForm_NFSe_Wizard* w = abre(c.cidade, c.modo);
        int habilitadas = 0;
        for (QRadioButton* r : w->radios) habilitadas += r->isEnabled();
        EXPECT_EQ(habilitadas, c.habilitadas) << c.cidade.toStdString() << c.modo.toStdString();
        EXPECT_EQ(w->operacao(), c.escolhida);
        EXPECT_TRUE(w->ModoAbertura.isEmpty());
        EXPECT_EQ(isEnabled(w, QStringLiteral("btnProximoPasso1")), c.escolhida != OperacaoWizardNFSe::Nenhuma);
        w->close();
    }
}

TEST_P(TelaWizardNFSe, IssuedInvoicesAreRefusedForSending)
{
    TForm_NFSe_Wizard* w = abre(QStringLiteral("1"));
    w->radios.value(OperacaoWizardNFSe::EnvioLote)->setChecked(true);
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso1")));
    ASSERT_EQ(w->gridNotas->topLevelItemCount(), 12);
    seleciona(w, {1, 2});
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso2")));
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Foram selecionadas notas que já foram enviadas para a prefeitura")));
    EXPECT_EQ(w->paginas->currentWidget(), w->tabPasso2);
    // Invoice 4 is issued in homologation: it may go again.
    seleciona(w, {1, 3});
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso2")));
    EXPECT_EQ(w->paginas->currentWidget(), w->tabPasso3);
    EXPECT_EQ(w->lblQuantidade->text(), QStringLiteral("Notas Selecionadas - Quantidade: 2 nota(s)"));
    const QString n = QString::number(ProximoLoteArquivosWizard(db()));
    EXPECT_TRUE(w->edtNomeXML->text().endsWith(QStringLiteral("/Lote_") + n + QStringLiteral(".XML"))) << w->edtNomeXML->text().toStdString();
    EXPECT_TRUE(w->edtNomeXMLRecebido->text().endsWith(QStringLiteral("/Resposta_Lote_") + n + QStringLiteral(".XML")));
    EXPECT_TRUE(isEnabled(w, QStringLiteral("btnProximoPasso3")));
}

TEST_P(TelaWizardNFSe, CancelInOfficialNeedsAnOfficiallyIssuedInvoice)
{
    TForm_NFSe_Wizard* w = abre(QStringLiteral("1"), QStringLiteral("cancelar"));
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso1")));
    EXPECT_EQ(w->lblInstrucao->text(), QStringLiteral("Marque a nota a ser cancelada."));
    seleciona(w, {3, 4});
    EXPECT_FALSE(isEnabled(w, QStringLiteral("btnProximoPasso2")));
    seleciona(w, {3});
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso2")));
    EXPECT_FALSE(isEnabled(w, QStringLiteral("btnProximoPasso3")));
    w->edtCodigoCancelamento->setCurrentIndex(2);
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso3")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("A nota selecionada ainda não foi enviada oficialmente para a prefeitura, portanto, "
                                                 "não pode ser cancelada em ambiente oficial."));
    EXPECT_EQ(w->paginas->currentWidget(), w->tabPasso3);
}

TEST_P(TelaWizardNFSe, BeloHorizonteSendRunsToTheEnd)
{
    TForm_NFSe_Wizard* w = abre(QStringLiteral("1"));
    w->radios.value(OperacaoWizardNFSe::EnvioLote)->setChecked(true);
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso1")));
    w->gridNotas->selectAll();
    w->gridNotas->topLevelItem(2)->setSelected(false);
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso2")));
    w->rbHomologacao->setChecked(true);
    w->rgHomologOficialClick();
    EXPECT_EQ(w->lblURL->text(), QStringLiteral("URL do ambiente de homologação"));
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso3")));
    ASSERT_TRUE(click(w, QStringLiteral("btnConfirma")));
    ASSERT_EQ(chamadas.size(), 4);
    EXPECT_EQ(chamadas[0], QStringLiteral("lote 1;2;4;5;6;7;8;9;10;11"));
    EXPECT_TRUE(chamadas[1].startsWith(QStringLiteral("envia 1 https://")));
    EXPECT_EQ(chamadas[2], QStringLiteral("lote 12"));
    EXPECT_EQ(w->memResposta->toPlainText(), QStringLiteral("Lote recebido\nLote recebido"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Processo finalizado. Leia as informações retornadas pelo serviço."));
    EXPECT_TRUE(w->btnFechar->isVisible());
    EXPECT_FALSE(w->btnConfirma->isVisible());
    EXPECT_EQ(atualizacoes, 1);
}

LAVRIX_INSTANTIATE_DB_TEST(TelaWizardNFSe);

} // namespace
} // namespace lavrix::test
