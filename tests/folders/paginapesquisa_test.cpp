// The folder search page driven through its controls, and the free and
// format fields laid out from the settings.
#include "folders/parties/camposconfiguraveis.h"
#include "core/programflags.h"
#include "folders/screen/montafiltrolimitevaras.h"
#include "folders/search/paginapesquisapastas.h"
#include "pastatest.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QAbstractItemView>

namespace lavrix::test {
namespace {

using folders::PaginaPesquisaPastas;

// A registry picker that answers from a queue and records what it was asked.
class SeletorFalso : public ui_common::Seletores {
public:
    // Answers are taken from the front, one for each request.
    QStringList respostas;
    // Whole requests are kept, so a test can check the operation, the comparison, the argument and
    // the permitted codes that the page passed on.
    QList<ui_common::PedidoSeletor> pedidos;
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p;
        // With no answer queued the current value comes back, which is how these tests play a
        // cancelled picker.
        return respostas.isEmpty() ? p.atual : respostas.takeFirst();
    }
};

// The check-list dialog: ticks the ids it is told and keeps the condition.
class MultiSelecaoFalsa : public QWidget, public ui_common::DialogoMultiSelecao {
public:
    // Static because the page creates the dialog through the screen registry and the test holds no
    // pointer to it. Set it before the click that opens the dialog.
    static inline QStringList marcar;
    // Grows with every dialog opened in the process, so a test clears it first or looks only at
    // the last entry.
    static inline QStringList condicoes;
    void configura(const QString&, const QString&, const QString&, const db::SqlCondition& c) override
    {
        condicoes << c.positionalSql();
    }
    // Overwrites the list instead of adding to it, so earlier choices survive only if they are in
    // marcar.
    void Inicia(QStringList& lista) override { lista = marcar; }
};

class PaginaPesquisaTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        // The base SetUp may have skipped or failed, and its return does not end this method; the
        // inserts below need a working database.
        if (IsSkipped() || HasFatalFailure()) return;
        seletor = std::make_shared<SeletorFalso>();
        core::installService<ui_common::Seletores>(seletor);
        db().exec("INSERT INTO Rirod_Tribunais (Codigo, Descricao) VALUES ('TJSP', 'Tribunal SP'), ('TJRJ', 'Tribunal RJ')");
        // Two cities in SP and one in RJ, so a filter by RJ must leave Niterói alone.
        db().exec("INSERT INTO Rirod_Capitais (Cidade, UF) VALUES ('São Paulo', 'SP'), ('Campinas', 'SP'), ('Niterói', 'RJ')");
    }
    void TearDown() override
    {
        // Takes the fake out of the global service slot, so that later tests do not get this
        // picker.
        core::installService<ui_common::Seletores>(nullptr);
        ui_common::unregisterScreen("TfrmMultiSelecao");
        PastaTest::TearDown();
    }
    // Each call opens a new page. Tests that change a setting or a rule call it again, so that the
    // page is built with the new value.
    PaginaPesquisaPastas* pagina()
    {
        auto* p = show(new PaginaPesquisaPastas);
        return p;
    }
    std::shared_ptr<SeletorFalso> seletor;
};

TEST_P(PaginaPesquisaTest, LimparEsvaziaCriteriosEPreservaOpcoes)
{
    PaginaPesquisaPastas* p = pagina();
    // The toggle twice: the large button shows again.
    ASSERT_TRUE(click(p, "btnPesquisaDetalhada"));
    EXPECT_TRUE(p->detalhadaVisivel());
    ASSERT_TRUE(click(p, "btnOcultaDetalhada"));
    EXPECT_FALSE(p->detalhadaVisivel());
    EXPECT_TRUE(find<QWidget>(p, "btnPesquisaDetalhada")->isVisible());
    type(p, "edtDescricao", "ação");
    find<QComboBox>(p, "cbxStatusPasta")->setCurrentIndex(1);
    find<QLineEdit>(p, "edtEntradaIni")->setText("01/01/2024");
    // This box and the next two controls are options, not criteria: they are given values that
    // must survive the clear button.
    find<QCheckBox>(p, "chkSemUnidade")->setChecked(false);
    find<QCheckBox>(p, "chkExibeUltimas")->setChecked(true);
    find<QComboBox>(p, "cbxModoRefCliente")->setCurrentIndex(2);
    find<QRadioButton>(p, "rgFiltroValor4")->setChecked(true);
    // The picker answers with quoted codes separated by commas; the page is expected to split them
    // into TJSP and TJRJ without the quotes.
    seletor->respostas << "'TJSP','TJRJ'";
    ASSERT_TRUE(click(p, "btnPesquisaDetalhada"));
    p->findChild<QTabWidget*>("pgcPesquisa")->setCurrentIndex(2);
    ASSERT_TRUE(click(p, "btnMultiTribunal"));
    auto* tribunal = find<QComboBox>(p, "cbxDistTribunal");
    // Several courts and one court exclude each other: a multiple choice resets the single list to
    // its empty first item, disables it and paints it grey.
    EXPECT_FALSE(tribunal->isEnabled());
    EXPECT_EQ(tribunal->currentIndex(), 0);
    EXPECT_EQ(tribunal->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_EQ(p->criterios().tribunaisSelecionados, (QStringList{"TJSP", "TJRJ"}));

    ASSERT_TRUE(click(p, "btnLimpar"));
    // Taken once after the clear, so the checks that follow look at the same state.
    const folders::CriteriosPesquisa c = p->criterios();
    EXPECT_TRUE(c.descricaoContenha.isEmpty());
    EXPECT_EQ(c.statusPasta, "Todos");
    EXPECT_FALSE(folders::preenchido(c.dataEntrada.inicial));
    // Clearing does not leave the value filter without a choice: from the radio button checked
    // above it goes back to MaiorQue.
    EXPECT_EQ(c.filtroValor, folders::FiltroValor::MaiorQue);
    EXPECT_TRUE(c.tribunaisSelecionados.isEmpty());
    EXPECT_TRUE(tribunal->isEnabled());
    // Options without the criterion tag stay.
    EXPECT_FALSE(c.consideraSemUnidade);
    EXPECT_TRUE(c.exibeUltimas);
    EXPECT_EQ(c.modoRefCliente, folders::ModoRefCliente::Contem);
}

TEST_P(PaginaPesquisaTest, UsuarioVinculadoVoltaAoSeuClienteAoLimpar)
{
    // Set before the page is built, because the box must already hold the linked client when the
    // page opens.
    core::session().clientCode = "XYZ";
    PaginaPesquisaPastas* p = pagina();
    auto* cod = find<QLineEdit>(p, "edtCodCliente");
    EXPECT_EQ(cod->text(), "XYZ");
    EXPECT_FALSE(cod->isEnabled());
    // A disabled box can still be emptied by code. The clear button must put the client back,
    // otherwise the search would no longer be limited to XYZ.
    cod->setText("");
    click(p, "btnLimpar");
    EXPECT_EQ(p->criterios().clienteIgual, "XYZ");
    EXPECT_FALSE(find<QWidget>(p, "btnCliente")->isVisible());
}

TEST_P(PaginaPesquisaTest, EstadosLimitamComarcasEApagamAoLimparUF)
{
    PaginaPesquisaPastas* p = pagina();
    click(p, "btnPesquisaDetalhada");
    p->findChild<QTabWidget*>("pgcPesquisa")->setCurrentIndex(2);
    seletor->respostas << "'RJ'";
    ASSERT_TRUE(click(p, "btnMultiUF"));
    auto* comarca = p->findChild<folders::ListaPesquisa*>("cbxDistComarca");
    QStringList oferecidas;
    // Item 0 is the empty choice. Cities outside the chosen states stay in the list and are only
    // no longer offered, so the count alone would not show the filter.
    for (int i = 1; i < comarca->count(); ++i)
        if (comarca->oferecido(i)) oferecidas << comarca->itemText(i);
    EXPECT_EQ(oferecidas, QStringList{"Niterói"});
    EXPECT_FALSE(find<QWidget>(p, "cbxDistUF")->isEnabled());
    seletor->respostas << "Niterói";
    ASSERT_TRUE(click(p, "btnMultiComarca"));
    // The chosen state travels to the city picker as its argument, without quotes, so that the
    // picker can apply the same limit.
    EXPECT_EQ(seletor->pedidos.last().argumento, "RJ");
    EXPECT_EQ(p->criterios().comarcasSelecionadas, "Niterói");
    // The cities were chosen under the states, so clearing the states has to drop them as well and
    // open the city list again.
    ASSERT_TRUE(click(p, "btnLimpaDistUF"));
    EXPECT_TRUE(p->criterios().ufsSelecionadas.isEmpty());
    EXPECT_TRUE(p->criterios().comarcasSelecionadas.isEmpty());
    EXPECT_TRUE(comarca->isEnabled());
    EXPECT_TRUE(comarca->oferecido(1));
}

TEST_P(PaginaPesquisaTest, CalendarioValoresEVara)
{
    // "Semana" on a Wednesday: Monday to Sunday, "Usar datas" ticked; only
    // while "Movimentações" is the tab shown.
    const QDate quarta(2024, 5, 15);
    EXPECT_EQ(folders::periodoCalendario(quarta, folders::BuscaCalendario::Semana),
              qMakePair(QDate(2024, 5, 13), QDate(2024, 5, 19)));
    EXPECT_EQ(folders::periodoCalendario(quarta, folders::BuscaCalendario::Mes),
              qMakePair(QDate(2024, 5, 1), QDate(2024, 5, 31)));
    // The end of the month is worked out from the year: February 2024 has 29 days.
    EXPECT_EQ(folders::periodoCalendario(QDate(2024, 2, 10), folders::BuscaCalendario::Mes).second, QDate(2024, 2, 29));
    PaginaPesquisaPastas* p = pagina();
    click(p, "btnPesquisaDetalhada");
    auto* abas = p->findChild<QTabWidget*>("pgcPesquisa");
    abas->setCurrentIndex(0);
    // This button selects the week search, so the click on Wednesday 15 May has to give 13 to 19
    // May.
    find<QRadioButton>(p, "rgBuscarCalendario2")->setChecked(true);
    p->calendarioClicado(quarta);
    // The same click on another tab must change nothing; it takes effect once tab 3 is showing.
    EXPECT_FALSE(p->criterios().usarDatas);
    abas->setCurrentIndex(3);
    p->calendarioClicado(quarta);
    const folders::CriteriosPesquisa c = p->criterios();
    EXPECT_TRUE(c.usarDatas);
    EXPECT_EQ(c.movData.inicial, "13/05/2024");
    EXPECT_EQ(c.movData.final_, "19/05/2024");
    // The free date fields are locked while the period comes from the calendar.
    EXPECT_FALSE(find<QWidget>(p, "grpData")->isEnabled());
    // Compared with the year the calendar shows, so the test does not depend on the day it runs.
    EXPECT_EQ(find<QLabel>(p, "lblMes")->text().endsWith(" de " + QString::number(find<QCalendarWidget>(p, "calMov")->yearShown())), true);

    // "Entre" shows the second value; another filter hides and empties it.
    abas->setCurrentIndex(6);
    auto* valor2 = find<QLineEdit>(p, "edtValor2");
    EXPECT_FALSE(valor2->isVisible());
    find<QRadioButton>(p, "rgFiltroValor4")->setChecked(true);
    EXPECT_TRUE(valor2->isVisible());
    // The text goes in as typed input: the letter is dropped, the decimal comma stays, and 1a2,5
    // becomes 12,5.
    type(p, "edtValor2", "1a2,5");
    EXPECT_EQ(valor2->text(), "12,5");
    find<QRadioButton>(p, "rgFiltroValor0")->setChecked(true);
    EXPECT_FALSE(valor2->isVisible());
    // The second value must not stay behind in the hidden box, where it could still reach the
    // criteria.
    EXPECT_TRUE(valor2->text().isEmpty());
}

TEST_P(PaginaPesquisaTest, TemasEmCascataComODialogoDeSelecao)
{
    db().exec("INSERT INTO Rirod_ParecerTemas (PT_Id, Nome, TipoAssunto) VALUES (1, 'Tributário', 1), (2, 'ICMS', 2)");
    ui_common::registerScreen("TfrmMultiSelecao", [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return new MultiSelecaoFalsa{};
    });
    // The list is static and may hold conditions from an earlier test.
    MultiSelecaoFalsa::condicoes.clear();
    PaginaPesquisaPastas* p = pagina();
    click(p, "btnPesquisaDetalhada");
    p->findChild<QTabWidget*>("pgcPesquisa")->setCurrentIndex(10);
    // No Ramo chosen: the Grupo level offers nothing.
    MultiSelecaoFalsa::marcar = {};
    ASSERT_TRUE(click(p, "btnTema2"));
    // No theme has the id -1, so the condition matches nothing. Leaving the condition out would
    // offer the groups of every branch.
    EXPECT_TRUE(MultiSelecaoFalsa::condicoes.last().contains("A.PT_Id = -1"));
    // The blank id and the unknown 99 must both be dropped, which leaves one line for theme 1.
    MultiSelecaoFalsa::marcar = {"1", "", "99"};
    ASSERT_TRUE(click(p, "btnTema1"));
    EXPECT_EQ(find<QListWidget>(p, "lstTema1")->count(), 1); // id 99 is not a theme
    MultiSelecaoFalsa::marcar = {"2"};
    ASSERT_TRUE(click(p, "btnTema2"));
    // With a branch chosen, the condition for the groups goes through the parent column instead of
    // the impossible id.
    EXPECT_TRUE(MultiSelecaoFalsa::condicoes.last().contains("PTA_IdPai"));
    EXPECT_EQ(p->criterios().gruposSelecionados, QStringList{"2"});
    // Clearing Ramo empties the levels below.
    ASSERT_TRUE(click(p, "btnLimpaTema1"));
    EXPECT_TRUE(p->criterios().ramosSelecionados.isEmpty());
    EXPECT_TRUE(p->criterios().gruposSelecionados.isEmpty());
    EXPECT_EQ(find<QListWidget>(p, "lstTema2")->count(), 0);
}

TEST_P(PaginaPesquisaTest, SemDialogoDeSelecaoAvisaQueNaoEstaDisponivel)
{
    // No multi-selection screen is registered in this test, so the click has to end in the
    // message, and the single list must stay enabled since nothing was chosen.
    PaginaPesquisaPastas* p = pagina();
    click(p, "btnPesquisaDetalhada");
    p->findChild<QTabWidget*>("pgcPesquisa")->setCurrentIndex(10);
    ASSERT_TRUE(click(p, "btnLegislacoes"));
    EXPECT_EQ(prompts.lastText(), core::notAvailableMessage());
    EXPECT_TRUE(find<QWidget>(p, "cbxLegislacao")->isEnabled());
    // The last check compares the whole list of prompts, so the message above has to go first.
    prompts.clear();
    // The division number accepts digits only.
    ajuste("vara_separada", 1);
    // Opened anew because vara_separada was changed after the first page was built.
    PaginaPesquisaPastas* q = pagina();
    click(q, "btnPesquisaDetalhada");
    q->findChild<QTabWidget*>("pgcPesquisa")->setCurrentIndex(2);
    type(q, "edtDistNumVara", "1x");
    EXPECT_EQ(find<QLineEdit>(q, "edtDistNumVara")->text(), "1");
    // One refused character gives one message, and the digit typed before it stays.
    EXPECT_EQ(prompts.texts(), QStringList{"Caractere inválido!"});
}

TEST_P(PaginaPesquisaTest, ListasAntigasDeSelecaoPreenchemAMesmaLista)
{
    db().exec("INSERT INTO Rirod_Rito (Codigo) VALUES ('ORD'), ('SUM')");
    db().exec("INSERT INTO Rirod_TipoP (Codigo, Descricao) VALUES ('T1', 'Tipo 1')");
    ui_common::registerScreen("TfrmMultiSelecao", [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return new MultiSelecaoFalsa{};
    });
    struct Caso {
        const char *botao, *lista;
        // A pointer to the criteria member lets one loop check three different lists.
        QStringList folders::CriteriosPesquisa::*estado;
    };
    const Caso casos[] = {
        {"btnListaTribunais", "cbxDistTribunal", &folders::CriteriosPesquisa::tribunaisSelecionados},
        {"btnListaTiposProcesso", "cbxTipoProcesso", &folders::CriteriosPesquisa::tiposProcessoSelecionados},
        {"btnListaRitos", "cbxRito", &folders::CriteriosPesquisa::ritosSelecionados},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        PaginaPesquisaPastas* p = pagina();
        auto* unica = find<folders::ListaPesquisa>(p, c.lista);
        // Moves the single list off its empty item, so that the return to index 0 can be seen.
        unica->setCurrentIndex(unica->count() - 1);
        // The button sits behind the picker's: pressed where it is.
        MultiSelecaoFalsa::marcar = {"", "ORD"};
        find<QAbstractButton>(p, c.botao)->click();
        // The ids come back as the dialog gave them, blank entry included. ORD is accepted for
        // courts and lawsuit types too, so the ids are not looked up in those tables.
        EXPECT_EQ(p->criterios().*c.estado, (QStringList{"", "ORD"}));
        EXPECT_FALSE(unica->isEnabled());
        EXPECT_EQ(unica->currentIndex(), 0);
        // Nothing chosen: the single list comes back.
        MultiSelecaoFalsa::marcar = {"", ""};
        find<QAbstractButton>(p, c.botao)->click();
        // A list made only of blank entries counts as no choice, although it is not empty.
        EXPECT_TRUE(unica->isEnabled());
    }
}

TEST_P(PaginaPesquisaTest, ContaSemClienteDevolveOClienteACaixaQuePediu)
{
    parametro("PesquisaContaIdentSemCliente", true);
    struct Caso {
        const char *cliente, *codigo;
        const char* comparacao;
        const char *clienteDepois, *codigoDepois;
    };
    // A code is searched with = and the client found goes back to the code box, ABC becoming ABD.
    // A name is searched with LIKE, and the client goes to the name box. With both boxes empty
    // there is no comparison, and the code box receives the client.
    const Caso casos[] = {
        {"", "ABC", "=", "", "ABD"},
        {"Comér", "", "LIKE", "ABD", ""},
        {"", "", "", "", "ABD"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comparacao);
        PaginaPesquisaPastas* p = pagina();
        type(p, "edtCliente", c.cliente);
        type(p, "edtCodCliente", c.codigo);
        seletor->pedidos.clear();
        // The client stands before the semicolon and the accounts after it; the quotes are
        // removed, which gives ABD and C1,C2. The queue holds one answer, so the second click
        // below gets the current text back.
        seletor->respostas = {"'ABD';'C1','C2'"};
        ASSERT_TRUE(click(p, "btnContaCliente"));
        // The log was emptied after the typing, so the single request counted here belongs to the
        // button.
        ASSERT_EQ(seletor->pedidos.size(), 1);
        EXPECT_EQ(seletor->pedidos.first().operacao, "IniciaConSemCli");
        EXPECT_EQ(seletor->pedidos.first().comparacao, c.comparacao);
        EXPECT_EQ(find<QLineEdit>(p, "edtContaCliente")->text(), "C1,C2");
        EXPECT_EQ(find<QLineEdit>(p, "edtCliente")->text(), c.clienteDepois);
        EXPECT_EQ(find<QLineEdit>(p, "edtCodCliente")->text(), c.codigoDepois);
        // Cancelled: the picker gives back the account text, nothing changes.
        ASSERT_TRUE(click(p, "btnContaCliente"));
        EXPECT_EQ(find<QLineEdit>(p, "edtContaCliente")->text(), "C1,C2");
        EXPECT_EQ(find<QLineEdit>(p, "edtCodCliente")->text(), c.codigoDepois);
    }
}

TEST_P(PaginaPesquisaTest, ListasOferecemSoOQueOFiltroPermite)
{
    // A2 is inactive and A3 has VisualizarAdvPasta at 0, so each of the two filters has one lawyer
    // to remove.
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, VisualizarAdvPasta) VALUES "
              "('A1', 'Ana', 'Ativo', 1), ('A2', 'Bruno', 'Inativo', 1), ('A3', 'Carla', 'Ativo', 0)");
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao, inativo) VALUES ('U1', 'Matriz', 0), ('U2', 'Filial', 1)");
    // Collects the item data of the offered entries, leaving out the empty item 0. For cbxPessoa
    // that data is the name, for the other lists the code.
    auto oferecidos = [](folders::ListaPesquisa* l) {
        QStringList out;
        for (int i = 1; i < l->count(); ++i)
            if (l->oferecido(i)) out << l->itemData(i).toString();
        return out;
    };
    struct Caso {
        const char* instalacao;
        const char* lista;
        QStringList esperado;
    };
    // The installation decides whether inactive lawyers are offered: without a name cbxAdvogado
    // keeps A2, while in cbxPessoa Bruno appears in just one installation. Carla is missing from
    // cbxPessoa in both cases because of her flag. The inactive unit U2 is left out.
    const Caso casos[] = {
        {"", "cbxAdvogado", {"A1", "A2", "A3"}},
        {"Tobrin", "cbxAdvogado", {"A1", "A3"}},
        {"Tessar", "cbxMovAdvogado", {"A1", "A3"}},
        {"", "cbxPessoa", {"Ana"}},
        {"Merrow", "cbxPessoa", {"Ana", "Bruno"}},
        {"", "cbxUnidade", {"U1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.instalacao) + "/" + c.lista);
        instalacao(c.instalacao);
        PaginaPesquisaPastas* p = pagina();
        EXPECT_EQ(oferecidos(find<folders::ListaPesquisa>(p, c.lista)), c.esperado);
    }
    // The lawyer profile rule narrows what the status leaves.
    struct Regras : core::RegrasPerfil {
        bool PermitePerfilRegra(const QString&, const QString&) override { return true; }
        std::optional<QStringList> ValoresPerfilRegra(const QString& chave, bool) override
        {
            if (chave == "advogado") return QStringList{"A2", "A3"};
            // No value means no restriction for that key, which differs from an empty list, in
            // which nothing is allowed.
            return std::nullopt;
        }
    };
    // Installed after the loop, so the pages above are built without these rules.
    core::installService<core::RegrasPerfil>(std::make_shared<Regras>());
    instalacao("Tobrin");
    // The rule allows A2 and A3, the active status leaves A1 and A3, and only A3 passes both.
    EXPECT_EQ(oferecidos(find<folders::ListaPesquisa>(pagina(), "cbxAdvogado")), QStringList{"A3"});
}

TEST_P(PaginaPesquisaTest, CausasSeguemOModuloEASRegrasDeComponente)
{
    struct Caso {
        bool modulo;
        bool realOculta;
        bool pedir, real;
    };
    // The module is needed for either cause list. A component rule can then hide the real cause
    // alone, as the third row shows.
    const Caso casos[] = {{false, false, false, false}, {true, false, true, true}, {true, true, true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.modulo << c.realOculta);
        // The turns share one database, so what the previous turn wrote has to go before the new
        // values are set.
        db().exec("DELETE FROM Rirod_Parametros");
        parametro("HabilitaNovoModuloOBjetos", c.modulo);
        db().exec("DELETE FROM rirod_secComponente");
        db().exec("DELETE FROM Rirod_secAcesso");
        if (c.realOculta) {
            // The access row must point to the component row, whose id is generated by the
            // database and returned by the insert.
            const int controle = db().scalar("INSERT INTO Rirod_secComponente (Sec_Form, Sec_componente) "
                                             "VALUES ('Form_Pastas', 'DBL_CausaReal_Pesquisa') RETURNING Sec_id")
                                     .toInt();
            db().exec("INSERT INTO Rirod_secAcesso (Seca_Sec_id, Seca_tipo, Seca_Visible) VALUES (:c, 99, 0)",
                      {{"c", controle}});
        }
        PaginaPesquisaPastas* p = pagina();
        click(p, "btnPesquisaDetalhada");
        p->findChild<QTabWidget*>("pgcPesquisa")->setCurrentIndex(7);
        // isHidden() reads the control's own flag, so the answer does not depend on whether its
        // parents are on screen.
        EXPECT_EQ(!find<QWidget>(p, "DBL_CausaPedir_Pesquisa")->isHidden(), c.pedir);
        EXPECT_EQ(!find<QWidget>(p, "btnLimpaCausaPedir")->isHidden(), c.pedir);
        EXPECT_EQ(!find<QWidget>(p, "DBL_CausaReal_Pesquisa")->isHidden(), c.real);
    }
}

TEST_P(PaginaPesquisaTest, CamposLivresEFormatos)
{
    ajuste("UCampoConfig", 1);
    ajuste("CampoConfig1Nome", "Centro de custo");
    // Above the limit of 100 characters, so the box must be cut to 100; the 30 of the second field
    // is kept.
    ajuste("CampoConfig1Tam", 250);
    ajuste("CampoConfig2Nome", "Carteira");
    ajuste("CampoConfig2Tam", 30);
    // A caption without a length: the field must stay hidden on the search page and on the folder
    // page.
    ajuste("CampoConfig3Nome", "Sem tamanho");
    // Place 3 has a length but no caption, and place 5 is not given at all; both must end up
    // hidden. The 300 of place 2 is above the limit.
    db().exec("INSERT INTO Rirod_labels (codigo_formato, descricao_formato, label_1, tam_1, label_2, tam_2, label_3, tam_3, "
              "label_4, tam_4) VALUES (7, 'Seguros', 'Apólice', 20, 'Sinistro', 300, NULL, 10, 'Ramo', 5)");
    PaginaPesquisaPastas* p = pagina();
    folders::Tpastas& reg = registro();
    folders::AbaCamposLivres aba(&reg);
    bool paginas = false;
    // Lays out both pages from the same settings; the callback reports whether the pages with
    // these fields are to be shown.
    folders::AjustaCamposLivres(db(), aba.campos(), p->camposLivres(), aba.campoMerrow(), [&](bool v) { paginas = v; }, {});
    EXPECT_TRUE(paginas);
    const folders::CamposLivres& pesq = p->camposLivres();
    EXPECT_EQ(pesq[0].rotulo->text(), "Centro de custo");
    EXPECT_EQ(pesq[0].edit->maxLength(), 100);
    EXPECT_EQ(aba.campos()[1].edit->maxLength(), 30);
    EXPECT_TRUE(pesq[2].edit->isHidden());
    EXPECT_TRUE(aba.campos()[2].edit->isHidden());

    // Merrow: free field 1 moves to its second place on the folder page.
    folders::AjustaCamposLivres(db(), aba.campos(), p->camposLivres(), aba.campoMerrow(), {}, "Merrow");
    EXPECT_TRUE(aba.campos()[0].edit->isHidden());
    EXPECT_FALSE(aba.campoMerrow().edit->isHidden());
    EXPECT_EQ(aba.campoMerrow().edit->maxLength(), 100);

    // Formats: a null caption leaves its place empty; lengths capped.
    const folders::CamposFormato& f = p->camposFormato();
    // Old text from another format: the new layout has to clear it, or it would be searched under
    // a different caption.
    f[0].edit->setText("velho");
    folders::AjustaCamposPesqFormato(db(), 7, f);
    EXPECT_TRUE(f[0].edit->text().isEmpty());
    EXPECT_EQ(f[0].rotulo->text(), "Apólice");
    // The same limit applies to the format fields: the length 300 becomes 100.
    EXPECT_EQ(f[1].edit->maxLength(), 100);
    EXPECT_TRUE(f[2].edit->isHidden());
    EXPECT_FALSE(f[3].edit->isHidden());
    EXPECT_TRUE(f[4].edit->isHidden());
    // Only visible boxes count as criteria.
    f[3].edit->setText("auto");
    // Text set in a hidden box. formatoVisivel must be false for it, so that the search can tell
    // it from a criterion.
    f[2].edit->setText("oculto");
    const folders::CriteriosPesquisa c = p->criterios();
    EXPECT_TRUE(c.formatoVisivel[3]);
    EXPECT_FALSE(c.formatoVisivel[2]);
    // Without a format every box is hidden and emptied, also the one that held auto.
    folders::AjustaCamposPesqFormato(db(), QVariant(), f);
    for (const auto& campo : f) EXPECT_TRUE(campo.edit->isHidden() && campo.edit->text().isEmpty());

    // Without UCampoConfig the pages are hidden whatever the captions hold.
    ajuste("UCampoConfig", 0);
    // The captions are still stored, so the false reported here comes from the setting alone.
    folders::AjustaCamposLivres(db(), aba.campos(), p->camposLivres(), aba.campoMerrow(), [&](bool v) { paginas = v; }, {});
    EXPECT_FALSE(paginas);
}

TEST(MontaFiltroLimiteVaras, TipoENumeroOuSoNumero)
{
    // One entry with a type and a number, one with a number only.
    const folders::FiltroLimiteVaras f = folders::MontaFiltroLimiteVaras(";015  ;  20 ");
    ASSERT_TRUE(f.restringe());
    struct Caso {
        const char* tipo;
        QVariant vara;
        bool passa;
    };
    // An entry is two characters of type and three of number: 015 reads as type 01 up to 5, and a
    // blank type with 20 as a limit for any type. One matching entry is enough, so 01/6 passes
    // through the second. A folder without a number does not pass a numeric limit.
    const Caso casos[] = {{"01", 5, true}, {"01", 6, true} /* beyond its type's 5, within any type's 20 */,
                          {"01", 21, false}, {"02", 20, true}, {"02", 21, false}, {"02", QVariant(), false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + "/" + c.vara.toString().toStdString());
        EXPECT_EQ(f.passa(c.tipo, c.vara), c.passa);
    }
    // A type alone admits every number of it; blank entries add nothing.
    EXPECT_TRUE(folders::MontaFiltroLimiteVaras(";03   ").passa("03", 999));
    // Once there is an entry, the types it does not name are shut out, even with number 1.
    EXPECT_FALSE(folders::MontaFiltroLimiteVaras(";03   ").passa("01", 1));
    // A blank entry must not count as a limit, since a filter with a limit that matches nothing
    // would hide every division.
    EXPECT_FALSE(folders::MontaFiltroLimiteVaras(";     ").restringe());
    EXPECT_FALSE(folders::MontaFiltroLimiteVaras("").restringe());
}

TEST_P(PaginaPesquisaTest, ListasDeVarasSeguemOTribunal)
{
    db().exec("INSERT INTO rirod_tipovara (Codigo, Descricao, Inativo) VALUES ('01', 'Vara Cível', 0), "
              "('02', 'Vara Criminal', 0), ('03', 'Vara Extinta', 1)");
    // C7 lies beyond the limit of 5 set for type 01 further down, and R3 is inactive, so it
    // appears in none of the expected lists.
    db().exec("INSERT INTO rirod_varas (Codigo, Descricao, Tipo, Vara, Inativo) VALUES ('C1', '1ª Cível', '01', 1, 0), "
              "('C7', '7ª Cível', '01', 7, 0), ('R2', '2ª Criminal', '02', 2, 0), ('R3', '3ª Criminal', '02', 3, 1)");
    db().exec("UPDATE Rirod_Tribunais SET Limite = ';015  ;  2  ' WHERE Codigo = 'TJSP'");
    // TJRJ is linked to type 02 and TJSP to nothing, so type 01 is the one without a link.
    db().exec("INSERT INTO Rirod_Tribunais_TipoVara (Cod_Tribunal, Cod_TipoVara) VALUES ('TJRJ', '02')");
    auto oferecidos = [](folders::ListaPesquisa* l) {
        QStringList out;
        for (int i = 1; i < l->count(); ++i)
            if (l->oferecido(i)) out << l->itemData(i).toString();
        // Sorted so that the comparison does not depend on the order in which the page shows the
        // entries.
        out.sort();
        return out;
    };
    struct Caso {
        bool vinculo;
        const char* pasta;
        const char* distribuicao;
        QStringList varas, tipos;
    };
    // In the second row C1 with 1 and R2 with 2 pass, and C7 with 7 is over both limits. With the
    // link on, the limits of the folder's court no longer count and C7 is back. For TJSP type 02
    // falls away, since it is linked to another court only.
    const Caso casos[] = {
        // Active only, every division of a folder without court.
        {false, "", "", {"C1", "C7", "R2"}, {"01", "02"}},
        // Within the limits of the folder's court: type 01 up to 5, any type up to 2.
        {false, "TJSP", "", {"C1", "R2"}, {"01", "02"}},
        // Courts linked to division types: the types of the lawsuit's court,
        // and the types linked to no court.
        {true, "TJSP", "TJRJ", {"C1", "C7", "R2"}, {"01", "02"}},
        {true, "TJSP", "TJSP", {"C1", "C7"}, {"01"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.vinculo << c.pasta << c.distribuicao);
        db().exec("DELETE FROM Rirod_Parametros");
        parametro("VinculoTribunais", c.vinculo);
        PaginaPesquisaPastas* p = pagina();
        // The page asks for the two courts through this callback, which stands in for the folder
        // and lawsuit being shown.
        p->contextoVaras = [&c] { return folders::ContextoVaras{c.pasta, c.distribuicao}; };
        EXPECT_EQ(oferecidos(find<folders::ListaPesquisa>(p, "cbxDistVara")), c.varas);
        EXPECT_EQ(oferecidos(find<folders::ListaPesquisa>(p, "cbxDistTipoVara")), c.tipos);
    }
}

TEST_P(PaginaPesquisaTest, ParteEnvolvidaCausasERegraVigilo)
{
    // The key Tipo is not given here, so the insert below finds each kind through its
    // ParteEnvolvida flag.
    db().exec("INSERT INTO Rirod_Tipo_OutraParte (Descricao, ParteEnvolvida) VALUES ('Comum', 0), ('Envolvida', 1)");
    db().exec("INSERT INTO Rirod_Outra_Parte (Codigo, Descricao, TipoOutraParte) VALUES "
              "('111', 'Parte comum com um nome bem comprido para alargar a lista', "
              "(SELECT MIN(Tipo) FROM Rirod_Tipo_OutraParte WHERE ParteEnvolvida = 0)), "
              "('222', 'Envolvida', (SELECT MIN(Tipo) FROM Rirod_Tipo_OutraParte WHERE ParteEnvolvida = 1))");
    // The involved-party controls only where the firm uses them; the list
    // holds the parties whose kind may be involved and opens as wide as
    // the control.
    PaginaPesquisaPastas* p = pagina();
    click(p, "btnPesquisaDetalhada");
    auto* envolvida = find<folders::ListaPesquisa>(p, "cbxParteEnvolvida");
    EXPECT_TRUE(envolvida->isHidden());
    EXPECT_TRUE(find<QWidget>(p, "edtParteContraria")->isHidden());
    parametro("ParteEnvolvidaContraria", true);
    p = pagina();
    click(p, "btnPesquisaDetalhada");
    envolvida = find<folders::ListaPesquisa>(p, "cbxParteEnvolvida");
    EXPECT_FALSE(envolvida->isHidden());
    // The empty item and party 222; party 111 is of a kind that may not be involved.
    ASSERT_EQ(envolvida->count(), 2);
    EXPECT_EQ(envolvida->itemData(1).toString(), "222");
    // Wider than needed on purpose: the equality below holds only if opening the list sets the
    // width again.
    envolvida->view()->setMinimumWidth(900);
    envolvida->showPopup();
    EXPECT_EQ(envolvida->view()->minimumWidth(), envolvida->width());
    envolvida->hidePopup();

    // While component rules are being edited both cause lists show and are
    // enabled, even without the new objects module.
    core::ModoEdicaoPermissoes = true;
    // The flag is global. It is on just while the tab is shown, and that is enough for both lists
    // to stay visible after it is off again.
    p->findChild<QTabWidget*>("pgcPesquisa")->setCurrentIndex(7);
    core::ModoEdicaoPermissoes = false;
    auto* causa = find<folders::ListaPesquisa>(p, "DBL_CausaPedir_Pesquisa");
    EXPECT_FALSE(causa->isHidden());
    EXPECT_TRUE(causa->isEnabled());
    EXPECT_FALSE(find<QWidget>(p, "DBL_CausaReal_Pesquisa")->isHidden());
    EXPECT_FALSE(find<QWidget>(p, "btnLimpaCausaReal")->isHidden());

    // The robot-rule list opens on the current folder's rule without
    // choosing it.
    db().exec("INSERT INTO Rirod_PluvoConfigRegra (Codigo, nome_regra) VALUES (4, 'Diária'), (9, 'Semanal')");
    p = pagina();
    // Supplies the rule of the current folder, 9, which is Semanal in the list loaded below.
    p->regraVigiloPasta = [] { return QVariant(9); };
    auto* regra = find<folders::ListaPesquisa>(p, "cbxRegraVigilo");
    regra->carrega("SELECT Codigo, nome_regra FROM Rirod_PluvoConfigRegra ORDER BY nome_regra");
    regra->showPopup();
    EXPECT_EQ(regra->view()->currentIndex().row(), regra->findText("Semanal"));
    regra->hidePopup();
    // Only the highlighted row in the open list moved; the choice itself stays on the empty item,
    // so no criterion arises.
    EXPECT_EQ(regra->currentIndex(), 0);
    EXPECT_FALSE(p->criterios().regraVigilo.isValid() && !p->criterios().regraVigilo.isNull());
}

TEST_P(PaginaPesquisaTest, TipoDeMovimentacaoFicaNaRegraMesmoFechado)
{
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('M1', 'Audiência'), ('M2', 'Citação'), "
              "('M3', 'Despacho')");
    struct Regras : core::RegrasPerfil {
        bool PermitePerfilRegra(const QString&, const QString&) override { return true; }
        std::optional<QStringList> ValoresPerfilRegra(const QString& chave, bool) override
        {
            // M2 is left out on purpose. It lies between the two allowed codes, so the keys have
            // to pass over it.
            if (chave == "cod_mov") return QStringList{"M1", "M3"};
            return std::nullopt;
        }
    };
    // Installed before the page is built, so the list is limited from the start.
    core::installService<core::RegrasPerfil>(std::make_shared<Regras>());
    PaginaPesquisaPastas* p = pagina();
    click(p, "btnPesquisaDetalhada");
    p->findChild<QTabWidget*>("pgcPesquisa")->setCurrentIndex(3);
    auto* lista = find<folders::ListaPesquisa>(p, "cbxMovCodigo");
    // The keys go to the closed list; the rule has to hold there too, and not only when the list
    // is opened.
    lista->setFocus();
    // Down from the empty item: Audiência; down again passes over Citação.
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(lista->codigo(), "M1");
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(lista->codigo(), "M3");
    // Up has to pass over Citação as well, from M3 straight back to M1.
    QTest::keyClick(lista, Qt::Key_Up);
    EXPECT_EQ(lista->codigo(), "M1");
    // The multi-code picker offers the same codes.
    seletor->respostas << "'M3'";
    ASSERT_TRUE(click(p, "btnMultiCodMov"));
    ASSERT_TRUE(seletor->pedidos.last().permitidos.has_value());
    // The rule's codes are handed over with the request, so the picker cannot offer what the list
    // refuses.
    EXPECT_EQ(*seletor->pedidos.last().permitidos, (QStringList{"M1", "M3"}));
    EXPECT_EQ(p->criterios().codMovSelecionados, "M3");
    EXPECT_FALSE(lista->isEnabled());
}

} // namespace
// GoogleTest runs TEST_P cases only for parameter values given by an instantiation; the plain TEST
// on the limits needs none.
LAVRIX_INSTANTIATE_DB_TEST(PaginaPesquisaTest);
} // namespace lavrix::test
