#include "shell/onmodal.h"
#include "support/scriptedprompts.h"
#include "ui_common/boleto.h"
#include "ui_common/screenregistry.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::ui_common;
using lavrix::test::OnModal;

namespace {

// Stands for the bank-slip screen: its controls and what AbreBoleto asked.
class BoletosDeTeste : public QDialog, public TelaBoletos {
public:
    explicit BoletosDeTeste(QWidget* parent) : QDialog(parent)
    {
        // texto() finds the edits by these object names and uses the result without a null check,
        // so a name that a test reads has to be in this list.
        for (const char* nome : {"edtNumeroTitulo", "mskDataVencimento", "edtNossoNumeroBco", "edtValorDocto",
                                 "edtOutrosAcrescimos", "edtDescAbatimentos", "edtOutrasDeducoes"})
            (new QLineEdit(this))->setObjectName(nome);
        auto* botao = new QPushButton("Nosso Número", this);
        botao->setObjectName("btnNossoNumero");
        // The click goes into the same list as the calls, which shows that it comes after
        // "regras".
        connect(botao, &QPushButton::clicked, this, [this] { passos << "nosso número"; });
    }
    void defineOrigem(const QStringList& referencias, bool marcador, int tipoOrigem) override
    {
        // The flag is formatted as a number: four references, true and kind 5 give "origem a|b|c|d
        // 1 5".
        passos << QString("origem %1 %2 %3").arg(referencias.join('|')).arg(marcador).arg(tipoOrigem);
    }
    void DadosCliente(const QString& cliente) override { passos << "cliente " + cliente; }
    bool selecionaConta(const QString& codigo) override
    {
        passos << "conta " + codigo;
        // Only account "001" is found. Any other code answers false, which is how the second half
        // of the test gets its refusal.
        return codigo == "001";
    }
    void AtivaRegraBoleto() override { passos << "regras"; }
    QString texto(const char* nome) const { return findChild<QLineEdit*>(nome)->text(); }

    QStringList passos;
};

class AbreBoletoTest : public ::testing::Test {
protected:
    // The registry outlives a test, and the test without a screen needs this name to be absent.
    void TearDown() override { unregisterScreen("TfrmBoletos"); }
    test::ScriptedPrompts prompts;
};

} // namespace

TEST_F(AbreBoletoTest, WithoutTheBankSlipScreenTheUserIsTold)
{
    AbreBoleto(DadosBoleto{});
    EXPECT_EQ(prompts.texts(), QStringList({QString::fromUtf8("Esta função não está disponível nesta versão do Lavrix.")}));
}

TEST_F(AbreBoletoTest, FillsTheScreenAndAsksANewOwnNumberForKind5)
{
    registerScreen("TfrmBoletos", [](QWidget* parent, const ScreenRequest&) { return new BoletosDeTeste(parent); });
    DadosBoleto dados;
    dados.numeroTitulo = "CPR-77";
    dados.vencimento = QDate(2026, 12, 15);
    dados.nossoNumero = "000123";
    dados.valor = Currency::fromDouble(1234.5);
    dados.contaBancaria = "001";
    dados.cliente = "ACME";
    dados.tipoOrigem = 5;
    dados.marcador = true;
    dados.referencias = {"a", "b", "c", "d"};

    QStringList campos, passos;
    OnModal<QDialog> tela([&](QDialog* d) {
        auto* t = dynamic_cast<BoletosDeTeste*>(d);
        for (const char* nome : {"edtNumeroTitulo", "mskDataVencimento", "edtNossoNumeroBco", "edtValorDocto",
                                 "edtOutrosAcrescimos", "edtDescAbatimentos", "edtOutrasDeducoes"})
            campos << t->texto(nome);
        // Copied while the dialog is still open, because the checks run after AbreBoleto has
        // returned.
        passos = t->passos;
        t->accept();
    });
    AbreBoleto(dados);
    // 1234.5 is shown with a decimal comma, two places and no thousands separator. The three
    // amounts left unset in dados show as "0,00".
    EXPECT_EQ(campos, QStringList({"CPR-77", "15/12/2026", "000123", "1234,50", "0,00", "0,00", "0,00"}));
    EXPECT_EQ(passos, QStringList({"origem a|b|c|d 1 5", "cliente ACME", "conta 001", "regras", QString::fromUtf8("nosso número")}));
    EXPECT_TRUE(prompts.records().isEmpty());

    // Kind 1 with an account that selecionaConta refuses: the log ends at "conta 999", with
    // neither "regras" nor the button click.
    dados.tipoOrigem = 1;
    dados.contaBancaria = "999";
    OnModal<QDialog> outra([&](QDialog* d) {
        auto* t = dynamic_cast<BoletosDeTeste*>(d);
        passos = t->passos;
        t->reject();
    });
    AbreBoleto(dados);
    EXPECT_EQ(passos, QStringList({"origem a|b|c|d 1 1", "cliente ACME", "conta 999"}));
}
