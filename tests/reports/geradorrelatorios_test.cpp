// The report generator: the direct-filter builder and the ordering rules as
// tables of cases, the field lists, and the screen driven through its
// controls (defaults, "Limpar filtro", "Imprimir" and its refusals, the
// folder summary on a hidden screen, the formats, a saved filter with the
// project-type multi-selection), both engines.
#include "core/datamodule/tdatam_ger.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "reports/data/tdmrelatorios.h"
#include "reports/registerreports.h"
#include "reports/rules/filtrodireto.h"
#include "reports/rules/ordenacaorelatorio.h"
#include "reports/rules/perfisgerador.h"
#include "reports/screens/tfrmpesquisarelatorio.h"
#include "reports/screens/tfrmrelatorios.h"
#include "support/screentest.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

namespace lavrix::test {
namespace {

using core::LinhaFiltroDireto;
using reports::ConstrutorFiltroDireto;
using reports::PedidoCondicao;
using reports::TFiltro;
using reports::TipoCampo;

// The builder tests address these by position, so their order is part of the test data: 0 is the
// text field, 1 the number and 2 the date. Moving an entry changes which validation each case
// exercises.
const QList<TFiltro> kCamposGerador{
    {QStringLiteral("Cliente"), QStringLiteral("Nome do Cliente"), TipoCampo::Texto, true},
    {QStringLiteral("ValorCausa"), QStringLiteral("Valor da Causa"), TipoCampo::Numero, false},
    {QStringLiteral("DataEntrada"), QStringLiteral("Data de Entrada"), TipoCampo::Data, true},
};

// One action on the builder. An 'A' step uses everything below, '(' reads only ou, and ')' reads
// nothing, so the other values in bracket steps are filler.
struct PassoFiltro {
    char acao;   // 'A' add, '(' open, ')' close
    // Zero-based position in kCamposGerador; -1 stands for nothing selected and must be refused.
    int campo;
    // Zero-based position in the operator list, -1 for none. As the expected texts show, 0 is "é
    // igual a", 1 "é maior que", 3 "está entre" and 4 "contém"; only 3 needs v2 as well.
    int operador;
    bool nao;
    const char* v1;
    const char* v2;
    bool ou;
};

// descricoes and conectores run in parallel, one entry per builder line, brackets included. A
// refused condition adds no line, so both lists are then empty.
struct CasoFiltro {
    const char* nome;
    QList<PassoFiltro> passos;
    QStringList descricoes;
    QStringList conectores; // per line
    const char* mensagem;   // of the last step; "" when accepted
};

TEST(FiltroDireto, BuilderCases)
{
    // The description is connector, caption, a slot for "não", operator and quoted value. With no
    // negation the slot stays empty, which is why two spaces follow the caption. Right after '('
    // the connector is dropped: the group gives "E (", then "Nome do Cliente ..." with connector
    // "", then "OU ...". Numbers follow the Brazilian form, so "1.000,50" passes and "1,234.5" is
    // refused; 31/02/2024 is refused because that day does not exist.
    const QList<CasoFiltro> casos{
        {"OU on an empty list keeps its connector", {{'A', 0, 4, false, "ABC", "", true}}, {"OU Nome do Cliente  contém 'ABC'"}, {"OU"}, ""},
        {"the descriptive line", {{'A', 0, 4, false, "ABC", "", false}}, {"E Nome do Cliente  contém 'ABC'"}, {"E"}, ""},
        {"a group",
         {{'(', 0, 0, false, "", "", false}, {'A', 0, 0, false, "A", "", false}, {'A', 0, 0, false, "B", "", true}, {')', 0, 0, false, "", "", false}},
         {"E (", "Nome do Cliente  é igual a 'A'", "OU Nome do Cliente  é igual a 'B'", ")"},
         {"E", "", "OU", ""},
         ""},
        {"between on a number", {{'A', 1, 3, false, "1.000,50", "2000", false}}, {"E Valor da Causa  está entre '1.000,50' E '2000'"}, {"E"}, ""},
        {"between on a date", {{'A', 2, 3, false, "01/02/2024", "31/12/2024", false}},
         {"E Data de Entrada  está entre '01/02/2024' E '31/12/2024'"}, {"E"}, ""},
        {"not with greater", {{'A', 1, 1, true, "10", "", false}}, {"E Valor da Causa não é maior que '10'"}, {"E"}, ""},
        {"quotes doubled", {{'A', 0, 0, false, "D'Ávila", "", false}}, {"E Nome do Cliente  é igual a 'D''Ávila'"}, {"E"}, ""},
        {"no field", {{'A', -1, 0, false, "x", "", false}}, {}, {}, "Favor selecionar um campo."},
        {"no operator", {{'A', 0, -1, false, "x", "", false}}, {}, {}, "Favor selecionar um operador."},
        {"no value", {{'A', 0, 0, false, "", "", false}}, {}, {}, "Favor informar um valor."},
        {"no second value", {{'A', 0, 3, false, "a", "", false}}, {}, {}, "Favor informar um valor."},
        {"a bad date", {{'A', 2, 0, false, "31/02/2024", "", false}}, {}, {}, "Favor informar um valor."},
        {"a bad number", {{'A', 1, 0, false, "12a", "", false}}, {}, {}, "Favor informar um valor."},
        {"a number in the other form", {{'A', 1, 0, false, "1,234.5", "", false}}, {}, {}, "Favor informar um valor."},
    };
    for (const CasoFiltro& c : casos) {
        // Puts the case's name into every failure message below, since all cases share the same
        // assertions.
        SCOPED_TRACE(c.nome);
        ConstrutorFiltroDireto b;
        // Holds the answer to the latest added condition. Brackets return no message here, so in
        // the group case it is still the one for 'B' when the ')' has been handled.
        QString ultima;
        for (const PassoFiltro& p : c.passos) {
            if (p.acao == '(') b.abreParentese(p.ou);
            else if (p.acao == ')') b.fechaParentese();
            else ultima = b.adiciona(kCamposGerador, PedidoCondicao{p.campo, p.operador, p.nao, QString::fromUtf8(p.v1),
                                                                  QString::fromUtf8(p.v2), p.ou}).mensagem;
        }
        EXPECT_EQ(ultima, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(b.descricoes(), c.descricoes);
        QStringList conectores;
        // The connector is checked on the line itself as well as in the text, because a line's
        // text and its stored connector could drift apart unnoticed.
        for (const LinhaFiltroDireto& l : b.linhas()) conectores << l.conector;
        EXPECT_EQ(conectores, c.conectores);
    }
}

TEST(FiltroDireto, GroupsJoinAndBalance)
{
    ConstrutorFiltroDireto b;
    b.abreParentese(false);
    b.adiciona(kCamposGerador, {0, 0, false, QStringLiteral("A"), {}, false});
    b.adiciona(kCamposGerador, {0, 0, false, QStringLiteral("B"), {}, false});
    // One '(' is still open at this point, so the list may not count as balanced although both
    // conditions were accepted.
    EXPECT_FALSE(b.balanceada());
    b.fechaParentese();
    EXPECT_TRUE(b.balanceada());
    const auto& l = b.linhas();
    EXPECT_EQ(l[1].campo, "Cliente");
    EXPECT_FALSE(ConstrutorFiltroDireto::ligaAnterior(l, 0)) << "the first line joins nothing";
    EXPECT_FALSE(ConstrutorFiltroDireto::ligaAnterior(l, 1)) << "right after '('";
    // B is the one line here that needs its connector: it follows another condition. The closing
    // bracket below never joins, as it only ends the group.
    EXPECT_TRUE(ConstrutorFiltroDireto::ligaAnterior(l, 2));
    EXPECT_FALSE(ConstrutorFiltroDireto::ligaAnterior(l, 3));
    b.fechaParentese();
    EXPECT_FALSE(b.balanceada()) << "a ')' without its '('";
    b.remove(4);
    // A position past the end is ignored, so the size checked next is still 4.
    b.remove(99);
    EXPECT_EQ(b.linhas().size(), 4);
}

// The catalogue is given out of order on purpose, with two equal captions, a computed field, a
// blank caption and an accented one, so that each rule of PopulaCampos shows in a single result.
TEST(FiltroDireto, FieldListsSortedByteWise)
{
    reports::Catalogo cat(reports::VisaoRelatorio::Pastas,
                          {{"b", "Zeta", "Zeta", TipoCampo::Texto, 'T', true, false},
                           {"a1", "Ágil", "Ágil", TipoCampo::Texto, 'T', false, false},
                           {"c1", "Mesmo", "Mesmo", TipoCampo::Data, 'D', true, false},
                           {"c2", "Mesmo", "Mesmo", TipoCampo::Numero, 'N', false, false},
                           {"calc", "Calculado", "Calculado", TipoCampo::Numero, 'N', true, true},
                           {"Config1", "", "  ", TipoCampo::Texto, 'T', true, false},
                           {"x", "abc", "abc", TipoCampo::Texto, 'T', false, false}});
    const QList<TFiltro> f = reports::PopulaCampos(cat);
    // In UTF-8 "Ágil" starts with byte 0xC3, above every ASCII letter, so it lands after "abc"; a
    // locale-aware sort would put it near the front. The caption of two spaces counts as blank,
    // which is why "Config1" appears.
    EXPECT_EQ(reports::rotulosCampos(f), (QStringList{"Config1", "Mesmo", "Mesmo", "Zeta", "abc", "Ágil"}))
        << "byte order: capitals, then small letters, then accented; computed fields left out; a blank caption is the name";
    // Both "Mesmo" entries compare equal, and the catalogue's order decides between them: c1 stays
    // ahead of c2. This matters because a combo position is used to find the field.
    EXPECT_EQ(f[1].NomeCampo, "c1");
    // Keeps the sorted order and leaves out the entries whose sixth catalogue value is false: here
    // c2, x and a1, so one "Mesmo" remains.
    EXPECT_EQ(reports::rotulosOrdenaveis(f), (QStringList{"Config1", "Mesmo", "Zeta"}));
}

TEST(FiltroDireto, ZephHasTenStatusItems)
{
    const QStringList s = reports::perfilGerador(QStringLiteral("Zeph")).status;
    // A fatal check, because the next line reads position 9.
    ASSERT_EQ(s.size(), 10);
    EXPECT_EQ(s[9], "Todos");
    // The empty installation name gives the general profile, the one the screen tests get unless
    // they set a name.
    EXPECT_EQ(reports::perfilGerador(QString()).status.size(), 8);
    EXPECT_FALSE(reports::perfilGerador(QStringLiteral("Merrow")).painelVariosTipos);
}

// The clause is built as head, chosen fields, then a closing tie-break. For the folders the
// tie-break is P.Pasta, or "princ, apenso " when relationships are on; with an empty alias there
// is none, and with nothing chosen the whole result is empty, so a section never leaves a dangling
// ", ".
TEST(Ordenacao, AjustaOrdenacaoCases)
{
    const QList<TFiltro> campos{{"Cliente", "Nome do Cliente", TipoCampo::Texto, true},
                                {"Obs", "Observação", TipoCampo::Texto, true},
                                {"Data", "Data", TipoCampo::Data, true}};
    // linhas are the ordering lines as stored, ordenarPor is a caption from the single-choice
    // combo, and cabeca is the text the clause starts with.
    struct Caso {
        const char* nome;
        QStringList linhas;
        const char* ordenarPor;
        const char* cabeca;
        const char* alias;
        bool relacionamento;
        const char* esperado;
    };
    // Stored lines come out without the alias ("Cliente"), while the choice by caption gets it
    // ("P.Obs"). A line in the older convert(...) form is reduced to its field, Obs. Repeated
    // fields stay repeated. A line that matches no field of the section is dropped whole, so
    // {"Cliente; DROP TABLE x", "Obs"} gives ", Obs".
    const QList<Caso> casos{
        {"nothing", {}, "", " ORDER BY ", "P.", false, " ORDER BY P.Pasta"},
        {"nothing, relationship", {}, "", " ORDER BY ", "P.", true, " ORDER BY princ, apenso "},
        {"only the client", {"Cliente"}, "", " ORDER BY ", "P.", false, " ORDER BY Cliente, P.Pasta"},
        {"relationship on", {"Cliente"}, "", " ORDER BY ", "P.", true, " ORDER BY Cliente, princ, apenso "},
        {"an older conversion", {"convert(varchar (8000), P.Obs)"}, "", " ORDER BY ", "P.", false, " ORDER BY Obs, P.Pasta"},
        {"a field twice", {"Cliente", "Cliente"}, "", " ORDER BY ", "P.", false, " ORDER BY Cliente, Cliente, P.Pasta"},
        {"the choice of Ordenar por", {}, "Observação", " ORDER BY ", "P.", false, " ORDER BY P.Obs, P.Pasta"},
        {"a movement section", {"Data", "Obs"}, "", ", ", "", false, ", Data, Obs"},
        {"a movement section without ordering", {}, "", ", ", "", false, ""},
        {"a column the section lacks", {"Cliente; DROP TABLE x", "Obs"}, "", ", ", "", false, ", Obs"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The caption has to be decoded as UTF-8: read as Latin-1, "Observação" would not match
        // the caption in campos. The other texts are plain ASCII, where both decodings agree.
        EXPECT_EQ(reports::AjustaOrdenacao(campos, c.linhas, QString::fromUtf8(c.ordenarPor), QString::fromLatin1(c.cabeca),
                                           QString::fromLatin1(c.alias), c.relacionamento),
                  QString::fromLatin1(c.esperado));
    }
    const QList<reports::ItemOrdem> dup = reports::AdicionaOrdem(campos, QStringLiteral("Data"));
    EXPECT_EQ(dup, (QList<reports::ItemOrdem>{{"Data", "Data"}}));
    // No caption chosen yields an empty list rather than an item with blank fields.
    EXPECT_TRUE(reports::AdicionaOrdem(campos, QString()).isEmpty());
}

// A format field is shown only when it has both a label and a size, and the size is capped at 100:
// 250 becomes 100 while 10 stays 10. Positions are zero-based, so r[0] describes the screen's
// field 1.
TEST(Ordenacao, AjustaPesqFormato)
{
    reports::FormatoPasta f;
    f.codigo = 3;
    f.rotulos[0] = QStringLiteral("Contrato");
    f.tamanhos[0] = 250;
    f.rotulos[1] = QStringLiteral("Lote");
    f.tamanhos[1] = 10;
    // A label alone is not enough; position 2 gets no size and must stay hidden.
    f.rotulos[2] = QStringLiteral("Sem tamanho");
    f.tamanhos[3] = 20; // no label
    const auto r = reports::AjustaPesqFormato(&f);
    EXPECT_EQ(r[0], (reports::CampoFormato{true, "Contrato", 100}));
    EXPECT_EQ(r[1], (reports::CampoFormato{true, "Lote", 10}));
    // Covers the half-filled positions 2 and 3 as well as the untouched ones up to 14.
    for (std::size_t n = 2; n < 15; ++n) EXPECT_FALSE(r[n].visivel) << n;
    // A null pointer means no format is chosen and hides every field.
    for (const auto& c : reports::AjustaPesqFormato(nullptr)) EXPECT_FALSE(c.visivel);
}

// The print routines as the generator sees them.
class ImpressaoTeste : public reports::ImpressaoGerador {
public:
    // Records the criteria and prints nothing. A refused "Imprimir" is therefore visible as a list
    // that did not grow.
    void imprime(QWidget*, const reports::CriteriosRelatorio& c) override { impressos << c; }
    QList<reports::CriteriosRelatorio> impressos;
};

// The check-list dialog answering a fixed choice.
class MultiSelecaoTeste : public QWidget, public ui_common::DialogoMultiSelecao {
public:
    // Static because the screen obtains the dialog through the registry and the test never holds
    // the instance. The value outlives a test, so each test that opens the dialog sets it first.
    static QStringList escolha;
    static QString tabela;
    // Keeps just the table name, which shows which list the screen asked for.
    void configura(const QString& t, const QString&, const QString&, const db::SqlCondition&) override { tabela = t; }
    // Replaces the caller's list in place, as if the user had ticked exactly these items and
    // confirmed.
    void Inicia(QStringList& lista) override { lista = escolha; }
};
QStringList MultiSelecaoTeste::escolha;
QString MultiSelecaoTeste::tabela;

class GeradorRelatoriosTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base class returns only from that SetUp, so it has to be
        // checked here before anything is installed.
        if (IsSkipped() || HasFatalFailure()) return;
        reports::registerReports();
        impressao = std::make_shared<ImpressaoTeste>();
        core::installService<reports::ImpressaoGerador>(impressao);
        ui_common::registerScreen(QStringLiteral("TfrmMultiSelecao"), [](QWidget* p, const ui_common::ScreenRequest&) -> QWidget* {
            return new MultiSelecaoTeste;
        });
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a SetUp that stopped early, so these steps also run
        // when nothing was installed. The service and the registry are shared by the process, and
        // what stays in them would reach the next test.
        core::installService<reports::ImpressaoGerador>(nullptr);
        for (const char* n : {"TfrmMultiSelecao", "TfrmPesquisaRelatorio", "TfrmListaPesquisa", "TfrmRelatorios"})
            ui_common::unregisterScreen(QString::fromLatin1(n));
        ScreenTest::TearDown();
    }
    reports::TfrmRelatorios* abre() { return show(new reports::TfrmRelatorios); }
    // Position of the checked button among the group's radio buttons in child order, or -1 when
    // none is checked. The group box must exist, as the search result is used directly.
    static int radio(QWidget* w, const char* nome)
    {
        const QList<QRadioButton*> b = w->findChild<QGroupBox*>(QString::fromLatin1(nome))->findChildren<QRadioButton*>();
        for (int i = 0; i < b.size(); ++i)
            if (b[i]->isChecked()) return i;
        return -1;
    }
    // Selects by exact caption. ASSERT_GE leaves just this helper when the caption is absent; the
    // calling test carries on with the failure recorded.
    static void escolhe(QComboBox* c, const QString& texto)
    {
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        // This raises currentIndexChanged but not activated, which Qt reserves for the user's own
        // choice; a test that depends on activated has to emit it.
        c->setCurrentIndex(i);
    }
    // A folder condition through the folder tab's controls.
    void adicionaCondicao(QWidget* w, const QString& campo, int operador, const QString& valor)
    {
        // The button sits on a nested tab, so both tab levels are brought forward before it is
        // pressed.
        mostraFiltrosDiretos(w);
        escolhe(find<QComboBox>(w, "C_Campo"), campo);
        find<QComboBox>(w, "C_oper")->setCurrentIndex(operador);
        find<QLineEdit>(w, "C_valor")->setText(valor);
        ASSERT_TRUE(click(w, "btnAdicionaFiltro"));
    }
    void mostraFiltrosDiretos(QWidget* w)
    {
        find<QTabWidget>(w, "pgcMain")->setCurrentIndex(0);
        // Position 5 within the folder page's own tabs; the outer page is set first because this
        // control lies inside it.
        find<QTabWidget>(w, "pgcRelatorios")->setCurrentIndex(5);
    }
    QString rotuloCliente()
    {
        // Taken from the catalogue and not written out, so the tests hold whatever caption the
        // field carries.
        return reports::dmRelatorios().catalogo(reports::VisaoRelatorio::Pastas).campo(QStringLiteral("Cliente"))->legendaLista();
    }
    // The settings row as the program's start leaves it open.
    static void abreSistema()
    {
        // A test that changes Rirod_Default_ by SQL calls this after the update and before opening
        // the screen, and again after putting the value back; otherwise the settings in memory
        // would not match the table.
        core::datamGer().RefreshSistema();
    }
    // The fixture keeps its own reference, so the recorded criteria stay readable even if a test
    // takes the service out.
    std::shared_ptr<ImpressaoTeste> impressao;
};

// Fixes the state of a freshly opened screen and then the reactions between controls. LimparFiltro
// relies on the same defaults, as some of them differ from what clearing leaves.
TEST_P(GeradorRelatoriosTest, DefaultsAndPages)
{
    auto* w = abre();
    EXPECT_EQ(w->windowTitle(), "Gerador de Relatórios");
    EXPECT_EQ(radio(w, "rdgData"), 0);
    EXPECT_EQ(find<QComboBox>(w, "cbxStatus")->currentIndex(), -1);
    EXPECT_EQ(find<QComboBox>(w, "cbxStatus")->count(), 8);
    EXPECT_TRUE(find<QCheckBox>(w, "cbUsaApenso")->isChecked());
    EXPECT_EQ(radio(w, "rdgMovimentacoes"), 1);
    EXPECT_EQ(find<QLineEdit>(w, "edtQtdMovimentacao")->text(), "0");
    EXPECT_EQ(radio(w, "rdgMovDatas"), 1);
    EXPECT_EQ(find<QLineEdit>(w, "edtProcFinalFim")->text(), "0");
    EXPECT_EQ(radio(w, "rdgFiltroRelacionamento"), 2);
    EXPECT_EQ(find<QComboBox>(w, "cbxProcStatus")->currentText(), "Todos");
    auto* main = find<QTabWidget>(w, "pgcMain");
    QStringList paginas;
    for (int i = 0; i < main->count(); ++i)
        if (main->isTabVisible(i)) paginas << main->tabText(i);
    EXPECT_EQ(paginas, (QStringList{"Pastas/Processos", "Movimentações", "Objetos", "Distribuições", "Litis Consórcio", "Ordenação"}))
        << "no non-client page outside the tax firm";
    EXPECT_TRUE(find<QWidget>(w, "edtTitulo")->isHidden()) << "view-based mode hides the title";
    // The folder field list: sorted, no computed field; "Ordenar por:" orderable only.
    const auto* campos = find<QComboBox>(w, "C_Campo");
    QStringList rotulos;
    for (int i = 0; i < campos->count(); ++i) rotulos << campos->itemText(i);
    QStringList ordenados = rotulos;
    // Sorts a copy by UTF-8 bytes and compares it with the combo. This proves the order without
    // listing the catalogue's fields; QString's own comparison works on UTF-16 units and is not
    // the stated rule.
    std::stable_sort(ordenados.begin(), ordenados.end(), [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    EXPECT_EQ(rotulos, ordenados);
    EXPECT_EQ(find<QComboBox>(w, "cbxOrdena")->count(), reports::rotulosOrdenaveis(w->filtros(0)).size());
    // Strictly fewer, so the check above cannot pass merely because both lists hold every field.
    EXPECT_LT(find<QComboBox>(w, "cbxOrdena")->count(), campos->count());
    // The client's accounts follow the typed client.
    db().exec(QStringLiteral("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Descricao, Ativo) VALUES ('C7', 'C7.01', 'Trabalhista', 'S')"));
    // Setting the text is enough to fill the accounts; no button is pressed. Each entry is the
    // code, " - " and the description.
    find<QLineEdit>(w, "edtCliente")->setText(QStringLiteral("C7"));
    auto* contas = find<QComboBox>(w, "dblContaCliente");
    ASSERT_EQ(contas->count(), 1);
    EXPECT_EQ(contas->itemText(0), "C7.01 - Trabalhista");
    find<QLineEdit>(w, "edtCliente")->clear();
    EXPECT_EQ(contas->count(), 0);
    // chbRelacionamentoClick.
    find<QCheckBox>(w, "cbUsaApenso")->setChecked(false);
    find<QCheckBox>(w, "chbRelacionamento")->setChecked(true);
    EXPECT_TRUE(find<QCheckBox>(w, "cbUsaApenso")->isChecked());
    EXPECT_FALSE(find<QCheckBox>(w, "cbUsaApenso")->isEnabled());
    find<QCheckBox>(w, "chbRelacionamento")->setChecked(false);
    EXPECT_TRUE(find<QCheckBox>(w, "cbUsaApenso")->isEnabled());
    // AjustaValores.
    find<QComboBox>(w, "C_oper")->setCurrentIndex(3);
    EXPECT_FALSE(find<QLineEdit>(w, "c_v2")->isHidden());
    EXPECT_EQ(find<QLineEdit>(w, "C_valor")->width(), 68);
    find<QComboBox>(w, "C_oper")->setCurrentIndex(0);
    EXPECT_TRUE(find<QLineEdit>(w, "c_v2")->isHidden());
    EXPECT_EQ(find<QLineEdit>(w, "C_valor")->width(), 156);
}

// Walks one filter through each refusal of "Imprimir" until it is accepted, correcting one thing
// at a time. The order matters, since each expected message depends on the earlier checks already
// passing.
TEST_P(GeradorRelatoriosTest, BuilderOnTheScreenAndPrint)
{
    auto* w = abre();
    mostraFiltrosDiretos(w);
    // Cleared before each press, so that lastText() belongs to that press and not to an earlier
    // message.
    prompts.clear();
    ASSERT_TRUE(click(w, "btnAdicionaFiltro"));
    EXPECT_EQ(prompts.lastText(), "Favor selecionar um campo.");
    // The bracket is left open on purpose; the first "Imprimir" must refuse the filter for it.
    ASSERT_TRUE(click(w, "btnParentese1"));
    adicionaCondicao(w, rotuloCliente(), 4, QStringLiteral("ABC"));
    auto* lst = find<QListWidget>(w, "lstDescritivo");
    ASSERT_EQ(lst->count(), 2);
    // The caption starts the text with no "E" because the condition comes right after '('.
    EXPECT_EQ(lst->item(1)->text(), rotuloCliente() + "  contém 'ABC'");
    EXPECT_EQ(find<QComboBox>(w, "C_Campo")->currentIndex(), -1) << "the controls reset after each line";
    EXPECT_TRUE(find<QLineEdit>(w, "C_valor")->text().isEmpty());
    prompts.clear();
    ASSERT_TRUE(click(w, "Button1"));
    EXPECT_EQ(prompts.lastText(), "Ocorreu um erro ao executar o filtro direto de Pastas/Processos. \nFavor validar o filtro");
    EXPECT_TRUE(impressao->impressos.isEmpty());
    mostraFiltrosDiretos(w);
    // Closes the group, which brings the filter to three lines and lets printing reach its next
    // check.
    ASSERT_TRUE(click(w, "btnParentese2"));

    // Refusals of "Imprimir", in order.
    find<QLineEdit>(w, "edtProcCausaIni")->setText(QStringLiteral("abc"));
    prompts.clear();
    ASSERT_TRUE(click(w, "Button1"));
    EXPECT_EQ(prompts.lastText(), "Foram informados valores financeiros inválidos.");
    find<QLineEdit>(w, "edtProcCausaIni")->setText(QStringLiteral("1.500,25"));
    // A first movement date without the second is refused. The reverse is accepted: further down
    // edtDataMov2 alone is filled and the report prints.
    find<QLineEdit>(w, "edtDataMov1")->setText(QStringLiteral("01/01/2024"));
    prompts.clear();
    ASSERT_TRUE(click(w, "Button1"));
    EXPECT_EQ(prompts.lastText(), "Favor informar as datas de movimentações corretamente.");
    EXPECT_EQ(find<QTabWidget>(w, "pgcRelatorios")->currentIndex(), 2) << "the movements tab shown";
    EXPECT_TRUE(impressao->impressos.isEmpty());
    find<QLineEdit>(w, "edtDataMov1")->clear();
    find<QLineEdit>(w, "edtDataMov2")->setText(QStringLiteral("01/01/2024"));
    find<QLineEdit>(w, "edtCliente")->setText(QStringLiteral("C001"));
    prompts.clear();
    ASSERT_TRUE(click(w, "Button1"));
    // Fatal, because the next line reads the first entry; the last prompt is added to show why
    // printing was refused.
    ASSERT_EQ(impressao->impressos.size(), 1) << prompts.lastText().toStdString();
    // A reference into the recorded list, valid as long as nothing more is printed in this test.
    const reports::CriteriosRelatorio& c = impressao->impressos[0];
    EXPECT_EQ(c.tipoRelatorio, 0);
    EXPECT_EQ(c.cliente, "C001");
    // The criteria carry the parsed amount, 1500.25, and not the typed text.
    EXPECT_EQ(c.causaIni, Currency::parseBr(u"1.500,25").value());
    EXPECT_EQ(c.dataMov1, "");
    // The brackets count as lines: '(' at 0, the condition at 1, ')' at 2.
    ASSERT_EQ(c.pastas.linhas.size(), 3);
    EXPECT_EQ(c.pastas.linhas[1].campo, "Cliente");
    EXPECT_EQ(c.pastas.linhas[1].operador, 4);
    EXPECT_EQ(c.pastas.ordenacao, " ORDER BY P.Pasta");
    // "Remover" acts on the line and its condition.
    mostraFiltrosDiretos(w);
    find<QListWidget>(w, "lstDescritivo")->setCurrentRow(0);
    // Removing row 0 takes the '(' from both the list on screen and the builder. Two lines remain
    // in each, and criterios() still returns them although the ')' now stands alone.
    ASSERT_TRUE(click(w, "btr"));
    EXPECT_EQ(find<QListWidget>(w, "lstDescritivo")->count(), 2);
    EXPECT_EQ(w->criterios().pastas.linhas.size(), 2);
}

// Fills one control of each kind before clearing, because the button does not treat them alike:
// some go blank, some return to a set value, and two groups of dates are kept.
TEST_P(GeradorRelatoriosTest, LimparFiltro)
{
    auto* w = abre();
    adicionaCondicao(w, rotuloCliente(), 0, QStringLiteral("X"));
    find<QComboBox>(w, "cbxStatus")->setCurrentIndex(2);
    find<QLineEdit>(w, "edtPasta")->setText(QStringLiteral("123"));
    find<QLineEdit>(w, "edtDataIni")->setText(QStringLiteral("01/01/2024"));
    find<QLineEdit>(w, "edtDataMov1")->setText(QStringLiteral("02/02/2024"));
    find<QLineEdit>(w, "Msk_DataAdmissao")->setText(QStringLiteral("03/03/2024"));
    find<QLineEdit>(w, "edtProcCausaIni")->setText(QStringLiteral("10"));
    find<QTabWidget>(w, "pgcMain")->setCurrentIndex(5);
    escolhe(find<QComboBox>(w, "cbxOrdemPasta"), rotuloCliente());
    ASSERT_TRUE(click(w, "btnAdicionaPasta"));
    // The second press is deliberate: adding the same field again must give a second line and not
    // be ignored.
    ASSERT_TRUE(click(w, "btnAdicionaPasta"));
    EXPECT_EQ(w->criterios().pastas.ordem, (QStringList{"Cliente", "Cliente"})) << "duplicates kept";
    EXPECT_EQ(w->criterios().pastas.ordenacao, " ORDER BY Cliente, Cliente, P.Pasta");
    ASSERT_TRUE(click(w, "Button12"));
    EXPECT_EQ(find<QListWidget>(w, "lstDescritivo")->count(), 0);
    EXPECT_TRUE(w->criterios().pastas.linhas.isEmpty());
    EXPECT_EQ(find<QComboBox>(w, "cbxStatus")->currentIndex(), -1);
    EXPECT_EQ(radio(w, "rdgMovimentacoes"), 0) << "the first item, not the design default";
    // The screen opens with this box checked, so clearing is not the same as reopening.
    EXPECT_FALSE(find<QCheckBox>(w, "cbUsaApenso")->isChecked());
    EXPECT_TRUE(find<QLineEdit>(w, "edtPasta")->text().isEmpty());
    EXPECT_TRUE(w->criterios().dataIni.isEmpty());
    EXPECT_EQ(w->criterios().dataMov1, "02/02/2024") << "movement-gap dates kept";
    EXPECT_EQ(w->criterios().dataAdmissao, "03/03/2024") << "labour dates kept";
    // Financial and quantity boxes go back to "0", not to an empty text.
    EXPECT_EQ(find<QLineEdit>(w, "edtProcCausaIni")->text(), "0");
    EXPECT_EQ(find<QLineEdit>(w, "edtQtdMovimentacao")->text(), "0");
    EXPECT_EQ(find<QComboBox>(w, "cbxProcStatus")->currentText(), "Todos");
    EXPECT_EQ(radio(w, "rdgMovDatas"), 1);
    EXPECT_EQ(radio(w, "rdgFiltroRelacionamento"), 2);
    EXPECT_EQ(find<QListWidget>(w, "lstOrdemPastaCampo")->count(), 0);
}

// The row has three labels, so fields 1 to 3 appear and 4 stays hidden; the stored size of 250
// reaches the edit box as 100.
TEST_P(GeradorRelatoriosTest, FormatTab)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_labels (codigo_formato, descricao_formato, label_1, tam_1, label_2, tam_2, label_3, tam_3) "
                             "VALUES (7, 'Contencioso', 'Contrato', 250, 'Lote', 10, 'Região', 30)"));
    auto* w = abre();
    auto* f = find<QComboBox>(w, "dblPesqFormato");
    escolhe(f, QStringLiteral("Contencioso"));
    // Choosing an item from code does not raise activated, so the signal is emitted here as a
    // user's choice would do.
    emit f->activated(f->currentIndex());
    EXPECT_FALSE(find<QLineEdit>(w, "edtPesqFormato3")->isHidden());
    EXPECT_TRUE(find<QLineEdit>(w, "edtPesqFormato4")->isHidden());
    EXPECT_EQ(find<QLabel>(w, "lblPesqFormato2")->text(), "Lote");
    EXPECT_EQ(find<QLineEdit>(w, "edtPesqFormato1")->maxLength(), 100);
    find<QLineEdit>(w, "edtPesqFormato1")->setText(QStringLiteral("C-9"));
    // The criteria hold the format's code as text, not its description. The values are keyed from
    // 1, matching the number in the edit's name.
    EXPECT_EQ(w->criterios().formato, "7");
    EXPECT_EQ(w->criterios().valoresFormato.value(1), "C-9");
    find<QTabWidget>(w, "pgcRelatorios")->setCurrentIndex(7);
    ASSERT_TRUE(click(w, "SpeedButton52"));
    EXPECT_TRUE(find<QLineEdit>(w, "edtPesqFormato1")->isHidden());
    EXPECT_TRUE(w->criterios().formato.isEmpty());
    EXPECT_TRUE(w->criterios().valoresFormato.isEmpty());
}

// Saves a filter holding three things, a folder number, a condition and a multi-selection, and
// loads it back. The first two must return, which shows that the lost selection is not a failed
// load.
TEST_P(GeradorRelatoriosTest, ProjectTypesMultiSelectionNotRestored)
{
    auto* w = abre();
    find<QTabWidget>(w, "pgcRelatorios")->setCurrentIndex(1);
    MultiSelecaoTeste::escolha = {QStringLiteral("01.001"), QStringLiteral("01.002")};
    ASSERT_TRUE(click(w, "SpeedButton3"));
    EXPECT_EQ(MultiSelecaoTeste::tabela, "rirod_tipop");
    EXPECT_FALSE(find<QWidget>(w, "pnl_variossetores")->isHidden());
    EXPECT_TRUE(w->criterios().multiTipoP);
    find<QLineEdit>(w, "edtPasta")->setText(QStringLiteral("55"));
    adicionaCondicao(w, rotuloCliente(), 0, QStringLiteral("C001"));
    auto* d = new reports::TfrmPesquisaRelatorio;
    show(d);
    d->prepara(*w, -1);
    d->edtPesquisa->setText(QStringLiteral("Tipos"));
    ASSERT_TRUE(click(d, "btnOk"));
    // The id is assigned on saving, so it is looked up by name; an absent row would convert to 0
    // and stop the test on the next line.
    const int n = scalar("SELECT id_pesquisa FROM rirod_pesquisa_relatorio WHERE nome_pesquisa = 'Tipos'").toInt();
    ASSERT_GT(n, 0);
    // Empties the screen before loading, so whatever appears afterwards can only come from the
    // saved filter.
    ASSERT_TRUE(click(w, "Button12"));
    w->Busca(n);
    EXPECT_EQ(find<QLabel>(w, "lblPesquisa")->text(), "Filtro utilizado: Tipos");
    EXPECT_EQ(find<QLineEdit>(w, "edtPasta")->text(), "55");
    EXPECT_FALSE(w->criterios().multiTipoP) << "the multi-selection is not restored";
    EXPECT_TRUE(find<QWidget>(w, "pnl_variossetores")->isHidden());
    ASSERT_EQ(w->criterios().pastas.linhas.size(), 1);
    EXPECT_EQ(w->criterios().pastas.linhas[0].campo, "Cliente");
    EXPECT_EQ(find<QListWidget>(w, "lstDescritivo")->count(), 1);
}

// Adds a condition in the objects section and checks that it lands there alone, with the section's
// own display choice.
TEST_P(GeradorRelatoriosTest, DetailSectionsGiveTheirLinesAndDisplayChoice)
{
    auto* w = abre();
    auto* main = find<QTabWidget>(w, "pgcMain");
    main->setCurrentIndex(2);
    const QList<TFiltro>& objetos = w->filtros(2);
    ASSERT_FALSE(objetos.isEmpty());
    // Searches for the first text field, since "X" would be refused as the value of a number or
    // date. The loop ends at the first hit, and -1 means none was found.
    int texto = -1;
    for (int i = 0; i < objetos.size() && texto < 0; ++i)
        if (objetos[i].Tipo == TipoCampo::Texto) texto = i;
    ASSERT_GE(texto, 0);
    // The position found in filtros(2) is used directly in the combo, so both lists must keep the
    // same order.
    find<QComboBox>(w, "cbxCampoObj")->setCurrentIndex(texto);
    find<QComboBox>(w, "cbxOperadorObj")->setCurrentIndex(0);
    find<QCheckBox>(w, "chbSimNaoObj")->setChecked(true);
    find<QLineEdit>(w, "edtValor1Obj")->setText(QStringLiteral("X"));
    ASSERT_TRUE(click(w, "Button5"));
    w->findChild<QGroupBox*>(QStringLiteral("rdgTipoObj1"))->findChildren<QRadioButton*>()[1]->setChecked(true);
    const reports::CriteriosRelatorio c = w->criterios();
    ASSERT_EQ(c.objetos.linhas.size(), 1);
    EXPECT_EQ(c.objetos.linhas[0].campo, objetos[texto].NomeCampo);
    EXPECT_TRUE(c.objetos.linhas[0].nao);
    // Zero-based, matching the second radio button checked above.
    EXPECT_EQ(c.objetos.exibicao, 1);
    EXPECT_TRUE(c.pastas.linhas.isEmpty());
    EXPECT_EQ(c.objetos.ordenacao, "") << "no ordering for the objects";
}

TEST_P(GeradorRelatoriosTest, FolderSummaryOnAHiddenScreen)
{
    ui_common::TelaRelatorios* tela = nullptr;
    // Creates the screen by name and also hands back its report interface through tela. With no
    // parent given, and show() never called, the test owns the widget and deletes it below.
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TfrmRelatorios"), nullptr, tela);
    ASSERT_TRUE(w && tela);
    // Prints at once, without the screen ever being shown: the recorded request has report type 2,
    // where the ordinary "Imprimir" gives 0.
    tela->resumoPasta(QStringLiteral("0042"));
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(impressao->impressos.size(), 1);
    EXPECT_EQ(impressao->impressos[0].tipoRelatorio, 2);
    EXPECT_TRUE(impressao->impressos[0].usaView);
    EXPECT_EQ(impressao->impressos[0].pasta, "0042");
    EXPECT_EQ(w->windowTitle(), "Resumo da Pasta");
    // Deleted explicitly, because the next check depends on the screen's destruction closing the
    // data module.
    delete w;
    EXPECT_FALSE(reports::dmRelatorios().aberto()) << "the data module ended with the screen";
}

TEST_P(GeradorRelatoriosTest, NotAvailableWithoutThePrintRoutines)
{
    // Takes out the service that SetUp installed; pressing the button must then give the standard
    // message and not attempt to print.
    core::installService<reports::ImpressaoGerador>(nullptr);
    auto* w = abre();
    prompts.clear();
    ASSERT_TRUE(click(w, "Button1"));
    EXPECT_EQ(prompts.lastText(), core::notAvailableMessage());
}

TEST_P(GeradorRelatoriosTest, TaxFirmCaptionsAndPages)
{
    core::datamGer().setInstalacao(QStringLiteral("Merrow"));
    auto* w = abre();
    // The name is needed only while the screen is being built. It is put back before the first
    // check, so a fatal failure below cannot leave it set for the next test.
    core::datamGer().setInstalacao(QString());
    EXPECT_EQ(find<QLabel>(w, "Label11")->text(), "CAF/CPT/OS");
    EXPECT_EQ(find<QLabel>(w, "Label88")->text(), QString::fromUtf8("Situação do Processo"));
    EXPECT_EQ(find<QLabel>(w, "Label31")->text(), "Tributo");
    auto* abas = find<QTabWidget>(w, "pgcRelatorios");
    EXPECT_EQ(abas->tabText(4), "Tributos");
    auto* main = find<QTabWidget>(w, "pgcMain");
    // Position 6 is the page that DefaultsAndPages finds hidden for the general profile.
    EXPECT_TRUE(main->isTabVisible(6)) << "the non-client page";
    EXPECT_FALSE(find<QWidget>(w, "grpOrdemNaocli")->isHidden());
    abas->setCurrentIndex(1);
    EXPECT_FALSE(find<QWidget>(w, "pnlMerrow")->isHidden());
    MultiSelecaoTeste::escolha = {QStringLiteral("01.001")};
    ASSERT_TRUE(click(w, "SpeedButton3"));
    // The selection itself still counts, as the next check shows; this firm just gets no panel.
    // The answer holds although the installation name was already put back.
    EXPECT_TRUE(find<QWidget>(w, "pnl_variossetores")->isHidden()) << "no panel over the project type for this firm";
    EXPECT_TRUE(w->criterios().multiTipoP);
}

TEST_P(GeradorRelatoriosTest, ArchiveFirmStatusAndTheNewDistribution)
{
    // Opened with the setting still off, to show that the box is hidden without it; the second
    // screen is opened after the change.
    auto* antes = abre();
    EXPECT_TRUE(find<QWidget>(antes, "chbProcessoAtual")->isHidden());
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET usa_nova_distribuicao = 1"));
    // Has to come between the update and opening the screen, which takes the setting from the
    // loaded row.
    abreSistema();
    core::datamGer().setInstalacao(QStringLiteral("Zeph"));
    auto* w = abre();
    core::datamGer().setInstalacao(QString());
    auto* status = find<QComboBox>(w, "cbxStatus");
    ASSERT_EQ(status->count(), 10);
    EXPECT_EQ(status->itemText(9), "Todos");
    EXPECT_EQ(status->currentIndex(), -1);
    find<QTabWidget>(w, "pgcRelatorios")->setCurrentIndex(3);
    EXPECT_FALSE(find<QWidget>(w, "chbProcessoAtual")->isHidden());
    EXPECT_FALSE(find<QWidget>(w, "chbExibeAtual")->isHidden());
    find<QCheckBox>(w, "chbExibeAtual")->setChecked(true);
    // Both flags travel separately: one is the user's tick, the other the setting in force.
    EXPECT_TRUE(w->criterios().exibeAtual);
    EXPECT_TRUE(w->criterios().usaNovaDistribuicao);
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET usa_nova_distribuicao = 0"));
    abreSistema();
}

// Each look-up is filled from its own row in Rirod_Trabalhista_Config. With tipo 0 the category is
// an id whose entries come from Rirod_Trabalhista_Cadastro; with tipo 1 it is the kind of other
// party, here 4, read from Rirod_Outra_Parte.
TEST_P(GeradorRelatoriosTest, LabourTabListsFromTheirConfiguration)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('AbaTrabalhistaPastas', 'V')"));
    // Drops the cached parameters so that the row just inserted is read when the screen opens; it
    // is what makes tab 8 visible.
    core::datamGer().parametros() = core::ParameterCache();
    db().exec(QStringLiteral("INSERT INTO Rirod_Trabalhista_Categoria (codigo, descricao) VALUES ('PER', 'Peritos')"));
    // The id is generated by the database, and both the entry and the configuration row refer to
    // it.
    const int categoria = scalar(QStringLiteral("SELECT id FROM Rirod_Trabalhista_Categoria WHERE codigo = 'PER'")).toInt();
    db().exec(QStringLiteral("INSERT INTO Rirod_Trabalhista_Cadastro (codigo, codigo_categoria, descricao) VALUES ('P1', :c, 'Dr. Peixoto')"),
              {{"c", categoria}});
    db().exec(QStringLiteral("INSERT INTO Rirod_Outra_Parte (Codigo, Descricao, TipoOutraParte) VALUES ('E1', 'Metalúrgica Sul', 4)"));
    db().exec(QStringLiteral("INSERT INTO Rirod_Trabalhista_Config (codigo, codigo_categoria, tipo) VALUES ('T.codigo_perito', :c, 0)"),
              {{"c", QString::number(categoria)}});
    db().exec(QStringLiteral("INSERT INTO Rirod_Trabalhista_Config (codigo, codigo_categoria, tipo) VALUES ('T.codigo_empregador', '4', 1)"));
    auto* w = abre();
    auto* abas = find<QTabWidget>(w, "pgcRelatorios");
    EXPECT_TRUE(abas->isTabVisible(8));
    auto* perito = find<QComboBox>(w, "DBLookPerito");
    ASSERT_GE(perito->findText(QStringLiteral("Dr. Peixoto")), 0);
    perito->setCurrentIndex(perito->findText(QStringLiteral("Dr. Peixoto")));
    auto* empregador = find<QComboBox>(w, "DBLookEmpregador");
    ASSERT_GE(empregador->findText(QString::fromUtf8("Metalúrgica Sul")), 0);
    EXPECT_EQ(find<QComboBox>(w, "DBLookLaudo")->count(), 0) << "a look-up without configuration has no list";
    const reports::CriteriosRelatorio c = w->criterios();
    EXPECT_EQ(c.trabalhista.value(QStringLiteral("codigo_perito")).isEmpty(), false);
    // The employer list is filled but nothing is chosen in it, and the key is then absent rather
    // than present with an empty value. The keys also lose the "T." of the configuration's code.
    EXPECT_FALSE(c.trabalhista.contains(QStringLiteral("codigo_empregador")));
    // Empties the cache again, so the labour tab's parameter does not carry over to later tests.
    core::datamGer().parametros() = core::ParameterCache();
}

// Restricts a user to unit U2 and client C9. Both must show in the criteria, stay out of the
// user's reach and survive "Limpar filtro".
TEST_P(GeradorRelatoriosTest, SecurityLocksTheUnitAndTheClient)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U1', 'Matriz')"));
    db().exec(QStringLiteral("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U2', 'Filial')"));
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET RestringeUsuarioUnidade = 1"));
    abreSistema();
    // The session is shared by the process and read when the screen opens, so it is set before
    // abre() and replaced by a fresh one at the end.
    core::session().allUnits = false;
    core::session().unit = QStringLiteral("U2");
    core::session().clientCode = QStringLiteral("C9");
    auto* w = abre();
    // Both units remain in the list; the restriction works by selecting U2 and disabling the combo
    // and its button.
    EXPECT_EQ(find<QComboBox>(w, "dblUnidade")->count(), 2);
    EXPECT_FALSE(find<QWidget>(w, "dblUnidade")->isEnabled());
    EXPECT_FALSE(find<QWidget>(w, "btnUnidade")->isEnabled());
    EXPECT_EQ(w->criterios().unidade, "U2");
    EXPECT_EQ(w->criterios().cliente, "C9");
    EXPECT_FALSE(find<QWidget>(w, "edtCliente")->isEnabled());
    EXPECT_FALSE(find<QWidget>(w, "btnCliente")->isEnabled());
    // Clearing alone would empty the unit and the client, which would widen the report beyond what
    // this user may see.
    ASSERT_TRUE(click(w, "Button12"));
    EXPECT_EQ(w->criterios().unidade, "U2") << "Limpar filtro ends with the security step";
    EXPECT_EQ(w->criterios().cliente, "C9");
    core::session() = core::Session();
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET RestringeUsuarioUnidade = 0"));
    abreSistema();
}

// The TEST_P bodies above are only templates; without this line none of them would run.
LAVRIX_INSTANTIATE_DB_TEST(GeradorRelatoriosTest);

} // namespace
} // namespace lavrix::test
