// Saved report filters over a small test owner: every control class saved
// and restored, the direct-filter lines as structured rows checked against
// the view's catalogue, the names, numbers and removal, both families.
#include "core/session.h"
#include "reports/data/filtrossalvos.h"
#include "reports/registerreports.h"
#include "reports/rules/regrasfiltrossalvos.h"
#include "reports/screens/controlesfiltro.h"
#include "reports/screens/tfrmlistapesquisa.h"
#include "reports/screens/tfrmpesquisarelatorio.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::test {
namespace {

using core::FamiliaFiltro;
using core::LinhaFiltroDireto;
using reports::ControleFiltro;

// A report screen's filter controls, as an owner of the filter dialogs.
class DonoTeste : public QWidget, public ui_common::DonoFiltroRelatorio {
public:
    // Every control needs an object name, because a stored row finds its control again by class
    // and name. Saved rows come out in the order the controls are created here, and the first test
    // reads them by position, so moving an add call changes the expected list.
    explicit DonoTeste(FamiliaFiltro f) : familia(f)
    {
        setObjectName(QStringLiteral("frmDonoTeste"));
        auto* l = new QVBoxLayout(this);
        // Returns the plain QWidget pointer, hence the casts at each call. A cast holds only while
        // it names the same class as the new expression beside it.
        const auto add = [&](QWidget* w, const char* nome) {
            w->setObjectName(QString::fromLatin1(nome));
            l->addWidget(w);
            return w;
        };
        edtVazio = static_cast<QLineEdit*>(add(new QLineEdit, "edtVazio"));
        edtCliente = static_cast<QLineEdit*>(add(new QLineEdit, "edtCliente"));
        edtData = static_cast<QLineEdit*>(add(new QLineEdit, "edtData"));
        // With this mask, text() on an untouched edit gives "//" and not an empty string, so the
        // edit is stored even when the user typed nothing.
        edtData->setInputMask(QStringLiteral("99/99/9999"));
        C_valor = static_cast<QLineEdit*>(add(new QLineEdit, "C_valor"));
        dblTipo = static_cast<QComboBox*>(add(new QComboBox, "dblTipo"));
        // The property gives the class name the row is stored under. This combo becomes a
        // TDBLookupComboBox row holding the item's data, while cbxStatus, without the property, is
        // a plain TComboBox row.
        dblTipo->setProperty("tipoFiltro", QStringLiteral("TDBLookupComboBox"));
        dblTipo->addItem(QStringLiteral("Cível"), QStringLiteral("CIV"));
        dblTipo->addItem(QStringLiteral("Trabalhista"), QStringLiteral("TRB"));
        // Adding the first item to an empty combo selects it, so the choice is taken back here.
        // cbxStatus keeps that automatic selection and starts at index 0.
        dblTipo->setCurrentIndex(-1);
        cbxStatus = static_cast<QComboBox*>(add(new QComboBox, "cbxStatus"));
        cbxStatus->addItems({QStringLiteral("Ativa"), QStringLiteral("Inativa"), QStringLiteral("Todos")});
        chbAtivo = static_cast<QCheckBox*>(add(new QCheckBox, "chbAtivo"));
        rdgData = radios("rdgData", l);
        rdgOutro = radios("rdgOutro", l);
        lstDescricoes = static_cast<QListWidget*>(add(new QListWidget, "lstDescricoes"));
        lstOrdem = static_cast<QListWidget*>(add(new QListWidget, "lstOrdem"));
        lstSQL = static_cast<QListWidget*>(add(new QListWidget, "lstSQL"));
        C_Agrupa = static_cast<QListWidget*>(add(new QListWidget, "C_Agrupa"));
        grade = new ui_common::Grid(this);
        grade->setObjectName(QStringLiteral("cxGrid1"));
    }
    // Builds a group of three buttons labelled 0 to 2. Buttons sharing a parent exclude one
    // another, and none is checked at first, so marcado gives -1 until marca or LimpaFiltro picks
    // one.
    QGroupBox* radios(const char* nome, QVBoxLayout* l)
    {
        auto* g = new QGroupBox;
        g->setObjectName(QString::fromLatin1(nome));
        g->setProperty("tipoFiltro", QStringLiteral("TRadioGroup"));
        auto* gl = new QVBoxLayout(g);
        for (int i = 0; i < 3; ++i) gl->addWidget(new QRadioButton(QString::number(i)));
        l->addWidget(g);
        return g;
    }
    // The index is the button's place among the group's children, which is the order radios
    // created them in.
    static int marcado(QGroupBox* g)
    {
        const QList<QRadioButton*> b = g->findChildren<QRadioButton*>();
        for (int i = 0; i < b.size(); ++i)
            if (b[i]->isChecked()) return i;
        return -1;
    }
    // The index must be 0 to 2, as it is not checked against the number of buttons.
    static void marca(QGroupBox* g, int i) { g->findChildren<QRadioButton*>()[i]->setChecked(true); }

    QWidget* telaFiltros() override { return this; }
    FamiliaFiltro familiaFiltro() const override { return familia; }
    // Notes the number before restoring, so an empty buscas proves that no filter was applied. It
    // clears nothing itself: the emptying of leftover values that the first test expects has to
    // come from the restore call.
    void Busca(int numero) override
    {
        buscas << numero;
        nomeAplicado = ui_common::RestauraFiltroRelatorio(*this, numero);
    }
    // Brings the controls to a known blank state, which differs from the one after construction:
    // cbxStatus goes to -1 instead of 0, and both radio groups go to their first button instead of
    // none. The masked date edit still reads "//" afterwards.
    void LimpaFiltro() override
    {
        ++limpezas;
        for (QLineEdit* e : findChildren<QLineEdit*>()) e->clear();
        for (QComboBox* c : findChildren<QComboBox*>()) c->setCurrentIndex(-1);
        chbAtivo->setChecked(false);
        for (QGroupBox* g : {rdgData, rdgOutro}) marca(g, 0);
        for (QListWidget* w : findChildren<QListWidget*>()) w->clear();
        diretos.clear();
    }
    void atualizaListaFiltros() override { ++atualizacoes; }
    ui_common::Grid* gradeFiltro() override { return grade; }
    // Lists whose items are plain text. lstSQL is named neither here nor in listasColunas, and the
    // tests expect it to be neither stored nor refilled.
    QStringList listasTexto() const override { return {QStringLiteral("lstDescricoes"), QStringLiteral("C_Agrupa")}; }
    // Items of these lists name columns, so on restoring they are checked against the view given
    // beside the list name. "Inexistente" is dropped, while "Status_Pasta desc" returns as
    // "Status_Pasta DESC".
    QList<ui_common::ListaColunasFiltro> listasColunas() const override
    {
        return {{QStringLiteral("lstOrdem"), QStringLiteral("vw_rirod_pastas_comp")}};
    }
    // Hands out the current lines under the key lstLista. No widget bears that name here: the
    // lines live in diretos alone.
    QList<ui_common::ListaFiltroDireto> filtrosDiretos() const override
    {
        return {{QStringLiteral("lstLista"), QStringLiteral("vw_rirod_pastas_comp"), diretos}};
    }
    // Keeps the whole answer for the tests and takes only the first list as the current lines,
    // which is enough because filtrosDiretos declares a single list. An empty answer empties
    // diretos.
    void restauraFiltrosDiretos(const QList<ui_common::ListaFiltroDireto>& listas) override
    {
        restaurados = listas;
        diretos = listas.isEmpty() ? QList<LinhaFiltroDireto>{} : listas.first().linhas;
    }

    FamiliaFiltro familia;
    // The widgets belong to this object through Qt's parent chain, so these pointers must not be
    // deleted and are valid only as long as the owner lives.
    QLineEdit *edtVazio, *edtCliente, *edtData, *C_valor;
    QComboBox *dblTipo, *cbxStatus;
    QCheckBox* chbAtivo;
    QGroupBox *rdgData, *rdgOutro;
    QListWidget *lstDescricoes, *lstOrdem, *lstSQL, *C_Agrupa;
    ui_common::Grid* grade;
    QList<LinhaFiltroDireto> diretos;
    QList<ui_common::ListaFiltroDireto> restaurados;
    QList<int> buscas;
    QString nomeAplicado;
    // Counters of the calls received. Tests compare them before and after a step, since a restore
    // may also clear the owner.
    int limpezas = 0, atualizacoes = 0;
};

// Builds a condition line, leaving the line type at its default. Values and description are read
// as UTF-8 and may carry accents; connector and field are read as Latin-1, so they should stay
// plain ASCII. The second value matters for a range such as "entre" and is empty otherwise.
LinhaFiltroDireto condicaoFiltro(const char* conector, const char* campo, int op, bool nao, const char* v1, const char* v2,
                                 const char* descricao)
{
    LinhaFiltroDireto l;
    l.conector = QString::fromLatin1(conector);
    l.campo = QString::fromLatin1(campo);
    l.operador = op;
    l.nao = nao;
    l.valor1 = QString::fromUtf8(v1);
    l.valor2 = QString::fromUtf8(v2);
    l.descricao = QString::fromUtf8(descricao);
    return l;
}

// A parenthesis line carries no field or values. A connector belongs to the opening one: "E"
// before "(" joins the whole group to the condition above it.
LinhaFiltroDireto parentese(bool abre, const char* conector = "")
{
    LinhaFiltroDireto l;
    l.tipo = abre ? LinhaFiltroDireto::Tipo::Abre : LinhaFiltroDireto::Tipo::Fecha;
    l.conector = QString::fromLatin1(conector);
    l.descricao = abre ? QStringLiteral("(") : QStringLiteral(")");
    return l;
}

class FiltrosSalvosTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The base set-up may skip or fail the test, and returning from it does not stop this
        // method, so the state is asked for before the screens are registered.
        if (IsSkipped() || HasFatalFailure()) return;
        reports::registerReports();
    }
    void TearDown() override
    {
        // Registration is not tied to the fixture object, so the screens are taken out by name.
        // GoogleTest calls TearDown even after a skipped SetUp, when these names may not have been
        // registered.
        for (const char* n : {"TfrmMultiSelecao", "TfrmPesquisaRelatorio", "TfrmListaPesquisa"})
            ui_common::unregisterScreen(QString::fromLatin1(n));
        ScreenTest::TearDown();
    }

    // Saves through the dialog as the user does; the dialog's result.
    int salva(DonoTeste& dono, const QString& nome, int idAtual = -1)
    {
        auto* d = new reports::TfrmPesquisaRelatorio;
        show(d);
        d->prepara(dono, idAtual);
        // A null name keeps whatever prepara put in the field. An empty name is not null, so it
        // does reach the field and exercises the refusal.
        if (!nome.isNull()) d->edtPesquisa->setText(nome);
        EXPECT_TRUE(click(d, "btnOk"));
        // A refused save does not accept the dialog, so the caller tells success by comparing with
        // QDialog::Accepted.
        return d->result();
    }
    // Looks in the header table that the Relatorios and Estatistica tests share. Financeiro
    // filters have a table of their own and are not found here.
    int numero(const char* nome)
    {
        return scalar("SELECT id_pesquisa FROM rirod_pesquisa_relatorio WHERE nome_pesquisa = :n", {{"n", QString::fromUtf8(nome)}}).toInt();
    }
};

// Gives the controls values unlike their blank state, saves, reads the raw rows, then blanks the
// owner and restores. Checking the rows apart from the restored controls shows which half of the
// round trip broke.
TEST_P(FiltrosSalvosTest, EveryControlClassSavedAndRestored)
{
    auto* dono = show(new DonoTeste(FamiliaFiltro::Relatorios));
    dono->edtCliente->setText(QStringLiteral("C001"));
    // This edit belongs to the direct-filter composer, so its text must leave no row and still be
    // empty after the restore.
    dono->C_valor->setText(QStringLiteral("composição"));
    dono->dblTipo->setCurrentIndex(1);
    dono->cbxStatus->setCurrentIndex(2);
    dono->chbAtivo->setChecked(true);
    DonoTeste::marca(dono->rdgData, 2);
    DonoTeste::marca(dono->rdgOutro, 1);
    // Deliberately out of alphabetical order: the items must return as c, a, b, which a sorted
    // read would not give.
    dono->lstDescricoes->addItems({QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")});
    dono->lstOrdem->addItems({QStringLiteral("Cliente"), QStringLiteral("convert(varchar (8000), P.Descricao)")});
    dono->lstSQL->addItem(QStringLiteral("AND P.Cliente = 'C001'"));
    prompts.clear();
    salva(*dono, QStringLiteral("Clientes ativos"));
    EXPECT_EQ(prompts.lastText(), "Filtro salvo.") << prompts.lastText().toStdString();
    const int n = numero("Clientes ativos");
    EXPECT_EQ(n, 1) << "the first filter is number 1";

    const QList<ControleFiltro> gravados = reports::LeControlesFiltro(db(), FamiliaFiltro::Relatorios, n);
    QStringList nomes;
    for (const ControleFiltro& c : gravados) nomes << c.tipo + ":" + c.nome;
    // No empty edit, no direct-filter composer, no hidden SQL list.
    EXPECT_EQ(nomes, (QStringList{"TEdit:edtCliente", "TMaskEdit:edtData", "TDBLookupComboBox:dblTipo", "TComboBox:cbxStatus",
                                  "TCheckBox:chbAtivo", "TRadioGroup:rdgData", "TRadioGroup:rdgOutro", "TListBox:lstDescricoes",
                                  "TListBox:lstDescricoes", "TListBox:lstDescricoes", "TListBox:lstOrdem", "TListBox:lstOrdem"}));
    EXPECT_EQ(gravados[1].texto, "//") << "a date edit showing only its mask";
    // The key of the item at index 1, not its caption "Trabalhista".
    EXPECT_EQ(gravados[2].texto, "TRB");
    EXPECT_EQ(gravados[5].indice, 2);
    EXPECT_EQ(gravados[6].indice, 0) << "rdgOutro does not store its index";

    dono->LimpaFiltro();
    // edtVazio was empty when saved and has no row, so only a clearing during the restore can
    // remove this text.
    dono->edtVazio->setText(QStringLiteral("sobra"));
    dono->Busca(n);
    EXPECT_EQ(dono->nomeAplicado, "Clientes ativos");
    EXPECT_TRUE(dono->edtVazio->text().isEmpty()) << "cleared first";
    EXPECT_EQ(dono->edtCliente->text(), "C001");
    EXPECT_TRUE(dono->C_valor->text().isEmpty());
    EXPECT_EQ(dono->dblTipo->currentData().toString(), "TRB");
    EXPECT_EQ(dono->cbxStatus->currentIndex(), 2);
    EXPECT_TRUE(dono->chbAtivo->isChecked());
    EXPECT_EQ(DonoTeste::marcado(dono->rdgData), 2);
    // The second button was marked, but the stored index is 0, so the first one comes back.
    EXPECT_EQ(DonoTeste::marcado(dono->rdgOutro), 0);
    QStringList itens;
    for (int i = 0; i < dono->lstDescricoes->count(); ++i) itens << dono->lstDescricoes->item(i)->text();
    EXPECT_EQ(itens, (QStringList{"c", "a", "b"}));
    ASSERT_EQ(dono->lstOrdem->count(), 2);
    EXPECT_EQ(dono->lstOrdem->item(1)->text(), "P.Descricao") << "an older conversion unwrapped to its column";
    EXPECT_EQ(dono->lstSQL->count(), 0);
}

// The rows are inserted directly, bypassing the dialog, to hold text that it would not write
// itself. Restoring must drop what does not fit and go on with the rest, without failing on the
// row whose control does not exist.
TEST_P(FiltrosSalvosTest, StoredTextNeverComesBackAsSql)
{
    auto* dono = show(new DonoTeste(FamiliaFiltro::Relatorios));
    db().exec("INSERT INTO rirod_pesquisa_relatorio (nome_pesquisa) VALUES ('Antigo')");
    const int n = numero("Antigo");
    db().exec("INSERT INTO rirod_filtro_relatorio (id_pesquisa, tipo_objeto, nome_objeto, texto_objeto) VALUES "
              "(:n, 'TListBox', 'lstSQL', '''; DROP TABLE x'), (:n, 'TListBox', 'lstOrdem', 'P.Pasta; DROP TABLE x'), "
              "(:n, 'TListBox', 'lstOrdem', 'Inexistente'), (:n, 'TListBox', 'lstOrdem', 'Status_Pasta desc'), "
              "(:n, 'TEdit', 'edtSumiu', 'x'), (:n, 'TComboBox', 'edtCliente', '')",
              {{"n", n}});
    dono->Busca(n);
    EXPECT_EQ(dono->lstSQL->count(), 0);
    // Of three stored order items one survives: the first has text after the column and the second
    // names no column of the view. The count is asserted because the next line reads item 0.
    ASSERT_EQ(dono->lstOrdem->count(), 1);
    EXPECT_EQ(dono->lstOrdem->item(0)->text(), "Status_Pasta DESC");
    EXPECT_TRUE(dono->edtCliente->text().isEmpty()) << "a row of another class is ignored";
}

// Seven lines are saved and five return. Dropping the two in the middle must leave the others in
// order, with their connectors and both parentheses intact. The quote inside the first value must
// come back as plain data.
TEST_P(FiltrosSalvosTest, DirectFilterLinesRoundTripCheckedAgainstTheCatalogue)
{
    auto* dono = show(new DonoTeste(FamiliaFiltro::Relatorios));
    dono->diretos = {condicaoFiltro("", "Cliente", 0, false, "C'01", "", "Cliente é igual a 'C''01'"),
                     parentese(true, "E"),
                     condicaoFiltro("", "Dt_Entrada", 4, true, "01/01/2026", "31/12/2026", "não Data entre ..."),
                     condicaoFiltro("OU", "Sumiu", 0, false, "x", "", "OU Sumiu ..."),
                     condicaoFiltro("OU", "ValorCausaCorrigido", 1, false, "10", "", "OU valor ..."),
                     condicaoFiltro("OU", "status_pasta", 3, false, "Ativa", "", "OU Status contém 'Ativa'"),
                     parentese(false)};
    salva(*dono, QStringLiteral("Diretos"));
    // Copied before Busca, which overwrites diretos through restauraFiltrosDiretos.
    const QList<LinhaFiltroDireto> gravadas = dono->diretos;
    dono->Busca(numero("Diretos"));
    ASSERT_EQ(dono->restaurados.size(), 1);
    // The field that left the catalogue and the computed one are dropped;
    // a field in other letter case comes back in the catalogue's.
    QList<LinhaFiltroDireto> esperadas = {gravadas[0], gravadas[1], gravadas[2], gravadas[5], gravadas[6]};
    esperadas[3].campo = QStringLiteral("Status_Pasta");
    EXPECT_EQ(dono->diretos, esperadas);
    EXPECT_EQ(dono->diretos[2].valor2, "31/12/2026");
    EXPECT_TRUE(dono->diretos[2].nao);
    // A list the owner no longer has is dropped.
    EXPECT_TRUE(reports::ConfereFiltrosDiretos(reports::LeFiltrosDiretos(db(), numero("Diretos")), {}).isEmpty());
}

// Runs the save dialog through a table of cases on one database. The cases build on each other, so
// their order matters.
TEST_P(FiltrosSalvosTest, NamesAndNumbers)
{
    auto* dono = show(new DonoTeste(FamiliaFiltro::Estatistica));
    // The nine inserts are expected to take the numbers 1 to 9, so F7 is number 7 and the next new
    // filter is 10.
    for (int i = 1; i <= 9; ++i) db().exec("INSERT INTO rirod_pesquisa_relatorio (nome_pesquisa) VALUES (:n)", {{"n", QStringLiteral("F%1").arg(i)}});
    // An old row of F7. Saving over F7 must replace it, which the later read of "novo" confirms.
    db().exec("INSERT INTO rirod_filtro_relatorio (id_pesquisa, tipo_objeto, nome_objeto, texto_objeto) VALUES (7, 'TEdit', 'edtCliente', 'velho')");
    struct Caso {
        const char* nome;
        // Number of the filter currently applied, or -1 for none. It decides whether an existing
        // name is a clash or the filter's own.
        int idAtual;
        const char* mensagem;
        int numero; // -1: refused
    };
    // With filter 7 applied, F9 is refused as another filter's name, F7 overwrites number 7, and a
    // new name creates number 10 instead of renaming 7.
    const Caso casos[] = {
        {"", -1, "Favor informar o nome do filtro.", -1},
        {"F3", -1, "Já existe um filtro com esse nome.", -1},
        {"F9", 7, "Já existe um filtro com esse nome.", -1},
        {"F7", 7, "Filtro salvo.", 7},
        {"Novo", 7, "Filtro salvo.", 10},
    };
    dono->edtCliente->setText(QStringLiteral("novo"));
    for (const Caso& c : casos) {
        prompts.clear();
        const int resultado = salva(*dono, QString::fromLatin1(c.nome), c.idAtual);
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_EQ(resultado == QDialog::Accepted, c.numero >= 0) << c.nome;
        if (c.numero >= 0) EXPECT_EQ(numero(c.nome), c.numero);
    }
    // Nine seeded plus "Novo": the refused cases and the overwrite added no header.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM rirod_pesquisa_relatorio").toInt(), 10);
    EXPECT_EQ(scalar("SELECT texto_objeto FROM rirod_filtro_relatorio WHERE id_pesquisa = 7").toString(), "novo");
    // The statistics screen's grid layout goes with the filter under user_7.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_GridPersonalizado WHERE Usuario = :u",
                     {{"u", core::session().userCode + "_7"}})
                  .toInt(),
              1);
    // The statistics screen's dialog comes with the applied filter's name.
    auto* d = show(new reports::TfrmPesquisaRelatorio);
    d->prepara(*dono, 7);
    EXPECT_EQ(d->edtPesquisa->text(), "F7");
}

// Two filters are saved against alphabetical order, so sorting by name differs from sorting by
// number. C1 and C2 tell them apart once applied.
TEST_P(FiltrosSalvosTest, ListSearchRenameApplyAndRemove)
{
    auto* dono = show(new DonoTeste(FamiliaFiltro::Relatorios));
    dono->edtCliente->setText(QStringLiteral("C1"));
    salva(*dono, QStringLiteral("Banco 50%"));
    dono->edtCliente->setText(QStringLiteral("C2"));
    salva(*dono, QStringLiteral("Ativos"));
    auto* fin = show(new DonoTeste(FamiliaFiltro::Financeiro));
    salva(*fin, QStringLiteral("Financeiro"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Pesquisa_Relatorio_Fin").toInt(), 1);

    auto* l = show(new reports::TfrmListaPesquisa);
    // The second argument chooses the mode: false to rename and apply, true to remove. Button1
    // acts according to it.
    l->prepara(*dono, false);
    ASSERT_EQ(l->filtros().size(), 2);
    EXPECT_EQ(l->filtros()[0].nome, "Ativos") << "by name, the other family apart";
    type(l, "Le_Localizar", "50%");
    ASSERT_EQ(l->filtros().size(), 1);
    // As a LIKE wildcard the underscore would match the 0 of "50%", so an empty result shows that
    // the text was escaped.
    type(l, "Le_Localizar", "5_");
    EXPECT_TRUE(l->filtros().isEmpty()) << "the text is taken literally";
    l->Le_Localizar->clear();
    ASSERT_EQ(l->filtros().size(), 2);
    // Renamed to a name another filter bears: refused, nothing applied.
    prompts.clear();
    type(l, "DBEdit1", "Banco 50%");
    ASSERT_TRUE(click(l, "Button1"));
    EXPECT_EQ(prompts.lastText(), "Já existe um filtro com esse nome.");
    EXPECT_TRUE(dono->buscas.isEmpty());
    // Renamed, then "Ok" applies it.
    type(l, "DBEdit1", "Clientes C2");
    ASSERT_TRUE(click(l, "Button1"));
    EXPECT_EQ(dono->nomeAplicado, "Clientes C2");
    EXPECT_EQ(dono->edtCliente->text(), "C2");
    EXPECT_EQ(l->result(), QDialog::Accepted);

    // Removal: "No" keeps it, "Yes" removes rows and header, the dialog stays.
    // The focused row is the first by name.
    const int n = numero("Banco 50%");
    auto* r = show(new reports::TfrmListaPesquisa);
    r->prepara(*dono, true);
    // The answer has to be set before the click, because the question is asked during it.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(r, "Button1"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM rirod_pesquisa_relatorio").toInt(), 2);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(r, "Button1"));
    EXPECT_EQ(prompts.lastText(), "Tem certeza que deseja apagar este filtro?");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM rirod_pesquisa_relatorio WHERE id_pesquisa = :n", {{"n", n}}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM rirod_filtro_relatorio WHERE id_pesquisa = :n", {{"n", n}}).toInt(), 0);
    EXPECT_EQ(r->filtros().size(), 1);
    EXPECT_TRUE(r->isVisible());
    // One confirmed removal, one refresh: the declined attempt must not notify the owner.
    EXPECT_EQ(dono->atualizacoes, 1);
    // Taken just before closing, since applying the filter earlier may already have raised the
    // counter.
    const int limpezas = dono->limpezas;
    ASSERT_TRUE(click(r, "Button2"));
    EXPECT_EQ(dono->limpezas, limpezas + 1) << "closing in removal mode clears the owner";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Pesquisa_Relatorio_Fin").toInt(), 1);
}

// Forces a failure between deleting the rows and deleting the header, and expects the whole
// removal to be undone.
TEST_P(FiltrosSalvosTest, ARemovalFailingMidwayLeavesTheFilterWhole)
{
    auto* dono = show(new DonoTeste(FamiliaFiltro::Relatorios));
    dono->edtCliente->setText(QStringLiteral("C1"));
    dono->diretos = {condicaoFiltro("", "Cliente", 0, false, "C1", "", "Cliente")};
    salva(*dono, QStringLiteral("Inteiro"));
    const int n = numero("Inteiro");
    // The header's table refuses the delete after the rows went.
    db().exec("ALTER TABLE rirod_pesquisa_relatorio RENAME TO rirod_pesquisa_relatorio_x");
    // A view with DISTINCT can still be read under the old name but refuses a delete, so the
    // failure comes only at the header.
    db().exec("CREATE VIEW rirod_pesquisa_relatorio AS SELECT DISTINCT * FROM rirod_pesquisa_relatorio_x");
    EXPECT_ANY_THROW(reports::ApagaFiltro(db(), FamiliaFiltro::Relatorios, n));
    // The real table must have its name back before the counts below, which read the header
    // through it.
    db().exec("DROP VIEW rirod_pesquisa_relatorio");
    db().exec("ALTER TABLE rirod_pesquisa_relatorio_x RENAME TO rirod_pesquisa_relatorio");
    // Only edtCliente was filled, yet there are six rows: several controls are stored in their
    // starting state too.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM rirod_filtro_relatorio WHERE id_pesquisa = :n", {{"n", n}}).toInt(), 6);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM rirod_filtro_condicao_relatorio WHERE id_pesquisa = :n", {{"n", n}}).toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM rirod_pesquisa_relatorio WHERE id_pesquisa = :n", {{"n", n}}).toInt(), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(FiltrosSalvosTest);

} // namespace
} // namespace lavrix::test
