// The payments screen through its controls: the first search, editing a
// payment of a record, inserting, changing only the observation or the
// value, "Compensar" and deleting; and the writes underneath on both
// engines (the key each insert returns, the deletion with its record's
// status in one transaction).
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "payables/data/baixas.h"
#include "payables/screens/paineldadosbaixa.h"
#include "payables/screens/painelfiltrosbaixas.h"
#include "payables/screens/tform_baixas.h"
#include "support/screentest.h"
#include "core/serviceregistry.h"
#include "core/services/selecaomoeda.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/reports/relatorios.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace lavrix::test {
namespace {

using namespace lavrix::payables;

class TelaBaixas : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        core::session().userCode = QStringLiteral("U1");
        negados.clear();
        ui_common::setAccessCheck([this](const QString& codigo, bool) { return !negados.contains(codigo); });
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES "
                  "('C1', 'Um', 'Cliente Um SA', 'C', 'Ativo'), ('F1', 'Forn', 'Fornecedor Um SA', 'F', 'Ativo')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R'), "
                  "('DESP', 'Despesas', 'P')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Setor Um', 1)");
        db().exec("INSERT INTO rirod_banco (Codigo, Descricao, moeda) VALUES ('CX', 'Caixa', 'R$')");
    }
    void TearDown() override
    {
        ui_common::setAccessCheck({});
        ScreenTest::TearDown();
    }

    int baixa(const char* numdoc, const char* valor, int cpr = 0, const QDate& dia = QDate::currentDate())
    {
        return db().scalar("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, "
                           "Valor, Centro, Dt_baixa, Dt_Compet, Portador, Ident_Cpr, Obs) VALUES ('FAT', :n, 'C1', 'R', "
                           "'FAT', :n, 'HON', :v, 'S1', :d, :d, 'CX', :c, 'obs') RETURNING B_Ident",
                           {{"n", numdoc}, {"v", Currency::parse(QString::fromLatin1(valor))->toVariant()},
                            {"d", dia.startOfDay()}, {"c", cpr}})
            .toInt();
    }

    TForm_Baixas* abre()
    {
        auto* w = show(new TForm_Baixas);
        w->inicia();
        return w;
    }

    int auditorias(const char* operacao)
    {
        return scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TBaixa' AND Operacao = :o", {{"o", operacao}})
            .toInt();
    }

    QStringList negados;
};

TEST_P(TelaBaixas, TheFirstSearchListsTodaysCompetenceAndTotalsIt)
{
    baixa("1", "100");
    baixa("2", "50,5");
    baixa("3", "70", 0, QDate::currentDate().addDays(-40));
    const int paga = baixa("4", "350");
    db().exec("UPDATE Rirod_ContPrBx SET Tipo = 'P' WHERE B_Ident = :b", {{"b", paga}});
    auto* w = abre();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Baixas"));
    EXPECT_EQ(w->lista().recordCount(), 3);
    // Received and paid apart: the payment is not added to the receipts.
    EXPECT_EQ(w->Label50->text(), QStringLiteral("150,50"));
    EXPECT_EQ(w->lblPago->text(), QStringLiteral("350,00"));
    EXPECT_EQ(w->Label8->text(), QStringLiteral("3"));
    // So does the grid's footer, each on its line under the value column.
    const int valor = w->cxBaixas->columnByField(QStringLiteral("Valor"));
    EXPECT_EQ(w->cxBaixas->footerText(valor), QStringLiteral("Recebido: 150,50\nPago: 350,00"));
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(w->filtros->MaskEdit1->text(), QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yyyy"));
    EXPECT_EQ(w->filtros->MaskEdit2->text(), hoje.toString("dd/MM/yyyy"));
    EXPECT_FALSE(w->BitBtn7->isVisible());
    // Quotes leave the document number box before the search.
    w->filtros->udata->setChecked(false);
    type(w, "proc", "'3\"");
    ASSERT_TRUE(click(w, "SpeedButton9"));
    EXPECT_EQ(w->filtros->proc->text(), QStringLiteral("3"));
    EXPECT_EQ(w->lista().recordCount(), 1);
    EXPECT_EQ(w->Label50->text(), QStringLiteral("70,00"));
    EXPECT_EQ(w->cxBaixas->footerText(valor), QStringLiteral("Recebido: 70,00\nPago: 0,00"));
}

TEST_P(TelaBaixas, APaymentOfARecordNeedsTheMasterCodeAndAYesBeforeItsEdit)
{
    const int cpr = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Status) "
                                "VALUES ('FAT', '9', 'C1', 'R', 100, 3) RETURNING Cpr_Ident")
                        .toInt();
    baixa("1", "100", cpr);
    auto* w = abre();
    ASSERT_EQ(w->lista().recordCount(), 1);
    negados << QString::fromLatin1(core::access::BaixaMestreCPR);
    type(w, "DBMemo1", "nova");
    EXPECT_EQ(w->estado(), EstadoBaixas::Navegando);
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Esta baixa contêm um lançamento mestre no CPR, impossível")));
    EXPECT_EQ(w->dados->DBMemo1->toPlainText(), QStringLiteral("obs"));
    EXPECT_EQ(auditorias("Alterar"), 0);

    negados.clear();
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(w->iniciaEdicao());
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Esta baixa contêm um lançamento mestre no CPR, deseja continuar? "
                                                 "(se continuar pode prejudicar o sistema)"));
    EXPECT_EQ(w->estado(), EstadoBaixas::Editando);
    EXPECT_EQ(auditorias("Alterar"), 1);
    EXPECT_FALSE(isEnabled(w, "BtInsere"));
    EXPECT_TRUE(isEnabled(w, "BTgrava"));
    ASSERT_TRUE(click(w, "BTcancel"));
    EXPECT_EQ(auditorias("Alt.Cancel"), 1);
}

TEST_P(TelaBaixas, ANewPaymentTakesItsOriginFromItsDocumentAndTheKeyItsInsertReturned)
{
    auto* w = abre();
    ASSERT_TRUE(click(w, "BtInsere"));
    EXPECT_EQ(w->PageControl1->currentWidget(), w->TabSheet1);
    EXPECT_EQ(w->dados->DBEdit5->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w->dados->DBEdit16->text(), QStringLiteral("U1"));
    type(w, "DBEdit1", "REC");
    type(w, "DBEdit2", "777");
    // Leaving the entry type gives the kind and the client's label.
    type(w, "DBEdit8", "DESP");
    type(w, "DBEdit1", "REC");
    EXPECT_EQ(w->dados->DBTipo->currentData().toString(), QStringLiteral("P"));
    EXPECT_EQ(w->dados->lblCliente->text(), QStringLiteral("Fornecedor"));
    type(w, "DBEdit8", "HON");
    type(w, "editcliente", "C1");
    type(w, "DBEdit7", "S1");
    type(w, "DBEdit20", "CX");
    const QString hoje = QDate::currentDate().toString("ddMMyyyy");
    type(w, "DBEdit3", hoje);
    type(w, "DBEdit4", hoje);
    type(w, "DBEdit5", "250,00");
    ASSERT_TRUE(click(w, "BTgrava")) << prompts.lastText().toStdString();
    EXPECT_EQ(w->estado(), EstadoBaixas::Navegando) << prompts.texts().join('|').toStdString();
    const int chave = scalar("SELECT B_Ident FROM Rirod_ContPrBx WHERE Numdoc = '777'").toInt();
    ASSERT_GT(chave, 0);
    EXPECT_EQ(w->baixaAtual(), chave);
    EXPECT_EQ(scalar("SELECT TipodocOr || '/' || NumDocOr || '/' || Tipo FROM Rirod_ContPrBx WHERE B_Ident = :k",
                     {{"k", chave}})
                  .toString(),
              QStringLiteral("REC/777/R"));
    EXPECT_EQ(auditorias("Inserir"), 1);

    // The next insert starts from the last one, without its number.
    ASSERT_TRUE(click(w, "BtInsere"));
    EXPECT_EQ(w->dados->DBEdit1->text(), QStringLiteral("REC"));
    EXPECT_EQ(w->dados->editcliente->text(), QStringLiteral("C1"));
    EXPECT_TRUE(w->dados->DBEdit2->text().isEmpty());
    ASSERT_TRUE(click(w, "BTgrava"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Favor preencher o número do documento !"));
    EXPECT_EQ(w->estado(), EstadoBaixas::Inserindo);
}

TEST_P(TelaBaixas, OnlyAChangedValueLeavesAHistoryLine)
{
    const int chave = baixa("1", "100");
    auto* w = abre();
    type(w, "DBMemo1", "outra observação");
    ASSERT_EQ(w->estado(), EstadoBaixas::Editando);
    ASSERT_TRUE(click(w, "BTgrava"));
    EXPECT_EQ(auditorias("Gravar"), 1);
    EXPECT_EQ(scalar("SELECT Obs FROM Rirod_ContPrBx WHERE B_Ident = :k", {{"k", chave}}).toString(),
              QStringLiteral("outra observação"));
    EXPECT_TRUE(scalar("SELECT COALESCE(Historico, '') FROM Rirod_ContPrBx WHERE B_Ident = :k", {{"k", chave}})
                    .toString()
                    .isEmpty());

    type(w, "DBEdit5", "150,00");
    ASSERT_TRUE(click(w, "BTgrava"));
    const QString historico =
        scalar("SELECT Historico FROM Rirod_ContPrBx WHERE B_Ident = :k", {{"k", chave}}).toString();
    EXPECT_EQ(historico, QStringLiteral("Alteração no valor da baixa feita por U1 em ") +
                             QDate::currentDate().toString("dd/MM/yyyy") +
                             QStringLiteral(". Valor anterior: 100,00 - Valor atual: 150,00"));
    EXPECT_EQ(w->memHistorico->toPlainText(), historico);
}

TEST_P(TelaBaixas, CompensarChangesOnlyTheCurrentPaymentAndLeavesTheChecksOn)
{
    const int cpr = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Status) "
                                "VALUES ('FAT', '9', 'C1', 'R', 100, 3) RETURNING Cpr_Ident")
                        .toInt();
    const int primeira = baixa("1", "10");
    const int segunda = baixa("2", "20", cpr);
    auto* w = abre();
    ASSERT_EQ(w->baixaAtual(), primeira);
    type(w, "MaskEdit3", QDate::currentDate().toString("ddMMyyyy"));
    ASSERT_TRUE(click(w, "Button1"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE DT_Concil IS NOT NULL").toInt(), 1);
    EXPECT_FALSE(scalar("SELECT DT_Concil FROM Rirod_ContPrBx WHERE B_Ident = :k", {{"k", primeira}}).isNull());
    EXPECT_EQ(auditorias("Alterar"), 1);
    EXPECT_EQ(auditorias("Gravar"), 0);
    // Another payment afterwards: the edit's checks still run.
    ASSERT_TRUE(w->lista().locate("B_Ident", segunda));
    negados << QString::fromLatin1(core::access::BaixaMestreCPR);
    EXPECT_FALSE(w->iniciaEdicao());
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Esta baixa contêm um lançamento mestre no CPR, impossível")));
}

TEST_P(TelaBaixas, DeletingAStandAlonePaymentAsksTwiceAndAudits)
{
    baixa("1", "10");
    auto* w = abre();
    negados << QString::fromLatin1(core::access::BaixaApaga);
    ASSERT_TRUE(click(w, "Btapaga"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContPrBx").toInt(), 1);
    negados.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "Btapaga"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Apagar este registro?"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContPrBx").toInt(), 0);
    EXPECT_EQ(auditorias("Apagar"), 1);
    EXPECT_EQ(w->Label8->text(), QStringLiteral("0"));
}

TEST_P(TelaBaixas, DeletingTheOnlyPaymentOfAPaidRecordReturnsItToOpen)
{
    const int cpr = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Valor_pg, Status, "
                                "Moeda) VALUES ('FAT', '9', 'C1', 'R', 100, 100, 3, 'R$') RETURNING Cpr_Ident")
                        .toInt();
    const int chave = baixa("1", "100", cpr);
    ApagaBaixaTela(db(), chave, false, QStringLiteral("U1"));
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_ContaPR WHERE Cpr_Ident = :c", {{"c", cpr}}).toInt(), 2);
    EXPECT_EQ(auditorias("Apagar"), 1);
}

TEST_P(TelaBaixas, AFailingStatusRuleKeepsThePaymentAndItsAudit)
{
    const int cpr = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Valor_pg, Status, "
                                "Moeda) VALUES ('FAT', '9', 'C1', 'R', 100, 100, 3, 'R$') RETURNING Cpr_Ident")
                        .toInt();
    const int chave = baixa("1", "100", cpr);
    // The record's row refuses every update: the recompute fails.
    if (db().engine() == db::Engine::SQLite) {
        db().exec("CREATE TRIGGER trava_cpr BEFORE UPDATE ON Rirod_ContaPR BEGIN SELECT RAISE(ABORT, 'travado'); END");
    } else {
        db().exec("CREATE FUNCTION trava_cpr() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'travado'; END $$ LANGUAGE plpgsql");
        db().exec("CREATE TRIGGER trava_cpr BEFORE UPDATE ON Rirod_ContaPR FOR EACH ROW EXECUTE FUNCTION trava_cpr()");
    }
    EXPECT_ANY_THROW(ApagaBaixaTela(db(), chave, false, QStringLiteral("U1")));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE B_Ident = :k", {{"k", chave}}).toInt(), 1);
    EXPECT_EQ(auditorias("Apagar"), 0);
}

TEST_P(TelaBaixas, EachInsertAnswersItsOwnKey)
{
    Baixa a;
    a.tipodoc = "FAT";
    a.numdoc = "A";
    a.tipo = "R";
    a.tipodocOr = "FAT";
    a.numDocOr = "A";
    a.tipolan = "HON";
    a.centro = "S1";
    a.portador = "CX";
    a.cliente = "C1";
    a.valor = Currency();
    a.dtBaixa = QDate::currentDate().startOfDay();
    Baixa b = a;
    b.numdoc = b.numDocOr = "B";
    const int ka = InsereBaixaTela(db(), a, {"U1", "Inserir"});
    const int kb = InsereBaixaTela(db(), b, {"U2", "Inserir"});
    EXPECT_NE(ka, kb);
    EXPECT_EQ(scalar("SELECT Numdoc FROM Rirod_ContPrBx WHERE B_Ident = :k", {{"k", ka}}).toString(), QStringLiteral("A"));
    EXPECT_EQ(scalar("SELECT Numdoc FROM Rirod_ContPrBx WHERE B_Ident = :k", {{"k", kb}}).toString(), QStringLiteral("B"));
}

TEST_P(TelaBaixas, NumerarGeralTakesTheNextPayablesNumber)
{
    db().exec("UPDATE Rirod_Default_ SET Numcpr = 41");
    auto* w = abre();
    ASSERT_TRUE(click(w, "BtInsere"));
    ASSERT_TRUE(click(w, "Button4"));
    const QString numero = scalar("SELECT Numcpr FROM Rirod_Default_").toString();
    EXPECT_NE(numero, QStringLiteral("41"));
    EXPECT_EQ(w->dados->DBEdit2->text(), numero);
}

TEST_P(TelaBaixas, TheProfilesLayTheScreenOut)
{
    const QString antes = core::datamGer().instalacao();
    const struct {
        const char* perfil;
        bool recibo;
        const char* ok;
    } casos[] = {{"QuillonSP", true, "&OK"}, {"QuillonBH", true, "&OK"}, {"QuillonRJ", false, "&OK"}, {"Tobrin", false, "&Sair"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.perfil);
        core::datamGer().setInstalacao(QString::fromLatin1(c.perfil));
        auto* w = abre();
        EXPECT_EQ(w->BitBtn7->isVisible(), c.recibo);
        EXPECT_EQ(w->BtOk->text(), QString::fromUtf8(c.ok));
        w->close();
    }
    core::datamGer().setInstalacao(antes);
}

class MoedaEscolhidaBaixas : public core::SelecaoMoeda {
public:
    std::optional<QString> escolheMoeda(QWidget*, const QString& origem) override
    {
        pedidos << origem;
        return QStringLiteral("U$");
    }
    QStringList pedidos;
};

TEST_P(TelaBaixas, SeveralCurrenciesPrintTheListConvertedToTheChosenOne)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('MultiplasMoedas', 'V')");
    core::datamGer().AtualizarParametros();
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'U$', 5)",
              {{"d", QDate::currentDate().startOfDay()}});
    const int reais = baixa("1", "500");
    db().exec("UPDATE Rirod_ContPrBx SET dataCambioBX = Dt_baixa, valorCambioBX = 0 WHERE B_Ident = :k", {{"k", reais}});
    const int dolares = baixa("2", "20");
    db().exec("UPDATE Rirod_ContPrBx SET moeda = 'U$', dataCambioBX = Dt_baixa WHERE B_Ident = :k", {{"k", dolares}});
    auto escolha = std::make_shared<MoedaEscolhidaBaixas>();
    core::installService<core::SelecaoMoeda>(escolha);
    QList<Currency> valores;
    QStringList rotulos;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) {
        auto& rel = dynamic_cast<report::BandedReport&>(r);
        for (int i = 0; i < rel.data()->rowCount(); ++i) valores << Currency::fromVariant(rel.data()->value(i, "Valor"));
        for (const report::Element& e : rel.columnHeader().elements) rotulos << e.text;
    });
    auto* w = abre();
    ASSERT_TRUE(click(w, "SpeedButton5"));
    ui_common::setExibeRelatorio({});
    core::installService<core::SelecaoMoeda>(nullptr);
    db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'MultiplasMoedas'");
    core::datamGer().AtualizarParametros();
    EXPECT_EQ(escolha->pedidos, QStringList{"lista_baixas"});
    EXPECT_EQ(valores, (QList<Currency>{*Currency::parse(u"100"), *Currency::parse(u"20")}));
    EXPECT_TRUE(rotulos.contains(QStringLiteral("Moeda : U$")));
}

TEST_P(TelaBaixas, AnEditKeepsThePaymentsExchangeAsStored)
{
    // A payment in reais has none (Null); older rows may hold a rate 0 with
    // a date; a foreign one its rate.
    const struct {
        const char* nome;
        bool comData;
        const char* taxa; // nullptr: Null
    } casos[] = {{"in reais", false, nullptr}, {"rate 0 of older rows", true, "0"}, {"a rate", true, "5,25"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const int k = baixa("7", "70");
        db().exec("UPDATE Rirod_ContPrBx SET dataCambioBX = :d, valorCambioBX = :t WHERE B_Ident = :k",
                  {{"d", c.comData ? QVariant(QDate(2026, 3, 2).startOfDay()) : QVariant()},
                   {"t", c.taxa ? Currency::parse(QString::fromLatin1(c.taxa))->toVariant() : QVariant()},
                   {"k", k}});
        std::optional<Baixa> lida = LeBaixa(db(), k);
        ASSERT_TRUE(lida);
        EXPECT_EQ(lida->valorCambio.has_value(), c.taxa != nullptr);
        lida->obs = QStringLiteral("editada");
        AtualizaBaixaTela(db(), *lida, {QStringLiteral("U1"), QStringLiteral("Gravar")});
        const QVariant taxa = scalar("SELECT valorCambioBX FROM Rirod_ContPrBx WHERE B_Ident = :k", {{"k", k}});
        const QVariant data = scalar("SELECT dataCambioBX FROM Rirod_ContPrBx WHERE B_Ident = :k", {{"k", k}});
        EXPECT_EQ(taxa.isNull(), c.taxa == nullptr);
        if (c.taxa) EXPECT_EQ(Currency::fromVariant(taxa), *Currency::parse(QString::fromLatin1(c.taxa)));
        EXPECT_EQ(data.isNull(), !c.comData);
        EXPECT_EQ(scalar("SELECT Obs FROM Rirod_ContPrBx WHERE B_Ident = :k", {{"k", k}}).toString(), "editada");
    }
}

TEST(CoresTipoBaixa, ReceiptsBluePaymentsRedInWhite)
{
    EXPECT_EQ(CoresColunaTipoBaixa("R")->fundo, QColor(Qt::blue));
    EXPECT_EQ(CoresColunaTipoBaixa("P")->fundo, QColor(Qt::red));
    EXPECT_EQ(CoresColunaTipoBaixa("P")->texto, QColor(Qt::white));
    EXPECT_FALSE(CoresColunaTipoBaixa("X").has_value());
}

LAVRIX_INSTANTIATE_DB_TEST(TelaBaixas);

} // namespace
} // namespace lavrix::test
