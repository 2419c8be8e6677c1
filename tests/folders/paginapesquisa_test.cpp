// The folder search page driven through its controls, and the free and
// format fields laid out from the settings.
#include "folders/parties/camposconfiguraveis.h"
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

namespace lavrix::test {
namespace {

using folders::PaginaPesquisaPastas;

// A registry picker that answers from a queue and records what it was asked.
class SeletorFalso : public ui_common::Seletores {
public:
    QStringList respostas;
    QList<ui_common::PedidoSeletor> pedidos;
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p;
        return respostas.isEmpty() ? p.atual : respostas.takeFirst();
    }
};

// The check-list dialog: ticks the ids it is told and keeps the condition.
class MultiSelecaoFalsa : public QWidget, public ui_common::DialogoMultiSelecao {
public:
    static inline QStringList marcar;
    static inline QStringList condicoes;
    void configura(const QString&, const QString&, const QString&, const db::SqlCondition& c) override
    {
        condicoes << c.positionalSql();
    }
    void Inicia(QStringList& lista) override { lista = marcar; }
};

class PaginaPesquisaTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        seletor = std::make_shared<SeletorFalso>();
        core::installService<ui_common::Seletores>(seletor);
        db().exec("INSERT INTO Rirod_Tribunais (Codigo, Descricao) VALUES ('TJSP', 'Tribunal SP'), ('TJRJ', 'Tribunal RJ')");
        db().exec("INSERT INTO Rirod_Capitais (Cidade, UF) VALUES ('São Paulo', 'SP'), ('Campinas', 'SP'), ('Niterói', 'RJ')");
    }
    void TearDown() override
    {
        core::installService<ui_common::Seletores>(nullptr);
        ui_common::unregisterScreen("TfrmMultiSelecao");
        PastaTest::TearDown();
    }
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
    find<QCheckBox>(p, "chkSemUnidade")->setChecked(false);
    find<QCheckBox>(p, "chkExibeUltimas")->setChecked(true);
    find<QComboBox>(p, "cbxModoRefCliente")->setCurrentIndex(2);
    find<QRadioButton>(p, "rgFiltroValor4")->setChecked(true);
    seletor->respostas << "'TJSP','TJRJ'";
    ASSERT_TRUE(click(p, "btnPesquisaDetalhada"));
    p->findChild<QTabWidget*>("pgcPesquisa")->setCurrentIndex(2);
    ASSERT_TRUE(click(p, "btnMultiTribunal"));
    auto* tribunal = find<QComboBox>(p, "cbxDistTribunal");
    EXPECT_FALSE(tribunal->isEnabled());
    EXPECT_EQ(tribunal->currentIndex(), 0);
    EXPECT_EQ(tribunal->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_EQ(p->criterios().tribunaisSelecionados, (QStringList{"TJSP", "TJRJ"}));

    ASSERT_TRUE(click(p, "btnLimpar"));
    const folders::CriteriosPesquisa c = p->criterios();
    EXPECT_TRUE(c.descricaoContenha.isEmpty());
    EXPECT_EQ(c.statusPasta, "Todos");
    EXPECT_FALSE(folders::preenchido(c.dataEntrada.inicial));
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
    core::session().clientCode = "XYZ";
    PaginaPesquisaPastas* p = pagina();
    auto* cod = find<QLineEdit>(p, "edtCodCliente");
    EXPECT_EQ(cod->text(), "XYZ");
    EXPECT_FALSE(cod->isEnabled());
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
    for (int i = 1; i < comarca->count(); ++i)
        if (comarca->oferecido(i)) oferecidas << comarca->itemText(i);
    EXPECT_EQ(oferecidas, QStringList{"Niterói"});
    EXPECT_FALSE(find<QWidget>(p, "cbxDistUF")->isEnabled());
    seletor->respostas << "Niterói";
    ASSERT_TRUE(click(p, "btnMultiComarca"));
    EXPECT_EQ(seletor->pedidos.last().argumento, "RJ");
    EXPECT_EQ(p->criterios().comarcasSelecionadas, "Niterói");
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
    EXPECT_EQ(folders::periodoCalendario(QDate(2024, 2, 10), folders::BuscaCalendario::Mes).second, QDate(2024, 2, 29));
    PaginaPesquisaPastas* p = pagina();
    click(p, "btnPesquisaDetalhada");
    auto* abas = p->findChild<QTabWidget*>("pgcPesquisa");
    abas->setCurrentIndex(0);
    find<QRadioButton>(p, "rgBuscarCalendario2")->setChecked(true);
    p->calendarioClicado(quarta);
    EXPECT_FALSE(p->criterios().usarDatas);
    abas->setCurrentIndex(3);
    p->calendarioClicado(quarta);
    const folders::CriteriosPesquisa c = p->criterios();
    EXPECT_TRUE(c.usarDatas);
    EXPECT_EQ(c.movData.inicial, "13/05/2024");
    EXPECT_EQ(c.movData.final_, "19/05/2024");
    EXPECT_FALSE(find<QWidget>(p, "grpData")->isEnabled());
    EXPECT_EQ(find<QLabel>(p, "lblMes")->text().endsWith(" de " + QString::number(find<QCalendarWidget>(p, "calMov")->yearShown())), true);

    // "Entre" shows the second value; another filter hides and empties it.
    abas->setCurrentIndex(6);
    auto* valor2 = find<QLineEdit>(p, "edtValor2");
    EXPECT_FALSE(valor2->isVisible());
    find<QRadioButton>(p, "rgFiltroValor4")->setChecked(true);
    EXPECT_TRUE(valor2->isVisible());
    type(p, "edtValor2", "1a2,5");
    EXPECT_EQ(valor2->text(), "12,5");
    find<QRadioButton>(p, "rgFiltroValor0")->setChecked(true);
    EXPECT_FALSE(valor2->isVisible());
    EXPECT_TRUE(valor2->text().isEmpty());
}

TEST_P(PaginaPesquisaTest, TemasEmCascataComODialogoDeSelecao)
{
    db().exec("INSERT INTO Rirod_ParecerTemas (PT_Id, Nome, TipoAssunto) VALUES (1, 'Tributário', 1), (2, 'ICMS', 2)");
    ui_common::registerScreen("TfrmMultiSelecao", [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return new MultiSelecaoFalsa{};
    });
    MultiSelecaoFalsa::condicoes.clear();
    PaginaPesquisaPastas* p = pagina();
    click(p, "btnPesquisaDetalhada");
    p->findChild<QTabWidget*>("pgcPesquisa")->setCurrentIndex(10);
    // No Ramo chosen: the Grupo level offers nothing.
    MultiSelecaoFalsa::marcar = {};
    ASSERT_TRUE(click(p, "btnTema2"));
    EXPECT_TRUE(MultiSelecaoFalsa::condicoes.last().contains("A.PT_Id = -1"));
    MultiSelecaoFalsa::marcar = {"1", "", "99"};
    ASSERT_TRUE(click(p, "btnTema1"));
    EXPECT_EQ(find<QListWidget>(p, "lstTema1")->count(), 1); // id 99 is not a theme
    MultiSelecaoFalsa::marcar = {"2"};
    ASSERT_TRUE(click(p, "btnTema2"));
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
    PaginaPesquisaPastas* p = pagina();
    click(p, "btnPesquisaDetalhada");
    p->findChild<QTabWidget*>("pgcPesquisa")->setCurrentIndex(10);
    ASSERT_TRUE(click(p, "btnLegislacoes"));
    EXPECT_EQ(prompts.lastText(), core::notAvailableMessage());
    EXPECT_TRUE(find<QWidget>(p, "cbxLegislacao")->isEnabled());
    prompts.clear();
    // The division number accepts digits only.
    ajuste("vara_separada", 1);
    PaginaPesquisaPastas* q = pagina();
    click(q, "btnPesquisaDetalhada");
    q->findChild<QTabWidget*>("pgcPesquisa")->setCurrentIndex(2);
    type(q, "edtDistNumVara", "1x");
    EXPECT_EQ(find<QLineEdit>(q, "edtDistNumVara")->text(), "1");
    EXPECT_EQ(prompts.texts(), QStringList{"Caractere inválido!"});
}

TEST_P(PaginaPesquisaTest, CamposLivresEFormatos)
{
    ajuste("UCampoConfig", 1);
    ajuste("CampoConfig1Nome", "Centro de custo");
    ajuste("CampoConfig1Tam", 250);
    ajuste("CampoConfig2Nome", "Carteira");
    ajuste("CampoConfig2Tam", 30);
    ajuste("CampoConfig3Nome", "Sem tamanho");
    db().exec("INSERT INTO Rirod_labels (codigo_formato, descricao_formato, label_1, tam_1, label_2, tam_2, label_3, tam_3, "
              "label_4, tam_4) VALUES (7, 'Seguros', 'Apólice', 20, 'Sinistro', 300, NULL, 10, 'Ramo', 5)");
    PaginaPesquisaPastas* p = pagina();
    folders::Tpastas& reg = registro();
    folders::AbaCamposLivres aba(&reg);
    bool paginas = false;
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
    f[0].edit->setText("velho");
    folders::AjustaCamposPesqFormato(db(), 7, f);
    EXPECT_TRUE(f[0].edit->text().isEmpty());
    EXPECT_EQ(f[0].rotulo->text(), "Apólice");
    EXPECT_EQ(f[1].edit->maxLength(), 100);
    EXPECT_TRUE(f[2].edit->isHidden());
    EXPECT_FALSE(f[3].edit->isHidden());
    EXPECT_TRUE(f[4].edit->isHidden());
    // Only visible boxes count as criteria.
    f[3].edit->setText("auto");
    f[2].edit->setText("oculto");
    const folders::CriteriosPesquisa c = p->criterios();
    EXPECT_TRUE(c.formatoVisivel[3]);
    EXPECT_FALSE(c.formatoVisivel[2]);
    folders::AjustaCamposPesqFormato(db(), QVariant(), f);
    for (const auto& campo : f) EXPECT_TRUE(campo.edit->isHidden() && campo.edit->text().isEmpty());

    // Without UCampoConfig the pages are hidden whatever the captions hold.
    ajuste("UCampoConfig", 0);
    folders::AjustaCamposLivres(db(), aba.campos(), p->camposLivres(), aba.campoMerrow(), [&](bool v) { paginas = v; }, {});
    EXPECT_FALSE(paginas);
}

} // namespace
LAVRIX_INSTANTIATE_DB_TEST(PaginaPesquisaTest);
} // namespace lavrix::test
