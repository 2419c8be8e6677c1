// The time-sheet screen's field and grid behaviour headless on both
// engines: the firm's name for status 2, the "hh:mm" sums and the
// simplified grid, the past-date rules of a changed date and the date
// field under the general retroactive-date block, the requester lists,
// the lists the profile limits, the client fixed to the user's own, the
// print options, the converted values, the editable list of list mode and
// the time calculator.
#include "telaficha.h"

#include "timesheets/screens/painelimpressaoficha.h"
#include "timesheets/screens/painellistaficha.h"
#include "timesheets/screens/painelpesquisaficha.h"
#include "timesheets/screens/paineldadosficha.h"
#include "timesheets/screens/modelofichas.h"

#include "core/datamodule/atualizacaoarquivos.h"
#include "core/serviceregistry.h"
#include "core/services/formpastas.h"
#include "core/services/regrasperfil.h"
#include "platform/db/query.h"
#include "ui_common/grids/grid.h"
#include "ui_common/listarestrita.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telapastaconsultivo.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

class CamposTelaFichaTest : public test::TelaFicha {};

TEST_P(CamposTelaFichaTest, BlockedStatusTakesTheFirmsName)
{
    parametro(QStringLiteral("NomenclaturaFTBloqueado"), 0, QStringLiteral("Não Faturável"));
    FichaTempo f = test::fichaTeste("BIA", "C1", QDate::currentDate());
    f.status = Bloqueado;
    const int numero = gravada(f);
    TForm_ficha* w = abre(QStringLiteral("inicia(0, 0)"));
    auto* status = find<QComboBox>(w, "cmbStatus");
    EXPECT_EQ(status->itemText(2), "Não Faturável");
    EXPECT_EQ(status->currentText(), "Ok para Cobrança + Não Faturável");
    EXPECT_EQ(w->modelo()->valor(w->modelo()->linhaDoNumero(numero), QStringLiteral("StatusTexto")).toString(), "Não Faturável");
    EXPECT_EQ(find<QLabel>(w, "lblStatus")->text(), "Não Faturável");
}

TEST_P(CamposTelaFichaTest, HourSumsInFooterAndGroupsAndTheSimplifiedGrid)
{
    FichaTempo a = test::fichaTeste("BIA", "C1", QDate::currentDate());
    a.tempo = QStringLiteral("60:30");
    FichaTempo b = test::fichaTeste("BIA", "C1", QDate::currentDate());
    b.tempo = QStringLiteral("40:45");
    gravada(a);
    gravada(b);
    TForm_ficha* w = abre(QStringLiteral("inicia(0, 0)"));
    ui_common::Grid* g = w->grade();
    const int tempo = g->columnByField(QStringLiteral("Tempo"));
    ASSERT_GE(tempo, 0);
    EXPECT_EQ(g->footerText(tempo), "101:15");
    EXPECT_EQ(g->footerText(g->columnByField(QStringLiteral("TempoSimplificado"))), "04:00");
    g->setGrouping({g->columnByField(QStringLiteral("Cli_ext"))});
    EXPECT_EQ(g->gridModel()->index(0, tempo).data().toString(), "101:15");

    find<QCheckBox>(w, "chkGridSimplificado")->setChecked(true);
    ASSERT_TRUE(click(w, "btnProcura"));
    EXPECT_FALSE(g->footerVisible());
    EXPECT_TRUE(find<QLabel>(w, "lblRegistros")->isVisibleTo(w));
    EXPECT_EQ(find<QLabel>(w, "lblRegistros")->text(), "2 registro(s)");
    EXPECT_FALSE(g->view()->header()->sectionsClickable());
    EXPECT_TRUE(g->gridModel()->grouping().isEmpty());
}

TEST_P(CamposTelaFichaTest, ChangedDatePassesThePastDateRules)
{
    parametro(QStringLiteral("BloquearDataPassadaPrazo"), 30);
    const int numero = gravada(test::fichaTeste("BIA", "C1", QDate::currentDate().addDays(-40)));
    TForm_ficha* w = abre(QStringLiteral("ProcuraNumero(%1)").arg(numero));
    // The date as stored is not checked again.
    type(w, "edtHoras", "0300");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT TempoSimplificado FROM Rirod_FichaT").toString(), "03:00");
    EXPECT_TRUE(prompts.records().isEmpty());
    // A date changed to one beyond the block is refused.
    type(w, "edtData", QDate::currentDate().addDays(-50).toString(QStringLiteral("ddMMyyyy")));
    click(w, "btnGravar");
    ASSERT_EQ(prompts.texts().size(), 1);
    EXPECT_TRUE(prompts.texts().first().startsWith("ATENÇÃO!!! Data é menor do que")) << prompts.texts().first().toStdString();
    EXPECT_EQ(w->modo(), TForm_ficha::Modo::Editando);
    EXPECT_EQ(scalar("SELECT Data FROM Rirod_FichaT").toDateTime().date(), QDate::currentDate().addDays(-40));
}

TEST_P(CamposTelaFichaTest, DateFieldFollowsTheRetroactiveBlockAfterASave)
{
    db().exec("UPDATE Rirod_Default_ SET Dt_Fecha = :f, dt_bloq_ft = :b",
              {{"f", QDateTime(QDate(2026, 2, 28), QTime(0, 0))}, {"b", QDateTime(QDate(2026, 3, 10), QTime(0, 0))}});
    struct Caso {
        const char* instalacao;
        bool parametro;
        bool acessoR5D5;
        QDate data;
        bool habilitada;
    } casos[] = {
        {"Ulmo-SP", true, false, QDate(2026, 3, 5), false},
        {"Ulmo-RIO", true, false, QDate(2026, 2, 10), false},
        {"Ulmo-SP", true, false, QDate(2026, 3, 11), true},
        {"Ulmo-SP", true, true, QDate(2026, 3, 5), true},
        {"Ulmo-SP", false, false, QDate(2026, 3, 5), true},
        {"Ulmo-BH", true, false, QDate(2026, 3, 5), true},
    };
    bool ligado = false;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.instalacao) + " " + c.data.toString(Qt::ISODate).toStdString());
        core::datamGer().setInstalacao(QString::fromLatin1(c.instalacao));
        if (c.parametro && !ligado) parametro(QStringLiteral("BloqueioGeralDataRetroativa"));
        if (!c.parametro && ligado) {
            db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'BloqueioGeralDataRetroativa'");
            core::datamGer().AtualizarParametros();
        }
        ligado = c.parametro;
        if (c.acessoR5D5) acessos.insert("R5D5");
        else acessos.remove("R5D5");
        // The closed-month checks of the save are not what is tested here.
        acessos.insert("P6");
        acessos.insert("P6R5D5");
        const int numero = gravada(test::fichaTeste("BIA", "C1", c.data));
        TForm_ficha* w = abre(QStringLiteral("ProcuraNumero(%1)").arg(numero));
        type(w, "edtHoras", "0300");
        ASSERT_TRUE(click(w, "btnGravar"));
        EXPECT_EQ(isEnabled(w, "edtData"), c.habilitada);
        w->close();
    }
}

TEST_P(CamposTelaFichaTest, RequesterListsComeFromTheClientsContacts)
{
    db().exec("INSERT INTO Rirod_Contato_Cli (Cliente, Nome, Status) VALUES ('C1', 'Marta', 0), ('C1', 'Lia', 1), "
              "('C1', 'Beto', 0), ('C2', 'Rui', 0)");
    const int numero = gravada(test::fichaTeste("BIA", "C1", QDate(2026, 3, 2)));
    TForm_ficha* w = abre(QStringLiteral("ProcuraNumero(%1)").arg(numero));
    // The data tab offers the client's active contacts.
    EXPECT_EQ(find<PainelDadosFicha>(w, "PainelDados")->solicitantes(), QStringList({"Beto", "Marta"}));
    // The requester filter takes every contact of a client typed that exists.
    auto* pesquisa = find<PainelPesquisaFicha>(w, "PainelPesquisa");
    type(w, "edtCliente", "C9");
    press(w, "edtCliente", Qt::Key_Return);
    EXPECT_TRUE(pesquisa->solicitantes().isEmpty());
    type(w, "edtCliente", "C1");
    press(w, "edtCliente", Qt::Key_Return);
    EXPECT_EQ(pesquisa->solicitantes(), QStringList({"Beto", "Lia", "Marta"}));
}

// A profile rule that allows one lawyer.
class PerfilUmAdvogado : public core::RegrasPerfil {
public:
    bool PermitePerfilRegra(const QString& chave, const QString& valor) override
    {
        return chave != QLatin1String("advogado") || valor == QLatin1String("ANA");
    }
    std::optional<QStringList> ValoresPerfilRegra(const QString& chave, bool) override
    {
        if (chave == QLatin1String("advogado")) return QStringList{QStringLiteral("ANA")};
        return std::nullopt;
    }
};

TEST_P(CamposTelaFichaTest, ProfileLimitsTheListsAndABoundUserHasTheClientFixed)
{
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao, inativo) VALUES ('SP', 'São Paulo', 0), ('RJ', 'Rio', 1)");
    core::installService<core::RegrasPerfil>(std::make_shared<PerfilUmAdvogado>());
    core::session().clientCode = QStringLiteral("C2");
    TForm_ficha* w = abre(QStringLiteral("inicia(0, 0)"));
    core::installService<core::RegrasPerfil>(nullptr);
    const auto codigos = [&](const char* painel, const char* nome) {
        QStringList l;
        auto* c = find<QComboBox>(find<QWidget>(w, QString::fromLatin1(painel)), QString::fromLatin1(nome));
        for (int i = 1; i < c->count(); ++i) l << c->itemData(i).toString();
        return l;
    };
    EXPECT_EQ(codigos("PainelPesquisa", "Edit4"), QStringList({"ANA"}));
    EXPECT_EQ(codigos("PainelPesquisa", "cmbUnidade"), QStringList({"SP"}));
    EXPECT_EQ(codigos("PainelDados", "cmbUnidade"), QStringList({"SP"}));
    auto* cliente = find<QLineEdit>(w, "edtCliente");
    EXPECT_EQ(cliente->text(), "C2");
    EXPECT_FALSE(cliente->isEnabled());
    ASSERT_TRUE(click(w, "btnLimpar"));
    EXPECT_EQ(cliente->text(), "C2");
}

TEST_P(CamposTelaFichaTest, PrintOptionsByProfileAndTheBillableValueColumn)
{
    acessos.insert("P6R3D3");
    core::datamGer().setInstalacao(QStringLiteral("Tobrin"));
    TForm_ficha* w = abre(QStringLiteral("inicia(0, 0)"));
    auto* subTotal = find<QCheckBox>(w, "chkSubTotalMoeda");
    EXPECT_TRUE(subTotal->isVisibleTo(w));
    EXPECT_FALSE(find<QCheckBox>(w, "chkObsContrato")->isVisibleTo(w));
    QStringList rotulos;
    for (const QLabel* l : find<QWidget>(w, "PainelDados")->findChildren<QLabel*>()) rotulos << l->text();
    EXPECT_TRUE(rotulos.contains("T. Apontado") && rotulos.contains("T. Aprovado"));
    subTotal->setChecked(true);
    ASSERT_TRUE(click(w, "btnProcura"));
    EXPECT_EQ(find<QComboBox>(w, "cmbOrdem")->currentText(), "C. Identif.");
    EXPECT_TRUE(w->opcoesImpressao().subTotalPorMoeda);

    ui_common::Grid* g = w->grade();
    const int coluna = g->columnByField(QStringLiteral("ValorT_Se_Faturavel"));
    ASSERT_GE(coluna, 0);
    EXPECT_FALSE(g->column(coluna).visible);
    find<QCheckBox>(w, "chkValorSeFaturavel")->setChecked(true);
    EXPECT_TRUE(g->column(coluna).visible);
}

TEST_P(CamposTelaFichaTest, ConvertedValuesNeedTheParameterAndACurrency)
{
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'US$', 5)",
              {{"d", QDateTime(QDate(2026, 1, 2), QTime(0, 0))}});
    const int numero = gravada(test::fichaTeste("BIA", "C1", QDate(2026, 3, 2)));
    TForm_ficha* w = abre(QStringLiteral("ProcuraNumero(%1)").arg(numero));
    w->defineMoedaConversao(QStringLiteral("US$"));
    const auto valorTM = [&] {
        w->ProcuraFicha(numero);
        return w->modelo()->valor(0, QStringLiteral("ValorTM")).value<Currency>();
    };
    EXPECT_TRUE(valorTM().isZero());
    // The currency filter shows only where several currencies are in use.
    EXPECT_TRUE(find<QLineEdit>(w, "edtMoeda")->isHidden());
    parametro(QStringLiteral("MultiplasMoedas"));
    EXPECT_FALSE(find<QLineEdit>(abre(QStringLiteral("inicia(0, 0)")), "edtMoeda")->isHidden());
    EXPECT_EQ(valorTM(), Currency::fromRaw(45 * Currency::Scale));
    EXPECT_EQ(w->modelo()->valor(0, QStringLiteral("ValorM")).value<Currency>(), Currency::fromRaw(30 * Currency::Scale));
}

// A picker that answers "C2" for a client and "CT1" for anything else,
// and keeps what it was asked.
class SeletorFixo : public ui_common::Seletores {
public:
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p.operacao + QLatin1Char(' ') + (p.argumento.isEmpty() ? p.atual : p.argumento);
        return p.operacao == QLatin1String("Iniciacli") ? QStringLiteral("C2") : QStringLiteral("CT1");
    }
    QStringList pedidos;
};

TEST_P(CamposTelaFichaTest, ListModeEntersAndChangesEntriesInItsRows)
{
    TForm_ficha* w = abre(QStringLiteral("inicia(1, 0)"));
    auto* tabela = find<QTableWidget>(w, "grdLista");
    EXPECT_EQ(find<QTabWidget>(w, "pcPrincipal")->currentWidget()->objectName(), "tsLista");
    ASSERT_TRUE(click(w, "btnInserir"));
    ASSERT_EQ(tabela->rowCount(), 1);
    const int r = tabela->currentRow();
    tabela->item(r, PainelListaFicha::Cliente)->setText("C1");
    tabela->item(r, PainelListaFicha::Tipo)->setText("REU");
    tabela->item(r, PainelListaFicha::Descricao)->setText("Audiência");
    tabela->item(r, PainelListaFicha::Horas)->setText("0145");
    EXPECT_EQ(tabela->item(r, PainelListaFicha::NomeCliente)->text(), "Cliente Um");
    EXPECT_EQ(tabela->item(r, PainelListaFicha::DescricaoTipo)->text(), "Reunião");
    ASSERT_TRUE(click(w, "btnGravar"));
    ASSERT_EQ(linhas(), 1);
    db::Query q = db().select("SELECT Numero, Cliente, Tipo, Obs, TempoSimplificado, Data, Hist FROM Rirod_FichaT");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Cliente"), "C1");
    EXPECT_EQ(q.text("Tipo"), "REU");
    EXPECT_EQ(q.text("Obs"), "Audiência");
    EXPECT_EQ(q.text("TempoSimplificado"), "01:45");
    EXPECT_EQ(q.dateTime("Data").date(), QDate::currentDate());
    EXPECT_TRUE(q.text("Hist").startsWith("Ficha inserida (lista) em "));
    const int numero = q.toInt("Numero");

    // The saved row is listed again; changing a cell starts its edit.
    ASSERT_EQ(tabela->rowCount(), 1);
    EXPECT_EQ(w->lista()->numeroAtual(), numero);
    tabela->item(0, PainelListaFicha::Descricao)->setText("Audiência de conciliação");
    EXPECT_EQ(w->modo(), TForm_ficha::Modo::Editando);
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT Obs FROM Rirod_FichaT").toString(), "Audiência de conciliação");
    EXPECT_EQ(w->modo(), TForm_ficha::Modo::Navegando);

    // A code column's picker puts the row into edit and writes the code
    // chosen; cancelling shows the stored row again.
    auto seletor = std::make_shared<SeletorFixo>();
    core::installService<ui_common::Seletores>(seletor);
    w->lista()->escolhe(PainelListaFicha::Conta);
    w->lista()->escolhe(PainelListaFicha::Cliente);
    core::installService<ui_common::Seletores>(nullptr);
    EXPECT_EQ(seletor->pedidos, QStringList({"IniciaCon C1", "Iniciacli C1"}));
    EXPECT_EQ(w->modo(), TForm_ficha::Modo::Editando);
    EXPECT_EQ(tabela->item(0, PainelListaFicha::Cliente)->text(), "C2");
    EXPECT_EQ(tabela->item(0, PainelListaFicha::NomeCliente)->text(), "Cliente Dois");
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnCancela"));
    EXPECT_EQ(tabela->item(0, PainelListaFicha::Cliente)->text(), "C1");
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_FichaT").toString(), "C1");
}

TEST_P(CamposTelaFichaTest, ListModeSavesARowWhenLeavingItAndStaysWhenRefused)
{
    const int existente = gravada(test::fichaTeste("ANA", "C1", QDate::currentDate()));
    TForm_ficha* w = abre(QStringLiteral("inicia(1, 0)"));
    auto* tabela = find<QTableWidget>(w, "grdLista");
    ASSERT_EQ(tabela->rowCount(), 1);
    ASSERT_TRUE(click(w, "btnInserir"));
    ASSERT_EQ(tabela->currentRow(), 1);
    tabela->item(1, PainelListaFicha::Cliente)->setText("C2");
    RegistraPassoAntesGravar(1, QStringLiteral("teste-recusa"),
                             [](db::Database&, PedidoGravacao&, const UsuarioFicha&) -> std::optional<QString> {
                                 return QStringLiteral("Recusada pelo teste");
                             });
    tabela->setCurrentCell(0, PainelListaFicha::Descricao);
    RemovePassoFicha(QStringLiteral("teste-recusa"));
    EXPECT_EQ(prompts.texts(), QStringList({"Recusada pelo teste"}));
    EXPECT_EQ(tabela->currentRow(), 1);
    EXPECT_EQ(w->modo(), TForm_ficha::Modo::Inserindo);
    EXPECT_EQ(linhas(), 1);
    // Leaving the new row again saves it and lands on the row chosen.
    tabela->setCurrentCell(0, PainelListaFicha::Descricao);
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_FichaT WHERE Numero <> :n", {{"n", existente}}).toString(), "C2");
    EXPECT_EQ(w->modo(), TForm_ficha::Modo::Navegando);
    EXPECT_EQ(w->lista()->numeroAtual(), existente);
}

TEST_P(CamposTelaFichaTest, ListRowRunsTheClientChecks)
{
    RegistraPassoSaidaCliente(1, QStringLiteral("teste-setor"), [](db::Database&, FichaTempo& f) {
        if (f.cliente == QLatin1String("C2")) f.setor = QStringLiteral("1.2");
    });
    TForm_ficha* w = abre(QStringLiteral("inicia(1, 0)"));
    auto* tabela = find<QTableWidget>(w, "grdLista");
    ASSERT_TRUE(click(w, "btnInserir"));
    const int r = tabela->currentRow();
    tabela->item(r, PainelListaFicha::Cliente)->setText("C2");
    RemovePassoFicha(QStringLiteral("teste-setor"));
    EXPECT_EQ(tabela->item(r, PainelListaFicha::Setor)->text(), "1.2");
    EXPECT_EQ(tabela->item(r, PainelListaFicha::DescricaoSetor)->text(), "Trabalhista");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT Setor FROM Rirod_FichaT").toString(), "1.2");
}

TEST_P(CamposTelaFichaTest, CalculatorTransfersTheWorkedTime)
{
    TForm_ficha* w = abre(QStringLiteral("inicia(0, 0)"));
    ASSERT_TRUE(click(w, "btnInserir"));
    // Without the values access the value fields stay hidden.
    QWidget* dados = find<QWidget>(w, "PainelDados");
    EXPECT_TRUE(find<QLineEdit>(dados, "edtValor")->isHidden());
    EXPECT_TRUE(find<QLineEdit>(dados, "edtValorT")->isHidden());
    // The calculator is answered as soon as it shows.
    bool usada = false;
    QTimer relogio;
    relogio.setInterval(5);
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        for (QWidget* d : QApplication::topLevelWidgets()) {
            if (d->objectName() != QLatin1String("Form_CalcHora") || !d->isVisible()) continue;
            relogio.stop();
            usada = true;
            d->findChild<QLineEdit*>("mInicio")->setText("09:00");
            d->findChild<QLineEdit*>("mFim")->setText("10:30");
            d->findChild<QPushButton*>("BitBtn1")->click();
            d->findChild<QPushButton*>("BitBtn3")->click();
            d->findChild<QPushButton*>("BitBtn2")->click();
            return;
        }
    });
    relogio.start();
    ASSERT_TRUE(click(w, "btnCalcHoras"));
    ASSERT_TRUE(usada);
    // The user may not set the billable time: it follows the worked time.
    EXPECT_EQ(find<QLineEdit>(w, "edtHoras")->text(), "01:30");
    EXPECT_EQ(find<QLineEdit>(w, "edtHorasCobraveis")->text(), "01:30");
    EXPECT_TRUE(isEnabled(w, "btnCalcHoras"));
}

TEST_P(CamposTelaFichaTest, DataTabFieldsFillEachOtherAsTheUserLeavesThem)
{
    db().exec("UPDATE Rirod_CliFor SET Ing = 1, idioma = 1 WHERE Codigo = 'C1'");
    db().exec("UPDATE Rirod_Pastas SET Setor = '1.2' WHERE Codigo_Comp = 'P1'");
    TForm_ficha* w = abre(QStringLiteral("inicia(0, 0)"));
    ASSERT_TRUE(click(w, "btnInserir"));
    QWidget* d = find<QWidget>(w, "PainelDados");
    type(d, "DBEdit1", "C1");
    type(d, "edtHoraInicio", "930");
    EXPECT_EQ(find<QLabel>(d, "lblIdioma")->text(), "***  Cliente no exterior, Favor preencher a descrição em Espanhol  ***");
    type(d, "edtHoraFim", "1045");
    EXPECT_EQ(find<QLineEdit>(d, "edtHoraInicio")->text(), ":"); // three digits: cleared
    type(d, "edtPasta", "P1");
    EXPECT_EQ(find<QLineEdit>(d, "edtHoraFim")->text(), "10:45");
    type(d, "edtHoras", "0130");
    EXPECT_EQ(find<QLabel>(d, "DescPasta")->text(), "Pasta um");
    EXPECT_EQ(find<QComboBox>(d, "cmbSetor")->currentData().toString(), "1.2");
    ASSERT_TRUE(click(w, "btnGravar"));
    db::Query q = db().select("SELECT Pasta, Setor, HoraFim, Hora_inicio FROM Rirod_FichaT");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Pasta"), "P1");
    EXPECT_EQ(q.text("Setor"), "1.2");
    EXPECT_EQ(q.dateTime("HoraFim").time(), QTime(10, 45));
    EXPECT_TRUE(q.isNull("Hora_inicio"));
}

TEST_P(CamposTelaFichaTest, ShortCodeKindAndEnterOnTheDataTab)
{
    db().exec("UPDATE Rirod_CliFor SET Short_code = 'DOIS' WHERE Codigo = 'C2'");
    TForm_ficha* w = abre(QStringLiteral("inicia(0, 0)"));
    ASSERT_TRUE(click(w, "btnInserir"));
    QWidget* d = find<QWidget>(w, "PainelDados");
    // Enter moves on, as Tab does.
    press(d, "edtData", Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), find<QWidget>(d, "edtData"));
    // A task shows its value as the task's and has no time calculators.
    auto* tipo = find<QComboBox>(d, "cmbTipoF");
    tipo->setCurrentIndex(1);
    emit tipo->activated(1);
    QStringList rotulos;
    for (const QLabel* l : d->findChildren<QLabel*>()) rotulos << l->text();
    EXPECT_TRUE(rotulos.contains("Valor da Tarefa"));
    EXPECT_FALSE(find<QWidget>(d, "btnCalcHoras")->isVisibleTo(d));
    tipo->setCurrentIndex(0);
    emit tipo->activated(0);
    EXPECT_TRUE(find<QWidget>(d, "btnCalcHoras")->isVisibleTo(d));
    // The simplified entry finds the client by its short code and moves to the folder.
    db().exec("UPDATE Rirod_Default_ SET FichaTempoSimplificada = 1");
    w = abre(QStringLiteral("inicia(0, 0)"));
    ASSERT_TRUE(click(w, "btnInserir"));
    d = find<QWidget>(w, "PainelDados");
    type(d, "edtShortCode", "DOIS");
    type(d, "memoObs", "Reunião");
    EXPECT_EQ(find<QLineEdit>(d, "DBEdit1")->text(), "C2");
    EXPECT_EQ(find<QLabel>(d, "lblNomeCliente")->text(), "Cliente Dois");
}

TEST_P(CamposTelaFichaTest, APunctuatedCnpjFindsTheClient)
{
    db().exec("UPDATE Rirod_Default_ SET CliCNPJ = 0");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('11222333000181', 'Empresa', 'Empresa SA')");
    TForm_ficha* w = abre(QStringLiteral("inicia(0, 0)"));
    ASSERT_TRUE(click(w, "btnInserir"));
    QWidget* d = find<QWidget>(w, "PainelDados");
    type(d, "DBEdit1", "11.222.333/0001-81");
    press(d, "DBEdit1", Qt::Key_Tab);
    EXPECT_EQ(find<QLineEdit>(d, "DBEdit1")->text(), "11222333000181");
    EXPECT_EQ(find<QLabel>(d, "lblNomeCliente")->text(), "Empresa");
    EXPECT_FALSE(prompts.texts().join("|").contains("Cadastro de cliente")) << prompts.texts().join("|").toStdString();
}

TEST_P(CamposTelaFichaTest, ClearButtonsTheDatePickerAndTheInstance)
{
    TForm_ficha* w = abre(QStringLiteral("inicia(0, 0)"));
    ASSERT_TRUE(click(w, "btnInserir"));
    QWidget* d = find<QWidget>(w, "PainelDados");
    EXPECT_FALSE(find<QWidget>(d, "edtInstancia")->isVisibleTo(d));
    type(d, "edtSolicitante", "Maria");
    ASSERT_TRUE(click(d, "btnLimpaSolicitante"));
    EXPECT_TRUE(find<QLineEdit>(d, "edtSolicitante")->text().isEmpty());
    ASSERT_TRUE(click(d, "btnData"));
    auto* calendario = find<QCalendarWidget>(d, "calData");
    ASSERT_TRUE(calendario->isVisible());
    emit calendario->clicked(QDate(2026, 3, 2));
    EXPECT_FALSE(calendario->isVisible());
    EXPECT_EQ(find<QLineEdit>(d, "edtData")->text(), "02/03/2026");
    // With hour budgets the firm that asks for the instance shows it.
    db().exec("UPDATE Rirod_Default_ SET Budget_Horas = 1");
    core::datamGer().setInstalacao(QStringLiteral("Brisco"));
    d = find<QWidget>(abre(QStringLiteral("inicia(0, 0)")), "PainelDados");
    EXPECT_TRUE(find<QWidget>(d, "edtInstancia")->isVisibleTo(d));
}

TEST_P(CamposTelaFichaTest, DataTabListsOfferActiveLawyersAndServiceTypes)
{
    db().exec("UPDATE Rirod_Advogado SET Status = 'Inativo' WHERE Codigo = 'BIA'");
    db().exec("UPDATE Rirod_Codigo SET Ativo = 0 WHERE Codigo = 'REU'");
    QWidget* d = find<QWidget>(abre(QStringLiteral("inicia(0, 0)")), "PainelDados");
    auto* advogados = find<ui_common::ListaRestrita>(d, "cmbAdvogado");
    EXPECT_TRUE(advogados->chavesOferecidas().contains("ANA"));
    EXPECT_FALSE(advogados->chavesOferecidas().contains("BIA"));
    auto* tipos = find<ui_common::ListaRestrita>(d, "cmbTipoServico");
    EXPECT_TRUE(tipos->chavesOferecidas().contains("CONS"));
    EXPECT_FALSE(tipos->chavesOferecidas().contains("REU"));
    // A service type saved by its registry while the screen is open is offered at once.
    db().exec("INSERT INTO Rirod_Codigo (Codigo, Descricao, Ativo) VALUES ('NOVO', 'Novo serviço', 1)");
    core::AtualizaCadastro("Rirod_Codigo");
    EXPECT_TRUE(tipos->chavesOferecidas().contains("NOVO"));
}

// Pickers answering by operation, keeping what they were asked.
class SeletorPorOperacao : public ui_common::Seletores {
public:
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p.operacao;
        return respostas.value(p.operacao, p.atual);
    }
    QHash<QString, QString> respostas;
    QStringList pedidos;
};

TEST_P(CamposTelaFichaTest, PickersAskForTheClientFirstAndRefuseAnInactiveServiceType)
{
    db().exec("UPDATE Rirod_Codigo SET Ativo = 0 WHERE Codigo = 'REU'");
    auto seletor = std::make_shared<SeletorPorOperacao>();
    seletor->respostas = {{"IniciaCliAtivos", "C2"}, {"IniciaTipoServico", "REU"}, {"IniciaPastaCliente", "P2"}};
    core::installService<ui_common::Seletores>(seletor);
    TForm_ficha* w = abre(QStringLiteral("inicia(0, 0)"));
    ASSERT_TRUE(click(w, "btnInserir"));
    QWidget* d = find<QWidget>(w, "PainelDados");
    ASSERT_TRUE(click(d, "btnPasta"));
    EXPECT_EQ(prompts.texts(), QStringList({"Favor selecionar o cliente primeiro."}));
    EXPECT_EQ(find<QLineEdit>(d, "DBEdit1")->text(), "C2");
    ASSERT_TRUE(click(d, "btnPasta"));
    EXPECT_EQ(find<QLineEdit>(d, "edtPasta")->text(), "P2");
    EXPECT_EQ(find<QLabel>(d, "DescPasta")->text(), "Pasta dois");
    ASSERT_TRUE(click(d, "btnTipoServico"));
    core::installService<ui_common::Seletores>(nullptr);
    EXPECT_EQ(prompts.lastText(), "O Tipo de Serviço selecionado está inativo.");
    EXPECT_EQ(find<QComboBox>(d, "cmbTipoServico")->currentData().toString(), "CONS");
    EXPECT_EQ(seletor->pedidos, QStringList({"IniciaCliAtivos", "IniciaPastaCliente", "IniciaTipoServico"}));
}

TEST_P(CamposTelaFichaTest, OpenTheFolderGoesToTheFolderScreen)
{
    auto pastas = std::make_shared<test::TelaPastasAnotada>();
    core::installService<core::FormPastas>(pastas);
    TForm_ficha* w = abre(QStringLiteral("inicia(0, 0)"));
    ASSERT_TRUE(click(w, "btnInserir"));
    QWidget* d = find<QWidget>(w, "PainelDados");
    type(d, "DBEdit1", "C1");
    type(d, "edtPasta", "P1");
    ASSERT_TRUE(click(d, "btnAbrePasta"));
    core::installService<core::FormPastas>(nullptr);
    EXPECT_EQ(pastas->abertas, QStringList({"P1"}));
    EXPECT_TRUE(isEnabled(d, "btnAbrePasta"));
}

// The consultive folder screen as the quick-folders subsystem registers it: remembers what it searched.
class TelaConsultivoAnotada : public QWidget, public ui_common::TelaPastaConsultivo {
public:
    void ProcuraPasta(const QString& pasta, bool mostraDados) override { procuradas << pasta + (mostraDados ? "/D" : ""); }
    bool IniciaCumprimentoPrazo(const ui_common::CumprimentoPrazoPasta&, std::function<void(int)>) override { return false; }
    static inline QStringList procuradas;
};

TEST_P(CamposTelaFichaTest, OpenTheFolderOfTheConsultiveKindGoesToTheConsultiveScreen)
{
    auto pastas = std::make_shared<test::TelaPastasAnotada>();
    core::installService<core::FormPastas>(pastas);
    TelaConsultivoAnotada::procuradas.clear();
    ui_common::registerScreen(QStringLiteral("TfrmPastaSimplificada_Consultivo"),
                              [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* { return new TelaConsultivoAnotada; });
    db().exec("UPDATE Rirod_Pastas SET IDForm = 3 WHERE Codigo_Comp = 'P1'");
    TForm_ficha* w = abre(QStringLiteral("inicia(0, 0)"));
    ASSERT_TRUE(click(w, "btnInserir"));
    QWidget* d = find<QWidget>(w, "PainelDados");
    type(d, "DBEdit1", "C1");
    type(d, "edtPasta", "P1");
    ASSERT_TRUE(click(d, "btnAbrePasta"));
    ui_common::unregisterScreen(QStringLiteral("TfrmPastaSimplificada_Consultivo"));
    core::installService<core::FormPastas>(nullptr);
    EXPECT_EQ(TelaConsultivoAnotada::procuradas, QStringList({"P1"}));
    EXPECT_TRUE(pastas->abertas.isEmpty());
    for (QWidget* top : QApplication::topLevelWidgets())
        if (dynamic_cast<TelaConsultivoAnotada*>(top)) top->deleteLater();
}

LAVRIX_INSTANTIATE_DB_TEST(CamposTelaFichaTest);

} // namespace
