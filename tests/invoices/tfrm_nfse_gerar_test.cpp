// "Gerar NFSe" and "Câmbio NF" through their controls, on both engines:
// the screen opened by name for two receivables proposes the unit's codes
// and taxes, writes one invoice (Cancel at the transmit question keeps it,
// the next press reuses it), transmits it and offers its slip; an answer
// without protocol; the refusals of the opening; a receivable in dollars
// converted in the exchange screen before the screen shows, which cannot
// be closed before "Salvar".
#include "invoices/screens/painelcprnfsegerar.h"
#include "invoices/screens/painelvaloresnfsegerar.h"
#include "invoices/screens/tfrm_nfse_cambio.h"
#include "invoices/screens/tfrm_nfse_gerar.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/services/transmissaonfse.h"
#include "shell/onmodal.h"
#include "support/screentest.h"
#include "telaboletosduble.h"
#include "ui_common/boleto.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telagerarnfse.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

using namespace lavrix;
using namespace lavrix::invoices;

namespace {

// The send queue as the city hall would leave it: the NFS-e issued, or
// the lot sent and not answered.
class TransmissaoGerarNFSe : public core::TransmissaoNFSe {
public:
    explicit TransmissaoGerarNFSe(db::Database db) : m_db(std::move(db)) {}
    bool EnviaLoteNFSe(const QStringList& notas, QProgressBar*, bool homologacao, int tamanhoLote) override
    {
        envios << notas.join(QLatin1Char(',')) + QLatin1Char('|') + QString::number(homologacao) + QLatin1Char('|') +
                      QString::number(tamanhoLote);
        if (emite) {
            m_db.exec(QStringLiteral("UPDATE Rirod_NotaF SET Numero_NFSE = '900' WHERE Numero = :n"), {{"n", notas.front()}});
        } else {
            const qint64 lote = m_db.scalar(QStringLiteral("INSERT INTO Rirod_NFSe_Lote (numero_lote, codigo_situacao_lote) "
                                                           "VALUES ('5', 1) RETURNING codigo")).toLongLong();
            m_db.exec(QStringLiteral("INSERT INTO Rirod_NFSe_Lote_NF (codigo_nfse_lote, numero_nota) VALUES (:l, :n)"),
                      {{"l", lote}, {"n", notas.front()}});
        }
        return true;
    }
    bool ConsultaLotesPendentesNFSe(const QList<qint64>&) override { return false; }
    bool ConsultaLoteNFSe(const QString&, const QString&, bool, bool) override { return false; }
    bool ConsultaNFSe(const QStringList&, bool) override { return false; }
    bool CancelaNFSe(const QStringList&, const QString&, bool) override { return false; }
    QStringList envios;
    bool emite = true;

private:
    db::Database m_db;
};

QStringList& boletosGerarNFSe()
{
    static QStringList b;
    return b;
}

QStringList& vencimentosGerarNFSe()
{
    static QStringList v;
    return v;
}

} // namespace

class GerarNFSeTela : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The two screens as registerInvoices registers them (the journeys
        // run that registration); the services it installs stay out.
        ui_common::registerScreen("TFrm_NFSe_Gerar", [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
            return new TFrm_NFSe_Gerar(pai);
        });
        ui_common::registerScreen("TFrm_NFSe_Cambio", [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
            return new TFrm_NFSe_Cambio(pai);
        });
        transmissao = std::make_shared<TransmissaoGerarNFSe>(db());
        core::installService<core::TransmissaoNFSe>(transmissao);
        ui_common::registerScreen("TfrmBoletos", [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
            return new test::TelaBoletosDuble(pai, &boletosGerarNFSe(), &vencimentosGerarNFSe());
        });
        boletosGerarNFSe().clear();
        vencimentosGerarNFSe().clear();
        db().execBatch(
            "INSERT INTO Rirod_Unidade (Codigo, Descricao, aliquota_iss_padrao, aliquota_pis_padrao, codigo_municipio, "
            "nfse_tipo_servico, nfse_codigo_cnae, nfse_tributacao, nfse_tipo_rps, nfse_natureza_operacao) VALUES "
            "('U1', 'Matriz', 5, 0.65, '3106200', '17.14', '6911701', '001', '1', '1');"
            "INSERT INTO rirod_lista_servico (codigo_servico, descricao_servico, codigo_municipio) VALUES "
            "('17.14', 'Advocacia', 3106200);"
            "INSERT INTO rirod_cnae (Codigo_CNAE, Descricao, Codigo_Tributacao) VALUES ('6911701', 'Advocacia', '001');"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES ('C1', 'Um', 'Um Ltda', 'C', 'Ativo'), "
            "('C2', 'Dois', 'Dois SA', 'C', 'Ativo');"
            "INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R');"
            "UPDATE Rirod_Default_ SET UltimaNotaFiscal = '41', Banco = '001';");
        core::datamGer().parametros() = core::ParameterCache();
    }
    void TearDown() override
    {
        core::installService<core::TransmissaoNFSe>(nullptr);
        for (const char* t : {"TfrmBoletos", "TFrm_NFSe_Gerar", "TFrm_NFSe_Cambio"})
            ui_common::unregisterScreen(t);
        ScreenTest::TearDown();
    }
    qint64 cpr(const char* doc, const char* cliente, int valor, const char* moeda = "R$")
    {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Valor, Unidade, Status, "
                           "Moeda, Dt_Vencim) VALUES ('FAT', :d, :c, 'R', 'HON', :v, 'U1', 0, :m, :venc) RETURNING Cpr_ident",
                           {{"d", doc}, {"c", cliente}, {"v", valor}, {"m", moeda}, {"venc", QDate(2020, 1, 1).startOfDay()}})
            .toLongLong();
    }
    // The screen as an opener gets it: by name, filled by Inicia.
    TFrm_NFSe_Gerar* abre(const QList<qint64>& ids)
    {
        ui_common::TelaGerarNFSe* tela = nullptr;
        QWidget* w = ui_common::createScreenWith("TFrm_NFSe_Gerar", nullptr, tela);
        if (!w) return nullptr;
        if (!tela->Inicia(ids, 0)) {
            delete w;
            return nullptr;
        }
        return show(static_cast<TFrm_NFSe_Gerar*>(w));
    }
    std::shared_ptr<TransmissaoGerarNFSe> transmissao;
};

TEST_P(GerarNFSeTela, GeneratesOnceTransmitsAndOffersTheSlip)
{
    const qint64 a = cpr("A1", "C1", 1000), b = cpr("B1", "C1", 540);
    TFrm_NFSe_Gerar* w = abre({a, b});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->cbUnidade->currentData().toString(), "U1");
    EXPECT_EQ(w->cbTipoServico->currentData().toString(), "17.14");
    EXPECT_EQ(w->cbCNAE->currentData().toString(), "6911701");
    EXPECT_EQ(w->cbCTISS->currentText(), "001");
    EXPECT_EQ(w->valores->edtValor->text(), "1.540,00");
    EXPECT_EQ(w->valores->edtISS->text(), "77,00");
    EXPECT_EQ(w->valores->edtPIS->text(), "10,01");
    EXPECT_EQ(w->valores->edtPIS->toolTip(), "0,65 %");
    EXPECT_EQ(w->valores->edtTotalImpostos->text(), "87,01");
    EXPECT_EQ(w->mskVencimento->text(), QDate::currentDate().toString("dd/MM/yyyy"));  // the due dates are past
    EXPECT_EQ(w->cprs->gridItens->rowCount(), 2);
    EXPECT_EQ(w->cprs->gridCPR->item(0, 5)->text(), "Aguardando Departamento");
    EXPECT_TRUE(w->cprs->gridCPR->isColumnHidden(6));
    w->chkNumeroNF->setChecked(true);
    type(w->valores, "edtDesconto", "40");
    EXPECT_EQ(w->valores->edtLiquido->text(), "1.500,00");

    // Cancel at the transmit question: the invoice stays, the screen too.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Cancel);
    ASSERT_TRUE(click(w, "btnGerarNFSe"));
    EXPECT_EQ(prompts.texts(), QStringList({"Deseja gerar a NF ?", "Nota fiscal registrada com sucesso !",
                                            "Deseja transmitir a NFSe ?\r\r Ambiente : Produção"}));
    EXPECT_EQ(w->notaGerada(), "42");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NotaFDet WHERE Numero = '42'").toInt(), 2);
    EXPECT_EQ(scalar("SELECT Fatura FROM Rirod_NotaF WHERE Numero = '42'").toString(), "42");
    EXPECT_EQ(scalar("SELECT Desconto FROM Rirod_NotaF WHERE Numero = '42'").toDouble(), 40.0);

    // The next press reuses it, transmits and offers the slip.
    prompts.clear();
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnGerarNFSe"));
    EXPECT_EQ(prompts.texts(), QStringList({"Deseja gerar a NF ?", "Deseja transmitir a NFSe ?\r\r Ambiente : Produção",
                                            "Nota fiscal transmitida com sucesso !", "Deseja gerar o boleto da NFSe 900 ?"}));
    EXPECT_EQ(transmissao->envios, QStringList({"42|0|3"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NotaF").toInt(), 1);
    EXPECT_EQ(scalar("SELECT UltimaNotaFiscal FROM Rirod_Default_").toString(), "42");
    EXPECT_EQ(boletosGerarNFSe(), QStringList({"boleto 42 1500,00 001 C1 ||900|42 0 4"}));
    EXPECT_EQ(vencimentosGerarNFSe(), QStringList({QDate::currentDate().toString("dd/MM/yyyy")}));
    EXPECT_FALSE(w->isVisible());
}

TEST_P(GerarNFSeTela, AnAnswerWithoutProtocolAndTheRefusals)
{
    transmissao->emite = false;
    const qint64 a = cpr("A1", "C1", 100), c = cpr("C1", "C2", 50);
    EXPECT_EQ(abre({a, c}), nullptr);
    EXPECT_EQ(prompts.lastText(), "Foi encontrado mais de um cliente para as CPRs selecionadas, não é possível gerar a nota !");
    TFrm_NFSe_Gerar* w = abre({a});
    ASSERT_TRUE(w);
    // "Sair" asks until the flow ends.
    prompts.answer(ui::Answer::No);
    click(w, "btnSair");
    EXPECT_TRUE(w->isVisible());
    w->cbAmbiente->setCurrentIndex(0);
    w->chkISSRetido->setChecked(true);
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    click(w, "btnGerarNFSe");
    EXPECT_TRUE(prompts.lastText().startsWith("Atenção !\rA NF indica que o cliente NÃO retém ISS"));
    w->chkISSRetido->setChecked(false);
    prompts.clear();
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    click(w, "btnGerarNFSe");
    EXPECT_EQ(transmissao->envios, QStringList({"42|1|3"}));
    EXPECT_EQ(prompts.lastText(), " Retorno do Envio :\rNF com status enviado, mas sem retorno.");
    EXPECT_FALSE(w->isVisible());
    db().exec("UPDATE Rirod_ContaPR SET NumNf = NULL");
    EXPECT_EQ(scalar("SELECT NumNf FROM Rirod_ContaPR WHERE Cpr_ident = :a", {{"a", a}}).toString(), "");
    db().exec("UPDATE Rirod_ContaPR SET NumNf = '42' WHERE Cpr_ident = :a", {{"a", a}});
    EXPECT_EQ(abre({a}), nullptr);
    EXPECT_EQ(prompts.lastText(), "Existe(m) CPR(s) com nota fiscal já associada, favor validar está informação na CPR !");
}

TEST_P(GerarNFSeTela, ADollarReceivableIsConvertedBeforeTheScreenShows)
{
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'US$', 5)",
              {{"d", QDate::currentDate().addDays(-3).startOfDay()}});
    const qint64 us = cpr("US1", "C1", 100, "US$"), rs = cpr("RS1", "C1", 40);
    int fechamentoRecusado = 0;
    test::OnModal<TFrm_NFSe_Cambio> cambio([&](TFrm_NFSe_Cambio* c) {
        EXPECT_EQ(c->gridCambio->rowCount(), 2);
        EXPECT_EQ(c->lblTotalNovo->text(), "540,00");
        c->gridCambio->setCurrentCell(0, 0);
        type(c, "edtValorCambio", "5.25");  // the point is dropped
        EXPECT_EQ(c->edtValorCambio->text(), "525");
        type(c, "edtValorCambio", "5,25");
        press(c, "edtValorCambio", Qt::Key_Return);
        EXPECT_EQ(c->lblValorReais->text(), "525,00");
        click(c, "btnAtualizar");
        EXPECT_EQ(c->gridCambio->item(0, 6)->text(), "525,00");
        c->close();
        if (c->isVisible()) ++fechamentoRecusado;
        prompts.answer(ui::Answer::Yes);
        click(c, "btnSalvar");
    });
    TFrm_NFSe_Gerar* w = abre({us, rs});
    ASSERT_TRUE(w);
    EXPECT_EQ(cambio.seen(), 1);
    EXPECT_EQ(fechamentoRecusado, 1);
    EXPECT_EQ(w->valores->edtValor->text(), "565,00");
    EXPECT_EQ(w->valores->edtLiquido->text(), "565,00");
    EXPECT_EQ(w->valores->edtRetencoes->text(), "0,00");
    EXPECT_EQ(w->valores->edtISS->text(), "28,25");
    EXPECT_FALSE(w->cprs->gridCPR->isColumnHidden(7));
    EXPECT_EQ(w->cprs->gridCPR->item(0, 4)->text(), "525,00");
    EXPECT_EQ(w->cprs->gridCPR->item(0, 8)->text(), "5,25");
    EXPECT_EQ(w->cprs->gridItens->item(0, 2)->text(), "525,00");
    prompts.answer(ui::Answer::Yes);
    w->close();
    EXPECT_EQ(prompts.lastText(), "Deseja sair da tela ?");
    EXPECT_FALSE(w->isVisible());
}

LAVRIX_INSTANTIATE_DB_TEST(GerarNFSeTela);
