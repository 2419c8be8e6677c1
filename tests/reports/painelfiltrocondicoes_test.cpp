// The statistics condition panel driven through its controls: a line added,
// the warnings, the second value for "está entre", removal, clearing, and
// the pickers the value's double-click opens.
#include "core/serviceregistry.h"
#include "core/session.h"
#include "reports/screens/painelfiltrocondicoes.h"
#include "support/screentest.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace lavrix::test {
namespace painel_condicoes_teste {

using namespace reports;

// Stands in for the real pickers: it notes each request as "operation=current value" and answers
// ADV9 for the lawyer picker, or gives the current value back, so no dialog opens.
class SeletoresAnotados : public ui_common::Seletores {
public:
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p.operacao + QLatin1Char('=') + p.atual;
        return p.operacao == QLatin1String("IniciaAdv") ? QStringLiteral("ADV9") : p.atual;
    }
    QStringList pedidos;
};

class PainelFiltroCondicoesTest : public ScreenTest {
protected:
    // Looks the field up by its caption, so the tests do not depend on catalogue order. An unknown
    // caption gives -1, which would leave the combo without a selection.
    int indiceCampo(PainelFiltroCondicoes* p, const QString& legenda) { return p->cbxCampo->findText(legenda); }
};

TEST_P(PainelFiltroCondicoesTest, AdicionaPeloControles)
{
    auto* p = show(new PainelFiltroCondicoes(AbaEstatistica::Pastas, {}));
    auto* campo = find<QComboBox>(p, "C_Campo");
    auto* oper = find<QComboBox>(p, "C_oper");
    ASSERT_TRUE(campo && oper);
    // Nothing is preselected, which is what makes the first warning below reachable.
    EXPECT_EQ(campo->currentIndex(), -1);
    EXPECT_FALSE(find<QLineEdit>(p, "c_v2")->isVisible());

    // The panel warns about one thing at a time, in the order field, operator, value, so each
    // click below gets one step further than the last.
    click(p, "btnAdicionarPasta");
    EXPECT_EQ(prompts.lastText(), "Favor selecionar um campo.");
    campo->setCurrentIndex(indiceCampo(p, "Valor da Causa (20)"));
    click(p, "btnAdicionarPasta");
    EXPECT_EQ(prompts.lastText(), "Favor selecionar um operador.");
    // Index 3 is "está entre", the operator with two values; choosing it reveals the second edit
    // and narrows the first to make room.
    oper->setCurrentIndex(3);
    EXPECT_TRUE(find<QLineEdit>(p, "c_v2")->isVisible());
    EXPECT_EQ(find<QLineEdit>(p, "C_valor")->width(), 68);
    type(p, "C_valor", "1.234,56");
    // The first value is filled in, but the empty second one still counts as a missing value.
    click(p, "btnAdicionarPasta");
    EXPECT_EQ(prompts.lastText(), "Favor informar um valor.");
    type(p, "c_v2", "2000");
    click(p, "btnAdicionarPasta");
    auto* lista = find<QListWidget>(p, "lstDescritivo");
    // Fatal on purpose: item(0) of an empty list is null and the next line would dereference it.
    ASSERT_EQ(lista->count(), 1);
    // The typed "1.234,56" is stored as 1234.56, with the thousands dot dropped and the comma
    // turned into a decimal point. The first row shows its connector "E" as well.
    EXPECT_EQ(lista->item(0)->text(), "E Valor da Causa (20)  está entre '1234.56' E '2000'");
    EXPECT_EQ(campo->currentIndex(), -1);
    EXPECT_EQ(oper->currentIndex(), -1);
    // The second edit stays visible (and empty) for the next "está entre".
    EXPECT_TRUE(find<QLineEdit>(p, "c_v2")->isVisible());
    EXPECT_TRUE(find<QLineEdit>(p, "c_v2")->text().isEmpty());

    // The connector chosen here applies to the opening bracket; the closing one is listed without
    // any.
    find<QRadioButton>(p, "c_tipoOU")->setChecked(true);
    click(p, "btnAbrePasta");
    click(p, "btnFechaPasta");
    EXPECT_EQ(p->lista().descricoes(), (QStringList{"E Valor da Causa (20)  está entre '1234.56' E '2000'", "OU (", ")"}));

    click(p, "btnRemoverPasta");  // nothing selected
    EXPECT_EQ(lista->count(), 3);
    // Row 1 is "OU (". The remaining ")" shows that removing a row leaves its partner in place.
    lista->setCurrentRow(1);
    click(p, "btnRemoverPasta");
    EXPECT_EQ(p->lista().descricoes(), (QStringList{"E Valor da Causa (20)  está entre '1234.56' E '2000'", ")"}));
    // Saves a picture of the panel when the environment variable names a file; the test's outcome
    // does not depend on it.
    if (const QByteArray foto = qgetenv("LAVRIX_FOTO_CONDICOES"); !foto.isEmpty()) p->grab().save(QString::fromLocal8Bit(foto));
    click(p, "btnLimparPasta");
    EXPECT_EQ(lista->count(), 0);
    EXPECT_TRUE(p->lista().isEmpty());
}

TEST_P(PainelFiltroCondicoesTest, DuploCliqueAbreOSeletorDoCampo)
{
    // The test keeps its own pointer so it can read the recorded requests after the service is
    // installed.
    auto seletores = std::make_shared<SeletoresAnotados>();
    core::installService<ui_common::Seletores>(seletores);
    auto* p = show(new PainelFiltroCondicoes(AbaEstatistica::Prazos, {}));
    auto* valor = find<QLineEdit>(p, "edtValor1Prazos");
    p->cbxCampo->setCurrentIndex(indiceCampo(p, "Advogado"));
    valor->setText("AD");
    QTest::mouseDClick(valor, Qt::LeftButton);
    EXPECT_EQ(valor->text(), "ADV9");
    p->cbxCampo->setCurrentIndex(indiceCampo(p, "AG_Setor"));
    // This picker hands the value back unchanged, so the proof that it was opened is the recorded
    // request and not the edit's text.
    valor->setText("1.01");
    QTest::mouseDClick(valor, Qt::LeftButton);
    EXPECT_EQ(seletores->pedidos, (QStringList{"IniciaAdv=AD", "IniciaSetor=1.01"}));

    // The movements' decision picker is asked in the statistics' context; a
    // tab without pickers opens none.
    auto* m = show(new PainelFiltroCondicoes(AbaEstatistica::Movimentacoes, {}));
    const int decisao = m->cbxCampo->findText(QString::fromUtf8("Código da Decisão"));
    // Stops here if the caption is missing, since a selection of -1 would make the double-click
    // meaningless.
    ASSERT_GE(decisao, 0);
    m->cbxCampo->setCurrentIndex(decisao);
    QTest::mouseDClick(find<QLineEdit>(m, "edtValor1Mov"), Qt::LeftButton);
    EXPECT_TRUE(seletores->pedidos.last().startsWith("IniciaDecisaoEstatistica="));
    auto* o = show(new PainelFiltroCondicoes(AbaEstatistica::Objetos, {}));
    o->cbxCampo->setCurrentIndex(0);
    // Counted beforehand, so that an unchanged size shows the objects tab asked for no picker.
    const int antes = seletores->pedidos.size();
    QTest::mouseDClick(find<QLineEdit>(o, "edtValor1Obj"), Qt::LeftButton);
    EXPECT_EQ(seletores->pedidos.size(), antes);
    // The service is shared beyond this test, so the recorder is taken out again.
    core::installService<ui_common::Seletores>(nullptr);
}

TEST_P(PainelFiltroCondicoesTest, ListaRestauradaMostraSuasDescricoes)
{
    auto* p = show(new PainelFiltroCondicoes(AbaEstatistica::Objetos, {}));
    ListaCondicoes l;
    EntradaCondicao e;
    e.campo = 0;
    // No value is given with this operator, and the row is still accepted, as the count of 1 below
    // shows.
    e.operador = 5;
    AdicionaCondicao(e, p->catalogo(), l);
    // The list is built outside the panel from the panel's own catalogue, as a restored one would
    // be; the widget must then show one description per row.
    p->defineLista(l);
    EXPECT_EQ(find<QListWidget>(p, "lstDescObj")->count(), 1);
    EXPECT_EQ(p->lista().linhas, l.linhas);
}

LAVRIX_INSTANTIATE_DB_TEST(PainelFiltroCondicoesTest);

} // namespace painel_condicoes_teste
} // namespace lavrix::test
