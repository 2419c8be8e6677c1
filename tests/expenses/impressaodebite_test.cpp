// "Listagem" and "Debite" of the expense screen through its buttons: the
// search's rows listed with the access check and the client-value question,
// the currency chooser (absent, or a fixed rate), and the receipts of the
// selected rows in the current client's language, with the unit's footer.
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/services/selecaomoeda.h"
#include "core/session.h"
#include "expenses/data/recibosdebite.h"
#include "expenses/rules/sessaodebite.h"
#include "expenses/screens/painelopcoesdebite.h"
#include "expenses/screens/painelpesquisadebite.h"
#include "expenses/screens/tform_debite.h"
#include "platform/report/bandedreport.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QTreeView>

using namespace lavrix;

namespace {

// Gives the same currency to every request and never cancels, since the optional is always filled.
class MoedaFixaDebite : public core::SelecaoMoeda {
public:
    std::optional<QString> escolheMoeda(QWidget*, const QString& origem) override
    {
        pedidos << origem;
        return QStringLiteral("U$");
    }
    // The origins in call order, which shows which button asked: the listing sends "debite", the
    // receipts "debite_rel".
    QStringList pedidos;
};

// Reports are caught by a hook instead of being displayed: titulos and documentos gain one entry
// per report, in step. duplex gains one only for a BandedReport, so its indexes match those of
// documentos only while every earlier report was banded.
class ImpressaoDebiteTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        core::session().lawyerCode = "ANA";
        // With this string the listing runs and asks the client-value question; the first test
        // swaps it for "X1" to get the refusal.
        core::session().access = "R8M8P8B8D8A8C8T8E8";
        expenses::LimpaSessaoDebite();
        core::datamGer().IniciaStatusDebite();
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('ANA', 'Ana', 'Ativo'), ('BIA', 'Bia', 'Ativo')");
        // Ing decides the receipts' language: C1 prints in Portuguese, C2 in English.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Ing) VALUES "
                  "('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C', 0), ('C2', 'Foreign', 'Foreign Ltd', 'Ativo', 'C', 1)");
        db().exec("INSERT INTO Rirod_Unidade (Codigo, Endereco, Bairro) VALUES ('SP', 'Rua da Unidade', 'Centro')");
        // The lambda captures this, so TearDown() has to take it out before the fixture is
        // destroyed. Preparing the report inside the hook keeps its text after the report itself
        // is gone.
        ui_common::setExibeRelatorio([this](report::Report& r, const QString& titulo) {
            titulos << titulo;
            documentos.push_back(r.prepare());
            if (auto* b = dynamic_cast<report::BandedReport*>(&r)) duplex << b->prepare().duplex;
        });
    }
    void TearDown() override
    {
        ui_common::setExibeRelatorio({});
        // Takes out the chooser a test may have installed, because the currency test starts by
        // relying on there being none.
        core::installService<core::SelecaoMoeda>(nullptr);
        // The rows go first and the refresh follows; in the other order the refresh would read the
        // test's parameters again and pass them on to the next test.
        db().exec("DELETE FROM Rirod_Parametros");
        core::datamGer().AtualizarParametros();
        expenses::LimpaSessaoDebite();
        core::session().clear();
        ScreenTest::TearDown();
    }
    // Inserting the row is not enough: the data module is refreshed so that the new value counts,
    // even for a window already open.
    void parametro(const char* nome)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:n, 'V')", {{"n", nome}});
        core::datamGer().AtualizarParametros();
    }
    // valorAdv and valorT differ in most calls so that a total reveals which column was summed.
    // Without unidade the column is stored as NULL, not as empty text.
    void debite(int numero, const char* cliente, const char* tipo, int valorAdv, int valorT, int status = 0,
                const char* unidade = nullptr)
    {
        db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, AdvServ, Data, DebPago, Status, Usuario, Tipo, "
                  "Valor_Adv, ValorT, moeda, Unidade, Obs) VALUES (:n, :c, 'ANA', 'BIA', :d, 'N', :s, 'U1', :t, :va, :vt, "
                  "'R$', :u, 'Cópias')",
                  {{"n", numero}, {"c", cliente}, {"d", QDate::currentDate().startOfDay()}, {"s", status}, {"t", tipo},
                   {"va", valorAdv}, {"vt", valorT}, {"u", unidade ? QVariant(unidade) : QVariant()}});
    }
    // Runs the search itself, so the expenses have to be inserted before the call. The last entry
    // of cbStatus brings back rows of status 0 and 2 alike, which the receipts test needs.
    expenses::TForm_Debite* abre()
    {
        auto* w = show(new expenses::TForm_Debite);
        w->inicia();
        w->pesquisa->cbStatus->setCurrentIndex(w->pesquisa->cbStatus->count() - 1);
        w->procuraClick();
        return w;
    }
    // Selects the grid rows (0-based, in the grid's order) and makes the
    // last one current.
    void seleciona(expenses::TForm_Debite* w, const QList<int>& linhas)
    {
        // The order matters: setCurrentIndex() also changes the selection, and clearSelection()
        // drops that while keeping the current index. The rows are then added one by one. linhas
        // must not be empty, as back() needs an element.
        QTreeView* v = w->grdDebites->view();
        v->setCurrentIndex(v->model()->index(linhas.back(), 0));
        v->selectionModel()->clearSelection();
        for (int l : linhas)
            v->selectionModel()->select(v->model()->index(l, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // An index with no document gives an empty string, so a missing report makes a contains()
    // check fail instead of reading out of bounds.
    QString texto(size_t i) const { return i < documentos.size() ? documentos[i].lines().join('\n') : QString(); }

    QStringList titulos;
    std::vector<report::Document> documentos;
    QList<bool> duplex;
};

TEST_P(ImpressaoDebiteTest, ListagemDaPesquisaComValorDoClienteEAcesso)
{
    // The two columns give different totals over these rows, the negative one included: client
    // values 15 - 4 + 9 = 20, lawyer's values 10 - 4 + 7 = 13.
    debite(1, "C1", "D", 10, 15);
    debite(2, "C1", "A", -4, -4);
    debite(3, "C2", "D", 7, 9);
    auto* w = abre();
    w->opcoes->chkComSubTotais->setChecked(true);
    w->opcoes->chkFrenteVerso->setChecked(true);
    // "P6E6" is asked for the client's values: Yes.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtListagem"));
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_EQ(titulos, QStringList{"RELATÓRIO DE DEBITE"});
    EXPECT_EQ(prompts.lastText(), "Deseja imprimir com o valor do cliente ao invés do valor do advogado?");
    EXPECT_EQ(documentos[0].detailCount, 3);
    EXPECT_TRUE(documentos[0].lines().contains("TOTAL 20,00 3")) << texto(0).toStdString();
    EXPECT_TRUE(texto(0).contains("Cliente Um")) << texto(0).toStdString();
    EXPECT_TRUE(duplex.value(0));
    EXPECT_FALSE(texto(0).contains("Moeda :"));

    // No: the lawyer's values.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BtListagem"));
    ASSERT_EQ(documentos.size(), 2u);
    EXPECT_TRUE(documentos[1].lines().contains("TOTAL 13,00 3")) << texto(1).toStdString();

    // Without "P2R2D2E2": the refusal, no listing.
    core::session().access = "X1";
    // Clears the earlier questions so that the text checked next can only come from this click.
    prompts.clear();
    ASSERT_TRUE(click(w, "BtListagem"));
    EXPECT_EQ(prompts.lastText(), "Nível de segurança insuficiente para acesso a esta função.");
    EXPECT_EQ(documentos.size(), 2u);
}

TEST_P(ImpressaoDebiteTest, ListagemVaziaNaoImprime)
{
    // No expense is inserted, so the search finds nothing; the click still reaches the button but
    // no report gets to the hook.
    auto* w = abre();
    ASSERT_TRUE(click(w, "BtListagem"));
    EXPECT_TRUE(documentos.empty());
}

TEST_P(ImpressaoDebiteTest, EscolhaDeMoedaAusenteOuComTaxaFixa)
{
    debite(1, "C1", "D", 100, 150);
    parametro("MultiplasMoedas");
    auto* w = abre();
    // No chooser installed: the not-available message, nothing printed.
    ASSERT_TRUE(click(w, "BtListagem"));
    EXPECT_EQ(prompts.lastText(), "Esta função não está disponível nesta versão do Lavrix.");
    EXPECT_TRUE(documentos.empty());

    // The rate carries the same date as the expense and the code the chooser returns. At 5, the
    // lawyer's 100 becomes 20,00; the client's 150 would have given 30,00.
    db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'U$', 5)", {{"d", QDate::currentDate().startOfDay()}});
    // The test keeps its own shared pointer so that it can read pedidos after the service is
    // installed.
    auto escolha = std::make_shared<MoedaFixaDebite>();
    core::installService<core::SelecaoMoeda>(escolha);
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BtListagem"));
    ASSERT_EQ(documentos.size(), 1u);
    EXPECT_TRUE(texto(0).contains("Moeda : U$")) << texto(0).toStdString();
    EXPECT_TRUE(documentos[0].lines().contains("TOTAL 20,00 1")) << texto(0).toStdString();
    // The choice lasts for one print only, which is why the receipts below ask the chooser again
    // and pedidos ends with two entries.
    EXPECT_FALSE(w->moedaEscolhida);

    seleciona(w, {0});
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BtDebite"));
    ASSERT_EQ(documentos.size(), 2u);
    EXPECT_EQ(escolha->pedidos, (QStringList{"debite", "debite_rel"}));
    EXPECT_TRUE(texto(1).contains("Valor : 20,00")) << texto(1).toStdString();
    EXPECT_FALSE(w->moedaEscolhida);
}

TEST_P(ImpressaoDebiteTest, RecibosDasLinhasSelecionadasNaLinguaDoClienteAtual)
{
    debite(1, "C1", "D", 10, 15);
    debite(2, "C1", "D", 20, 25, 2);
    debite(3, "C2", "D", 30, 35);
    auto* w = abre();
    ASSERT_EQ(w->registro().recordCount(), 3);
    // The current row's client is foreign: every receipt in English.
    w->registro().locate("Numero", 3);
    // The grid's order is not assumed: the row of expense 3 is looked up and moved to the end,
    // because seleciona() makes the last one current. If it is row 0, the list becomes 1, 2, 0.
    const int atual = w->registro().row();
    QList<int> todas{0, 1, 2};
    todas.removeAll(atual);
    todas << atual;
    seleciona(w, todas);
    // Confirms that the record position followed the grid's current row, on which the language
    // depends.
    ASSERT_EQ(w->registro().value("Numero").toInt(), 3);
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BtDebite"));
    ASSERT_EQ(documentos.size(), 1u);
    ASSERT_EQ(documentos[0].pages.size(), 3u);
    for (size_t p = 0; p < 3; ++p) {
        const QString pagina = documentos[0].pages[p].lines().join('\n');
        EXPECT_TRUE(pagina.contains("Expenses")) << pagina.toStdString();
        // Only expense 2 is not to be charged.
        EXPECT_EQ(pagina.contains("DO NOT CHARGE"), pagina.contains("Number: 2")) << pagina.toStdString();
    }
    EXPECT_TRUE(texto(0).contains("Attorney: Bia"));

    // A Portuguese client's expense with a unit: the unit's footer.
    parametro("UtilizaRodapeUnidade");
    db().exec("UPDATE Rirod_Debite SET Unidade = 'SP' WHERE Numero = 1");
    // The unit was written straight to the table, so the search runs again to reload the rows, and
    // the row number is looked up afresh afterwards.
    w->procuraClick();
    w->registro().locate("Numero", 1);
    seleciona(w, {w->registro().row()});
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BtDebite"));
    ASSERT_EQ(documentos.size(), 2u);
    EXPECT_EQ(documentos[1].pages.size(), 1u);
    // Two matches on a single page: the unit's address is printed twice per receipt.
    EXPECT_EQ(int(texto(1).count("Rua da Unidade")), 2) << texto(1).toStdString();
    EXPECT_TRUE(texto(1).contains("Debito: Cliente Um SA"));

    // A current expense whose client is gone prints nothing.
    db().exec("DELETE FROM Rirod_CliFor WHERE Codigo = 'C1'");
    // The search is not repeated, so the grid still holds and selects the expense although its
    // client no longer exists.
    ASSERT_TRUE(click(w, "BtDebite"));
    EXPECT_EQ(documentos.size(), 2u);
}

// The receipts' rows: the folder's reference or "-", the names of both
// lawyers, the type in both languages, the sector and the client account.
TEST_P(ImpressaoDebiteTest, LinhasDosRecibosComReferenciaDaPasta)
{
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, RefCliente) VALUES ('P1', 'P1', 1, 'C1', 'REF-7'), ('P2', 'P2', 2, 'C1', NULL)");
    db().exec("INSERT INTO Rirod_TipoDebite (Codigo, Descricao, DescricaoIng) VALUES ('1.01', 'Custas', 'Court fees')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Contencioso')");
    // Both clients have an account K1, so the description has to be matched on client and code
    // together; by code alone "Outra" could turn up for C1.
    db().exec("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Descricao) VALUES ('C1', 'K1', 'Conta Norte'), "
              "('C2', 'K1', 'Outra')");
    for (int n : {1, 2, 3}) debite(n, "C1", "D", 10 * n, 12 * n);
    // Expense 1 gets every link. Expense 2 has a folder whose reference is NULL and expense 3 no
    // folder at all, and both of these read as "-".
    db().exec("UPDATE Rirod_Debite SET Pasta = 'P1', TipoDeb = '1.01', Setor = 'S1', PRConta = 'K1' WHERE Numero = 1");
    db().exec("UPDATE Rirod_Debite SET Pasta = 'P2', Obs = :o WHERE Numero = 2", {{"o", "Outra Parte:\r\nProc.:\rTarefa:"}});
    // The result comes in number order, not in the order asked for, and the unknown 99 is left out
    // without an error.
    const QList<expenses::LinhaReciboDebite> l = expenses::LeRecibosDebite(db(), {3, 1, 2, 99});
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].numero, 1);
    EXPECT_EQ(l[0].refCliente, "REF-7");
    EXPECT_EQ(l[1].refCliente, "-");
    EXPECT_EQ(l[1].obs, "Outra Parte:\nProc.:\nTarefa:"); // printed on three lines
    EXPECT_EQ(l[2].refCliente, "-");
    EXPECT_EQ(l[0].razao, "Cliente Um SA");
    EXPECT_EQ(l[0].advogadoNome, "Ana");
    EXPECT_EQ(l[0].advServNome, "Bia");
    EXPECT_EQ(l[0].tipoDescricao, "Custas");
    EXPECT_EQ(l[0].tipoDescricaoIng, "Court fees");
    EXPECT_EQ(l[0].setorDescricao, "Contencioso");
    EXPECT_EQ(l[0].contaDescricao, "Conta Norte");
    // Expense 3 was created with 10 * 3 and 12 * 3.
    EXPECT_EQ(l[2].valorAdv, Currency(30));
    EXPECT_EQ(l[2].valorTConv, Currency(36));
    // An empty list of numbers gives no rows, rather than every expense.
    EXPECT_TRUE(expenses::LeRecibosDebite(db(), {}).isEmpty());
}

// TEST_P only defines the tests; they run once the suite is instantiated with its parameters.
LAVRIX_INSTANTIATE_DB_TEST(ImpressaoDebiteTest);

} // namespace
